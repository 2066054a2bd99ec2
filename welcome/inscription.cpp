#include "welcome/inscription.h"

#include "core/fenetres.h"
#include "core/provisoire.h"

void inscrireaccueil() {
  using fenetres::inscrireprovisoire;
  // Start-up already shows these two: their stand-ins do what start-up needs of them.
  inscrireprovisoire(QStringLiteral("Entree"), [] { return new EntreeProvisoire; });
  inscrireprovisoire(QStringLiteral("sesam"), [] { return new SesamProvisoire; });
  fenetres::inscrireprovisoires({{"Apropos", "A Propos..."},
                                 {"paraclub", "Paramètres"},
                                 {"webb", "Internet"},
                                 {"infosys", "Vérification du système"}});
}
