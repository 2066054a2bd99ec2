#pragma once
// The picture of a player or official and its frame: record n of "Photo" +
// team + ".BRL" (number 17), n as in the player file; record 81 is the frame
// of the roll-of-honour picture. Sizes and places in twips.
#include <QString>
#include <cstdint>

#include "core/champs.h"

struct PhotoRec : champs::Enregistrement<PhotoRec> {
  static constexpr int longueur = 100;
  static constexpr int nbfiches = 81;

  QString photo;        // picture file, text 90; blank = none
  int16_t largeur = 0;
  int16_t hauteur = 0;
  int16_t etirer = 0;   // -1 stretched to the frame, 0 own size
  int16_t haut = 0;
  int16_t gauche = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.photo, 90);
    f.nombre(r.largeur);
    f.nombre(r.hauteur);
    f.nombre(r.etirer);
    f.nombre(r.haut);
    f.nombre(r.gauche);
  }
};
