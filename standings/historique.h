#pragma once
// The standings history histoclassement: cell (rank, day) is the rank on three
// digits, the points on four characters and the team's name.
#include <QString>
#include <vector>

#include "core/classemrec.h"

// "003" + "0012" + name; negative points take a minus sign and three digits ("-002").
QString cellulehistorique(int rang, int points, const QString& nom);
// Column jour from the ranking in clescriteres; a table too small for it is left as it is.
void noterhistorique(const std::vector<ClassemRec>& equipes, int jour);
// Makes the history available: rebuilt over days 1..derjournee only when
// emptied, which leaves journee on derjournee and its file on number 3.
void historiqueclassement();
// historiqueclassement, with journee and the day file on number 3 given back
// when the rebuild moved them. Every window that reads the history calls this
// one: the day the championship window shows stays the current day.
void historiquesansdeplacer();
// Empties the history. Every change of results or rules calls it: a saved,
// deleted or inserted day, the scale or its values, the criteria, the
// head-to-head or cards option, a team's adjustments, a withdrawal.
void viderhistorique();
