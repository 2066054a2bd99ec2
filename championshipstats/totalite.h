#pragma once
// What the whole-championship fixture list computes, apart from the window:
// which matches a result selection keeps, the eleven cells of a match's row
// and the window's caption.
#include <QString>
#include <QStringList>

#include "core/journrec.h"

namespace totalite {

// 0 every match; 1 home wins, 2 away wins, 3 draws; 4 to 6 the same kinds
// left out. A blank goal text, or one beginning with a letter, counts 0, so
// a fixture without a score is a draw.
int modeselection(int positionliste, bool exclure);
bool garder(const JournRec& m, int mode);

// Day, day's date, home team, the two goal texts as stored, away team, the
// match date as stored, kick-off time, status, place, referees.
QStringList cellules(int jour, const JournRec& m);

// "Championnat  <Nom>   -   <N>" (or the team's name), with the text of
// the result selection between them.
QString titre(const QString& equipe, const QString& nomchamp, int positionliste, const QString& texteliste, int n);

}  // namespace totalite
