// The two views of the club statistics: the results with their totals, the
// goal list and the two rankings written into the goal grid.
#include <QCheckBox>
#include <QLabel>
#include <QStringList>

#include "championships/balayage.h"
#include "club/statistics/resuclub.h"
#include "core/attente.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/grille/presentation.h"

namespace {

constexpr int totauxresuclub = -999;  // the second column-header row of the results grid
constexpr double hauteurligneresuclub = 350;
constexpr uint32_t fondautresbuts = couleurs::rgb(255, 255, 192);

// One row written as one tab-separated block from column 1.
void ecrireligne(Grille& g, int r, const QStringList& cellules) {
  // The block's right edge comes from the number of cells, so a caller decides how many columns it
  // fills. An empty string still takes its place between two tabs, which keeps the cells after it
  // in their columns.
  g.setCol(1);
  g.setRow(r);
  g.setCol2(int(cellules.size()));
  g.setRow2(r);
  g.setBlockMode(true);
  g.setClip(cellules.join(QLatin1Char('\t')));
  g.setBlockMode(false);
}

// Row -1 addresses the whole column. The grid's current cell is left there, so callers set column
// and row again before their next cell access.
void colonnevisible(Grille& g, int col, bool visible) {
  g.setCol(col);
  g.setRow(-1);
  g.setColHidden(!visible);
}

// Column and row -1 cover the whole grid, which wipes the tint classer() puts on single total
// cells.
void peindreblanc(Grille& g) {
  g.setCol(-1);
  g.setRow(-1);
  g.setBackColor(couleurs::blanc);
}

// A blank or non-numeric cell gives nullopt rather than 0, so that calcul() can leave it out of an
// average instead of lowering it.
std::optional<double> valeur(const Grille& g, int col, int row) {
  double v = 0;
  const QString t = g.GetText(col, row);
  if (t.trimmed().isEmpty() || !lireNombre(t, v)) return std::nullopt;
  return v;
}

}  // namespace

// Rows are written first and calcul() runs after them, because the totals are read back from the
// cells and not from the Resultat list.
void resuclub::initf() {
  Grille& g = *g1_[0];
  // The cast gives null when no attente is found; the progress callback therefore tests the
  // pointer, and the visibility, at each championship.
  attente* a = dynamic_cast<attente*>(fenetres::trouver(QStringLiteral("attente")));
  RedessinSuspendu suspendu(g);
  const QVector<statsclub::Resultat> lignes = statsclub::resultats(
      balayage::championnats(dossierchampionnats_),
      statsclub::classementmoteur(moteurpur::reglesenvigueur(), G().dureemitemps), [a](const QString& nom) {
        if (a && a->isVisible()) a->ecrire(QStringLiteral("Traitement de ") + nom + QStringLiteral(".~6K"), 10);
      });
  g.setMaxRows(int(lignes.size()));
  for (int r = 1; r <= lignes.size(); ++r) {
    const statsclub::Resultat& l = lignes[r - 1];
    const std::optional<double> moyenne = l.cartes.moyenne();
    // Two names, eleven integers and the average make 14 cells: rank in column 3, points in 4,
    // sums from 5 to 13, average in 14. calcul() relies on these positions.
    QStringList cellules{l.equipe, l.championnat};
    for (int n : {l.classement, l.points, l.joues, l.gagnes, l.nuls, l.perdus, l.butspour, l.butscontre,
                  l.cartes.jaunes, l.cartes.rouges, l.cartes.blesses})
      cellules << QString::number(n);
    // No rating leaves the cell blank, so the team does not count in the average of column 14.
    cellules << (moyenne ? QString::number(*moyenne, 'f', 2) : QString());
    ecrireligne(g, r, cellules);
  }
  g.setRowHeight(-1, hauteurligneresuclub);
  calcul();
  g.setReDraw(true);
  lbl_->clear();
  centra(0);
  ajusterlignesfenetre(0);
}

// Works on the rows currently visible, so it can be called again after rows are hidden or shown
// and the totals follow.
void resuclub::calcul() {
  Grille& g = *g1_[0];
  QVector<statsclub::Cellules> visibles;
  g.setCol(-1);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    if (g.RowHidden()) continue;
    statsclub::Cellules c;
    // Cells are stored under their grid column number; indexes 0 to 2 stay empty.
    for (int col = 3; col <= 14; ++col) c[size_t(col)] = valeur(g, col, r);
    visibles.push_back(c);
  }
  const statsclub::Totaux t = statsclub::totaux(visibles);
  for (int col = 5; col <= 13; ++col) g.SetText(col, totauxresuclub, t.sommes[size_t(col)]);
  // Rank, points and rating are averaged, not summed: ranks 2 and 5 show as 3.50. With no value to
  // average the cell is blanked, which also removes an earlier result.
  for (int col : {3, 4, 14}) {
    g.setCol(col);
    g.setRow(totauxresuclub);
    g.setTypeNumberDecPlaces(2);
    g.setFontBold(false);
    if (t.moyennes[size_t(col)]) g.SetText(col, totauxresuclub, *t.moyennes[size_t(col)]);
    else g.SetText(col, totauxresuclub, QString());
  }
}

// Genre 1 suits the goal list, where columns 2 and 3 hold a centred bold X; another value suits
// the rankings, where they hold right-aligned counts. Column 4's heading changes with it, from
// matchday to total.
void resuclub::confi(const QString& entete, int genre) {
  Grille& g = *g1_[1];
  g.SetText(4, -1000, entete);
  for (int col : {2, 3}) {
    g.setCol(col);
    g.setRow(-1);
    g.setCellType(genre == 1 ? typecellule::texte : typecellule::entier);
    g.setTypeHAlign(genre == 1 ? alignement::centre : alignement::droite);
    g.setTypeVAlign(alignement::milieu);
    g.setFontBold(genre == 1);
  }
}

// Sorts the rows of the grid in view, leaving buts_ in its own order. Fewer than two rows need no
// sort.
void resuclub::tric(int colonne, int ordre) {
  Grille& g = *g1_[size_t(indexgrille_)];
  if (g.MaxRows() > 1) g.Sort(1, 1, g.MaxCols(), g.MaxRows(), 0, colonne, ordre);
}

// Half of the width left over goes to the left: a 12000 twip window and a 9000 twip grid give
// 1500. The maximum keeps a grid wider than the window at 0.
void resuclub::centra(int index) {
  Grille& g = *g1_[size_t(index)];
  g.setLeft(0);
  ajustercolonnes(g, int(entwips(width())), 600);
  g.setLeft(std::max(0.0, (double(entwips(width())) - g.Width()) / 2));
  if (index == 1) placerpanneau();
}

// Gathers the goals again and restores the list layout, whichever ranking was shown before.
// classer() and classerp() read the buts_ filled here, so choix() calls this first.
void resuclub::eqclub(const QString& filtre, int classement) {
  Grille& g = *g1_[1];
  afficherattente()->ecrire(QStringLiteral("Patience svp"), 14);
  // classer() hides column 7 and classerp() hides 1 to 3; both hide 8, which comes back only with
  // the other matches ticked.
  for (int col : {1, 2, 3, 7}) colonnevisible(g, col, true);
  colonnevisible(g, 8, chkt_->isChecked());
  confi(QStringLiteral("J"), 1);
  montrerlignes(g);
  g.ClearRange(-1, -1, -1, -1, true);
  peindreblanc(g);

  statsclub::OptionsButs o;
  o.exclurechampionnats = ck_->isChecked();
  o.inclurecsc = chkcsc_->isChecked();
  o.filtre = filtre;
  try {
    // buts_ is replaced only once the whole reading has succeeded; an exception leaves the
    // previous list in it.
    buts_ = statsclub::buts(balayage::championnats(dossierchampionnats_), o);
  } catch (...) {
    fermerattente();  // the window stays usable on what it showed before
    throw;
  }
  g.setMaxRows(int(buts_.lignes.size()));
  for (int r = 1; r <= buts_.lignes.size(); ++r) {
    const statsclub::LigneBut& l = buts_.lignes[r - 1];
    // Goals outside the championship have no matchday, so a 0 is shown as a blank.
    ecrireligne(g, r,
                {l.buteur, l.domicile ? QStringLiteral("X") : QString(), l.exterieur ? QStringLiteral("X") : QString(),
                 l.journee > 0 ? QString::number(l.journee) : QString(), l.equipe, l.championnat, l.passeur, l.nature});
  }
  g.setRowHeight(-1, hauteurligneresuclub);
  fermerattente();
  ajusterlignesfenetre(1);
  // Undoes the bold blue that classerp() gives to the passer column.
  g.setCol(7);
  g.setRow(-1);
  g.setFontBold(false);
  g.setForeColor(couleurs::noir);
  // With a ranking to follow, centring is left to classer() or classerp(), which change the
  // columns again.
  if (classement == 0) centra(1);
  lbl_->setText(statsclub::messagebuts(buts_, chkt_->isChecked(), chkcsc_->isChecked()));
  // Kept for classerp(), whose message gives the assisted goals as a share of this count.
  totalbuts_ = int(buts_.lignes.size());
}

void resuclub::classer() {
  Grille& g = *g1_[1];
  const bool autres = chkt_->isChecked();
  montrerlignes(g);
  peindreblanc(g);
  for (int col : {1, 2, 3}) colonnevisible(g, col, true);
  for (int col : {7, 8}) colonnevisible(g, col, false);
  const statsclub::ClassementButeurs c = statsclub::classer(buts_.lignes, autres);
  g.ClearRange(-1, -1, -1, -1, true);
  g.setMaxRows(int(c.lignes.size()));
  for (int r = 1; r <= c.lignes.size(); ++r) {
    const statsclub::LigneClassement& l = c.lignes[r - 1];
    ecrireligne(g, r,
                {l.nom, videsizero(l.domicile), videsizero(l.exterieur), QString::number(l.total), l.equipe,
                 l.championnat});
    // A tinted total tells that it includes goals scored outside the championship.
    if (l.autres > 0) {
      g.setCol(4);
      g.setRow(r);
      g.setBackColor(fondautresbuts);
    }
  }
  confi(QStringLiteral("T"), 3);
  centra(1);
  ajusterlignesfenetre(1);  // fewer rows than the list: no empty band under them
  lbl_->setText(statsclub::messagebuteurs(c, autres, chkcsc_->isChecked()));
}

// The passer's name goes in column 7, where the list already has it, so the three hidden leading
// columns receive empty strings to keep the others aligned.
void resuclub::classerp() {
  Grille& g = *g1_[1];
  montrerlignes(g);
  for (int col : {1, 2, 3, 8}) colonnevisible(g, col, false);
  colonnevisible(g, 7, true);
  const statsclub::ClassementPasseurs c = statsclub::classerp(buts_.lignes);
  g.ClearRange(-1, -1, -1, -1, true);
  g.setMaxRows(int(c.lignes.size()));
  for (int r = 1; r <= c.lignes.size(); ++r) {
    const statsclub::LigneClassement& l = c.lignes[r - 1];
    ecrireligne(g, r, {QString(), QString(), QString(), QString::number(l.total), l.equipe, l.championnat, l.nom});
  }
  confi(QStringLiteral("T"), 3);
  centra(1);
  ajusterlignesfenetre(1);
  g.setCol(7);
  g.setRow(-1);
  g.setFontBold(true);
  g.setForeColor(couleurs::rgb(0, 0, 255));
  lbl_->setText(statsclub::messagepasseurs(c, totalbuts_));
}
