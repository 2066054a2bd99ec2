/*
 * Decodes and encodes a photo record by one shared walk over its fields, so reading and writing
 * keep the same order.
 */
#include "core/photorec.h"

#include "core/champs.h"

namespace {
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.texte(r.photo, 90);
  f.nombre(r.largeur);
  f.nombre(r.hauteur);
  f.nombre(r.etirer);
  f.nombre(r.haut);
  f.nombre(r.gauche);
}
}  // namespace

void PhotoRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void PhotoRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
