#pragma once
// A pitch day written as the window writes it: a grid file of 12 slots, 08h00
// to 19h00, two pitches, and its bookings as (column, row, text).
#include <QString>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"

using CasesTerrain = std::vector<std::tuple<int, int, QString>>;

inline void ecrirejourterrain(const QString& chemin, const CasesTerrain& cases, const QString& terrain1 = "Terrain 1",
                              const QString& terrain2 = "Terrain 2") {
  Grille g;
  g.setMaxCols(3);
  g.setMaxRows(12);
  g.SetText(1, 0, "Heures");
  g.SetText(2, 0, terrain1);
  g.SetText(3, 0, terrain2);
  for (int r = 1; r <= 12; ++r) g.SetText(1, r, QStringLiteral("%1h00").arg(7 + r, 2, 10, QLatin1Char('0')));
  for (const auto& [c, r, t] : cases) g.SetText(c, r, t);
  ASSERT_TRUE(fichiergrille::enregistrer(g, chemin));
}
