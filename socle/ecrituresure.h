#pragma once
// The program's one safe whole-file writer. A file is replaced whole, or stays
// byte for byte as it was: the new content goes to a scratch file of the same
// folder, is flushed, synced and its size checked, and only then renamed over
// the target. No scratch file is left behind, whatever fails.
#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "socle/empreinte.h"

class ErreurExecution;

namespace ecrituresure {

// Thrown by remplacer given the file as it was read, when something else than
// this program run has changed it since: nothing is written.
class ModifieAilleurs : public std::exception {
 public:
  explicit ModifieAilleurs(QString chemin) : chemin_(std::move(chemin)) {}
  const QString& chemin() const { return chemin_; }
  const char* what() const noexcept override { return "fichier modifié ailleurs"; }

 private:
  QString chemin_;
};

// Replaces `chemin` by `octets`. A file the user may not write is refused
// before anything is made (70), as is a path that cannot lead to it (76). A
// failed write, rename or scratch file carries its system error and the number
// erreurs::numerosysteme gives it (61 a full medium, 60 the file-size limit
// reached, 70 an access refused); a path on no folder (empty or relative) is
// error 76; the target is untouched. Given `lu` (the file as a window read it, no stamp for no file),
// the file is compared just before it is replaced: changed since by anything
// but this program run (ecritures::inchange), ModifieAilleurs and nothing
// written, not even the copy conserver promised.
// The file as written is told to ecritures, stamped on the written file itself.
void remplacer(const QString& chemin, const QByteArray& octets, const Releve* lu = nullptr);
// The check remplacer makes before anything: a file the user may not write is
// refused (70), a path that cannot lead to it too (76); nothing for a file yet
// to be made. For the writes that replace a file by a rename of their own.
void verifierdroit(const QString& chemin);
// The check remplacer makes given `lu`, for a save made of other writes
// (records, a removal, a group of files): ModifieAilleurs when the file was
// changed since by anything but this program run; nothing without `lu`.
void verifier(const QString& chemin, const Releve* lu);

// Test seam: called by remplacer right after the rename, before the written
// file is stamped, with the path replaced.
extern std::function<void(const QString& chemin)> apresrenommage;

// A damaged file kept as it was, beside it, before it is mended: under
// `base` + `extension` ("PARA" ".ANC" gives "PARA.ANC"), or base1, base2 ...
// when that name is taken. A hard link when the medium allows one (the same
// bytes, no room used), a copy through remplacer otherwise. A `prive` copy is
// always a copy, of mode 0600 whatever the mode of the file it copies. Returns
// the name of the copy; an error leaves nothing made.
QString garderendommage(const QString& chemin, const QString& base, const QString& extension, bool prive = false);

// A file its reader said it keeps as it stands (a cut tail, no whole record):
// before the first write over it of this run, of any kind (replaced, a record
// written, renamed over or removed), it is copied whole, as it was, beside it
// under its name + ".ANC" ("JOURN01.BRL.ANC"), or name + "1.ANC", "2.ANC" ...
// when that name holds other bytes. Returns the copy's name; `faite` tells
// whether the copy is made already. Asked again for the same file, the same
// copy: one copy a run.
QString conserver(const QString& chemin, bool* faite = nullptr);
// The copy conserver promised for `chemin`, made now unless made already;
// nothing for any other file. A failure is an ErreurExecution with nothing
// made: the write that was to follow must not happen.
void avantecriture(const QString& chemin);

// Whether the scratch entry at `chemin`, named after process `pid`, may belong
// to a save under way: another running process's, changed less than a day ago
// (after a day, or a restart, its number may have gone to another process).
bool brouillonencours(qint64 pid, const QString& chemin);

// Removes the scratch files that a save killed halfway left in `dossier` and,
// down to `profondeur` levels, in its sub-folders (links not followed): every
// one but those brouillonencours keeps.
void enleverbrouillons(const QString& dossier, int profondeur = 0);

// fsync of a folder, so that a rename in it survives a power cut; silent on failure.
void synchroniserdossier(const QString& dossier);

}  // namespace ecrituresure
