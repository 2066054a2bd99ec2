// The teams ranked by goals and a team's first-half goals of a day, on
// teams and goals files written for each case.
#include <gtest/gtest.h>

#include "core/buteurs.h"
#include "core/globales.h"
#include "core/journees.h"
#include "fixtures/championnat.h"


namespace {

class Decomptes : public fixtures::TestChampionnat {
 protected:
  static QVector<int16_t> ordre() { return G().ordretri.mid(1, G().nbequipes); }
};

}  // namespace

TEST_F(Decomptes, ClasserParButsSansEchangerLesEgaux) {
  fixtures::Championnat c({"A", "B", "C", "D", "E"});
  const int pour[] = {3, 7, 3, 9, 0}, contre[] = {4, 4, 1, 6, 4};
  const char* noms[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i) {
    c.equipe(noms[i]).butspour = int16_t(pour[i]);
    c.equipe(noms[i]).butscontre = int16_t(contre[i]);
  }
  c.ouvrir(d.racine());
  classerparbuts(0);
  EXPECT_EQ(ordre(), QVector<int16_t>({4, 2, 1, 3, 5}));
  EXPECT_EQ(G().valeurstri.mid(1, 5), QVector<int16_t>({9, 7, 3, 3, 0}));
  classerparbuts(1);
  // The gap of 2 put B before A, level on 4: they stay so.
  EXPECT_EQ(ordre(), QVector<int16_t>({3, 2, 1, 5, 4}));
}

TEST_F(Decomptes, ClasserParButsToutesEgalesLaisseLOrdreDesNumeros) {
  fixtures::Championnat({"A", "B", "C", "D"}).ouvrir(d.racine());
  for (int genre : {0, 1}) {
    classerparbuts(genre);
    EXPECT_EQ(ordre(), QVector<int16_t>({1, 2, 3, 4}));
  }
}

TEST_F(Decomptes, ButsDeLaPremiereMiTemps) {
  fixtures::Championnat c({"NICE", "LENS", "METZ"});
  c.journee(1, {{"NICE", "LENS", "4", "0"}});
  c.journee(2, {{"LENS", "NICE", "1", "1"}});
  // 45' counts, 46' does not, nor a goal without its minute.
  c.buts("NICE", 1, {1, 45, 46, 0, 30});
  c.buts("NICE", 2, {80});
  c.ouvrir(d.racine());
  Globales& g = G();
  g.nomequipe = "METZ";
  g.numequipe = 3;
  g.journee = 1;
  EXPECT_EQ(butspremieremitemps(" nice ").toInt(), 3);
  EXPECT_EQ(g.nomequipe, "METZ");
  EXPECT_EQ(g.numequipe, 3);  // read through a private reader: the context stays
  g.journee = 2;
  EXPECT_EQ(butspremieremitemps("NICE").toString(), "0");
  EXPECT_EQ(butspremieremitemps("LENS").toString(), "?");
  // A name of no team does not read the goals of the one looked up before.
  g.numequipe = 1;
  EXPECT_EQ(butspremieremitemps("INCONNUE").toString(), "?");
  EXPECT_EQ(g.numequipe, 1);
}
