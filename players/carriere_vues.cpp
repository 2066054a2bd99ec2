// The views derived from the career files: the totals rows, the summary of
// every file and the honours panel.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "players/carriere.h"

namespace {

constexpr int lignetotauxcarriere = -999;  // the second header row
constexpr double hauteurlignevue = 350;

// The cells of a grid as plain numbers, a row a list.
QVector<QStringList> valeursvue(Grille& g, int derniere) {
  QVector<QStringList> r;
  for (int row = 1; row <= g.MaxRows(); ++row) {
    QStringList l;
    for (int col = 1; col <= derniere; ++col) {
      // Value reads the cell set by setCol and setRow. Rows start at 1, so the totals in the
      // header are not added to themselves.
      g.setCol(col);
      g.setRow(row);
      l << g.Value();
    }
    r.push_back(l);
  }
  return r;
}

}  // namespace

// Prepares the totals row of the career and summary grids, which calcu fills. The label spans the
// columns that are not summed, 3 in the career and 1 in the summary, so the number cells start at
// columns 4 and 2, as in calcu.
void carriere::config() {
  for (int i = 0; i < 2; ++i) {
    Grille& g = *g1_[size_t(i)];
    const int derniere = i == 0 ? fichiercarriere::dernierecolonnedonnees : g.MaxCols();
    const int fusion = i == 0 ? 3 : 1;
    if (i == 0) {
      // The honours header covers five columns and both header rows, so the totals cells stop
      // before it, at dernierecolonnedonnees.
      g.AddCellSpan(fichiercarriere::premierpalmares, 0, 5, 2);
      g.SetText(fichiercarriere::premierpalmares, 0, QStringLiteral("Palmarès"));
    }
    g.setRowHeight(lignetotauxcarriere, 450);
    g.setRow(lignetotauxcarriere);
    // Column -1 stands for the whole row, so the colours apply across it.
    g.setCol(-1);
    g.setBackColor(couleurs::rgb(255, 255, 232));
    g.setForeColor(couleurs::rgb(255, 0, 0));
    g.AddCellSpan(1, lignetotauxcarriere, fusion, 1);
    g.setCol(1);
    g.setCellType(typecellule::texte);
    g.setTypeHAlign(alignement::centre);
    g.setTypeVAlign(alignement::milieu);
    g.setText(QStringLiteral("Totaux   >>>"));
    for (int c = fusion + 1; c <= derniere; ++c) {
      g.setCol(c);
      g.setCellType(typecellule::nombre);
      g.setTypeNumberDecPlaces(i == 0 && c == fichiercarriere::colonnemoyenne ? 2 : 0);
      g.setTypeHAlign(alignement::centre);
      g.setTypeVAlign(alignement::milieu);
    }
  }
}

void carriere::calcu() {
  for (int i = 0; i < 2; ++i) {
    Grille& g = *g1_[size_t(i)];
    // These bounds must match the number cells laid out by config. The result starts at premiere:
    // in the career grid t[0] belongs to column 4.
    const int premiere = i == 0 ? 4 : 2;
    const int derniere = i == 0 ? fichiercarriere::dernierecolonnedonnees : g.MaxCols();
    // The last argument names the column that holds an average; 0 says that the summary has none.
    const auto t =
        fichiercarriere::totaux(valeursvue(g, derniere), premiere, derniere, i == 0 ? fichiercarriere::colonnemoyenne : 0);
    for (int c = premiere; c <= derniere; ++c) {
      const std::optional<double>& v = t[c - premiere];
      // A column without a total is blanked, which also removes the figure left by the career
      // shown before.
      if (v) g.SetText(c, lignetotauxcarriere, *v);
      else g.SetText(c, lignetotauxcarriere, QString());
    }
  }
}

// Rebuilds the summary from the files on disk, a row per file, so changes not yet saved in the
// career grid do not count. The totals row is left to the caller, which runs calcu afterwards.
void carriere::total() {
  Grille& g = *g1_[1];
  enlecture_ = true;
  g.setReDraw(false);
  g.ClearRange(-1, -1, -1, -1, true);
  const QStringList fichiers = fichiercarriere::lister(dossier_);
  g.setMaxRows(int(fichiers.size()));
  for (int k = 0; k < fichiers.size(); ++k) {
    const fichiercarriere::Recap r =
        fichiercarriere::recapitulation(fichiers[k], fichiercarriere::lire(chemin(fichiers[k])));
    g.SetText(1, k + 1, r.nom);
    // The first sum goes to column 2, after the name; a sum of zero is shown as a blank.
    for (size_t s = 0; s < r.sommes.size(); ++s)
      g.SetText(int(s) + 2, k + 1, videsizero(QVariant(qlonglong(r.sommes[s]))));
  }
  g.setRow(-1);
  g.setRowHeight(-1, hauteurlignevue);
  ajusterlignes(g, int(height() * 15.0), 250, 0);
  g.setReDraw(true);
  enlecture_ = false;
  g.setLeft((width() * 15.0 - g.Width()) / 2);
}

void carriere::basculerreca() {
  const bool coche = reca_->isChecked();
  setWindowTitle(coche ? QStringLiteral("Récapitulation") : QStringLiteral("Parcours de ") + fichiercarriere_);
  // The honours panel follows a club of the career grid, which the summary hides, so it is closed
  // and its box disabled.
  if (chk_->isChecked()) {
    chk_->setChecked(false);
    cachp_->hide();
  }
  chk_->setEnabled(!coche);
  g1_[0]->setVisible(!coche);
  g1_[1]->setVisible(coche);
  // Set before centra, which places the current grid.
  grillecourante_ = coche ? 1 : 0;
  voir(!coche);
  total();
  calcu();
  centra();
}

void carriere::voir(bool actif) {
  // Save, undo, delete and add concern a single career, so they are switched off while the summary
  // is shown.
  for (int n : {3, 4, 5, 9}) bar_[size_t(n)]->setEnabled(actif);
}

void carriere::taillepalmares(bool totalite) {
  // Sizes count 15 units to a pixel: the full list takes 433 by 353 pixels, a single club 260 by
  // 233. The panel is resized first because its title and close button are placed from its new
  // width.
  const double largeur = totalite ? 6500 : 3900, hauteur = totalite ? 5300 : 3500;
  cachp_->resize(int(largeur / 15), int(hauteur / 15));
  lbp_->setGeometry(0, 0, cachp_->width(), 20);
  cmd_->setGeometry(cachp_->width() - int(50 / 15.0) - 20, 1, 18, 18);
  cmd_->raise();
  chkt_->move(8, lbp_->height() + 1);
  chkt_->adjustSize();
  // The wider panel stays inside the window.
  const int droite = cachp_->x() + cachp_->width();
  // In a window 600 pixels wide, a panel 433 wide at x 300 would end at 733, so it moves to 157.
  // The floor of 0 keeps its left edge in view when the window is narrower than the panel.
  if (droite > width()) cachp_->move(std::max(0, width() - cachp_->width() - 10), cachp_->y());
}

void carriere::ajusterpalmares() {
  Grille& p = *g1_[2];
  // palma leaves the redraw off, so the panel would stay frozen if this call did not follow it.
  p.setReDraw(true);
  ajusterlignes(p, int(cachp_->height() * 15.0), 300, 0);
  centra();
}

void carriere::basculerchk() {
  if (aver()) {
    // The box is already checked when this runs, so it is put back when there is no career to
    // show.
    chk_->setChecked(false);
    cachp_->hide();
    return;
  }
  cachp_->setVisible(chk_->isChecked());
  if (!chk_->isChecked()) return;
  taillepalmares(false);
  // The panel opens on the club under the cursor: a "Totalité" left checked from last time is
  // undone, with its wide size and club column.
  if (chkt_->isChecked()) {
    chkt_->setChecked(false);
    basculerchkt();
  }
  grillecourante_ = 2;
  inscrp(g1_[0]->ActiveRow());
  cachp_->raise();
  ajusterpalmares();
}

void carriere::basculerchkt() {
  const bool tout = chkt_->isChecked();
  taillepalmares(tout);
  Grille& p = *g1_[2];
  p.setCol(2);
  // Row -1 takes the column whole. Column 2 names the club of an honour, which helps just in the
  // full list, since a single club is named in the header.
  p.setRow(-1);
  p.setColHidden(!tout);
  if (tout) palma();
  else inscrp(g1_[0]->ActiveRow());
  ajusterpalmares();
}

void carriere::inscrp(int ligne) {
  // No row is active in an empty grid, and the headers lie at 0 and below; the panel keeps its
  // contents then.
  if (ligne <= 0) return;
  Grille& p = *g1_[2];
  Grille& c = *g1_[0];
  enlecture_ = true;
  p.setCol(-1);
  p.setRow(-1);
  // Lifts the lock that palma puts on the whole grid, so that the honours of one club can be
  // edited.
  p.setLock(false);
  p.setProtect(false);
  p.ClearRange(-1, -1, -1, -1, true);
  p.setMaxRows(CarriereRec::nbpalmares);
  for (int k = 1; k <= CarriereRec::nbpalmares; ++k)
    p.SetText(1, k, c.GetText(fichiercarriere::colonnemoyenne + k, ligne).trimmed());
  p.SetText(1, 0, cb_->currentText());
  p.SetText(1, -999, QStringLiteral("Palmarès avec ") + c.GetText(1, ligne).trimmed());
  p.setRow(-1);
  p.setRowHeight(-1, hauteurlignevue);
  enlecture_ = false;
}

// Lists the honours of the whole career from the saved file, so those typed since the last save
// are absent. The cells are locked because their lines no longer match the columns of one club.
// The caller must run ajusterpalmares next.
void carriere::palma() {
  grillecourante_ = 2;
  Grille& p = *g1_[2];
  enlecture_ = true;
  p.setReDraw(false);
  p.setCol(-1);
  p.setRow(-1);
  p.setLock(true);
  p.setProtect(true);
  p.ClearRange(-1, -1, -1, -1, true);
  const QVector<fichiercarriere::Titre> t = fichiercarriere::palmares(fichiercarriere::lire(chemin(fichiercarriere_)));
  p.setMaxRows(int(t.size()));
  for (int k = 0; k < t.size(); ++k) {
    p.SetText(1, k + 1, t[k].palmares);
    p.SetText(2, k + 1, t[k].club);
  }
  p.setRow(-1);
  p.setRowHeight(-1, hauteurlignevue);
  p.SetText(1, -999, QStringLiteral("Palmarès général"));
  enlecture_ = false;
}

// Brings an open honours panel up to date after another career is loaded or changes are undone; a
// closed panel costs nothing.
void carriere::choix() {
  if (!chk_->isChecked() || !cachp_->isVisible()) return;
  if (chkt_->isChecked()) palma();
  else inscrp(g1_[0]->ActiveRow());
  ajusterpalmares();
}

void carriere::fermerpalmares() {
  cachp_->hide();
  voir(true);
  chk_->setChecked(false);
  grillecourante_ = 0;
}

void carriere::centra() {
  Grille& g = *g1_[size_t(grillecourante_)];
  const double w = grillecourante_ == 2 ? cachp_->width() * 15.0 : width() * 15.0;
  // A window of 800 pixels is 12000 units wide, so a grid of 9000 is placed at 1400: half the
  // space left, less 100. The honours grid is centred in its panel.
  g.setLeft((w - g.Width()) / 2 - 100);
}
