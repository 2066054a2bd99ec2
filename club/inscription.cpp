#include "club/inscription.h"

#include "club/othermatches/amical.h"
#include "club/statistics/resuclub.h"
#include "core/fenetres.h"

void inscrireclub() {
  fenetres::inscrire(QStringLiteral("amical"), [] { return new amical; });
  fenetres::inscrire(QStringLiteral("resuclub"), [] { return new resuclub; });
  fenetres::inscrireprovisoires({{"Syntclub", "Résultats du club"},
                                 {"leclub", "Le Club"}});
}
