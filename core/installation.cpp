#include "core/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

#include "platform/shell/aide.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

QString dossierapplication() {
  const QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/bralo");
  QDir().mkpath(d);
  return d;
}

namespace {

const QString nomjournalinstallation = QStringLiteral(".installation.journal");
const QString nomtemoininstallation = QStringLiteral(".installation.temoin");

QByteArray nomlocal(const QString& chemin) { return QFile::encodeName(chemin); }

QString joindre(const QString& racine, const QString& relatif) {
  return relatif.isEmpty() ? racine : racine + QLatin1Char('/') + relatif;
}

// The modification time in nanoseconds; -1 when the path cannot be reached.
qint64 instantmodification(const QString& chemin) {
  struct stat st {};
  if (::stat(nomlocal(chemin).constData(), &st) != 0) return -1;
  return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The whole content of a regular file, and its mode; false when it cannot be read
// (a pipe or a device is opened without waiting, then refused).
// An installed file is read where it stands (a link there is not ours); a resource may be a link.
bool lirefichierentier(const QByteArray& chemin, bool suivrelien, QByteArray& octets, mode_t* mode = nullptr) {
  const int drapeaux = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (suivrelien ? 0 : O_NOFOLLOW);
  const int fd = ::open(chemin.constData(), drapeaux);
  if (fd < 0) return false;
  struct stat st {};
  const bool lu = chemins::lirecontenu(fd, octets, st);
  if (lu && mode) *mode = st.st_mode;
  ::close(fd);
  return lu;
}

bool lirefichierentier(const QString& chemin, bool suivrelien, QByteArray& octets, mode_t* mode = nullptr) {
  return lirefichierentier(nomlocal(chemin), suivrelien, octets, mode);
}

// `cible` created with `octets`, never over an existing file or link: the
// resource's mode, readable and writable by its owner. Written plainly, the
// sync comes later for all the copies at once; a failed write leaves nothing.
// errno tells why on failure (EEXIST: the name was taken meanwhile).
bool creercopie(const QByteArray& c, const QByteArray& octets, mode_t mode) {
  const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ecrit = true;
  qsizetype fait = 0;
  while (ecrit && fait < octets.size()) {
    const ssize_t n = ::write(fd, octets.constData() + fait, size_t(octets.size() - fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ecrit = false;
    else fait += n;
  }
  ecrit = ecrit && ::fchmod(fd, (mode & 0777) | S_IRUSR | S_IWUSR) == 0;
  const int code = errno;
  ecrit = ::close(fd) == 0 && ecrit;
  if (!ecrit) {
    ::unlink(c.constData());
    errno = code == EEXIST ? EIO : code;
  }
  return ecrit;
}

bool creercopie(const QString& cible, const QByteArray& octets, mode_t mode) {
  return creercopie(nomlocal(cible), octets, mode);
}

// A help page brought up to date whole; one that cannot be written stays as it was.
bool remplacerpage(const QString& source, const QString& cible) {
  QByteArray octets;
  if (!lirefichierentier(source, true, octets)) return false;
  try {
    ecrituresure::remplacer(cible, octets);
    return true;
  } catch (const ErreurExecution&) {
    return false;
  }
}

void synchroniserfichier(const QString& chemin) {
  const int fd = ::open(nomlocal(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A name of the journal that stays inside the application folder.
bool relatifsur(const QString& relatif) {
  if (relatif.isEmpty() || relatif.startsWith(QLatin1Char('/')) || relatif.contains(QLatin1Char('\\'))) return false;
  for (const QString& partie : relatif.split(QLatin1Char('/')))
    if (partie.isEmpty() || partie == QLatin1String(".") || partie == QLatin1String("..")) return false;
  return true;
}

QString dossierde(const QString& relatif) {
  const qsizetype k = relatif.lastIndexOf(QLatin1Char('/'));
  return k < 0 ? QString() : relatif.left(k);
}

// Every file the journal names was created by a start where nothing was and
// may not have reached the disk: one that is not its resource byte for byte is
// written again, the others are synced; the journal goes once all are sure.
void reprendrejournal(const QString& appli, const QString& source) {
  const QString journal = joindre(appli, nomjournalinstallation);
  QByteArray contenu;
  bool complet = true;
  QSet<QString> dossiers;
  if (lirefichierentier(journal, false, contenu)) {
    for (const QByteArray& ligne : contenu.split('\n')) {
      const QString relatif = QString::fromUtf8(ligne);
      if (!relatifsur(relatif)) continue;
      const QString cible = joindre(appli, relatif);
      QByteArray installe, attendu;
      // Missing: the walk copies it again. A link or a folder: not what the journal created.
      if (!lirefichierentier(cible, false, installe)) continue;
      if (!lirefichierentier(joindre(source, relatif), true, attendu)) continue;
      if (installe == attendu) {
        synchroniserfichier(cible);
      } else if (!remplacerpage(joindre(source, relatif), cible)) {
        complet = false;
        continue;
      }
      dossiers.insert(QFileInfo(cible).absolutePath());
    }
  }
  for (const QString& d : std::as_const(dossiers)) ecrituresure::synchroniserdossier(d);
  if (!complet) return;
  QFile::remove(journal);
  ecrituresure::synchroniserdossier(appli);
}

// The resources as found: their folders (with their times, taken before each
// folder is listed, so that a change during the walk shows at the next start)
// and their files, by path relative to the root. Hidden names are no resources.
struct ArbreRessources {
  QStringList dossiers;
  QList<qint64> instants;
  QStringList fichiers;
};

void parcourirressources(const QString& racine, const QString& relatif, ArbreRessources& a) {
  const QString chemin = joindre(racine, relatif);
  a.dossiers << relatif;
  a.instants << instantmodification(chemin);
  DIR* d = ::opendir(nomlocal(chemin).constData());
  if (!d) return;
  QStringList sous;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const QString nom = QFile::decodeName(e->d_name);
    const QString r = relatif.isEmpty() ? nom : relatif + QLatin1Char('/') + nom;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
      // A link to a file counts as the file; links to folders are not followed.
      struct stat st {};
      if (::stat(nomlocal(joindre(racine, r)).constData(), &st) != 0) continue;
      type = S_ISREG(st.st_mode) ? DT_REG : (S_ISDIR(st.st_mode) && e->d_type == DT_UNKNOWN ? DT_DIR : DT_UNKNOWN);
    }
    if (type == DT_DIR) sous << r;
    else if (type == DT_REG) a.fichiers << r;
  }
  ::closedir(d);
  for (const QString& s : std::as_const(sous)) parcourirressources(racine, s, a);
}

// Every name of a folder, whatever it is (empty when the folder is missing).
QSet<QString> nomsdudossier(const QString& chemin) {
  QSet<QString> noms;
  DIR* d = ::opendir(nomlocal(chemin).constData());
  if (!d) return noms;
  while (const dirent* e = ::readdir(d)) noms.insert(QFile::decodeName(e->d_name));
  ::closedir(d);
  return noms;
}

// The program itself: a new build may bring new pages.
QByteArray empreinteprogramme() {
  struct stat st {};
  if (::stat("/proc/self/exe", &st) != 0) return QByteArrayLiteral("?");
  return QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec) + ':' +
         QByteArray::number(qint64(st.st_size));
}

// The stamp: a head line (its version, the resources' folder, the program), then
// one line a time: "s" for a resource folder, "c" for an installed folder or
// top-level file, its time in nanoseconds, its path relative to its root.
QByteArray entetetemoin(const QString& source) {
  return QByteArrayLiteral("1\t") + source.toUtf8() + '\t' + empreinteprogramme();
}

QByteArray temoin(const QString& appli, const QString& source, const ArbreRessources& a) {
  QByteArray t = entetetemoin(source) + '\n';
  auto ligne = [&t](char genre, qint64 instant, const QString& relatif) {
    t += genre;
    t += '\t' + QByteArray::number(instant) + '\t' + relatif.toUtf8() + '\n';
  };
  for (qsizetype i = 0; i < a.dossiers.size(); ++i) ligne('s', a.instants[i], a.dossiers[i]);
  for (const QString& d : a.dossiers)
    if (!d.isEmpty()) ligne('c', instantmodification(joindre(appli, d)), d);
  for (const QString& f : a.fichiers)
    if (!f.contains(QLatin1Char('/'))) ligne('c', instantmodification(joindre(appli, f)), f);
  return t;
}

// True when nothing the stamp names has moved since it was written.
bool temoinajour(const QByteArray& t, const QString& appli, const QString& source) {
  const QList<QByteArray> lignes = t.split('\n');
  if (lignes.size() < 2 || lignes.front() != entetetemoin(source)) return false;
  for (qsizetype i = 1; i < lignes.size(); ++i) {
    const QByteArray& l = lignes[i];
    if (l.isEmpty()) continue;
    const qsizetype a = l.indexOf('\t'), b = a < 0 ? -1 : l.indexOf('\t', a + 1);
    if (a != 1 || b < 0 || (l[0] != 's' && l[0] != 'c')) return false;
    bool nombre = false;
    const qint64 instant = l.mid(a + 1, b - a - 1).toLongLong(&nombre);
    const QString relatif = QString::fromUtf8(l.mid(b + 1));
    if (!nombre || instant < 0 || !(relatif.isEmpty() || relatifsur(relatif))) return false;
    if (instantmodification(joindre(l[0] == 's' ? source : appli, relatif)) != instant) return false;
  }
  return true;
}

// Holds the application folder for one installation at a time (another
// program starting, a thread still syncing); released when its descriptor closes.
class VerrouInstallation {
 public:
  explicit VerrouInstallation(const QString& dossier)
      : fd_(::open(nomlocal(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A medium without locks is installed unlocked, as before.
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~VerrouInstallation() {
    if (fd_ >= 0) ::close(fd_);
  }
  VerrouInstallation(const VerrouInstallation&) = delete;
  VerrouInstallation& operator=(const VerrouInstallation&) = delete;
  int ceder() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

struct SynchronisationsEnCours {
  std::mutex garde;
  std::condition_variable finie;
  int nombre = 0;
  int pagesencours = 0;  // help pages still being copied
};

// Never destroyed: a thread may still be syncing when the program ends.
SynchronisationsEnCours& synchronisations() {
  static auto* s = new SynchronisationsEnCours;
  return *s;
}

// Until the help pages of a first start are copied.
void attendrepagesaide() {
  SynchronisationsEnCours& s = synchronisations();
  std::unique_lock<std::mutex> l(s.garde);
  s.finie.wait(l, [&s] { return s.pagesencours == 0; });
}

struct PageACopier {
  QByteArray source, cible;
};

// The help pages copied first (nothing reads them before the help opens, which
// waits for them), then every copy synced, then their folders, then the journal
// removed; system calls and byte arrays only, so that it may run while the
// program ends. A copy that cannot be synced keeps the journal for the next start.
void synchroniserlescopies(std::vector<std::string> fichiers, const std::vector<std::string>& dossiers,
                           const std::vector<PageACopier>& pages, const std::string& journal, int verrou) {
  SynchronisationsEnCours& s = synchronisations();
  for (const PageACopier& p : pages) {
    QByteArray octets;
    mode_t mode = 0644;
    // A page that cannot be copied is missing: the next start walks and copies it.
    if (lirefichierentier(p.source, true, octets, &mode) && creercopie(p.cible, octets, mode))
      fichiers.push_back(p.cible.toStdString());
  }
  if (!pages.empty()) {
    {
      const std::lock_guard<std::mutex> l(s.garde);
      --s.pagesencours;
    }
    s.finie.notify_all();
  }
  bool surs = true;
  for (const std::string& f : fichiers) {
    const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
      if (errno != ENOENT) surs = false;
      continue;
    }
    if (::fsync(fd) != 0) surs = false;
    ::close(fd);
  }
  // A folder that cannot be synced loses at worst a name, which the next start copies again.
  for (const std::string& d : dossiers) {
    const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    ::fsync(fd);
    ::close(fd);
  }
  if (surs) ::unlink(journal.c_str());
  if (verrou >= 0) ::close(verrou);
  {
    const std::lock_guard<std::mutex> l(s.garde);
    --s.nombre;
  }
  s.finie.notify_all();
}

void lancersynchronisation(const QString& appli, const QString& source, const QStringList& crees,
                           const QStringList& pages, int verrou) {
  std::vector<std::string> fichiers, dossiers{nomlocal(appli).toStdString()};
  std::vector<PageACopier> copies;
  QSet<QString> vus;
  auto dossier = [&](const QString& r) {
    const QString d = dossierde(r);
    if (d.isEmpty() || vus.contains(d)) return;
    vus.insert(d);
    dossiers.push_back(nomlocal(joindre(appli, d)).toStdString());
  };
  for (const QString& r : crees) {
    fichiers.push_back(nomlocal(joindre(appli, r)).toStdString());
    dossier(r);
  }
  for (const QString& r : pages) {
    copies.push_back({nomlocal(joindre(source, r)), nomlocal(joindre(appli, r))});
    dossier(r);
  }
  const std::string journal = nomlocal(joindre(appli, nomjournalinstallation)).toStdString();
  SynchronisationsEnCours& s = synchronisations();
  {
    const std::lock_guard<std::mutex> l(s.garde);
    ++s.nombre;
    if (!copies.empty()) ++s.pagesencours;
  }
  if (!copies.empty()) shell::avantrubrique(&attendrepagesaide);
  try {
    std::thread(synchroniserlescopies, fichiers, dossiers, copies, journal, verrou).detach();
  } catch (const std::system_error&) {
    synchroniserlescopies(fichiers, dossiers, copies, journal, verrou);  // no thread to be had: now
  }
}

}  // namespace

void installerressources(const QString& dossierappli, const QString& source) {
  if (!QFileInfo(source).isDir()) return;
  QDir().mkpath(dossierappli);
  VerrouInstallation verrou(dossierappli);
  const QString journal = joindre(dossierappli, nomjournalinstallation);
  if (QFileInfo::exists(journal) || QFileInfo(journal).isSymLink()) reprendrejournal(dossierappli, source);
  const QString chemintemoin = joindre(dossierappli, nomtemoininstallation);
  QByteArray ancien;
  if (lirefichierentier(chemintemoin, false, ancien) && temoinajour(ancien, dossierappli, source)) return;

  ArbreRessources arbre;
  parcourirressources(source, QString(), arbre);
  QHash<QString, QSet<QString>> presents;
  for (const QString& d : std::as_const(arbre.dossiers)) presents.insert(d, nomsdudossier(joindre(dossierappli, d)));
  bool complet = true;
  QStringList acreer;
  for (const QString& r : std::as_const(arbre.fichiers)) {
    const QString nom = r.mid(r.lastIndexOf(QLatin1Char('/')) + 1);
    if (!presents.value(dossierde(r)).contains(nom)) {
      acreer << r;
      continue;
    }
    if (!r.startsWith(QLatin1String("help/"), Qt::CaseInsensitive)) continue;
    const QString cible = joindre(dossierappli, r);
    if (instantmodification(joindre(source, r)) > instantmodification(cible) && !remplacerpage(joindre(source, r), cible))
      complet = false;
  }

  QStringList crees, pages;
  if (!acreer.isEmpty()) {
    for (const QString& d : std::as_const(arbre.dossiers))
      if (!d.isEmpty()) QDir().mkpath(joindre(dossierappli, d));
    // On disk before the first copy, so that no copy can be lost unnoticed.
    auto ecrirejournal = [&] {
      try {
        ecrituresure::remplacer(journal, acreer.join(QLatin1Char('\n')).toUtf8() + '\n');
        return true;
      } catch (const ErreurExecution&) {
        return false;
      }
    };
    if (!ecrirejournal()) {
      complet = false;
      acreer.clear();
    }
    // The help pages are copied on the thread after the start: only the help reads them, and it waits.
    QStringList autres;
    for (const QString& r : std::as_const(acreer))
      (r.startsWith(QLatin1String("help/"), Qt::CaseInsensitive) ? pages : autres) << r;
    // Two halves at once: creating files is most of a first start, and folders apart do not wait on each other.
    std::vector<int> echecs(size_t(autres.size()), 0);
    auto copier = [&](qsizetype debut, qsizetype fin) {
      for (qsizetype i = debut; i < fin; ++i) {
        QByteArray octets;
        mode_t mode = 0644;
        if (!lirefichierentier(joindre(source, autres[i]), true, octets, &mode)) {
          echecs[size_t(i)] = EIO;
          continue;
        }
        errno = 0;
        if (!creercopie(joindre(dossierappli, autres[i]), octets, mode)) echecs[size_t(i)] = errno ? errno : EIO;
      }
    };
    const qsizetype milieu = autres.size() / 2;
    try {
      std::thread autre(copier, milieu, autres.size());
      copier(0, milieu);
      autre.join();
    } catch (const std::system_error&) {
      copier(0, autres.size());  // no thread to be had
    }
    QStringList prises;
    for (qsizetype i = 0; i < autres.size(); ++i) {
      if (echecs[size_t(i)] == 0) crees << autres[i];
      else if (echecs[size_t(i)] == EEXIST) prises << autres[i];
    }
    if (crees.size() != autres.size()) complet = false;
    // A name taken by someone else meanwhile is not ours to mend later.
    if (!prises.isEmpty()) {
      for (const QString& r : std::as_const(prises)) acreer.removeAll(r);
      ecrirejournal();
    }
    if (crees.isEmpty() && pages.isEmpty()) {
      QFile::remove(journal);
      ecrituresure::synchroniserdossier(dossierappli);
    }
  }
  // After copies the next start walks once more (the start itself adds to the folders) and stamps.
  if (complet && crees.isEmpty() && pages.isEmpty()) {
    const QByteArray nouveau = temoin(dossierappli, source, arbre);
    if (nouveau != ancien) {
      try {
        ecrituresure::remplacer(chemintemoin, nouveau);
      } catch (const ErreurExecution&) {
      }
    }
  }
  if (!crees.isEmpty() || !pages.isEmpty()) lancersynchronisation(dossierappli, source, crees, pages, verrou.ceder());
}

void attendreinstallation() {
  SynchronisationsEnCours& s = synchronisations();
  std::unique_lock<std::mutex> l(s.garde);
  s.finie.wait(l, [&s] { return s.nombre == 0; });
}
