#pragma once
// Wheel notches over the middle of a control, as the window system delivers
// them: to its window, which finds the widget under the pointer. Negative
// notches turn the wheel towards the user (the page goes down), or to the
// right (a wheel that turns sideways).
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

inline void molette(QWidget* sur, int crans = -1, Qt::Orientation sens = Qt::Vertical) {
  QWidget* f = sur->window();
  const QPoint ici = sur->mapTo(f, sur->rect().center());
  QWheelEvent e(ici, f->mapToGlobal(ici), QPoint(), sens == Qt::Vertical ? QPoint(0, 120 * crans) : QPoint(120 * crans, 0), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(f->windowHandle(), &e);
}
