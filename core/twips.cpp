/*
 * Converts lengths and coordinate pairs between pixels and twips: 22 twips round to 1 pixel, 23 to
 * 2.
 */
#include "core/twips.h"

#include <cmath>

int64_t entwips(int64_t pixels) { return pixels * twipsparpixel; }

int64_t enpixels(int64_t twips) {
  return int64_t(std::nearbyint(double(twips) / twipsparpixel));  // the default rounding mode: halves to even
}

void pixelsentwips(int64_t& x, int64_t& y) {
  x = entwips(x);
  y = entwips(y);
}

void twipsenpixels(int64_t& x, int64_t& y) {
  x = enpixels(x);
  y = enpixels(y);
}
