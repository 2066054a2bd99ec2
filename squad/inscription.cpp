#include "squad/inscription.h"

#include "core/fenetres.h"
#include "squad/eff.h"
#include "squad/previ.h"

void inscrireeffectif() {
  fenetres::inscrire(QStringLiteral("eff"), [] { return new eff; });
  fenetres::inscrire(QStringLiteral("previ"), [] { return new previ; });
}
