/*
 * Converts the settings record between its 1977 bytes and its arrays of options, colours and
 * fixed-width texts. lire and ecrire follow the same offsets and widths, so a change to one must
 * be made in the other. Texts pass through as stored, without being unscrambled.
 */
#include "core/reglagesrec.h"

#include "socle/ansi.h"
#include "core/octets.h"

namespace {

constexpr int debutOptions = 0;
constexpr int debutCouleurs = 32;
constexpr int debutTextes51 = 96;
// 96 + 11 * 51 = 657, then 657 + 6 * 70 = 1077; the six folders of 150 end at 1977, which the
// assertion below checks at compile time.
constexpr int debutTextes70 = debutTextes51 + 11 * 51;
constexpr int debutDossiers = debutTextes70 + 6 * 70;
static_assert(debutDossiers + 6 * 150 == ReglagesRec::longueur);

template <size_t N>
void lireTextes(const char* p, int largeur, std::array<QString, N>& textes) {
  for (size_t i = 0; i < N; ++i) textes[i] = ansi::lireChamp(p + i * size_t(largeur), largeur);
}

template <size_t N>
void ecrireTextes(char* p, int largeur, const std::array<QString, N>& textes) {
  for (size_t i = 0; i < N; ++i) ansi::ecrireChamp(p + i * size_t(largeur), largeur, textes[i]);
}

}  // namespace

ReglagesRec::ReglagesRec() {
  const char zeros[longueur] = {};
  lire(zeros);
}

void ReglagesRec::lire(const char* p) {
  for (int i = 0; i < 16; ++i) options[size_t(i)] = octets::lireInt16(p + debutOptions + 2 * i);
  for (int i = 0; i < 16; ++i) couleurs[size_t(i)] = octets::lireInt32(p + debutCouleurs + 4 * i);
  lireTextes(p + debutTextes51, 51, textes51);
  lireTextes(p + debutTextes70, 70, textes70);
  lireTextes(p + debutDossiers, 150, dossiers);
}

void ReglagesRec::ecrire(char* p) const {
  for (int i = 0; i < 16; ++i) octets::ecrireInt16(p + debutOptions + 2 * i, options[size_t(i)]);
  for (int i = 0; i < 16; ++i) octets::ecrireInt32(p + debutCouleurs + 4 * i, couleurs[size_t(i)]);
  ecrireTextes(p + debutTextes51, 51, textes51);
  ecrireTextes(p + debutTextes70, 70, textes70);
  ecrireTextes(p + debutDossiers, 150, dossiers);
}

// Must agree with the widths given in lire and ecrire: ecrirereglage accepts or refuses a value by
// this number.
int ReglagesRec::largeur(const ChampTexte& c) {
  switch (c.zone) {
    case ChampTexte::Textes51:
      return 51;
    case ChampTexte::Textes70:
      return 70;
    case ChampTexte::Dossiers:
      break;
  }
  return 150;
}

QString& ReglagesRec::texte(const ChampTexte& c) {
  switch (c.zone) {
    case ChampTexte::Textes51:
      // at() throws on an index outside the array; a negative one becomes a huge size_t and throws
      // too.
      return textes51.at(size_t(c.indice));
    case ChampTexte::Textes70:
      return textes70.at(size_t(c.indice));
    case ChampTexte::Dossiers:
      break;
  }
  return dossiers.at(size_t(c.indice));
}

// The cast is sound because the other overload only selects a field and changes nothing.
const QString& ReglagesRec::texte(const ChampTexte& c) const { return const_cast<ReglagesRec*>(this)->texte(c); }
