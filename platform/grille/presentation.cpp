/*
 * Turns typed text and plain numbers into a cell's content, a shown text with the number behind
 * it, and back, as the cell's format directs. Text goes through the lire functions to a number,
 * and the texte functions write that number out again in the format's own form. When a format
 * changes, representer chooses between the number and the shown text as its source. Before an
 * entry is taken, refusSaisie gives the message that refuses it, or an empty string when it is
 * acceptable.
 */
#include "platform/grille/presentation.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "socle/horloge.h"

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0,3". The test on zero also
// catches minus zero.
QString texteNombreLibre(double v) {
  if (v == 0) return QStringLiteral("0");
  QString s = QString::number(v, 'g', 15);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

namespace {

// Small whole numbers are most of what grids show: their texts are made once and shared.
constexpr int petits = 1000;

// n must lie in 0 to 999: the index is not checked.
const QString& petitentier(int n) {
  static const std::array<QString, petits> textes = [] {
    std::array<QString, petits> t;
    for (int i = 0; i < petits; ++i) t[size_t(i)] = QString::number(i);
    return t;
  }();
  return textes[size_t(n)];
}

}  // namespace

// Works on the absolute value and adds the sign near the end. With two decimals and a separator,
// -1234.5 goes from "1234.50" to grouped digits with the cell's decimal sign, then takes its
// minus.
QString texteNombre(double v, const FormatCellule& f) {
  const int dec = f.type == typecellule::entier ? 0 : std::clamp(int(f.decimales), 0, 15);
  // A whole number shows as the readers store it, halves to even ("2,5" shows 2, as it is saved).
  const double a = dec == 0 ? std::nearbyint(std::fabs(v)) : std::fabs(v);
  QString s;
  // A negative that rounds to zero comes here too, so -0.4 without decimals shows "0"; other
  // negatives go on to get their sign.
  if (dec == 0 && a < petits && (v >= 0 || a == 0)) {
    // No sign, separator or decimal point to add: shown as it is, but for a symbol after it.
    s = petitentier(int(a));
    if (f.type != typecellule::monetaire && f.type != typecellule::pourcentage) return s;
  } else if (dec == 0 && a < 9007199254740992.0) {
    // A whole number below 2^53 has the digits of an integer, written here at a tenth of the cost.
    char chiffres[20];
    // Digits are written from the end of the buffer backwards; a number below 2^53 has at most 16
    // of them, so 20 places suffice.
    int n = int(sizeof chiffres);
    for (quint64 x = quint64(a);; x /= 10) {
      chiffres[--n] = char('0' + x % 10);
      if (x < 10) break;
    }
    s = QString::fromLatin1(chiffres + n, qsizetype(sizeof chiffres) - n);
  } else {
    s = QString::number(a, 'f', dec);
  }
  // Worked in place: this runs for every number written into a grid.
  bool nul = true;
  // Looks for a digit other than zero, so that -0.004 at two decimals shows no minus. It must run
  // before the point and separators are put in, as it knows only '0' and '.'.
  for (QChar c : std::as_const(s))
    if (c != QLatin1Char('0') && c != QLatin1Char('.')) nul = false;
  qsizetype point = s.indexOf(QLatin1Char('.'));
  if (point >= 0) s[point] = QChar(f.symboledecimal);
  else point = s.size();
  // Goes leftwards so that an insertion does not shift the places still to come: "1234567" is cut
  // at 4, then at 1. Stopping above 0 keeps a separator from leading the number.
  if (f.separateur)
    for (qsizetype k = point - 3; k > 0; k -= 3) s.insert(k, QChar(f.carseparateur));
  // Added after the grouping, which would otherwise count the sign as a digit and part it from
  // "123".
  if (v < 0 && !nul) s.prepend(QLatin1Char('-'));
  if (f.type == typecellule::monetaire && f.affichersymbole && !f.symbolemonetaire.isEmpty())
    s += QLatin1Char(' ') + f.symbolemonetaire;
  else if (f.type == typecellule::pourcentage)
    s += QStringLiteral(" %");
  return s;
}

namespace {
QStringList groupesChiffres(const QString& t) {
  static const QRegularExpression chiffres(QStringLiteral("\\d+"));
  QStringList g;
  auto it = chiffres.globalMatch(t);
  while (it.hasNext()) g << it.next().captured();
  return g;
}
// A year of one or two digits takes its century by the program's one rule; a
// year of three digits or more than four is no year typed in a date.
int annee(const QString& a) {
  const int y = a.toInt();
  if (a.size() <= 2) return horloge::siecle(y) * 100 + y;
  // Year 0 does not exist for QDate, so returning 0 makes lireDate refuse the date.
  return a.size() == 4 ? y : 0;
}
}  // namespace

// On false, d may already hold an invalid date; use it only when the result is true.
bool lireDate(const QString& t, const FormatCellule& f, QDate& d) {
  // Three numbers parted by one sign each, or six or eight digits: "1//9//2025"
  // is none, as a text with words around its numbers is none, and a letter is
  // no sign ("1a9b2025").
  static const QRegularExpression forme(
      QStringLiteral("^\\s*(\\d+[^\\d\\p{L}]\\d+[^\\d\\p{L}]\\d+|\\d{6}|\\d{8})\\s*$"));
  if (!forme.match(t).hasMatch()) return false;
  QStringList g = groupesChiffres(t);
  if (g.size() == 1) {
    const QString s = g[0];
    // The year takes what day and month leave: 2 digits of six, 4 of eight. With the year first,
    // "20250201" splits into 2025, 02 and 01.
    const int ly = s.size() - 4;
    if (f.ordredate == 3) g = {s.left(ly), s.mid(ly, 2), s.right(2)};
    else g = {s.left(2), s.mid(2, 2), s.right(ly)};
  }
  if (g.size() != 3) return false;
  // Day and month have one or two digits whatever the order.
  const int ia = f.ordredate == 3 ? 0 : 2;
  for (int k = 0; k < 3; ++k)
    if (k != ia && g[k].size() > 2) return false;
  int j = 0, m = 0, a = 0;
  // "03/04/2025" is 4 March under order 2 and 3 April under the default. texteDate and formeDate
  // follow the same three orders and must change together with this.
  switch (f.ordredate) {
    case 2: m = g[0].toInt(); j = g[1].toInt(); a = annee(g[2]); break;
    case 3: a = annee(g[0]); m = g[1].toInt(); j = g[2].toInt(); break;
    default: j = g[0].toInt(); m = g[1].toInt(); a = annee(g[2]); break;
  }
  d = QDate(a, m, j);
  return d.isValid();
}

QString texteDate(const QDate& d, const FormatCellule& f) {
  const QChar sep(f.separateurdate);
  const QString jj = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
  const QString mm = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
  const QString aa = f.millesime ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'))
                                 : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
  switch (f.ordredate) {
    case 2: return mm + sep + jj + sep + aa;
    case 3: return aa + sep + mm + sep + jj;
    default: return jj + sep + mm + sep + aa;
  }
}

// Only the digit groups count, so "9h30" and "930" both give 34200, and "9" alone is nine o'clock.
// 24:00 is accepted as 86400 but nothing later; secondes is written only on success.
bool lireHeure(const QString& t, int& secondes) {
  QStringList g = groupesChiffres(t);
  if (g.size() == 1 && (g[0].size() == 3 || g[0].size() == 4)) g = {g[0].left(g[0].size() - 2), g[0].right(2)};
  if (g.isEmpty() || g.size() > 3) return false;
  const int h = g[0].toInt(), m = g.size() > 1 ? g[1].toInt() : 0, s = g.size() > 2 ? g[2].toInt() : 0;
  if (h > 24 || m > 59 || s > 59 || (h == 24 && (m || s))) return false;
  secondes = h * 3600 + m * 60 + s;
  return true;
}

QString texteHeure(int secondes, const FormatCellule& f) {
  const QChar sep(f.separateurheure);
  int h = secondes / 3600;
  const int m = (secondes / 60) % 60, s = secondes % 60;
  QString suffixe;
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 01 PM.
  if (!f.heure24) {
    suffixe = h >= 12 ? QStringLiteral(" PM") : QStringLiteral(" AM");
    h = h % 12 == 0 ? 12 : h % 12;
  }
  QString r = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + sep + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
  if (f.secondes) r += sep + QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
  return r + suffixe;
}

bool texteSansDate(const Contenu& c, const FormatCellule& f) {
  // No date has day number 0 (it falls before the year 1).
  return f.type == typecellule::date && !c.texte.isEmpty() && c.valeur == 0;
}

// Unreadable text empties a number or time cell, stays as typed in a date cell, and unchecks a
// box.
Contenu contenuDepuisTexte(const QString& texte, const FormatCellule& f) {
  Contenu c;
  if (texte.isEmpty()) return c;
  if (typecellule::numerique(f.type)) {
    // Only the text is rounded: 2.5 in a whole-number cell shows "2" while valeur stays 2.5.
    if (lireNombre(texte, c.valeur)) c.texte = texteNombre(c.valeur, f);
    else c.valeur = 0;
    return c;
  }
  switch (f.type) {
    case typecellule::date: {
      // A text that is no date stays as it was given, with no day number.
      QDate d;
      c.texte = texte;
      if (lireDate(texte, f, d)) {
        c.valeur = double(d.toJulianDay());
        c.texte = texteDate(d, f);
      }
      return c;
    }
    case typecellule::heure: {
      int s = 0;
      if (lireHeure(texte, s)) {
        c.valeur = s;
        c.texte = texteHeure(s, f);
      }
      return c;
    }
    case typecellule::caseacocher: {
      double v = 0;
      const bool coche = lireNombre(texte, v) ? v != 0 : texte.trimmed().compare(QLatin1String("vrai"), Qt::CaseInsensitive) == 0;
      c.valeur = coche ? 1 : 0;
      c.texte = coche ? QStringLiteral("1") : QStringLiteral("0");
      return c;
    }
    case typecellule::liste: {
      // A text outside the list is kept with index -1; the match is exact, case included.
      c.valeur = elementsListe(f).indexOf(texte);
      c.texte = texte;
      return c;
    }
    default:
      c.texte = texte;
      return c;
  }
}

Contenu contenuDepuisNombre(double v, const FormatCellule& f) {
  // Must come first: the casts to integers below have no defined result for an infinity or NaN.
  if (!std::isfinite(v)) return {};
  if (typecellule::numerique(f.type)) return {texteNombre(v, f), v};
  switch (f.type) {
    case typecellule::date: {
      const QDate d = QDate::fromJulianDay(qint64(v));
      return d.isValid() ? Contenu{texteDate(d, f), double(qint64(v))} : Contenu{};
    }
    // Part seconds are cut in both fields, so 59.9 is stored and shown as 59.
    case typecellule::heure: return v >= 0 ? Contenu{texteHeure(int(v), f), std::floor(v)} : Contenu{};
    case typecellule::caseacocher: return {v != 0 ? QStringLiteral("1") : QStringLiteral("0"), v != 0 ? 1.0 : 0.0};
    case typecellule::liste: {
      const QStringList l = elementsListe(f);
      const int i = int(v);
      return (i >= 0 && i < l.size()) ? Contenu{l[i], double(i)} : Contenu{};
    }
    default: return {texteNombreLibre(v), v};
  }
}

Contenu representer(const Contenu& c, const FormatCellule& ancien, const FormatCellule& nouveau) {
  if (c.texte.isEmpty()) return {};
  // Contents of one kind convert through the number, which keeps what the text hides: 1.236 shown
  // with two decimals regains its third when the format allows it, and a date keeps its century
  // when shown with a two-digit year.
  const bool memeGenre = (typecellule::numerique(ancien.type) && typecellule::numerique(nouveau.type)) ||
                         (ancien.type == nouveau.type &&
                          ((ancien.type == typecellule::date && !texteSansDate(c, ancien)) ||
                           ancien.type == typecellule::heure));
  if (memeGenre) return contenuDepuisNombre(c.valeur, nouveau);
  // A text kept in a date cell gets another reading: "31/12/2025" is no date with the month first,
  // but becomes one when the format turns to day first.
  if (ancien.type == nouveau.type) return contenuDepuisTexte(c.texte, nouveau);
  if (nouveau.type == typecellule::texte || nouveau.type == typecellule::statique) return {c.texte, c.valeur};
  return contenuDepuisTexte(c.texte, nouveau);
}

QString valeurBrute(const Contenu& c, const FormatCellule& f) {
  if (c.texte.isEmpty()) return QString();
  if (typecellule::numerique(f.type)) return QString::number(c.valeur, 'g', 15);
  if (f.type == typecellule::liste) return QString::number(int(c.valeur));
  return c.texte;
}

// A list cell counts by its text, not by its index: the item "10" gives 10 wherever it stands in
// the list.
bool valeurNumerique(const Contenu& c, const FormatCellule& f, double& v) {
  if (c.texte.isEmpty()) return false;
  if (typecellule::numerique(f.type) || (f.type == typecellule::date && !texteSansDate(c, f)) ||
      f.type == typecellule::heure || f.type == typecellule::caseacocher) {
    v = c.valeur;
    return true;
  }
  return lireNombre(c.texte, v);
}

namespace {

// A bound of eight digits, day first; any other form bounds nothing (the
// configuration's two-digit "010101"/"311299" span every two-digit year).
QDate borneDate(const QString& b) {
  QString chiffres;
  for (QChar c : b)
    if (c.isDigit() && c.unicode() < 128) chiffres += c;
  if (chiffres.size() != 8) return {};
  return QDate(chiffres.right(4).toInt(), chiffres.mid(2, 2).toInt(), chiffres.left(2).toInt());
}

QString formeDate(const FormatCellule& f) {
  const QString sep(QChar(f.separateurdate)), aa = f.millesime ? QStringLiteral("AAAA") : QStringLiteral("AA");
  switch (f.ordredate) {
    case 2: return QStringLiteral("MM") + sep + QStringLiteral("JJ") + sep + aa;
    case 3: return aa + sep + QStringLiteral("MM") + sep + QStringLiteral("JJ");
    default: return QStringLiteral("JJ") + sep + QStringLiteral("MM") + sep + aa;
  }
}

QString refusDate(const QString& texte, const FormatCellule& f) {
  const QDate min = borneDate(f.datemin), max = borneDate(f.datemax);
  QString plage = QStringLiteral("Tapez une date");
  // A bound is shown with its four-digit year, whatever the cell shows.
  FormatCellule quatre = f;
  quatre.millesime = true;
  if (min.isValid() && max.isValid())
    plage += QStringLiteral(" du ") + texteDate(min, quatre) + QStringLiteral(" au ") + texteDate(max, quatre);
  else if (min.isValid())
    plage += QStringLiteral(" à partir du ") + texteDate(min, quatre);
  else if (max.isValid())
    plage += QStringLiteral(" jusqu'au ") + texteDate(max, quatre);
  plage += QStringLiteral(", sous la forme ") + formeDate(f) + QLatin1Char('.');
  QDate d;
  if (!lireDate(texte, f, d))
    return QStringLiteral("« ") + texte.trimmed() + QStringLiteral(" » n'est pas une date.\r\n\r\n") + plage;
  // Both bounds are themselves allowed, and an invalid bound is skipped.
  if ((min.isValid() && d < min) || (max.isValid() && d > max))
    return QStringLiteral("La date ") + texteDate(d, quatre) + QStringLiteral(" est en dehors des dates permises.\r\n\r\n") +
           plage;
  return QString();
}

QString refusNombre(const QString& texte, const FormatCellule& f) {
  const double plus = std::numeric_limits<double>::max();
  // The extreme values of double mean no bound, so the message leaves them out.
  const bool bas = f.nombremin > -plus, haut = f.nombremax < plus;
  QString plage = QStringLiteral("Tapez un nombre");
  if (bas && haut)
    plage += QStringLiteral(" de ") + texteNombre(f.nombremin, f) + QStringLiteral(" à ") + texteNombre(f.nombremax, f);
  else if (bas)
    plage += QStringLiteral(" d'au moins ") + texteNombre(f.nombremin, f);
  else if (haut)
    plage += QStringLiteral(" d'au plus ") + texteNombre(f.nombremax, f);
  plage += QLatin1Char('.');
  double v = 0;
  if (!lireNombre(texte, v))
    return QStringLiteral("« ") + texte.trimmed() + QStringLiteral(" » n'est pas un nombre.\r\n\r\n") + plage;
  // Compares the number as read, before any rounding to the cell's decimals.
  if (v < f.nombremin || v > f.nombremax)
    return QStringLiteral("Le nombre ") + texte.trimmed() + QStringLiteral(" est en dehors des valeurs permises.\r\n\r\n") +
           plage;
  return QString();
}

QString refusHeure(const QString& texte, const FormatCellule& f) {
  int s = 0;
  if (lireHeure(texte, s)) return QString();
  const QString sep(QChar(f.separateurheure));
  return QStringLiteral("« ") + texte.trimmed() + QStringLiteral(" » n'est pas une heure.\r\n\r\nTapez une heure sous la forme HH") +
         sep + QStringLiteral("MM") + (f.secondes ? sep + QStringLiteral("SS") : QString()) + QLatin1Char('.');
}

// A list that takes no typing holds one of its items, or nothing.
QString refusListe(const QString& texte, const FormatCellule& f) {
  if (f.listeeditable || elementsListe(f).contains(texte)) return QString();
  return QStringLiteral("« ") + texte.trimmed() +
         QStringLiteral(" » ne fait pas partie de la liste de cette cellule.\r\n\r\nChoisissez l'un de ses éléments.");
}

}  // namespace

// Blank text is accepted for every type, so a cell can be cleared; types without a test here
// accept anything.
QString refusSaisie(const QString& texte, const FormatCellule& f) {
  if (texte.trimmed().isEmpty()) return QString();
  if (f.type == typecellule::date) return refusDate(texte, f);
  if (f.type == typecellule::heure) return refusHeure(texte, f);
  if (f.type == typecellule::liste) return refusListe(texte, f);
  if (typecellule::numerique(f.type)) return refusNombre(texte, f);
  return QString();
}
