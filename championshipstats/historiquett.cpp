#include "championshipstats/historiquett.h"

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
  Extremes e{nbequipes, 1};
  const QString cherche = nomcompare(nom);
  if (cherche.isEmpty()) return e;
  for (int d = premier; d <= dernier; ++d)
    for (int k = 1; k <= nbequipes; ++k) {
      const auto t = lire(k, d);
      if (!t) continue;
      const statscommuns::CelluleHistorique c = statscommuns::champscellule(*t);
      if (nomcompare(c.nom) != cherche) continue;
      e.meilleur = std::min(e.meilleur, c.rang);
      e.pire = std::max(e.pire, c.rang);
    }
  return e;
}

Bloc bloc(int i, int nbequipes) { return {1 + (i / 4) * (nbequipes + 1), 1 + 2 * (i % 4)}; }

int lignesliste(int n, int nbequipes) { return n < 1 ? 0 : ((n + 3) / 4) * (nbequipes + 1); }

}  // namespace historiquett
