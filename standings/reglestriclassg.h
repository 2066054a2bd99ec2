#pragma once
// What the standings rules window turns its cells into: the slot of a scale
// cell, a signed criterion, and the check of the cells it stores as 16-bit
// integers before anything is written.
#include <QString>
#include <cstdint>
#include <optional>

namespace reglestriclassg {

// PARA record 7 slot of scale cell (c, k), c 3 to 6, k 3 to 11 (l = 20 + 2(k - 3)):
// away and home of "Officiel", away and home of "Personnel".
int slotbareme(int c, int k);

// A stored criterion, trimmed, with "+" in front when it has no sign.
QString criteresigne(const QString& slot);

// An empty cell counts 0; a whole number from -32768 to 32767 (blanks around
// allowed) is itself; anything else is nothing.
std::optional<int16_t> entier16(const QString& texte);

// The refusal of a cell that is not such a number.
QString messageentier(const QString& page, int ligne, const QString& colonne);

}  // namespace reglestriclassg
