// Row operations: empty rows, the selected rows, group separators, the filter.
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"

// Edits the rows of a grid in place, with redraw off from the first change to the last. Rows count
// from 1, row 0 holds the headers, and the row count is lowered or raised by hand around each
// deletion or insertion. Empty rows are judged by column 1 alone, while the group separators and
// the filter read the active column. Deleting the selected rows and filtering can also mark the
// screen's layout as modified, when their flag is above zero.
void supprlignesvides(Grille& g) {
  if (g.MaxRows() == 0) return;
  g.setReDraw(false);
  g.setCol(1);
  int i = 1;
  do {
    g.setRow(i);
    if (!g.Text().isEmpty()) {
      ++i;
    } else {
      // The row below moves up into row i, which is tested again.
      g.ActionDeleteRow();
      g.setMaxRows(g.MaxRows() - 1);
    }
  } while (g.MaxRows() >= i);
  g.setReDraw(true);
}

// Removes from the active row to the end of the block, or one row without a block: active row 4
// and a block ending at row 6 give n = 3. The cursor keeps its column and is held within the rows
// left.
void supprlignes(Grille& g, int drapeau) {
  g.setReDraw(false);
  const int active = g.ActiveRow();
  if (active > 0) {
    int n = 1;
    if (g.IsBlockSelected()) {
      // A block of whole columns ends at the last row.
      const int fin = g.SelBlockRow2() == -1 ? g.MaxRows() : g.SelBlockRow2();
      n = std::max(1, fin - active + 1);
    }
    const int col = g.ActiveCol();
    g.DeleteRows(active, n);
    g.setMaxRows(g.MaxRows() - n);
    g.SetActiveCell(col, std::min(active, g.MaxRows()));
  }
  g.setReDraw(true);
  if (drapeau > 0) grilles::marquerModifiee();
}

// Keys A, A, B get a blank row inserted at row 3, and B moves down to row 4. The blank row then
// serves as the previous key, and its emptiness prevents a second separator. With reprise at 1 the
// row headers read 1, 2, blank, 1; otherwise B gets 3.
void separergroupes(int reprise, Grille& g, int quatrederniers, int separateur, int32_t couleur) {
  const grilles::Sablier sablier;
  g.setReDraw(false);
  const int colonne = g.ActiveCol();
  g.setCol(colonne);
  QString precedente, courante;
  int compteur = 0;
  // A hidden row leaves the key read last as it was.
  auto lire = [&](int row, QString& cle) {
    g.setRow(row);
    if (g.RowHidden()) return;
    const QString t = g.Text();
    cle = quatrederniers == 1 ? t.right(4) : t;
  };
  for (int j = 1; j <= g.MaxRows(); ++j) {
    if (j > 1) lire(j - 1, precedente);
    lire(j, courante);
    QString entete;
    if (precedente != courante && !precedente.isEmpty() && !courante.isEmpty()) {
      g.setMaxRows(g.MaxRows() + 1);
      g.InsertRows(j, 1);
      if (separateur > 0) g.setRowHeight(j, separateur);
      if (couleur != -1) {
        g.setBlockMode(true);
        g.setCol(1);
        g.setCol2(g.MaxCols());
        g.setRow(j);
        g.setRow2(j);
        g.setBackColor(uint32_t(couleur));
        g.setBlockMode(false);
      }
      entete = QStringLiteral(" ");
      if (reprise == 1) compteur = 0;
    } else {
      ++compteur;
      entete = QString::number(compteur);
    }
    g.setCol(0);
    g.setRow(j);
    g.setText(entete);
    g.setCol(colonne);
    if (!(j < g.MaxRows())) break;
  }
  g.setReDraw(true);
}

void filtrerlignes(Grille& g, QString& texte, int drapeau) {
  const grilles::Sablier sablier;
  g.setCol(g.ActiveCol());
  g.setReDraw(false);
  g.setAutoSize(false);
  texte = enleverblancs(texte).toUpper();
  g.setBlockMode(false);
  // Only whole, case-blind matches stay; frozen rows always stay.
  for (int r = g.RowsFrozen() + 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    if (enleverblancs(g.Text()).toUpper() != texte) g.setRowHidden(true);
  }
  g.setReDraw(true);
  if (drapeau > 0) grilles::marquerModifiee();
}
