// The punctual absences window over an absences file written byte by byte:
// rows in first-met order, the counts by reason, the days of a player, the
// percentage panel, the original order given back after a sort.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "matchsheets/absencesponctuelles.h"
#include "matchsheets/abst.h"
#include "platform/grille/grille.h"
#include "support/impression.h"
#include "support/repondeur.h"
#include "tests/matchsheets/absences.h"

namespace {

// Checks how the punctual absences window counts a team's absences, from a file whose contents are
// known to the byte. The fixture writes six days of absences, sets day 4 as the last one played
// and opens the file before any window is shown. The left grid g1 has one row per player with a
// total row, g2 lists the days of the chosen player, and a panel turns the selected cell into
// percentages. Clicking in g1 drives the other two, so the tests act there and read the results
// elsewhere.
const QString crlf = QStringLiteral("\r\n");

// The expected figures in the tests all come from the small file written in SetUp, so a change to
// one entry there alters several of them.
class Abst : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int j = 1; j <= 6; ++j) c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.ouvrir(d.racine());
    remplirtables();
    G().dossierimages = ressourcesdessources() + "/images/";
    // The entries cover the awkward cases: names differing in capitals or padded with blanks that
    // must merge into one player, a player listed twice on day 2 in slots 2 and 40, and day 5,
    // which lies after the last day played. Day 6 is not given and stays blank.
    d.ecrire("Absents01.BRL",
             absences::fichier(6, {{1, {{1, "martin", "Blessure"}}},
                                   {2, {{1, "DURAND", "Malade"}, {2, "PETIT", "Blessure"}, {40, "Petit", "Blessure"}}},
                                   {3, {{5, "Durand", "Vacances"}, {7, "  MARTIN  ", "Blessure"}}},
                                   {4, {{1, "LEROY", "Non convoqué"}}},
                                   {5, {{1, "DURAND", "Malade"}, {2, "ROUX", "Malade"}}}}));
    G().nomequipe = "NICE";
    G().derjournee = 4;
    ASSERT_TRUE(ouvrirabsents(0));
  }
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }
  abst* ouvrirfenetre() {
    auto* w = qobject_cast<abst*>(fenetres::afficher("abst"));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  RepondeurScripte r;  // no box is expected
  // Clicks the centre of a cell counted from 1, so the row must be visible in the viewport.
  static void cliquer(Grille* g, int col, int row) {
    QTableView* v = g->vue();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row - 1, col - 1)).center());
  }
  // Fifteen columns make a full row: the name, thirteen reasons and the total.
  static QStringList ligne(Grille* g, int r) {
    QStringList l;
    for (int c = 1; c <= 15; ++c) l << g->GetText(c, r);
    return l;
  }
};

// Martin's two injuries on days 1 and 3 and Petit's two entries on day 2 give 4 under "Ble". With
// Durand's one illness and one holiday the grand total is 6. A zero is blank in a player's row but
// written "0" in the total row, which is addressed as row -999.
TEST_F(Abst, UneLigneParJoueurDansLOrdreDeRencontreEtLesTotaux) {
  abst* w = ouvrirfenetre();
  Grille* g1 = w->g1();
  ASSERT_EQ(g1->MaxRows(), 4);  // Roux is absent only on day 5, after the last day played
  //                        name      Nc  Ae  Ai  Mal Vac Tra Ble Sus E1  E2  E3  E4  Div Total
  EXPECT_EQ(ligne(g1, 1), QStringList({"Martin", "", "", "", "", "", "", "2", "", "", "", "", "", "", "2"}));
  EXPECT_EQ(ligne(g1, 2), QStringList({"Durand", "", "", "", "1", "1", "", "", "", "", "", "", "", "", "2"}));
  EXPECT_EQ(ligne(g1, 3), QStringList({"Petit", "", "", "", "", "", "", "2", "", "", "", "", "", "", "2"}));
  // "Non convoqué" with a small c counts nowhere: the player's row stays empty.
  EXPECT_EQ(ligne(g1, 4), QStringList({"Leroy", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  QStringList totaux;
  for (int c = 1; c <= 15; ++c) totaux << g1->GetText(c, -999);
  EXPECT_EQ(totaux, QStringList({"Totaux   >>>", "0", "0", "0", "1", "1", "0", "4", "0", "0", "0", "0", "0", "0", "6"}));
  EXPECT_EQ(g1->GetText(0, -999), "Totaux");
  EXPECT_EQ(g1->GetText(5, 0), "Mal");
  g1->setCol(15);
  g1->setRow(-999);
  EXPECT_EQ(g1->BackColor(), couleurs::rouge);
  EXPECT_EQ(g1->ForeColor(), couleurs::blanc);
  g1->setCol(3);
  EXPECT_EQ(g1->BackColor(), couleurs::rgb(255, 255, 232));
  EXPECT_EQ(g1->ForeColor(), couleurs::rgb(0, 0, 255));
  EXPECT_TRUE(g1->FontBold());
  EXPECT_EQ(w->windowTitle(), "Fichier des absences ponctuelles de Nice");
  // At opening g2 shows the player of row 2.
  EXPECT_EQ(w->g2()->GetText(1, -1000), "Durand");
}

TEST_F(Abst, LesJoursDUnJoueurUneFoisParJour) {
  abst* w = ouvrirfenetre();
  Grille* g2 = w->g2();
  ASSERT_EQ(g2->MaxRows(), 2);
  EXPECT_EQ(g2->GetText(1, 1), "2");
  EXPECT_EQ(g2->GetText(2, 1), "Malade");
  EXPECT_EQ(g2->GetText(1, 2), "3");
  EXPECT_EQ(g2->GetText(2, 2), "Vacances");
  // The two grids differ on purpose here: g1 counts both of Petit's entries on day 2, while g2
  // lists that day once.
  cliquer(w->g1(), 1, 3);  // Petit, twice on day 2
  ASSERT_EQ(g2->MaxRows(), 1);
  EXPECT_EQ(g2->GetText(1, -1000), "Petit");
  EXPECT_EQ(g2->GetText(1, 1), "2");
  EXPECT_EQ(g2->GetText(2, 1), "Blessure");
}

// The cell clicked gives the three shares: 1 of the 1 illness in the team is 100%, 1 of 6 absences
// is 16,67%, and 1 of Durand's 2 is 50%. His 2 out of 6 give the 33,33% in the last line.
TEST_F(Abst, LePanneauDesPourcentages) {
  abst* w = ouvrirfenetre();
  cliquer(w->g1(), 5, 2);  // Durand, "Mal"
  EXPECT_FALSE(w->cache()->isVisible());
  QTest::mouseClick(w->chkpc(), Qt::LeftButton);
  ASSERT_TRUE(w->chkpc()->isChecked());
  EXPECT_TRUE(w->cache()->isVisible());
  EXPECT_EQ(w->pct(0)->text(), "Malade  :  1 absence(s)\r\n\r\n\r\n");
  EXPECT_EQ(w->pct(1)->text(),
            "Soit 100,00% du total des absences (1) de l'équipe pour cette raison." + crlf +
                "Soit 16,67% du total des absences (6) de l'équipe." + crlf +
                "Soit 50,00% du total des absences (2) de Durand" + crlf + crlf);
  EXPECT_EQ(w->pct(2)->text(), "Durand  totalise 33,33% du total des absences.  (2 sur 6)");
  EXPECT_EQ(w->pct(3)->text(), "Durand");
  // A name cell: no panel, but the player is still described.
  cliquer(w->g1(), 1, 3);
  EXPECT_FALSE(w->chkpc()->isEnabled());
  EXPECT_FALSE(w->cache()->isVisible());
  EXPECT_EQ(w->pct(2)->text(), "Petit  totalise 33,33% du total des absences.  (2 sur 6)");
  // A player with no counted absence: an empty total, a share of 0.
  cliquer(w->g1(), 2, 4);
  EXPECT_TRUE(w->cache()->isVisible());
  EXPECT_TRUE(w->pct(1)->text().contains("Soit 0,00% du total des absences () de Leroy"));
  EXPECT_EQ(w->pct(2)->text(), "Leroy  totalise 0,00% du total des absences.  ( sur 6)");
  QTest::keyClick(w->g1()->vue(), Qt::Key_Escape);
  EXPECT_FALSE(w->cache()->isVisible());
  EXPECT_FALSE(w->chkpc()->isChecked());
}

// The header click sorts only once button 3 has turned sorting on. Button 1 then restores the
// order in which players were first met, not an alphabetical one, and is disabled again as nothing
// is left to undo.
TEST_F(Abst, AffichageDOrigineApresUnTri) {
  abst* w = ouvrirfenetre();
  Grille* g1 = w->g1();
  w->bouton(3)->trigger();  // sorting by a header click on
  QHeaderView* hh = g1->vue()->horizontalHeader();
  QTest::mouseClick(hh->viewport(), Qt::LeftButton, {}, QPoint(hh->sectionViewportPosition(0) + 5, 4));
  EXPECT_EQ(g1->GetText(1, 1), "Durand");
  ASSERT_TRUE(w->bouton(1)->isEnabled());
  w->bouton(1)->trigger();
  QStringList noms;
  for (int r = 1; r <= g1->MaxRows(); ++r) noms << g1->GetText(1, r);
  EXPECT_EQ(noms, QStringList({"Martin", "Durand", "Petit", "Leroy"}));
  EXPECT_FALSE(w->bouton(1)->isEnabled());
}

// With no day played no absence is read, even though the file has some: both lists are empty and
// the grand total still shows "0".
TEST_F(Abst, SansJourneeJoueeLaGrilleEstVide) {
  G().derjournee = 0;
  abst* w = ouvrirfenetre();
  EXPECT_EQ(w->g1()->MaxRows(), 0);
  EXPECT_EQ(w->g1()->GetText(15, -999), "0");
  EXPECT_EQ(w->g2()->MaxRows(), 0);
}

// Shares have two decimals and a comma, rounded as in 2/3 = 66,67%. A divisor of zero or below
// gives 0,00% instead of a division.
TEST(AbsencesPonctuelles, PartsAuFormatFrancais) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  struct Cas {
    double a, b;
    const char* attendu;
  } cas[] = {{1, 2, "50,00%"}, {1, 10, "10,00%"}, {1, 4, "25,00%"}, {4, 10, "40,00%"}, {2, 3, "66,67%"},
             {3, 0, "0,00%"},  {0, 5, "0,00%"},   {1, -1, "0,00%"}};
  for (const Cas& c : cas) EXPECT_EQ(absencesponctuelles::part(c.a, c.b), c.attendu) << c.a << "/" << c.b;
}

}  // namespace
