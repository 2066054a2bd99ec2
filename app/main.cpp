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
  QApplication::setApplicationDisplayName(QStringLiteral("BRALO-II"));
  G().repertoirecourant = QDir::currentPath();
  inscrirecatalogue();
  Main();
  return app.exec();
}
