#pragma once
// The result curves: the rank or the points of a team after every played
// match day, read from the standings history, and how they go into the chart.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class ModeleGraphique;

// Cell (rank, day) of the standings history (G().histoclassement); nullopt outside the table.
std::optional<QString> lirehistorique(int rang, int journee);
using LecteurHistorique = std::function<std::optional<QString>(int rang, int journee)>;

// Values of days 1..derjournee (index 0 unused) for the team nom: its ranking
// value (nbequipes + 1 - rank: the leader highest) or its points. A team is
// the one whose cell name (characters 8 on, trimmed) equals nom, without
// regard to case; a day where it is missing is NaN, a gap in the curve.
// nullopt when the history does not cover ranks 1..nbequipes and days 1..derjournee.
std::optional<QVector<double>> valeurscourbe(const QString& nom, bool points, int nbequipes, int derjournee,
                                             const LecteurHistorique& lire = lirehistorique);

// Top of the points axis: the smallest multiple of 4 not below the highest points.
int hautaxepoints(int maxpoints);

// What the window's curves need besides the history.
struct ContexteCourbe {
  int nbequipes = 0;
  int derjournee = 0;
  bool relief = false;      // "Type 3D"
  bool unealafois = false;  // " Une courbe à la fois "
  int c = 0;                // the set the curve goes into
  int epaisseur = 3;
};

// Prepares the chart for ranking curves; nothing when no day was played.
void configcourbes(ModeleGraphique& m, const ContexteCourbe& x);
// Draws the team's ranking curve (courbe) or points curve (courbe2) into set
// c. False, and the chart unchanged, when the history does not cover it.
bool courbe(ModeleGraphique& m, const QString& nom, const ContexteCourbe& x,
            const LecteurHistorique& lire = lirehistorique);
bool courbe2(ModeleGraphique& m, const QString& nom, const ContexteCourbe& x,
             const LecteurHistorique& lire = lirehistorique);

// The teams of the teams file (number 1) in record order, in proper case;
// read privately, the teams buffer stays as it was.
QStringList nomsequipescourbes();

// Parameters record 3: the relief choice (slot 39) and the line thickness of
// the curves (slot 40, kept within 1..30 when read). A write that fails has
// told the user and returns false.
struct ReglagesCourbes {
  bool relief = false;
  int epaisseur = 3;
};
ReglagesCourbes lirereglagescourbes();
bool stockerreliefcourbes(bool relief);
bool stockerepaisseurcourbes(int epaisseur);
int bornerepaisseur(int w);
