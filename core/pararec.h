#pragma once
// One record of the championship parameters file "PARA.BRL": 71 typed values,
// slots 0 to 70, in 1136 bytes.
#include "core/valeurtypee.h"

struct ParaRec : ValeursTypees<71, 1136> {};
static_assert(ParaRec::longueur == 1136 && ParaRec::nombre == 71);
