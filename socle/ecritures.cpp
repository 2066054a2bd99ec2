#include "socle/ecritures.h"

#include <QHash>
#include <QList>

#include "socle/chemins.h"

namespace {

QList<ecritures::Observateur>& observateursecritures() {
  static QList<ecritures::Observateur> o;
  return o;
}

// By absolute path: the file as this run's last write left it (no stamp: removed or renamed away).
QHash<QString, Releve>& ecrituresdecetteexecution() {
  static QHash<QString, Releve> e;
  return e;
}

void retenir(const QString& chemin, Releve laissee) {
  if (chemin.isEmpty()) return;
  Releve& l = ecrituresdecetteexecution()[chemins::absolu(chemin)];
  // A record written over a file this run replaced keeps the digest only while the stamp stays.
  if (laissee.condense.isEmpty() && laissee.empreinte && laissee.empreinte == l.empreinte) laissee.condense = l.condense;
  l = std::move(laissee);
}

}  // namespace

namespace ecritures {

void observer(Observateur o) {
  if (o && !observateursecritures().contains(o)) observateursecritures().append(o);
}

void notifierecriture(const QString& chemin, int enregistrement) {
  notifierecriture(chemin, enregistrement, Releve{empreintefichier(chemin), {}});
}

void notifierecriture(const QString& chemin, int enregistrement, const Releve& laissee) {
  retenir(chemin, laissee);
  const QList<Observateur> o = observateursecritures();  // one may add another
  for (Observateur f : o) f(chemin, enregistrement);
}

std::optional<Releve> laissee(const QString& chemin) {
  const auto it = ecrituresdecetteexecution().constFind(chemins::absolu(chemin));
  if (it == ecrituresdecetteexecution().cend()) return std::nullopt;
  return *it;
}

bool inchange(const QString& chemin, const Releve& lu) {
  const std::optional<Empreinte> maintenant = empreintefichier(chemin);
  if (maintenant == lu.empreinte) return true;
  // A missing file made empty since holds nothing to lose (an opening for writing makes it).
  if (!lu.empreinte && maintenant && maintenant->taille == 0) return true;
  const std::optional<Releve> propre = laissee(chemin);
  if (propre && propre->empreinte == maintenant) return true;
  // Stamped anew (another copy's save of the same bytes): the bytes tell.
  const bool condenselu = lu.empreinte && !lu.condense.isEmpty();
  const bool condensepropre = propre && propre->empreinte && !propre->condense.isEmpty();
  if (!maintenant || (!condenselu && !condensepropre)) return false;
  const Releve l = releve(chemin);
  if (l.condense.isEmpty()) return false;
  return (condenselu && l.condense == lu.condense) || (condensepropre && l.condense == propre->condense);
}

}  // namespace ecritures
