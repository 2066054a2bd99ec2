#include "scorers/inscription.h"

#include "core/fenetres.h"
#include "scorers/bcontr.h"
#include "scorers/butj.h"
#include "scorers/clbut.h"

void inscrirebuteurs() {
  fenetres::inscrire(QStringLiteral("clbut"), [] { return new clbut; });
  fenetres::inscrire(QStringLiteral("butj"), [] { return new butj; });
  fenetres::inscrire(QStringLiteral("bcontr"), [] { return new bcontr; });
  // Opened from the scorers window, built later.
  fenetres::inscrireprovisoires({{"Loupes", "Statistiques sur les loupés"}});
}
