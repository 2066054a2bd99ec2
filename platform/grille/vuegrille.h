#pragma once
// The table view of a grid. The grid holds one, plus up to three over it for
// frozen rows, frozen columns and their corner; all share the model, the
// selection and the delegate, and hand every user action to the grid.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

class Grille;

class VueGrille : public QTableView {
  Q_OBJECT
 public:
  enum Role { principale, figeeHaut, figeeGauche, figeeCoin };
  VueGrille(Grille& grille, Role role, QWidget* parent);
  Role role() const { return role_; }
  // Headers whose bands changed size: the view lays itself out again.
  void rafraichirGeometrie();
  using QTableView::edit;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  bool enEdition() const { return state() == EditingState; }
  // Tab's move (Shift+Tab's when not `suivant`) from the current cell would go round past the
  // grid's last (first) cell.
  bool auBout(bool suivant);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void currentChanged(const QModelIndex& actuelle, const QModelIndex& precedente) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool viewportEvent(QEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void updateGeometries() override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool externe(const QMimeData* m) const;
  // The move to `apres` goes round past the last cell (the first when not `suivant`).
  bool passeLeBout(bool suivant, const QModelIndex& apres) const;
  // An editor of this pane that it has not closed yet.
  bool editeurdici(QWidget* editeur) const;
  // The editor open on a cell of this pane, or nullptr.
  QWidget* editeurOuvert() const;
  // Something from elsewhere over the grid: the window says whether it takes it.
  bool survolExterne(QDragMoveEvent* e);

  Grille& grille_;
  Role role_;
  // The window's last verdict on something from elsewhere: a refused place takes no drop.
  bool refuse_ = false;
  QWidget* coin_ = nullptr;
  QPointer<QWidget> ferme_;  // the last editor this pane closed
  QPersistentModelIndex appuifleche_;  // the cell whose list arrow the left button went down on
};
