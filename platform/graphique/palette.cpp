/*
 * Turns a palette index into an opaque QColor through a constant table, after a range check that
 * keeps the array access in bounds.
 */
#include "platform/graphique/palette.h"

#include <array>

namespace graphique {

QColor couleurpalette(int i) {
  static constexpr std::array<QRgb, 16> vga{
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  if (i < 0 || i > 15) return QColor(Qt::black);
  return QColor::fromRgb(vga[size_t(i)]);
}

}  // namespace graphique
