// The toolbar of the matches window: which buttons the active grid allows,
// the row counter, and each command; the save of the matches and their layout.
#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QToolBar>

#include "club/othermatches/amical.h"
#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/tempo.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "socle/erreur.h"

namespace hc = horschampionnat;

namespace {

const QString libellebarreamical = QStringLiteral("\"bar_ButtonClick\" de AMICAL.");

// Each number is both the index in bar_ and the case in commande(). Numbers without a button, such
// as 4 or 6, are why voir() skips null actions.
const BoutonBarre boutonsamical[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {2, QStyle::SP_DialogCancelButton, "Annuler"},
    {3, QStyle::SP_DialogResetButton, "Afficher la grille d'origine et supprimer les données "},
    {5, QStyle::SP_DialogDiscardButton, "Effacer "},
    {7, QStyle::SP_FileDialogDetailedView, "Copier"},
    {8, QStyle::SP_FileDialogListView, "Coller"},
    {10, QStyle::SP_ArrowDown, "Recopier vers le bas"},
    {12, QStyle::SP_TrashIcon, "Couper"},
    {14, QStyle::SP_FileDialogNewFolder, "Insérer"},
    {16, QStyle::SP_FileIcon, "Imprimer"},
    {18, QStyle::SP_TitleBarShadeButton, "Tri sur les en-têtes de colonne"},
    {19, QStyle::SP_TitleBarUnshadeButton, "Fusion des données identiques"},
    {21, QStyle::SP_FileDialogContentsView, "Filtre"},
    {23, QStyle::SP_FileDialogInfoView, "Configuration de la grille"},
    {25, QStyle::SP_DirHomeIcon, "Liste des joueurs"},
    {27, QStyle::SP_ToolBarHorizontalExtensionButton, "Centrer le tableau"},
    {29, QStyle::SP_MessageBoxQuestion, "Aide"}};

}  // namespace

void amical::construirebarre() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsamical, bar_, [this](int n) { souspiege(libellebarreamical, [=, this] { commande(n); }); });
  barre_->move(4, 0);
  barre_->adjustSize();
}

// Any value other than 2 or 3 falls back to the matches grid, so the result is usable from the
// start.
Grille* amical::grilleactive() const { return grillechoisie_ == 2 ? g2_ : grillechoisie_ == 3 ? g3_ : g1_; }

void amical::voir() {
  // The mode of panel 1 is read from its width: above 8000 / 15, that is from 534 pixels, it
  // counts as the list. Its layout must therefore be settled before voir() is called.
  const bool liste = cach_[1]->width() * 15 > 8000;
  // The loop stops at 27, so the help button, 29, is not touched and stays available whichever
  // grid is active.
  for (int n = 1; n <= 27; ++n) {
    QAction* a = bar_[size_t(n)];
    if (!a) continue;
    bool actif = true;
    if (grillechoisie_ == 2 || grillechoisie_ == 3) {
      // The matches grid allows every button. The other two keep printing, sorting and merging;
      // copying down and the player list are added for the scorers, cancel and filter for panel 1
      // in list mode.
      actif = n >= 16 && n <= 20;
      if (n == 10 || n == 25) actif = grillechoisie_ == 2;
      if (n == 2 || n == 21) actif = grillechoisie_ == 3 && liste;
    }
    a->setEnabled(actif);
  }
  nombre();
}

// Also records the active grid in controleactif. RowHidden() answers for the row set by setRow(),
// so the count moves the grid's current row to the last one. With 12 rows of which 3 are filtered
// out, nbl_ shows 9.
void amical::nombre() {
  Grille* g = grilleactive();
  G().controleactif = g;
  int n = 0;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setRow(r);
    if (!g->RowHidden()) ++n;
  }
  nbl_->setText(QString::number(n));
}

void amical::commande(int bouton) {
  Globales& g = G();
  // With no match row left, only cancel, which can reload the grid, and help still work.
  if (g1_->MaxRows() == 0 && bouton != 2 && bouton != 29) return;
  Grille* active = grilleactive();
  g.controleactif = active;
  fichiergrille_ = hc::fichiergrille(equipeinitiale_);
  // A cell still being edited is validated first, so that the command sees its text; if the entry
  // is refused, the command is dropped.
  if (!active->validerEdition()) return;
  switch (bouton) {
    case 1:
      if (!enregistrer()) return;
      break;
    case 2:
      // For panel 1, cancel computes its contents again for the current choice in cb_ and leaves
      // the matches alone.
      if (grillechoisie_ == 3) {
        totalite(cb_->currentIndex());
        break;
      }
      if (grillechoisie_ != 1) break;
      // The layout comes first because it brings its own cells and column settings. The matches,
      // the hidden column 8, the choices and the length limits are then put back over it, as at
      // load.
      chargergrille(*g1_, fichiergrille_);
      grilletriee_ = 0;
      {
        // Reloading is no edit of the user's: the changed mark keeps its value.
        const bool marque = grillemodifiee();
        inscrma();
        g1_->setCol(8);
        g1_->setRow(-1);
        g1_->setColHidden(true);
        listea();
        limitesnoms();
        marquergrille(marque);
      }
      {
        QFont f = bte_->font();
        f.setBold(false);
        bte_->setFont(f);
      }
      positiongrille(*g1_, *this, 1);
      break;
    case 3:
      grilledefaut(*this, fichiergrille_);
      return;
    case 5:
      // The cut empties cells by command, so the typing rules are held off. g1_Change then returns
      // before marking the grid, which is why the mark is set by hand below.
      parprogramme_ = true;
      g1_->ClipboardCut();
      parprogramme_ = false;
      marquergrille(true);
      break;
    case 7: g1_->ClipboardCopy(); break;
    case 8:
      parprogramme_ = true;
      g1_->ClipboardPaste();
      parprogramme_ = false;
      marquergrille(true);
      break;
    case 10: recopier(); break;
    case 12:
      supprimermatch();
      return;
    case 14:
      parprogramme_ = true;
      // The extra row at the end makes room for the shift. With 5 rows and row 2 active, the grid
      // grows to 6 and the old rows 2 to 5 become 3 to 6. The lower bound of 1 keeps the insertion
      // out of the headings.
      g1_->setMaxRows(g1_->MaxRows() + 1);
      g1_->InsertRows(std::max(1, g1_->ActiveRow()), 1);
      parprogramme_ = false;
      marquergrille(true);
      ajuster(0);
      break;
    case 16:
      imprimergrille(active, {.titre = QStringLiteral("Matchs Amicaux,,,"), .champ = formatnompropre(g.nomequipe)});
      break;
    case 18:
      trigrille(*active, 2);
      // -1 records that the rows were sorted, merged or filtered, which makes enregistrer() ask
      // before such a grid replaces the saved one.
      grilletriee_ = -1;
      break;
    case 19:
      basculergrille(*active);
      grilletriee_ = -1;
      break;
    case 21: {
      // The filter takes its text from the active cell, so the user selects a cell holding the
      // wanted value first.
      QString texte = active->GetText(active->ActiveCol(), active->ActiveRow()).trimmed();
      filtrerlignes(*active, texte, 1);
      grilletriee_ = -1;
      break;
    }
    case 23:
      g1_->setFocus();
      configurergrille(g1_, false);
      break;
    case 25: afficherselecteur(g1_); break;
    case 27:
      // Window pixels are converted at 15 units each: for a width of 1120 and a grid of 10400,
      // left is (16800 - 10400) / 2 = 3200.
      g1_->setLeft((width() * 15.0 - g1_->Width()) / 2);
      g1_->setTop((height() * 15.0 - g1_->Height()) / 2 + 100);
      ajuster(0);
      break;
    case 29: afficheraide(98); break;
    default: return;
  }
  nombre();
}

// Copies the active row of the selected block into the block's rows below it, column by column.
// With row 3 active and a block ending at row 7, rows 4 to 7 take the texts of row 3. The block's
// end is limited to the size of the grid.
void amical::recopier() {
  Grille* g = grilleactive();
  if (!g->IsBlockSelected()) return;
  const int col = g->ActiveCol(), row = g->ActiveRow();
  const int dernierecol = std::min(g->SelBlockCol2(), g->MaxCols());
  const int derniere = std::min(g->SelBlockRow2(), g->MaxRows());
  parprogramme_ = true;
  g->setReDraw(false);
  for (int c = col; c <= dernierecol; ++c) {
    const QString t = g->GetText(c, row);
    for (int r = row + 1; r <= derniere; ++r) g->SetText(c, r, t);
  }
  g->setReDraw(true);
  parprogramme_ = false;
  marquergrille(true);
  // The writes ran under parprogramme_, so the change to the scorers has to be reported here.
  if (g == g2_) modifierbuteurs();
}

bool amical::enregistrer() {
  if (!g1_->validerEdition()) return false;
  if (grilletriee_ == -1) {
    jouerson(0);
    const QString q = QStringLiteral("Attention !!  Cette grille a été triée ou filtrée.") + CRLF +
                      QStringLiteral("Voulez vous l'enregistrer telle quelle ?") + CRLF + CRLF +
                      QStringLiteral("Si vous cliquez sur Oui, la grille précédente sera remplacée par cette grille "
                                     "avec les données actuellement affichées.") +
                      CRLF + CRLF +
                      QStringLiteral("Pour afficher la grille précédente, cliquez sur le bouton d'annulation. "
                                     "(2ème à partir de la gauche)");
    // Only an explicit Yes goes on, and the default button is No, because saving replaces the
    // earlier grid with the current arrangement.
    if (ui::msgbox(q, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                   QStringLiteral("Palmarès")) != ui::reponse::Oui)
      return false;
  }
  trigrille(*g1_, 0);
  // Cleared before the write on purpose: fermetureacceptee() relies on it to tell a failed save
  // from a declined one.
  grilletriee_ = 0;
  return puterma();
}

// Every row of g1_ becomes one record, in grid order, so the order shown is the order saved. On
// failure the grid stays marked as modified, and closing the window will ask again.
bool amical::puterma() {
  if (!g1_->validerEdition()) return false;
  positiongrille(*g1_, *this, 0);
  QVector<CoupesRec> m;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    hc::Cellules c;
    for (int k = 0; k < 8; ++k) c[size_t(k)] = g1_->GetText(k + 1, r);
    m.push_back(hc::match(c));
  }
  const QString dossier = QFileInfo(fichiercoupes_).absolutePath();
  try {
    g1_->recalculerSiBesoin();
    // Both files in one save: one question names those another copy changed since.
    const QString grille = chemingrille(fichiergrille_);
    // If the noted state belongs to another path, it is taken again, so that the comparison is
    // made against the file about to be replaced.
    if (coupeslues_.chemin != fichiercoupes_) coupeslues_ = modifieailleurs::lire(fichiercoupes_);
    if (grillelue_.chemin != grille) grillelue_ = modifieailleurs::lire(grille);
    if (!modifieailleurs::enregistrer({&coupeslues_, &grillelue_}, [&](bool verifier) {
          ecrituregroupee::Lot lot(dossier);
          // When verifier is false, nullptr is passed in place of the noted state, so the
          // replacement is made without that comparison.
          lot.remplacer(QFileInfo(fichiercoupes_).fileName(), hc::octets(m), verifier ? &coupeslues_.releve : nullptr);
          lot.remplacer(QFileInfo(grille).fileName(), fichiergrille::ecrire(g1_->stock()),
                        verifier ? &grillelue_.releve : nullptr);
          lot.valider();
        })) {
      marquergrille(true);
      return false;
    }
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les matchs n'ont pas été enregistrés dans le fichier « ") +
                   QFileInfo(fichiercoupes_).fileName() + QStringLiteral(" ».") + CRLF + CRLF + erreurs::raison(e),
               ui::style::Critique | ui::style::OK, QStringLiteral("Enregistrer"));
    marquergrille(true);
    return false;
  }
  // The position is a convenience of the parameters file: its failure loses no match.
  try {
    ecrirepositiongrille(*g1_, 3, 4);
  } catch (const std::exception&) {
  }
  // The rename left number 12 on the old file.
  fichier(numero::coupes).ouvrir(fichiercoupes_, CoupesRec::longueur);
  nbmatchs_ = int(m.size());
  marquergrille(false);
  return true;
}

void amical::supprimermatch() {
  const int r = ui::msgbox(QStringLiteral("Attention, les buteurs éventuels de ce match seront définitivement supprimés."),
                           ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                           QStringLiteral("Supprimer"));
  if (r != ui::reponse::OK) return;
  const int row = g1_->ActiveRow();
  if (row < 1 || row > g1_->MaxRows()) return;
  // The scorers go first. If their file cannot be written, the row stays, and no match disappears
  // while its scorer lines remain.
  if (!supbut(hc::numero(g1_->GetText(8, row)))) return;
  parprogramme_ = true;
  g1_->DeleteRows(row, 1);
  // DeleteRows moves the following rows up without reducing the row count, so the blank row left
  // at the end is removed here.
  g1_->setMaxRows(g1_->MaxRows() - 1);
  parprogramme_ = false;
  // The match leaves the file at the next save; closing asks for it.
  marquergrille(true);
  nombre();
}
