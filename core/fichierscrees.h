#pragma once
// Files that the core fills or converts itself: the game-system file, a new
// photo file with its frames, the absences files of the older format, and the
// default picture pages.
#include <QString>

// Record i of number 21 for every team i: the team's name from number 1; with
// garder 0 the game system and the reserved fields are cleared as well.
void initfichdivers(int garder);
// The photo file `chemin` on number 17. A missing file is created with its
// 81 frames after the creation question; false only on No.
bool ouvrirphotos(const QString& chemin);
// The current team's absences file from the older format (29 entries a day)
// to the current one, left open on number 19: nbjournees days at least, and
// every older day.
void convertirabsents();
// Default picture pages into the file open on number 22: records 1 to 7 with
// mode 0 or less, 4 to 7 otherwise; fields without a default keep what was read.
void reliqdefaut(int mode);
