#pragma once
// One team of the teams file "CLASSEM.BRL": 85 bytes, the name (25 characters,
// Windows-1252, padded with blanks) and 30 little-endian 16-bit integers. The
// counters are the standings cache that the computation rebuilds; the marks
// and adjustments belong to the rules window.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct ClassemRec : champs::Enregistrement<ClassemRec> {
  static constexpr int longueur = 85;
  static constexpr int largeurnom = 25;

  QString nomequipe;  // as stored (trailing blanks kept)
  int16_t points = 0;
  int16_t joues = 0;
  int16_t gagnes = 0;
  int16_t nuls = 0;
  int16_t perdus = 0;
  int16_t butspour = 0;
  int16_t butscontre = 0;
  int16_t difference = 0;
  int16_t gagnesext = 0;
  int16_t gagnesdom = 0;
  int16_t nulsext = 0;
  int16_t nulsdom = 0;
  int16_t perdusext = 0;
  int16_t perdusdom = 0;
  int16_t butspourext = 0;
  int16_t butspourdom = 0;
  int16_t butscontreext = 0;
  int16_t butscontredom = 0;
  int16_t equipeclub = 0;  // 1 = one of the club's teams
  int16_t choixliste = 0;  // player picker's list, + 1000 with the officials
  int16_t penalites = 0;
  int16_t bonus = 0;
  int16_t butspourmoins = 0;
  int16_t butspourplus = 0;
  int16_t butscontreplus = 0;
  int16_t butscontremoins = 0;
  int16_t cartonsjaunes = 0;
  int16_t cartonsrouges = 0;
  int16_t reserve = 0;
  int16_t equipesuivie = 0;  // 1 = the followed team

  // The 30 integers in file order, from offset 25.
  static constexpr std::array<int16_t ClassemRec::*, 30> entiers = {
      &ClassemRec::points,         &ClassemRec::joues,          &ClassemRec::gagnes,
      &ClassemRec::nuls,           &ClassemRec::perdus,         &ClassemRec::butspour,
      &ClassemRec::butscontre,     &ClassemRec::difference,     &ClassemRec::gagnesext,
      &ClassemRec::gagnesdom,      &ClassemRec::nulsext,        &ClassemRec::nulsdom,
      &ClassemRec::perdusext,      &ClassemRec::perdusdom,      &ClassemRec::butspourext,
      &ClassemRec::butspourdom,    &ClassemRec::butscontreext,  &ClassemRec::butscontredom,
      &ClassemRec::equipeclub,     &ClassemRec::choixliste,     &ClassemRec::penalites,
      &ClassemRec::bonus,          &ClassemRec::butspourmoins,  &ClassemRec::butspourplus,
      &ClassemRec::butscontreplus, &ClassemRec::butscontremoins, &ClassemRec::cartonsjaunes,
      &ClassemRec::cartonsrouges,  &ClassemRec::reserve,        &ClassemRec::equipesuivie};

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.nomequipe, largeurnom);
    for (auto champ : entiers) f.nombre(r.*champ);
  }
};

static_assert(ClassemRec::largeurnom + 2 * int(ClassemRec::entiers.size()) == ClassemRec::longueur);
