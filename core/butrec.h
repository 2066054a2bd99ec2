#pragma once
// The goals of one team on one match day: record d of "BUT" + team + ".BRL"
// (number 4). Goal line i (from 1) is entry i - 1 of the five lists.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct ButRec : champs::Enregistrement<ButRec> {
  static constexpr int longueur = 2431;
  static constexpr int nblignes = 30;

  QString lieu;                               // "D" home, "E" away, blank when never saved
  std::array<QString, nblignes> buteurs;      // blank = no goal on that line
  std::array<int16_t, nblignes> minutes{};    // 0 = no minute
  std::array<int16_t, nblignes> natures{};    // goal kind 1..17 (9 own goal), 0 = none
  std::array<QString, nblignes> origines;
  std::array<QString, nblignes> passeurs;
  std::array<int16_t, nblignes> reserve{};    // carried over unchanged

  // Blank record: every text blank, every number 0.
  void vider() { *this = ButRec(); }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.lieu, 1);
    f.textes(r.buteurs, 25);
    f.nombres(r.minutes);
    f.nombres(r.natures);
    f.textes(r.origines, 25);
    f.textes(r.passeurs, 25);
    f.nombres(r.reserve);
  }
};
