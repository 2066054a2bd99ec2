#pragma once
// The goals conceded by a team, as its grid holds them (QtCore only): the
// grid file's name, the lists of its cells, the match cells filled from the
// day typed, the rows a search keeps, and the detail of one nature by
// precision and origin with its legends.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace butsencaisses {

// "Butcon05.EBR": the team's grid file in the championship folder.
QString nomfichier(int equipe);

// The 17 natures of the "Nature" list, "Néant" first, spelled as the
// program's goal kinds so that the counts find them.
QStringList natures();
// "Dans la surface", "Hors de la surface", "Tir lointain".
const QStringList& complements();
// "de la gauche", "de la droite", "du centre".
const QStringList& provenances();

// The hover text of column col of the grid; empty for columns 8, 9 and outside.
QString bulle(int col);

// The four automatic cells of a row: venue, result, score, opponent (proper case).
struct CellulesMatch {
  QString lieu, issue, score, adversaire;
  bool operator==(const CellulesMatch&) const = default;
};
// The team's match on the day typed, read privately (journee and number 3
// untouched): the day brought into 1..nbjournees; an empty day cell, or a
// day on which the team does not play, gives four empty cells.
CellulesMatch cellulesmatch(const QString& equipe, const QString& jourtexte, int nbjournees);

// A value box read as a number, rounded halves to even; 0 when empty or not a number.
int valeurrecherche(const QString& texte);
// Whether a row of searched value v stays for operator code 0 to 4.
bool garder(int code, double v, int a, int b);

// One row as the detail reads it.
struct Ligne {
  bool jour = false;  // column 1 holds a value
  QString nature, complement, origine;
};
struct Detail {
  std::array<int, 3> precisions{};                 // inside, outside, long
  std::array<std::array<int, 3>, 3> origines{};    // [precision][left, right, centre]
  int total() const { return precisions[0] + precisions[1] + precisions[2]; }
};
// "Pas de mention" gathers the goals whose nature is empty or "Néant";
// nature and precision compare exactly, the origin without regard to case.
Detail detail(const QVector<Ligne>& lignes, const QString& nature);
QString legende1(const Detail& d, const QString& element);
QString legende2(const QString& nbut);

}  // namespace butsencaisses
