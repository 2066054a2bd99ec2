/*
 * Holds the program's single standings engine in a function-local static, which starts with
 * throwing hooks until an installation replaces both.
 */
#include "core/moteurclassement.h"

#include <stdexcept>

namespace {

[[noreturn]] void moteurabsent(const char* crochet) {
  throw std::logic_error(std::string("moteur de classement non installé : ") + crochet);
}

MoteurClassement moteurvide() {
  return {[](int16_t) { moteurabsent("trier"); },
          [](int16_t&, int16_t, int16_t) { moteurabsent("calculer"); }};
}

MoteurClassement& moteurinstalle() {
  static MoteurClassement m = moteurvide();
  return m;
}

}  // namespace

void installermoteurclassement(MoteurClassement m) {
  const MoteurClassement vide = moteurvide();
  // Filled per hook: an empty std::function would throw bad_function_call, without naming the hook
  // that is missing.
  if (!m.trier) m.trier = vide.trier;
  if (!m.calculer) m.calculer = vide.calculer;
  moteurinstalle() = std::move(m);
}

const MoteurClassement& moteurclassement() { return moteurinstalle(); }
