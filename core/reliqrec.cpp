/*
 * Reads and writes the record through one field walk, so both directions share the same order.
 */
#include "core/reliqrec.h"

#include "core/champs.h"

namespace {
// 22 + 20 + 20 + 200 + 300 + 10 bytes make the 572 of longueur.
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.nombres(r.cadre);
  f.nombres(r.couleurs);
  f.nombres(r.couleurslegende);
  f.textes(r.textescourts, 40);
  f.textes(r.textes, 100);
  f.nombres(r.style);
}
}  // namespace

void ReliqRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void ReliqRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
