#include "platform/grille/vuegrille.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <utility>

#include "platform/grille/deleguegrille.h"
#include "platform/grille/editeurscellule.h"
#include "platform/grille/entetegrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/modelegrille.h"
#include "platform/grille/peintrecellules.h"

VueGrille::VueGrille(Grille& grille, Role role, QWidget* parent) : QTableView(parent), grille_(grille), role_(role) {
  // The headers before the model: Qt's own are dropped before they are tied to it.
  auto* eh = new EnteteGrille(Qt::Horizontal, grille_, *grille_.stock_, *grille_.peintre_, this);
  auto* ev = new EnteteGrille(Qt::Vertical, grille_, *grille_.stock_, *grille_.peintre_, this);
  setHorizontalHeader(eh);
  setVerticalHeader(ev);
  setModel(grille_.modele_);
  if (role_ != principale) {
    QItemSelectionModel* propre = selectionModel();
    setSelectionModel(grille_.selection_);
    delete propre;
  }
  connect(eh, &QHeaderView::sectionResized, this,
          [this](int s, int, int n) { grille_.colonneRedimensionnee(s, n); });
  connect(ev, &QHeaderView::sectionResized, this, [this](int s, int, int n) { grille_.ligneRedimensionnee(s, n); });
  setItemDelegate(grille_.delegue_);
  // The frozen panes share the delegate: an editor is committed and closed by the pane it
  // lies in only, or the others complain that it is not theirs.
  disconnect(grille_.delegue_, SIGNAL(closeEditor(QWidget*, QAbstractItemDelegate::EndEditHint)), this,
             SLOT(closeEditor(QWidget*, QAbstractItemDelegate::EndEditHint)));
  disconnect(grille_.delegue_, SIGNAL(commitData(QWidget*)), this, SLOT(commitData(QWidget*)));
  connect(grille_.delegue_, &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget* editeur, QAbstractItemDelegate::EndEditHint indice) {
            if (editeurdici(editeur)) closeEditor(editeur, indice);
          });
  connect(grille_.delegue_, &QAbstractItemDelegate::commitData, this, [this](QWidget* editeur) {
    if (editeurdici(editeur)) commitData(editeur);
  });
  setShowGrid(false);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(true);
  setMouseTracking(true);
  setAutoScroll(true);
  if ((coin_ = findChild<QAbstractButton*>())) coin_->installEventFilter(this);
  if (role_ != principale) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    VueGrille* m = grille_.vue_;
    if (role_ == figeeHaut)
      connect(m->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    if (role_ == figeeGauche)
      connect(m->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  }
}

void VueGrille::rafraichirGeometrie() {
  horizontalHeader()->updateGeometry();
  verticalHeader()->updateGeometry();
  updateGeometries();
}

void VueGrille::paintEvent(QPaintEvent* e) {
  grille_.recalculerSiBesoin();
  QTableView::paintEvent(e);
  if (role_ != principale) {
    // A darker line where the frozen rows or columns end.
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Dark));
    const QRect r = viewport()->rect();
    if (role_ != figeeGauche) p.drawLine(r.bottomLeft(), r.bottomRight());
    if (role_ != figeeHaut) p.drawLine(r.topRight(), r.bottomRight());
  }
}

void VueGrille::keyPressEvent(QKeyEvent* e) {
  bool traitee = false;
  int caractere = 0;
  grille_.toucheAppuyee(this, e, traitee, caractere);
  if (!traitee && caractere) {
    // The window changed the typed character: the editor the key opens gets that one instead.
    const char32_t u = char32_t(caractere);
    QKeyEvent autre(QEvent::KeyPress, e->key(), e->modifiers(), QString::fromUcs4(&u, 1));
    grille_.dejaSignalee_ = &autre;
    QTableView::keyPressEvent(&autre);
  } else if (!traitee) {
    QTableView::keyPressEvent(e);
  }
  grille_.dejaSignalee_ = nullptr;
  grille_.finAnnulation();
  // What KeyPress asked to run once its character is in the editor the key opened.
  if (const auto suite = std::exchange(grille_.apresTouche_, {})) suite();
}

void VueGrille::keyReleaseEvent(QKeyEvent* e) {
  grille_.toucheRelachee(e);
  QTableView::keyReleaseEvent(e);
}

void VueGrille::inputMethodEvent(QInputMethodEvent* e) {
  // Qt's view opens the editor on an input method's text but hands it only keys and clicks.
  auto cible = [](QWidget* editeur) { return editeur->focusProxy() ? editeur->focusProxy() : editeur; };
  if (QWidget* editeur = editeurOuvert()) {
    QCoreApplication::sendEvent(cible(editeur), e);
    return;
  }
  const QString commit = e->commitString();
  if (commit.isEmpty()) {
    // A composition begun on a closed cell: the editor opens on the cell's text, left whole,
    // and shows it; given up, nothing has changed.
    QWidget* editeur = nullptr;
    grille_.delegue_->ouvrirPourComposition(true);
    const bool ouvert = !e->preeditString().isEmpty() && edit(currentIndex(), AnyKeyPressed, e);
    grille_.delegue_->ouvrirPourComposition(false);
    if (ouvert && (editeur = editeurOuvert())) {
      // Qt's view selects a line's text as it opens it: the composition goes after the text.
      if (QLineEdit* l = editeurscellule::ligne(editeur)) l->end(false);
      QCoreApplication::sendEvent(cible(editeur), e);
    }
    else e->ignore();
    return;
  }
  // A composed letter on a closed cell is its first key, heard and typed as a key is (dead keys,
  // compose). What follows it comes into the editor that key opened, by the road of what comes
  // without keys, unless its handler ended the edit or took the keyboard.
  const qsizetype premiere = editeurscellule::pointDe(commit, 0).second;
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, commit.left(premiere));
  keyPressEvent(&touche);
  e->accept();
  QWidget* editeur = editeurOuvert();
  if (!editeur || !grille_.delegue_->ouvertAuClavier(editeur) || (commit.size() == premiere && e->preeditString().isEmpty()))
    return;
  QInputMethodEvent suite(e->preeditString(), e->attributes());
  suite.setCommitString(commit.mid(premiere));
  QCoreApplication::sendEvent(cible(editeur), &suite);
}

void VueGrille::mousePressEvent(QMouseEvent* e) {
  // On the arrow a list cell draws (in every cell, or in the active one only): its list opens at the release.
  const QModelIndex sous = indexAt(e->position().toPoint());
  const bool fleche = e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && sous.isValid() &&
                      (grille_.stock_->feuille().modeboutonliste == 0 || sous == currentIndex()) &&
                      PeintreCellules::boutonListe(visualRect(sous)).adjusted(-3, -3, 2, 3).contains(e->position().toPoint());
  appuifleche_ = fleche ? QPersistentModelIndex(sous) : QPersistentModelIndex();
  bool traitee = false;
  grille_.sourisAppuyee(this, e, traitee);
  if (!traitee) QTableView::mousePressEvent(e);
  grille_.finAnnulation();
  if (role_ != principale) grille_.vue_->setFocus(Qt::MouseFocusReason);
  if (!traitee && e->button() == Qt::LeftButton) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) Q_EMIT grille_.Click(i.column() + 1, i.row() + 1);
  }
}

void VueGrille::mouseReleaseEvent(QMouseEvent* e) {
  QTableView::mouseReleaseEvent(e);
  // After the view's own release, which leaves no editing state behind it.
  const QPersistentModelIndex fleche = std::exchange(appuifleche_, QPersistentModelIndex());
  if (fleche.isValid() && e->button() == Qt::LeftButton && indexAt(e->position().toPoint()) == fleche)
    grille_.ouvrirListe(this, fleche);
  grille_.sourisRelachee(this, e);
}

void VueGrille::mouseDoubleClickEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && e->button() == Qt::LeftButton) Q_EMIT grille_.DblClick(i.column() + 1, i.row() + 1);
  QTableView::mouseDoubleClickEvent(e);
}

void VueGrille::mouseMoveEvent(QMouseEvent* e) {
  // A held row marks where it lands, not the view's own sweep of the selection.
  if (e->buttons() == Qt::NoButton || !grille_.surlignageActif()) QTableView::mouseMoveEvent(e);
  grille_.sourisBouge(this, e);
}

void VueGrille::currentChanged(const QModelIndex& actuelle, const QModelIndex& precedente) {
  QTableView::currentChanged(actuelle, precedente);
  if (role_ == principale) grille_.celluleChangee(actuelle, precedente);
  // The frozen panes share the selection but paint on their own.
  for (VueGrille* f : grille_.figees_)
    if (f && f != this) f->viewport()->update();
  if (role_ != principale) grille_.vue_->viewport()->update();
}

bool VueGrille::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  grille_.saisieParTouche_ = trigger == AnyKeyPressed;
  return QTableView::edit(index, trigger, event);
}

bool VueGrille::editeurdici(QWidget* editeur) const {
  // An editor this pane has closed already (a handler moved the cursor meanwhile) waits for its deletion.
  return editeur && editeur->parentWidget() == viewport() && editeur != ferme_;
}

QWidget* VueGrille::editeurOuvert() const {
  QWidget* e = grille_.delegue_->editeurActif();
  return editeurdici(e) ? e : nullptr;
}

void VueGrille::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Whatever ends the edit (Enter, Tab, a click elsewhere), a refused text stays; Esc gives it up.
  if (hint != QAbstractItemDelegate::RevertModelCache && grille_.delegue_->retient(editor)) return;
  ferme_ = editor;
  grille_.delegue_->editeurFerme(editor);
  QTableView::closeEditor(editor, hint);
  if (grille_.delegue_->fermeParEntree()) {
    grille_.delegue_->oublierEntree();
    grille_.deplacerApresEntree();
  }
}

bool VueGrille::passeLeBout(bool suivant, const QModelIndex& apres) const {
  const QModelIndex avant = currentIndex();
  if (!avant.isValid() || !apres.isValid()) return false;
  const int m = model()->columnCount();
  const long a = long(avant.row()) * m + avant.column(), b = long(apres.row()) * m + apres.column();
  return suivant ? b < a : b > a;
}

bool VueGrille::auBout(bool suivant) {
  return passeLeBout(suivant, QTableView::moveCursor(suivant ? MoveNext : MovePrevious, Qt::NoModifier));
}

QModelIndex VueGrille::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex apres = QTableView::moveCursor(action, modifiers);
  // Going past the last or the first cell: the grid tells, and stays.
  if ((action == MoveNext || action == MovePrevious) && passeLeBout(action == MoveNext, apres)) {
    Q_EMIT grille_.Advance(action == MoveNext);
    return currentIndex();
  }
  return apres;
}

void VueGrille::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (role_ != principale) {
    grille_.vue_->scrollTo(index, hint);
    return;
  }
  QTableView::scrollTo(index, hint);
  // Cells that scroll under the frozen panes are brought out from under them.
  const int nl = grille_.RowsFrozen(), nc = grille_.ColsFrozen();
  if (nl > 0 && index.row() >= nl) {
    int hauteur = 0;
    for (int r = 0; r < nl && r < model()->rowCount(); ++r)
      if (!isRowHidden(r)) hauteur += rowHeight(r);
    const int haut = rowViewportPosition(index.row());
    if (haut < hauteur) verticalScrollBar()->setValue(verticalScrollBar()->value() - (hauteur - haut));
  }
  if (nc > 0 && index.column() >= nc) {
    int largeur = 0;
    for (int c = 0; c < nc && c < model()->columnCount(); ++c)
      if (!isColumnHidden(c)) largeur += columnWidth(c);
    const int gauche = columnViewportPosition(index.column());
    if (gauche < largeur) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (largeur - gauche));
  }
}

bool VueGrille::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    const QModelIndex i = indexAt(h->pos());
    if (!i.isValid()) {
      QToolTip::hideText();
      return true;
    }
    QString texte = model()->data(i, Qt::ToolTipRole).toString();
    bool montrer = !texte.isEmpty();
    Q_EMIT grille_.TextTipFetch(i.column() + 1, i.row() + 1, texte, montrer);
    if (montrer && !texte.isEmpty()) QToolTip::showText(h->globalPos(), texte, viewport(), visualRect(i));
    else QToolTip::hideText();
    return true;
  }
  return QTableView::viewportEvent(e);
}

bool VueGrille::externe(const QMimeData* m) const {
  return !(grille_.AllowDragDrop() && m && m->hasFormat(QString::fromLatin1(ModeleGrille::typeMime)));
}

bool VueGrille::survolExterne(QDragMoveEvent* e) {
  if (!externe(e->mimeData())) return false;
  const QPointF p = grille_.enTwips(viewport(), e->position());
  bool accepter = false;
  Q_EMIT grille_.DragOver(p.x(), p.y(), e->mimeData(), accepter);
  refuse_ = !accepter;
  if (accepter) grille_.marquerDepot(p.x(), p.y());
  if (accepter) e->acceptProposedAction();
  else e->ignore();
  return true;
}

void VueGrille::dragEnterEvent(QDragEnterEvent* e) {
  if (!survolExterne(e)) {
    QTableView::dragEnterEvent(e);
    return;
  }
  // An enter refused gets no move after it: entered over a place that takes
  // nothing (a heading, a number column), the grid would refuse the whole drag.
  // The enter is taken; the moves and the drop keep the window's verdict.
  e->accept();
}

void VueGrille::dragLeaveEvent(QDragLeaveEvent* e) {
  refuse_ = false;
  QTableView::dragLeaveEvent(e);
}

void VueGrille::dragMoveEvent(QDragMoveEvent* e) {
  if (!survolExterne(e)) QTableView::dragMoveEvent(e);
}

void VueGrille::dropEvent(QDropEvent* e) {
  if (!externe(e->mimeData())) {
    QTableView::dropEvent(e);
    return;
  }
  if (refuse_) {
    refuse_ = false;
    e->ignore();
    return;
  }
  const QPointF p = grille_.enTwips(viewport(), e->position());
  Q_EMIT grille_.DragDrop(p.x(), p.y(), e->mimeData());
  e->acceptProposedAction();
}

void VueGrille::updateGeometries() {
  QTableView::updateGeometries();
  if (role_ == principale) grille_.placerFigees();
  if (coin_) coin_->update();
}

void VueGrille::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  viewport()->update();
}

void VueGrille::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  viewport()->update();
}

bool VueGrille::eventFilter(QObject* o, QEvent* e) {
  if (o == coin_ && e->type() == QEvent::Paint) {
    // The corner: the cells where the header rows cross the header columns.
    QPainter p(coin_);
    const StockCellules& s = *grille_.stock_;
    const int eh = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    const int ev = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    int y = 0;
    for (int i = 0; i < s.nbEntetesLignes(); ++i) {
      if (s.ligne(i).cachee) continue;
      const int hl = qRound(s.hauteur(i) / 15.0);
      int x = 0;
      for (int j = 0; j < s.nbEntetesColonnes(); ++j) {
        if (s.colonne(j).cachee) continue;
        const int l = qRound(s.largeur(j) / 15.0);
        grille_.peintre_->peindreEntete(p, QRect(x, y, j == s.nbEntetesColonnes() - 1 ? ev - x : l,
                                                 i == s.nbEntetesLignes() - 1 ? eh - y : hl),
                                        i, j, EtatCellule{});
        x += l;
      }
      y += hl;
    }
    return true;
  }
  if (o == coin_ && e->type() == QEvent::MouseButtonPress) Q_EMIT grille_.Click(0, 0);
  return QTableView::eventFilter(o, e);
}
