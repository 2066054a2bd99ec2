/*
 * Paints four zones with one shared drawing routine and reports mouse presses as a signal. Callers
 * work in twips while Qt paints and clicks in pixels, so sizes, zones and press positions are
 * converted on the way through. The zones are plain public data: after changing one, the caller
 * has to ask for a repaint, as fixerfondblanc does for the background.
 */
#include "squad/pelouse.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/twips.h"
#include "platform/grille/couleurs.h"

Pelouse::Pelouse(QWidget* parent) : QWidget(parent) {
  zbut.rempli = false;
  zbut.epaisseur = 2;
  zrond.rempli = false;
  zrond.ellipse = true;
}

double Pelouse::largeurtwips() const { return double(entwips(width())); }
double Pelouse::hauteurtwips() const { return double(entwips(height())); }

void Pelouse::fixerfondblanc(bool blanc) {
  fondblanc_ = blanc;
  update();
}

void Pelouse::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fondblanc_) p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  auto dessiner = [&p](const Zone& z) {
    const double k = 1.0 / twipsparpixel;
    const QRectF r(z.gauche * k, z.haut * k, z.largeur * k, z.hauteur * k);
    QPen stylo(couleurs::versQColor(z.bord), z.epaisseur);
    stylo.setJoinStyle(Qt::MiterJoin);
    p.setPen(stylo);
    p.setBrush(z.rempli ? QBrush(couleurs::versQColor(z.remplissage)) : QBrush(Qt::NoBrush));
    // The border lies inside the shape, as the designed shapes draw it.
    const double m = z.epaisseur / 2.0;
    const QRectF dedans = r.adjusted(m, m, -m, -m);
    if (z.ellipse)
      p.drawEllipse(dedans);
    else
      p.drawRect(dedans);
  };
  // The order is the stacking: the goal area and the circle come last, unfilled by default, so the
  // zones beneath them stay visible.
  dessiner(ztit);
  dessiner(zremp);
  dessiner(zbut);
  dessiner(zrond);
}

void Pelouse::mousePressEvent(QMouseEvent* e) {
  Q_EMIT appui(e->button(), e->modifiers(), e->position().x() * twipsparpixel, e->position().y() * twipsparpixel);
  e->accept();
}
