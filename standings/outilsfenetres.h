#pragma once
// What the standings windows share on screen: their toolbars, numbered as
// the buttons are, and the default printer that their own pages go to.
#include <QStyle>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QPrinter;
class QProgressBar;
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
// The standings of premier..dernier computed with the progress shown on the
// window's own bar (mode -10); journee and its day file are given back, so
// that the championship window keeps its match day.
void calculsurbarre(QProgressBar* barre, int16_t premier, int16_t dernier);
// The default printer, or nullptr once the user was told that there is none.
std::unique_ptr<QPrinter> imprimantepardefaut();
