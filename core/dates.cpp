#include "core/dates.h"

#include <QDate>

#include <cmath>
#include <cstdlib>

#include "socle/erreur.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/textes.h"

namespace {

// The number that a text starts with (blanks first, then an optional sign and
// digits); 0 when it starts with anything else. The dates are read this way.
long long nombrede(const QString& t) {
  qsizetype i = 0;
  while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
    negatif = t[i] == QLatin1Char('-');
    ++i;
  }
  long long n = 0;
  for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
    n = n * 10 + (t[i].unicode() - '0');
    if (n > 1'000'000'000'000LL) break;
  }
  return negatif ? -n : n;
}

// Whole-number division and remainder rounding down, as the age arithmetic wants.
long long plancher(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

QString deuxchiffres(long long n) {
  // Leading zeros up to two digits; a negative number keeps its sign first.
  return n < 0 ? QStringLiteral("-") + QString::number(-n).rightJustified(2, QLatin1Char('0'))
               : QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The century of a two-digit year, by the program's one rule.
QString siecle(const QString& aa) { return QString::number(horloge::siecle(int(nombrede(aa)))); }

int longueurmois(int mois, long long annee) {
  switch (mois) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return ((annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0) ? 29 : 28;
    default: return 30;
  }
}

}  // namespace

QString normaliserdate(QString& date, int mode) {
  date = enleverblancs(date);
  const QString sep = mode == 0 ? QStringLiteral("/") : mode == 1 ? QStringLiteral("-") : QString();
  const QString& d = date;
  QString r = d;
  if (d.size() == 6) {
    r = d.mid(0, 2) + sep + d.mid(2, 2) + sep + siecle(d.mid(4, 2)) + d.mid(4, 2);
  } else if (d.size() == 8 && (sep.isEmpty() || d.contains(sep))) {
    // "1/8/2003" is no dd/mm/yy: only separators in their two places take a century.
    if (sep.isEmpty() || (d.mid(2, 1) == sep && d.mid(5, 1) == sep)) r = d.left(6) + siecle(d.right(2)) + d.right(2);
  } else if (d.size() == 8) {
    r = d.mid(0, 2) + sep + d.mid(2, 2) + sep + d.mid(4, 4);
  }
  date = r;
  return r;
}

QString datelongue(const QString& date, int jourseul) {
  const long long j = nombrede(date.mid(0, 2));
  const long long m = nombrede(date.mid(2, 2));
  const long long a = nombrede(date.mid(4, 4));
  double n;
  if (m <= 2)
    n = std::floor((double(a) - 1) * 365.25) + std::floor((double(m) + 13) * 30.6001) + double(j);
  else
    n = std::floor(double(a) * 365.25) + std::floor((double(m) + 1) * 30.6001) + double(j);
  int w = int(n - std::floor(n / 7) * 7);
  // A real date takes the calendar's weekday: the count above is one day early
  // before March 1900 (it takes 1900 for a leap year), and agrees after that.
  const QDate calendrier{int(a), int(m), int(j)};
  if (calendrier.isValid()) w = (calendrier.dayOfWeek() + 2) % 7;
  static const char* const jours[7] = {"Vendredi", "Samedi", "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi"};
  const QString jour = QString::fromLatin1(jours[w]);
  if (jourseul != 0) return jour;
  // A month out of range leaves the written-out form empty.
  if (m < 1 || m > 12 || G().nommois.size() <= m) return QString();
  return jour + QLatin1Char(' ') + QString::number(j) + QLatin1Char(' ') + G().nommois.at(qsizetype(m)) +
         QLatin1Char(' ') + QString::number(a);
}

QString datecourte(int anneecourte, QString& date) {
  date = enleverblancs(date);
  const QString& t = date;
  const qsizetype a = t.indexOf(QLatin1Char(' ')) + 1;  // counted from 1
  if (a == 0) return QString();
  QString jour = enleverblancs(t.mid(a, 2));
  bool chiffres = !jour.isEmpty();
  for (QChar c : jour) chiffres = chiffres && c.isDigit();
  if (chiffres) jour = deuxchiffres(nombrede(jour));
  const QString annee = anneecourte > 0 ? t.right(2) : t.right(4);
  const qsizetype longueur = t.size() - a - 7;
  QString nom = longueur > 0 ? enleverblancs(formatnompropre(t.mid(a + 2, longueur))) : QString();
  if (nom == QLatin1String("Fevrier")) nom = QStringLiteral("Février");
  if (nom == QLatin1String("Aout")) nom = QStringLiteral("Août");
  if (nom == QLatin1String("Decembre")) nom = QStringLiteral("Décembre");
  QString mois;
  for (qsizetype i = 1; i <= 12 && i < G().nommois.size(); ++i) {
    if (!nom.isEmpty() && G().nommois.at(i) == nom) {
      mois = deuxchiffres(i);
      break;
    }
  }
  return jour + QLatin1Char('/') + mois + QLatin1Char('/') + annee;
}

QString ecartdates(const QString& premiere, const QString& seconde) {
  if (nombrede(premiere) == 0 || nombrede(seconde) == 0) return QString();
  long long j1 = nombrede(premiere.mid(0, 2)), m1 = nombrede(premiere.mid(3, 2)), a1 = nombrede(premiere.right(4));
  long long j2 = nombrede(seconde.mid(0, 2)), m2 = nombrede(seconde.mid(3, 2)), a2 = nombrede(seconde.right(4));
  const long long c = horloge::aujourdhui().year() / 100 * 100;
  bool siecleajoute = false;
  if (a1 > a2) {
    a1 += c;
    siecleajoute = true;
  }
  long long annees, mois, jours;
  if (!siecleajoute && a1 == a2 && m1 == m2) {
    annees = 0;
    mois = 0;
    jours = j2 - j1 + 1;
  } else {
    // Count the rest of the birth month, then whole months from the next one.
    long long reste = longueurmois(int(m1), a1) - j1;
    long long retenue = 0;
    if (reste > 30) {
      retenue = 1;
      reste -= 31;
    }
    j1 = 1;
    m1 += 1;
    const long long e = j2;
    // The end of February counts as day 30.
    if (m2 == 2 && (j2 == 28 || j2 == 29)) j2 = 30;
    if (j2 < j1) {
      j2 += 30;
      m2 -= 1;
    }
    if (m2 < m1) {
      m2 += 12;
      a2 -= 1;
    }
    annees = a2 - a1;
    mois = m2 - m1 + retenue;
    jours = j2 - j1 + reste + (e != 31 ? 1 : 0);
  }
  mois += plancher(jours, 30);
  if (jours >= 30) jours %= 30;
  annees += plancher(mois, 12);
  if (mois >= 12) mois %= 12;
  return deuxchiffres(std::llabs(annees)) + QLatin1Char(' ') + deuxchiffres(std::llabs(mois)) + QLatin1Char(' ') +
         deuxchiffres(std::llabs(jours));
}

QString moyenneage(int32_t annees, int32_t mois, int32_t jours, int16_t n, int court) {
  if (n == 0) throw ErreurExecution(erreurs::divisionParZero);
  const long long Y = annees, M = mois, D = jours, N = n;
  long long a = plancher(Y, N);
  const long long t = M + (Y % N) * 12;
  long long m = plancher(t, N);
  const long long r = t % N;
  // Each remaining month counts 30 days, plus one day every two months.
  long long j = plancher(D + 30 * r + plancher(r, 2), N);
  if (j >= 31) {
    m += 1;
    j -= 31;
  }
  if (m >= 12) {
    a += 1;
    m -= 12;
  }
  if (court != 0)
    return deuxchiffres(a) + QStringLiteral(" a ") + deuxchiffres(m) + QStringLiteral(" m ") + deuxchiffres(j) +
           QStringLiteral(" j");
  return deuxchiffres(a) + QStringLiteral(" ans ") + deuxchiffres(m) + QStringLiteral(" mois ") + deuxchiffres(j) +
         QStringLiteral(" jours");
}

QString formaterheure(int16_t heure) {
  const QString s = heure < 0 ? QStringLiteral("-") + QString::number(-int(heure)).rightJustified(4, QLatin1Char('0'))
                              : QString::number(heure).rightJustified(4, QLatin1Char('0'));
  return s.left(2) + QLatin1Char('h') + s.right(2);
}

int16_t lireheure(const QString& texte) {
  // At most four digits: always within range.
  return int16_t(nombrede(texte.left(2) + texte.right(2)));
}

QString formaterminutes(int16_t minutes) {
  return QString::number(plancher(minutes, 60)) + QStringLiteral(" h ") + deuxchiffres(minutes % 60) +
         QStringLiteral(" mn");
}

QString texteordinal(const QVariant& nombre, int masculin, const QString& texte) {
  bool numerique = false;
  const double v = nombre.toDouble(&numerique);
  const bool premier = numerique && v == 1;
  QString suffixe;
  if (premier)
    suffixe = masculin == 0 ? QStringLiteral("ère") : QStringLiteral("er");
  else
    suffixe = QStringLiteral(" ème");
  return nombre.toString() + suffixe + QLatin1Char(' ') + texte;
}
