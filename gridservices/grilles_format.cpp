// Totals row, merges, header texts and the cells of a formatting command.
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

void lignetotaux(Grille& g, int premierecol, int dernierecol, int colonnelibelle, int ligneentete, int alignh,
                 int decimales, int32_t couleurentete, int32_t fond, int32_t texte) {
  g.setShadowColor(uint32_t(couleurentete));
  g.setCol(-1);
  // Header rows are numbered from -1000: ligneentete 1 gives row -1000, and modifierentete adds
  // 1001 to get back to 1.
  g.setRow(ligneentete - 1001);
  g.setFontBold(true);
  g.setBackColor(uint32_t(fond));
  g.setForeColor(uint32_t(texte));
  for (int c = premierecol; c <= dernierecol; ++c) {
    g.setCol(c);
    g.setCellType(typecellule::nombre);
    g.setTypeNumberDecPlaces(decimales);
    g.setTypeNumberShowSep(true);
    g.setTypeVAlign(alignement::milieu);
    g.setTypeHAlign(alignh);
    g.setText(QString());
  }
  // Set after the loop, so that a label column lying inside the totals range ends up as text
  // rather than as a number cell.
  g.setCol(colonnelibelle);
  g.setCellType(typecellule::texte);
  g.setFontSize(11);
  g.setTypeHAlign(alignement::centre);
  g.setForeColor(couleurs::rgb(255, 0, 0));
  g.setTypeVAlign(alignement::milieu);
  g.setText(QStringLiteral("Totaux >>"));
}

void blocnombres(Grille& g, int col, int row, int col2, int row2, int decimales) {
  g.setBlockMode(true);
  g.setCol(col);
  g.setRow(row);
  g.setCol2(col2);
  g.setRow2(row2);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(decimales);
  g.setTypeHAlign(alignement::centre);
  // Block mode must be switched off again, or later settings would still address the rectangle
  // instead of a single cell.
  g.setBlockMode(false);
}

// Works as a toggle on the active row only, even if the selection covers several rows. Columns 3
// to 5 give a span of 5 - 3 + 1 = 3 cells.
void fusionselection(Grille& g) {
  const int col = g.SelBlockCol();
  const int nb = g.SelBlockCol2() - col + 1;
  g.setCol(col);
  g.setRow(g.ActiveRow());
  int ac, ar, nc, nr;
  if (g.GetCellSpan(g.Col(), g.Row(), ac, ar, nc, nr)) {
    // The span is removed by the origin that GetCellSpan returned, which may differ from the
    // current cell.
    g.RemoveCellSpan(ac, ar);
    g.setTypeHAlign(alignement::gauche);
  } else {
    g.AddCellSpan(g.Col(), g.Row(), nb, 1);
    g.setTypeHAlign(alignement::centre);
  }
}

void titrefusionne(Grille& g, int col, int row, int nbcols) {
  g.setCol(col);
  g.setRow(row);
  g.setTypeEditMultiLine(true);
  g.setTypeHAlign(alignement::centre);
  g.setTypeVAlign(alignement::milieu);
  g.AddCellSpan(col, row, nbcols, 1);
}

void modifierentete(Grille& g, int32_t col, int32_t row, const ui::Verification& verification) {
  // At least one coordinate must be zero or negative, meaning a header cell; data cells are left
  // alone.
  if (!(row <= 0 || col <= 0)) return;
  g.setCol(int(col));
  g.setRow(int(row));
  // Turns the grid's numbering into the one shown to the user: -1000 becomes 1, -999 becomes 2,
  // and 0 is shown as 1.
  int ligne = row < 0 ? int(row) + 1001 : int(row);
  if (ligne == 0) ligne = 1;
  int colonne = col < 0 ? int(col) + 1001 : int(col);
  if (colonne == 0) colonne = 1;
  const QString invite = QStringLiteral("Dans le pourtour de la grille :\r\n\r\nColonne ") + QString::number(colonne) +
                         QStringLiteral(", ligne ") + QString::number(ligne) +
                         QStringLiteral("\r\n\r\nTapez le nouvel intitulé de cette cellule svp.\r\n\r\n");
  const QString reponse = ui::inputbox(invite, QStringLiteral("Modifier les En-Têtes"), g.Text(), verification);
  // Cancelling and an empty entry are treated alike, so a header cannot be blanked from here.
  if (reponse.isEmpty()) return;
  // The cell is selected again because the current cell may have moved while the box was open.
  g.setCol(int(col));
  g.setRow(int(row));
  g.setText(reponse);
  grilles::marquerModifiee();
}

// Prepares the cells that the next formatting settings will address. With a selection, block mode
// is still on at return, and the caller has to end it.
void selectionbloc(int zone) {
  Grille* g = G().grilleactive;
  if (!g) return;
  if (g->IsBlockSelected()) {
    g->setBlockMode(true);
    int c1, r1, c2, r2;
    g->GetSelection(0, c1, r1, c2, r2);
    // Zone 1 keeps the selected columns but moves to row 0; zone 2 keeps the rows but moves to
    // column 0.
    if (zone == 1) r1 = r2 = 0;
    else if (zone == 2) c1 = c2 = 0;
    g->setCol(c1);
    g->setCol2(c2);
    g->setRow(r1);
    g->setRow2(r2);
  } else {
    g->setCol(g->ActiveCol());
    g->setCol2(g->ActiveCol());
    g->setRow(g->ActiveRow());
    g->setRow2(g->ActiveRow());
  }
}

void basculergrille(Grille& g) {
  g.setCol(g.ActiveCol());
  // Only a merge value of exactly 1 is switched off; any other value becomes 1.
  g.setColMerge(g.ColMerge() == 1 ? 0 : 1);
}
