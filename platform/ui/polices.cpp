#include "platform/ui/polices.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <thread>

namespace polices {

namespace {

std::thread& fil() {
  static std::thread t;
  return t;
}

}  // namespace

void attendre() {
  if (fil().joinable()) fil().join();
}

void prechargerenfond() {
  if (fil().joinable()) return;
  // A configuration made meanwhile by Qt itself simply wins: fontconfig keeps one.
  fil() = std::thread([] { FcInit(); });
  // The font database may be torn down at exit: the thread is done by then.
  std::atexit(attendre);
}

}  // namespace polices
