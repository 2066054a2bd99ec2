#pragma once
// What a window needs of the screens' table without the table itself, so that
// a line added to it rebuilds only those who read it: the layout-changed
// marks, their count, and a window's layout file.
#include <QString>

namespace ecran {

// The layout-changed mark of a screen; a number outside the table reads false and is never written.
bool modifiee(int n);
void marquer(int n, bool modifiee);
// How many marks there are: one past the highest screen number.
int nombremarques();
// The layout file of the window's main grid; empty for none or one computed per team.
QString dispositionde(const QString& fenetre);

}  // namespace ecran
