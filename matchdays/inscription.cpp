#include "matchdays/inscription.h"

#include "core/fenetres.h"
#include "matchdays/jx.h"

void inscrirejournees() {
  fenetres::inscrire(QStringLiteral("jx"), [] { return new jx; });
  const std::pair<const char*, const char*> attendues[] = {
      {"equi", "Feuille de match"}, {"Cale", "Calendrier"}};
  for (const auto& [nom, intitule] : attendues)
    fenetres::inscrireprovisoire(QString::fromLatin1(nom), QString::fromUtf8(intitule));
}
