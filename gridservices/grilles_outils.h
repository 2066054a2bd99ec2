#pragma once
// What the grid procedures share among themselves.
#include <QGuiApplication>

#include "core/globales.h"

namespace grilles {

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
