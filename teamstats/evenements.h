#pragma once
// The events of one team per player and match day: which players a match
// sheet marks for each of the 12 kinds, the series of N marks of a row with
// their alternating colours, and the column of the vertical line. QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/equiprec.h"
#include "teamstats/equipelue.h"

namespace evenements {

// The 12 kinds, kind n at index n.
const QStringList& genres();

// Whether the sheet marks the player (his key) for the kind, the names of the
// sheet matched by the prefix rule (equipelue::commencepar); a kind outside
// 0 to 11 marks nobody.
bool marque(int genre, const EquipRec& f, const QString& texte);

// The marks of the listed players (equipelue::Equipe::joueurs()) on the sheets
// of days 1, 2 ...: marques[i][d - 1] for player i on day d.
struct Presence {
  QStringList noms;  // in proper case, as column 1 shows them
  QVector<QVector<bool>> marques;
  int total() const;
};
Presence presence(int genre, const QVector<equipelue::Joueur>& joueurs, const QVector<EquipRec>& jours);

// A coloured series: cells debut..fin (columns, debut <= fin) of a row.
struct Serie {
  int ligne = 0;
  int debut = 0;
  int fin = 0;
  int couleur = 0;  // 0 light yellow, 1 light cyan, alternating over the whole grid
};
// rangees[r][c]: whether the cell of row r and column premierecolonne + c
// holds a mark. Direction 0 visits a row left to right, 1 right to left, any
// other nothing; a length that is not a whole number above 0 colours nothing.
QVector<Serie> series(const QVector<QVector<bool>>& rangees, int premierecolonne, double longueur, int sens);

// The grid column whose left edge carries the line: that of day derjournee - n;
// 0 when the line is not drawn (fewer than 5 days, or a column before the first day's).
int colonneligne(int derjournee, double n);

}  // namespace evenements
