#pragma once
// The grid configuration window as the user meets it inside its own modal
// loop (or shown modeless): every key and click goes through the window
// system, where a window that a modal one blocks receives nothing.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace configurationreelle {

enum class Fermeture { Quitter, Echap, Case };
QString nom(Fermeture f);

// A click as the window system hands it over, at `ici` in the control (its middle by default).
void cliquer(QWidget* w, QPoint ici = QPoint(-1, -1));

// Checks that `d` is up, active and on top, that a click on "horizontal
// lines" reaches its grid, then closes it by `f`. On a grid without rows
// (`vide`) it checks instead that the configuration closes itself unread.
void piloter(QDialog& d, Fermeture f, bool vide = false);

// The window under the configuration answers again: a click through the
// window system reaches `cible`, a control of it.
void repond(QWidget* cible);

// The window's configuration command, as its tool bar offers it.
bool presserconfiguration(QWidget& w);

// A window that opens the grid configuration, as the program opens it.
struct Ouverture {
  const char* nom;                // the window under test
  std::function<void()> ouvrir;   // the program's command that opens it
  std::function<bool(QWidget&)> presser = presserconfiguration;
  // Message boxes the opening may show, by a part of their text, answered Yes.
  QStringList acceptees = {};
  // The window closes after (the program's main window stays).
  bool fermer = true;
  // Its grid has no rows: the configuration closes itself at once.
  bool vide = false;
};

// Opens the window, presses its configuration command, drives the
// configuration closed by `f` (each modal window in its own loop), checks
// that the window answers after, and closes it.
void parcourir(const Ouverture& o, Fermeture f);

}  // namespace configurationreelle
