// The grid: addressing, extent, content, current and active cells, sizes,
// and keeping the views in step with the store.
#include "platform/grille/grille.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "platform/grille/deleguegrille.h"
#include "platform/grille/entetegrille.h"
#include "platform/grille/formules.h"
#include "platform/grille/modelegrille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/grille/vuegrille.h"
#include "platform/ui/polices.h"

namespace {
// A pixel is 15 twips (1440 to the inch at 96 dpi), rounded to the nearest: 100 twips give 7
// pixels. Negative sizes give 0.
int px(double twips) { return std::max(0, int(std::lround(twips / 15.0))); }
}  // namespace

// The order matters: the painter, the model and the delegate are built on the store, the view
// comes after them, and the selection model is taken from the view. synchroniser runs last because
// it uses all of these.
Grille::Grille(QWidget* parent)
    : QWidget(parent), stock_(std::make_unique<StockCellules>()), peintre_(std::make_unique<PeintreCellules>(*stock_)) {
  polices::attendre();
  peintre_->setPalette(palette());
  modele_ = new ModeleGrille(*this, *stock_, *peintre_);
  delegue_ = new DelegueGrille(*this, *stock_, *peintre_, this);
  vue_ = new VueGrille(*this, VueGrille::principale, this);
  selection_ = vue_->selectionModel();
  // Focus given to the grid goes to the main view, which handles the keys.
  setFocusProxy(vue_);
  setFocusPolicy(Qt::StrongFocus);
  connect(qApp, &QApplication::focusChanged, this, &Grille::focusChange);
  // Either scroll bar reports both coordinates, so a listener gets the full top left corner
  // whichever way the grid moved.
  connect(vue_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT TopLeftChange(LeftCol(), TopRow()); });
  connect(vue_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT TopLeftChange(LeftCol(), TopRow()); });
  resize(400, 250);
  synchroniser();
}

Grille::~Grille() {
  // The views go first: they hold the model and the delegate. An editor open
  // in one commits as it loses the focus while its view is destroyed: the
  // delegate no longer reaches the views by then.
  const QList<VueGrille*> vues = findChildren<VueGrille*>(Qt::FindDirectChildrenOnly);
  // Cuts the delegate's signals to each view before the first one is destroyed. The views are
  // deleted here and not left to the base class, which would destroy them after the store and the
  // painter are gone.
  for (VueGrille* v : vues) disconnect(delegue_, nullptr, v, nullptr);
  qDeleteAll(vues);
}

// Finds the grid that holds a widget, the widget itself included, by walking up its parents. Null
// when there is none, or when w is null.
Grille* Grille::de(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* g = qobject_cast<Grille*>(w)) return g;
  return nullptr;
}

QTableView* Grille::vue() const { return vue_; }

// --- Addressing

int Grille::ligneInterne(int row) const {
  // Turns a public row number into a row of the store, where the headers come first. With 2 header
  // rows, 0 gives 0, -999 gives 1 and row 1 gives 2. The answer is -2 for "all rows" (-1) and -1
  // for a row that does not exist, so a caller that needs one real row tests for below 0.
  const int h = stock_->nbEntetesLignes();
  if (row == -1) return -2;
  if (row >= 1) return row <= stock_->maxLignes() ? h + row - 1 : -1;
  if (row == 0) return 0;
  if (row >= -1000 && row < -1000 + h) return row + 1000;
  return -1;
}

// Same numbering as ligneInterne, for columns: -2 means all of them, -1 no such column.
int Grille::colonneInterne(int col) const {
  const int k = stock_->nbEntetesColonnes();
  if (col == -1) return -2;
  if (col >= 1) return col <= stock_->maxColonnes() ? k + col - 1 : -1;
  if (col == 0) return 0;
  if (col >= -1000 && col < -1000 + k) return col + 1000;
  return -1;
}

// The inverse of ligneInterne: with 2 header rows, store row 0 gives 0, row 1 gives -999 and row 2
// gives 1.
int Grille::numeroLigne(int i) const {
  const int h = stock_->nbEntetesLignes();
  if (i >= h) return i - h + 1;
  return i == 0 ? 0 : -1000 + i;
}

int Grille::numeroColonne(int j) const {
  const int k = stock_->nbEntetesColonnes();
  if (j >= k) return j - k + 1;
  return j == 0 ? 0 : -1000 + j;
}

// Builds a range in store indices, both ends included, from two corners in any order. An address
// outside the grid leaves valide false, and callers must then do nothing.
Grille::Portee Grille::porteeDe(int col, int row, int col2, int row2) const {
  Portee p;
  const int h = stock_->nbEntetesLignes(), k = stock_->nbEntetesColonnes();
  // A -1 at either end means all data rows; header rows are left out. In a grid without rows i1
  // ends up below i0, so loops over the range do not run although it is valid.
  if (row == -1 || row2 == -1) {
    p.toutesLignes = true;
    p.i0 = h;
    p.i1 = stock_->nbLignes() - 1;
  } else {
    const int a = ligneInterne(row), b = ligneInterne(row2);
    if (a < 0 || b < 0) return p;
    p.i0 = std::min(a, b);
    p.i1 = std::max(a, b);
  }
  if (col == -1 || col2 == -1) {
    p.toutesColonnes = true;
    p.j0 = k;
    p.j1 = stock_->nbColonnes() - 1;
  } else {
    const int a = colonneInterne(col), b = colonneInterne(col2);
    if (a < 0 || b < 0) return p;
    p.j0 = std::min(a, b);
    p.j1 = std::max(a, b);
  }
  p.valide = true;
  return p;
}

// The range the property setters act on: the block from (col_, row_) to (col2_, row2_) in block
// mode, otherwise the cell at (col_, row_). A -1 in it widens to whole rows or columns.
Grille::Portee Grille::porteeCourante() const {
  return blockmode_ ? porteeDe(col_, row_, col2_, row2_) : porteeDe(col_, row_, col_, row_);
}

// Visits the range row by row and hands store indices to f, not public numbers. An invalid range
// visits nothing.
void Grille::pourCellules(const Portee& p, const std::function<void(int, int)>& f) const {
  if (!p.valide) return;
  for (int i = p.i0; i <= p.i1; ++i)
    for (int j = p.j0; j <= p.j1; ++j) f(i, j);
}

// --- Extent

int Grille::MaxRows() const { return stock_->maxLignes(); }

void Grille::setMaxRows(int n) {
  n = std::max(0, n);
  const int avant = stock_->maxLignes();
  // An unchanged count must stop here: the range announced below would end before it starts, which
  // Qt does not accept.
  if (n == avant) return;
  if (n > avant) {
    // The model counts data rows from 0: going from 10 to 15 rows announces 10 to 14. Qt needs the
    // announcement before the store changes and the end call after it.
    modele_->beginInsertRows(QModelIndex(), avant, n - 1);
    stock_->setMaxLignes(n);
    modele_->endInsertRows();
  } else {
    modele_->beginRemoveRows(QModelIndex(), n, avant - 1);
    stock_->setMaxLignes(n);
    modele_->endRemoveRows();
  }
  lignesChangees();
}

int Grille::MaxCols() const { return stock_->maxColonnes(); }

void Grille::setMaxCols(int n) {
  n = std::max(0, n);
  const int avant = stock_->maxColonnes();
  if (n == avant) return;
  if (n > avant) {
    modele_->beginInsertColumns(QModelIndex(), avant, n - 1);
    stock_->setMaxColonnes(n);
    modele_->endInsertColumns();
  } else {
    modele_->beginRemoveColumns(QModelIndex(), n, avant - 1);
    stock_->setMaxColonnes(n);
    modele_->endRemoveColumns();
  }
  // Unlike added rows, a new column count goes through a full synchronisation, which sets widths,
  // hidden state and resize modes again.
  structureChangee();
}

int Grille::ColHeaderRows() const { return stock_->nbEntetesLignes(); }

void Grille::setColHeaderRows(int n) {
  // Header k is addressed as -1000 + k, which must stay below -1.
  n = std::min(n, 999);
  // A count below 1 is compared as 1, so asking for 0 header rows when there is one changes
  // nothing.
  if (std::max(1, n) == stock_->nbEntetesLignes()) return;
  // Header rows are not model rows, so there is no insertion to announce and the model is reset.
  // The reset also clears the current cell and the selection.
  modele_->beginResetModel();
  stock_->setNbEntetesLignes(n);
  modele_->endResetModel();
  structureChangee();
}

int Grille::RowHeaderCols() const { return stock_->nbEntetesColonnes(); }

void Grille::setRowHeaderCols(int n) {
  // Header k is addressed as -1000 + k, which must stay below -1.
  n = std::min(n, 999);
  if (std::max(1, n) == stock_->nbEntetesColonnes()) return;
  modele_->beginResetModel();
  stock_->setNbEntetesColonnes(n);
  modele_->endResetModel();
  structureChangee();
}

// --- Active cell and selection

int Grille::ActiveCol() const {
  // While LeaveCell is being handled, the active cell is still the one being left, whatever the
  // selection model says.
  if (enSortie_) return sortieCol_;
  const QModelIndex c = selection_->currentIndex();
  // With no current index the first cell counts as active, and 0 stands for a grid without data
  // cells.
  return c.isValid() ? c.column() + 1 : (MaxCols() > 0 && MaxRows() > 0 ? 1 : 0);
}

int Grille::ActiveRow() const {
  if (enSortie_) return sortieRow_;
  const QModelIndex c = selection_->currentIndex();
  return c.isValid() ? c.row() + 1 : (MaxCols() > 0 && MaxRows() > 0 ? 1 : 0);
}

// Moves the active cell and reduces the selection to it. Headers, -1 and cells beyond the extent
// are ignored.
void Grille::SetActiveCell(int col, int row) {
  if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows()) return;
  // The old value is put back rather than false, so a call made while another one is under way
  // does not end the outer one's mark too early.
  const bool avant = programme_;
  programme_ = true;
  selection_->setCurrentIndex(modele_->index(row - 1, col - 1), QItemSelectionModel::ClearAndSelect);
  programme_ = avant;
  // Made active inside LeaveCell: from now on the cell left is no longer the one reported.
  enSortie_ = false;
  vue_->scrollTo(modele_->index(row - 1, col - 1));
}

// col_ and row_ may address a header or a whole row, in which case SetActiveCell leaves everything
// as it is.
void Grille::ActionActiveCell() { SetActiveCell(col_, row_); }

// Gives each selected block as column, row, second column, second row, in public numbers. In a
// grid of 10 rows, columns 2 and 3 selected in full read as 2, -1, 3, -1.
std::vector<std::array<int, 4>> Grille::blocsSelectionnes() const {
  std::vector<std::array<int, 4>> b;
  const int n = MaxRows(), m = MaxCols();
  for (const QItemSelectionRange& r : selection_->selection()) {
    if (!r.isValid()) continue;
    int c0 = r.left() + 1, c1 = r.right() + 1, r0 = r.top() + 1, r1 = r.bottom() + 1;
    // Whole columns or rows read as -1, as the control reports them.
    if (r0 == 1 && r1 == n && n > 1) r0 = r1 = -1;
    // The test on m keeps a one-column grid from reporting each selected cell as a whole row; the
    // line above does the same for a one-row grid.
    if (c0 == 1 && c1 == m && m > 1) c0 = c1 = -1;
    b.push_back({c0, r0, c1, r1});
  }
  return b;
}

bool Grille::IsBlockSelected() const {
  const QItemSelection s = selection_->selection();
  if (s.size() > 1) return true;
  if (s.isEmpty()) return false;
  const QItemSelectionRange& r = s.first();
  // A single selected cell is a block when it is not the current one, so the plain active cell
  // does not count.
  return r.width() * r.height() > 1 || r.topLeft() != selection_->currentIndex();
}

int Grille::SelectionCount() const { return int(blocsSelectionnes().size()); }

bool Grille::GetSelection(int index, int& col, int& row, int& col2, int& row2) const {
  const auto b = blocsSelectionnes();
  // An index with no block yields the active cell in all four outputs along with false. The
  // SelBlock functions rely on it: they ignore the answer and still return a usable cell.
  if (index < 0 || index >= int(b.size())) {
    col = col2 = ActiveCol();
    row = row2 = ActiveRow();
    return false;
  }
  col = b[size_t(index)][0];
  row = b[size_t(index)][1];
  col2 = b[size_t(index)][2];
  row2 = b[size_t(index)][3];
  return true;
}

int Grille::SelBlockCol() const {
  int c, r, c2, r2;
  GetSelection(0, c, r, c2, r2);
  return c;
}
int Grille::SelBlockRow() const {
  int c, r, c2, r2;
  GetSelection(0, c, r, c2, r2);
  return r;
}
int Grille::SelBlockCol2() const {
  int c, r, c2, r2;
  GetSelection(0, c, r, c2, r2);
  return c2;
}
int Grille::SelBlockRow2() const {
  int c, r, c2, r2;
  GetSelection(0, c, r, c2, r2);
  return r2;
}

void Grille::SetSelection(int col, int row, int col2, int row2) {
  // An open edit has to end first. If its typing is refused, the selection stays as it was.
  if (terminerPourCommande()) selectionner(col, row, col2, row2, true);
}

void Grille::AddSelection(int col, int row, int col2, int row2) {
  if (terminerPourCommande()) selectionner(col, row, col2, row2, false);
}

void Grille::selectionner(int col, int row, int col2, int row2, bool remplacer) {
  const int m = MaxCols(), n = MaxRows();
  // Without this return, clamping between 1 and 0 would be undefined.
  if (m == 0 || n == 0) return;
  auto borner = [](int v, int max) { return std::clamp(v, 1, max); };
  // A first coordinate of -1 takes the whole extent; others are put in order and clamped. In a
  // grid of 4 columns, 5 to 2 becomes columns 2 to 4.
  const int c0 = col == -1 ? 1 : borner(std::min(col, col2), m), c1 = col == -1 ? m : borner(std::max(col, col2), m);
  const int r0 = row == -1 ? 1 : borner(std::min(row, row2), n), r1 = row == -1 ? n : borner(std::max(row, row2), n);
  // select leaves the current index alone, so the active cell does not move with the selection.
  selection_->select(QItemSelection(modele_->index(r0 - 1, c0 - 1), modele_->index(r1 - 1, c1 - 1)),
                     remplacer ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
}

void Grille::ClearSelection() {
  if (terminerPourCommande()) selection_->clearSelection();
}

// Takes a point in twips from the grid's top left corner and gives the public cell under it, or 0,
// 0 when there is none, as over a header or a scroll bar.
void Grille::GetCellFromScreenCoord(int& col, int& row, double x, double y) const {
  col = row = 0;
  const QPoint p = vue_->viewport()->mapFrom(this, QPoint(px(x), px(y)));
  // The frozen panes lie over the main view: ask the one under the point.
  for (VueGrille* f : {figees_[2], figees_[0], figees_[1]}) {
    // The corner pane comes first in the list because it lies over the two others.
    if (!f || !f->isVisible()) continue;
    const QPoint q = f->viewport()->mapFrom(this, QPoint(px(x), px(y)));
    if (f->viewport()->rect().contains(q)) {
      const QModelIndex i = f->indexAt(q);
      if (i.isValid()) {
        col = i.column() + 1;
        row = i.row() + 1;
      }
      // A point on a frozen pane stops here even when it hits no cell; going on would report a
      // cell of the main view hidden underneath.
      return;
    }
  }
  if (!vue_->viewport()->rect().contains(p)) return;
  const QModelIndex i = vue_->indexAt(p);
  if (!i.isValid()) return;
  col = i.column() + 1;
  row = i.row() + 1;
}

int Grille::TopRow() const {
  // rowAt gives -1 when no row lies at the top of the viewport, which reads as 0.
  const int r = vue_->rowAt(0);
  return r < 0 ? 0 : r + 1;
}

void Grille::setTopRow(int r) {
  if (r < 1 || r > MaxRows()) return;
  // The position in the view is relative to what is shown now, so adding the scroll value gives
  // the place in the whole content: a row 40 pixels down with the bar at 200 needs 240. This holds
  // as long as the bar counts in pixels.
  vue_->verticalScrollBar()->setValue(vue_->rowViewportPosition(r - 1) + vue_->verticalScrollBar()->value());
}

int Grille::LeftCol() const {
  const int c = vue_->columnAt(0);
  return c < 0 ? 0 : c + 1;
}

void Grille::setLeftCol(int c) {
  if (c < 1 || c > MaxCols()) return;
  // Same sum as in setTopRow, with the horizontal bar.
  vue_->horizontalScrollBar()->setValue(vue_->columnViewportPosition(c - 1) + vue_->horizontalScrollBar()->value());
}

bool Grille::EditMode() const { return delegue_->editeurActif() != nullptr; }

void Grille::setEditMode(bool b) {
  if (b) {
    // The editor is opened by the program here and not by a key typed on the cell.
    saisieParTouche_ = false;
    vue_->edit(selection_->currentIndex());
  } else if (QWidget* editeur = delegue_->editeurActif()) {
    // Leaving the editor keeps what was typed.
    Q_EMIT delegue_->commitData(editeur);
    // Closing comes after the commit, since the editor still holds the text until then. NoHint
    // keeps the view from opening an editor on the next cell.
    Q_EMIT delegue_->closeEditor(editeur, QAbstractItemDelegate::NoHint);
  }
}

bool Grille::saisieRetenue() const { return delegue_->saisieRetenue(); }

// Ends the edit under way, if there is one. True means the caller may go on; false means the
// typing was refused.
bool Grille::validerEdition() {
  // Guarded, because ending the edit can destroy the editor; it is tested again below before being
  // used.
  QPointer<QWidget> editeur = delegue_->editeurActif();
  if (!editeur) return true;
  // Asked from inside an end of edit under way (a handler of its Change): that one decides.
  if (delegue_->enValidation()) return true;
  const bool accepte = delegue_->terminerSurPlace(editeur);
  // The typing stays, to be mended or given up with Esc.
  if (!accepte && editeur && delegue_->retient(editeur)) editeur->setFocus();
  return accepte;
}

// Asked before commands that touch the selection or clear it. While the delegate is handling a key
// the edit is left alone and the command goes ahead.
bool Grille::terminerPourCommande() { return delegue_->toucheEnCours() || validerEdition(); }

// --- Content

void Grille::cellulesChangees(int i0, int j0, int i1, int j1) {
  // Takes store indices, both ends included. A change to any cell may feed a formula, so all of
  // them are marked stale and recomputed at the next read.
  if (aFormules_) formulesSales_ = true;
  const int h = stock_->nbEntetesLignes(), k = stock_->nbEntetesColonnes();
  // With redraw off only flags are kept; setReDraw(true) then refreshes everything at once.
  if (!redraw_) {
    vueAJour_ = false;
    if (i0 < h || j0 < k) entetesSales_ = true;
    return;
  }
  if (i0 < h || j0 < k) {
    // Header cells are painted by the header views and not by the model's cells, so these are
    // repainted directly, in the frozen panes too.
    for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
      if (v) {
        v->horizontalHeader()->viewport()->update();
        v->verticalHeader()->viewport()->update();
      }
  }
  // Turns store indices into model ones and cuts off the header part: with 2 header rows, rows 0
  // to 5 give model rows 0 to 3. A range wholly inside the headers ends below 0 and signals
  // nothing.
  const int r0 = std::max(i0, h) - h, r1 = i1 - h, c0 = std::max(j0, k) - k, c1 = j1 - k;
  if (r1 >= r0 && c1 >= c0) modele_->signaler(r0, c0, r1, c1);
}

void Grille::toutChange() { cellulesChangees(0, 0, stock_->nbLignes() - 1, stock_->nbColonnes() - 1); }

void Grille::ecrireContenu(int i, int j, const Contenu& c) {
  // When the store answers false, nothing is repainted and the formulas are not marked stale.
  if (stock_->ecrire(i, j, c)) cellulesChangees(i, j, i, j);
}

void Grille::ecrireTexte(int i, int j, const QString& t) {
  // The cell's own format decides how the text is read, so the same text can give different
  // contents in two cells.
  ecrireContenu(i, j, contenuDepuisTexte(t, stock_->formatCellule(i, j)));
}

QString Grille::Text() const {
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  // Reads a single cell, even in block mode. A whole row or column (-1) has no single text and
  // gives an empty one.
  if (i < 0 || j < 0) return QString();
  // Formulas are recomputed on demand, so a const reader may have to write their results first.
  // The readers of cell text and values below do the same.
  const_cast<Grille*>(this)->recalculerSiBesoin();
  return stock_->cellule(i, j).texte;
}

void Grille::setText(const QString& t) {
  // Each cell of the range gets the text read by its own format; with row -1 the whole column is
  // filled.
  pourCellules(porteeCourante(), [&](int i, int j) { ecrireTexte(i, j, t); });
}

QString Grille::Value() const {
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return QString();
  const_cast<Grille*>(this)->recalculerSiBesoin();
  const Cellule& c = stock_->cellule(i, j);
  return valeurBrute({c.texte, c.valeur}, stock_->formatCellule(i, j));
}

void Grille::setValue(const QString& v) {
  pourCellules(porteeCourante(), [&](int i, int j) {
    const FormatCellule& f = stock_->formatCellule(i, j);
    double n = 0;
    // A list's value is its item index.
    if (f.type == typecellule::liste && lireNombre(v, n)) ecrireContenu(i, j, contenuDepuisNombre(n, f));
    else ecrireTexte(i, j, v);
  });
}

void Grille::setValue(double v) {
  pourCellules(porteeCourante(),
               [&](int i, int j) { ecrireContenu(i, j, contenuDepuisNombre(v, stock_->formatCellule(i, j))); });
}

bool Grille::GetText(int col, int row, QString& texte) const {
  texte = GetText(col, row);
  // False for an empty cell as well as for an address outside the grid.
  return !texte.isEmpty();
}

QString Grille::GetText(int col, int row) const {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0) return QString();
  const_cast<Grille*>(this)->recalculerSiBesoin();
  return stock_->cellule(i, j).texte;
}

void Grille::SetText(int col, int row, const QString& texte) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i >= 0 && j >= 0) ecrireTexte(i, j, texte);
}

void Grille::SetText(int col, int row, double nombre) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i >= 0 && j >= 0) ecrireContenu(i, j, contenuDepuisNombre(nombre, stock_->formatCellule(i, j)));
}

// TAB goes between cells and a line end after each row, the last included: a 2 by 2 block gives "a
// TAB b CRLF c TAB d CRLF". Hidden rows and columns are part of the text.
QString Grille::texteBloc(int col, int row, int col2, int row2) const {
  const Portee p = porteeDe(col, row, col2, row2);
  if (!p.valide) return QString();
  const_cast<Grille*>(this)->recalculerSiBesoin();
  QString t;
  for (int i = p.i0; i <= p.i1; ++i) {
    for (int j = p.j0; j <= p.j1; ++j) {
      if (j > p.j0) t += QLatin1Char('\t');
      t += stock_->cellule(i, j).texte;
    }
    t += QStringLiteral("\r\n");
  }
  return t;
}

QString Grille::Clip() const {
  return blockmode_ ? texteBloc(col_, row_, col2_, row2_) : texteBloc(col_, row_, col_, row_);
}

void Grille::setClip(const QString& t) {
  const Portee p = porteeCourante();
  if (!p.valide) return;
  // Works on a copy, since replace changes the string in place. Both kinds of line end are
  // accepted.
  QStringList lignes = QString(t).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
  // The line end that closes the last row would otherwise count as one more row and empty the
  // cells below.
  if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
  // Fields beyond the range are dropped, and cells the text does not reach keep their content.
  // Outside block mode, with a single cell addressed, only the first field is used.
  for (int l = 0; l < lignes.size() && p.i0 + l <= p.i1; ++l) {
    const QStringList champs = lignes[l].split(QLatin1Char('\t'));
    for (int c = 0; c < champs.size() && p.j0 + c <= p.j1; ++c) ecrireTexte(p.i0 + l, p.j0 + c, champs[c]);
  }
}

namespace {
// The setters for tag, note, formula and picture write through here, so that liberer follows each
// change. f must not keep the reference it gets, as the record may not outlive the call.
template <typename F>
void pourExtra(StockCellules& s, int i, int j, F f) {
  f(s.extraModifiable(i, j));
  s.liberer(i, j);
}
}  // namespace

QString Grille::CellTag() const {
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return QString();
  const ExtraCellule* x = stock_->extra(i, j);
  // Many cells have no extras, so a null record reads as an empty tag.
  return x ? x->tag : QString();
}

void Grille::setCellTag(const QString& t) {
  // No refresh is sent for a tag, whereas the note and the picture each send one.
  pourCellules(porteeCourante(), [&](int i, int j) { pourExtra(*stock_, i, j, [&](ExtraCellule& x) { x.tag = t; }); });
}

QString Grille::CellNote() const {
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return QString();
  const ExtraCellule* x = stock_->extra(i, j);
  return x ? x->note : QString();
}

void Grille::setCellNote(const QString& t) {
  pourCellules(porteeCourante(), [&](int i, int j) {
    pourExtra(*stock_, i, j, [&](ExtraCellule& x) { x.note = t; });
    cellulesChangees(i, j, i, j);
  });
}

QString Grille::Formula() const {
  // Follows where setFormula stores things: a column's formula with row -1, a row's with column
  // -1, else the cell's own. With both at -1 there is no single formula to give.
  if (row_ == -1 && col_ == -1) return QString();
  if (row_ == -1) {
    const int j = colonneInterne(col_);
    return j >= 0 ? stock_->colonne(j).formule : QString();
  }
  if (col_ == -1) {
    const int i = ligneInterne(row_);
    return i >= 0 ? stock_->ligne(i).formule : QString();
  }
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return QString();
  const ExtraCellule* x = stock_->extra(i, j);
  return x ? x->formule : QString();
}

void Grille::setFormula(const QString& f) {
  const Portee p = porteeCourante();
  if (!p.valide) return;
  // A whole column keeps one formula on the column record instead of one per cell, and a whole row
  // does likewise. A block, or the whole grid, is written cell by cell.
  if (p.toutesLignes && !p.toutesColonnes) {
    for (int j = p.j0; j <= p.j1; ++j) stock_->colonne(j).formule = f;
  } else if (p.toutesColonnes && !p.toutesLignes) {
    for (int i = p.i0; i <= p.i1; ++i) stock_->ligne(i).formule = f;
  } else {
    pourCellules(p, [&](int i, int j) { pourExtra(*stock_, i, j, [&](ExtraCellule& x) { x.formule = f; }); });
  }
  // Asked again from the store, because removing one formula does not tell whether others remain.
  aFormules_ = stock_->aFormules();
  // The cells still hold the last results, so taking a formula away empties the whole range.
  if (f.isEmpty()) pourCellules(p, [&](int i, int j) { ecrireContenu(i, j, {}); });
  formulesSales_ = aFormules_;
  toutChange();
}

QPixmap Grille::TypePictPicture() const {
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return QPixmap();
  const ExtraCellule* x = stock_->extra(i, j);
  return x ? x->image : QPixmap();
}

void Grille::setTypePictPicture(const QPixmap& img) {
  pourCellules(porteeCourante(), [&](int i, int j) {
    pourExtra(*stock_, i, j, [&](ExtraCellule& x) { x.image = img; });
    cellulesChangees(i, j, i, j);
  });
}

// With dataOnly the text and the picture go, while format, tag, note and formula stay; otherwise
// the store erases the cell. A formula kept this way fills its cell again at the next read, as the
// change marks formulas stale.
void Grille::ClearRange(int col, int row, int col2, int row2, bool dataOnly) {
  const Portee p = porteeDe(col, row, col2, row2);
  if (!p.valide) return;
  pourCellules(p, [&](int i, int j) {
    if (dataOnly) {
      const Cellule& c = stock_->cellule(i, j);
      if (!c.texte.isEmpty()) stock_->ecrire(i, j, {});
      if (const ExtraCellule* x = stock_->extra(i, j); x && !x->image.isNull())
        pourExtra(*stock_, i, j, [](ExtraCellule& e) { e.image = QPixmap(); });
    } else {
      stock_->effacer(i, j, false);
    }
  });
  if (!dataOnly) aFormules_ = stock_->aFormules();
  // One refresh for the whole range, sent after the loop, instead of one per cell.
  cellulesChangees(p.i0, p.j0, p.i1, p.j1);
}

void Grille::ClearSelectedCells() {
  if (!terminerPourCommande()) return;
  const auto blocs = blocsSelectionnes();
  // Nothing selected: the active cell is cleared instead.
  if (blocs.empty()) {
    ClearRange(ActiveCol(), ActiveRow(), ActiveCol(), ActiveRow(), true);
    return;
  }
  // Blocks may carry -1 for whole rows or columns, which ClearRange understands as it is.
  for (const auto& b : blocs) ClearRange(b[0], b[1], b[2], b[3], true);
}

// --- Rows and columns

double Grille::RowHeight(int row) const {
  if (row == -1) return stock_->feuille().hauteurligne;
  const int i = ligneInterne(row);
  return i < 0 ? 0 : stock_->hauteur(i);
}

// Row -1 sets the default height and drops the data rows' own heights, -1 in the store meaning
// "follow the default". Header rows keep theirs.
void Grille::setRowHeight(int row, double twips) {
  twips = std::max(0.0, twips);
  if (row == -1) {
    stock_->feuille().hauteurligne = twips;
    for (int i = stock_->nbEntetesLignes(); i < stock_->nbLignes(); ++i) stock_->ligne(i).hauteur = -1;
    taillesChangees();
    return;
  }
  const int i = ligneInterne(row);
  if (i < 0) return;
  stock_->ligne(i).hauteur = twips;
  // Header rows are not sections of the views, and with redraw off the views wait, so both cases
  // take the general path.
  if (!redraw_ || i < stock_->nbEntetesLignes()) {
    taillesChangees();
    return;
  }
  // Marks the size changes that follow as the grid's own while the views carry them out.
  synchro_ = true;
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
    if (v) v->setRowHeight(i - stock_->nbEntetesLignes(), px(twips));
  synchro_ = false;
  // A frozen row that changes height changes the height of the pane above the main view, which
  // must then be placed again.
  if (row <= RowsFrozen() || AutoSize()) placerFigees();
}

double Grille::ColWidth(int col) const {
  if (col == -1) return stock_->feuille().largeurcolonne;
  const int j = colonneInterne(col);
  return j < 0 ? 0 : stock_->largeur(j);
}

// Works like setRowHeight: -1 sets the default width and clears the data columns' own, and header
// columns go through the general path.
void Grille::setColWidth(int col, double twips) {
  twips = std::max(0.0, twips);
  if (col == -1) {
    stock_->feuille().largeurcolonne = twips;
    for (int j = stock_->nbEntetesColonnes(); j < stock_->nbColonnes(); ++j) stock_->colonne(j).largeur = -1;
    taillesChangees();
    return;
  }
  const int j = colonneInterne(col);
  if (j < 0) return;
  stock_->colonne(j).largeur = twips;
  // Past this point the change touches one data column, so one call per view replaces a full
  // synchronisation.
  if (!redraw_ || j < stock_->nbEntetesColonnes()) {
    taillesChangees();
    return;
  }
  synchro_ = true;
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
    if (v) v->setColumnWidth(j - stock_->nbEntetesColonnes(), px(twips));
  synchro_ = false;
  if (col <= ColsFrozen() || AutoSize()) placerFigees();
}

double Grille::MaxTextRowHeight(int row) const {
  const int i = ligneInterne(row);
  if (i < 0) return 0;
  // Results of stale formulas must be written first, or old text would be measured.
  const_cast<Grille*>(this)->recalculerSiBesoin();
  int h = 0;
  // The headers and the hidden columns take part in the maximum; the result goes from pixels back
  // to twips, 15 to one.
  for (int j = 0; j < stock_->nbColonnes(); ++j) h = std::max(h, peintre_->hauteurTexte(i, j));
  return h * 15.0;
}

double Grille::MaxTextColWidth(int col) const {
  const int j = colonneInterne(col);
  if (j < 0) return 0;
  const_cast<Grille*>(this)->recalculerSiBesoin();
  int l = 0;
  // Walks every row, headers included, so the cost grows with the grid.
  for (int i = 0; i < stock_->nbLignes(); ++i) l = std::max(l, peintre_->largeurTexte(i, j));
  return l * 15.0;
}

bool Grille::RowHidden() const {
  const int i = ligneInterne(row_);
  return i >= 0 && stock_->ligne(i).cachee;
}

void Grille::setRowHidden(bool b) {
  // Column 1 only completes the address: the setting belongs to the row.
  const Portee p = blockmode_ ? porteeDe(1, row_, 1, row2_) : porteeDe(1, row_, 1, row_);
  if (!p.valide) return;
  const int h = stock_->nbEntetesLignes();
  for (int i = p.i0; i <= p.i1; ++i) {
    if (stock_->ligne(i).cachee == b) continue;
    stock_->ligne(i).cachee = b;
    // A data row on screen is hidden directly in each view, which spares a full synchronisation.
    // Header rows, or a grid with redraw off, are left to taillesChangees after the loop.
    if (redraw_ && i >= h) {
      synchro_ = true;
      for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
        if (v) v->setRowHidden(i - h, b);
      synchro_ = false;
    } else {
      taillesAJour_ = false;
    }
  }
  // The flag is already false when an earlier size change is still waiting, and the full path then
  // covers that one too.
  if (!taillesAJour_) taillesChangees();
  else if (AutoSize() || RowsFrozen() > 0) placerFigees();
}

bool Grille::ColHidden() const {
  const int j = colonneInterne(col_);
  return j >= 0 && stock_->colonne(j).cachee;
}

void Grille::setColHidden(bool b) {
  // Through the header row, which every grid has: a grid without rows hides its columns too.
  const Portee p = blockmode_ ? porteeDe(col_, 0, col2_, 0) : porteeDe(col_, 0, col_, 0);
  if (!p.valide) return;
  // The store is written for the whole range first, so the views are synchronised once however
  // many columns change.
  for (int j = p.j0; j <= p.j1; ++j) stock_->colonne(j).cachee = b;
  taillesChangees();
}

bool Grille::RowPageBreak() const {
  const int i = ligneInterne(row_);
  return i >= 0 && stock_->ligne(i).sautdepage;
}

void Grille::setRowPageBreak(bool b) {
  const Portee p = blockmode_ ? porteeDe(1, row_, 1, row2_) : porteeDe(1, row_, 1, row_);
  if (!p.valide) return;
  for (int i = p.i0; i <= p.i1; ++i) stock_->ligne(i).sautdepage = b;
}

QString Grille::ColUserData(int col) const {
  const int j = colonneInterne(col);
  return j >= 0 ? stock_->colonne(j).donnee : QString();
}

void Grille::setColUserData(int col, const QString& v) {
  const int j = colonneInterne(col);
  if (j >= 0) stock_->colonne(j).donnee = v;
}

int Grille::ColMerge() const {
  const int j = colonneInterne(col_);
  return j >= 0 ? stock_->colonne(j).fusion : 0;
}

void Grille::setColMerge(int m) {
  const Portee p = blockmode_ ? porteeDe(col_, 1, col2_, 1) : porteeDe(col_, 1, col_, 1);
  if (!p.valide) return;
  // Row 1 above is only there to complete the address; the merge setting is one per column.
  for (int j = p.j0; j <= p.j1; ++j) stock_->colonne(j).fusion = int8_t(m);
  toutChange();
}

int Grille::UserResize() const { return stock_->feuille().redimensionnement; }

void Grille::setUserResize(int m) {
  // Bit 1 lets the user resize columns and bit 2 rows, so 3 frees both; synchroniserVue applies
  // it.
  stock_->feuille().redimensionnement = m;
  reglagesChanges();
}

int Grille::UserResizeCol() const {
  const int j = colonneInterne(col_);
  return j >= 0 ? stock_->colonne(j).redim : 0;
}

void Grille::setUserResizeCol(int m) {
  const Portee p = blockmode_ ? porteeDe(col_, 1, col2_, 1) : porteeDe(col_, 1, col_, 1);
  if (!p.valide) return;
  // 0 follows the sheet's setting, 1 makes the column resizable and other values fix its width.
  for (int j = p.j0; j <= p.j1; ++j) stock_->colonne(j).redim = int8_t(m);
  reglagesChanges();
}

int Grille::UserResizeRow() const {
  const int i = ligneInterne(row_);
  return i >= 0 ? stock_->ligne(i).redim : 0;
}

void Grille::setUserResizeRow(int m) {
  const Portee p = blockmode_ ? porteeDe(1, row_, 1, row2_) : porteeDe(1, row_, 1, row_);
  if (!p.valide) return;
  // Same values as for a column: 0 follows the sheet, 1 frees the row, others fix it.
  for (int i = p.i0; i <= p.i1; ++i) stock_->ligne(i).redim = int8_t(m);
  reglagesChanges();
}

// --- Geometry in twips

double Grille::Left() const { return x() * 15.0; }
// px does not go below 0, so a negative position places the grid at 0.
void Grille::setLeft(double t) { move(px(t), y()); }
double Grille::Top() const { return y() * 15.0; }
void Grille::setTop(double t) { move(x(), px(t)); }
double Grille::Width() const { return width() * 15.0; }
void Grille::setWidth(double t) { resize(px(t), height()); }
double Grille::Height() const { return height() * 15.0; }
void Grille::setHeight(double t) { resize(width(), px(t)); }

// --- Formulas

void Grille::recalculerSiBesoin() {
  // Writes only raise the flag, so a long run of them costs one recalculation, at the first read
  // that follows.
  if (formulesSales_) Recalc();
}

// Computes each formula once, whatever the order of the cells, by following references as they are
// met. If A1 is "=B1*2" and B1 is "=3", reading A1 computes B1 first, and the loop later finds B1
// done.
void Grille::Recalc() {
  if (!aFormules_) {
    formulesSales_ = false;
    return;
  }
  const int h = stock_->nbEntetesLignes(), k = stock_->nbEntetesColonnes();
  const int n = MaxRows(), m = MaxCols();
  // 0 not yet, 1 under way (a loop), 2 done, 3 in error.
  std::vector<uint8_t> etat(size_t(n) * size_t(m), 0);
  std::function<std::optional<double>(int, int)> lire = [&](int col, int row) -> std::optional<double> {
    // A reference outside the data area reads as 0, like an empty cell, and is not an error.
    if (col < 1 || col > m || row < 1 || row > n) return 0.0;
    const int i = h + row - 1, j = k + col - 1;
    const Cellule& c = stock_->cellule(i, j);
    const QString f = stock_->formuleDe(i, j);
    if (f.isEmpty()) {
      double v = 0;
      // Text that is not a number counts as 0.
      return valeurNumerique({c.texte, c.valeur}, stock_->formatCellule(i, j), v) ? v : 0.0;
    }
    // One slot per data cell, row after row: with 5 columns, column 3 of row 2 is slot 7. The
    // vector is not resized, so the reference stays good through the nested calls.
    uint8_t& e = etat[size_t(row - 1) * size_t(m) + size_t(col - 1)];
    // Meeting a cell that is still under way means its formula depends on itself. The failure
    // passes to every formula that refers to it.
    if (e == 1 || e == 3) return std::nullopt;
    if (e == 2) return stock_->cellule(i, j).valeur;
    // Must be set before evaluating, or a loop would call itself without end.
    e = 1;
    const std::optional<double> v = formules::evaluer(f, col, row, lire);
    // A formula in error empties its cell, so no earlier result stays on show.
    ecrireContenu(i, j, v ? contenuDepuisNombre(*v, stock_->formatCellule(i, j)) : Contenu{});
    e = v ? 2 : 3;
    return v;
  };
  for (int row = 1; row <= n; ++row)
    for (int col = 1; col <= m; ++col)
      if (!stock_->formuleDe(h + row - 1, k + col - 1).isEmpty()) lire(col, row);
  // Cleared last, because each result written above has raised the flag again through
  // cellulesChangees.
  formulesSales_ = false;
}

// --- Keeping the views in step

void Grille::remplacerStock(const StockCellules& s) {
  // The new content is copied into the existing store, because the model, the delegate and the
  // painter were built on that very object.
  modele_->beginResetModel();
  *stock_ = s;
  peintre_->oublierPolices();
  modele_->endResetModel();
  // Asked before the calls below, which read aFormules_ to decide whether results are stale.
  aFormules_ = stock_->aFormules();
  formulesSales_ = aFormules_;
  structureChangee();
  toutChange();
}

// Rows came or went through the model: the views moved their sections with
// them, so only what depends on the count follows.
void Grille::lignesChangees() {
  // The extent matters to formulas: a reference to a row beyond the end reads as 0, and changes
  // when that row appears or goes.
  if (aFormules_) formulesSales_ = true;
  if (!redraw_) {
    // The work is put off until setReDraw(true), which runs synchroniser.
    taillesAJour_ = false;
    return;
  }
  placerFigees();
  ajusterTailleAuto();
}

void Grille::structureChangee() {
  structureAJour_ = false;
  // A new structure implies new sizes, so the rest of the work is shared with taillesChangees.
  taillesChangees();
}

void Grille::taillesChangees() {
  taillesAJour_ = false;
  if (aFormules_) formulesSales_ = true;
  // synchroniser does not repaint the headers itself; with redraw off, entetesSales_ asks
  // setReDraw to do so.
  if (redraw_) synchroniser();
  else entetesSales_ = true;
}

void Grille::reglagesChanges() {
  // Settings do not enter into cell values, so formulas stay valid here, unlike after a size or
  // structure change.
  vueAJour_ = false;
  if (redraw_) synchroniser();
  else entetesSales_ = true;
}

void Grille::setReDraw(bool b) {
  if (b == redraw_) return;
  redraw_ = b;
  // Only the cells wait: the frame, the scroll bars and unchanged headers would
  // just be painted again, on every fill of a window that moves between days.
  if (!b) {
    for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
      if (v) v->viewport()->setUpdatesEnabled(false);
    return;
  }
  // Painting is enabled again only once the views match the store and the changes held back are
  // announced, so the first paint shows the final state. redraw_ is already true, which lets
  // nested calls act at once.
  synchroniser();
  // Changes made while redraw was off were not signalled one by one, so the whole grid is
  // announced as changed.
  modele_->signalerTout();
  modele_->publier();
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]}) {
    if (!v) continue;
    v->viewport()->setUpdatesEnabled(true);
    if (entetesSales_) {
      v->horizontalHeader()->viewport()->update();
      v->verticalHeader()->viewport()->update();
    }
  }
  entetesSales_ = false;
}

// Brings the views in line with the store: creates or removes the frozen panes, applies the
// settings to the main view and then to each pane, and places the panes last.
void Grille::synchroniser() {
  synchro_ = true;
  peintre_->setPalette(palette());
  const Feuille& fe = stock_->feuille();
  // Frozen panes exist only while something is frozen.
  const bool haut = fe.lignesfigees > 0, gauche = fe.colonnesfigees > 0;
  // The order is fixed through the class: 0 is the top pane, 1 the left one and 2 the corner,
  // which exists only when both rows and columns are frozen.
  const std::array<bool, 3> voulues{haut, gauche, haut && gauche};
  const std::array<VueGrille::Role, 3> roles{VueGrille::figeeHaut, VueGrille::figeeGauche, VueGrille::figeeCoin};
  for (size_t n = 0; n < 3; ++n) {
    if (voulues[n] && !figees_[n]) {
      figees_[n] = new VueGrille(*this, roles[n], this);
      figees_[n]->show();
    } else if (!voulues[n] && figees_[n]) {
      // Later: this may run inside one of that pane's own events.
      figees_[n]->hide();
      figees_[n]->deleteLater();
      // Forgotten at once, so that no loop over the panes reaches it while its deletion is
      // pending.
      figees_[n] = nullptr;
    }
  }
  synchroniserVue(vue_, true);
  for (VueGrille* f : figees_)
    if (f) synchroniserVue(f, false);
  vueAJour_ = structureAJour_ = taillesAJour_ = true;
  synchro_ = false;
  // Comes after the views are set, because it measures the main view's rows, columns and headers.
  placerFigees();
  ajusterTailleAuto();
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
    if (v) v->viewport()->update();
}

void Grille::synchroniserVue(QTableView* v, bool principale) {
  const Feuille& fe = stock_->feuille();
  const int h = stock_->nbEntetesLignes(), k = stock_->nbEntetesColonnes();
  auto* vv = static_cast<VueGrille*>(v);
  const VueGrille::Role role = vv->role();
  // The top pane is placed below the main view's column header and the left one beside its row
  // header, so each leaves that header out. The corner pane shows both.
  v->horizontalHeader()->setVisible(fe.entetescolonnes && role != VueGrille::figeeHaut);
  v->verticalHeader()->setVisible(fe.enteteslignes && role != VueGrille::figeeGauche);
  if (principale) {
    auto politique = [&](int bit) {
      // Bit 1 stands for the horizontal bar and bit 2 for the vertical one. A missing bit turns
      // the bar off, whatever ascenseurssibesoin says.
      if (!(fe.ascenseurs & bit)) return Qt::ScrollBarAlwaysOff;
      return fe.ascenseurssibesoin ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    v->setHorizontalScrollBarPolicy(politique(1));
    v->setVerticalScrollBarPolicy(politique(2));
  }
  // Beyond the last row and column: the grid's own background.
  QPalette pal = v->viewport()->palette();
  pal.setColor(QPalette::Base, couleurs::versQColor(fe.fondhorsgrille, palette()));
  v->viewport()->setAutoFillBackground(true);
  v->viewport()->setPalette(pal);
  // And beyond the last head of each header, which the style fills with the window's
  // background (a picture or a gradient drawn from the header's own corner).
  for (QHeaderView* e : {v->horizontalHeader(), v->verticalHeader()}) {
    QPalette pe = e->palette();
    pe.setColor(QPalette::Window, pal.color(QPalette::Base));
    e->setPalette(pe);
  }
  v->setTabKeyNavigation(fe.tabulation);
  v->setDragEnabled(fe.glisserdeposer);
  // With dragging off, the view still accepts drops.
  v->setDragDropMode(fe.glisserdeposer ? QAbstractItemView::DragDrop : QAbstractItemView::DropOnly);
  v->setDefaultDropAction(Qt::MoveAction);
  // Sizes, hidden rows and columns.
  const int lignedefaut = px(fe.hauteurligne), colonnedefaut = px(fe.largeurcolonne);
  // The defaults go before the loops, since changing one can resize sections that the loops then
  // set one by one. The comparisons avoid a new layout when nothing changed.
  if (v->verticalHeader()->defaultSectionSize() != lignedefaut) v->verticalHeader()->setDefaultSectionSize(lignedefaut);
  if (v->horizontalHeader()->defaultSectionSize() != colonnedefaut)
    v->horizontalHeader()->setDefaultSectionSize(colonnedefaut);
  for (int j = k; j < stock_->nbColonnes(); ++j) {
    const int c = j - k;
    const Colonne& col = stock_->colonne(j);
    const int l = px(stock_->largeur(j));
    // A hidden column reports a width of 0, which would look like a change each time, so its width
    // waits until it is shown.
    if (v->columnWidth(c) != l && !col.cachee) v->setColumnWidth(c, l);
    if (v->isColumnHidden(c) != col.cachee) v->setColumnHidden(c, col.cachee);
  }
  for (int i = h; i < stock_->nbLignes(); ++i) {
    const int r = i - h;
    const Ligne& li = stock_->ligne(i);
    const int hl = px(stock_->hauteur(i));
    // Same order as for columns: a row about to be shown gets its height before it appears.
    if (!li.cachee && v->rowHeight(r) != hl) v->setRowHeight(r, hl);
    if (v->isRowHidden(r) != li.cachee) v->setRowHidden(r, li.cachee);
  }
  // User resizing of columns and rows.
  auto* eh = v->horizontalHeader();
  const bool colsLibres = fe.redimensionnement & 1, lignesLibres = fe.redimensionnement & 2;
  // Sets the mode of all sections at once, so it must come before the single columns that differ
  // from the sheet.
  eh->setSectionResizeMode(colsLibres ? QHeaderView::Interactive : QHeaderView::Fixed);
  for (int j = k; j < stock_->nbColonnes(); ++j)
    if (stock_->colonne(j).redim)
      eh->setSectionResizeMode(j - k, stock_->colonne(j).redim == 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
  auto* ev = v->verticalHeader();
  ev->setSectionResizeMode(lignesLibres ? QHeaderView::Interactive : QHeaderView::Fixed);
  for (int i = h; i < stock_->nbLignes(); ++i)
    if (stock_->ligne(i).redim)
      ev->setSectionResizeMode(i - h, stock_->ligne(i).redim == 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
  // Spans of the data area; header spans are drawn by the headers.
  v->clearSpans();
  for (const Fusion& f : stock_->fusions()) {
    // Only spans anchored in the data area are given to the view.
    if (f.lig < h || f.col < k) continue;
    // Cuts a span at the end of the grid: 5 rows anchored at store row 8, with 10 rows in the
    // store, become 2.
    const int nl = std::min(f.nblig, stock_->nbLignes() - f.lig), nc = std::min(f.nbcol, stock_->nbColonnes() - f.col);
    if (nl * nc > 1) v->setSpan(f.lig - h, f.col - k, nl, nc);
  }
  vv->rafraichirGeometrie();
}

void Grille::placerFigees() {
  // The corner pane exists only along with the two others, so testing those is enough.
  if (!figees_[0] && !figees_[1]) return;
  const Feuille& fe = stock_->feuille();
  const int h = stock_->nbEntetesLignes(), k = stock_->nbEntetesColonnes();
  int hauteur = 0, largeur = 0;
  // Adds up the visible frozen rows as the main view shows them, and stops at the last row when
  // more are frozen than exist.
  for (int r = 0; r < fe.lignesfigees && h + r < stock_->nbLignes(); ++r)
    if (!stock_->ligne(h + r).cachee) hauteur += vue_->rowHeight(r);
  for (int c = 0; c < fe.colonnesfigees && k + c < stock_->nbColonnes(); ++c)
    if (!stock_->colonne(k + c).cachee) largeur += vue_->columnWidth(c);
  const int cadre = vue_->frameWidth();
  // A header switched off takes no room, whatever height it would have.
  const int hh = vue_->horizontalHeader()->isVisible() ? vue_->horizontalHeader()->height() : 0;
  const int vw = vue_->verticalHeader()->isVisible() ? vue_->verticalHeader()->width() : 0;
  const QRect vp = vue_->viewport()->geometry();
  if (figees_[0]) {
    // Starts at the frame, under the column header, and spans the row header as well. With a frame
    // of 1, headers of 20 and 30, a viewport 300 wide and two rows of 20, it is at 1, 21 and
    // measures 330 by 40. The height stops at the viewport's, which leaves the scroll bar free.
    figees_[0]->setGeometry(cadre, cadre + hh, vw + vp.width(), std::min(hauteur, vp.height()));
    // The top pane follows the main view sideways only; its rows stay put. The left pane below
    // does the reverse.
    figees_[0]->horizontalScrollBar()->setValue(vue_->horizontalScrollBar()->value());
    figees_[0]->raise();
  }
  if (figees_[1]) {
    figees_[1]->setGeometry(cadre + vw, cadre, std::min(largeur, vp.width()), hh + vp.height());
    figees_[1]->verticalScrollBar()->setValue(vue_->verticalScrollBar()->value());
    figees_[1]->raise();
  }
  if (figees_[2]) {
    // Raised last, so that it covers the place where the two other panes cross.
    figees_[2]->setGeometry(cadre, cadre, vw + std::min(largeur, vp.width()), hh + std::min(hauteur, vp.height()));
    figees_[2]->raise();
  }
}

void Grille::ajusterTailleAuto() {
  const Feuille& fe = stock_->feuille();
  // Without automatic size the grid keeps the size its window gave it.
  if (!fe.tailleauto) return;
  const int h = stock_->nbEntetesLignes(), k = stock_->nbEntetesColonnes();
  // The headers as set, whether or not the grid is on screen now (windows hide it while they arrange it).
  int hauteur = vue_->horizontalHeader()->isHidden() ? 0 : vue_->horizontalHeader()->sizeHint().height();
  int largeur = vue_->verticalHeader()->isHidden() ? 0 : vue_->verticalHeader()->sizeHint().width();
  // 0: every row; below 0 (more hidden rows than fitted ones): a single row.
  const int nl = fe.lignesvisibles > 0 ? fe.lignesvisibles : (fe.lignesvisibles < 0 ? 1 : MaxRows());
  // Same rule as for rows: 0 takes every column and a negative count a single one.
  const int nc = fe.colonnesvisibles > 0 ? fe.colonnesvisibles : (fe.colonnesvisibles < 0 ? 1 : MaxCols());
  // Rows from the top row shown, skipping the hidden ones; near the end the
  // rows above it make up the count, so that a grid scrolled down keeps the
  // height of nl rows (and, once resized, shows every row that fits).
  int lignesvues = 0;
  const int haut = h + std::max(0, TopRow() - 1);
  for (int i = haut; i < stock_->nbLignes() && lignesvues < nl; ++i)
    if (!stock_->ligne(i).cachee) {
      hauteur += px(stock_->hauteur(i));
      ++lignesvues;
    }
  // With 10 rows, 5 wanted and row 8 on top, rows 8 to 10 give three, and rows 7 and 6 make up the
  // count.
  for (int i = haut - 1; i >= h && lignesvues < nl; --i)
    if (!stock_->ligne(i).cachee) {
      hauteur += px(stock_->hauteur(i));
      ++lignesvues;
    }
  int vues = 0;
  // Columns are counted from the first one shown to the right, with no return to those before it.
  for (int j = k + std::max(0, LeftCol() - 1); j < stock_->nbColonnes() && vues < nc; ++j)
    if (!stock_->colonne(j).cachee) {
      largeur += px(stock_->largeur(j));
      ++vues;
    }
  const int cadre = 2 * vue_->frameWidth();
  // Room for the bar is added when it is permanent, or when fewer columns are wanted than exist
  // and the sheet allows this bar.
  if (vue_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || (nc < MaxCols() && (fe.ascenseurs & 1)))
    hauteur += vue_->horizontalScrollBar()->sizeHint().height();
  // Hidden rows need no scrolling, so the rows fitted are compared with the visible ones alone.
  int montrables = 0;
  for (int i = h; i < stock_->nbLignes(); ++i)
    if (!stock_->ligne(i).cachee) ++montrables;
  if (vue_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || (lignesvues < montrables && (fe.ascenseurs & 2)))
    largeur += vue_->verticalScrollBar()->sizeHint().width();
  // Leads to resizeEvent when the size differs, which places the panes again but does not come
  // back here, so there is no loop.
  resize(largeur + cadre, hauteur + cadre);
}

void Grille::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The main view is sized first, because the panes are placed from its viewport.
  vue_->setGeometry(rect());
  placerFigees();
}

void Grille::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) {
    // The painter has its own palette and must be given the new one before the repaint.
    peintre_->setPalette(palette());
    update();
  }
}

// True when the focus is on the grid or on a widget inside it, an open editor for instance. False
// when no widget of the application has the focus.
bool Grille::afficheActive() const {
  QWidget* f = QApplication::focusWidget();
  return f && Grille::de(f) == this;
}
