/*
 * Finds the day on which two teams meet, and the players whose surname starts with a key, by
 * reading a championship's files record by record. Names are brought to one form for comparing and
 * reformatted only for the results. Nothing is kept between calls: folder, counts and record range
 * come from the caller. A teams file that cannot be read gives an empty player list, a players
 * file only drops its own team.
 */
#include "matchdays/recherchesrencontre.h"

#include <QFileInfo>

#include "socle/chemins.h"
#include "core/classemrec.h"
#include "core/dates.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"

namespace recherchesrencontre {
namespace {

QString clerencontre(const QString& s) { return s.trimmed().toUpper(); }

QString textematchrencontre(int jour, const JournRec& m) {
  QString date = formatnompropre(m.datetexte);
  if (date.trimmed().isEmpty()) date = QStringLiteral("Date non déterminée");
  QString longue = m.datetexte;
  // True only when the actual date is filled in and differs from the short form of the planned
  // one; the same date would otherwise appear twice.
  const bool joue = !nettoyerchaine(m.datematch).isEmpty() && datecourte(0, longue) != m.datematch.trimmed();
  if (joue) date += CRLF + CRLF + QStringLiteral("Match joué le ") + m.datematch;
  const QString bd = m.butsdom.trimmed(), be = m.butsext.trimmed();
  // Both scores are needed: "2" and "1" give "(2-1)", "2" and a blank count as not played.
  const QString resultat = !bd.isEmpty() && !be.isEmpty()
                               ? QStringLiteral("  (") + bd + QLatin1Char('-') + be + QLatin1Char(')')
                               : QStringLiteral("  (Match non joué)");
  return texteordinal(jour, 0, QStringLiteral(" journée")) + CRLF + (joue ? QString() : CRLF) + date + resultat;
}

}  // namespace

Match cherchermatch(const QString& dossier, int nbjournees, int nbequipes, const QString& a, const QString& b) {
  const QString ca = clerencontre(a), cb = clerencontre(b);
  // Two blank names compare equal too and end here, with day 0.
  if (ca == cb) return {QStringLiteral("C'est la même équipe !!!") + CRLF, 0, false};
  Match r{QStringLiteral("Non trouvé"), nbjournees, false};
  for (int jour = 1; jour <= nbjournees; ++jour) {
    // A day holds one record for two teams, so 20 teams make 10 records. The sides are not
    // interchangeable: the return match needs a and b swapped.
    for (const JournRec& m : lecturesprivees::journee(jour, nbequipes / 2, dossier))
      if (clerencontre(m.equipedom) == ca && clerencontre(m.equipeext) == cb)
        return {textematchrencontre(jour, m), jour, true};
  }
  return r;
}

QVector<Joueur> chercherjoueurs(const QString& dossier, int nbequipes, const QString& cle, int premier, int dernier,
                                const QString& championnat) {
  QVector<Joueur> trouves;
  const QString classem = chemins::resoudre(dossier, QStringLiteral("CLASSEM.BRL"));
  // Whole records only: the integer division drops an incomplete last one.
  if (nbequipes < 0) nbequipes = int(QFileInfo(classem).size() / ClassemRec::longueur);
  const auto equipes = lireprive<ClassemRec>(classem, 1, nbequipes);
  if (!equipes) return trouves;
  const QString debut = clerencontre(cle);
  for (int t = 1; t <= equipes->size(); ++t) {
    // The players file takes its number from the team's rank, counted from 1, while the list is
    // indexed from 0.
    const auto joueurs = lireprive<JoueursRec>(chemins::resoudre(dossier, nomFichierNumerote("J", t)), premier, dernier);
    if (!joueurs) continue;
    const QString club = formatnompropre((*equipes)[t - 1].nomequipe);
    for (const JoueursRec& j : *joueurs) {
      const QString nom = clerencontre(j.nom);
      // Unnamed records are skipped first, because an empty key is a prefix of everything.
      if (nom.isEmpty() || !nom.startsWith(debut)) continue;
      trouves.push_back({formatnompropre(j.nom), formatnompropre(j.prenom), formatnompropre(j.poste), club, championnat});
    }
  }
  return trouves;
}

QVector<balayage::Championnat> championnats(const QString& dossier) {
  QVector<balayage::Championnat> r = balayage::championnats(dossier);
  // Guarded because resize would pad a shorter list with blank entries.
  if (r.size() > 500) r.resize(500);
  return r;
}

}  // namespace recherchesrencontre
