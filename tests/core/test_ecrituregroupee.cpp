/*
 * Checks changes to several files of one folder made together: replacements and removals are
 * queued on a Lot and take effect at valider(). A journal left in the folder is carried out by
 * reprendreecritures(), which returns true when it had one to finish. The tests compare whole
 * folder listings, so a leftover scratch file or journal fails them.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "socle/erreur.h"
#include "core/tempo.h"
#include "support/dossiertemp.h"

namespace {

using ecrituregroupee::Lot;

// Hidden files are listed too, and the sort by name gives a fixed order to compare.
QStringList fichiersde(const DossierTemp& d) { return QDir(d.racine()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

TEST(EcritureGroupee, RemplaceEtSupprimeSansRienLaisser) {
  DossierTemp d;
  d.ecrire("A.BRL", "ancien A");
  d.ecrire("B.BRL", "ancien B");
  Lot lot(d.racine());
  lot.remplacer("A.BRL", "nouveau A");
  lot.remplacer("C.BRL", "nouveau C");
  lot.supprimer("B.BRL");
  // Removing a file that does not exist is no error.
  lot.supprimer("absent.BRL");
  lot.valider();
  EXPECT_EQ(fichiersde(d), QStringList({"A.BRL", "C.BRL"}));
  EXPECT_EQ(d.lire("A.BRL"), "nouveau A");
  EXPECT_EQ(d.lire("C.BRL"), "nouveau C");
}

TEST(EcritureGroupee, UnNomQuiSortDuDossierEstRefuse) {
  DossierTemp d;
  QDir().mkpath(d.chemin("champ"));
  Lot lot(d.chemin("champ"));
  lot.remplacer("../dehors.BRL", "x");
  // The bad name is queued without complaint; valider() is what throws, leaving no scratch file.
  EXPECT_THROW(lot.valider(), ErreurExecution);
  EXPECT_FALSE(QFile::exists(d.chemin("dehors.BRL")));
  EXPECT_TRUE(QDir(d.chemin("champ")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A journal is finished at the next opening; its names never leave the folder;
// scratch files without a journal are removed.
TEST(EcritureGroupee, LaRepriseNeSortPasDuDossier) {
  DossierTemp d;
  QDir().mkpath(d.chemin("champ"));
  const QString c = d.chemin("champ");
  auto ecrire = [&](const QString& n, const QByteArray& o) {
    QFile f(c + "/" + n);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(o);
  };
  ecrire("~JOURN01.BRL.nouveau", "jour 1");
  ecrire("JOURN01.BRL", "ancien");
  ecrire("JOURN02.BRL", "a supprimer");
  ecrire("~x.nouveau", "x");
  d.ecrire("garde.BRL", "dehors");
  // Tabs separate the fields: R, scratch file, final name; S, name to remove. The two lines aiming
  // at ../garde.BRL are passed over, the others still carried out.
  ecrire("~ecritures.journal",
         "R\t~JOURN01.BRL.nouveau\tJOURN01.BRL\nR\t~x.nouveau\t../garde.BRL\nS\tJOURN02.BRL\nS\t../garde.BRL\n");
  EXPECT_TRUE(ecrituregroupee::reprendreecritures(c));
  EXPECT_EQ(QDir(c).entryList(QDir::Files | QDir::Hidden), QStringList({"JOURN01.BRL"}));
  QFile f(c + "/JOURN01.BRL");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "jour 1");
  EXPECT_EQ(d.lire("garde.BRL"), "dehors");
  // With no journal to vouch for it, the scratch file is dropped, not renamed.
  ecrire("~JOURN03.BRL.nouveau", "sans journal");
  EXPECT_FALSE(ecrituregroupee::reprendreecritures(c));
  EXPECT_EQ(QDir(c).entryList(QDir::Files | QDir::Hidden), QStringList({"JOURN01.BRL"}));
}

}  // namespace
