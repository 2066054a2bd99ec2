#include <QApplication>
#include <QDir>

#include "app/catalogue.h"
#include "core/demarrage.h"
#include "core/globales.h"
#include "core/traductions.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  // No display name: Qt on X11 would append it to every caption the windows set themselves.
  G().repertoirecourant = QDir::currentPath();
  inscrirecatalogue();
  Main();
  return app.exec();
}
