/*
 * Turns a match sheet into its fixed-length disk record and back, one shared field walk serving
 * both directions so they cannot drift apart.
 */
#include "core/equiprec.h"

#include "core/champs.h"

namespace {
// One list of the fields in disk order, for reading and writing alike.
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.nombres(r.dossardstitulaires);
  f.textes(r.titulaires, 25);
  f.nombres(r.notestitulaires);
  f.nombres(r.dossardsremplacants);
  f.textes(r.remplacants, 25);
  f.textes(r.sortants, 25);
  f.textes(r.codessortie, 1);
  f.textes(r.motifssortie, 25);
  f.nombres(r.minutessortie);
  f.textes(r.entrants, 25);
  f.nombres(r.notesentrants);
  f.textes(r.avertis, 25);
  f.nombres(r.minutesavertissement);
  f.textes(r.motifsavertissement, 25);
  f.textes(r.infosmatch, 25);
  f.nombres(r.valeursmatch);
  f.nombres(r.compteursmatch);
  // The widths before this text add up to 4173 bytes; its 400 bring the record to longueur, 4573.
  f.texte(r.commentaire, 400);
}
}  // namespace

// Only a pointer is passed, so the caller must supply a whole record of longueur bytes.
void EquipRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void EquipRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}

void EquipRec::vider() {
  *this = EquipRec();
  // Must follow the reset, which zeroes these numbers too.
  for (int i = 0; i < 15; ++i) dossardstitulaires[size_t(i)] = int16_t(i + 1);
  for (int j = 0; j < 10; ++j) dossardsremplacants[size_t(j)] = int16_t(16 + j);
}
