#include "matchdays/inscription.h"

#include "core/fenetres.h"
#include "core/provisoire.h"

void inscrirejournees() {
  const std::pair<const char*, const char*> attendues[] = {
      {"FCLASS", "Classement général"},        {"butj", "Buteurs de la journée"},
      {"classbut", "Classement des buteurs"},  {"jox", "Effectif de l'équipe"},
      {"equi", "Feuille de match"},            {"tridi", "Tris divers"},
      {"remis", "Bilan et parcours de l'équipe"}, {"agenc", "Impression de la journée"},
      {"config2", "Configuration de la grille"}, {"Cale", "Calendrier"},
      {"triclassg", "Paramètres généraux du classement"}};
  for (const auto& [nom, intitule] : attendues) {
    const QString n = QString::fromLatin1(nom);
    if (!fenetres::estinscrite(n))
      fenetres::inscrire(n, [n, t = QString::fromUtf8(intitule)] { return new FenetreProvisoire(n, t); });
  }
}
