// The fixed first-leg tables: what each day holds, as stored in the pairing table.
#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "championships/calendriers_tables.h"
#include "socle/erreur.h"
#include "support/erreur.h"

namespace {

// "3-1 2-5" as the two cells of the pairing table: {"0302", "0105"}.
std::array<QString, 2> cellules(const char* jour) {
  // Homes go to c[0] and aways to c[1], two digits each, so match m starts at character 2(m - 1)
  // in both cells.
  std::array<QString, 2> c;
  for (const QString& m : QString::fromLatin1(jour).split(QLatin1Char(' '))) {
    const QStringList e = m.split(QLatin1Char('-'));
    c[0] += e[0].rightJustified(2, QLatin1Char('0'));
    c[1] += e[1].rightJustified(2, QLatin1Char('0'));
  }
  return c;
}

TablePaires table(int n) {
  TablePaires t;
  t.dimensionner(joursaller(n) + 2);
  // A function that returns a value cannot use ASSERT_TRUE, so a failed fill is reported and the
  // table is still returned.
  EXPECT_TRUE(remplircalendrier(n, t));
  return t;
}

}  // namespace

TEST(Calendriers, ChaqueTableEstUnTourComplet) {
  for (int n = 3; n <= 24; ++n) {
    SCOPED_TRACE(n);
    const MatriceCal mc = matricecal(n);
    // An odd number of teams needs one day more, as one team rests each day: 7 teams play 7 days
    // of 3 matches, 8 teams play 7 days of 4.
    const int jours = n % 2 == 0 ? n - 1 : n;
    const int matchs = n / 2;
    ASSERT_GE(mc.dernierJour(), jours);
    std::set<std::pair<int, int>> paires;
    // Teams count from 1, so index 0 stays unused.
    std::vector<int> repos(size_t(n + 1), 0);
    for (int d = 1; d <= jours; ++d) {
      std::set<int> presentes;
      for (int m = 1; m <= matchs; ++m) {
        const int a = mc(d, m, 0), b = mc(d, m, 1);
        // Stops the test at the first bad number, before it enters the sets: a team outside 1 to n
        // or playing itself would make the later counts meaningless.
        ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << "jour " << d << " match " << m;
        EXPECT_TRUE(presentes.insert(a).second && presentes.insert(b).second) << "jour " << d;
        // The smaller number goes first, so 1-2 and 2-1 count as the same meeting and the second
        // insertion fails.
        EXPECT_TRUE(paires.insert({std::min(a, b), std::max(a, b)}).second) << a << "-" << b;
      }
      EXPECT_EQ(mc(d, matchs + 1, 0), 0);  // nothing beyond the day's matches
      for (int t = 1; t <= n; ++t)
        if (!presentes.count(t)) ++repos[size_t(t)];
    }
    // As no pair occurs twice, reaching n(n - 1)/2 proves that every pair meets: for 6 teams, 5
    // days of 3 matches give the 15 pairs.
    EXPECT_EQ(int(paires.size()), n * (n - 1) / 2);
    // Each team rests exactly once when n is odd, and not at all when it is even.
    for (int t = 1; t <= n; ++t) EXPECT_EQ(repos[size_t(t)], n % 2) << "équipe " << t;
  }
}

TEST(Calendriers, LignesDeControle) {
  struct Cas {
    int n, jour;
    const char* matchs;
  };
  const Cas cas[] = {
      {3, 1, "1-2"}, {3, 2, "1-3"}, {3, 3, "2-3"},
      {4, 2, "1-3 4-2"},
      {6, 2, "3-1 2-5 6-4"},
      {7, 1, "1-2 3-4 5-6"},
      {8, 2, "3-1 4-2 7-5 8-6"},
      {8, 7, "1-8 2-7 3-6 4-5"},
      {11, 1, "1-7 3-8 4-9 5-10 6-11"},
      {13, 1, "1-7 2-9 3-10 4-11 5-12 6-13"},
      {15, 15, "2-15 3-14 4-13 5-12 6-11 7-10 8-9"},
      {16, 6, "7-1 8-2 5-3 6-4 15-9 16-10 13-11 14-12"},
      {16, 9, "1-10 2-9 3-12 4-11 5-14 6-13 7-16 8-15"},
      {23, 23, "2-23 3-22 4-21 5-12 6-11 7-10 8-9 13-20 14-19 15-18 16-17"},
      {24, 4, "5-1 6-2 7-3 8-4 13-9 14-10 15-11 16-12 21-17 22-18 23-19 24-20"},
      {24, 8, "9-1 10-2 11-3 12-4 5-17 6-18 7-19 8-20 21-13 22-14 23-15 24-16"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.n) + " équipes, jour " + std::to_string(c.jour));
    const TablePaires t = table(c.n);
    const auto attendu = cellules(c.matchs);
    EXPECT_EQ(t.cellule(c.jour, 0), attendu[0]);
    EXPECT_EQ(t.cellule(c.jour, 1), attendu[1]);
  }
  // The same day 2 of six teams as above, 3-1 2-5 6-4, against literal cells, so that a mistake in
  // cellules cannot hide one in the table.
  const TablePaires six = table(6);
  EXPECT_EQ(six.cellule(2, 0), QStringLiteral("030206"));
  EXPECT_EQ(six.cellule(2, 1), QStringLiteral("010504"));
}

TEST(Calendriers, EquipesAuReposDesNombresImpairs) {
  // For each number of teams, the team at rest on day 1, day 2 and so on: with 5 teams, team 2
  // rests on day 3.
  const std::map<int, std::vector<int>> repos = {
      {3, {3, 2, 1}},
      {5, {5, 4, 2, 3, 1}},
      {7, {7, 6, 5, 4, 3, 2, 1}},
      {9, {9, 8, 6, 4, 7, 5, 3, 2, 1}},
      {11, {2, 1, 6, 7, 11, 8, 9, 10, 5, 4, 3}},
      {13, {8, 13, 6, 5, 2, 3, 4, 1, 7, 11, 10, 9, 12}},
      {15, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {17, {17, 16, 14, 12, 15, 13, 11, 8, 7, 10, 9, 6, 5, 4, 3, 2, 1}},
      {19, {19, 18, 17, 16, 15, 12, 11, 8, 7, 14, 13, 10, 9, 6, 5, 4, 3, 2, 1}},
      {21, {21, 20, 18, 19, 17, 16, 14, 15, 13, 8, 7, 11, 6, 12, 10, 9, 5, 4, 3, 2, 1}},
      {23, {23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 8, 7, 6, 5, 12, 11, 10, 9, 4, 3, 2, 1}},
  };
  for (const auto& [n, attendus] : repos) {
    SCOPED_TRACE(n);
    const MatriceCal mc = matricecal(n);
    std::vector<int> vus;
    for (int d = 1; d <= n; ++d) {
      std::set<int> presentes;
      // Both sides of every match go into the set, and the teams missing from it are at rest. A
      // day with two missing teams would lengthen the list and fail the comparison.
      for (int m = 1; m <= n / 2; ++m) presentes.insert({mc(d, m, 0), mc(d, m, 1)});
      for (int t = 1; t <= n; ++t)
        if (!presentes.count(t)) vus.push_back(t);
    }
    EXPECT_EQ(vus, attendus);
  }
}

TEST(Calendriers, DomicilesNonEquilibres) {
  // Counts the first-leg days on which the team stands on side 0, the home side.
  const auto domiciles = [](int n, int equipe) {
    const MatriceCal mc = matricecal(n);
    int k = 0;
    for (int d = 1; d <= joursaller(n); ++d)
      for (int m = 1; m <= n / 2; ++m) k += mc(d, m, 0) == equipe;
    return k;
  };
  // Home matches are unevenly shared, and these counts pin that down: of 5 matches, team 3 has 4
  // at home and team 4 only 1; with 9 teams, team 7 has 7 of its 8 and team 2 has 2.
  EXPECT_EQ(domiciles(6, 3), 4);
  EXPECT_EQ(domiciles(6, 4), 1);
  EXPECT_EQ(domiciles(9, 7), 7);
  EXPECT_EQ(domiciles(9, 2), 2);
}

TEST(Calendriers, SeizeEquipesJoursHuitAQuinze) {
  const TablePaires t = table(16);
  for (int d = 8; d <= 15; ++d) {
    SCOPED_TRACE(d);
    // Teams 1 to 8 fill one whole side in order, away on even days and at home on odd ones, while
    // their opponents change.
    EXPECT_EQ(t.cellule(d, d % 2 == 0 ? 1 : 0), QStringLiteral("0102030405060708"));
  }
}

TEST(Calendriers, TableSeulementSesLignes) {
  TablePaires t;
  t.dimensionner(7);
  // Six teams have 5 first-leg days, so row 6 lies past the table and its mark must survive the
  // fill, just as row 0 must stay empty.
  t.cellule(6, 0) = QStringLiteral("x");
  calendrier06(t);
  EXPECT_TRUE(t.cellule(0, 0).isEmpty());
  EXPECT_EQ(t.cellule(6, 0), QStringLiteral("x"));

  TablePaires courte;
  // Too short for 5 days: the fill raises the index error rather than stopping quietly.
  courte.dimensionner(3);
  EXPECT_EQ(numeroErreur([&] { calendrier06(courte); }), erreurs::indiceHorsLimites);
  // 2 and 25 are the first numbers outside the range of 3 to 24 teams. They are refused by a false
  // result, not by an error.
  EXPECT_FALSE(remplircalendrier(2, t));
  EXPECT_FALSE(remplircalendrier(25, t));
  EXPECT_EQ(matricecal(2).dernierJour(), -1);
}

TEST(Calendriers, EquipeCalendrierLitDeuxChiffres) {
  TablePaires t;
  t.dimensionner(1);
  t.cellule(1, 1) = QStringLiteral("0712");
  // The first argument picks the match: match 1 reads "07", match 2 reads "12". Match 3 lies past
  // the end of the text and gives 0, as does a cell left empty.
  EXPECT_EQ(equipecalendrier(1, 1, 1, t), 7);
  EXPECT_EQ(equipecalendrier(2, 1, 1, t), 12);
  EXPECT_EQ(equipecalendrier(3, 1, 1, t), 0);
  EXPECT_EQ(equipecalendrier(1, 1, 0, t), 0);
}
