#include "socle/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chemins {

bool sansdossier(const QString& chemin) { return chemin.isEmpty() || QDir::isRelativePath(chemin); }

QString resoudre(const QString& dossier, const QString& nom) {
  if (sansdossier(dossier) && !QDir::isAbsolutePath(nom)) return QString();
  const QDir d(dossier);
  const QString exact = d.filePath(nom);
  if (QFileInfo::exists(exact) || nom.contains(QLatin1Char('/'))) return exact;
  const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : entrees)
    if (e.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(e);
  return exact;
}

QString fichierordinaire(const QString& chemin) {
  struct stat s {};
  if (::lstat(QFile::encodeName(chemin).constData(), &s) != 0) return errno == ENOENT ? chemin : QString();
  if (S_ISREG(s.st_mode)) return chemin;
  if (!S_ISLNK(s.st_mode)) return QString();
  const QFileInfo i(chemin);
  const QString cible = i.canonicalFilePath();  // empty for a link to nothing
  if (cible.isEmpty()) return QString();
  // A championship's files stay in its folder; the program's own folders may hold links elsewhere.
  const bool championnat = i.absolutePath().endsWith(QLatin1String(".~6K"), Qt::CaseInsensitive);
  if (championnat && QFileInfo(cible).absolutePath() != QFileInfo(i.absolutePath()).canonicalFilePath())
    return QString();
  struct stat t {};
  if (::lstat(QFile::encodeName(cible).constData(), &t) != 0 || !S_ISREG(t.st_mode)) return QString();
  return cible;
}

int ouvrirordinaire(const QString& chemin, int drapeaux) {
  const QString cible = fichierordinaire(chemin);
  if (cible.isEmpty()) {
    errno = ELOOP;
    return -1;
  }
  // The type is checked again on the open file: it may have changed since.
  const int fd = ::open(QFile::encodeName(cible).constData(), drapeaux | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat s {};
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool existe(const QString& dossier, const QString& nom) {
  return QFileInfo::exists(resoudre(dossier, nom));
}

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
