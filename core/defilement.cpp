#include "core/defilement.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString nomzonedefilement = QStringLiteral("bralo_defilement");

// Follows the window's size, and each shown control of its content: the
// content reaches the farthest of them, at least the visible part. A content
// with a layout is as large as its layout asks.
class ZoneDefilement : public QScrollArea {
 public:
  explicit ZoneDefilement(QWidget* fenetre) : QScrollArea(fenetre), fenetre_(fenetre) {
    setObjectName(nomzonedefilement);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the window's own order of the focus stays
    setWidgetResizable(true);
    // The window's background, its texture among them, shows through.
    viewport()->setAutoFillBackground(false);
    auto* contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("bralo_contenu"));
    setWidget(contenu);
    contenu->setAutoFillBackground(false);
    setGeometry(fenetre->rect());
    fenetre->installEventFilter(this);
  }

  void suivre(QWidget* controle) { controle->installEventFilter(this); }

  void mesurer() {
    QWidget* contenu = widget();
    if (!contenu || contenu->layout()) return;
    QRect etendue;
    for (QObject* o : contenu->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(contenu)) etendue |= w->geometry();
    const QSize besoin(std::max(0, etendue.right() + 1), std::max(0, etendue.bottom() + 1));
    if (contenu->minimumSize() == besoin) return;
    contenu->setMinimumSize(besoin);
    setWidgetResizable(true);  // the content and the scroll bars measured again now
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (o == fenetre_) {
      if (t == QEvent::Resize) setGeometry(fenetre_->rect());
      return false;
    }
    if (o == widget()) {
      if (t == QEvent::ChildAdded)
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) suivre(w);
      if (t == QEvent::ChildRemoved) mesurer();
    } else if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide) {
      mesurer();
    }
    return QScrollArea::eventFilter(o, e);
  }

 private:
  QWidget* fenetre_;
};

// While the controls move: their box keeps the focus, unseen, so that no window takes it for
// the user leaving the box (and saves it) or coming back (and selects its text).
class FocusTenu : public QObject {
 public:
  FocusTenu() { QCoreApplication::instance()->installEventFilter(this); }
  ~FocusTenu() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
  }
};

}  // namespace

QScrollArea* zonededefilement(const QWidget* fenetre) {
  return fenetre ? fenetre->findChild<QScrollArea*>(nomzonedefilement, Qt::FindDirectChildrenOnly) : nullptr;
}

void defilerfenetre(QWidget* fenetre) {
  if (!fenetre || zonededefilement(fenetre)) return;
  // As they stand: moving a control hides it and takes its focus.
  const FocusTenu tenu;
  QWidget* focus = fenetre->focusWidget();
  std::vector<std::pair<QWidget*, bool>> controles;
  for (QObject* o : fenetre->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !qobject_cast<QMenuBar*>(w))
      controles.emplace_back(w, w->isVisibleTo(fenetre));
  auto* zone = new ZoneDefilement(fenetre);
  QWidget* contenu = zone->widget();
  contenu->installEventFilter(zone);
  if (QLayout* l = fenetre->layout()) contenu->setLayout(l);  // the layout takes its controls along
  for (const auto& [w, visible] : controles) {
    if (w->parentWidget() == fenetre) {
      const QRect g = w->geometry();
      w->setParent(contenu);
      w->setGeometry(g);
    }
    zone->suivre(w);
    w->setVisible(visible);
  }
  zone->lower();  // under the menu bar and what the window adds later
  // The vertical scroll bar starts under the menu bar, which covers the area's top.
  if (const auto* barre = fenetre->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    auto* sous = new QWidget;
    sous->setFixedHeight(barre->height());
    zone->addScrollBarWidget(sous, Qt::AlignTop);
  }
  zone->show();
  zone->mesurer();
  if (focus && focus != fenetre && !fenetre->focusWidget()) focus->setFocus(Qt::OtherFocusReason);
}
