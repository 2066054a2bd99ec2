// The match-day overview window driven offscreen: its defaults and the
// options kept in the parameters, the title rows' look, the day and match
// choosers, the comments of a pressed club, and a context left as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QTableView>

#include "championshipstats/journtotal.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "gridservices/config2.h"
#include "core/globales.h"
#include "core/images.h"
#include "matchsheets/contenufeuille.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "support/fond.h"
#include "support/parametrespanne.h"
#include "tests/championshipstats/feuilles_fixture.h"
#include "tests/matchsheets/disposition.h"

namespace {

// The helpers turn the grid's positions, counted from 1, into calls on the window or its view.
// Those that read a cell's look move the grid's current cell, and later reads in the tests depend
// on where it was left.
class Journtotal : public FeuillesStats {
 protected:
  // The colour is read from the current cell, so the call leaves the grid on (col, row); the next
  // property read without setCol and setRow concerns that same cell.
  static uint32_t couleurtexte(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->ForeColor();
  }
  static void presser(Grille* g, int col, int row) {
    QTableView* v = g->vue();
    // The view's model counts rows and columns from 0, hence the two subtractions: cell (2, 1) of
    // the grid is index (0, 1). The click goes to the viewport, in whose coordinates visualRect
    // answers.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row - 1, col - 1)).center());
  }
  static void choisirjour(journtotal* w, int jour) {
    // Day 1 is entry 0 of the list. The handler is then called directly, so the choice takes
    // effect whether or not the change of index does it by itself.
    w->cb()->setCurrentIndex(jour - 1);
    w->cb_Click();
  }
};

}  // namespace

TEST_F(Journtotal, UnChampionnatNeufMontreSesGroupesParDefautEtGardeLesChoix) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  ASSERT_NE(w, nullptr);
  using namespace vuejournee;
  for (int k = 0; k < nbgroupes; ++k) {
    SCOPED_TRACE(k);
    // Five groups are shown on a championship where nothing has been chosen yet; the bold caption
    // must agree with the group's state for the others as well.
    const bool montre = k == titulaires || k == buteurs || k == jaunes || k == rouges || k == divers;
    EXPECT_EQ(w->groupeaffiche(k), montre);
    EXPECT_EQ(w->lbc(k)->font().bold(), montre);
  }
  EXPECT_EQ(w->lbc(jaunes)->text(), "Cartons jaunes");
  EXPECT_TRUE(w->chk()->isChecked());
  EXPECT_EQ(w->cb()->currentText(), QString::fromUtf8("4 ème  journée du Samedi 5 Octobre 2002"));
  Grille* g = w->g1();
  EXPECT_EQ(g->GetText(2, 1), "LENS");
  EXPECT_EQ(g->GetText(3, 1), "2");
  EXPECT_EQ(couleurtexte(g, 2, 1), couleurs::rgb(0, 0, 255));
  // The background, font size and bold read below are those of this cell, (5, 1); RowHeight alone
  // takes its row as an argument.
  g->setCol(5);
  g->setRow(1);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(235, 235, 235));
  EXPECT_EQ(g->FontSize(), 14);
  EXPECT_TRUE(g->FontBold());
  EXPECT_EQ(g->RowHeight(1), 600);
  // Both sides' starters, the captain blue and bold, then Lens's scorer.
  EXPECT_EQ(g->GetText(1, 3), "Titulaires");
  EXPECT_EQ(g->GetText(2, 3), "9  -  Martin (cap.)");
  EXPECT_EQ(couleurtexte(g, 2, 3), couleurs::rgb(0, 0, 255));
  EXPECT_EQ(g->GetText(5, 3), "1  -  Nicois");
  EXPECT_EQ(g->GetText(1, 5), "Buteurs");

  // Releasing the mouse on a caption toggles its group. Hiding the starters writes false in
  // parameter 63, hides the option box chkj and lets another group take row 3.
  w->lbc_MouseUp(titulaires);
  EXPECT_FALSE(slot4(63).versbooleen());
  EXPECT_FALSE(w->chkj()->isVisibleTo(w->cad()));
  EXPECT_NE(g->GetText(1, 3), "Titulaires");
  w->lbc_MouseUp(sorties);
  EXPECT_TRUE(slot4(27).versbooleen());
  // The window is unloaded and loaded again so that the state checked next can only come from the
  // saved parameters, not from the first window's members.
  fenetres::decharger("journtotal");
  w = charger<journtotal>("journtotal");
  EXPECT_FALSE(w->groupeaffiche(titulaires));
  EXPECT_TRUE(w->groupeaffiche(sorties));
  EXPECT_FALSE(w->chkj()->isVisibleTo(w->cad()));
  EXPECT_TRUE(w->chka()->isVisibleTo(w->cad()));
}

TEST_F(Journtotal, LaCocheSEnfonceAuClicPuisMontreLAutreImage) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  ASSERT_NE(w, nullptr);
  using namespace vuejournee;
  // Pictures are compared as QImage, whose equality looks at the pixels; QPixmap offers no such
  // comparison.
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  BoutonImage* b = w->im(sorties);
  ASSERT_FALSE(w->groupeaffiche(sorties));
  EXPECT_EQ(b->pixmap().toImage(), image("cochenon4.bmp"));
  EXPECT_EQ(w->im(buteurs)->pixmap().toImage(), image("cocheoui4.bmp"));
  // The resting place is taken before the press, since the picture moves right and down while the
  // button is held and must come back to this exact point.
  const QPoint place = b->pos();
  QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_GT(b->x(), place.x());
  EXPECT_GT(b->y(), place.y());
  // The toggle belongs to the release: the group and its picture are checked only after it.
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(b->pos(), place);
  EXPECT_TRUE(w->groupeaffiche(sorties));
  EXPECT_EQ(b->pixmap().toImage(), image("cocheoui4.bmp"));
}

// The captions of the groups, grey when not shown, read on the panel's texture.
TEST_F(Journtotal, LesGroupesSeLisentSurLaTextureDuPanneau) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  ASSERT_NE(w, nullptr);
  w->cad()->show();
  QCoreApplication::processEvents();
  const QColor texture(255, 0, 255);
  fond::couleur(w->cad(), texture);
  // Proves that the colour is really drawn on the panel. Without it, the counts of 0 below would
  // also pass on a panel that painted nothing.
  ASSERT_GT(pointsdufond(w->cad(), texture), 0);
  for (int k = 0; k < vuejournee::nbgroupes; ++k) EXPECT_EQ(pointsdufond(w->lbc(k), texture), 0) << k;
  for (QWidget* c : {static_cast<QWidget*>(w->chkj()), static_cast<QWidget*>(w->chka())})
    if (c->isVisibleTo(w->cad())) { EXPECT_EQ(pointsdufond(c, texture), 0) << c->objectName().toStdString(); }
}

TEST_F(Journtotal, RemarqueTailleDesTitresEtChangementDeJour) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  choisirjour(w, 6);
  Grille* g = w->g1();
  EXPECT_EQ(g->GetText(2, 2), QString::fromUtf8("Match remis et joué le 12/10/2002"));
  // This read leaves the grid on (2, 2), and the underline checked just after is that of the same
  // remark.
  EXPECT_EQ(couleurtexte(g, 2, 2), couleurs::rgb(255, 0, 0));
  EXPECT_TRUE(g->FontUnderline());

  // The accepted sizes run from 6 to 30, both ends included: 5 and 31 fall just outside, and an
  // empty answer is refused as well.
  struct Cas {
    const char* tape;
    bool accepte;
  } cas[] = {{"5", false}, {"31", false}, {"", false}, {"6", true}, {"30", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    // The whole parameters file is kept before each answer, so a refused size can be shown to have
    // written nothing, not even the old value elsewhere.
    const QByteArray avant = disposition::fichier(d.chemin("PARA.BRL"));
    {
      RepondeurScripte r;
      r.saisie(QString::fromUtf8("Tapez la taille souhaitée SVP"), QString::fromUtf8(c.tape));
      w->cl_MouseUp(2);
      EXPECT_EQ(r.vues.front().titre, "Taille de la Police");
    }
    if (c.accepte) {
      // An accepted size must reach three places: the stored parameter, the caption of its button
      // and the font of the title row.
      EXPECT_EQ(slot4(35).versreel(), QString::fromUtf8(c.tape).toDouble());
      EXPECT_EQ(w->cl(2)->text(), QString::fromUtf8(c.tape));
      g->setCol(2);
      g->setRow(1);
      EXPECT_EQ(g->FontSize(), QString::fromUtf8(c.tape).toDouble());
    } else {
      EXPECT_EQ(disposition::fichier(d.chemin("PARA.BRL")), avant);
    }
  }

  // A match chosen, then another day: the comments close and the filter starts again.
  w->cbl()->setCurrentIndex(2);
  // The new index alone is not relied on; inscr fills the grid again for the chosen match, and
  // Brest then stands in the first title row.
  w->inscr();
  EXPECT_EQ(g->GetText(2, 1), "BREST");
  presser(g, 2, 1);
  ASSERT_TRUE(fenetres::estchargee("fcom"));
  choisirjour(w, 5);
  // The comments window is destroyed by a deferred deletion, which must be carried out before
  // asking whether it is still loaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(fenetres::estchargee("fcom"));
  EXPECT_EQ(w->cbl()->currentText(), QString::fromUtf8("Totalité"));
  EXPECT_EQ(w->cbl()->count(), 3);
}

// The club names of the title rows, which a press opens, show the hand; the
// remark under them does not.
TEST_F(Journtotal, LesNomsDesClubsMontrentLaMain) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  choisirjour(w, 6);
  QTableView* v = w->g1()->vue();
  // The move is sent straight to the viewport, as no real pointer moves during the test. The
  // result is the picture of the cursor the viewport then has of its own.
  const auto survoler = [&](int col, int row) {
    const QPointF p = v->visualRect(v->model()->index(row - 1, col - 1)).center();
    QMouseEvent e(QEvent::MouseMove, p, v->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &e);
    // Without WA_SetCursor, cursor() would give the one inherited from the parent; an empty image
    // therefore means that the cell sets no cursor.
    return v->viewport()->testAttribute(Qt::WA_SetCursor) ? v->viewport()->cursor().pixmap().toImage() : QImage();
  };
  const QCursor attendu = chargercurseur(G().dossierimages + "h_arrow.cur");
  const QImage main = attendu.pixmap().toImage();
  ASSERT_EQ(w->g1()->GetText(2, 1), "NICE");
  EXPECT_EQ(survoler(2, 1), main);
  // Reads the cursor left by the hover just above, so it has to stay before the next hover, which
  // removes the hand.
  EXPECT_EQ(v->viewport()->cursor().hotSpot(), attendu.hotSpot()) << "the file's hot spot";
  EXPECT_EQ(survoler(2, 2), QImage()) << w->g1()->GetText(2, 2).toStdString();
  EXPECT_EQ(survoler(3, 1), QImage()) << "the score";
}

TEST_F(Journtotal, LaFeuilleDeMatchOuverteGardeSonContexteEtSonFichier) {
  ouvrir(equipes());
  auto* e = qobject_cast<equi*>(fenetres::charger("equi"));
  ASSERT_NE(e, nullptr);
  e->activer();
  e->show();
  QApplication::processEvents();
  // Both snapshots are taken once the match sheet is open: what they guard is the context the
  // sheet relies on to save itself, not the one that existed before it.
  const Contexte avant = contexte();
  const auto fichiersavant = fichiers();

  journtotal* w = charger<journtotal>("journtotal");
  EXPECT_EQ(w->jour(), 4);
  choisirjour(w, 6);
  Grille* g = w->g1();
  ASSERT_EQ(g->GetText(5, 1), "METZ");
  presser(g, 5, 1);
  QWidget* f = fenetres::trouver("fcom");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Metz   Commentaires de la 6 ème Journée"));
  // Checked while the comments of Metz for day 6 are still open, then again after unloading: the
  // context must hold during the visit and not merely be put back at the end.
  EXPECT_EQ(contexte(), avant);
  fenetres::decharger("journtotal");
  EXPECT_EQ(contexte(), avant);
  EXPECT_EQ(fichiers(), fichiersavant);

  // The sheet of Lens, day 4, is saved where it was loaded, and nothing else changes.
  e->activer();
  Grille* donnees = e->ge(contenufeuille::donnees);
  donnees->SetText(2, 3, QStringLiteral("ARBITRE"));
  // Making the cell active again after the text is set leaves the grid on the edited field when
  // the save is asked for.
  donnees->SetActiveCell(2, 3);
  e->m_Click(0);
  auto apres = fichiers();
  // Record 4 of the file is that of day 4, the day the sheet was opened on, although day 6 was the
  // last one viewed in the other window.
  const QByteArray lens = disposition::enregistrement(apres["EQUIP02.BRL"], 4);
  EXPECT_EQ(disposition::texte(lens, disposition::infosmatch, 1), disposition::rempli("ARBITRE"));
  // The two files that the save may change are taken out of both maps, so the equality below
  // covers the remaining files byte for byte.
  apres.erase("EQUIP02.BRL");
  apres.erase("EQUIP01.BRL");  // the opponent's copy of the shared match data
  auto attendus = fichiersavant;
  attendus.erase("EQUIP02.BRL");
  attendus.erase("EQUIP01.BRL");
  EXPECT_EQ(apres, attendus);
  // The file of Lens left that comparison, so its other days are compared one record at a time;
  // day 4 is absent from the list because it was just changed.
  for (int j : {1, 2, 3, 5, 6})
    EXPECT_EQ(disposition::enregistrement(fichiers()["EQUIP02.BRL"], j),
              disposition::enregistrement(fichiersavant.at("EQUIP02.BRL"), j));
}

TEST_F(Journtotal, UnNomDeClubQuiSortiraitDuDossierEstRefuse) {
  // The slash in the second name is a path separator: used as it is in a file name, it would point
  // into another folder.
  fixtures::Championnat c({"NICE", "A/B", "METZ", "BREST"});
  for (int j = 1; j <= 2; ++j) c.journee(j, {{"NICE", "A/B", "", ""}, {"METZ", "BREST", "", ""}});
  ouvrir(c, QStringLiteral("NICE"), 1);
  journtotal* w = charger<journtotal>("journtotal");
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("ne peut pas servir à nommer son fichier"));
    // Column 5 holds the away club of the first match, here A/B. The expected message is queued
    // beforehand because it appears during the press.
    presser(w->g1(), 5, 1);
  }
  EXPECT_FALSE(fenetres::estchargee("fcom"));
}

TEST_F(Journtotal, LImpressionPartDuTitreDeLaJourneeSansToucherALaVue) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  {
    RepondeurScripte r;
    // The title is read from inside the dialog, at the moment the print options are shown, where
    // it must already be that of the day on display.
    r.attendre({ui::Boite::Modale, "imprit", {}, [](const ui::Boite&, QDialog* imprit) {
                  EXPECT_EQ(imprit->findChild<QLineEdit*>(QStringLiteral("EspT"))->text(), "1");
                  EXPECT_EQ(imprit->findChild<QLineEdit*>(QStringLiteral("margh"))->text(), "300");
                  EXPECT_EQ(G().titreimpr, QString::fromUtf8("4 ème  journée du Samedi 5 Octobre 2002"));
                }});
    w->bar_ButtonClick(3);
  }
  Grille* g = w->g1();
  // The view keeps its own look after the print request: the title cell is still bold, in size 14,
  // and holds the same club.
  g->setCol(2);
  g->setRow(1);
  EXPECT_TRUE(g->FontBold());
  EXPECT_EQ(g->FontSize(), 14);
  EXPECT_EQ(g->GetText(2, 1), "LENS");
}

// A full disk refuses each option: the control shows what it showed, record 1
// stays in the shared buffer; and while the size box or the colour dialog is
// open, the event loop finds record 1 there.
TEST_F(Journtotal, UnDisquePleinRefuseLesOptionsSansToucherAuRecord1) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  ASSERT_NE(w, nullptr);
  // A group shown by default, so that the refused click would have hidden it; the check afterwards
  // requires it to be still shown with its caption in bold.
  const int k = vuejournee::buteurs;
  const QColor fond = w->cl(0)->palette().color(QPalette::Window);
  // Each case pairs an action that tries to save an option with a test telling whether the control
  // still shows its earlier state; couleur marks the action that opens the colour dialog and needs
  // an answer.
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    std::function<bool()> commeavant;
    bool couleur = false;
  } cas[] = {
      {"chk", [&] { w->chk()->click(); }, [&] { return w->chk()->isChecked(); }},
      {"lbc", [&] { w->lbc_MouseUp(k); }, [&] { return w->groupeaffiche(k) && w->lbc(k)->font().bold(); }},
      {"cl", [&] { w->cl_MouseUp(0); }, [&] { return w->cl(0)->palette().color(QPalette::Window) == fond; }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The state must hold before the refusal too, otherwise finding it afterwards would prove
    // nothing.
    ASSERT_TRUE(c.commeavant());
    std::vector<RepondeurScripte::Attendu> dialogues;
    // The answer must be a colour other than the present one: an unchanged colour could leave
    // nothing to save, and so nothing to refuse.
    if (c.couleur) dialogues.push_back(panneparametres::couleur(QColor(1, 2, 3)));
    panneparametres::refuser(c.sauver, std::move(dialogues));
    EXPECT_TRUE(c.commeavant());
  }
  RepondeurScripte r;
  // The script is queued before the call that opens the box, because cl_MouseUp returns only once
  // the box has been answered.
  r.attendre(panneparametres::dialoguegardantrecord1(ui::Boite::Saisie));
  w->cl_MouseUp(2);
  r.attendre(panneparametres::dialoguegardantrecord1(ui::Boite::Couleur));
  w->cl_MouseUp(1);
}

TEST_F(Journtotal, EchapDansLaConfigurationNeFermeQuElle) {
  ouvrir(equipes());
  journtotal* w = charger<journtotal>("journtotal");
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->bar(5)->trigger();
  // The pointer turns null when the window is destroyed, which is how the test waits without
  // touching a dead object and later sees that Esc closed it.
  QPointer<QWidget> c = fenetres::trouver(QStringLiteral("config2"));
  ASSERT_TRUE(c);
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  // Its first reading done (and it put above the others), it still has the keys.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !c || static_cast<config2*>(c.data())->grillelue(); }));
  ASSERT_TRUE(c);
  EXPECT_EQ(QGuiApplication::focusWindow(), c->windowHandle());
  // Esc with no click between, to the window the system gives the keys to.
  ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
  // The closing is completed here; until the deferred deletion is carried out the pointer could
  // still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(c);
  // The same instance must still be registered, not a new one under the same name, and it must get
  // the activation back.
  ASSERT_EQ(fenetres::trouver(QStringLiteral("journtotal")), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}
