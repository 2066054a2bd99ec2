#pragma once
// The trap of every event handler: whatever fails inside is reported with the
// handler's label and goes no further; the program carries on.
#include <QString>
#include <exception>
#include <utility>

#include "socle/erreur.h"
#include "core/messages.h"

// Runs f; false when it failed (the error has been reported).
template <class F>
bool souspiege(const QString& libelle, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception& e) {
    erreurprocedure(libelle, e);
  } catch (...) {
    erreurprocedure(libelle, erreurs::erreurInterne);
  }
  return false;
}
