#include "club/inscription.h"

#include "core/fenetres.h"

void inscrireclub() {
  fenetres::inscrireprovisoires({{"amical", "Matchs hors championnat"},
                                 {"Syntclub", "Résultats du club"},
                                 {"resuclub", "Statistiques du club"},
                                 {"leclub", "Le Club"}});
}
