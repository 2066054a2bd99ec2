#pragma once
// Checks of stored fields, for the records' own validity tests (valide()):
// what a field can hold once its record was written by one of the program's
// writers.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace champs {

// A text may end in its padding (blanks, or the zero bytes of a field never
// written); before that, no control character.
inline bool texteintact(const QString& t) {
  qsizetype n = t.size();
  while (n > 0 && (t[n - 1] == QLatin1Char(' ') || t[n - 1].unicode() == 0)) --n;
  for (qsizetype i = 0; i < n; ++i)
    if (t[i].unicode() < 0x20 || t[i].unicode() == 0x7F) return false;
  return true;
}
template <std::size_t N>
bool textesintacts(const std::array<QString, N>& t) {
  for (const QString& e : t)
    if (!texteintact(e)) return false;
  return true;
}
// A colour as stored: 0x00BBGGRR, or a Windows system colour (top bit set, index 0..255).
inline bool couleur(int32_t c) {
  const uint32_t v = uint32_t(c);
  return v <= 0x00FFFFFFu || (v >= 0x80000000u && v <= 0x800000FFu);
}
// A Boolean as the writers store it: -1 or 0 (1 from a check box's value).
inline bool booleen(int16_t v) { return v == -1 || v == 0 || v == 1; }

}  // namespace champs
