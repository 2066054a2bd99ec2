#include "club/inscription.h"

#include "club/othermatches/amical.h"
#include "club/sheet/leclub.h"
#include "core/fenetres.h"

void inscrireclub() {
  fenetres::inscrire(QStringLiteral("amical"), [] { return new amical; });
  fenetres::inscrire(QStringLiteral("leclub"), [] { return new leclub; });
  fenetres::inscrireprovisoires({{"Syntclub", "Résultats du club"},
                                 {"resuclub", "Statistiques du club"}});
}
