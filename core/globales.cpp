#include "core/globales.h"

#include <memory>

namespace {

std::unique_ptr<Globales> nouvellesglobales() {
  auto g = std::make_unique<Globales>();
  // CLASSEM.BRL is rebuilt from the day files whenever its stamp does not
  // match, and TEMPO is itself the scratch of a whole rewrite: both are
  // written in place. Every other record file is rewritten whole on each
  // record written, so that a record never tears.
  g->fichiers[numero::classem].ecrireenplace(true);
  g->fichiers[numero::tempo].ecrireenplace(true);
  return g;
}

std::unique_ptr<Globales> g_globales = nouvellesglobales();

}  // namespace

Globales& G() { return *g_globales; }

void reinitialiserGlobales() {
  for (auto& f : g_globales->fichiers) f.fermer();
  g_globales = nouvellesglobales();
}
