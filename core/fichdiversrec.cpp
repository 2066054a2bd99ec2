/*
 * Converts a record to and from its 87 bytes (25 + 12 + 12 + 6 + 30 + 2); both directions share
 * one field order, so their layouts cannot differ.
 */
#include "core/fichdiversrec.h"

#include "core/champs.h"

namespace {
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.texte(r.nomequipe, 25);
  f.nombres(r.systemejeu);
  f.nombres(r.reservelongs);
  f.nombres(r.reserveentiers);
  f.texte(r.reservetexte, 30);
  f.nombre(r.reservefin);
}
}  // namespace

void FichDiversRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void FichDiversRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
