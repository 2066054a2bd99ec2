// A filled grid as the user sees it. With BRALO_CAPTURES set to a folder,
// the picture is written there to be looked at.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "gridservices/grilles.h"
#include "platform/grille/grille.h"

namespace {

// Builds a ten-team table with figures worked out from the row number, so a caller can predict a
// cell's value: row 1 gets 11 wins and 1 draw, hence 34 points. Drawing is switched off at the
// start and back on at the end.
void remplirClassement(Grille& g) {
  const char* equipes[] = {"AS Saint-Pierre", "FC Les Ormes", "US Valmont", "Stade Rennais B", "Olympique Vern",
                           "ES Montreuil", "AC Bréal", "JA Saint-Malo", "CS Betton", "RC Fougères"};
  g.setReDraw(false);
  g.setMaxCols(9);
  g.setMaxRows(10);
  g.setColHeaderRows(2);
  g.setColWidth(0, 450);
  g.setColWidth(1, 2400);
  for (int c = 2; c <= 9; ++c) g.setColWidth(c, 600);
  const char* titres[] = {"Équipes", "Pts", "J", "G", "N", "P", "BP", "BC", "Diff"};
  for (int c = 1; c <= 9; ++c) g.SetText(c, 0, titres[c - 1]);
  // A row of -1 addresses the whole column, so this block formats columns 2 to 9 in one go. Block
  // mode is closed before the settings for column 9 alone.
  g.setCol(2);
  g.setCol2(9);
  g.setRow(-1);
  g.setBlockMode(true);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(0);
  g.setTypeHAlign(alignement::centre);
  g.setBlockMode(false);
  g.setCol(9);
  g.setTypeNegRed(true);
  g.setCol(9);
  g.setRow(-1);
  // The formula takes column 7 minus column 8 of the same row, so the loop below leaves column 9
  // unwritten. Row 1 gives 38 - 14 = 24 and row 10 gives 20 - 32 = -12, a negative for the red
  // setting.
  g.setFormula("RC7-RC8");
  for (int r = 1; r <= 10; ++r) {
    g.SetText(1, r, equipes[r - 1]);
    // Losses are what remains of 18 matches, so the three results add up to the matches played;
    // row 10 has 2 wins, 2 draws and 14 losses.
    const int j = 18, gagnes = 12 - r, nuls = r % 4, perdus = j - gagnes - nuls;
    g.SetText(2, r, double(gagnes * 3 + nuls));
    g.SetText(3, r, double(j));
    g.SetText(4, r, double(gagnes));
    g.SetText(5, r, double(nuls));
    g.SetText(6, r, double(perdus));
    g.SetText(7, r, double(40 - 2 * r));
    g.SetText(8, r, double(12 + 2 * r));
  }
  lignetotaux(g, 3, 8, 1, 2, alignement::centre, 0, int32_t(couleurs::rgb(255, 255, 232)),
              int32_t(couleurs::rgb(255, 255, 232)), int32_t(couleurs::rgb(0, 0, 255)));
  // These totals are written as constants, not summed by the grid: 10 x 18 = 180, 400 - 110 = 290
  // and 120 + 110 = 230. They must follow any change to the loop's figures.
  g.SetText(3, -999, 180.0);
  g.SetText(7, -999, 290.0);
  g.SetText(8, -999, 230.0);
  g.setCol(1);
  g.setRow(1);
  g.setFontBold(true);
  g.setBackColor(couleurs::rgb(255, 230, 180));
  g.setCellNote("Champion d'automne");
  g.SetCellBorder(1, 4, 9, 4, bordure::bas, couleurs::rouge, bordure::pleine);
  g.SetOddEvenRowColor(couleurs::rgb(240, 245, 255), couleurs::noir, couleurs::blanc, couleurs::noir);
  g.setReDraw(true);
}

TEST(CaptureGrille, ClassementLisible) {
  QWidget fenetre;
  fenetre.resize(620, 330);
  Grille g(&fenetre);
  g.setGeometry(10, 10, 600, 310);
  remplirClassement(g);
  fenetre.show();
  g.SetActiveCell(2, 3);
  g.SetSelection(4, 5, 6, 6);
  g.setFocus();
  // Pending events are handled first, because the pixel search below relies on the view's final
  // geometry.
  QApplication::processEvents();
  const QImage image = fenetre.grab().toImage();
  ASSERT_FALSE(image.isNull());
  // The text of the cells is drawn: the first column holds dark pixels.
  const QRect r = g.vue()->visualRect(g.vue()->model()->index(1, 0));
  // The cell's rectangle is in viewport coordinates while the picture covers the window, so its
  // corner is mapped across before pixels are read.
  const QPoint o = g.vue()->viewport()->mapTo(&fenetre, r.topLeft());
  // The row backgrounds have grey levels above 200, so a threshold of 100 counts the dark strokes
  // of the text and not the fill.
  int sombres = 0;
  for (int x = o.x(); x < o.x() + r.width(); ++x)
    for (int y = o.y(); y < o.y() + r.height(); ++y)
      if (qGray(image.pixel(x, y)) < 100) ++sombres;
  EXPECT_GT(sombres, 20);
  EXPECT_EQ(g.GetText(9, 1), "24");
  EXPECT_EQ(g.GetText(9, 10), "-12");
  const QByteArray dossier = qgetenv("BRALO_CAPTURES");
  if (!dossier.isEmpty()) image.save(QString::fromLocal8Bit(dossier) + "/grille.png");
}

// Apart from the picture not being null, nothing is asserted here: the layout is meant to be
// judged by eye in the saved image.
TEST(CaptureGrille, TypesFusionsEtDebordement) {
  QWidget fenetre;
  fenetre.resize(620, 300);
  Grille g(&fenetre);
  g.setGeometry(10, 10, 600, 280);
  g.setReDraw(false);
  g.setMaxCols(6);
  g.setMaxRows(9);
  g.setColHeaderRows(2);
  g.setRowHeight(-1, 330);
  g.setColWidth(-1, 1300);
  g.SetText(1, 0, "Journée");
  g.SetText(2, 0, "Match");
  g.AddCellSpan(2, 0, 2, 1);
  g.SetText(4, 0, "Joué");
  g.SetText(5, 0, "Poste");
  g.SetText(6, 0, "Fiche");
  for (int c = 1; c <= 6; ++c) g.SetText(c, -999, QString::number(c));
  g.setCol(1);
  g.setRow(-1);
  g.setColMerge(1);
  g.setCol(4);
  g.setCellType(typecellule::caseacocher);
  g.setCol(5);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxList("Gardien\tDéfenseur\tMilieu\tAttaquant");
  g.setCol(6);
  g.setCellType(typecellule::bouton);
  g.setTypeButtonText("Ouvrir");
  g.setAllowCellOverflow(true);
  // Equal days sit next to each other, in runs of 3, 2, 3 and 1, to give the column merge
  // something to join.
  const char* journees[] = {"1", "1", "1", "2", "2", "3", "3", "3", "4"};
  for (int r = 1; r <= 9; ++r) {
    g.SetText(1, r, journees[r - 1]);
    g.SetText(4, r, r % 3 ? "1" : "0");
    g.SetText(5, r, r % 2 ? "Milieu" : "Défenseur");
  }
  // Column 3 stays empty in row 2, leaving room for the long text to spill over; row 4 fills both
  // columns for contrast.
  g.SetText(2, 2, "Un commentaire qui déborde sur la case vide");
  g.SetText(2, 4, "Lens - Lille");
  g.SetText(3, 4, "2 - 1");
  g.setCol(2);
  g.setRow(6);
  g.setTypeHAlign(alignement::droite);
  g.setText("à droite");
  g.setRowsFrozen(1);
  g.setReDraw(true);
  fenetre.show();
  QApplication::processEvents();
  const QImage image = fenetre.grab().toImage();
  ASSERT_FALSE(image.isNull());
  const QByteArray dossier = qgetenv("BRALO_CAPTURES");
  if (!dossier.isEmpty()) image.save(QString::fromLocal8Bit(dossier) + "/types.png");
}

// A heading joined over the two heading rows is one cell on screen, as on
// paper: no line between the rows under it, where a heading beside it keeps
// its line. One joined across two columns keeps that line.
TEST(CaptureGrille, UneFusionDEntetesJointSesRangeesALEcran) {
  struct {
    const char* quoi;
    int nbcol, nblig;
    bool ligne;  // the line between the two heading rows under column 3
  } const cas[] = {{"sur les deux rangées", 1, 2, false}, {"sur deux colonnes", 2, 1, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    QWidget fenetre;
    fenetre.resize(420, 200);
    Grille g(&fenetre);
    g.setGeometry(10, 10, 400, 180);
    g.setMaxCols(4);
    g.setMaxRows(3);
    g.setColHeaderRows(2);
    g.setRowHeight(-1000, 330);
    g.setRowHeight(-999, 330);
    g.setColWidth(-1, 1500);
    g.SetText(3, -1000, "Equipes");
    g.AddCellSpan(3, -1000, c.nbcol, c.nblig);
    fenetre.show();
    QApplication::processEvents();
    QHeaderView* entete = g.vue()->horizontalHeader();
    // The heading is grabbed alone, so section positions serve directly as x in the image.
    const QImage image = entete->grab().toImage();
    // A pixel column near the left edge of a data column's heading: how many of
    // its pixels inside the two rows differ from the one at the top.
    const auto traits = [&](int col) {
      // Sections count from 0 and grid columns from 1. The 4 pixels step clear of the column's
      // left edge.
      const int x = entete->sectionViewportPosition(col - 1) + 4;
      int n = 0;
      // Three pixels are skipped at top and bottom to keep the outer edges out of the count; an
      // unbroken fill gives 0.
      for (int y = 3; y < image.height() - 3; ++y) n += image.pixel(x, y) != image.pixel(x, 3);
      return n;
    };
    // Column 2 is never joined and serves as the control: without it, a heading that drew no lines
    // at all would pass the joined case.
    EXPECT_GT(traits(2), 0) << "the line between the rows under a plain heading";
    EXPECT_EQ(traits(3) > 0, c.ligne);
  }
}

}  // namespace
