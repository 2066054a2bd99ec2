#include "platform/ui/barre.h"

#include <QAction>
#include <QChildEvent>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

namespace {

// The style builds a standard icon anew at each request, decoding its pictures
// (up to 128 pixels): every window's toolbar would pay for it again. The
// style's single small picture is not used instead: for several icons (yes, no,
// pause, home, folder) it is not the picture the icon shows.
QIcon iconestandard(const QToolBar* barre, QStyle::StandardPixmap p) {
  QStyle* style = barre->style();
  static QPointer<QStyle> pour;
  static QHash<int, QIcon> icones;
  if (pour != style) {
    icones.clear();
    pour = style;
  }
  auto it = icones.constFind(int(p));
  if (it == icones.constEnd()) it = icones.insert(int(p), style->standardIcon(p));
  return *it;
}

// Watches the window (its size, its new children) and every child (raised
// over the bar): the bar then goes back on top and across the top.
class BarreMenus : public QMenuBar {
 public:
  explicit BarreMenus(QWidget* fenetre) : QMenuBar(fenetre) {
    setNativeMenuBar(false);
    fenetre->installEventFilter(this);
    for (QObject* o : fenetre->children())
      if (o != this && o->isWidgetType()) o->installEventFilter(this);
    placer();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    QWidget* fenetre = parentWidget();
    if (o == fenetre) {
      switch (e->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished: {
          QObject* enfant = static_cast<QChildEvent*>(e)->child();
          if (enfant != this && enfant->isWidgetType()) {
            if (e->type() == QEvent::ChildAdded) enfant->installEventFilter(this);
            raise();
          }
          break;
        }
        case QEvent::Resize:
        case QEvent::Show: placer(); break;
        default: break;
      }
    } else if (e->type() == QEvent::ZOrderChange && o->parent() == fenetre) {
      raise();
    }
    return false;
  }
  void actionEvent(QActionEvent* e) override {
    QMenuBar::actionEvent(e);
    placer();  // its height follows its menus
  }

 private:
  void placer() {
    if (QWidget* fenetre = parentWidget()) setGeometry(0, 0, fenetre->width(), sizeHint().height());
    raise();
  }
};

}  // namespace

QMenuBar* barremenus(QWidget* fenetre) { return new BarreMenus(fenetre); }

void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande) {
  barre->setIconSize(QSize(16, 16));
  size_t suivant = 1;
  for (const BoutonBarre& b : boutons) {
    const size_t n = size_t(b.numero);
    for (; suivant < n && suivant < actions.size(); ++suivant) actions[suivant] = barre->addSeparator();
    QAction* a = barre->addAction(iconestandard(barre, b.icone), QString());
    a->setToolTip(QString::fromUtf8(b.bulle));
    a->setObjectName(QStringLiteral("bar%1").arg(b.numero));
    a->setCheckable(b.bascule);
    QObject::connect(a, &QAction::triggered, barre, [commande, n] { commande(int(n)); });
    if (n < actions.size()) actions[n] = a;
    suivant = n + 1;
  }
}
