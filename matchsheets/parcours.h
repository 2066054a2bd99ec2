#pragma once
// A player's route over a range of match days: for each day the result of his
// team's match and what its match sheet and goals file say of him, then his
// totals for the counters grid g3. Reads the team's match sheets, its goals
// file and the day files privately (lignesrecherche.h); writes nothing.
#include <QPair>
#include <QString>
#include <QVector>
#include <array>
#include <functional>

#include "matchsheets/lignesrecherche.h"

namespace parcours {

struct Options {
  int premier = 1;
  int dernier = 0;
  int lieu = 0;          // 0 every day, 1 home days only, 2 away days only
  QString base;          // the rating base, shown after "/"
  int dureechampionnat = 90;
};

// g3 as the route writes it: columns 2 and 3 of rows 1 to 13 (index 0 = row
// 1), and the text of row 14, column 1.
struct Totaux {
  std::array<QString, 13> valeur;
  std::array<QString, 13> rapport;
  QString stats;
};

struct Resultat {
  QVector<lignesrecherche::Ligne> lignes;
  Totaux totaux;
};

// The route of `jrech` (already trimmed, upper-cased, without the captain
// mark) in team `equipe` (its number and name); avancement(d) before each day.
Resultat rechj2(const QString& jrech, int equipe, const QString& nomequipe, const Options& o,
                const std::function<void(int)>& avancement = {});

// The route filter: for the rows of g2 (text of column 1, day background),
// which to hide so that only the day blocks holding `mot` (exact case) stay.
QVector<bool> lignescachees(const QVector<QPair<QString, bool>>& lignes, const QString& mot);

}  // namespace parcours
