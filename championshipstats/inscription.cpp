#include "championshipstats/inscription.h"

#include "championshipstats/chapmtotal.h"
#include "championshipstats/points.h"
#include "championshipstats/tt.h"
#include "championshipstats/vutot.h"
#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  using fenetres::inscrire;
  inscrire(QStringLiteral("points"), [] { return new points; });
  inscrire(QStringLiteral("tt"), [] { return new tt; });
  inscrire(QStringLiteral("vutot"), [] { return new vutot; });
  inscrire(QStringLiteral("chapmtotal"), [] { return new chapmtotal; });
  fenetres::inscrireprovisoires({{"journtotal", "Vue globale d'une journée"},
                                 {"stats", "Records (séries) des Equipes"},
                                 {"compar", "Comparaison de 2 équipes"},
                                 {"zizi", "Tris divers"},
                                 {"listeq2", "Statistiques diverses"}});
}
