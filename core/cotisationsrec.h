#pragma once
// The fee file of one person: record 1 of "cotisations/<surname first name>"
// in the common folder's "Divers" (number 25, 2454 bytes). The fees window
// writes it; the players window only reads the licence account. Dates are
// automation dates (days since 30/12/1899), 0 = none.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/champs.h"
#include "core/champsvalides.h"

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

  // What a fee file can hold: the texts shown without control characters
  // (`reserve` is never interpreted), every amount a number, every date one
  // of the automation dates' range (0 = none), the flag 0 or 1.
  bool valide() const {
    const auto nombre = [](float v) { return std::isfinite(v); };
    const auto date = [](double j) { return std::isfinite(j) && j >= -657434.0 && j < 2958466.0; };
    const auto tous = [](const auto& t, const auto& p) { return std::all_of(t.begin(), t.end(), p); };
    return champs::texteintact(categorie) && champs::texteintact(equipe) && champs::textesintacts(objets) &&
           tous(dateslicence, date) && tous(datesversements, date) && tous(versementslicence, nombre) &&
           tous(cotisation, nombre) && tous(avoir, nombre) && tous(sommesdues, nombre) &&
           tous(sommesversees, nombre) && tous(restes, nombre) && (versementsansdu == 0 || versementsansdu == 1);
  }

  // Its texts up to their first NUL (a field never written is zero bytes), with only what
  // prints: the control bytes a category or a team copied from another file brought in are
  // left out, so that the file is opened, not refused (`reserve` is never interpreted). True
  // when something was left out.
  bool nettoyer();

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
