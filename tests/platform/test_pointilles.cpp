// The grid lines filled or copied from a strip give the very pixels Qt draws,
// whatever the length, the place and the direction; elsewhere Qt draws them.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <functional>
#include <gtest/gtest.h>

#include "platform/grille/pointilles.h"

namespace {

QImage peintpointilles(const std::function<void(QPainter&)>& dessiner) {
  QImage i(120, 120, QImage::Format_ARGB32_Premultiplied);
  i.fill(QColor(250, 240, 200));
  QPainter p(&i);
  dessiner(p);
  return i;
}

QPen stylepointille(const QColor& c) {
  QPen stylo(c);
  stylo.setStyle(Qt::DotLine);
  return stylo;
}

struct TraitEssai {
  QPoint a, b;
};

const TraitEssai traitsessai[] = {{{0, 0}, {0, 0}},       {{3, 5}, {4, 5}},       {{3, 5}, {5, 5}},     {{7, 8}, {106, 8}},
                        {{1, 2}, {1, 101}},     {{10, 11}, {10, 12}},   {{0, 119}, {119, 119}}, {{119, 0}, {119, 119}},
                        {{-5, 30}, {40, 30}},   {{50, -7}, {50, 60}},   {{100, 50}, {150, 50}}, {{60, 90}, {60, 140}}};

}  // namespace

TEST(Pointilles, MemesPixelsQueQt) {
  for (const QColor& c : {QColor(Qt::black), QColor(192, 192, 192), QColor(10, 200, 30)}) {
    for (const TraitEssai& l : traitsessai) {
      SCOPED_TRACE(testing::Message() << l.a.x() << "," << l.a.y() << " " << l.b.x() << "," << l.b.y());
      EXPECT_EQ(peintpointilles([&](QPainter& p) { lignepointillee(p, l.a, l.b, c); }), peintpointilles([&](QPainter& p) {
                  p.setPen(stylepointille(c));
                  p.drawLine(l.a, l.b);
                })) << "dotted";
      EXPECT_EQ(peintpointilles([&](QPainter& p) {
                  lignepleine(p, l.a, l.b, c);
                  lignepleine(p, l.b, l.a, c);
                }),
                peintpointilles([&](QPainter& p) {
                  p.setPen(QPen(c));
                  p.drawLine(l.a, l.b);
                  p.drawLine(l.b, l.a);
                })) << "solid, both ways";
    }
  }
  // A repaint of part of a row (the clip cuts the lines), and a cell translated as the view paints it.
  for (const QRect& zone : {QRect(50, 0, 70, 120), QRect(0, 45, 120, 75), QRect(33, 33, 20, 20)}) {
    SCOPED_TRACE(testing::Message() << zone.x() << "," << zone.y());
    const auto dessiner = [&](bool qt) {
      return [&, qt](QPainter& p) {
        p.setClipRect(zone);
        p.translate(3, 4);
        for (const TraitEssai& l : {TraitEssai{{2, 40}, {110, 40}}, TraitEssai{{40, 2}, {40, 110}}}) {
          if (!qt) {
            lignepointillee(p, l.a, l.b, Qt::black);
            continue;
          }
          p.setPen(stylepointille(Qt::black));
          p.drawLine(l.a, l.b);
        }
      };
    };
    EXPECT_EQ(peintpointilles(dessiner(false)), peintpointilles(dessiner(true)));
  }
}

TEST(Pointilles, HorsRasterSimpleQtDessine) {
  // A scaled painter; a recording device, played back (it records a line, not a picture).
  const auto qt = [](QPainter& p) {
    p.setPen(stylepointille(Qt::black));
    p.drawLine(QPoint(3, 4), QPoint(50, 4));
  };
  const auto nous = [](QPainter& p) { lignepointillee(p, QPoint(3, 4), QPoint(50, 4), Qt::black); };
  EXPECT_EQ(peintpointilles([&](QPainter& p) { p.scale(2, 2), nous(p); }), peintpointilles([&](QPainter& p) { p.scale(2, 2), qt(p); }));
  QPicture image;
  {
    QPainter p(&image);
    nous(p);
  }
  EXPECT_EQ(peintpointilles([&](QPainter& p) { image.play(&p); }), peintpointilles(qt));
}
