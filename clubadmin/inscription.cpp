#include "clubadmin/inscription.h"

#include "clubadmin/fees/cotis.h"
#include "core/fenetres.h"

void inscrireadministrationclub() {
  fenetres::inscrire(QStringLiteral("cotis"), [] { return new cotis; });
  fenetres::inscrireprovisoires({{"gesterrain", "Gestion des terrains"}, {"Convoca", "Convocation"}});
}
