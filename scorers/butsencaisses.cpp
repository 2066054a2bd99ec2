/*
 * Supplies what the handling of conceded goals needs: file name, list and tip texts, the match
 * cells for a typed day, search tests, and the count of one kind of goal by precision and origin.
 * Nothing is kept between calls except constant lists; natures takes most of its texts from G().
 */
#include "scorers/butsencaisses.h"

#include <algorithm>
#include <cmath>

#include "core/globales.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "scorers/buts.h"

namespace butsencaisses {

// Padded to two digits: team 7 gives Butcon07.EBR, and team 105 keeps its three.
QString nomfichier(int equipe) { return QStringLiteral("Butcon%1.EBR").arg(equipe, 2, 10, QLatin1Char('0')); }

QStringList natures() {
  // The list puts the own goal (kind 9) before the volley (kind 8).
  QStringList l{buts::nomnature(buts::neant)};
  // Because of this order the 8th text is kind 9 and the 9th is kind 8: a position in this list is
  // not a kind code.
  for (int k : {2, 3, 4, 5, 6, 7, int(buts::contresoncamp), 8, 10, 11, 12, 13, 14, 15, 16, 17})
    l << G().typesbuts[size_t(k)][0];
  return l;
}

const QStringList& complements() {
  static const QStringList l = buts::depuisutf8({"Dans la surface", "Hors de la surface", "Tir lointain"});
  return l;
}

const QStringList& provenances() {
  static const QStringList l = buts::depuisutf8({"de la gauche", "de la droite", "du centre"});
  return l;
}

QString bulle(int col) {
  static const char* const textes[] = {"Numéros des journées",
                                       "Minutes des buts encaissés",
                                       "Nature des buts encaissés",
                                       "Précisions sur les buts encaissés",
                                       "Origine des buts encaissés",
                                       "Terrain (E = Extérieur, D = Domicile, N = Neutre)",
                                       "Résultats : G = Gagné,  P = Perdu   N = Nul"};
  return col >= 1 && col <= 7 ? QString::fromUtf8(textes[col - 1]) : QString();
}

// Finds the team's match for a day typed as text. Empty or unreadable text, or a day without a
// match for the team, gives empty cells.
CellulesMatch cellulesmatch(const QString& equipe, const QString& jourtexte, int nbjournees) {
  const QString t = jourtexte.trimmed();
  if (t.isEmpty()) return {};
  bool ok = false;
  const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) return {};
  // As the day opener does: above the last day the last, below 1 the first.
  int jour = int(std::clamp(std::nearbyint(v), -1e6, 1e6));
  if (jour > nbjournees) jour = nbjournees;
  if (jour < 1) jour = 1;
  const ResultatEquipe r = resultatequipe(equipe, jour);
  if (!r.match) return {};
  return {r.reslieu, r.resissue, r.resscore, formatnompropre(r.resadversaire, 0)};
}

// Accepts a decimal comma and rounds halves to even, so "12,5" gives 12. Unreadable text counts as
// 0.
int valeurrecherche(const QString& texte) {
  bool ok = false;
  const double v = QString(texte.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) return 0;
  return int(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

// The bounds are strict: with a = 10 and b = 20, code 3 keeps 11 but not 10 or 20, and code 4
// keeps 9 and 21 but neither bound. An unknown code filters nothing.
bool garder(int code, double v, int a, int b) {
  switch (code) {
    case 0: return v == a;
    case 1: return v > a;
    case 2: return v < a;
    case 3: return v > a && v < b;
    case 4: return v < a || v > b;
    default: return true;
  }
}

Detail detail(const QVector<Ligne>& lignes, const QString& nature) {
  // "Pas de mention" searches for goals without a kind, whose cell may be empty or hold "Néant";
  // the test below takes both.
  const QString cherchee = nature == QLatin1String("Pas de mention") ? QString() : nature;
  const QString neant = buts::nomnature(buts::neant);
  Detail d;
  for (const Ligne& l : lignes) {
    if (!l.jour) continue;
    const QString n = l.nature.trimmed();
    if (n != cherchee && !(cherchee.isEmpty() && n == neant)) continue;
    const int p = int(complements().indexOf(l.complement.trimmed()));
    // A line whose precision is not one of the three listed is left out of both counts.
    if (p < 0) continue;
    ++d.precisions[size_t(p)];
    const QString o = l.origine.trimmed().toUpper();
    // Origins are compared without regard to case. A goal with an unlisted origin still counts in
    // its precision, so the origins of a precision may add up to less than its count.
    for (int k = 0; k < 3; ++k)
      if (o == provenances()[k].toUpper()) ++d.origines[size_t(p)][size_t(k)];
  }
  return d;
}

// This total is computed from the detail itself, whereas legende2 receives its own already as
// text.
QString legende1(const Detail& d, const QString& element) {
  return QStringLiteral(" (1)  % par rapport au total  (") + QString::number(d.total()) +
         QStringLiteral(") des buts encaissés de cette nature  (") + element.trimmed() + QStringLiteral(")");
}

QString legende2(const QString& nbut) {
  return QStringLiteral(" (2)  % par rapport au total  (") + nbut + QStringLiteral(") des buts encaissés");
}

}  // namespace butsencaisses
