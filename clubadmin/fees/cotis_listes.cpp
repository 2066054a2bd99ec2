// The list view: the general list (all objects or one), the detailed list and
// the licence list of every player of the player list. Nothing is written.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>

#include "clubadmin/fees/cotis.h"
#include "clubadmin/fees/fichiercotis.h"
#include "core/boutons.h"
#include "core/messages.h"
#include "gridservices/grilles.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "platform/grille/grille.h"

namespace {

// Builds the list views from the fee files of the players now in l_, so the team and category
// filters apply here too. joueurs reads the files, comptecotis turns the records into rows, and
// the views write them with their totals: inscr2 and thema share grid 2, thema2 uses grid 3 for
// the detailed and the licence list. Because each grid serves two layouts, a view first resets the
// hidden columns, colours or spans the other may have left. The radio buttons op_ and the object
// combo cbt_ decide which view runs.
constexpr int totauxgeneraux = -998, totauxdetail = -999;
// The low byte is red and the high byte blue: 0x0000FF is red, 0xFF0000 blue.
constexpr uint32_t rougeliste = 0x0000FF, bleuliste = 0xFF0000, grisliste = 0xC0C0C0, magentaliste = 0xFF00FF;

// Zero and negative amounts leave the cell blank.
void montantliste(Grille* g, int col, int row, double v) {
  if (v > 0) g->SetText(col, row, v);
  else g->SetText(col, row, QString());
}

}  // namespace

// Every call reads the files again, so a list shows what is saved, not what is being typed.
// Failures are gathered into one message after the loop.
QVector<comptecotis::Joueur> cotis::joueurs() const {
  QVector<comptecotis::Joueur> liste;
  lectureunique::Releve releve;
  for (int i = 0; i < l_->count(); ++i) {
    const QString nom = l_->item(i)->text();
    CotisationsRec c;
    const lectureunique::Etat e = fichiercotis::lire(fichiercotis::chemin(dossiercotis_, nom), c);
    releve.noter(nom, e);
    if (!lectureunique::illisible(e)) liste.push_back({nom, c});
  }
  direreleve(releve);
  return liste;
}

void cotis::direreleve(const lectureunique::Releve& releve) const {
  if (!releve.vide()) ui::msgbox(releve.message(), ui::style::Exclamation, QStringLiteral("Cotisations"));
}

void cotis::centrerliste(Grille* g) {
  // Grid positions count 15 units to a pixel. A panel 1000 pixels wide and a grid of 12000 units
  // give (15000 - 12000) / 2 - 100 = 1400; a grid wider than the panel starts at 0.
  g->setLeft(std::max(0.0, (cad_->width() * 15.0 - g->Width()) / 2 - 100));
  g->setTop(40 * 15.0);
}

void cotis::inscr2() {
  Grille* g = g1_[2];
  g->setMaxRows(0);
  for (int c = 2; c <= 7; ++c) g->SetText(c, totauxgeneraux, QString());
  // With no player the grid keeps no rows and its totals stay blank rather than zero.
  if (l_->count() == 0) return;
  g->setReDraw(false);
  g->setCol(-1);
  g->setRow(-1);
  g->setRowHidden(false);
  // thema hides columns 2, 3, 6 and 7 of this same grid, so all are shown again.
  for (int c = 1; c <= 7; ++c) {
    g->setCol(c);
    g->setColHidden(false);
  }
  const QVector<comptecotis::LigneGenerale> lignes = comptecotis::generale(joueurs());
  g->setMaxRows(int(lignes.size()));
  g->ClearRange(-1, -1, -1, -1, true);
  // Indexed by column number, so slots 0 and 1 stay unused.
  std::array<double, 8> totaux{};
  for (int i = 0; i < lignes.size(); ++i) {
    const comptecotis::LigneGenerale& l = lignes[i];
    // Columns 6 and 7 add licence and other: 50 and 20 paid give 70, 30 and 10 left give 40.
    const double valeurs[] = {l.licenceverse, l.licencereste, l.autreverse, l.autrereste,
                              l.licenceverse + l.autreverse, l.licencereste + l.autrereste};
    g->SetText(1, i + 1, l.nom);
    for (int c = 2; c <= 7; ++c) {
      g->SetText(c, i + 1, valeurs[c - 2]);
      totaux[size_t(c)] += valeurs[c - 2];
    }
  }
  for (int c = 2; c <= 7; ++c) g->SetText(c, totauxgeneraux, totaux[size_t(c)]);
  g->setReDraw(true);
  centrerliste(g);
  ajusterlignes(*g, int(cad_->height() * 15.0), 800, 0);
}

void cotis::thema() {
  Grille* g = g1_[2];
  g->setMaxRows(0);
  for (int c = 2; c <= 7; ++c) g->SetText(c, totauxgeneraux, QString());
  g->setReDraw(false);
  g->setCol(-1);
  g->setRow(-1);
  g->setRowHidden(false);
  g->ClearRange(-1, -1, -1, -1, true);
  for (int c = 1; c <= 7; ++c) {
    g->setCol(c);
    // Only the name and the two "autre" columns stay, which here carry the amounts of the chosen
    // object.
    g->setColHidden(c == 2 || c == 3 || c == 6 || c == 7);
  }
  const QVector<comptecotis::LigneGenerale> lignes = comptecotis::parobjet(joueurs(), cbt_->currentText());
  g->setMaxRows(int(lignes.size()));
  double verse = 0, reste = 0;
  for (int i = 0; i < lignes.size(); ++i) {
    g->SetText(1, i + 1, lignes[i].nom);
    g->SetText(4, i + 1, lignes[i].autreverse);
    g->SetText(5, i + 1, lignes[i].autrereste);
    verse += lignes[i].autreverse;
    reste += lignes[i].autrereste;
  }
  g->SetText(4, totauxgeneraux, verse);
  g->SetText(5, totauxgeneraux, reste);
  g->setReDraw(true);
  centrerliste(g);
  ajusterlignes(*g, int(cad_->height() * 15.0), 800, 0);
}

void cotis::thema2() {
  Grille* g = g1_[3];
  const bool detail = op_[1]->isChecked();
  g->setMaxRows(0);
  g->setReDraw(false);
  g->SetCellBorder(-1, -1, -1, -1, 4 + 8, 0, 0);
  int ac, ar, nc, nr;
  // The span of an earlier detailed list is removed first: the licence list hides column 2 and has
  // no span in its totals row.
  if (g->GetCellSpan(2, totauxdetail, ac, ar, nc, nr)) g->RemoveCellSpan(ac, ar);
  if (detail) g->AddCellSpan(2, totauxdetail, 2, 1);
  lignetotaux(*g, 4, 7, 3, 2, 1, 2, 0xEEE6D5, 0xE8FFFF, 0xFF0000);
  // The detailed list colours column 7 row by row; the licence list does not, so the column is
  // first reset to plain black.
  g->setCol(7);
  g->setRow(-1);
  g->setForeColor(0x000000);
  g->setFontBold(false);
  g->setCol(-1);
  g->setRowHidden(false);
  g->setCol(2);
  g->setColHidden(!detail);
  const comptecotis::Detail d =
      detail ? comptecotis::detaillee(joueurs(), cbt_->currentText()) : comptecotis::licences(joueurs());
  g->setMaxRows(int(d.lignes.size()));
  g->ClearRange(-1, -1, -1, -1, true);
  for (int i = 0; i < d.lignes.size(); ++i) {
    const comptecotis::LigneDetail& l = d.lignes[i];
    const int r = i + 1;
    g->SetText(1, r, l.nom);
    g->SetText(2, r, l.objet);
    g->SetText(3, r, fichiercotis::textedate(l.date));
    montantliste(g, 4, r, l.du);
    montantliste(g, 5, r, l.verse);
    g->SetText(6, r, l.total);
    // A row without a balance keeps an empty cell, which is not the same as a balance of 0.
    if (l.reste) g->SetText(7, r, *l.reste);
    g->setRowHeight(r, 330);
    if (!detail) continue;
    g->setCol(7);
    g->setRow(r);
    if (l.derniere) {
      // On a closing row, 25 left shows in red, while 0 or no balance shows in blue; the rows
      // before it are grey.
      g->setForeColor(l.reste && *l.reste > 0 ? rougeliste : bleuliste);
      g->setFontBold(true);
      // The line separates one group from the next, so the last row of the list gets none.
      if (r < d.lignes.size()) g->SetCellBorder(2, r, 7, r, 8, magentaliste, 1);
    } else {
      g->setForeColor(grisliste);
    }
  }
  // The total due is given for the licence list only; in the detailed list that cell stays
  // unwritten.
  if (!detail) g->SetText(4, totauxdetail, d.totaldu);
  g->SetText(6, totauxdetail, d.totalverse);
  g->SetText(7, totauxdetail, d.totalreste);
  fusio();
  g->setReDraw(true);
  centrerliste(g);
  ajusterlignes(*g, int(cad_->height() * 15.0), 800, 0);
}

void cotis::fusio() {
  // The rows come sorted by player, object and date from the lists themselves.
  Grille* g = g1_[3];
  // A list of its own: the arrays behind two initializer lists would end with
  // the statement that chooses between them.
  const QVector<int> colonnes = op_[1]->isChecked() ? QVector<int>{1, 2, 6} : QVector<int>{1, 2, 4, 6, 7};
  for (int c : colonnes) {
    g->setCol(c);
    g->setColMerge(1);
  }
}

void cotis::listegenerale() {
  // An object chosen restricts it; otherwise every player, "Totalité" shown.
  if (cbt_->currentIndex() > 0) {
    thema();
    return;
  }
  inscr2();
  cbt_->setCurrentIndex(0);
}

void cotis::listes(bool montrer) {
  cad_->setVisible(montrer);
  if (montrer) cad_->raise();
  lbb_->setText(montrer ? QStringLiteral("Par Joueur") : QStringLiteral("Par liste"));
  boutonsvue(montrer);
  // Raising the panel would cover these three controls, so they are raised after it.
  for (QWidget* w : {static_cast<QWidget*>(lbb_), static_cast<QWidget*>(cbe_), static_cast<QWidget*>(cbc_)}) w->raise();
}

void cotis::lbb_Click() {
  const bool liste = lbb_->isChecked();
  // The lists are read from the files, so typing not yet saved would be missing from them.
  if (demanderenregistrer(cotismodifiee_)) puter();
  listes(liste);
  if (!liste) {
    g1_[0]->setFocus();
    return;
  }
  g1_[2]->setVisible(op_[0]->isChecked());
  g1_[3]->setVisible(!op_[0]->isChecked());
  listegenerale();
  // The licence list ignores the object, so its combo is hidden there; otherwise it shows from
  // three entries on, as in remettrecombo.
  cbt_->setVisible(!op_[2]->isChecked() && cbt_->count() > 2);
  g1_[2]->setFocus();
}

// thema2 looks at op_[1] and not at index, so the radio button must already be checked when this
// runs.
void cotis::op_Click(int index) {
  boutonsvue(true);
  g1_[2]->setVisible(index == 0);
  g1_[3]->setVisible(index > 0);
  if (index == 0) {
    listegenerale();
  } else {
    thema2();
  }
  cbt_->setVisible(index < 2 && cbt_->count() > 2);
}

// The current view is rebuilt for the new object; on grid 2, index 0 brings back the general list
// over all objects.
void cotis::cbt_Click() {
  if (!editionsfinies()) {
    gardecbt_->remettre();
    return;
  }
  if (op_[0]->isChecked()) {
    if (cbt_->currentIndex() > 0) thema();
    else inscr2();
  } else {
    thema2();
  }
}
