#pragma once
// Record of 85 bytes; fields to come with the file's owner.
#include <array>

struct ClassemRec {
  static constexpr int longueur = 85;
  std::array<char, longueur> brut{};
  void lire(const char* p) { std::copy(p, p + longueur, brut.begin()); }
  void ecrire(char* p) const { std::copy(brut.begin(), brut.end(), p); }
};
