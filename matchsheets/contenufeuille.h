#pragma once
// A match sheet as the window's five grids show it, and back: what the grids
// hold is plain text by grid, row and column, so that the rules of showing and
// saving a sheet hold without widgets. An empty text is a cell without value.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "core/equiprec.h"

namespace contenufeuille {

// The five grids: starters, change lines, yellow cards, substitutes, match data.
constexpr int titulaires = 0, changements = 1, avertissements = 2, remplacants = 3, donnees = 4;
constexpr std::array<int, 5> lignes{15, 30, 15, 10, 11};
constexpr std::array<int, 5> colonnes{3, 6, 3, 2, 4};

struct ContenuGrilles {
  // cellules[grille][ligne - 1][colonne - 1]
  std::array<std::vector<QStringList>, 5> cellules;
  std::array<bool, 15> capitaines{};  // the starter's name shown bold
  ContenuGrilles();
  QString& cellule(int grille, int ligne, int colonne);
  const QString& cellule(int grille, int ligne, int colonne) const;
};

// The labels of the match data grid (row, column from 1), empty between them.
QString libelledonnees(int ligne, int colonne);
// Whether a save reads the cell as a number (a shirt number, a rating, a minute, a count, the
// attendance, the takings, the durations), stored as one: its text is not kept.
bool cellulenombre(int grille, int ligne, int colonne);

// How the shirt numbers and the names are looked up (the players file, the
// name case option); the window passes operationsfeuille's.
struct Regles {
  std::function<int(QString&, int, int)> numero;
  std::function<QString(QString&)> casse;
};

// Record f shown: numbers not positive blank, "???" blank, a playing time
// below 1 shown as duree, the change lines sorted by minute (lines without one
// after, in their stored order).
ContenuGrilles afficher(const EquipRec& f, int duree, const Regles& regles);

// The error of one save: only the first is reported; the field then keeps
// the value it had.
using Signaler = std::function<void(const std::exception&)>;

// Everything the grids show stored into f (which holds the stored record, so
// that the fields no cell shows keep their bytes): the player lines, the
// team's own match data, the shared match data, the ratings total.
void enregistrer(const ContenuGrilles& c, EquipRec& f, int duree, const Signaler& signaler);
// The shared match data alone (the copy into the opponent's record).
void enregistrerpartagees(const ContenuGrilles& c, EquipRec& f, int duree, const Signaler& signaler);

// The minute 1 on the change lines that have a player and no minute.
void verifeq(ContenuGrilles& c);
// The sheet cleared as "&Effacer la journée" does: every cell of the player
// grids, columns 2 and 4 and the cells (6, 3) and (7, 3) of the match data.
void effacer(ContenuGrilles& c);

}  // namespace contenufeuille
