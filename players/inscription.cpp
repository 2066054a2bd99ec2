#include "players/inscription.h"

#include "core/fenetres.h"
#include "players/jox.h"

void inscrirejoueurs() {
  fenetres::inscrire(QStringLiteral("jox"), [] { return new jox; });
  const std::pair<const char*, const char*> attendues[] = {{"cotis", "Cotisations et licences"},
                                                           {"ftxt", "Fichier texte du joueur"},
                                                           {"carriere", "Carrières des joueurs"},
                                                           {"eff", "Effectif de l'équipe"}};
  for (const auto& [nom, intitule] : attendues)
    fenetres::inscrireprovisoire(QString::fromLatin1(nom), QString::fromUtf8(intitule));
}
