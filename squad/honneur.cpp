/*
 * Runs the life of one team's roll-of-honour window: opening, moving between boards, showing
 * panels, laying itself out and closing. The constructor copies the folder and team from the
 * globals before loading, so the file paths stay those of the team it opened with. Arrows only
 * move the scroll bar, whose change signal leads to lcb_Change; that settles open editors and
 * unsaved changes before another board is drawn. tabmodifie_ carries the unsaved mark between
 * these steps, and a failed save sets it back to -1. Mouse, focus and drop events of the child
 * controls come together in the event filter.
 */
#include "squad/honneur.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/ui/dialogues.h"
#include "squad/tableauhonneur.h"

namespace {

const QString libellehonneur = QStringLiteral("\"honneur\" (tableau d'honneur)");
constexpr int16_t zonefenetrehonneur = 72, zonecentrehonneur = 73;
constexpr int16_t aideeditionhonneur = 145, aideimagehonneur = 149;

}  // namespace

honneur::honneur(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("honneur"), parent) {
  construire();
  Globales& g = G();
  deveniractive();
  chercherequipe();
  dossier_ = g.repertoirecourant;
  nomequipe_ = g.nomequipe;
  numequipe_ = g.numequipe;
  chemintableaux_ = chemins::resoudre(dossier_, tableauhonneur::nomfichier(numequipe_));
  fichierphotos_ = tableauhonneur::nomfichierphotos(numequipe_);
  cheminphotos_ = chemins::resoudre(dossier_, fichierphotos_);
  // The team number is padded to two digits: team 7 gives J07.BRL, team 12 gives J12.BRL.
  cheminjoueurs_ = chemins::resoudre(dossier_, QStringLiteral("J%1.BRL").arg(numequipe_, 2, 10, QLatin1Char('0')));

  souspiege(libellehonneur, [this, &g] {
    lireparametres();
    chkim_[0]->setChecked(g.enrpara[tableauhonneur::slotbordure].versentier() != 0);
    chkim_[1]->setChecked(g.enrpara[tableauhonneur::slotaffichage].versentier() != 0);
    // A stored value other than 1 selects the first option. setChecked does not emit clicked, so
    // restoring these settings runs neither op_Click nor chkim_Click.
    op_[size_t(g.enrpara[tableauhonneur::slotsource].versentier() == 1 ? 1 : 0)]->setChecked(true);
  });
  chargericone(2, img_, QStringLiteral("main.ico"));
  for (QWidget* w : std::initializer_list<QWidget*>{btim_, lgh_, lbs_[0], lbg_[0], cmd_[0], cmd_[1], lbchk_[0], lbchk_[1]})
    chargericone(2, w, QStringLiteral("H_arrow.cur"));
  for (int i = 0; i < 3; ++i) appliquertexture(cach_[size_t(i)], int16_t(180 + i));
  appliquertexture(cach_[3], 192);
  if (numequipe_ <= 0) {
    ui::msgbox(QStringLiteral("Aucune équipe n'est sélectionnée : le tableau d'honneur ne peut pas être affiché."),
               ui::style::Information, QStringLiteral("Tableau d'honneur"));
    // The constructor is still running, so the close waits for the event loop. ouvr is not reached
    // and ouvert_ keeps its false default, which lets fermetureacceptee agree without asking.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  souspiege(QStringLiteral("\"Load\" de honneur"), [this] { ouvr(); });
}

honneur::~honneur() = default;

// --- moves between boards

void honneur::lcb_Change(int valeur) {
  // Stops the echo when the bar is put back on the board already shown.
  if (valeur == numtableau_) return;
  // What an editor holds is part of the board asked about; a refused text keeps the board,
  // unless its typing is dropped.
  if (!editionsfinies(true)) {
    lcb_->remettre();
    return;
  }
  if (tabmodifie_ != 0 && demanderenregistrer(tabmodifie_) && !puter()) {
    // Refused: the board and its changes stay on screen.
    tabmodifie_ = -1;
    // The blocker keeps the bar's return to the old number from calling lcb_Change again.
    const QSignalBlocker b(lcb_);
    lcb_->setValue(numtableau_);
    return;
  }
  // The number changes only after both checks, so a refusal leaves it naming the board still on
  // screen.
  numtableau_ = valeur;
  inscr();
}

void honneur::bti_Click(int index) {
  // The legend typed goes with the board saved or left; a refusal keeps both.
  // An arrow may drop it instead.
  if ((index == 0 || (index >= 4 && index <= 7)) && !editionsfinies(index != 0)) return;
  switch (index) {
    case 0:
      if (puter()) inscrg1();
      labar();
      break;
    case 1: afficherselecteur(centr_); break;
    case 2: afficheraide(aideeditionhonneur); break;
    case 3: afficheraide(aideimagehonneur); break;
    case 4:
    case 7:
    case 5:
    case 6: {
      // Indexes 4 and 7 go back, 5 and 6 forward. On board 1 a step back gives 0, which the clamp
      // returns to 1; the clamp needs a maximum of at least 1, as construire sets.
      const int pas = index == 4 || index == 7 ? -1 : 1;
      lcb_->setValue(std::clamp(lcb_->value() + pas, 1, lcb_->maximum()));
      break;
    }
    default: break;
  }
}

// --- panels

void honneur::cmd_Click(int index) {
  QFrame* p = cach_[size_t(index == 0 ? 0 : 3)];
  if (index == 0) lab_->setText(QString::number(numtableau_));
  p->setVisible(!p->isVisible());
  p->raise();
  if (index == 1) voir();
}

void honneur::bt_Click(int index) {
  // The edit panel stays open when its board was refused.
  if (index == 0 && !editionsfinies(true)) return;
  if (index == 0 && demanderenregistrer(tabmodifie_) && !puter()) {
    tabmodifie_ = -1;
    return;
  }
  // Hide first: labar reads the visibility of the two list panels to enable their buttons.
  cach_[size_t(index)]->hide();
  labar();
}

// Makes one menu label bold and the other plain; -1 makes both plain. Labels already right are
// skipped, since this runs on each mouse move.
void honneur::gras(int index) {
  for (int i = 0; i < 2; ++i) {
    QFont f = cmd_[size_t(i)]->font();
    if (f.bold() == (i == index)) continue;
    f.setBold(i == index);
    cmd_[size_t(i)]->setFont(f);
  }
}

// --- the window's life

void honneur::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  appliquertexture(this, zonefenetrehonneur);
  appliquertexture(centr_, zonecentrehonneur);
  bar_->move(0, 0);
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
  cac_->move(bar_->width() + int(enpixels(300)), 0);
  cac_->resize(cac_->width(), bar_->height());
  // Bordered and centred where the window holds the board; at its designed place where it does not.
  const int dessous = bar_->height() + int(enpixels(100));
  if (width() >= centr_->width() && height() >= dessous + centr_->height()) {
    centr_->setFrameShape(QFrame::Box);
    // Centres the board without letting it slide under the toolbar. With a board 440 high and
    // dessous at 40, a window 800 high puts it at 180, while one 500 high gives 30, raised to 40.
    centr_->move((width() - centr_->width()) / 2, std::max((height() - centr_->height()) / 2, dessous));
  } else {
    centr_->move(int(enpixels(60)), dessous);
  }
  lcb_->setGeometry(centr_->x(), centr_->y() + centr_->height() + int(enpixels(90)), centr_->width(),
                    lcb_->sizeHint().height());
}

// True lets the window close: nothing was opened, no save was wanted, or the save succeeded.
bool honneur::fermetureacceptee() {
  if (!ouvert_) return true;
  return fermeturesouspiege(QStringLiteral("\"Unload\" de honneur"), [this] {
    if (!demanderenregistrer(tabmodifie_) || puter()) return true;
    // The changes the user asked to keep are not lost: the window stays open.
    tabmodifie_ = -1;
    return false;
  });
}

void honneur::fermeture() {
  // The picker it opened goes with the board.
  fenetres::decharger(QStringLiteral("listj"));
  if (!ouvert_) return;
  souspiege(QStringLiteral("\"Unload\" de honneur"), [this] {
    modifierenrpara([this](ParaRec& r1) { r1[tableauhonneur::slottableau] = Valeur::entier(int16_t(numtableau_)); });
  });
}

void honneur::keyPressEvent(QKeyEvent* e) {
  Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
  // X11 gives a modifier key's press the state before it: the key held counts too.
  // With Shift held, X11 keymaps often name the Alt key Meta.
  if (e->key() == Qt::Key_Alt || (e->key() == Qt::Key_Meta && (m & Qt::ShiftModifier))) m |= Qt::AltModifier;
  if (e->key() == Qt::Key_Shift) m |= Qt::ShiftModifier;
  // The comparison is exact, so Ctrl held as well prevents the toggle, and auto-repeat is ignored
  // so that holding the keys does not flicker the bar. Another key pressed while Shift and Alt are
  // down toggles it too.
  if (m == (Qt::ShiftModifier | Qt::AltModifier) && !e->isAutoRepeat()) {
    bar_->setVisible(!bar_->isVisible());
    e->accept();
    return;
  }
  FenetreGrille<FenetreWidget>::keyPressEvent(e);
}

void honneur::mouseMoveEvent(QMouseEvent* e) {
  gras(-1);
  FenetreGrille<FenetreWidget>::mouseMoveEvent(e);
}

bool honneur::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (o == img_ || o == centr_) {
    bool traite = false;
    souspiege(QStringLiteral("\"img_MouseDown\" de honneur"), [&] { traite = sourisimage(o, e); });
    if (traite) return true;
  }
  // The event type is tested first because events of other types can arrive while construire is
  // still building and cbn_ holds null pointers.
  for (int i = 0; i < 3; ++i)
    if (t == QEvent::Show && o == cbn_[size_t(i)]->view()) notetapee_[size_t(i)] = false;
  for (int i = 0; i < 3; ++i)
    if (o == lb_[size_t(i)] && t == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      // A laureate is dropped from the player picker, which a click on its field opens.
      souspiege(QStringLiteral("\"lb_Click\" de honneur"), [this] { bti_Click(1); });
      return false;
    }
  for (int i = 0; i < 3; ++i)
    if (o == lb_[size_t(i)] || o == lbs_[size_t(i)]) {
      bool traite = false;
      souspiege(QStringLiteral("\"lb_DragDrop\" de honneur"), [&] { traite = glisserlaureat(o, e); });
      if (traite) return true;
    }
  if (o == txt_ || o == txg_) {
    entreeDansBoite(o, e);
    if (t == QEvent::KeyPress) {
      // Enter goes no further than this filter; in the chart count it moves the focus to the
      // legend.
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (o == txg_) txt_->setFocus(Qt::TabFocusReason);
        return true;  // dropped
      }
    } else if (o == txt_) {
      sortieDeBoite(o, e, [this] { souspiege(QStringLiteral("\"txt_LostFocus\" de honneur"), [this] { txt_LostFocus(); }); });
    } else {
      sortieDeBoite(o, e, [this] { souspiege(QStringLiteral("\"txg_LostFocus\" de honneur"), [this] { txg_LostFocus(); }); });
    }
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (o == boug_[size_t(i)] && t == QEvent::MouseButtonPress) {
      cach_[size_t(i)]->raise();
      deplacerfenetre(cach_[size_t(i)], boug_[size_t(i)]);
      return true;
    }
  }
  if (t == QEvent::MouseMove || t == QEvent::Enter) {
    if (o == cmd_[0]) gras(0);
    else if (o == cmd_[1]) gras(1);
    else if (o == bar_ || o == cac_) gras(-1);
  }
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}
