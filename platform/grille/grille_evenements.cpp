// What the user does in the grid, turned into the grid's events.
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/grille/editeurscellule.h"
#include "platform/grille/entetegrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/modelegrille.h"
#include "platform/grille/vuegrille.h"
#include "platform/ui/clavier.h"

namespace {
// The character a key types, whole when it lies past 16 bits (an emoji), or -1
// when it types none that the window hears of as one key: printable ones as the
// editor would insert them, Backspace, Enter and Esc, as the windows' key rules
// name them. A key that types several characters is heard by the editor, one
// character at a time. On a closed cell (`ferme`) a character goes in only
// through the editor the key opens, which no key held with Ctrl, Alt or Meta opens.
int caractereTape(const QKeyEvent* e, bool ferme) {
  const QString t = e->text();
  if (t.isEmpty()) return -1;
  const char16_t c = t[0].unicode();
  if (c == u'\b' || c == u'\r' || c == 27) return t.size() == 1 ? int(c) : -1;
  if (ferme && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return -1;
  return editeurscellule::caractereSeul(editeurscellule::texteTape(e));
}

int boutonDe(Qt::MouseButtons b) {
  return ((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) | ((b & Qt::MiddleButton) ? 4 : 0);
}
}  // namespace

QPointF Grille::enTwips(QWidget* source, const QPointF& p) const {
  const QPointF q = source->mapTo(const_cast<Grille*>(this), p);
  return {q.x() * 15.0, q.y() * 15.0};
}

void Grille::toucheAppuyee(VueGrille* v, QKeyEvent* e, bool& traitee, int& caractere) {
  caractere = 0;
  dejaSignalee_ = e;
  int code = clavier::codeTouche(e);
  if (code) {
    Q_EMIT KeyDown(code, clavier::etat(e));
    if (code == 0) {
      traitee = true;
      return;
    }
  }
  if (const int tape = caractereTape(e, true); tape >= 0) {
    int c = tape;
    entendre(c, apresTouche_);
    if (c == 0) {
      traitee = true;
      return;
    }
    if (c != tape && QChar::isPrint(char32_t(tape))) caractere = c;
  }
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  // F4 and Alt+Down open a list cell's list, as on the system's own lists.
  const Qt::KeyboardModifiers touches = e->modifiers() & ~Qt::KeypadModifier;
  if (((e->key() == Qt::Key_F4 && touches == Qt::NoModifier) || (e->key() == Qt::Key_Down && touches == Qt::AltModifier)) &&
      ouvrirListe(v, selection_->currentIndex())) {
    traitee = true;
    return;
  }
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      deplacerApresEntree();
      traitee = true;
      return;
    case Qt::Key_Delete:
      if (e->modifiers() == Qt::NoModifier) {
        effacerSelection();
        traitee = true;
      }
      return;
    case Qt::Key_C:
      if (ctrl) {
        ClipboardCopy();
        traitee = true;
      }
      return;
    case Qt::Key_X:
      if (ctrl) {
        ClipboardCopy();
        effacerSelection();
        traitee = true;
      }
      return;
    case Qt::Key_V:
      if (ctrl) {
        ClipboardPaste();
        traitee = true;
      }
      return;
    case Qt::Key_Insert:
      // The system's other paste key, as Ctrl+V.
      if (touches == Qt::ShiftModifier) {
        ClipboardPaste();
        traitee = true;
      }
      return;
    default: return;
  }
}

void Grille::toucheRelachee(QKeyEvent* e) {
  int code = clavier::codeTouche(e);
  if (code) Q_EMIT KeyUp(code, clavier::etat(e->modifiers()));
}

void Grille::apresCaractere(std::function<void()> suite) {
  if (ecoute_ > 0) apres_ = std::move(suite);
  else if (suite) suite();
}

void Grille::entendre(int& caractere, std::function<void()>& apres) {
  // A box a handler shows may run another grid's keys meanwhile: each keeps its own.
  std::function<void()> avant = std::exchange(apres_, {});
  if (caractere > 0 && editeurscellule::espace(char32_t(caractere)) && celluleNom(ActiveCol(), ActiveRow())) caractere = ' ';
  ++ecoute_;
  Q_EMIT KeyPress(caractere);
  --ecoute_;
  apres = std::exchange(apres_, std::move(avant));
}

bool Grille::toucheEditeur(QKeyEvent* e, int& caractere, std::function<void()>& apres) {
  caractere = 0;
  if (e == dejaSignalee_) return false;
  int code = clavier::codeTouche(e);
  // Delete in an editor deletes in the typing (a character, the selection,
  // Shift's cut, Ctrl's word): the window's Delete command (cut, clear,
  // remove the row) is for the cells.
  if (code == 46) return false;
  if (code) {
    Q_EMIT KeyDown(code, clavier::etat(e));
    if (code == 0) return true;
  }
  // Esc in an editor gives the typing up, the cell's value back, whatever the
  // window's key rule says of the character: that rule judges what is typed.
  if (const int tape = caractereTape(e, false); tape >= 0 && tape != 27) {
    int c = tape;
    entendre(c, apres);
    if (c == 0) return true;
    if (c != tape && QChar::isPrint(char32_t(tape))) caractere = c;
  }
  return false;
}

void Grille::effacerSelection() {
  // The user's Delete: unlocked cells of the selection lose their text.
  auto blocs = blocsSelectionnes();
  if (blocs.empty()) blocs.push_back({ActiveCol(), ActiveRow(), ActiveCol(), ActiveRow()});
  for (const auto& b : blocs) {
    const Portee p = porteeDe(b[0], b[1], b[2], b[3]);
    pourCellules(p, [&](int i, int j) {
      const FormatCellule& f = stock_->formatCellule(i, j);
      if ((f.verrou && Protect()) || f.type == typecellule::statique) return;
      if (stock_->ecrire(i, j, {})) {
        cellulesChangees(i, j, i, j);
        Q_EMIT Change(numeroColonne(j), numeroLigne(i));
      }
    });
  }
}

void Grille::deplacerApresEntree() {
  const QModelIndex c = selection_->currentIndex();
  if (!c.isValid()) return;
  const int n = MaxRows(), m = MaxCols();
  int r = c.row(), k = c.column();
  auto ligneVisible = [&](int pas) {
    for (int x = r + pas; x >= 0 && x < n; x += pas)
      if (!vue_->isRowHidden(x)) return x;
    return -1;
  };
  auto colonneVisible = [&](int pas) {
    for (int x = k + pas; x >= 0 && x < m; x += pas)
      if (!vue_->isColumnHidden(x)) return x;
    return -1;
  };
  switch (stock_->feuille().actionentree) {
    case 1: r = ligneVisible(-1); break;
    case 2: r = ligneVisible(1); break;
    case 3: k = colonneVisible(-1); break;
    case 4: k = colonneVisible(1); break;
    case 5:
    case 8: {
      const int s = stock_->feuille().actionentree == 5 ? colonneVisible(1) : -1;
      if (s >= 0) k = s;
      else {
        k = 0;
        while (k < m && vue_->isColumnHidden(k)) ++k;
        r = ligneVisible(1);
      }
      break;
    }
    case 6: {
      const int s = colonneVisible(-1);
      if (s >= 0) k = s;
      else {
        k = m - 1;
        while (k > 0 && vue_->isColumnHidden(k)) --k;
        r = ligneVisible(-1);
      }
      break;
    }
    default: return;
  }
  if (r < 0 || k < 0) {
    Q_EMIT Advance(stock_->feuille().actionentree != 1 && stock_->feuille().actionentree != 3 &&
                   stock_->feuille().actionentree != 6);
    return;
  }
  const QModelIndex cible = modele_->index(r, k);
  selection_->setCurrentIndex(cible, QItemSelectionModel::ClearAndSelect);
  finAnnulation();
  vue_->scrollTo(selection_->currentIndex());
}

void Grille::celluleChangee(const QModelIndex& actuelle, const QModelIndex& precedente) {
  if (programme_ || synchro_) return;
  // Without a current cell (a grid just filled, or not yet entered) the grid
  // reports (1, 1) as active: the first move leaves it, so that a window that
  // follows the moves sees this one too.
  const QModelIndex quittee = precedente.isValid() || !actuelle.isValid() ? precedente : modele_->index(0, 0);
  if (!quittee.isValid()) return;
  // The cell whose editor keeps a refused text is not left.
  bool annuler = delegue_->saisieRetenue();
  if (!annuler) {
    enSortie_ = true;
    sortieCol_ = quittee.column() + 1;
    sortieRow_ = quittee.row() + 1;
    Q_EMIT LeaveCell(sortieCol_, sortieRow_, actuelle.isValid() ? actuelle.column() + 1 : -1,
                     actuelle.isValid() ? actuelle.row() + 1 : -1, annuler);
    enSortie_ = false;
  }
  if (annuler) {
    restaurer_ = quittee;
    programme_ = true;
    selection_->setCurrentIndex(quittee, QItemSelectionModel::ClearAndSelect);
    programme_ = false;
  }
}

void Grille::finAnnulation() {
  // The view may have selected the refused cell after LeaveCell ran.
  if (!restaurer_.isValid()) return;
  const QModelIndex r = restaurer_;
  restaurer_ = QModelIndex();
  programme_ = true;
  selection_->setCurrentIndex(r, QItemSelectionModel::ClearAndSelect);
  programme_ = false;
}

void Grille::focusChange(QWidget* ancien, QWidget* nouveau) {
  auto dedans = [this](QWidget* w) {
    for (; w; w = w->parentWidget())
      if (w == this) return true;
    return false;
  };
  const bool avant = ancien && dedans(ancien), apres = nouveau && dedans(nouveau);
  if (!avant && apres) Q_EMIT GotFocus();
  // A list's or a calendar's pop-up belongs to the cell being edited.
  if (!avant || !nouveau || apres || nouveau->window()->windowType() == Qt::Popup) return;
  // A box or a window shown modally over the grid's own (a question about the cell just changed)
  // does not take the cell away: once it is answered, the handlers still read the cell they knew.
  QWidget* dessus = nouveau->window();
  const bool modaledessus = dessus != window() && dessus->isModal() && QApplication::activeModalWidget() == dessus;
  const QModelIndex c = selection_->currentIndex();
  if (c.isValid() && !modaledessus) {
    bool annuler = false;
    Q_EMIT LeaveCell(c.column() + 1, c.row() + 1, -1, -1, annuler);
  }
  Q_EMIT LostFocus();
}

void Grille::sourisAppuyee(VueGrille* v, QMouseEvent* e, bool& traitee) {
  const QPointF p = enTwips(v->viewport(), e->position());
  Q_EMIT MouseDown(boutonDe(e->button()), clavier::etat(e->modifiers()), p.x(), p.y());
  // The button came up while MouseDown ran (the grid dragged): the gesture is over, no selection, no Click.
  if (!(QGuiApplication::mouseButtons() & e->button())) {
    traitee = true;
    return;
  }
  if (e->button() == Qt::RightButton) {
    const QModelIndex i = v->indexAt(e->position().toPoint());
    Q_EMIT RightClick(1, i.isValid() ? i.column() + 1 : 0, i.isValid() ? i.row() + 1 : 0, int(p.x()), int(p.y()));
    traitee = true;
  }
}

void Grille::sourisRelachee(VueGrille* v, QMouseEvent* e) {
  const QPointF p = enTwips(v->viewport(), e->position());
  Q_EMIT MouseUp(boutonDe(e->button()), clavier::etat(e->modifiers()), p.x(), p.y());
}

void Grille::sourisBouge(VueGrille* v, QMouseEvent* e) {
  const QPointF p = enTwips(v->viewport(), e->position());
  Q_EMIT MouseMove(boutonDe(e->buttons()), clavier::etat(e->modifiers()), p.x(), p.y());
  if (e->buttons() != Qt::NoButton) marquerDepot(p.x(), p.y());
  curseurCellule(v, e->position().toPoint());
}

void Grille::curseurCellule(VueGrille* v, const QPoint& p) {
  // Only a grid given a locked cells' pointer touches its cells' pointer.
  const CurseurZone verrouillees = curseurs_.value(5);
  if (!verrouillees.montre()) return;
  const QModelIndex i = v->indexAt(p);
  const bool verrou = i.isValid() &&
      stock_->formatCellule(stock_->nbEntetesLignes() + i.row(), stock_->nbEntetesColonnes() + i.column()).verrou;
  if (verrou) v->viewport()->setCursor(verrouillees.curseur);
  else v->viewport()->unsetCursor();
}

void Grille::marquerDepot(double x, double y) {
  const SurlignageDepot& s = surlignage_;
  if (s.col1 < 1) return;
  int c = 0, r = 0;
  GetCellFromScreenCoord(c, r, x, y);
  if (c < s.col1 || c > s.col2 || r < s.row1 || r > s.row2) return;
  SetActiveCell(s.colactive > 0 ? s.colactive : c, r);
  if (s.ligne) selectionner(s.col1, r, s.col2, r, true);
}

bool Grille::clicEntete(Qt::Orientation o, int section, int bande, QMouseEvent* e) {
  auto* source = qobject_cast<QWidget*>(sender());
  (void)source;
  const bool horiz = o == Qt::Horizontal;
  const int col = horiz ? section + 1 : numeroColonne(bande);
  const int row = horiz ? numeroLigne(bande) : section + 1;
  boutonEntete_ = boutonDe(e->button());
  if (e->button() == Qt::RightButton) {
    Q_EMIT RightClick(1, col, row, 0, 0);
    return true;
  }
  if (section < 0) return false;
  if (horiz && e->button() == Qt::LeftButton && stock_->feuille().triclicentete == 1) {
    const QHeaderView* h = vue_->horizontalHeader();
    // A click on the edge resizes; a click inside sorts.
    const int pos = int(e->position().x());
    const int debut = h->sectionViewportPosition(section), fin = debut + h->sectionSize(section);
    if (pos > debut + 3 && pos < fin - 3) {
      bool annuler = false;
      Q_EMIT BeforeUserSort(col, annuler);
      if (annuler) return true;
      dernierTriOrdre_ = (dernierTriCol_ == col && dernierTriOrdre_ == 1) ? 2 : 1;
      dernierTriCol_ = col;
      Sort(-1, -1, -1, -1, 0, col, dernierTriOrdre_);
      Q_EMIT AfterUserSort(col);
      return true;
    }
  }
  Q_EMIT Click(col, row);
  return false;
}

void Grille::relacheEntete(QMouseEvent*) {}

void Grille::doubleClicEntete(Qt::Orientation o, int section, int bande) {
  if (section < 0) return;
  const bool horiz = o == Qt::Horizontal;
  Q_EMIT DblClick(horiz ? section + 1 : numeroColonne(bande), horiz ? numeroLigne(bande) : section + 1);
}

void Grille::survolEntete(EnteteGrille* entete, QMouseEvent*) {
  // Our pointer over the column headers, except where the header shows its resize arrows.
  if (entete->orientation() != Qt::Horizontal) return;
  QWidget* zone = entete->viewport();
  const CurseurZone entetes = curseurs_.value(6);
  if (entetes.montre() && !entete->testAttribute(Qt::WA_SetCursor)) zone->setCursor(entetes.curseur);
  else zone->unsetCursor();
}

void Grille::colonneRedimensionnee(int section, int nouvelle) {
  if (synchro_ || nouvelle <= 0) return;
  const int j = stock_->nbEntetesColonnes() + section;
  if (j >= stock_->nbColonnes()) return;
  stock_->colonne(j).largeur = nouvelle * 15.0;
  synchro_ = true;
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
    if (v && v->columnWidth(section) != nouvelle) v->setColumnWidth(section, nouvelle);
  synchro_ = false;
  placerFigees();
  Q_EMIT ColWidthChange(section + 1, section + 1);
}

void Grille::ligneRedimensionnee(int section, int nouvelle) {
  if (synchro_ || nouvelle <= 0) return;
  const int i = stock_->nbEntetesLignes() + section;
  if (i >= stock_->nbLignes()) return;
  stock_->ligne(i).hauteur = nouvelle * 15.0;
  synchro_ = true;
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]})
    if (v && v->rowHeight(section) != nouvelle) v->setRowHeight(section, nouvelle);
  synchro_ = false;
  placerFigees();
  Q_EMIT RowHeightChange(section + 1, section + 1);
}

bool Grille::tabulationSansSuite(bool suivant) const {
  return vue_->auBout(suivant) && !isSignalConnected(QMetaMethod::fromSignal(&Grille::Advance));
}
