#pragma once
// The assist and scorer standings of a team, counted from its goals records
// (QtCore only). Passers: the passes given, at home or away by the day's
// venue letter. Scorers: the goals and, of them, those that had a passer.
// Own goals (kind 9) are counted under the name + " ( Csc)", apart from the
// same name's other lines; in the scorers mode only when asked.
#include <QString>
#include <QVector>

#include "core/butrec.h"

namespace classementpasseurs {

inline constexpr int passeurs = 0;
inline constexpr int buteurs = 1;

struct Entree {
  QString nom;  // upper-cased and trimmed, with the own-goal mark
  int nombre = 0;
  int domicile = 0;   // passers: passes at home; scorers: goals that had a passer
  int exterieur = 0;  // passers only
};

struct Tableau {
  QVector<Entree> entrees;  // in order of first appearance, by day then line
  bool cscrencontre = false;  // an own-goal line had a name to count
};

// The days given in order (record d = day d). No limit on distinct names.
Tableau compter(const QVector<ButRec>& jours, int mode, bool avecscsc);

// The cells of an entry's row, from column 1: name in proper case, then the
// counts (empty for 0); scorers: an empty column 4 and the share, empty when 0.
QStringList ligne(const Entree& e, int mode);
// The share of the scorers' totals cell with two decimals ("0.00" pattern),
// empty without goals.
QString parttotale(const Tableau& t);

}  // namespace classementpasseurs
