#include "gridservices/inscription.h"

#include "core/fenetres.h"
#include "core/optld.h"
#include "gridservices/config2.h"

void inscriregrilles() {
  using fenetres::inscrire;
  inscrire(QStringLiteral("config2"), [] { return new config2; });
  inscrire(QStringLiteral("optld"), [] { return new optld; });
}
