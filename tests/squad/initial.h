#pragma once
// The line-up record after re-initialisation, written byte by byte from the
// file's table (not from the code under test).
#include <QByteArray>

#include "support/dossiertemp.h"

inline void poser(QByteArray& b, int offset, const char* octetshex) {
  const QByteArray o = hex(octetshex);
  b.replace(offset, o.size(), o);
}
inline void poser16(QByteArray& b, int offset, int v) {
  b[offset] = char(v & 0xFF);
  b[offset + 1] = char((v >> 8) & 0xFF);
}

// Record after re-initialisation, from the table: offset, bytes.
inline QByteArray recordinitial() {
  QByteArray b(800, '\0');
  poser(b, 0, "00 00 00 00 00 00 E0 40");  // 32768.0
  for (int i = 0; i < 16; ++i) {
    poser(b, 8 + 4 * i, "00 00 00 41");  // 8.0f
    b.replace(168 + 25 * i, 25, QByteArray("MS Sans Serif").leftJustified(25, ' '));
    poser(b, 632 + 8 * i, "00 00 00 E0 FF FF 6F 41");  // 16777215.0
  }
  const int tops[] = {180, 1200, 1860, 2550, 3180, 3840, 1200, 1860, 2520, 3180, 3840, 5670, 5700, 5670, 5100, 5070};
  const int lefts[] = {3480, 1080, 1080, 1050, 1080, 1080, 5700, 5700, 5700, 5700, 5700, 1200, 3660, 5700, 2160, 5400};
  for (int i = 0; i < 16; ++i) {
    poser16(b, 568 + 4 * i, tops[i]);
    poser16(b, 570 + 4 * i, lefts[i]);
  }
  poser(b, 760, "00 00 00 00 00 00 00 40");  // 2
  poser(b, 768, "00 00 00 00 00 00 F0 3F");  // 1
  poser(b, 776, "00 00 00 00 00 00 F0 3F");  // 1
  poser(b, 784, "00 00 00 00 00 00 D0 40");  // 16384
  return b;
}

