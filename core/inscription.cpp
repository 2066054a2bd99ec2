#include "core/inscription.h"

#include "core/astuces.h"
#include "core/attente.h"
#include "core/fenetres.h"
#include "core/optld.h"
#include "core/provisoire.h"
#include "core/texture.h"

void inscrirecore() {
  using fenetres::inscrire;
  using fenetres::inscrireprovisoire;
  inscrire(QStringLiteral("attente"), [] { return new attente; });
  inscrire(QStringLiteral("texture"), [] { return new texture; });
  inscrire(QStringLiteral("astuces"), [] { return new astuces; });
  inscrire(QStringLiteral("optld"), [] { return new optld; });
  inscrireprovisoire(QStringLiteral("Entree"), [] { return new EntreeProvisoire; });
  inscrireprovisoire(QStringLiteral("sesam"), [] { return new SesamProvisoire; });
  inscrireprovisoire(QStringLiteral("infosys"), QStringLiteral("Vérification du système"));
}
