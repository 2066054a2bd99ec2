#pragma once
// Tallies of the teams file and of a team's goals file that several windows
// share: the teams ranked by goals, and a team's first-half goals of a day.
#include <QVariant>

class QString;

// ordretri(1..nbequipes) := the team numbers, valeurstri the goals of each
// rank: genre 0 goals scored, most first; 1 goals conceded, fewest first.
// Equal values are never exchanged. Reads every record of number 1 (the
// buffer keeps the last one).
void classerparbuts(int genre);
// The goals of that team on day journee whose minute is 1 to dureemitemps, or
// "?" when it keeps no goals file. nomequipe is given back; numequipe is left
// on the team looked up and number 4 on its goals file.
QVariant butspremieremitemps(const QString& equipe);
