/*
 * Moves a goals record between its fields and 2431 bytes at p, both directions walking the fields
 * in one order so they stay matched.
 */
#include "core/butrec.h"

#include "core/champs.h"

namespace {
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.texte(r.lieu, 1);
  f.textes(r.buteurs, 25);
  f.nombres(r.minutes);
  f.nombres(r.natures);
  f.textes(r.origines, 25);
  f.textes(r.passeurs, 25);
  f.nombres(r.reserve);
}
}  // namespace

void ButRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void ButRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
