#pragma once
// The match sheet of one team on one match day: record d of "EQUIP" + team +
// ".BRL" (number 6). Element i (from 1) of each list is entry i - 1.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct EquipRec : champs::Enregistrement<EquipRec> {
  static constexpr int longueur = 4573;

  std::array<int16_t, 15> dossardstitulaires{};
  std::array<QString, 15> titulaires;          // the captain's name ends with "(CAP.)"
  std::array<float, 15> notestitulaires{};     // 0 = no rating
  std::array<int16_t, 10> dossardsremplacants{};
  std::array<QString, 10> remplacants;
  // The 30 change lines.
  std::array<QString, 30> sortants;
  std::array<QString, 30> codessortie;         // text 1: "C" red card, "B" injury
  std::array<QString, 30> motifssortie;
  std::array<int16_t, 30> minutessortie{};
  std::array<QString, 30> entrants;
  std::array<float, 30> notesentrants{};
  // The 15 yellow cards.
  std::array<QString, 15> avertis;
  std::array<int16_t, 15> minutesavertissement{};
  std::array<QString, 15> motifsavertissement;
  // The match: referee, coach, pitch, weather, match number, stadium.
  std::array<QString, 6> infosmatch;
  // Referee's rating, match rating, spectators, receipts, ratings total, 2 reserved.
  std::array<float, 7> valeursmatch{};
  // Playing time, free kicks, offsides, total duration, 6 reserved.
  std::array<int16_t, 10> compteursmatch{};
  QString commentaire;                         // text 400

  // Empty sheet: starters numbered 1 to 15, substitutes 16 to 25, all else blank or 0.
  void vider() {
    *this = EquipRec();
    for (int i = 0; i < 15; ++i) dossardstitulaires[size_t(i)] = int16_t(i + 1);
    for (int j = 0; j < 10; ++j) dossardsremplacants[size_t(j)] = int16_t(16 + j);
  }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.nombres(r.dossardstitulaires);
    f.textes(r.titulaires, 25);
    f.nombres(r.notestitulaires);
    f.nombres(r.dossardsremplacants);
    f.textes(r.remplacants, 25);
    f.textes(r.sortants, 25);
    f.textes(r.codessortie, 1);
    f.textes(r.motifssortie, 25);
    f.nombres(r.minutessortie);
    f.textes(r.entrants, 25);
    f.nombres(r.notesentrants);
    f.textes(r.avertis, 25);
    f.nombres(r.minutesavertissement);
    f.textes(r.motifsavertissement, 25);
    f.textes(r.infosmatch, 25);
    f.nombres(r.valeursmatch);
    f.nombres(r.compteursmatch);
    f.texte(r.commentaire, 400);
  }
};
