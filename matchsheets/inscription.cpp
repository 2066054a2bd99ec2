#include "matchsheets/inscription.h"

#include "core/fenetres.h"
#include "matchsheets/equi.h"

void inscrirefeuilles() {
  fenetres::inscrire(QStringLiteral("equi"), [] { return new equi; });
  fenetres::inscrireprovisoire(QStringLiteral("fmatch"), QStringLiteral("Feuille de match imprimable"));
  // Opened from the match sheet, built by other subsystems.
  fenetres::inscrireprovisoires({{"listeq2", "Statistiques des équipes"},
                                 {"atmo", "Etat du terrain et conditions atmosphériques"}});
}
