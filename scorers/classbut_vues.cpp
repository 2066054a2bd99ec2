// The statistics panel, the best scorer of each team and the charts of the scorer standings.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/globales.h"
#include "core/twips.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "scorers/classbut.h"
#include "scorers/compterbuteurs.h"

namespace {

// The second header row, addressed as -999; statsjoueur reads the home total from its column 2 and
// the away total from its column 3.
constexpr int totauxvuesclassbut = -1000 + 1;
constexpr uint32_t bleuvuesclassbut = couleurs::rgb(0, 0, 255);   // palette colour 9
constexpr uint32_t grisvuesclassbut = couleurs::rgb(192, 192, 192);  // palette colour 7

// Blank or non-numeric text reads as 0, so an empty cell counts as no goals.
int entiervuesclassbut(const Grille& g, int col, int row) { return g.GetText(col, row).trimmed().toInt(); }

}  // namespace

// Sizes the panel from its label, so the text must be set and adjustSize() called first. The
// divisions are on integers: 400 / 15 gives 26 and 100 / 15 gives 6, so a label of 200 by 100
// pixels makes a panel of 226 by 130. The 24 pixels above the label leave room for the close
// button.
void classbut::montrerpanneau(const QString& texte) {
  pourc_->setText(texte);
  pourc_->adjustSize();
  mh_->resize(pourc_->width() + 400 / 15, pourc_->height() + 100 / 15 + 24);
  btf_->move(mh_->width() - (btf_->width() + 3), 2);
  pourc_->move(8, 24);
  // First shown beside the grid, on the right; then where the user dragged it.
  if (mh_->pos() == QPoint(0, 0)) mh_->move(std::max(0, width() - mh_->width() - 20), 50);
  mh_->show();
  mh_->raise();
}

// Works as a toggle: a visible panel is hidden and nothing is computed. Index 0 calls total()
// before it hands the label's own text back to montrerpanneau, which then fits the panel to it.
void classbut::info_Click(int i) {
  if (mh_->isVisible()) {
    mh_->hide();
    return;
  }
  if (i == 0) {
    total();
    montrerpanneau(pourc_->text());
  } else {
    statsjoueur(g1_->ActiveRow());
  }
}

// Rows between -999 and -1, which include the totals row, are ignored; row 0 and rows from -1000
// down go to the heading editor. Scorer rows show statistics except in the best-scorer view, whose
// columns are in another order.
void classbut::g1_RightClick(int col, int row) {
  if (row < 0 && row > -1000) return;
  if (row <= 0) {
    modifierentete(*g1_, col, row);
    return;
  }
  if (!meilleurs()) statsjoueur(row);
}

// The totals row supplies the team's denominators, and the shares within the team are asked for
// only outside championship scope. A scorer with neither home nor away goals gives an empty text,
// which leaves the panel as it was.
void classbut::statsjoueur(int row) {
  Grille& g1 = *g1_;
  if (row < 1 || row > g1.MaxRows()) return;
  const int th = entiervuesclassbut(g1, 2, totauxvuesclassbut), te = entiervuesclassbut(g1, 3, totauxvuesclassbut);
  const QString nom = g1.GetText(1, row);
  g1.SetActiveCell(1, row);
  if (nom.endsWith(QLatin1String(" (csc)"))) {
    ui::msgbox(QStringLiteral("Pas de stats sur un joueur ayant marqué contre son camp"), ui::style::Critique,
               QStringLiteral("Buteurs"));
    return;
  }
  const QString texte = compterbuteurs::partsjoueur(nom, entiervuesclassbut(g1, 2, row), entiervuesclassbut(g1, 3, row),
                                                    th, te, !championnat());
  if (texte.isEmpty()) return;
  montrerpanneau(QStringLiteral("\n") + texte + QStringLiteral("\n"));
}

// Switches between the full standings and the best scorers of each team. Entering deletes rows and
// moves columns in the grid itself, so leaving has to rebuild it through recharger().
void classbut::meilleurB() {
  Grille& g1 = *g1_;
  const bool entre = meilleurs();
  for (int b : {1, 2, 3, 7, 8, 10, 12}) bar_[size_t(b)]->setEnabled(!entre);
  g1.setReDraw(false);
  if (entre) {
    commande(1);
    cad_->hide();
    pictaction_->setVisible(false);
    mh_->hide();
    int n = g1.MaxRows();
    // The loop below compares neighbours only: it needs the rows of a team together, with the
    // highest total first.
    g1.Sort(1, 1, 5, n, 0, {5, 4, 3}, {1, 2, 2});
    int i = 1;
    // Row i stays put after a deletion because the next row slides into i + 1, and n shrinks with
    // it. Equal totals are kept: for one team with 9, 9, 5, 4, the second 9 moves i on, then 5 and
    // 4 are deleted against it.
    while (i <= n) {
      g1.setRow(i);
      g1.setRowHidden(false);
      if (i < n && g1.GetText(5, i) == g1.GetText(5, i + 1) &&
          entiervuesclassbut(g1, 4, i) != entiervuesclassbut(g1, 4, i + 1)) {
        g1.DeleteRows(i + 1, 1);
        g1.setMaxRows(--n);
        if (i + 1 <= n) g1.SetCellBorder(1, i + 1, 5, i + 1, 4, bleuvuesclassbut, 1);
      } else {
        ++i;
      }
    }
    g1.setRow(-1);
    g1.setRowHeight(-1, 450);
    // The order of the swaps matters: name, home, away, total, team becomes team, name, total,
    // away, home.
    echangercolonnes(5, 1);
    echangercolonnes(5, 2);
    echangercolonnes(4, 3);
    g1.setCol(1);
    g1.setColMerge(1);
    trigrille(g1, 2);
    g1.setRow(totauxvuesclassbut);
    g1.setRowHidden(true);
    g1.SetCellBorder(2, 1, 5, n, 1, grisvuesclassbut, 1);
    // Numbered last, once deletions and sorting have settled the rows.
    for (int r = 1; r <= n; ++r) g1.SetText(0, r, QString::number(r));
    ajusterlignes(g1, int(entwips(height())), 300, 0);
  } else {
    cad_->show();
    pictaction_->setVisible(!chk_->isChecked());
    recharger();
    ajusterlignes(g1, int(entwips(height() - cad_->height())), 300, 0);
  }
  g1.setReDraw(true);
}

// Charts the grid's rows in their present order, at most the first five for button 1. The figures
// go into the shared arrays as well as into the chart's model.
void classbut::graph2(int bouton) {
  Globales& g = G();
  const Grille& g1 = *g1_;
  int n = g1.MaxRows();
  if (n <= 2) {
    ui::msgbox(QStringLiteral("Il faut au moins 3 buteurs pour activer les graphiques."), ui::style::Critique,
               QStringLiteral("Buteurs"));
    return;
  }
  if (bouton == 1 && n > 5) n = 5;
  // The shared arrays are sized before the loop writes to points 1..n and series 1..3.
  dimensionnergraph(n, 4);
  for (int c = 1; c <= n; ++c) {
    g.textesgraph2[c] = g1.GetText(1, c);
    g.valeursgraph[c][1] = g1.GetText(4, c).toDouble();
    g.valeursgraph[c][2] = g1.GetText(2, c).toDouble();
    g.valeursgraph[c][3] = g1.GetText(3, c).toDouble();
  }
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  m.reinitialiser(graphique::Donnees::tout);
  m.fixerTitre(QStringLiteral("Classement des ") + QString::number(n) +
               (bouton == 1 ? QStringLiteral(" premiers buteurs") : QStringLiteral(" buteurs")));
  m.fixerType(graphique::type::barresrelief);
  m.fixerStyle(0);
  m.fixerNombrePoints(n);
  m.fixerNombreEnsembles(3);
  const int couleursseries[] = {12, 11, 14};
  const QString legendes[] = {QStringLiteral("Total"), QStringLiteral("Domicile"), QStringLiteral("Extérieur")};
  for (int s = 1; s <= 3; ++s) {
    // Values go to the current series and point, so both are selected first: series 2, point 3
    // gets the home goals of row 3.
    m.fixerEnsembleCourant(s);
    for (int c = 1; c <= n; ++c) {
      m.fixerPointCourant(c);
      m.fixerValeurCourante(g.valeursgraph[c][s]);
    }
    m.fixerCouleur(s, couleursseries[s - 1]);
    m.fixerLegende(s, legendes[s - 1]);
    g.textesgraph[s] = legendes[s - 1];
  }
  for (int c = 1; c <= n; ++c) m.fixerEtiquette(c, g.textesgraph2[c]);
  m.fixerEnsembleCourant(1);
  f->graph1()->dessiner();
  f->show();
  f->raise();
}
