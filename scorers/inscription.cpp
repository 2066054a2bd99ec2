#include "scorers/inscription.h"

#include "core/fenetres.h"
#include "scorers/clbut.h"

void inscrirebuteurs() { fenetres::inscrire(QStringLiteral("clbut"), [] { return new clbut; }); }
