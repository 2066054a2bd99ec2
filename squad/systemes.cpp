/*
 * Lays out up to ten figures on a small pitch from six line sizes, adds those sizes up and builds
 * the texts shown when a typed value is refused; it keeps no state, so results depend on the
 * arguments alone.
 */
#include "squad/systemes.h"

#include <algorithm>

#include "core/textes.h"

namespace systemes {

namespace {

// By number of players 1 to 9: the first figure's Left and the step.
constexpr std::array<int, 9> premieresgauches = {6530, 6130, 5830, 5630, 5530, 5530, 5390, 5330, 5330};
constexpr std::array<int, 9> pas = {0, 800, 700, 600, 500, 400, 380, 340, 300};
constexpr int premiereligne = 1900, entrelignes = 700, margebas = 200;

}  // namespace

// With {4, 4, 2, 0, 0, 0} the tops are 1900, 2600 and 3300, haut ends at 4000 and the height is
// 4000 - 1020 + 200 = 3180.
Dessin dessin(const std::array<int, 6>& lignes) {
  Dessin d;
  d.gauches.fill(0);
  d.hauts.fill(horsvue);
  int places = 0;
  int haut = premiereligne;
  for (int n : lignes) {
    if (n <= 0) continue;
    const int k = std::min(n, 9) - 1;
    for (int j = 0; j < n && places < nbfigures; ++j, ++places) {
      // In a line of 10 the tenth figure falls on the ninth, at 5330 + 300 * 8 = 7730.
      d.gauches[size_t(places)] = premieresgauches[size_t(k)] + pas[size_t(k)] * std::min(j, 8);
      d.hauts[size_t(places)] = haut;
    }
    haut += entrelignes;
  }
  d.hauteurterrain = haut - hautterrain + margebas;
  return d;
}

int total(const std::array<int, 6>& lignes) {
  int t = 0;
  for (int n : lignes) t += n;
  return t;
}

QString messagechiffre(QChar chiffre) {
  return QStringLiteral("Vous avez tapé le chiffre ") + chiffre + CRLF + CRLF +
         QStringLiteral("6 joueurs par ligne au maximum (une case représente une ligne sur le terrain) sont autorisés.");
}

QString messageautre() { return QStringLiteral("Veuillez taper un chiffre entre 1 et 9."); }

QString messagetotal() { return QStringLiteral("Erreur, le total de la ligne est supèrieur à 10 !!"); }

const QString& titremessages() {
  static const QString t = QStringLiteral("Système de jeu");
  return t;
}

}  // namespace systemes
