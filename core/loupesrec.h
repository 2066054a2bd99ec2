#pragma once
// The missed chances and duels of one team on one match day: record d of
// "LOUPES" + team + ".BRL" (number 15). Line i (from 1) is entry i - 1.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct LoupesRec : champs::Enregistrement<LoupesRec> {
  static constexpr int longueur = 2900;
  static constexpr int nblignes = 100;

  std::array<QString, nblignes> joueurs;    // blank = empty line
  std::array<int16_t, nblignes> minutes{};  // 0 = no minute
  std::array<int16_t, nblignes> actions{};  // action 1..7, 0 = none

  void vider() { *this = LoupesRec(); }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.textes(r.joueurs, 25);
    f.nombres(r.minutes);
    f.nombres(r.actions);
  }
};
