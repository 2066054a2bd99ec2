#pragma once
// A scroll bar's arrow as the user's mouse presses it, and a box answered the
// way a user answers it: once the bar's repeat, the event loop turning
// meanwhile, has fired or can fire no more.
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/barrenavigation.h"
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

// Watches the bar from its creation: its repeat has had its chance to step
// (the repeat's timer came) or can step no more.
class GuetteRepetition : public QObject {
 public:
  explicit GuetteRepetition(BarreNavigation* b) : barre_(b) { b->installEventFilter(this); }
  bool jouee() const { return tic_ || !barre_ || !barre_->repete(); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == barre_ && e->type() == QEvent::Timer) tic_ = true;
    return false;
  }

 private:
  QPointer<BarreNavigation> barre_;
  bool tic_ = false;
};

// For RepondeurScripte::boitereelle: the real box left up, the event loop
// turning, until the repeat of the bar `b` has fired or stopped (with
// `attendre`; at once without), then its button `bouton` clicked.
inline std::function<void(QDialog&)> repondreapres(BarreNavigation* b, const QString& bouton, bool attendre = true) {
  return [b, bouton, attendre](QDialog& d) {
    if (attendre) {
      const GuetteRepetition guet(b);
      ASSERT_TRUE(QTest::qWaitFor([&] { return guet.jouee(); }, 5000));
    }
    QPushButton* p = boutonboite(d, bouton);
    ASSERT_NE(p, nullptr) << bouton.toStdString();
    p->click();
  };
}
