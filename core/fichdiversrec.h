#pragma once
// A team's preferred game system: record n of "FichDivers.BRL" (number 21),
// n = team n of the teams file.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct FichDiversRec : champs::Enregistrement<FichDiversRec> {
  static constexpr int longueur = 87;

  QString nomequipe;                    // text 25, copied from the teams file
  std::array<int16_t, 6> systemejeu{};  // players per line; 0 = none chosen
  // Reserved: written 0 or blank, never read.
  std::array<int32_t, 3> reservelongs{};
  std::array<int16_t, 3> reserveentiers{};
  QString reservetexte;                 // text 30
  int16_t reservefin = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.nomequipe, 25);
    f.nombres(r.systemejeu);
    f.nombres(r.reservelongs);
    f.nombres(r.reserveentiers);
    f.texte(r.reservetexte, 30);
    f.nombre(r.reservefin);
  }
};
