/*
 * Decides which players a match sheet marks for a kind of event, then turns the rows of marks into
 * coloured series. marque tests one player on one sheet, presence repeats it for each player and
 * day to make the grid, and series works on such rows of marks without knowing the events behind
 * them. The functions keep no state between calls, apart from the fixed list of kind names.
 */
#include "teamstats/evenements.h"

#include <algorithm>
#include <cmath>

#include "core/textes.h"

namespace evenements {

namespace {

template <size_t N>
bool parmi(const std::array<QString, N>& noms, const QString& texte) {
  return std::any_of(noms.begin(), noms.end(), [&](const QString& n) { return equipelue::commencepar(n, texte); });
}

// A player going off on a line whose reason letter passes the test.
template <class Test>
bool sortie(const EquipRec& f, const QString& texte, Test motifvoulu) {
  // sortants and codessortie run in parallel: entry k of one goes with entry k of the other. The
  // search goes on after a name whose reason letter is refused, so a later line of the same player
  // can still answer true.
  for (size_t k = 0; k < f.sortants.size(); ++k)
    if (equipelue::commencepar(f.sortants[k], texte) && motifvoulu(enleverblancs(f.codessortie[k]))) return true;
  return false;
}

}  // namespace

const QStringList& genres() {
  static const QStringList g{QStringLiteral("Cartons jaunes"),     QStringLiteral("Cartons rouges"),
                             QStringLiteral("Blessures"),          QStringLiteral("Sorties"),
                             QStringLiteral("Entrées"),            QStringLiteral("Titulaires"),
                             QStringLiteral("Titulaires sortis"),  QStringLiteral("Titulaires non sortis"),
                             QStringLiteral("Remplaçants"),        QStringLiteral("Remplaçants entrés"),
                             QStringLiteral("Remplaçants non entrés"), QStringLiteral("Absences")};
  return g;
}

bool marque(int genre, const EquipRec& f, const QString& texte) {
  // Accepts any reason letter, so that kinds 6 and 7 look at whether a starter went off and not
  // why.
  const auto tout = [](const QString&) { return true; };
  switch (genre) {
    case 0: return parmi(f.avertis, texte);
    case 1: return sortie(f, texte, [](const QString& m) { return m == QLatin1String("C"); });
    case 2: return sortie(f, texte, [](const QString& m) { return m == QLatin1String("B"); });
    // A blank reason letter is a plain exit; exits with C or B belong to kinds 1 and 2 and are not
    // counted again here.
    case 3: return sortie(f, texte, [](const QString& m) { return m.isEmpty(); });
    case 4: return parmi(f.entrants, texte);
    case 5: return parmi(f.titulaires, texte);
    case 6: return parmi(f.titulaires, texte) && sortie(f, texte, tout);
    case 7: return parmi(f.titulaires, texte) && !sortie(f, texte, tout);
    case 8: return parmi(f.remplacants, texte);
    case 9: return parmi(f.remplacants, texte) && parmi(f.entrants, texte);
    case 10: return parmi(f.remplacants, texte) && !parmi(f.entrants, texte);
    case 11: return !parmi(f.titulaires, texte) && !parmi(f.entrants, texte) && !parmi(f.remplacants, texte);
    default: return false;
  }
}

int Presence::total() const {
  int n = 0;
  for (const QVector<bool>& l : marques) n += int(std::count(l.begin(), l.end(), true));
  return n;
}

Presence presence(int genre, const QVector<equipelue::Joueur>& joueurs, const QVector<EquipRec>& jours) {
  Presence p;
  for (const equipelue::Joueur& j : joueurs) {
    p.noms << j.libelle();
    QVector<bool> l;
    for (const EquipRec& f : jours) l << marque(genre, f, j.cle);
    p.marques << l;
  }
  return p;
}

// Marks need not touch: an unmarked cell is skipped without resetting the count. With a length of
// 3, a first column of 2 and marks at c = 0, 2 and 3, the series covers columns 2 to 5. Counting
// restarts after each series, so 7 marks give two series and the last mark stays uncoloured. The
// count starts afresh on each row, but the colour carries on from the row before.
QVector<Serie> series(const QVector<QVector<bool>>& rangees, int premierecolonne, double longueur, int sens) {
  QVector<Serie> s;
  if (sens != 0 && sens != 1) return s;
  int couleur = 0;
  for (int r = 0; r < rangees.size(); ++r) {
    const QVector<bool>& l = rangees[r];
    const int n = int(l.size());
    int compte = 0, debut = 0;
    for (int i = 0; i < n; ++i) {
      // From the right, the first mark met is the rightmost one, which is why the ends are put in
      // order with min and max when the series is stored.
      const int c = sens == 0 ? i : n - 1 - i;
      if (!l[c]) continue;
      if (++compte == 1) debut = c;
      // An equality: a length of 0, below 0 or with a fraction is never reached.
      if (compte == longueur) {
        s.push_back({r, premierecolonne + std::min(debut, c), premierecolonne + std::max(debut, c), couleur});
        compte = 0;
        couleur = 1 - couleur;
      }
    }
  }
  return s;
}

int colonneligne(int derjournee, double n) {
  if (derjournee < 5) return 0;
  // With 20 days and n = 5 the column is 20 - 5 + 2 = 17. A fractional n is rounded to the nearest
  // column, and n = 22 gives column 0, which means no line.
  const int c = int(std::nearbyint(derjournee - n + 2));
  return c >= 1 && c <= derjournee + 2 ? c : 0;
}

}  // namespace evenements
