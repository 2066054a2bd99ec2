#pragma once
// Every write of a data file is told here once it has reached the file, by
// path and record (from 1; 0 = the file as a whole: replaced, created,
// removed), so that what keeps files in memory drops the old state. The
// observers are set by the floors above (the season in memory, the lock of a
// championship opened without it); none by default.
// The file as each write of this program run left it is kept too (its stamp,
// and the digest of its bytes when the writer knows them), so that a window
// that read a file earlier can tell this run's own writes from a change made
// by anything else (another copy of the program).
#include <QString>
#include <optional>

#include "socle/empreinte.h"

namespace ecritures {

using Observateur = void (*)(const QString& chemin, int enregistrement);

void observer(Observateur o);  // added to the others, once
// The file as the write left it, stamped from its path.
void notifierecriture(const QString& chemin, int enregistrement = 0);
// The same, told by the writer the file it wrote (its stamp taken on the file
// itself, not on whatever its path names a moment later).
void notifierecriture(const QString& chemin, int enregistrement, const Releve& laissee);

// The file as this run's last write of it left it; none when this run has not written it.
std::optional<Releve> laissee(const QString& chemin);

// Whether the file at `chemin` is still as `lu` says (none: no file), or as
// the last write of this program run left it: the same stamp, or other stamps
// but the same bytes.
bool inchange(const QString& chemin, const Releve& lu);

}  // namespace ecritures
