#pragma once
// Career records written by hand from the table of the career file: offsets
// and widths, Integers little-endian, texts in Windows-1252 padded with blanks.
#include <QByteArray>

#include "support/dossiertemp.h"

// Record 1 written by hand from the table: offsets and widths.
inline QByteArray fichecarriere() {
  QByteArray b(238, '\0');
  b.replace(0, 25, "Entente Sportive Val de L");
  b.replace(25, 2, hex("CE 07"));
  b.replace(27, 2, hex("D1 07"));
  b.replace(29, 2, hex("03 00"));
  b.replace(31, 2, hex("04 00"));  // 4.5 to the even 4
  b.replace(33, 2, hex("06 00"));  // 5.5 to the even 6
  b.replace(43, 2, hex("07 00"));  // selections, the tenth Integer
  b.replace(47, 2, hex("02 00"));
  b.replace(49, 2, hex("01 00"));
  b.replace(51, 4, hex("00 00 48 41"));  // 12.5 as a Single
  QByteArray palmares("Coupe r\xe9gionale 2000");
  b.replace(55, 175, palmares.leftJustified(175, ' '));
  return b;
}

inline QByteArray ficheblanche() {
  QByteArray b(238, '\0');
  b.replace(0, 25, QByteArray(25, ' '));
  b.replace(55, 175, QByteArray(175, ' '));
  return b;
}

