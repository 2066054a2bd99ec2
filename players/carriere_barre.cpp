// The toolbar, printing, and the keys, mouse and changes of the three grids.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "players/carriere.h"

namespace {

// The first number of an entry is the n that commande switches on, and voir reaches buttons 3, 4,
// 5 and 9 through bar_ by the same number. Renumbering an entry means changing those places too.
const BoutonBarre boutonscarriere[] = {
    {1, QStyle::SP_FileDialogNewFolder, "Création d'un fichier"},
    {3, QStyle::SP_DialogSaveButton, "Sauvegarder"},
    {4, QStyle::SP_BrowserReload, "Annuler les dernières modifications "},
    {5, QStyle::SP_TrashIcon, "Suppression du fichier ouvert"},
    {7, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {9, QStyle::SP_FileIcon, "Ajouter"},
    {11, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne "},
    {12, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
    {14, QStyle::SP_FileDialogInfoView, "Configuration de la grille"},
    {16, QStyle::SP_TitleBarNormalButton, "Centrer le tableau "},
    {18, QStyle::SP_DialogHelpButton, "Aide"},
};

const QString libellebarrecarriere = QStringLiteral("\"bar_ButtonClick\" de carriere");
const QString libellegrillecarriere = QStringLiteral("\"g1_Change\" de carriere");

// The tip of a column of the career grid; the summary's columns 2 to 12 are its columns 4 to 14.
QString bullecarriere(int colonne) {
  static const std::array<const char*, 14> bulles{
      "Année de la 1ère saison jouée avec ce club (4 Chiffres)",
      "Année de la dernière saison jouée avec ce club (4 Chiffres)",
      "Nombre de saisons passées au club ",
      "Nombre de matchs joués ",
      "Nombre de matchs joués en qualité de titulaire ",
      "Entrées ",
      "Sorties ",
      "Nombre de bancs de touche ",
      "Nombre de buts marqués ",
      "Cartons jaunes ",
      "Cartons rouges ",
      "Blessures ",
      "Nombre de sélections en équipe nationale",
      "Moyenne des notes obtenues "};
  // Fourteen tips serve columns 2 to 15: column 2 reads bulles[0] and column 15 reads bulles[13].
  // Outside that range, as for the club in column 1, the empty string makes g1_MouseMove hide the
  // tip.
  if (colonne < 2 || colonne > 15) return QString();
  return QString::fromUtf8(bulles[size_t(colonne - 2)]);
}

constexpr double bornenombrecarriere = 9999999.99;

}  // namespace

void carriere::construirebarre() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setGeometry(0, 0, 420, 32);
  remplirbarre(barre_, boutonscarriere, bar_, [this](int n) { commande(n); });
}

void carriere::commande(int n) {
  souspiege(libellebarrecarriere, [this, n] {
    // A cell still being edited is committed first, in the three grids, so that a save, a sort or
    // a reload works on what was typed. If one grid refuses its entry, the command is dropped.
    for (Grille* g : g1_)
      if (!g->validerEdition()) return;
    // The sort, the merge and the configuration act on the grid last focused or clicked. Undo and
    // add name g1_[0] themselves, whatever grid is current.
    Grille& g = *g1_[size_t(grillecourante_)];
    switch (n) {
      case 1:
        tx_->clear();
        cach_->show();
        cach_->raise();
        setWindowTitle(QStringLiteral("Création des fichiers \"Carrières des joueurs\""));
        tx_->setFocus();
        break;
      case 3: puter(); break;
      case 4: {
        Grille& c = *g1_[0];
        // The cursor is noted before the reload replaces the rows, and put back if that row still
        // exists: the file may hold fewer rows than the grid did. choix then refreshes the honours
        // panel for that row.
        const int col = c.ActiveCol(), row = c.ActiveRow();
        if (reca_->isChecked()) total();
        else if (!fichiercarriere_.isEmpty()) inscr();
        // Needed after total, which fills the summary without its totals row; inscr has already
        // done it for the career.
        calcu();
        if (row >= 1 && row <= c.MaxRows()) c.SetActiveCell(col, row);
        choix();
        break;
      }
      case 5: supprimer(); break;
      case 7: imprimer(); break;
      case 9: {
        if (aver()) break;
        Grille& c = *g1_[0];
        c.setMaxRows(c.MaxRows() + 1);
        c.setRow(c.MaxRows());
        c.setRowHeight(c.MaxRows(), 350);
        c.SetActiveCell(1, c.MaxRows());
        c.setFocus();
        // Heights and widths of the grids count 15 units to a pixel, hence the factor on the
        // window's height.
        ajusterlignes(c, int(height() * 15.0), 250, 0);
        break;
      }
      case 11: trigrille(g, 2); break;
      case 12: basculergrille(g); break;
      case 14:
        g.setFocus();
        configurergrille(&g, true);
        break;
      case 16: centra(); break;
      case 18: afficheraide(chk_->isChecked() && cachp_->isVisible() ? 171 : 170); break;
      default: break;
    }
  });
}

void carriere::imprimer() {
  TextesImpression t;
  switch (grillecourante_) {
    case 0: t.titre = QStringLiteral("Carrière de ") + formatnompropre(fichiercarriere_, 0); break;
    case 1: t.titre = QStringLiteral("Carrière des joueurs"); break;
    default: t.titre = QStringLiteral("Palmarès"); break;
  }
  imprimergrille(g1_[size_t(grillecourante_)], t);
}

// Gives grid i its handlers. They share one set of methods, which tell the grids apart by i: 0 is
// the career, 1 the summary, 2 the honours.
void carriere::brancher(int i) {
  Grille* g = g1_[size_t(i)];
  connect(g, &Grille::GotFocus, this, [this, i] { grillecourante_ = i; });
  // touche is taken by reference down to g1_KeyDown, so that a 0 written there reaches the grid
  // and cancels the key. g1_KeyPress cancels a character the same way.
  connect(g, &Grille::KeyDown, this, [this, i](int& touche, int etat) {
    souspiege(QStringLiteral("\"g1_KeyDown\" de carriere"), [&, this] { g1_KeyDown(i, touche, etat); });
  });
  connect(g, &Grille::KeyPress, this, [this, i](int& c) {
    souspiege(QStringLiteral("\"g1_KeyPress\" de carriere"), [&, this] { g1_KeyPress(i, c); });
  });
  connect(g, &Grille::Change, this, [this, i](int col, int row) {
    souspiege(libellegrillecarriere, [=, this] { g1_Change(i, col, row); });
  });
  connect(g, &Grille::MouseDown, this, [this, i](int, int, double, double) {
    grillecourante_ = i;
  });
  activerdeplacement(*g, [this, g] { ajusterlignes(*g, int(height() * 15.0), 250, 0); });
  connect(g, &Grille::MouseMove, this, [this, i](int, int, double x, double y) { g1_MouseMove(i, x, y); });
  if (i == 0) {
    connect(g, &Grille::LeaveCell, this, [this](int, int, int, int newrow, bool&) {
      // Undoes the setting 4 that g1_Change makes after an edit in column 3. It stands before the
      // return below so that the reset happens even when the honours panel has nothing to follow.
      g1_[0]->setEditEnterAction(2);
      // With "Totalité" checked the panel lists the whole career, so a change of row alters
      // nothing in it.
      if (enlecture_ || newrow <= 0 || chkt_->isChecked()) return;
      souspiege(QStringLiteral("\"g1_LeaveCell\" de carriere"), [this, newrow] {
        cachp_->setVisible(chk_->isChecked());
        if (!cb_->currentText().isEmpty() && chk_->isChecked()) {
          // newrow is the row being entered, so the panel shows the honours of the club the cursor
          // is going to, not of the one it leaves.
          inscrp(newrow);
          ajusterpalmares();
        }
      });
    });
  }
}

void carriere::g1_KeyDown(int i, int& touche, int etat) {
  grillecourante_ = i;
  Grille& g = *g1_[size_t(i)];
  // Both modifier bits must be set: the mask drops the others, then the comparison asks for the
  // two together.
  if ((etat & (clavier::maj | clavier::ctrl)) == (clavier::maj | clavier::ctrl) && (touche == 'P' || touche == 'S')) {
    sautdepage(g, touche);
    touche = 0;
    return;
  }
  if (touche == 46 && etat == 0) {
    // palma locks and protects the honours grid for the full list, so Delete clears nothing there.
    // In the career grid a deletion counts as an unsaved change and the totals are redone.
    if (g.Protect() && g.Lock()) return;
    g.ClearSelectedCells();
    if (i == 0) modifie_ = 1;
    if (i < 2) calcu();
    touche = 0;
    return;
  }
  // Down on the last row of the career grid adds a row, provided one of its first eight columns
  // holds text; otherwise repeated presses would pile up blank rows. touche is not zeroed here,
  // unlike in the branches above.
  if (touche == 40 && i == 0 && g.ActiveRow() == g.MaxRows() && g.MaxRows() > 0) {
    bool rempli = false;
    for (int c = 1; c <= 8 && !rempli; ++c) rempli = !g.GetText(c, g.MaxRows()).trimmed().isEmpty();
    if (rempli) {
      g.setMaxRows(g.MaxRows() + 1);
      g.setRowHeight(g.MaxRows(), 350);
      ajusterlignes(g, int(height() * 15.0), 250, 0);
    }
  }
}

void carriere::g1_KeyPress(int i, int& caractere) {
  grillecourante_ = i;
  // Backspace edits a cell as a letter does; Enter, Tab and Esc do not.
  if (caractere < 32 && caractere != 8) return;
  // With no career open there is no file to receive the text, so the character is cancelled before
  // the message is shown.
  if (fichiercarriere_.isEmpty() || cb_->currentText().isEmpty()) {
    caractere = 0;
    aver();
  }
}

void carriere::g1_Change(int i, int col, int row) {
  // inscr, total, inscrp and palma fill the grids with this flag set. Without the test, loading a
  // career would mark it as modified.
  if (enlecture_) return;
  if (i == 2) {
    // The full list has no club row to write back to, so an honour goes back to the career grid
    // just when the panel shows a single club and is the current grid.
    if (grillecourante_ != 2 || chkt_->isChecked()) return;
    Grille& c = *g1_[0];
    const int ligne = c.ActiveRow();
    if (ligne < 1 || row < 1 || row > CarriereRec::nbpalmares) return;
    // The honours of a club lie across its row, after the average: the third line of the panel
    // goes to column colonnemoyenne + 3. inscrp reads them with the same offset.
    c.SetText(fichiercarriere::colonnemoyenne + row, ligne, g1_[2]->GetText(col, row));
    modifie_ = 1;
    return;
  }
  Grille& g = *g1_[size_t(i)];
  if (col >= 2 && col <= g.MaxCols()) {
    // Number cells take values from -9999999.99 to 9999999.99.
    g.setCol(col);
    g.setRow(row);
    // Value reads the cell set by setCol and setRow just above. An empty cell stays empty, while
    // 12000000 is brought down to 9999999.99.
    const QString v = g.Value();
    const double n = fichiercarriere::nombre(v);
    if (!v.isEmpty() && std::fabs(n) > bornenombrecarriere)
      g.SetText(col, row, std::clamp(n, -bornenombrecarriere, bornenombrecarriere));
  }
  if (i == 0) {
    modifie_ = 1;
    // The move that ends the edit goes to column 4 of the row instead of down.
    if (col == 3) g.setEditEnterAction(4);
  }
  calcu();
}

void carriere::g1_MouseMove(int i, double x, double y) {
  const Valeur v = G().enrpara[4];
  // An empty setting counts as on: the tips go away when the setting is filled in and false. The
  // honours grid has none.
  if (i == 2 || (!v.estvide() && !v.versbooleen())) {
    leg_->clear();
    return;
  }
  Grille& g = *g1_[size_t(i)];
  int col = 0, row = 0;
  g.GetCellFromScreenCoord(col, row, x, y);
  // The summary's columns 2 to 12 are the career grid's 4 to 14.
  const QString t = bullecarriere(i == 0 ? col : (col >= 2 && col <= 12 ? col + 2 : 0));
  infobulle(leg_, t, x / 15.0, &g);
  leg_->setVisible(!t.isEmpty());
  leg_->raise();
}
