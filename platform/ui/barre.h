#pragma once
// A window's toolbar numbered as its buttons are: the numbers left out are
// separators, each button runs the window's command with its number.
#include <QStyle>
#include <functional>
#include <span>

class QAction;
class QToolBar;

struct BoutonBarre {
  int numero;
  QStyle::StandardPixmap icone;
  const char* bulle;  // UTF-8
  bool bascule = false;
};

// Adds the buttons in order; actions[n] is button n (or the separator n).
void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande);
