/*
 * Gathers the sessions of several categories into one flat list and tests session names against a
 * year and a month. lire goes from category to folder, from listed name to path and from bytes to
 * records; retenue needs only the name.
 */
#include "training/parcoursseances.h"

#include <QFile>

#include "socle/chemins.h"

namespace parcoursseances {

QVector<Seance> lire(const QString& dossierclub, const QStringList& categories) {
  QVector<Seance> r;
  for (const QString& c : categories) {
    const QString dossier = seance::dossiercategorie(dossierclub, c);
    for (const QString& nom : seance::seances(dossier)) {
      // Read apart from number 24: the session open in the training window stays where it is.
      const QString ordinaire = chemins::fichierordinaire(seance::fichierseance(dossier, nom));
      QFile f(ordinaire);
      if (ordinaire.isEmpty() || !f.open(QIODevice::ReadOnly)) continue;
      Seance s{nom, c, {}, 0};
      s.enregistrements = seance::lire(f.readAll(), &s.reste);
      r << s;
    }
  }
  return r;
}

bool retenue(const QString& nom, std::optional<int> annee, std::optional<int> mois) {
  if (annee && nom.mid(6, 4) != QString::number(*annee)) return false;
  // The month is padded before comparing: 3 becomes "03", matched against the characters at 3 and
  // 4 counted from 0.
  if (mois && nom.mid(3, 2) != QStringLiteral("%1").arg(*mois, 2, 10, QLatin1Char('0'))) return false;
  return true;
}

}  // namespace parcoursseances
