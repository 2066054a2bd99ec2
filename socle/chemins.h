#pragma once
// Files and folders by the names the program gives them. A folder brought from
// Windows may spell them in another case: lookups fall back to a
// case-insensitive match of an existing entry.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

namespace chemins {

// A path that names no folder of the program's: empty or relative. Such a
// path is never looked up in, nor written to, the process's working folder.
bool sansdossier(const QString& chemin);
// dossier + "/" + nom, spelled as the existing entry when one matches without
// regard to case; otherwise with nom as given. Empty when dossier is empty or
// relative (and nom is not absolute): such a path reads as missing and cannot
// be opened for writing.
QString resoudre(const QString& dossier, const QString& nom);
// The names of dossier's entries, of every kind (hidden ones, folders, links too), unsorted; empty
// when it is no folder. Kept, as the lookups above keep them, while the folder stays as it was.
QStringList entrees(const QString& dossier);
// True when an entry of that name (any case) exists in dossier.
bool existe(const QString& dossier, const QString& nom);
// What a data file may be opened as: the path itself when it is a regular
// file or does not exist yet; the target of a link that names a regular file
// (in a championship folder, one of that same folder); empty for anything
// else (a link out of a championship folder, a link to a device or to
// nothing, a FIFO, a device, a folder), which is never read nor written:
// errno is then ELOOP, or the system's own when the path could not be looked
// at (ENOTDIR, ENAMETOOLONG, EACCES ...).
QString fichierordinaire(const QString& chemin);
// Opens a data file by file descriptor, never following a link and never
// blocking on a FIFO: O_RDWR or O_RDONLY, with O_CREAT for a file to create.
// -1 on failure, errno the system's (ENOENT, ENOTDIR, EACCES ...), or ELOOP
// or EINVAL when it is no regular file.
// A path once found to be a regular file is not looked at again before its
// next opens: the open refuses a link made since, the check of the open file
// anything else that is no regular file.
int ouvrirordinaire(const QString& chemin, int drapeaux);
// The whole content of the open file fd, read from its start, and its stat:
// false when it is no regular file or gives fewer bytes than its size.
bool lirecontenu(int fd, QByteArray& octets, struct stat& etat);
// Removes one trailing separator ("/" or "\"), never from a root.
QString sansSeparateurFinal(QString chemin);
// The path made absolute and cleaned ("." and ".." resolved, no link
// followed): one spelling of one place, whether or not it exists.
QString absolu(const QString& chemin);

}  // namespace chemins

namespace chemins {
// The path of a typed or stored name inside its folder, or an empty text when
// the name is empty, holds a separator, "..", a control character or a name
// Windows reserves, or would leave the folder. Says nothing: callers that talk
// to the user check the name with verifnomfichier first. Empty as well when
// dossier is empty or relative.
QString dansDossier(const QString& dossier, const QString& nom);
}  // namespace chemins
