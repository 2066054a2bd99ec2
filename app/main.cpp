#include <QApplication>

#include "app/catalogue.h"
#include "core/demarrage.h"
#include "core/traductions.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  // No display name: Qt on X11 would append it to every caption the windows set themselves.
  inscrirecatalogue();
  Main();
  return app.exec();
}
