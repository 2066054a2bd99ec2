#pragma once
// One board of a team's roll of honour: record n of "tablho" + team + ".BRL"
// (number 10), board n. Three places with their notes, the legend, and the
// look of three labels (font groups 0 to 2: the board's first place, the
// overall first place, the legend). The reserved Integers are written back
// as read.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct TablhoRec : champs::Enregistrement<TablhoRec> {
  static constexpr int longueur = 242;
  static constexpr int largeurlaureat = 30, largeurnote = 2, largeurlegende = 30, largeurpolice = 20;

  std::array<QString, 3> laureats;      // text 30 each
  std::array<QString, 3> notes;         // text 2 each: "20" ... " 0"
  QString legende;                      // text 30
  std::array<QString, 3> polices;       // text 20 each
  std::array<float, 3> taillespolice{};
  std::array<int16_t, 3> gras{};        // -1 / 0
  std::array<int16_t, 3> italique{};
  std::array<int16_t, 3> souligne{};
  std::array<int32_t, 3> couleurs{};    // 0x00BBGGRR
  std::array<int16_t, 3> reserve1{};
  std::array<int16_t, 3> reserve2{};
  int16_t reserve3 = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.textes(r.laureats, largeurlaureat);
    f.textes(r.notes, largeurnote);
    f.texte(r.legende, largeurlegende);
    f.textes(r.polices, largeurpolice);
    f.nombres(r.taillespolice);
    f.nombres(r.gras);
    f.nombres(r.italique);
    f.nombres(r.souligne);
    f.nombres(r.couleurs);
    f.nombres(r.reserve1);
    f.nombres(r.reserve2);
    f.nombre(r.reserve3);
  }
};
static_assert(3 * 30 + 3 * 2 + 30 + 3 * 20 + 3 * 4 + 3 * 2 * 3 + 3 * 4 + 3 * 2 * 2 + 2 == TablhoRec::longueur);
