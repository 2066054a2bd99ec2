#include "socle/ecritures.h"

namespace {
ecritures::Observateur observateurecritures = nullptr;
}  // namespace

namespace ecritures {

void observer(Observateur o) { observateurecritures = o; }

void notifierecriture(const QString& chemin, int enregistrement) {
  if (observateurecritures) observateurecritures(chemin, enregistrement);
}

}  // namespace ecritures
