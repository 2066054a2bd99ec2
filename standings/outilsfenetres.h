#pragma once
// What the standings windows share on screen: their toolbars, numbered as
// the buttons are, and the default printer that their own pages go to.
#include <QStyle>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QPrinter;
class QToolBar;

struct BoutonBarre {
  int numero;
  QStyle::StandardPixmap icone;
  const char* bulle;  // UTF-8
  bool bascule = false;
};

// Adds the buttons in order; the numbers left out become separators.
// actions[n] is button n; each button runs commande(n).
void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande);
// The default printer, or nullptr once the user was told that there is none.
std::unique_ptr<QPrinter> imprimantepardefaut();
