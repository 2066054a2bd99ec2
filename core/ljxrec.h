#pragma once
// One player of a combined list: record of list name + "_LJX" (number 2).
#include <QString>
#include <cstdint>

#include "core/champs.h"

struct LjxRec : champs::Enregistrement<LjxRec> {
  static constexpr int longueur = 259;

  QString joueur;       // short name, text 30
  QString championnat;  // championship folder without ".~6K", text 80
  QString dossier;      // folder holding that championship, text 120
  QString equipe;       // team name, text 25
  int32_t reserve = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.joueur, 30);
    f.texte(r.championnat, 80);
    f.texte(r.dossier, 120);
    f.texte(r.equipe, 25);
    f.nombre(r.reserve);
  }
};
