/*
 * Stateless helpers for a list of fixtures: modeselection folds the list choice and the exclude
 * flag into one number, garder tests a match against it, and cellules and titre write the row and
 * the caption.
 */
#include "championshipstats/totalite.h"

#include "championshipstats/communs.h"
#include "core/dates.h"
#include "core/textes.h"

namespace totalite {

int modeselection(int positionliste, bool exclure) {
  // Outside 1 to 3 the exclude flag has no effect: 0 falls to garder's default, which keeps every
  // match. Choice 2 with exclure gives 5, all but the away wins.
  if (positionliste <= 0 || positionliste > 3) return 0;
  return positionliste + (exclure ? 3 : 0);
}

bool garder(const JournRec& m, int mode) {
  const int h = statscommuns::valeurbut(m.butsdom), a = statscommuns::valeurbut(m.butsext);
  switch (mode) {
    case 1: return h > a;
    case 2: return h < a;
    case 3: return h == a;
    case 4: return !(h > a);
    case 5: return !(h < a);
    case 6: return !(h == a);
    default: return true;
  }
}

QStringList cellules(int jour, const JournRec& m) {
  QString datetexte = nettoyerchaine(m.datetexte);
  // The order is the column order. A kick-off time of 0 or less leaves its cell empty.
  return {QString::number(jour),
          datecourte(0, datetexte),
          formatnompropre(enleverblancs(m.equipedom)),
          m.butsdom,
          m.butsext,
          formatnompropre(enleverblancs(m.equipeext)),
          m.datematch,
          m.heure > 0 ? formaterheure(m.heure) : QString(),
          enleverblancsdroite(m.statut),
          enleverblancs(m.lieu),
          formatnompropre(enleverblancs(m.arbitres))};
}

QString titre(const QString& equipe, const QString& nomchamp, int positionliste, const QString& texteliste, int n) {
  QString t = equipe.isEmpty() ? QStringLiteral("Championnat  ") + formatnompropre(nomchamp) : equipe;
  // Only choice 3 uses texteliste; 1 and 2 have their own wording.
  switch (positionliste) {
    case 1: t += QStringLiteral("   -   Victoires à domicile (ou défaites à l'éxtérieur) "); break;
    case 2: t += QStringLiteral("   -   Victoires à l'extérieur (ou défaites à domicile) "); break;
    case 3: t += QStringLiteral("   -   ") + texteliste; break;
    default: break;
  }
  return t + QStringLiteral("   -   ") + QString::number(n);
}

}  // namespace totalite
