#include "socle/ecritures.h"

#include <QHash>

#include "socle/chemins.h"

namespace {

ecritures::Observateur observateurecritures = nullptr;

// By absolute path: the file as this run's last write left it (none: removed or renamed away).
QHash<QString, std::optional<Empreinte>>& ecrituresdecetteexecution() {
  static QHash<QString, std::optional<Empreinte>> e;
  return e;
}

}  // namespace

namespace ecritures {

void observer(Observateur o) { observateurecritures = o; }

void notifierecriture(const QString& chemin, int enregistrement) {
  if (!chemin.isEmpty()) ecrituresdecetteexecution().insert(chemins::absolu(chemin), empreintefichier(chemin));
  if (observateurecritures) observateurecritures(chemin, enregistrement);
}

bool inchange(const QString& chemin, const std::optional<Empreinte>& lu) {
  const std::optional<Empreinte> maintenant = empreintefichier(chemin);
  if (maintenant == lu) return true;
  // A missing file made empty since holds nothing to lose (an opening for writing makes it).
  if (!lu && maintenant && maintenant->taille == 0) return true;
  const auto it = ecrituresdecetteexecution().constFind(chemins::absolu(chemin));
  return it != ecrituresdecetteexecution().cend() && *it == maintenant;
}

}  // namespace ecritures
