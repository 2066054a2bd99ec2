#include "platform/ui/polices.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QFontDatabase>
#include <QImageReader>

#include <cstdlib>
#include <future>
#include <thread>

namespace polices {

namespace {

struct Fils {
  std::thread configuration, qt;
  std::promise<void> promesse;
  std::shared_future<void> chargee;
};

Fils& fils() {
  static Fils f;
  return f;
}

void chargerconfiguration() {
  if (FcConfig* c = configurationsysteme()) {
    // The current configuration takes a reference of its own.
    const bool faite = FcConfigSetCurrent(c);
    FcConfigDestroy(c);
    if (faite) return;
  }
  FcInit();
}

void finirqt() {
  if (fils().qt.joinable()) fils().qt.join();
}

// The font database and the readers may be torn down at exit: the threads are done by then.
void finir() {
  finirqt();
  if (fils().configuration.joinable()) fils().configuration.join();
}

// The first polish of a widget comes before anything of it measures or draws a text.
class PremierPolissage : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Polish) {
      attendre();
      qApp->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

FcConfig* configurationsysteme() {
#if FC_VERSION >= 21400
  FcConfig* c = FcConfigCreate();
  if (c && FcConfigParseAndLoad(c, nullptr, FcTrue) && FcConfigBuildFonts(c)) return c;
  if (c) FcConfigDestroy(c);
#endif
  return nullptr;
}

void attendre() {
  if (fils().chargee.valid()) fils().chargee.wait();
}

void prechargerenfond() {
  Fils& f = fils();
  if (f.configuration.joinable()) return;
  f.chargee = f.promesse.get_future().share();
  f.configuration = std::thread([] {
    chargerconfiguration();
    fils().promesse.set_value();
  });
  std::atexit(finir);
}

void prechargerapresapplication() {
  Fils& f = fils();
  if (f.qt.joinable() || !qApp) return;
  qApp->installEventFilter(new PremierPolissage(qApp));
  f.qt = std::thread([chargee = f.chargee] {
    // The first picture read lists the readers' plugins and, its format named,
    // loads each to ask whether it reads it: the first window's icons would wait.
    QBuffer vide;
    vide.open(QIODevice::ReadOnly);
    QImageReader(&vide, "png").canRead();
    if (chargee.valid()) chargee.wait();
    // The list is shared by every thread: the first window finds it made. (Its
    // fonts are not: Qt keeps each thread's font engines apart.)
    QFontDatabase::families();
  });
  // Before the application tears down the font database.
  qAddPostRoutine(finirqt);
}

}  // namespace polices
