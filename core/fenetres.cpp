#include "core/fenetres.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "core/catalogue.h"
#include "platform/ui/dialogues.h"

namespace fenetres {
namespace {

struct Registre {
  QHash<QString, Fabrique> fabriques;
  QHash<QString, QPointer<QWidget>> chargees;
  bool catalogue = false;
};

Registre& registre() {
  static Registre r;
  if (!r.catalogue) {
    r.catalogue = true;
    inscrirecatalogue();
  }
  return r;
}

}  // namespace

void inscrire(const QString& nom, Fabrique fabrique) { registre().fabriques.insert(nom, std::move(fabrique)); }

bool estinscrite(const QString& nom) { return registre().fabriques.contains(nom); }

QWidget* trouver(const QString& nom) {
  Registre& r = registre();
  auto it = r.chargees.find(nom);
  if (it == r.chargees.end()) return nullptr;
  if (!*it) {
    r.chargees.erase(it);
    return nullptr;
  }
  return it->data();
}

bool estchargee(const QString& nom) { return trouver(nom) != nullptr; }

QWidget* charger(const QString& nom) {
  if (QWidget* w = trouver(nom)) return w;
  Registre& r = registre();
  const auto f = r.fabriques.constFind(nom);
  if (f == r.fabriques.constEnd()) return nullptr;
  QWidget* w = (*f)();
  if (!w) return nullptr;
  if (w->objectName().isEmpty()) w->setObjectName(nom);
  r.chargees.insert(nom, w);
  return w;
}

QWidget* afficher(const QString& nom) {
  QWidget* w = charger(nom);
  if (!w) return nullptr;
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

int affichermodal(const QString& nom) {
  QWidget* w = charger(nom);
  auto* d = qobject_cast<QDialog*>(w);
  if (!d) return 0;
  return ui::executerModal(d);
}

void decharger(const QString& nom) {
  QPointer<QWidget> w = trouver(nom);
  if (!w) return;
  if (!w->close()) return;  // its close handler kept it loaded
  registre().chargees.remove(nom);
  if (w) {
    w->hide();
    w->deleteLater();
  }
}

QStringList chargees() {
  QStringList noms;
  const auto cles = registre().chargees.keys();
  for (const QString& n : cles)
    if (trouver(n)) noms << n;
  return noms;
}

}  // namespace fenetres

void fermerfenetres() {
  static const QStringList gardees = {QStringLiteral("texture"), QStringLiteral("frmForm"), QStringLiteral("jx")};
  for (const QString& nom : fenetres::chargees())
    if (!gardees.contains(nom)) fenetres::decharger(nom);
}
