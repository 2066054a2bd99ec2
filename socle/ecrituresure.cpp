#include "socle/ecrituresure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "socle/chemins.h"
#include "socle/ecritures.h"
#include "socle/erreur.h"
#include "socle/horloge.h"

namespace ecrituresure {

namespace {

constexpr int modeherite = -1;

// The scratch file is made private (0600); the new file takes `mode`, or the
// old one's, or the mode a plain creation would give.
void permissionsecrituresure(int fd, const QString& chemin, int mode) {
  if (mode != modeherite) {
    ::fchmod(fd, mode_t(mode));
    return;
  }
  struct stat avant {};
  if (::stat(QFile::encodeName(chemin).constData(), &avant) == 0) {
    ::fchmod(fd, avant.st_mode & 07777);
    return;
  }
  const mode_t masque = ::umask(0);
  ::umask(masque);
  ::fchmod(fd, 0666 & ~masque);
}

void ecrireentier(const QString& chemin, const QByteArray& octets, int mode, const Releve* lu) {
  if (chemins::sansdossier(chemin)) throw ErreurExecution(erreurs::cheminIntrouvable, chemin);
  const QString dossier = QFileInfo(chemin).absolutePath();
  verifierdroit(chemin);
  // Named after the process, so that a scratch file left by a kill can be told from one in use.
  QTemporaryFile brouillon(dossier + QStringLiteral("/.brouillon-%1-XXXXXX").arg(::getpid()));  // removed unless renamed
  errno = 0;
  if (!brouillon.open()) throw erreurs::erreursysteme(errno, chemin, erreurs::Contexte::ouverture);
  // Every step checked, its errno kept at once: QSaveFile::commit() can answer
  // true after a flush that failed.
  int code = 0;
  auto etape = [&code](bool reussi) {
    if (!reussi && code == 0) code = errno;
    return reussi;
  };
  errno = 0;
  const bool complet = etape(brouillon.write(octets) == octets.size()) && etape(brouillon.flush()) &&
                       etape(::fsync(brouillon.handle()) == 0) &&
                       etape(QFileInfo(brouillon.fileName()).size() == octets.size());
  if (!complet) throw ErreurExecution(erreurs::numeroecriture(code), chemin, code);
  // As late as can be: the scratch file is complete, and only the rename follows.
  verifier(chemin, lu);
  // Once the save is sure to happen: a refused or failed one keeps nothing aside.
  avantecriture(chemin);
  permissionsecrituresure(brouillon.handle(), chemin, mode);
  // rename(2) replaces the target atomically; QFile::rename would refuse an existing one.
  if (std::rename(QFile::encodeName(brouillon.fileName()).constData(), QFile::encodeName(chemin).constData()) != 0) {
    const int refus = errno;
    throw erreurs::erreursysteme(refus, chemin);
  }
  brouillon.setAutoRemove(false);
  if (apresrenommage) apresrenommage(chemin);
  // The file written, on its descriptor (the rename changed its times): another
  // copy's save landing on the path meanwhile is never taken for this one.
  ecritures::notifierecriture(chemin, 0, Releve{empreintedescripteur(brouillon.handle()), condense(octets)});
  synchroniserdossier(dossier);
}

}  // namespace

std::function<void(const QString&)> apresrenommage;

void remplacer(const QString& chemin, const QByteArray& octets, const Releve* lu) {
  ecrireentier(chemin, octets, modeherite, lu);
}

void verifierdroit(const QString& chemin) {
  // A rename needs only the folder's right: a file the user may not write
  // (made read-only) is refused here, as it could not be replaced on Windows.
  if (::faccessat(AT_FDCWD, QFile::encodeName(chemin).constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return;
  throw erreurs::erreursysteme(errno, chemin, erreurs::Contexte::ouverture);
}

void verifier(const QString& chemin, const Releve* lu) {
  if (lu && !ecritures::inchange(chemin, *lu)) throw ModifieAilleurs(chemin);
}

QString garderendommage(const QString& chemin, const QString& base, const QString& extension, bool prive) {
  const QDir dossier = QFileInfo(chemin).absoluteDir();
  QString nom;
  for (int i = 0; i < 10000 && nom.isEmpty(); ++i) {
    const QString essai = base + (i == 0 ? QString() : QString::number(i)) + extension;
    const QFileInfo f(dossier.filePath(essai));
    if (!f.exists() && !f.isSymLink()) nom = essai;
  }
  if (nom.isEmpty()) throw ErreurExecution(erreurs::fichierExisteDeja, dossier.filePath(base + extension));
  const QString copie = dossier.filePath(nom);
  // A link shares the damaged file's mode: a private copy is a copy.
  if (!prive && ::link(QFile::encodeName(chemin).constData(), QFile::encodeName(copie).constData()) == 0) {
    ecritures::notifierecriture(copie);
    synchroniserdossier(dossier.absolutePath());
    return nom;
  }
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, chemin);
  ecrireentier(copie, f.readAll(), prive ? 0600 : modeherite, nullptr);
  return nom;
}

namespace {

struct Promesse {
  QString nom;  // the copy's name, beside the file
  bool faite = false;
};

// Keyed by the file itself, whatever the spelling of the path that reaches it.
QHash<QString, Promesse>& promesses() {
  static QHash<QString, Promesse> p;
  return p;
}

QString clede(const QString& chemin) {
  const QFileInfo f(chemin);
  const QString c = f.canonicalFilePath();
  return c.isEmpty() ? chemins::absolu(chemin) : c;
}

// The bytes of a regular file; false when there is none to read.
bool lireordinaire(const QString& chemin, QByteArray& octets) {
  const int fd = chemins::ouvrirordinaire(chemin, O_RDONLY);
  if (fd < 0) return false;
  struct stat etat {};
  const bool lu = chemins::lirecontenu(fd, octets, etat);
  ::close(fd);
  return lu;
}

// The first name of the copy's family that is free or already holds `octets`
// (`identique` then); never one that holds other bytes.
QString nomcopie(const QString& cle, const QByteArray& octets, bool& identique) {
  const QDir dossier = QFileInfo(cle).absoluteDir();
  const QString base = QFileInfo(cle).fileName();
  identique = false;
  for (int i = 0; i < 10000; ++i) {
    const QString essai = base + (i == 0 ? QString() : QString::number(i)) + QStringLiteral(".ANC");
    const QFileInfo f(dossier.filePath(essai));
    if (!f.exists() && !f.isSymLink()) return essai;
    QByteArray la;
    if (!f.isSymLink() && lireordinaire(f.filePath(), la) && la == octets) {
      identique = true;
      return essai;
    }
  }
  throw ErreurExecution(erreurs::fichierExisteDeja, dossier.filePath(base + QStringLiteral(".ANC")));
}

}  // namespace

QString conserver(const QString& chemin, bool* faite) {
  const QString cle = clede(chemin);
  auto it = promesses().constFind(cle);
  if (it == promesses().constEnd()) {
    QByteArray octets;
    lireordinaire(cle, octets);
    bool identique = false;
    const QString nom = nomcopie(cle, octets, identique);
    it = promesses().insert(cle, {nom, identique});
  }
  if (faite) *faite = it->faite;
  return it->nom;
}

void avantecriture(const QString& chemin) {
  if (promesses().isEmpty()) return;
  const QString cle = clede(chemin);
  const auto it = promesses().constFind(cle);
  if (it == promesses().constEnd() || it->faite) return;
  QByteArray octets;
  // Gone already: nothing is left to keep.
  if (lireordinaire(cle, octets)) {
    bool identique = false;
    QString nom = it->nom;
    const QFileInfo promise(QFileInfo(cle).absoluteDir().filePath(nom));
    // A name taken since the promise by other bytes is never written over.
    if (promise.exists() || promise.isSymLink()) nom = nomcopie(cle, octets, identique);
    if (!identique) remplacer(QFileInfo(cle).absoluteDir().filePath(nom), octets);
    promesses()[cle] = {nom, true};
    return;
  }
  promesses()[cle].faite = true;
}

bool brouillonencours(qint64 pid, const QString& chemin) {
  // One named after this process is left from an earlier run (a save does not
  // let anything else run while its scratch file lives); EPERM: another user's
  // process, alive.
  if (pid <= 0 || pid == ::getpid() || (::kill(pid_t(pid), 0) != 0 && errno != EPERM)) return false;
  // No save keeps its scratch file for a day.
  const QDateTime limite = QDateTime(horloge::aujourdhui(), horloge::maintenant()).addDays(-1);
  return QFileInfo(chemin).lastModified() >= limite;
}

void enleverbrouillons(const QString& dossier, int profondeur) {
  // The names tested here: a name filter compiles a pattern on each call (several at every start).
  const QDir d(dossier, QString(), QDir::NoSort, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& nom : d.entryList()) {
    if (!nom.startsWith(QLatin1String(".brouillon-"), Qt::CaseInsensitive)) continue;
    bool ok = false;
    const qint64 pid = nom.section(QLatin1Char('-'), 1, 1).toLongLong(&ok);
    if (ok && brouillonencours(pid, d.filePath(nom))) continue;
    QFile::remove(d.filePath(nom));
  }
  if (profondeur <= 0) return;
  for (const QString& sous : QDir(dossier).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
    enleverbrouillons(d.filePath(sous), profondeur - 1);
}

void synchroniserdossier(const QString& dossier) {
  const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // a folder that cannot be synced still holds the renamed file
  ::close(fd);
}

}  // namespace ecrituresure
