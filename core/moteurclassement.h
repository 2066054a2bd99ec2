#pragma once
// The standings engine as the floors below the standings reach it (the
// match-day page): the standings install it when their windows are
// registered. A hook that nobody installed throws std::logic_error at its
// first call: a missing registration shows at once, not as a page that
// silently leaves the standings unsorted.
#include <cstdint>
#include <functional>

struct MoteurClassement {
  std::function<void(int16_t)> trier;                       // triclassement(particulier)
  std::function<void(int16_t&, int16_t, int16_t)> calculer;  // calculclassement(premier, dernier, mode)
};

// An empty member stays not installed.
void installermoteurclassement(MoteurClassement m);
const MoteurClassement& moteurclassement();
