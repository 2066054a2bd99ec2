// The scorers pop-up, filled by buteursequipe for the current team, driven
// through its check box and keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "core/buteurs.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"
#include "scorers/clbut.h"
#include "support/repondeur.h"

using fixtures::Championnat;

namespace {

// Makes LENS the current team at day 2, with two spellings of one scorer, an own goal, two away
// goals and a later goal that must stay out of the list.
class Clbut : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    Championnat c({"NICE", "LENS", "METZ", "BREST"});
    ButRec& j1 = c.feuillebuts("LENS", 1);
    j1.lieu = "D";
    j1.buteurs[0] = "LEROY";
    // Differs from the name above in case alone; the two count as one scorer, shown as "Leroy"
    // with 2 home goals.
    j1.buteurs[1] = "leroy";
    j1.buteurs[2] = "MARTIN";
    j1.natures[2] = 9;  // own goal
    ButRec& j2 = c.feuillebuts("LENS", 2);
    j2.lieu = "E";
    j2.buteurs[0] = "BERNARD";
    j2.buteurs[1] = "BERNARD";
    c.feuillebuts("LENS", 3).buteurs[0] = "APRES";  // after the current day
    c.ouvrir(d.racine());
    G().nomequipe = "LENS";
    G().journee = 2;
  }
  void TearDown() override {
    // Unloads what a test left open before the base fixture is taken down, so the next test cannot
    // find an old pop-up by name.
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }
  // Gives null when no pop-up is loaded, since qobject_cast passes null through; the closing check
  // relies on that.
  static clbut* fenetre() { return qobject_cast<clbut*>(fenetres::trouver("clbut")); }
  static QStringList lignes(const Grille& g) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r)
      l << QStringLiteral("%1 %2 %3 %4").arg(g.GetText(1, r), g.GetText(2, r), g.GetText(3, r), g.GetText(4, r));
    return l;
  }
  // Row -999 is the totals row.
  static QString totaux(const Grille& g) {
    return QStringLiteral("%1 %2 %3").arg(g.GetText(2, -999), g.GetText(3, -999), g.GetText(4, -999));
  }
};

TEST_F(Clbut, ListeLesButeursJusquALaJourneeEtAjouteLesCscQuandCoche) {
  buteursequipe();
  clbut* w = fenetre();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Lens");
  EXPECT_EQ(w->eti()->text(), "A la 2 ème journée");
  EXPECT_EQ(w->chk()->toolTip(), "Si coché, affiche également les buteurs contre leur camp ");
  // Level on 2: the away goals come first.
  EXPECT_EQ(lignes(*w->g1()), QStringList({"Bernard 0 2 2", "Leroy 2 0 2"}));
  EXPECT_EQ(totaux(*w->g1()), "2 2 4");
  EXPECT_EQ(w->g1()->GetText(1, -999), "Totaux >>");

  // Martin's own goal was scored at home, so the totals go from 2 2 4 to 3 2 5.
  QTest::mouseClick(w->chk(), Qt::LeftButton);
  EXPECT_EQ(lignes(*w->g1()), QStringList({"Bernard 0 2 2", "Leroy 2 0 2", "Martin (csc) 1 0 1"}));
  EXPECT_EQ(totaux(*w->g1()), "3 2 5");

  // Another team: the loaded pop-up keeps its box ticked.
  G().nomequipe = "NICE";
  buteursequipe();  // no goals file: the old list stays
  EXPECT_EQ(w->windowTitle(), "Lens");
  QTest::keyClick(w, Qt::Key_Escape);
  // Lets pending events run, so that the pop-up is gone before it is looked up.
  QCoreApplication::processEvents();
  EXPECT_EQ(fenetre(), nullptr);
}

TEST_F(Clbut, DepuisLaFenetreDesButeursDuJourModaleSansCaseACocher) {
  // A bare widget is enough here: an active window named "butj" makes buteursequipe show the
  // pop-up modally, with its check box hidden.
  QWidget butj;
  butj.setObjectName("butj");
  G().feuilleactive = &butj;
  RepondeurScripte r;
  // Proves that the callback ran. An ASSERT that fails inside the lambda leaves the lambda alone,
  // and vue then stays false.
  bool vue = false;
  r.attendre({ui::Boite::Modale, "clbut", ui::Reponse{}, [&](const ui::Boite&, QDialog* d) {
                auto* w = qobject_cast<clbut*>(d);
                ASSERT_NE(w, nullptr);
                EXPECT_TRUE(w->chk()->isHidden());
                // Two rows: the own goal is left out, as with an unticked box.
                EXPECT_EQ(w->g1()->MaxRows(), 2);
                vue = true;
              }});
  buteursequipe();
  EXPECT_TRUE(vue);
}

}  // namespace
