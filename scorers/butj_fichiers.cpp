#include "scorers/butj_fichiers.h"

#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/rencontres.h"

namespace butsjour {

bool exterieur(const QVector<JournRec>& matchs, const QString& equipe) {
  const QString nom = nomcompare(equipe);
  for (const JournRec& m : matchs) {
    if (nomcompare(m.equipeext) == nom) return true;
    if (nomcompare(m.equipedom) == nom) return false;
  }
  return false;
}

bool exterieur(int journee, const QString& equipe) {
  const auto matchs =
      lireprive<JournRec>(cheminCourant(nomFichierNumerote("JOURN", journee)), 1, G().nbequipes / 2);
  return matchs && exterieur(*matchs, equipe);
}

}  // namespace butsjour
