#pragma once
// One match of a team outside the championship: record of "Coupes" + team +
// ".BRL" (number 12), one a row of the matches grid in grid order, blank rows
// included. The number of records is the file length / 72, whole part.
#include <QString>
#include <cstdint>

#include "core/champs.h"

struct CoupesRec : champs::Enregistrement<CoupesRec> {
  static constexpr int longueur = 72;
  static constexpr int largeurnom = 25;  // nature and opponent

  QString date;             // as typed, text 10
  QString nature;           // free text 25; the type letter comes from it
  QString type;             // "A" friendly, "C" cup, "T" tournament, "D" various
  QString resultat;         // "G", "N", "P", "E", "Q", "F"
  QString butspour;         // digits, text 3
  QString butscontre;       // digits, text 3
  QString adversaire;       // text 25
  int16_t numeromatch = 0;  // links the scorer lines; 0 = none yet
  int16_t reserve = 0;      // written as 0

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.date, 10);
    f.texte(r.nature, largeurnom);
    f.texte(r.type, 1);
    f.texte(r.resultat, 1);
    f.texte(r.butspour, 3);
    f.texte(r.butscontre, 3);
    f.texte(r.adversaire, largeurnom);
    f.nombre(r.numeromatch);
    f.nombre(r.reserve);
  }
};
