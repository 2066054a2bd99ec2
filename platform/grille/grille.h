#pragma once
// Grille: the spreadsheet grid of every window.
//
// Addressing
//   Data rows and columns count from 1 (1..MaxRows, 1..MaxCols). Row 0 is the
//   column-header row and column 0 the row-header column. A grid with several
//   header rows (ColHeaderRows) addresses header row k, counted from 0, as row
//   -1000 + k, so row 0 and row -1000 are the same first header row; header
//   columns likewise (RowHeaderCols, columns -1000 + k). -1 stands for all
//   data rows or all data columns (headers are only reached by their own
//   numbers). An address outside the grid is ignored. A header cell without
//   text shows the column's letter (row 0) or the row's number (column 0).
//
// The current cell
//   Every property without a cell argument (Text, Value, CellType, BackColor,
//   FontBold, Lock, CellTag ...) reads or writes the current cell (Col, Row),
//   or, while BlockMode is true, the rectangle Col..Col2 by Row..Row2. A write
//   with Col or Row -1 sets the whole column, row or sheet, and rows added
//   later take it; a read then answers for that level. The active cell
//   (ActiveCol, ActiveRow) is the one with the keyboard focus; it is a
//   different thing: ActionActiveCell() makes the current cell active.
//
// Sizes and colours
//   Widths, heights and positions are in twips, read and written as stored
//   (15 twips = 1 pixel); Left/Top/Width/Height are the grid's own, in its
//   parent. Colours are Windows values 0x00BBGGRR kept as written; values
//   with the top bit set are system colours drawn from the palette
//   (couleurs.h); couleurs::aucune gives a cell back the colours of its row,
//   column, alternating rows or sheet.
//
// Rows and columns
//   InsertRows/DeleteRows (and the Cols pair) move rows inside the grid and
//   leave MaxRows as it is: rows pushed past the end are lost, blank rows
//   fill in at the end; the caller changes MaxRows. Sort reorders rows
//   through the model, with their height and hidden flag; row-header cells
//   stay in place.
//
// Painting and events
//   setReDraw(false) holds every repaint and view update until
//   setReDraw(true). Events are signals named as the control's events;
//   KeyDown and KeyPress pass the key by reference (set it to 0 to swallow
//   it; codes and shift states of platform/ui/clavier.h; KeyPress hears
//   printable characters, Backspace, Enter and Esc, but no Esc in an open
//   editor, which gives the typing up), LeaveCell a cancel
//   flag. Mouse positions are in twips from the grid's top-left. Events
//   answer what the user does; writing through this interface raises none.
//
// Everything the grid holds is in its store (stock()), from which layouts,
// printing and exports work.
#include <QCursor>
#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/reglagesimpression.h"
#include "platform/grille/stockcellules.h"

class QAbstractItemView;
class QHeaderView;
class QItemSelectionModel;
class QMimeData;
class QMouseEvent;
class QKeyEvent;
class QTableView;
class ModeleGrille;
class DelegueGrille;
class PeintreCellules;
class VueGrille;
class EnteteGrille;

class Grille : public QWidget {
  Q_OBJECT
 public:
  explicit Grille(QWidget* parent = nullptr);
  ~Grille() override;

  // The grid that a widget belongs to (a focused editor, a header ...), or nullptr.
  static Grille* de(QWidget* w);

  // --- Extent
  int MaxRows() const;
  void setMaxRows(int n);
  int MaxCols() const;
  void setMaxCols(int n);
  int ColHeaderRows() const;
  void setColHeaderRows(int n);
  int RowHeaderCols() const;
  void setRowHeaderCols(int n);

  // --- Current cell or block
  int Col() const { return col_; }
  void setCol(int c) { col_ = c; }
  int Row() const { return row_; }
  void setRow(int r) { row_ = r; }
  int Col2() const { return col2_; }
  void setCol2(int c) { col2_ = c; }
  int Row2() const { return row2_; }
  void setRow2(int r) { row2_ = r; }
  bool BlockMode() const { return blockmode_; }
  void setBlockMode(bool b) { blockmode_ = b; }

  // --- Active cell and selection
  int ActiveCol() const;
  int ActiveRow() const;
  void SetActiveCell(int col, int row);
  void ActionActiveCell();
  // A block is selected when more than the active cell is.
  bool IsBlockSelected() const;
  // Corners of the first selected block; -1 for whole columns (rows) or rows (columns).
  int SelBlockCol() const;
  int SelBlockRow() const;
  int SelBlockCol2() const;
  int SelBlockRow2() const;
  int SelectionCount() const;
  bool GetSelection(int index, int& col, int& row, int& col2, int& row2) const;
  void SetSelection(int col, int row, int col2, int row2);
  // The block added to the selection; what was selected stays.
  void AddSelection(int col, int row, int col2, int row2);
  void ClearSelection();
  // The cell at a point of the grid (twips, from the grid's top-left); 0, 0 off the cells.
  void GetCellFromScreenCoord(int& col, int& row, double x, double y) const;
  int TopRow() const;
  void setTopRow(int r);
  int LeftCol() const;
  void setLeftCol(int c);
  bool EditMode() const;
  void setEditMode(bool b);
  // Ends the open edit for a command (a button, a menu, a shortcut, a save, a
  // closing): the text goes in as Enter would put it, with the cell's checks
  // and the window's rule and its Change, but no key reaches the window and
  // nothing moves: no LeaveCell or Advance, the active cell and the
  // selected block stay as they were, for the command to act on.
  // False, and the command must not run, when the text was refused: by the
  // window's rule, the editor then stays open with the text typed and the
  // rule's message is said at each command asked; by the cell's own check (a
  // date, a number), the cell keeps its value as after Enter. True when no edit
  // was open or the text went in.
  bool validerEdition();
  // Every character meets KeyPress once, as it enters the editor, however it
  // comes: typed, pasted (the editor's menu, Ctrl+V, Shift+Insert, a middle
  // click), dropped, or committed by an input method (dead keys, compose); a
  // character KeyPress changes goes in changed. A text that comes without keys
  // stops at the first character KeyPress refuses or absorbs: the characters
  // before it are in, the caret after them, nothing selected, the editor open.
  // A character whose handler moves on (the active cell, the keyboard, the end
  // of the edit, or a step asked with apresCaractere) ends the insertion after
  // it. Undo and redo bring back a text already heard, and are not heard again.
  // The window's own rule for a text the user gives a cell, typed or pasted:
  // the French refusal to show, or empty when the cell takes it. A typed text
  // refused stays in the cell's editor, nothing selected, the caret at the end;
  // Esc there gives the cell's value back. A text pasted into cells without an
  // editor is left out and said with the paste's other refusals.
  using ControleSaisie = std::function<QString(int col, int row, const QString& texte)>;
  void setControleSaisie(ControleSaisie c) { controle_ = std::move(c); }
  // The box in which the keys hear a refusal of that rule: its title and its icon (ui::style),
  // by the refusal's words. Unless told, « BRALO-II » and the critical icon.
  struct BoiteControle {
    QString titre;
    int style = 0;
  };
  using PresentationControle = std::function<BoiteControle(const QString& refus)>;
  void setPresentationControle(PresentationControle p) { presentation_ = std::move(p); }
  // While the window's rule judges a text: true when the cell's editor gives it (typed, or
  // pasted into the open editor), false when it enters without one (a paste on closed cells,
  // a drop, an import), so that a refusal's words may say which.
  bool controleParEditeur() const { return controleparediteur_; }
  // The cells that hold a team's or a person's name: a space of Unicode (a no-break, thin or
  // ideographic one: editeurscellule::espace) that enters one, typed or pasted, goes in as a
  // blank, so that the name looks and compares as the one typed with a blank. KeyPress hears
  // the blank.
  using CelluleNom = std::function<bool(int col, int row)>;
  void setCellulesNom(CelluleNom c) { nom_ = std::move(c); }
  bool celluleNom(int col, int row) const { return nom_ && nom_(col, row); }
  // A text from another file (a workbook's cell) as cell (col, row) takes it, by the rule of
  // a paste's field: a one-line cell's text ends at its first line break, a several-lines
  // cell takes it whole, cut at its length.
  QString texteImporte(int col, int row, const QString& texte) const;
  // The cells that a paste or an import left out: the first text refused (as it came, before
  // any shaping), its refusal, whether the window's rule gave it, how many.
  struct Refus {
    QString texte, motif;
    bool duControle = false;
    int nombre = 0;
    void ajouter(const QString& t, const QString& m, bool controle) {
      if (nombre++ == 0) {
        texte = t;
        motif = m;
        duControle = controle;
      }
    }
  };
  // The one road of a field that a paste or an import brings into cell (col, row): shaped as
  // texteImporte shapes it (what prints, a name cell's blanks, the case, the first line, the
  // length), then the cell's own check by its kind, then the window's rule. Taken, it is
  // written (`nombre`, a workbook's number, keeps its own value when the cell shows it as it
  // came) and Change is raised when the cell changed; refused, the cell stays as it was and
  // `refus` counts it. A locked cell of a protected grid is left as it is. True when taken.
  bool apporter(int col, int row, const QString& texte, const double* nombre, Refus& refus);
  // An import fills the grid between these two: meanwhile importEnCours() tells the handlers
  // of Change that the cells come from a file, and the warnings they would show per cell are
  // given to avertirImport; terminerImport answers them, each once, in their order.
  void commencerImport() {
    importEnCours_ = true;
    avertissements_.clear();
  }
  QStringList terminerImport() {
    importEnCours_ = false;
    return std::exchange(avertissements_, {});
  }
  bool importEnCours() const { return importEnCours_; }
  void avertirImport(const QString& texte) {
    if (!avertissements_.contains(texte)) avertissements_ << texte;
  }
  // The layout of another grid (a grid file's): column widths, row heights, the header texts it has, the
  // sheet's colours and each cell's look (colours, font, alignment, borders) where both grids
  // have the cell. The row count, the data and what each cell takes (its kind, its bounds, its
  // items, its length and case, its lock) stay this grid's.
  void prendreDisposition(const StockCellules& s);
  // An editor holds a text that rule refused: its Esc is the editor's, not the window's.
  bool saisieRetenue() const;
  // From a KeyPress handler: `suite` runs once the character has been dealt with (in the
  // editor, or refused), where a key's next step goes (a move to the next cell); a character
  // that comes without its key and asks for it ends its insertion after it. Outside a
  // KeyPress, `suite` runs at once.
  void apresCaractere(std::function<void()> suite);

  // --- Content
  QString Text() const;
  void setText(const QString& t);
  // Unformatted: "1234.5" for numbers, 0/1 for boxes, the item index of lists.
  QString Value() const;
  void setValue(const QString& v);
  void setValue(double v);
  // Whether the cell holds text, and the text.
  bool GetText(int col, int row, QString& texte) const;
  QString GetText(int col, int row) const;
  void SetText(int col, int row, const QString& texte);
  void SetText(int col, int row, double nombre);
  // The current block as TAB-separated text, rows on lines; writing fills it from the top-left.
  QString Clip() const;
  void setClip(const QString& t);
  QString CellTag() const;
  void setCellTag(const QString& t);
  QString CellNote() const;
  void setCellNote(const QString& t);
  QString Formula() const;
  void setFormula(const QString& f);
  QPixmap TypePictPicture() const;
  void setTypePictPicture(const QPixmap& p);
  // Empties a range (-1: all): its texts, values and pictures; with dataOnly its formats, notes, tags and formulas stay.
  void ClearRange(int col, int row, int col2, int row2, bool dataOnly);
  // Empties the selected cells (or the active one), formats kept.
  void ClearSelectedCells();

  // --- Cell type and its settings (current cells)
  int CellType() const;
  void setCellType(int t);  // a new type starts with that type's defaults
  int TypeHAlign() const;
  void setTypeHAlign(int a);
  int TypeVAlign() const;
  void setTypeVAlign(int a);
  int TypeTextOrient() const;
  void setTypeTextOrient(int o);
  bool TypeEditMultiLine() const;
  void setTypeEditMultiLine(bool b);
  int TypeMaxEditLen() const;
  void setTypeMaxEditLen(int n);
  int TypeEditCharCase() const;
  void setTypeEditCharCase(int c);
  int TypeNumberDecPlaces() const;
  void setTypeNumberDecPlaces(int n);
  bool TypeNumberShowSep() const;
  void setTypeNumberShowSep(bool b);
  QString TypeNumberDecimal() const;
  void setTypeNumberDecimal(const QString& s);
  QString TypeNumberSeparator() const;
  void setTypeNumberSeparator(const QString& s);
  // The smallest and largest number the user may type; a number outside is refused.
  double TypeNumberMin() const;
  void setTypeNumberMin(double v);
  double TypeNumberMax() const;
  void setTypeNumberMax(double v);
  bool TypeNegRed() const;
  void setTypeNegRed(bool b);
  QString TypeCurrencySymbol() const;
  void setTypeCurrencySymbol(const QString& s);
  bool TypeCurrencyShowSymbol() const;
  void setTypeCurrencyShowSymbol(bool b);
  bool TypeDateCentury() const;
  void setTypeDateCentury(bool b);
  int TypeDateFormat() const;
  void setTypeDateFormat(int ordre);
  int TypeDateSeparator() const;  // character code
  void setTypeDateSeparator(int code);
  // The earliest and latest date the user may type, DDMMYYYY; a date outside is refused.
  QString TypeDateMin() const;
  void setTypeDateMin(const QString& d);
  QString TypeDateMax() const;
  void setTypeDateMax(const QString& d);
  bool TypeTime24Hour() const;
  void setTypeTime24Hour(bool b);
  bool TypeTimeSeconds() const;
  void setTypeTimeSeconds(bool b);
  int TypeTimeSeparator() const;
  void setTypeTimeSeparator(int code);
  QString TypeTimeMin() const;
  void setTypeTimeMin(const QString& t);
  QString TypeTimeMax() const;
  void setTypeTimeMax(const QString& t);
  bool TypeSpin() const;
  void setTypeSpin(bool b);
  // Drop-down list: items separated by TAB; the item index (and its text) for reading one by one.
  QString TypeComboBoxList() const;
  void setTypeComboBoxList(const QString& elements);
  void TypeComboBoxClear();
  int TypeComboBoxCount() const;
  int TypeComboBoxIndex() const { return indexliste_; }
  void setTypeComboBoxIndex(int i) { indexliste_ = i; }
  QString TypeComboBoxString() const;
  bool TypeComboBoxEditable() const;
  void setTypeComboBoxEditable(bool b);
  int TypeComboBoxWidth() const;
  void setTypeComboBoxWidth(int mode);
  int TypeComboBoxCurSel() const;
  void setTypeComboBoxCurSel(int i);
  QString TypeCheckText() const;
  void setTypeCheckText(const QString& t);
  int TypeCheckTextAlign() const;  // 0 left of the box, 1 right
  void setTypeCheckTextAlign(int a);
  QString TypeButtonText() const;
  void setTypeButtonText(const QString& t);
  bool TypePictCenter() const;
  void setTypePictCenter(bool b);
  bool TypePictStretch() const;
  void setTypePictStretch(bool b);
  bool TypePictMaintainScale() const;
  void setTypePictMaintainScale(bool b);

  // --- Look of the current cells
  uint32_t BackColor() const;
  void setBackColor(uint32_t c);
  uint32_t ForeColor() const;
  void setForeColor(uint32_t c);
  QString FontName() const;
  void setFontName(const QString& n);
  double FontSize() const;
  void setFontSize(double points);
  bool FontBold() const;
  void setFontBold(bool b);
  bool FontItalic() const;
  void setFontItalic(bool b);
  bool FontUnderline() const;
  void setFontUnderline(bool b);
  bool FontStrikethru() const;
  void setFontStrikethru(bool b);
  bool Lock() const;
  void setLock(bool b);
  // Borders of a range (-1: all): sides 1 left, 2 right, 4 top, 8 bottom, 16 outline; style 0 none, 1 solid.
  void SetCellBorder(int col, int row, int col2, int row2, int cotes, uint32_t couleur, int style);
  // Sides of the current cell that have a border, as the same codes (15 all four).
  int CellBorderType() const;
  uint32_t CellBorderColor(int cote) const;
  int CellBorderStyle(int cote) const;

  // --- Rows and columns
  double RowHeight(int row) const;
  void setRowHeight(int row, double twips);
  double ColWidth(int col) const;
  void setColWidth(int col, double twips);
  // Extent of the tallest text of a row and of the widest text of a column, in twips.
  double MaxTextRowHeight(int row) const;
  double MaxTextColWidth(int col) const;
  // Hidden flag of the current row (rows Row..Row2 in block mode) and column.
  bool RowHidden() const;
  void setRowHidden(bool b);
  bool ColHidden() const;
  void setColHidden(bool b);
  bool RowPageBreak() const;
  void setRowPageBreak(bool b);
  QString ColUserData(int col) const;
  void setColUserData(int col, const QString& v);
  // Merge of equal neighbouring data of the current column: 0 off, 1 on.
  int ColMerge() const;
  void setColMerge(int m);
  // User resizing: of the sheet 0 none, 1 columns, 2 rows, 3 both; of the current columns and rows 0 as the sheet, 1 allowed, 2 refused.
  int UserResize() const;
  void setUserResize(int m);
  int UserResizeCol() const;
  void setUserResizeCol(int m);
  int UserResizeRow() const;
  void setUserResizeRow(int m);

  // --- Spans
  void AddCellSpan(int col, int row, int nbcols, int nbrows);
  // Whether the cell lies in a span, with its anchor and size.
  bool GetCellSpan(int col, int row, int& ancrecol, int& ancrerow, int& nbcols, int& nbrows) const;
  void RemoveCellSpan(int col, int row);

  // --- Sheet
  int RowsFrozen() const;
  void setRowsFrozen(int n);
  int ColsFrozen() const;
  void setColsFrozen(int n);
  int VisibleRows() const;
  void setVisibleRows(int n);
  int VisibleCols() const;
  void setVisibleCols(int n);
  bool ColHeadersShow() const;
  void setColHeadersShow(bool b);
  bool RowHeadersShow() const;
  void setRowHeadersShow(bool b);
  bool GridShowHoriz() const;
  void setGridShowHoriz(bool b);
  bool GridShowVert() const;
  void setGridShowVert(bool b);
  bool GridSolid() const;
  void setGridSolid(bool b);
  uint32_t GridColor() const;
  void setGridColor(uint32_t c);
  int ScrollBars() const;  // 0 none, 1 horizontal, 2 vertical, 3 both
  void setScrollBars(int s);
  bool ScrollBarExtMode() const;  // shown only when needed
  void setScrollBarExtMode(bool b);
  uint32_t SelBackColor() const;
  void setSelBackColor(uint32_t c);
  uint32_t ShadowColor() const;  // header background
  void setShadowColor(uint32_t c);
  uint32_t ShadowText() const;
  void setShadowText(uint32_t c);
  uint32_t ShadowDark() const;  // header lines
  void setShadowDark(uint32_t c);
  // Even rows background and text, odd rows background and text.
  std::array<uint32_t, 4> OddEvenRowColor() const;
  void SetOddEvenRowColor(uint32_t fondpaires, uint32_t textepaires, uint32_t fondimpaires, uint32_t texteimpaires);
  uint32_t GrayAreaBackColor() const;
  void setGrayAreaBackColor(uint32_t c);
  int BackColorStyle() const;  // 0 cell colours under the grid lines, 1 over them
  void setBackColorStyle(int s);
  bool AutoSize() const;  // the grid sizes itself to VisibleRows and VisibleCols
  void setAutoSize(bool b);
  bool AllowCellOverflow() const;
  void setAllowCellOverflow(bool b);
  bool Protect() const;
  void setProtect(bool b);
  int EditEnterAction() const;  // 0 stay, 2 down, 5 next cell
  void setEditEnterAction(int a);
  bool ProcessTab() const;
  void setProcessTab(bool b);
  bool AllowDragDrop() const;
  void setAllowDragDrop(bool b);
  int UserColAction() const;  // 1: a click on a column header sorts by it
  void setUserColAction(int a);
  int TextTip() const;
  void setTextTip(int m);
  int FormulaRefStyle() const;  // 0 default, 1 A1, 2 R1C1
  void setFormulaRefStyle(int s);
  int ButtonDrawMode() const;  // list arrows: 0 in every cell, 1 in the active cell
  void setButtonDrawMode(int m);
  bool RetainSelBlock() const;
  void setRetainSelBlock(bool b);
  // Day names, month names, OK and cancel texts of the date cells' calendar.
  QStringList CalText() const;
  void setCalText(const QStringList& textes);
  // Pointer over an area: 5 the locked cells (Lock set, whatever Protect),
  // 6 the column headers. CursorType chooses the area that CursorIcon and
  // CursorStyle then set and read; each area keeps its own. Style 0 the icon,
  // 1 the default pointer.
  void setCursorType(int zone) { zonecurseur_ = zone; }
  int CursorType() const { return zonecurseur_; }
  void setCursorIcon(const QString& fichier);  // a picture: it points at its centre
  void setCursorIcon(const QCursor& curseur);  // a pointer read with its hot spot
  void setCursorStyle(int style);
  int CursorStyle() const { return curseurs_.value(zonecurseur_).style; }

  // Where a held row or a drag from elsewhere would land, in place of the
  // view's hover look: within columns col1 to col2 and rows row1 to row2, the
  // cell under the pointer becomes the active cell (in column colactive when
  // given) and, with ligne, columns col1 to col2 of its row are selected.
  // col1 = 0 turns it off.
  struct SurlignageDepot {
    int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    int colactive = 0;
    bool ligne = false;
  };
  void setDropHighlight(const SurlignageDepot& s) { surlignage_ = s; }
  bool surlignageActif() const { return surlignage_.col1 > 0; }
  void marquerDepot(double x, double y);

  // --- Geometry, in twips
  double Left() const;
  void setLeft(double t);
  double Top() const;
  void setTop(double t);
  double Width() const;
  void setWidth(double t);
  double Height() const;
  void setHeight(double t);

  // --- Actions
  void InsertRows(int row, int n);
  void DeleteRows(int row, int n);
  void InsertCols(int col, int n);
  void DeleteCols(int col, int n);
  void ActionInsertRow() { InsertRows(row_, 1); }
  void ActionDeleteRow() { DeleteRows(row_, 1); }
  void ActionInsertCol() { InsertCols(col_, 1); }
  void ActionDeleteCol() { DeleteCols(col_, 1); }
  // Rows row..row2 (-1: all) reordered by up to several keys (column numbers,
  // 0 skipped), each order 1 ascending or 2 descending. Numbers compare as
  // numbers, other texts without case; an empty cell is the lowest value,
  // or, with videsenfin, comes after every filled one in either order.
  void Sort(int col, int row, int col2, int row2, int sortBy, const QVector<int>& cles, const QVector<int>& ordres,
            bool videsenfin = false);
  void Sort(int col, int row, int col2, int row2, int sortBy, int cle, int ordre, bool videsenfin = false);
  void ClipboardCopy();
  void ClipboardCut();
  void ClipboardPaste();
  // The block (col, row)-(col2, row2) and the block of the same size at (destcol, destrow)
  // exchange their cells, contents and cell formats; nothing when either is outside the grid.
  void SwapRange(int col, int row, int col2, int row2, int destcol, int destrow);
  // What a copy takes besides the cells: 1 the column-header rows, 2 the
  // row-header columns; 4 and 8 (the same for a paste) are kept, unused.
  int ClipboardOptions() const { return optionspressepapier_; }
  void setClipboardOptions(int o) { optionspressepapier_ = o; }
  bool ReDraw() const { return redraw_; }
  void setReDraw(bool b);
  void Recalc();

  // The store, for layouts, printing and exports; a layout read back replaces it whole.
  const StockCellules& stock() const { return *stock_; }
  void remplacerStock(const StockCellules& s);
  // The print settings (impressiongrille.h), kept between prints.
  ReglagesImpression& reglagesImpression() { return impression_; }
  const ReglagesImpression& reglagesImpression() const { return impression_; }

  // --- Plumbing of the views (not for window code)
  bool saisir(int col, int row, const QString& texte);
  void actionnerCellule(int col, int row);
  // The list of a list cell opened, as its arrow, Alt+Down and F4 open it: the cell
  // edited in view v and its list shown. False for another cell, or one that takes no typing.
  bool ouvrirListe(QAbstractItemView* v, const QModelIndex& index);
  QString texteBloc(int col, int row, int col2, int row2) const;
  bool deposer(const QMimeData* m, bool copie, int col, int row);
  bool saisieParTouche() const { return saisieParTouche_; }
  // The refusal of the window's rule (setControleSaisie), or empty; `parEditeur` for the text
  // of the cell's editor (controleParEditeur).
  QString refusControle(int col, int row, const QString& texte, bool parEditeur = false) const {
    const QScopedValueRollback<bool> r(controleparediteur_, parEditeur);
    return controle_ ? controle_(col, row, texte) : QString();
  }
  // The box of a refusal of the window's rule, as setPresentationControle gives it; empty when
  // the window gave none.
  BoiteControle boiteControle(const QString& refus) const { return presentation_ ? presentation_(refus) : BoiteControle(); }
  // A key typed in a cell's editor: KeyDown and KeyPress first; true when the window swallowed it.
  // Esc meets KeyDown only: it gives the typing up. Delete, with any modifier, meets
  // neither: the editor's own. `apres`: what KeyPress asked to run after it.
  bool toucheEditeur(QKeyEvent* e, int& caractere, std::function<void()>& apres);
  // Tab (Shift+Tab when not `suivant`) has no cell to go to: the active cell is the last (the
  // first) and no handler of Advance gives one past it.
  bool tabulationSansSuite(bool suivant) const;
  // KeyPress hears `caractere` (0 back when it refused or absorbed it); `apres` takes what its
  // handler asked to run once the character has been dealt with.
  void entendre(int& caractere, std::function<void()>& apres);
  bool afficheActive() const;
  void recalculerSiBesoin();
  bool clicEntete(Qt::Orientation o, int section, int bande, QMouseEvent* e);
  void relacheEntete(QMouseEvent* e);
  void doubleClicEntete(Qt::Orientation o, int section, int bande);
  void survolEntete(EnteteGrille* entete, QMouseEvent* e);
  QTableView* vue() const;

 Q_SIGNALS:
  void Change(int col, int row);
  void KeyDown(int& codetouche, int etat);
  void KeyPress(int& codecaractere);  // the whole code point, past 16 bits for an emoji
  void KeyUp(int& codetouche, int etat);
  void Click(int col, int row);
  void DblClick(int col, int row);
  void RightClick(int genre, int col, int row, int x, int y);
  void MouseDown(int bouton, int etat, double x, double y);
  void MouseUp(int bouton, int etat, double x, double y);
  void MouseMove(int bouton, int etat, double x, double y);
  // Before the active cell moves; newcol/newrow -1 when the focus leaves the grid.
  // While it runs, ActiveCol/ActiveRow answer the cell left, until a handler
  // makes a cell active with SetActiveCell: that one is then the active cell.
  void LeaveCell(int col, int row, int newcol, int newrow, bool& annuler);
  // A click on a column head is about to sort by it; annuler leaves the rows to the window.
  void BeforeUserSort(int col, bool& annuler);
  void AfterUserSort(int col);
  void ButtonClicked(int col, int row, int enfonce);
  void ColWidthChange(int col1, int col2);
  void RowHeightChange(int row1, int row2);
  // The keyboard went past the last (suivant) or the first cell.
  void Advance(bool suivant);
  // The hover text of a cell: the note unless the window gives another.
  void TextTipFetch(int col, int row, QString& texte, bool& montrer);
  void DragOver(double x, double y, const QMimeData* donnees, bool& accepter);
  void DragDrop(double x, double y, const QMimeData* donnees);
  void TopLeftChange(int col, int row);
  void GotFocus();
  void LostFocus();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  friend class VueGrille;
  friend class DelegueGrille;  // the lines pasted into an open one-line editor past its first

  // Internal row (column) of a row (column) number; -1 when outside, -2 for "all".
  int ligneInterne(int row) const;
  int colonneInterne(int col) const;
  int numeroLigne(int i) const;
  int numeroColonne(int j) const;
  struct Portee {
    bool valide = false;
    bool toutesLignes = false, toutesColonnes = false;
    int i0 = 0, i1 = -1, j0 = 0, j1 = -1;
  };
  Portee porteeCourante() const;
  Portee porteeDe(int col, int row, int col2, int row2) const;
  void pourCellules(const Portee& p, const std::function<void(int, int)>& f) const;
  // The format that reads answer: the first current cell's, or its level's.
  const FormatCellule& formatLu() const;
  // r names the change, so that the same change of the same format is made once.
  void modifierFormats(const std::function<void(FormatCellule&)>& m, bool couleurs = false,
                       const TableFormats::Reglage& r = {});
  void ecrireContenu(int i, int j, const Contenu& c);
  void ecrireTexte(int i, int j, const QString& t);
  void cellulesChangees(int i0, int j0, int i1, int j1);
  void toutChange();
  void structureChangee();
  void lignesChangees();
  void taillesChangees();
  void reglagesChanges();
  void synchroniser();
  void synchroniserVue(QTableView* v, bool principale);
  void placerFigees();
  void ajusterTailleAuto();
  void appliquerCurseur();
  void collerTexte(const QString& t, int col, int row);
  // One field of a paste as cell (i, j) (internal numbers) takes it: what prints, its case, its
  // length; a several-lines cell's line breaks as its own.
  QString champColle(int i, int j, const QString& champ) const;
  // The checks of a text entering cell (i, j) by any road but typing (a paste, a drop, an import):
  // the cell's own (a date, a number), then the window's rule. The refusal, or empty;
  // `duControle`, when given, tells whether the window's rule was the one asked last.
  QString refusApport(int i, int j, const QString& texte, bool* duControle = nullptr) const;
  // A text cell edited on several lines.
  static bool plusieursLignes(const FormatCellule& f);
  // The open edit ended before one of the grid's commands; false when its text was refused.
  // A command a key handler runs on a key typed in the editor leaves the edit to that key.
  bool terminerPourCommande();
  void deplacer(bool lignes, bool inserer, int debut, int n);
  void trierLignes(int i0, int i1, int j0, int j1, const QVector<int>& cles, const QVector<int>& ordres, bool videsenfin);
  // `caractere`: the character the window's KeyPress put in place of the typed one, or 0.
  void toucheAppuyee(VueGrille* v, QKeyEvent* e, bool& traitee, int& caractere);
  void toucheRelachee(QKeyEvent* e);
  void finAnnulation();
  void sourisAppuyee(VueGrille* v, QMouseEvent* e, bool& traitee);
  void sourisRelachee(VueGrille* v, QMouseEvent* e);
  void sourisDouble(VueGrille* v, QMouseEvent* e);
  void sourisBouge(VueGrille* v, QMouseEvent* e);
  void curseurCellule(VueGrille* v, const QPoint& p);
  void celluleChangee(const QModelIndex& actuelle, const QModelIndex& precedente);
  void deplacerApresEntree();
  void effacerSelection();
  void focusChange(QWidget* ancien, QWidget* nouveau);
  QPointF enTwips(QWidget* source, const QPointF& p) const;
  void colonneRedimensionnee(int section, int nouvelle);
  void ligneRedimensionnee(int section, int nouvelle);
  std::vector<std::array<int, 4>> blocsSelectionnes() const;
  void selectionner(int col, int row, int col2, int row2, bool remplacer);

  std::unique_ptr<StockCellules> stock_;
  ReglagesImpression impression_;
  std::unique_ptr<PeintreCellules> peintre_;
  ModeleGrille* modele_ = nullptr;
  DelegueGrille* delegue_ = nullptr;
  VueGrille* vue_ = nullptr;
  std::array<VueGrille*, 3> figees_{};  // frozen rows, frozen columns, their corner
  QItemSelectionModel* selection_ = nullptr;

  int col_ = 1, row_ = 1, col2_ = 1, row2_ = 1;
  bool blockmode_ = false;
  bool redraw_ = true;
  bool vueAJour_ = true, structureAJour_ = true, taillesAJour_ = true;
  bool entetesSales_ = false;  // headers to paint again once drawing resumes
  bool formulesSales_ = false, aFormules_ = false;
  bool programme_ = false;     // the program moves the active cell: no LeaveCell
  bool synchro_ = false;       // the views are being set from the store
  bool saisieParTouche_ = false;
  int sortieCol_ = 0, sortieRow_ = 0;  // the cell being left, while LeaveCell runs
  bool enSortie_ = false;
  QModelIndex restaurer_;
  const QKeyEvent* dejaSignalee_ = nullptr;  // the key that opened an editor was told already  // the cell kept when LeaveCell refused the move
  int indexliste_ = 0;
  struct CurseurZone {
    QCursor curseur;
    bool icone = false;
    int style = 1;
    bool montre() const { return style == 0 && icone; }
  };
  int zonecurseur_ = 0;
  QMap<int, CurseurZone> curseurs_;  // by area: 5 locked cells, 6 column headers
  SurlignageDepot surlignage_;
  int dernierTriCol_ = 0, dernierTriOrdre_ = 2;
  int boutonEntete_ = 0;
  int optionspressepapier_ = 0;
  ControleSaisie controle_;
  PresentationControle presentation_;
  mutable bool controleparediteur_ = false;
  CelluleNom nom_;
  bool importEnCours_ = false;
  QStringList avertissements_;
  int ecoute_ = 0;                     // KeyPress is being heard
  std::function<void()> apres_;        // what its handler asked to run after the character
  std::function<void()> apresTouche_;  // the same, for the key the view is handling
};

// Repaints held for a scope: given back when the scope ends, an exception included,
// unless the code gave them back itself.
class RedessinSuspendu {
 public:
  explicit RedessinSuspendu(Grille& g) : g_(g) { g_.setReDraw(false); }
  ~RedessinSuspendu() { g_.setReDraw(true); }
  RedessinSuspendu(const RedessinSuspendu&) = delete;
  RedessinSuspendu& operator=(const RedessinSuspendu&) = delete;

 private:
  Grille& g_;
};
