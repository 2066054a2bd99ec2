#include "matchdays/inscription.h"

#include "core/fenetres.h"
#include "matchdays/jx.h"

void inscrirejournees() {
  fenetres::inscrire(QStringLiteral("jx"), [] { return new jx; });
  const std::pair<const char*, const char*> attendues[] = {
      {"FCLASS", "Classement général"},        {"butj", "Buteurs de la journée"},
      {"classbut", "Classement des buteurs"},  {"jox", "Effectif de l'équipe"},
      {"equi", "Feuille de match"},            {"tridi", "Tris divers"},
      {"remis", "Bilan et parcours de l'équipe"}, {"agenc", "Impression de la journée"},
      {"config2", "Configuration de la grille"},
      {"triclassg", "Paramètres généraux du classement"}};
  for (const auto& [nom, intitule] : attendues)
    fenetres::inscrireprovisoire(QString::fromLatin1(nom), QString::fromUtf8(intitule));
}
