#pragma once
// The fixed first-leg tables for 3 to 24 teams and the pairing tables that the
// fixture generation fills from them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The pairings of every day as texts: for day d, cell (d, 0) holds the home
// teams and cell (d, 1) the away teams, each on two digits, in match order
// ("030206" and "010504" for 3-1 2-5 6-4).
class TablePaires {
 public:
  // Rows 0 to dernierJour, both sides, every cell empty.
  void dimensionner(int dernierJour);
  // An index outside the table is error 9.
  QString& cellule(int jour, int cote);
  const QString& cellule(int jour, int cote) const;
  int dernierJour() const { return int(cellules_.size()) - 1; }

 private:
  std::vector<std::array<QString, 2>> cellules_;
};

// Team numbers by (day, match, side): side 0 home, 1 away.
class MatriceCal {
 public:
  void dimensionner(int dernierJour, int dernierMatch);
  int16_t& operator()(int jour, int match, int cote);
  int16_t operator()(int jour, int match, int cote) const;
  int dernierJour() const { return jours_; }
  int dernierMatch() const { return matchs_; }

 private:
  size_t indice(int jour, int match, int cote) const;
  std::vector<int16_t> valeurs_;
  int jours_ = -1;
  int matchs_ = -1;
};

// First-leg days of N teams: N - 1 for an even N, N for an odd one.
int joursaller(int nbequipes);

// One table per team count; each fills rows 1 to D of a table dimensioned at least to D.
void calendrier03(TablePaires& tablepaires);
void calendrier04(TablePaires& tablepaires);
void calendrier05(TablePaires& tablepaires);
void calendrier06(TablePaires& tablepaires);
void calendrier07(TablePaires& tablepaires);
void calendrier08(TablePaires& tablepaires);
void calendrier09(TablePaires& tablepaires);
void calendrier10(TablePaires& tablepaires);
void calendrier11(TablePaires& tablepaires);
void calendrier12(TablePaires& tablepaires);
void calendrier13(TablePaires& tablepaires);
void calendrier14(TablePaires& tablepaires);
void calendrier15(TablePaires& tablepaires);
void calendrier16(TablePaires& tablepaires);
void calendrier17(TablePaires& tablepaires);
void calendrier18(TablePaires& tablepaires);
void calendrier19(TablePaires& tablepaires);
void calendrier20(TablePaires& tablepaires);
void calendrier21(TablePaires& tablepaires);
void calendrier22(TablePaires& tablepaires);
void calendrier23(TablePaires& tablepaires);
void calendrier24(TablePaires& tablepaires);

// Runs the table of that team count; false (nothing written) when there is none.
bool remplircalendrier(int nbequipes, TablePaires& tablepaires);

// The team number written at that match, day and side: the two digits at
// 2 x match - 1 and 2 x match of the cell, 0 when the cell has none there.
int equipecalendrier(int match, int jour, int cote, const TablePaires& tablepaires);

// The decoded first legs of N teams (days 1 to D, matches 1 to Int(N/2));
// an empty matrix when no table exists for N.
MatriceCal matricecal(int nbequipes);
