#pragma once
// The plan of the coming line-ups on its grid, apart from its window: the
// designed template, the building of a new plan, the borders, the kinds of
// line read from the tags of column 1 ("J" a player, "TD" the officials'
// heading, "D" an official), their numbering, the insert, the sort of a
// team's run of lines, the mark cells and their tips, and which file names
// count as a plan or as the template.
#include <QString>

class Grille;

namespace planprevi {

inline const QString nommodele = QStringLiteral("MODELEPREVI.SS6");
inline const QString legende = QStringLiteral("M = Mutation   E = Etranger");
constexpr int premiereligne = 7;  // rows 1 to 6 are headings

bool estmodele(const QString& nom);
bool estplan(const QString& nom);

// The grid as designed: 16 columns, rows 1 to 8 with their sizes, merges,
// texts and colours.
void dessinermodele(Grille& g);

// The answers of the creation panel.
struct Questions {
  QString titre;
  QString nbequipes;  // as typed
  int nbjoueurs = 20;
  bool encadrants = false;
  int nbdirigeants = 6;
};
enum class Creation { rien, nombrefaux, faite };
// Builds a plan on the grid from the template file (the designed grid when
// it cannot be read): nothing for an empty title; nombrefaux, the grid left
// alone, for a team count outside 1 to 5.
Creation creation(Grille& g, const QString& modele, const Questions& q);
void bord(Grille& g);

// The tag of column 1 of a row.
QString genre(Grille& g, int row);
// Numbers player lines and official lines from 1, each kind on its own.
void numeroter(Grille& g);
// A line inserted at the active row's kind ("J" or "D"); false when the row
// is a heading (6 or less, or "TD").
bool insererligne(Grille& g, int row);
// Sorts the three columns from col on rows a..b (a == b: the whole run of
// lines of that row's kind); official lines keep their merges.
void trier(Grille& g, int col, int a, int b, bool ascendant);

// A cell that takes one character at most.
bool casemarque(Grille& g, int col, int row);
// Whether a character typed in a cell is refused: a mark cell of a player line takes only x or X.
bool refuse(Grille& g, int col, int row, QChar c);
// The tip of a cell: the marks' meaning on player lines and row 6; empty elsewhere.
QString bulle(Grille& g, int col, int row);

}  // namespace planprevi
