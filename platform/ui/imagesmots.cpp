#include "platform/ui/imagesmots.h"

#include <QCache>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>

#include "platform/ui/polices.h"

namespace ui {

namespace {

// The raised face of one size, without its word.
QPixmap faceimagemot(QSize taille) {
  QPixmap p(taille);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(p.rect()).adjusted(1, 1, -2, -2);
  QLinearGradient fond(r.topLeft(), r.bottomLeft());
  fond.setColorAt(0, QColor(250, 250, 240));
  fond.setColorAt(0.5, QColor(214, 226, 204));
  fond.setColorAt(1, QColor(150, 176, 140));
  QPainterPath forme;
  forme.addRoundedRect(r, 6, 6);
  g.fillPath(forme.translated(1.5, 1.5), QColor(0, 0, 0, 70));
  g.fillPath(forme, fond);
  g.setPen(QPen(QColor(60, 90, 60), 1.2));
  g.drawPath(forme);
  return p;
}

// Windows draw the same faces and words again and again: each is drawn once
// in the process, within a bound on the bytes kept.
QCache<QString, QPixmap>& imagesmotsfaites() {
  static QCache<QString, QPixmap> c(4 * 1024 * 1024);
  return c;
}

QPixmap gardee(const QString& cle, const std::function<QPixmap()>& faire) {
  if (const QPixmap* p = imagesmotsfaites().object(cle)) return *p;
  const QPixmap p = faire();
  imagesmotsfaites().insert(cle, new QPixmap(p), std::max(1, p.width() * p.height() * 4));
  return p;
}

QPixmap dessinerimagemot(const QString& mot, QSize taille) {
  // Drawn in a constructor, before any polish: the chooser can be the first window.
  polices::attendre();
  // A copy of the face, painted over: the same pixels as a face drawn here.
  QPixmap p = gardee(QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height()),
                     [&] { return faceimagemot(taille); }).copy();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(p.rect()).adjusted(1, 1, -2, -2);
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(qMax(10, taille.height() * 2 / 5));
  while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(mot) > r.width() - 8) f.setPixelSize(f.pixelSize() - 1);
  g.setFont(f);
  g.setPen(QColor(25, 50, 25));
  g.drawText(r, Qt::AlignCenter, mot);
  return p;
}

}  // namespace

QPixmap imagemot(const QString& mot, QSize taille) {
  // The word is written in the program's font: its key is part of the image's.
  const QString cle = QStringLiteral("%1x%2 %3 ").arg(taille.width()).arg(taille.height()).arg(QFont().key());
  return gardee(cle + mot, [&] { return dessinerimagemot(mot, taille); });
}

QPixmap imagefleche(QSize taille) {
  QPixmap p(taille);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal w = taille.width(), h = taille.height();
  QPainterPath f;
  f.moveTo(0, h * 0.32);
  f.lineTo(w * 0.5, h * 0.32);
  f.lineTo(w * 0.5, h * 0.1);
  f.lineTo(w - 1, h * 0.5);
  f.lineTo(w * 0.5, h * 0.9);
  f.lineTo(w * 0.5, h * 0.68);
  f.lineTo(0, h * 0.68);
  f.closeSubpath();
  g.fillPath(f, QColor(200, 30, 30));
  g.setPen(QPen(QColor(90, 0, 0), 1));
  g.drawPath(f);
  return p;
}

QPixmap imageinterdit(int diametre) {
  QPixmap p(diametre, diametre);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(220, 0, 0));
  g.setPen(QPen(QColor(130, 0, 0), 1));
  g.drawEllipse(QRectF(0.5, 0.5, diametre - 1, diametre - 1));
  const qreal b = diametre * 0.2;
  g.fillRect(QRectF(b, diametre * 0.4, diametre - 2 * b, diametre * 0.2), Qt::white);
  return p;
}

}  // namespace ui
