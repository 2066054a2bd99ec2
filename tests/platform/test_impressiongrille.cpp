// The grid's print: header and footer codes, pages, ranges, and a real PDF.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/grille/enteteimpression.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "support/dossiertemp.h"
#include "support/impression.h"
#include "support/imprimantepdf.h"
#include "support/repondeur.h"

namespace {

// In twentieths of a point: divided by 20, as the image tests below do, it gives 595 by 841 pixels
// at 72 dpi. Margins and column widths are compared with it in the same unit.
const QSizeF a4(11906, 16838);

TEST(EnteteImpression, TitreEtPiedDuReglageInitial) {
  // Three /n make four lines. The zone chosen by /c carries over a line end, so the blanks typed
  // before the second /c still count as centred text.
  const auto h = enteteimpression::analyser(QStringLiteral(
      "/fn\"Times\" /fz\"20\" /fb1 /fi1 /fu0/cClassement Général/n    /cDivision 1/n /n "));
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(enteteimpression::texte(h[0], 1, 1), QStringLiteral("Classement Général"));
  EXPECT_EQ(enteteimpression::texte(h[0], 0, 1), QString());  // the blanks between font codes print nothing
  EXPECT_EQ(enteteimpression::texte(h[1], 1, 1), QStringLiteral("    Division 1"));
  EXPECT_EQ(enteteimpression::texte(h[3], 1, 1), QStringLiteral(" "));
  const QFont& f = h[0].zones[1].front().police;
  EXPECT_EQ(f.family(), QStringLiteral("Times"));
  EXPECT_EQ(f.pointSizeF(), 20);
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
  EXPECT_FALSE(f.underline());
  EXPECT_EQ(h[3].police.pointSizeF(), 20);  // empty lines keep the font's height

  // The font change at /fu1 splits the right zone into runs: texte joins them, while back()
  // reaches the underlined one alone.
  const auto p = enteteimpression::analyser(
      QStringLiteral("/fn\"Times\" /fz\"10\" /fb0 /fi0 /fu0/rPied /fu1souligné/n /n /p"));
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(enteteimpression::texte(p[0], 2, 7), QStringLiteral("Pied souligné"));
  EXPECT_TRUE(p[0].zones[2].back().police.underline());
  // The page number is put in for /p when texte is called, so one analysis can serve every page.
  EXPECT_EQ(enteteimpression::texte(p[2], 2, 7), QStringLiteral(" 7"));
  // A slash that starts no code prints.
  EXPECT_EQ(enteteimpression::texte(enteteimpression::analyser(QStringLiteral("1/2 /x/")).front(), 0, 1),
            QStringLiteral("1/2 /x/"));
}

// GoogleTest builds a new fixture for each test, so breaks, widths and settings changed in one
// never reach the next.
struct Pages : ::testing::Test {
  Grille g;
  ReglagesImpression r;
  void SetUp() override {
    g.setMaxCols(3);
    g.setMaxRows(50);
    for (int l = 1; l <= 50; ++l) g.SetText(1, l, QStringLiteral("Ligne %1").arg(l));
    r.margehaut = 1000;
    r.margebas = 800;
  }
  // The first data row (from 1) of each page.
  std::vector<int> debuts(const MiseEnPage& m) {
    std::vector<int> d;
    for (int p = 0; p < m.nombrePages(); ++p) {
      const auto l = m.lignes(p);
      // Holds only while row 0 is printed; without it l[1] would be the page's second data row. A
      // page with nothing but the header gives -1.
      d.push_back(l.size() > 1 ? l[1] : -1);  // row 0 is the repeated header row
    }
    return d;
  }
};

TEST_F(Pages, SautsDePageEtPlages) {
  for (int l : {21, 41}) {
    // setRow picks the row that setRowPageBreak then acts on. The break falls before that row, so
    // 21 and 41 open the second and third pages.
    g.setRow(l);
    g.setRowPageBreak(true);
  }
  MiseEnPage m(g.stock(), r, a4);
  EXPECT_EQ(debuts(m), std::vector<int>({1, 21, 41}));
  EXPECT_EQ(m.lignes(1).front(), 0);
  EXPECT_EQ(m.pagesImprimees(), std::vector<int>({0, 1, 2}));

  // The page range counts from 1 and pagesImprimees from 0, so 2 to 3 becomes {1, 2}.
  r.genreplage = 3;
  r.premierepage = 2;
  r.dernierepage = 3;
  r.numeropremiere = 2;
  MiseEnPage plage(g.stock(), r, a4);
  EXPECT_EQ(plage.nombrePages(), 3);  // the count stays the sheet's
  EXPECT_EQ(plage.pagesImprimees(), std::vector<int>({1, 2}));
  // Numbering starts at the first page printed: index 1 gets 2, not the 3 it would have if the
  // sheet's first page took numeropremiere.
  EXPECT_EQ(plage.numero(1), 2);
  EXPECT_EQ(plage.numero(2), 3);

  // A block of cells takes its header row and column along, and the page range still set from
  // above no longer counts.
  r.genreplage = 1;
  r.col = 2;
  r.col2 = 3;
  r.row = 10;
  r.row2 = 12;
  MiseEnPage bloc(g.stock(), r, a4);
  ASSERT_EQ(bloc.nombrePages(), 1);
  EXPECT_EQ(bloc.lignes(0), std::vector<int>({0, 10, 11, 12}));
  EXPECT_EQ(bloc.colonnes(0), std::vector<int>({0, 2, 3}));
}

TEST_F(Pages, LignesQuiDebordentCacheesEtZoneUtilisee) {
  g.setMaxRows(200);
  g.setRow(5);
  g.setRowHidden(true);
  r.enteteslignes = false;
  MiseEnPage m(g.stock(), r, a4);
  EXPECT_GT(m.nombrePages(), 1);
  const auto l = m.lignes(0);
  EXPECT_EQ(std::count(l.begin(), l.end(), 5), 0);
  EXPECT_EQ(m.colonnes(0).front(), 1);
  // Rows after the last text only print with the empty areas.
  const int toutes = m.nombrePages();
  r.zoneutilisee = true;
  EXPECT_EQ(MiseEnPage(g.stock(), r, a4).nombrePages(), 1);
  EXPECT_LT(1, toutes);
}

TEST_F(Pages, ColonnesTropLarges) {
  // Column -1 stands for all of them. Three times 5000 exceeds the paper's 11906, while two fit,
  // so column 3 goes to a second page with the header column repeated.
  g.setColWidth(-1, 5000);
  r.automatique = false;
  MiseEnPage coupe(g.stock(), r, a4);
  EXPECT_EQ(coupe.nombrePages(), 2);
  EXPECT_EQ(coupe.colonnes(1), std::vector<int>({0, 3}));
  r.automatique = true;
  EXPECT_EQ(MiseEnPage(g.stock(), r, a4).nombrePages(), 1);
}

TEST_F(Pages, ImpressionPdfSansImprimante) {
  DossierTemp d;
  QPrinter p(QPrinter::ScreenResolution);
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setPageSize(QPageSize(QPageSize::A4));
  p.setOutputFileName(d.chemin("grille.pdf"));
  g.setRow(30);
  g.setRowPageBreak(true);
  // Copies the whole settings, so the header and footer have to be set after it or they would be
  // overwritten.
  g.reglagesImpression() = r;
  g.reglagesImpression().entete = QStringLiteral("/fn\"Times\" /fz\"20\" /fb1 /fi1 /fu0/cClassement");
  g.reglagesImpression().pied = QStringLiteral("/l/p");
  ASSERT_EQ(impression::imprimer(g, &p), impression::Issue::imprimee);
  const QByteArray pdf = d.lire("grille.pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // The newline or blank after "Page" keeps the PDF's "/Type /Pages" tree node out of the count.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2);
  EXPECT_EQ(impression::nombrepages(g, p), 2);
}

// A grid printed lying down lays the program's printer down too, once the
// print goes ahead: cancelled in its file box, it leaves the printer upright.
TEST_F(Pages, LOrientationDeLaGrilleDevientCelleDeLImprimanteQuandElleSImprime) {
  DossierTemp d;
  const SansImprimante sans;
  r.orientation = 2;
  g.reglagesImpression() = r;
  RepondeurScripte rep;
  rep.fichier(ui::Boite::FichierEnregistrer, QString());
  EXPECT_EQ(impression::imprimer(g), impression::Issue::annulee);
  // Checked between the two prints, because laying the printer down before the file box is
  // answered would already show here.
  EXPECT_EQ(impression::imprimante().pageLayout().orientation(), QPageLayout::Portrait);
  rep.fichier(ui::Boite::FichierEnregistrer, d.chemin("grille.pdf"));
  ASSERT_EQ(impression::imprimer(g), impression::Issue::imprimee);
  EXPECT_EQ(impression::imprimante().pageLayout().orientation(), QPageLayout::Landscape);
  const QImage page = pagepdf(d.chemin("grille.pdf"));
  EXPECT_GT(page.width(), page.height());
}

}  // namespace

// Centred across the paper: as far from the left edge as from the right, margins set or not.
TEST_F(Pages, UnTableauCentreLEstEntreLesDeuxBords) {
  g.setMaxRows(3);
  g.setColWidth(-1, 2000);
  r.quadrillage = false;
  r.entetescolonnes = r.enteteslignes = false;
  r.centre = true;
  // Centring between these margins instead of the paper's edges would shift the table by (300 -
  // 100) / 2 = 100, or 5 pixels, beyond the tolerance of 2.
  r.margegauche = 300;  // what the set-up's own arithmetic left there is not the centring
  r.margedroite = 100;
  MiseEnPage m(g.stock(), r, a4);
  QImage page(int(a4.width() / 20), int(a4.height() / 20), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  m.peindre(p, 0, 72);
  p.end();
  // Starting values that cross make a page without dark pixels fail the ASSERT_GE instead of
  // passing as centred.
  int gauche = page.width(), droite = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 64) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_GE(droite, gauche);
  EXPECT_NEAR(gauche, page.width() - 1 - droite, 2);
}

namespace {

QImage premierepage(const Grille& g, const ReglagesImpression& r) {
  // The layout is built anew at each call, so a change made to the grid between two calls shows in
  // the image.
  MiseEnPage m(g.stock(), r, a4);
  QImage page(int(a4.width() / 20), int(a4.height() / 20), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  m.peindre(p, 0, 72);
  return page;
}

}  // namespace

TEST_F(Pages, UnTexteQuiDebordeSImprimeSurSesVoisinesVides) {
  g.setMaxRows(2);
  // 1000 is 50 pixels here, too narrow for the text, and columns 2 and 3 are empty to receive the
  // rest.
  g.setColWidth(-1, 1000);
  g.SetText(1, 1, "Un texte plus long");
  g.SetText(1, 2, "");
  r.quadrillage = false;
  r.entetescolonnes = r.enteteslignes = false;
  auto encre = [&] {
    const QImage page = premierepage(g, r);
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 128) ++n;
    return n;
  };
  // Cut at its cell's edge, then whole: "plus long" adds its ink.
  const int coupe = encre();
  g.setAllowCellOverflow(true);
  // The margin of 20 pixels keeps a slight difference in drawing from passing for the missing
  // words.
  EXPECT_GT(encre(), coupe + 20);
}
