#include "core/globales.h"

#include <memory>

namespace {
std::unique_ptr<Globales> g_globales = std::make_unique<Globales>();
}

Globales& G() { return *g_globales; }

void reinitialiserGlobales() {
  for (auto& f : g_globales->fichiers) f.fermer();
  g_globales = std::make_unique<Globales>();
}
