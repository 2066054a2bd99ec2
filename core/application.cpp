#include "core/application.h"

#include <QWidget>
#include <exception>
#include <utility>

#include "socle/erreur.h"
#include "core/messages.h"

namespace {

// The object names of the receiver and of its window (that of its nearest widget).
std::pair<QString, QString> nomsdestinataire(const QObject* destinataire) {
  const QObject* o = destinataire;
  while (o && !o->isWidgetType()) o = o->parent();
  const QString fenetre = o ? static_cast<const QWidget*>(o)->window()->objectName() : QString();
  return {destinataire ? destinataire->objectName() : QString(), fenetre};
}

QString libelle(const std::pair<QString, QString>& noms) {
  return QStringLiteral("\"%1\" de %2.").arg(noms.first, noms.second);
}

}  // namespace

bool Application::notify(QObject* destinataire, QEvent* evenement) {
  // Taken before delivery: a handler may delete the receiver before it throws.
  const std::pair<QString, QString> noms = nomsdestinataire(destinataire);
  try {
    return QApplication::notify(destinataire, evenement);
  } catch (const std::exception& e) {
    erreurprocedure(libelle(noms), e);
  } catch (...) {
    erreurprocedure(libelle(noms), erreurs::erreurInterne);
  }
  return true;
}
