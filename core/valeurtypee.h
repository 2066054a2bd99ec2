#pragma once
// Records made of typed values (the parameters file, the welcome screen):
// each value is a 16-bit type tag followed by its data, one after the other
// from the first byte of the record. A value keeps the type it was written with;
// readers convert it to the type they need.
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "socle/erreur.h"

class Valeur {
 public:
  enum Type : int16_t { Vide = 0, Nul = 1, Entier = 2, Long = 3, Simple = 4, Double = 5, Texte = 8, Booleen = 11 };

  Valeur() = default;  // empty: never set
  static Valeur nul();
  static Valeur entier(int16_t v);
  static Valeur entierlong(int32_t v);  // also colours 0x00BBGGRR
  static Valeur simple(float v);
  static Valeur reel(double v);
  static Valeur texte(const QString& v);
  static Valeur booleen(bool v);

  Type type() const;
  bool estvide() const { return type() == Vide; }

  // Tolerant readings. Empty gives 0, "" or false; a Boolean true is -1; a text
  // is read as a number ("." or "," before the decimals, blanks around). *ok
  // turns false when the value is null or a text that is not a number.
  double versreel(bool* ok = nullptr) const;
  // Rounded to the nearest, halves to even; out of range counts as not a number.
  int32_t versentier(bool* ok = nullptr) const;
  // A number is true when not 0; the texts "Vrai"/"True" and "Faux"/"False" too.
  bool versbooleen(bool* ok = nullptr) const;
  QString verstexte() const;

  bool operator==(const Valeur&) const = default;

 private:
  struct NulV {
    bool operator==(const NulV&) const = default;
  };
  using Donnee = std::variant<std::monostate, NulV, int16_t, int32_t, float, double, QString, bool>;
  explicit Valeur(Donnee d) : d_(std::move(d)) {}
  Donnee d_;
};

namespace valeurtypee {

// Bytes of the value's typed form.
int taille(const Valeur& v);
int taille(std::span<const Valeur> valeurs);

// Reads valeurs.size() values from the record. An unknown tag or a value that
// runs past the record is error 458, and valeurs is left as it was.
void lire(std::span<const char> record, std::span<Valeur> valeurs);
// Writes the values and zeros after them. A typed form longer than the record
// is error 59 and nothing is written.
void ecrire(std::span<char> record, std::span<const Valeur> valeurs);

}  // namespace valeurtypee

// A record of N typed values in L bytes, indexed by slot from 0.
template <int N, int L>
struct ValeursTypees {
  static constexpr int nombre = N;
  static constexpr int longueur = L;
  std::array<Valeur, N> valeurs{};

  Valeur& operator[](int i) { return valeurs[indice(i)]; }
  const Valeur& operator[](int i) const { return valeurs[indice(i)]; }
  void lire(const char* p) { valeurtypee::lire({p, size_t(L)}, valeurs); }
  void ecrire(char* p) const { valeurtypee::ecrire({p, size_t(L)}, valeurs); }
  int tailletypee() const { return valeurtypee::taille(valeurs); }

 private:
  static size_t indice(int i) {
    if (i < 0 || i >= N) throw ErreurExecution(erreurs::indiceHorsLimites);
    return size_t(i);
  }
};
