/*
 * Registers four window names, each with a factory returning a new window, so that fenetres can
 * build any of them knowing only its name.
 */
#include "championships/inscription.h"

#include "championships/cal.h"
#include "championships/cale.h"
#include "championships/datrenc.h"
#include "championships/frmform.h"
#include "core/fenetres.h"

void inscrirechampionnats() {
  fenetres::inscrire(QStringLiteral("frmForm"), [] { return new frmForm; });
  fenetres::inscrire(QStringLiteral("Cale"), [] { return new Cale; });
  fenetres::inscrire(QStringLiteral("datrenc"), [] { return new datrenc; });
  fenetres::inscrire(QStringLiteral("cal"), [] { return new cal; });
}
