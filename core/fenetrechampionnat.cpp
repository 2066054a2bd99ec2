#include "core/fenetrechampionnat.h"

#include <stdexcept>

namespace {

[[noreturn]] void fenetrechampionnatabsente(const char* crochet) {
  throw std::logic_error(std::string("fenêtre du championnat non installée : ") + crochet);
}

FenetreChampionnat fenetrechampionnatvide() {
  return {[] { fenetrechampionnatabsente("reinscrire"); },
          [](int16_t) { fenetrechampionnatabsente("couldom"); },
          [](QString&, const QString&) { fenetrechampionnatabsente("modinom"); },
          [] { fenetrechampionnatabsente("retourchoix"); }};
}

// Built on first use, so an installation made during static initialization finds it ready.
FenetreChampionnat& fenetrechampionnatinstallee() {
  static FenetreChampionnat f = fenetrechampionnatvide();
  return f;
}

}  // namespace

void installerfenetrechampionnat(FenetreChampionnat f) {
  const FenetreChampionnat vide = fenetrechampionnatvide();
  if (!f.reinscrire) f.reinscrire = vide.reinscrire;
  if (!f.couldom) f.couldom = vide.couldom;
  if (!f.modinom) f.modinom = vide.modinom;
  if (!f.retourchoix) f.retourchoix = vide.retourchoix;
  fenetrechampionnatinstallee() = std::move(f);
}

const FenetreChampionnat& fenetrechampionnat() { return fenetrechampionnatinstallee(); }
