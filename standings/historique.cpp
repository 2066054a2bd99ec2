/*
 * Turns the ranking into fixed-width text cells, one per rank and day, and manages the life of the
 * table that holds them. noterhistorique fills one column from clescriteres. An empty table means
 * out of date: the next historiqueclassement finds no cell for the last day and starts a rebuild.
 */
#include "standings/historique.h"

#include <algorithm>

#include "core/globales.h"
#include "core/journees.h"
#include "core/textes.h"
#include "standings/calculclassement.h"

namespace {

// n on `largeur` digits with leading zeros, n >= 0 and below 10^largeur.
void chiffres(QChar*& p, int n, int largeur) {
  // Digits are written from the right, so 12 on 4 digits gives "0012"; the caller's pointer then
  // stands just after them.
  for (int i = largeur - 1; i >= 0; --i, n /= 10) p[i] = QLatin1Char(char('0' + n % 10));
  p += largeur;
}

}  // namespace

QString cellulehistorique(int rang, int points, const QString& nom) {
  // Within these bounds rank and points take exactly 3 and 4 characters. Outside them the slower
  // path below lets a number grow wider instead of cutting it.
  if (rang >= 0 && rang <= 999 && points >= -999 && points <= 9999) {
    // The usual cell in one allocation: the history writes one per team and day.
    qsizetype a = 0, b = nom.size();
    while (a < b && nom[a] == QLatin1Char(' ')) ++a;
    while (b > a && nom[b - 1] == QLatin1Char(' ')) --b;
    // The 7 counts the rank and points; the buffer starts uninitialised, so each character must be
    // written below.
    QString c(7 + (b - a), Qt::Uninitialized);
    QChar* p = c.data();
    chiffres(p, rang, 3);
    if (points >= 0) {
      chiffres(p, points, 4);
    } else {
      *p++ = QLatin1Char('-');
      chiffres(p, -points, 3);
    }
    std::copy(nom.constData() + a, nom.constData() + b, p);
    return c;
  }
  const QLatin1Char zero('0');
  const QString p = points >= 0 ? QStringLiteral("%1").arg(points, 4, 10, zero)
                                : QStringLiteral("-%1").arg(-points, 3, 10, zero);
  return QStringLiteral("%1").arg(rang, 3, 10, zero) + p + enleverblancs(nom);
}

void noterhistorique(const std::vector<ClassemRec>& equipes, int jour) {
  Globales& g = G();
  Tableau2D<QString>& h = g.histoclassement;
  const int n = int(equipes.size());
  if (!h.existe(n, jour) || !g.clescriteres.existe(0, n)) return;
  for (int r = 1; r <= n; ++r) {
    const int k = g.clescriteres(0, r);
    // A rank with no valid record keeps its earlier cell.
    if (k < 1 || k > n) continue;
    const ClassemRec& e = equipes[size_t(k - 1)];
    h(r, jour) = cellulehistorique(r, e.points, e.nomequipe);
  }
}

void historiqueclassement() {
  Globales& g = G();
  if (g.histoclassement.existe(1, g.derjournee)) return;
  // The table must have its size first, since noterhistorique skips a table too small.
  g.histoclassement.redimensionner(g.nbequipes, g.nbjournees);
  int16_t premier = 1;
  calculclassement(premier, g.derjournee, 20);
}

void historiquesansdeplacer() {
  Globales& g = G();
  if (g.histoclassement.existe(1, g.derjournee)) return;
  const int16_t jour = g.journee;
  // Read before the rebuild, which leaves its own file on number 3.
  const bool ouvert = fichier(numero::journee).estOuvert();
  historiqueclassement();
  g.journee = jour;
  if (ouvert) {
    consulterjournee();
    g.journee = jour;  // consulterjournee brings 0 to 1
  } else {
    fichier(numero::journee).fermer();
  }
}

void viderhistorique() {
  G().histoclassement.redimensionner(0, 0);
  ++G().generationclassement;
}
