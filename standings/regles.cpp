#include "standings/regles.h"

#include "core/globales.h"
#include "core/parametres.h"

bool cartonsactifs() { return G().enrreglages.cartons() == 1; }

Criteres criteresclassement() {
  lireparametres(7);
  Criteres c;
  for (int i = 1; i <= 10; ++i) c[size_t(i - 1)] = G().enrpara[i].verstexte();
  lireparametres(1);  // record 1 is the one the buffer normally holds
  return c;
}
