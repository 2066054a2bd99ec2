#pragma once
// The absences of one team on one match day: record d of "Absents" + team +
// ".BRL" (number 19). Entry i (from 1) is element i - 1 of the three lists;
// entries are not packed. Files of earlier versions hold 29 entries a day.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

template <int N>
struct ListesAbsences : champs::Enregistrement<ListesAbsences<N>> {
  static constexpr int nbentrees = N;
  static constexpr int longueur = N * (30 + 20 + 2);

  std::array<QString, N> absents;    // player names, text 30; blank = no entry
  std::array<QString, N> motifs;     // reasons, text 20
  std::array<int16_t, N> reserve{};  // carried over unchanged

  void vider() {
    absents.fill(QString());
    motifs.fill(QString());
    reserve.fill(0);
  }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.textes(r.absents, 30);
    f.textes(r.motifs, 20);
    f.nombres(r.reserve);
  }
};

struct AbsentsRec : ListesAbsences<60> {};
// The older format, read only to convert it.
struct AbsentsAncRec : ListesAbsences<29> {};

static_assert(AbsentsRec::longueur == 3120);
static_assert(AbsentsAncRec::longueur == 1508);
