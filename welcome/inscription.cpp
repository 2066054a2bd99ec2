/*
 * Enters six window names in the registry, each with a function that builds a new window of its
 * class on every call; inscrireaccueil() itself creates no window and keeps no pointer to one.
 */
#include "welcome/inscription.h"

#include "core/fenetres.h"
#include "welcome/apropos.h"
#include "welcome/entree.h"
#include "welcome/infosys.h"
#include "welcome/paraclub.h"
#include "welcome/sesam.h"
#include "welcome/webb.h"

void inscrireaccueil() {
  fenetres::inscrire(QStringLiteral("Entree"), [] { return new Entree; });
  fenetres::inscrire(QStringLiteral("Apropos"), [] { return new Apropos; });
  fenetres::inscrire(QStringLiteral("sesam"), [] { return new sesam; });
  fenetres::inscrire(QStringLiteral("infosys"), [] { return new infosys; });
  fenetres::inscrire(QStringLiteral("webb"), [] { return new webb; });
  fenetres::inscrire(QStringLiteral("paraclub"), [] { return new paraclub; });
}
