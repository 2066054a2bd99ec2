#pragma once
// The goals of one team on one match day: record d of "BUT" + team + ".BRL"
// (number 4). Goal line i (from 1) is entry i - 1 of the five lists.
#include <QString>
#include <array>
#include <cstdint>

struct ButRec {
  static constexpr int longueur = 2431;
  static constexpr int nblignes = 30;

  QString lieu;                               // "D" home, "E" away, blank when never saved
  std::array<QString, nblignes> buteurs;      // blank = no goal on that line
  std::array<int16_t, nblignes> minutes{};    // 0 = no minute
  std::array<int16_t, nblignes> natures{};    // goal kind 1..17 (9 own goal), 0 = none
  std::array<QString, nblignes> origines;
  std::array<QString, nblignes> passeurs;
  std::array<int16_t, nblignes> reserve{};    // carried over unchanged

  void lire(const char* p);
  void ecrire(char* p) const;
  // Blank record: every text blank, every number 0.
  void vider() { *this = ButRec(); }
};
