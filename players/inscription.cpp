#include "players/inscription.h"

#include "core/fenetres.h"
#include "players/carriere.h"
#include "players/jox.h"

void inscrirejoueurs() {
  fenetres::inscrire(QStringLiteral("jox"), [] { return new jox; });
  fenetres::inscrire(QStringLiteral("carriere"), [] { return new carriere; });
  fenetres::inscrireprovisoires({{"cotis", "Cotisations et licences"},
                                 {"ftxt", "Fichier texte du joueur"},
                                 {"eff", "Effectif de l'équipe"}});
}
