#include "squad/inscription.h"

#include "core/fenetres.h"

void inscrireeffectif() {}
