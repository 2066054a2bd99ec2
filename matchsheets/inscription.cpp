#include "matchsheets/inscription.h"

#include "core/fenetres.h"
#include "matchsheets/absent.h"
#include "matchsheets/abst.h"
#include "matchsheets/equi.h"
#include "matchsheets/fmatch.h"

void inscrirefeuilles() {
  fenetres::inscrire(QStringLiteral("equi"), [] { return new equi; });
  fenetres::inscrire(QStringLiteral("absent"), [] { return new absent; });
  fenetres::inscrire(QStringLiteral("abst"), [] { return new abst; });
  fenetres::inscrire(QStringLiteral("fmatch"), [] { return new fmatch; });
  // Opened from the match sheet, built by other subsystems.
  fenetres::inscrireprovisoires({{"listeq2", "Statistiques des équipes"},
                                 {"atmo", "Etat du terrain et conditions atmosphériques"},
                                 {"vracs", "Statistiques par thèmes"},
                                 {"statequipe", "Statistiques générales sur les joueurs"}});
}
