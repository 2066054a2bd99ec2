#include "championshipstats/inscription.h"

#include "championshipstats/compar.h"
#include "championshipstats/stats.h"
#include "championshipstats/zizi.h"
#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  fenetres::inscrire(QStringLiteral("stats"), [] { return new stats; });
  fenetres::inscrire(QStringLiteral("zizi"), [] { return new zizi; });
  fenetres::inscrire(QStringLiteral("compar"), [] { return new compar; });
  fenetres::inscrireprovisoires({{"points", "Statistiques par Points"},
                                 {"tt", "Classements"},
                                 {"vutot", "Vue d'ensemble des résultats"},
                                 {"journtotal", "Vue globale d'une journée"},
                                 {"listeq2", "Statistiques diverses"},
                                 {"chapmtotal", "Totalité du championnat"}});
}
