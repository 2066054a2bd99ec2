#pragma once
// A team's preferred game system: record n of "FichDivers.BRL" (number 21),
// n = team n of the teams file.
#include <QString>
#include <array>
#include <cstdint>

struct FichDiversRec {
  static constexpr int longueur = 87;

  QString nomequipe;                    // text 25, copied from the teams file
  std::array<int16_t, 6> systemejeu{};  // players per line; 0 = none chosen
  // Reserved: written 0 or blank, never read.
  std::array<int32_t, 3> reservelongs{};
  std::array<int16_t, 3> reserveentiers{};
  QString reservetexte;                 // text 30
  int16_t reservefin = 0;

  void lire(const char* p);
  void ecrire(char* p) const;
};
