#pragma once
// A match as every reader of the match-day files compares it: team names
// trimmed and upper-cased, goal texts read with the leading-number rule.
#include <QString>
#include <QStringView>

// The name as names are compared: up to a NUL (a never-written record),
// without surrounding blanks, upper-cased.
QString nomcompare(const QString& nom);
// Leading whole number of a text (blanks before it skipped, a sign allowed);
// 0 when it starts with anything else: "F", "P2" and a blank text give 0.
int valeurbuts(QStringView texte);
// A goal text without its trailing blanks (and what follows a NUL).
QStringView textebuts(QStringView texte);
