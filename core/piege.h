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

// What an error in a closing's question does, one rule for every window: it
// is reported, and the window closes, unless its question guards data that
// the error may have left unsaved (a match day's scores, the rules typed):
// that window stays open with them.
enum class SurErreur { fermer, garder };

// A closing's question in its trap: f answers whether the window may close; a
// failure answers as `siErreur` says.
template <class F>
bool fermeturesouspiege(const QString& libelle, F&& f, SurErreur siErreur = SurErreur::fermer) {
  bool accepte = siErreur == SurErreur::fermer;
  souspiege(libelle, [&] { accepte = std::forward<F>(f)(); });
  return accepte;
}
