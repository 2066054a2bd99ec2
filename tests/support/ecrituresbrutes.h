#pragma once
// The kept records written to their files as memory holds them: a test's
// set-up of its files after memory-only changes. The program has no such
// writer: it writes them through their modifier only.
#include "core/enregistrements.h"
#include "core/globales.h"

inline void ecrirereglages() { ecrireenr(numero::reglages, 1, G().enrreglages.lu()); }
inline void ecrirelogo() { ecrireenr(numero::logo, 1, G().enrlogo.lu()); }
inline void ecrireparametres() { ecrireenr(numero::para, 1, G().enrpara.lu()); }
