#pragma once
// The search over a range of match days by category (exits, entries,
// substitutes, yellow cards, red cards), for the current team or for every
// team that keeps match sheets: the lines of the list, day by day with a count
// per day, and the counts that the chart draws. Reads privately; writes nothing.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "matchsheets/lignesrecherche.h"

namespace recherchescategorie {

// The entries of the list l2, in order; the index of the first five is the category code.
QStringList themes();

struct Options {
  int premier = 1;
  int dernier = 0;
  bool tousclubs = false;
  int mitemps = 0;    // 0 every minute, 1 up to dureemitemps, 2 after it
  int lieu = 0;       // 0 every day, 1 home days, 2 away days
  bool cartonsrouges = false;  // "Sorties" with the red-card exits
};

struct Resultat {
  QVector<lignesrecherche::Ligne> lignes;
  QVector<int> parjour;  // index d: what the chart draws for day d (0 unused)
  int total = 0;         // the sum of the days' counts in their headings
};

// Category code 0 to 4 for the current team (number and name) or all teams;
// avancement(d) before each day.
Resultat rechd(int code, int equipe, const QString& nomequipe, const Options& o,
               const std::function<void(int)>& avancement = {});

}  // namespace recherchescategorie
