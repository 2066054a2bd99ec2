/*
 * Carries out the shared work of grid windows: loading layouts, saving them at closing, printing
 * and configuring. The window's list of Disposition drives loading and closing, while printing and
 * configuring pass their grid through the global grilleactive. A print restores the previous grid
 * when its session ends; configuring leaves the new one in place.
 */
#include "gridservices/fenetregrille.h"


#include "core/fenetres.h"
#include "core/globales.h"
#include "gridservices/apercu.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"

namespace cyclegrilles {

bool charger(int16_t ecran, const std::vector<Disposition>& grilles) {
  bool lues = true;
  for (const Disposition& d : grilles) {
    // The load stands before && lues so that one failed file does not keep the following ones from
    // being read.
    if (d.fichier) lues = chargergrille(*d.grille, chemingrille(d.fichier())) && lues;
    optionsfeuille(*d.grille);
  }
  ecran::marquer(ecran, false);
  return lues;
}

void fermer(int16_t ecran, const std::vector<Disposition>& grilles) {
  // The window base has ended the grids' edits and made numecran the window's.
  bool question = false;
  for (const Disposition& d : grilles) question = question || (d.fichier && !d.parlafenetre);
  if (!question || ecran < 0) return;
  if (!demandersauvergrille()) return;
  // The file name is computed again here, so a name that depends on the window's state is the one
  // valid at closing.
  for (const Disposition& d : grilles)
    if (d.fichier && !d.parlafenetre) enregistrergrille(*d.grille, d.gauche, d.haut, d.fichier());
}

SeanceImpression::SeanceImpression(Grille* g, const TextesImpression& textes,
                                   const std::function<void(QWidget*)>& reglage) {
  fenetres::decharger(QStringLiteral("imprit"));
  Globales& gl = G();
  // Before imprit loads: it reads them only then.
  gl.titreimpr = textes.titre;
  gl.champimpr = textes.champ;
  gl.soustitreimpr = textes.soustitre;
  avant_ = gl.grilleactive;
  gl.grilleactive = g;
  if (reglage) {
    imprit_ = fenetres::charger(QStringLiteral("imprit"));
    if (imprit_) reglage(imprit_);
  }
}

SeanceImpression::~SeanceImpression() {
  // An exception leaving a destructor would end the program; catching it also lets grilleactive be
  // restored below.
  try {
    fenetres::decharger(QStringLiteral("imprit"));
  } catch (...) {
    // Its closing failed: the set-up stays loaded, and the next print's start unloads it.
  }
  G().grilleactive = avant_;
}

void imprimer(Grille* g, const TextesImpression& textes, const std::function<void(QWidget*)>& reglage,
              const QString& fenetre) {
  // The session must be a named local: it lasts until the modal window returns, and is undone even
  // if showing it throws.
  const SeanceImpression seance(g, textes, reglage);
  if (fenetre == QStringLiteral("apercu")) apercevoir();
  else fenetres::affichermodal(fenetre);
}

void configurer(Grille* g, bool modal) {
  G().grilleactive = g;
  if (modal) fenetres::affichermodal(QStringLiteral("config2"));
  else fenetres::afficher(QStringLiteral("config2"));
}

}  // namespace cyclegrilles
