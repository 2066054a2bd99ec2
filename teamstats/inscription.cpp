#include "teamstats/inscription.h"

#include "core/fenetres.h"
#include "teamstats/statequipe.h"

void inscrirestatistiquesequipe() {
  fenetres::inscrire(QStringLiteral("statequipe"), [] { return new statequipe; });
  fenetres::inscrireprovisoires({{"vracs", "Statistiques diverses concernant les joueurs"},
                                 {"moyage", "Statistiques sur les âges des joueurs"},
                                 {"cjaune", "Vue d'ensemble, par événement, pour l'équipe"},
                                 {"listdiv", "Statistiques cumulées par joueur"},
                                 {"assocj", "Association de Joueurs"},
                                 {"atmo", "Etat du terrain et conditions atmosphériques"}});
}
