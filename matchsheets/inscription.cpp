/*
 * Gives fenetres a name and a creating function for each match-sheet window, so the window behind
 * a name can be made on demand.
 */
#include "matchsheets/inscription.h"

#include "core/fenetres.h"
#include "matchsheets/absent.h"
#include "matchsheets/abst.h"
#include "matchsheets/equi.h"
#include "matchsheets/fmatch.h"

void inscrirefeuilles() {
  fenetres::inscrire(QStringLiteral("equi"), [] { return new equi; });
  fenetres::inscrire(QStringLiteral("absent"), [] { return new absent; });
  fenetres::inscrire(QStringLiteral("abst"), [] { return new abst; });
  fenetres::inscrire(QStringLiteral("fmatch"), [] { return new fmatch; });
}
