#pragma once
// Draws the cells through the painter and edits them with the editor of their
// type: text with case and length, numbers, dates with a calendar, times,
// drop-down lists. Boxes and buttons answer the mouse without an editor.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class Grille;
class StockCellules;
class PeintreCellules;

class DelegueGrille : public QStyledItemDelegate {
  Q_OBJECT
 public:
  DelegueGrille(Grille& grille, const StockCellules& stock, const PeintreCellules& peintre, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  // The editor was closed by Enter: the grid then moves as its Enter action says.
  bool fermeParEntree() const { return entree_; }
  void oublierEntree() { entree_ = false; }
  // The editor last opened, while it lives.
  QWidget* editeurOuvert() const { return editeur_; }
  // The editor open on a cell now: opened, shown, and not closed by its view since. The
  // view's own state may say otherwise (rows moved above it while it is open).
  QWidget* editeurActif() const {
    return editeur_ && editeur_ != ferme_ && !editeur_->isHidden() ? editeur_.data() : nullptr;
  }
  // The view closes `editeur`: no longer the one open.
  void editeurFerme(QWidget* editeur) { ferme_ = editeur; }
  // Ends the edit in `editeur` where it is, without a key, for a command: the text checked
  // and into the cell, no move after. False when a check refused it (the view then keeps an
  // editor holding a text the window's rule refused); a text refused before is judged and
  // said again, where the focus and the click that follow a refusal take it as told.
  bool terminerSurPlace(QWidget* editeur);
  // While held the editor stays open when it loses the focus (to a message box the check or
  // a key handler shows); holds nest, each true given back by a false.
  void retenirEditeur(bool b) { retenir_ += b ? 1 : -1; }
  // The editor holds a text the window's rule refused, until it goes in or Esc gives it up.
  bool retient(const QWidget* editeur) const { return editeur && garde_ == editeur; }
  bool saisieRetenue() const { return !garde_.isNull(); }
  // An editor's text is being judged at the end of its edit.
  bool enValidation() const { return validation_; }
  // The window's key handlers hear a key typed in the editor.
  bool toucheEnCours() const { return touche_; }
  // `editeur` is the one open and has the keyboard of its window.
  bool ouvertAuClavier(const QWidget* editeur) const;
  // While set, the editor the view opens is for a composition begun on the closed cell: it
  // shows the cell's text as it is until the composition's first letter is heard (`inserer`).
  void ouvrirPourComposition(bool b) { pourComposition_ = b; }

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  // The text of `editeur` checked and into the cell, the editor closed; the
  // grid's move after Enter only when `deplacer` and the text went in.
  bool terminer(QWidget* editeur, bool deplacer);
  // The keyboard back to the editor a box took it from, unless the handler moved it within
  // the window; false when the editor is no longer the one typed in.
  bool rendreClavier(QWidget* editeur);
  // An event sent on to the editor, past this filter.
  void renvoyer(QObject* editeur, QEvent* e);
  // `action` runs while the editor stays open and keeps its typing whoever takes the keyboard
  // (a box, a menu), which comes back to it after; its answer back.
  bool garderPendant(QWidget* editeur, const std::function<bool()>& action);
  // `ecoute` runs the window's key handlers on what enters `editeur`; its answer (swallowed) back.
  bool ecouter(QWidget* editeur, const std::function<bool()>& ecoute);
  // `fin` ends the edit by a key, as a command would: a refused text is judged and said again.
  bool parTouche(const std::function<bool()>& fin);
  // What enters `cible` without a key (a paste, a drop, an input method's commit, a key that
  // types several characters) is heard character by character as typed, and goes in as
  // KeyPress leaves it, at the caret, as one undo step. It stops at the first character
  // KeyPress refuses or absorbs (that one and the rest out, nothing selected), once the editor
  // is no longer the open one with the keyboard, or after a character whose handler asked for
  // a step after it (Grille::apresCaractere). Only as many characters as the length limit
  // leaves room for are heard.
  // What is not printable never goes in as it came. The line breaks are LF, CR, CR LF (one
  // break), U+0085, U+2028 and U+2029: in a one-line editor a line break or a tab ends the
  // line there (a cell copied from a spreadsheet keeps its text, not its trailing break, and
  // the lines after a break go to the rows below: collerSuite); in a several-lines editor a
  // line break is heard as a typed Enter (13) and goes in as a new line.
  // Every other character that is not printable (a control, a format mark such as U+200B,
  // U+00AD or U+FEFF, a private-use or unassigned one, a lone surrogate) is left out silently.
  // Only its start that the room left is worth (editeurscellule::borne) is read, composed first
  // (editeurscellule::compose): « e » + U+0301 is heard as « é ».
  // In a one-line editor, the lines that came after the first (`suite`) go where a closed
  // cell's paste puts them: the edit ended in place, each on its row from the one below. With
  // no row below, the first line stays in the open editor and one message says the rest was
  // not taken.
  void inserer(QWidget* cible, const QString& texte);
  void collerSuite(QWidget* editeur, const QString& suite);
  void remplirEditeur(QWidget* editor, const QModelIndex& index) const;

  Grille& grille_;
  const StockCellules& s_;
  const PeintreCellules& peintre_;
  bool entree_ = false;
  const QEvent* renvoi_ = nullptr;  // the event this filter sends on itself
  int retenir_ = 0;
  bool focusPerdu_ = false;  // the editor lost the focus while it was held
  // Its typing is the window's to judge, or a box took its keyboard: kept until the next key.
  QPointer<QWidget> interrompu_;
  bool refuse_ = false;  // the last commit was refused
  bool parTouche_ = false;  // a key ends the edit (Enter, Tab): a refused text is said again
  bool validation_ = false;        // an end of edit is being judged
  bool touche_ = false;            // the window's handlers hear a key of the editor
  mutable QPointer<QWidget> editeur_;
  QPointer<QWidget> ferme_;
  bool pourComposition_ = false;
  // The editor a composition opened, its first letter not heard yet, and its cell.
  mutable QPointer<QWidget> compose_;
  mutable QPersistentModelIndex celluleComposee_;
  mutable QPointer<QWidget> garde_;
  mutable QString texteGarde_;  // the text it holds, as refused
};
