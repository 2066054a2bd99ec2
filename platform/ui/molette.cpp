#include "platform/ui/molette.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeView>
#include <QWheelEvent>

namespace {

// A control the wheel would change.
bool changeparlamolette(const QWidget* w) {
  if (qobject_cast<const QScrollBar*>(w)) return false;
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w);
}

// A list the wheel would scroll, its choice kept: it gives the wheel up only to
// a page that scrolls around it.
bool listedansunepage(const QWidget* w) {
  if (!qobject_cast<const QListView*>(w) && !qobject_cast<const QTreeView*>(w)) return false;
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QScrollArea*>(p)) return true;
  return false;
}

bool prendlamolette(const QWidget* w) { return changeparlamolette(w) || listedansunepage(w); }

bool aleclavier(const QWidget* c) {
  const QWidget* f = QApplication::focusWidget();
  return f && (f == c || c->isAncestorOf(f));
}

}  // namespace

namespace molette {

bool detourner(QObject* destinataire, QEvent* e) {
  // An open drop-down list has the wheel to itself, and Qt keeps it there.
  if (e->type() != QEvent::Wheel || !destinataire->isWidgetType() || QApplication::activePopupWidget()) return false;
  auto* w = static_cast<QWidget*>(destinataire);
  QWidget* controle = w;
  while (controle && !controle->isWindow() && !prendlamolette(controle)) controle = controle->parentWidget();
  if (!controle || controle->isWindow() || aleclavier(controle)) return false;
  const auto* r = static_cast<QWheelEvent*>(e);
  // As Qt passes on a wheel that a widget leaves: up its parents, to the first that takes it.
  for (QWidget* p = controle->parentWidget(); p; p = p->parentWidget()) {
    QWheelEvent suite(p->mapFromGlobal(r->globalPosition()), r->globalPosition(), r->pixelDelta(), r->angleDelta(),
                      r->buttons(), r->modifiers(), r->phase(), r->inverted(), r->source(), r->pointingDevice());
    if (QCoreApplication::sendEvent(p, &suite) && suite.isAccepted()) break;
    if (p->isWindow() || p->testAttribute(Qt::WA_NoMousePropagation)) break;
  }
  e->accept();
  return true;
}

}  // namespace molette
