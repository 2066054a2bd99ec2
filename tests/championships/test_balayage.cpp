// The championship scanner of the club windows: which entries of a folder are
// championships, their days, their last played day and their club teams,
// read without making a file or moving the open championship.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "championships/balayage.h"
#include "championships/dossierchampionnat.h"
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

// Every list of championships is made of the chooser's folders: the chooser
// takes them by name alone, the other lists leave out links and folders
// without teams; two folders of one name stay two rows, each its own folder.
TEST_F(Balayage, UnSeulBalayagePourToutesLesListes) {
  fixtures::championnatsjumeaux(d.racine());
  EXPECT_EQ(championnat::lister(d.racine()), QStringList({" Bords ", "Lien", "Sans", "X", "X"}));

  const QVector<balayage::Championnat> c = balayage::championnats(d.racine());
  QStringList dossiers;
  for (const balayage::Championnat& x : c) dossiers << QFileInfo(x.dossier).fileName();
  EXPECT_EQ(dossiers, QStringList({" Bords .~6K", "X.~6K", "X.~6k"}));
  ASSERT_EQ(c.size(), 3);
  EXPECT_EQ(c[0].nom, " Bords ");
  EXPECT_EQ(c[1].equipes[0].nomequipe.trimmed(), "PARIS");
  EXPECT_EQ(c[2].equipes[0].nomequipe.trimmed(), "LYON");

  struct Cas {
    const char* nom;
    int rang;  // -1: none
  };
  const Cas cas[] = {{" Bords ", 0}, {"Bords", 0}, {"BORDS ", 0}, {"X", 1}, {"x", 1}, {"Sans", -1}, {"Lien", -1}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const balayage::Championnat* t = balayage::trouver(c, k.nom);
    EXPECT_EQ(t ? int(t - c.data()) : -1, k.rang);
  }
  EXPECT_EQ(balayage::parledossier(c, c[2].dossier), &c[2]);
  EXPECT_EQ(balayage::parledossier(c, d.chemin("Lien.~6K")), nullptr);
  // The chooser opens the folder of the name it shows, edge blanks and all.
  EXPECT_EQ(QFileInfo(championnat::chemin(d.racine(), "Bords")).fileName(), " Bords .~6K");
}
