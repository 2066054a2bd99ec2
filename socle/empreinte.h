#pragma once
// A file as it is now (device, inode, size, modification and change times),
// for the caches that keep what they read of a file while it stays so, and
// for the windows that rewrite a whole file they read earlier.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

struct Empreinte {
  quint64 appareil = 0, inode = 0;
  qint64 taille = 0, modifie = 0, modifiens = 0, change = 0, changens = 0;
  bool operator==(const Empreinte&) const = default;
};

// A folder (links followed) or a regular file (never through a link). None for
// anything else, and for one modified in the last seconds: a change within the
// clock's tick would leave its times as they were, so it is read each time.
std::optional<Empreinte> empreintestable(const QString& chemin, bool dossier);

// The file at `chemin` now, links followed, however recently modified; none
// when no file is there.
std::optional<Empreinte> empreintefichier(const QString& chemin);
// The file open on descriptor `fd`, which may no longer be the one its path names.
std::optional<Empreinte> empreintedescripteur(int fd);

// A file as a window took it: its stamp (none: no file) and a digest of its
// bytes at that moment (empty when not known), so that a file stamped anew
// since but holding the same bytes is told from one really changed.
struct Releve {
  std::optional<Empreinte> empreinte;
  QByteArray condense;
  bool operator==(const Releve&) const = default;
};

// The digest of a file's bytes.
QByteArray condense(const QByteArray& octets);
// The file at `chemin` now, links followed: the stamp of the file opened, then
// its bytes (into `octets` when given) and their digest, all of that one file.
Releve releve(const QString& chemin, QByteArray* octets = nullptr);
