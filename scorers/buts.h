#pragma once
// The goals and missed-chances files as every scorers window reads them
// (QtCore only): the codes of the goal kinds and of the missed actions, the
// origin suggestions, what counts as a goal or as nothing recorded, and the
// mapping between a record and the rows of its grid.
//
// Reading rules. A record beyond a file's end reads as zero bytes, a gap
// record the same: every stored text goes through `texte`, for which NUL
// bytes count as blanks, so such records, blank records and records of blank
// lines all mean that nothing is recorded for that day. A goal line is a goal
// when its scorer is not empty once read that way.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/butrec.h"
#include "core/loupesrec.h"

namespace buts {

// The lists of texts of the scorers' windows, written in UTF-8 in the code.
QStringList depuisutf8(std::initializer_list<const char*> textes);

// --- Codes: a code is the position in its list, from 1; 0 means none.

// The 17 goal kinds as the scorers window lists them, "Néant" (code 1) first.
const QStringList& natures();
inline constexpr int16_t neant = 1;
inline constexpr int16_t contresoncamp = 9;  // own goal: the scorer is an opposing player
// The 7 missed actions, "Penalty raté" first ("Duel gagné", code 7, is no miss).
const QStringList& actions();
// The 9 suggestions for the origin, which is stored as text, never as a code.
const QStringList& origines();

// The text of a code in its list; empty for 0 or a code outside the list.
QString nomnature(int code);
QString nomaction(int code);
// Position + 1 of a text in a list (a grid cell's own items), 0 when absent or empty.
int16_t codeliste(const QString& texte, const QStringList& elements);

// --- Reading rules

// A stored text as readers take it: up to its first NUL, blanks trimmed.
QString texte(const QString& champ);
// Goal line i (from 0) is a goal: its scorer is not empty.
bool estbut(const ButRec& r, int i);
bool estcsc(const ButRec& r, int i);  // a goal of kind 9
// Nothing recorded: no goal line, respectively no line with a player.
bool rienenregistre(const ButRec& r);
bool rienenregistre(const LoupesRec& r);

// --- Record <-> grid rows (row i + 1 shows line i)

// The cell texts of a goals row: scorer, minute, kind, origin, passer.
struct LigneBut {
  QString buteur, minute, nature, origine, passeur;
  bool operator==(const LigneBut&) const = default;
};
// The cell texts of a misses row: player, minute, action.
struct LigneLoupe {
  QString joueur, minute, action;
  bool operator==(const LigneLoupe&) const = default;
};

// The 30 rows of a goals record: a minute of 0 gives an empty cell, a kind
// of 0, outside the list or "Néant" an empty cell.
QVector<LigneBut> lignesbuts(const ButRec& r);
// The 100 rows of a misses record, with the same rules.
QVector<LigneLoupe> lignesloupes(const LoupesRec& r);

// The minute of a cell: the number at its start (0 when none), rounded to
// the nearest, halves to even; nullopt when an Integer cannot hold it.
std::optional<int16_t> minutecellule(const QString& cellule);

// Puts the rows into the record read before (lines past the rows given are
// blanked); `lieu` and `reserve` are the caller's, kept as they are. Texts
// are stored as they stand (the record cuts them to 25 characters); the kind
// is the position of the cell's text among `elements` (the cell's list),
// 0 when none. A minute outside the Integer range is brought to its bound.
void remplirbuts(ButRec& r, const QVector<LigneBut>& lignes, const QStringList& elements = natures());
void remplirloupes(LoupesRec& r, const QVector<LigneLoupe>& lignes, const QStringList& elements = actions());

// The venue letter of a save: "E" away, "D" at home or without a match.
inline QString lieu(bool alexterieur) { return alexterieur ? QStringLiteral("E") : QStringLiteral("D"); }

}  // namespace buts
