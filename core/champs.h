#pragma once
// Walks the fields of a record in their disk order, so that each record's
// lire/ecrire reads like its layout table: texts in Windows-1252 at their
// fixed width, numbers little-endian. Texts are kept exactly as stored
// (blanks and NULs included), so a record read and written back is unchanged.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "socle/ansi.h"
#include "core/octets.h"

namespace champs {

class Lecteur {
 public:
  explicit Lecteur(const char* p) : p_(p) {}
  void texte(QString& t, int largeur) {
    t = ansi::lireChamp(p_, largeur);
    p_ += largeur;
  }
  void nombre(int16_t& v) { v = octets::lireInt16(suivant(2)); }
  void nombre(int32_t& v) { v = octets::lireInt32(suivant(4)); }
  void nombre(int64_t& v) { v = octets::lireInt64(suivant(8)); }
  void nombre(float& v) { v = octets::lireSingle(suivant(4)); }
  void nombre(double& v) { v = octets::lireDouble(suivant(8)); }
  template <std::size_t N>
  void textes(std::array<QString, N>& t, int largeur) {
    for (QString& e : t) texte(e, largeur);
  }
  template <typename T, std::size_t N>
  void nombres(std::array<T, N>& t) {
    for (T& e : t) nombre(e);
  }

 private:
  const char* suivant(int n) {
    const char* r = p_;
    p_ += n;
    return r;
  }
  const char* p_;
};

// Where one field starts in its record and the width of its texts: the
// record's layout walked once, nothing read. A window that shows one field of
// many records then decodes no more than that field.
class Decalage {
 public:
  explicit Decalage(const void* champ) : champ_(champ) {}
  std::ptrdiff_t debut() const { return debut_; }
  int largeur() const { return largeur_; }
  void texte(QString& t, int largeur) { avancer(&t, largeur, largeur); }
  template <typename T>
  void nombre(T& v) {
    avancer(&v, std::ptrdiff_t(sizeof(T)), 0);
  }
  template <std::size_t N>
  void textes(std::array<QString, N>& t, int largeur) {
    avancer(&t, std::ptrdiff_t(N) * largeur, largeur);
  }
  template <typename T, std::size_t N>
  void nombres(std::array<T, N>& t) {
    avancer(&t, std::ptrdiff_t(N * sizeof(T)), 0);
  }

 private:
  void avancer(const void* champ, std::ptrdiff_t taille, int largeur) {
    if (champ == champ_ && debut_ < 0) debut_ = p_, largeur_ = largeur;
    p_ += taille;
  }
  const void* champ_;
  std::ptrdiff_t p_ = 0, debut_ = -1;
  int largeur_ = 0;
};

class Ecrivain {
 public:
  explicit Ecrivain(char* p) : p_(p) {}
  void texte(const QString& t, int largeur) {
    ansi::ecrireChamp(p_, largeur, t);
    p_ += largeur;
  }
  void nombre(int16_t v) { octets::ecrireInt16(suivant(2), v); }
  void nombre(int32_t v) { octets::ecrireInt32(suivant(4), v); }
  void nombre(int64_t v) { octets::ecrireInt64(suivant(8), v); }
  void nombre(float v) { octets::ecrireSingle(suivant(4), v); }
  void nombre(double v) { octets::ecrireDouble(suivant(8), v); }
  template <std::size_t N>
  void textes(const std::array<QString, N>& t, int largeur) {
    for (const QString& e : t) texte(e, largeur);
  }
  template <typename T, std::size_t N>
  void nombres(const std::array<T, N>& t) {
    for (T e : t) nombre(e);
  }

 private:
  char* suivant(int n) {
    char* r = p_;
    p_ += n;
    return r;
  }
  char* p_;
};

// Base of the record structs: lire and ecrire both walk the one list of
// fields that the record gives in disk order, `parcourir(flux, record)`.
template <class Rec>
struct Enregistrement {
  void lire(const char* p) {
    Lecteur l(p);
    Rec::parcourir(l, static_cast<Rec&>(*this));
  }
  void ecrire(char* p) const {
    Ecrivain e(p);
    Rec::parcourir(e, static_cast<const Rec&>(*this));
  }
};

}  // namespace champs
