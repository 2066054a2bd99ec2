// A new six-team championship with generated fixtures, tried as a user would:
// the match dates by Ctrl+R, the fixture list from its menu, the date picker
// from the date label. With BRALO_CAPTURES set to a folder, the three windows
// are written there as pictures to be looked at.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "championships/cal.h"
#include "championships/cale.h"
#include "championships/calendriers.h"
#include "championships/datrenc.h"
#include "championships/fenetres_fixture.h"
#include "socle/horloge.h"

namespace {

// Runs the windows on the journées fixture, with helpers to picture a window and to find a menu
// entry.
class EssaiUtilisateur : public FenetreJournees {
 protected:
  void TearDown() override {
    FenetreJournees::TearDown();
    // The fixed date is shared state and would otherwise stay set for the tests that follow.
    horloge::fixerAujourdhui(std::nullopt);
  }
  static void capturer(QWidget* w, const char* nom) {
    // The picture is taken and checked on every run; only the saving depends on the variable.
    const QImage image = w->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray captures = qgetenv("BRALO_CAPTURES");
    if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/" + nom + ".png");
  }
  // Searches the submenus too. The text must match in full, with its & mark, and nullptr means
  // that no entry has it.
  static QAction* entree(jx* w, const QString& texte) {
    for (QAction* a : w->barremenus()->findChildren<QAction*>())
      if (a->text() == texte) return a;
    return nullptr;
  }
};

}  // namespace

TEST_F(EssaiUtilisateur, DatesCalendrierEtDateDeLaJournee) {
  horloge::fixerAujourdhui(QDate(2002, 8, 1));
  fixtures::Championnat c({"AS Saint-Pierre", "FC Les Ormes", "US Valmont", "Stade Rennais B", "Olympique Vern",
                           "ES Montreuil"});
  c.equipe("US Valmont").equipesuivie = 1;
  ouvrir(c, [&] {
    ASSERT_TRUE(creercalendrier());
    compterjournees(1);
    param(3, 38, Valeur::entier(0));
  });
  RepondeurScripte r;
  FenetreJx::charger();
  auto* w = qobject_cast<jx*>(fenetres::trouver("jx"));
  ASSERT_NE(w, nullptr);

  // The answer is set before the key press, because the modal window opens, is filled in and
  // closes before the press returns.
  r.attendre({ui::Boite::Modale, "datrenc", {}, [&](const ui::Boite&, QDialog* f) {
                auto* d = qobject_cast<datrenc*>(f);
                ASSERT_NE(d, nullptr);
                d->show();
                d->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(d));
                taper(d->g1(), 7, 3, "070902");
                taper(d->g1(), 8, 3, "15h30");
                taper(d->g1(), 9, 3, "Stade du Moulin");
                capturer(d, "datrenc");
              }});
  QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
  // Nothing left to answer proves that Ctrl+R did open the window.
  EXPECT_FALSE(r.reste());
  EXPECT_FALSE(fenetres::estchargee("datrenc"));
  // Row 3 is match 1 of day 1. The record holds the typed 070902 as 07/09/2002, and 15h30 as the
  // integer 1530.
  const JournRec m = match(1, 1);
  EXPECT_EQ(m.datematch, "07/09/2002");
  EXPECT_EQ(m.heure, 1530);
  EXPECT_EQ(m.lieu.trimmed(), "Stade du Moulin");

  ASSERT_NE(entree(w, "Calendrier du championnat, &résultats..."), nullptr);
  entree(w, "Calendrier du championnat, &résultats...")->trigger();
  auto* l = qobject_cast<cal*>(fenetres::trouver("cal"));
  ASSERT_NE(l, nullptr);
  l->resize(1000, 560);
  l->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(l));
  // In this grid, row 3 is match 2 of day 1, and the text typed in column 2 becomes its statut.
  taper(l->g1(), 2, 3, "Terrain gelé");
  EXPECT_EQ(match(1, 2).statut.trimmed(), "Terrain gelé");
  capturer(l, "cal");
  fenetres::decharger("cal");

  w->activateWindow();
  w->lbd_MouseUp(Qt::RightButton, Qt::NoModifier);
  auto* k = qobject_cast<Cale*>(fenetres::trouver("Cale"));
  ASSERT_NE(k, nullptr);
  // Setting the index from code does not emit activated, so the signal is sent by hand. The years
  // start at 1900, which puts 2002 at index 102, and the months at 0, which puts September at 8.
  k->lda()->setCurrentIndex(2002 - 1900);
  Q_EMIT k->lda()->activated(2002 - 1900);
  k->ldm()->setCurrentIndex(8);
  Q_EMIT k->ldm()->activated(8);
  // 1 September 2002 is a Sunday, so the Saturday that ends the first row is the 7th.
  k->g1()->SetActiveCell(7, 1);  // Saturday 7 September 2002
  capturer(k, "Cale");
  // Return takes the chosen day, and the label of the main window must then show it in full.
  QTest::keyClick(k->g1()->vue(), Qt::Key_Return);
  EXPECT_EQ(w->lbd()->text(), "Samedi 7 Septembre 2002");
  capturer(w, "jx_date");
}
