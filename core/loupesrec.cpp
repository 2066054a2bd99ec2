/*
 * Reads and writes one match day's lines through one field list: 100 names of 25 bytes, then 100
 * minutes and 100 actions of 2 bytes, 2900 in all.
 */
#include "core/loupesrec.h"

#include "core/champs.h"

namespace {
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.textes(r.joueurs, 25);
  f.nombres(r.minutes);
  f.nombres(r.actions);
}
}  // namespace

void LoupesRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void LoupesRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
