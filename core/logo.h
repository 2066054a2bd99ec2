#pragma once
// The welcome-screen file "LOGO_.BRL" of the application folder, on number 18,
// its record in G().enrlogo.
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "core/globales.h"

// Opens the file and reads record 1 into G().enrlogo; writes the default
// design first when mode is 0 or the file holds no record. Errors are
// reported; the buffer then keeps what it held.
void Ouvrlog(int16_t mode);
// The one way the welcome-screen file is written (EnregistrementTenu::modifier):
// `changer` on a copy of G().enrlogo, memory-only changes made since the last
// write included (answering false: nothing to write); the copy written whole
// as record 1 of number 18, then stored. A write that fails (error thrown)
// leaves memory as it was. The writer is logo.cpp's own.
bool modifierlogo(const std::function<bool(LogoRec&)>& changer);
template <class Changer>
  requires(!std::is_same_v<std::invoke_result_t<Changer&, LogoRec&>, bool>)
bool modifierlogo(Changer&& changer) {
  return modifierlogo(std::function<bool(LogoRec&)>([&](LogoRec& r) { return changerenregistrement(changer, r); }));
}
// The club title (slot 12).
QString intituleclub();
