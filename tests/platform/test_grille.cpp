#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <QCalendarWidget>

#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/grille/presentation.h"
#include "socle/horloge.h"
#include "support/dossiertemp.h"
#include "support/listeouverte.h"
#include "support/repondeur.h"

namespace {

// A shown grid with its model checked by Qt's model tester throughout.
struct GrilleTest : ::testing::Test {
  Grille g;
  std::unique_ptr<QAbstractItemModelTester> testeur;
  void SetUp() override {
    testeur = std::make_unique<QAbstractItemModelTester>(g.vue()->model(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    g.setMaxCols(5);
    g.setMaxRows(8);
    g.resize(600, 400);
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  }
  // Keys go where the focus is, as the user's do: the editor once typing opened it.
  static void taper(const QString& texte) {
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  QRect rectCellule(int col, int row) { return g.vue()->visualRect(g.vue()->model()->index(row - 1, col - 1)); }
  QWidget* cases() { return g.vue()->viewport(); }
};

TEST_F(GrilleTest, AdressageDesCellulesEtDesEntetes) {
  g.setColHeaderRows(2);
  g.SetText(2, 0, "premier");
  EXPECT_EQ(g.GetText(2, -1000), "premier");  // row 0 is the first header row
  g.SetText(2, -999, "second");
  EXPECT_EQ(g.GetText(2, 0), "premier");
  EXPECT_EQ(g.GetText(2, -999), "second");
  g.SetText(2, -998, "hors grille");  // only two header rows
  EXPECT_EQ(g.GetText(2, -998), "");
  g.SetText(0, 3, "R3");
  EXPECT_EQ(g.GetText(0, 3), "R3");
  EXPECT_EQ(g.GetText(-1000, 3), "R3");
  g.SetText(6, 1, "x");  // beyond MaxCols
  g.SetText(1, 9, "x");  // beyond MaxRows
  EXPECT_EQ(g.GetText(6, 1), "");
  EXPECT_EQ(g.GetText(1, 9), "");
  // The model holds data cells only: column 1, row 1 is its (0, 0).
  g.SetText(1, 1, "a1");
  EXPECT_EQ(g.vue()->model()->data(g.vue()->model()->index(0, 0)).toString(), "a1");
  EXPECT_EQ(g.vue()->model()->rowCount(), 8);
  QString t;
  EXPECT_TRUE(g.GetText(1, 1, t));
  EXPECT_FALSE(g.GetText(1, 2, t));

  // -1 stands for all data rows: rows added later take the column's setting.
  g.setCol(3);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.setMaxRows(12);
  g.setCol(3);
  g.setRow(12);
  EXPECT_EQ(g.CellType(), typecellule::nombre);
  g.setRow(0);
  EXPECT_EQ(g.CellType(), typecellule::texte);  // headers are not data rows

  // A block in block mode; outside it nothing changes.
  g.setBlockMode(true);
  g.setCol(1);
  g.setCol2(2);
  g.setRow(4);
  g.setRow2(5);
  g.setText("bloc");
  g.setBlockMode(false);
  EXPECT_EQ(g.GetText(2, 5), "bloc");
  EXPECT_EQ(g.GetText(1, 4), "bloc");
  EXPECT_EQ(g.GetText(3, 4), "");
  EXPECT_EQ(g.GetText(1, 6), "");
}

// Whole columns formatted on rows of every kind: never written, written in part, with a format
// of their own and no cell yet. Each cell takes the change over what it had and shows its value again.
TEST_F(GrilleTest, FormatDeColonnesEntieresSurToutesSortesDeLignes) {
  g.setCol(-1);
  g.setRow(5);
  g.setFontBold(true);  // before any column format: row 5 holds no cell yet
  g.SetText(1, 2, "court");  // row 2 written in column 1 only
  g.setBlockMode(true);
  g.setCol(2);
  g.setCol2(3);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(0);
  g.setBlockMode(false);
  g.SetText(2, 1, 2.25);
  g.SetText(3, 4, 7.5);
  g.setCol(3);
  g.setRow(1);
  g.setFontItalic(true);  // one cell of its own in the block
  EXPECT_EQ(g.GetText(2, 1), "2");
  EXPECT_EQ(g.GetText(3, 4), "8");
  g.setBlockMode(true);
  g.setCol(2);
  g.setCol2(3);
  g.setRow(-1);
  g.setTypeNumberDecPlaces(2);
  g.setBlockMode(false);
  EXPECT_EQ(g.GetText(2, 1), "2,25");
  EXPECT_EQ(g.GetText(3, 4), "7,50");
  EXPECT_EQ(g.GetText(1, 2), "court");
  struct Cas {
    int col, row;
    int type, decimales;  // decimals read for numbers only
    bool gras, italique;
  };
  for (const Cas& c : {Cas{2, 3, typecellule::nombre, 2, false, false}, Cas{3, 8, typecellule::nombre, 2, false, false},
                       Cas{2, 2, typecellule::nombre, 2, false, false}, Cas{2, 5, typecellule::nombre, 2, true, false},
                       Cas{3, 5, typecellule::nombre, 2, true, false}, Cas{3, 1, typecellule::nombre, 2, false, true},
                       Cas{1, 5, typecellule::texte, 0, true, false}, Cas{4, 5, typecellule::texte, 0, true, false},
                       Cas{4, 3, typecellule::texte, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << "col " << c.col << " row " << c.row);
    g.setCol(c.col);
    g.setRow(c.row);
    EXPECT_EQ(g.CellType(), c.type);
    if (c.type == typecellule::nombre) { EXPECT_EQ(g.TypeNumberDecPlaces(), c.decimales); }
    EXPECT_EQ(g.FontBold(), c.gras);
    EXPECT_EQ(g.FontItalic(), c.italique);
  }
  // Rows added later take the columns' format.
  g.setMaxRows(10);
  g.SetText(3, 10, 1.5);
  EXPECT_EQ(g.GetText(3, 10), "1,50");
}

TEST_F(GrilleTest, NiveauxDeFormatLeDernierEcritGagne) {
  g.setCol(2);
  g.setRow(-1);
  g.setBackColor(couleurs::rgb(0, 0, 255));
  g.setCol(-1);
  g.setRow(3);
  g.setFontBold(true);
  g.setBackColor(couleurs::rgb(255, 255, 0));
  // The row was written after the column: it wins where they cross, and keeps the column elsewhere.
  g.setCol(2);
  g.setRow(3);
  EXPECT_EQ(g.BackColor(), couleurs::rgb(255, 255, 0));
  EXPECT_TRUE(g.FontBold());
  g.setRow(4);
  EXPECT_EQ(g.BackColor(), couleurs::rgb(0, 0, 255));
  EXPECT_FALSE(g.FontBold());
  g.setCol(2);
  g.setRow(-1);
  g.setBackColor(couleurs::rgb(0, 255, 0));
  g.setRow(3);
  EXPECT_EQ(g.BackColor(), couleurs::rgb(0, 255, 0));
  EXPECT_TRUE(g.FontBold());
  g.setCol(1);
  EXPECT_EQ(g.BackColor(), couleurs::rgb(255, 255, 0));
  // Colours are kept as written and drawn through the palette when they are system colours.
  g.setCol(4);
  g.setRow(1);
  g.setBackColor(couleurs::systeme(15));
  EXPECT_EQ(g.BackColor(), 0x8000000Fu);
  const QModelIndex i = g.vue()->model()->index(0, 3);
  EXPECT_EQ(g.vue()->model()->data(i, Qt::BackgroundRole).value<QColor>(), g.palette().color(QPalette::Button));
  g.setForeColor(0x0000FF);
  EXPECT_EQ(g.vue()->model()->data(i, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

// A change made once and again on cells of other formats, with other values,
// sides or colours: each cell gets its own result, never one made for another.
TEST_F(GrilleTest, UnMemeReglageSurDesCellulesDeFormatsDifferents) {
  auto cellule = [this](int c, int r) {
    g.setCol(c);
    g.setRow(r);
  };
  cellule(1, 1);
  g.setFontItalic(true);
  g.setFontSize(14.5);
  for (int c : {1, 2, 3}) {
    cellule(c, 1);
    g.setFontBold(true);
    g.setForeColor(couleurs::rgb(255, 0, 0));
  }
  cellule(3, 1);
  g.setFontBold(false);
  g.setFontSize(9.25);
  g.SetCellBorder(1, 2, 1, 2, bordure::gauche, couleurs::rgb(0, 0, 255), bordure::pleine);
  g.SetCellBorder(2, 2, 2, 2, bordure::droite, couleurs::rgb(0, 0, 255), bordure::pleine);
  g.SetCellBorder(3, 2, 3, 2, bordure::gauche, couleurs::rgb(0, 255, 0), bordure::pleine);
  struct Attendu {
    int c, r;
    bool gras, italique;
    double taille;
    int bords;
    uint32_t couleurbord;
  };
  const double normale = [&] {
    cellule(4, 4);
    return g.FontSize();
  }();
  for (const Attendu& a : std::vector<Attendu>{{1, 1, true, true, 14.5, 0, 0},
                                               {2, 1, true, false, normale, 0, 0},
                                               {3, 1, false, false, 9.25, 0, 0},
                                               {1, 2, false, false, normale, bordure::gauche, couleurs::rgb(0, 0, 255)},
                                               {2, 2, false, false, normale, bordure::droite, couleurs::rgb(0, 0, 255)},
                                               {3, 2, false, false, normale, bordure::gauche, couleurs::rgb(0, 255, 0)}}) {
    SCOPED_TRACE(testing::Message() << a.c << "," << a.r);
    cellule(a.c, a.r);
    EXPECT_EQ(g.FontBold(), a.gras);
    EXPECT_EQ(g.FontItalic(), a.italique);
    EXPECT_DOUBLE_EQ(g.FontSize(), a.taille);
    EXPECT_EQ(g.CellBorderType(), a.bords);
    if (a.bords) { EXPECT_EQ(g.CellBorderColor(a.bords), a.couleurbord); }
    if (a.r == 1) { EXPECT_EQ(g.ForeColor(), couleurs::rgb(255, 0, 0)); }
  }
}

TEST_F(GrilleTest, TaillesEnTwips) {
  g.setColWidth(1, 1500);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), 1500);
  EXPECT_EQ(g.vue()->columnWidth(0), 100);
  g.setColWidth(2, 1234.5);  // fractional twips read back as written
  EXPECT_DOUBLE_EQ(g.ColWidth(2), 1234.5);
  EXPECT_EQ(g.vue()->columnWidth(1), 82);
  g.setRowHeight(2, 450);
  EXPECT_EQ(g.vue()->rowHeight(1), 30);
  g.setRowHeight(-1, 300);
  EXPECT_DOUBLE_EQ(g.RowHeight(2), 300);
  EXPECT_EQ(g.vue()->rowHeight(1), 20);
  EXPECT_EQ(g.vue()->rowHeight(7), 20);
  g.setColHeaderRows(2);
  g.setRowHeight(0, 300);
  g.setRowHeight(-999, 450);
  EXPECT_EQ(g.vue()->horizontalHeader()->height(), 50);
  g.setColWidth(0, 600);
  EXPECT_EQ(g.vue()->verticalHeader()->width(), 40);
  // A column the user drags wider reads back in twips.
  QSignalSpy largeur(&g, &Grille::ColWidthChange);
  g.vue()->horizontalHeader()->resizeSection(2, 90);
  EXPECT_DOUBLE_EQ(g.ColWidth(3), 1350);
  EXPECT_EQ(largeur.count(), 1);
  g.setWidth(3000);
  EXPECT_EQ(g.width(), 200);
  EXPECT_DOUBLE_EQ(g.Width(), 3000);
}

TEST_F(GrilleTest, LignesCacheesFusionsNotesEtiquettesValeursDeColonnes) {
  for (int r = 1; r <= 8; ++r) g.SetText(1, r, QString::number(r));
  g.setRow(3);
  g.setRowHidden(true);
  g.setBlockMode(true);
  g.setRow(5);
  g.setRow2(6);
  g.setRowHidden(true);
  g.setBlockMode(false);
  g.setRow(3);
  EXPECT_TRUE(g.RowHidden());
  EXPECT_TRUE(g.vue()->isRowHidden(2));
  EXPECT_TRUE(g.vue()->isRowHidden(5));
  EXPECT_FALSE(g.vue()->isRowHidden(3));

  g.AddCellSpan(2, 2, 2, 3);
  int ac, ar, nc, nr;
  ASSERT_TRUE(g.GetCellSpan(3, 4, ac, ar, nc, nr));
  EXPECT_EQ(std::tie(ac, ar, nc, nr), std::make_tuple(2, 2, 2, 3));
  EXPECT_EQ(g.vue()->columnSpan(1, 1), 2);
  EXPECT_EQ(g.vue()->rowSpan(1, 1), 3);
  EXPECT_FALSE(g.GetCellSpan(4, 4, ac, ar, nc, nr));

  g.setCol(1);
  g.setRow(7);
  g.setCellNote("blessé");
  g.setCellTag("TD");
  g.setCol(0);
  g.setRow(8);
  g.setCellTag("X");
  g.setColUserData(0, "Mention Libre");
  g.setColUserData(2, "1200");

  // Deleting row 1 moves everything below up by one; hidden flags and spans move with their rows.
  g.DeleteRows(1, 1);
  EXPECT_EQ(g.MaxRows(), 8);
  EXPECT_EQ(g.GetText(1, 1), "2");
  g.setCol(1);
  g.setRow(6);
  EXPECT_EQ(g.CellNote(), "blessé");
  EXPECT_EQ(g.CellTag(), "TD");
  g.setCol(0);
  g.setRow(7);
  EXPECT_EQ(g.CellTag(), "X");
  g.setRow(2);
  EXPECT_TRUE(g.RowHidden());
  EXPECT_TRUE(g.vue()->isRowHidden(1));
  EXPECT_FALSE(g.vue()->isRowHidden(2));
  EXPECT_TRUE(g.vue()->isRowHidden(4));
  EXPECT_EQ(g.vue()->rowSpan(0, 1), 3);
  g.InsertRows(1, 2);
  EXPECT_TRUE(g.vue()->isRowHidden(3));
  EXPECT_EQ(g.vue()->rowSpan(2, 1), 3);
  g.DeleteRows(1, 2);
  ASSERT_TRUE(g.GetCellSpan(2, 1, ac, ar, nc, nr));
  EXPECT_EQ(std::tie(ac, ar), std::make_tuple(2, 1));
  EXPECT_EQ(g.ColUserData(0), "Mention Libre");
  EXPECT_EQ(g.ColUserData(2), "1200");
  EXPECT_EQ(g.vue()->model()->data(g.vue()->model()->index(5, 0), Qt::ToolTipRole).toString(), "blessé");

  g.RemoveCellSpan(2, 1);
  EXPECT_FALSE(g.GetCellSpan(2, 1, ac, ar, nc, nr));
  EXPECT_EQ(g.vue()->columnSpan(0, 1), 1);

  // A span asked past the grid's edge (counts raised by 1000) stops at its last row and column.
  g.AddCellSpan(2, 6, 1001, 1002);
  ASSERT_TRUE(g.GetCellSpan(2, 6, ac, ar, nc, nr));
  EXPECT_EQ(std::tie(nc, nr), std::make_tuple(g.MaxCols() - 1, g.MaxRows() - 5));
}

TEST_F(GrilleTest, LeStockRepriseDonneLaMemeGrille) {
  g.setColHeaderRows(2);
  g.SetText(2, -999, "Buts");
  g.setCol(3);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.setFormula("RC2*2");
  g.SetText(2, 4, "21");
  g.setRowHeight(4, 600);
  g.setRow(5);
  g.setRowHidden(true);
  g.AddCellSpan(1, 6, 2, 1);
  g.setRowsFrozen(1);
  g.setColUserData(1, "1500");
  Grille copie;
  copie.remplacerStock(g.stock());
  EXPECT_EQ(copie.MaxRows(), 8);
  EXPECT_EQ(copie.ColHeaderRows(), 2);
  EXPECT_EQ(copie.GetText(2, -999), "Buts");
  EXPECT_EQ(copie.GetText(3, 4), "42,00");
  copie.SetText(2, 4, "1");
  EXPECT_EQ(copie.GetText(3, 4), "2,00");
  EXPECT_DOUBLE_EQ(copie.RowHeight(4), 600);
  EXPECT_EQ(copie.vue()->rowHeight(3), 40);
  EXPECT_TRUE(copie.vue()->isRowHidden(4));
  EXPECT_EQ(copie.vue()->columnSpan(5, 0), 2);
  EXPECT_EQ(copie.RowsFrozen(), 1);
  EXPECT_EQ(copie.ColUserData(1), "1500");
  EXPECT_EQ(g.GetText(3, 4), "42,00");
}

TEST_F(GrilleTest, InsererEtSupprimerGardentLeNombreDeLignes) {
  for (int r = 1; r <= 8; ++r) g.SetText(1, r, QString(QChar('a' + r - 1)));
  g.setRowHeight(4, 600);
  g.InsertRows(2, 1);
  EXPECT_EQ(g.vue()->rowHeight(4), 40);  // heights go with their rows
  EXPECT_EQ(g.vue()->rowHeight(1), g.vue()->rowHeight(0));
  g.DeleteRows(2, 1);
  EXPECT_EQ(g.vue()->rowHeight(3), 40);
  g.InsertRows(3, 2);
  EXPECT_EQ(g.MaxRows(), 8);
  EXPECT_EQ(g.GetText(1, 2), "b");
  EXPECT_EQ(g.GetText(1, 3), "");
  EXPECT_EQ(g.GetText(1, 5), "c");
  EXPECT_EQ(g.GetText(1, 8), "f");  // g and h fell off the end
  g.DeleteRows(1, 3);
  EXPECT_EQ(g.GetText(1, 1), "");
  EXPECT_EQ(g.GetText(1, 2), "c");
  EXPECT_EQ(g.GetText(1, 8), "");
  g.SetText(3, 1, "x");
  g.InsertCols(2, 1);
  EXPECT_EQ(g.GetText(4, 1), "x");
  g.DeleteCols(1, 2);
  EXPECT_EQ(g.GetText(2, 1), "x");
  EXPECT_EQ(g.MaxCols(), 5);
}

TEST_F(GrilleTest, TypesDeCellules) {
  struct Cas {
    int type;
    const char* ecrit;
    const char* montre;
    const char* valeur;
  };
  const Cas cas[] = {
      {typecellule::nombre, "1234,5", "1234,50", "1234.5"},
      {typecellule::nombre, "-3.25", "-3,25", "-3.25"},
      {typecellule::nombre, "abc", "", ""},
      {typecellule::monetaire, "12", "12,00 €", "12"},
      {typecellule::entier, "7,6", "8", "7.6"},
      {typecellule::date, "3/9/02", "03/09/2002", "03/09/2002"},
      // A text that is no date, given by the program, stays as it is.
      {typecellule::date, "31/02/2002", "31/02/2002", "31/02/2002"},
      {typecellule::date, "1//9//2025", "1//9//2025", "1//9//2025"},
      {typecellule::date, "Durand", "Durand", "Durand"},
      {typecellule::heure, "1530", "15:30", "15:30"},
      {typecellule::caseacocher, "1", "1", "1"},
      {typecellule::texte, "Libre", "Libre", "Libre"},
  };
  for (const Cas& c : cas) {
    g.setCol(1);
    g.setRow(1);
    g.setCellType(c.type);
    g.setText(QString::fromUtf8(c.ecrit));
    EXPECT_EQ(g.Text(), QString::fromUtf8(c.montre)) << c.ecrit;
    EXPECT_EQ(g.Value(), QString::fromUtf8(c.valeur)) << c.ecrit;
    g.setCellType(typecellule::texte);
    g.setText(QString());
  }
  // A picture cell holds its picture beside the text.
  QPixmap image(8, 6);
  image.fill(Qt::red);
  g.setCol(5);
  g.setRow(2);
  g.setCellType(typecellule::image);
  g.setTypePictPicture(image);
  g.setTypePictStretch(true);
  EXPECT_EQ(g.TypePictPicture().size(), QSize(8, 6));
  EXPECT_TRUE(g.TypePictStretch());
  EXPECT_EQ(g.vue()->model()->data(g.vue()->model()->index(1, 4), Qt::DecorationRole).value<QPixmap>().width(), 8);
  // Decimals and separator change what a number cell shows, not its value.
  g.setCol(2);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.SetText(2, 1, "1234567,891");
  g.setTypeNumberDecPlaces(1);
  g.setTypeNumberShowSep(true);
  EXPECT_EQ(g.GetText(2, 1), "1 234 567,9");
  g.setRow(1);
  EXPECT_EQ(g.Value(), "1234567.891");
  EXPECT_EQ(g.TypeHAlign(), alignement::droite);
  // One cell's own decimals: its text follows; the same setting again keeps text and value.
  for (int fois = 0; fois < 2; ++fois) {
    g.setTypeNumberDecPlaces(2);
    EXPECT_EQ(g.GetText(2, 1), "1 234 567,89");
    EXPECT_EQ(g.Value(), "1234567.891");
  }
  EXPECT_EQ(g.GetText(2, 2), "");
  // A number written into a text cell reads as the program writes numbers.
  g.SetText(3, 1, 100.0 / 3.0);
  EXPECT_EQ(g.GetText(3, 1), "33,3333333333333");
  // Lists keep their items; the value is the item's index.
  g.setCol(4);
  g.setRow(1);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxList("Droit\tGauche\tTête");
  EXPECT_EQ(g.TypeComboBoxCount(), 3);
  g.setTypeComboBoxIndex(2);
  EXPECT_EQ(g.TypeComboBoxString(), "Tête");
  g.setValue("1");
  EXPECT_EQ(g.Text(), "Gauche");
  g.setText("Tête");
  EXPECT_EQ(g.TypeComboBoxCurSel(), 2);
}

TEST_F(GrilleTest, FormulesRecalculees) {
  g.setCol(4);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(0);
  g.setFormula("RC2+RC3");  // one formula for the whole column
  g.SetText(2, 1, "3");
  g.SetText(3, 1, "4");
  EXPECT_EQ(g.GetText(4, 1), "7");
  g.SetText(2, 2, "10");
  EXPECT_EQ(g.GetText(4, 2), "10");
  // A value written, then a colour put on the result: the new value is still counted.
  g.SetText(2, 1, "5");
  g.setCol(4);
  g.setRow(1);
  g.setBackColor(couleurs::rgb(255, 255, 0));
  g.setForeColor(couleurs::rgb(255, 0, 0));
  EXPECT_EQ(g.GetText(4, 1), "9");
  g.SetText(2, 1, "3");
  g.setCol(5);
  g.setRow(8);
  g.setFormula("SUM(D1:D7)*100/D2");
  EXPECT_EQ(g.GetText(5, 8), "170");
  g.setRow(7);
  g.setFormula("B7/C7");  // 0 / 0: no value rather than a wrong one
  EXPECT_EQ(g.GetText(5, 7), "");
  g.setRow(6);
  g.setFormula("E6+1");  // a loop
  EXPECT_EQ(g.GetText(5, 6), "");
  // Clearing the data keeps the formulas.
  g.ClearRange(-1, -1, -1, -1, true);
  g.SetText(2, 1, "1");
  EXPECT_EQ(g.GetText(4, 1), "1");
}

TEST_F(GrilleTest, TriSurPlusieursCles) {
  const char* noms[] = {"martin", "", "Durand", "10", "9", "Durand", "Abel", "durand"};
  const char* buts[] = {"1", "", "3", "", "", "1", "2", "2"};
  for (int r = 1; r <= 8; ++r) {
    g.SetText(1, r, noms[r - 1]);
    g.SetText(2, r, buts[r - 1]);
  }
  g.setRow(6);
  g.setRowHeight(6, 600);
  g.Sort(-1, -1, -1, -1, 0, {1, 2}, {1, 2});
  // Empty first, numbers as numbers, then texts without case; equal names by goals descending.
  QStringList ordre;
  for (int r = 1; r <= 8; ++r) ordre << g.GetText(1, r) + "/" + g.GetText(2, r);
  EXPECT_EQ(ordre, QStringList({"/", "9/", "10/", "Abel/2", "Durand/3", "durand/2", "Durand/1", "martin/1"}));
  EXPECT_DOUBLE_EQ(g.RowHeight(7), 600);  // the row took its height along
  g.Sort(-1, 2, -1, 4, 0, 1, 2);
  EXPECT_EQ(g.GetText(1, 2), "Abel");
  EXPECT_EQ(g.GetText(1, 4), "9");
  EXPECT_EQ(g.GetText(1, 1), "");
  // Empty rows last, ascending and descending alike.
  for (int ordre : {1, 2}) {
    g.Sort(-1, -1, -1, -1, 0, 1, ordre, true);
    EXPECT_EQ(g.GetText(1, 8), "") << ordre;
    EXPECT_EQ(g.GetText(1, 1), ordre == 1 ? "9" : "martin") << ordre;
  }
}

namespace {

// Typed as the user types: the first key opens the editor, the others go into it, Enter ends.
void taperCellule(Grille& g, int col, int row, const QString& texte) {
  g.SetActiveCell(col, row);
  g.vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), texte.at(0).toLatin1());
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), texte.mid(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

struct Aujourdhui {
  explicit Aujourdhui(QDate d) { horloge::fixerAujourdhui(d); }
  ~Aujourdhui() { horloge::fixerAujourdhui(std::nullopt); }
};

}  // namespace

TEST_F(GrilleTest, UneDateTapeeEstCeQueLaCelluleGarde) {
  const Aujourdhui jour(QDate(2026, 12, 17));  // two-digit years up to 36 are of this century
  struct Cas {
    int ordre;
    char16_t separateur;
    bool millesime;
    const char* tape;
    const char* garde;
  } cas[] = {
      {1, u'/', true, "01/09/2025", "01/09/2025"},
      {1, u'/', true, "15/10/2025", "15/10/2025"},
      {1, u'/', true, "10/08/2025", "10/08/2025"},
      {1, u'/', true, "1/9/2025", "01/09/2025"},
      {1, u'/', true, "01092025", "01/09/2025"},
      {1, u'/', true, "1/9/25", "01/09/2025"},
      {1, u'/', true, "010925", "01/09/2025"},
      {1, u'/', true, "29/02/2024", "29/02/2024"},
      {1, u'/', true, "1/9/36", "01/09/2036"},
      {1, u'/', true, "1/9/37", "01/09/1937"},
      {1, u'-', true, "01-09-2025", "01-09-2025"},
      {1, u'.', false, "1.9.25", "01.09.25"},
      {1, u'.', false, "01.09.2025", "01.09.25"},
      {2, u'-', true, "09-01-25", "09-01-2025"},
      {2, u'-', false, "9-1-2025", "09-01-25"},
      {3, u'/', true, "2025/09/01", "2025/09/01"},
      {3, u'/', true, "25/9/1", "2025/09/01"},
  };
  g.setMaxRows(int(std::size(cas)));
  for (int k = 0; k < int(std::size(cas)); ++k) {
    const Cas& c = cas[k];
    SCOPED_TRACE(c.tape);
    g.setCol(1);
    g.setRow(k + 1);
    g.setCellType(typecellule::date);
    g.setTypeDateFormat(c.ordre);
    g.setTypeDateSeparator(c.separateur);
    g.setTypeDateCentury(c.millesime);
    taperCellule(g, 1, k + 1, QString::fromUtf8(c.tape));
    EXPECT_EQ(g.GetText(1, k + 1), QString::fromUtf8(c.garde));
  }
  // Saved and read back: every typed date as the cell kept it.
  DossierTemp d;
  ASSERT_TRUE(fichiergrille::enregistrer(g, d.chemin("Dates.V07")));
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, d.chemin("Dates.V07")), fichiergrille::Lecture::lue);
  for (int k = 0; k < int(std::size(cas)); ++k)
    EXPECT_EQ(relue.GetText(1, k + 1), QString::fromUtf8(cas[k].garde)) << cas[k].tape;
}

// The window's rule: a pasted text it refuses is left out with the paste's
// refusals; a paste takes no more than the editor's limit.
TEST_F(GrilleTest, UnCollageSuitLaRegleDeLaFenetreEtLaLimite) {
  g.setCol(1);
  g.setRow(-1);
  g.setTypeMaxEditLen(5);
  g.setControleSaisie([](int c, int, const QString& t) { return c == 2 && t.contains('X') ? QStringLiteral("Pas de X.") : QString(); });
  g.SetText(2, 2, "avant");
  RepondeurScripte r;
  r.message("Pas de X.");
  QGuiApplication::clipboard()->setText("abcdefgh\taXb\tXY\r\n");
  g.SetActiveCell(1, 2);
  g.ClipboardPaste();
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(g.GetText(1, 2), "abcde");
  EXPECT_EQ(g.GetText(2, 2), "avant");
  EXPECT_EQ(g.GetText(3, 2), "XY") << "the rule is the window's, for its cells";
}

// What the grid's paste and a drop from elsewhere put in a cell: what prints, composed, a
// row at every line break; a no-break space a blank in a name's cell only; a several-lines
// cell cut to its length like the others.
TEST_F(GrilleTest, UnCollageNeGardeQueCeQuiSImprime) {
  g.setMaxCols(3);
  g.setCol(3);
  g.setRow(-1);
  g.setTypeEditMultiLine(true);
  g.setTypeMaxEditLen(4);
  g.setCellulesNom([](int c, int) { return c == 1; });
  const struct {
    const char* quoi;
    QString colle;
    std::array<const char*, 6> attendu;  // columns 1 to 3 of rows 1 and 2
  } cas[] = {
      {"contrôles, DEL, format", "a\u0001b\u007F\u00AD\u200B\uFEFF\uE000\t\u00ADc", {"ab", "c", "", "", "", ""}},
      {"les sauts de ligne", "a\rb\u0085", {"a", "", "", "b", "", ""}},
      {"U+2028, U+2029", "a\u2028b\u2029c", {"a", "", "", "b", "", ""}},
      {"CR LF, un seul saut", "a\r\nb", {"a", "", "", "b", "", ""}},
      {"accent décomposé", "e\u0301\tE\u0300", {"\u00E9", "\u00C8", "", "", "", ""}},
      {"espaces insécables", "a\u00A0b\ta\u00A0b\ta\u202Fb", {"a b", "a\u00A0b", "a\u202Fb", "", "", ""}},
      {"plusieurs lignes coupées", "\t\tabcdef", {"", "", "abcd", "", "", ""}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.ClearRange(-1, -1, -1, -1, true);
    QGuiApplication::clipboard()->setText(c.colle);
    g.SetActiveCell(1, 1);
    g.ClipboardPaste();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(g.GetText(k % 3 + 1, k / 3 + 1), QString::fromUtf8(c.attendu[size_t(k)])) << k;
  }
  // A drop on a closed cell takes the same road.
  g.ClearRange(-1, -1, -1, -1, true);
  g.setAllowDragDrop(true);
  QMimeData texte;
  texte.setText("Nan\u00ADtes\tSaint\u00A0\u200BEtienne");
  auto* m = g.vue()->model();
  ASSERT_TRUE(m->dropMimeData(&texte, Qt::CopyAction, -1, -1, m->index(1, 0)));
  EXPECT_EQ(g.GetText(1, 2), "Nantes");
  EXPECT_EQ(g.GetText(2, 2), "Saint\u00A0Etienne");
}

// A text with no tab on a closed several-lines cell is that cell's text, its breaks its own,
// cut at its length as a whole; a block (tabs) and a text on a one-line cell still give a row
// to each line; the case is put before the length is counted. An imported text the same.
TEST_F(GrilleTest, UneCelluleDePlusieursLignesPrendLeTexteEntier) {
  g.setMaxCols(3);
  g.setMaxRows(3);
  g.setCol(1);
  g.setRow(-1);
  g.setTypeMaxEditLen(5);
  g.setTypeEditCharCase(2);
  g.setCol(2);
  g.setRow(2);
  g.setTypeEditMultiLine(true);
  g.setTypeMaxEditLen(20);
  struct Cellule {
    int col, row;
    const char* texte;
  };
  const struct {
    const char* quoi;
    int col, row;
    QString colle;
    std::vector<Cellule> attendu;  // every other cell stays empty
  } cas[] = {
      {"deux lignes", 2, 2, "ligne un\r\nligne deux", {{2, 2, "ligne un\nligne deux"}}},
      {"trois lignes au-delà de la longueur", 2, 2, "aaaaaaaa\nbbbbbbbb\ncccccccc", {{2, 2, "aaaaaaaa\nbbbbbbbb\ncc"}}},
      {"son saut final et ce qui ne s'imprime pas", 2, 2, "a\u200B\u2028b\r\n", {{2, 2, "a\nb"}}},
      {"un bloc", 2, 2, "x\ty\nz", {{2, 2, "x"}, {3, 2, "y"}, {2, 3, "z"}}},
      {"la ligne au-dessus, d'une ligne", 2, 1, "haut\nbas", {{2, 1, "haut"}, {2, 2, "bas"}}},
      {"ß en capitales", 1, 1, "ßßßßß", {{1, 1, "SSSSS"}}},
      // Only the start the cell's room is worth is composed: nothing it keeps is lost.
      {"1 Mio décomposé", 1, 1, QStringLiteral("e\u0301").repeated(1 << 19), {{1, 1, "ÉÉÉÉÉ"}}},
      {"1 Mio décomposé sur plusieurs lignes", 2, 2, QStringLiteral("e\u0301\r\n").repeated(1 << 18),
       {{2, 2, "é\né\né\né\né\né\né\né\né\né\n"}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.ClearRange(-1, -1, -1, -1, true);
    QGuiApplication::clipboard()->setText(c.colle);
    g.SetActiveCell(c.col, c.row);
    g.ClipboardPaste();
    for (int col = 1; col <= 3; ++col)
      for (int row = 1; row <= 3; ++row) {
        QString attendu;
        for (const Cellule& x : c.attendu)
          if (x.col == col && x.row == row) attendu = QString::fromUtf8(x.texte);
        EXPECT_EQ(g.GetText(col, row), attendu) << col << ", " << row;
      }
  }
  EXPECT_EQ(g.texteImporte(2, 2, "aaaaaaaa\nbbbbbbbb\ncccccccc"), "aaaaaaaa\nbbbbbbbb\ncc");
  EXPECT_EQ(g.texteImporte(2, 1, "haut\nbas"), "haut");
  EXPECT_EQ(g.texteImporte(1, 1, "ßßßßß"), "SSSSS");
}

// A stored text that is no date, written into a date cell, is read back as it
// was through a change of the date's form and the layout file, until a date is typed.
TEST_F(GrilleTest, UnTexteSansDateResteTelQuelDansUneCelluleDate) {
  g.setCol(1);
  g.setRow(-1);
  g.setCellType(typecellule::date);
  g.SetText(1, 1, "00/00/0000");
  g.SetText(1, 2, "15/03/1948");
  g.setTypeDateFormat(3);
  EXPECT_EQ(g.GetText(1, 1), "00/00/0000");
  EXPECT_EQ(g.GetText(1, 2), "1948/03/15");
  g.setTypeDateFormat(1);
  DossierTemp d;
  ASSERT_TRUE(fichiergrille::enregistrer(g, d.chemin("Dates.V07")));
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, d.chemin("Dates.V07")), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(1, 1), "00/00/0000");
  taperCellule(g, 1, 1, "1/9/25");
  EXPECT_EQ(g.GetText(1, 1), "01/09/2025");
}

TEST_F(GrilleTest, UneDateOuUnNombreRefusesLaissentLaCelluleCommeAvant) {
  const Aujourdhui jour(QDate(2026, 12, 17));
  g.setCol(1);
  g.setRow(-1);
  g.setCellType(typecellule::date);
  g.setTypeDateMin("01/01/1990");
  g.setTypeDateMax("31/12/2100");
  g.setCol(2);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(0);
  g.setTypeNumberMin(1960);
  g.setTypeNumberMax(2050);
  g.SetText(1, 2, "15/03/2020");
  g.SetText(2, 2, "2001");
  const QString dates = QString::fromUtf8("\r\n\r\nTapez une date du 01/01/1990 au 31/12/2100, sous la forme JJ/MM/AAAA.");
  const QString annees = QString::fromUtf8("\r\n\r\nTapez un nombre de 1960 à 2050.");
  const struct {
    int col;
    const char* tape;
    QString message;
  } cas[] = {
      {1, "31/02/2025", QString::fromUtf8("« 31/02/2025 » n'est pas une date.") + dates},
      {1, "01/01/1900", QString::fromUtf8("La date 01/01/1900 est en dehors des dates permises.") + dates},
      {1, "1/1/2101", QString::fromUtf8("La date 01/01/2101 est en dehors des dates permises.") + dates},
      {1, "1/1/89", QString::fromUtf8("La date 01/01/1989 est en dehors des dates permises.") + dates},
      {1, "12/2025", QString::fromUtf8("« 12/2025 » n'est pas une date.") + dates},
      {1, "1/9/202", QString::fromUtf8("« 1/9/202 » n'est pas une date.") + dates},
      {1, "1/13/2025", QString::fromUtf8("« 1/13/2025 » n'est pas une date.") + dates},
      {1, "1//9//2025", QString::fromUtf8("« 1//9//2025 » n'est pas une date.") + dates},
      {1, "le 1/9/2025", QString::fromUtf8("« le 1/9/2025 » n'est pas une date.") + dates},
      {1, "1a9b2025", QString::fromUtf8("« 1a9b2025 » n'est pas une date.") + dates},
      // Letters are not typed into a number: A and F no more than the others.
      {2, "1F9A", QString::fromUtf8("Le nombre 19 est en dehors des valeurs permises.") + annees},
      {2, "3000000000", QString::fromUtf8("Le nombre 3000000000 est en dehors des valeurs permises.") + annees},
      {2, "1959", QString::fromUtf8("Le nombre 1959 est en dehors des valeurs permises.") + annees},
      {2, "-", QString::fromUtf8("« - » n'est pas un nombre.") + annees},
  };
  QSignalSpy change(&g, &Grille::Change);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    RepondeurScripte r;
    r.message(c.message);
    taperCellule(g, c.col, 2, QString::fromUtf8(c.tape));
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].texte, c.message);
    EXPECT_EQ(r.vues[0].style, ui::style::Exclamation);
    EXPECT_EQ(g.GetText(1, 2), "15/03/2020");
    EXPECT_EQ(g.GetText(2, 2), "2001");
    EXPECT_EQ(g.ActiveRow(), 2);  // a refused entry does not move on
    EXPECT_FALSE(g.EditMode());
  }
  {
    // Pasted, the same: what the cells cannot take is left out and said once.
    RepondeurScripte r;
    r.message(QString::fromUtf8("2 cellules n'ont pas été collées. La première :\r\n\r\n« 31/02/2025 » n'est pas une date.") +
              dates);
    QGuiApplication::clipboard()->setText("31/02/2025\t3000000000\r\n");
    g.SetActiveCell(1, 2);
    g.ClipboardPaste();
    EXPECT_EQ(g.GetText(1, 2), "15/03/2020");
    EXPECT_EQ(g.GetText(2, 2), "2001");
  }
  EXPECT_EQ(change.count(), 0);
  // Within the range, and an emptied cell: taken without a word.
  taperCellule(g, 1, 2, "1/1/1990");
  EXPECT_EQ(g.GetText(1, 2), "01/01/1990");
  taperCellule(g, 2, 2, "2050");
  EXPECT_EQ(g.GetText(2, 2), "2050");
  // Typed over, a number is replaced: by nothing when no key is a digit.
  taperCellule(g, 2, 2, "abc");
  EXPECT_EQ(g.GetText(2, 2), "");
  taperCellule(g, 2, 2, "2050");
  g.SetActiveCell(1, 2);
  g.setEditMode(true);
  qobject_cast<QLineEdit*>(QApplication::focusWidget())->clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g.GetText(1, 2), "");
  EXPECT_EQ(change.count(), 5);
  // The bounds are kept in the grid's file with the format.
  DossierTemp d;
  ASSERT_TRUE(fichiergrille::enregistrer(g, d.chemin("Bornes.V07")));
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, d.chemin("Bornes.V07")), fichiergrille::Lecture::lue);
  relue.setCol(2);
  relue.setRow(5);
  EXPECT_EQ(relue.TypeNumberMin(), 1960);
  EXPECT_EQ(relue.TypeNumberMax(), 2050);
}

TEST_F(GrilleTest, LeCalendrierDUneCelluleDateEcritSaDate) {
  g.setCol(3);
  g.setRow(1);
  g.setCellType(typecellule::date);
  g.SetText(3, 1, "14/07/2024");
  g.SetActiveCell(3, 1);
  g.setEditMode(true);
  auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editeur, nullptr);
  EXPECT_EQ(editeur->text(), "14/07/2024");
  auto* calendrier = editeur->findChild<QAction*>("calendrier");
  ASSERT_NE(calendrier, nullptr);
  calendrier->trigger();
  auto* c = editeur->findChild<QCalendarWidget*>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->selectedDate(), QDate(2024, 7, 14));  // opened on the cell's date
  if (const QString d = qEnvironmentVariable("BRALO_APERCUS"); !d.isEmpty()) {
    g.grab().save(d + "/grille_date.png");
    c->grab().save(d + "/grille_calendrier.png");
  }
  c->setSelectedDate(QDate(2025, 9, 1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(editeur->text(), "01/09/2025");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g.GetText(3, 1), "01/09/2025");
}

TEST_F(GrilleTest, ReDrawDiffereLaVue) {
  g.setReDraw(false);
  g.setRowHeight(-1, 450);
  g.setRow(2);
  g.setRowHidden(true);
  EXPECT_FALSE(g.vue()->isRowHidden(1));
  g.setReDraw(true);
  EXPECT_TRUE(g.vue()->isRowHidden(1));
  EXPECT_EQ(g.vue()->rowHeight(0), 30);
}

TEST_F(GrilleTest, SaisieEntreeEtChange) {
  QSignalSpy change(&g, &Grille::Change);
  g.SetActiveCell(2, 3);
  g.setFocus();
  taper("Lens");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g.GetText(2, 3), "Lens");
  ASSERT_EQ(change.count(), 1);
  EXPECT_EQ(change[0][0].toInt(), 2);
  EXPECT_EQ(change[0][1].toInt(), 3);
  EXPECT_EQ(g.ActiveRow(), 4);  // Enter moves down
  g.setEditEnterAction(5);
  g.SetActiveCell(5, 4);
  QTest::keyClick(g.vue(), Qt::Key_Return);
  EXPECT_EQ(g.ActiveRow(), 5);
  EXPECT_EQ(g.ActiveCol(), 1);
  // Typed text follows the cell's case and length.
  g.setCol(2);
  g.setRow(6);
  g.setTypeEditCharCase(2);
  g.setTypeMaxEditLen(4);
  g.SetActiveCell(2, 6);
  taper("lille");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g.GetText(2, 6), "LILL");
  // Edit mode opened and closed by the program keeps what was typed.
  g.SetActiveCell(3, 1);
  g.setEditMode(true);
  EXPECT_TRUE(g.EditMode());
  taper("ok");
  g.setEditMode(false);
  EXPECT_FALSE(g.EditMode());
  EXPECT_EQ(g.GetText(3, 1), "ok");
  change.clear();
  // Writing through the interface raises no Change.
  g.SetText(1, 1, "x");
  EXPECT_EQ(change.count(), 0);
  // A locked cell of a protected sheet is not typed into.
  g.setCol(1);
  g.setRow(5);
  g.setLock(true);
  g.setProtect(true);
  g.SetActiveCell(1, 5);
  taper("z");
  EXPECT_EQ(g.GetText(1, 5), "");
}

TEST_F(GrilleTest, TouchesAvaleesEtQuitterLaCelluleAnnule) {
  int vues = 0;
  QObject::connect(&g, &Grille::KeyDown, &g, [&](int& code, int etat) {
    if (code != 80) return;
    ++vues;
    if (etat == 3) code = 0;
  });
  bool refuser = true;
  QList<QList<int>> sorties;
  QObject::connect(&g, &Grille::LeaveCell, &g, [&](int c, int r, int nc, int nr, bool& annuler) {
    sorties.append({c, r, nc, nr, g.ActiveRow()});
    annuler = refuser;
  });
  g.SetActiveCell(2, 2);
  g.setFocus();
  QTest::keyClick(g.vue(), Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_FALSE(g.EditMode());
  EXPECT_EQ(vues, 1);
  QTest::keyClick(g.vue(), Qt::Key_Down);
  ASSERT_EQ(sorties.size(), 1);
  EXPECT_EQ(sorties[0], QList<int>({2, 2, 2, 3, 2}));  // the handler still sees the cell being left
  EXPECT_EQ(g.ActiveRow(), 2);
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(4, 5).center());
  EXPECT_EQ(g.ActiveRow(), 2);
  EXPECT_EQ(g.ActiveCol(), 2);
  refuser = false;
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(4, 5).center());
  EXPECT_EQ(g.ActiveCol(), 4);
  EXPECT_EQ(g.ActiveRow(), 5);
  EXPECT_FALSE(g.IsBlockSelected());
}

// A grid filled again has no current cell; it reports (1, 1), and the first
// click leaves that cell as every later one leaves its own.
TEST_F(GrilleTest, LePremierClicApresUnRemplissageQuitteLaCelluleAnnoncee) {
  bool refuser = false;
  QList<QList<int>> sorties;
  QObject::connect(&g, &Grille::LeaveCell, &g, [&](int c, int r, int nc, int nr, bool& annuler) {
    sorties.append({c, r, nc, nr, g.ActiveCol(), g.ActiveRow()});
    annuler = refuser;
  });
  g.SetActiveCell(3, 4);
  g.setMaxRows(0);
  g.setMaxRows(8);
  ASSERT_FALSE(g.vue()->currentIndex().isValid());
  sorties.clear();  // what the emptying said of the cell it took away
  EXPECT_EQ(std::pair(g.ActiveCol(), g.ActiveRow()), std::pair(1, 1));
  refuser = true;
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(4, 5).center());
  ASSERT_EQ(sorties.size(), 1);
  EXPECT_EQ(sorties[0], QList<int>({1, 1, 4, 5, 1, 1}));
  EXPECT_EQ(std::pair(g.ActiveCol(), g.ActiveRow()), std::pair(1, 1)) << "refused: the cell announced stays";
  refuser = false;
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(4, 5).center());
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(2, 3).center());
  ASSERT_EQ(sorties.size(), 3);
  EXPECT_EQ(sorties[1], QList<int>({1, 1, 4, 5, 1, 1}));
  EXPECT_EQ(sorties[2], QList<int>({4, 5, 2, 3, 4, 5}));
  EXPECT_EQ(std::pair(g.ActiveCol(), g.ActiveRow()), std::pair(2, 3));
}

// A cell made active inside LeaveCell is the active one at once, for the
// handler that made it and for the next one; without it the handlers read the
// cell left. By mouse and by key alike.
TEST_F(GrilleTest, UneCelluleRendueActiveDansLeaveCellLEstAussitot) {
  bool activer = true;
  QList<QList<int>> vues;
  QObject::connect(&g, &Grille::LeaveCell, &g, [&](int, int, int nc, int nr, bool&) {
    if (nr < 1) return;
    vues.append({g.ActiveCol(), g.ActiveRow()});
    if (activer) g.SetActiveCell(nc, nr);
    vues.append({g.ActiveCol(), g.ActiveRow()});
  });
  QObject::connect(&g, &Grille::LeaveCell, &g, [&](int, int, int, int nr, bool&) {
    if (nr >= 1) vues.append({g.ActiveCol(), g.ActiveRow()});
  });
  struct Cas {
    const char* quoi;
    bool activer;
    std::function<void()> geste;
    QList<QList<int>> attendu;
  };
  const Cas cas[] = {
      {"clic, activée", true, [&] { QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(4, 5).center()); },
       {{2, 2}, {4, 5}, {4, 5}}},
      {"Bas, activée", true, [&] { QTest::keyClick(g.vue(), Qt::Key_Down); }, {{2, 2}, {2, 3}, {2, 3}}},
      {"clic, sans", false, [&] { QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(4, 5).center()); },
       {{2, 2}, {2, 2}, {2, 2}}},
      {"Bas, sans", false, [&] { QTest::keyClick(g.vue(), Qt::Key_Down); }, {{2, 2}, {2, 2}, {2, 2}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    activer = false;
    g.SetActiveCell(2, 2);
    g.setFocus();
    vues.clear();
    activer = k.activer;
    k.geste();
    EXPECT_EQ(vues, k.attendu);
  }
  EXPECT_EQ(std::pair(g.ActiveCol(), g.ActiveRow()), std::pair(2, 3));
}

// A list cell opens its list as the system's lists do: one click on the arrow
// it draws, Alt+Down, F4; the rest of the cell selects it only, and a cell
// that takes no typing, or of another type, opens nothing.
TEST_F(GrilleTest, LaFlecheAltBasEtF4OuvrentLaListe) {
  g.setCol(2);
  g.setRow(-1);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxList("Président\tSecrétaire\tTrésorier");
  g.setCol(2);
  g.setRow(6);
  g.setLock(true);
  g.setProtect(true);
  const auto fleche = [&](int col, int row) { return PeintreCellules::boutonListe(rectCellule(col, row)).center(); };
  const struct {
    const char* quoi;
    std::function<void()> geste;
    bool ouvre;
  } cas[] = {
      {"un clic sur la flèche", [&] { QTest::mouseClick(cases(), Qt::LeftButton, {}, fleche(2, 3)); }, true},
      {"un clic sur le texte", [&] { QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(2, 4).topLeft() + QPoint(4, 4)); },
       false},
      {"Alt+Bas", [&] { g.SetActiveCell(2, 5); QTest::keyClick(g.vue(), Qt::Key_Down, Qt::AltModifier); }, true},
      {"F4", [&] { g.SetActiveCell(2, 2); QTest::keyClick(g.vue(), Qt::Key_F4); }, true},
      {"F4 sur une cellule verrouillée", [&] { g.SetActiveCell(2, 6); QTest::keyClick(g.vue(), Qt::Key_F4); }, false},
      {"la flèche d'une cellule verrouillée", [&] { QTest::mouseClick(cases(), Qt::LeftButton, {}, fleche(2, 6)); }, false},
      {"F4 sur une cellule de texte", [&] { g.SetActiveCell(3, 2); QTest::keyClick(g.vue(), Qt::Key_F4); }, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.setFocus();
    c.geste();
    EXPECT_EQ(g.EditMode(), c.ouvre);
    EXPECT_EQ(fermerlisteouverte(), c.ouvre ? QStringList({"Président", "Secrétaire", "Trésorier"}) : QStringList());
    g.setEditMode(false);
  }
  // The item chosen in the list opened by the arrow is the cell's text.
  QTest::mouseClick(cases(), Qt::LeftButton, {}, fleche(2, 7));
  QWidget* popup = QApplication::focusWidget();
  ASSERT_TRUE(popup && popup->window()->isVisible() && popup->window()->windowType() == Qt::Popup);
  auto* v = qobject_cast<QAbstractItemView*>(popup);
  ASSERT_TRUE(v);
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(2, 0)).center());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g.GetText(2, 7), "Trésorier");
}

TEST(GrilleFocus, LeFocusQuitteLaGrille) {
  QWidget fenetre;
  Grille g(&fenetre);
  g.setMaxCols(4);
  g.setMaxRows(5);
  QLineEdit ailleurs(&fenetre);
  ailleurs.move(0, 300);
  fenetre.resize(500, 400);
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  ailleurs.setFocus();
  QList<QList<int>> sorties;
  QObject::connect(&g, &Grille::LeaveCell, &g,
                   [&](int c, int r, int nc, int nr, bool&) { sorties.append({c, r, nc, nr}); });
  QSignalSpy perdu(&g, &Grille::LostFocus), gagne(&g, &Grille::GotFocus);
  g.SetActiveCell(3, 4);
  g.setFocus();
  EXPECT_EQ(gagne.count(), 1);
  QTest::keyClick(QApplication::focusWidget(), 'x');  // the editor that opens is still the grid
  EXPECT_EQ(perdu.count(), 0);
  ailleurs.setFocus();
  ASSERT_EQ(sorties.size(), 1);
  EXPECT_EQ(sorties[0], QList<int>({3, 4, -1, -1}));
  EXPECT_EQ(perdu.count(), 1);
  EXPECT_EQ(g.GetText(3, 4), "x");
}

TEST_F(GrilleTest, SourisClicCasesBoutonsEtTriParEntete) {
  QSignalSpy clic(&g, &Grille::Click), bouton(&g, &Grille::ButtonClicked), tri(&g, &Grille::AfterUserSort);
  QSignalSpy appui(&g, &Grille::MouseDown), relache(&g, &Grille::MouseUp), double_(&g, &Grille::DblClick);
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(3, 2).center());
  ASSERT_EQ(clic.count(), 1);
  EXPECT_EQ(clic[0][0].toInt(), 3);
  EXPECT_EQ(clic[0][1].toInt(), 2);
  ASSERT_EQ(appui.count(), 1);
  EXPECT_EQ(relache.count(), 1);
  EXPECT_EQ(appui[0][0].toInt(), 1);
  EXPECT_DOUBLE_EQ(appui[0][2].toDouble(), cases()->mapTo(&g, rectCellule(3, 2).center()).x() * 15.0);
  QTest::mouseDClick(cases(), Qt::LeftButton, {}, rectCellule(2, 3).center());
  ASSERT_EQ(double_.count(), 1);
  EXPECT_EQ(double_[0][0].toInt(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Header cells by their numbers: the second header row is -999, the row headers column 0.
  g.setColHeaderRows(2);
  clic.clear();
  QHeaderView* hh = g.vue()->horizontalHeader();
  QTest::mouseClick(hh->viewport(), Qt::LeftButton, {}, QPoint(hh->sectionViewportPosition(3) + 5, hh->height() - 4));
  QTest::mouseClick(hh->viewport(), Qt::LeftButton, {}, QPoint(hh->sectionViewportPosition(3) + 5, 4));
  QHeaderView* hv = g.vue()->verticalHeader();
  QTest::mouseClick(hv->viewport(), Qt::LeftButton, {}, QPoint(5, hv->sectionViewportPosition(4) + 5));
  ASSERT_EQ(clic.count(), 3);
  EXPECT_EQ(QList<int>({clic[0][0].toInt(), clic[0][1].toInt()}), QList<int>({4, -999}));
  EXPECT_EQ(QList<int>({clic[1][0].toInt(), clic[1][1].toInt()}), QList<int>({4, 0}));
  EXPECT_EQ(QList<int>({clic[2][0].toInt(), clic[2][1].toInt()}), QList<int>({0, 5}));
  g.setColHeaderRows(1);
  g.setCol(5);
  g.setRow(-1);
  g.setCellType(typecellule::caseacocher);
  QTest::mouseClick(cases(), Qt::LeftButton, {}, rectCellule(5, 4).center());
  EXPECT_EQ(g.GetText(5, 4), "1");
  ASSERT_EQ(bouton.count(), 1);
  EXPECT_EQ(bouton[0][2].toInt(), 1);
  // Position of a point in twips: the cell under it.
  int c = 0, r = 0;
  const QPoint p = cases()->mapTo(&g, rectCellule(2, 6).center());
  g.GetCellFromScreenCoord(c, r, p.x() * 15.0, p.y() * 15.0);
  EXPECT_EQ(std::make_pair(c, r), std::make_pair(2, 6));
  g.GetCellFromScreenCoord(c, r, 15, 15);  // over the corner
  EXPECT_EQ(std::make_pair(c, r), std::make_pair(0, 0));

  for (int k = 1; k <= 8; ++k) g.SetText(1, k, QString::number(9 - k));
  g.setUserColAction(1);
  QHeaderView* h = g.vue()->horizontalHeader();
  const QPoint entete(h->sectionViewportPosition(0) + h->sectionSize(0) / 2, h->height() / 2);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, entete);
  EXPECT_EQ(g.GetText(1, 1), "1");
  ASSERT_EQ(tri.count(), 1);
  EXPECT_EQ(tri[0][0].toInt(), 1);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, entete);
  EXPECT_EQ(g.GetText(1, 1), "8");
}

TEST_F(GrilleTest, GlisserDeposerDesCellules) {
  g.SetText(1, 1, "Morel");
  g.SetText(1, 2, "Faure");
  g.setCol(1);
  g.setRow(2);
  g.setCellNote("capitaine");
  QAbstractItemModel* m = g.vue()->model();
  EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsDragEnabled);
  g.setAllowDragDrop(true);
  ASSERT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsDragEnabled);
  QSignalSpy change(&g, &Grille::Change);
  std::unique_ptr<QMimeData> d(m->mimeData({m->index(0, 0), m->index(1, 0)}));
  EXPECT_EQ(d->text(), "Morel\r\nFaure\r\n");
  ASSERT_TRUE(m->dropMimeData(d.get(), Qt::MoveAction, -1, -1, m->index(4, 2)));
  EXPECT_EQ(g.GetText(3, 5), "Morel");
  EXPECT_EQ(g.GetText(3, 6), "Faure");
  EXPECT_EQ(g.GetText(1, 1), "");
  g.setCol(3);
  g.setRow(6);
  EXPECT_EQ(g.CellNote(), "capitaine");  // the note went with its cell
  EXPECT_EQ(change.count(), 2);
  // With Ctrl the cells are copied.
  std::unique_ptr<QMimeData> e(m->mimeData({m->index(4, 2)}));
  ASSERT_TRUE(m->dropMimeData(e.get(), Qt::CopyAction, -1, -1, m->index(7, 0)));
  EXPECT_EQ(g.GetText(1, 8), "Morel");
  EXPECT_EQ(g.GetText(3, 5), "Morel");
  // Text from elsewhere is written from the cell it falls on.
  QMimeData texte;
  texte.setText("a\tb");
  ASSERT_TRUE(m->dropMimeData(&texte, Qt::CopyAction, -1, -1, m->index(0, 3)));
  EXPECT_EQ(g.GetText(5, 1), "b");
}

// Something from another window (not our cells) entering over a place the window
// refuses: the grid keeps the drag, so that the cell the user then reaches takes it,
// and a drop where the window said no is not handed over.
TEST_F(GrilleTest, DepotExterneEntreParUnePlaceRefusee) {
  int col = 0, row = 0;
  QObject::connect(&g, &Grille::DragOver, [&](double x, double y, const QMimeData*, bool& accepter) {
    g.GetCellFromScreenCoord(col, row, x, y);
    accepter = col == 2 && row > 0;
  });
  QStringList deposes;
  QObject::connect(&g, &Grille::DragDrop, [&](double x, double y, const QMimeData*) {
    g.GetCellFromScreenCoord(col, row, x, y);
    deposes << QStringLiteral("%1,%2").arg(col).arg(row);
  });
  QMimeData m;
  m.setData(QStringLiteral("application/x-autre"), "Martin");
  const QPoint refusee = rectCellule(1, 1).center(), prise = rectCellule(2, 3).center();
  // Entered, then moved to, dropped on: the drop lands only where the window took it.
  for (const QPoint& cible : {refusee, prise}) {
    QDragEnterEvent entree(refusee, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cases(), &entree);
    EXPECT_TRUE(entree.isAccepted());  // refused, the moves after it would never come
    QDragMoveEvent survol(cible, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cases(), &survol);
    EXPECT_EQ(survol.isAccepted(), cible == prise);
    QDropEvent depot(cible, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cases(), &depot);
    EXPECT_EQ(depot.isAccepted(), cible == prise);
  }
  EXPECT_EQ(deposes, QStringList{"2,3"});
}

// The row under a held button or an accepted drag shows where it would land;
// outside the zone, or with the highlight off, nothing moves.
TEST_F(GrilleTest, SurlignageDuDepotSousLePointeur) {
  const auto bouger = [&](int col, int row, Qt::MouseButtons boutons) {
    const QPointF p = rectCellule(col, row).center();
    QMouseEvent e(QEvent::MouseMove, p, cases()->mapToGlobal(p), Qt::NoButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(cases(), &e);
  };
  const auto selection = [&] {
    int c = 0, r = 0, c2 = 0, r2 = 0;
    if (!g.GetSelection(0, c, r, c2, r2)) return QString();
    return QStringLiteral("%1,%2-%3,%4").arg(c).arg(r).arg(c2).arg(r2);
  };
  g.SetActiveCell(5, 8);
  g.setDropHighlight({1, 2, 3, 6, 2, true});
  bouger(1, 4, Qt::LeftButton);
  EXPECT_EQ(std::pair(g.ActiveCol(), g.ActiveRow()), std::pair(2, 4));
  EXPECT_EQ(selection(), "1,4-3,4");
  bouger(3, 7, Qt::LeftButton);  // below the zone
  EXPECT_EQ(g.ActiveRow(), 4);
  bouger(2, 5, Qt::NoButton);  // only hovering
  EXPECT_EQ(g.ActiveRow(), 4);

  // A drag from elsewhere marks only where the window takes it; a head: its own cell.
  QObject::connect(&g, &Grille::DragOver, [&](double x, double y, const QMimeData*, bool& accepter) {
    int col = 0, row = 0;
    g.GetCellFromScreenCoord(col, row, x, y);
    accepter = col != 4;
  });
  g.setDropHighlight({1, 1, 5, 1});
  QMimeData m;
  m.setData(QStringLiteral("application/x-autre"), "Martin");
  QDragEnterEvent entree(rectCellule(3, 1).center(), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cases(), &entree);
  for (const int col : {3, 4}) {
    QDragMoveEvent survol(rectCellule(col, 1).center(), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cases(), &survol);
  }
  EXPECT_EQ(std::pair(g.ActiveCol(), g.ActiveRow()), std::pair(3, 1));
}

// Each area keeps its own pointer: the locked cells' shows over a locked cell
// only, as the mouse goes; the headers' stays on the headers.
TEST_F(GrilleTest, PointeurDesCellulesVerrouillees) {
  DossierTemp d;
  const auto icone = [&](const char* nom, Qt::GlobalColor couleur) {
    QPixmap p(16, 16);
    p.fill(couleur);
    p.save(d.chemin(nom));
    return p.toImage();
  };
  const QImage main = icone("main.png", Qt::blue), tri = icone("tri.png", Qt::red);
  const auto survoler = [&](int col, int row) {
    const QPointF p = rectCellule(col, row).center();
    QMouseEvent e(QEvent::MouseMove, p, cases()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cases(), &e);
    return cases()->testAttribute(Qt::WA_SetCursor) ? cases()->cursor().pixmap().toImage() : QImage();
  };
  g.setCol(2);
  g.setRow(3);
  g.setLock(true);
  g.setCursorType(6);
  g.setCursorIcon(d.chemin("tri.png"));
  g.setCursorStyle(0);
  EXPECT_EQ(survoler(2, 3), QImage()) << "no pointer given to the locked cells yet";
  g.setCursorType(5);
  EXPECT_EQ(g.CursorStyle(), 1) << "the headers' style is theirs";
  g.setCursorIcon(d.chemin("main.png"));
  g.setCursorStyle(0);
  EXPECT_EQ(survoler(2, 3), main);
  EXPECT_EQ(survoler(1, 3), QImage()) << "an unlocked cell";
  EXPECT_EQ(survoler(2, 3), main);
  EXPECT_EQ(g.vue()->horizontalHeader()->viewport()->cursor().pixmap().toImage(), tri);
  g.setCursorStyle(1);
  EXPECT_EQ(survoler(2, 3), QImage()) << "style 1: the default pointer";
  g.setCursorType(6);
  EXPECT_EQ(g.CursorStyle(), 0);
  // A pointer read from its file keeps its hot spot.
  g.setCursorType(5);
  g.setCursorIcon(QCursor(QPixmap(d.chemin("main.png")), 3, 2));
  g.setCursorStyle(0);
  EXPECT_EQ(survoler(2, 3), main);
  EXPECT_EQ(cases()->cursor().hotSpot(), QPoint(3, 2));
}

TEST_F(GrilleTest, SelectionEtPressePapiers) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) g.SetText(c, r, QStringLiteral("%1%2").arg(QChar('A' + c - 1)).arg(r));
  EXPECT_FALSE(g.IsBlockSelected());
  g.SetSelection(1, 2, 2, 3);
  EXPECT_TRUE(g.IsBlockSelected());
  EXPECT_EQ(g.SelBlockRow2(), 3);
  EXPECT_EQ(g.SelBlockCol(), 1);
  g.ClipboardCopy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "A2\tB2\r\nA3\tB3\r\n");
  g.SetActiveCell(3, 5);
  g.ClipboardPaste();
  EXPECT_EQ(g.GetText(4, 6), "B3");
  // Whole columns read as rows -1.
  g.vue()->selectColumn(1);
  int c1, r1, c2, r2;
  g.GetSelection(0, c1, r1, c2, r2);
  EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(2, -1, 2, -1));
  g.setBlockMode(true);
  g.setCol(1);
  g.setCol2(2);
  g.setRow(2);
  g.setRow2(3);
  EXPECT_EQ(g.Clip(), "A2\tB2\r\nA3\tB3\r\n");
  g.setClip("x\ty\r\nz");
  g.setBlockMode(false);
  EXPECT_EQ(g.GetText(2, 2), "y");
  EXPECT_EQ(g.GetText(1, 3), "z");
  EXPECT_EQ(g.GetText(2, 3), "B3");
}

// On a closed cell both of the system's paste keys are the grid's paste; neither opens an editor.
TEST_F(GrilleTest, LesDeuxTouchesDeCollageCollentSurUneCelluleFermee) {
  const std::pair<const char*, QKeyCombination> touches[] = {
      {"Ctrl+V", Qt::ControlModifier | Qt::Key_V},
      {"Maj+Inser", Qt::ShiftModifier | Qt::Key_Insert},
  };
  for (const auto& [quoi, touche] : touches) {
    SCOPED_TRACE(quoi);
    g.SetText(2, 3, "avant");
    g.SetText(3, 3, "");
    QGuiApplication::clipboard()->setText("x\ty");
    g.SetActiveCell(2, 3);
    g.vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), touche.key(), touche.keyboardModifiers());
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(2, 3), "x");
    EXPECT_EQ(g.GetText(3, 3), "y");
  }
}

TEST_F(GrilleTest, LignesFigees) {
  g.setMaxRows(60);
  for (int r = 1; r <= 60; ++r) g.SetText(1, r, QString::number(r));
  g.setRowsFrozen(2);
  g.vue()->verticalScrollBar()->setValue(g.vue()->verticalScrollBar()->maximum());
  QApplication::processEvents();
  // Over the frozen rows the point still finds them, however far the rest scrolled.
  int c = 0, r = 0;
  const int hauteurEntete = g.vue()->horizontalHeader()->height();
  g.GetCellFromScreenCoord(c, r, (g.vue()->verticalHeader()->width() + 20) * 15.0, (hauteurEntete + 25) * 15.0);
  EXPECT_EQ(r, 2);
  g.GetCellFromScreenCoord(c, r, (g.vue()->verticalHeader()->width() + 20) * 15.0, (hauteurEntete + 60) * 15.0);
  EXPECT_GT(r, 30);
  // The active cell is never left under the frozen rows.
  g.SetActiveCell(1, 3);
  EXPECT_GE(g.vue()->rowViewportPosition(2), g.vue()->rowHeight(0) + g.vue()->rowHeight(1));
  g.setRowsFrozen(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(g.findChildren<QTableView*>().size(), 1);
}

TEST_F(GrilleTest, TailleAutomatique) {
  g.setRowHeight(-1, 300);
  g.setColWidth(-1, 1500);
  g.setColWidth(0, 600);
  g.setRowHeight(0, 300);
  g.setVisibleRows(4);
  g.setVisibleCols(5);
  g.setScrollBars(0);
  g.setAutoSize(true);
  const int cadre = 2 * g.vue()->frameWidth();
  EXPECT_EQ(g.height(), 20 + 4 * 20 + cadre);
  EXPECT_EQ(g.width(), 40 + 5 * 100 + cadre);
  g.setRow(1);
  g.setRowHidden(true);
  g.setVisibleRows(8);
  EXPECT_EQ(g.height(), 20 + 7 * 20 + cadre);
}

}  // namespace

TEST(PresentationNombre, UnEntierSeMontreCommeIlEstEnregistreLesDemisVersLePair) {
  FormatCellule f;
  f.type = typecellule::entier;
  const std::pair<double, const char*> cas[] = {{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {0.5, "0"}, {2.4999, "2"}, {7, "7"},
                                                {0, "0"}, {-0.4, "0"}, {10, "10"}, {-1234567, "-1234567"},
                                                {9007199254740991.0, "9007199254740991"},
                                                {9007199254740992.0, "9007199254740992"},
                                                {1e20, "100000000000000000000"}};
  for (const auto& [v, attendu] : cas) EXPECT_EQ(texteNombre(v, f), QString::fromUtf8(attendu)) << v;
  f.separateur = true;
  f.carseparateur = u' ';
  EXPECT_EQ(texteNombre(-1234567, f), "-1 234 567");
  EXPECT_EQ(texteNombre(999, f), "999");
  EXPECT_EQ(texteNombre(1000, f), "1 000");
  // Small numbers share their text: a suffix added for one cell must not reach the next.
  f.decimales = 0;
  f.type = typecellule::pourcentage;
  EXPECT_EQ(texteNombre(5, f), "5 %");
  f.type = typecellule::monetaire;
  f.affichersymbole = true;
  f.symbolemonetaire = QStringLiteral("€");
  EXPECT_EQ(texteNombre(5, f), "5 €");
  f.type = typecellule::entier;
  EXPECT_EQ(texteNombre(5, f), "5");
  EXPECT_EQ(texteNombre(-5, f), "-5");
  f.separateur = false;
  f.affichersymbole = false;
  f.type = typecellule::reel;
  f.decimales = 2;
  EXPECT_EQ(texteNombre(2.5, f), "2,50");
}

// Every commit of an editor once went to each frozen pane, which all but one refused aloud.
TEST_F(GrilleTest, UneSaisieValideeNeFaitProtesterAucunVolet) {
  static QStringList plaintes;
  plaintes.clear();
  const QtMessageHandler avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    if (m.contains(QStringLiteral("closeEditor"))) plaintes << m;
  });
  g.setColsFrozen(1);
  g.setRowsFrozen(1);
  for (int c : {2, 3}) {
    g.SetActiveCell(c, 3);
    g.setFocus();
    taper("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    g.SetActiveCell(c, 5);
    g.setFocus();
    taper("8");
    EXPECT_TRUE(g.validerEdition());
  }
  qInstallMessageHandler(avant);
  EXPECT_EQ(g.GetText(2, 3), "7");
  EXPECT_EQ(g.GetText(3, 5), "8");
  EXPECT_TRUE(plaintes.isEmpty()) << plaintes.join('\n').toStdString();
}

// A command ends the edit where it is, whatever Enter would do: the text in its cell with its
// Change, the cursor and the block as they were, and no key, move or row added told to the window.
TEST_F(GrilleTest, UneCommandeTermineLaSaisieSurPlace) {
  struct Cas {
    const char* quoi;
    int action, col, row;
  };
  const Cas cas[] = {
      {"aucun mouvement", 0, 2, 3},       {"vers le bas, dernière ligne", 2, 3, 8},
      {"vers la droite, dernière colonne", 4, 5, 3}, {"au suivant, dernière cellule", 5, 5, 8},
      {"vers le haut, première ligne", 1, 2, 1},     {"au précédent", 6, 1, 4},
      {"ligne suivante", 8, 4, 8},
  };
  QVector<QString> recus;
  QObject::connect(&g, &Grille::LeaveCell, &g, [&](int c, int r, int, int, bool&) { recus << QStringLiteral("LeaveCell %1 %2").arg(c).arg(r); });
  QObject::connect(&g, &Grille::Advance, &g, [&](bool) { recus << QStringLiteral("Advance"); });
  QObject::connect(&g, &Grille::KeyDown, &g, [&](int& k, int) { if (k == 13) recus << QStringLiteral("KeyDown Entrée"); });
  QObject::connect(&g, &Grille::KeyPress, &g, [&](int& k) { if (k == 13) recus << QStringLiteral("KeyPress Entrée"); });
  QObject::connect(&g, &Grille::Change, &g, [&](int c, int r) { recus << QStringLiteral("Change %1 %2").arg(c).arg(r); });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.setEditEnterAction(c.action);
    g.SetActiveCell(c.col, c.row);
    g.SetSelection(c.col, c.row, c.col == 1 ? 2 : c.col - 1, c.row == 1 ? 2 : c.row - 1);
    g.setFocus();
    recus.clear();
    taper("7");
    ASSERT_TRUE(g.EditMode());
    EXPECT_TRUE(g.validerEdition());
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(c.col, c.row), "7");
    EXPECT_EQ(recus, QVector<QString>{QStringLiteral("Change %1 %2").arg(c.col).arg(c.row)});
    EXPECT_EQ(g.ActiveCol(), c.col);
    EXPECT_EQ(g.ActiveRow(), c.row);
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    ASSERT_EQ(g.SelectionCount(), 1);
    g.GetSelection(0, c0, r0, c1, r1);
    EXPECT_EQ(std::minmax(c0, c1), std::minmax(c.col, c.col == 1 ? 2 : c.col - 1));
    EXPECT_EQ(std::minmax(r0, r1), std::minmax(c.row, c.row == 1 ? 2 : c.row - 1));
    EXPECT_TRUE(g.vue()->hasFocus());  // the keyboard stays in the grid
    g.SetText(c.col, c.row, QString());
  }
  EXPECT_TRUE(g.validerEdition());  // nothing open: nothing to refuse
}

// A command ends the edit: what the window's rule refuses stays in the editor, its cell
// unchanged, for the user to mend or give up with Esc, and is said again at each command;
// what the cell's type refuses is said and given up, as after Enter. Either way the command
// must not run.
TEST_F(GrilleTest, UnTexteRefuseParUneCommandeResteDansSonEditeur) {
  g.setControleSaisie([](int, int, const QString& t) {
    return t == QLatin1String("non") ? QStringLiteral("Ce nom est refusé.") : QString();
  });
  g.setCol(4);
  g.setRow(3);
  g.setCellType(typecellule::nombre);
  struct Cas {
    const char* quoi;
    int col;
    const char* texte;  // in the editor, whole: only whole-text checks judge it
    const char* message;
    bool garde;  // the editor keeps it
    const char* cellule;
  };
  const Cas cas[] = {
      {"la règle de la fenêtre", 2, "non", "Ce nom est refusé.", true, "avant"},
      {"le type de la cellule", 4, "douze", "« douze » n'est pas un nombre.", false, "12,00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    g.SetText(2, 3, "avant");
    g.SetText(4, 3, 12.0);
    g.SetActiveCell(c.col, 3);
    g.setFocus();
    taper("z");
    auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editeur, nullptr);
    editeur->setText(QString::fromUtf8(c.texte));
    {
      RepondeurScripte r;
      r.message(QString::fromUtf8(c.message));
      EXPECT_FALSE(g.validerEdition());
    }
    EXPECT_EQ(g.GetText(c.col, 3), QString::fromUtf8(c.cellule));
    EXPECT_EQ(g.ActiveCol(), c.col);
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_EQ(g.EditMode(), c.garde);
    if (!c.garde) continue;
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), editeur);
    EXPECT_EQ(editeur->text(), QString::fromUtf8(c.texte));
    {
      RepondeurScripte r;
      r.message(QString::fromUtf8(c.message));
      EXPECT_FALSE(g.validerEdition());  // asked again, refused and said again
    }
    QTest::keyClick(editeur, Qt::Key_Escape);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(c.col, 3), QString::fromUtf8(c.cellule));
  }
}

// A store replaced whole (a print set-up closing) keeps no font of the store before.
TEST(PeintreCellules, UnMagasinRemplaceNeGardeAucunePoliceDuPrecedent) {
  StockCellules s;
  FormatCellule gras;
  gras.gras = true;
  const uint32_t k = s.formats().interner(gras);
  PeintreCellules p(s);
  EXPECT_TRUE(p.police(k).bold());
  StockCellules autre;
  FormatCellule grand;
  grand.taille = 14;
  ASSERT_EQ(autre.formats().interner(grand), k);
  s = autre;
  p.oublierPolices();
  EXPECT_FALSE(p.police(k).bold());
  EXPECT_EQ(p.police(k).pointSizeF(), 14);
}

// Drawing resumed after a fill paints the cells again, and the headers only when they changed.
TEST_F(GrilleTest, ApresUnRemplissageSeulsLesCellulesEtLesEntetesChangesSontPeintes) {
  struct Compteur : QObject {
    QMap<QObject*, int> peintures;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++peintures[o];
      return false;
    }
  } compteur;
  QWidget* entete = g.vue()->horizontalHeader()->viewport();
  for (QWidget* w : {cases(), entete, static_cast<QWidget*>(g.vue()->verticalScrollBar())}) w->installEventFilter(&compteur);
  auto remplir = [&](int col, int row, const QString& t) {
    QCoreApplication::processEvents();
    compteur.peintures.clear();
    g.setReDraw(false);
    g.SetText(col, row, t);
    QCoreApplication::processEvents();
    EXPECT_EQ(compteur.peintures.value(cases()), 0) << "rien n'est peint pendant le remplissage";
    g.setReDraw(true);
  };
  remplir(2, 3, QStringLiteral("12"));
  QTRY_VERIFY(compteur.peintures.value(cases()) > 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(compteur.peintures.value(entete), 0);
  EXPECT_EQ(compteur.peintures.value(g.vue()->verticalScrollBar()), 0);
  remplir(2, 0, QStringLiteral("Titre"));
  QTRY_VERIFY(compteur.peintures.value(cases()) > 0);
  QCoreApplication::processEvents();
  EXPECT_GT(compteur.peintures.value(entete), 0);
}
