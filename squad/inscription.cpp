/*
 * Registers one factory per window under its text key. Each lambda builds a new window only when
 * it is called, so registering creates none by itself.
 */
#include "squad/inscription.h"

#include "core/fenetres.h"
#include "squad/eff.h"
#include "squad/previ.h"
#include "squad/honneur.h"
#include "squad/sysjeu.h"
#include "squad/terrain.h"

void inscrireeffectif() {
  fenetres::inscrire(QStringLiteral("eff"), [] { return new eff; });
  fenetres::inscrire(QStringLiteral("previ"), [] { return new previ; });
  fenetres::inscrire(QStringLiteral("sysjeu"), [] { return new sysjeu; });
  fenetres::inscrire(QStringLiteral("terrain"), [] { return new terrain; });
  fenetres::inscrire(QStringLiteral("honneur"), [] { return new honneur; });
}
