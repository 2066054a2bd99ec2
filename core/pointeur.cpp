#include "core/pointeur.h"

#include <QApplication>
#include <QCursor>

void curseurattente() {
  if (QApplication::overrideCursor())
    QApplication::changeOverrideCursor(Qt::WaitCursor);
  else
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void curseurnormal() {
  // One call ends the hourglass however many times it was asked for.
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
