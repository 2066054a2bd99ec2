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
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The `longueur` characters from `debut` past the caret (before it when negative) taken out.
void oterAutourDuCurseur(QWidget* editeur, int debut, int longueur) {
  if (QLineEdit* l = editeurscellule::ligne(editeur)) {
    const int n = int(l->text().size()), a = std::clamp(l->cursorPosition() + debut, 0, n);
    l->setSelection(a, std::min(longueur, n - a));
    l->del();
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(editeur)) {
    QTextCursor c = p->textCursor();
    const int fin = p->document()->characterCount() - 1, a = std::clamp(c.position() + debut, 0, fin);
    c.setPosition(a);
    c.setPosition(std::min(a + longueur, fin), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    p->setTextCursor(c);
  }
}

// An input method's commit takes the road of pasted text; the preedit around it is shown as
// the editor shows it: cleared first, the range the commit replaces taken out (before the
// commit is judged), the commit in, then the new preedit.
void entreeMethode(QInputMethodEvent* e, QWidget* editeur, const std::function<void(QInputMethodEvent*)>& base,
                   const std::function<void(const QString&)>& arrivee) {
  if (e->commitString().isEmpty()) {
    base(e);
    return;
  }
  QInputMethodEvent vide;
  base(&vide);
  if (e->replacementLength() > 0) oterAutourDuCurseur(editeur, e->replacementStart(), e->replacementLength());
  arrivee(e->commitString());
  if (!e->preeditString().isEmpty()) {
    QInputMethodEvent suite(e->preeditString(), e->attributes());
    base(&suite);
  }
  e->accept();
}

// Moving the caret closes the undo step the typing is in, as the line's own paste does; the
// caret and the selection are put back as they were. An empty line has nothing to close.
void separerAnnulation(QLineEdit* l) {
  const int n = int(l->text().size());
  if (n == 0) return;
  const int p = l->cursorPosition(), debut = l->selectionStart(), longueur = int(l->selectedText().size());
  l->setCursorPosition(p > 0 ? p - 1 : 1);
  if (longueur == 0) l->setCursorPosition(p);
  else if (p == debut) l->setSelection(debut + longueur, -longueur);
  else l->setSelection(debut, longueur);
}

}  // namespace

EditeurLigne::EditeurLigne(QWidget* parent, ArriveeTexte arrivee) : QLineEdit(parent), arrivee_(std::move(arrivee)) {}

QString EditeurLigne::enCasse(const QString& texte) const { return editeurscellule::enCasse(texte, casse_); }

void EditeurLigne::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
    arrivee_(this, QGuiApplication::clipboard()->text());
    e->accept();
    return;
  }
  if (editeurscellule::retablir(e) && !isReadOnly()) {
    redo();
    e->accept();
    return;
  }
  // A typed letter goes in in the cell's case, a step of the typing like any key.
  const QString tape = editeurscellule::texteTape(e);
  if (const QString mis = enCasse(tape); mis != tape) {
    QKeyEvent autre(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                    e->nativeModifiers(), mis, e->isAutoRepeat(), quint16(e->count()));
    QLineEdit::keyPressEvent(&autre);
    e->setAccepted(autre.isAccepted());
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
      e, this, [this](QInputMethodEvent* x) { QLineEdit::inputMethodEvent(x); },
      [this](const QString& t) { arrivee_(this, t); });
}

EditeurLignes::EditeurLignes(QWidget* parent, ArriveeTexte arrivee, int longueurMax)
    : QPlainTextEdit(parent), arrivee_(std::move(arrivee)), longueurMax_(longueurMax) {}

void EditeurLignes::keyPressEvent(QKeyEvent* e) {
  if (editeurscellule::retablir(e) && !isReadOnly()) {
    redo();
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void EditeurLignes::insertFromMimeData(const QMimeData* source) {
  // A paste, a middle click and a drop all come here.
  if (source && source->hasText() && !isReadOnly()) arrivee_(this, source->text());
}

void EditeurLignes::inputMethodEvent(QInputMethodEvent* e) {
  entreeMethode(
      e, this, [this](QInputMethodEvent* x) { QPlainTextEdit::inputMethodEvent(x); },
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
  if (QLineEdit* l = ligne(editeur)) {
    const auto* e = dynamic_cast<const EditeurLigne*>(l);
    l->insert(e ? e->enCasse(texte) : texte);
  }
  else if (auto* p = qobject_cast<QPlainTextEdit*>(editeur)) p->insertPlainText(texte);
}

int place(const QWidget* editeur) {
  if (const auto* p = dynamic_cast<const EditeurLignes*>(editeur)) {
    // The document's text as toPlainText gives it to the cell: each line break one LF.
    const QTextCursor c = p->textCursor();
    return p->longueurMax() - (p->document()->characterCount() - 1) + (c.selectionEnd() - c.selectionStart());
  }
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

UneEtape::UneEtape(QWidget* editeur) : ligne_(ligne(editeur)) {
  if (ligne_) {
    separerAnnulation(ligne_);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(editeur)) {
    // A block of the document gathers every change made while it is open, by any cursor.
    bloc_ = QTextCursor(p->document());
    bloc_.beginEditBlock();
  }
}

UneEtape::~UneEtape() {
  if (ligne_) separerAnnulation(ligne_);
  else if (!bloc_.isNull()) bloc_.endEditBlock();  // null once its document is gone
}

QString texteTape(const QKeyEvent* e) {
  const QString t = e->text();
  if (t.isEmpty() || t[0].category() == QChar::Other_Control || e->modifiers() == Qt::ControlModifier ||
      e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
    return {};
  return t;
}

std::pair<char32_t, int> pointDe(const QString& t, qsizetype k) {
  const QChar c = t[k];
  if (c.isHighSurrogate() && k + 1 < t.size() && t[k + 1].isLowSurrogate()) return {QChar::surrogateToUcs4(c, t[k + 1]), 2};
  return {c.isSurrogate() ? char32_t(0xFFFF) : char32_t(c.unicode()), 1};  // U+FFFF: not a character
}

Genre genreDe(char32_t x) {
  if (x == U'\n' || x == U'\r' || x == 0x85 || x == 0x2028 || x == 0x2029) return Genre::saut;
  if (x == U'\t') return Genre::tabulation;
  return QChar::isPrint(x) ? Genre::imprimable : Genre::invisible;
}

QString imprimable(const QString& texte) {
  QString t;
  t.reserve(texte.size());
  for (qsizetype k = 0; k < texte.size();) {
    const auto [x, unites] = pointDe(texte, k);
    if (genreDe(x) == Genre::imprimable) t += texte.mid(k, unites);
    k += unites;
  }
  return t;
}

QString compose(const QString& texte) { return texte.normalized(QString::NormalizationForm_C); }

QString enCasse(const QString& texte, int casse) {
  return casse == 2 ? texte.toUpper() : casse == 0 ? texte.toLower() : texte;
}

bool espace(char32_t x) { return QChar::category(x) == QChar::Separator_Space; }

QString blancsDuNom(const QString& texte) {
  QString t = texte;
  // Every space of Unicode is in its first plane: one unit each.
  for (QChar& c : t)
    if (espace(c.unicode())) c = QLatin1Char(' ');
  return t;
}

QString borne(const QString& texte, int longueur) {
  constexpr qsizetype plafond = 32767;  // a line editor's own maximum
  // Four units a character: a letter and its marks, decomposed, and what does not print.
  return couper(texte, int(longueur > 0 ? std::min(qsizetype(longueur) * 4, plafond) : plafond));
}

QString couper(const QString& texte, int longueur) {
  if (longueur <= 0 || texte.size() <= longueur) return texte;
  return texte.left(texte[longueur - 1].isHighSurrogate() ? longueur - 1 : longueur);
}

QString texteColle(const QString& champ, bool nom, int longueur, int casse) {
  QString t = imprimable(compose(borne(champ, longueur)));
  if (nom) t = blancsDuNom(t);
  return couper(enCasse(t, casse), longueur);
}

bool retablir(const QKeyEvent* e) {
  return e->key() == Qt::Key_Y && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

int caractereSeul(const QString& texte) {
  if (texte.isEmpty()) return -1;
  const auto [u, unites] = pointDe(texte, 0);
  return unites == texte.size() && QChar::isPrint(u) ? int(u) : -1;
}

}  // namespace editeurscellule
