#include "players/inscription.h"

#include "core/fenetres.h"
#include "players/jox.h"
#include "players/listejo.h"
#include "players/listj.h"

void inscrirejoueurs() {
  fenetres::inscrire(QStringLiteral("jox"), [] { return new jox; });
  fenetres::inscrire(QStringLiteral("listj"), [] { return new listj; });
  fenetres::inscrire(QStringLiteral("listejo"), [] { return new listejo; });
  fenetres::inscrireprovisoires({{"cotis", "Cotisations et licences"},
                                 {"ftxt", "Fichier texte du joueur"},
                                 {"carriere", "Carrières des joueurs"}});
}
