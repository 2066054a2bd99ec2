/*
 * Starts a helper program of the desktop by trying a fixed list of names in order. A name is
 * looked up among the installed executables, and the first one that is found and also starts,
 * detached from this process, ends the search with true.
 */
#include "platform/shell/programmes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace shell {

bool ouvrirreglagesaffichage(PageAffichage page) {
  const bool apparence = page == PageAffichage::Apparence;
  struct Programme {
    const char* nom;
    QStringList arguments;
  };
  const Programme candidats[] = {
      {"gnome-control-center", {apparence ? QStringLiteral("background") : QStringLiteral("display")}},
      {"systemsettings", {apparence ? QStringLiteral("kcm_colors") : QStringLiteral("kcm_kscreen")}},
      {apparence ? "xfce4-appearance-settings" : "xfce4-display-settings", {}},
      {apparence ? "lxappearance" : "arandr", {}},
  };
  for (const Programme& p : candidats) {
    const QString chemin = QStandardPaths::findExecutable(QString::fromLatin1(p.nom));
    // A program that is found but does not start passes the turn to the next candidate.
    if (!chemin.isEmpty() && QProcess::startDetached(chemin, p.arguments)) return true;
  }
  return false;
}

bool ouvrircalculatrice() {
  for (const char* nom : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
    const QString chemin = QStandardPaths::findExecutable(QString::fromLatin1(nom));
    if (!chemin.isEmpty() && QProcess::startDetached(chemin, {})) return true;
  }
  return false;
}

}  // namespace shell
