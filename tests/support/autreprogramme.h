#pragma once
// Another program takes the keyboard, as far as the program's widgets can
// tell: a bare window (no widget of ours) activated, so that the focused
// control gets its FocusOut with Qt::ActiveWindowFocusReason while
// QApplication::activeWindow() is null. `revenir` activates `fenetre` again.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

class AutreProgramme {
 public:
  AutreProgramme() {
    fenetre_.resize(80, 60);
    fenetre_.show();
    fenetre_.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
  }
  static void revenir(QWidget* fenetre) {
    fenetre->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre));
  }

 private:
  QWindow fenetre_;
};
