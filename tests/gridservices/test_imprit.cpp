// The print set-up: the options turned into the grid's print settings, the
// zoom and the grid given back, printing to PDF.
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "gridservices/fenetregrille.h"
#include "gridservices/imprit.h"
#include "impressions.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "support/apercus.h"
#include "support/repondeur.h"

namespace {

class Imprit : public ChampionnatImpression {
 protected:
  Grille g;
  QPrinter imprimante{QPrinter::ScreenResolution};

  void SetUp() override {
    ChampionnatImpression::SetUp();
    pdf(impression::imprimante(), QString());
    pdf(imprimante, championnat.chemin("impression.pdf"));
    g.setMaxCols(4);
    g.setMaxRows(50);
    for (int c = 1; c <= 4; ++c) g.setColWidth(c, 1865);  // with the 540 of the row headers: 8000
    for (int r = 1; r <= 50; ++r) {
      g.SetText(1, r, QStringLiteral("Equipe %1").arg(r));
      g.SetText(2, r, double(r * 3));
    }
    G().grilleactive = &g;
    G().titreimpr = QStringLiteral("Classement Général");
    G().champimpr = QStringLiteral("Division 1");
  }
  void TearDown() override {
    fenetres::decharger(QStringLiteral("imprit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ChampionnatImpression::TearDown();
  }
  imprit* ouvrir() {
    auto* f = qobject_cast<imprit*>(fenetres::charger(QStringLiteral("imprit")));
    f->fixerImprimante(&imprimante);
    return f;
  }
  static void marquer(Grille& g, int ligne) {
    g.setCol(0);
    g.setRow(ligne);
    g.setCellTag(QStringLiteral("X"));
  }
  std::vector<int> sauts() {
    std::vector<int> s;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      g.setRow(r);
      if (g.RowPageBreak()) s.push_back(r);
    }
    return s;
  }
};

TEST_F(Imprit, EnteteEtPiedDesOptionsInitiales) {
  imprit* f = ouvrir();
  const ReglagesImpression& r = g.reglagesImpression();
  EXPECT_EQ(r.entete, QStringLiteral("/fn\"Times\" /fz\"20\" /fb1 /fi1 /fu0/cClassement Général/n    /cDivision 1/n /n "));
  EXPECT_EQ(r.pied, QStringLiteral("/fn\"Times\" /fz\"10\" /fb0 /fi0 /fu0/l"));
  EXPECT_EQ(f->tx(2)->text(), QStringLiteral("1"));
  // Centred on a portrait A4 page, 8000 twips of columns.
  EXPECT_EQ(r.margegauche, 1453);
  EXPECT_EQ(r.margedroite, 1253);
  EXPECT_EQ(r.margehaut, 1000);
  EXPECT_EQ(r.margebas, 800);
  EXPECT_EQ(r.orientation, 1);
  EXPECT_FALSE(f->margG()->isVisibleTo(f));

  // An empty second line, spacing 3, right-aligned footer with page numbers.
  f->tx(1)->clear();
  f->EspT()->setText(QStringLiteral("3"));
  f->opp(2)->setChecked(true);
  f->txp()->setText(QStringLiteral("Pied "));
  f->chkpage()->setChecked(true);
  f->tx(4)->setText(QStringLiteral("20"));
  f->spag()->setChecked(false);
  f->imprimer(1);  // three pages now, counted for the next application
  f->imprimer(1);
  EXPECT_EQ(r.entete, QStringLiteral("/fn\"Times\" /fz\"20\" /fb1 /fi1 /fu0/cClassement Général/n    /c/n /n /n "));
  EXPECT_EQ(r.pied, QStringLiteral("/fn\"Times\" /fz\"10\" /fb0 /fi0 /fu0/rPied /n /n /p"));
  // An empty title leaves the header as it was.
  f->tx(0)->setText(QStringLiteral("  "));
  f->imprimer(1);
  EXPECT_TRUE(r.entete.contains(QStringLiteral("Classement Général")));
}

TEST_F(Imprit, MargesNonCentreesEtPaysage) {
  imprit* f = ouvrir();
  f->centr()->click();
  EXPECT_TRUE(f->margG()->isVisibleTo(f));
  f->margG()->setText(QStringLiteral("450"));
  f->MargD()->setText(QStringLiteral("abc"));
  f->ori(1)->setChecked(true);
  f->imprimer(1);
  const ReglagesImpression& r = g.reglagesImpression();
  EXPECT_EQ(r.margegauche, 450);
  EXPECT_EQ(r.margedroite, 0);
  EXPECT_EQ(r.orientation, 2);
  EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(Imprit, SautsDePageEtLignesParPage) {
  imprit* f = ouvrir();
  // spag ticked, no mark: spag disabled, the lines-per-page field enabled once there are pages.
  EXPECT_FALSE(f->spag()->isEnabled());
  EXPECT_TRUE(f->spag()->isChecked());
  f->tx(4)->setText(QStringLiteral("20"));
  f->imprimer(1);
  EXPECT_EQ(sauts(), std::vector<int>({21, 41}));
  EXPECT_EQ(f->nbpages(), 3);
  EXPECT_EQ(f->tx(3)->text(), QStringLiteral("3"));
  EXPECT_EQ(f->nbp()->text(), QStringLiteral("Il y a 3 pages à imprimer"));
  EXPECT_TRUE(f->tx(4)->isEnabled());
  EXPECT_TRUE(f->chkpage()->isEnabled());
  // Marked rows take over from the next application: the lines-per-page field is disabled.
  marquer(g, 10);
  f->imprimer(1);
  EXPECT_EQ(sauts(), std::vector<int>({10, 21, 41}));
  f->imprimer(1);
  EXPECT_EQ(sauts(), std::vector<int>({10}));
  EXPECT_TRUE(f->spag()->isEnabled());
  EXPECT_FALSE(f->tx(4)->isEnabled());
}

TEST_F(Imprit, PlageDePagesEtZoneSelectionnee) {
  for (int r : {11, 21, 31, 41}) marquer(g, r);
  imprit* f = ouvrir();
  EXPECT_EQ(f->nbpages(), 5);
  f->tx(2)->setText(QStringLiteral("2"));
  f->tx(3)->setText(QStringLiteral("3"));
  f->imprimer(1);
  const ReglagesImpression& r = g.reglagesImpression();
  EXPECT_EQ(r.genreplage, 3);
  EXPECT_EQ(r.premierepage, 2);
  EXPECT_EQ(r.dernierepage, 3);
  EXPECT_EQ(r.numeropremiere, 2);
  EXPECT_EQ(f->tx(3)->text(), QStringLiteral("5"));  // back to the page count
  g.SetSelection(2, 5, 3, 8);
  f->zone()->setChecked(true);
  f->imprimer(1);
  EXPECT_EQ(r.genreplage, 1);
  EXPECT_EQ(std::tuple(r.col, r.row, r.col2, r.row2), std::tuple(2, 5, 3, 8));
}

TEST_F(Imprit, ZoomSurLaCopieImprimeeSeulement) {
  g.setColWidth(1, 1200);
  g.setRowHeight(3, 300);
  g.setCol(2);
  g.setRow(3);
  g.setFontSize(10);
  g.SetSelection(1, 2, 2, 4);
  const QByteArray avant = fichiergrille::ecrire(g.stock());
  imprit* f = ouvrir();
  const struct {
    const char* zoom;
    double largeur, hauteur, police;
  } cas[] = {{"100", 1200, 300, 10}, {"50", 600, 150, 5}, {"200", 2400, 600, 20}, {"75", 900, 225, 7.5}};
  for (const auto& c : cas) {
    f->zoomp()->setText(QString::fromLatin1(c.zoom));
    f->zoomm();
    EXPECT_EQ(g.ColWidth(1), c.largeur) << c.zoom;
    EXPECT_EQ(g.RowHeight(3), c.hauteur) << c.zoom;
    EXPECT_EQ(g.ColWidth(0), 540 * c.largeur / 1200) << c.zoom;  // the row headers too
    g.setCol(2);
    g.setRow(3);
    EXPECT_EQ(g.FontSize(), c.police) << c.zoom;
    f->zoomq();
    EXPECT_EQ(fichiergrille::ecrire(g.stock()), avant) << c.zoom;
    EXPECT_EQ(g.SelBlockRow2(), 4);
  }
  // Twice the page-break box at 50: the grid is as it was after each.
  f->zoomp()->setText(QStringLiteral("50"));
  for (int k = 0; k < 2; ++k) QTest::mouseClick(f->spag(), Qt::LeftButton);
  EXPECT_EQ(fichiergrille::ecrire(g.stock()), avant);
  // Printing at 200 prints the scaled grid and gives the grid back.
  f->zoomp()->setText(QStringLiteral("200"));
  f->lancer();
  EXPECT_TRUE(championnat.lire("impression.pdf").startsWith("%PDF"));
  EXPECT_EQ(fichiergrille::ecrire(g.stock()), avant);
  // Closing without an activation (the preview-only use) gives it back too.
  f->imprimer(1);
  EXPECT_EQ(g.ColWidth(1), 2400);
  fenetres::decharger(QStringLiteral("imprit"));
  EXPECT_EQ(fichiergrille::ecrire(g.stock()), avant);
  EXPECT_EQ(G().grilleactive, nullptr);
  EXPECT_TRUE(g.ReDraw());
}

TEST_F(Imprit, ControlesDuZoom) {
  imprit* f = ouvrir();
  f->ah()->setValue(150);
  EXPECT_EQ(f->zoomp()->text(), QStringLiteral("150"));
  QTest::mouseClick(f->lbz(1), Qt::LeftButton);
  EXPECT_EQ(f->zoomp()->text(), QStringLiteral("100"));
  EXPECT_EQ(f->ah()->value(), 100);
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->zoomp()->setFocus();
  f->zoomp()->selectAll();
  QTest::keyClicks(f->zoomp(), QStringLiteral("350"));  // typed
  QTest::keyClick(f->zoomp(), Qt::Key_Return);  // leaves the field, which clamps
  EXPECT_EQ(f->zoomp()->text(), QStringLiteral("200"));
  EXPECT_EQ(f->ah()->value(), 200);
}

TEST_F(Imprit, PolicesChoisiesOuAnnulees) {
  imprit* f = ouvrir();
  RepondeurScripte r;
  ui::Reponse choisie;
  ui::Police p;
  p.police = QFont(QStringLiteral("Arial"));
  p.police.setPointSizeF(14);
  p.souligne = true;
  choisie.police = p;
  r.attendre({ui::Boite::ChoixPolice, QString(), ui::Reponse{}, {}});
  r.attendre({ui::Boite::ChoixPolice, QString(), choisie, {}});
  f->choisirpolice(3);
  EXPECT_EQ(f->policetitre(), QStringLiteral("/fn\"Times New Roman\" /fz\"20\" /fb1 /fi1 /fu0"));
  f->choisirpolice(4);
  EXPECT_EQ(f->policepied(), QStringLiteral("/fn\"Arial\" /fz\"14\" /fb0 /fi0 /fu1"));
  f->imprimer(1);
  EXPECT_TRUE(g.reglagesImpression().pied.startsWith(QStringLiteral("/fn\"Arial\" /fz\"14\"")));
}

// The printed copy read back: cut at the marked row, the footer on each page,
// the coloured cell drawn. The pages are kept when BRALO_APERCUS names a folder.
TEST_F(Imprit, PageImpriméeEnImage) {
  marquer(g, 26);
  g.setCol(1);
  g.setRow(1);
  g.setBackColor(couleurs::rgb(255, 255, 192));
  imprit* f = ouvrir();
  f->txp()->setText(QStringLiteral("Saison 2026"));
  f->chkpage()->setChecked(true);
  f->imprimer(1);
  f->lancer();
  photographier(f, QStringLiteral("imprit.png"));
  const QString pdf = championnat.chemin("impression.pdf");
  QProcess texte;
  texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(texte.waitForFinished(120000));
  const QStringList pages = QString::fromUtf8(texte.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Classement Général")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Equipe 25")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Equipe 26")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Equipe 26")));
  for (const QString& p : pages) EXPECT_TRUE(p.contains(QStringLiteral("Saison 2026")));
  const QString base = championnat.chemin("page");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                 QStringLiteral("-singlefile"), pdf, base});
  const QImage image(base + QStringLiteral(".png"));
  ASSERT_FALSE(image.isNull());
  bool jaune = false;
  for (int y = 0; y < image.height() && !jaune; ++y)
    for (int x = 0; x < image.width() && !jaune; ++x) jaune = image.pixel(x, y) == qRgb(255, 255, 192);
  EXPECT_TRUE(jaune);
  const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
  if (dossier.isEmpty()) return;
  QFile::copy(pdf, dossier + "/impression.pdf");
  QFile::copy(base + QStringLiteral(".png"), dossier + "/page.png");
}

}  // namespace

// Two prints in turn: the second starts from its own caller's grid, texts and
// options; the file named in the printer's set-up stays the one proposed.
TEST_F(Imprit, ChaqueAppelantPartDeSesReglages) {
  Grille g2;
  g2.setMaxCols(2);
  g2.setMaxRows(3);
  RepondeurScripte r;
  // The user names a PDF file in the printer's set-up, as the print dialog lets him.
  r.attendre({ui::Boite::Modale, "imprit", {}, [this](const ui::Boite&, QDialog*) {
                impression::imprimante().setOutputFileName(championnat.chemin("premier.pdf"));
              }});
  cyclegrilles::imprimer(
      &g, {},
      [](QWidget* w) {
        auto* f = qobject_cast<imprit*>(w);
        f->ori(1)->setChecked(true);
        f->tx(0)->setText(QStringLiteral("Premier"));
        f->grille()->setChecked(false);
      },
      QStringLiteral("imprit"));
  EXPECT_EQ(impression::imprimante().outputFileName(), championnat.chemin("premier.pdf"));

  r.attendre({ui::Boite::Modale, "imprit", {}, {}});
  bool vu = false;
  cyclegrilles::imprimer(
      &g2, {.titre = QStringLiteral("Second")},
      [&](QWidget* w) {
        auto* f = qobject_cast<imprit*>(w);
        vu = true;
        EXPECT_TRUE(f->ori(0)->isChecked());
        EXPECT_EQ(f->tx(0)->text(), QStringLiteral("Second"));
        EXPECT_TRUE(f->grille()->isChecked());
        EXPECT_EQ(G().grilleactive, &g2);
        // Its options went onto its own grid.
        EXPECT_TRUE(g2.reglagesImpression().entete.contains(QStringLiteral("Second")));
      },
      QStringLiteral("imprit"));
  EXPECT_TRUE(vu);
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("imprit")));
  EXPECT_EQ(G().grilleactive, &g);
}

// Previews in turn, none unloaded by hand: each shows the pages as they print at
// the moment it is asked, from a direct showing, another window's, or the
// set-up's « Aperçu avant Impression ».
TEST_F(Imprit, ChaqueApercuMontreLaPageDuMoment) {
  Grille autre;
  autre.setMaxCols(2);
  autre.setMaxRows(3);
  autre.SetText(1, 1, QStringLiteral("Autre fenêtre"));
  struct Cas {
    const char* nom;
    Grille* grille;
    const char* texte;  // written in the grid's first cell before asking
    bool parlereglage;  // through the set-up's button
  } const cas[] = {{"direct", &g, "Premier", false},
                   {"autre", &autre, "Second", false},
                   {"reglage", &g, "Troisième", true},
                   {"direct-encore", &g, "Quatrième", false}};
  std::vector<std::vector<QImage>> vues;
  RepondeurScripte r;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.grille->SetText(1, 1, QString::fromUtf8(c.texte));
    const auto comparer = [&](const ui::Boite&, QDialog* f) {
      vues.push_back(apercus::commelimpression(f, championnat.racine(), QString::fromLatin1(c.nom)));
    };
    if (c.parlereglage) {
      r.attendre({ui::Boite::Modale, "imprit", {}, [](const ui::Boite&, QDialog* f) { qobject_cast<imprit*>(f)->apercuavant(); }});
      r.attendre({ui::Boite::Modale, "apercu", {}, comparer});
    } else {
      r.attendre({ui::Boite::Modale, "apercu", {}, comparer});
    }
    cyclegrilles::imprimer(c.grille, {}, {}, QString::fromLatin1(c.parlereglage ? "imprit" : "apercu"));
  }
  ASSERT_EQ(vues.size(), std::size(cas));
  // Each moment printed something of its own.
  for (size_t i = 1; i < vues.size(); ++i) EXPECT_FALSE(vues[i] == vues[i - 1]) << cas[i].nom;
}
