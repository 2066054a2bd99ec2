// Test main: a headless application (on the window system a test script
// names in BRALO_ESSAI_PLATEFORME) with the program's windows registered,
// the French locale and Qt's French texts, a desktop-sized screen, private
// application and settings folders for each test, and no box left waiting for
// a click. The process works in an empty folder of its own, and a test after
// which that folder holds anything fails: nothing may be written against the
// working folder.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "app/catalogue.h"
#include "core/application.h"
#include "core/traductions.h"
#include "platform/ui/ecran.h"
#include "support/repondeur.h"

namespace {

class DossierDeTravailVide : public ::testing::EmptyTestEventListener {
 public:
  explicit DossierDeTravailVide(QString dossier) : dossier_(std::move(dossier)) {}

  void OnTestEnd(const ::testing::TestInfo&) override {
    QDir d(dossier_);
    const QStringList laisses = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (laisses.isEmpty()) return;
    ADD_FAILURE() << "written in the working folder: " << laisses.join(QStringLiteral(", ")).toStdString();
    // The next test starts clean.
    for (const QString& e : laisses) {
      const QFileInfo i(d.filePath(e));
      if (i.isDir() && !i.isSymLink())
        QDir(i.filePath()).removeRecursively();
      else
        d.remove(e);
    }
  }

 private:
  QString dossier_;
};

// Each test starts as in a fresh process, whatever ran before it: it gets
// application and settings folders of its own (a file that one test leaves
// there is no state for the next), and the windows an earlier test unloaded
// and those it left open are gone, not waiting for an event loop to delete
// them with their shortcuts, timers and state still alive.
class EssaiCommeSeul : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    // The offscreen screen is 800 x 600; windows that tests size for a desktop
    // are laid out on one, unless a test names a screen of its own.
    ui::simulerecran(QSize(1920, 1200));
    oublierfin();
    xdg_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", (xdg_->path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (xdg_->path() + "/config").toUtf8());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    // A window a test left open (a modal the responder answered without
    // closing it, a shared chart window) would be reused with its state.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget()) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    xdg_.reset();
  }

 private:
  // A test process never runs the application's loop, so an exit that an
  // earlier test asked for (the access code refused, the last window closed)
  // stays pending and ends at once every modal box, menu and drag of the
  // tests after it. Running the loop for one turn clears it.
  static void oublierfin() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }

  std::unique_ptr<QTemporaryDir> xdg_;
};

}  // namespace

int main(int argc, char** argv) {
  // A real window system only where a test script asks for one (the desktop's placement).
  const QByteArray plateforme = qgetenv("BRALO_ESSAI_PLATEFORME");
  qputenv("QT_QPA_PLATFORM", plateforme.isEmpty() ? QByteArray("offscreen") : plateforme);
  QTemporaryDir xdg;
  qputenv("XDG_DATA_HOME", (xdg.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (xdg.path() + "/config").toUtf8());
  QTemporaryDir travail;
  if (!travail.isValid() || !QDir::setCurrent(travail.path())) return 2;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  Application app(argc, argv);
  chargertraductions();
  inscrirecatalogue();
  // A box that no test scripted fails its test and answers Cancel, instead of
  // waiting for a click that never comes.
  RepondeurScripte aucuneboite;
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EssaiCommeSeul);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DossierDeTravailVide(travail.path()));
  return RUN_ALL_TESTS();
}
