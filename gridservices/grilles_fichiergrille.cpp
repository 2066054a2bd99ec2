// The grid file format is not in this build yet: nothing is written or read,
// and the export and import procedures tell the user that they failed.
#include "gridservices/grilles.h"

bool exportergrillefichier(Grille&, const QString&) { return false; }

bool importergrillefichier(Grille&, const QString&) { return false; }
