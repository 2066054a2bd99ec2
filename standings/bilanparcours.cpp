/*
 * Computes the texts, shares and match rows for a team's balance and run, without touching any
 * window. Functions work from their arguments and keep no state, and the caller lays out the
 * results. For the run, ligneparcours() turns a match into a row with a result letter,
 * pointparcours() turns that letter into a chart point, and legendeparcours() words the totals.
 * Team names are compared in the form nomcompare() gives.
 */
#include "standings/bilanparcours.h"

#include <optional>

#include "core/dates.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace bilanparcours {

// The last number is a table row, and the first entry is row 2. So 7 is the BP row, 8 the BC row
// and 3 the J row: goals scored are shared over BP, goals conceded over BC, and results over
// matches played. Moving an entry means renumbering these.
const std::array<LigneBilan, 10> lignesbilan{{
    {"PTS", &ClassemRec::points, "Buts marqués à l'extérieur", &ClassemRec::butspourext, 7},
    {"J", &ClassemRec::joues, "Buts marqués à domicile", &ClassemRec::butspourdom, 7},
    {"G", &ClassemRec::gagnes, "Buts encaissés à l'extérieur", &ClassemRec::butscontreext, 8},
    {"N", &ClassemRec::nuls, "Buts encaissés à domicile", &ClassemRec::butscontredom, 8},
    {"P", &ClassemRec::perdus, "Victoires à l'extérieur", &ClassemRec::gagnesext, 3},
    {"BP", &ClassemRec::butspour, "Victoires à domicile", &ClassemRec::gagnesdom, 3},
    {"BC", &ClassemRec::butscontre, "Nuls à l'extérieur", &ClassemRec::nulsext, 3},
    {"Diff", &ClassemRec::difference, "Nuls à domicile", &ClassemRec::nulsdom, 3},
    {nullptr, nullptr, "Défaites à l'extérieur", &ClassemRec::perdusext, 3},
    {nullptr, nullptr, "Défaites à domicile", &ClassemRec::perdusdom, 3},
}};

QString textebuts(int rangattaque, int rangdefense) {
  return texteordinal(rangattaque, 0, QStringLiteral("Attaque ")) + QStringLiteral("   -   ") +
         texteordinal(rangdefense, 0, QStringLiteral("Défense"));
}

QString texterang(int premier, int dernier, int rang) {
  return QStringLiteral("Classement de la journée n° ") + QString::number(premier) +
         QStringLiteral(" à la journée n° ") + QString::number(dernier) + QStringLiteral(" :  ") +
         texteordinal(rang, 1, QString());
}

// Searches debut to fin inclusive, stopping at the end of the list, and counts from debut, not
// from 0. In {4, 9, 2, 7} with debut 1 and fin 3, team 2 is at index 2 and gets position 2. debut
// must not be negative.
int position(const QVector<int16_t>& ordre, int debut, int fin, int equipe) {
  for (int i = debut; i <= fin && i < ordre.size(); ++i)
    if (ordre[i] == equipe) return i - debut + 1;
  return 0;
}

QString part(double numerateur, double diviseur, const QLocale& l) {
  // Written as a negation so that a divisor that is not a number is refused too.
  if (!(diviseur > 0)) return QString();
  // 3 out of 8 gives "37.50", then "37,50" where the locale uses a comma. QString::number() writes
  // a point whatever the locale, hence the replacement.
  QString t = QString::number(100.0 * numerateur / diviseur, 'f', 2);
  return t.replace(QLatin1Char('.'), l.decimalPoint());
}

QString phrasemitemps(const ClassemRec& e, int butspour, int butscontre, const QLocale& l) {
  return QLatin1Char(' ') + part(e.butspourdom + e.butspourext, butspour, l) +
         QStringLiteral("%  des buts marqués et ") + part(e.butscontredom + e.butscontreext, butscontre, l) +
         QStringLiteral("%  des buts encaissés l'ont été avant la mi-temps");
}

// courant must already be in nomcompare() form, as only the match's name is converted here.
bool adomicile(const JournRec& m, const QString& courant) { return nomcompare(m.equipedom) == courant; }

std::optional<LigneParcours> ligneparcours(const JournRec& m, int jour, const QString& courant,
                                           const QString& mitempsdom, const QString& mitempsext) {
  const bool dom = adomicile(m, courant);
  if (!dom && nomcompare(m.equipeext) != courant) return std::nullopt;
  LigneParcours l;
  l.jour = jour;
  QString longue = m.datetexte;
  l.date = datecourte(0, longue);
  l.domicile = formatnompropre(m.equipedom);
  l.exterieur = formatnompropre(m.equipeext);
  l.mitemps = mitempsdom + QStringLiteral(" - ") + mitempsext;
  // The score keeps the text as entered, letters included; only the result below uses numbers.
  l.score = m.butsdom.trimmed() + QStringLiteral(" - ") + m.butsext.trimmed();
  l.colonneequipe = dom ? 3 : 6;
  // Letters (forfeit, "tapis vert") count 0.
  const int h = valeurbuts(m.butsdom), a = valeurbuts(m.butsext);
  if (h == a)
    l.resultat = QStringLiteral("N");
  else
    l.resultat = (dom ? h > a : a > h) ? QStringLiteral("G") : QStringLiteral("P");
  return l;
}

QString soustitreparcours(int premier, int dernier) {
  // The end of the sentence is built first, and the starting day is put before it only when it is
  // not day 1.
  QString s = QStringLiteral("à la ") + texteordinal(dernier, 0, QStringLiteral(" journée."));
  if (premier > 1) s = QStringLiteral("De la ") + texteordinal(premier, 0, QStringLiteral(" journée ")) + s;
  return s;
}

// Expects the capital letters set by ligneparcours(). The colours 14, 11 and 10 are the ones
// legendeparcours() names yellow, blue and green, so both must change together.
PointParcours pointparcours(const QString& lettre) {
  if (lettre == QLatin1String("G")) return {15, 14};
  if (lettre == QLatin1String("N")) return {10, 11};
  if (lettre == QLatin1String("P")) return {5, 10};
  return {};
}

QString legendeparcours(int victoires, int nuls, int defaites) {
  QString s;
  if (victoires > 0) s = QStringLiteral("Jaune = Victoire ") + QStringLiteral(" (") + QString::number(victoires) + ')';
  if (nuls > 0) s += QStringLiteral("     Bleu = Matchs nuls") + QStringLiteral(" (") + QString::number(nuls) + ')';
  if (defaites > 0) s += QStringLiteral("     Vert = Défaites") + QStringLiteral(" (") + QString::number(defaites) + ')';
  // A result with no match is left out, and trimming removes the gap that would then open the
  // text: 0 wins and 2 draws give "Bleu = Matchs nuls (2)".
  return s.trimmed();
}

}  // namespace bilanparcours
