#pragma once
// A window's toolbar numbered as its buttons are: the numbers left out are
// separators, each button runs the window's command with its number. A
// window's menu bar, kept in sight.
#include <QStyle>
#include <functional>
#include <span>

class QAction;
class QIcon;
class QMenuBar;
class QToolBar;
class QWidget;

struct BoutonBarre {
  int numero;
  QStyle::StandardPixmap icone;
  const char* bulle;  // UTF-8
  bool bascule = false;
};

// The style's standard icon, made once per process and, where the style reads
// its own pictures, from its 16 and 32 pixel ones alone: for the bars' and
// buttons' pictures, drawn at those sizes or between them.
QIcon iconestandard(QStyle* style, QStyle::StandardPixmap p);

// Adds the buttons in order; actions[n] is button n (or the separator n).
void remplirbarre(QToolBar* barre, std::span<const BoutonBarre> boutons, std::span<QAction*> actions,
                  const std::function<void(int)>& commande);

// The menu bar of fenetre: drawn in the window on every desktop (never handed
// to a global menu bar), across the window's top at its own height, and above
// every other child of the window however later ones are made or raised.
QMenuBar* barremenus(QWidget* fenetre);
