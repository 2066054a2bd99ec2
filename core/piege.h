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

// A closing's question in its trap: f answers whether the window may close. A
// failure is reported and lets it close: an error must not keep a window open.
template <class F>
bool fermeturesouspiege(const QString& libelle, F&& f) {
  bool accepte = true;
  souspiege(libelle, [&] { accepte = std::forward<F>(f)(); });
  return accepte;
}
