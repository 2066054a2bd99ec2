/*
 * Draws highlights as translucent child widgets laid over a control. For a list, an event filter
 * on the viewport follows the pointer and moves the overlay to the item beneath it; for another
 * target, the caller turns an overlay of the whole control on and off. No table of overlays is
 * kept: each is found again among the direct children by its object name, so a control gets at
 * most one of each kind.
 */
#include "platform/glisser/surlignage.h"

#include <QAbstractItemView>
#include <QDragMoveEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>

namespace glisser {

namespace {

// The highlight painted over a control, passing every mouse event through to it.
class Voile : public QWidget {
 public:
  Voile(QWidget* parent, const QString& nom) : QWidget(parent) {
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QColor c = palette().color(QPalette::Highlight);
    p.setPen(c);
    // The pen was set before this, so the outline stays opaque while the fill lets about a third
    // of the colour through (90 of 255).
    c.setAlpha(90);
    p.setBrush(c);
    // An outline reaches one pixel beyond its rectangle to the right and below; the adjustment
    // keeps it inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

const QString nomvoilecible = QStringLiteral("surlignagecible");

// Over a list's viewport, on the item under the pointer.
class Surlignage : public Voile {
 public:
  Surlignage(QAbstractItemView* vue) : Voile(vue->viewport(), QStringLiteral("surlignagedepot")), vue_(vue) {
    vue->viewport()->setAttribute(Qt::WA_Hover, false);
    // Without tracking, moves would arrive only while a button is held.
    vue->viewport()->setMouseTracking(true);
    vue->viewport()->installEventFilter(this);
  }
  QModelIndex index() const { return index_; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseMove: placer(vue_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint())); break;
      case QEvent::DragEnter:
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Positions are in
      // viewport coordinates, as indexAt expects.
      case QEvent::DragMove: placer(vue_->indexAt(static_cast<QDragMoveEvent*>(e)->position().toPoint())); break;
      case QEvent::Leave:
      case QEvent::DragLeave:
      case QEvent::Drop: placer(QModelIndex()); break;
      default: break;
    }
    // False lets the list go on to handle each event itself.
    return false;
  }

 private:
  void placer(const QModelIndex& i) {
    index_ = i;
    if (!i.isValid()) {
      hide();
      return;
    }
    setGeometry(vue_->visualRect(i));
    raise();
    show();
  }

  QAbstractItemView* vue_;
  // A persistent index follows its item when rows are inserted above, and becomes invalid when the
  // item is removed.
  QPersistentModelIndex index_;
};

Surlignage* de(const QAbstractItemView* vue) {
  // The name does the selecting: Surlignage declares no Q_OBJECT, so findChild cannot tell it from
  // another widget by type. It must match the name given in the constructor.
  return vue ? vue->viewport()->findChild<Surlignage*>(QStringLiteral("surlignagedepot"), Qt::FindDirectChildrenOnly)
             : nullptr;
}

}  // namespace

void surlignerdepot(QAbstractItemView* vue) {
  if (vue && !de(vue)) new Surlignage(vue);
}

QModelIndex surligne(const QAbstractItemView* vue) {
  const Surlignage* s = de(vue);
  return s ? s->index() : QModelIndex();
}

void allumercible(QWidget* cible, bool allumee) {
  if (!cible) return;
  auto* voile = cible->findChild<Voile*>(nomvoilecible, Qt::FindDirectChildrenOnly);
  if (!allumee) {
    // Hidden rather than deleted, ready for the next drag; a target that was never lit has none.
    if (voile) voile->hide();
    return;
  }
  if (!voile) voile = new Voile(cible, nomvoilecible);
  // Measured at each lighting, since the target may have been resized in between.
  voile->setGeometry(cible->rect());
  voile->raise();
  voile->show();
}

bool cibleallumee(const QWidget* cible) {
  const auto* voile = cible ? cible->findChild<Voile*>(nomvoilecible, Qt::FindDirectChildrenOnly) : nullptr;
  // isHidden looks at the overlay's own state, so the answer stays true when the window around it
  // is not on screen.
  return voile && !voile->isHidden();
}

}  // namespace glisser
