/*
 * Sorts a background entry into picture, gradient or colour, reading its numbers with
 * valeurentete; codedegrade writes the columns that analyserentree reads back.
 */
#include "core/entreetexture.h"

#include <cmath>

// Blanks are skipped even between digits and reading stops at the first character that does not
// fit: "1 2x3" gives 12.
double valeurentete(const QString& texte) {
  QString t;
  bool point = false, chiffre = false;
  for (QChar c : texte) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
    if (t.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
      t += c;
    } else if (c.isDigit() && c.unicode() < 128) {
      t += c;
      chiffre = true;
    } else if (c == QLatin1Char('.') && !point) {
      t += c;
      point = true;
    } else {
      break;
    }
  }
  if (!chiffre) return 0;
  return t.toDouble();
}

EntreeTexture analyserentree(const QString& entree) {
  EntreeTexture e;
  const QString t = entree.trimmed();
  if (t.isEmpty()) return e;
  // Tested before the tilde, so "a~b.jpg" is a picture.
  if (t.toUpper().contains(QLatin1String(".JPG"))) {
    e.forme = EntreeTexture::Image;
    e.fichier = t;
  } else if (t.size() >= 2 && t[1] == QLatin1Char('~')) {
    e.forme = EntreeTexture::Degrade;
    // Columns count from 1: "2~01512010" gives mode 2, a 15, b 120, direction 1, sens 0.
    const auto champ = [&t](int debut, int n) { return int(valeurentete(t.mid(debut - 1, n))); };
    e.mode = champ(1, 1);
    e.a = champ(3, 3);
    e.b = champ(6, 3);
    e.direction = champ(9, 1);
    e.sens = champ(10, 1);
  } else {
    e.forme = EntreeTexture::Couleur;
    e.couleur = int64_t(std::llround(valeurentete(t)));
  }
  return e;
}

QString codedegrade(int mode, int a, int b, int direction, int sens) {
  // Three digits is a minimum width: a value above 999 would shift the columns after it.
  return QString::number(mode) + QLatin1Char('~') + QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0')) +
         QStringLiteral("%1").arg(b, 3, 10, QLatin1Char('0')) + QString::number(direction) + QString::number(sens);
}
