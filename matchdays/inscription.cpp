/*
 * Registers a factory for each match-day window, then installs callbacks that look the jx window
 * up at each call, so no pointer outlives an unloaded window.
 */
#include "matchdays/inscription.h"

#include "core/fenetrechampionnat.h"
#include "core/fenetres.h"
#include "matchdays/fcom.h"
#include "matchdays/jx.h"
#include "matchdays/rencontre.h"

void inscrirejournees() {
  fenetres::inscrire(QStringLiteral("jx"), [] { return new jx; });
  fenetres::inscrire(QStringLiteral("rencontre"), [] { return new rencontre; });
  fenetres::inscrire(QStringLiteral("fcom"), [] { return new fcom; });
  const auto ouvert = [] { return qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx"))); };
  // Hooks are matched by position; the first and last both take no argument, so swapping them
  // would still compile. A null lookup makes a hook do nothing.
  installerfenetrechampionnat({[ouvert] {
                                 if (jx* w = ouvert()) w->reinscrire();
                               },
                               [ouvert](int16_t fl) {
                                 if (jx* w = ouvert()) w->couldom(fl);
                               },
                               [ouvert](QString& anc, const QString& nv) {
                                 if (jx* w = ouvert()) w->modinom(anc, nv);
                               },
                               [ouvert] {
                                 // This call can end by unloading jx, so w must not be used after
                                 // it.
                                 if (jx* w = ouvert()) w->gestionchampionnats();
                               }});
}
