#pragma once
// Every write of a data file is told here once it has reached the file, by
// path and record (from 1; 0 = the file as a whole: replaced, created,
// removed), so that what keeps files in memory drops the old state. One
// observer, set by the floor above (the season in memory); none by default.
#include <QString>

namespace ecritures {

using Observateur = void (*)(const QString& chemin, int enregistrement);

void observer(Observateur o);
void notifierecriture(const QString& chemin, int enregistrement = 0);

}  // namespace ecritures
