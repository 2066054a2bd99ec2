// The championship scanner of the club windows: which entries of a folder are
// championships, their days, their last played day and their club teams,
// read without making a file or moving the open championship.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "championships/balayage.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "fixtures/championnat.h"

namespace {

QStringList contenu(const QString& racine) {
  QStringList r;
  QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) r << it.next();
  r.sort();
  return r;
}

class Balayage : public fixtures::TestChampionnat {};

}  // namespace

TEST_F(Balayage, SeulsLesDossiersAvecUnFichierDesEquipesSontDesChampionnats) {
  fixtures::Championnat seniors({"NICE", "LENS", "METZ", "BREST"});
  seniors.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
  seniors.journee(2, {{"LENS", "METZ", "1", ""}, {"BREST", "NICE", "", ""}});  // no match with both scores
  seniors.journee(3, {{"NICE", "METZ", "", ""}, {"LENS", "BREST", "", ""}});
  seniors.equipe("NICE").equipeclub = 1;
  fixtures::Championnat jeunes({"NICE B", "LENS B", "METZ B"});
  jeunes.equipe("NICE B").equipeclub = 1;
  jeunes.equipe("METZ B").equipeclub = 1;
  seniors.ecrire(d.chemin("Seniors.~6K"));
  jeunes.ecrire(d.chemin("jeunes.~6k"));
  QDir(d.racine()).mkdir("Vide.~6K");             // no teams file
  d.ecrire("X.~6K", "pas un dossier");            // a plain file
  QDir(d.racine()).mkdir("Autre");
  QFile::link(d.chemin("Seniors.~6K"), d.chemin("Lien.~6K"));  // a link is not followed
  const QStringList avant = contenu(d.racine());
  Globales& g = G();
  g.journee = 7;
  g.numequipe = 2;
  g.nomequipe = "LYON";

  const QVector<balayage::Championnat> c = balayage::championnats(d.racine());
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c[0].nom, "jeunes");
  EXPECT_EQ(c[1].nom, "Seniors");
  EXPECT_EQ(c[1].nbjournees, 3);
  EXPECT_EQ(c[1].equipes.size(), 4);
  EXPECT_EQ(balayage::dernierejournee(c[1]), 1);
  EXPECT_EQ(balayage::dernierejournee(c[0]), 0);  // no day played
  EXPECT_EQ(balayage::equipesclub(c[0]), QVector<int>({1, 3}));
  EXPECT_EQ(balayage::equipesclub(c[1]), QVector<int>({1}));

  EXPECT_EQ(contenu(d.racine()), avant);  // nothing made anywhere
  EXPECT_EQ(g.journee, 7);
  EXPECT_EQ(g.numequipe, 2);
  EXPECT_EQ(g.nomequipe, "LYON");
  EXPECT_FALSE(fichier(numero::classem).estOuvert());
  EXPECT_FALSE(fichier(numero::journee).estOuvert());
  EXPECT_TRUE(balayage::championnats(d.chemin("absent")).isEmpty());
}

TEST_F(Balayage, LeDossierCherche) {
  Globales& g = G();
  g.dossierappli = "/appli";
  g.dossiercourant = "/courant";
  g.dossiercommun = "/APPLI/";
  EXPECT_EQ(balayage::dossierdeschampionnats(), "/courant");
  g.dossiercommun = "/commun";
  EXPECT_EQ(balayage::dossierdeschampionnats(), "/commun");
}
