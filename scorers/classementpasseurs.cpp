/*
 * Counts a team's passers or scorers from its goals records and formats the result for a grid.
 * compter builds the table, ligne turns one entry into cells, and parttotale gives the overall
 * share. The mode must be the same in compter and ligne, because domicile changes meaning with it.
 */
#include "scorers/classementpasseurs.h"

#include <algorithm>

#include "core/textes.h"
#include "scorers/buts.h"

namespace classementpasseurs {

Tableau compter(const QVector<ButRec>& jours, int mode, bool avecscsc) {
  Tableau t;
  for (const ButRec& r : jours) {
    const bool exterieur = buts::texte(r.lieu) == QLatin1String("E");
    for (int i = 0; i < ButRec::nblignes; ++i) {
      const QString& champ = mode == passeurs ? r.passeurs[size_t(i)] : r.buteurs[size_t(i)];
      QString nom = buts::texte(champ).toUpper();
      if (nom.isEmpty()) continue;
      const bool csc = r.natures[size_t(i)] == buts::contresoncamp;
      // Set before the skip below, so the caller learns of own goals even when they are left out.
      if (csc) t.cscrencontre = true;
      if (csc && mode == buteurs && !avecscsc) continue;
      if (csc) nom += QStringLiteral(" ( Csc)");
      auto it = std::find_if(t.entrees.begin(), t.entrees.end(), [&](const Entree& e) { return e.nom == nom; });
      if (it == t.entrees.end()) it = t.entrees.insert(t.entrees.end(), Entree{nom});
      ++it->nombre;
      if (mode == passeurs)
        ++(exterieur ? it->exterieur : it->domicile);
      else if (!buts::texte(r.passeurs[size_t(i)]).isEmpty())
        ++it->domicile;
    }
  }
  return t;
}

QStringList ligne(const Entree& e, int mode) {
  // The mark stays as it is written: proper case would make it "( csc)".
  const bool csc = e.nom.endsWith(QStringLiteral(" ( Csc)"));
  // The mark " ( Csc)" is 7 characters long, which is what chopped(7) removes.
  const QString nom = csc ? formatnompropre(e.nom.chopped(7)) + QStringLiteral(" ( Csc)") : formatnompropre(e.nom);
  QStringList l{nom, nombreouvide(e.nombre), nombreouvide(e.domicile)};
  if (mode == passeurs) {
    l << nombreouvide(e.exterieur);
  } else {
    l << QString();
    // With 8 goals, 3 of them from a pass, the cell reads 37.5.
    l << (e.domicile > 0 ? QString::number(100.0 * e.domicile / e.nombre, 'g', 15) : QString());
  }
  return l;
}

// Weighs by goals instead of averaging the shares: 3 of 8 and 1 of 2 give 4 of 10, "40.00".
QString parttotale(const Tableau& t) {
  int nb = 0, passes = 0;
  for (const Entree& e : t.entrees) {
    nb += e.nombre;
    passes += e.domicile;
  }
  return nb > 0 ? QString::number(100.0 * passes / nb, 'f', 2) : QString();
}

}  // namespace classementpasseurs
