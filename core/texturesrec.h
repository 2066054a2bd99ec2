#pragma once
// The zone-background table, record 1 of "textures.BRL" (number 23): one
// entry of 12 characters per zone 0 to 250, then 11 Longs.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct TexturesRec : champs::Enregistrement<TexturesRec> {
  static constexpr int longueur = 3056;
  static constexpr int nombrezones = 251;
  static constexpr int largeurzone = 12;

  std::array<QString, nombrezones> zones;  // as stored, blank-padded
  // 0: text colour of the player names on the line-up pitch; 1 to 10 reserved.
  std::array<int32_t, 11> couleurs{};

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.textes(r.zones, largeurzone);
    f.nombres(r.couleurs);
  }
};
