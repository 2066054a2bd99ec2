// Stand-ins for the panels not built yet: each is replaced by its own file.
#include "matchsheets/equi.h"

void equi::ouvrirabsences() {}
