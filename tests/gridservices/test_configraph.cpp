// The chart settings window on the chart handed over in graphactif.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "gridservices/configraph.h"
#include "graphiques.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/palette.h"
#include "support/ecrituresbrutes.h"
#include "support/imprimantepdf.h"
#include "support/repondeur.h"

namespace {

// The fixture hangs the settings window on a real chart: SetUp fills the chart's model and
// publishes it in G().graphactif, and ouvrir() then builds the window from that state. The tests
// act through the widgets and read the outcome back from the model, from the parameter and logo
// files, or from a printed page. Anything the window must find when it opens therefore has to be
// set before ouvrir().
class Configraph : public Graphiques {
 protected:
  void SetUp() override {
    Graphiques::SetUp();
    graphique = new Graphique;
    m().fixerType(6);
    m().fixerNombrePoints(3);
    m().fixerTitre("Titre");
    m().fixerTitreBas("Pied");
    m().fixerTitreGauche("Buts");
    // The window is given no chart as an argument, so this must be set before ouvrir() constructs
    // it.
    G().graphactif = graphique;
  }
  // The window works on the chart, so it is deleted first. Deleting f is harmless when a test
  // never opened a window, since it is then null.
  void TearDown() override {
    delete f;
    delete graphique;
    Graphiques::TearDown();
  }
  // Each call throws away the previous window and builds a new one, so a test can change the type,
  // the tag or the buffer and see the controls worked out again. Pointers to widgets of the
  // earlier window die with it.
  configraph* ouvrir() {
    delete f;
    f = new configraph;
    return f;
  }
  ModeleGraphique& m() { return graphique->modele(); }
  // Sends a full press and release to a widget, for the swatches and the orientation label, which
  // the tests do not drive through click().
  static void relacher(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // A background colour and a picture, that a print must leave as they are.
  QString fondetimage() {
    QImage i(4, 4, QImage::Format_RGB32);
    i.fill(Qt::green);
    i.save(appli.chemin("Pelouse.bmp"));
    m().fixerFond(4);
    m().fixerImage(appli.chemin("Pelouse.bmp"));
    return appli.chemin("Pelouse.bmp");
  }
  QByteArray logo() { return appli.lire("LOGO_.BRL"); }
  // Reads record 3 from PARA.BRL each time, so a test sees what was stored and not what a buffer
  // in memory holds.
  ParaRec record3() { return record<ParaRec>(championnat, "PARA.BRL", 3); }

  Graphique* graphique = nullptr;
  configraph* f = nullptr;
};

}  // namespace

TEST_F(Configraph, EtatALOuverture) {
  ouvrir();
  EXPECT_EQ(f->windowTitle(), "Configuration des graphiques");
  EXPECT_EQ(f->l()->currentItem()->text(), "Fond");
  EXPECT_FALSE(f->btt(5)->isHidden());
  EXPECT_EQ(f->cadrecouleurs()->title(), "Couleurs et textures");
  for (int j = 0; j < 16; ++j)
    EXPECT_EQ(f->coul(j)->palette().color(QPalette::Window), graphique::couleurpalette(j)) << j;
  EXPECT_EQ(graphique::couleurpalette(12), QColor(255, 0, 0));
  EXPECT_EQ(f->tx(0)->text(), "Titre");
  EXPECT_EQ(f->tx(1)->text(), "Pied");
  EXPECT_EQ(f->tx(2)->text(), "Buts");
  EXPECT_TRUE(f->chkg()->isChecked());
  // With no orientation chosen at opening, the title test can check which direction is taken by
  // default.
  EXPECT_FALSE(f->sens(0)->isChecked() || f->sens(1)->isChecked());
  // Positions and sliders are paired by index, so both lists must keep the same order: rotation 3,
  // elevation 0, then the four pers sliders.
  const int positions[] = {3, 0, 140, 20, 70, 20};
  const QSlider* glissieres[] = {f->rotate(), f->elevatio(), f->pers(0), f->pers(1), f->pers(2), f->pers(3)};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(glissieres[k]->value(), positions[k]) << k;
  EXPECT_EQ(f->lbp()->text(), "Portrait");
  EXPECT_FALSE(f->img(0)->isHidden());
  EXPECT_TRUE(f->img(1)->isHidden());
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(f->chki(k)->isChecked());
  EXPECT_TRUE(f->op2(0)->isChecked());
  EXPECT_TRUE(f->chkhlp()->isChecked());
  // A line chart that is not the result curves: values on points offered, thickness buttons shown.
  EXPECT_TRUE(f->chkl()->isEnabled());
  EXPECT_FALSE(f->chkl()->isChecked());
  EXPECT_FALSE(f->hlp(0)->isHidden());
  EXPECT_FALSE(f->fr()->isEnabled());
  f->show();
  garder(f, "configraph.png");
}

// Types 2, 4, 13 and 14 enable the view frame, while only type 6 shows the thickness buttons. The
// values box depends on type and tag: it is refused for type 6 tagged "Courbes" but offered for
// "courbes", so the tag comparison is case sensitive, and type 7 gets it even with "Courbes".
TEST_F(Configraph, ControlesSelonLeType) {
  struct Cas {
    int type;
    const char* tag;
    bool vue, epaisseur, chiffres;
  };
  for (const Cas& c : {Cas{2, "", true, false, false}, Cas{4, "", true, false, false}, Cas{13, "", true, false, false},
                       Cas{14, "", true, false, false}, Cas{3, "", false, false, false},
                       Cas{6, "Courbes", false, true, false}, Cas{6, "courbes", false, true, true},
                       Cas{7, "Courbes", false, false, true}}) {
    // Type and tag go in before the window is rebuilt, because the controls are checked as they
    // stand right after opening.
    m().fixerType(c.type);
    m().fixerTag(c.tag);
    ouvrir();
    EXPECT_EQ(f->fr()->isEnabled(), c.vue) << c.type;
    EXPECT_EQ(!f->hlp(1)->isHidden(), c.epaisseur) << c.type << c.tag;
    EXPECT_EQ(!f->Label1()->isHidden(), c.epaisseur) << c.type;
    EXPECT_EQ(f->chkl()->isEnabled(), c.chiffres) << c.type << c.tag;
  }
}

TEST_F(Configraph, EpaisseurEtEtiquettes) {
  m().fixerTag("Courbes");
  m().fixerEpaisseur(1);
  ouvrir();
  // hlp(0) thins the line by one and hlp(1) thickens it. From 1 the first click gives 0; the next
  // click counts that 0 as 3 and so gives 2.
  f->hlp(0)->click();
  EXPECT_EQ(m().epaisseur(), 0);
  EXPECT_EQ(record3()[40], Valeur::entier(0));
  f->hlp(0)->click();
  EXPECT_EQ(m().epaisseur(), 2) << "0 counts as 3";
  EXPECT_EQ(record3()[40], Valeur::entier(2));
  // Storing the thickness goes through record 3, but the shared buffer must hold record 1
  // afterwards. The 90 in field 60 tells record 1 apart.
  EXPECT_EQ(G().enrpara[60].versentier(), 90) << "record 1 back in the buffer";
  // Set straight on the model, so the file still holds 2. The click cannot go above 31, yet it
  // writes that 31 to record 3.
  m().fixerEpaisseur(31);
  f->hlp(1)->click();
  EXPECT_EQ(m().epaisseur(), 31);
  EXPECT_EQ(record3()[40], Valeur::entier(31));

  // Any other tag, even "courbes": the chart changes, the parameters do not.
  m().fixerTag("courbes");
  f->hlp(1)->click();
  f->hlp(1)->click();
  EXPECT_EQ(m().epaisseur(), 31);
  // From 5 the click gives 6 on the chart, while record 3 keeps the 31 written earlier under the
  // tag "Courbes".
  m().fixerEpaisseur(5);
  f->hlp(1)->click();
  EXPECT_EQ(m().epaisseur(), 6);
  EXPECT_EQ(record3()[40], Valeur::entier(31));

  m().fixerModeEtiquettes(0);
  QVector<int> modes;
  for (int i = 0; i < 4; ++i) {
    // The label button steps through four modes and wraps: 0, 1, 2, 3, then 0 again.
    f->hlp(2)->click();
    modes << m().modeEtiquettes();
  }
  EXPECT_EQ(modes, (QVector<int>{1, 2, 3, 0}));
}

TEST_F(Configraph, PastilleDuFondStockeeDansLeDessinDAccueil) {
  // Slots 44 and 45 stand at offset 311 of the default record ("11" then "15").
  const QByteArray avant = logo();
  // A text slot takes six bytes here: 08 00 for its kind, 02 00 for its length, then two
  // characters. Slot 44 thus covers 311 to 316 and slot 45 covers 317 to 322.
  ASSERT_EQ(avant.mid(311, 12), hex("08 00 02 00 31 31 08 00 02 00 31 35"));
  // A picture is put on the chart first, so that the click on a swatch can be seen to remove it as
  // well as set the colour.
  m().fixerImage(appli.chemin("ancien.bmp"));
  ouvrir();
  relacher(f->coul(12));
  EXPECT_EQ(m().image(), "");
  EXPECT_EQ(m().fond(), 12);
  // Another chart: slot 45 becomes the Integer 12; slot 44 and what follows are kept.
  const QByteArray apres = logo();
  EXPECT_EQ(apres.mid(311, 10), hex("08 00 02 00 31 31 02 00 0C 00"));
  // An Integer slot takes four bytes instead of six, so everything after slot 45 moves up by two:
  // what began at 323 now begins at 321.
  EXPECT_EQ(apres.mid(321, 200), avant.mid(323, 200));
  EXPECT_EQ(G().dblclic, -1);

  // The result curves: slot 44.
  m().fixerTag("Courbes");
  relacher(f->coul(3));
  // Both slots are Integers now, 3 in slot 44 and the earlier 12 in slot 45, eight bytes together.
  EXPECT_EQ(logo().mid(311, 8), hex("02 00 03 00 02 00 0C 00"));

  // Other elements leave the stored background alone.
  f->l()->setCurrentRow(3);
  EXPECT_TRUE(f->btt(5)->isHidden());
  EXPECT_EQ(f->cadrecouleurs()->title(), "Couleurs");
  relacher(f->coul(9));
  EXPECT_EQ(m().couleurTexte(graphique::element::axes), 9);
  f->l()->setCurrentRow(1);
  relacher(f->coul(7));
  EXPECT_EQ(m().cage(), 7);
  f->l()->setCurrentRow(5);
  relacher(f->coul(4));
  EXPECT_EQ(m().couleurTexte(graphique::element::titrehaut), 4);
  EXPECT_EQ(logo().mid(311, 8), hex("02 00 03 00 02 00 0C 00"));

  // Closing lets go of the shared chart pointer but undoes nothing: the chart keeps the last
  // background, 3, and the cage colour, 7.
  f->close();
  EXPECT_TRUE(G().graphactif.isNull());
  EXPECT_EQ(m().fond(), 3);
  EXPECT_EQ(m().cage(), 7);
}

// chki(2) is greyed when the background is white, colour 15, and the stored slot reads "15". The
// default logo record already holds that text, so the box is greyed at opening; 14 frees it and 15
// greys it again, although the slot now holds an Integer.
TEST_F(Configraph, FondBlancPourLImpression) {
  m().fixerFond(15);
  ouvrir();
  EXPECT_FALSE(f->chki(2)->isEnabled()) << "white and stored \"15\"";
  relacher(f->coul(14));
  EXPECT_TRUE(f->chki(2)->isEnabled());
  relacher(f->coul(15));
  EXPECT_FALSE(f->chki(2)->isEnabled()) << "the stored Integer 15 reads as \"15\"";
}

TEST_F(Configraph, ImageDeFond) {
  QImage i(4, 4, QImage::Format_RGB32);
  i.fill(Qt::green);
  i.save(appli.chemin("Pelouse.bmp"));
  m().fixerFond(4);
  ouvrir();
  {
    RepondeurScripte r;
    // An empty path stands for a cancelled file question.
    r.fichier(ui::Boite::FichierOuvrir, QString());
    f->btt(5)->click();
    EXPECT_EQ(r.vues[0].defaut, "") << "a stored colour is no file name";
    EXPECT_EQ(r.vues[0].titre, "BRALO-II");
  }
  EXPECT_EQ(G().enrlogo[45].verstexte(), "15") << "cancelled: nothing stored";
  EXPECT_EQ(m().image(), "");
  {
    RepondeurScripte r;
    // The spaces around the path check that the answer is trimmed before it is used and stored.
    r.fichier(ui::Boite::FichierOuvrir, " " + appli.chemin("Pelouse.bmp") + " ");
    f->btt(5)->click();
  }
  EXPECT_EQ(m().image(), appli.chemin("Pelouse.bmp"));
  EXPECT_EQ(m().modeImage(), 2);
  EXPECT_EQ(m().optionImage(), 1);
  // The path goes into slot 45, the same slot that holds the background colour, and it is read
  // back from the file here.
  EXPECT_EQ(record<LogoRec>(appli, "LOGO_.BRL", 1)[45].verstexte(), appli.chemin("Pelouse.bmp"));
  {
    // The stored picture is offered next time; a metafile cannot be drawn here.
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, appli.chemin("vieux.wmf"));
    r.message("n'a pas été trouvée ou n'est pas conforme.");
    f->btt(5)->click();
    EXPECT_EQ(r.vues[0].defaut, appli.chemin("Pelouse.bmp"));
  }
  // With textures at 0 the same button shows a message box titled "Textures" instead of asking for
  // a file.
  G().enrreglages.memoireseule().textures() = 0;
  RepondeurScripte r;
  r.message("Si vous désirez définir des textures ou des couleurs");
  f->btt(5)->click();
  EXPECT_EQ(r.vues[0].titre, "Textures");
}

TEST_F(Configraph, TitresEtLegendeDeLAxe) {
  ouvrir();
  f->show();
  f->activateWindow();
  // Qt gives keyboard focus only within an active window, so the hasFocus() checks below would
  // mean nothing without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->tx(0)->setFocus();
  // Selecting the old text first makes the typing replace "Titre" instead of adding to it.
  f->tx(0)->selectAll();
  QTest::keyClicks(f->tx(0), "Nouveau titre");  // typed
  QTest::keyClick(f->tx(0), Qt::Key_Return);
  EXPECT_EQ(m().titre(), "Nouveau titre");
  EXPECT_TRUE(f->tx(1)->hasFocus());
  QTest::keyClick(f->tx(1), Qt::Key_Return);
  // Set to 0 beforehand so that the 1 found after Return shows that validating the left title
  // applied the orientation.
  m().fixerOrientationTitreGauche(0);
  f->tx(2)->selectAll();
  QTest::keyClicks(f->tx(2), "Points");  // typed
  QTest::keyClick(f->tx(2), Qt::Key_Return);
  // Return goes from one title box to the next, and from the last back to the first.
  EXPECT_TRUE(f->tx(0)->hasFocus());
  EXPECT_EQ(m().titreGauche(), "Points");
  EXPECT_EQ(m().orientationTitreGauche(), 1) << "neither button chosen: vertical";
  f->sens(0)->click();
  EXPECT_EQ(m().orientationTitreGauche(), 0);

  // The grid box is ticked at opening and the values box is not, so one click turns the grid off
  // and the other turns the values on.
  f->chkg()->click();
  EXPECT_EQ(m().codeGrille(), 0);
  f->chkl()->click();
  EXPECT_TRUE(m().valeursSurPoints());
}

TEST_F(Configraph, VueEnRelief) {
  // Type 4 is one of the types that enable the view frame; the fixture's type 6 leaves it
  // disabled.
  m().fixerType(4);
  ouvrir();
  f->rotate()->setValue(-40);
  f->elevatio()->setValue(30);
  f->pers(0)->setValue(180);
  EXPECT_EQ(m().rotation(), -40);
  EXPECT_EQ(m().elevation(), 30);
  // The sliders count from 0 and the chart's deformations from 1, so pers(0) drives deformation(1)
  // and pers(2) drives deformation(3).
  EXPECT_EQ(m().deformation(1), 180);
  // The reset button has values of its own, rotation 0 and deformations 100 and 50, and not the
  // positions a new chart opens with. The sliders have to follow the chart back.
  f->btt(4)->click();
  EXPECT_EQ(m().rotation(), 0);
  EXPECT_EQ(m().deformation(1), 100);
  EXPECT_EQ(m().deformation(3), 50);
  EXPECT_EQ(f->pers(2)->value(), 50);
}

TEST_F(Configraph, ImprimerPuisRemettreLeFond) {
  const QString image = fondetimage();
  ouvrir();
  QPrinter p;
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(championnat.chemin("graphique.pdf"));
  f->fixerImprimante(&p);
  // One click on the label turns Portrait into Paysage and shows the second page image. The choice
  // belongs to the window, and the PDF page must come out wider than it is high.
  relacher(f->lbp());
  EXPECT_EQ(f->lbp()->text(), "Paysage");
  EXPECT_FALSE(f->img(1)->isHidden());
  f->btt(2)->click();
  EXPECT_TRUE(championnat.lire("graphique.pdf").startsWith("%PDF"));
  EXPECT_GT(pagepdf(championnat.chemin("graphique.pdf")).width(), pagepdf(championnat.chemin("graphique.pdf")).height());
  EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait) << "the printer keeps its own";
  EXPECT_EQ(m().fond(), 4);
  EXPECT_EQ(m().image(), image);
}

// Without a printer the chart goes to a PDF file the user names, as every print
// does; the question comes before the chart changes its look, and a cancelled
// one prints nothing. A printer handed in place of the default one gets the chart.
TEST_F(Configraph, SansImprimanteLeGraphiqueVaDansUnPdf) {
  // The scripted file question is put only when no default printer exists, so the test makes sense
  // only on such a machine.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  const QString image = fondetimage();
  ouvrir();
  // A message handler is a plain function pointer, so the lambda cannot capture a local; a static
  // needs no capture. It outlives the test, hence the clear() for a repeated run.
  static QStringList avertissements;
  avertissements.clear();
  const QtMessageHandler avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& t) {
    avertissements << t;
  });
  struct Cas {
    const char* quoi;
    QString fichier;  // the answer to the file question; empty = cancelled
  };
  // The cancelled case comes first. The second name has no extension, yet the page is read back
  // from graphique.pdf, so the print has to add ".pdf" itself.
  const Cas cas[] = {{"cancelled", QString()}, {"named without its extension", championnat.chemin("graphique")}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    RepondeurScripte::Attendu a;
    a.genre = ui::Boite::FichierEnregistrer;
    a.reponse.texte = c.fichier;
    // This runs while the question is on screen, the only moment at which the order of asking and
    // changing the look can be seen.
    a.action = [&](const ui::Boite& b, QDialog*) {
      EXPECT_EQ(b.titre, "Imprimer dans un fichier PDF");
      EXPECT_EQ(m().fond(), 4) << "asked before the look changes";
    };
    r.attendre(std::move(a));
    f->btt(2)->click();
    EXPECT_EQ(m().fond(), 4);
    EXPECT_EQ(m().image(), image);
  }
  // The previous handler goes back before the checks, so that messages from the rest of the run no
  // longer land in the list.
  qInstallMessageHandler(avant);
  EXPECT_TRUE(avertissements.filter(QStringLiteral("QPainter")).isEmpty()) << avertissements.join('\n').toStdString();
  // The chart read back: a picture on the page, not a blank sheet.
  const QImage page = pagepdf(championnat.chemin("graphique.pdf"));
  ASSERT_FALSE(page.isNull());
  // Counts dark pixels: a comparison adds 0 or 1, and lightness runs from 0 to 255. A blank white
  // page would count 0, well short of the 200 required.
  int encre = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) encre += page.pixelColor(x, y).lightness() < 200;
  EXPECT_GT(encre, 200);

  QPrinter essai(QPrinter::HighResolution);
  essai.setOutputFormat(QPrinter::PdfFormat);
  essai.setOutputFileName(championnat.chemin("essai.pdf"));
  f->fixerImprimante(&essai);
  f->btt(2)->click();
  // The printer is a local that is destroyed before TearDown deletes the window, so the window
  // must not keep pointing to it.
  f->fixerImprimante(nullptr);
  EXPECT_TRUE(championnat.lire("essai.pdf").startsWith("%PDF"));
  EXPECT_EQ(m().fond(), 4);
  EXPECT_EQ(m().image(), image);
}

TEST_F(Configraph, CopierDansLePressePapier) {
  ouvrir();
  for (int format : {0, 1}) {
    // Emptied on each pass, so the second format cannot succeed on the picture left by the first.
    QApplication::clipboard()->clear();
    f->op2(format)->click();
    f->btt(3)->click();
    const QMimeData* md = QApplication::clipboard()->mimeData();
    ASSERT_NE(md, nullptr);
    // A PNG begins with the byte 0x89 followed by the letters PNG. The escape ends at P, which is
    // no hexadecimal digit.
    EXPECT_TRUE(md->data("image/png").startsWith("\x89PNG")) << format;
    EXPECT_TRUE(md->hasImage());
  }
}

TEST_F(Configraph, AideAutomatiqueEtEditeur) {
  lireparametres();
  // The file gets 0 and the buffer is then set to 1, so the two disagree and the ticked box shows
  // which one was read.
  G().enrpara.memoireseule()[30] = Valeur::entier(0);
  ecrireparametres();
  G().enrpara.memoireseule()[30] = Valeur::entier(1);  // the buffer, not the file, is what the window reads
  ouvrir();
  EXPECT_TRUE(f->chkhlp()->isChecked());
  G().enrpara.memoireseule()[30] = Valeur::entier(0);
  ouvrir();
  EXPECT_FALSE(f->chkhlp()->isChecked());
  // Still 0 after two openings: opening the window stores nothing, only the click on the box does.
  EXPECT_EQ(record<ParaRec>(championnat, "PARA.BRL", 1)[30], Valeur::entier(0));
  f->chkhlp()->click();
  EXPECT_EQ(record<ParaRec>(championnat, "PARA.BRL", 1)[30], Valeur::entier(1));

  RepondeurScripte r;
  ui::Reponse annule;
  annule.bouton = 0;
  // F2 in a title box is expected to open a modal window named "EditeurGraphique". The scripted
  // answer closes it, so the test does not wait for a user.
  r.attendre({ui::Boite::Modale, "EditeurGraphique", annule, {}});
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTest::keyClick(f->tx(1), Qt::Key_F2);
}
