#include "core/fin.h"

#include <cstdio>
#include <unistd.h>

#include "core/globales.h"
#include "core/verrouchampionnat.h"

void finprogramme(int code) {
  for (auto& f : G().fichiers) f.fermer();
  verrouchampionnat::lacher();
  std::fflush(nullptr);
  // Called from an event handler, the application and Qt's own threads (the
  // window system's events, D-Bus) still running: the static destructors of
  // exit() would tear down what those threads use. What must reach the disk
  // is written and closed above.
  ::_exit(code);
}
