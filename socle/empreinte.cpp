/*
 * Stamps files from their stat data and digests their bytes, so that a caller can tell whether a
 * file it read earlier has changed. A failed call or an unwanted kind of file gives no stamp.
 * releve opens the file once and takes stamp and bytes from that descriptor, so a rename meanwhile
 * cannot mix two files.
 */
#include "socle/empreinte.h"

#include <QCryptographicHash>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "socle/chemins.h"

namespace {

Empreinte empreintede(const struct stat& s) {
  return Empreinte{quint64(s.st_dev),         quint64(s.st_ino),         qint64(s.st_size),
                   qint64(s.st_mtim.tv_sec),  qint64(s.st_mtim.tv_nsec), qint64(s.st_ctim.tv_sec),
                   qint64(s.st_ctim.tv_nsec)};
}

}  // namespace

std::optional<Empreinte> empreintefichier(const QString& chemin) {
  struct stat s {};
  if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &s) != 0 || S_ISDIR(s.st_mode))
    return std::nullopt;
  return empreintede(s);
}

std::optional<Empreinte> empreintedescripteur(int fd) {
  struct stat s {};
  if (fd < 0 || ::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
  return empreintede(s);
}

std::optional<Empreinte> empreintestable(const QString& chemin, bool dossier) {
  struct stat s {};
  if (chemin.isEmpty()) return std::nullopt;
  const QByteArray c = QFile::encodeName(chemin);
  if (dossier ? ::stat(c.constData(), &s) != 0 || !S_ISDIR(s.st_mode)
              : ::lstat(c.constData(), &s) != 0 || !S_ISREG(s.st_mode))
    return std::nullopt;
  // Whole seconds are compared: a file modified at 100 gets a stamp from 103 on. A modification
  // time in the future gives a negative age and no stamp.
  if (std::time(nullptr) - s.st_mtim.tv_sec < 3) return std::nullopt;
  return empreintede(s);
}

QByteArray condense(const QByteArray& octets) { return QCryptographicHash::hash(octets, QCryptographicHash::Sha256); }

Releve releve(const QString& chemin, QByteArray* octets) {
  Releve l;
  if (chemin.isEmpty()) return l;
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one; empreintedescripteur
  // then turns it away as not regular.
  const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return l;
  l.empreinte = empreintedescripteur(fd);
  if (!l.empreinte) {
    ::close(fd);
    return l;
  }
  QByteArray lus;
  struct stat etat {};
  const bool complet = chemins::lirecontenu(fd, lus, etat);
  ::close(fd);
  // Unread, the bytes are not known: the stamp alone then tells.
  if (complet) l.condense = condense(lus);
  if (octets) *octets = complet ? lus : QByteArray();
  return l;
}
