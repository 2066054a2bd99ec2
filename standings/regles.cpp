/*
 * Reads the rules from the shared settings at each call and keeps no copy itself.
 */
#include "standings/regles.h"

#include "core/globales.h"
#include "core/parametres.h"

bool cartonsactifs() { return G().enrreglages.cartons() == 1; }

Criteres criteresclassement() {
  const ParaRec r7 = enregistrementparametres(7);
  Criteres c;
  for (int i = 1; i <= 10; ++i) c[size_t(i - 1)] = r7[i].verstexte();
  return c;
}
