// The pitch days: slots of a new day, names built from real dates only, the
// list of days, and the booking search over day files written as grids.
#include <QDir>
#include <gtest/gtest.h>

#include "clubadmin/pitches/journeesterrain.h"
#include "core/globales.h"
#include "core/tables.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "support/dossiertemp.h"
#include "journeesterrain_fixture.h"
#include "support/impression.h"

// Checks the journeesterrain functions from their results alone. Slots and names are built from
// literal text, and each refused input sits beside accepted ones that look like it. The search
// goes through real files: a temporary folder receives grid files, jours() turns them into a list
// of dates, and that same list is handed to rechercher(), which reads the days in the order given.
TEST(JourneesTerrain, LesCreneauxDUneNouvelleJournee) {
  struct Cas {
    const char* quoi;
    const char *hd, *md, *hf, *mf;
    int decoupage;
    int lignes;
    const char *premiere, *derniere;
  };
  // The split is 0 for hours, 1 for half-hours and 2 for quarters, and both ends are included:
  // 08h00 to 22h00 by half-hours is 14 * 2 + 1 = 29 lines. An end that falls between slots adds a
  // line of its own, so 22h15 gives 15 + 1 = 16.
  const Cas cas[] = {
      {"par heures", "08", "00", "22", "00", 0, 15, "08h00", "22h00"},
      {"par demi-heures", "08", "00", "22", "00", 1, 29, "08h00", "22h00"},
      {"par quarts", "8", "0", "9", "00", 2, 5, "08h00", "09h00"},
      {"fin hors créneau", "08", "00", "22", "15", 0, 16, "08h00", "22h15"},
      {"début égal à la fin", "10", "00", "10", "00", 0, 1, "10h00", "10h00"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const journeesterrain::Horaires h = journeesterrain::horaires(k.hd, k.md, k.hf, k.mf, k.decoupage);
    EXPECT_EQ(h.erreur, "");
    // Stops the test on a wrong count, since front() and back() need a list that is not empty.
    ASSERT_EQ(h.lignes.size(), k.lignes);
    EXPECT_EQ(h.lignes.front(), k.premiere);
    EXPECT_EQ(h.lignes.back(), k.derniere);
  }
  EXPECT_EQ(journeesterrain::horaires("08", "00", "22", "15", 0).lignes[14], "22h00");
  // In order: end before start, hour out of range, minute out of range, and a letter in the hour.
  // The second pair has equal times, which are accepted at 10h00, so only the hour 24 can cause
  // the refusal.
  const std::array<std::array<const char*, 4>, 4> refuses{{{"10", "00", "09", "00"}, {"24", "00", "24", "00"},
                                                            {"08", "60", "09", "00"}, {"8h", "00", "09", "00"}}};
  for (const auto& r : refuses) {
    const journeesterrain::Horaires h = journeesterrain::horaires(r[0], r[1], r[2], r[3], 0);
    EXPECT_TRUE(h.lignes.isEmpty()) << r[0] << r[1] << r[2];
    EXPECT_FALSE(h.erreur.isEmpty());
  }
  EXPECT_EQ(journeesterrain::deuxchiffres("8"), "08");
  EXPECT_EQ(journeesterrain::deuxchiffres("08"), "08");
}

TEST(JourneesTerrain, UnNomDeJourneeVientDUneVraieDate) {
  EXPECT_EQ(journeesterrain::nomfichier(QDate(1997, 4, 26)), "26-04-1997.TER");
  EXPECT_EQ(journeesterrain::datedesboites("26", "04", "1997"), QDate(1997, 4, 26));
  EXPECT_EQ(journeesterrain::datedesboites("31", "02", "2024"), std::nullopt);
  EXPECT_EQ(journeesterrain::datedesboites("1/1", "01", "2024"), std::nullopt);
  // The boxes need a four-digit year, whereas datesaisie() below takes 97 as 1997.
  EXPECT_EQ(journeesterrain::datedesboites("01", "01", "24"), std::nullopt);
  const std::pair<const char*, std::optional<QDate>> saisies[] = {
      {"26041997", QDate(1997, 4, 26)}, {"260497", QDate(1997, 4, 26)},   {"26/04/1997", QDate(1997, 4, 26)},
      {"26/04/97", QDate(1997, 4, 26)}, {"31/02/2024", std::nullopt},     {"1/1/24/../x", std::nullopt},
      {"2604199", std::nullopt},        {"26-04-1997", std::nullopt}};
  for (const auto& [texte, date] : saisies) EXPECT_EQ(journeesterrain::datesaisie(texte), date) << texte;
  const QString d = QDir::tempPath();
  EXPECT_EQ(journeesterrain::tra(d, "26/04/1997", 0), d + "/26-04-1997.TER");
  EXPECT_EQ(journeesterrain::tra(d, "26-04-1997", 1), "26-04-1997");
  EXPECT_EQ(journeesterrain::tra(d, "26-04-1997", 2), "26041997");
  EXPECT_EQ(journeesterrain::tra(d, "26-04-1997", 3), "");
}

TEST(JourneesTerrain, LaRechercheLitChaqueJourneeDansLOrdreDeLaListe) {
  remplirtables();
  DossierTemp d;
  // Three days: DUP bookings on two pitches of one slot, and in the others.
  auto jour = [&](const QString& nom, const CasesTerrain& cases) { ecrirejourterrain(d.chemin(nom), cases, "Terrain A", "Terrain B"); };
  // Each cell is column, row, text. Column 2 is Terrain A and column 3 Terrain B; row 1 is 08h00,
  // so row 3 is 10h00 and row 12 is 19h00. The match ignores case and leading blanks but must
  // start the text, which leaves out "Match Dupont".
  jour("01-05-2026.TER", {{2, 3, "  dupont J."}, {3, 3, "DUPUIS"}, {3, 12, "Durand"}});
  jour("02-04-2026.TER", {{3, 1, "Dupont"}, {2, 5, "Match Dupont"}});
  jour("03-04-2026.TER", {{2, 12, "dup"}});
  // Listed like the others because of its name, yet it adds no booking and does not stop the
  // search.
  d.ecrire("04-04-2026.TER", "pas une grille");
  const QStringList liste = journeesterrain::jours(d.racine());
  // The order is that of the text, not of the calendar: 1 May comes before 2 April.
  EXPECT_EQ(liste, (QStringList{"01-05-2026", "02-04-2026", "03-04-2026", "04-04-2026"}));
  const QVector<journeesterrain::Reservation> r = journeesterrain::rechercher("DUP", d.racine(), liste);
  ASSERT_EQ(r.size(), 4);
  const char* attendues[][4] = {{"01-05-2026", "Vendredi", "10h00", "Terrain A"},
                                {"01-05-2026", "Vendredi", "10h00", "Terrain B"},
                                {"02-04-2026", "Jeudi", "08h00", "Terrain B"},
                                {"03-04-2026", "Vendredi", "19h00", "Terrain A"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].date, attendues[i][0]);
    EXPECT_EQ(r[i].jour, attendues[i][1]);
    EXPECT_EQ(r[i].heure, attendues[i][2]);
    EXPECT_EQ(r[i].terrain, attendues[i][3]);
  }
  EXPECT_TRUE(journeesterrain::rechercher("", d.racine(), liste).isEmpty());
}
