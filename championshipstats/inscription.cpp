#include "championshipstats/inscription.h"

#include "championshipstats/journtotal.h"
#include "championshipstats/listeq2.h"
#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  fenetres::inscrire(QStringLiteral("journtotal"), [] { return new journtotal; });
  fenetres::inscrire(QStringLiteral("listeq2"), [] { return new listeq2; });
  fenetres::inscrireprovisoires({{"points", "Statistiques par Points"},
                                 {"tt", "Classements"},
                                 {"vutot", "Vue d'ensemble des résultats"},
                                 {"stats", "Records (séries) des Equipes"},
                                 {"compar", "Comparaison de 2 équipes"},
                                 {"zizi", "Tris divers"},
                                 {"chapmtotal", "Totalité du championnat"}});
}
