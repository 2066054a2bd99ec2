#include "core/defilement.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/statut.h"

namespace {

const QString nomzonedefilement = QStringLiteral("bralo_defilement");
const QString nomguetretrecissement = QStringLiteral("bralo_retrecissement");

// The window's own bars stay where the window puts them, out of the scroll: its menu bar,
// its tool bars, its status bar or status line.
bool estbarre(QWidget* fenetre, const QWidget* w) {
  if (w->parentWidget() != fenetre) return false;
  if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) || qobject_cast<const QStatusBar*>(w))
    return true;
  const auto* etat = dynamic_cast<AvecLigneEtat*>(fenetre);
  return etat && const_cast<AvecLigneEtat*>(etat)->ligneetat() == w;
}

// The control a focus shows, in `contenu`'s coordinates: a spin box's or a list's line
// answers for its control; a grid or list larger than `vue`, for its current cell.
QRect placecontrole(QWidget* focus, const QWidget* contenu, const QSize& vue) {
  QWidget* c = focus;
  if (QWidget* p = focus->parentWidget(); p && (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p)))
    c = p;
  const QRect r(c->mapTo(contenu, QPoint(0, 0)), c->size());
  auto* liste = qobject_cast<QAbstractItemView*>(focus);
  if (!liste || (r.width() <= vue.width() && r.height() <= vue.height()) || !liste->currentIndex().isValid()) return r;
  const QRect cellule = liste->visualRect(liste->currentIndex()).intersected(liste->viewport()->rect());
  if (cellule.isEmpty()) return r;
  return QRect(liste->viewport()->mapTo(contenu, cellule.topLeft()), cellule.size());
}

// The scroll bar's value that brings [debut, fin] inside [vu, vu + etendue), or its value
// as it is when it lies there; a part longer than the view shows from its start.
int valeurpour(int valeur, int debut, int fin, int vu, int etendue) {
  constexpr int marge = 4;
  if (debut >= vu && fin < vu + etendue) return valeur;
  if (fin - debut + 1 + 2 * marge > etendue || debut < vu) return valeur + debut - marge - vu;
  return valeur + fin + marge - (vu + etendue - 1);
}

// Follows the window's size and its bars, and each shown control of its content: the
// content reaches the farthest of them, at least the visible part. A content with a
// layout is as large as its layout asks. The bars across the window's top cover the
// area's top, as the controls kept their places under them; those across its bottom
// and down its right side end the area there.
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
    // The vertical scroll bar starts under the bars across the top.
    sous_ = new QWidget;
    sous_->setFixedHeight(0);
    addScrollBarWidget(sous_, Qt::AlignTop);
    setGeometry(fenetre->rect());
    fenetre->installEventFilter(this);
    guetterfocus();
  }

  void suivre(QWidget* controle) { controle->installEventFilter(this); }

  void suivrebarre(QWidget* barre) {
    for (const Barre& b : barres_)
      if (b.barre == barre) return;
    // Its side as the window puts it: across the top or the bottom, down the left or the right.
    const QRect g = barre->geometry();
    const QSize t = fenetre_->size();
    const Cote cote = g.width() >= g.height() ? (g.center().y() < t.height() / 2 ? Cote::haut : Cote::bas)
                                              : (g.center().x() < t.width() / 2 ? Cote::gauche : Cote::droite);
    barres_.push_back({barre, cote, g.width() >= t.width()});
    barre->installEventFilter(this);
  }

  // The bars across the bottom and down the right stay at the window's edge, those across
  // the whole window across it; the area ends where they begin.
  void placer() {
    const QSize t = fenetre_->size();
    int haut = 0, bas = t.height(), droite = t.width();
    for (const Barre& b : barres_) {
      QWidget* w = b.barre;
      if (!w || !w->isVisibleTo(fenetre_)) continue;
      // Each move comes back here, with nothing left to move.
      if (b.pleine && w->width() != t.width()) w->resize(t.width(), w->height());
      if (b.cote == Cote::bas && w->y() != t.height() - w->height()) w->move(w->x(), t.height() - w->height());
      if (b.cote == Cote::droite && w->x() != t.width() - w->width()) w->move(t.width() - w->width(), w->y());
      const QRect g = w->geometry();
      if (b.cote == Cote::haut) haut = std::max(haut, g.bottom() + 1);
      if (b.cote == Cote::bas) bas = std::min(bas, g.top());
      if (b.cote == Cote::droite) droite = std::min(droite, g.left());
    }
    recouvert_ = haut;
    if (sous_->height() != haut) sous_->setFixedHeight(haut);
    setGeometry(0, 0, std::max(0, droite), std::max(0, bas));
  }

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

  // The control that took the focus in full view, under the bars across the top.
  void montrer(QWidget* focus) {
    const QWidget* contenu = widget();
    QRect vu(-contenu->pos(), viewport()->size());
    vu.setTop(std::min(vu.bottom(), vu.top() + recouvert_));
    const QRect r = placecontrole(focus, contenu, vu.size());
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(valeurpour(h->value(), r.left(), r.right(), vu.left(), vu.width()));
    v->setValue(valeurpour(v->value(), r.top(), r.bottom(), vu.top(), vu.height()));
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (o == fenetre_) {
      if (t == QEvent::Resize) placer();
      // A bar the window adds later: known once it is made whole.
      if (t == QEvent::ChildPolished)
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()); w && estbarre(fenetre_, w)) {
          suivrebarre(w);
          placer();
        }
      return false;
    }
    for (const Barre& b : barres_)
      if (b.barre == o) {
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide) placer();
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
  // Every focus the program or the keyboard gives inside an area's content shows its control:
  // one watch for all the areas, which finds the area around the control. A click, the window
  // coming back or a menu closing put the focus where the user sees it already.
  class GuetFocus : public QObject {
   public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return false;
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ShortcutFocusReason &&
          r != Qt::OtherFocusReason)
        return false;
      auto* w = static_cast<QWidget*>(o);
      for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* zone = dynamic_cast<ZoneDefilement*>(p)) {
          if (zone->widget() && zone->widget()->isAncestorOf(w)) zone->montrer(w);
          break;
        }
      return false;
    }
  };
  static void guetterfocus() {
    static QPointer<GuetFocus> guet;
    if (guet) return;
    guet = new GuetFocus(qApp);
    qApp->installEventFilter(guet);
  }

  enum class Cote { haut, bas, gauche, droite };
  struct Barre {
    QPointer<QWidget> barre;
    Cote cote;
    bool pleine;  // across the whole window
  };

  QWidget* fenetre_;
  QWidget* sous_ = nullptr;
  std::vector<Barre> barres_;
  int recouvert_ = 0;  // the area's top under the bars across the top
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

// A window made smaller than a control it showed whole: once the window has laid its
// controls out for its new size, they scroll.
class GuetRetrecissement : public QObject {
 public:
  explicit GuetRetrecissement(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
    setObjectName(nomguetretrecissement);
    fenetre->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != fenetre_ || e->type() != QEvent::Resize || !fenetre_->isVisible() || zonededefilement(fenetre_))
      return false;
    const QSize avant = static_cast<QResizeEvent*>(e)->oldSize(), apres = fenetre_->size();
    if (!avant.isValid() || (apres.width() >= avant.width() && apres.height() >= avant.height())) return false;
    QMetaObject::invokeMethod(this, [this, avant] { verifier(avant); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void verifier(const QSize& avant) {
    if (zonededefilement(fenetre_) || !fenetre_->isVisible()) return;
    const QRect vu = fenetre_->rect(), avu(QPoint(0, 0), avant);
    for (QObject* o : fenetre_->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || !w->isVisibleTo(fenetre_) || estbarre(fenetre_, w)) continue;
      if (avu.contains(w->geometry()) && !vu.contains(w->geometry())) {
        defilerfenetre(fenetre_);
        return;
      }
    }
  }

  QWidget* fenetre_;
};

}  // namespace

QScrollArea* zonededefilement(const QWidget* fenetre) {
  return fenetre ? fenetre->findChild<QScrollArea*>(nomzonedefilement, Qt::FindDirectChildrenOnly) : nullptr;
}

void defileraretrecissement(QWidget* fenetre) {
  if (fenetre && !fenetre->findChild<QObject*>(nomguetretrecissement, Qt::FindDirectChildrenOnly))
    new GuetRetrecissement(fenetre);
}

void defilerfenetre(QWidget* fenetre) {
  if (!fenetre || zonededefilement(fenetre)) return;
  // As they stand: moving a control hides it and takes its focus.
  const FocusTenu tenu;
  QWidget* focus = fenetre->focusWidget();
  std::vector<std::pair<QWidget*, bool>> controles;
  std::vector<QWidget*> barres;
  for (QObject* o : fenetre->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) {
      if (estbarre(fenetre, w))
        barres.push_back(w);
      else
        controles.emplace_back(w, w->isVisibleTo(fenetre));
    }
  auto* zone = new ZoneDefilement(fenetre);
  QWidget* contenu = zone->widget();
  contenu->installEventFilter(zone);
  if (QLayout* l = fenetre->layout()) {
    // A bar the layout lays out stays with the window, where the layout puts it, its room
    // kept in the layout.
    l->activate();
    if (auto* boite = qobject_cast<QBoxLayout*>(l))
      for (QWidget* b : barres)
        if (const int k = boite->indexOf(b); k >= 0) {
          // Its room reaches the next item: a layout adds no spacing beside a space.
          const QRect g = b->geometry();
          const bool verticale =
              boite->direction() == QBoxLayout::TopToBottom || boite->direction() == QBoxLayout::BottomToTop;
          const QLayoutItem* suivant = boite->itemAt(k + 1);
          const QRect s = suivant ? suivant->geometry() : QRect();
          const int place = verticale ? (s.isValid() ? s.top() - g.top() : g.height())
                                      : (s.isValid() ? s.left() - g.left() : g.width());
          boite->removeWidget(b);
          boite->insertSpacing(k, place);
          b->setGeometry(g);
        }
    contenu->setLayout(l);  // the layout takes its controls along
  }
  for (const auto& [w, visible] : controles) {
    if (w->parentWidget() == fenetre) {
      const QRect g = w->geometry();
      w->setParent(contenu);
      w->setGeometry(g);
    }
    zone->suivre(w);
    w->setVisible(visible);
  }
  for (QWidget* b : barres) zone->suivrebarre(b);
  zone->lower();  // under the bars and what the window adds later
  zone->placer();
  zone->show();
  zone->mesurer();
  if (focus && focus != fenetre && !fenetre->focusWidget()) focus->setFocus(Qt::OtherFocusReason);
}
