#pragma once
// The match-day file as the scorers window's saves read it: privately, so
// that neither journee, number 3 nor its buffer moves for a save.
#include <QString>
#include <QVector>

#include "core/journrec.h"

namespace butsjour {

// True when the team (compared trimmed, upper-cased) is the away team of its
// match among the day's matches; false at home and without a match.
bool exterieur(const QVector<JournRec>& matchs, const QString& equipe);
// The same on day d of the open championship, its file read privately; a
// missing day file counts as no match.
bool exterieur(int journee, const QString& equipe);

}  // namespace butsjour
