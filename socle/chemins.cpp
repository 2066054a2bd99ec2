#include "socle/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "socle/empreinte.h"

namespace chemins {

bool sansdossier(const QString& chemin) { return chemin.isEmpty() || QDir::isRelativePath(chemin); }

namespace {

// A folder's entries, kept while the folder stays as it was.
struct ListeDossier {
  Empreinte empreinte;
  QStringList entrees;
};
QHash<QString, ListeDossier>& listesdossiers() {
  static QHash<QString, ListeDossier> h;
  return h;
}
QMutex& verroulistes() {
  static QMutex m;
  return m;
}

QStringList entreesdossier(const QDir& d) {
  const QString chemin = d.absolutePath();
  const std::optional<Empreinte> empreinte = empreintestable(chemin, true);
  if (empreinte) {
    const QMutexLocker l(&verroulistes());
    const auto connue = listesdossiers().constFind(chemin);
    if (connue != listesdossiers().cend() && connue->empreinte == *empreinte) return connue->entrees;
  }
  const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  if (empreinte) {
    const QMutexLocker l(&verroulistes());
    if (listesdossiers().size() >= 64) listesdossiers().clear();
    listesdossiers().insert(chemin, {*empreinte, entrees});
  }
  return entrees;
}

}  // namespace

QString resoudre(const QString& dossier, const QString& nom) {
  if (sansdossier(dossier) && !QDir::isAbsolutePath(nom)) return QString();
  const QDir d(dossier);
  const QString exact = d.filePath(nom);
  if (QFileInfo::exists(exact) || nom.contains(QLatin1Char('/'))) return exact;
  for (const QString& e : entreesdossier(d))
    if (e.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(e);
  return exact;
}

QStringList entrees(const QString& dossier) {
  if (sansdossier(dossier)) return {};
  return entreesdossier(QDir(dossier));
}

namespace {
// No regular file there: the one refusal told by ELOOP.
QString refuse() {
  errno = ELOOP;
  return QString();
}
}  // namespace

QString fichierordinaire(const QString& chemin) {
  struct stat s {};
  if (::lstat(QFile::encodeName(chemin).constData(), &s) != 0) return errno == ENOENT ? chemin : QString();
  if (S_ISREG(s.st_mode)) return chemin;
  if (!S_ISLNK(s.st_mode)) return refuse();
  const QFileInfo i(chemin);
  const QString cible = i.canonicalFilePath();  // empty for a link to nothing
  if (cible.isEmpty()) return refuse();
  // A championship's files stay in its folder; the program's own folders may hold links elsewhere.
  const bool championnat = i.absolutePath().endsWith(QLatin1String(".~6K"), Qt::CaseInsensitive);
  if (championnat && QFileInfo(cible).absolutePath() != QFileInfo(i.absolutePath()).canonicalFilePath())
    return refuse();
  struct stat t {};
  if (::lstat(QFile::encodeName(cible).constData(), &t) != 0) return QString();
  if (!S_ISREG(t.st_mode)) return refuse();
  return cible;
}

namespace {

// The paths found to be regular files (no link) in this session: their next
// opens skip the check of the path, the open file's own check stays.
QSet<QString>& cheminsverifies() {
  static QSet<QString> s;
  return s;
}
QMutex& verrouchemins() {
  static QMutex m;
  return m;
}

}  // namespace

int ouvrirordinaire(const QString& chemin, int drapeaux) {
  bool connu;
  {
    const QMutexLocker l(&verrouchemins());
    connu = cheminsverifies().contains(chemin);
  }
  const QString cible = connu ? chemin : fichierordinaire(chemin);
  if (cible.isEmpty()) return -1;  // errno as fichierordinaire left it
  // O_NOFOLLOW: a path checked before and made a link since fails here (ELOOP) and is checked again.
  // O_NONBLOCK never waits on a FIFO; it changes nothing on the regular file that alone is kept.
  const int fd = ::open(QFile::encodeName(cible).constData(), drapeaux | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int code = errno;
    if (connu) {
      const QMutexLocker l(&verrouchemins());
      cheminsverifies().remove(chemin);
    }
    if (connu && code == ELOOP) return ouvrirordinaire(chemin, drapeaux);
    errno = code;
    return -1;
  }
  // The type is checked again on the open file: it may have changed since.
  struct stat s {};
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
    ::close(fd);
    const QMutexLocker l(&verrouchemins());
    cheminsverifies().remove(chemin);
    errno = EINVAL;
    return -1;
  }
  if (!connu && cible == chemin) {
    const QMutexLocker l(&verrouchemins());
    cheminsverifies().insert(chemin);
  }
  return fd;
}

bool lirecontenu(int fd, QByteArray& octets, struct stat& etat) {
  octets.clear();
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) return false;
  octets.resize(qsizetype(etat.st_size));
  qsizetype fait = 0;
  while (fait < octets.size()) {
    const ssize_t n = ::pread(fd, octets.data() + fait, size_t(octets.size() - fait), off_t(fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += n;
  }
  return true;
}

bool existe(const QString& dossier, const QString& nom) {
  return QFileInfo::exists(resoudre(dossier, nom));
}

QString absolu(const QString& chemin) { return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()); }

QString sansSeparateurFinal(QString chemin) {
  if (chemin.size() > 1 && (chemin.endsWith(QLatin1Char('/')) || chemin.endsWith(QLatin1Char('\\'))))
    chemin.chop(1);
  return chemin;
}

}  // namespace chemins

namespace chemins {

QString dansDossier(const QString& dossier, const QString& nom) {
  const QString t = nom.trimmed();
  if (sansdossier(dossier) || t.isEmpty() || t == QLatin1String(".") || t.contains(QLatin1Char('/')) || t.contains(QLatin1Char('\\')) ||
      t.contains(QLatin1String("..")))
    return QString();
  for (QChar c : t)
    if (c.unicode() < 32 || c.unicode() == 127) return QString();
  static const QStringList reserves = {"CON", "PRN", "AUX", "NUL"};
  const QString base = t.section(QLatin1Char('.'), 0, 0).toUpper();
  if (reserves.contains(base) || ((base.startsWith("COM") || base.startsWith("LPT")) && base.size() == 4 &&
                                  base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9')))
    return QString();
  const QString racine = QDir(dossier).absolutePath();
  const QString chemin = QDir(racine).absoluteFilePath(nom);
  if (!QDir::cleanPath(chemin).startsWith(racine + QLatin1Char('/'))) return QString();
  return resoudre(racine, nom);
}

}  // namespace chemins
