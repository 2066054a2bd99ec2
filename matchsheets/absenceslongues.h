#pragma once
// The rules of the long absences window: its default columns, the date of a
// match day, the total line, and which rows the searches for the absences
// still running keep. The grid itself lives in "Abs" + team + ".EBR", a whole
// grid file: column 1 the name, 4 the day of the event, 9 the return day.
#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

namespace absenceslongues {

constexpr int nbcolonnes = 10, nblignes = 15;
extern const std::array<const char*, nbcolonnes> entetes;
// The hover hint of column col (1 to 10), empty for any other.
QString bulle(int col);

// "Abs" + the team number on two digits + ".EBR".
QString fichierabs(int16_t numequipe);

// The day a typed cell names: the number it starts with, rounded, clamped to
// 1..nbjournees as the day opener does (beyond the last reads the last; 0 or
// no number reads day 1).
int16_t journeetapee(const QString& texte, int16_t nbjournees);
// The short date (four-digit year) of the first match of day `journee` of the
// current folder, read without touching number 3 or journee; empty when that
// match has no date text or the day file is missing.
QString datejournee(int16_t journee);

struct LigneDuree {
  QString debut, fin;  // columns 5 and 7
  QString nb;          // column 8
  bool cachee = false;
};
struct Total {
  QVector<QString> durees;  // column 10 of each row; rows hidden keep theirs (empty entry)
  QString texte;            // the total line
};
// A month counts 30 days and a year 12 months in the sums.
Total total(const QVector<LigneDuree>& lignes);

// " Date de Fin": the row is over when its end date (column 7) is today or
// earlier; an empty or unreadable date is over too.
bool finie(const QString& datefin, const QDate& aujourdhui);
// " Journée de reprise  (JR)": over when the return day is derjournee + 1 or earlier.
bool reprise(const QString& jourreprise, int16_t derjournee);

}  // namespace absenceslongues
