#pragma once
// One championship, one writer: the open championship's folder holds a lock
// file of this program run (a hidden entry, never copied with the
// championship), taken when the championship opens and dropped when it closes
// or the program ends. No lock is ever judged stale by its age: a lock of a
// process of this machine that is gone is taken over without a word; a live
// process of this machine, or any other machine (whose process cannot be
// checked), holds it until the user chooses to open anyway.
#include <QDateTime>
#include <QString>
#include <optional>

namespace verrouchampionnat {

inline const QString nomfichier = QStringLiteral(".BRALO-II.verrou");

struct Detenteur {
  qint64 pid = 0;         // 0 when the lock file cannot be read
  QString machine;        // the host that wrote it
  QDateTime depuis;       // when it was taken
  bool cettemachine = false;
};

// Who holds the lock of championship folder `dossier` besides this program
// run; nothing when nobody does, when its holder was a process of this
// machine that is gone (the lock is then removed), or when the folder takes
// no lock (read-only, a medium without locks).
std::optional<Detenteur> detenteur(const QString& dossier);

// The holder in French: « sur cette machine (« hôte », processus n° 1234) depuis le 19/12/2026 à 07:30 ».
QString decrire(const Detenteur& d);

// Takes the lock of `dossier` (the championship `nom`) for the opening, after
// dropping any other this run held. A lock held elsewhere is named and the
// user asked « Ouvrir quand même ? »; false when the answer is Non. Oui opens
// without the lock when a live process of this machine holds it, and takes
// it over from another machine (which may have ended without dropping it).
// A folder that takes no lock opens without one, and without a word.
bool prendre(const QString& dossier, const QString& nom);

// Drops the lock this run holds, if any.
void lacher();

// The folder whose lock this run holds; empty when none.
QString tenu();

}  // namespace verrouchampionnat
