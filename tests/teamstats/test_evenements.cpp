// The events per player and day from sheets built in memory: the 12 kinds,
// the marks and totals, the series and their colours, the line's column.
#include <gtest/gtest.h>

#include "teamstats/evenements.h"

namespace {

// LEROY starts and goes off for a red card; ROUX starts and goes off with no
// reason; PETIT (captain, surname alone on the sheet) starts and stays on;
// VIDAL sits on the bench and comes on; BLANC sits on the bench; MOREAU is
// booked twice and missing from the line-up.
EquipRec feuilledujour() {
  EquipRec f;
  f.vider();
  f.titulaires[0] = "LEROY A.";
  f.titulaires[1] = "ROUX B.";
  f.titulaires[2] = "PETIT (CAP.)";
  f.sortants[0] = "LEROY A.";
  f.codessortie[0] = "C";
  f.sortants[1] = "ROUX B.";
  f.entrants[1] = "VIDAL C.";
  f.remplacants[0] = "VIDAL C.";
  f.remplacants[1] = "BLANC D.";
  f.avertis[0] = "MOREAU E.";
  f.avertis[1] = "MOREAU E.";
  return f;
}

TEST(Evenements, ChaqueGenreMarqueSesJoueurs) {
  const QStringList joueurs{"LEROY A.", "ROUX B.", "PETIT F.", "PETITJEAN G.", "VIDAL C.", "BLANC D.", "MOREAU E."};
  struct Cas {
    int genre;
    const char* marques;  // one letter per player above
  };
  const Cas cas[] = {
      {0, "......X"}, {1, "X......"}, {2, "......."}, {3, ".X....."}, {4, "....X.."}, {5, "XXXX..."},
      {6, "XX....."}, {7, "..XX..."}, {8, "....XX."}, {9, "....X.."}, {10, ".....X."}, {11, "......X"},
      {12, "......."},
  };
  const EquipRec f = feuilledujour();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    QString vu;
    for (const QString& j : joueurs) vu += evenements::marque(c.genre, f, j) ? 'X' : '.';
    EXPECT_EQ(vu, QString::fromLatin1(c.marques));
  }
  EquipRec blessure = f;
  blessure.codessortie[0] = "B";
  EXPECT_TRUE(evenements::marque(2, blessure, "LEROY A."));
  EXPECT_FALSE(evenements::marque(3, blessure, "LEROY A."));
}

TEST(Evenements, PresenceUneMarqueParJourEtAbsencesSurUneFeuilleVide) {
  EquipRec vide;
  vide.vider();
  const QVector<equipelue::Joueur> fiches{{1, "MOREAU E.", "MOREAU"}, {3, "LEROY", "LEROY"}};
  const auto cartons = evenements::presence(0, fiches, {feuilledujour(), vide});
  EXPECT_EQ(cartons.noms, QStringList({"Moreau E.", "Leroy"}));
  EXPECT_EQ(cartons.marques[0], QVector<bool>({true, false}));
  EXPECT_EQ(cartons.total(), 1);
  const auto absences = evenements::presence(11, fiches, {feuilledujour(), vide});
  EXPECT_EQ(absences.marques[0], QVector<bool>({true, true}));
  EXPECT_EQ(absences.marques[1], QVector<bool>({true, true}));  // "LEROY" alone is not "LEROY A."
}

TEST(Evenements, SeriesEtCouleursAlternees) {
  // Marks on days 1, 3, 4, 7 and 9 (columns 3 to 11 of the grid).
  QVector<bool> l(9, false);
  for (int d : {1, 3, 4, 7, 9}) l[d - 1] = true;
  using S = evenements::Serie;
  const auto egal = [](const QVector<S>& a, const std::vector<std::array<int, 4>>& b) {
    if (a.size() != int(b.size())) return false;
    for (size_t k = 0; k < b.size(); ++k)
      if (a[int(k)].ligne != b[k][0] || a[int(k)].debut != b[k][1] || a[int(k)].fin != b[k][2] ||
          a[int(k)].couleur != b[k][3])
        return false;
    return true;
  };
  EXPECT_TRUE(egal(evenements::series({l}, 3, 2, 0), {{0, 3, 5, 0}, {0, 6, 9, 1}}));
  EXPECT_TRUE(egal(evenements::series({l}, 3, 2, 1), {{0, 9, 11, 0}, {0, 5, 6, 1}}));
  // The colour runs on from one row to the next.
  const QVector<bool> trois{true, true, true};
  EXPECT_TRUE(egal(evenements::series({trois, trois}, 3, 3, 0), {{0, 3, 5, 0}, {1, 3, 5, 1}}));
  for (double longueur : {0.0, -1.0, 2.5}) EXPECT_TRUE(evenements::series({l}, 3, longueur, 0).isEmpty()) << longueur;
  EXPECT_TRUE(evenements::series({l}, 3, 2, 2).isEmpty());
}

TEST(Evenements, ColonneDeLaLigneVerticale) {
  struct Cas {
    int derjournee;
    double n;
    int colonne;
  };
  const Cas cas[] = {{20, 10, 12}, {20, 1, 21}, {20, 0, 22}, {4, 1, 0}, {20, 22, 0}, {20, 21, 1}, {20, -1, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(evenements::colonneligne(c.derjournee, c.n), c.colonne);
  }
}

}  // namespace
