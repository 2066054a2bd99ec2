/*
 * Builds the sentences shown about players' ages, seasons at the club and licences. compter first
 * goes through the team and fills an Equipe, from which lignedates and lignemoyenne write their
 * lines; the other functions take the dates of a single player. Today's date is a parameter
 * throughout, so results depend on the arguments and not on the clock. Missing dates produce a
 * sentence of their own.
 */
#include "players/infosjoueurs.h"

#include <cmath>

#include "core/dates.h"
#include "core/entreetexture.h"
#include "core/textes.h"

namespace {

// The numbers serve the sums of compter, the texts serve the sentences, where a leading zero is
// kept.
struct Ecart {
  int annees = 0, mois = 0, jours = 0;
  QString a, m, j;  // as written, two digits each
};

// Cuts the text of ecartdates at fixed places: two digits, one separator, two digits, one
// separator, two digits. A part that is not a number counts as 0.
Ecart ecartinfos(const QString& date, const QString& aujourdhui) {
  const QString e = ecartdates(date, aujourdhui);
  Ecart r;
  r.a = e.mid(0, 2);
  r.m = e.mid(3, 2);
  r.j = e.mid(6, 2);
  r.annees = r.a.toInt();
  r.mois = r.m.toInt();
  r.jours = r.j.toInt();
  return r;
}

}  // namespace

namespace infosjoueurs {

Equipe compter(const QVector<JoueursRec>& joueurs, const QString& aujourdhui) {
  Equipe e;
  for (int k = 0; k < joueurs.size() && k < JoueursRec::nbjoueurs; ++k) {
    const JoueursRec& j = joueurs[k];
    if (nettoyerchaine(j.nom).trimmed().isEmpty()) continue;
    // Counted before the birth date is examined, so dates can never exceed nommes in « x joueurs
    // sur y ».
    ++e.nommes;
    const QString naissance = nettoyerchaine(j.datenaissance).trimmed();
    if (naissance.isEmpty()) continue;
    ++e.dates;
    const Ecart d = ecartinfos(naissance, aujourdhui);
    e.annees += d.annees;
    e.mois += d.mois;
    e.jours += d.jours;
  }
  return e;
}

QString lignedates(const Equipe& e) {
  if (e.dates == 0) return QStringLiteral("Aucun joueur n'a sa date de naissance inscrite.");
  if (e.dates == 1) return QStringLiteral("Un seul joueur a sa date de naissance inscrite.");
  return QString::number(e.dates) + QStringLiteral(" joueurs sur ") + QString::number(e.nommes) +
         QStringLiteral(" ont leur date de naissance inscrite.");
}

QString lignemoyenne(const Equipe& e) {
  if (e.dates < 2) return QString();
  // The sums are passed as they are, without carrying days into months or months into years. At
  // least two dates are guaranteed here, so the divisor is not zero.
  return QStringLiteral("La moyenne d'âge de ces ") + QString::number(e.dates) + QStringLiteral(" joueurs est de :") +
         CRLF + moyenneage(e.annees, e.mois, e.jours, int16_t(e.dates), 0);
}

QString ligneage(const QString& nom, const QString& naissance, const QString& aujourdhui) {
  const QString n = formatnompropre(nom);
  if (naissance.trimmed().isEmpty())
    return QStringLiteral("La date de naissance ") + articlede(n) + QStringLiteral(" n'est pas inscrite.");
  const Ecart d = ecartinfos(naissance.trimmed(), aujourdhui);
  return n + QStringLiteral(" est agé de ") + d.a + QStringLiteral(" ans ") + d.m + QStringLiteral(" mois et ") + d.j +
         QStringLiteral(" jours");
}

// Zero stands for no usable year, which lignesaisons relies on. Decimals are dropped, and both
// limits are accepted.
int anneearrivee(const QString& arrivee) {
  const double v = std::floor(valeurentete(arrivee));
  return v >= premierearrivee && v <= dernierearrivee ? int(v) : 0;
}

QString lignesaisons(const QString& arrivee, const QDate& aujourdhui, const QString& debutsaison) {
  const QString noninscrite = QStringLiteral("La date de son arrivée au club n'est pas inscrite.");
  const int an = anneearrivee(arrivee);
  if (an == 0) return noninscrite;
  const int annee = aujourdhui.year();
  if (an > annee) return noninscrite;  // a future year is no arrival yet
  // The month is read from the fourth and fifth characters, so "01/08" gives 8; August is also the
  // default.
  const int debut = debutsaison.trimmed().isEmpty() ? 8 : int(valeurentete(debutsaison.mid(3, 2)));
  // Arrived in 2015 with a season starting in August: September 2020 gives 5 + 1 = 6, March 2020
  // gives 5.
  int saisons = annee - an + (aujourdhui.month() >= debut ? 1 : 0);
  // An arrival this year, before the season's month, would otherwise give season 0.
  if (annee == an) saisons = 1;
  if (saisons >= 100) return noninscrite;
  return QStringLiteral("Arrivé en ") + arrivee.trimmed() + QStringLiteral(", il est dans sa ") +
         texteordinal(saisons, 0, QStringLiteral("saison au club."));
}

QString lignelicence(const QString& enregistrement, const QString& aujourdhui) {
  if (enregistrement.trimmed().isEmpty())
    return QStringLiteral("La date d'enregistrement de sa licence n'est pas inscrite.  ");
  const Ecart d = ecartinfos(enregistrement.trimmed(), aujourdhui);
  return QStringLiteral("L'enregistrement de sa licence date de :") + CRLF + d.a + QStringLiteral(" ans ") + d.m +
         QStringLiteral(" mois ") + d.j + QStringLiteral(" jours");
}

}  // namespace infosjoueurs
