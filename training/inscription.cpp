#include "training/inscription.h"

#include "core/fenetres.h"

void inscrireentrainements() {
  fenetres::inscrireprovisoires({{"entrain", "Gestion des tests"}, {"assid2", "Assiduité aux entraînements"}});
}
