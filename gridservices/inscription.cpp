/*
 * Gives the window registry one factory for each of five windows, under the window's own name. A
 * lambda builds its window without a parent, and not before the registry calls it.
 */
#include "gridservices/inscription.h"

#include "core/fenetres.h"
#include "gridservices/agenc.h"
#include "gridservices/apercu.h"
#include "gridservices/config2.h"
#include "gridservices/graphi.h"
#include "gridservices/imprit.h"

void inscriregrilles() {
  using fenetres::inscrire;
  inscrire(QStringLiteral("imprit"), [] { return new imprit; });
  inscrire(QStringLiteral("apercu"), [] { return new apercu; });
  inscrire(QStringLiteral("config2"), [] { return new config2; });
  inscrire(QStringLiteral("agenc"), [] { return new agenc; });
  inscrire(QStringLiteral("graphi"), [] { return new graphi; });
}
