// The application folder seeded from the resources: the user's files kept, the help updated.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "core/installation.h"
#include "core/sources.h"
#include "platform/shell/aide.h"
#include "support/dossiertemp.h"
#include "support/panne.h"

namespace {

void ecrire(const QString& chemin, const QByteArray& octets, const QDateTime& quand) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
  f.close();
  // Reopened after the close so that no pending write can move the time set next; ReadWrite keeps
  // the content, where WriteOnly would truncate it.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
}

QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  // A missing file reads as empty, so the tests that must tell the two apart ask
  // QFileInfo::exists.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void installer(const QString& appli, const QString& source) {
  // installerressources can return with copies still under way; waiting here makes one call stand
  // for a whole start.
  installerressources(appli, source);
  attendreinstallation();
}

timespec instant(const QString& chemin) {
  struct stat st {};
  stat(QFile::encodeName(chemin).constData(), &st);
  return st.st_mtim;
}

void remettreinstant(const QString& chemin, const timespec& t) {
  // Set to the nanosecond, as instant() read it, since a coarser time would differ from the one
  // the folder had.
  const timespec deux[2] = {t, t};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), deux, 0), 0);
}

}  // namespace

TEST(Installation, LesPagesDAideSontMisesAJourEtLesFichiersDeLUtilisateurGardes) {
  DossierTemp d;
  const QString source = d.chemin("ressources"), appli = d.chemin("bralo");
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1), avant = hier.addDays(-1);
  // The help pages are judged by date, the newer of the two winning; the installed Optlist.BRL is
  // older than its resource and still stays, because it is the user's.
  ecrire(source + "/help/index.htm", "nouvelle aide", hier);
  ecrire(source + "/help/ancienne.htm", "aide d'origine", avant);
  ecrire(source + "/Optlist.BRL", "liste d'origine", hier);
  ecrire(appli + "/help/index.htm", "ancienne aide", avant);
  ecrire(appli + "/help/ancienne.htm", "aide plus récente", hier);
  ecrire(appli + "/Optlist.BRL", "liste de l'utilisateur", avant);
  // No wait follows, so the checks count on these files being in place when the call returns.
  installerressources(appli, source);
  EXPECT_EQ(lire(appli + "/help/index.htm"), "nouvelle aide");
  EXPECT_EQ(lire(appli + "/help/ancienne.htm"), "aide plus récente") << "an installed page newer than ours stays";
  EXPECT_EQ(lire(appli + "/Optlist.BRL"), "liste de l'utilisateur");
  QFile::remove(appli + "/Optlist.BRL");
  installerressources(appli, source);
  EXPECT_EQ(lire(appli + "/Optlist.BRL"), "liste d'origine") << "a missing file comes back";
}

TEST(Installation, UnDemarrageOuRienNABougeNeParcourtPasLesRessources) {
  DossierTemp d;
  const QString source = d.chemin("ressources"), appli = d.chemin("bralo");
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
  ecrire(source + "/images/a.gif", "a", hier);
  ecrire(source + "/ASTU_BR.TXT", "astuces", hier);
  installer(appli, source);
  ASSERT_EQ(lire(appli + "/images/a.gif"), "a");
  installer(appli, source);  // the start after the copies stamps what it saw
  // A resource slipped in without its folder's time moving is not looked for.
  const timespec avant = instant(source + "/images");
  // Adding the file moves the time of its folder, so the saved time is put back to hide the change
  // from the next start.
  ecrire(source + "/images/b.gif", "b", hier);
  remettreinstant(source + "/images", avant);
  installer(appli, source);
  EXPECT_FALSE(QFileInfo::exists(appli + "/images/b.gif"));
  // A copy removed moves its folder: the next start walks and copies again.
  QFile::remove(appli + "/images/a.gif");
  installer(appli, source);
  EXPECT_EQ(lire(appli + "/images/a.gif"), "a");
  EXPECT_EQ(lire(appli + "/images/b.gif"), "b");
  QFile::remove(appli + "/ASTU_BR.TXT");
  installer(appli, source);
  EXPECT_EQ(lire(appli + "/ASTU_BR.TXT"), "astuces") << "a top-level file is looked at by itself";
}

TEST(Installation, UneCopieCoupeeNeLaissePasDeFichierAMoitie) {
  DossierTemp d;
  const QString source = d.chemin("ressources"), appli = d.chemin("bralo");
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
  const QByteArray grand(64 * 1024, 'J');
  ecrire(source + "/textures/grand.JPG", grand, hier);
  ecrire(source + "/images/petit.gif", "petit", hier);
  {
    // Files are limited to 16 KB inside this block: the 64 KB picture fails midway while the
    // five-byte one passes. The limit ends with the brace, before the second start.
    LimiteTaille limite(16 * 1024);
    installer(appli, source);
  }
  EXPECT_FALSE(QFileInfo::exists(appli + "/textures/grand.JPG"));
  EXPECT_EQ(lire(appli + "/images/petit.gif"), "petit");
  EXPECT_FALSE(QFileInfo::exists(appli + "/.installation.journal")) << "the copies made are on disk";
  installer(appli, source);
  EXPECT_EQ(lire(appli + "/textures/grand.JPG"), grand) << "the next start copies it whole";
  // Hidden files are listed too, so a partial copy left under another name would show.
  const QStringList restes = QDir(appli + "/textures").entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(restes, QStringList{"grand.JPG"});
}

// As a start killed, or a power cut, leaves it: the journal names the files
// that start created; some never reached the disk whole.
TEST(Installation, UnJournalLaisseRepareSesFichiersEtRienDAutre) {
  DossierTemp d;
  const QString source = d.chemin("r/ressources"), appli = d.chemin("a/bralo");
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1), maintenant = QDateTime::currentDateTime();
  ecrire(source + "/images/a.gif", "AAAA", hier);
  ecrire(source + "/images/b.gif", "BBBB", hier);
  ecrire(source + "/help/p.html", "page entiere", hier);
  ecrire(d.chemin("r/x.txt"), "ecrasement", hier);
  // The damaged files are dated now, later than their resources, so the date rule would leave
  // them; being named in the journal is what gets them replaced.
  ecrire(appli + "/images/a.gif", "", maintenant);
  ecrire(appli + "/images/b.gif", "de l'utilisateur", maintenant);
  ecrire(appli + "/help/p.html", "page ent", maintenant);
  ecrire(d.chemin("a/x.txt"), "hors du dossier", hier);
  // Opening a pipe for reading blocks until a writer comes, so a repair that opened this name that
  // way would hang the start.
  ASSERT_EQ(mkfifo(QFile::encodeName(appli + "/images/tube.gif").constData(), 0600), 0);
  // One path per line, relative to the application folder. absent.gif exists on neither side.
  ecrire(appli + "/.installation.journal", "images/a.gif\nhelp/p.html\n../x.txt\nimages/absent.gif\nimages/tube.gif\n",
         maintenant);
  installer(appli, source);
  EXPECT_EQ(lire(appli + "/images/a.gif"), "AAAA");
  EXPECT_EQ(lire(appli + "/help/p.html"), "page entiere");
  EXPECT_EQ(lire(appli + "/images/b.gif"), "de l'utilisateur") << "not named by the journal: the user's";
  EXPECT_EQ(lire(d.chemin("a/x.txt")), "hors du dossier") << "a name out of the folder is refused";
  EXPECT_TRUE(QFileInfo(appli + "/images/tube.gif").exists()) << "a pipe is passed over, never waited on";
  EXPECT_FALSE(QFileInfo::exists(appli + "/.installation.journal"));
}

// A first start copies the help pages after it goes on; a help opened at once waits for them.
TEST(Installation, UneAideOuverteAussitotTrouveSaPage) {
  DossierTemp d;
  const QString source = d.chemin("ressources"), appli = d.chemin("bralo");
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
  for (int i = 1; i <= 300; ++i) ecrire(source + QString("/help/%1.html").arg(i), "page", hier);
  ecrire(source + "/help/index.html", "sommaire", hier);
  installerressources(appli, source);
  // Called without waiting for the copies: topic 300 maps to help/300.html beside the .HLP path,
  // one of the 301 pages being installed.
  EXPECT_EQ(shell::pageRubrique(appli + "/BRALO.HLP", 300), appli + "/help/300.html");
  // The journal may last until the copies are done, so its absence is checked after the wait.
  attendreinstallation();
  EXPECT_FALSE(QFileInfo::exists(appli + "/.installation.journal"));
}

// The pictures the default records name come with the program: the welcome
// page's two and the first picture page's.
TEST(Installation, LesImagesDesPagesParDefautSontFournies) {
  for (const char* nom : {"clip.gif", "coupe de foot.gif", "foot002.gif"}) {
    SCOPED_TRACE(nom);
    // QImage comes out null for a missing file as well as for an unreadable one, so one check
    // covers both.
    const QImage image(ressourcesdessources() + QStringLiteral("/images/") + QString::fromUtf8(nom));
    EXPECT_FALSE(image.isNull());
  }
}
