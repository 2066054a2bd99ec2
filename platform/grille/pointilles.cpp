/*
 * Draws one-pixel straight lines by copying or filling pixels where rasterbrut finds the target
 * plain enough, and with a pen otherwise. A dotted line is cut from the start of a long strip,
 * which bande draws for each colour and direction and keeps for later calls. The pen path leaves
 * its pen set on the painter and the fast paths do not touch it, so a caller sets its own pen
 * before drawing on.
 */
#include "platform/grille/pointilles.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int longueurbande = 4096;

QPen stylopointille(const QColor& c) {
  QPen stylo(c);
  stylo.setStyle(Qt::DotLine);
  return stylo;
}

// The strip of a colour, drawn by Qt from its first pixel as a cell's line is.
const QImage& bande(QRgb couleur, bool horizontale) {
  static std::map<std::pair<QRgb, bool>, QImage> bandes;
  auto it = bandes.find({couleur, horizontale});
  if (it != bandes.end()) return it->second;
  // Emptied before the new strip goes in, as a reference to that strip is returned; a reference
  // from an earlier call may die here, so none is kept across calls.
  if (bandes.size() > 64) bandes.clear();  // a grid uses one or two colours
  QImage b(horizontale ? longueurbande : 1, horizontale ? 1 : longueurbande, QImage::Format_ARGB32_Premultiplied);
  b.fill(Qt::transparent);
  {
    QPainter p(&b);
    p.setPen(stylopointille(QColor::fromRgba(couleur)));
    p.drawLine(QPoint(0, 0), horizontale ? QPoint(longueurbande - 1, 0) : QPoint(0, longueurbande - 1));
  }
  return bandes.emplace(std::make_pair(couleur, horizontale), std::move(b)).first->second;
}

bool rasterbrut(const QPainter& p, const QColor& c) {
  const QPaintDevice* d = p.device();
  if (!d || c.alpha() != 255 || p.testRenderHint(QPainter::Antialiasing) || p.opacity() != 1.0 ||
      p.compositionMode() != QPainter::CompositionMode_SourceOver || p.deviceTransform().type() > QTransform::TxTranslate)
    return false;
  const int t = d->devType();
  return (t == QInternal::Widget || t == QInternal::Image || t == QInternal::Pixmap) && d->devicePixelRatioF() == 1.0;
}

}  // namespace

void lignepointillee(QPainter& p, const QPoint& a, const QPoint& b, const QColor& c) {
  const bool horizontale = a.y() == b.y() && b.x() >= a.x();
  const bool verticale = a.x() == b.x() && b.y() >= a.y();
  // Both ends count: x from 0 to 9 makes 10 pixels. A single point passes as horizontal, with
  // length 1.
  const int longueur = horizontale ? b.x() - a.x() + 1 : b.y() - a.y() + 1;
  // A line that starts off the device is cut by Qt, its dots then counted from the cut.
  if ((!horizontale && !verticale) || longueur > longueurbande || !rasterbrut(p, c) ||
      p.deviceTransform().map(a).x() < 0 || p.deviceTransform().map(a).y() < 0) {
    p.setPen(stylopointille(c));
    p.drawLine(a, b);
    return;
  }
  const QImage& s = bande(c.rgba(), horizontale);
  p.drawImage(a, s, horizontale ? QRect(0, 0, longueur, 1) : QRect(0, 0, 1, longueur));
}

void lignepleine(QPainter& p, const QPoint& a, const QPoint& b, const QColor& c) {
  if ((a.y() == b.y() || a.x() == b.x()) && rasterbrut(p, c)) {
    // QRect holds both its corners, so (9,5) to (2,5) fills 8 by 1 pixels from (2,5), whichever
    // end comes first.
    p.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
               c);
    return;
  }
  p.setPen(QPen(c));
  p.drawLine(a, b);
}
