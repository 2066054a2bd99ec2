/*
 * Turns a player record's 1156 bytes into fields and back. Both directions run the struct's own
 * static parcourir, once over a Lecteur and once over an Ecrivain, so reading and writing follow
 * one field order.
 */
#include "core/joueursrec.h"

#include "core/champs.h"

namespace {
template <class Flux, class Rec>
void parcourir(Flux& f, Rec& r) {
  f.texte(r.nom, 25);
  f.texte(r.prenom, 25);
  f.texte(r.datenaissance, 10);
  f.texte(r.lieunaissance, 25);
  f.texte(r.auclubdepuis, 10);
  f.texte(r.poste, 25);
  f.texte(r.commentaire, 350);
  f.textes(r.zones, 25);
  f.textes(r.zonescourtes, 7);
  f.texte(r.categorie, 25);
  f.texte(r.nationalite, 25);
  f.texte(r.adresse, 32);
  f.texte(r.complementadresse, 25);
  f.texte(r.codepostal, 5);
  f.texte(r.ville, 30);
  f.texte(r.telephone, 20);
  f.texte(r.portable, 20);
  f.texte(r.email, 50);
  f.texte(r.numlicence, 20);
  f.texte(r.typelicence, 25);
  f.nombre(r.reserve1);
  f.nombre(r.reserve2);
  f.texte(r.datelicence, 10);
  f.nombre(r.dossard);
  f.texte(r.reserve3, 25);
  f.nombre(r.pointure);
  f.nombre(r.taille);
  f.nombre(r.poids);
  f.nombre(r.reserve4);
  f.nombre(r.reserve5);
}
}  // namespace

// The widths walked add up to 1156, counting 8 bytes for reserve1, so p must give longueur bytes.
void JoueursRec::lire(const char* p) {
  champs::Lecteur l(p);
  parcourir(l, *this);
}

void JoueursRec::ecrire(char* p) const {
  champs::Ecrivain e(p);
  parcourir(e, *this);
}
