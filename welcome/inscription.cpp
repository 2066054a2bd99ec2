#include "welcome/inscription.h"

#include "core/fenetres.h"
#include "core/provisoire.h"
#include "welcome/apropos.h"
#include "welcome/entree.h"

void inscrireaccueil() {
  using fenetres::inscrireprovisoire;
  fenetres::inscrire(QStringLiteral("Entree"), [] { return new Entree; });
  fenetres::inscrire(QStringLiteral("Apropos"), [] { return new Apropos; });
  // Start-up already shows this one: its stand-in does what start-up needs of it.
  inscrireprovisoire(QStringLiteral("sesam"), [] { return new SesamProvisoire; });
  fenetres::inscrireprovisoires({{"paraclub", "Paramètres"},
                                 {"webb", "Internet"},
                                 {"infosys", "Vérification du système"}});
}
