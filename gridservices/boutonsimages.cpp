/*
 * Makes the buttons from a standard icon or from a table of picture files. They are created
 * without a parent, so the caller must put them in a layout or widget that takes ownership, or
 * delete them.
 */
#include "gridservices/boutonsimages.h"

#include <QToolButton>

#include "core/boutonimage.h"

QToolButton* boutonimage(const QStyle* style, QStyle::StandardPixmap icone, const QString& bulle) {
  auto* b = new QToolButton;
  b->setIcon(style->standardIcon(icone));
  b->setIconSize(QSize(22, 22));
  b->setAutoRaise(true);
  b->setToolTip(bulle);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

BoutonImage* boutonimagefichier(const ImageBouton& d) {
  auto* b = new BoutonImage;
  b->image(QString::fromUtf8(d.image), QString::fromUtf8(d.repli));
  b->setAlignment(Qt::AlignCenter);
  // Room for the picture to sink without being clipped by the strip.
  b->setFixedSize(30, 30);
  b->setToolTip(QString::fromUtf8(d.bulle));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QList<BoutonImage*> boutonsimages(std::initializer_list<ImageBouton> table, const QString& prefixe) {
  QList<BoutonImage*> r;
  for (const ImageBouton& b : table) {
    r << boutonimagefichier(b);
    // The size is taken after the append, so names count from 0: prefix "bt" gives bt0, then bt1.
    r.last()->setObjectName(prefixe + QString::number(r.size() - 1));
  }
  return r;
}
