#pragma once
// The standard 16-colour palette of the charts: indexes 0 to 15, as the
// swatches and the stored backgrounds number them.
#include <QColor>

namespace graphique {
// Colour of palette index i (black outside 0..15).
QColor couleurpalette(int i);
}  // namespace graphique
