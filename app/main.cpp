#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/catalogue.h"
#include "core/astuces.h"
#include "core/demarrage.h"
#include "core/traductions.h"
#include "platform/ui/polices.h"

// Run before any library's initialiser, as soon as the libraries are linked:
// the font configuration is read meanwhile on its thread.
extern "C" {
static void avantbibliotheques(int, char**, char**) { polices::prechargerenfond(); }
__attribute__((section(".preinit_array"), used)) static void (*const preinitialisation)(int, char**, char**) =
    avantbibliotheques;
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  polices::prechargerapresapplication(policesastuces());
  // French whatever the session's language: dates, numbers and Qt's own dialogs.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  // No display name: Qt on X11 would append it to every caption the windows set themselves.
  inscrirecatalogue();
  if (!Main()) return 1;
  // The install's check: once the loop runs, the windows shown are told and the program ends.
  if (qEnvironmentVariableIsSet("BRALO_ESSAI_DEMARRAGE"))
    QTimer::singleShot(0, &app, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) std::printf("fenetre\t%s\n", qPrintable(w->windowTitle()));
      std::fflush(stdout);
      std::_Exit(0);
    });
  return app.exec();
}
