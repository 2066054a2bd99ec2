#pragma once
// What the statistics by points compute, apart from the window: a team's
// points and rank after each day from the standings history, the values of
// its curve, and the hover text of a day cell from that day's matches.
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

#include "championshipstats/communs.h"
#include "core/journrec.h"

namespace statspoints {

// Days 1..derjournee (index 0 unused) of the team named nom: its history cell
// found by the whole name, nullopt on a day that does not hold it.
QVector<std::optional<statscommuns::CelluleHistorique>> jours(
    const QString& nom, int derjournee, int nbequipes,
    const statscommuns::LecteurCellule& lire = statscommuns::cellulehistorique);

// A curve's point from the cell's value v: the points as they are, or the
// rank turned over (nbequipes - v + 1) so that the first place is on top.
inline double valeurpoint(double v, bool rangs, int nbequipes) { return rangs ? nbequipes - v + 1 : v; }

// The team's match of the day, after the day's title: "   (2-1 contre Lens à
// domicile)" or "   (1-0 contre Nice à l'exterieur)", the team's goals
// first; empty when the team has no match that day.
QString textematchjour(const std::vector<JournRec>& matchs, const QString& nom);

}  // namespace statspoints
