/*
 * Hands the core its ways into the standings: the sort and computation functions, then a factory
 * for each window name. No window is built at registration; each call of a factory makes a new
 * one, returned by pointer.
 */
#include "standings/inscription.h"

#include "core/fenetres.h"
#include "core/moteurclassement.h"
#include "standings/calculclassement.h"
#include "standings/classmult.h"
#include "standings/fclass.h"
#include "standings/remis.h"
#include "standings/triclassement.h"
#include "standings/triclassg.h"
#include "standings/tridi.h"

void inscrireclassement() {
  using fenetres::inscrire;
  installermoteurclassement({triclassement, calculclassement});
  inscrire(QStringLiteral("FCLASS"), [] { return new FCLASS; });
  inscrire(QStringLiteral("classmult"), [] { return new classmult; });
  inscrire(QStringLiteral("remis"), [] { return new remis; });
  inscrire(QStringLiteral("tridi"), [] { return new tridi; });
  inscrire(QStringLiteral("triclassg"), [] { return new triclassg; });
}
