#pragma once
// Module Calendriers: the first legs of a new championship from the fixed
// tables, and the return legs.
#include <QString>

// Writes days 1 to D of the nbequipes teams of file 1 into the day files of
// the current championship; nbjournees := D, journee back as on entry.
// Outside 3 to 24 teams it says so and writes nothing (false).
bool creercalendrier();

// Asks which order the return legs take (the prefix comes before the
// question), then writes days D + 1 to 2D with home and away exchanged.
void creerretours(const QString& prefixe);
