#pragma once
// One picture page of the photo pages window: record of "RELIQ" + team +
// ".BRL" (number 22). Records 4 to 7 are the four pages, 1 to 3 templates.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct ReliqRec : champs::Enregistrement<ReliqRec> {
  static constexpr int longueur = 572;

  // 0 picture border, 1 left, 2 top, 3 height, 4 width (twips), 5 stretch (-1),
  // 6 left and 7 top of the caption; 8 to 10 not read.
  std::array<int16_t, 11> cadre{};
  std::array<int32_t, 5> couleurs{};
  std::array<float, 5> couleurslegende{};     // 0: caption colour (RGB number)
  std::array<QString, 5> textescourts;        // text 40; 0: caption font name
  std::array<QString, 3> textes;              // text 100; 0: picture file, 1: caption
  // 0 font size, 1 bold, 2 italic, 3 underline, 4 caption border.
  std::array<int16_t, 5> style{};

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.nombres(r.cadre);
    f.nombres(r.couleurs);
    f.nombres(r.couleurslegende);
    f.textes(r.textescourts, 40);
    f.textes(r.textes, 100);
    f.nombres(r.style);
  }
};
