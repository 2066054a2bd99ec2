#pragma once
// The line-up layout of one team on one match day: record d of "Compo" +
// team + ".BRL" (number 14). Positions are in twips within the pitch;
// colours are Windows values held in Doubles.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct CompoRec : champs::Enregistrement<CompoRec> {
  static constexpr int longueur = 800;
  static constexpr int nbetiquettes = 16;
  static constexpr int largeurpolice = 25;

  double couleurtitulaires = 0;  // fill of the starters' zone
  std::array<float, nbetiquettes> taillespolice{};
  std::array<int16_t, nbetiquettes> gras{};      // -1 / 0
  std::array<int16_t, nbetiquettes> italique{};
  std::array<int16_t, nbetiquettes> souligne{};
  std::array<QString, nbetiquettes> polices;     // text 25 each
  // Label i: [0] its Top, [1] its Left.
  std::array<std::array<int16_t, 2>, nbetiquettes> positions{};
  std::array<double, nbetiquettes> couleurs{};   // text colour of each label
  // 0 name case (0 capitals, 1 small letters, 2 first letters), 1 shirt
  // numbers shown, 2 exits and entries shown, 3 fill of the substitutes' zone,
  // 4 direction of the pitch (0 starters at the top).
  std::array<double, 5> options{};

  int16_t& haut(int i) { return positions[size_t(i)][0]; }
  int16_t& gauche(int i) { return positions[size_t(i)][1]; }
  int16_t haut(int i) const { return positions[size_t(i)][0]; }
  int16_t gauche(int i) const { return positions[size_t(i)][1]; }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.nombre(r.couleurtitulaires);
    f.nombres(r.taillespolice);
    f.nombres(r.gras);
    f.nombres(r.italique);
    f.nombres(r.souligne);
    f.textes(r.polices, largeurpolice);
    for (auto& p : r.positions) f.nombres(p);
    f.nombres(r.couleurs);
    f.nombres(r.options);
  }
};
