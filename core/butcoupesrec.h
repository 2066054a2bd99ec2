#pragma once
// One goal of a team in a match outside the championship: record of
// "ButCoupes" + team + ".BRL" (number 13). Written by the window of other
// matches; the number of records is the file length / 28, whole part.
#include <QString>
#include <cstdint>

#include "core/champs.h"

struct ButCoupesRec : champs::Enregistrement<ButCoupesRec> {
  static constexpr int longueur = 28;
  static constexpr int largeurbuteur = 25;

  QString buteur;           // as typed, text 25
  QString type;             // "A" friendly, "C" cup, "T" tournament, "D" various
  int16_t numeromatch = 0;  // the match the goal belongs to

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.buteur, largeurbuteur);
    f.texte(r.type, 1);
    f.nombre(r.numeromatch);
  }
};
