// A grid dragged inside its window with Ctrl and the mouse.
#include <QWidget>
#include <algorithm>

#include "core/fenetrage.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"

void garderdanslafenetre(QWidget& objet) {
  const QWidget* fenetre = objet.parentWidget();
  if (!fenetre) return;
  // A grid wider or taller than its window may slide, but never uncover the window's edge.
  const int ecartx = fenetre->width() - objet.width(), ecarty = fenetre->height() - objet.height();
  const int x = std::clamp(objet.x(), std::min(0, ecartx), std::max(0, ecartx));
  const int y = std::clamp(objet.y(), std::min(0, ecarty), std::max(0, ecarty));
  if (x != objet.x() || y != objet.y()) objet.move(x, y);
}

void activerdeplacement(Grille& g, std::function<void()> apres) {
  QObject::connect(&g, &Grille::MouseDown, &g, [&g, apres](int bouton, int etat, double, double) {
    if (!(bouton & 1) || etat != clavier::ctrl) return;
    deplacerfenetre(&g, &g);
    garderdanslafenetre(g);
    if (apres) apres();
  });
}
