#pragma once
// The twenty-four items of the various sorts: their texts, the figure of a
// team that each ranks, the order, whether the share column and the totals
// row are shown, and the entries of the standings history that the two day
// sorts read.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/classemrec.h"

namespace trisdivers {

constexpr int nbtris = 24;
constexpr int classements = 23, pointsacquis = 24;

// Items 1 to 24 (index 0 unused); items 1 to 18 take their words from libellestats.
QStringList textes(const QStringList& libellestats);
// The blank items between the groups: 7, 11, 15, 19, 22.
bool separateur(int item);
// The counter of the teams file that an item ranks; nullptr for the separators and the day sorts.
int16_t ClassemRec::*figure(int item);
// 1 smallest first, 2 largest first, 0 no sort.
int ordre(int item);
// The share column, shown for the range sorts up to 18 and for "Points acquis".
bool partmontree(int item);
// "Total  >>>" and the total, for items 1 to 19 and 24.
bool totalmontre(int item);
// The range selector's first day is shown for items 1 to 21.
bool premierjourmontre(int item);

// The rank, the points and the name in an entry of the standings history
// ("003" + "0012" + name); nullopt for an empty or short entry.
struct EntreeHistorique {
  int rang = 0;
  int points = 0;
  QString nom;
};
std::optional<EntreeHistorique> lireentree(const QString& entree);

}  // namespace trisdivers
