#pragma once
// One record of the team's picture-page file "RELIQ" + team + ".BRL" (number
// 22). Records 1 to 3 are templates; 4 is the group photo with its caption, 5
// the pictures and press articles, 6 the players view (its picture path stays
// blank), 7 a spare page.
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

  // The fields of the photo window, by their names.
  int16_t& bordureimage() { return cadre[0]; }
  int16_t& gaucheimage() { return cadre[1]; }
  int16_t& hautimage() { return cadre[2]; }
  int16_t& hauteurimage() { return cadre[3]; }
  int16_t& largeurimage() { return cadre[4]; }
  int16_t& ajusterimage() { return cadre[5]; }
  int16_t& gauchelegende() { return cadre[6]; }
  int16_t& hautlegende() { return cadre[7]; }
  float& couleurlegende() { return couleurslegende[0]; }
  QString& policelegende() { return textescourts[0]; }
  QString& fichierimage() { return textes[0]; }
  QString& textelegende() { return textes[1]; }
  int16_t& taillelegende() { return style[0]; }
  int16_t& graslegende() { return style[1]; }
  int16_t& italiquelegende() { return style[2]; }
  int16_t& soulignelegende() { return style[3]; }
  int16_t& bordurelegende() { return style[4]; }
  const int16_t& bordureimage() const { return cadre[0]; }
  const int16_t& ajusterimage() const { return cadre[5]; }
  const QString& fichierimage() const { return textes[0]; }
  const QString& textelegende() const { return textes[1]; }
  const int16_t& bordurelegende() const { return style[4]; }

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
