#include "platform/glisser/surlignage.h"

#include <QAbstractItemView>
#include <QDragMoveEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>

namespace glisser {

namespace {

// Painted over the viewport, passing every mouse event through to the list.
class Surlignage : public QWidget {
 public:
  Surlignage(QAbstractItemView* vue) : QWidget(vue->viewport()), vue_(vue) {
    setObjectName(QStringLiteral("surlignagedepot"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    vue->viewport()->setAttribute(Qt::WA_Hover, false);
    vue->viewport()->setMouseTracking(true);
    vue->viewport()->installEventFilter(this);
  }
  QModelIndex index() const { return index_; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseMove: placer(vue_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint())); break;
      case QEvent::DragEnter:
      case QEvent::DragMove: placer(vue_->indexAt(static_cast<QDragMoveEvent*>(e)->position().toPoint())); break;
      case QEvent::Leave:
      case QEvent::DragLeave:
      case QEvent::Drop: placer(QModelIndex()); break;
      default: break;
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QColor c = palette().color(QPalette::Highlight);
    p.setPen(c);
    c.setAlpha(90);
    p.setBrush(c);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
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
  QPersistentModelIndex index_;
};

Surlignage* de(const QAbstractItemView* vue) {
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

}  // namespace glisser
