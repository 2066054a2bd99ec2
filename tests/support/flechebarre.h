#pragma once
// A scroll bar's arrow as the user's mouse presses it, and a box answered the
// way a user answers it: after a while, the event loop turning meanwhile (the
// bar's repeat timer among what runs).
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "support/repondeur.h"

// The middle of the bar's control `c` (its left or up arrow by default), as
// the style places it.
inline QPoint pointbarre(QScrollBar* b, QStyle::SubControl c = QStyle::SC_ScrollBarSubLine) {
  QStyleOptionSlider o;
  o.initFrom(b);
  o.subControls = QStyle::SC_All;
  o.orientation = b->orientation();
  if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
  o.minimum = b->minimum();
  o.maximum = b->maximum();
  o.sliderPosition = b->sliderPosition();
  o.sliderValue = b->value();
  o.singleStep = b->singleStep();
  o.pageStep = b->pageStep();
  o.upsideDown = o.orientation == Qt::Horizontal && b->layoutDirection() == Qt::RightToLeft;
  return b->style()->subControlRect(QStyle::CC_ScrollBar, &o, c, b).center();
}

// The arrow pressed; the press returns once what it asked is answered.
inline void appuyerbarre(QScrollBar* b, QStyle::SubControl c = QStyle::SC_ScrollBarSubLine) {
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, pointbarre(b, c));
}
inline void relacherbarre(QScrollBar* b, QStyle::SubControl c = QStyle::SC_ScrollBarSubLine) {
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, pointbarre(b, c));
}

// For RepondeurScripte::boitereelle: the real box left up for `ms`, then its button `bouton` clicked.
inline std::function<void(QDialog&)> repondreapres(const QString& bouton, int ms = 600) {
  return [bouton, ms](QDialog& b) {
    QTest::qWait(ms);
    QPushButton* p = boutonboite(b, bouton);
    ASSERT_NE(p, nullptr) << bouton.toStdString();
    p->click();
  };
}
