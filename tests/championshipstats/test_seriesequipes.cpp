// The runs of the records window computed on days held in memory, the goal
// prompt's answers and the written-out goal condition.
#include <gtest/gtest.h>

#include "championshipstats/seriesequipes.h"
#include "support/impression.h"

// Inside the namespace: the files of a folder are compiled together.
namespace seriesequipes {

namespace {

// Checks the computing of runs without any window or championship file: small builders make days,
// teams and conditions in memory, and the functions under test get them as arguments. One
// Condition drives both resume, which gives each team's best run, and detail, which lists the
// matches of all the runs of one team. The remaining tests cover the steps around them: the list
// entries that stand for a condition, the reading of the typed goal count, and the sentence that
// states the condition. No state is shared between tests, so their order does not matter.
JournRec matchseries(const QString& dom, const QString& ext, const QString& bd, const QString& be) {
  JournRec m;
  m.datetexte = QStringLiteral("SAMEDI 7 SEPTEMBRE 2002   ");
  m.equipedom = dom;
  m.equipeext = ext;
  m.butsdom = bd.leftJustified(3);
  m.butsext = be.leftJustified(3);
  return m;
}

// NICE's scores, one match a day against OTHER, its own goals first; "h" at home.
Jours joursnice(const QStringList& scores, const QString& dom = {}) {
  // A day's number is its position in the list plus one, since every match carries the same date
  // text. Each score needs its dash, because s[1] is read unconditionally, and dom, when given,
  // needs one letter per score.
  Jours j;
  for (int d = 0; d < scores.size(); ++d) {
    const QStringList s = scores[d].split('-');
    const bool domicile = dom.isEmpty() || dom[d] == 'h';
    // Scores are written from NICE's side, so an away match swaps them: "0-3" away becomes OTHER
    // 3, NICE 0.
    j.push_back({domicile ? matchseries("NICE", "OTHER", s[0], s[1]) : matchseries("OTHER", "NICE", s[1], s[0])});
  }
  return j;
}

QVector<ClassemRec> equipesseries(const QStringList& noms) {
  QVector<ClassemRec> e;
  for (const QString& n : noms) {
    ClassemRec r;
    // Names are padded to 25 characters, so the tests also prove that resume drops the trailing
    // blanks before matching teams to the days.
    r.nomequipe = n.leftJustified(25);
    e.push_back(r);
  }
  return e;
}

// With the defaults, home and away matches both count and no goal comparison is set; the operator
// and number matter for butsmarques and butsencaisses.
Condition genre(int g, int domext = tous, QChar op = {}, int16_t nb = 0) { return {g, domext, op, nb}; }

}  // namespace

TEST(SeriesEquipes, LongueurEtEtatDeLaMeilleureSerie) {
  struct Cas {
    const char* quoi;
    QStringList scores;
    QString cotes;
    Condition c;
    int longueur;  // 0: not listed
    // True when the run standing after the team's last counted match is as long as its best. After
    // 3 wins, a defeat and 2 wins the best is 3 but the current run is 2, so this is false.
    bool encours;
  };
  // Each row isolates one rule. In "3-F", "P-2", "1-0" the letters count as 0, giving a win, a
  // defeat and a win: best run 1, still going. With "hahh" and home wins, the away 0-3 is passed
  // over, so the three home wins form one run.
  const Cas cas[] = {
      {"wins, the best run still going", {"2-0", "1-0", "0-1", "3-1", "2-1", "1-0"}, {}, genre(victoires), 3, true},
      {"wins, the best run ended", {"2-0", "1-0", "1-0", "0-1", "3-1", "2-1"}, {}, genre(victoires), 3, false},
      {"a run equal to the best is still going", {"1-0", "1-0", "0-0", "1-0", "1-0"}, {}, genre(victoires), 2, true},
      {"the last match broke the run", {"1-0", "1-0", "0-0"}, {}, genre(victoires), 2, false},
      {"no qualifying match: not listed", {"0-1", "1-1"}, {}, genre(victoires), 0, false},
      {"forfeits count 0 for the side marked", {"3-F", "P-2", "1-0"}, {}, genre(victoires), 1, true},
      {"a half-entered score and a withdrawn team are skipped", {"1-0", "2- ", "FG- ", "1-0"}, {}, genre(victoires), 2,
       true},
      {"two FG count 0-0", {"FG-FG", "0-0"}, {}, genre(nuls), 2, true},
      {"home wins: away matches neither extend nor break", {"1-0", "0-3", "2-0", "1-0"}, "hahh", genre(victoires, domicile),
       3, true},
      {"away only", {"1-0", "0-3", "2-0", "1-0"}, "hahh", genre(defaites, exterieur), 1, true},
      {"no goal scored equals exactly 0 scored", {"0-1", "0-0", "1-0"}, {}, genre(sansbutmarque), 2, false},
      {"exactly 0 scored", {"0-1", "0-0", "1-0"}, {}, genre(butsmarques, tous, '=', 0), 2, false},
      {"no goal conceded equals exactly 0 conceded", {"1-0", "0-0", "1-1"}, {}, genre(sansbutencaisse), 2, false},
      {"exactly 0 conceded", {"1-0", "0-0", "1-1"}, {}, genre(butsencaisses, tous, '=', 0), 2, false},
      {"more than 2 conceded", {"1-3", "0-4", "1-1"}, {}, genre(butsencaisses, tous, '>', 2), 2, false},
      {"fewer than 1 scored", {"0-3", "2-4", "0-1"}, {}, genre(butsmarques, tous, '<', 1), 1, true},
      {"without defeat", {"1-1", "2-0", "0-1", "0-0"}, {}, genre(sansdefaite), 2, false},
      {"without a win", {"1-1", "2-0", "0-1", "0-0"}, {}, genre(sansvictoire), 2, true},
      {"an unknown operator changes nothing", {"1-0", "2-0"}, {}, genre(butsmarques, tous, '#', 1), 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const auto r = resume(equipesseries({"Nice", "OTHER"}), joursnice(c.scores, c.cotes), c.c);
    // Looked up by name because OTHER may be listed as well, for instance when the condition is a
    // draw. The names come back in capitals although "Nice" was given.
    const auto nice = std::find_if(r.begin(), r.end(), [](const Resume& s) { return s.nom == "NICE"; });
    if (c.longueur == 0) {
      EXPECT_EQ(nice, r.end());
      continue;
    }
    ASSERT_NE(nice, r.end());
    EXPECT_EQ(nice->longueur, c.longueur);
    EXPECT_EQ(nice->encours, c.encours);
  }
}

// METZ loses both its matches and is left out, hence two results. NICE comes first with a run of 1
// ahead of LENS with 2: the order is that of the team list, not of length.
TEST(SeriesEquipes, ResumeDansLOrdreDuFichierEtEquipeExempte) {
  // Three teams: on day 2 LENS is idle, its run goes on across the day.
  Jours j{{matchseries("LENS", "NICE", "1", "0")},
          {matchseries("NICE", "METZ", "2", "0")},
          {matchseries("METZ", "LENS", "0", "2")}};
  const auto r = resume(equipesseries({"NICE", "lens ", "METZ"}), j, genre(victoires));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].nom, "NICE");
  EXPECT_EQ(r[0].longueur, 1);
  EXPECT_TRUE(r[0].encours);  // its last match, a win, equals its best
  EXPECT_EQ(r[1].nom, "LENS");
  EXPECT_EQ(r[1].longueur, 2);
  EXPECT_TRUE(r[1].encours);
}

// Wins fall on days 2, 3, 6, 7 and 8. That makes five matches plus a marker after each run, seven
// lines. The defeat on day 1 adds no marker, as no run was open, and days 4 and 5 together add
// only one.
TEST(SeriesEquipes, DetailAvecMarqueursEntreLesSeries) {
  // Runs of 2 then 3, a break before the first win, two breaks in a row.
  const Jours j = joursnice({"0-1", "2-0", "1-0", "0-1", "0-0", "3-1", "2-1", "1-0", "1-1"});
  const QStringList l = detail("nice", j, genre(victoires));
  ASSERT_EQ(l.size(), 7);
  EXPECT_EQ(l[0], "Journée n° 2 du Samedi 7 Septembre 2002\r\nNice 2   0   Other");
  EXPECT_EQ(l[2], finserie);
  EXPECT_TRUE(l[3].startsWith("Journée n° 6 du "));
  EXPECT_EQ(l[6], finserie);  // the last run ended on day 9
  EXPECT_TRUE(detail("", j, genre(victoires)).isEmpty());
  EXPECT_TRUE(detail("NICE", j, genre(butsmarques, tous, '>', 5)).isEmpty());
}

// Only labels 12 to 14 are filled, the ones the checked entries take their wording from. entree
// counts from 1 while the list counts from 0, so entree(35) matches e[34]. Number 4 is the blank
// separator e[3] and, like 36 past the end, gives no condition.
TEST(SeriesEquipes, EntreesDeLaListe) {
  QStringList libelles(15);
  libelles[12] = "Matchs nuls";
  libelles[13] = "Défaites";
  libelles[14] = "Victoires";
  const QStringList e = entrees(libelles);
  ASSERT_EQ(e.size(), 35);
  EXPECT_EQ(e[0], "Victoires consécutives");
  EXPECT_EQ(e[5], "Matchs nuls consécutifs à domicile");
  EXPECT_EQ(e[3], " ");
  EXPECT_EQ(e[34], "Matchs consécutifs avec \"x\" buts encaissés à l'extérieur");
  ASSERT_TRUE(entree(35));
  EXPECT_EQ(entree(35)->genre, butsencaisses);
  EXPECT_EQ(entree(35)->domext, exterieur);
  EXPECT_EQ(entree(6)->domext, domicile);
  EXPECT_FALSE(entree(4));
  EXPECT_FALSE(entree(36));
}

// Without an operator "=" is assumed, blanks are dropped ("> 1 2" reads as 12) and text that is no
// number counts as 0. An empty answer is not read, yet is not out of range either. The limits are
// those of a 16-bit integer: -32768 passes, 40000 and -32769 do not.
TEST(SeriesEquipes, ReponsesDuNombreDeButs) {
  struct Cas {
    QString reponse;
    bool lue;
    QChar op;
    int nb;
    bool horsbornes;
  };
  const Cas cas[] = {{"3", true, '=', 3, false},        {">2", true, '>', 2, false},   {"< 1", true, '<', 1, false},
                     {" ", true, '=', 0, false},        {"", false, {}, 0, false},     {"=abc", true, '=', 0, false},
                     {"2.5", true, '=', 2, false},      {"> 1 2", true, '>', 12, false}, {"40000", false, {}, 0, true},
                     {"<-32769", false, {}, 0, true}, {"-32768", true, '=', -32768, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse.toStdString());
    // Starts at true so that the rows expecting false prove lirereponse writes the flag itself.
    bool hors = true;
    const auto r = lirereponse(c.reponse, &hors);
    EXPECT_EQ(hors, c.horsbornes);
    ASSERT_EQ(bool(r), c.lue);
    if (!r) continue;
    EXPECT_EQ(r->operateur, c.op);
    EXPECT_EQ(r->nbbuts, c.nb);
  }
}

// tr here is this namespace's own function, not Qt's translation call. It replaces the quoted x by
// the count, with "plus de" or "moins de" before it, and puts "buts" in the singular for 1. A null
// operator or a label without the x leaves the text as it was.
TEST(SeriesEquipes, ConditionEcrite) {
  const QString marques = "Matchs consécutifs avec \"x\" buts marqués";
  EXPECT_EQ(tr(marques, '=', 1), "Matchs consécutifs avec 1 but marqués");
  EXPECT_EQ(tr("Matchs consécutifs avec \"x\" buts encaissés à domicile", '>', 2),
            "Matchs consécutifs avec plus de 2 buts encaissés à domicile");
  EXPECT_EQ(tr(marques, '<', 3), "Matchs consécutifs avec moins de 3 buts marqués");
  EXPECT_EQ(tr(marques, QChar(), 0), marques);
  EXPECT_EQ(tr("Victoires consécutives", '>', 4), "Victoires consécutives");
}

}  // namespace seriesequipes
