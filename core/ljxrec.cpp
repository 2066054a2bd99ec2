/*
 * Reads and writes a player's record through one field list, so both directions agree: 30 + 80 +
 * 120 + 25 bytes of text and a 4-byte number make 259.
 */
#include "core/ljxrec.h"

#include "core/champs.h"

namespace {
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.texte(r.joueur, 30);
  f.texte(r.championnat, 80);
  f.texte(r.dossier, 120);
  f.texte(r.equipe, 25);
  f.nombre(r.reserve);
}
}  // namespace

void LjxRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void LjxRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
