#include "core/listesoptions.h"

#include "core/enregistrements.h"
#include "core/textes.h"

namespace listesoptions {

QString textedeliste(const OptlistRec& liste) {
  QString t;
  for (const QString& e : liste.elements) {
    const QString n = enleverblancs(nettoyerchaine(e));
    if (!n.isEmpty()) t += n + QLatin1Char('\t');
  }
  return t;
}

namespace {

OptlistRec lireliste(int n) {
  OptlistRec r;
  if (fichier(numero::optlist).estOuvert()) lireenr(numero::optlist, n, r);
  return r;
}

}  // namespace

QString listederoulante(int n) { return textedeliste(lireliste(n)); }

QDate datelimite(const QString& texte) {
  return QDate::fromString(enleverblancs(nettoyerchaine(texte)), QStringLiteral("dd/MM/yyyy"));
}

QString categorie(const OptlistRec& noms, const OptlistRec& inferieures, const OptlistRec& superieures,
                  const QDate& naissance) {
  if (!naissance.isValid()) return QString();
  for (int k = 0; k < OptlistRec::nombre; ++k) {
    const QDate bas = datelimite(inferieures.elements[size_t(k)]), haut = datelimite(superieures.elements[size_t(k)]);
    if (bas.isValid() && haut.isValid() && bas < naissance && naissance < haut)
      return enleverblancs(nettoyerchaine(noms.elements[size_t(k)]));
  }
  return QString();
}

QString categoriedenaissance(const QString& naissance) {
  return categorie(lireliste(categories), lireliste(limitesinferieures), lireliste(limitessuperieures),
                   datelimite(naissance));
}

}  // namespace listesoptions
