/*
 * Turns the raw items of the option records into printable trimmed text, tab-separated drop-down
 * lists and a category found from a birth date. Items go through element before use, so searches,
 * lists and dates see the same form. The category search joins three records by index: item k of
 * each describes the same category.
 */
#include "core/listesoptions.h"

#include <cmath>

#include "core/enregistrements.h"
#include "core/textes.h"

namespace listesoptions {

QString element(const QString& brut) { return nomstocke(texteimprimable(brut)); }

OptlistRec liste(int n) {
  OptlistRec r;
  if (fichier(numero::optlist).estOuvert()) lireenr(numero::optlist, n, r);
  return r;
}

int rang(const OptlistRec& liste, const QString& nom, Qt::CaseSensitivity casse) {
  const QString cle = nom.trimmed();
  if (cle.isEmpty()) return -1;
  for (int k = 0; k < OptlistRec::nombre; ++k)
    if (element(liste.elements[size_t(k)]).compare(cle, casse) == 0) return k;
  return -1;
}

QString textedeliste(const OptlistRec& liste) {
  QString t;
  for (const QString& e : liste.elements) {
    const QString n = element(e);
    if (!n.isEmpty()) t += n + QLatin1Char('\t');
  }
  return t;
}

QString listederoulante(int n) { return textedeliste(liste(n)); }

// Only dd/MM/yyyy is parsed; other text gives an invalid date, which categorie passes over as a
// limit and answers with an empty text as a birth date.
QDate datelimite(const QString& texte) { return QDate::fromString(element(texte), QStringLiteral("dd/MM/yyyy")); }

QString categorie(const OptlistRec& noms, const OptlistRec& inferieures, const OptlistRec& superieures,
                  const QDate& naissance) {
  if (!naissance.isValid()) return QString();
  for (int k = 0; k < OptlistRec::nombre; ++k) {
    const QDate bas = datelimite(inferieures.elements[size_t(k)]), haut = datelimite(superieures.elements[size_t(k)]);
    // Limits 01/01/1995 and 31/12/1995 take 02/01/1995 but not 01/01/1995.
    if (bas.isValid() && haut.isValid() && bas < naissance && naissance < haut)
      return element(noms.elements[size_t(k)]);
  }
  return QString();
}

QString categoriedenaissance(const QString& naissance) {
  return categorie(liste(categories), liste(limitesinferieures), liste(limitessuperieures),
                   datelimite(naissance));
}

// Compared in double: as a float the limit would round to 1,000,000,000, an amount that gives 0
// here.
float montant(float stocke) { return std::isfinite(stocke) && std::abs(double(stocke)) <= montantmax ? stocke : 0.0f; }

}  // namespace listesoptions
