#pragma once
// One match of a match day in its "JOURNnn.BRL" file: 175 bytes, no gaps.
// Texts are Windows-1252, padded with blanks, held as stored (trailing blanks
// kept), so that a read-modify-write gives the same bytes back.
#include <QString>
#include <cstdint>

struct JournRec {
  static constexpr int longueur = 175;

  // Byte offsets and widths; the standings read the day files through them.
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

  void lire(const char* p);
  void ecrire(char* p) const;
};

static_assert(JournRec::Offsets::reserve2 + 2 == JournRec::longueur);
