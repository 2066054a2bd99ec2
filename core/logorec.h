#pragma once
// The welcome-screen record, record 1 of "LOGO_.BRL": 70 typed values, slots
// 0 to 69, in 1120 bytes.
#include "core/valeurtypee.h"

struct LogoRec : ValeursTypees<70, 1120> {};
static_assert(LogoRec::longueur == 1120 && LogoRec::nombre == 70);

// Slots that several windows read.
namespace slotlogo {
constexpr int intituleclub = 12;     // the club title
constexpr int afficherentree = 59;   // 0: the welcome screen is not shown at start
constexpr int fondcourbes = 44;      // background of the result curves chart
constexpr int fondgraphiques = 45;   // background of every other chart
}  // namespace slotlogo
