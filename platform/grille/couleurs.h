#pragma once
// Colours as the stored data holds them: Windows values 0x00BBGGRR, or a
// system colour with the top bit set (0x80000000 + index). They are kept as
// stored and converted only when drawn.
#include <QColor>
#include <cstdint>

class QPalette;

namespace couleurs {

// "Not set": the cell takes the colour of its row, column, sheet or header.
constexpr uint32_t aucune = 0xFFFFFFFFu;

constexpr uint32_t rgb(int r, int g, int b) {
  return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}
constexpr uint32_t noir = 0x000000, blanc = 0xFFFFFF, rouge = 0x0000FF, gris = 0x808080;
constexpr uint32_t systeme(int index) { return 0x80000000u | uint32_t(index); }
constexpr bool estSysteme(uint32_t c) { return c != aucune && (c & 0x80000000u) != 0; }

// The colour to draw; system colours come from the palette.
QColor versQColor(uint32_t c, const QPalette& palette);
QColor versQColor(uint32_t c);  // the application palette
uint32_t depuisQColor(const QColor& c);

}  // namespace couleurs
