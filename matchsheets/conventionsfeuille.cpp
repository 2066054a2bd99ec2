/*
 * Reads a stored EquipRec for the rest of the program, with textefeuille as the common ground, so
 * a field of NULs and a field of spaces both count as blank. Line numbers arrive counted from 1
 * and are not range-checked.
 */
#include "matchsheets/conventionsfeuille.h"

#include "core/textes.h"

namespace conventionsfeuille {

QString textefeuille(const QString& stocke) {
  QString t = stocke;
  t.replace(QChar(0), QLatin1Char(' '));
  return enleverblancs(t);
}

bool estblanc(const QString& stocke) { return textefeuille(stocke).isEmpty(); }

bool estcartonrouge(const QString& codesortie) { return textefeuille(codesortie) == QLatin1String("C"); }

bool estblessure(const QString& codesortie) { return textefeuille(codesortie) == QLatin1String("B"); }

bool changementutilise(const EquipRec& f, int k) {
  return !estblanc(f.sortants[size_t(k - 1)]) || !estblanc(f.entrants[size_t(k - 1)]);
}

bool avertissementutilise(const EquipRec& f, int m) { return !estblanc(f.avertis[size_t(m - 1)]); }

// The indexes skipped, such as infosmatch 1, stay cible's own.
void copierdonneespartagees(const EquipRec& source, EquipRec& cible) {
  for (int i : {0, 2, 3, 4, 5}) cible.infosmatch[size_t(i)] = source.infosmatch[size_t(i)];
  for (int i : {0, 1, 2, 3}) cible.valeursmatch[size_t(i)] = source.valeursmatch[size_t(i)];
  for (int i : {0, 3}) cible.compteursmatch[size_t(i)] = source.compteursmatch[size_t(i)];
}

}  // namespace conventionsfeuille
