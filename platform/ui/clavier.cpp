/*
 * Translates Qt key events into the key numbers and shift bits that key handlers compare, with no
 * state kept between calls.
 */
#include "platform/ui/clavier.h"

#include <QKeyEvent>

namespace clavier {

// The keypad test has to come before the plain digit test, which would also match: keypad 5 gives
// 96 + 5 = 101, the top-row 5 gives 53.
int codeTouche(const QKeyEvent* e) {
  const int k = e->key();
  // The keypad digits have numbers of their own (96..105), as on Windows.
  if (k >= Qt::Key_0 && k <= Qt::Key_9 && (e->modifiers() & Qt::KeypadModifier)) return 96 + (k - Qt::Key_0);
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;  // same numbers
  // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return (e->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Slash: return 111;
    default: return 0;
  }
}

// Other modifiers, such as the keypad's or Meta, are dropped: Ctrl+Shift gives 2 | 1 = 3 with or
// without them.
int etat(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? maj : 0) | ((m & Qt::ControlModifier) ? ctrl : 0) |
         ((m & Qt::AltModifier) ? alt : 0);
}

// The OR keeps Shift at 1 when a Backtab event carries it as well.
int etat(const QKeyEvent* e) { return etat(e->modifiers()) | (e->key() == Qt::Key_Backtab ? maj : 0); }

}  // namespace clavier
