/*
 * Builds and edits a plan held entirely in a Grille: column 1 carries a row's number and, as its
 * cell tag, its kind, and three columns per team follow. creation loads or draws the template,
 * cuts it to the teams asked for and tags the rows; numbering, insertion, sorting, borders and the
 * mark rules then read those tags back through genre. Nothing is remembered here between calls,
 * but reading a tag moves the grid's current cell, so column and row have to be set again before
 * the next property.
 */
#include "squad/planprevi.h"

#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"

namespace planprevi {

namespace {

constexpr uint32_t noirprevi = couleurs::rgb(0, 0, 0), rougeprevi = couleurs::rgb(255, 0, 0),
                   bleuprevi = couleurs::rgb(0, 0, 255), blancprevi = couleurs::rgb(255, 255, 255);

// Block mode makes the two colours apply to the whole rectangle; it is switched off again so that
// later settings touch one cell.
void couleursprevi(Grille& g, int col, int row, int col2, int row2, uint32_t fond, uint32_t texte) {
  g.setCol(col);
  g.setRow(row);
  g.setCol2(col2);
  g.setRow2(row2);
  g.setBlockMode(true);
  g.setBackColor(fond);
  g.setForeColor(texte);
  g.setBlockMode(false);
}

// Name columns are 2, 5, 8, 11 and 14; the two after each hold that team's M and E marks.
bool colonnenom(int c) { return c >= 2 && c % 3 == 2; }

void taillepolice(Grille& g, int row, double points) {
  g.setRow(row);
  g.setCol(-1);
  g.setFontSize(points);
}

void etiqueter(Grille& g, int row, const QString& tag) {
  g.setCol(1);
  g.setRow(row);
  g.setCellTag(tag);
}

// A merge already covering the cell is removed first. At the right edge the group shrinks to what
// is left: with 15 columns, the one starting at 14 spans min(3, 2) = 2.
void fusionequipes(Grille& g, int row) {
  for (int c = 2; c <= g.MaxCols(); c += 3) {
    int ac, ar, nc, nr;
    if (g.GetCellSpan(c, row, ac, ar, nc, nr)) g.RemoveCellSpan(ac, ar);
    g.AddCellSpan(c, row, std::min(3, g.MaxCols() - c + 1), 1);
  }
}

void fusionligne(Grille& g, int row) {
  int ac, ar, nc, nr;
  for (int c = 1; c <= g.MaxCols(); ++c)
    if (g.GetCellSpan(c, row, ac, ar, nc, nr)) g.RemoveCellSpan(ac, ar);
  g.AddCellSpan(1, row, g.MaxCols(), 1);
}

}  // namespace

// Only the end of the text is compared, in capitals, so a full path works as well as a bare name.
bool estmodele(const QString& nom) { return nom.right(nommodele.size()).toUpper() == nommodele; }
bool estplan(const QString& nom) { return nom.right(4).toUpper() == QStringLiteral(".P~R"); }

void dessinermodele(Grille& g) {
  g.setReDraw(false);
  g.setMaxCols(16);
  g.setMaxRows(8);
  g.setColHeadersShow(false);
  g.setRowHeadersShow(false);
  g.setAutoSize(true);
  g.setEditEnterAction(0);
  for (int c = 1; c <= 16; ++c) {
    const bool nom = colonnenom(c);
    g.setColWidth(c, c == 1 ? 345 : nom ? 1520 : 315);
    g.setCol(c);
    g.setRow(-1);
    g.setCellType(typecellule::texte);
    // The limit of 1 is what later identifies a mark cell: casemarque looks at this length and not
    // at the column number.
    g.setTypeMaxEditLen(c == 1 || nom ? 160 : 1);
    if (c >= 2 && !nom) g.setTypeHAlign(alignement::centre);
  }
  static const int hauteurs[8] = {180, 705, 150, 345, 540, 405, 300, 300};
  for (int r = 1; r <= 8; ++r) g.setRowHeight(r, hauteurs[r - 1]);
  titrefusionne(g, 1, 2, 16);
  for (int t = 0; t < 5; ++t) {
    const int c = 2 + 3 * t;
    titrefusionne(g, c, 4, 3);
    titrefusionne(g, c, 5, 3);
    g.SetText(c, 4, QStringLiteral("CONTRE"));
    g.SetText(c, 6, QStringLiteral("EQUIPE %1").arg(t + 1));
    g.SetText(c + 1, 6, QStringLiteral("M"));
    g.SetText(c + 2, 6, QStringLiteral("E"));
    g.setCol(c);
    g.setRow(6);
    g.setTypeHAlign(alignement::centre);
  }
  g.SetText(1, 7, QStringLiteral("1"));
  g.SetText(1, 8, QStringLiteral("2"));
  // Column 1 first, as the levels below it take over.
  couleursprevi(g, 1, 1, 1, 8, couleurs::rgb(244, 244, 234), noirprevi);
  g.setCol(1);
  g.setRow(-1);
  g.setBackColor(couleurs::rgb(244, 244, 234));
  g.setForeColor(rougeprevi);
  couleursprevi(g, 1, 7, 1, 8, couleurs::rgb(244, 244, 234), rougeprevi);
  couleursprevi(g, 1, 1, 1, 6, couleurs::rgb(244, 244, 234), noirprevi);
  couleursprevi(g, 2, 1, 16, 3, couleurs::rgb(242, 242, 230), noirprevi);
  couleursprevi(g, 2, 4, 16, 4, couleurs::rgb(210, 255, 255), noirprevi);
  couleursprevi(g, 2, 5, 16, 5, couleurs::rgb(230, 255, 255), rougeprevi);
  for (int c = 2; c <= 16; ++c)
    couleursprevi(g, c, 6, c, 6, colonnenom(c) ? couleurs::rgb(255, 255, 196) : couleurs::rgb(220, 237, 237),
                  colonnenom(c) ? bleuprevi : noirprevi);
  couleursprevi(g, 2, 7, 16, 8, blancprevi, noirprevi);
  g.setReDraw(true);
}

Creation creation(Grille& g, const QString& modele, const Questions& q) {
  if (q.titre.isEmpty()) return Creation::rien;
  bool ok = false;
  const int n = q.nbequipes.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > 5) return Creation::nombrefaux;
  const int p = std::max(0, q.nbjoueurs), m = std::max(0, q.nbdirigeants);
  g.setReDraw(false);
  if (!chargergrille(g, modele)) dessinermodele(g);
  const int nbcols = 3 * n + 1;
  g.setMaxCols(nbcols);
  // Six heading rows, the players, then one heading and the officials: 20 players and 6 officials
  // give 20 + 6 + 7 = 33 rows, with players on 7 to 26, the heading on 27 and officials on 28 to
  // 33.
  g.setMaxRows(p + 6 + (q.encadrants ? m + 1 : 0));
  // One to three teams leave room for wider name columns; with 4 or 5 the template's widths stay.
  switch (n) {
    case 1:
      g.setColWidth(2, 3200);
      g.setColWidth(3, 500);
      g.setColWidth(4, 500);
      break;
    case 2:
    case 3:
      for (int c = 2; c <= nbcols; c += 3) g.setColWidth(c, 2200);
      break;
    default: break;
  }
  for (int r = 7; r <= p + 6; ++r) {
    taillepolice(g, r, 10);
    g.setRowHeight(r, 300);
    etiqueter(g, r, QStringLiteral("J"));
    g.SetText(1, r, QString::number(r - 6));
  }
  // The title is merged across all the columns, so its size grows with the number of teams: 7
  // points for one, 18 for five.
  static const double titres[5] = {7, 10, 14, 15, 18};
  taillepolice(g, 2, titres[n - 1]);
  g.SetText(1, 2, q.titre);
  fusionligne(g, 2);
  fusionequipes(g, 4);
  fusionequipes(g, 5);
  if (q.encadrants) {
    for (int r = p + 8; r <= p + 7 + m; ++r) {
      g.setRowHeight(r, 300);
      taillepolice(g, r, 10);
      etiqueter(g, r, QStringLiteral("D"));
      g.SetText(1, r, QString::number(r - p - 7));
      fusionequipes(g, r);
    }
    const int r = p + 7;
    etiqueter(g, r, QStringLiteral("TD"));
    g.setRowHeight(r, 500);
    g.setCol(1);
    g.setRow(r);
    g.setCellType(typecellule::texte);
    g.setBackColor(couleurs::rgb(194, 224, 224));
    g.setForeColor(bleuprevi);
    g.setTypeHAlign(alignement::centre);
    g.setTypeVAlign(alignement::milieu);
    g.setFontBold(true);
    g.setFontSize(16);
    g.setTypeEditMultiLine(true);
    g.setTypeMaxEditLen(160);
    g.SetText(1, r, QStringLiteral("Encadrants"));
    fusionligne(g, r);
  }
  // Comes after the tags are set, since each row's border is chosen by its kind.
  bord(g);
  g.setReDraw(true);
  return Creation::faite;
}

void bord(Grille& g) {
  for (int r = premiereligne; r <= g.MaxRows(); ++r) {
    if (genre(g, r) == QStringLiteral("TD")) g.SetCellBorder(1, r, g.MaxCols(), r, bordure::contour, noirprevi, bordure::pleine);
    else g.SetCellBorder(1, r, 1, r, bordure::droite, noirprevi, bordure::pleine);
  }
}

QString genre(Grille& g, int row) {
  g.setCol(1);
  g.setRow(row);
  return g.CellTag();
}

void numeroter(Grille& g) {
  int j = 0, d = 0;
  for (int r = premiereligne; r <= g.MaxRows(); ++r) {
    const QString k = genre(g, r);
    // Rows with another tag, or none, are not counted and keep the text they have in column 1.
    if (k == QStringLiteral("J")) g.SetText(1, r, QString::number(++j));
    else if (k == QStringLiteral("D")) g.SetText(1, r, QString::number(++d));
  }
}

bool insererligne(Grille& g, int row) {
  const QString k = genre(g, row);
  if (row < premiereligne || row > g.MaxRows() || k == QStringLiteral("TD")) return false;
  // The grid grows first, to make room for the rows pushed down.
  g.setMaxRows(g.MaxRows() + 1);
  g.InsertRows(row, 1);
  if (k == QStringLiteral("J") || k == QStringLiteral("D")) {
    etiqueter(g, row, k);
    numeroter(g);
    if (k == QStringLiteral("D")) fusionequipes(g, row);
  }
  g.setRowHeight(row, 300);
  g.SetCellBorder(1, row, 1, row, bordure::droite, noirprevi, bordure::pleine);
  return true;
}

void trier(Grille& g, int col, int a, int b, bool ascendant) {
  if (a < 1 || a > g.MaxRows()) return;
  const QString k = genre(g, a);
  // A single row widens to its run: with 20 players, row 12 gives a = 7 and b = 26. The run ends
  // at the first row of another kind.
  if (a == b) {
    for (int r = premiereligne; r <= g.MaxRows(); ++r)
      if (genre(g, r) == k) {
        a = r;
        break;
      }
    b = a;
    while (b + 1 <= g.MaxRows() && genre(g, b + 1) == k) ++b;
  }
  // Officials' names are merged over three columns; the merges come off before the sort moves the
  // cells and are put back afterwards.
  const bool dirigeants = k == QStringLiteral("D");
  int ac, ar, nc, nr;
  if (dirigeants)
    for (int r = a; r <= b; ++r)
      if (g.GetCellSpan(col, r, ac, ar, nc, nr)) g.RemoveCellSpan(ac, ar);
  // At most three columns move, starting with col, which is also the sort key, so the cells
  // outside them keep their order.
  g.Sort(col, a, std::min(col + 2, g.MaxCols()), b, 0, col, ascendant ? 1 : 2);
  if (dirigeants)
    for (int r = a; r <= b; ++r) g.AddCellSpan(col, r, std::min(3, g.MaxCols() - col + 1), 1);
}

bool casemarque(Grille& g, int col, int row) {
  if (col < 1 || row < 1 || col > g.MaxCols() || row > g.MaxRows()) return false;
  g.setCol(col);
  g.setRow(row);
  return g.TypeMaxEditLen() == 1;
}

// casemarque checks the bounds before genre reads the tag. Officials' lines are not restricted
// here.
bool refuse(Grille& g, int col, int row, QChar c) {
  if (row < premiereligne || !casemarque(g, col, row) || genre(g, row) != QStringLiteral("J")) return false;
  return c != QLatin1Char('x') && c != QLatin1Char('X');
}

QString bulle(Grille& g, int col, int row) {
  // Row 6 is let through without a player tag because it holds the M and E headings.
  if (row != 6 && genre(g, row) != QStringLiteral("J")) return QString();
  if (col >= 3 && col <= 15 && col % 3 == 0)
    return QStringLiteral("M = Mutation, cliquez avec le bouton Droit pour modifier");
  if (col >= 4 && col <= 16 && col % 3 == 1)
    return QStringLiteral("E = Etranger, cliquez avec le bouton Droit pour modifier");
  return QString();
}

}  // namespace planprevi
