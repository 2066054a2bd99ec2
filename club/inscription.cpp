#include "club/inscription.h"

#include "club/othermatches/amical.h"
#include "core/fenetres.h"

void inscrireclub() {
  fenetres::inscrire(QStringLiteral("amical"), [] { return new amical; });
  fenetres::inscrireprovisoires({{"Syntclub", "Résultats du club"},
                                 {"resuclub", "Statistiques du club"},
                                 {"leclub", "Le Club"}});
}
