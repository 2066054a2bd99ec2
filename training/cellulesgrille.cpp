/*
 * Writes a text into a grid cell, as a number when the cell is a number cell and the text reads as
 * one, and adds up the widths of the columns shown.
 */
#include "training/cellulesgrille.h"

#include "platform/grille/formatcellule.h"

void CellulesGrille::fixer(int c, int r, const QString& t) {
  if (r > 0 && !t.isEmpty()) {
    g_.setCol(c);
    g_.setRow(r);
    if (typecellule::numerique(g_.CellType())) {
      if (const std::optional<double> v = seance::noteseance(t)) {
        g_.SetText(c, r, *v);
        return;
      }
    }
  }
  g_.SetText(c, r, t);
}

double largeurvisible(Grille& g) {
  double total = 0;
  for (int c = 0; c <= g.MaxCols(); ++c) {
    g.setCol(c);
    g.setRow(-1);
    if (c > 0 && g.ColHidden()) continue;
    total += g.ColWidth(c) + 10;
  }
  return total;
}
