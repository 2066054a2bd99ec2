// Test main: a headless application with the program's windows registered,
// the French locale and Qt's French texts, and private application and
// settings folders for the whole run.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "core/traductions.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir xdg;
  qputenv("XDG_DATA_HOME", (xdg.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (xdg.path() + "/config").toUtf8());
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QApplication app(argc, argv);
  chargertraductions();
  inscrirecatalogue();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
