/*
 * Turns match records into the texts of a cross table and reads those texts back as results. The
 * cell text is the link between the two: textecellule joins the goals with "-", and genre splits
 * at the first "-" to tell victory, draw or defeat. The functions keep no state between calls.
 */
#include "championshipstats/vuetotale.h"

#include <algorithm>
#include <array>

#include "championshipstats/communs.h"
#include "core/dates.h"
#include "core/textes.h"

namespace vuetotale {

QStringList nomstries(const QStringList& noms) {
  QStringList l;
  for (const QString& n : noms) l << formatnompropre(enleverblancs(n));
  // Sorting comes after the change of case, because the order depends on the character codes.
  statscommuns::trierparcodes(l);
  return l;
}

QString textecellule(const JournRec& m, bool mitemps, const QVariant& mitempsdom, const QVariant& mitempsext) {
  // Tested before the half-time view, so an unplayed match shows dots there too; having no "-",
  // they give genre -1.
  if (statscommuns::sansscore(m.butsdom, m.butsext)) return QStringLiteral(".....");
  if (mitemps) return mitempsdom.toString() + QLatin1Char('-') + mitempsext.toString();
  return enleverblancs(m.butsdom) + QLatin1Char('-') + enleverblancs(m.butsext);
}

QString notecellule(int jour, const JournRec& m) {
  QString datetexte = nettoyerchaine(m.datetexte);
  const QString note = QStringLiteral("Journée n° ") + QString::number(jour) + QStringLiteral(" du ") +
                       formatnompropre(datetexte);
  QString dujour = datetexte;
  const QString date = enleverblancs(m.datematch);
  const bool autredate = !date.isEmpty() && date != datecourte(0, dujour);
  if (!autredate && m.heure <= 0) return note;
  QString t = QStringLiteral("(Match joué");
  if (autredate) t += QStringLiteral(" le ") + date;
  if (m.heure > 0) t += QStringLiteral(" à ") + formaterheure(m.heure);
  return t + QStringLiteral(")   ") + note;
}

int genre(const QString& texte, bool inverse) {
  const QString t = enleverblancs(texte);
  const qsizetype p = t.indexOf(QLatin1Char('-'));
  if (p < 0) return -1;
  int l = statscommuns::valeurnumerique(t.left(p));
  int r = statscommuns::valeurnumerique(t.mid(p + 1));
  // "1-3" is a defeat (2) for the row's team and, with the sides swapped, a victory (0) for the
  // column's.
  if (inverse) std::swap(l, r);
  return l > r ? 0 : (l == r ? 1 : 2);
}

QString textecompteur(int genre, int n) {
  static const std::array<QString, 3> libelles{QStringLiteral("Gagnés: "), QStringLiteral("Nuls: "),
                                               QStringLiteral("Perdus: ")};
  return libelles[size_t(std::clamp(genre, 0, 2))] + QString::number(n);
}

}  // namespace vuetotale
