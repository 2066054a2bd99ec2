/*
 * Registers four club windows by name with the window registry, each through a factory that
 * creates a new window whenever the registry calls it.
 */
#include "club/inscription.h"

#include "club/othermatches/amical.h"
#include "club/results/syntclub.h"
#include "club/sheet/leclub.h"
#include "club/statistics/resuclub.h"
#include "core/fenetres.h"

void inscrireclub() {
  fenetres::inscrire(QStringLiteral("amical"), [] { return new amical; });
  fenetres::inscrire(QStringLiteral("Syntclub"), [] { return new Syntclub; });
  fenetres::inscrire(QStringLiteral("resuclub"), [] { return new resuclub; });
  fenetres::inscrire(QStringLiteral("leclub"), [] { return new leclub; });
}
