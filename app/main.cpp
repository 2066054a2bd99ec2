#include <QApplication>
#include <QLocale>

#include "app/catalogue.h"
#include "core/demarrage.h"
#include "core/traductions.h"
#include "platform/ui/polices.h"

int main(int argc, char* argv[]) {
  polices::prechargerenfond();
  QApplication app(argc, argv);
  polices::prechargerapresapplication();
  // French whatever the session's language: dates, numbers and Qt's own dialogs.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  // No display name: Qt on X11 would append it to every caption the windows set themselves.
  inscrirecatalogue();
  if (!Main()) return 1;
  return app.exec();
}
