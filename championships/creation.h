#pragma once
// A new championship from what the creation wizard collected: its folder, the
// teams file with the followed and club marks, the parameters with the season
// values, the game-system file, every match day of the season left blank and,
// on request, the first and return legs. The wizard hands the texts of its
// controls as they stand; they are read here.
#include <QString>
#include <QVector>
#include <cstdint>

struct EquipeCreee {
  QString nom;    // as typed in the grid
  int suivie = 0; // 1 for the followed team
  int club = 0;   // 1 for a team of the user's club
};

struct Creation {
  QString destination;  // the folder in which the championship folder is made
  QString nom;          // the championship's name
  QString nombre;       // the team count as typed
  QVector<EquipeCreee> equipes;
  QString montent, descendent, duree, debut;  // teams promoted, relegated, match length, season start
  // The followed team's colours (0x00BBGGRR), stored in the settings only
  // when the user chose one in this run (codeactivation 144).
  uint32_t fondsuivie = 0, textesuivie = 0;
};

// Day and team numbers of file names keep two digits up to this count.
constexpr int maxequipes = 50;

// The number a typed text begins with ("12 équipes" is 12, "abc" 0), rounded
// to a whole number and held within a million either way, so that no count
// overflows whatever is typed.
int nombretape(const QString& texte);
// The same number unrounded, for the season values; 0 when it is no finite number.
double valeurtapee(const QString& texte);

// The folder a typed destination names: trimmed, without a trailing
// separator; a relative text is taken from dossiercourant.
QString dossierdestination(const QString& texte);

// Makes the championship in its destination. False, after saying so and with
// nothing written, when the destination already holds a championship of that
// name, in any case. The championship is made in a scratch folder that takes
// its name at the end: any failure removes what was made and is thrown to the
// caller. In every case the championship's files end
// closed and the files kept open for the whole run (settings, welcome screen,
// textures) are open again if they were.
bool creerchampionnat(const Creation& c, bool generer);
