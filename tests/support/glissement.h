#pragma once
// A grid dragged by the user: the left button pressed on it with the given
// keys, the mouse moved by ecart, the button released.
#include <QCoreApplication>
#include <QCursor>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/grille/grille.h"

inline void glissergrille(Grille& g, QPoint ecart, Qt::KeyboardModifiers touches = Qt::ControlModifier) {
  QWidget* v = g.vue()->viewport();
  const QPoint depart = v->rect().center();
  QCursor::setPos(v->mapToGlobal(depart));
  QCoreApplication::processEvents();  // the pointer's own move delivered before the press
  // The drag holds the press until the button comes up: the rest of the gesture runs from inside it.
  QTimer suite;
  suite.setSingleShot(true);
  QObject::connect(&suite, &QTimer::timeout, v, [v, depart, ecart, touches] {
    QTest::mouseMove(v, depart + ecart);
    QTest::mouseRelease(v, Qt::LeftButton, touches, depart + ecart);
  });
  suite.start(0);
  QTest::mousePress(v, Qt::LeftButton, touches, depart);
  // Without a drag the press returns at once; the release still ends the gesture.
  if (suite.isActive()) {
    suite.stop();
    QTest::mouseRelease(v, Qt::LeftButton, touches, depart);
  }
}

// A grid of a window dragged with Ctrl: it follows the mouse, then stays
// inside its window however far the mouse goes.
inline void verifierdeplacementgrille(Grille& g) {
  QWidget* fenetre = g.parentWidget();
  ASSERT_NE(fenetre, nullptr);
  ASSERT_GT(fenetre->width(), 200);
  ASSERT_GT(fenetre->height(), 120);
  g.setGeometry(10, 20, 150, 90);
  g.show();
  glissergrille(g, {25, 15});
  EXPECT_EQ(g.pos(), QPoint(35, 35));
  glissergrille(g, {5000, 5000});
  EXPECT_EQ(g.pos(), QPoint(fenetre->width() - 150, fenetre->height() - 90));
  glissergrille(g, {-9000, -9000});
  EXPECT_EQ(g.pos(), QPoint(0, 0));
}
