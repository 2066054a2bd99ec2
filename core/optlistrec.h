#pragma once
// One list of "Optlist.BRL" (number 20, 775 bytes): 25 items of 25
// characters, a Single attached to each (the licence amount of a category),
// and 50 reserved bytes carried over as they were read.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct OptlistRec : champs::Enregistrement<OptlistRec> {
  static constexpr int longueur = 775;
  static constexpr int nombre = 25;
  static constexpr int largeur = 25;

  std::array<QString, nombre> elements;  // blank = no item
  std::array<float, nombre> valeurs{};   // 0 = none
  std::array<int16_t, 25> reserve{};     // never read or changed

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.textes(r.elements, largeur);
    f.nombres(r.valeurs);
    f.nombres(r.reserve);
  }
};
