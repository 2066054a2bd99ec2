#include "gridservices/boutonsimages.h"

#include <QToolButton>

QToolButton* boutonimage(const QStyle* style, QStyle::StandardPixmap icone, const QString& bulle) {
  auto* b = new QToolButton;
  b->setIcon(style->standardIcon(icone));
  b->setIconSize(QSize(22, 22));
  b->setAutoRaise(true);
  b->setToolTip(bulle);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QList<QToolButton*> boutonsimages(const QStyle* style, std::initializer_list<ImageBouton> table,
                                  const QString& prefixe) {
  QList<QToolButton*> r;
  for (const ImageBouton& b : table) {
    r << boutonimage(style, b.icone, QString::fromUtf8(b.bulle));
    r.last()->setObjectName(prefixe + QString::number(r.size() - 1));
  }
  return r;
}
