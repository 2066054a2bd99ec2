#pragma once
// The texts of the information panel cadr of the players window: birth dates
// written, the players' average age, the selected person's age, his seasons
// at the club and the age of his licence. Dates "JJ/MM/AAAA"; nothing stored.
#include <QDate>
#include <QString>
#include <QVector>
#include <cstdint>

#include "core/joueursrec.h"

namespace infosjoueurs {

struct Equipe {
  int nommes = 0;  // records with a surname
  int dates = 0;   // of those, with a birth date
  int32_t annees = 0, mois = 0, jours = 0;  // their ages added up
};

// The players given (records 1 to 65; officials never count), with today's date.
Equipe compter(const QVector<JoueursRec>& joueurs, const QString& aujourdhui);
// lb(1).
QString lignedates(const Equipe& e);
// lb(2): empty unless two or more are dated.
QString lignemoyenne(const Equipe& e);
// lb(3): `nom` as the card's name label shows it.
QString ligneage(const QString& nom, const QString& naissance, const QString& aujourdhui);
// The years a player may have come to the club, those of the card's list.
constexpr int premierearrivee = 1960, dernierearrivee = 2050;
// The year of arrival as the card reads it (typed or stored); 0 when blank or
// not one of the list's years, so that no stored value reaches a computation unbounded.
int anneearrivee(const QString& arrivee);
// lb(4): `debutsaison` is the season's first day (blank: August). An arrival
// after today's year, outside the list's years, or 100 seasons and more, reads as not written.
QString lignesaisons(const QString& arrivee, const QDate& aujourdhui, const QString& debutsaison);
// lb(5).
QString lignelicence(const QString& enregistrement, const QString& aujourdhui);

}  // namespace infosjoueurs
