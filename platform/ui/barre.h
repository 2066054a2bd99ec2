#pragma once
// A window's toolbar numbered as its buttons are: the numbers left out are
// separators, each button runs the window's command with its number. A
// window's menu bar, kept in sight.
#include <QStyle>
#include <functional>
#include <span>

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

struct BoutonBarre {
  int numero;
  QStyle::StandardPixmap icone;
  const char* bulle;  // UTF-8
  bool bascule = false;
};

// Adds the buttons in order; actions[n] is button n (or the separator n).
void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande);

// The menu bar of fenetre: drawn in the window on every desktop (never handed
// to a global menu bar), across the window's top at its own height, and above
// every other child of the window however later ones are made or raised.
QMenuBar* barremenus(QWidget* fenetre);
