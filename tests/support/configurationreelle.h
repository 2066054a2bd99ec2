#pragma once
// The grid configuration window as the user meets it inside its own modal
// loop (or shown modeless): every key and click goes through the window
// system, where a window that a modal one blocks receives nothing.
#include <QPoint>
#include <QString>

class QDialog;
class QWidget;

namespace configurationreelle {

enum class Fermeture { Quitter, Echap, Case };
QString nom(Fermeture f);

// A click as the window system hands it over, at `ici` in the control (its middle by default).
void cliquer(QWidget* w, QPoint ici = QPoint(-1, -1));

// Checks that `d` is up, active and on top, that a click on "horizontal
// lines" reaches its grid, then closes it by `f`.
void piloter(QDialog& d, Fermeture f);

// The window under the configuration answers again: a click through the
// window system reaches `cible`, a control of it.
void repond(QWidget* cible);

}  // namespace configurationreelle
