/*
 * Fills the window registry with pairs of a name and a function that builds the window. Other code
 * then reaches a window by its name alone, as buteursequipe does with "clbut", without including
 * its class. It has to run before the first such request.
 */
#include "core/catalogue.h"

#include "championships/frmform.h"
#include "core/astuces.h"
#include "core/attente.h"
#include "core/fenetres.h"
#include "core/provisoire.h"
#include "core/texture.h"
#include "gridservices/apercu.h"
#include "gridservices/imprit.h"
#include "matchdays/jx.h"
#include "gridservices/inscription.h"
#include "standings/inscription.h"

void inscrirecatalogue() {
  using fenetres::inscrire;
  // What is handed over is a function, not a window: new runs when that function is called.
  inscrire(QStringLiteral("attente"), [] { return new attente; });
  inscrire(QStringLiteral("texture"), [] { return new texture; });
  inscrire(QStringLiteral("astuces"), [] { return new astuces; });
  inscrire(QStringLiteral("frmForm"), [] { return new frmForm; });
  inscrire(QStringLiteral("imprit"), [] { return new imprit; });
  inscrire(QStringLiteral("apercu"), [] { return new apercu; });
  // Windows still to come: their placeholders.
  inscrire(QStringLiteral("Entree"), [] { return new EntreeProvisoire; });
  inscrire(QStringLiteral("sesam"), [] { return new SesamProvisoire; });
  inscrire(QStringLiteral("paraclub"),
           [] { return new FenetreProvisoire(QStringLiteral("paraclub"), QStringLiteral("Dossier commun")); });
  inscrire(QStringLiteral("jx"), [] { return new jx; });
  inscrire(QStringLiteral("equi"),
           [] { return new FenetreProvisoire(QStringLiteral("equi"), QStringLiteral("Feuille de match")); });
  inscrire(QStringLiteral("infosys"),
           [] { return new FenetreProvisoire(QStringLiteral("infosys"), QStringLiteral("Vérification du système")); });
  inscrire(QStringLiteral("Apropos"),
           [] { return new FenetreProvisoire(QStringLiteral("Apropos"), QStringLiteral("A propos de BRALO-II")); });
  inscrire(QStringLiteral("Cale"), [] { return new FenetreProvisoire(QStringLiteral("Cale"), QStringLiteral("Calendrier")); });
  // buteursequipe asks for this exact name and shows nothing unless the window it gets is also a
  // FenetreButeurs, so a class registered here must implement that interface.
  inscrire(QStringLiteral("clbut"),
           [] { return new FenetreProvisoire(QStringLiteral("clbut"), QStringLiteral("Buteurs de l'équipe")); });
  inscriregrilles();
  inscrireclassement();
}
