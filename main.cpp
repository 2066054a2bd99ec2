/*
 * Starts Qt, loads the translations, then stores the current folder in G() before Main() and the
 * event loop run.
 */
#include <QApplication>
#include <QDir>

#include "core/demarrage.h"
#include "core/globales.h"
#include "core/traductions.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  QApplication::setApplicationDisplayName(QStringLiteral("BRALO-II"));
  G().repertoirecourant = QDir::currentPath();
  Main();
  return app.exec();
}
