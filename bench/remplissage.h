#pragma once
// The large grid the benchmarks work on: 2,000 rows of a name, a team and
// eighteen whole numbers.
#include "platform/grille/grille.h"

namespace bench {

constexpr int lignes = 2000, colonnes = 20;

inline void remplir(Grille& g) {
  g.setMaxCols(colonnes);
  g.setMaxRows(lignes);
  g.setCol(3);
  g.setCol2(colonnes);
  g.setRow(-1);
  g.setBlockMode(true);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(0);
  g.setBlockMode(false);
  for (int r = 1; r <= lignes; ++r) {
    g.SetText(1, r, QStringLiteral("Joueur %1").arg(r));
    g.SetText(2, r, QStringLiteral("Equipe %1").arg(r % 24));
    for (int c = 3; c <= colonnes; ++c) g.SetText(c, r, double(r * c % 97));
  }
}

}  // namespace bench
