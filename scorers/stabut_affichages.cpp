// The builds of the goal statistics and what reshapes their grid: doubles and
// triples, the separation of groups, searches, filters and masking.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QLineEdit>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/textes.h"
#include "core/twips.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "scorers/buts.h"
#include "scorers/stabut.h"

namespace {

constexpr uint32_t bleuclairstabut = couleurs::rgb(0, 0, 255);  // palette colour 9
constexpr uint32_t vertpalestabut = couleurs::rgb(192, 255, 192);
constexpr uint32_t jaunepalestabut = couleurs::rgb(255, 255, 192);
constexpr uint32_t grisstabut = couleurs::rgb(192, 192, 192);

// The texts come back in list order, so the last ticked item of the list is the one eqchamp falls
// back on for its heading.
QStringList cochesstabut(const QListWidget& l) {
  QStringList t;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->checkState() == Qt::Checked) t << l.item(i)->text();
  return t;
}

// The ticked championships, each with the folder its item was listed from.
QVector<statsbuts::Choix> choixclubstabut(const QListWidget& l) {
  QVector<statsbuts::Choix> t;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->checkState() == Qt::Checked)
      t.push_back({l.item(i)->text(), l.item(i)->data(Qt::UserRole).toString()});
  return t;
}

}  // namespace

// Puts a finished Construction into the grid, then sets what depends on it: visibility of column
// 9, window title, displayed total and toolbar. The club view shows column 9 whatever was counted.
void stabut::remplir(const statsbuts::Construction& c, bool club) {
  Grille& g1 = *g1_;
  const int n = int(c.lignes.size());
  g1.setMaxRows(n);
  // Row -1 stands for the whole column of rows, so rows hidden earlier by rech, filtre or masquer
  // show again before new data goes in.
  g1.setRow(-1);
  g1.setRowHidden(false);
  g1.ClearRange(-1, -1, -1, -1, true);
  // With no rows the block would run from row 1 to row 0, hence the guard. Clearing both colours
  // also removes the highlights left by recherchetexte and the bands left by couleur.
  if (n > 0) {
    g1.setCol(1);
    g1.setRow(1);
    g1.setCol2(g1.MaxCols());
    g1.setRow2(n);
    g1.setBlockMode(true);
    g1.setBackColor(couleurs::aucune);
    g1.setForeColor(couleurs::aucune);
    g1.setBlockMode(false);
  }
  for (int r = 1; r <= n; ++r) {
    const QStringList t = c.lignes[r - 1].colonnes();
    // colonnes() gives ten texts numbered from 0 while grid columns start at 1: the scorer, index
    // 0, lands in column 1 and the championship, index 9, in column 10. Column 0 holds the row
    // number.
    for (int k = 0; k < 10; ++k) g1.SetText(k + 1, r, t[k]);
    g1.SetText(0, r, QString::number(r));
  }
  // Column 9 is the team. When a single side was counted it would repeat one name on each row, so
  // it is hidden and the title names that side instead.
  g1.setCol(9);
  if (club) {
    g1.setColHidden(false);
    setWindowTitle(QStringLiteral("Statistiques sur les buts marqués par les joueurs du club"));
  } else if (c.comptees == 1) {
    g1.setColHidden(true);
    setWindowTitle(QStringLiteral("Statistiques sur les buteurs/passeurs ") +
                   articlede(formatnompropre(buts::texte(c.derniere))));
  } else {
    g1.setColHidden(false);
    setWindowTitle(QStringLiteral("Statistiques sur les buts marqués et les passes décisives"));
  }
  nb_->setText(QString::number(n));
  for (int b = 2; b <= 23; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(n > 0);
}

// Reads the ticked teams one call at a time, so that each name can be shown in the waiting window,
// and adds the results up. adversaire_ is passed by reference and therefore carries over from one
// team to the next.
void stabut::eqchamp() {
  Globales& g = G();
  Grille& g1 = *g1_;
  g1.setReDraw(false);
  attente* a = afficherattente();
  statsbuts::Construction c;
  const QStringList equipes = cochesstabut(*leq_);
  for (const QString& e : equipes) {
    if (a) a->ecrire(e, 14);
    const statsbuts::Construction une =
        statsbuts::lirechampionnat(g.repertoirecourant, {e}, g.nbjournees, g.nbequipes, adversaire_);
    c.lignes += une.lignes;
    c.comptees += une.comptees;
    // A side without a goals file must not wipe the name of the last side that had one, because
    // remplir and equipe_ use it when comptees is 1.
    if (une.comptees > 0) c.derniere = une.derniere;
  }
  // The print headings name the one side listed, otherwise the last one ticked.
  equipe_ = c.comptees == 1 ? buts::texte(c.derniere).toUpper()
            : equipes.isEmpty() ? equipeinitiale_
                                : equipes.last().toUpper();
  remplir(c, false);
  fermerattente();
  g1.setReDraw(true);
  centrageg();
}

// lireclub does the adding up here; the callback it runs before each championship keeps the
// waiting window current. The lambda captures the pointer and tests it, as there may be no window
// to write to.
void stabut::eqclub() {
  Grille& g1 = *g1_;
  attente* a = afficherattente();
  g1.hide();
  const statsbuts::Construction c =
      statsbuts::lireclub(choixclubstabut(*leq_), adversaire_, [a](const QString& item) {
        if (a) a->ecrire(item + QStringLiteral(".~6K"), 14);
      });
  equipe_ = equipeinitiale_;
  remplir(c, true);
  fermerattente();
  g1.show();
  centrageg();
}

void stabut::reconstruire() {
  if (opcl_[0]->isChecked())
    eqchamp();
  else
    eqclub();
}

// Switches the buttons that make no sense on a regrouped grid: 0 greys them and hides bte_, any
// other value, -1 at the callers, brings them back.
void stabut::permis(int etat) {
  for (int b : {2, 4, 10, 11, 12, 13, 15, 17, 19, 23})
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(etat != 0);
  bte_->setVisible(etat != 0);
}

// Goes back to a freshly read grid. The layout is reloaded first because reconstruire then fills
// it; remplir, run at the end of that chain, has the last word on buttons 2 to 23 and leaves them
// grey if no row was found.
void stabut::annuler() {
  Grille& g1 = *g1_;
  g1.hide();
  chargergrille(g1, QStringLiteral("Stats_But.V07"));
  nb_->setText(QString::number(g1.MaxRows()));
  permis(-1);
  bar_[10]->setChecked(false);
  bar_[21]->setChecked(false);
  bar_[10]->setEnabled(true);
  bar_[21]->setEnabled(true);
  modedoubles_ = false;
  dbl_->clear();
  g1.setUserColAction(0);
  // Column 10 is the championship. eqchamp calls lirechampionnat without one, so the column would
  // be blank in that view and is hidden.
  g1.setCol(10);
  g1.setColHidden(opcl_[0]->isChecked());
  reconstruire();
  centrageg();
  g1.show();
}

// Reduces the grid to the scorers who have a neighbouring row with the same name. The rows removed
// are lost to the grid, so doubles has to read the files again to undo it.
void stabut::doubl() {
  Grille& g1 = *g1_;
  const bool attendre = g1.MaxRows() > 200;
  if (attendre) afficherattente();
  // Sorting on day, then scorer, puts the goals of one player on one day on adjacent rows, which
  // the comparison below relies on.
  g1.Sort(-1, -1, -1, -1, 0, {2, 1}, {1, 1});
  g1.SetActiveCell(2, 1);
  separergroupes(0, g1, 0, 100, int32_t(bleuclairstabut));
  const int n = g1.MaxRows();
  // The marks are complete before any deletion, so each row is compared with its real neighbours.
  // With the names A, B, B, C, rows 1 and 4 are marked and the two B stay.
  QVector<bool> masquer(n + 1, false);
  for (int i = 1; i <= n; ++i) {
    const QString t = g1.GetText(1, i);
    const QString avant = i > 1 ? g1.GetText(1, i - 1) : QString();
    const QString apres = i < n ? g1.GetText(1, i + 1) : QString();
    masquer[i] = t != avant && t != apres;
  }
  // Going upwards keeps the indexes still to be handled valid, since deleting a row shifts those
  // below it.
  for (int i = n; i >= 1; --i)
    if (masquer[i]) {
      g1.DeleteRows(i, 1);
      g1.setMaxRows(g1.MaxRows() - 1);
    }
  couleur();
  if (attendre) fermerattente();
}

// Colours each run of rows sharing scorer and day, changing colour at each new run, and counts the
// runs by length in groupes. Rows with an empty name are skipped and end no run by themselves.
void stabut::couleur() {
  Grille& g1 = *g1_;
  uint32_t courante = vertpalestabut;
  int k = 1;
  std::array<int, 9> groupes{};
  for (int r = 1; r <= g1.MaxRows(); ++r) {
    const QString nom = g1.GetText(1, r);
    if (nom.isEmpty()) continue;
    g1.setCol(1);
    g1.setRow(r);
    g1.setBackColor(courante);
    // A run ends on the last row or where the day or the name changes. Three rows of A then two of
    // B on day 3 give groupes[3] = 1 and groupes[2] = 1.
    const bool fin = r == g1.MaxRows() || g1.GetText(2, r) != g1.GetText(2, r + 1) || nom != g1.GetText(1, r + 1);
    if (fin) {
      courante = courante == vertpalestabut ? jaunepalestabut : vertpalestabut;
      // groupes has indexes 0 to 8; runs of one row, or of more than eight, are coloured but not
      // counted.
      if (k >= 2 && k <= 8) ++groupes[size_t(k)];
      k = 1;
    } else {
      ++k;
    }
  }
  QString t;
  if (groupes[2] > 0) t += QStringLiteral("Doublés : ") + QString::number(groupes[2]);
  if (groupes[3] > 0) t += QStringLiteral("       Triplés : ") + QString::number(groupes[3]);
  for (int n = 4; n <= 8; ++n)
    if (groupes[size_t(n)] > 0)
      t += QStringLiteral("        %1 Buts : ").arg(n) + QString::number(groupes[size_t(n)]);
  dbl_->setText(t.trimmed());
  nb_->setText(QStringLiteral("----"));
}

void stabut::doubles(bool presse) {
  Grille& g1 = *g1_;
  g1.hide();
  if (presse) {
    permis(0);
    doubl();
    separergroupes(0, g1, 0, 50, int32_t(grisstabut));
    trigrille(g1, 0);
    // Scorer, day, opponent, ground and team, which repeat across the goals of one player in one
    // match; minute, kind and passer differ and stay unmerged.
    for (int c : {1, 2, 6, 7, 9}) {
      g1.setCol(c);
      g1.setColMerge(1);
    }
    modedoubles_ = true;
  } else {
    permis(-1);
    chargergrille(g1, QStringLiteral("Stats_But.V07"));
    g1.setCol(10);
    g1.setColHidden(opcl_[0]->isChecked());
    reconstruire();
    dbl_->clear();
    modedoubles_ = false;
  }
  g1.show();
  centrageg();
}

// Unlike doubles, this removes no goal, so releasing the button takes the blank rows out again
// without reading any file.
void stabut::separation(bool presse) {
  Grille& g1 = *g1_;
  if (presse) {
    separergroupes(0, g1, 0, 50, int32_t(grisstabut));
    permis(0);
    bar_[21]->setEnabled(false);
    // Has to follow permis(0), whose list includes button 10.
    bar_[10]->setEnabled(true);
  } else {
    supprlignesvides(g1);
    bar_[21]->setEnabled(true);
    permis(-1);
  }
  ajusterlignes(g1, int(entwips(height())), 500, 0);
}

void stabut::lignesfiltrees(int masquees) { nb_->setText(QString::number(g1_->MaxRows() - masquees)); }

// k is the index of the chosen op_ button. With d = 10 and l = 20, case 3 keeps 11 to 19, and the
// default case keeps values below 10 or above 20. Rows hidden before the call stay hidden, so
// successive searches narrow the grid.
void stabut::rech(int k) {
  Grille& g1 = *g1_;
  const int colonne = opr_[1]->isChecked() ? 3 : 2;
  // A bound that gives no value counts as 0.
  const int d = buts::minutecellule(tx_[0]->text()).value_or(0);
  const int l = buts::minutecellule(tx_[1]->text()).value_or(0);
  g1.setReDraw(false);
  int masquees = 0;
  for (int r = 1; r <= g1.MaxRows(); ++r) {
    const QString t = g1.GetText(colonne, r);
    if (t.isEmpty()) break;
    const int v = t.trimmed().toInt();
    bool cacher = false;
    switch (k) {
      case 0: cacher = v != d; break;
      case 1: cacher = v <= d; break;
      case 2: cacher = v >= d; break;
      case 3: cacher = v <= d || v >= l; break;
      default: cacher = d <= v && v <= l; break;
    }
    if (!cacher) continue;
    g1.setRow(r);
    g1.setRowHidden(true);
    ++masquees;
  }
  lignesfiltrees(masquees);
  g1.setReDraw(true);
}

// The cell is trimmed but texte is not, so the caller must pass it without surrounding spaces. The
// comparison is exact and case-sensitive, and the scan stops at the first row without a scorer.
void stabut::filtre(int colonne, const QString& texte) {
  Grille& g1 = *g1_;
  int masquees = 0;
  for (int r = 1; r <= g1.MaxRows(); ++r) {
    if (g1.GetText(1, r).isEmpty()) break;
    if (g1.GetText(colonne, r).trimmed() == texte) continue;
    g1.setRow(r);
    g1.setRowHidden(true);
    ++masquees;
  }
  lignesfiltrees(masquees);
  ajusterlignes(g1, int(entwips(height())), 500, 0);
}

void stabut::masquer() {
  Grille& g1 = *g1_;
  g1.setReDraw(false);
  int masquees = 0;
  const int c = g1.ActiveCol();
  for (int r = 1; r <= g1.MaxRows(); ++r) {
    if (!g1.GetText(c, r).trimmed().isEmpty()) continue;
    g1.setRow(r);
    g1.setRowHidden(true);
    ++masquees;
  }
  g1.setReDraw(true);
  lignesfiltrees(masquees);
}
