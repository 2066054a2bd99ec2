#include "platform/ui/polices.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>

#include <pthread.h>
#include <sched.h>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace polices {

namespace {

// One thread: on two cores a second one would take turns with the main thread.
struct Fil {
  std::thread fil;
  std::promise<void> promesse;
  std::shared_future<void> chargee;
  std::promise<bool> application;
  bool applicationdite = false;
  QList<QFont> premieres;
  cpu_set_t coeurs;
  bool restreint = false;
};

Fil& fil() {
  static Fil f;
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

void direapplication(bool existe) {
  Fil& f = fil();
  if (f.applicationdite) return;
  f.applicationdite = true;
  f.application.set_value(existe);
}

// The font database may be torn down at exit: the thread is done by then.
void finir() {
  direapplication(false);
  if (fil().fil.joinable()) fil().fil.join();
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

void travailler(std::future<bool> application, int coeurprincipal) {
  Fil& f = fil();
  // Off the main thread's core while both work: sharing it, the two would take turns.
  if (f.restreint) {
    cpu_set_t autres = f.coeurs;
    CPU_CLR(coeurprincipal, &autres);
    sched_setaffinity(0, sizeof autres, &autres);
  }
  chargerconfiguration();
  f.promesse.set_value();
  if (!application.get()) return;
  // Qt's list of fonts, and what Qt finds for the first window's families when
  // they are not installed: both are shared by every thread, where a font's
  // engine is not.
  QFontDatabase::families();
  for (const QFont& p : f.premieres) QFontMetrics(p).height();
}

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
  Fil& f = fil();
  if (!f.chargee.valid() || f.chargee.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
  // Waited for, it may take any core.
  if (f.restreint && f.fil.joinable()) pthread_setaffinity_np(f.fil.native_handle(), sizeof f.coeurs, &f.coeurs);
  f.chargee.wait();
}

void prechargerenfond() {
  Fil& f = fil();
  if (f.fil.joinable()) return;
  f.chargee = f.promesse.get_future().share();
  const int coeur = sched_getcpu();
  f.restreint = coeur >= 0 && sched_getaffinity(0, sizeof f.coeurs, &f.coeurs) == 0 && CPU_COUNT(&f.coeurs) > 1 &&
                CPU_ISSET(coeur, &f.coeurs);
  f.fil = std::thread(travailler, f.application.get_future(), coeur);
  std::atexit(finir);
}

void substituer() {
  // Its widths are close to those of Arial, of which Liberation Sans is the metric twin.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void prechargerapresapplication(const QList<QFont>& premieres) {
  Fil& f = fil();
  if (!qApp || f.applicationdite) return;
  qApp->installEventFilter(new PremierPolissage(qApp));
  f.premieres = premieres;
  direapplication(true);
  // Before the application tears down the font database.
  qAddPostRoutine(finir);
}

}  // namespace polices
