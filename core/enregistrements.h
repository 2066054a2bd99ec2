#pragma once
// Whole records between a fixed file number and a record struct.
#include <array>

#include "socle/erreur.h"
#include "core/globales.h"

namespace enregistrements {

template <class Rec>
void verifierLongueur(int numero) {
  // A struct of another length would read or write past its record.
  const FichierAleatoire& f = fichier(numero);
  if (f.estOuvert() && f.longueurEnregistrement() != Rec::longueur)
    throw ErreurExecution(erreurs::longueurIncorrecte, f.chemin());
}

}  // namespace enregistrements

// Record n (from 1) of the file on `numero` into rec; beyond the end it reads as zeros.
template <class Rec>
  requires requires { Rec::longueur; }
void lireenr(int numero, int n, Rec& rec) {
  enregistrements::verifierLongueur<Rec>(numero);
  std::array<char, Rec::longueur> t;
  fichier(numero).lire(n, t.data());
  rec.lire(t.data());
}

// rec written whole as record n (from 1) of the file on `numero`.
template <class Rec>
  requires requires { Rec::longueur; }
void ecrireenr(int numero, int n, const Rec& rec) {
  enregistrements::verifierLongueur<Rec>(numero);
  std::array<char, Rec::longueur> t;
  rec.ecrire(t.data());
  fichier(numero).ecrire(n, t.data());
}
