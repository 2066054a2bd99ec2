#pragma once
// What the all-results cross table computes, apart from the window: the
// names in Windows-1252 code order, a cell's text and note from a match, and
// the result a cell's text gives for the colours and counters.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/journrec.h"

namespace vuetotale {

// The teams' names in proper case, ordered by character codes (accented
// capitals after "Z").
QStringList nomstries(const QStringList& noms);

// "2-1" from the trimmed goal texts; "....." for a fixture without either;
// in the half-time view the first-half goals of each side ("?" for a team
// without goals file).
QString textecellule(const JournRec& m, bool mitemps, const QVariant& mitempsdom = {},
                     const QVariant& mitempsext = {});

// "Journée n° 3 du Samedi 7 Septembre 2026", after "(Match joué le
// 08/09/2026 à 15h30)   " when the match has a date of its own that differs
// from the day's, or a kick-off time.
QString notecellule(int jour, const JournRec& m);

// The kind of result of a cell's text read from the row's side (inverse: from
// the column's): 0 victory, 1 draw, 2 defeat; -1 for a text without "-".
// A side that does not begin with a number counts 0.
int genre(const QString& texte, bool inverse);

// "Gagnés: n", "Nuls: n", "Perdus: n".
QString textecompteur(int genre, int n);

}  // namespace vuetotale
