/*
 * Places a month in the picker's grid by adding up weekday shifts since 1899, without QDate.
 */
#include "championships/cale_mois.h"

namespace {
// Two digits a month, as the picker has always kept them.
const QString longueurscale = QStringLiteral("312831303130313130313031");

int longueurmoiscale(int mois) { return longueurscale.mid(2 * mois - 2, 2).toInt(); }
}  // namespace

namespace calemois {

bool bissextile(int annee) { return annee % 400 == 0 || (annee % 4 == 0 && annee % 100 != 0); }

Mois construire(int annee, int mois) {
  int decalage = 0;
  // For March 2002, 103 years with 25 leap ones give 128, plus 59 days: 187 % 7 + 1 = 6, a Friday.
  for (int a = 1899; a < annee; ++a) decalage += bissextile(a) ? 2 : 1;
  for (int m = 1; m < mois; ++m) decalage += longueurmoiscale(m);
  Mois r;
  r.longueur = longueurmoiscale(mois);
  if (bissextile(annee)) {
    // The 29th of February shifts only the months after it.
    if (mois > 2) ++decalage;
    if (mois == 2) ++r.longueur;
  }
  r.premierecolonne = decalage % 7 + 1;
  return r;
}

QString textedate(int jour, int mois, int annee) {
  return QStringLiteral("%1%2%3")
      .arg(jour, 2, 10, QLatin1Char('0'))
      .arg(mois, 2, 10, QLatin1Char('0'))
      .arg(annee, 4, 10, QLatin1Char('0'));
}

}  // namespace calemois
