// The toolbar of the squad window and its grid tools: saved grids, sorting,
// merging, filter, search, group separators, deletions, widths, the column
// swap, the column total and the keys of the grid.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>

#include "core/attente.h"
#include "socle/chemins.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "squad/eff.h"

namespace {

// Fills the toolbar, wires the grid's mouse and key events, and carries out the tools. Each button
// goes through commande, which closes the cell being edited, holds back redrawing, runs one tool
// under the error trap, then redraws, fits and recounts. The numbers in this table are the
// positions in bar2_ and the cases of commande, so the three must change together. For the column
// swap, saisircolonne notes the source in colonnesaisie_ and starts a drag, and deposergrille
// passes source and target to permuter.
const BoutonBarre boutonseff[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregister "},
    {2, QStyle::SP_BrowserReload, "Annuler les dernières modifications"},
    {3, QStyle::SP_TrashIcon, "Supprime la configuration du tableau "},
    {5, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
    {7, QStyle::SP_FileDialogContentsView, "Imprimer"},
    {9, QStyle::SP_ArrowDown, "Tri sur les en-tête de colonne "},
    {10, QStyle::SP_TitleBarShadeButton, "Fusion des données identiques"},
    {12, QStyle::SP_FileDialogListView, "Filtre"},
    {14, QStyle::SP_FileDialogInfoView, "Recherche d'une occurrence"},
    {16, QStyle::SP_ToolBarVerticalExtensionButton, "Sépare les lignes de même valeur", true},
    {18, QStyle::SP_DialogDiscardButton, "Supprimer les colonnes sélectionnées "},
    {19, QStyle::SP_DialogCancelButton, "Supprimer les lignes sélectionnées "},
    {21, QStyle::SP_LineEditClearButton, "Suprimer les lignes vides dans la colonne active "},
    {22, QStyle::SP_DialogResetButton, "supprimer les colonnes vides "},
    {24, QStyle::SP_ToolBarHorizontalExtensionButton, "Ajuster la largeur des colonnes au texte"},
    {26, QStyle::SP_DialogHelpButton, "Aide"},
};

// Marks the drags started by saisircolonne. DragOver and DragDrop ignore a drag with another
// label, so nothing foreign can set off a column swap.
const QString etiquettepermuteff = QStringLiteral("g1eff");

// Gives an empty string when the icon file is missing, which lets callers go on without it.
QString icone(const QString& nom) {
  const QString chemin = chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), nom);
  return QFileInfo(chemin).isFile() ? chemin : QString();
}

}  // namespace

void eff::construirebarre() {
  bar2barre_ = new QToolBar(this);
  bar2barre_->setObjectName(QStringLiteral("bar2"));
  remplirbarre(bar2barre_, boutonseff, bar2_, [this](int n) {
    souspiege(QStringLiteral("\"bar2_ButtonClick\" de eff"), [this, n] { commande(n); });
  });
}

void eff::connecter() {
  Grille& g = *g1_;
  activersautsdepage(g);
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int) {
    if (code == 46) {
      souspiege(QStringLiteral("\"g1_KeyDown\" de eff"), [this] { g1_->ClipboardCut(); });
      // The zero goes back through the reference, so the sender no longer sees the key just
      // handled by the cut.
      code = 0;
    }
  });
  // A new width only calls for fitting the columns again, and a new height only the rows, hence
  // modes 2 and 1.
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) { centrer(2); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) { centrer(1); });
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    // Header editing is held back in swap mode, where the headers serve to pick up columns.
    if (!permut_->isChecked() && row < 1)
      souspiege(QStringLiteral("\"g1_RightClick\" de eff"), [&] { modifierentete(*g1_, col, 0); });
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int newcol, int newrow, bool&) {
    // The total belongs to the cell being entered, not the one being left.
    totalcolonne(newcol, newrow);
  });
  connect(g1_, &Grille::MouseDown, this, [this](int, int, double x, double y) {
    if (permut_->isChecked())
      souspiege(QStringLiteral("\"g1_MouseDown\" de eff"), [&] { saisircolonne(colonnesous(x, y)); });
  });
  // A press on a column header comes as its click.
  connect(g1_, &Grille::Click, this, [this](int col, int row) {
    if (permut_->isChecked() && row < 1)
      souspiege(QStringLiteral("\"g1_MouseDown\" de eff"), [&] { saisircolonne(col); });
  });
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    if (!permut_->isChecked() || glisser::lire(m).etiquette != etiquettepermuteff) return;
    accepter = true;
    const int col = colonnesous(x, y);
    // The active cell follows the pointer to show the target column. Away from any column
    // colonnesous gives 0 and the last target stays marked.
    if (col > 0) g1_->SetActiveCell(col, std::max(1, g1_->TopRow()));
  });
  connect(g1_, &Grille::DragDrop, this, [this](double x, double y, const QMimeData* m) {
    if (!permut_->isChecked() || glisser::lire(m).etiquette != etiquettepermuteff) return;
    souspiege(QStringLiteral("\"g1_DragDrop\" de eff"), [&] { deposergrille(x, y); });
  });
}

void eff::commande(int n) {
  Grille& g = *g1_;
  if (!g.validerEdition()) return;  // the column commands work on the cell typed in
  g.setReDraw(false);
  // Read after the edit is validated and before a tool can move or delete columns.
  const int active = g.ActiveCol();
  souspiege(QStringLiteral("\"bar2_ButtonClick\" de eff"), [&] {
    switch (n) {
      case 1: enregistrer(); break;
      case 2:
        bar2_[16]->setChecked(false);
        changementliste();
        // Cleared after the reload, so that rows just put in do not count as changes to save.
        marquergrille(false);
        permut_->setChecked(false);
        break;
      case 3: supprimerconfiguration(); break;
      case 5:
        g.setFocus();
        configurergrille(g1_);
        break;
      case 7: {
        imprimergrille(g1_, {.titre = QStringLiteral("Liste des joueurs de ") + formatnompropre(G().nomequipe)});
        break;
      }
      case 9: trigrille(g, 2); break;
      case 10: basculergrille(g); break;
      case 12: {
        QString texte = g.GetText(active, g.ActiveRow());
        filtrerlignes(g, texte, 0);
        nblignt();
        break;
      }
      case 14: rechercher(); break;
      case 16: separer(); break;
      case 18: {
        // Both ends of the block are included: columns 3 to 5 give 5 - 3 + 1 = 3. A block starting
        // below 1 is left alone.
        const int c = g.SelBlockCol(), nb = g.SelBlockCol2() - c + 1;
        if (c >= 1 && nb >= 1) {
          g.DeleteCols(c, nb);
          // The count is lowered by hand after the deletion: 27 columns less 3 leaves 24.
          g.setMaxCols(std::max(0, g.MaxCols() - nb));
        }
        g.ClearSelection();
        break;
      }
      case 19: {
        const int r = g.SelBlockRow(), nb = g.SelBlockRow2() - r + 1;
        if (r >= 1 && nb >= 1) {
          g.DeleteRows(r, nb);
          g.setMaxRows(std::max(0, g.MaxRows() - nb));
        }
        g.ClearSelection();
        break;
      }
      case 21:
        // Runs from the bottom up, because a deletion shifts the rows below it; going down, the
        // row that moves up would be skipped.
        for (int r = g.MaxRows(); r >= 1; --r) {
          QString t;
          if (!g.GetText(active, r, t) || t.isEmpty()) {
            g.DeleteRows(r, 1);
            g.setMaxRows(g.MaxRows() - 1);
          }
        }
        break;
      case 22:
        for (int c = g.MaxCols(); c >= 1; --c) {
          // Only rows from 1 on are looked at, so a column with a header but no data counts as
          // empty.
          bool donnee = false;
          for (int r = 1; r <= g.MaxRows() && !donnee; ++r) donnee = !g.GetText(c, r).isEmpty();
          if (!donnee) {
            g.DeleteCols(c, 1);
            g.setMaxCols(g.MaxCols() - 1);
          }
        }
        break;
      case 24:
        // The extra 100 leaves a margin beside the longest text.
        for (int c = 1; c <= g.MaxCols(); ++c) g.setColWidth(c, g.MaxTextColWidth(c) + 100);
        centrer(2);
        break;
      case 26: afficheraide(79); break;
      default: break;
    }
  });
  // These steps stand outside the trapped block, so redrawing comes back on even when a tool stops
  // on a trapped error.
  g.setReDraw(true);
  centrer(0);
  nblignt();
}

void eff::enregistrer() {
  if (dossierlistes_.isEmpty()) return;
  const QString chemin = chemins::dansDossier(dossierlistes_, cb_[0]->currentText() + QStringLiteral(".LIS"));
  if (chemin.isEmpty()) return;
  if (QFileInfo(chemin).exists() &&
      ui::msgbox(QStringLiteral("La grille affichée va \"écraser\" puis remplacer la grille déjà enregistrée."),
                 ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::OK)
    return;
  // sauverdisposition writes to the file named in disposition_, so the name is switched first and
  // put back if the write fails. Otherwise the window would claim a saved grid that was not
  // written.
  const QString avant = disposition_;
  disposition_ = chemin;
  if (!sauverdisposition()) {
    disposition_ = avant;
    return;
  }
  chkg_[0]->setVisible(true);
  chkg_[1]->setVisible(true);
  chkg_[0]->setChecked(true);
  marquergrille(false);
  bar2_[3]->setEnabled(true);
}

void eff::supprimerconfiguration() {
  // With the default grid on screen, disposition_ names the default file itself, and going on
  // would delete it.
  if (disposition_.toUpper().endsWith(QLatin1String("SS6"))) {
    ui::msgbox(QStringLiteral("La grille par défaut est actuellement affichée.") + CRLF + CRLF +
                   QStringLiteral("Vous ne pouvez pas supprimer le tableau par défaut."),
               ui::style::Critique, QStringLiteral("BRALO-II"));
    return;
  }
  if (ui::msgbox(CRLF + QStringLiteral("La configuration (et uniquement la configuration) de cette grille va être supprimée.") +
                     CRLF + CRLF + QStringLiteral("Les données de cette liste (") + cb_[0]->currentText() +
                     QStringLiteral(") seront donc inscrites dans la grille par défaut et vous pourrez à nouveau configurer cette grille à votre goût.") +
                     CRLF + CRLF,
                 ui::style::OKAnnuler | ui::style::Exclamation | ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::OK)
    return;
  QFile::remove(disposition_);
  chkg_[0]->setVisible(false);
  chkg_[1]->setVisible(false);
  // Must precede changementliste: with the change mark still set it could offer to save, and
  // disposition_ still names the file just removed, so a yes would create it again.
  marquergrille(false);
  changementliste();
  permut_->setChecked(false);
}

void eff::rechercher() {
  Grille& g = *g1_;
  const int col = g.ActiveCol();
  const QString reponse = ui::inputbox(
      QStringLiteral("Tapez l'occurrence recherchée dans la colonne n° ") + QString::number(col) + QStringLiteral("."),
      QStringLiteral("Recherche"), QString());
  if (reponse.isEmpty()) return;
  const QString s = reponse.toUpper().trimmed();
  // Compares beginnings, ignoring case and outer spaces: "dup" finds "Dupont" but not "Ledup".
  // Each match is added to the selection over its full width.
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.GetText(col, r).toUpper().trimmed().startsWith(s)) g.AddSelection(1, r, g.MaxCols(), r);
}

void eff::separer() {
  Grille& g = *g1_;
  // The button is checkable, and its state here says whether separators are to be put in or taken
  // out again.
  if (bar2_[16]->isChecked()) {
    g.setCol(g.ActiveCol());
    g.setRow(g.ActiveRow());
    // The type of the active cell decides how groups are told apart: a date column passes 1, the
    // others 0.
    const int fin = g.CellType() == typecellule::date ? 1 : 0;
    separergroupes(0, g, fin, 100, int32_t(g.GridColor()));
  } else {
    supprlignesvides(g);
  }
  centrer(1);
}

void eff::totalcolonne(int col, int row) {
  totcot_->setVisible(false);
  if (row < 1 || col < 1) return;
  Grille& g = *g1_;
  g.setCol(col);
  g.setRow(row);
  // Totals are shown only for cell types above 11 with two decimals; elsewhere the label stays
  // hidden.
  if (g.CellType() <= 11 || g.TypeNumberDecPlaces() != 2) return;
  double total = 0;
  int nombre = 0;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // CellType and Value read the current cell, so the row has to be moved along with the loop;
    // the column stays as set above.
    g.setRow(r);
    QString t;
    if (g.CellType() >= 12 && g.GetText(col, r, t) && !t.isEmpty()) {
      total += g.Value().toDouble();
      ++nombre;
    }
  }
  // Removes the residue of binary addition: 0.1 + 0.2 gives 0.30000000000000004, which becomes
  // 0.3.
  total = std::round(total * 10000.0) / 10000.0;
  QLocale l;
  totcot_->setText(QStringLiteral("   Total de la colonne :  ") + l.toString(total, 'f', 2) + QStringLiteral("     (") +
                   QString::number(nombre) + QStringLiteral(" occurences)   "));
  totcot_->adjustSize();
  totcot_->move((width() - totcot_->width()) / 2, height() - 24 - totcot_->height() - 4);
  totcot_->setVisible(true);
}

int eff::colonnesous(double x, double y) const {
  // The column under the point, on the cells as on the headers.
  const QPoint p = g1_->vue()->viewport()->mapFrom(g1_, QPoint(int(x / 15), int(y / 15)));
  const int c = g1_->vue()->columnAt(p.x());
  // The view counts columns from 0 and gives -1 outside them; the grid counts from 1, so 0 is free
  // to mean no column.
  return c < 0 ? 0 : c + 1;
}

void eff::saisircolonne(int col) {
  if (col < 1) return;
  // Set before the drag starts, since deposergrille reads it as the source when the drop arrives.
  colonnesaisie_ = col;
  g1_->SetActiveCell(col, std::max(1, g1_->TopRow()));
  g1_->setProperty("Tag", etiquettepermuteff);
  const QString deplacer = icone(QStringLiteral("move.ico"));
  glisser::demarrer(g1_, QString::number(col), deplacer.isEmpty() ? QPixmap() : QPixmap(deplacer));
}

void eff::deposergrille(double x, double y) {
  const int col = colonnesous(x, y);
  // A drop outside the columns gives 0 and swaps nothing, but the cursor below is still put back.
  if (col >= 1) permuter(colonnesaisie_, col);
  const QString main = icone(QStringLiteral("main.ico"));
  if (!main.isEmpty()) g1_->setCursorIcon(main);
}

void eff::permuter(int a, int b) {
  Grille& g = *g1_;
  if (a < 1 || b < 1 || a == b || a > g.MaxCols() || b > g.MaxCols()) return;
  // Starts at row 0, so the headers move together with the data.
  g.SwapRange(a, 0, a, g.MaxRows(), b, 0);
  // Both widths are read before either is written, or the second column would get its own width
  // back. The formats and hidden states below follow the same rule.
  const double la = g.ColWidth(a), lb = g.ColWidth(b);
  g.setColWidth(a, lb);
  g.setColWidth(b, la);
  // The columns' own formats, which rows added later take.
  struct Genre {
    int type, decimales, alignement;
  };
  auto lire = [&](int c) {
    g.setCol(c);
    g.setRow(-1);
    return Genre{g.CellType(), g.TypeNumberDecPlaces(), g.TypeHAlign()};
  };
  auto ecrire = [&](int c, const Genre& f) {
    g.setCol(c);
    g.setRow(-1);
    g.setCellType(f.type);
    g.setTypeNumberDecPlaces(f.decimales);
    g.setTypeHAlign(f.alignement);
  };
  const Genre fa = lire(a), fb = lire(b);
  ecrire(a, fb);
  ecrire(b, fa);
  g.setCol(a);
  const bool ca = g.ColHidden();
  g.setCol(b);
  const bool cb = g.ColHidden();
  // The current column is still b here, so b takes the hidden state of a; the next two lines give
  // a that of b.
  g.setColHidden(ca);
  g.setCol(a);
  g.setColHidden(cb);
}
