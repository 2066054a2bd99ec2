#include "championshipstats/inscription.h"

#include "championshipstats/points.h"
#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  using fenetres::inscrire;
  inscrire(QStringLiteral("points"), [] { return new points; });
  fenetres::inscrireprovisoires({{"tt", "Classements"},
                                 {"vutot", "Vue d'ensemble des résultats"},
                                 {"journtotal", "Vue globale d'une journée"},
                                 {"stats", "Records (séries) des Equipes"},
                                 {"compar", "Comparaison de 2 équipes"},
                                 {"zizi", "Tris divers"},
                                 {"listeq2", "Statistiques diverses"},
                                 {"chapmtotal", "Totalité du championnat"}});
}
