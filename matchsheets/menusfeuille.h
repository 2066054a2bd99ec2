#pragma once
// What the menus of the match sheet window compute without the window: the
// average age of a day's players and its message. Reads privately.
#include <QString>

namespace menusfeuille {

struct Age {
  QString moyenne;          // empty when nobody found has a birth date
  QString messagemoy;       // the note on missing birth dates, empty when none
  int nbremplacantsmoy = 0; // substitutes found in the players file
};

// The average age at the date ladt ("JJ/MM/AAAA") of the starters and
// substitutes of the stored sheet of `jour` (team `equipe`) who are in the
// team's players file (records 1 to 65; a name matching two records counts twice).
Age moy(const QString& ladt, int equipe, int jour);

// The message of "&Moyenne d'âge de l'équipe": T starters in the grid.
QString messageage(const QString& datematch, const Age& amatch, const QString& aujourdhui, const Age& ajour,
                   int titulaires);

}  // namespace menusfeuille
