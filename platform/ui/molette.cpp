#include "platform/ui/molette.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QListView>
#include <QPointer>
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

// The control the user last gave the keyboard to, by a click, Tab or a shortcut.
// The program's own setFocus takes it away; a window's coming back, or a
// drop-down list's closing, gives back what was there.
QPointer<QWidget> donneparlutilisateur;

void noterfocus(QObject* o, const QEvent* e) {
  if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return;
  // An open drop-down list's own view: the list keeps what it had.
  if (static_cast<QWidget*>(o)->window()->windowType() == Qt::Popup) return;
  switch (static_cast<const QFocusEvent*>(e)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: donneparlutilisateur = static_cast<QWidget*>(o); break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: break;
    default: donneparlutilisateur = nullptr; break;
  }
}

bool dedans(const QWidget* w, const QWidget* c) { return w && (w == c || c->isAncestorOf(w)); }

// The user has given the control the keyboard, and it has it still.
bool aleclavier(const QWidget* c) {
  return dedans(QApplication::focusWidget(), c) && dedans(donneparlutilisateur, c);
}

}  // namespace

namespace molette {

bool detourner(QObject* destinataire, QEvent* e) {
  noterfocus(destinataire, e);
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
