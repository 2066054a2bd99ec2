#include "platform/ui/barre.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QToolBar>

namespace {

// The style builds a standard icon anew at each request, decoding its pictures
// (up to 128 pixels): every window's toolbar would pay for it again. At the
// bar's 16 pixels on a screen of ratio 1, what it shows is the style's small picture.
QIcon iconestandard(const QToolBar* barre, QStyle::StandardPixmap p) {
  QStyle* style = barre->style();
  static QPointer<QStyle> pour;
  static QHash<int, QIcon> icones;
  if (pour != style) {
    icones.clear();
    pour = style;
  }
  const bool petite = barre->iconSize() == QSize(16, 16) && barre->devicePixelRatioF() <= 1.0;
  const int cle = int(p) * 2 + (petite ? 1 : 0);
  auto it = icones.constFind(cle);
  if (it == icones.constEnd()) {
    QIcon icone;
    if (petite) {
      const QPixmap image = style->standardPixmap(p);
      if (image.width() >= 16 && image.height() >= 16) icone = QIcon(image);
    }
    if (icone.isNull()) icone = style->standardIcon(p);
    it = icones.insert(cle, icone);
  }
  return *it;
}

}  // namespace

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
