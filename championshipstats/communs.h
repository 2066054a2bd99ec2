#pragma once
// What the championship statistics windows share: the fields of a standings
// history cell and the lookup of a club by its whole name, the value of a goal
// text and the tests of a played match, names ordered by their Windows-1252
// codes, the number patterns the statistics write, and the first-half goals
// of a club read privately. QtCore only; files are read through
// core/lecturesprivees.h, so the shared context and the fixed numbers stay
// as they are.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "core/rencontres.h"

namespace statscommuns {

// --- Standings history cells: rank on three digits, points on four
// characters ("0012", "-012"), then the trimmed name.

struct CelluleHistorique {
  int rang = 0;
  int points = 0;
  QString nom;  // characters 8 on, trimmed, as stored
};
// The three fields; a text shorter than 8 characters gives what it holds
// (missing digits count 0, the name is empty).
CelluleHistorique champscellule(const QString& cellule);

// Cell (rank, day); nullopt outside the table.
using LecteurCellule = std::function<std::optional<QString>(int rang, int jour)>;
// G().histoclassement.
std::optional<QString> cellulehistorique(int rang, int jour);

// The first rank 1..nbequipes of day jour whose name (characters 8 on,
// upper-cased and trimmed) equals nom upper-cased and trimmed, as a whole:
// "NICE" never finds "NICE B". nullopt for an empty name or a name found
// nowhere on that day.
std::optional<CelluleHistorique> trouverdanshistorique(const QString& nom, int jour, int nbequipes,
                                                       const LecteurCellule& lire = cellulehistorique);


// --- Numbers and goal texts

// The number a text begins with, leading blanks skipped, an optional sign
// ("-012" is -12); 0 when it begins with anything else. Kept within the
// 16-bit range the counters are stored in.
int valeurnumerique(const QString& texte);
// A goal text as a number: "F", "P", "FG" and blanks count 0.
inline int valeurbut(const QString& texte) { return valeurnumerique(texte); }

// Both goal texts blank: a fixture without a score.
bool sansscore(const QString& butsdom, const QString& butsext);
// Both goal texts non-empty after trimming: the match counts (forfeits
// included; two "FG" count 0-0).
bool deuxscores(const QString& butsdom, const QString& butsext);
// Played as the standings count it: both texts non-empty and neither "FG".
bool matchjoue(const QString& butsdom, const QString& butsext);

// How names are compared: the program's one rule.
using ::nomcompare;

// --- Order of names

// Negative, zero or positive as a comes before, with or after b in
// Windows-1252 code order (accented capitals after "Z", lower case after
// capitals); a shorter text that starts the other comes first.
int comparercodes(const QString& a, const QString& b);
void trierparcodes(QStringList& noms);

// --- Number patterns, with the separator of the locale

// "# ### ### ##0" (decimales 0) and "# ### ### ##0.00" / "### ##0.00"
// (decimales 2): thousands grouped by a blank.
QString formatmilliers(double v, int decimales, const QLocale& l = QLocale());
// "000.00": at least three digits before the separator, two after.
QString format00000(double v, const QLocale& l = QLocale());

// --- Teams file

// The first team marked as followed, upper-cased and trimmed, read privately
// (the teams buffer stays as it was); empty when none is followed.
QString equipesuivie();

// --- Goals files

// The first-half goals (minute 1..dureemitemps) of the club of that name on
// day jour, read privately; the text "?" when the club keeps no goals file or
// is not in the teams file. numequipe and the goals file stay where they are.
QVariant butsmitemps(const QString& equipe, int jour, int dureemitemps);

}  // namespace statscommuns
