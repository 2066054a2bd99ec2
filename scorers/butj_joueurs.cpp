// The player list: the team's players or a combined list, the names dragged
// onto the grids, and the own-goal entry through the opponent's players.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "core/entreetexture.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/journees.h"
#include "core/listescombinees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "scorers/butj.h"
#include "scorers/butj_outils.h"

namespace {

// Tag carried by the names dragged from this list; both grids compare it before anything else, so
// a drag with another tag changes nothing.
const QString etiquettelbut = QStringLiteral("lbut");

}  // namespace

// Refills the list from the 65 player records of the current team, each read in turn into the
// shared g.enrjoueurs. When the player file does not open, the list stays empty and the count
// shows 0.
void butj::listerjoueurs() {
  Globales& g = G();
  chercherequipe();
  l_->clear();
  cb_->setCurrentIndex(-1);
  if (ouvrirjoueurs(g.numequipe)) {
    for (int k = 1; k <= 65; ++k) {
      lireenr(numero::joueurs, k, g.enrjoueurs);
      // A record whose name is blank once cleaned adds no row, so a row number in the list is not
      // a player's record number.
      if (!enleverblancsdroite(nettoyerchaine(g.enrjoueurs.nom)).isEmpty())
        l_->addItem(formatnompropre(nomjoueur()));
    }
  }
  lbn_->setText(QString::number(l_->count()));
}

void butj::cb_Click() {
  // The combined list is looked up under the chosen text plus its suffix. If loading fails, the
  // team's own players come back and cmdj_, the way back to them, is hidden as useless. With no
  // choice (index -1) the test stops early and the list is left as it is.
  if (cb_->currentIndex() >= 0 && !chargercombinee(l_, cb_->currentText() + QStringLiteral("_LJX"))) {
    listerjoueurs();
    cmdj_->hide();
    return;
  }
  lbn_->setText(QString::number(l_->count()));
  cmdj_->show();
}

void butj::cmdj_Click() {
  listerjoueurs();
  cmdj_->hide();
}

// Turns mouse events of the list into cursors, selection and drags. True means the event is
// consumed, here after a drag or the texture shortcut; false lets the list handle it as usual.
// Dragging needs modecsc_ at 0, because during own-goal entry a click on a name is the choice
// itself.
bool butj::l_Souris(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      depart_ = m->position().toPoint();
      QListWidgetItem* item = m->button() == Qt::LeftButton ? l_->itemAt(depart_) : nullptr;
      // Only a left press on a name arms a drag; another button or an empty area stores -1.
      lignepressee_ = item ? l_->row(item) : -1;
      if (modecsc_ == 0) chargericone(2, l_->viewport(), QStringLiteral("move.ico"));
      return false;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      // The row is checked against the present count because the list may have been refilled with
      // fewer names since the press.
      const bool tenu = (m->buttons() & Qt::LeftButton) && lignepressee_ >= 0 && lignepressee_ < l_->count();
      // A hand that moves fast is off the name, or off the list, at the first move the
      // drag sees: the name pressed is the one dragged, wherever the pointer is by then.
      if (tenu) {
        l_->setCurrentRow(lignepressee_);
      } else {
        QListWidgetItem* item = l_->itemAt(m->position().toPoint());
        if (item) l_->setCurrentItem(item);
        else l_->setCurrentRow(-1);
      }
      if (modecsc_ == -1) l_->viewport()->unsetCursor();
      else
        chargericone(2, l_->viewport(),
                     m->buttons() == Qt::NoButton ? QStringLiteral("Main.ico") : QStringLiteral("Move.ico"));
      // The drag starts only after the platform's minimum distance, so a shaky click stays a
      // click. With a distance of 10, a move of 6 across and 4 down is enough.
      if (modecsc_ == 0 && tenu &&
          (m->position().toPoint() - depart_).manhattanLength() >= QApplication::startDragDistance()) {
        const QString nom = l_->item(lignepressee_)->text();
        // Disarmed before the drag begins, so that later moves cannot start another one without a
        // new press.
        lignepressee_ = -1;
        chargericone(1, l_, QStringLiteral("drag.ico"));
        glisser::demarrer(l_, glisser::Contenu{etiquettelbut, nom}, iconeglisser(l_));
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      lignepressee_ = -1;
      if (modecsc_ == 0) chargericone(2, l_->viewport(), QStringLiteral("main.ico"));
      if (clavier::etat(m->modifiers()) == clavier::maj + clavier::ctrl) {
        souspiege(QStringLiteral("\"l_MouseUp\" de butj"), [this] { changertexture(176, 2, l_); });
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// --- Drops

void butj::icone(const QString& nom) {
  chargericone(1, l_, nom);
  glisser::changericone(iconeglisser(l_), nom);
}

// Accepts the list's drags all over the grid but passes the pointer to cellulesouris only over the
// scorer and passer columns, below the header. g1_DragDrop receives no position and relies on the
// active cell.
bool butj::g1_DragOver(double x, double y, const QString& etiquette) {
  if (etiquette != etiquettelbut) return false;
  icone(QStringLiteral("Drop.Ico"));
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  if ((col == 1 || col == 5) && row >= 1) cellulesouris(*g1_, x, y, 0);
  return true;
}

void butj::g1_DragDrop(const QString& etiquette, const QString& texte) {
  if (etiquette != etiquettelbut) return;
  modifier();
  // The name lands in the scorer or passer cell last made active, never in a minute or a kind.
  const int col = g1_->ActiveCol(), row = g1_->ActiveRow();
  if ((col != 1 && col != 5) || row < 1) return;
  const QString nom = nomaffiche(texte);
  g1_->SetText(col, row, nom);
  // Keeps the accepted copy in step with the cell: grid row 3 is element 2. Rows beyond the copy
  // change the grid alone.
  if (row <= acceptesbuts_.size()) (col == 1 ? acceptesbuts_[row - 1].buteur : acceptesbuts_[row - 1].passeur) = nom;
  g1_->setFocus();
}

bool butj::g2_DragOver(double x, double y, const QString& etiquette) {
  if (etiquette != etiquettelbut) return false;
  int col = 0, row = 0;
  g2_->GetCellFromScreenCoord(col, row, x, y);
  if (col == 1 && row >= 1) {
    icone(QStringLiteral("Drop.Ico"));
    cellulesouris(*g2_, x, y, 0);
  } else {
    icone(QStringLiteral("interdit.ico"));
  }
  // Accepted all over the grid, so that a drag entering by another column
  // still reaches column 1; the drop takes column 1 only.
  return true;
}

// Unlike g1_DragDrop, finds its cell from the pointer at the moment of the drop, so a name
// released outside column 1 or on the header is ignored.
void butj::g2_DragDrop(double x, double y, const QString& etiquette, const QString& texte) {
  if (etiquette != etiquettelbut) return;
  int col = 0, row = 0;
  g2_->GetCellFromScreenCoord(col, row, x, y);
  if (col != 1 || row < 1) return;
  const QString nom = nomaffiche(texte);
  g2_->SetText(1, row, nom);
  if (row <= accepteesloupes_.size()) accepteesloupes_[row - 1].joueur = nom;
  g2_->setFocus();
  modifier(true);
}

// --- Own goal

void butj::lbo_Click() {
  // modecsc_ is 0 in normal entry and -1 while an own-goal scorer is awaited. The inverserequipe
  // call on entry is answered by another on the way out, whether by cancelling here, by l_Click or
  // by finircsc.
  modecsc_ = modecsc_ == 0 ? -1 : 0;
  if (modecsc_ == 0) {  // a second click cancels
    inverserequipe();
    return;
  }
  inverserequipe();
  g1_->hide();
  panneaucsc();
  // Disabled during the entry because lbb_Click changes which grid is visible.
  lbb_->setEnabled(false);
  imlbb_->setEnabled(false);
  txt_->clear();
  txt_->setFocus();
}

// Shows or hides the entry panel from modecsc_ alone, so the mode must be set before the call.
void butj::panneaucsc() {
  for (QWidget* w : std::initializer_list<QWidget*>{Shape1_, Image1_, Label2_, txt_, Label1_, Label3_})
    w->setVisible(modecsc_ == -1);
}

void butj::finircsc() {
  modecsc_ = 0;
  inverserequipe();
}

// Ends an own-goal entry: the clicked name goes into the first row without a scorer, with the
// own-goal kind and the typed minute. Outside that mode a click does nothing here.
void butj::l_Click() {
  if (modecsc_ != -1) return;
  QListWidgetItem* item = l_->currentItem();
  const QString nom = item ? item->text() : QString();
  // Name and minute are both taken before inverserequipe, so neither depends on what the switch
  // does to the list or the panel.
  const int minute = int(valeurentete(txt_->text()));
  inverserequipe();
  int ligne = 0;
  // Stops at the first free row: with rows 1 to 4 filled, ligne becomes 5. It stays 0 when every
  // row has a scorer.
  for (int r = 1; r <= g1_->MaxRows() && !ligne; ++r)
    if (g1_->GetText(1, r).trimmed().isEmpty()) ligne = r;
  if (ligne && !nom.trimmed().isEmpty()) {
    g1_->SetText(1, ligne, nom);
    g1_->SetText(3, ligne, buts::nomnature(buts::contresoncamp));
    if (minute > 0) g1_->SetText(2, ligne, QString::number(minute));
    // Several cells have changed, so the accepted copy is read again from the whole grid.
    acceptesbuts_ = lirelignesbuts(*g1_);
    modifier();
  }
  // From here on the normal view is restored even when no goal was added, so a full grid or an
  // empty name cannot leave the window in entry mode.
  modecsc_ = 0;
  panneaucsc();
  g1_->show();
  g1_->setFocus();
  lbb_->setEnabled(true);
  imlbb_->setEnabled(true);
  if (!ligne)
    ui::msgbox(QStringLiteral("Les 30 lignes des buteurs sont remplies : le but contre son camp n'a pas été ajouté."),
               ui::style::Information, QStringLiteral("BRALO-II"));
}
