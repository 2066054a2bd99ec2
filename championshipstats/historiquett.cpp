/*
 * Reads ranks and points out of the standings history through the cell reader it is given, and
 * places the day blocks of the lists. The day-by-day rows search for one name on each day, while
 * best and worst ranks come from a single pass over the range, which the one-team form shares.
 */
#include "championshipstats/historiquett.h"

#include <QHash>
#include <algorithm>

namespace historiquett {

using statscommuns::nomcompare;

QVector<Detail> detailequipe(const QString& nom, int premier, int dernier, int nbequipes,
                             const statscommuns::LecteurCellule& lire) {
  QVector<Detail> v;
  for (int d = premier; d <= dernier; ++d)
    if (const auto c = statscommuns::trouverdanshistorique(nom, d, nbequipes, lire)) v.push_back({d, c->rang, c->points});
  return v;
}

Extremes extremes(const QString& nom, int premier, int dernier, int nbequipes,
                  const statscommuns::LecteurCellule& lire) {
  return extremes(QStringList{nom}, premier, dernier, nbequipes, lire).front();
}

QVector<Extremes> extremes(const QStringList& noms, int premier, int dernier, int nbequipes,
                           const statscommuns::LecteurCellule& lire) {
  // Each cell's team once, whatever the number of teams looked for; the ranks gathered by the
  // name as written, and each name made comparable once at the end.
  QHash<QString, Extremes> ecrits;
  for (int d = premier; d <= dernier; ++d)
    for (int k = 1; k <= nbequipes; ++k) {
      const auto t = lire(k, d);
      if (!t) continue;
      const statscommuns::CelluleHistorique c = statscommuns::champscellule(*t);
      auto it = ecrits.find(c.nom);
      // Starting from the reversed extremes lets the first rank replace both: with 20 teams, rank
      // 7 gives min(20, 7) = 7 and max(1, 7) = 7.
      if (it == ecrits.end()) it = ecrits.insert(c.nom, {nbequipes, 1});
      it->meilleur = std::min(it->meilleur, c.rang);
      it->pire = std::max(it->pire, c.rang);
    }
  QHash<QString, Extremes> trouves;
  for (auto e = ecrits.cbegin(); e != ecrits.cend(); ++e) {
    // Two writings that compare equal are merged here; a name that compares as empty belongs to no
    // team.
    const QString cle = nomcompare(e.key());
    if (cle.isEmpty()) continue;
    auto it = trouves.find(cle);
    if (it == trouves.end()) it = trouves.insert(cle, {nbequipes, 1});
    it->meilleur = std::min(it->meilleur, e->meilleur);
    it->pire = std::max(it->pire, e->pire);
  }
  QVector<Extremes> v;
  v.reserve(noms.size());
  for (const QString& nom : noms) v.push_back(trouves.value(nomcompare(nom), Extremes{nbequipes, 1}));
  return v;
}

// With 20 teams, i = 5 gives row 1 + 1 * 21 = 22 and column 1 + 2 * 1 = 3.
Bloc bloc(int i, int nbequipes) { return {1 + (i / 4) * (nbequipes + 1), 1 + 2 * (i % 4)}; }

// Rounds up to whole bands: 5 days of 20 teams take 2 * 21 = 42 rows.
int lignesliste(int n, int nbequipes) { return n < 1 ? 0 : ((n + 3) / 4) * (nbequipes + 1); }

}  // namespace historiquett
