/*
 * Exercises the helpers that work on a Grille: deleting, filtering, grouping and sorting rows,
 * page breaks, totals, fitting to a given room, headers, merges and dragging. A typical test fills
 * a grid, calls one helper and reads cells back. The grid has a current cell, set with setCol and
 * setRow and read by the property getters, which is separate from the active cell and the
 * selection that many helpers start from, so the right one must be placed first. Some helpers find
 * their grid or window through the globals or flag a change under the current screen number, so
 * the globals are reset around each test. Dialog answers are queued before the action that opens
 * the dialog.
 */
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "support/glissement.h"
#include "support/repondeur.h"

namespace {

struct Grilles : ::testing::Test {
  Grille g;
  // Declared after the grid so that it is destroyed before the model it watches. In Fatal mode, a
  // row or column change that the model announces wrongly aborts the run.
  std::unique_ptr<QAbstractItemModelTester> testeur;
  void SetUp() override {
    reinitialiserGlobales();
    testeur = std::make_unique<QAbstractItemModelTester>(g.vue()->model(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    g.resize(500, 400);
  }
  void TearDown() override { reinitialiserGlobales(); }
  void colonne(int col, const QStringList& textes) {
    // The grid only grows here. Filling it with a shorter column leaves the old rows below, which
    // is why table-driven tests call setMaxRows(0) between cases.
    if (g.MaxRows() < textes.size()) g.setMaxRows(int(textes.size()));
    if (g.MaxCols() < col) g.setMaxCols(col);
    for (int r = 0; r < textes.size(); ++r) g.SetText(col, r + 1, textes[r]);
  }
  QStringList lire(int col) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r) l << g.GetText(col, r);
    return l;
  }
  // RowHidden() answers for the current row, so this moves it and leaves it on the last row. Set
  // the row again before reading properties.
  QStringList visibles(int col) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      g.setRow(r);
      if (!g.RowHidden()) l << g.GetText(col, r);
    }
    return l;
  }
};

TEST_F(Grilles, SupprLignesVides) {
  colonne(1, {"a", "", "", "b"});
  colonne(2, {"1", "2", "3", "4"});
  // Rows 2 and 3 go although their column 2 holds text: the cell in column 1 being empty is enough
  // here.
  supprlignesvides(g);
  EXPECT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(lire(1), QStringList({"a", "b"}));
  EXPECT_EQ(lire(2), QStringList({"1", "4"}));  // whole rows went
  colonne(1, {"", ""});
  supprlignesvides(g);
  EXPECT_EQ(g.MaxRows(), 0);
  // Called once more on a grid without rows, which must be harmless and leave redrawing switched
  // on.
  supprlignesvides(g);
  EXPECT_EQ(g.MaxRows(), 0);
  EXPECT_TRUE(g.ReDraw());
}

TEST_F(Grilles, SupprLignesDepuisLaLigneActive) {
  struct Cas {
    int active, attendu;
    QStringList restent;
  };
  const Cas cas[] = {
      {6, 7, {"1", "2", "3", "4", "5", "7", "8"}},  // block 4-6 started from its last row
      {4, 5, {"1", "2", "3", "7", "8"}},
  };
  for (const Cas& c : cas) {
    g.setMaxRows(0);
    colonne(1, {"1", "2", "3", "4", "5", "6", "7", "8"});
    g.SetActiveCell(1, c.active);
    g.SetSelection(1, 4, 1, 6);
    G().numecran = 8;
    // Deletion runs from the active row to the end of the block 4-6. With row 6 active one row
    // goes and 7 remain; with row 4 active three go and 5 remain.
    supprlignes(g, 1);
    EXPECT_EQ(g.MaxRows(), c.attendu) << c.active;
    EXPECT_EQ(lire(1), c.restent) << c.active;
    EXPECT_TRUE(G().grillemodifiee[8]);
  }
  // A single active cell: its row alone.
  g.ClearSelection();
  g.SetActiveCell(1, 1);
  // The last case left 1, 2, 3, 7, 8, so removing the first row leaves 2, 3, 7, 8.
  supprlignes(g, 0);
  EXPECT_EQ(lire(1), QStringList({"2", "3", "7", "8"}));
}

TEST_F(Grilles, SeparerGroupes) {
  struct Cas {
    int reprise, quatre;
    QStringList cles, entetes, apres;
  };
  // With reprise at 1 the row numbers restart in each group; at 0 they run on from 1 to 5 across
  // the separators, whose own header is a single space. With quatre at 1 only the last four
  // characters of the keys count: both 2002 dates form one group and 2003 starts another.
  const Cas cas[] = {
      {1, 0, {"A", "A", "B", "B", "C"}, {"1", "2", " ", "1", "2", " ", "1"}, {"A", "A", "", "B", "B", "", "C"}},
      {0, 0, {"A", "A", "B", "B", "C"}, {"1", "2", " ", "3", "4", " ", "5"}, {"A", "A", "", "B", "B", "", "C"}},
      {1, 1, {"03/09/2002", "17/12/2002", "08/01/2003"}, {"1", "2", " ", "1"}, {"03/09/2002", "17/12/2002", "", "08/01/2003"}},
      {1, 0, {"A", "", "B"}, {"1", "2", "3"}, {"A", "", "B"}},  // an empty key never separates
  };
  for (const Cas& c : cas) {
    g.setMaxRows(0);
    g.setMaxCols(2);
    colonne(2, c.cles);
    // The keys are in column 2, which is made active before the call; column 1 stays empty.
    g.SetActiveCell(2, 1);
    separergroupes(c.reprise, g, c.quatre, 90, int32_t(couleurs::rgb(200, 200, 200)));
    EXPECT_EQ(lire(0), c.entetes) << c.cles.join(',').toStdString();
    EXPECT_EQ(lire(2), c.apres) << c.cles.join(',').toStdString();
  }
  // The last case has no separator; the first one's rows got height and colour.
  g.setMaxRows(0);
  colonne(2, {"A", "B"});
  g.SetActiveCell(2, 1);
  separergroupes(1, g, 0, 90, int32_t(couleurs::rgb(200, 200, 200)));
  // Row 2 is the separator inserted between A and B, so B has moved to row 3. Row 1 must keep its
  // own colour.
  EXPECT_DOUBLE_EQ(g.RowHeight(2), 90);
  g.setCol(1);
  g.setRow(2);
  EXPECT_EQ(g.BackColor(), couleurs::rgb(200, 200, 200));
  g.setRow(1);
  EXPECT_NE(g.BackColor(), couleurs::rgb(200, 200, 200));
}

TEST_F(Grilles, FiltrerLignes) {
  colonne(1, {"Dupont", "MARTIN", "Martin", "Martin B", " martin", "Durand"});
  g.setRowsFrozen(1);
  g.SetActiveCell(1, 2);
  // The text is passed by reference and comes back trimmed and in capitals.
  QString texte = " martin ";
  G().numecran = 4;
  filtrerlignes(g, texte, 1);
  EXPECT_EQ(texte, "MARTIN");
  // Cells are compared whole, ignoring case and outer spaces: \" martin\" stays but \"Martin B\"
  // goes. Dupont does not match and is visible only because its row is frozen.
  EXPECT_EQ(visibles(1), QStringList({"Dupont", "MARTIN", "Martin", " martin"}));  // row 1 is frozen
  EXPECT_FALSE(g.AutoSize());
  EXPECT_TRUE(G().grillemodifiee[4]);
  // Hidden rows stay hidden: filters narrow the list.
  texte = "dupont";
  filtrerlignes(g, texte, 0);
  // This time rows 2, 3 and 5 are hidden as well. The frozen row 1 is the only one left.
  EXPECT_EQ(visibles(1), QStringList({"Dupont"}));
}

TEST_F(Grilles, SautsDePageAuClavier) {
  g.setMaxCols(3);
  colonne(2, {"a", "b", "c", "d", "Dupont", "f"});
  activersautsdepage(g);
  g.show();
  g.activateWindow();
  // Key presses need an active window and focus in the grid, so the test stops here if the window
  // does not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  g.SetActiveCell(2, 5);
  g.setFocus();
  {
    RepondeurScripte r;
    r.message("Saut de page ajouté avant la ligne n° 5  (Dupont)");
    QTest::keyClick(g.vue(), Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Saut de page");
    EXPECT_EQ(r.vues[0].texte, "Saut de page ajouté avant la ligne n° 5  (Dupont)");
    EXPECT_EQ(r.vues[0].style, ui::style::Information);
  }
  // The page break is kept as the tag \"X\" on the row's header cell, in column 0, so the current
  // cell has to move there to read it.
  g.setCol(0);
  g.setRow(5);
  EXPECT_EQ(g.CellTag(), "X");
  EXPECT_FALSE(g.EditMode());
  {
    RepondeurScripte r;
    r.message("Saut de page supprimé.");
    // The same keys act as a switch: row 5 is already marked, so the mark is removed. That is why
    // the clearing that follows reports 0.
    QTest::keyClick(g.vue(), Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(r.vues.at(0).texte, "Saut de page supprimé.");
  }
  {
    RepondeurScripte r;
    r.message("Tous les sauts de page (0) ont été supprimé.");
    QTest::keyClick(g.vue(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(r.vues.at(0).texte, "Tous les sauts de page (0) ont été supprimé.");
  }
  // An empty active cell: no text in brackets; the clearing counts the marks.
  g.SetActiveCell(1, 2);
  {
    RepondeurScripte r;
    r.message("Saut de page ajouté avant la ligne n° 2");
    r.message("Tous les sauts de page (1) ont été supprimé.");
    QTest::keyClick(g.vue(), Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(r.vues.at(0).texte, "Saut de page ajouté avant la ligne n° 2");
    // Calling the helper directly with 83 has the same effect as Shift+Ctrl+S above: it clears
    // every mark and reports the one just set on row 2.
    sautdepage(g, 83);
  }
}

// Stands for the goal windows in the tests.
class FenetreButs : public QWidget, public FenetreGenresButs {
 public:
  // The frame starts hidden so that the test can see the statistics reveal it. The list has one
  // row for each of the 17 kinds, with columns for name, count and share.
  FenetreButs() : g1_(this), ls_(this), nbut_(this), cad0_(this) {
    cad0_.hide();
    ls_.setMaxCols(3);
    ls_.setMaxRows(17);
  }
  Grille& g1() override { return g1_; }
  Grille& ls() override { return ls_; }
  QLabel& nbut() override { return nbut_; }
  QWidget& cad(int) override { return cad0_; }

 private:
  Grille g1_, ls_;
  QLabel nbut_;
  QWidget cad0_;
};

void remplirTypesButs() {
  const char* genres[] = {"", "", "Droit", "Gauche", "Tête", "Coup franc", "Pénalty", "Tir croisé",
                          "Reprise de volée", "Contre son camp", "Lob", "Retourné", "Tacle", "Corner direct",
                          "Tir détourné", "Ciseau retourné", "Talonnade", "Balle piquée"};
  // Kinds are numbered from 1, so entry 0 is just a filler. Kind 1 is left blank and appears in
  // the list as \"Pas de mention\".
  for (int i = 1; i <= 17; ++i) G().typesbuts[size_t(i)][0] = QString::fromUtf8(genres[i]);
}

TEST_F(Grilles, StatsGenresButs) {
  remplirTypesButs();
  FenetreButs f;
  // statsgenresbuts() receives only a column number; the window and its grids are reached through
  // feuilleactive.
  G().feuilleactive = &f;
  Grille& g1 = f.g1();
  g1.setMaxCols(4);
  g1.setMaxRows(6);
  // Four of the six rows count. Row 4 has no name in column 1 and the kind in row 6 is not in the
  // table. The outer spaces are ignored, giving Droit 3 of 4, or 75, and Coup franc 1 of 4, or 25.
  const char* buts[][2] = {{"Morel", "Droit"}, {"Faure", "Coup franc "}, {"Morel", " Droit"},
                           {"", "Droit"},      {"Petit", "Droit"},       {"Roux", "Tir lobé"}};
  for (int r = 1; r <= 6; ++r) {
    g1.SetText(1, r, buts[r - 1][0]);
    g1.SetText(4, r, buts[r - 1][1]);
  }
  int colonneGenre = 4;
  statsgenresbuts(colonneGenre);
  Grille& ls = f.ls();
  auto ligne = [&](int r) { return QStringList({ls.GetText(1, r), ls.GetText(2, r), ls.GetText(3, r)}); };
  EXPECT_EQ(ligne(1), QStringList({"Droit", "3", "75"}));
  EXPECT_EQ(ligne(2), QStringList({"Coup franc", "1", "25"}));
  EXPECT_EQ(ligne(3), QStringList({"Pas de mention", "", ""}));  // the rest in kind order
  EXPECT_EQ(ligne(4), QStringList({"Gauche", "", ""}));
  EXPECT_EQ(ligne(17), QStringList({"Balle piquée", "", ""}));
  EXPECT_EQ(f.nbut().text(), "4");
  EXPECT_FALSE(f.cad(0).isHidden());
  // Hidden rows are not counted; nothing counted leaves every count and share empty.
  for (int r = 1; r <= 6; ++r) {
    g1.setRow(r);
    g1.setRowHidden(true);
  }
  statsgenresbuts(colonneGenre);
  EXPECT_EQ(f.nbut().text(), "0");
  EXPECT_EQ(ligne(1), QStringList({"Pas de mention", "", ""}));
}

TEST_F(Grilles, TriGrilleAlterneLeSensPourToutesLesGrilles) {
  colonne(1, {"c", "a", "d", "b", "e"});
  g.show();
  g.SetActiveCell(1, 2);
  g.SetSelection(1, 2, 1, 4);
  // Only rows 2 to 4 are sorted: a, d, b becomes a, b, d, then d, b, a on the second call. Rows 1
  // and 5 lie outside the block and do not move.
  trigrille(g, 2);
  EXPECT_EQ(lire(1), QStringList({"c", "a", "b", "d", "e"}));
  trigrille(g, 2);
  EXPECT_EQ(lire(1), QStringList({"c", "d", "b", "a", "e"}));
  // The direction is shared: the next block sort of another grid goes up again.
  Grille autre;
  autre.setMaxCols(1);
  autre.setMaxRows(3);
  autre.SetText(1, 1, "z");
  autre.SetText(1, 2, "y");
  autre.SetText(1, 3, "x");
  autre.SetActiveCell(1, 1);
  autre.SetSelection(1, 1, 1, 3);
  // Two sorts have been made, up and then down, so this third one goes up even though the grid is
  // different: z, y, x starts with x.
  trigrille(autre, 0);
  EXPECT_EQ(autre.GetText(1, 1), "x");
  // Without a block: mode 2 switches the sort on a header click and shows the sort pointer.
  g.ClearSelection();
  g.SetActiveCell(1, 1);
  trigrille(g, 2);
  EXPECT_EQ(g.UserColAction(), 1);
  EXPECT_EQ(g.CursorType(), 6);
  EXPECT_EQ(g.CursorStyle(), 0);
  trigrille(g, 2);
  EXPECT_EQ(g.UserColAction(), 0);
  EXPECT_EQ(g.CursorStyle(), 1);
  trigrille(g, 1);
  EXPECT_EQ(g.UserColAction(), 1);
}

TEST_F(Grilles, LigneTotaux) {
  g.setMaxCols(6);
  g.setMaxRows(3);
  // With two header rows, the second one is addressed as row -999. The totals go there, while row
  // 0 keeps its look.
  g.setColHeaderRows(2);
  lignetotaux(g, 2, 6, 1, 2, alignement::centre, 0, int32_t(couleurs::rgb(255, 255, 232)),
              int32_t(couleurs::rgb(255, 255, 232)), int32_t(couleurs::rgb(0, 0, 255)));
  g.setCol(1);
  g.setRow(-999);
  EXPECT_EQ(g.Text(), "Totaux >>");
  // Colours keep red in the low byte, so 0x0000FF is red here and not blue.
  EXPECT_EQ(g.ForeColor(), 0x0000FFu);  // red
  EXPECT_DOUBLE_EQ(g.FontSize(), 11);
  EXPECT_EQ(g.TypeHAlign(), alignement::centre);
  EXPECT_EQ(g.TypeVAlign(), alignement::milieu);
  EXPECT_TRUE(g.FontBold());
  EXPECT_EQ(g.CellType(), typecellule::texte);
  g.setCol(3);
  EXPECT_EQ(g.CellType(), typecellule::nombre);
  EXPECT_EQ(g.ForeColor(), couleurs::rgb(0, 0, 255));
  EXPECT_TRUE(g.TypeNumberShowSep());
  g.SetText(3, -999, "12345");
  // The text goes in without a separator and is read back as the number cell shows it, grouped by
  // thousands.
  EXPECT_EQ(g.GetText(3, -999), "12 345");
  EXPECT_EQ(g.ShadowColor(), couleurs::rgb(255, 255, 232));
  g.setRow(0);  // the first header row is untouched
  EXPECT_FALSE(g.FontBold());
}

TEST_F(Grilles, AjusterLignes) {
  // Header rows 300, data rows 300 (+10 each), top 150, margin 0, 1900 available: 1450 for rows.
  struct Cas {
    int lignes, cachee, entetes, egales, attendu;
  };
  // Each row takes its height plus 10. In the third case 4 x 310 = 1240 fits in 1450 and a fifth
  // row does not. In the last, 2 x 610 = 1220 fits and a third row would need 1830.
  const Cas cas[] = {
      {3, 0, 1, 0, 4},   // all fit: header rows + rows
      {3, 2, 1, 0, 3},   // a hidden row lowers the count
      {10, 0, 1, 0, 4},  // 5 x 310 = 1550 passes the room at row 5
      {10, 2, 1, 0, 3},  // the hidden row still counts its height
      {10, 0, 2, 0, 3},  // two header rows: both heights taken off, 1150 left
      {10, 0, 1, 1, 2},  // equal heights: every row as tall as row 1 (600)
  };
  for (const Cas& c : cas) {
    Grille x;
    x.setMaxCols(2);
    x.setMaxRows(c.lignes);
    x.setColHeaderRows(c.entetes);
    // Row -1 sets the height of the data rows; header rows are numbered from -1000 and need their
    // own calls.
    x.setRowHeight(-1, 300);
    for (int k = 0; k < c.entetes; ++k) x.setRowHeight(-1000 + k, 300);
    // Only row 1 is made taller. Finding 600 on row 5 afterwards shows that ajusterlignes() copied
    // the height to the others.
    if (c.egales) x.setRowHeight(1, 600);
    x.setTop(150);
    if (c.cachee) {
      x.setRow(c.cachee);
      x.setRowHidden(true);
    }
    ajusterlignes(x, 1900, 0, c.egales);
    EXPECT_EQ(x.VisibleRows(), c.attendu) << c.lignes << " " << c.cachee << " " << c.entetes << " " << c.egales;
    if (c.egales) {
      EXPECT_DOUBLE_EQ(x.RowHeight(5), 600);
    }
  }
}

TEST_F(Grilles, AjusterColonnesEtLargeurs) {
  g.setMaxCols(6);
  g.setMaxRows(2);
  g.setColWidth(-1, 1000);
  g.setColWidth(0, 500);
  g.setLeft(0);
  // The row headers take 500 of the 3500. Two columns need 2020, and a third would need 3030, just
  // over the 3000 left.
  ajustercolonnes(g, 3500, 0);  // 3000 for columns of 1010
  EXPECT_EQ(g.VisibleCols(), 2);
  // A hidden column takes no room: the two after it still fit.
  g.setCol(1);
  g.setColHidden(true);
  ajustercolonnes(g, 3500, 0);
  EXPECT_EQ(g.VisibleCols(), 2);
  g.setCol(1);
  g.setColHidden(false);
  g.SetText(1, 1, "Un texte assez long pour la colonne");
  g.SetText(0, 1, "Rang");
  largeurcolonnes(g, 0, 15, 1);
  // The expected width is the widest text in the column plus the 15 passed as margin. Exceeding
  // 2000 shows that the column really grew from 1000.
  const double voulue = g.MaxTextColWidth(1) + 15;
  EXPECT_NEAR(g.ColWidth(1), voulue, 0.5);
  EXPECT_GT(g.ColWidth(1), 2000);
  EXPECT_NEAR(g.ColWidth(0), g.MaxTextColWidth(0) + 15, 0.5);  // the row headers are shown
  optionsfeuille(g);
  g.setCol(3);
  EXPECT_EQ(g.UserResizeCol(), 1);
  g.setRow(2);
  EXPECT_EQ(g.UserResizeRow(), 1);
}

TEST_F(Grilles, ModifierEntete) {
  g.setMaxCols(3);
  g.setMaxRows(3);
  g.setColHeaderRows(2);
  G().numecran = 6;
  {
    // No answer is queued, as a cell outside the headers must not open a box.
    RepondeurScripte r;  // a data cell: no question at all
    modifierentete(g, 2, 2);
  }
  struct Cas {
    int col, row;
    const char* invite;
  };
  const Cas cas[] = {{2, 0, "Colonne 2, ligne 1"}, {3, -999, "Colonne 3, ligne 2"}, {0, 2, "Colonne 1, ligne 2"}};
  for (const Cas& c : cas) {
    RepondeurScripte r;
    r.saisie(c.invite, "Buts");
    modifierentete(g, c.col, c.row);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Modifier les En-Têtes");
    EXPECT_EQ(r.vues[0].texte, QStringLiteral("Dans le pourtour de la grille :\r\n\r\n") + c.invite +
                                   "\r\n\r\nTapez le nouvel intitulé de cette cellule svp.\r\n\r\n");
    EXPECT_EQ(g.GetText(c.col, c.row), "Buts");
  }
  EXPECT_TRUE(G().grillemodifiee[6]);
  // The flag is lowered first, so that the cancelled entry can be seen not to raise it again.
  G().grillemodifiee[6] = false;
  {
    RepondeurScripte r;
    r.saisie("Colonne 2, ligne 1", "");  // cancel: nothing changes
    modifierentete(g, 2, 0);
  }
  EXPECT_EQ(g.GetText(2, 0), "Buts");
  EXPECT_FALSE(G().grillemodifiee[6]);
}

TEST_F(Grilles, FusionsEtDonneesIdentiques) {
  g.setMaxCols(5);
  g.setMaxRows(4);
  g.show();
  g.SetActiveCell(2, 3);
  g.SetSelection(2, 3, 4, 3);
  fusionselection(g);
  int ac, ar, nc, nr;
  // Asking about column 3, inside the merge, returns its top-left cell (2, 3) and its size, 3
  // columns by 1 row. The alignment is then read on that first cell.
  ASSERT_TRUE(g.GetCellSpan(3, 3, ac, ar, nc, nr));
  EXPECT_EQ(std::make_tuple(ac, ar, nc, nr), std::make_tuple(2, 3, 3, 1));
  g.setCol(2);
  g.setRow(3);
  EXPECT_EQ(g.TypeHAlign(), alignement::centre);
  // A second call on the same selection undoes the merge and puts the alignment back to the left.
  fusionselection(g);
  EXPECT_FALSE(g.GetCellSpan(3, 3, ac, ar, nc, nr));
  EXPECT_EQ(g.TypeHAlign(), alignement::gauche);
  titrefusionne(g, 1, 0, 3);
  ASSERT_TRUE(g.GetCellSpan(2, 0, ac, ar, nc, nr));
  EXPECT_EQ(std::make_tuple(ac, ar, nc), std::make_tuple(1, 0, 3));
  g.setCol(1);
  g.setRow(0);
  EXPECT_TRUE(g.TypeEditMultiLine());
  basculergrille(g);
  g.setCol(2);
  EXPECT_EQ(g.ColMerge(), 1);
  basculergrille(g);
  EXPECT_EQ(g.ColMerge(), 0);
}

TEST_F(Grilles, SelectionBlocEtCelluleSouris) {
  g.setMaxCols(5);
  g.setMaxRows(6);
  g.show();
  // selectionbloc() takes only a zone and works on the grid held in grilleactive.
  G().grilleactive = &g;
  g.SetActiveCell(2, 3);
  g.SetSelection(2, 3, 4, 5);
  struct Cas {
    int zone, col, col2, row, row2;
  };
  // For the selection of columns 2 to 4 and rows 3 to 5, zone 0 takes the cells themselves, zone 1
  // the column headers above them (row 0) and zone 2 the row headers beside them (column 0).
  for (const Cas& c : {Cas{0, 2, 4, 3, 5}, Cas{1, 2, 4, 0, 0}, Cas{2, 0, 0, 3, 5}}) {
    selectionbloc(c.zone);
    EXPECT_TRUE(g.BlockMode());
    EXPECT_EQ(std::make_tuple(g.Col(), g.Col2(), g.Row(), g.Row2()), std::make_tuple(c.col, c.col2, c.row, c.row2))
        << c.zone;
  }
  g.setBlockMode(false);
  g.ClearSelection();
  g.SetActiveCell(4, 2);
  // Without a selection even zone 1 falls back to the single active cell (4, 2), and block mode
  // stays off.
  selectionbloc(1);
  EXPECT_FALSE(g.BlockMode());
  EXPECT_EQ(std::make_tuple(g.Col(), g.Col2(), g.Row(), g.Row2()), std::make_tuple(4, 4, 2, 2));

  // The point over a header changes nothing; over a cell it makes it current, and active unless -1.
  QTableView* v = g.vue();
  const QPoint entete = v->horizontalHeader()->mapTo(&g, QPoint(v->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
  g.setCol(1);
  g.setRow(1);
  // The helper takes positions in units of 15 to the pixel, measured from the grid's corner, hence
  // the mapping to the grid and the factor.
  cellulesouris(g, entete.x() * 15.0, entete.y() * 15.0, 0);
  EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(1, 1));
  // The Qt index is row then column, both from 0, so (4, 2) is column 3, row 5 for the grid.
  const QPoint cellule = v->viewport()->mapTo(&g, v->visualRect(v->model()->index(4, 2)).center());
  cellulesouris(g, cellule.x() * 15.0, cellule.y() * 15.0, -1);
  EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(3, 5));
  EXPECT_EQ(g.ActiveRow(), 2);
  // With 1 the active cell lands in column 1 of the pointed row, not in column 3 under the point.
  cellulesouris(g, cellule.x() * 15.0, cellule.y() * 15.0, 1);
  EXPECT_EQ(std::make_pair(g.ActiveCol(), g.ActiveRow()), std::make_pair(1, 5));
  traduirecalendrier(g);
  ASSERT_EQ(g.CalText().size(), 6);
  EXPECT_EQ(g.CalText()[2], "Jan\tFév\tMars\tAvr\tMai\tJuin\tJuil\tAoût\tSept\tOct\tNov\tDéc");
  EXPECT_EQ(g.CalText()[5], "Annuler");
}

}  // namespace

namespace {

// The grid inside a 600 x 400 window, at (50, 40), 300 x 200.
struct DeplacementGrille : ::testing::Test {
  QWidget fenetre;
  // The window is the grid's parent and deletes it, so the test must not.
  Grille* g = new Grille(&fenetre);
  int deposee = 0, clics = 0;
  void SetUp() override {
    reinitialiserGlobales();
    fenetre.resize(600, 400);
    g->setGeometry(50, 40, 300, 200);
    g->setMaxCols(5);
    g->setMaxRows(20);
    // Clicks and drops are counted separately, which lets the cases show that a drag does not also
    // count as a click.
    QObject::connect(g, &Grille::Click, g, [this](int, int) { ++clics; });
    activerdeplacement(*g, [this] { ++deposee; });
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  }
  void TearDown() override { reinitialiserGlobales(); }
};

TEST_F(DeplacementGrille, CtrlEtSourisDeplacentLaGrilleDansSaFenetre) {
  struct Cas {
    QPoint ecart;
    Qt::KeyboardModifiers touches;
    QPoint arrivee;
    int deposee, clics;  // a drag ends the press: no Click after it
  };
  // The cases build on each other: each starts where the last one ended, and the counters add up.
  // From (50, 40), moving by (70, 30) gives (120, 70), and then (-30, 10) gives (90, 80). The far
  // corner is 600 - 300 = 300 and 400 - 200 = 200.
  const Cas cas[] = {
      {{70, 30}, Qt::ControlModifier, {120, 70}, 1, 0},
      {{-30, 10}, Qt::ControlModifier, {90, 80}, 2, 0},
      {{1000, 1000}, Qt::ControlModifier, {300, 200}, 3, 0},  // kept inside: right and bottom edges
      {{-2000, -2000}, Qt::ControlModifier, {0, 0}, 4, 0},
      {{100, 100}, Qt::NoModifier, {0, 0}, 4, 1},  // a plain press clicks, it does not move
      {{100, 100}, Qt::ControlModifier | Qt::ShiftModifier, {0, 0}, 4, 2},
  };
  for (const Cas& c : cas) {
    glissergrille(*g, c.ecart, c.touches);
    EXPECT_EQ(g->pos(), c.arrivee) << c.ecart.x() << " " << int(c.touches);
    EXPECT_EQ(deposee, c.deposee);
    EXPECT_EQ(clics, c.clics);
  }
  EXPECT_TRUE(g->cursor().pixmap().isNull()) << "a grid keeps its own pointer";
}

TEST_F(DeplacementGrille, UneGrillePlusGrandeQueSaFenetreNEnDecouvrePasLeBord) {
  // An 800-wide grid in a 600-wide window may sit between x = -200 and x = 0, so that it always
  // covers the full width. From -100, moving by 150 would give 50 and stops at 0; moving by -500
  // then stops at -200.
  g->setGeometry(-100, 0, 800, 200);
  glissergrille(*g, {150, 0});
  EXPECT_EQ(g->pos(), QPoint(0, 0));
  glissergrille(*g, {-500, 0});
  EXPECT_EQ(g->pos(), QPoint(-200, 0));
}

}  // namespace
