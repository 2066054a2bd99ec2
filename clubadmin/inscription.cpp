/*
 * Registers a factory under each club office window's name, so that no window is built until its
 * factory is called.
 */
#include "clubadmin/inscription.h"

#include "clubadmin/callups/convoca.h"
#include "clubadmin/fees/cotis.h"
#include "clubadmin/pitches/gesterrain.h"
#include "core/fenetres.h"

void inscrireadministrationclub() {
  fenetres::inscrire(QStringLiteral("cotis"), [] { return new cotis; });
  fenetres::inscrire(QStringLiteral("gesterrain"), [] { return new gesterrain; });
  fenetres::inscrire(QStringLiteral("Convoca"), [] { return new Convoca; });
}
