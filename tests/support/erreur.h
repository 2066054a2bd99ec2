#pragma once
// The runtime error number that f raises, or 0 when it raises none.
#include <functional>

#include "socle/erreur.h"

inline int numeroErreur(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErreurExecution& e) {
    return e.numero();
  }
  return 0;
}
