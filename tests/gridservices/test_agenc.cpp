// The match-day page window, opened on a championship and driven through its
// controls: the page on its grid, the options written at once, the reset,
// the print hand-over, and the context left as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/twips.h"
#include "core/sources.h"
#include "fixtures/championnat.h"
#include "gridservices/agenc.h"
#include "gridservices/imprit.h"
#include "impressions.h"
#include "platform/grille/grille.h"
#include "support/apercus.h"
#include "support/repondeur.h"

namespace {

// Sets up one championship on disk for the tests of the window: six teams, ten days of three
// matches, a single score (NICE 2, LENS 1 on day 1), and for LENS a goal, three players and some
// cards. Each test opens the window through the window registry and reads the results from its
// grid, its controls, the global context or the bytes of PARA.BRL.
class FenetreAgenc : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON", "NANTES"});
    for (int j = 1; j <= 10; ++j)
      c.journee(j, {{"NICE", "LENS", j == 1 ? "2" : "", j == 1 ? "1" : ""}, {"METZ", "BREST", "", ""}, {"LYON", "NANTES", "", ""}});
    c.date(2, "Samedi 14 Septembre 2002");
    ButRec& b = c.feuillebuts("LENS", 2);
    b.lieu = "E";
    b.buteurs[0] = "LEROY";
    b.minutes[0] = 67;
    const char* joueurs[] = {"DUPONT", "MARTIN", "LEROY"};
    for (int k = 0; k < 3; ++k) c.joueur("LENS", k + 1).nom = joueurs[k];
    // Up to day 2 these sheets give MARTIN two yellow cards, LEROY one yellow and DUPONT one red.
    // The sorting test below relies on these counts, so a change here changes its expected rows.
    c.feuille("LENS", 1).avertis[0] = "MARTIN";
    c.feuille("LENS", 1).avertis[1] = "MARTIN";
    c.feuille("LENS", 2).avertis[0] = "LEROY";
    c.feuille("LENS", 2).sortants[0] = "DUPONT";
    c.feuille("LENS", 2).codessortie[0] = "C";
    c.feuille("LENS", 3).avertis[0] = "DUPONT";  // after derjournee
    c.ouvrir(d.racine());
    Globales& g = G();
    g.nomchamp = "Promotion";
    g.dossierimages = ressourcesdessources() + "/images/";
    g.derjournee = 2;
    g.nomequipe = "NICE";
    g.numequipe = 1;
    // The day goes into the context first, because consulterjournee() takes no argument.
    g.journee = 2;
    consulterjournee();
  }
  void TearDown() override {
    // Windows are unloaded and their posted deletions run before the base class ends the
    // championship, so that no window outlives the data it was opened on. Without an event loop,
    // deleteLater() takes effect only through sendPostedEvents().
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixtures::TestChampionnat::TearDown();
  }
  agenc* ouvrir() { return qobject_cast<agenc*>(fenetres::afficher("agenc")); }
  // Read from the disk at each call, so a comparison shows what was really written and not what a
  // buffer holds.
  QByteArray para() const {
    QFile f(d.chemin("PARA.BRL"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
};

TEST_F(FenetreAgenc, LaPageDuJour2SurLaGrille) {
  Globales& ctx = G();
  // Marks left in the shared record buffers. The window reads days, goals, sheets and standings
  // while it is open, and the end of the test expects these four texts to be back in place.
  ctx.enrjourn.lieu = "tampon 3";
  ctx.enrbut.lieu = "4";
  ctx.enrequip.commentaire = "tampon 6";
  ctx.enrclassem.nomequipe = "tampon 1";
  agenc* w = ouvrir();
  ASSERT_NE(w, nullptr);
  photographier(w, "agenc.png");
  Grille& g = *w->g1();
  EXPECT_EQ(g.GetText(3, 2), "2 ème Journée du Samedi 14 Septembre 2002");
  // GetText() takes the column first, then the row: this is column 3 of row 3, the first home
  // team.
  EXPECT_EQ(g.GetText(3, 3), "Nice");
  EXPECT_EQ(g.GetText(3, 7).left(5), "3 ème");
  EXPECT_EQ(g.GetText(3, 12), "Equipes    ");
  EXPECT_EQ(g.GetText(4, 12), "Pts");
  // The standings heading is on row 12, so the six teams take rows 13 to 18 and the last rank
  // stands in row 18. Three more rows give the 21 of MaxRows().
  EXPECT_EQ(g.GetText(2, 18), "6");
  EXPECT_EQ(g.MaxRows(), 21);
  EXPECT_EQ(w->tx()->text(), "3");
  EXPECT_EQ(w->chk(2)->text(), "Afficher les buteurs de la 2 ème journée");
  EXPECT_EQ(w->windowTitle(), "Impressions d'éléments divers ");

  // Another day, another team: the page follows, the context does not move.
  w->scr()->setValue(10);
  EXPECT_EQ(w->tx()->text(), "9");
  EXPECT_EQ(g.GetText(3, 2).left(6), "10 ème");
  w->cb()->setCurrentText("Lens");
  // setCurrentText() does not emit activated(), which Qt keeps for a choice made by the user, so
  // the signal is raised by hand for the page to follow the team.
  QMetaObject::invokeMethod(w->cb(), "activated", Q_ARG(int, w->cb()->currentIndex()));
  w->scr()->setValue(2);
  EXPECT_EQ(g.GetText(14, 3), "Leroy   à la 67 ème mn");
  const QString jour3 = fichier(numero::journee).chemin();
  QTest::mouseClick(w->imgr(1), Qt::LeftButton);
  EXPECT_EQ(G().tamponclassement.dernier, 2);
  w->close();
  // Any deletion posted by the closing runs here, so the context is checked after the window has
  // done all its restoring.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().numequipe, 1);
  EXPECT_EQ(fichier(numero::journee).chemin(), jour3);
  EXPECT_FALSE(fichier(numero::buts).estOuvert());
  EXPECT_FALSE(fichier(numero::equip).estOuvert());
  EXPECT_EQ(ctx.enrjourn.lieu, "tampon 3");
  EXPECT_EQ(ctx.enrbut.lieu, "4");
  EXPECT_EQ(ctx.enrequip.commentaire, "tampon 6");
  EXPECT_EQ(ctx.enrclassem.nomequipe, "tampon 1");
}

TEST_F(FenetreAgenc, UneOptionSEcritAussitotEtLaReinitialisationDemande) {
  agenc* w = ouvrir();
  const QByteArray avant = para();
  w->plm_Click();
  // The click lands 4 pixels from the left edge, on the box itself. A check box reacts only over
  // its box and label, and the centre of a wide one may lie outside both.
  QTest::mouseClick(w->chk(3), Qt::LeftButton, {}, QPoint(4, w->chk(3)->height() / 2));
  QByteArray attendu = avant;
  // Record 6 starts at 5 x 1136 = 5680 and the option sits 12 bytes further on. Its last two bytes
  // become 01 00, a 1 with the low byte first; the comparison of the whole file shows that no
  // other byte moved.
  attendu.replace(5680 + 12, 4, QByteArray::fromHex("02000100"));
  EXPECT_EQ(para(), attendu);
  EXPECT_TRUE(w->chk(6)->isVisibleTo(w));

  RepondeurScripte r;
  // The answer is queued before the click, since the question is asked inside imgr_Click(). Cancel
  // must leave the option checked; the second round answers OK and must clear it.
  r.message("Tous vos paramètres (couleurs, polices, taille, etc...) vont être réinitialisés.", ui::reponse::Annuler);
  w->imgr_Click(0);
  EXPECT_TRUE(w->chk(3)->isChecked());
  r.message("Tous vos paramètres", ui::reponse::OK);
  w->imgr_Click(0);
  EXPECT_EQ(r.vues.back().titre, "BRALO-II");
  EXPECT_FALSE(w->chk(3)->isChecked());
  EXPECT_FALSE(w->chk(6)->isChecked());
}

TEST_F(FenetreAgenc, LeBoutonDOrdreEstUneImageQuiSEnfonceEtBascule) {
  agenc* w = ouvrir();
  w->plm_Click();
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  EXPECT_EQ(w->retour()->pixmap().toImage(), image("ordre.png"));
  EXPECT_EQ(w->bti()->pixmap().toImage(), image("aide.png"));
  BoutonImage* b = w->retour();
  const QPoint place = b->pos();
  const QByteArray avant = para();
  // The press moves the button and the release puts it back. Both points are in the button's own
  // coordinates, so the release still falls inside it after the move.
  QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_GT(b->x(), place.x());
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(b->pos(), place);
  EXPECT_NE(para(), avant) << "the order of the blocks is stored on release";
}

// The caption buttons carry their pictures, which sink with them while the
// mouse is down and rise on release; the release still does the action.
TEST_F(FenetreAgenc, LesLibellesBoutonsSEnfoncentAvecLeurImage) {
  agenc* w = ouvrir();
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  // The sinking step is set in twips and cut down to whole pixels, as widget positions are
  // integers.
  const QPoint pas(int(enpixels(28)), int(enpixels(22)));
  const QImage main = chargercurseur(G().dossierimages + "h_arrow.cur").pixmap().toImage();
  EXPECT_EQ(w->imgr(1)->cursor().pixmap().toImage(), main);
  // One caption and its picture: the mouse acts on libelle, dessin has to move by the same step,
  // and verifier checks the action once the button is released.
  struct Cas {
    BoutonImage* libelle;
    BoutonImage* dessin;
    const char* fichier;
    std::function<void()> verifier;
  };
  RepondeurScripte r;
  // The order counts: the first case opens the options panel, and the styles page of the second
  // lies inside that panel, so it could not be visible before. The last case expects exactly one
  // box seen since the start of the test.
  const Cas cas[] = {
      {w->plm(), w->lbplm(), "options.png", [&] { EXPECT_TRUE(w->cado(0)->isVisible()); }},
      {w->imgr(2), w->img(2), "styles.png",
       [&] {
         EXPECT_TRUE(w->cado(1)->isVisible());
         EXPECT_EQ(w->imgr(2)->text(), "Retour aux options générales");
         // The page has room for all it holds, down to the second title, and
         // ends above the button that takes it away.
         QFrame* page = w->cado(1);
         EXPECT_GE(page->height(), page->sizeHint().height());
         EXPECT_TRUE(page->rect().contains(w->lti(1)->geometry())) << w->lti(1)->y() << " in " << page->height();
         // The button's origin is mapped into the panel's coordinates, the ones that the page's
         // geometry uses; compared raw, the two values could belong to different parents.
         EXPECT_LT(page->geometry().bottom(), w->imgr(2)->mapTo(w->cado(0), QPoint()).y());
         EXPECT_TRUE(w->cado(0)->rect().contains(page->geometry()));
       }},
      {w->imgr(0), w->img(0), "defaut.png", [&] { EXPECT_EQ(r.vues.size(), 1u) << "the reset question"; }},
  };
  r.message("Tous vos paramètres (couleurs, polices, taille, etc...) vont être réinitialisés.", ui::reponse::Annuler);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    EXPECT_EQ(c.dessin->pixmap().toImage(), image(c.fichier));
    EXPECT_EQ(c.libelle->cursor().pixmap().toImage(), main);
    const QPoint libelle = c.libelle->pos(), dessin = c.dessin->pos();
    QTest::mousePress(c.libelle, Qt::LeftButton, {}, c.libelle->rect().center());
    EXPECT_EQ(c.libelle->pos(), libelle + pas);
    EXPECT_EQ(c.dessin->pos(), dessin + pas);
    QTest::mouseRelease(c.libelle, Qt::LeftButton, {}, c.libelle->rect().center());
    EXPECT_EQ(c.libelle->pos(), libelle);
    EXPECT_EQ(c.dessin->pos(), dessin);
    c.verifier();
  }
}

TEST_F(FenetreAgenc, LesCartonsDeLEquipeChoisieTriesParUnClic) {
  agenc* w = ouvrir();
  w->plm_Click();
  for (int k : {9, 10}) QTest::mouseClick(w->chk(k), Qt::LeftButton, {}, QPoint(4, w->chk(k)->height() / 2));
  Grille& g = *w->g1();
  EXPECT_EQ(g.GetText(14, 2), "");  // NICE keeps no player file
  w->cb()->setCurrentText("Lens");
  QMetaObject::invokeMethod(w->cb(), "activated", Q_ARG(int, w->cb()->currentIndex()));
  // The heading is the row above the first card line. With no cards block that line is 0 and t
  // would be -1, which the assertion stops before any row is read.
  const int t = w->page().premierelignecartons - 1;
  ASSERT_GT(t, 1);
  EXPECT_EQ(g.GetText(14, t), "Cartons");
  // Each row as name, yellow cards, red cards. The bounds are read from the page again at each
  // call, so the list follows a sort.
  const auto lignes = [&] {
    QStringList l;
    for (int r = t + 1; r <= w->page().dernierelignecartons; ++r)
      l << g.GetText(14, r) + "|" + g.GetText(15, r) + "|" + g.GetText(16, r);
    return l;
  };
  EXPECT_EQ(lignes(), QStringList({"Martin|2|", "Leroy|1|", "Dupont||1"}));
  photographier(w, "agenc_cartons.png");
  // The block starts with the most yellow cards first. A click on the CJ heading turns the order
  // round, an empty count coming before 1 and 2, and a second click turns it back.
  w->g1_Click(15, t);
  EXPECT_EQ(lignes(), QStringList({"Dupont||1", "Leroy|1|", "Martin|2|"}));
  w->g1_Click(15, t);
  EXPECT_EQ(lignes(), QStringList({"Martin|2|", "Leroy|1|", "Dupont||1"}));
  w->g1_Click(14, t + 1);  // not a header: nothing sorted
  EXPECT_EQ(lignes().front(), "Martin|2|");
}

TEST_F(FenetreAgenc, UnStyleChoisiEtLImpressionEnPdf) {
  agenc* w = ouvrir();
  RepondeurScripte r;
  r.attendre({ui::Boite::Couleur, "", [] { ui::Reponse x; x.couleur = QColor(255, 0, 0); return x; }(), {}});
  w->lbco_Click(8);
  EXPECT_EQ(w->g1()->GetText(3, 3), "Nice");
  // BackColor() reads the current cell, chosen by setCol() and setRow(). Colours keep red in the
  // low byte, so QColor(255, 0, 0) comes back as 0x0000FF.
  w->g1()->setCol(3);
  w->g1()->setRow(3);
  EXPECT_EQ(w->g1()->BackColor(), 0x0000FFu);

  w->lti(0)->setText("  Ma page  ");
  w->lti(1)->setText("District de Savoie");
  w->cb()->setCurrentText("Lens");
  QMetaObject::invokeMethod(w->cb(), "activated", Q_ARG(int, w->cb()->currentIndex()));
  for (int k : {3, 9, 10}) {
    // setChecked() changes the state without emitting clicked(), so the handler is called by hand.
    w->chk(k)->setChecked(true);
    w->chk_Click(k);
  }
  QPrinter pdf(QPrinter::ScreenResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setOutputFileName(d.chemin("page.pdf"));
  // This runs while commande(1) is held in the modal dialog: it puts the PDF printer in place of
  // the dialog's own, then prints. The printer is captured by reference and has to live until
  // commande(1) returns.
  r.attendre({ui::Boite::Modale, "imprit", ui::Reponse{}, [&](const ui::Boite&, QDialog* dlg) {
                auto* ip = qobject_cast<imprit*>(dlg);
                ASSERT_NE(ip, nullptr);
                EXPECT_EQ(ip->margh()->text(), "200");
                EXPECT_FALSE(ip->bord()->isChecked());
                ip->fixerImprimante(&pdf);
                ip->imprimer(0);
              }});
  w->commande(1);
  EXPECT_EQ(G().titreimpr, "Ma page");
  EXPECT_TRUE(QFile::exists(d.chemin("page.pdf")));
  const QString apercus = qEnvironmentVariable("BRALO_APERCUS");
  if (!apercus.isEmpty()) {
    QFile::copy(d.chemin("page.pdf"), apercus + "/agenc.pdf");
    w->plm_Click();
    photographier(w, "agenc_options.png");
    w->imgr_Click(2);
    photographier(w, "agenc_styles.png");
  }
}

// The standings block of a new championship: its longest name, in the teams' style (11 points),
// whole in the width of its column, as the face the style names would show it.
class AgencNouveau : public fixtures::TestChampionnat {
 protected:
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixtures::TestChampionnat::TearDown();
  }
};

TEST_F(AgencNouveau, LeNomLePlusLongTientDansSaColonne) {
  fixtures::Championnat c({"OLYMPIQUE DE MARSEILLE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"OLYMPIQUE DE MARSEILLE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
  c.ouvrir(d.racine());
  G().nomchamp = "Promo";
  G().dossierimages = ressourcesdessources() + "/images/";
  G().journee = 1;
  consulterjournee();
  agenc* w = qobject_cast<agenc*>(fenetres::afficher("agenc"));
  ASSERT_NE(w, nullptr);
  Grille& g = *w->g1();
  // Looks for the heading of the standings. If there is none, r ends one past the last row and the
  // assertion below stops the test.
  int r = 1;
  while (r <= g.MaxRows() && g.GetText(3, r) != "Equipes    ") ++r;
  ASSERT_LE(r, g.MaxRows()) << "no standings block";
  // An offset of 0 is the heading itself. Its text has 11 characters, more than "Lens", so the
  // first team is taken whatever its length, and only then do lengths decide.
  int plus = 0;
  for (int k = 1; k <= 4; ++k)
    if (g.GetText(3, r + k).size() > g.GetText(3, r + plus).size() || plus == 0) plus = k;
  ASSERT_EQ(g.GetText(3, r + plus), "Olympique De Marseille");
  g.setCol(3);
  g.setRow(r + plus);
  QFont police(g.FontName());
  police.setPointSizeF(g.FontSize());
  EXPECT_DOUBLE_EQ(g.FontSize(), 11);
  // Measured in points on the printer, where the page goes; the cell keeps a margin each side.
  QPrinter imprimante(QPrinter::HighResolution);
  // Bound to the printer, the metrics give widths in printer dots; times 72 and divided by the
  // resolution, they become points.
  const QFontMetricsF m(police, &imprimante);
  const double points = m.horizontalAdvance(g.GetText(3, r + plus)) * 72.0 / imprimante.resolution();
  // The width is in twips, 20 to the point, and the two margins take 2 x 3 x 0.75 = 4.5 points. A
  // column of 2000 twips would leave 95.5 points for the name.
  const double colonne = g.ColWidth(3) / 20.0 - 2 * 3 * 0.75;
  EXPECT_LE(points, colonne) << QFontInfo(police).family().toStdString();
}

}  // namespace

// The preview of one day, then of another, none unloaded by hand: each shows
// the page of its day as the print gives it at that moment.
TEST_F(FenetreAgenc, LApercuDeChaqueJourEstSaPage) {
  agenc* w = ouvrir();
  // Builds the action for one day: the page is moved to it, checked, then previewed. The inner
  // function returns nothing, as ASSERT_EQ requires.
  const auto jour = [w](int j) {
    return [w, j] {
      w->scr()->setValue(j);
      ASSERT_EQ(w->journeepage(), j);
      w->commande(2);
    };
  };
  apercus::achaquemoment(d.racine(), {jour(1), jour(2)});
}

// A title the parameters file cannot hold keeps the window open holding it,
// however it is closed; mended, the closing stores it.
TEST_F(FenetreAgenc, UnTitreRefuseGardeLaFenetreEtSaSaisie) {
  agenc* w = ouvrir();
  const QByteArray avant = para();
  const QString titre = QString::fromUtf8("Ma page Ω du jour");
  w->lti(0)->setText(titre);
  // The second round works on the window that the first one failed to close, so both ways out are
  // tried on the same unsaved title.
  for (const bool echap : {false, true}) {
    SCOPED_TRACE(echap ? "Esc" : "close box");
    RepondeurScripte r;
    r.message("le caractère « Ω »");
    if (echap) QTest::keyClick(w, Qt::Key_Escape);
    else w->close();
    // Nothing left in the script means that the refusal was really shown.
    EXPECT_FALSE(r.reste());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fenetres::estchargee("agenc"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lti(0)->text(), titre);
    // "Ma page Ω" is 9 characters long, so the cursor stands just behind the refused one.
    EXPECT_EQ(w->lti(0)->cursorPosition(), 9);  // after the « Ω »
    EXPECT_EQ(para(), avant);
  }
  w->lti(0)->setText("Ma page du jour");
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(fenetres::estchargee("agenc"));
  // A newly opened window shows the title, so it was read back from the file and not kept by the
  // old window.
  EXPECT_EQ(ouvrir()->lti(0)->text(), "Ma page du jour");
}
