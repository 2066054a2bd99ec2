#pragma once
// The fee file of one person: record 1 of "cotisations/<surname first name>"
// in the common folder's "Divers" (number 25, 2454 bytes). The fees window
// writes it; the players window only reads the licence account. Dates are
// automation dates (days since 30/12/1899), 0 = none.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct CotisationsRec : champs::Enregistrement<CotisationsRec> {
  static constexpr int longueur = 2454;
  static constexpr int nblignes = 30;

  QString categorie;
  QString reserve;                                   // never interpreted, carried over
  QString equipe;
  std::array<double, nblignes> dateslicence{};
  std::array<float, nblignes> versementslicence{};
  std::array<float, 3> cotisation{};                 // [0] the licence fee; [1], [2] reserved
  std::array<float, 3> avoir{};                      // [0] credit or deduction; [1], [2] reserved
  std::array<QString, nblignes> objets;
  std::array<double, nblignes> datesversements{};
  std::array<float, nblignes> sommesdues{};
  std::array<float, nblignes> sommesversees{};
  std::array<float, 2> restes{};                     // licence, other fees, at the last save
  int16_t versementsansdu = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.categorie, 40);
    f.texte(r.reserve, 10);
    f.texte(r.equipe, 30);
    f.nombres(r.dateslicence);
    f.nombres(r.versementslicence);
    f.nombres(r.cotisation);
    f.nombres(r.avoir);
    f.textes(r.objets, 50);
    f.nombres(r.datesversements);
    f.nombres(r.sommesdues);
    f.nombres(r.sommesversees);
    f.nombres(r.restes);
    f.nombre(r.versementsansdu);
  }
};
