#pragma once
// What the grid procedures share among themselves.
#include <QGuiApplication>

#include "core/globales.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grilles {

// A stored or typed number as an Integer, held within its range.
inline int16_t entier16(double v) { return int16_t(std::clamp(std::nearbyint(v), -32768.0, 32767.0)); }

// The hourglass for the length of a procedure.
struct Sablier {
  Sablier() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sablier() { QGuiApplication::restoreOverrideCursor(); }
  Sablier(const Sablier&) = delete;
  Sablier& operator=(const Sablier&) = delete;
};

// The layout of the screen in front differs from its file.
inline void marquerModifiee() {
  const int n = G().numecran;
  if (n >= 0 && n < G().grillemodifiee.size()) G().grillemodifiee[n] = true;
}

}  // namespace grilles
