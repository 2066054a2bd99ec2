/*
 * Cleans the fee record's shown texts in place, before they are checked or used.
 */
#include "core/cotisationsrec.h"

#include "core/textes.h"

bool CotisationsRec::nettoyer() {
  bool ote = false;
  auto nettoyertexte = [&ote](QString& t) {
    const QString propre = texteimprimable(t);
    // Compared with nettoyerchaine's result, not the raw text: what that call alone drops does not
    // count.
    ote = ote || propre != nettoyerchaine(t);
    t = propre;
  };
  nettoyertexte(categorie);
  nettoyertexte(equipe);
  for (QString& o : objets) nettoyertexte(o);
  return ote;
}
