#include "socle/ecritures.h"

#include <QHash>
#include <QList>

#include "socle/chemins.h"

namespace {

QList<ecritures::Observateur>& observateursecritures() {
  static QList<ecritures::Observateur> o;
  return o;
}

// By absolute path: the file as this run's last write left it (none: removed or renamed away).
QHash<QString, std::optional<Empreinte>>& ecrituresdecetteexecution() {
  static QHash<QString, std::optional<Empreinte>> e;
  return e;
}

}  // namespace

namespace ecritures {

void observer(Observateur o) {
  if (o && !observateursecritures().contains(o)) observateursecritures().append(o);
}

void notifierecriture(const QString& chemin, int enregistrement) {
  if (!chemin.isEmpty()) ecrituresdecetteexecution().insert(chemins::absolu(chemin), empreintefichier(chemin));
  const QList<Observateur> o = observateursecritures();  // one may add another
  for (Observateur f : o) f(chemin, enregistrement);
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
