/*
 * Runs relache, when one is set, after QLabel has handled the release.
 */
#include "gridservices/cliquable.h"

#include <QMouseEvent>

void Cliquable::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && relache) relache();
}
