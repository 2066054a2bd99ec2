#pragma once
// Key codes and shift states as the windows' key handlers test them: the
// Windows virtual-key numbers (13 Enter, 27 Escape, 46 Delete, 65..90 the
// letters, 112.. F1 ...) and the shift state 1 Shift + 2 Ctrl + 4 Alt.
#include <Qt>

class QKeyEvent;

namespace clavier {

constexpr int maj = 1, ctrl = 2, alt = 4;

// 0 for a key that has no such number.
int codeTouche(const QKeyEvent* e);
int etat(Qt::KeyboardModifiers m);
// The state of the key's event; Backtab is Shift+Tab even when its event
// carries no Shift (item views send it so for their own navigation).
int etat(const QKeyEvent* e);

}  // namespace clavier
