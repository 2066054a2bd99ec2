/*
 * Makes the pictures, image buttons and colour samples used by the configuration pages, and
 * formats sizes for their text boxes. Most pictures are painted on the same transparent square and
 * returned by value; a page hands them to bouton, which sizes the button around them. A colour
 * sample is its own store: colorer writes the value on the widget and couleurde reads it back, so
 * the two must agree on the property name. Pixmaps, fonts and styles need the Qt application to
 * exist before any of this is called.
 */
#include "gridservices/config2_outils.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "core/boutonimage.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/barre.h"

namespace imagesconfig2 {

namespace {

constexpr int cotecfg2 = 24;

QPixmap videcfg2() {
  QPixmap p(cotecfg2, cotecfg2);
  // A new QPixmap holds undefined pixels, so it must be filled before anything is painted over it.
  p.fill(Qt::transparent);
  return p;
}

// The small grid that the grid commands show, 3 by 3 cells.
void quadrillagecfg2(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(3, 3, 18, 18);
  // Inner lines fall at 3 + 6 = 9 and 3 + 12 = 15. The marks in commande count on these 6 pixel
  // cells: a fill at 9, 9 covers the middle one.
  for (int k = 1; k < 3; ++k) {
    p.drawLine(3 + 6 * k, 3, 3 + 6 * k, 21);
    p.drawLine(3, 3 + 6 * k, 21, 3 + 6 * k);
  }
}

}  // namespace

BoutonImage* bouton(const QString& nom, const QString& bulle, const QPixmap& image) {
  auto* b = new BoutonImage;
  b->setObjectName(nom);
  if (!bulle.isEmpty()) b->setToolTip(bulle);
  b->setPixmap(image);
  // The margin is 4 pixels in each direction, so a 24 pixel picture gives a 28 pixel button.
  b->setFixedSize(image.size() + QSize(4, 4));
  b->setAlignment(Qt::AlignCenter);
  return b;
}

QPixmap outil(int i) {
  QStyle* st = QApplication::style();
  const QStyle::StandardPixmap images[] = {QStyle::SP_DialogCloseButton, QStyle::SP_DialogHelpButton,
                                           QStyle::SP_BrowserReload};
  // Only 0 and 2 have a picture of their own; every other number falls back to help.
  return iconestandard(st, images[i == 0 ? 0 : i == 2 ? 2 : 1]).pixmap(32, 32);
}

QPixmap fleche(int direction) {
  QPixmap pix = videcfg2();
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  // The arrow is drawn pointing up around the origin, so the origin goes to the centre before the
  // rotation; in the other order the arrow would leave the square. With direction 1 the tip (0,
  // -9) turns to (9, 0) and lands at (21, 12), on the right.
  p.translate(cotecfg2 / 2.0, cotecfg2 / 2.0);
  p.rotate(90.0 * direction);
  QPainterPath f;
  f.moveTo(0, -9);
  f.lineTo(8, 0);
  f.lineTo(3, 0);
  f.lineTo(3, 9);
  f.lineTo(-3, 9);
  f.lineTo(-3, 0);
  f.lineTo(-8, 0);
  f.closeSubpath();
  p.setPen(QPen(QColor(0, 60, 120), 1));
  p.setBrush(QColor(60, 130, 210));
  p.drawPath(f);
  return pix;
}

QPixmap sens(bool descendant) {
  QPixmap pix = videcfg2();
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF t;
  // Descending is a red triangle with its tip at the bottom, ascending a green one with its tip at
  // the top.
  if (descendant) t << QPointF(4, 7) << QPointF(20, 7) << QPointF(12, 19);
  else t << QPointF(4, 19) << QPointF(20, 19) << QPointF(12, 5);
  p.setPen(QPen(descendant ? QColor(140, 20, 20) : QColor(20, 110, 30), 1));
  p.setBrush(descendant ? QColor(220, 70, 60) : QColor(70, 180, 80));
  p.drawPolygon(t);
  return pix;
}

QPixmap lettre(const QString& texte, bool gras, bool italique, bool souligne) {
  QPixmap pix = videcfg2();
  QPainter p(&pix);
  QFont f(QStringLiteral("Liberation Serif"));
  // A text of several letters takes a smaller size to fit the 24 pixel square.
  f.setPixelSize(texte.size() > 1 ? 11 : 17);
  f.setBold(gras);
  f.setItalic(italique);
  f.setUnderline(souligne);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(pix.rect(), Qt::AlignCenter, texte);
  return pix;
}

QPixmap commande(int i) {
  QPixmap pix = videcfg2();
  QPainter p(&pix);
  // The grid comes first, before smoothing is turned on and the red pen is set, since it sets its
  // own pen. The white brush it leaves also fills the rectangles of pictures 10 and 11, hiding the
  // grid behind them.
  quadrillagecfg2(p);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor marque(200, 40, 40);
  p.setPen(QPen(marque, 2));
  switch (i) {
    case 0: p.setFont(QFont(QStringLiteral("Liberation Serif"), 11, QFont::Bold)); p.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("A")); break;
    case 1: p.fillRect(9, 9, 6, 6, marque); break;
    case 2: p.fillRect(3, 3, 9, 9, QColor(200, 40, 40, 120)); p.fillRect(12, 12, 9, 9, QColor(40, 40, 200, 120)); break;
    case 3: p.fillRect(9, 3, 6, 18, QColor(120, 120, 120)); break;
    case 4: p.drawLine(4, 12, 20, 12); p.drawLine(4, 12, 7, 9); p.drawLine(4, 12, 7, 15); p.drawLine(20, 12, 17, 9); p.drawLine(20, 12, 17, 15); break;
    case 5: p.drawLine(12, 4, 12, 20); p.drawLine(12, 4, 9, 7); p.drawLine(12, 4, 15, 7); p.drawLine(12, 20, 9, 17); p.drawLine(12, 20, 15, 17); break;
    // Insertion shows a plus and a green band, deletion a minus and a red band. The band lies
    // across the middle row for 6 and 7 and down the middle column for 8 and 9.
    case 6: case 8: p.drawLine(12, 7, 12, 17); p.drawLine(7, 12, 17, 12); if (i == 6) p.fillRect(3, 9, 18, 6, QColor(40, 160, 40, 140)); else p.fillRect(9, 3, 6, 18, QColor(40, 160, 40, 140)); break;
    case 7: case 9: p.drawLine(7, 12, 17, 12); if (i == 7) p.fillRect(3, 9, 18, 6, QColor(200, 40, 40, 140)); else p.fillRect(9, 3, 6, 18, QColor(200, 40, 40, 140)); break;
    case 10: p.drawRect(5, 5, 8, 8); p.drawRect(10, 10, 8, 8); break;
    case 11: p.drawRect(6, 4, 12, 16); p.drawLine(9, 9, 15, 9); p.drawLine(9, 13, 15, 13); break;
    default: p.setPen(QPen(QColor(30, 90, 200), 2)); p.drawLine(3, 9, 21, 9); p.drawLine(9, 3, 9, 21); break;
  }
  return pix;
}

void colorer(BoutonImage* echantillon, uint32_t couleur) {
  echantillon->setProperty("couleur", quint32(couleur));
  // A colour not set shows as the window behind.
  echantillon->setAutoFillBackground(couleur != couleurs::aucune);
  QPalette pal = echantillon->palette();
  pal.setColor(QPalette::Window, couleurs::versQColor(couleur));
  echantillon->setPalette(pal);
}

QString textetaille(const QLocale& l, double twips) {
  // Works on a copy, as the caller's locale is constant. In French, 1234.5 gives "1234,5", with no
  // space after the 1.
  QLocale sans = l;
  sans.setNumberOptions(QLocale::OmitGroupSeparator);
  return sans.toString(twips);
}

// A sample that never went through colorer has no such property and reads as 0.
uint32_t couleurde(const BoutonImage* echantillon) { return echantillon->property("couleur").toUInt(); }

}  // namespace imagesconfig2
