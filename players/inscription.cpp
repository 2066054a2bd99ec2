#include "players/inscription.h"

#include "core/fenetres.h"
#include "players/jox.h"

void inscrirejoueurs() {
  fenetres::inscrire(QStringLiteral("jox"), [] { return new jox; });
  fenetres::inscrireprovisoires({{"cotis", "Cotisations et licences"},
                                 {"ftxt", "Fichier texte du joueur"},
                                 {"carriere", "Carrières des joueurs"},
                                 {"eff", "Effectif de l'équipe"}});
}
