#pragma once
// One player of a combined list: record of list name + "_LJX" (number 2).
#include <QString>
#include <cstdint>

struct LjxRec {
  static constexpr int longueur = 259;

  QString joueur;       // short name, text 30
  QString championnat;  // championship folder without ".~6K", text 80
  QString dossier;      // folder holding that championship, text 120
  QString equipe;       // team name, text 25
  int32_t reserve = 0;

  void lire(const char* p);
  void ecrire(char* p) const;
};
