#pragma once
// The rules of editing the match sheet grids, apart from the widgets: the exit
// codes, the ratings total, the duplicate question of a drop, which drops a
// grid accepts, what the magnifier opens on the match data, the help line of
// each cell, and the long-absence warning.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace editionfeuille {

// An exit code as typed or chosen: "C" for a text starting with "CART", "B"
// for "BLES" (any case), otherwise empty: a lone "C" or "B" empties the cell.
QString codesortie(const QString& texte);

// The ratings added in single precision, each non-blank text read with the
// locale's decimal separator; the texts that are not numbers are left out
// and listed in refusees.
struct TotalNotes {
  float somme = 0;
  QStringList refusees;
};
TotalNotes totalnotes(const QStringList& notes, const QLocale& locale = QLocale());

// The list a dropped name already stands in: "titulaires." or "remplaçants."
// (the substitutes win), empty when neither holds it; names compared trimmed
// and upper-cased, so a starter marked captain is not found.
QString listedoublon(const QString& nom, const QStringList& titulaires, const QStringList& remplacants);
QString questiondoublon(const QString& nom, const QString& liste);

// Where a drag comes from, by its tag: "ljo" the player picker, "gri" a sheet
// grid, "loup" the magnifier.
enum class Source { picker, grille, loupe, autre };
Source source(const QString& etiquette);
// Whether grid (0 starters .. 4 match data) accepts the drag over cell
// (col, row); row or col below 1 is off the cells.
bool depotaccepte(int grille, Source s, int col, int row, bool cellulevide);
// The column a drag may start from within its own grid.
bool colonnenom(int grille, int col);

// What the magnifier (or Ctrl+click) opens on the match data grid.
struct ActionDonnees {
  enum Genre { rien, statistiques, dernierestatistiques, arbitre, terrain, meteo } genre = rien;
  int typeliste = 0;
};
ActionDonnees loupedonnees(int row, int col, bool ctrlclic);

// The help line of a cell (Algorithm of the status line); autre is the text
// of column 6 (changes) or 3 (yellow cards) of the row; equipe the current
// team's name. Empty for a heading or a cell without hint.
QString aidecellule(int grille, int col, int row, const QString& autre, const QString& equipe);

// One row of the long-absence grid: name, event day, return day (as stored).
struct LigneAbsence {
  QString nom, evenement, retour;
};
// The warning for ng on day journee, decided by the first row whose trimmed,
// upper-cased name begins ng (upper-cased; an empty name begins every name):
// given when the day lies strictly between its event and return days. A row
// whose day cells are not whole numbers (a blank row) is passed over.
QString avertissementabsence(const std::vector<LigneAbsence>& lignes, const QString& ng, int journee);

}  // namespace editionfeuille
