#include "clubadmin/inscription.h"

#include "core/fenetres.h"

void inscrireadministrationclub() {
  fenetres::inscrireprovisoires(
      {{"cotis", "Cotisations"}, {"gesterrain", "Gestion des terrains"}, {"Convoca", "Convocation"}});
}
