#include "core/fin.h"

#include <cstdio>
#include <cstdlib>

#include "core/globales.h"

void finprogramme(int code) {
  for (auto& f : G().fichiers) f.fermer();
  std::fflush(nullptr);
  std::exit(code);
}
