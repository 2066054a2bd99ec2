#include "championshipstats/inscription.h"

#include "championshipstats/journtotal.h"
#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  fenetres::inscrire(QStringLiteral("journtotal"), [] { return new journtotal; });
  fenetres::inscrireprovisoires({{"points", "Statistiques par Points"},
                                 {"tt", "Classements"},
                                 {"vutot", "Vue d'ensemble des résultats"},
                                 {"stats", "Records (séries) des Equipes"},
                                 {"compar", "Comparaison de 2 équipes"},
                                 {"zizi", "Tris divers"},
                                 {"listeq2", "Statistiques diverses"},
                                 {"chapmtotal", "Totalité du championnat"}});
}
