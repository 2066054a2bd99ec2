/*
 * Draws the composed page on the grid and answers the grid's mouse, keys, tips and printing.
 * Drawing resets the whole grid, then writes the cells, and after them the fills, borders, merges
 * and sizes, since later steps override or measure earlier ones. Properties apply to the current
 * column and row, so these are set before each property. The tag and lock written on the card
 * headings are what the click and tip handlers later test.
 */
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>

#include "core/fenetres.h"
#include "core/globales.h"
#include "gridservices/agenc.h"
#include "gridservices/grilles.h"
#include "gridservices/imprit.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"

namespace {

// Entry c - 1 is the width of column c. Entry 13 is also the minimum for column 14, which may grow
// with its text.
constexpr double largeurscolonnesagenc[] = {225, 420, 2460, 450, 450, 450, 450, 450, 450, 450, 450, 450, 495, 1800, 915, 420};
constexpr int colonnesagenc = 16;
constexpr double hauteurligneagenc = 345;

int alignementagenc(int a) {
  switch (a) {
    case agencpage::droite: return alignement::droite;
    case agencpage::centre: return alignement::centre;
    default: return alignement::gauche;
  }
}

}  // namespace

void agenc::ecrirepage() {
  Grille& g = *g1_;
  const agencpage::Page& p = page_;
  g.setReDraw(false);
  // The previous page goes entirely: its merges, texts, colours, borders.
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) g.RemoveCellSpan(c, r);
  g.setMaxCols(colonnesagenc);
  g.setColHeadersShow(false);
  g.setRowHeadersShow(false);
  for (int c = 1; c <= colonnesagenc; ++c) {
    g.setColWidth(c, largeurscolonnesagenc[c - 1]);
    g.setCol(c);
    g.setRow(-1);
    // Columns 13 to 16 hold the scorers and cards and disappear when none of those blocks is
    // chosen. The others are shown again here, which also undoes a hiding made with Ctrl+Delete.
    g.setColHidden(c >= 13 && !p.colonnesbuteurs);
  }
  g.setMaxRows(std::max(1, p.lignes));
  g.ClearRange(1, 1, colonnesagenc, g.MaxRows(), true);
  // Column -1 and row -1 address the whole grid, so these are the defaults that the cells below
  // override.
  g.setCol(-1);
  g.setRow(-1);
  g.setCellType(typecellule::texte);
  g.setTypeVAlign(alignement::milieu);
  g.setFontBold(false);
  g.setLock(false);
  g.setCellTag(QString());
  g.setForeColor(couleurs::noir);
  g.setBackColor(couleurs::blanc);
  g.SetCellBorder(-1, -1, -1, -1, bordure::contour, couleurs::noir, bordure::aucune);
  g.setRowHeight(-1, hauteurligneagenc);
  g.setGridShowHoriz(false);
  g.setGridShowVert(false);

  for (const auto& [cle, cell] : p.cellules) {
    const auto [col, row] = cle;
    g.setCol(col);
    g.setRow(row);
    if (cell.nombre) {
      g.setCellType(typecellule::nombre);
      g.setTypeNumberDecPlaces(0);
    }
    if (cell.alignh != agencpage::sansalignement) g.setTypeHAlign(alignementagenc(cell.alignh));
    g.setTypeVAlign(alignement::milieu);
    couleur(cell.style, col, row);
    // Must follow couleur, which applies the sample's font. An unset gras keeps the sample's
    // weight, while false removes bold, as for a team with 0 penalties.
    if (cell.gras) g.setFontBold(*cell.gras);
    if (cell.verrou) g.setLock(true);
    if (!cell.etiquette.isEmpty()) g.setCellTag(cell.etiquette);
    g.SetText(col, row, cell.texte);
  }
  // Fills are laid in the order they were composed, so the followed team's background covers that
  // of its block. Block mode is switched off after each one, or later settings would hit the whole
  // range.
  for (const agencpage::Fond& f : p.fonds) {
    g.setCol(f.p.col);
    g.setRow(f.p.row);
    g.setCol2(f.p.col2);
    g.setRow2(f.p.row2);
    g.setBlockMode(true);
    g.setBackColor(reglages_.echantillons[size_t(f.echantillon)].couleur);
    g.setBlockMode(false);
  }
  for (const agencpage::Bordure& b : p.bordures)
    g.SetCellBorder(b.p.col, b.p.row, b.p.col2, b.p.row2, b.cotes, b.couleur, b.style);
  for (const agencpage::Fusion& f : p.fusions) titrefusionne(g, f.col, f.row, f.nbcols);
  for (const agencpage::Fusion& f : p.etendues) g.AddCellSpan(f.col, f.row, f.nbcols, 1);
  // Row heights are measured from the text, so they come after the cells and their fonts.
  for (const agencpage::Ajustement& a : p.ajustements) g.setRowHeight(a.row, g.MaxTextRowHeight(a.row) + a.marge);
  // A scorer line with its minute is wider than the design's column: the column
  // grows so that nothing is cut, on screen or on paper.
  g.setColWidth(14, std::max(largeurscolonnesagenc[13], g.MaxTextColWidth(14) + 60));
  g.setReDraw(true);
}

// Only a cell tagged "Oui" sorts, and only when the page has card rows; 0 as first row means there
// are none.
void agenc::g1_Click(int col, int row) {
  Grille& g = *g1_;
  if (row < 1 || col < 1) return;
  g.setCol(col);
  g.setRow(row);
  if (g.CellTag() != QLatin1String("Oui") || page_.premierelignecartons == 0) return;
  // 0 or 2 becomes 1, and 1 becomes 2. One direction serves both headings.
  senstri_ = senstri_ == 1 ? 2 : 1;
  // Columns 14 to 16 move together so that each name keeps its counts. page_ is not reordered:
  // drawing the page again returns to the composed order.
  g.Sort(14, page_.premierelignecartons, 16, page_.dernierelignecartons, 1, col, senstri_);
}

void agenc::g1_RightClick(int x, int y) {
  plm_Click();
  QFrame* c = cado_[0];
  // The grid reports the point in twips over its cells.
  int gauche = g1_->x() + x / 15, haut = g1_->y() + y / 15;
  // A panel that would overflow is put 13 pixels inside the edge: 300 wide at 600 in a window of
  // 800, it moves to 487. The final max keeps it from going negative in a small window.
  if (gauche + c->width() > width()) gauche = width() - c->width() - 13;
  if (haut + c->height() > height()) haut = height() - c->height() - 13;
  c->move(std::max(0, gauche), std::max(0, haut));
}

void agenc::g1_KeyDown(int& code, int etat) {
  Grille& g = *g1_;
  if ((code == 80 || code == 83) && etat == 3) {
    sautdepage(g, code);
    return;
  }
  // Other keys leave code untouched; a handled Delete sets it to 0 for the caller.
  if (code != 46) return;
  if (etat == 2) {
    // Ctrl+Delete hides the columns of the selected block, or the current one.
    const bool bloc = g.IsBlockSelected();
    g.setCol(bloc ? g.SelBlockCol() : g.ActiveCol());
    g.setCol2(bloc ? g.SelBlockCol2() : g.ActiveCol());
    g.setRow(-1);
    g.setBlockMode(true);
    g.setColHidden(true);
    g.setBlockMode(false);
  } else {
    g.ClipboardCut();
  }
  code = 0;
}

// The lock serves as the marker of a sortable heading: ecrirepage unlocks the whole grid and locks
// the card headings alone.
void agenc::g1_TextTipFetch(int col, int row, QString& texte, bool& montrer) {
  g1_->setCol(col);
  g1_->setRow(row);
  if (!g1_->Lock()) return;
  texte = QStringLiteral(" Cliquez pour trier, nouveau clic = sens inverse");
  montrer = true;
}

void agenc::commande(int n) {
  switch (n) {
    case 1:
    case 2: imprimerpage(n); break;
    case 4:
      g1_->setFocus();
      fenetres::afficher(QStringLiteral("config2"));
      break;
    case 6: shell::afficherRubrique(G().fichieraide, 126); break;
    default: break;
  }
}

void agenc::imprimerpage(int bouton) {
  const auto reglage = [this](QWidget* w) {
    auto* ip = qobject_cast<imprit*>(w);
    if (!ip) return;
    ip->EspT()->setText(QStringLiteral("0"));
    ip->margh()->setText(QStringLiteral("200"));
    ip->margB()->setText(QStringLiteral("100"));
    ip->chkpage()->setChecked(false);
    ip->lv()->setChecked(true);
    ip->bord()->setChecked(false);
    // Nor grid lines where the screen shows a plain page.
    ip->grille()->setChecked(g1_->GridShowHoriz() || g1_->GridShowVert());
    // The page shows no row or column headers: neither does the paper.
    ip->teteH()->setChecked(false);
    ip->teteG()->setChecked(false);
    // Runs once the fields above are filled, since it works from that window's settings.
    ip->imprimer(1);
    QCoreApplication::processEvents();
  };
  // The page has no footer of its own: none is left from an earlier print.
  const TextesImpression t{.titre = lti_[0]->text().trimmed(), .champ = lti_[1]->text().trimmed()};
  imprimergrille(g1_, t, reglage, bouton == 1 ? QStringLiteral("imprit") : QStringLiteral("apercu"));
}
