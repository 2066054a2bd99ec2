// Sorting, the cell under the mouse and the calendar texts.
#include <QStringList>

#include "socle/chemins.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"

// Sorts the selected block by the active column, or sets how the grid reacts to a click on a
// column header. A block sort flips the shared direction and returns at once; otherwise mode 0 or
// 1 sets the header action, 2 toggles it, and other values leave it alone before the pointer is
// updated to match.
void trigrille(Grille& g, int mode) {
  if (g.IsBlockSelected()) {
    // One direction for every grid of the program: the first block sort goes up.
    G().senstrigrille = G().senstrigrille == 1 ? 2 : 1;
    g.Sort(-1, g.SelBlockRow(), -1, g.SelBlockRow2(), 0, g.ActiveCol(), G().senstrigrille);
    return;
  }
  if (mode == 0 || mode == 1) g.setUserColAction(mode);
  else if (mode == 2) g.setUserColAction(g.UserColAction() == 0 ? 1 : 0);
  g.setCursorType(6);
  g.setCursorIcon(chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), QStringLiteral("tri.ico")));
  g.setCursorStyle(g.UserColAction() == 1 ? 0 : 1);
}

// A point over a header (row or column 0) changes nothing. A positive col replaces the column
// under the mouse; -1 sets the current column and row without activating the cell.
void cellulesouris(Grille& g, double x, double y, double col) {
  int c = 0, r = 0;
  g.GetCellFromScreenCoord(c, r, x, y);
  if (c == 0 || r == 0) return;
  g.setCol(col > 0 ? int(col) : c);
  g.setRow(r);
  if (col != -1) g.ActionActiveCell();
}

void traduirecalendrier(Grille& g) {
  const QChar tab(u'\t');
  g.setCalText({
      QStringList{"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"}.join(tab),
      QStringList{"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}.join(tab),
      QStringList{"Jan", "Fév", "Mars", "Avr", "Mai", "Juin", "Juil", "Août", "Sept", "Oct", "Nov", "Déc"}.join(tab),
      QStringList{"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre",
                  "Novembre", "Décembre"}
          .join(tab),
      QStringLiteral("OK"),
      QStringLiteral("Annuler"),
  });
}
