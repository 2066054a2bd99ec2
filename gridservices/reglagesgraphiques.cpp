/*
 * Integer rules that keep no state; for instance an unset thickness 0 stepped by -1 gives 2, and
 * labels mode 3 wraps to 0.
 */
#include "gridservices/reglagesgraphiques.h"

#include <algorithm>

int epaisseurvoisine(int actuelle, int pas) {
  if (actuelle == 0) actuelle = 3;
  return std::clamp(actuelle + pas, 0, 31);
}

int modeetiquettessuivant(int mode) { return mode + 1 > 3 ? 0 : mode + 1; }

int stylimpression(bool couleurs, bool cadre) { return (couleurs ? 1 : 0) + (cadre ? 2 : 0); }

bool typeavecvue(int type) { return type == 2 || type == 4 || type == 13 || type == 14; }
