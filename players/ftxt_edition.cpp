// Editing: the editor's keys, reload, clipboard, select all, search with F3,
// printing; and the mouse of the lists, the ruler and the panel.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTextEdit>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "platform/glisser/glisser.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "players/ftxt.h"
#include "platform/grille/imprimante.h"

// Carries out the editing commands and decides which keyboard and mouse events the window handles
// in place of its controls. Events arrive in eventFilter, which passes editor keys to touchetx and
// list, drag and ruler actions to their own methods; returning true keeps the event from the
// control. modifie_ is shared by the commands: -1 marks an edited text, 0 an unchanged one. A
// search lives in textecherche_ and in the codeappel global, which rechercher starts and
// poursuivre continues. margeactive_ holds the marker being dragged, or -1.
void ftxt::annuler() {
  // With no file to reload, nothing changes.
  const QString c = cheminnote(G().joueurtexte);
  // Undoing means reading the whole file again, not stepping back one edit: everything typed since
  // the last save goes.
  if (!c.isEmpty() && QFileInfo::exists(c)) lire();
  modifie_ = 0;
  tx_->viewport()->update();
}

// The clipboard receives RTF source as ordinary text, which is how coller gets the formatting
// back. With no selection the clipboard keeps its content.
void ftxt::copier() {
  QTextCursor c = tx_->textCursor();
  if (!c.hasSelection()) return;
  QApplication::clipboard()->setText(QString::fromLatin1(texteriche::ecrireselection(c)));
}

void ftxt::couper() {
  QTextCursor c = tx_->textCursor();
  if (!c.hasSelection()) return;
  // Copied first, because the removal leaves the cursor without a selection to copy.
  copier();
  c.removeSelectedText();
  modifie_ = -1;
}

// The Latin-1 conversion serves only the attempt to read the text as RTF. When that fails the
// original string is inserted, so characters outside Latin-1 survive a plain paste.
void ftxt::coller() {
  const QString t = QApplication::clipboard()->text();
  QTextCursor c = tx_->textCursor();
  // RTF source goes in with its formatting; any other text as plain text.
  if (!texteriche::insererrtf(c, t.toLatin1())) c.insertText(t);
  // textCursor returned a copy, so the editor's caret follows the insertion only once it is set
  // back.
  tx_->setTextCursor(c);
  modifie_ = -1;
}

void ftxt::effacer() {
  QTextCursor c = tx_->textCursor();
  if (c.hasSelection()) c.removeSelectedText();
}

// Works as a switch: no selection becomes the whole text, a complete selection is dropped, and a
// partial one stays as it is.
void ftxt::toutselectionner() {
  QTextCursor c = tx_->textCursor();
  // characterCount includes the final paragraph mark. For "abc" it is 4, so a selection ending at
  // 3 already covers the whole text.
  const int fin = tx_->document()->characterCount() - 1;
  if (!c.hasSelection()) {
    c.select(QTextCursor::Document);
  } else if (c.selectionStart() == 0 && c.selectionEnd() >= fin) {
    c.setPosition(c.position());
  }
  tx_->setTextCursor(c);
  modifie_ = 0;
}

// Begins at the top of the text wherever the caret is, and proposes the current selection as the
// word. codeappel counts the hits: 0 here, 1 after the first find.
void ftxt::rechercher() {
  Globales& g = G();
  g.codeappel = 0;
  textecherche_ = ui::inputbox(QStringLiteral("Tapez l'objet de la recherche.") + CRLF + CRLF +
                                   QStringLiteral("F3 = Poursuivre la recherche"),
                               QStringLiteral("Recherche"), tx_->textCursor().selectedText());
  if (textecherche_.isEmpty()) return;
  const QTextCursor t = texteriche::trouver(tx_->document(), textecherche_, 0);
  if (t.isNull()) {
    ui::msgbox(QStringLiteral("Le mot recherché n' a pas été trouvé dans ce texte."), ui::style::OK);
    return;
  }
  tx_->setTextCursor(t);
  ++g.codeappel;
}

void ftxt::poursuivre() {
  Globales& g = G();
  // Without a first hit there is nothing to continue, so F3 stays silent.
  if (g.codeappel <= 0) return;
  if (textecherche_.isEmpty()) {
    ++g.codeappel;
    return;
  }
  // Starts one character after the start of the current hit, not after its end, so overlapping
  // hits count: "aa" in "aaa" is found at 0, then at 1. Moving the caret moves the starting point
  // too.
  const QTextCursor t = texteriche::trouver(tx_->document(), textecherche_, tx_->textCursor().selectionStart() + 1);
  if (t.isNull()) {
    ui::msgbox(QStringLiteral("Fin de la recherche, ") + QString::number(g.codeappel) +
                   QStringLiteral(" occurences ont été trouvées"),
               ui::style::OK);
    // Neither the count nor the selection changes, so another F3 gives the same message.
    return;
  }
  tx_->setTextCursor(t);
  ++g.codeappel;
}

// Asks up to two questions, and Cancel at either one stops before anything is printed.
void ftxt::imprimer() {
  QTextCursor c = tx_->textCursor();
  if (c.hasSelection()) {
    const int r = ui::msgbox(QStringLiteral("Imprimer la zone selectionnée ?") + CRLF +
                                 QStringLiteral("Non = Tout Imprimer"),
                             ui::style::OuiNonAnnuler | ui::style::Question, QStringLiteral("Imprimer"));
    if (r == ui::reponse::Annuler) return;
    if (r == ui::reponse::Non) {
      // Dropping the selection is how "print everything" is conveyed: aimprimer receives the
      // editor's cursor, now without a selection.
      c.setPosition(c.position());
      tx_->setTextCursor(c);
    }
  }
  const int o = ui::msgbox(CRLF + QStringLiteral("Imprimer en format portrait ?") + CRLF + CRLF +
                               QStringLiteral("Non = Format paysage") + CRLF + CRLF,
                           ui::style::OuiNonAnnuler | ui::style::Question, QStringLiteral("Imprimer"));
  if (o == ui::reponse::Annuler) return;
  impression::Travail t;
  t.orientation = o == ui::reponse::Non ? QPageLayout::Landscape : QPageLayout::Portrait;
  t.fenetre = this;
  impression::imprimerdocument(*texteriche::aimprimer(tx_->textCursor()), t);
}

// Widens the selection using the sentence marks given, then sets the cursor back because the
// change was made on a copy.
void ftxt::clicdroit() {
  QTextCursor c = tx_->textCursor();
  texteriche::etendre(c, QStringLiteral(".?!:"));
  tx_->setTextCursor(c);
}

// A key for the editor; true when the window took it.
bool ftxt::touchetx(QKeyEvent* e) {
  const int k = e->key();
  // A modifier held alone is no key typed: it changes nothing.
  if (k == Qt::Key_Control || k == Qt::Key_Shift || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr ||
      k == Qt::Key_CapsLock || k == Qt::Key_NumLock)
    return false;
  Globales& g = G();
  // With no note open in notes mode the key is consumed, so nothing can be typed that belongs to
  // no player. The free editor accepts typing without a file.
  if (!libre_ && g.joueurtexte.isEmpty()) {
    exist(g.joueurtexte);
    return true;
  }
  // AltGr can arrive as Ctrl with Alt. Excluding Alt keeps the characters typed that way from
  // being taken for commands.
  const bool ctrl = (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier);
  // The menu's keys run the menu's commands, never the editor's own.
  if (k == Qt::Key_Delete && !ctrl) return effacer(), true;
  if (ctrl) {
    switch (k) {
      case Qt::Key_Z: annuler(); return true;
      case Qt::Key_X: couper(); return true;
      case Qt::Key_C: copier(); return true;
      case Qt::Key_V: coller(); return true;
      case Qt::Key_A: toutselectionner(); return true;
      case Qt::Key_F: rechercher(); return true;
      default: break;
    }
  }
  if (k == Qt::Key_Escape) {
    annuler();
    modifie_ = -1;
    return true;
  }
  // Leaves before modifie_ is set: searching is not an edit. The search itself runs when the key
  // is released.
  if (k == Qt::Key_F3) return false;
  if (k == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) {
    tx_->setOverwriteMode(!tx_->overwriteMode());
    // The INSER panel is greyed while typing overwrites and lit while it inserts.
    panneaux_[2]->setEnabled(!tx_->overwriteMode());
  }
  // Reached by each key not dealt with above, arrows included; the editor then handles it as
  // usual.
  modifie_ = -1;
  return false;
}

void ftxt::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F3) souspiege(QStringLiteral("\"Form_KeyUp\" de ftxt"), [this] { poursuivre(); });
  FenetreDialogue::keyReleaseEvent(e);
}

// Sees the events of the watched controls before they do. True ends the event here; the last line
// hands the rest to the base class.
bool ftxt::eventFilter(QObject* o, QEvent* e) {
  if (!quit_) return FenetreDialogue::eventFilter(o, e);  // still being built
  const QEvent::Type t = e->type();
  // The editor.
  if (o == tx_ && (t == QEvent::ShortcutOverride || t == QEvent::KeyPress)) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Accepting this event makes Qt deliver the key as a normal key press instead of firing the
    // menu shortcut, so touchetx receives it next. Keys outside the list, such as Ctrl+S, are left
    // to the menu.
    if (t == QEvent::ShortcutOverride) {
      const bool ctrl = k->modifiers() & Qt::ControlModifier;
      if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Escape ||
          (ctrl && QStringLiteral("ZXCVAF").contains(QChar(k->key())))) {
        e->accept();
        return true;
      }
      return false;
    }
    // Stays false if touchetx is interrupted by an error, and the editor then receives the key.
    bool prise = false;
    souspiege(QStringLiteral("\"tx_KeyDown\" de ftxt"), [&] { prise = touchetx(k); });
    return prise;
  }
  if (o == tx_->viewport() && t == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    souspiege(QStringLiteral("\"tx_MouseUp\" de ftxt"), [this] { clicdroit(); });
    return true;
  }
  if (o == tx_->viewport() && (t == QEvent::DragEnter || t == QEvent::DragMove)) {
    auto* d = static_cast<QDragMoveEvent*>(e);
    // The source list's tag decides only the pointer shape; the drag is refused in both cases.
    const bool nous = glisser::lire(d->mimeData()).etiquette == QLatin1String("Lj");
    curseurglisser(nous ? 1 : 2, tx_->viewport());
    d->ignore();  // dropping on the editor does nothing
    return true;
  }
  if (o == tx_->viewport() && t == QEvent::Drop) return true;
  // The list of notes: opening an entry, the drop of a player's name.
  if (o == l1_->viewport()) {
    if (t == QEvent::MouseButtonPress) {
      // Null when the press falls below the last entry. The press is consumed even then, so the
      // list does not change its selection by itself.
      QListWidgetItem* it = l1_->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      if (it) {
        l1_->setCurrentItem(it);
        souspiege(QStringLiteral("\"l1_MouseDown\" de ftxt"), [this] { ouvrirentree(); });
      }
      return true;
    }
    if (t == QEvent::DragEnter || t == QEvent::DragMove) {
      auto* d = static_cast<QDragMoveEvent*>(e);
      curseurglisser(1, l1_->viewport());
      // Only drags started by this program are accepted, so foreign ones get no drop.
      if (glisser::estdenous(d->mimeData())) d->acceptProposedAction();
      return true;
    }
    if (t == QEvent::Drop) {
      auto* d = static_cast<QDropEvent*>(e);
      const glisser::Contenu c = glisser::lire(d->mimeData());
      d->acceptProposedAction();
      souspiege(QStringLiteral("\"l1_DragDrop\" de ftxt"), [&] { l1_DragDrop(c.etiquette, c.texte); });
      return true;
    }
  }
  if (o == l1_ && t == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      souspiege(QStringLiteral("\"l1_KeyPress\" de ftxt"), [this] { ouvrirentree(); });
      return true;  // swallowed
    }
  }
  // The players of the panel: dragged by their short name.
  if (o == lj_->viewport() && t == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    QListWidgetItem* it = lj_->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (it) {
      lj_->setCurrentItem(it);
      // The drag starts at the press itself, without waiting for a movement, and carries the
      // entry's text.
      chargericone(1, lj_, QStringLiteral("Drag.Ico"));
      glisser::demarrer(lj_, it->text());
      return true;
    }
  }
  // "Retour" bold under the mouse; normal again over the panel.
  if (o == quit_ && t == QEvent::MouseMove) {
    QFont f = quit_->font();
    f.setBold(true);
    quit_->setFont(f);
  }
  if (o == cad1_ && t == QEvent::MouseMove) {
    QFont f = quit_->font();
    f.setBold(false);
    quit_->setFont(f);
  }
  if (o == cad1_ && t == QEvent::MouseButtonRelease) {
    const auto m = static_cast<QMouseEvent*>(e)->modifiers();
    // Ctrl and Shift together with a click change the panel's texture. 65 equals zonepanneauftxt,
    // the zone that activation applies to the same frame.
    if ((m & Qt::ShiftModifier) && (m & Qt::ControlModifier)) changertexture(65, 2, cad1_);
  }
  // The ruler's markers.
  for (int i = 0; i < 2; ++i)
    if (o == mgf_[size_t(i)] && t == QEvent::MouseButtonPress) {
      chargericone(2, fr_, QStringLiteral("h_arrow2.cur"));
      fr_->setFocus();
      margeactive_ = i;
      // Disabled for the length of the drag; the release below uses margeactive_ to enable it
      // again, so the index must be cleared after that.
      mgf_[size_t(i)]->setEnabled(false);
      fr_->grabMouse();  // the pointer stays with the ruler while the marker is dragged
      return true;
    }
  if (o == fr_ && t == QEvent::MouseMove && margeactive_ >= 0 &&
      (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
    // The mouse was grabbed by the ruler, so x is already in ruler pixels, even when the pointer
    // has left it.
    marge(margeactive_, static_cast<QMouseEvent*>(e)->position().x());
    return true;
  }
  if (o == fr_ && t == QEvent::MouseButtonRelease) {
    if (margeactive_ >= 0) {
      mgf_[size_t(margeactive_)]->setEnabled(true);
      fr_->unsetCursor();
      margeactive_ = -1;
    }
    fr_->releaseMouse();
    fr_->update();
    // The press gave the focus to the ruler; this gives it back so typing can continue.
    tx_->setFocus();
    return true;
  }
  return FenetreDialogue::eventFilter(o, e);
}
