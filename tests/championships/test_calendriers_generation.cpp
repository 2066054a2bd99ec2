// The first legs written into the day files of a new championship.
#include <QFile>

#include "calendrier.h"
#include "championships/calendriers.h"
#include "support/repondeur.h"

using Generation = TestCalendrier;

// Builds the first legs from the open teams file and compares the day files byte by byte. Six
// teams give five days of three matches; the generator must replace those records alone, keep the
// rest of each file and leave the current day as it was.
TEST_F(Generation, EcritLesJoursAllerDansLesFichiers) {
  equipes({" Alpha  ", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"});
  // Blank days of the season, with leftovers the generator must replace or keep.
  const QByteArray ancien(175, 'Z');
  // Ten days of four records are laid down, more than the generator fills: the fourth record of
  // days 1 to 5 and the whole of days 6 to 10 must survive.
  for (int j = 1; j <= 10; ++j) d.ecrire(nomJournee(j), ancien + ancien + ancien + ancien);
  G().journee = 2;

  ASSERT_TRUE(creercalendrier());

  EXPECT_EQ(G().nbjournees, 5);
  EXPECT_EQ(G().journee, 2);
  // Writing goes through the other days' files, so the current day's file has to be open again
  // afterwards.
  EXPECT_EQ(fichier(numero::journee).chemin(), d.chemin(nomJournee(2)));
  // 6 teams, day 2: 3-1 2-5 6-4.
  EXPECT_EQ(enregistrement(2, 1), rencontre("Charlie", "Alpha"));
  EXPECT_EQ(enregistrement(2, 2), rencontre("Bravo", "Echo"));
  EXPECT_EQ(enregistrement(2, 3), rencontre("Foxtrot", "Delta"));
  EXPECT_EQ(enregistrement(1, 1), rencontre("Alpha", "Bravo"));
  EXPECT_EQ(enregistrement(5, 3), rencontre("Echo", "Delta"));
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(enregistrement(j, 4), ancien) << "jour " << j;
  for (int j = 6; j <= 10; ++j) EXPECT_EQ(d.lire(nomJournee(j)), ancien + ancien + ancien + ancien) << j;
}

TEST_F(Generation, NombreImpairCreeLesFichiersManquants) {
  equipes({"A", "B", "C"});
  G().journee = 1;
  ASSERT_TRUE(creercalendrier());
  EXPECT_EQ(G().nbjournees, 3);
  // With three teams one rests each day: C, then B, then A. Comparing whole files shows that each
  // holds exactly one record.
  const char* attendus[][2] = {{"A", "B"}, {"A", "C"}, {"B", "C"}};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(d.lire(nomJournee(j)), rencontre(attendus[j - 1][0], attendus[j - 1][1])) << j;
  }
  EXPECT_FALSE(QFile::exists(d.chemin(nomJournee(4))));
}

TEST_F(Generation, NombreHorsTablesRefuse) {
  // The nearest counts outside the accepted range of 3 to 24, one on each side.
  for (int n : {2, 25}) {
    SCOPED_TRACE(n);
    QStringList noms;
    for (int t = 1; t <= n; ++t) noms << QStringLiteral("E%1").arg(t);
    equipes(noms);
    G().nbjournees = 7;
    RepondeurScripte r;
    r.message(QStringLiteral("La création des calendriers n'est possible que pour les championnats comportant "
                             "de 3 à 24 équipes"));
    EXPECT_FALSE(creercalendrier());
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, QStringLiteral("Création"));
    EXPECT_EQ(r.vues[0].style, 16);
    EXPECT_EQ(G().nbjournees, 7);
    EXPECT_FALSE(QFile::exists(d.chemin(nomJournee(1))));
  }
}
