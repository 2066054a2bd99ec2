#include "training/inscription.h"

#include "core/fenetres.h"
#include "training/entrain.h"

void inscrireentrainements() {
  fenetres::inscrire(QStringLiteral("entrain"), [] { return new entrain; });
  fenetres::inscrireprovisoires({{"assid2", "Assiduité aux entraînements"}});
}
