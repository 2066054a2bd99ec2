// The count of the scorer standings, its order, the own-goal rows and the totals.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "core/attente.h"
#include "core/buteurs.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "scorers/classbut.h"
#include "scorers/compterbuteurs.h"

namespace {

// Header rows are numbered from -1000, so this is the second one, -999.
constexpr int lignetotauxclassbut = -1000 + 1;
constexpr uint32_t bleuclairclassbut = couleurs::rgb(0, 0, 255);  // palette colour 9
constexpr int valeurcsc = 16, valeurcscfin = 15;

// An own-goal row: its name ends with the suffix that the count writes.
bool lignecscclassbut(const Grille& g, int row) { return g.GetText(1, row).endsWith(QLatin1String(" (csc)")); }

// Blank or non-numeric text reads as 0, so the cells left empty in columns 2 and 3 add nothing to
// the totals.
int nombreclassbut(const Grille& g, int col, int row) { return g.GetText(col, row).trimmed().toInt(); }

}  // namespace

bool classbut::championnat() const { return bar_[12]->isChecked(); }
bool classbut::meilleurs() const { return bar_[14]->isChecked(); }

// Equal days are accepted, so 5 to 5 counts a single day; 7 to 3 shows the message and leaves the
// table as it was.
void classbut::inscri() {
  if (lcb_[1]->value() < lcb_[0]->value()) {
    erreurjournees(lcb_[0]);
    return;
  }
  compterbuteurs(QStringLiteral("I"));
}

// Gathers the options from the controls, empties the grid, counts, writes one row per scorer, then
// lets tri2 order the rows before total ranks them. That order is needed because total numbers the
// rows where they stand.
void classbut::compterbuteurs(const QString& genre) {
  Globales& g = G();
  compterbuteurs::Options o;
  o.premier = lcb_[0]->value();
  o.dernier = lcb_[1]->value();
  o.moitie = chobi_[1]->isChecked()   ? compterbuteurs::Moitie::avant
             : chobi_[2]->isChecked() ? compterbuteurs::Moitie::apres
                                      : compterbuteurs::Moitie::totalite;
  o.coupes = chk_->isChecked();
  o.seulcoupes = chk2_->isChecked();
  o.genre = genre;
  o.dureemitemps = g.dureemitemps;

  Grille& g1 = *g1_;
  g1.setReDraw(false);
  // Enlarged before the unhiding and the wipe, so that rows hidden by an earlier total do not stay
  // hidden under new scorers. The real number of rows is set after the filling.
  g1.setMaxRows(300);
  g1.setRow(-1);
  g1.setRowHidden(false);
  g1.ClearRange(1, 1, g1.MaxCols(), g1.MaxRows(), true);
  for (int r = 1; r <= g1.MaxRows(); ++r) g1.SetText(0, r, QString());

  QVector<compterbuteurs::Ligne> lignes;
  bool lu = true;
  // In team scope an unknown team or unreadable goals leave lu false: the table is cut to one
  // blank row, without sort or totals.
  if (!championnat()) {
    const int n = numeroequipe(equipe_);
    lu = n > 0 && lirebutsequipe(n, 1, 0).has_value();
    if (lu) lignes = compterbuteurs::compter({n}, o);
  } else {
    attente* a = afficherattente();
    QVector<int> equipes;
    for (int n = 1; n <= g.nbequipes; ++n) equipes.push_back(n);
    const int nb = g.nbequipes;
    // The display counts down: with 20 teams, n = 1 writes 20 and n = 20 writes 1.
    lignes = compterbuteurs::compter(equipes, o, [a, nb](int n) {
      if (a) a->ecrire(QString::number(nb + 1 - n), 14);
    });
  }
  if (!lu) {
    g1.setMaxRows(1);
  } else {
    const int n = int(lignes.size());
    for (int m = 1; m <= n; ++m) {
      const compterbuteurs::Ligne& l = lignes[m - 1];
      g1.SetText(1, m, formatnompropre(l.nom));
      // With the other matches included only the overall total is written; chk_Click hides the
      // home and away columns.
      if (!o.coupes) {
        g1.SetText(2, m, QString::number(l.domicile));
        g1.SetText(3, m, QString::number(l.exterieur));
      }
      g1.SetText(4, m, QString::number(l.total));
      g1.SetText(5, m, formatnompropre(l.equipe));
    }
    // Without scorers one blank row remains, which total and commande recognise by its empty name.
    g1.setMaxRows(std::max(1, n));
    tri2();
    total();
    if (championnat()) fermerattente();
  }
  // The end steps.
  pictaction_->setVisible(lu && !lignes.isEmpty() && !chk_->isChecked() && !meilleurs());
  affichermode();
  if (!lu) libellecsc();
  g1.setReDraw(true);
  ajusterlignes(g1, int(entwips(height())), 300, 0);
}

// The mode is also the number of visible columns: 4 in team scope, where the team column would
// repeat one name, and 5 for the championship.
void classbut::affichermode() {
  Grille& g1 = *g1_;
  if (championnat()) {
    setWindowTitle(QStringLiteral("Classement général des buteurs du Championnat"));
    modeclassement_ = 5;
  } else {
    setWindowTitle(QStringLiteral("Classement des buteurs ") + articlede(formatnompropre(equipe_)));
    modeclassement_ = 4;
  }
  g1.setCol(5);
  g1.setColHidden(!championnat());
  g1.setVisibleCols(modeclassement_);
  int ac = 0, ar = 0, nc = 0, nr = 0;
  // Joins the two header cells of column 5, which has no total; the test avoids adding the span
  // again at each count.
  if (!g1.GetCellSpan(5, -1000, ac, ar, nc, nr)) g1.AddCellSpan(5, -1000, 1, 2);
}

// Orders the rows by total, then away goals, then name. If own goals are both shown and wanted
// last, their rows are then gathered at the bottom.
void classbut::tri2() {
  Grille& g1 = *g1_;
  const bool redraw = g1.ReDraw();
  g1.setReDraw(false);
  const int n = g1.MaxRows();
  g1.Sort(1, 1, 5, n, 0, {4, 3, 1}, {2, 2, 1});
  g1.SetCellBorder(1, 1, 5, n, 4, couleurs::noir, 0);
  if (lb2_->isChecked() && chkcsc_->isChecked()) {
    int c = 0;
    // Going upwards keeps the rows still to be examined in place. With 6 rows and own goals at 2
    // and 5, row 5 goes to 6, then row 2 goes to 6 and pushes the first up to 5, so c = 2 and the
    // block starts at 6 - 2 + 1 = 5.
    for (int r = n; r >= 1; --r) {
      if (!lignecscclassbut(g1, r)) continue;
      // Taken out, the rows below move up, and written into the last row.
      const QString ligne = [&] {
        g1.setCol(1);
        g1.setRow(r);
        g1.setCol2(5);
        g1.setRow2(r);
        g1.setBlockMode(true);
        const QString t = g1.Clip();
        g1.setBlockMode(false);
        return t;
      }();
      g1.DeleteRows(r, 1);
      g1.setCol(1);
      g1.setRow(n);
      g1.setCol2(5);
      g1.setRow2(n);
      g1.setBlockMode(true);
      g1.setClip(ligne);
      g1.setBlockMode(false);
      ++c;
    }
    if (c > 0) {
      g1.Sort(1, n - c + 1, 5, n, 0, {4, 1}, {1, 1});
      g1.SetCellBorder(1, n - c + 1, 5, n - c + 1, 4, bleuclairclassbut, 1);
    }
  }
  g1.setReDraw(redraw);
}

// Ranks the visible rows and sums them. Hidden own-goal rows take no rank and no part in the sums,
// though nbcsc_ counts them: with 5 rows and the third hidden, the ranks read 1, 2, blank, 3, 4
// and 4 scorers are announced. It hides rows but never shows them again, which the caller must
// have done.
void classbut::total() {
  Grille& g1 = *g1_;
  nbcsc_ = 0;
  int masquees = 0, rang = 0, d = 0, e = 0, t = 0;
  for (int j = 1; j <= g1.MaxRows(); ++j) {
    const bool csc = lignecscclassbut(g1, j);
    if (csc) ++nbcsc_;
    g1.setRow(j);
    if (csc && !lb2_->isChecked()) {
      g1.setRowHidden(true);
      g1.SetText(0, j, QStringLiteral(" "));
      ++masquees;
    } else {
      ++rang;
      g1.SetText(0, j, QString::number(rang));
      d += nombreclassbut(g1, 2, j);
      e += nombreclassbut(g1, 3, j);
      // Columns 2 and 3 are empty in this mode, so the total has to come from column 4.
      if (chk_->isChecked()) t += nombreclassbut(g1, 4, j);
    }
  }
  // The single empty row of a table without scorer is no scorer.
  const bool vide = g1.MaxRows() == 1 && g1.GetText(1, 1).trimmed().isEmpty();
  const int b = vide ? 0 : g1.MaxRows() - masquees;
  if (b > 0) pourc_->setText(compterbuteurs::moyennes(d, e, b));
  g1.SetText(1, lignetotauxclassbut, QString::number(b) + QStringLiteral(" buteurs."));
  g1.SetText(2, lignetotauxclassbut, QString::number(d));
  g1.SetText(3, lignetotauxclassbut, QString::number(e));
  g1.SetText(4, lignetotauxclassbut, QString::number(chk_->isChecked() ? t : d + e));
  libellecsc();
}

// The end-of-list option has an effect only while own goals exist and are shown, so its box is
// enabled under those two conditions.
void classbut::libellecsc() {
  lb2_->setText(compterbuteurs::libellecsc(nbcsc_));
  lb2_->setEnabled(nbcsc_ > 0);
  chkcsc_->setEnabled(lb2_->isChecked() && nbcsc_ > 0);
}

bool classbut::ecrireoptioncsc(int valeur, bool etat) {
  return modifierparametres(1, [valeur, etat](ParaRec& r1) { r1[valeur] = Valeur::entier(etat ? 1 : 0); });
}

void classbut::lireoptionscsc() {
  lireparametres();
  // A stored value other than 0 or 1 is replaced by 0, then read again: a 7 leaves the box
  // unchecked, even if the write fails.
  for (int v : {valeurcsc, valeurcscfin}) {
    const int32_t x = G().enrpara[v].versentier();
    if (x != 0 && x != 1) ecrireoptioncsc(v, false);
    (v == valeurcsc ? lb2_ : chkcsc_)->setChecked(G().enrpara[v].versentier() == 1);
  }
}

void classbut::lb2_Click() {
  // Not stored (said): the box shows the stored option again.
  if (!ecrireoptioncsc(valeurcsc, lb2_->isChecked())) return lb2_->setChecked(G().enrpara[valeurcsc].versentier() == 1);
  Grille& g1 = *g1_;
  g1.setReDraw(false);
  // Changes the rows in place without a recount, and before total, which skips own-goal rows
  // according to the box.
  for (int r = 1; r <= g1.MaxRows(); ++r) {
    if (!lignecscclassbut(g1, r)) continue;
    g1.setRow(r);
    g1.setRowHidden(!lb2_->isChecked());
  }
  total();
  affichermode();
  g1.setReDraw(true);
}

void classbut::chkcsc_Click() {
  if (!ecrireoptioncsc(valeurcscfin, chkcsc_->isChecked()))
    return chkcsc_->setChecked(G().enrpara[valeurcscfin].versentier() == 1);
  tri2();
  // Each row can take its number directly, because this box is enabled only while the own-goal
  // rows are shown.
  for (int r = 1; r <= g1_->MaxRows(); ++r) g1_->SetText(0, r, QString::number(r));
}

void classbut::chk_Click() {
  const bool coche = chk_->isChecked();
  cacho_->setVisible(coche);
  if (coche) cacho_->raise();
  for (int c : {2, 3}) {
    g1_->setCol(c);
    g1_->setColHidden(coche);
  }
  // Unchecking resets the kind and the exclusion, since the count reads chk2_ even when its panel
  // is hidden. setChecked does not emit clicked, so only the count below runs.
  if (cacho_->isHidden()) {
    op_[0]->setChecked(true);
    chk2_->setChecked(false);
  }
  compterbuteurs(QStringLiteral("I"));
  centrageg();
}

void classbut::cb_Click() {
  if (cb_->currentText().isEmpty() || cb_->currentIndex() < 0) return;
  // The list shows names in proper case, while equipe_ is kept in capitals for the lookup of the
  // team's number.
  equipe_ = cb_->currentText().toUpper();
  inscri();
}
