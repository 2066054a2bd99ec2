#pragma once
// One match of a match day in its "JOURNnn.BRL" file: 175 bytes, no gaps.
// Texts are Windows-1252, padded with blanks, held as stored (trailing blanks
// kept), so that a read-modify-write gives the same bytes back.
#include <QString>
#include <cstdint>

#include "core/champs.h"

struct JournRec : champs::Enregistrement<JournRec> {
  static constexpr int longueur = 175;

  // Byte offsets, for the standings' fast reading of whole day files.
  struct Offsets {
    static constexpr int datetexte = 0, datematch = 26, equipedom = 36, equipeext = 61, butsdom = 86,
                         butsext = 89, heure = 92, reserve1 = 94, lieu = 96, arbitres = 121, statut = 146,
                         tirsaubut = 171, reserve2 = 173;
  };
  static constexpr int largeurdatetexte = 26, largeurdatematch = 10, largeurnom = 25, largeurbuts = 3,
                       largeurtexte = 25;

  QString datetexte;  // long date of the day ("Samedi 7 Septembre 2002")
  QString datematch;  // the match's own date, JJ/MM/AAAA, or blank
  QString equipedom;
  QString equipeext;
  QString butsdom;    // goal texts: blank, digits, "F...", "P..." or "FG"
  QString butsext;
  int16_t heure = 0;  // hours x 100 + minutes; 0 or less = none
  int16_t reserve1 = 0;
  QString lieu;
  QString arbitres;
  QString statut;     // blank, "Avancé", "Décalé", "Remis", "Retardé"
  int16_t tirsaubut = 0;  // 1 = decided by penalty kicks
  int16_t reserve2 = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.datetexte, largeurdatetexte);
    f.texte(r.datematch, largeurdatematch);
    f.texte(r.equipedom, largeurnom);
    f.texte(r.equipeext, largeurnom);
    f.texte(r.butsdom, largeurbuts);
    f.texte(r.butsext, largeurbuts);
    f.nombre(r.heure);
    f.nombre(r.reserve1);
    f.texte(r.lieu, largeurtexte);
    f.texte(r.arbitres, largeurtexte);
    f.texte(r.statut, largeurtexte);
    f.nombre(r.tirsaubut);
    f.nombre(r.reserve2);
  }
};

static_assert(JournRec::Offsets::reserve2 + 2 == JournRec::longueur);
