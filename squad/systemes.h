#pragma once
// The game systems window's rules, without widgets: where the figures of a
// system stand on the small pitch, the line check and the key messages.
#include <QString>
#include <array>
#include <cstdint>

namespace systemes {

constexpr int nbfigures = 10;       // outfield figures lbj(1) to lbj(10)
constexpr int hautterrain = 1020;   // Top of the pitch shape
constexpr int horsvue = -1000;      // Top of a figure not drawn
constexpr int totalmax = 10;

struct Dessin {
  // Left and Top of figures 1 to 10 (index 0 = lbj(1)); Top horsvue when not drawn.
  std::array<int, nbfigures> gauches{};
  std::array<int, nbfigures> hauts{};
  int hauteurterrain = 0;
};
// The six lines, nearest the team's own goal first; 0 (or less) is no line
// and takes no room. A line above 9 stands at the places of 9; past the
// tenth figure nothing more is drawn, though each line still takes its room.
Dessin dessin(const std::array<int, 6>& lignes);

// The sum of the six values (blank = 0).
int total(const std::array<int, 6>& lignes);

// The messages of the grid's key filter and of the line check.
QString messagechiffre(QChar chiffre);  // "7" to "9"
QString messageautre();                 // any other refused character
QString messagetotal();
const QString& titremessages();         // "Système de jeu"

}  // namespace systemes
