#pragma once
// Where QPainter::drawText places a text in its box by the alignment flags:
// the block of lines first, then each line by its own advance. The screen's
// and the print's text caches draw from their layouts at these places.
#include <QPointF>
#include <QRectF>
#include <Qt>

namespace alignementtexte {

// The block's top-left corner from the box's, for a block of that size.
inline QPointF bloc(int drapeaux, const QRectF& boite, qreal largeur, qreal hauteur) {
  qreal dx = 0, dy = 0;
  if (drapeaux & Qt::AlignBottom) dy = boite.height() - hauteur;
  else if (drapeaux & Qt::AlignVCenter) dy = (boite.height() - hauteur) / 2;
  if (drapeaux & Qt::AlignRight) dx = boite.width() - largeur;
  else if (drapeaux & Qt::AlignHCenter) dx = (boite.width() - largeur) / 2;
  return {dx, dy};
}

// Whether that block overflows the box: drawText then clips to it.
inline bool deborde(int drapeaux, const QRectF& boite, qreal largeur, qreal hauteur) {
  return !boite.contains(QRectF(boite.topLeft() + bloc(drapeaux, boite, largeur, hauteur), QSizeF(largeur, hauteur)));
}

// A line's left edge from the box's, for a line of that advance.
inline qreal ligne(int drapeaux, const QRectF& boite, qreal avance) {
  if (drapeaux & Qt::AlignRight) return boite.width() - avance;
  if (drapeaux & Qt::AlignHCenter) return (boite.width() - avance) / 2;
  return 0;
}

}  // namespace alignementtexte
