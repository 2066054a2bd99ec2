// The standings history: its cells, its build in the day-by-day computation,
// and when historiqueclassement rebuilds it.
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/journrec.h"
#include "fixtures/championnat.h"
#include "standings/calculclassement.h"
#include "standings/historique.h"
#include "support/dossiertemp.h"
#include "support/impression.h"

using fixtures::Championnat;
using fixtures::equipeLue;

namespace {

using Historique = fixtures::TestChampionnat;

// Day 3 has fixtures but no scores, so the championship spans three days while only two can count.
// The two penalty points take LENS, beaten twice, to -2.
Championnat quatreHistorique() {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "1", "1"}});
  c.journee(2, {{"LENS", "METZ", "0", "3"}, {"BREST", "NICE", "2", "1"}});
  c.journee(3, {{"NICE", "METZ", "", ""}, {"LENS", "BREST", "", ""}});
  c.equipe("LENS").penalites = 2;
  return c;
}

}  // namespace

TEST_F(Historique, Cellules) {
  // Rank is padded to three digits and points to four characters with the sign counted inside: 10
  // and -2 give 010 then -002. Blanks around the name are dropped.
  EXPECT_EQ(cellulehistorique(10, -2, "  Name  "), "010-002Name");
  EXPECT_EQ(cellulehistorique(3, 12, "Name"), "0030012Name");
  EXPECT_EQ(cellulehistorique(12, -7, "X"), "012-007X");
  EXPECT_EQ(cellulehistorique(1, 0, "X"), "0010000X");
  // At and past the widths: the fields grow, the sign stays first.
  const struct {
    int rang, points;
    const char* attendu;
  } bornes[] = {{999, 9999, "9999999X"}, {1000, 10000, "100010000X"}, {5, -999, "005-999X"},
                {5, -1000, "005-1000X"}, {0, 0, "0000000X"}};
  for (const auto& b : bornes) EXPECT_EQ(cellulehistorique(b.rang, b.points, " X "), b.attendu) << b.attendu;
  EXPECT_EQ(cellulehistorique(2, 3, "   "), "0020003");
}

TEST_F(Historique, ConstruitJourneeParJournee) {
  quatreHistorique().ouvrir(d.racine());
  // Days after derjournee stay blank, yet the second bound still follows the three days of the
  // championship: column 3 exists and holds nothing.
  G().derjournee = 2;
  viderhistorique();
  historiqueclassement();
  const Tableau2D<QString>& h = G().histoclassement;
  EXPECT_EQ(h.borne1(), 4);
  EXPECT_EQ(h.borne2(), 3);
  EXPECT_EQ(h(1, 1), "0010003NICE");
  EXPECT_EQ(h(2, 1), "0020001BREST");  // level with METZ on every key: the gap passes order them
  EXPECT_EQ(h(3, 1), "0030001METZ");
  EXPECT_EQ(h(4, 1), "004-002LENS");
  // METZ and BREST both reach 1 + 3 = 4 points; METZ leads with goals of 4-1 against 3-2.
  EXPECT_EQ(h(1, 2), "0010004METZ");
  EXPECT_EQ(h(2, 2), "0020004BREST");
  EXPECT_EQ(h(3, 2), "0030003NICE");
  EXPECT_EQ(h(4, 2), "004-002LENS");
  EXPECT_TRUE(h(1, 3).isEmpty());
  EXPECT_TRUE(h(0, 1).isEmpty());
}

TEST_F(Historique, ReconstruitSeulementUneFoisVide) {
  quatreHistorique().ouvrir(d.racine());
  G().derjournee = 2;
  viderhistorique();
  historiqueclassement();
  EXPECT_EQ(G().histoclassement(1, 2), "0010004METZ");

  // A changed result is not seen until the history is emptied.
  QFile f(d.chemin("JOURN02.BRL"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // Skipping one record reaches the second match of day 2, BREST against NICE. Overwritten in
  // place as 0-5, it takes NICE from 3 to 6 points, past METZ on 4.
  f.seek(JournRec::longueur + 86);
  f.write("0  5  ");
  f.close();
  historiqueclassement();
  EXPECT_EQ(G().histoclassement(1, 2), "0010004METZ");

  viderhistorique();
  // Emptying drops the bounds to zero rather than blanking the cells, which is what lets the next
  // call rebuild.
  EXPECT_EQ(G().histoclassement.borne1(), 0);
  EXPECT_EQ(G().histoclassement.borne2(), 0);
  historiqueclassement();
  EXPECT_EQ(G().histoclassement(1, 2), "0010006NICE");
}

TEST_F(Historique, AucuneJourneeJouee) {
  quatreHistorique().ouvrir(d.racine());
  G().derjournee = 0;
  historiqueclassement();
  const Tableau2D<QString>& h = G().histoclassement;
  EXPECT_EQ(h.borne1(), 4);
  EXPECT_EQ(h.borne2(), 3);
  for (int r = 0; r <= 4; ++r)
    for (int j = 0; j <= 3; ++j) EXPECT_TRUE(h(r, j).isEmpty());
  EXPECT_EQ(equipeLue("NICE").joues, 0);

  // The next call finds cell (1, 0) and leaves everything alone.
  EXPECT_TRUE(h.existe(1, 0));
  // The marker goes into a cell that was blank, so its survival shows that the second call rewrote
  // nothing, even though every cell of the table was an empty string.
  G().histoclassement(2, 2) = "marque";
  historiqueclassement();
  EXPECT_EQ(G().histoclassement(2, 2), "marque");
}
