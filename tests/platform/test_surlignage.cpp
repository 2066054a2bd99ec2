// A list shows where a drop lands: the item under the pointer, moving or dragging.
#include <QApplication>
#include <QDragMoveEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "platform/glisser/surlignage.h"

TEST(SurlignageDepot, LItemSousLePointeurPuisAucun) {
  QListWidget l;
  l.addItems({"Martin", "Durand", "Petit"});
  l.resize(160, 200);
  l.setDragDropMode(QAbstractItemView::DropOnly);  // a list that takes drops
  glisser::surlignerdepot(&l);
  glisser::surlignerdepot(&l);  // given twice, one highlight
  QWidget* zone = l.viewport();
  const auto centre = [&](int r) { return QPointF(l.visualItemRect(l.item(r)).center()); };
  const auto rang = [&] { return glisser::surligne(&l).isValid() ? glisser::surligne(&l).row() : -1; };
  EXPECT_EQ(rang(), -1);

  QMouseEvent survol(QEvent::MouseMove, centre(1), zone->mapToGlobal(centre(1)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(zone, &survol);
  EXPECT_EQ(rang(), 1);
  EXPECT_FALSE(zone->testAttribute(Qt::WA_Hover)) << "no hover look of the style besides";

  QMimeData m;
  m.setData("application/x-qabstractitemmodeldatalist", QByteArray());  // what the list takes
  QDragEnterEvent entree(centre(0).toPoint(), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(zone, &entree);
  EXPECT_EQ(rang(), 0);
  QDragMoveEvent glisse(centre(2).toPoint(), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(zone, &glisse);
  EXPECT_EQ(rang(), 2);
  const QPointF vide(5, 190);  // below the last item
  QMouseEvent dehors(QEvent::MouseMove, vide, zone->mapToGlobal(vide), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(zone, &dehors);
  EXPECT_EQ(rang(), -1);
  QApplication::sendEvent(zone, &survol);
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(zone, &sortie);
  EXPECT_EQ(rang(), -1);
  // The highlight takes no click: the press reaches the list under it.
  QApplication::sendEvent(zone, &survol);
  EXPECT_EQ(zone->childAt(centre(1).toPoint()), nullptr);
}
