#pragma once
// The ages of a team's players on a match day and their averages, as the
// average-age window shows them. QtCore only: the window reads the sheets,
// the players and the days privately and hands them over.
//
// An age text is "23 a 11 m 15 j": years in characters 1-2, months in 6-7,
// days in 11-12. ecartdates answers "23 11 15" (characters 1-2, 4-5, 7-8).
#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

#include "core/equiprec.h"
#include "core/joueursrec.h"
#include "core/journrec.h"

namespace ages {

struct Age {
  int32_t annees = 0, mois = 0, jours = 0;
};
// An answer of ecartdates; an empty or non-numeric part reads 0.
Age lireecart(const QString& ecart);
// An age text read back by its positions; the same rule.
Age lireage(const QString& texte);
// "23 a 11 m 15 j".
QString texteage(const Age& a);
// The six digits side by side as a number: 23 a 11 m 15 j gives 231115; 0 without digits.
double valeurage(const QString& texte);

// Sums of ages and the number of persons counted.
struct Somme {
  int32_t annees = 0, mois = 0, jours = 0;
  int16_t nombre = 0;
  void ajouter(const Age& a);
  // moyenneage in its short form; empty when nobody counts.
  QString moyenne() const;
};

// The date of the team's match on a day: its own date when it has one, else
// the day's date from the long date text of record 1; empty when neither.
QString datedujour(const std::vector<JournRec>& jour, const QString& equipe);

// A player's line of the ages table.
struct LigneAge {
  QString nom;        // the key in proper case
  QString naissance;  // "Non inscrit" when not entered
  QString agedate, ageref;
};

// The ages of one day's sheet at the date of the match and at the reference date.
struct Jour {
  QVector<LigneAge> lignes;  // players found, in sheet order
  int titulaires = 0, remplacants = 0;  // names on the sheet, found or not
  Somme adate, aref;
  QString moyennedate() const { return adate.moyenne(); }
  QString moyenneref() const { return aref.moyenne(); }
};
// Starters (captain mark removed), then, unless titulairesseuls, substitutes;
// a name found in no player record gives no line and counts nowhere; a player
// without birth date gives a "Non inscrit" line and is not counted; an age
// under one year counts a person but adds nothing to the sums.
Jour agesdujour(const EquipRec& f, const QVector<JoueursRec>& joueurs, const QString& datematch,
                const QString& datereference, bool titulairesseuls);

// A line of the per-day table.
struct LigneJour {
  int jour = 0;
  QString date, moyennedate, moyenneref, issue, score, lieu;
};
// The per-day table: every day weighs the same in the general averages,
// whatever its number of players; a day without averages adds nothing and
// still counts.
struct Plage {
  QVector<LigneJour> lignes;
  Somme adate, aref;
  int sansdate = 0;  // days without a date
  void ajouter(const LigneJour& l);
};

// "Moyenne d'âge (sur 3 joueurs)   >>>".
QString libellemoyenne(int nombre);
// "11 Titulaires et 3 Remplaçants" ("Remplaçant" for one); empty without substitute.
QString textetitulaires(int titulaires, int remplacants);

// The average of the players chosen (keys upper-cased), every record of that
// name with a birth date counted, at that date; empty when none counts.
QString moyenneselection(const QStringList& cles, const QVector<JoueursRec>& joueurs, const QString& date);

// A date box's text after normalisation is a date: 10 characters, "/" in
// positions 3 and 6, a year of at least 1900.
bool datevalable(const QString& date);
// "25 a 03 m 12 j" between two valid dates taken in order; empty when ecartdates is.
QString difference(const QString& premiere, const QString& seconde);

// Print titles: "Moyenne d'âge de la 3 ème à la 7 ème journée", "Moyenne d'âge pour la 4 ème journée".
QString titreplage(int premier, int dernier);
QString titrejour(int jour);

}  // namespace ages
