#include "platform/grille/editeurscellule.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <climits>
#include <memory>

namespace {

// An input method's commit takes the road of pasted text; the preedit around it is shown as
// the editor shows it: cleared first, the commit in, then the new preedit.
void entreeMethode(QInputMethodEvent* e, const std::function<void(QInputMethodEvent*)>& base,
                   const std::function<void(const QString&)>& arrivee) {
  if (e->commitString().isEmpty()) {
    base(e);
    return;
  }
  QInputMethodEvent vide;
  base(&vide);
  arrivee(e->commitString());
  if (!e->preeditString().isEmpty()) {
    QInputMethodEvent suite(e->preeditString(), e->attributes());
    base(&suite);
  }
  e->accept();
}

}  // namespace

EditeurLigne::EditeurLigne(QWidget* parent, ArriveeTexte arrivee) : QLineEdit(parent), arrivee_(std::move(arrivee)) {}

void EditeurLigne::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
    arrivee_(this, QGuiApplication::clipboard()->text());
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void EditeurLigne::contextMenuEvent(QContextMenuEvent* e) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The menu's « Coller » brings the clipboard by the one road.
  for (QAction* a : menu->actions())
    if (disconnect(a, &QAction::triggered, this, &QLineEdit::paste) || disconnect(a, SIGNAL(triggered()), this, SLOT(paste())))
      connect(a, &QAction::triggered, this, [this] { arrivee_(this, QGuiApplication::clipboard()->text()); });
  menu->exec(e->globalPos());
}

void EditeurLigne::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button pastes the X11 selection at the caret its press placed.
  if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    arrivee_(this, QGuiApplication::clipboard()->text(QClipboard::Selection));
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void EditeurLigne::dropEvent(QDropEvent* e) {
  if (isReadOnly() || !e->mimeData()->hasText()) {
    QLineEdit::dropEvent(e);
    return;
  }
  setCursorPosition(cursorPositionAt(e->position().toPoint()));
  setFocus(Qt::MouseFocusReason);
  arrivee_(this, e->mimeData()->text());
  e->acceptProposedAction();
}

void EditeurLigne::inputMethodEvent(QInputMethodEvent* e) {
  entreeMethode(
      e, [this](QInputMethodEvent* x) { QLineEdit::inputMethodEvent(x); },
      [this](const QString& t) { arrivee_(this, t); });
}

EditeurLignes::EditeurLignes(QWidget* parent, ArriveeTexte arrivee)
    : QPlainTextEdit(parent), arrivee_(std::move(arrivee)) {}

void EditeurLignes::insertFromMimeData(const QMimeData* source) {
  // A paste, a middle click and a drop all come here.
  if (source && source->hasText() && !isReadOnly()) arrivee_(this, source->text());
}

void EditeurLignes::inputMethodEvent(QInputMethodEvent* e) {
  entreeMethode(
      e, [this](QInputMethodEvent* x) { QPlainTextEdit::inputMethodEvent(x); },
      [this](const QString& t) { arrivee_(this, t); });
}

void EditeurLignes::contextMenuEvent(QContextMenuEvent* e) {
  // Run to its end, as the one-line editor's: its « Coller » (the paste that comes to
  // insertFromMimeData) is done while whoever watches the editor keeps it open.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  menu->exec(e->globalPos());
}

bool EditeurLignes::viewportEvent(QEvent* e) {
  // A right click on the text comes to the viewport, out of sight of whoever watches the editor
  // over its menu: it goes to the editor itself, as the keyboard's menu, the one kind a scroll
  // area hands on to contextMenuEvent.
  if (e->type() == QEvent::ContextMenu) {
    const auto* c = static_cast<QContextMenuEvent*>(e);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, viewport()->mapToParent(c->pos()), c->globalPos(), c->modifiers());
    QCoreApplication::sendEvent(this, &menu);
    return true;
  }
  return QPlainTextEdit::viewportEvent(e);
}

namespace editeurscellule {

QLineEdit* ligne(QWidget* editeur) {
  if (auto* b = qobject_cast<QComboBox*>(editeur)) return b->lineEdit();
  return qobject_cast<QLineEdit*>(editeur);
}

void mettre(QWidget* editeur, const QString& texte) {
  if (QLineEdit* l = ligne(editeur)) l->insert(texte);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(editeur)) p->insertPlainText(texte);
}

int place(const QWidget* editeur) {
  const QLineEdit* l = ligne(const_cast<QWidget*>(editeur));
  if (!l) return INT_MAX;
  return l->maxLength() - int(l->text().size()) + int(l->selectedText().size());
}

void deselectionner(QWidget* editeur) {
  if (QLineEdit* l = ligne(editeur)) {
    if (l->hasSelectedText()) l->setCursorPosition(l->selectionStart());
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(editeur)) {
    QTextCursor c = p->textCursor();
    if (c.hasSelection()) {
      c.setPosition(c.selectionStart());
      p->setTextCursor(c);
    }
  }
}

}  // namespace editeurscellule
