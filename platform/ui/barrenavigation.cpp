#include "platform/ui/barrenavigation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

BarreNavigation::BarreNavigation(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setPageStep(1);  // a click in the trough moves one day, as an arrow does
  connect(this, &QAbstractSlider::valueChanged, this, &BarreNavigation::relayer);
}

bool BarreNavigation::enfoncee() const {
  QStyleOptionSlider o;
  initStyleOption(&o);
  return o.state.testFlag(QStyle::State_Sunken);
}

// A change made while the handler runs (the handler putting the bar back
// without a blocker, as the range check does) reaches it once it has
// returned, at the value the bar then holds, never from inside it.
void BarreNavigation::relayer(int valeur) {
  if (enCours_) {
    enAttente_ = true;
    return;
  }
  const QScopedValueRollback<bool> pendant(enCours_, true);
  for (;;) {
    enAttente_ = false;
    Q_EMIT changement(valeur);
    // What the handler left on the bar, unless the bar has moved on since.
    montree_ = enAttente_ ? valeur : value();
    if (!enAttente_ || value() == valeur) return;
    valeur = value();
  }
}

void BarreNavigation::sliderChange(SliderChange quoi) {
  QScrollBar::sliderChange(quoi);
  // A value the window sets silently is the one it shows.
  if (quoi == SliderValueChange && signalsBlocked()) montree_ = value();
}

void BarreNavigation::remettre() {
  lacher();
  const QSignalBlocker bloque(this);
  setValue(montree_);
}

bool BarreNavigation::event(QEvent* e) {
  // A modal box opened while the bar is held: the box takes the release.
  if (e->type() == QEvent::WindowBlocked) lacher();
  return QScrollBar::event(e);
}

void BarreNavigation::timerEvent(QTimerEvent* e) {
  // The bar's own window may be shown modally: only a box or window above it stops the repeat.
  const QWidget* modale = QApplication::activeModalWidget();
  if (repete() && (enCours_ || (modale && modale != window()))) {
    lacher();
    return;
  }
  QScrollBar::timerEvent(e);
}

// Ends an arrow's or the trough's press as its release would: the repeat
// stops and the bar is drawn at rest. A thumb being dragged is left to its own
// release, which sets the value it was let go at.
void BarreNavigation::lacher() {
  if (!repete()) return;
  setRepeatAction(SliderNoAction);
  const QPointF ici(-1, -1);
  QMouseEvent relache(QEvent::MouseButtonRelease, ici, mapToGlobal(ici), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QScrollBar::mouseReleaseEvent(&relache);
}
