#pragma once
// The welcome-screen file "LOGO_.BRL" of the application folder, on number 18,
// its record in G().enrlogo.
#include <QString>
#include <cstdint>
#include <utility>

#include "core/globales.h"

// Opens the file and reads record 1 into G().enrlogo; writes the default
// design first when mode is 0 or the file holds no record. Errors are
// reported; the buffer then keeps what it held.
void Ouvrlog(int16_t mode);
// Record 1 of number 18 from G().enrlogo, or from r.
void ecrirelogo();
void ecrirelogo(const LogoRec& r);
// The one way G().enrlogo changes and is written (EnregistrementTenu::modifier):
// `changer` on a copy, written, then stored; a write that fails (error thrown)
// leaves memory as it was.
template <class Changer>
bool modifierlogo(Changer&& changer) {
  return G().enrlogo.modifier(std::forward<Changer>(changer), [](const LogoRec& r) { ecrirelogo(r); });
}
// The club title (slot 12).
QString intituleclub();
