#include "platform/ui/textesurfond.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void fondsimple(std::initializer_list<QWidget*> controles) {
  for (QWidget* w : controles) {
    // Only the window role is set: the others still follow the parent.
    QPalette p;
    p.setBrush(QPalette::Window, QApplication::palette(w).window());
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
}
