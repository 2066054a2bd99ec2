#pragma once
// Record of 2900 bytes; fields to come with the file's owner.
#include <array>

struct LoupesRec {
  static constexpr int longueur = 2900;
  std::array<char, longueur> brut{};
  void lire(const char* p) { std::copy(p, p + longueur, brut.begin()); }
  void ecrire(char* p) const { std::copy(brut.begin(), brut.end(), p); }
};
