// Goal kinds of the goal windows: how many goals of each kind, and their share.
#include <QLabel>
#include <QWidget>

#include "core/textes.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"

// Counts the goals of the visible rows by kind and shows the counts and shares in a second grid of
// the same window. It does nothing unless the active window is of the expected class. The total
// holds just the goals matched to one of the kinds 1 to 17, so 3 goals out of 12 matched give 25.
void statsgenresbuts(int& colonne) {
  auto* fenetre = dynamic_cast<FenetreGenresButs*>(G().feuilleactive.data());
  if (!fenetre) return;
  const grilles::Sablier sablier;
  std::array<int, 18> compte{};
  int total = 0;
  Grille& g1 = fenetre->g1();
  for (int i = 1; i <= g1.MaxRows(); ++i) {
    g1.setRow(i);
    QString t;
    if (g1.RowHidden() || !g1.GetText(1, i, t)) continue;
    const QString genre = enleverblancs(g1.GetText(colonne, i));
    // The search stops at the first match, so a goal counts once even if two kinds bear the same
    // name.
    for (int c = 1; c <= 17; ++c)
      if (genre == G().typesbuts[size_t(c)][0]) {
        ++compte[size_t(c)];
        ++total;
        break;
      }
  }
  Grille& ls = fenetre->ls();
  ls.setReDraw(false);
  for (int c = 1; c <= 17; ++c) {
    const QString nom = enleverblancs(G().typesbuts[size_t(c)][0]);
    ls.SetText(1, c, nom.isEmpty() ? QStringLiteral("Pas de mention") : nom);
    ls.SetText(2, c, videsizero(compte[size_t(c)]));
    // No goal counted: every share is empty rather than 0 / 0.
    if (compte[size_t(c)] == 0) ls.SetText(3, c, QString());
    else ls.SetText(3, c, double(compte[size_t(c)]) / double(total) * 100.0);
  }
  // Sorting comes after the fill, because the loop writes kind c to row c.
  ls.Sort(-1, 1, -1, 17, 0, 2, 2);
  ls.setReDraw(true);
  fenetre->nbut().setText(QString::number(total));
  fenetre->cad(0).setVisible(true);
  fenetre->cad(0).raise();
}
