#include "core/fenetrechampionnat.h"

namespace {
FenetreChampionnat& fenetrechampionnatinstallee() {
  static FenetreChampionnat f{[] {}, [](int16_t) {}, [](QString&, const QString&) {}, [] {}};
  return f;
}
}  // namespace

void installerfenetrechampionnat(FenetreChampionnat f) { fenetrechampionnatinstallee() = std::move(f); }

const FenetreChampionnat& fenetrechampionnat() { return fenetrechampionnatinstallee(); }
