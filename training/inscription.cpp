/*
 * Pairs two window names with functions that each allocate a new window when called.
 */
#include "training/inscription.h"

#include "core/fenetres.h"
#include "training/assid2.h"
#include "training/entrain.h"

void inscrireentrainements() {
  fenetres::inscrire(QStringLiteral("entrain"), [] { return new entrain; });
  fenetres::inscrire(QStringLiteral("assid2"), [] { return new assid2; });
}
