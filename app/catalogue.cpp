/*
 * Gathers the registration of fifteen subsystems behind one call, so that main.cpp and
 * bench/premiers.cpp include a single header; a new subsystem needs both its include and its call
 * here.
 */
#include "app/catalogue.h"

#include "championships/inscription.h"
#include "championshipstats/inscription.h"
#include "club/inscription.h"
#include "clubadmin/inscription.h"
#include "core/inscription.h"
#include "gridservices/inscription.h"
#include "matchdays/inscription.h"
#include "matchsheets/inscription.h"
#include "players/inscription.h"
#include "scorers/inscription.h"
#include "squad/inscription.h"
#include "standings/inscription.h"
#include "teamstats/inscription.h"
#include "training/inscription.h"
#include "welcome/inscription.h"

// main() runs this before Main(), so the names are known when the start needs them.
void inscrirecatalogue() {
  inscrirecore();
  inscriregrilles();
  inscrirechampionnats();
  inscrirejournees();
  inscrireclassement();
  inscrirebuteurs();
  inscrirefeuilles();
  inscrirejoueurs();
  inscrireeffectif();
  inscrirestatistiqueschampionnat();
  inscrirestatistiquesequipe();
  inscrireclub();
  inscrireadministrationclub();
  inscrireentrainements();
  inscrireaccueil();
}
