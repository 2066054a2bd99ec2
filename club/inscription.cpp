#include "club/inscription.h"

#include "club/othermatches/amical.h"
#include "club/results/syntclub.h"
#include "core/fenetres.h"

void inscrireclub() {
  fenetres::inscrire(QStringLiteral("amical"), [] { return new amical; });
  fenetres::inscrire(QStringLiteral("Syntclub"), [] { return new Syntclub; });
  fenetres::inscrireprovisoires({{"resuclub", "Statistiques du club"},
                                 {"leclub", "Le Club"}});
}
