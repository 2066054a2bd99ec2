#pragma once
// A full season for the benchmarks: 24 teams, 46 match days, every match
// played, written into a folder and opened as the current championship.
#include <QFile>
#include <QTemporaryDir>

#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"

namespace banc {

constexpr int nbEquipes = 24, nbJours = 2 * (nbEquipes - 1);

inline void ecrire(const QString& chemin, const QByteArray& b) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) std::abort();
}

// A season by the circle method, the return legs after the first ones.
inline void creerSaison(const QString& dossier) {
  QByteArray classem(nbEquipes * ClassemRec::longueur, '\0');
  for (int i = 0; i < nbEquipes; ++i) {
    ClassemRec e;
    e.nomequipe = QStringLiteral("EQUIPE NUMERO %1").arg(i + 1);
    e.ecrire(classem.data() + i * ClassemRec::longueur);
  }
  ecrire(dossier + "/CLASSEM.BRL", classem);
  unsigned graine = 12345;
  for (int j = 0; j < nbJours; ++j) {
    const int tour = j % (nbEquipes - 1);
    QByteArray b((nbEquipes / 2) * JournRec::longueur, '\0');
    for (int k = 0; k < nbEquipes / 2; ++k) {
      const int a = k == 0 ? nbEquipes - 1 : (tour + k) % (nbEquipes - 1);
      const int c = (tour + nbEquipes - 1 - k) % (nbEquipes - 1);
      JournRec m;
      const bool retour = j >= nbEquipes - 1;
      m.equipedom = QStringLiteral("EQUIPE NUMERO %1").arg((retour ? c : a) + 1);
      m.equipeext = QStringLiteral("EQUIPE NUMERO %1").arg((retour ? a : c) + 1);
      graine = graine * 1103515245u + 12345u;
      m.butsdom = QString::number((graine >> 16) % 5);
      m.butsext = QString::number((graine >> 20) % 4);
      m.ecrire(b.data() + k * JournRec::longueur);
    }
    ecrire(dossier + "/" + nomFichierNumerote("JOURN", j + 1), b);
  }
}

struct Saison {
  QTemporaryDir dossier;
  Saison() {
    reinitialiserGlobales();
    creerSaison(dossier.path());
    Globales& g = G();
    g.repertoirecourant = dossier.path();
    fichier(numero::classem).ouvrir(cheminCourant("CLASSEM.BRL"), ClassemRec::longueur);
    g.nbequipes = nbEquipes;
    compterjournees(1);
    creerparametres(0);
    copierparametres();
    g.nulsadmis = -1;
    g.derjournee = nbJours;
  }
};

}  // namespace banc
