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

TEST_F(LecturesPrivees, LesTextesDuMatchSeulsLusCommeLaFeuilleEntiere) {
  EquipRec e;
  e.vider();
  e.titulaires[0] = QStringLiteral("DUPONT");
  e.infosmatch[0] = QStringLiteral("ARBITRE");
  e.infosmatch[4] = QStringLiteral("Match remis au 3 mai");
  e.infosmatch[5] = QStringLiteral("Pluie");
  e.commentaire = QStringLiteral("Bien joué");
  QByteArray octets(2 * EquipRec::longueur, '\0');
  e.ecrire(octets.data() + EquipRec::longueur);
  d.ecrire("EQUIP01.BRL", octets);
  // Day 3 is past the file's end: zeros, as the whole sheet's reader reads them.
  for (int jour : {1, 2, 3}) {
    SCOPED_TRACE(jour);
    const auto infos = lecturesprivees::infosfeuille(1, jour), entiere = lecturesprivees::feuille(1, jour);
    ASSERT_TRUE(infos && entiere);
    EXPECT_EQ(infos->infosmatch, entiere->infosmatch);
    // One text alone, as the fixture list reads a match's number.
    for (int i = 0; i < int(entiere->infosmatch.size()); ++i)
      EXPECT_EQ(lecturesprivees::infomatch(1, jour, i), entiere->infosmatch[size_t(i)]) << i;
  }
  const auto infos = lecturesprivees::infosfeuille(1, 2);
  EXPECT_EQ(infos->infosmatch[4].trimmed(), QStringLiteral("Match remis au 3 mai"));
  // Nothing else of the sheet is decoded.
  EXPECT_TRUE(infos->titulaires[0].isEmpty());
  EXPECT_TRUE(infos->commentaire.isEmpty());
  EXPECT_FALSE(lecturesprivees::infosfeuille(2, 1));  // team 2 keeps no sheets
  EXPECT_FALSE(lecturesprivees::infosfeuille(1, 0));
  EXPECT_FALSE(lecturesprivees::infomatch(2, 1, 0));
  EXPECT_FALSE(lecturesprivees::infomatch(1, 0, 0));
  EXPECT_FALSE(lecturesprivees::infomatch(1, 1, -1));
  EXPECT_FALSE(lecturesprivees::infomatch(1, 1, int(e.infosmatch.size())));
}
