/*
 * Sums the ages of the players named on a stored sheet and words the resulting message. The caller
 * runs moy twice, once for the match date and once for today, and hands both Age results to
 * messageage. Both functions work on local data and return values.
 */
#include "matchsheets/menusfeuille.h"

#include "core/buteurs.h"
#include "core/dates.h"
#include "core/equiprec.h"
#include "core/journees.h"
#include "core/joueursrec.h"
#include "core/lectureprivee.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace menusfeuille {

// Returns a blank Age when the day's sheet or the players file cannot be read; otherwise each
// sheet name is looked up among the player records.
Age moy(const QString& ladt, int equipe, int jour) {
  Age a;
  const auto feuille = lireprive<EquipRec>(cheminCourant(nomFichierNumerote("EQUIP", equipe)), jour, jour);
  const auto joueurs = lireprive<JoueursRec>(cheminCourant(nomFichierNumerote("J", equipe)), 1, 65);
  if (!feuille || feuille->isEmpty() || !joueurs) return a;
  const EquipRec& f = feuille->front();
  int personnes = 0, manquants = 0;
  int32_t annees = 0, mois = 0, jours = 0;
  QString garde;
  auto compter = [&](const QString& nom, bool remplacant) {
    if (nom.isEmpty()) return;
    for (const JoueursRec& j : *joueurs) {
      if (enleverblancs(nomjoueur(j)).toUpper() != nom) continue;
      // Counted before the birth date is looked at, so a substitute without one still appears in
      // the substitutes' total.
      if (remplacant) ++a.nbremplacantsmoy;
      const QString naissance = enleverblancs(nettoyerchaine(j.datenaissance));
      if (naissance.isEmpty()) {
        ++manquants;
        garde = nomjoueur(j);
        continue;
      }
      // The gap is cut at positions 0, 3 and 6, two digits each, for years, months and days.
      const QString ecart = ecartdates(naissance, ladt);
      if (ecart.size() < 8) continue;  // a date that does not read adds nothing
      ++personnes;
      annees += ecart.mid(0, 2).toInt();
      mois += ecart.mid(3, 2).toInt();
      jours += ecart.mid(6, 2).toInt();
    }
  };
  for (const QString& t : f.titulaires) compter(sanscapitaine(nettoyerchaine(t)), false);
  for (const QString& r : f.remplacants) compter(nomcompare(r), true);
  // Raw sums go in, with no carry: 25 years 3 months and 30 years 11 months pass as 55 and 14 for
  // 2 people.
  if (personnes > 0) a.moyenne = moyenneage(annees, mois, jours, int16_t(personnes), 0);
  if (manquants > 0) {
    a.messagemoy = manquants == 1 ? QStringLiteral("La date de naissance de ") + garde + QStringLiteral(" n'a pas été inscrite.")
                                  : QString::number(manquants) + QStringLiteral(" Joueurs n'ont pas leurs dates de naissance inscrites");
    a.messagemoy += CRLF + CRLF + QStringLiteral("Calculs sur ") + QString::number(personnes) + QStringLiteral(" joueurs.");
  }
  return a;
}

// The substitutes' count and the missing-dates note come from ajour alone; amatch gives only its
// average.
QString messageage(const QString& datematch, const Age& amatch, const QString& aujourdhui, const Age& ajour,
                   int titulaires) {
  QString t = CRLF + QStringLiteral("A la date de la journée  (") + datematch + QStringLiteral(")  : ") + amatch.moyenne +
              CRLF + CRLF + QStringLiteral("A la date d'aujourd'hui  (") + aujourdhui + QStringLiteral(")   : ") +
              ajour.moyenne + CRLF + CRLF + CRLF + CRLF + QString::number(titulaires) +
              QStringLiteral(" titulaires et ") + QString::number(ajour.nbremplacantsmoy) +
              QStringLiteral(" remplaçant(s)") + CRLF;
  if (!ajour.messagemoy.isEmpty()) t += CRLF + CRLF + ajour.messagemoy;
  return t + CRLF;
}

}  // namespace menusfeuille
