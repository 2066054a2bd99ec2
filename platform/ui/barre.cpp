#include "platform/ui/barre.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

namespace {

// What the bar shows at its 16 pixels on a screen of ratio 1 is the style's small
// picture: the style's icon would decode each of its sizes (up to 128 pixels) first.
QIcon iconebarre(const QToolBar* barre, QStyle::StandardPixmap icone) {
  if (barre->iconSize() == QSize(16, 16) && barre->devicePixelRatioF() <= 1.0) {
    const QPixmap p = barre->style()->standardPixmap(icone);
    if (p.width() >= 16 && p.height() >= 16) return QIcon(p);
  }
  return barre->style()->standardIcon(icone);
}

}  // namespace

void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande) {
  barre->setIconSize(QSize(16, 16));
  size_t suivant = 1;
  for (const BoutonBarre& b : boutons) {
    const size_t n = size_t(b.numero);
    for (; suivant < n && suivant < actions.size(); ++suivant) actions[suivant] = barre->addSeparator();
    QAction* a = barre->addAction(iconebarre(barre, b.icone), QString());
    a->setToolTip(QString::fromUtf8(b.bulle));
    a->setObjectName(QStringLiteral("bar%1").arg(b.numero));
    a->setCheckable(b.bascule);
    QObject::connect(a, &QAction::triggered, barre, [commande, n] { commande(int(n)); });
    if (n < actions.size()) actions[n] = a;
    suivant = n + 1;
  }
}
