#include "platform/ui/barre.h"

#include <QAction>
#include <QToolBar>

void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande) {
  barre->setIconSize(QSize(16, 16));
  size_t suivant = 1;
  for (const BoutonBarre& b : boutons) {
    const size_t n = size_t(b.numero);
    for (; suivant < n && suivant < actions.size(); ++suivant) actions[suivant] = barre->addSeparator();
    QAction* a = barre->addAction(barre->style()->standardIcon(b.icone), QString());
    a->setToolTip(QString::fromUtf8(b.bulle));
    a->setObjectName(QStringLiteral("bar%1").arg(b.numero));
    a->setCheckable(b.bascule);
    QObject::connect(a, &QAction::triggered, barre, [commande, n] { commande(int(n)); });
    if (n < actions.size()) actions[n] = a;
    suivant = n + 1;
  }
}
