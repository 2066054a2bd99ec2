// The grid of the goals conceded: its design, the team's grid file (opened,
// created, saved, reloaded, deleted), the team switch, the row commands, the
// match cells, the filter and the line-up of a row's day.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

#include "core/boutons.h"
#include "core/ecrans.h"
#include "socle/chemins.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "scorers/bcontr.h"
#include "scorers/butsencaisses.h"
#include "squad/compo.h"

namespace {

// The grid g1_ is filled by ouvrf, edited through the signals connected in construiregrille and
// written back by enregistrer. retenirequipe has to run before ouvrf, since the path, the file
// name and the team number it stores decide what is read, shown and later saved. affichage_ is
// raised while the program itself fills the grid, so that modifier and g1_Change ignore those
// changes. grillefiltree_ marks a view that lacks rows: enregistrer then refuses to write and
// reloads the file instead. vericompo is called again whenever the active row or its day may have
// changed, to keep the line-up button in step.
constexpr int16_t gauchebcontr = 45, hautbcontr = 46;
const QString libellegrillebcontr = QStringLiteral("de bcontr (Buts encaissés)");
const QString titrebcontr = QStringLiteral("Buts Encaissés");

// The column stays selected afterwards with row -1, the whole column, so the setters that follow a
// call (decimals, alignment, length) apply to that same column.
void colonnebcontr(Grille& g, int col, int type) {
  g.setCol(col);
  g.setRow(-1);
  g.setCellType(type);
}

// It returns a reference into the global flags, so assigning to the call writes the flag itself.
bool& modifiebcontr() { return G().grillemodifiee[ecran::numero("bcontr")]; }

}  // namespace

// The formats are set first and the signals connected last, so designing the grid runs none of the
// handlers below.
void bcontr::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  Grille& g = *g1_;
  g.setMaxCols(9);
  g.setMaxRows(1);
  const char* entetes[9] = {"J", "Mn", "Nature", "Complément", "But venant...", "T", "R", "Scores", "Adversaires"};
  const double largeurs[9] = {520, 520, 1900, 2000, 1500, 400, 400, 1000, 2600};
  for (int c = 1; c <= 9; ++c) {
    g.SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g.setColWidth(c, largeurs[c - 1]);
  }
  for (int c : {1, 2}) {
    colonnebcontr(g, c, typecellule::nombre);
    g.setTypeNumberDecPlaces(0);
    g.setTypeHAlign(alignement::centre);
  }
  const QStringList listes[3] = {butsencaisses::natures(), butsencaisses::complements(),
                                 butsencaisses::provenances()};
  for (int c = 3; c <= 5; ++c) {
    colonnebcontr(g, c, typecellule::liste);
    // Columns 3, 4 and 5 take lists 0, 1 and 2. The entries travel as one string separated by
    // tabs, so an entry must not contain a tab.
    g.setTypeComboBoxList(listes[c - 3].join(QLatin1Char('\t')));
  }
  for (int c : {6, 7}) {
    colonnebcontr(g, c, typecellule::texte);
    g.setTypeMaxEditLen(1);
    g.setTypeEditCharCase(2);
    g.setTypeHAlign(alignement::centre);
  }
  colonnebcontr(g, 8, typecellule::texte);
  g.setTypeMaxEditLen(10);
  g.setTypeHAlign(alignement::centre);
  colonnebcontr(g, 9, typecellule::texte);
  // -1 for both column and row selects every cell, so the font holds for the whole grid and not
  // just for column 9.
  g.setCol(-1);
  g.setRow(-1);
  g.setFontName(QStringLiteral("Arial"));
  g.setFontSize(10);
  g.setRowHeight(-1, 300);
  g.setEditEnterAction(5);
  g.setTop(1050);
  g.setAutoSize(true);
  g.setVisibleCols(9);
  activersautsdepage(g);

  connect(g1_, &Grille::Change, this, [this](int col, int row) {
    souspiege(QStringLiteral("\"g1_Change\" ") + libellegrillebcontr, [&] { g1_Change(col, row); });
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int, int newrow, bool&) {
    souspiege(QStringLiteral("\"g1_LeaveCell\" ") + libellegrillebcontr, [&] {
      // A target below row 1 is not a row of goals: the line-up button then keeps its state.
      if (newrow >= 1) vericompo(newrow);
    });
  });
  connect(g1_, &Grille::Advance, this, [this](bool suivant) {
    if (suivant) souspiege(QStringLiteral("\"g1_Advance\" ") + libellegrillebcontr, [this] { g1_Advance(); });
  });
  // A new column width, a new row height and a sort count as changes to save, just like a typed
  // cell.
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) { modifier(); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) {
    modifier();
    souspiege(QStringLiteral("\"g1_RowHeightChange\" ") + libellegrillebcontr,
              [this] { ajusterlignes(*g1_, int(entwips(height())), 400, 0); });
  });
  connect(g1_, &Grille::AfterUserSort, this, [this](int) { modifier(); });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    // F2 and Esc act as on the window, which gets them first.
    if ((code == 113 || code == 27) && etat == 0 && !g1_->EditMode()) {
      if (code == 113) souspiege(QStringLiteral("\"g1_KeyDown\" ") + libellegrillebcontr,
                                 [this] { ajusterlignes(*g1_, int(entwips(height())), 400, 1); });
      else for (int i = 0; i < 3; ++i) montrerpanneau(i, false);
      // The code is passed by reference: zero tells the grid that the key has been dealt with.
      code = 0;
      return;
    }
    // F2 and Esc typed during an edit also arrive here and leave with their code intact.
    if (code != 46 || etat != 0) return;
    souspiege(QStringLiteral("\"g1_KeyDown\" ") + libellegrillebcontr, [&] {
      // The rows are worked out before the cells are cleared. A block on whole columns can start
      // below 1 and end below 0: with 100 rows it becomes rows 1 to 100.
      const int r0 = g1_->IsBlockSelected() ? std::max(1, g1_->SelBlockRow()) : g1_->ActiveRow();
      const int r1 = g1_->IsBlockSelected() ? (g1_->SelBlockRow2() < 0 ? g1_->MaxRows() : g1_->SelBlockRow2())
                                            : g1_->ActiveRow();
      // True when the day column is among the cells cleared. A block starting at column 2 leaves
      // the days alone, while one on whole rows, with a column below 1, includes them.
      const bool jours = !g1_->IsBlockSelected() ? g1_->ActiveCol() == 1 : g1_->SelBlockCol() <= 1;
      // Where a day has gone, g1_Change then rewrites the match cells of each row, which would
      // otherwise still show the former match.
      g1_->ClearSelectedCells();
      if (jours)
        for (int r = r0; r <= r1; ++r) g1_Change(1, r);
      modifier();
      code = 0;
    });
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" ") + libellegrillebcontr, [&] { modifierentete(*g1_, col, row); });
  });
  activerdeplacement(*g1_, [this] {
    souspiege(QStringLiteral("\"g1_MouseDown\" ") + libellegrillebcontr,
              [this] { ajusterlignes(*g1_, int(entwips(height())), 400, 0); });
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" ") + libellegrillebcontr, [=, this] {
      // The tips are on unless this setting holds an explicit false; an empty value counts as on.
      const Valeur& v = G().enrpara[4];
      if (!v.estvide() && !v.versbooleen()) return;
      int c = 0, r = 0;
      g1_->GetCellFromScreenCoord(c, r, x, y);
      const QString t = c >= 1 && c <= 7 ? butsencaisses::bulle(c) : QString();
      if (t.isEmpty()) {
        leg_->clear();
        leg_->hide();
        return;
      }
      // The mouse position is in twips and the label is placed in pixels, at 15 twips each: x =
      // 1500 gives 100.
      infobulle(leg_, t, x / 15.0, g1_);
      leg_->adjustSize();
      leg_->show();
      leg_->raise();
    });
  });
}

// --- the team shown and its file

void bcontr::retenirequipe(const QString& nom, int16_t numero) {
  // The folder is read from the globals here, once. The file name comes from the number alone, so
  // nom and numero must belong to the same team.
  dossier_ = G().repertoirecourant;
  nomequipe_ = nom;
  numequipe_ = numero;
  fichiergrille_ = butsencaisses::nomfichier(numero);
  chemin_ = chemins::resoudre(dossier_, fichiergrille_);
}

// Loads a grid file into g1_, or empties the grid when there is nothing readable. The title takes
// the global team name and the combo the retained number, so both must already designate the team
// to show.
void bcontr::ouvrf(const QString& fichier) {
  // The team's own file goes by the retained path. The leading :: is needed because the member
  // chemingrille() hides the free function of that name.
  const QString chemin = fichier == fichiergrille_ ? chemin_ : ::chemingrille(fichier);
  // The state of the file is noted before its content is loaded; ecrire passes it on with the grid
  // when saving.
  lu_ = modifieailleurs::lire(chemin);
  Grille& g = *g1_;
  affichage_ = true;
  g.setReDraw(false);
  // An empty file holds nothing to keep: it is written anew as a missing one.
  const bool present = QFileInfo::exists(chemin) && QFileInfo(chemin).size() > 0;
  const bool lu = present && chargergrille(g, chemin);
  if (!lu) {
    // A new file: the grid on screen emptied, formats kept, 100 rows of 300 twips.
    g.ClearRange(-1, -1, -1, -1, true);
    g.setRow(-1);
    g.setRowHidden(false);
    g.setMaxRows(100);
    g.setRowHeight(-1, 300);
    // Only a missing or empty file is written here. One that has content but could not be loaded
    // stays untouched on disk, although the grid on screen has been emptied.
    if (!QFileInfo::exists(chemin) || QFileInfo(chemin).size() == 0) {
      QString raison;
      if (!fichiergrille::enregistrer(g, chemin, &raison))
        ui::msgbox(QStringLiteral("Le fichier des buts encaissés « ") + QFileInfo(chemin).fileName() +
                       QStringLiteral(" » n'a pas pu être créé.") + CRLF + CRLF + raison,
                   ui::style::Critique | ui::style::OK, titrebcontr);
    }
  }
  // The last argument is 1 after a load and 0 in enregistrer, just before the write.
  positiongrille(g, *this, 1);
  ajusterlignes(g, int(entwips(height())), 400, 0);
  g.setReDraw(true);
  // The guard drops only after the rows have been adjusted, because a change of row height also
  // reaches modifier.
  affichage_ = false;
  marquergrille(false);
  grillefiltree_ = false;
  modifvue_ = false;
  const QString nom = formatnompropre(G().nomequipe, 0);
  setWindowTitle(QStringLiteral("Statistiques sur les buts encaissés par ") + nom);
  {
    const QSignalBlocker b(cb_);
    // Team numbers start at 1 and combo indexes at 0: team 5 is index 4. A number beyond the list
    // gives -1, no selection. The blocker keeps this from being taken for a choice by the user.
    cb_->setCurrentIndex(numequipe_ - 1 < cb_->count() ? numequipe_ - 1 : -1);
  }
  vericompo(std::max(1, g.ActiveRow()));
}

// Only Sauvegarde::manquee gets a message here. Any result other than faite leaves the grid marked
// as modified, so the changes still count as unsaved.
bool bcontr::ecrire() {
  QString raison;
  const Sauvegarde s = exportergrillelue(*g1_, chemin_, lu_, &raison);
  if (s == Sauvegarde::faite) return true;
  if (s == Sauvegarde::manquee)
    ui::msgbox(QStringLiteral("Les buts encaissés n'ont pas été enregistrés dans le fichier « ") + fichiergrille_ +
                   QStringLiteral(" ».") + CRLF + CRLF + raison,
               ui::style::Critique | ui::style::OK, titrebcontr);
  modifiebcontr() = true;
  return false;
}

// Returns true only when the whole grid has reached the file. Callers go on to replace or narrow
// the grid on that answer.
bool bcontr::enregistrer() {
  if (!g1_->validerEdition()) return false;
  if (grillefiltree_) {
    jouerson(1);
    ui::msgbox(QStringLiteral("Cette grille a été triée ou filtrée, Vous ne pouvez pas l'enregistrer telle quelle") +
                   CRLF + QStringLiteral("Le tableau total va être affiché."),
               ui::style::Critique | ui::style::OK, titrebcontr);
    // The partial rows are dropped and the complete file is shown again. The answer is still
    // false, since nothing was written.
    affichage_ = true;
    lu_ = modifieailleurs::lire(chemin_);
    rechargergrille(*g1_, gauchebcontr, hautbcontr, chemin_, 0);
    affichage_ = false;
    grillefiltree_ = false;
    modifvue_ = false;
    vericompo(std::max(1, g1_->ActiveRow()));
    return false;
  }
  // Header sorting off; a selected block must not be sorted by it on the way.
  if (g1_->IsBlockSelected()) {
    // The corners are read before ClearSelection, which loses them, and the same block is selected
    // again once sorting is off.
    const int c1 = g1_->SelBlockCol(), r1 = g1_->SelBlockRow(), c2 = g1_->SelBlockCol2(), r2 = g1_->SelBlockRow2();
    g1_->ClearSelection();
    trigrille(*g1_, 0);
    g1_->SetSelection(c1, r1, c2, r2);
  } else {
    trigrille(*g1_, 0);
  }
  positiongrille(*g1_, *this, 0);
  if (!ecrire()) return false;
  marquergrille(false);
  return true;
}

// Goes back to the file as last saved, dropping what is on screen. If the load fails, the
// partial-view flags stay as they were, so a filtered grid still cannot be saved over the file.
void bcontr::afficherenregistre() {
  affichage_ = true;
  lu_ = modifieailleurs::lire(chemin_);
  if (chargergrille(*g1_, chemin_)) {
    positiongrille(*g1_, *this, 1);
    ajusterlignes(*g1_, int(entwips(height())), 400, 0);
    grillefiltree_ = false;
    modifvue_ = false;
  }
  affichage_ = false;
  vericompo(std::max(1, g1_->ActiveRow()));
}

void bcontr::supprimer() {
  if (!confirmsuppression()) return;
  // Raised before the call that may close the window, so that it is already set during the
  // closing.
  suppression_ = true;
  grilledefaut(*this, chemin_);
  // The window is still open, so a later ordinary closing must not pass for a deletion.
  if (!fermee()) suppression_ = false;
}

// --- the team switch

void bcontr::cb_Click() {
  Globales& g = G();
  const QString choisi = cb_->currentText().trimmed();
  // Puts the combo back on the team still shown, without setting off another team switch.
  const auto garder = [this] {
    const QSignalBlocker b(cb_);
    cb_->setCurrentIndex(numequipe_ - 1 < cb_->count() ? numequipe_ - 1 : -1);
  };
  // Everything that can refuse the switch on account of the present grid comes before the globals
  // are touched.
  if (!g1_->validerEdition()) return garder();
  if (grillefiltree_) {
    if (!abandonnervue()) return garder();
  } else if (!proposersauvegarde(*g1_, gauchebcontr, hautbcontr, chemin_, &lu_)) {
    return garder();
  }
  g.nomequipe = choisi;
  chercherequipe();
  if (g.numequipe == 0) return;
  const QString nom = butsencaisses::nomfichier(g.numequipe);
  if (!chemins::existe(dossier_, nom) && !demandercreation(QStringLiteral("des buts encaissés"), 39)) {
    // Creation declined: the former name is looked up again so that the global number matches it
    // once more.
    g.nomequipe = nomequipe_;
    chercherequipe();
    garder();
    g1_->setFocus();
    return;
  }
  // The new team is retained only now, after the last refusal, and before ouvrf, which relies on
  // the retained path and number.
  retenirequipe(g.nomequipe, g.numequipe);
  ouvrf(fichiergrille_);
}

// --- the partial view

bool bcontr::avantvuepartielle() {
  // The question was already put when the view first became partial, and a partial grid could not
  // be saved anyway.
  if (grillefiltree_) return true;
  if (demandersauvergrille()) return enregistrer();
  return true;
}

// Asks only when rows were changed in the view. Cancel is the default button, so a hasty Enter
// keeps them.
bool bcontr::abandonnervue() {
  if (!modifvue_) return true;
  return ui::msgbox(QStringLiteral("Des lignes ont été modifiées dans le tableau trié ou filtré.") + CRLF + CRLF +
                        QStringLiteral("Ces modifications ne peuvent pas être enregistrées : elles seront perdues.") +
                        CRLF + CRLF + QStringLiteral("Voulez-vous continuer ?"),
                    ui::style::Exclamation | ui::style::OKAnnuler | ui::style::DefautBouton2,
                    titrebcontr) == ui::reponse::OK;
}

void bcontr::filtre() {
  if (!g1_->validerEdition()) return;
  const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
  QString texte = g1_->GetText(c, r);
  if (texte.trimmed().isEmpty()) return;
  if (!avantvuepartielle()) return;
  // The cell is set again because a save may have come in between; the text to filter by was read
  // before it.
  g1_->SetActiveCell(c, r);
  filtrerlignes(*g1_, texte, 1);
  grillefiltree_ = true;
}

// --- rows and cells

void bcontr::modifier() {
  // Changes made by the program while it loads or searches are not the user's and must not lead to
  // a save question.
  if (affichage_) return;
  modifiebcontr() = true;
  if (grillefiltree_) modifvue_ = true;
}

void bcontr::couper() {
  if (!g1_->validerEdition()) return;
  if (g1_->ActiveRow() < 1) return;
  supprlignes(*g1_, 1);
  modifier();
  vericompo(std::max(1, g1_->ActiveRow()));
}

void bcontr::inserer() {
  if (!g1_->validerEdition()) return;
  const int r = std::max(1, g1_->ActiveRow());
  // The grid grows first: inserting at row 5 of 100 needs a row 101 for the old last row to move
  // into.
  g1_->setMaxRows(g1_->MaxRows() + 1);
  g1_->InsertRows(r, 1);
  modifier();
  vericompo(r);
}

void bcontr::g1_Advance() {
  Grille& g = *g1_;
  const int r = g.ActiveRow();
  if (r != g.MaxRows()) return;
  bool plein = false;
  // One filled cell among the nine is enough. A blank last row adds nothing, so repeated Enter
  // does not pile up empty rows.
  for (int c = 1; c <= 9 && !plein; ++c) plein = !g.GetText(c, r).trimmed().isEmpty();
  if (!plein) return;
  g.setMaxRows(r + 1);
  modifier();
  // The grid keeps its cell once the move past the end is told: the new row is entered after.
  QMetaObject::invokeMethod(this, [this, r] { g1_->SetActiveCell(1, r + 1); }, Qt::QueuedConnection);
}

// Only the day in column 1 determines the match cells. Writing columns 6 to 9 cannot start the
// work again, even if it raises Change, because the column test stops it.
void bcontr::g1_Change(int col, int row) {
  if (affichage_) return;
  modifier();
  if (col != 1) return;
  const butsencaisses::CellulesMatch m =
      butsencaisses::cellulesmatch(nomequipe_, g1_->GetText(1, row), G().nbjournees);
  g1_->SetText(6, row, m.lieu);
  g1_->SetText(7, row, m.issue);
  g1_->SetText(8, row, m.score);
  g1_->SetText(9, row, m.adversaire);
  // The button describes the active row, so other rows of a cleared block leave it alone.
  if (row == g1_->ActiveRow()) vericompo(row);
}

// --- the line-up of a row's day

void bcontr::vericompo(int row) {
  const int jour = butsencaisses::valeurrecherche(g1_->GetText(1, row));
  bar_[22]->setEnabled(compo::vericompo(numequipe_, jour));
}

void bcontr::composition() {
  Globales& g = G();
  if (!g1_->validerEdition()) return;
  const int v = butsencaisses::valeurrecherche(g1_->GetText(1, std::max(1, g1_->ActiveRow())));
  // Only days from 1 to derjournee open a line-up: with derjournee at 20, day 21 does nothing.
  if (v <= 0 || v > g.derjournee) return;
  // A line-up window already open comes back on that day.
  fenetres::decharger(QStringLiteral("terrain"));
  // The globals may designate another team by now. They are set before the window is loaded, so
  // that it finds this team and day.
  g.nomequipe = nomequipe_;
  g.numequipe = numequipe_;
  g.journee = int16_t(v);
  curseurattente();
  QWidget* w = fenetres::charger(QStringLiteral("terrain"));
  if (w) {
    // It takes the mouse and the keys; this window waits until it is closed.
    w->setWindowModality(Qt::ApplicationModal);
    fenetres::afficher(QStringLiteral("terrain"));
  }
  curseurnormal();
}
