// The club's figures across championships: cards, injuries and ratings of the
// club teams, the totals row, the goal list with the other matches and its
// message, the scorer and passer rankings with theirs.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstring>

#include "championships/balayage.h"
#include "club/statistics/statsclub.h"
#include "fixtures/championnat.h"

namespace {

// Fixture for the tests that read championships from disk. The French locale is set because the
// messages and names are compared as exact text.
class StatsClub : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  }
  // Scans the folder at each call, so a championship must have been written before this is used.
  QVector<balayage::Championnat> championnats() const { return balayage::championnats(d.racine()); }
};

// Same shape as a stored goal line, with the minute fixed at 10. Nature 9 is an own goal; an empty
// passer means no assist.
fixtures::LigneBut but(const char* buteur, const char* passeur = "", int16_t nature = 1) {
  return {buteur, 10, nature, "", passeur};
}

}  // namespace

// Counts cards, injuries and ratings on records built in memory, without a championship. Cards are
// placed in slots far apart, 0 and 14, and exits in 0 and 29, so a count that stopped early would
// fail.
TEST(CartesClub, CartonsBlessuresEtNotes) {
  EquipRec a;
  a.vider();
  a.avertis[0] = "ROUX";
  a.avertis[1] = "   ";  // only blanks: no card
  a.avertis[14] = "MARTIN";
  a.codessortie[0] = "C";
  a.codessortie[1] = "c";  // lower case: no red card
  a.codessortie[2] = "B";
  a.codessortie[29] = "B";
  a.valeursmatch[2] = 900.0f;  // the spectators, not the rating
  {
    // The match rating is the Single at byte 4129.
    QByteArray octets(EquipRec::longueur, '\0');
    // The rating is placed by its byte offset and read back, which ties the record's layout to the
    // value that cartes uses. A wrong offset would leave the average without its 6.5.
    a.ecrire(octets.data());
    const float note = 6.5f;
    // Copied byte by byte because offset 4129 is odd, so the float is not aligned there.
    std::memcpy(octets.data() + 4129, &note, sizeof note);
    a.lire(octets.constData());
  }
  EquipRec b;
  b.vider();
  b.valeursmatch[1] = 0;  // not rated
  b.valeursmatch[2] = 300.0f;
  EquipRec jamais;        // a record never written reads as zero bytes
  jamais.lire(QByteArray(EquipRec::longueur, '\0').constData());
  // Only the first record is rated, so the average is 6.5 / 1; counting the two zeros would give
  // about 2.17.
  const statsclub::Cartes c = statsclub::cartes({a, b, jamais});
  EXPECT_EQ(c.jaunes, 2);
  EXPECT_EQ(c.rouges, 1);
  EXPECT_EQ(c.blesses, 2);
  // Asserted before the dereference below, as an empty optional has no value to read.
  ASSERT_TRUE(c.moyenne());
  EXPECT_DOUBLE_EQ(*c.moyenne(), 6.5);
  // Without any rated match there is no average at all, not an average of 0. The same holds for an
  // empty list.
  EXPECT_FALSE(statsclub::cartes({b, jamais}).moyenne());
  EXPECT_FALSE(statsclub::cartes({}).moyenne());
}

// Follows two championships from disk to result rows. In Jeunes, METZ B beats NICE B 1-0 and LENS
// B does not play, so LENS B at 0-0 ranks second and NICE B, one goal down, third.
TEST_F(StatsClub, DeuxEquipesDuClubDansDeuxChampionnats) {
  fixtures::Championnat seniors({"NICE", "LENS", "METZ", "BREST"});
  seniors.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
  // Blank scores leave day 2 unplayed, so NICE has one match and the card on its day 2 sheet is
  // not counted.
  seniors.journee(2, {{"LENS", "METZ", "", ""}, {"BREST", "NICE", "", ""}});
  seniors.equipe("NICE").equipeclub = 1;
  // If the stored counter were used, the row would show 40 points instead of the 3 of its single
  // win.
  seniors.equipe("NICE").points = 40;  // stale counters: computed again
  seniors.feuille("NICE", 1).avertis[0] = "ROUX";
  seniors.feuille("NICE", 1).codessortie[0] = "C";
  seniors.feuille("NICE", 1).valeursmatch[1] = 7;
  seniors.feuille("NICE", 2).avertis[0] = "DUPONT";  // day 2 not played: not read
  fixtures::Championnat jeunes({"NICE B", "LENS B", "METZ B"});
  jeunes.journee(1, {{"METZ B", "NICE B", "1", "0"}});
  jeunes.equipe("NICE B").equipeclub = 1;
  jeunes.equipe("METZ B").equipeclub = 1;
  jeunes.ecrire(d.chemin("Jeunes.~6K"));
  seniors.ouvrir(d.chemin("Seniors.~6K"));  // its rules apply to every championship
  QStringList lus;
  // The rules are read here, after Seniors was opened. The callback receives each championship's
  // name, which the next check compares in order.
  const QVector<statsclub::Resultat> r =
      statsclub::resultats(championnats(), statsclub::classementmoteur(moteurpur::reglesenvigueur(), 45),
                           [&](const QString& n) { lus << n; });
  EXPECT_EQ(lus, QStringList({"Jeunes", "Seniors"}));
  ASSERT_EQ(r.size(), 3);
  // METZ B comes before NICE B although it was created after it, so the rows do not follow the
  // order of the team list.
  EXPECT_EQ(r[0].equipe, "Metz b");  // the house name case
  EXPECT_EQ(r[0].championnat, "Jeunes");
  EXPECT_EQ(r[0].classement, 1);
  EXPECT_EQ(r[0].points, 3);
  EXPECT_EQ(r[1].equipe, "Nice b");
  EXPECT_EQ(r[1].classement, 3);
  EXPECT_EQ(r[1].perdus, 1);
  EXPECT_EQ(r[1].cartes.jaunes, 0);  // no match-sheet file
  EXPECT_FALSE(r[1].cartes.moyenne());
  EXPECT_EQ(r[2].equipe, "Nice");
  EXPECT_EQ(r[2].classement, 1);
  EXPECT_EQ(r[2].points, 3);
  EXPECT_EQ(r[2].joues, 1);
  EXPECT_EQ(r[2].gagnes, 1);
  EXPECT_EQ(r[2].butspour, 2);
  EXPECT_EQ(r[2].butscontre, 1);
  EXPECT_EQ(r[2].cartes.jaunes, 1);
  EXPECT_EQ(r[2].cartes.rouges, 1);
  // A missing rating becomes 0 here and fails the comparison, without reading an empty optional.
  EXPECT_DOUBLE_EQ(r[2].cartes.moyenne().value_or(0), 7.0);
}

// Checks the totals row on numbers alone. Cells are indexed by grid column, 3 to 14, and a cell
// may be empty.
TEST(TotauxClub, SommesEtMoyennesDesLignesMontrees) {
  statsclub::Cellules a, b;
  for (int c = 3; c <= 13; ++c) {
    // One row holds c and the other 10 * c, so each sum is 11 * c: 55 in column 5 and 143 in
    // column 13. A shifted column would give another number.
    a[size_t(c)] = c;
    b[size_t(c)] = 10 * c;
  }
  a[14] = 6.0;  // b has no rating
  const statsclub::Totaux t = statsclub::totaux({a, b});
  EXPECT_DOUBLE_EQ(t.sommes[5], 55);
  EXPECT_DOUBLE_EQ(t.sommes[13], 143);
  // (3 + 30) / 2 = 16.5; column 4 likewise gives (4 + 40) / 2 = 22.
  EXPECT_DOUBLE_EQ(t.moyennes[3].value_or(0), 16.5);
  EXPECT_DOUBLE_EQ(t.moyennes[4].value_or(0), 22);
  EXPECT_DOUBLE_EQ(t.moyennes[14].value_or(0), 6.0);  // over the rows with a value
  // With no row shown, sums are 0 but the rating average has no value, so nothing is divided by
  // zero rows.
  const statsclub::Totaux vide = statsclub::totaux({});
  EXPECT_DOUBLE_EQ(vide.sommes[9], 0);
  EXPECT_FALSE(vide.moyennes[14]);
}

// Runs one set of goals through several option settings and checks both the listed teams and the
// message built from them.
TEST_F(StatsClub, ListeDesButsEtSonMessage) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "", ""}});
  c.journee(2, {{"LENS", "METZ", "", ""}, {"BREST", "NICE", "0", "1"}});
  c.journee(3, {{"LENS", "METZ", "", ""}, {"BREST", "", "", ""}});  // NICE does not play
  c.equipe("NICE").equipeclub = 1;
  c.feuillebuts("NICE", 1).lieu = "D";
  c.ligne("NICE", 1, 1, but("ROUX", "MARTIN"));
  c.feuillebuts("NICE", 2).lieu = "E";
  // Slots 1 and 2 of this day stay empty: the list must pass over the gap and still find slots 3
  // and 4.
  c.ligne("NICE", 2, 3, but("roux"));
  c.ligne("NICE", 2, 4, but("LENOIR", "", 9));  // own goal of an opponent
  // No opponent and no place for that day, so the team text is just " (csc)" and the goal counts
  // neither at home nor away.
  c.ligne("NICE", 3, 1, but("BLANC", "", 9));   // own goal on a day without match
  c.butscoupes("NICE", {{"ROUX", "C"}, {"PETIT", "c"}, {"MARTIN", "A"}});
  c.ecrire(d.chemin("Seniors.~6K"));

  struct Cas {
    const char* quoi;
    // The first flag leaves the championship goals out and the second keeps own goals. The text
    // picks the other matches: empty for none, "I" for all of them, otherwise the nature letter to
    // match exactly.
    statsclub::OptionsButs o;
    // Tells the message whether to add the "hors championnat" part; it does not change which goals
    // are listed.
    bool chkt;
    QStringList equipes;
    QString message;
  };
  // In the own goal case, 1 at home and 2 away do not add up to 4, because BLANC's goal has no
  // place. In the last case own goals are asked for but the championships are left out, hence "0
  // buteur(s)".
  const Cas cas[] = {
      {"no own goal, no other match", {false, false, ""}, false, {"Nice", "Nice"},
       "2 Buts marqués.   1 à domicile, 1 à l'extérieur.  "},
      {"own goals", {false, true, ""}, false, {"Nice", "Nice", "Brest (csc)", " (csc)"},
       "4 Buts marqués.   1 à domicile, 2 à l'extérieur.      Contre son camp : 2 buteur(s)  "},
      {"cups only: \"c\" is not \"C\"", {false, false, "C"}, true, {"Nice", "Nice", "Nice"},
       "3 Buts marqués.   1 à domicile, 1 à l'extérieur.  + 1 hors championnat  "},
      {"other matches only", {true, true, "I"}, true, {"Nice", "Nice", "Nice"},
       "3 Buts marqués.   0 à domicile, 0 à l'extérieur.  + 3 hors championnat      Contre son camp : 0 buteur(s)  "},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const statsclub::ListeButs l = statsclub::buts(championnats(), k.o);
    QStringList equipes;
    for (const statsclub::LigneBut& b : l.lignes) equipes << b.equipe;
    EXPECT_EQ(equipes, k.equipes);
    EXPECT_EQ(statsclub::messagebuts(l, k.chkt, k.o.inclurecsc), k.message);
  }
  // Four championship goals, own goals included, plus the one friendly with nature "A".
  const statsclub::ListeButs l = statsclub::buts(championnats(), {false, true, "A"});
  ASSERT_EQ(l.lignes.size(), 5);
  EXPECT_EQ(l.lignes[0].buteur, "Roux");
  EXPECT_TRUE(l.lignes[0].domicile);
  EXPECT_EQ(l.lignes[0].journee, 1);
  EXPECT_EQ(l.lignes[0].championnat, "Seniors");
  // The passer keeps its stored capitals and is padded to 25 characters, whereas the scorer's name
  // is already put in the house case.
  EXPECT_EQ(l.lignes[0].passeur, QString("MARTIN").leftJustified(25));
  EXPECT_TRUE(l.lignes[1].exterieur);
  EXPECT_EQ(l.lignes[4].buteur, "Martin");
  EXPECT_EQ(l.lignes[4].nature, "A");
  // Day 0 marks a goal of another match, which belongs to no championship day.
  EXPECT_EQ(l.lignes[4].journee, 0);
}

TEST_F(StatsClub, DeuxButsAvecLesOptionsDeDepart) {
  fixtures::Championnat c({"NICE", "LENS"});
  c.journee(1, {{"NICE", "LENS", "1", "0"}});
  c.journee(2, {{"LENS", "NICE", "0", "1"}});
  c.equipe("NICE").equipeclub = 1;
  c.feuillebuts("NICE", 1).lieu = "D";
  c.ligne("NICE", 1, 1, but("ROUX"));
  c.feuillebuts("NICE", 2).lieu = "E";
  c.ligne("NICE", 2, 1, but("BLANC"));
  c.butscoupes("NICE", {{"ROUX", "C"}});  // not read: the other matches are not ticked
  c.ecrire(d.chemin("Seniors.~6K"));
  // Default options list both championship goals and leave the cup goal out. The message still
  // mentions own goals, with a count of 0, because its last argument asks for them.
  const statsclub::ListeButs l = statsclub::buts(championnats(), statsclub::OptionsButs{});
  EXPECT_EQ(statsclub::messagebuts(l, false, true),
            "2 Buts marqués.   1 à domicile, 1 à l'extérieur.      Contre son camp : 0 buteur(s)  ");
}

// No goal sheet is filled for NICE, only its other matches. Reading must go on to those instead of
// dropping the team.
TEST_F(StatsClub, UneEquipeSansFichierDesButsGardeSesAutresMatchs) {
  fixtures::Championnat c({"NICE", "LENS"});
  c.journee(1, {{"NICE", "LENS", "1", "0"}});
  c.equipe("NICE").equipeclub = 1;
  c.butscoupes("NICE", {{"ROUX", "T"}});
  c.ecrire(d.chemin("Seniors.~6K"));
  const statsclub::ListeButs l = statsclub::buts(championnats(), {false, true, "I"});
  ASSERT_EQ(l.lignes.size(), 1);
  EXPECT_EQ(l.lignes[0].nature, "T");
}

TEST(ClassementsClub, UnButeurDeDeuxChampionnatsEtDesCoupes) {
  // Place 'D' is home and 'E' away; anything else sets neither mark, as for a cup goal.
  auto b = [](const char* nom, char lieu, const char* championnat, const char* nature = "") {
    statsclub::LigneBut l;
    l.buteur = nom;
    l.domicile = lieu == 'D';
    l.exterieur = lieu == 'E';
    l.equipe = "Nice";
    l.championnat = championnat;
    l.nature = nature;
    return l;
  };
  const QVector<statsclub::LigneBut> buts = {
      b("Roux", 'D', "Seniors"), b("Blanc", 'D', "Seniors"), b("Roux", 'E', "Seniors"), b("Roux", 'D', "Seniors"),
      b("Roux", ' ', "Seniors", "C"), b("Petit", 'E', "Seniors"), b("Petit", 'D', "Jeunes"), b("Alain", 'D', "Seniors")};
  // The second argument counts the other matches. Roux then has 2 at home, 1 away and 1 other, a
  // total of 4.
  const statsclub::ClassementButeurs c = statsclub::classer(buts, true);
  ASSERT_EQ(c.lignes.size(), 4);
  EXPECT_EQ(c.lignes[0].nom, "Roux");
  EXPECT_EQ(c.lignes[0].domicile, 2);
  EXPECT_EQ(c.lignes[0].exterieur, 1);
  EXPECT_EQ(c.lignes[0].autres, 1);
  EXPECT_EQ(c.lignes[0].total, 4);
  EXPECT_EQ(c.lignes[0].championnat, "Seniors");
  EXPECT_EQ(c.lignes[1].nom, "Petit");
  EXPECT_EQ(c.lignes[1].championnat, "Plusieurs championnats");
  // Team and championship are merged separately: Petit scored in two championships, but for teams
  // of one name, so "Nice" is kept.
  EXPECT_EQ(c.lignes[1].equipe, "Nice");
  EXPECT_EQ(c.lignes[2].nom, "Alain");  // equal totals in name order
  EXPECT_EQ(c.lignes[3].nom, "Blanc");
  // The total agrees with its parts: 5 at home + 2 away + 1 other = 8.
  EXPECT_EQ(statsclub::messagebuteurs(c, true, true),
            "4 Buteurs.  5 à domicile, 2 à l'extérieur  + 1 hors championnat pour un total de 8 buts.    Contre son "
            "camp : 0 buteur(s)  ");
  // Without the other matches the cup goal counts nowhere.
  const statsclub::ClassementButeurs s = statsclub::classer(buts, false);
  // The cup goal leaves both the scorer's total and the overall one, which becomes 5 + 2 = 7.
  EXPECT_EQ(s.lignes[0].total, 3);
  EXPECT_EQ(s.lignes[0].autres, 0);
  EXPECT_EQ(statsclub::messagebuteurs(s, false, false),
            "4 Buteurs.  5 à domicile, 2 à l'extérieur pour un total de 7 buts.  ");
}

// Ranks passers by name, whatever the case and the blanks around it. The locale is set here
// because this test has no fixture to do it, and the percentages need their decimal comma.
TEST(ClassementsClub, PasseursFusionnesSurLeNom) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto b = [](const char* passeur, const char* equipe) {
    statsclub::LigneBut l;
    l.buteur = "X";
    // Padded to 25 characters, the form in which the goal list delivers passers.
    l.passeur = QString(passeur).leftJustified(25);
    l.equipe = equipe;
    l.championnat = "Seniors";
    return l;
  };
  const QVector<statsclub::LigneBut> un = {b("ROUX", "Nice"), b("", "Nice")};
  // The goal with a blank passer is not an assist, so 1 assist out of the 2 goals passed to the
  // message gives 50,00 %.
  statsclub::ClassementPasseurs p = statsclub::classerp(un);
  EXPECT_EQ(statsclub::messagepasseurs(p, 2),
            "  1 passeurs  pour 1 buts marqués donc 50,00 % des buts marqués (2)  le sont sur passes décisives.");
  p = statsclub::classerp({b("ROUX", "Nice"), b("Roux ", "Nice B"), b(" roux", "Nice"), b("BLANC", "Nice"),
                           b("ALAIN", "Nice"), b("", "Nice")});
  ASSERT_EQ(p.lignes.size(), 3);
  EXPECT_EQ(p.lignes[0].nom, "Roux");
  EXPECT_EQ(p.lignes[0].total, 3);
  // The three spellings of Roux are one passer, but "Nice" and "Nice B" remain different teams.
  EXPECT_EQ(p.lignes[0].equipe, "Plusieurs équipes");
  EXPECT_EQ(p.lignes[1].nom, "Blanc");  // equal totals in reverse name order
  EXPECT_EQ(p.lignes[2].nom, "Alain");
  // Assists are summed over the ranking, 3 + 1 + 1; the sixth goal has no passer.
  EXPECT_EQ(p.passes, 5);
  const statsclub::ClassementPasseurs aucun = statsclub::classerp({b("", "Nice")});
  // With no goals the share is given as 0,00 %, so a total of 0 must not be used as a divisor.
  EXPECT_EQ(statsclub::messagepasseurs(aucun, 0),
            "  0 passeurs  pour 0 buts marqués donc 0,00 % des buts marqués (0)  le sont sur passes décisives.");
}
