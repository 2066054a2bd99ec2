/*
 * Registers nine statistics windows, each under a text name with a function that creates it. No
 * window is built at registration: each lambda runs new only when it is called, and returns a
 * window without a parent. The names are lookup keys, so renaming one also means changing the code
 * that asks for it.
 */
#include "championshipstats/inscription.h"

#include "championshipstats/chapmtotal.h"
#include "championshipstats/compar.h"
#include "championshipstats/journtotal.h"
#include "championshipstats/listeq2.h"
#include "championshipstats/points.h"
#include "championshipstats/stats.h"
#include "championshipstats/tt.h"
#include "championshipstats/vutot.h"
#include "championshipstats/zizi.h"
#include "core/fenetres.h"

void inscrirestatistiqueschampionnat() {
  using fenetres::inscrire;
  inscrire(QStringLiteral("points"), [] { return new points; });
  inscrire(QStringLiteral("tt"), [] { return new tt; });
  inscrire(QStringLiteral("vutot"), [] { return new vutot; });
  inscrire(QStringLiteral("chapmtotal"), [] { return new chapmtotal; });
  inscrire(QStringLiteral("journtotal"), [] { return new journtotal; });
  inscrire(QStringLiteral("listeq2"), [] { return new listeq2; });
  inscrire(QStringLiteral("stats"), [] { return new stats; });
  inscrire(QStringLiteral("zizi"), [] { return new zizi; });
  inscrire(QStringLiteral("compar"), [] { return new compar; });
}
