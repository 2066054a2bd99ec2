// Fitting a grid to its window and its rows and columns to their texts.
#include <QWidget>
#include <cmath>

#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"

namespace {
// Whole twips, halves to the even neighbour.
int entier(double t) { return int(std::lrint(t)); }
}  // namespace

// Counts the rows that fit between the grid's top and the bottom margin, in twips. With 1000 left
// under the headers and rows of 240, each counts 250; row 4 brings the total to 1000, which
// already stops the count, so 3 rows show. The current row is moved along the way and not put
// back.
void ajusterlignes(Grille& g, int hauteur, int marge, int hauteursegales) {
  // This value stands when the loop below ends without reaching the limit.
  g.setVisibleRows(g.ColHeaderRows() + g.MaxRows());
  int disponible = entier(hauteur - g.Top() - marge);
  if (g.ColHeaderRows() <= 1) {
    disponible = entier(disponible - g.RowHeight(0));
  } else {
    for (int k = 0; k < g.ColHeaderRows(); ++k) {
      // Header rows are addressed from -1000 upwards; Row() then gives the number that RowHeight
      // takes.
      g.setRow(-1000 + k);
      disponible = entier(disponible - g.RowHeight(g.Row()));
    }
  }
  const double premiere = g.RowHeight(1);
  // Row -1 means all rows. They are made equal before the sum, which must use the new heights.
  if (hauteursegales > 0) g.setRowHeight(-1, premiere);
  int cachees = 0, total = 0;
  for (int j = 1; j <= g.MaxRows(); ++j) {
    g.setRow(j);
    if (g.RowHidden()) ++cachees;
    // The 10 twips count for every row, hidden or not.
    total = entier(total + g.RowHeight(j) + 10);
    if (total >= disponible) {
      g.setVisibleRows(j - 1);
      break;
    }
  }
  g.setVisibleRows(g.VisibleRows() - cachees);
}

void ajustercolonnes(Grille& g, int largeur, int marge) {
  g.setVisibleCols(g.RowHeaderCols() + g.MaxCols());
  int disponible = entier(largeur - g.Left() - marge);
  if (g.RowHeaderCols() <= 1) {
    disponible = entier(disponible - g.ColWidth(0));
  } else {
    for (int k = 0; k < g.RowHeaderCols(); ++k) {
      g.setCol(-1000 + k);
      disponible = entier(disponible - g.ColWidth(g.Col()));
    }
  }
  int cachees = 0, total = 0;
  for (int j = 1; j <= g.MaxCols(); ++j) {
    g.setCol(j);
    // Only the columns shown take room.
    if (g.ColHidden()) {
      // Hidden columns up to the stop are taken off at the end. With 1000 free, columns of 240 and
      // column 2 hidden, the stop comes at column 5: 4 less 1 gives 3.
      ++cachees;
      continue;
    }
    total = entier(total + g.ColWidth(j) + 10);
    if (total >= disponible) {
      g.setVisibleCols(j - 1);
      break;
    }
  }
  g.setVisibleCols(g.VisibleCols() - cachees);
}

void hauteurlignes(Grille& g, int drapeau) {
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    if (!g.RowHidden()) g.setRowHeight(r, g.MaxTextRowHeight(r) + 10);
  }
  if (drapeau > 0) grilles::marquerModifiee();
}

void largeurcolonnes(Grille& g, int drapeau, int largeursupp, int garderlargeur) {
  // Column 0 holds the row headers and is measured only when they show.
  const int premiere = g.RowHeadersShow() ? 0 : 1;
  int total = 0;
  for (int c = premiere; c <= g.MaxCols(); ++c) {
    g.setCol(c);
    if (g.ColHidden()) continue;
    const int l = entier(g.MaxTextColWidth(c) + largeursupp);
    g.setColWidth(c, l);
    total += l;
  }
  const QWidget* active = G().feuilleactive ? G().feuilleactive.data() : g.window();
  // width() is in pixels and the grid in twips, 15 to a pixel: a window of 800 gives 12000. The
  // grid is resized only if its columns take less than that.
  if (total < active->width() * 15 && garderlargeur == 0) g.setWidth(total + largeursupp);
  if (drapeau > 0) grilles::marquerModifiee();
}

void optionsfeuille(Grille& g) {
  g.setCol(-1);
  g.setRow(-1);
  g.setUserResizeCol(1);
  g.setUserResizeRow(1);
}
