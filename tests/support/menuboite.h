#pragma once
// A text box's own context menu, opened from the keyboard as the user opens it
// to paste: `pendant` runs while the menu is up, the menu is then closed, and the window gets the keyboard back as a window
// manager gives it (offscreen, a closed menu gives it to no window).
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

inline void menudelaboite(QWidget* boite, const std::function<void()>& pendant) {
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, boite->rect().center(), boite->mapToGlobal(boite->rect().center()));
  QApplication::sendEvent(boite, &menu);
  auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(m, nullptr);
  pendant();
  m->close();
  boite->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(boite->window()));
  QCoreApplication::processEvents();  // what the focus-in queued
}
