#pragma once
// The frame of a person's photo on the players window's main panel, in twips
// of that panel, and the texts about the picture. Records of "Photonn.BRL"
// (PhotoRec); the rules on the picture's path and file are core/photos.h.
#include <QString>
#include <cstdint>

#include "core/photorec.h"

class QFileInfo;

namespace photojoueur {

// The allowed frame: height 50 to 5500, width 50 to 5900, top from 950 to
// 6400 less the height, left from 3600 to 9400 less the width.
constexpr int hauteurmin = 50, hauteurmax = 5500, largeurmin = 50, largeurmax = 5900;
constexpr int hautmin = 950, basmax = 6400, gauchemin = 3600, droitemax = 9400;

// The frame of the empty picture.
constexpr int16_t hautvide = 2500, gauchevide = 5500, hauteurvide = 2200, largeurvide = 2000;

// Brings the frame of r inside the allowed area in one pass: an offending
// height becomes 2025, width 2000, top 2400, left 5500; when the top of 2400
// (the left of 5500) still lies outside for the height (the width), the
// height becomes 2025 (the width 2000) as well. True when anything changed;
// the fit flag is then set (-1).
bool ramener(PhotoRec& r);

// The record a player paste writes into each record of an empty photo file.
PhotoRec fichecollee();

// The information box on a picture file.
QString infos(const QFileInfo& image);

}  // namespace photojoueur
