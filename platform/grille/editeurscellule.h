#pragma once
// The text editors of the cells: one line (also an editable list's) and several lines.
// Everything that enters them without a key of theirs (a paste by the menu's « Coller »,
// Ctrl+V, Shift+Insert or a middle click, a drop, an input method's commit: dead keys,
// compose) goes to one function, given at construction, that judges it and puts in what
// passes with `mettre`. Typed keys, undo and redo stay the editor's own; an input method's
// preedit passes as the editor shows it.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

// `texte` arrives in `editeur` at its caret, over its selection.
using ArriveeTexte = std::function<void(QWidget* editeur, const QString& texte)>;

class EditeurLigne : public QLineEdit {
 public:
  EditeurLigne(QWidget* parent, ArriveeTexte arrivee);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  ArriveeTexte arrivee_;
};

class EditeurLignes : public QPlainTextEdit {
 public:
  EditeurLignes(QWidget* parent, ArriveeTexte arrivee);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  ArriveeTexte arrivee_;
};

namespace editeurscellule {
// The line of a line editor or of an editable list, or nullptr.
QLineEdit* ligne(QWidget* editeur);
// `texte` put in at the caret of `editeur` (a line, a list's line or several lines), over its
// selection, without being judged again.
void mettre(QWidget* editeur, const QString& texte);
// How many UTF-16 units the length limit of `editeur` leaves room for, its selection replaced.
int place(const QWidget* editeur);
// The caret left where the next character would go, nothing selected.
void deselectionner(QWidget* editeur);
}  // namespace editeurscellule
