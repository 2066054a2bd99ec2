// The common folder's shared sub-folders: one spelling, whatever case a copied folder uses.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/dossierscommuns.h"
#include "support/dossiertemp.h"

TEST(DossiersCommuns, ExistantDansUneAutreCasseOuCreeUneFois) {
  DossierTemp t;
  // Nothing made without being asked, nor outside a folder of the program's.
  EXPECT_TRUE(dossierscommuns::divers(t.racine(), false).isEmpty());
  // An empty or relative path gives an empty result even when creation is asked.
  EXPECT_TRUE(dossierscommuns::divers(QString(), true).isEmpty());
  EXPECT_TRUE(dossierscommuns::divers(QStringLiteral("relatif"), true).isEmpty());
  // Creation stops at the last folder: a missing parent is not made.
  EXPECT_TRUE(dossierscommuns::divers(t.chemin(QStringLiteral("absent")), true).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(t.chemin(QStringLiteral("absent"))));

  // The slash at the end must not be doubled in the result, which is compared as text.
  const QString cree = dossierscommuns::divers(t.racine() + QLatin1Char('/'), true);
  EXPECT_EQ(cree, t.chemin(QStringLiteral("Divers")));
  EXPECT_TRUE(QFileInfo(cree).isDir());

  DossierTemp u;
  ASSERT_TRUE(QDir(u.racine()).mkdir(QStringLiteral("DIVERS")));
  // The spelling found on disk is returned, and the listing shows that no second "Divers" was made
  // beside it, as a case-sensitive file system would allow.
  EXPECT_EQ(dossierscommuns::divers(u.racine(), true), u.chemin(QStringLiteral("DIVERS")));
  EXPECT_EQ(QDir(u.racine()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("DIVERS")});
  EXPECT_EQ(dossierscommuns::sousdossier(u.chemin(QStringLiteral("DIVERS")), QStringLiteral("cotisations"), true),
            u.chemin(QStringLiteral("DIVERS/cotisations")));
}

TEST(DossiersCommuns, UnFichierDeCeNomNEstPasUnDossier) {
  DossierTemp t;
  t.ecrire(QStringLiteral("divers"), "x");
  // A plain file holds the name, so the result is empty even with creation asked, and its byte
  // stays as it was.
  EXPECT_TRUE(dossierscommuns::divers(t.racine(), true).isEmpty());
  EXPECT_EQ(t.lire(QStringLiteral("divers")), QByteArray("x"));
}
