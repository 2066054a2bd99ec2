#pragma once
// The rules of the session grid and of the tests list, on their texts
// (seance::Cellules), so that the window only reads its grids and shows what
// these answer. QtCore only.
//
// The session grid with n tests has 2n + 4 columns: 1 the name, 2 the
// presence, then for test k its performance (2k + 1) and its mark (2k + 2),
// then "Total" and "Moy.". The tests list: row k is test k, column 2 its
// nature, 3 its scoring base, 4 its defined mean, 5 its direction "+" or "-".
#include <QString>
#include <QVector>
#include <optional>

#include "training/seance.h"

namespace reglesseance {

int nbtests(const seance::Cellules& g);
bool colonneperformance(int c, int n);  // 3, 5 .. 2n + 1
bool colonnenote(int c, int n);         // 4, 6 .. 2n + 2
// "Noms   (n)".
QString entetenoms(int n);

// A message of the grid, and the help context of its box (0: none).
struct Message {
  QString texte;
  QString titre;
  int style = 0;     // ui::style
  int contexte = 0;
  bool vide() const { return texte.isEmpty(); }
};

// A key typed in column c (character code; 13 Enter, 8 Backspace). The key
// that reaches the cell (0: discarded, with the message), a lower-case
// presence letter given in upper case.
struct Touche {
  int caractere = 0;
  Message message;
};
Touche touche(const seance::Cellules& g, int c, int caractere);
// A text that comes into column c without its keys (a paste, an import) meets the rule of its
// characters' keys: the message of the first one refused, or empty.
QString refustexte(const seance::Cellules& g, int c, const QString& texte);

// --- The tests list
// The test number a mark heading holds, typed or stored: its leading number,
// truncated; 0 when blank or no test number (below 1, above 32767).
int numerotest(const QString& entete);
// Its cell (column, row k) for test k; empty when the list has no row k.
QString champtest(const seance::Cellules& liste, int numero, int colonne);
// The scoring base of test k: 0 when empty or missing.
double base(const seance::Cellules& liste, int numero);

// --- Checks
// Empty when the mark may be given in that mark column.
Message verinote(const seance::Cellules& g, const seance::Cellules& liste, double note, int colonne);
// Empty when the number may head that column (a performance column always);
// a mark heading already holding that number (the column itself included) refuses it.
Message verinum(const seance::Cellules& g, int numero, int colonne);
// Empty when the name is in no other row; else the message naming that row.
Message verinom(const seance::Cellules& g, const QString& nom, int ligne);
// A number typed for a mark heading: refused above what a test number can hold.
Message numerotape(const QString& reponse);
// The count of performances typed without their mark.
int verinota(const seance::Cellules& g);
Message messageverinota();

// "Total" and "Moy." of every row: an empty total unless the sum is above 0,
// an empty mean without marks.
void calcul(seance::Cellules& g);

// What the window does after the user changed cell (c, r), the cells already
// changed by these rules.
// What a text entering cell (c, r) of the session grid is refused for, typed, pasted or imported:
// a performance or a mark for a player not present (P), a mark above its test's base. Empty when
// the cell takes it.
Message refuscellule(const seance::Cellules& g, const seance::Cellules& liste, int c, int r, const QString& texte);
// The message (its title and icon) whose words a refusal of refuscellule are; empty for any other text.
Message boiterefus(const QString& texte);

struct Suite {
  bool couleurspresence = false;
  bool calcul = false;        // done already
  int surbrillance = 0;       // the performance column whose highlight is refreshed
  bool modifiee = false;
};
Suite apreschangement(seance::Cellules& g, const seance::Cellules& liste, int c, int r);

// After a paste: the rows the grid keeps, up to the last named one and one blank row after it.
int lignesaprescollage(const seance::Cellules& g);
// The named rows.
int nombrejoueurs(const seance::Cellules& g);

// --- Best and worst performances
// Ranking values are compared from these: the highest met from 0, the lowest
// from 100000, so that values ranking above 100000 are never the lowest.
constexpr double rangdepartplushaut = 0;
constexpr double rangdepartplusbas = 100000;
// True when a lower performance is better in performance column c of the
// session grid ("-" in the tests list for the test of its mark head). A column
// whose mark head is empty keeps the direction of the column before it; the
// first column, higher is better.
bool sensmoins(const seance::Cellules& g, const seance::Cellules& liste, int c);
// The ranking values that the highlighting of a column colours as best and as
// worst; nothing when the column holds no value.
struct Extremes {
  double meilleur = 0;
  double pire = 0;
};
std::optional<Extremes> extremes(const QVector<std::optional<double>>& valeurs, bool moins);

// --- Choosing tests
Message maximumatteint();
// The tests to insert for the rows ticked, in increasing number, those already
// heading a mark column left out; empty with a message for 16 ticks or more.
QVector<int> testsainserer(const seance::Cellules& g, QVector<int> coches, Message& refus);

}  // namespace reglesseance
