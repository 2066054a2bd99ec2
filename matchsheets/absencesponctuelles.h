#pragma once
// The counts of the punctual absences window: for every player met in the
// absences file over days 1 to derjournee, his absences by reason, in the
// order players are first met (by day, then by entry); the days and reasons
// of one player; the texts of the percentage panel. Names compare trimmed and
// upper-cased, reasons trimmed and exactly as written.
#include <QString>
#include <QVector>
#include <array>

#include "core/absentsrec.h"

namespace absencesponctuelles {

constexpr int nbmotifs = 13;
// Columns 2 to 14 of g1: the reason counted, its header, its text (hint and panel).
extern const std::array<const char*, nbmotifs> motifs;
extern const std::array<const char*, nbmotifs> entetes;
extern const std::array<const char*, nbmotifs> textescolonnes;
// The text of column col (2 to 14) of g1; empty for any other column.
QString textecolonne(int col);

struct Ligne {
  QString nom;  // proper case
  std::array<int, nbmotifs> comptes{};
  int total() const;
};

// jours[d - 1] is the record of day d. A reason outside the 13 counts nowhere,
// but its player still gets a row.
QVector<Ligne> compter(const QVector<AbsentsRec>& jours);

struct JourAbsent {
  int journee;
  QString motif;  // right-trimmed
};
// The days on which the player (any case, blanks around) is absent, the first
// entry of each day; empty for an empty name.
QVector<JourAbsent> joursdujoueur(const QVector<AbsentsRec>& jours, const QString& nom);

// A share as "0.00%" with the system's decimal separator; 0 when the divisor is not positive.
QString part(double dividende, double diviseur);

// The cell chosen in g1 (a player's row) and what the panel and pct 2 say of it.
struct Selection {
  QString nom;     // column 1 of the row
  QString joueur;  // column 15 of the row (the player's total), as shown
  QString grand;   // column 15 of the totals row
  QString motif;   // column col of the totals row
  QString cellule; // column col of the row, as shown (an emptied zero is empty)
  int col = 0;
};
struct Textes {
  QString pct0, pct1, pct2, pct3;
};
Textes textes(const Selection& s);

}  // namespace absencesponctuelles
