/*
 * Finds one team by name in two sources: the standings history, read into a vector indexed by day,
 * and one day's matches, turned into a hover text.
 */
#include "championshipstats/statspoints.h"

#include "core/textes.h"

namespace statspoints {

QVector<std::optional<statscommuns::CelluleHistorique>> jours(const QString& nom, int derjournee, int nbequipes,
                                                              const statscommuns::LecteurCellule& lire) {
  // One slot more than the days, so that v[d] is day d; a negative derjournee still gives slot 0.
  QVector<std::optional<statscommuns::CelluleHistorique>> v(std::max(derjournee, 0) + 1);
  for (int d = 1; d <= derjournee; ++d) v[d] = statscommuns::trouverdanshistorique(nom, d, nbequipes, lire);
  return v;
}

QString textematchjour(const std::vector<JournRec>& matchs, const QString& nom) {
  using statscommuns::nomcompare;
  const QString cherche = nomcompare(nom);
  // A blank name would otherwise match a fixture whose team field is blank.
  if (cherche.isEmpty()) return {};
  for (const JournRec& m : matchs) {
    const bool dom = nomcompare(m.equipedom) == cherche;
    if (!dom && nomcompare(m.equipeext) != cherche) continue;
    const QString bd = enleverblancs(m.butsdom), be = enleverblancs(m.butsext);
    if (dom)
      return QStringLiteral("   (") + bd + QLatin1Char('-') + be + QStringLiteral(" contre ") +
             formatnompropre(enleverblancs(m.equipeext)) + QStringLiteral(" à domicile)");
    // Away, the goals are swapped: a stored 1-2 reads 2-1 for this team.
    return QStringLiteral("   (") + be + QLatin1Char('-') + bd + QStringLiteral(" contre ") +
           formatnompropre(enleverblancs(m.equipedom)) + QStringLiteral(" à l'exterieur)");
  }
  return {};
}

}  // namespace statspoints
