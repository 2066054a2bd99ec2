/*
 * Brings team names and goal texts to a common form, so that stray blanks, case or bytes after a
 * NUL do not make equal values differ.
 */
#include "core/rencontres.h"

#include "core/textes.h"

namespace {
QStringView avantNul(QStringView t) {
  const qsizetype nul = t.indexOf(QChar(0));
  return nul < 0 ? t : t.left(nul);
}
}  // namespace

// Cut before trimming: blanks in front of the NUL only become trailing ones once it is gone.
QString nomcompare(const QString& nom) { return enleverblancs(avantNul(nom).toString()).toUpper(); }

int valeurbuts(QStringView texte) {
  qsizetype i = 0;
  const qsizetype n = texte.size();
  while (i < n && texte[i] == QLatin1Char(' ')) ++i;
  int signe = 1;
  if (i < n && (texte[i] == QLatin1Char('-') || texte[i] == QLatin1Char('+'))) {
    if (texte[i] == QLatin1Char('-')) signe = -1;
    ++i;
  }
  long long v = 0;
  // Stops at the first non-digit, a NUL included: "3F" gives 3, "-" alone gives 0.
  for (; i < n && texte[i] >= QLatin1Char('0') && texte[i] <= QLatin1Char('9'); ++i) {
    v = v * 10 + (texte[i].unicode() - '0');
    if (v > 1000000000) break;  // the fields hold 3 characters; keep far from overflow
  }
  return int(signe * v);
}

QStringView textebuts(QStringView texte) {
  QStringView t = avantNul(texte);
  while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
  return t;
}
