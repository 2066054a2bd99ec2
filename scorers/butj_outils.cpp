/*
 * Copies cell texts between the scorers grids and lists of rows, and takes the tag and text out of
 * a drag. Grid row r is element r - 1, and readers return blank rows too, so positions match in
 * both directions.
 */
#include "scorers/butj_outils.h"

#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"

QVector<buts::LigneBut> lirelignesbuts(const Grille& g) {
  QVector<buts::LigneBut> lignes;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    buts::LigneBut l{g.GetText(1, r), g.GetText(2, r), g.GetText(3, r), g.GetText(4, r), g.GetText(5, r)};
    // "Néant" only shows while its cell is entered: no kind chosen.
    if (l.nature == buts::nomnature(buts::neant)) l.nature.clear();
    lignes.push_back(l);
  }
  return lignes;
}

void montrerbuts(Grille& g, const QVector<buts::LigneBut>& lignes) {
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // Rows past the list are written blank, so texts shown earlier do not remain: 3 lines in a
    // grid of 30 rows clear rows 4 to 30.
    const buts::LigneBut l = r <= lignes.size() ? lignes[r - 1] : buts::LigneBut{};
    g.SetText(1, r, l.buteur);
    g.SetText(2, r, l.minute);
    g.SetText(3, r, l.nature);
    g.SetText(4, r, l.origine);
    g.SetText(5, r, l.passeur);
  }
}

QVector<buts::LigneLoupe> lirelignesloupes(const Grille& g) {
  QVector<buts::LigneLoupe> lignes;
  for (int r = 1; r <= g.MaxRows(); ++r) lignes.push_back({g.GetText(1, r), g.GetText(2, r), g.GetText(3, r)});
  return lignes;
}

void montrerloupes(Grille& g, const QVector<buts::LigneLoupe>& lignes) {
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // Same blanking of the rows past the list as in montrerbuts.
    const buts::LigneLoupe l = r <= lignes.size() ? lignes[r - 1] : buts::LigneLoupe{};
    g.SetText(1, r, l.joueur);
    g.SetText(2, r, l.minute);
    g.SetText(3, r, l.action);
  }
}

QString etiquettede(const QMimeData* m) { return glisser::lire(m).etiquette; }
QString textede(const QMimeData* m) { return glisser::lire(m).texte; }

