#pragma once
// STAND-IN, to be replaced at the merge by the grid layout files of the grid
// services: the whole-grid save and load in the grid's own file format, and
// the layout procedures that the standings windows call. Until then nothing
// is written or read: the window always starts from its designed grid.
#include <QString>
#include <QWidget>

#include "core/globales.h"
#include "platform/grille/grille.h"

// The grid, layout and data, into a file of the grid's format. STAND-IN: writes nothing.
inline bool sauvergrillefichier(Grille& grille, const QString& chemin) {
  (void)grille, (void)chemin;
  return false;
}
// The grid from such a file; false (grid unchanged) when it cannot. STAND-IN: reads nothing.
inline bool chargergrillefichier(Grille& grille, const QString& chemin) {
  (void)grille, (void)chemin;
  return false;
}
// Asks to save a changed layout (grillemodifiee of numecran) with the grid's
// position in those parameter slots. STAND-IN: only clears the flag.
inline void proposersauvegarde(Grille& grille, int gauche, int haut, const QString& fichier) {
  (void)grille, (void)gauche, (void)haut, (void)fichier;
  const int n = G().numecran;
  if (n >= 0 && n < G().grillemodifiee.size()) G().grillemodifiee[n] = false;
}
// After confirmation, deletes the layout file and unloads the window. STAND-IN: does nothing.
inline void grilledefaut(QWidget* fenetre, const QString& fichier) { (void)fenetre, (void)fichier; }
