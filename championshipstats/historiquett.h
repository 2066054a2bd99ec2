#pragma once
// What the standings history window reads from the history, apart from the
// window: a team's rank and points day by day, its best and worst ranks, and
// where each day's block goes in the lists four days to a band. A team is
// found by its whole name (characters 8 on), never inside another's name.
#include <QString>
#include <QStringList>
#include <QVector>

#include "championshipstats/communs.h"

namespace historiquett {

struct Detail {
  int jour = 0, rang = 0, points = 0;
};
// Days premier..dernier on which the history holds the team; a day that does
// not hold it gives no row.
QVector<Detail> detailequipe(const QString& nom, int premier, int dernier, int nbequipes,
                             const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);

// The best (lowest) and worst (highest) rank of the team over the days,
// counting every cell that holds it; nbequipes and 1 when it is found nowhere.
struct Extremes {
  int meilleur = 0, pire = 0;
};
Extremes extremes(const QString& nom, int premier, int dernier, int nbequipes,
                  const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);
// The same for each of the teams, the history read once for all of them.
QVector<Extremes> extremes(const QStringList& noms, int premier, int dernier, int nbequipes,
                           const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);

// The cell of day number i (0 the first of the range) in the lists: its
// header row and first column; each band is one header row and nbequipes
// rows, four days side by side.
struct Bloc {
  int ligne = 1, colonne = 1;
};
Bloc bloc(int i, int nbequipes);
// The rows the lists take for n days.
int lignesliste(int n, int nbequipes);

}  // namespace historiquett
