#include "gridservices/fenetregrille.h"

#include "core/fenetres.h"
#include "core/globales.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"

namespace cyclegrilles {

bool charger(int16_t ecran, const std::vector<Disposition>& grilles) {
  bool lues = true;
  for (const Disposition& d : grilles) {
    if (d.fichier) lues = chargergrille(*d.grille, chemingrille(d.fichier())) && lues;
    optionsfeuille(*d.grille);
  }
  ecran::marquer(ecran, false);
  return lues;
}

void fermer(int16_t ecran, const std::vector<Disposition>& grilles) {
  bool question = false;
  for (const Disposition& d : grilles) {
    // What is still in a cell's editor belongs to the layout asked about.
    d.grille->validerEdition();
    question = question || (d.fichier && !d.parlafenetre);
  }
  if (!question || ecran < 0) return;
  G().numecran = ecran;
  if (!demandersauvergrille()) return;
  for (const Disposition& d : grilles)
    if (d.fichier && !d.parlafenetre) enregistrergrille(*d.grille, d.gauche, d.haut, d.fichier());
}

void imprimer(Grille* g, const std::function<void(QWidget*)>& reglage, const QString& fenetre) {
  Globales& gl = G();
  const QPointer<Grille> avant = gl.grilleactive;
  gl.grilleactive = g;
  if (reglage)
    if (QWidget* imprit = fenetres::charger(QStringLiteral("imprit"))) reglage(imprit);
  fenetres::affichermodal(fenetre);
  // The print set-up that was set for a preview goes with it: kept, it would hand
  // the next print the sheet and settings of this preview. (It is modal: no print
  // of the user's own is open behind.)
  if (reglage && fenetre != QLatin1String("imprit")) fenetres::decharger(QStringLiteral("imprit"));
  // The window printed from may have closed meanwhile: a grid gone is never handed back.
  G().grilleactive = avant;
}

void configurer(Grille* g, bool modal) {
  G().grilleactive = g;
  if (modal) fenetres::affichermodal(QStringLiteral("config2"));
  else fenetres::afficher(QStringLiteral("config2"));
}

}  // namespace cyclegrilles
