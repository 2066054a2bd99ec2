#include "championshipstats/inscription.h"

#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  fenetres::inscrireprovisoires({{"points", "Statistiques par Points"},
                                 {"tt", "Classements"},
                                 {"vutot", "Vue d'ensemble des résultats"},
                                 {"journtotal", "Vue globale d'une journée"},
                                 {"stats", "Records (séries) des Equipes"},
                                 {"compar", "Comparaison de 2 équipes"},
                                 {"zizi", "Tris divers"},
                                 {"listeq2", "Statistiques diverses"},
                                 {"chapmtotal", "Totalité du championnat"}});
}
