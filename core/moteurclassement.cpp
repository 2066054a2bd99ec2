#include "core/moteurclassement.h"

namespace {
MoteurClassement& moteurinstalle() {
  static MoteurClassement m;
  return m;
}
}  // namespace

void installermoteurclassement(MoteurClassement m) { moteurinstalle() = std::move(m); }

const MoteurClassement& moteurclassement() { return moteurinstalle(); }
