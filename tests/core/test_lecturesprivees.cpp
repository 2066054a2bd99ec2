// The private readers: any day or team of a championship read without a file
// created, the context moved or a fixed number reopened.
#include <gtest/gtest.h>

#include <QDir>

#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/championnat.h"

namespace {

class LecturesPrivees : public DossierChampionnat {};

}  // namespace

TEST_F(LecturesPrivees, LitSansRienCreerNiDeplacer) {
  equipes({"NICE", "NICE B"});
  QByteArray jour = champ("NICE", 25) + champ("NICE B", 25);
  jour += zeros(JournRec::longueur - int(jour.size()));
  d.ecrire("JOURN03.BRL", jour);
  G().journee = 1;
  G().numequipe = 2;
  G().nomequipe = QStringLiteral("NICE B");
  const QStringList avant = QDir(d.racine()).entryList(QDir::Files);

  const auto matchs = lecturesprivees::journee(3);
  ASSERT_EQ(matchs.size(), 1u);
  EXPECT_TRUE(lecturesprivees::journee(4).empty());
  EXPECT_FALSE(lecturesprivees::buts(1, 3));
  EXPECT_FALSE(lecturesprivees::feuilles(1, 1, 5));
  EXPECT_FALSE(lecturesprivees::joueurs(2));
  const auto e = lecturesprivees::equipes();
  ASSERT_EQ(e.size(), 2);
  EXPECT_EQ(e[1].nomequipe.trimmed(), QStringLiteral("NICE B"));

  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files), avant);
  EXPECT_EQ(G().journee, 1);
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(G().nomequipe, QStringLiteral("NICE B"));
  EXPECT_FALSE(fichier(numero::journee).estOuvert());
}

TEST_F(LecturesPrivees, UnAutreDossierEtLesEnregistrementsAuDelaDeLaFin) {
  DossierTemp autre;
  QByteArray but = champ("D", 1);
  but += zeros(ButRec::longueur - 1);
  autre.ecrire("BUT02.BRL", but);
  const auto b = lecturesprivees::buts(2, 1, 3, autre.racine());
  ASSERT_TRUE(b);
  ASSERT_EQ(b->size(), 3);
  EXPECT_EQ((*b)[0].lieu, QStringLiteral("D"));
  EXPECT_NE((*b)[2].lieu, QStringLiteral("D"));
  EXPECT_FALSE(lecturesprivees::buts(2, 1));  // the open championship's folder has none
}
