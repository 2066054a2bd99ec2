#include <QApplication>

#include "app/catalogue.h"
#include "core/demarrage.h"
#include "core/traductions.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  QApplication::setApplicationDisplayName(QStringLiteral("BRALO-II"));
  inscrirecatalogue();
  Main();
  return app.exec();
}
