#pragma once
// The files of one record (a fee file, a club's picture settings, the links
// file): read whole by the records' own codec, and taken only when they can
// be that record. A file that cannot be one is refused as a whole, nothing of
// it is used and nothing is written: the caller says so in French and keeps
// what it had. A scan over many such files notes each refused file once and
// goes on; its window names them all in one message at the end.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

class Grille;

namespace lectureunique {

enum class Etat {
  lue,        // the record holds the file's
  absent,     // no such file
  refuse,     // no regular file of its folder: a link out of it, a FIFO, a device, a folder
  endommage,  // another length than one record, or a record that cannot be one
  inaccessible,  // the system refused it: the user may not read it, its path leads nowhere
};

// What such a file may be read as: the path itself when it is a regular file
// or missing; the target of a link only when it is a regular file of the same
// folder; empty for anything else (a link out of the folder, a FIFO, a device,
// a folder), which is never read.
QString fichierdudossier(const QString& chemin);

// A file that was there and could not be taken.
inline bool illisible(Etat e) { return e == Etat::refuse || e == Etat::endommage || e == Etat::inaccessible; }

// The bytes of the file, exactly `longueur` of them; anything but lue leaves
// `octets` empty. A file of another length is not read at all; a path on no
// folder (empty or relative) is absent.
Etat octets(const QString& chemin, int longueur, QByteArray& octets);

// Record 1 of the file into r, when the file is one record long and the
// record passes its own check (Rec::valide); r is left as it was otherwise.
// `preparer` mends the record read before its check (what a reader leaves out
// rather than refusing the file).
template <class Rec, class Preparer>
Etat lire(const QString& chemin, Rec& r, Preparer preparer) {
  QByteArray b;
  const Etat e = octets(chemin, Rec::longueur, b);
  if (e != Etat::lue) return e;
  Rec lu;
  lu.lire(b.constData());
  preparer(lu);
  if (!lu.valide()) return Etat::endommage;
  r = std::move(lu);
  return Etat::lue;
}
template <class Rec>
Etat lire(const QString& chemin, Rec& r) {
  return lire(chemin, r, [](Rec&) {});
}

// A data file of the grid format under the same rule (the club sheet's
// grids, the call-up sheets and their letterhead): loaded into g only when it
// is a regular file of its folder holding a whole grid; otherwise the grid
// and the file are left as they were (endommage also for a file of another
// program or of a newer version of the format).
Etat grille(const QString& chemin, Grille& g);

// The French message for one file that was not read (nom as the user knows
// it); empty for lue and absent.
QString message(Etat e, const QString& nom);

// The files a scan could not read, each once, in the order met.
class Releve {
 public:
  // lue and absent are no fault and are not noted.
  void noter(const QString& nom, Etat e);
  bool vide() const { return fichiers_.isEmpty(); }
  QStringList noms() const;
  // One message naming every file and why; empty when none was noted.
  QString message() const;

 private:
  QVector<std::pair<QString, Etat>> fichiers_;
};

}  // namespace lectureunique
