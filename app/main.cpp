#include <QLocale>

#include "app/catalogue.h"
#include "app/premierepeinture.h"
#include "core/application.h"
#include "core/astuces.h"
#include "core/demarrage.h"
#include "core/finsession.h"
#include "core/installation.h"
#include "core/traductions.h"
#include "platform/session/signauxfin.h"
#include "platform/ui/polices.h"

// Run before any library's initialiser, as soon as the libraries are linked:
// the font configuration is read meanwhile on its thread. A write past the
// file-size limit fails from the first one on (the font cache's, the data
// files copied at the first start), where it would end the program.
extern "C" {
static void avantbibliotheques(int, char**, char**) {
  signauxfin::installertaille();
  polices::prechargerenfond();
}
__attribute__((section(".preinit_array"), used)) static void (*const preinitialisation)(int, char**, char**) =
    avantbibliotheques;
}

int main(int argc, char* argv[]) {
  Application app(argc, argv);
  // Before the start: a logout during its windows closes them.
  finsession::installer();
  armerpremierepeinture();
  polices::prechargerapresapplication(policesastuces());
  // French whatever the session's language: dates, numbers and Qt's own dialogs.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  // No display name: Qt on X11 would append it to every caption the windows set themselves.
  inscrirecatalogue();
  if (!Main()) return signauxfin::demandee() ? 0 : 1;  // a start the session ended is no failure
  signauxfin::boucleprincipale();
  return app.exec();
}
