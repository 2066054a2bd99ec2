/*
 * Registers a factory under the name of each of five statistics windows, so none is constructed
 * here, and gives two further names only a title as placeholders.
 */
#include "teamstats/inscription.h"

#include "core/fenetres.h"
#include "teamstats/assocj.h"
#include "teamstats/cjaune.h"
#include "teamstats/listdiv.h"
#include "teamstats/statequipe.h"
#include "teamstats/vracs.h"

void inscrirestatistiquesequipe() {
  using fenetres::inscrire;
  // The lambda runs new at each call, so two calls give two separate windows.
  inscrire(QStringLiteral("statequipe"), [] { return new statequipe; });
  inscrire(QStringLiteral("vracs"), [] { return new vracs; });
  inscrire(QStringLiteral("cjaune"), [] { return new cjaune; });
  inscrire(QStringLiteral("assocj"), [] { return new assocj; });
  inscrire(QStringLiteral("listdiv"), [] { return new listdiv; });
  fenetres::inscrireprovisoires({{"moyage", "Statistiques sur les âges des joueurs"},
                                 {"atmo", "Etat du terrain et conditions atmosphériques"}});
}
