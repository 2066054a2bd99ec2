/*
 * Prepares what the links window stores and opens: default links, addresses checked before opening
 * or encoded for storage, and names for result grids. Text from the user goes through adresseweb
 * to be opened and adressestockable to be kept; the two are independent.
 */
#include "welcome/accesweb.h"

#include "core/dossierscommuns.h"
#include "socle/ansi.h"

namespace accesweb {

const QString mailauteur = QStringLiteral("mailto:auteur@example.org");
const QString siteinternet = QStringLiteral("https://www.example.org/bralo-ii");

void defauts(AccesWebRec& r) {
  r.coches.fill(0);
  r.noms.fill(QString());
  r.adresses.fill(QString());
  // Row 2 is the first link; the 0 left by the fill would fail valide().
  r.coches[0] = 2;
  r.noms[0] = QStringLiteral("L'Equipe  (Ligue 1 : résultats)");
  r.adresses[0] = QStringLiteral("https://www.lequipe.fr/Football/ligue-1/page-calendrier-resultats");
  r.noms[1] = QStringLiteral("Ligue 1  (Calendrier et résultats)");
  r.adresses[1] = QStringLiteral("https://ligue1.com/fr/fixtures-results");
}

QUrl adresseweb(const QString& texte) {
  const QString t = texte.trimmed();
  // Inner spaces and control characters are refused here, before parsing; only those at the ends
  // are forgiven by the trim.
  for (QChar c : t)
    if (c.isSpace() || c.category() == QChar::Other_Control) return QUrl();
  const QUrl u(t, QUrl::StrictMode);
  const QString schema = u.scheme().toLower();
  if (!u.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || u.host().isEmpty())
    return QUrl();
  return u;
}

QString adressestockable(const QString& texte) {
  QString resultat;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    // A character outside the basic plane is one pair of halves.
    const qsizetype n = texte[i].isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
    const QString un = texte.mid(i, n);
    i += n - 1;
    resultat += ansi::representable(un) ? un : QString::fromLatin1(QUrl::toPercentEncoding(un));
  }
  return resultat;
}

QString dossierresultats(const QString& dossiercommun) {
  return dossierscommuns::sousdossier(dossierscommuns::divers(dossiercommun, true), QStringLiteral("Resul"), true);
}

// The test is case-sensitive: "a.ss6" becomes "a.ss6.SS6" here, while nomenregistrement
// capitalises first and gives "A.SS6".
QString nomrenomme(const QString& saisie) {
  return saisie.endsWith(QLatin1String(".SS6")) ? saisie : saisie + QStringLiteral(".SS6");
}

QString nomenregistrement(const QString& saisie) { return nomrenomme(saisie.trimmed().toUpper()); }

}  // namespace accesweb
