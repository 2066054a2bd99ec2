#pragma once
// One championship, one writer: the open championship's folder holds a lock
// file of this program run (a hidden entry, never copied with the
// championship), taken when the championship opens and dropped when it closes
// or the program ends. No lock is ever judged stale by its age: a lock of a
// process of this machine that is gone is taken over without a word; a live
// process of this machine, or any other machine (whose process cannot be
// checked), holds it until the user chooses to open anyway. A championship
// opened anyway without its lock takes it, without a word, once it is free:
// at this run's next save, or at the latest every few seconds while it stays
// open. Until then another copy may open it without being asked. On a full
// medium the lock of a copy that is gone cannot be replaced, and another copy
// may have opened the championship since without it: the user is asked as for
// a live holder, and Oui opens it without the lock, to take it as above.
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

class QTimer;

namespace verrouchampionnat {

inline const QString nomfichier = QStringLiteral(".BRALO-II.verrou");
// How often a championship opened without its lock tries to take it.
inline constexpr std::chrono::milliseconds intervallereprise{5000};

struct Detenteur {
  qint64 pid = 0;         // 0 when the lock file cannot be read
  QString machine;        // the host that wrote it
  QDateTime depuis;       // when it was taken
  bool cettemachine = false;
};

// Who holds the lock of championship folder `dossier` besides this program
// run, read from its lock file without taking it, creating it or removing it;
// nothing when there is none, or when its holder was a process of this
// machine that is gone (left for the next opening to take over).
std::optional<Detenteur> detenteur(const QString& dossier);

// The holder in French: « sur cette machine (« hôte », processus n° 1234) depuis le 19/12/2026 à 07:30 ».
QString decrire(const Detenteur& d);

// Takes the lock of `dossier` (the championship `nom`) for the opening, after
// dropping any other this run held. A lock held elsewhere is named and the
// user asked « Ouvrir quand même ? »; false when the answer is Non. Oui takes
// it over from another machine (which may have ended without dropping it);
// held by a live process of this machine, or left by a gone one on a full
// medium, the championship opens without it and takes it once it is free. A folder that takes no lock opens without
// one, and without a word.
bool prendre(const QString& dossier, const QString& nom);

// Takes the lock of the championship opened without it, if it is free now;
// nothing otherwise. Each save of this run and the timer call it.
void reprendre();

// Drops the lock this run holds or waits for, if any.
void lacher();

// The folder whose lock this run holds; empty when none.
QString tenu();

// The timer of a championship opened without its lock (for the tests); null otherwise.
QTimer* minuteriereprise();

}  // namespace verrouchampionnat
