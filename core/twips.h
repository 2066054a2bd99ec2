#pragma once
// Positions and sizes that the stored data and the windows' designs give in
// twips: 15 twips a pixel at 96 dots per inch.
#include <cstdint>

constexpr int twipsparpixel = 15;

// Pixels to twips, in place.
void pixelsentwips(int64_t& x, int64_t& y);
// Twips to pixels, in place, rounded to the nearest (halves to even).
void twipsenpixels(int64_t& x, int64_t& y);
// One length.
int64_t enpixels(int64_t twips);
int64_t entwips(int64_t pixels);
