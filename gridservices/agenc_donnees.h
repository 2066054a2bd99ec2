#pragma once
// What the match-day page is composed from, read from the open championship
// for its own day and team through private readers: journee, nomequipe,
// numequipe, the fixed numbers 1, 3, 4, 5 and 6 and their buffers are left
// as they were.
#include <QString>

#include "gridservices/agenc_page.h"
#include "gridservices/agenc_reglages.h"

namespace agencdonnees {

// The page of day `jour` for team `equipe`, under the settings shown.
agencpage::Entree lire(const agencreglages::Reglages& r, int jour, const QString& equipe, const QString& jour2);
// The upper-cased, trimmed name of the team whose followed mark is 1; empty when none.
QString equipesuivie();
// The standings engine over days 1..jour, all matches, without progress;
// its stamp records the range. The context stays as it was.
void actualiserclassement(int jour);

}  // namespace agencdonnees
