// The application folder seeded from the resources: the user's files kept, the help updated.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/installation.h"
#include "support/dossiertemp.h"

namespace {

void ecrire(const QString& chemin, const QByteArray& octets, const QDateTime& quand) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
}

QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Installation, LesPagesDAideSontMisesAJourEtLesFichiersDeLUtilisateurGardes) {
  DossierTemp d;
  const QString source = d.chemin("ressources"), appli = d.chemin("bralo");
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1), avant = hier.addDays(-1);
  ecrire(source + "/help/index.htm", "nouvelle aide", hier);
  ecrire(source + "/help/ancienne.htm", "aide d'origine", avant);
  ecrire(source + "/Optlist.BRL", "liste d'origine", hier);
  ecrire(appli + "/help/index.htm", "ancienne aide", avant);
  ecrire(appli + "/help/ancienne.htm", "aide plus récente", hier);
  ecrire(appli + "/Optlist.BRL", "liste de l'utilisateur", avant);
  installerressources(appli, source);
  EXPECT_EQ(lire(appli + "/help/index.htm"), "nouvelle aide");
  EXPECT_EQ(lire(appli + "/help/ancienne.htm"), "aide plus récente") << "an installed page newer than ours stays";
  EXPECT_EQ(lire(appli + "/Optlist.BRL"), "liste de l'utilisateur");
  QFile::remove(appli + "/Optlist.BRL");
  installerressources(appli, source);
  EXPECT_EQ(lire(appli + "/Optlist.BRL"), "liste d'origine") << "a missing file comes back";
}
