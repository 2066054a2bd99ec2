#pragma once
// The standings engine as the floors below the standings reach it (the
// match-day page): the standings install it when their windows are
// registered. Without it, sorting leaves clescriteres as it is and
// computing does nothing.
#include <cstdint>
#include <functional>

struct MoteurClassement {
  std::function<void(int16_t)> trier;                       // triclassement(particulier)
  std::function<void(int16_t&, int16_t, int16_t)> calculer;  // calculclassement(premier, dernier, mode)
};

void installermoteurclassement(MoteurClassement m);
const MoteurClassement& moteurclassement();
