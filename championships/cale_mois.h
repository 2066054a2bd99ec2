#pragma once
// The month grid of the date picker: where day 1 stands and how long the
// month is, counted from 1 January 1899 (a Sunday) year by year, and the
// eight-digit date a picked day stands for.
#include <QString>

namespace calemois {

struct Mois {
  int premierecolonne = 1;  // 1 "Dim" to 7 "Sam"
  int longueur = 31;
};

bool bissextile(int annee);
// Years 1899 and later; each year moves the weekday by one, a leap year by two.
Mois construire(int annee, int mois);
// JJMMAAAA, as the long-date helper reads it.
QString textedate(int jour, int mois, int annee);

}  // namespace calemois
