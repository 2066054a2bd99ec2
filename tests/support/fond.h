#pragma once
// What shows through a control: the pixels of its rectangle, on the picture
// of its window, that have the colour of the zone behind it. A text drawn on
// its own background shows none.
#include <QImage>
#include <QWidget>

inline int pointsdufond(QWidget* controle, const QColor& fond) {
  QWidget* fenetre = controle->window();
  const QImage image = fenetre->grab().toImage();
  const QRect r(controle->mapTo(fenetre, QPoint(0, 0)), controle->size());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.valid(x, y) && QColor(image.pixel(x, y)) == fond) ++n;
  return n;
}
