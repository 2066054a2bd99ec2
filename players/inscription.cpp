/*
 * Ties each window name to a function that builds a new instance of its class, so that callers
 * such as the toolbar of jox can open "carriere" or "ftxt" by that name alone.
 */
#include "players/inscription.h"

#include "core/fenetres.h"
#include "players/carriere.h"
#include "players/ftxt.h"
#include "players/jox.h"
#include "players/listejo.h"
#include "players/listj.h"
#include "players/phot.h"

void inscrirejoueurs() {
  fenetres::inscrire(QStringLiteral("jox"), [] { return new jox; });
  fenetres::inscrire(QStringLiteral("listj"), [] { return new listj; });
  fenetres::inscrire(QStringLiteral("listejo"), [] { return new listejo; });
  fenetres::inscrire(QStringLiteral("carriere"), [] { return new carriere; });
  fenetres::inscrire(QStringLiteral("ftxt"), [] { return new ftxt; });
  fenetres::inscrire(QStringLiteral("Phot"), [] { return new Phot; });
}
