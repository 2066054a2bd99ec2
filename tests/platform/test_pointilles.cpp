// The grid lines filled or copied from a strip give the very pixels Qt draws,
// whatever the length, the place and the direction; elsewhere Qt draws them.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <gtest/gtest.h>

#include "platform/grille/pointilles.h"

namespace {

QImage fond() {
  QImage i(120, 120, QImage::Format_ARGB32_Premultiplied);
  i.fill(QColor(250, 240, 200));
  return i;
}

}  // namespace

TEST(Pointilles, MemesPixelsQueQt) {
  const struct {
    QPoint a, b;
  } lignes[] = {{{0, 0}, {0, 0}},     {{3, 5}, {4, 5}},     {{3, 5}, {5, 5}},    {{7, 8}, {106, 8}},
                {{1, 2}, {1, 101}},   {{10, 11}, {10, 12}}, {{0, 119}, {119, 119}}, {{119, 0}, {119, 119}},
                {{-5, 30}, {40, 30}}, {{50, -7}, {50, 60}}, {{100, 50}, {150, 50}}, {{60, 90}, {60, 140}}};
  for (const QColor& c : {QColor(Qt::black), QColor(192, 192, 192), QColor(10, 200, 30)}) {
    for (const auto& l : lignes) {
      QImage attendu = fond(), obtenu = fond();
      {
        QPainter p(&attendu);
        QPen stylo(c);
        stylo.setStyle(Qt::DotLine);
        p.setPen(stylo);
        p.drawLine(l.a, l.b);
      }
      {
        QPainter p(&obtenu);
        p.setClipRect(QRect(0, 0, 120, 120));
        lignepointillee(p, l.a, l.b, c);
      }
      EXPECT_EQ(obtenu, attendu) << l.a.x() << "," << l.a.y() << " " << l.b.x() << "," << l.b.y();
    }
  }
  // Solid lines, the same places.
  for (const QColor& c : {QColor(Qt::black), QColor(10, 200, 30)}) {
    for (const auto& l : lignes) {
      QImage attendu = fond(), obtenu = fond();
      {
        QPainter p(&attendu);
        p.setPen(QPen(c));
        p.drawLine(l.a, l.b);
        p.drawLine(l.b, l.a);  // drawn backwards as well
      }
      {
        QPainter p(&obtenu);
        lignepleine(p, l.a, l.b, c);
        lignepleine(p, l.b, l.a, c);
      }
      EXPECT_EQ(obtenu, attendu) << "pleine " << l.a.x() << "," << l.a.y() << " " << l.b.x() << "," << l.b.y();
    }
  }
  // A repaint of part of a row: the clip cuts the line.
  for (const QRect& zone : {QRect(50, 0, 70, 120), QRect(0, 45, 120, 75), QRect(33, 33, 20, 20)}) {
    QImage attendu = fond(), obtenu = fond();
    QPen stylo(Qt::black);
    stylo.setStyle(Qt::DotLine);
    {
      QPainter p(&attendu);
      p.setClipRect(zone);
      p.setPen(stylo);
      p.drawLine(QPoint(2, 40), QPoint(110, 40));
      p.drawLine(QPoint(40, 2), QPoint(40, 110));
    }
    {
      QPainter p(&obtenu);
      p.setClipRect(zone);
      lignepointillee(p, QPoint(2, 40), QPoint(110, 40), Qt::black);
      lignepointillee(p, QPoint(40, 2), QPoint(40, 110), Qt::black);
    }
    EXPECT_EQ(obtenu, attendu) << zone.x() << "," << zone.y();
  }
  // Translated, as a cell is painted by the grid's view.
  QImage attendu = fond(), obtenu = fond();
  QPen stylo(Qt::black);
  stylo.setStyle(Qt::DotLine);
  {
    QPainter p(&attendu);
    p.translate(13, 17);
    p.setPen(stylo);
    p.drawLine(QPoint(0, 20), QPoint(60, 20));
    p.drawLine(QPoint(60, 0), QPoint(60, 20));
  }
  {
    QPainter p(&obtenu);
    p.translate(13, 17);
    lignepointillee(p, QPoint(0, 20), QPoint(60, 20), Qt::black);
    lignepointillee(p, QPoint(60, 0), QPoint(60, 20), Qt::black);
  }
  EXPECT_EQ(obtenu, attendu);
}

TEST(Pointilles, HorsRasterSimpleQtDessine) {
  // A scaled painter, a recording device: the line is Qt's own (recorded as a line, not a picture).
  QImage attendu = fond(), obtenu = fond();
  QPen stylo(Qt::black);
  stylo.setStyle(Qt::DotLine);
  {
    QPainter p(&attendu);
    p.scale(2, 2);
    p.setPen(stylo);
    p.drawLine(QPoint(3, 4), QPoint(50, 4));
  }
  {
    QPainter p(&obtenu);
    p.scale(2, 2);
    lignepointillee(p, QPoint(3, 4), QPoint(50, 4), Qt::black);
  }
  EXPECT_EQ(obtenu, attendu);
  QPicture image;
  {
    QPainter p(&image);
    lignepointillee(p, QPoint(3, 4), QPoint(50, 4), Qt::black);
  }
  QImage rejoue = fond(), direct = fond();
  {
    QPainter p(&rejoue);
    image.play(&p);
  }
  {
    QPainter p(&direct);
    p.setPen(stylo);
    p.drawLine(QPoint(3, 4), QPoint(50, 4));
  }
  EXPECT_EQ(rejoue, direct);
}
