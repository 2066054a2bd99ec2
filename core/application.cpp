#include "core/application.h"

#include <QWidget>
#include <exception>
#include <utility>

#include "socle/erreur.h"
#include "core/messages.h"
#include "platform/session/signauxfin.h"
#include "platform/ui/molette.h"
#include "platform/ui/polices.h"

namespace {

// The object names of the receiver and of its window (that of its nearest widget).
std::pair<QString, QString> nomsdestinataire(const QObject* destinataire) {
  const QObject* o = destinataire;
  // Bounded: the net must hold whatever the objects' parents are.
  for (int n = 0; o && !o->isWidgetType() && n < 64; ++n) o = o->parent();
  if (o && !o->isWidgetType()) o = nullptr;
  const QString fenetre = o ? static_cast<const QWidget*>(o)->window()->objectName() : QString();
  return {destinataire ? destinataire->objectName() : QString(), fenetre};
}

QString libelle(const std::pair<QString, QString>& noms) {
  return QStringLiteral("\"%1\" de %2.").arg(noms.first, noms.second);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { polices::substituer(); }

bool Application::notify(QObject* destinataire, QEvent* evenement) {
  // Taken before delivery: a handler may delete the receiver before it throws.
  const std::pair<QString, QString> noms = nomsdestinataire(destinataire);
  // Every event passes here: the end of the session knows whether a command runs.
  const signauxfin::Livraison livraison;
  try {
    // Before Qt gives a control the focus for the wheel.
    if (molette::detourner(destinataire, evenement)) return true;
    return QApplication::notify(destinataire, evenement);
  } catch (const std::exception& e) {
    erreurprocedure(libelle(noms), e);
  } catch (...) {
    erreurprocedure(libelle(noms), erreurs::erreurInterne);
  }
  return true;
}
