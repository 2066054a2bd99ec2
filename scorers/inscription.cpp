/*
 * Registers the scorer windows by name, each with a function that creates it.
 */
#include "scorers/inscription.h"

#include "core/fenetres.h"
#include "scorers/bcontr.h"
#include "scorers/butj.h"
#include "scorers/classbut.h"
#include "scorers/clbut.h"
#include "scorers/loupes.h"
#include "scorers/passclass.h"
#include "scorers/stabut.h"

// No window is built here: each lambda allocates a new one when it is called. clbut and Loupes
// pass the same names to their base class, so both places must change together.
void inscrirebuteurs() {
  fenetres::inscrire(QStringLiteral("clbut"), [] { return new clbut; });
  fenetres::inscrire(QStringLiteral("butj"), [] { return new butj; });
  fenetres::inscrire(QStringLiteral("passclass"), [] { return new passclass; });
  fenetres::inscrire(QStringLiteral("Loupes"), [] { return new Loupes; });
  fenetres::inscrire(QStringLiteral("classbut"), [] { return new classbut; });
  fenetres::inscrire(QStringLiteral("stabut"), [] { return new stabut; });
  fenetres::inscrire(QStringLiteral("bcontr"), [] { return new bcontr; });
}
