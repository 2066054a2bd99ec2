#include "standings/inscription.h"

#include "core/fenetres.h"
#include "core/provisoire.h"
#include "standings/classmult.h"
#include "standings/fclass.h"

void inscrireclassement() {
  using fenetres::inscrire;
  inscrire(QStringLiteral("FCLASS"), [] { return new FCLASS; });
  inscrire(QStringLiteral("classmult"), [] { return new classmult; });
  const std::pair<const char*, const char*> attendues[] = {{"triclassg", "Paramètres généraux du classement"},
                                                           {"imprit", "Impression"},
                                                           {"clbut", "Buteurs de l'équipe"}};
  for (const auto& [nom, intitule] : attendues) {
    const QString n = QString::fromLatin1(nom);
    if (!fenetres::estinscrite(n))
      inscrire(n, [n, t = QString::fromUtf8(intitule)] { return new FenetreProvisoire(n, t); });
  }
}
