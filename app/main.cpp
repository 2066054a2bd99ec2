#include <QApplication>
#include <QLocale>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/catalogue.h"
#include "core/astuces.h"
#include "core/demarrage.h"
#include "core/installation.h"
#include "core/traductions.h"
#include "platform/ui/polices.h"

// Run before any library's initialiser, as soon as the libraries are linked:
// the font configuration is read meanwhile on its thread.
extern "C" {
static void avantbibliotheques(int, char**, char**) { polices::prechargerenfond(); }
__attribute__((section(".preinit_array"), used)) static void (*const preinitialisation)(int, char**, char**) =
    avantbibliotheques;
}

namespace {

class PremiereFenetre : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() && !vue_) {
      vue_ = true;
      QTimer::singleShot(0, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible()) std::printf("fenetre\t%s\n", qPrintable(w->windowTitle()));
        std::fflush(stdout);
        attendreinstallation();
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool vue_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  polices::prechargerapresapplication(policesastuces());
  // French whatever the session's language: dates, numbers and Qt's own dialogs.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  // No display name: Qt on X11 would append it to every caption the windows set themselves.
  inscrirecatalogue();
  // The install's check: once a first window is up and the loop has run, the windows shown are told and the program ends.
  if (qEnvironmentVariableIsSet("BRALO_ESSAI_DEMARRAGE")) app.installEventFilter(new PremiereFenetre(&app));
  if (!Main()) return 1;
  return app.exec();
}
