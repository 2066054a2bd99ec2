#include "championships/inscription.h"

#include "championships/frmform.h"
#include "core/fenetres.h"

void inscrirechampionnats() {
  fenetres::inscrire(QStringLiteral("frmForm"), [] { return new frmForm; });
  fenetres::inscrireprovisoire(QStringLiteral("paraclub"), QStringLiteral("Dossier commun"));
}
