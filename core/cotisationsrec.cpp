#include "core/cotisationsrec.h"

#include "core/textes.h"
#include "platform/grille/editeurscellule.h"

bool CotisationsRec::nettoyer() {
  bool ote = false;
  auto nettoyertexte = [&ote](QString& t) {
    t = nettoyerchaine(t);
    const QString propre = editeurscellule::imprimable(t);
    ote = ote || propre != t;
    t = propre;
  };
  nettoyertexte(categorie);
  nettoyertexte(equipe);
  for (QString& o : objets) nettoyertexte(o);
  return ote;
}
