// The information panel: its lines from the players file and the card, with
// today fixed through the clock seam; the panel follows the selected row.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/boutonimage.h"
#include "core/dates.h"
#include "socle/horloge.h"
#include "jox_fixture.h"
#include "players/infosjoueurs.h"
#include "support/temps.h"

namespace {

// With no second argument, the player is named but undated: counted in the total, left out of the
// dates.
JoueursRec personnejox(const QString& nom, const QString& naissance = QString()) {
  JoueursRec j;
  j.nom = nom;
  j.datenaissance = naissance;
  return j;
}

}  // namespace

TEST(InfosJoueurs, LesDatesDeNaissanceComptees) {
  // 12 named players, 9 dated, blank lines between; officials (beyond 65) never count.
  QVector<JoueursRec> equipe(80);
  // Even indexes 0 to 22 get a name, so the odd ones stay blank between them. The first 9 of the
  // 12 are dated, hence "9 joueurs sur 12".
  for (int k = 0; k < 12; ++k)
    equipe[k * 2] = personnejox(QString("J%1").arg(k), k < 9 ? QStringLiteral("01/01/2000") : QString());
  // Index 70 is named and dated: if officials counted, the line would read 10 of 13 and the mean
  // age would rise above 20.
  equipe[70] = personnejox("DIRIGEANT", "01/01/1950");
  const infosjoueurs::Equipe e = infosjoueurs::compter(equipe, "01/01/2020");
  EXPECT_EQ(infosjoueurs::lignedates(e), "9 joueurs sur 12 ont leur date de naissance inscrite.");
  // The birthday itself counts as a day: from 01/01/2000 to 01/01/2020 is 20 years and 01 day, not
  // 00.
  EXPECT_EQ(infosjoueurs::lignemoyenne(e), "La moyenne d'âge de ces 9 joueurs est de :\r\n20 ans 00 mois 01 jours");

  // With a single dated player, the sentence turns singular and the mean line is empty, since
  // there is nothing to average.
  const infosjoueurs::Equipe un = infosjoueurs::compter({personnejox("SEUL", "01/01/2000"), personnejox("X")}, "01/01/2020");
  EXPECT_EQ(infosjoueurs::lignedates(un), "Un seul joueur a sa date de naissance inscrite.");
  EXPECT_EQ(infosjoueurs::lignemoyenne(un), "");
  EXPECT_EQ(infosjoueurs::lignedates(infosjoueurs::compter({personnejox("X")}, "01/01/2020")),
            "Aucun joueur n'a sa date de naissance inscrite.");
}

TEST(InfosJoueurs, LesSaisonsAuClub) {
  struct Cas {
    const char* quoi;
    QString arrivee;
    QDate aujourdhui;
    QString debut;
    QString attendu;
  };
  // The count goes up once the season's start day is reached. For 2001, March 2003 gives 2003 -
  // 2001 = 2 and September gives 3; 1960 gives 43 + 1 = 44. An arrival in the current year before
  // that day would give 0, and reads "1ère". The 2051 row sets today in 2060, so that the end of
  // the list refuses it and not the rule on years to come.
  const Cas cas[] = {
      {"mars, saison du 1er août", "2001", {2003, 3, 15}, "01/08/2002", "Arrivé en 2001, il est dans sa 2 ème saison au club."},
      {"septembre", "2001", {2003, 9, 15}, "01/08/2002", "Arrivé en 2001, il est dans sa 3 ème saison au club."},
      {"début de saison blanc : août", "2001", {2003, 8, 1}, "", "Arrivé en 2001, il est dans sa 3 ème saison au club."},
      {"arrivé cette année", "2003", {2003, 2, 1}, "01/08/2002", "Arrivé en 2003, il est dans sa 1ère saison au club."},
      {"une année à venir", "2004", {2003, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
      {"blanc", "", {2003, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
      {"deux chiffres", "95", {2003, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
      {"la première de la liste", "1960", {2003, 9, 1}, "", "Arrivé en 1960, il est dans sa 44 ème saison au club."},
      {"avant la liste", "1959", {2003, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
      {"après la liste", "2051", {2060, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
      // Ten digits hold more than a whole number of 32 bits.
      {"plus qu'un entier", "3000000000", {2003, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
      {"négatif", "-2147483649", {2003, 9, 1}, "", "La date de son arrivée au club n'est pas inscrite."},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    EXPECT_EQ(infosjoueurs::lignesaisons(k.arrivee, k.aujourdhui, k.debut), k.attendu);
  }
}

TEST_F(FenetreJox, LePanneauDesRenseignementsSuitLaLigneChoisie) {
  // Fixed before the window is made, so that every age and season below is counted from this day.
  horloge::fixerAujourdhui(QDate(2003, 3, 15));
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).datenaissance = "15/03/1980";
  c.joueur("NICE", 1).auclubdepuis = "2001";
  c.joueur("NICE", 1).datelicence = "01/09/2002";
  c.joueur("NICE", 2).nom = "ARNAUD";
  c.joueur("NICE", 2).auclubdepuis = "3000000000";  // stored outside the list's years: read as blank
  // Record 66 is the first row of the officials' list. Its date must not turn the "Un seul joueur"
  // line into a plural.
  c.joueur("NICE", 66).nom = "BLANC";
  c.joueur("NICE", 66).datenaissance = "01/01/1950";
  jox* w = carte(c, 1);
  QTest::mouseClick(w->bt(4), Qt::LeftButton);
  ASSERT_TRUE(w->cadr()->isVisible());
  EXPECT_EQ(w->lb(0)->text(), "Age Moyen de l'équipe");
  EXPECT_EQ(w->lb(1)->text(), "Un seul joueur a sa date de naissance inscrite.");
  EXPECT_EQ(w->lb(2)->text(), "");
  EXPECT_EQ(w->lb(3)->text(), "Dupont est agé de 23 ans 00 mois et 01 jours");
  EXPECT_EQ(w->lb(4)->text(), "Arrivé en 2001, il est dans sa 2 ème saison au club.");
  const QString e = ecartdates("01/09/2002", "15/03/2003");  // its own count, under test with the dates
  // The count is read as three two-character fields, at 0, 3 and 6, with a separator after each of
  // the first two.
  EXPECT_EQ(w->lb(5)->text(), "L'enregistrement de sa licence date de :\r\n" + e.mid(0, 2) + " ans " + e.mid(3, 2) +
                                  " mois " + e.mid(6, 2) + " jours");
  // The panel follows the row; an official's own lines apply, the counts stay the players'.
  QTest::keyClick(w->g3()->vue(), Qt::Key_Down);
  // The key alone refreshes the panel: no call to ouvr() is needed here, unlike after
  // SetActiveCell() below.
  EXPECT_EQ(w->lb(3)->text(), "La date de naissance d' Arnaud n'est pas inscrite.");
  EXPECT_EQ(w->lb(4)->text(), "La date de son arrivée au club n'est pas inscrite.");
  // The year outside the list leaves the card's own cell blank too, not just the panel's sentence.
  EXPECT_EQ(w->g2(0)->GetText(2, 4), "");
  EXPECT_EQ(w->lb(5)->text(), "La date d'enregistrement de sa licence n'est pas inscrite.  ");
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  w->g3()->SetActiveCell(1, 1);
  w->ouvr();
  EXPECT_EQ(w->lb(1)->text(), "Un seul joueur a sa date de naissance inscrite.");
  // From 01/01/1950, 53 years and 2 months lead to 01/03/2003; the 1st to the 15th, both counted,
  // make 15 days.
  EXPECT_EQ(w->lb(3)->text(), "Blanc est agé de 53 ans 02 mois et 15 jours");
  w->qt(1)->click();
  EXPECT_FALSE(w->cadr()->isVisible());
  // Gives the clock back its real day, or the tests run after this one would still be in 2003.
  horloge::fixerAujourdhui(std::nullopt);
}

TEST_F(FenetreJox, LOngletActifClignoteEtLesLibellesDeLaFenetre) {
  fixtures::Championnat c = equipes();
  ouvrir(c);
  jox* w = charger();
  EXPECT_EQ(w->minu()->interval(), 500);
  const int v = w->volet();
  const bool avant = w->lbop(v)->font().bold();
  // Waits for the timer to flip the bold, whichever phase of the blink was read first.
  ASSERT_TRUE(attendre([&] { return w->lbop(v)->font().bold() != avant; }));
  // Choosing a tab takes the bold off the one left.
  const int autre = (v + 1) % 2;
  QFont f = w->lbop(v)->font();
  // Bold is forced because the blink may have just taken it off, and the check after the click
  // would then prove nothing.
  f.setBold(true);
  w->lbop(v)->setFont(f);
  QTest::mouseClick(w->lbop(autre), Qt::LeftButton);
  EXPECT_FALSE(w->lbop(v)->font().bold());
  EXPECT_EQ(w->bt(3)->text(), "Listes");
  EXPECT_EQ(w->bt(4)->toolTip(), "Quelques renseignements divers ");
  EXPECT_EQ(w->bt(0)->toolTip(), "Cliquez pour afficher la liste des dirigeants ");
  // This button shows only with tab 2, so it is checked before and after that tab is chosen.
  EXPECT_FALSE(w->bt(5)->isVisible());
  QTest::mouseClick(w->lbop(2), Qt::LeftButton);
  EXPECT_TRUE(w->bt(5)->isVisible());
  QTest::mouseClick(w->bt(3), Qt::LeftButton);
  EXPECT_NE(fenetres::trouver("eff"), nullptr);
}
