/*
 * Tells whether a team plays away by scanning a day's matches for its normalised name: the first
 * match naming it decides, and the overload taking a day number loads that day and delegates.
 */
#include "scorers/butj_fichiers.h"

#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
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
  const std::vector<JournRec> matchs = lecturesprivees::journee(journee);
  return exterieur(QVector<JournRec>(matchs.begin(), matchs.end()), equipe);
}

}  // namespace butsjour
