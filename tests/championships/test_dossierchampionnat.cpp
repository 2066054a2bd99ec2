/*
 * Checks the championnat functions that list, locate, rename, delete, copy and reset championship
 * folders, using real files in a temporary tree. The tests build folders and small marked files
 * through the fixture, call the function, then read the disk back, since what is left behind
 * matters as much as the result. Failures are compared by error number, which numeroErreur gets
 * from the call it runs. Links that point outside a championship are planted in several tests to
 * prove that their targets survive.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "championships/dossierchampionnat.h"
#include "core/globales.h"
#include "support/dossiertemp.h"
#include "support/erreur.h"

namespace {

// Globals are reset on both sides of a test, because the reset test changes G().dossiertextures
// and opens a numbered file.
class DossierChampionnat : public ::testing::Test {
 protected:
  DossierTemp d;
  void SetUp() override { reinitialiserGlobales(); }
  void TearDown() override { reinitialiserGlobales(); }

  QString dossier(const QString& nom) const {
    // mkpath creates missing parents too, so "src/Coupe.~6K" also makes src, and an existing
    // folder is no error.
    QDir().mkpath(d.chemin(nom));
    return d.chemin(nom);
  }
  QStringList contenu(const QString& nom) const {
    // Hidden and system entries are included so that a leftover dot file or dangling link shows
    // up. A missing folder also gives an empty list, so an empty result does not prove that the
    // folder exists.
    return QDir(d.chemin(nom)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                         QDir::Name);
  }
};

TEST_F(DossierChampionnat, ListeLesDossiersAExtensionSansRegardALaCasse) {
  dossier("Coupe.~6K");
  dossier("cup.~6k");
  dossier("Notes");
  dossier(".cache");
  dossier(".Cache.~6K");
  // A plain file with the right extension must not be taken for a championship.
  d.ecrire("Fichier.~6K", "pas un dossier");
  EXPECT_EQ(championnat::lister(d.racine()), QStringList({".Cache", "Coupe", "cup"}));
  // The order ignores case: "cup" comes before "Notes", although a capital N sorts before a small
  // c by character code. A dot folder is kept when it has the extension, so .Cache.~6K appears and
  // .cache does not.
  EXPECT_EQ(championnat::sousdossiers(d.racine()), QStringList({".Cache.~6K", "Coupe.~6K", "cup.~6k", "Notes"}));
  EXPECT_TRUE(championnat::lister(d.chemin("Notes")).isEmpty());
}

TEST_F(DossierChampionnat, CheminDUnChampionnat) {
  dossier("cup.~6k");
  dossier("Coupe.~6K");
  // This needs a disk that tells case apart, where Coupe.~6K and coupe.~6K are two folders.
  dossier("coupe.~6K");
  EXPECT_EQ(championnat::chemin(d.racine(), "cup"), d.chemin("cup.~6k"));
  // With no exact match, the folder differing only by case is found, and its spelling on disk is
  // returned.
  EXPECT_EQ(championnat::chemin(d.racine(), "CUP"), d.chemin("cup.~6k"));
  // Two folders that differ only by case: each name finds its own.
  EXPECT_EQ(championnat::chemin(d.racine(), "coupe"), d.chemin("coupe.~6K"));
  EXPECT_EQ(championnat::chemin(d.racine(), "Coupe"), d.chemin("Coupe.~6K"));
  // For an unknown name the result is the path a new folder would get, so a path is no proof of
  // existence; existe answers that.
  EXPECT_EQ(championnat::chemin(d.racine(), "Neuf"), d.chemin("Neuf.~6K"));
  EXPECT_FALSE(championnat::existe(d.racine(), "Neuf"));
  EXPECT_EQ(championnat::normaliserdossier("  /a/b/  "), "/a/b");
  // The root keeps its slash, since stripping it would leave an empty path.
  EXPECT_EQ(championnat::normaliserdossier("/"), "/");
  EXPECT_TRUE(championnat::memechemin("/A/b.~6K", "/a/B.~6k/"));
}

TEST_F(DossierChampionnat, RenommerNeRemplaceJamaisUnDossier) {
  dossier("Coupe.~6K");
  d.ecrire("Coupe.~6K/CLASSEM.BRL", "equipes");
  // The old name is given without its extension, the new one with it.
  championnat::renommer(d.racine(), "Coupe", "Coupe 2.~6K");
  EXPECT_EQ(d.lire("Coupe 2.~6K/CLASSEM.BRL"), "equipes");
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Coupe.~6K")));

  // An empty folder of that name, in another case, is not replaced.
  dossier("vide.~6k");
  // Where case counts, a plain rename to VIDE.~6K would succeed beside vide.~6k, so the refusal
  // has to come from a comparison that ignores case.
  EXPECT_EQ(numeroErreur([&] { championnat::renommer(d.racine(), "Coupe 2", "VIDE.~6K"); }), 58);
  EXPECT_EQ(d.lire("Coupe 2.~6K/CLASSEM.BRL"), "equipes");
  EXPECT_TRUE(QFileInfo(d.chemin("vide.~6k")).isDir());
  EXPECT_EQ(numeroErreur([&] { championnat::renommer(d.racine(), "Absent", "X.~6K"); }), 53);
  // A new name may not lead out of the parent folder.
  EXPECT_EQ(numeroErreur([&] { championnat::renommer(d.racine(), "Coupe 2", "../X.~6K"); }), 52);

  // Only the case changes: the folder itself is no obstacle.
  championnat::renommer(d.racine(), "Coupe 2", "COUPE 2.~6K");
  EXPECT_EQ(d.lire("COUPE 2.~6K/CLASSEM.BRL"), "equipes");
}

TEST_F(DossierChampionnat, SupprimerNeTouchePasAuxCiblesDesLiens) {
  dossier("Old.~6K");
  d.ecrire("Old.~6K/CLASSEM.BRL", "a");
  // The hidden file has to go as well, or the folder could not be removed.
  d.ecrire("Old.~6K/.cache", "b");
  dossier("garde");
  d.ecrire("garde/precieux", "c");
  QFile::link(d.chemin("garde"), d.chemin("Old.~6K/lien"));
  QFile::link(d.chemin("garde/precieux"), d.chemin("Old.~6K/lienfichier"));
  championnat::supprimer(d.racine(), "old");
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Old.~6K")));
  EXPECT_EQ(d.lire("garde/precieux"), "c");

  // A sub-folder of someone else's keeps the folder: error, the rest gone.
  dossier("Sous.~6K/photos");
  d.ecrire("Sous.~6K/PARA.BRL", "p");
  // Deletion is not undone on failure: PARA.BRL is already gone when error 75 is raised.
  EXPECT_EQ(numeroErreur([&] { championnat::supprimer(d.racine(), "Sous"); }), 75);
  EXPECT_EQ(contenu("Sous.~6K"), QStringList({"photos"}));

  // A championship that is a link: the link goes, its target stays.
  QFile::link(d.chemin("garde"), d.chemin("Lien.~6K"));
  championnat::supprimer(d.racine(), "Lien");
  // isSymLink looks at the link itself, whereas exists would follow it to its target.
  EXPECT_FALSE(QFileInfo(d.chemin("Lien.~6K")).isSymLink());
  EXPECT_EQ(d.lire("garde/precieux"), "c");
  EXPECT_EQ(numeroErreur([&] { championnat::supprimer(d.racine(), "Absent"); }), 76);
}

TEST_F(DossierChampionnat, CopierDansUnNouveauDossier) {
  dossier("src/Coupe.~6K");
  dossier("dst");
  d.ecrire("src/Coupe.~6K/CLASSEM.BRL", "equipes");
  d.ecrire("src/Coupe.~6K/PARA.BRL", "para");
  d.ecrire("src/Coupe.~6K/.cache", "cache");
  dossier("src/Coupe.~6K/sous");
  d.ecrire("dehors", "secret");
  // Following this link would bring the text of an outside file into the copy.
  QFile::link(d.chemin("dehors"), d.chemin("src/Coupe.~6K/LIEN.BRL"));
  championnat::copier(d.chemin("src/Coupe.~6K"), d.chemin("dst"));
  EXPECT_EQ(contenu("dst"), QStringList({"Coupe.~6K"}));
  // Only visible plain files are copied: the dot file, the sub-folder and the link stay behind.
  EXPECT_EQ(contenu("dst/Coupe.~6K"), QStringList({"CLASSEM.BRL", "PARA.BRL"}));
  EXPECT_EQ(d.lire("dst/Coupe.~6K/PARA.BRL"), "para");
  EXPECT_EQ(QFileInfo(d.chemin("dst/Coupe.~6K/PARA.BRL")).lastModified(),
            QFileInfo(d.chemin("src/Coupe.~6K/PARA.BRL")).lastModified());
}

TEST_F(DossierChampionnat, CopierParDessusNeLaisseQueLesFichiersDeLOrigine) {
  dossier("src/Coupe.~6K");
  d.ecrire("src/Coupe.~6K/CLASSEM.BRL", "neuf");
  dossier("dst/coupe.~6k");
  d.ecrire("dst/coupe.~6k/CLASSEM.BRL", "ancien");
  d.ecrire("dst/coupe.~6k/JOURN09.BRL", "en trop");
  d.ecrire("dehors", "secret");
  QFile::link(d.chemin("dehors"), d.chemin("dst/coupe.~6k/PARA.BRL"));
  championnat::copier(d.chemin("src/Coupe.~6K"), d.chemin("dst"));
  // The existing folder is matched without regard to case and keeps its own spelling.
  EXPECT_EQ(contenu("dst"), QStringList({"coupe.~6k"}));
  // JOURN09.BRL has no counterpart in the origin, so keeping it would mix two championships.
  EXPECT_EQ(contenu("dst/coupe.~6k"), QStringList({"CLASSEM.BRL"}));
  EXPECT_EQ(d.lire("dst/coupe.~6k/CLASSEM.BRL"), "neuf");
  EXPECT_EQ(d.lire("dehors"), "secret");
}

TEST_F(DossierChampionnat, UneCopieEchoueeLaisseLaDestinationIntacte) {
  dossier("src/Coupe.~6K");
  d.ecrire("src/Coupe.~6K/A.BRL", "a");
  d.ecrire("src/Coupe.~6K/B.BRL", "b");
  dossier("dst/Coupe.~6K");
  d.ecrire("dst/Coupe.~6K/A.BRL", "ancien");
  // Takes the place of the step that copies one file: B.BRL fails, the others are really copied,
  // so a partly made copy can exist when the error comes.
  auto echoue = [](const QFileInfo& source, const QString& cible) {
    if (source.fileName() == "B.BRL") throw ErreurExecution(61);
    QFile::copy(source.filePath(), cible);
  };
  EXPECT_EQ(numeroErreur([&] { championnat::copier(d.chemin("src/Coupe.~6K"), d.chemin("dst"), echoue); }), 61);
  // No half-built folder may remain beside the old one either.
  EXPECT_EQ(contenu("dst"), QStringList({"Coupe.~6K"}));
  EXPECT_EQ(contenu("dst/Coupe.~6K"), QStringList({"A.BRL"}));
  EXPECT_EQ(d.lire("dst/Coupe.~6K/A.BRL"), "ancien");
  // Nor does a failed copy into a new folder leave anything behind.
  dossier("vide");
  EXPECT_EQ(numeroErreur([&] { championnat::copier(d.chemin("src/Coupe.~6K"), d.chemin("vide"), echoue); }), 61);
  EXPECT_TRUE(contenu("vide").isEmpty());
}

TEST_F(DossierChampionnat, ReinitialiserGardeLAncienFichierDeParametres) {
  dossier("C.~6K");
  dossier("appli/textures");
  G().dossiertextures = d.chemin("appli/textures") + "/";
  d.ecrire("appli/textures/textures.BRL", "t");
  d.ecrire("C.~6K/Para.brl", "nouveau");
  d.ecrire("C.~6K/PARA.ANC", "vieux");
  // The parameters file is open when the reset starts, so the reset must close it as well as
  // rename it.
  fichier(numero::para).ouvrir(d.chemin("C.~6K/Para.brl"), 1136);
  ASSERT_TRUE(championnat::reinitialiser(d.chemin("C.~6K")));
  EXPECT_FALSE(fichier(numero::para).estOuvert());
  EXPECT_EQ(contenu("C.~6K"), QStringList({"PARA.ANC"}));
  // The new PARA.ANC replaces the older one, whose text was "vieux".
  EXPECT_EQ(d.lire("C.~6K/PARA.ANC"), "nouveau");
  EXPECT_FALSE(QFileInfo::exists(d.chemin("appli/textures/textures.BRL")));

  d.ecrire("appli/textures/textures.BRL", "t");
  // With no parameters file left the reset returns false and does not touch the textures.
  EXPECT_FALSE(championnat::reinitialiser(d.chemin("C.~6K")));
  EXPECT_TRUE(QFileInfo::exists(d.chemin("appli/textures/textures.BRL")));
}

}  // namespace
