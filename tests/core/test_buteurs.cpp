// The player and scorer tallies: minutes of a player from the change lines,
// the scorers of a team, the teams ranked by goals, the first-half goals and
// the short name of a player.
#include <gtest/gtest.h>

#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "fixtures/championnat.h"



namespace {

// Change line k (from 1): `sort` leaves, `entre` comes in at `minute`.
void changementtallies(EquipRec& f, int k, const QString& sort, const QString& entre, int minute, const QString& code = {}) {
  // Lines count from 1 and the arrays from 0, so k must be at least 1: with 0 the cast would give
  // a huge index.
  f.sortants[size_t(k - 1)] = sort;
  f.entrants[size_t(k - 1)] = entre;
  f.minutessortie[size_t(k - 1)] = int16_t(minute);
  f.codessortie[size_t(k - 1)] = code;
}

// Gives a sheet with eleven starters, none of them called DUPONT, so that each case adds only the
// lines it is about. The match length goes into compteursmatch[0], where a case can overwrite it.
EquipRec feuilletallies(int duree = 90) {
  EquipRec f;
  f.vider();
  for (int i = 0; i < 11; ++i) f.titulaires[size_t(i)] = QStringLiteral("TITULAIRE %1").arg(i + 1);
  f.compteursmatch[0] = int16_t(duree);
  return f;
}

TEST(Tallies, MinutesEtChangementsDUnJoueur) {
  struct Cas {
    const char* quoi;
    // An edit applied to a new sheet, so no case sees the changes of another.
    std::function<void(EquipRec&)> feuille;
    bool titulairesseuls;
    CompteursJoueur attendu;
  };
  const Cas cas[] = {
      {"remplaçant entré à 70' et exclu à 85'",
       [](EquipRec& f) {
         // In at 70 and out at 85 makes 15 minutes played out of 90, with one entry and one exit.
         // The code " C", blank included, counts the exit as a card.
         changementtallies(f, 1, "TITULAIRE 9", "DUPONT", 70);
         changementtallies(f, 2, "DUPONT", "", 85, " C");
       },
       false, {0, 0, 1, 1, 0, 0, 1, 15, 90}},
      {"titulaire sorti à 30' et revenu à 60'",
       [](EquipRec& f) {
         // Blanks, lower case and the "(CAP.)" mark must not hide the player. He plays 0 to 30 and
         // then 60 to 90, so 60 minutes; he counts as a starter but not as having played the whole
         // match, and "B" counts the exit as an injury.
         f.titulaires[3] = "  dupont (CAP.) ";
         changementtallies(f, 1, "DUPONT", "REMPLAÇANT", 30, "B");
         changementtallies(f, 2, "REMPLAÇANT", "DUPONT", 60);
       },
       false, {1, 0, 1, 1, 0, 1, 0, 60, 90}},
      {"feuille de durée 0: 90 minutes", [](EquipRec& f) { f.titulaires[0] = "DUPONT"; f.compteursmatch[0] = 0; },
       false, {1, 1, 0, 0, 0, 0, 0, 90, 90}},
      {"titulaire de bout en bout d'un match de 80'", [](EquipRec& f) { f.titulaires[0] = "DUPONT"; f.compteursmatch[0] = 80; },
       false, {1, 1, 0, 0, 0, 0, 0, 80, 80}},
      {"ni titulaire ni entré", [](EquipRec&) {}, false, {0, 0, 0, 0, 1, 0, 0, 0, 90}},
      {"titulaires seuls: l'entrée ne compte pas, la sortie si",
       [](EquipRec& f) {
         // With the starters-only flag the entry at 70 is ignored, so the exit at 85 is counted
         // with its injury but brings no minutes: 0 instead of 15.
         changementtallies(f, 1, "TITULAIRE 9", "DUPONT", 70);
         changementtallies(f, 2, "DUPONT", "", 85, "B");
       },
       true, {0, 0, 1, 0, 0, 1, 0, 0, 90}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EquipRec f = feuilletallies();
    c.feuille(f);
    CompteursJoueur r;
    compterfeuille(f, "DUPONT", c.titulairesseuls, r);
    const auto& a = c.attendu;
    // Comparing all the counters as one vector makes a failure print the whole tally, not just the
    // first difference.
    EXPECT_EQ(std::vector<int>({r.nbtitulaire, r.nbcomplet, r.nbsorti, r.nbentre, r.nbnonentre,
                                int(r.nbsortieblessure), int(r.nbsortiecarton), int(r.minutesjouees),
                                int(r.minutespossibles)}),
              std::vector<int>({a.nbtitulaire, a.nbcomplet, a.nbsorti, a.nbentre, a.nbnonentre,
                                int(a.nbsortieblessure), int(a.nbsortiecarton), int(a.minutesjouees),
                                int(a.minutespossibles)}));
  }
}

class TalliesChampionnat : public fixtures::TestChampionnat {
 protected:
  // The order of the names sets the team numbers used below: NICE is 1, LENS 2, LYON 5 and NANTES
  // 6.
  fixtures::Championnat sixequipes() {
    return fixtures::Championnat({"NICE", "LENS", "METZ", "BREST", "LYON", "NANTES"});
  }
};

TEST_F(TalliesChampionnat, StatsjoueurSauteLesJoursMarquesEtLaisseLaFeuilleOuverte) {
  fixtures::Championnat c = sixequipes();
  // Inside this loop d is the day and hides the fixture's folder of the same name, which ouvrir()
  // uses two lines further on.
  for (int d = 1; d <= 3; ++d) c.feuille("LENS", d).titulaires[0] = "DUPONT";
  c.feuille("LENS", 2).compteursmatch[0] = 70;
  c.ouvrir(d.racine());
  ASSERT_TRUE(ouvrirequip(2, 0));
  Globales& g = G();
  // A marker in the shared record: statsjoueur() reads other sheets, and the last check wants this
  // text still in place afterwards.
  g.enrequip.commentaire = "tampon";
  g.joursnonjoues = QVector<int16_t>(10, 0);
  // The table is indexed by day, and the entry for day 3 marks it as one to skip.
  g.joursnonjoues[3] = 3;
  QString nom = "  dupont ";
  // Passed as a variable because the call rewrites it, trimmed and in capitals.
  statsjoueur(1, 3, nom, 0, 0);
  EXPECT_EQ(nom, "DUPONT");
  EXPECT_EQ(g.nbtitulaire, 2);
  // Day 1 gives 90 and day 2 gives 70, while day 3 is skipped: 160.
  EXPECT_EQ(g.minutesjouees, 160);
  EXPECT_EQ(g.minutespossibles, 160);
  statsjoueur(1, 3, nom, 0, 1);  // every day
  // The last argument set to 1 takes the marked day too: 90 + 70 + 90 = 250. It is not 160 + 250,
  // so each call starts its totals again from zero.
  EXPECT_EQ(g.minutespossibles, 250);
  EXPECT_EQ(g.enrequip.commentaire, "tampon");
}

// Each pair is a scorer and the nature of the goal, stored at the same index in both arrays; the
// list must fit in them.
ButRec jourbutstallies(const QString& lieu, const std::vector<std::pair<QString, int>>& buts) {
  ButRec r;
  r.vider();
  r.lieu = lieu;
  for (size_t i = 0; i < buts.size(); ++i) {
    r.buteurs[i] = buts[i].first;
    r.natures[i] = int16_t(buts[i].second);
  }
  return r;
}

TEST(Tallies, ButeursCscAPartEtOrdreTotalExterieurNom) {
  // LEROY's three entries are written in two ways but belong to one player: two count for him and
  // one is an own goal, kept apart. BERNARD's goal on the day with a blank place counts as a home
  // goal, hence his 1/1.
  const QVector<ButRec> jours = {jourbutstallies("D", {{"LEROY", 4}, {" leroy ", 2}, {"LEROY", 9}, {"MARTIN", 2}}),
                                 jourbutstallies("E", {{"BERNARD", 2}, {"MARTIN", 2}}),
                                 jourbutstallies(" ", {{"BERNARD", 2}, {"", 2}})};
  QVector<Buteur> sans = comptebuteurs(jours, false);
  trierbuteurs(sans);
  QStringList l;
  for (const Buteur& b : sans) l << QStringLiteral("%1 %2/%3").arg(b.libelle()).arg(b.domicile).arg(b.exterieur);
  // Level on 2: MARTIN and BERNARD each have 1 away goal, LEROY none; then by name.
  EXPECT_EQ(l, QStringList({"Bernard 1/1", "Martin 1/1", "Leroy 2/0"}));
  // With true the own goal becomes an entry of its own, so the three scorers make four lines, and
  // with a total of 1 it sorts last.
  QVector<Buteur> avec = comptebuteurs(jours, true);
  trierbuteurs(avec);
  ASSERT_EQ(avec.size(), 4);
  EXPECT_EQ(avec.back().libelle(), "Leroy (csc)");
  EXPECT_EQ(avec.back().total(), 1);
}

TEST_F(TalliesChampionnat, ClasserParButs) {
  fixtures::Championnat c = sixequipes();
  c.ouvrir(d.racine());
  classerparbuts(0);
  // Results start at index 1. Level teams keep the order of their numbers.
  EXPECT_EQ(std::vector<int16_t>(G().ordretri.begin() + 1, G().ordretri.begin() + 7),
            std::vector<int16_t>({1, 2, 3, 4, 5, 6}));
  fixtures::Championnat c2 = sixequipes();
  // Goals for and against get the same figures, so the two calls below differ only in direction: 0
  // sorts from the highest down, 1 from the lowest up.
  const int pour[] = {3, 7, 3, 1, 9, 0};
  const char* noms[] = {"NICE", "LENS", "METZ", "BREST", "LYON", "NANTES"};
  for (int i = 0; i < 6; ++i) {
    c2.equipe(noms[i]).butspour = int16_t(pour[i]);
    c2.equipe(noms[i]).butscontre = int16_t(pour[i]);
  }
  c2.ouvrir(d.racine());
  G().enrclassem.nomequipe = "tampon";
  classerparbuts(0);
  EXPECT_EQ(std::vector<int16_t>(G().valeurstri.begin() + 1, G().valeurstri.begin() + 7),
            std::vector<int16_t>({9, 7, 3, 3, 1, 0}));
  // LYON, number 5, has the 9 goals. The order of NICE and METZ, level on 3, is not checked.
  EXPECT_EQ(G().ordretri[1], 5);
  classerparbuts(1);
  EXPECT_EQ(std::vector<int16_t>(G().valeurstri.begin() + 1, G().valeurstri.begin() + 7),
            std::vector<int16_t>({0, 1, 3, 3, 7, 9}));
  EXPECT_EQ(G().ordretri[1], 6);
  EXPECT_EQ(G().enrclassem.nomequipe, "tampon");
}

TEST_F(TalliesChampionnat, ButsPremiereMiTempsLaisseLeContexte) {
  fixtures::Championnat c = sixequipes();
  // These are minutes: 45 and 12 belong to the first half, 46 does not, and 0 is not counted,
  // which gives the 2 expected for LENS.
  c.buts("LENS", 2, {45, 46, 0, 12});
  c.buts("NICE", 1, {10});
  c.ouvrir(d.racine());
  Globales& g = G();
  g.nomequipe = "NICE";
  g.numequipe = 1;
  ASSERT_TRUE(ouvrirbut(0));
  // Kept to check that the goals file of NICE is again the open one after other teams have been
  // looked up.
  const QString ouvert = fichier(numero::buts).chemin();
  g.journee = 2;
  EXPECT_EQ(butspremieremitemps(" lens "), QVariant(2));
  EXPECT_EQ(butspremieremitemps("METZ"), QVariant("?"));
  EXPECT_EQ(butspremieremitemps("INCONNUE"), QVariant("?"));
  EXPECT_EQ(g.nomequipe, "NICE");
  EXPECT_EQ(g.numequipe, 1);
  EXPECT_EQ(fichier(numero::buts).chemin(), ouvert);
  // METZ is team 3: asking for its goals must not leave a new file behind.
  EXPECT_FALSE(QFile::exists(d.chemin("BUT03.BRL")));
}

TEST_F(TalliesChampionnat, TableauDesButeursDuJour) {
  fixtures::Championnat c = sixequipes();
  c.feuillebuts("LENS", 5) = jourbutstallies("E", {{"LEROY", 2}});
  c.feuillebuts("LENS", 6) = jourbutstallies("E", {{"LEROY", 2}});
  c.ouvrir(d.racine());
  // The trailing blank must not prevent the team from being found, nor show in the title.
  G().nomequipe = "LENS ";
  G().journee = 5;
  const TableauButeurs t = tableaubuteurs(false);
  EXPECT_EQ(t.titre, "Lens");
  EXPECT_EQ(t.etiquette, "A la 5 ème journée");
  EXPECT_EQ(t.totalexterieur, 1);  // day 6 is after the current day
  G().journee = 1;
  EXPECT_EQ(tableaubuteurs(false).etiquette, "A la 1ère journée");
}

TEST(Tallies, NomJoueur) {
  // The player record lives in the globals shared by the tests, so it is cleared before and after.
  reinitialiserGlobales();
  G().enrjoueurs.nom = "Dupont   ";
  G().enrjoueurs.prenom = "jean     ";
  // The padding goes, and the first name shrinks to its initial and a full stop; a first name of
  // blanks leaves the surname alone, without a stray stop.
  EXPECT_EQ(nomjoueur(), "Dupont j.");
  G().enrjoueurs.prenom = "    ";
  EXPECT_EQ(nomjoueur(), "Dupont");
  reinitialiserGlobales();
}

}  // namespace
