// The window's frame: its controls, its loading and activation, the choice
// of a view, the buttons, the floating panels, resizing and closing.
#include "players/phot.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "players/pagesimages.h"

namespace {

int pxphot(int twips) { return int(enpixels(twips)); }

// The top of the view panels, under the option buttons (twips).
constexpr int hautvuesphot = 600;

void colorerphot(QWidget* w, uint32_t couleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, couleurs::versQColor(couleur));
  w->setPalette(p);
}

}  // namespace

Phot::Phot(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("Phot"), parent) {
  // Resizing before the controls exist works because Qt holds back the resize event of a hidden
  // window until it is shown; resizeEvent() uses the views and the list without testing them.
  resize(980, 700);
  construire();
  souspiege(QStringLiteral("\"Form_Load\" de Phot"), [this] { charger(); });
}

void Phot::construire() {
  const char* vues[] = {"Photo de l'équipe", "Images ou articles concernant l'équipe", "Joueurs"};
  int x = 8;
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(vues[i]), this);
    o->setObjectName(QStringLiteral("Op%1").arg(i));
    o->move(x, 10);
    o->adjustSize();
    // adjustSize() must come first, so that width() is that of the caption and the next button
    // starts 14 pixels after it.
    x += o->width() + 14;
    o->installEventFilter(this);
    op_[size_t(i)] = o;
  }
  const char* boutons[] = {"Images", "Imprimer", "Aide"};
  x += 20;
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(boutons[i]), this);
    b->setObjectName(QStringLiteral("valid%1").arg(i));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(x, 8, 84, 24);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    x += 92;
    connect(b, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"valid_MouseUp\" de Phot"), [this, i] { valid_MouseUp(i); }); });
    valid_[size_t(i)] = b;
  }
  colorerphot(valid_[0], couleurvalid0_);
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(500);
  connect(timer1_, &QTimer::timeout, this, [this] { clignoter(); });
  construirevues();
  construireinimag();
  construirecadimg();
  construirecadj();
}

QFrame* Phot::panneau(int i, const QString& titre, int largeur, int hauteur) {
  auto* p = new QFrame(this);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  p->setAutoFillBackground(true);
  p->setGeometry(160 + 40 * i, 60 + 30 * i, largeur, hauteur);
  auto* b = new QLabel(titre, p);
  b->setObjectName(QStringLiteral("boug%1").arg(i));
  b->setGeometry(2, 2, largeur - 26, 20);
  b->setAutoFillBackground(true);
  QPalette pal = b->palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  pal.setColor(QPalette::WindowText, Qt::white);
  b->setPalette(pal);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  b->installEventFilter(this);
  boug_[size_t(i)] = b;
  auto* x = new BoutonImage(QStringLiteral("X"), p);
  x->setObjectName(QStringLiteral("btim%1").arg(i));
  x->setAlignment(Qt::AlignCenter);
  x->setFrameShape(QFrame::Panel);
  x->setFrameShadow(QFrame::Raised);
  x->setGeometry(largeur - 22, 2, 20, 20);
  // The cross only hides the panel, so its controls and their contents are still there when it is
  // shown again.
  connect(x, &BoutonImage::clic, p, &QWidget::hide);
  btim_[size_t(i)] = x;
  p->installEventFilter(this);
  p->hide();
  return p;
}

void Phot::charger() {
  Globales& g = G();
  deveniractive();
  chercherequipe();
  // The team is copied into members, so the three file names below stay those of this team even if
  // the globals move to another.
  equipe_ = g.numequipe;
  nomequipe_ = g.nomequipe;
  fichierpages_ = cheminCourant(pagesimages::nomfichier(equipe_));
  fichierphotos_ = cheminCourant(nomFichierNumerote("Photo", equipe_));
  fichierjoueurs_ = cheminCourant(nomFichierNumerote("J", equipe_));
  pagesimages::ouvrirpages(fichierpages_);

  for (QWidget* w : {static_cast<QWidget*>(valid_[0]), static_cast<QWidget*>(valid_[1]),
                     static_cast<QWidget*>(valid_[2]), static_cast<QWidget*>(valid_[3]),
                     static_cast<QWidget*>(lbo_[0]), static_cast<QWidget*>(lbo_[1]),
                     static_cast<QWidget*>(lbchk_[0]), static_cast<QWidget*>(l_), static_cast<QWidget*>(coul_[0]),
                     static_cast<QWidget*>(coul_[1]), static_cast<QWidget*>(coul_[2])})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  for (QWidget* w : {static_cast<QWidget*>(im_[0]), static_cast<QWidget*>(im_[1]), static_cast<QWidget*>(lbtx_),
                     static_cast<QWidget*>(boug_[0]), static_cast<QWidget*>(boug_[1]),
                     static_cast<QWidget*>(boug_[2])})
    chargericone(2, w, QStringLiteral("main.ico"));
  appliquertexture(inimag_, 195);

  setWindowTitle(formatnompropre(g.nomchamp, 0) + QStringLiteral("   -   ") + g.nomequipe);
  config();
  if (!lirepage(5).fichierimage().trimmed().isEmpty()) remplir();
  // vueactive_ is the view's index plus 4. The first two views are filled here in turn, whichever
  // will be shown; the third, 6, is left to activer(), which calls phjoueurs().
  vueactive_ = 4;
  inscr();
  vueactive_ = 5;
  inscr();
  // The stored view may be out of range, so it is held to 0..2; a stored 1 gives vueactive_ 5.
  const int vue = std::clamp(int(g.enrpara[17].versentier()), 0, 2);
  vueactive_ = vue + 4;
  mh_[size_t(vue)]->raise();
  op_[size_t(vue)]->setChecked(true);
  // raise() has just lifted the view over its siblings, so the floating panels must be raised
  // after it.
  for (QFrame* p : {inimag_, cadimg_, cadj_}) p->raise();
}

void Phot::activer() {
  deveniractive();
  // Only the players' view has work to do on activation: its button blinks again and phjoueurs()
  // is called. The other two keep what charger() gave them.
  if (vueactive_ != 6) return;
  timer1_->start();
  valid_[0]->setText(QStringLiteral("Options"));
  valid_[2]->setEnabled(false);
  phjoueurs();
}

void Phot::showEvent(QShowEvent* e) {
  FenetreGrille<FenetreDialogue>::showEvent(e);
  // active_ makes showEvent() and changeEvent() share one activation: the first to arrive runs
  // activer(), the other finds the flag set.
  if (active_) return;
  active_ = true;
  souspiege(QStringLiteral("\"Form_Activate\" de Phot"), [this] { activer(); });
}

void Phot::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // A box of our own over the window (a message, a dialog) is no leaving:
    // coming back from it does not build the board again.
    if (!QApplication::activeModalWidget()) active_ = false;
    return;
  }
  if (active_ || !isVisible()) return;
  active_ = true;
  souspiege(QStringLiteral("\"Form_Activate\" de Phot"), [this] { activer(); });
}

void Phot::op_MouseUp(int i) {
  // Not stored (said): the stored view stays chosen.
  if (!modifierparametres(1, [i](ParaRec& r1) { r1[17] = Valeur::entier(int16_t(i)); })) {
    const int stockee = G().enrpara[17].versentier();
    // The choice is stored before anything else in the window changes, so a failure needs only the
    // ticked button put back. The stored number is checked because it may lie outside op_.
    if (stockee >= 0 && stockee < int(op_.size())) op_[size_t(stockee)]->setChecked(true);
    return;
  }
  vueactive_ = i + 4;
  op_[size_t(i)]->setChecked(true);
  mh_[size_t(i)]->raise();
  for (QFrame* p : {cadimg_, cadj_}) p->raise();
  inimag_->hide();
  if (i == 2) timer1_->start();
  else timer1_->stop();
  valid_[2]->setEnabled(i != 2);
  if (i != 2) {
    // The timer may have stopped on the other colour, so the resting one is set by hand.
    couleurvalid0_ = 0x8080;
    colorerphot(valid_[0], couleurvalid0_);
  }
  valid_[0]->setText(i == 2 ? QStringLiteral("Options") : QStringLiteral("Images"));
  if (i == 2) phjoueurs();
}

void Phot::clignoter() {
  // couleurvalid0_ remembers which of the two colours is showing, and each tick of the timer,
  // every 500 ms, swaps them.
  couleurvalid0_ = couleurvalid0_ == 0x8080 ? 255 : 0x8080;
  colorerphot(valid_[0], couleurvalid0_);
}

void Phot::valid_MouseUp(int i) {
  const bool joueurs = vueactive_ == 6;
  switch (i) {
    case 0:
      if (joueurs) {
        cadj_->show();
        cadj_->raise();
        // Opening the options ends the blinking until activer() or op_MouseUp(2) starts the timer
        // again.
        timer1_->stop();
        couleurvalid0_ = 0x8080;
        colorerphot(valid_[0], couleurvalid0_);
      } else if (inimag_->isVisible()) {
        inimag_->hide();
      } else {
        ouvririnimag();
      }
      break;
    case 1:
      if (joueurs) {
        // An edit still under way in the grid must be accepted first; if it is not, nothing is
        // printed.
        if (!g1_->validerEdition()) break;
        imprimergrille(g1_, {.titre = QStringLiteral("Photos et images des joueurs ") +
                                      articlede(formatnompropre(nomequipe_, 0))});
      } else if (cadimg_->isVisible()) {
        cadimg_->hide();
      } else {
        cadimg_->show();
        cadimg_->raise();
      }
      break;
    case 2:
      // Views 4 and 5 ask for help numbers 121 and 122; the players' view asks for none.
      if (!joueurs) afficheraide(int16_t(vueactive_ + 117));
      break;
    case 3: imprimer(); break;
    default: break;
  }
}

void Phot::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  const int haut = pxphot(hautvuesphot);
  for (int i = 0; i < 3; ++i) {
    mh_[size_t(i)]->setGeometry(0, haut, width(), height() - haut);
    appliquertexture(mh_[size_t(i)], int16_t(111 + i));
  }
  QWidget* vue1 = mh_[1];
  // The list keeps its width and follows the right edge, 200 twips in; its height follows the view
  // but stays at 20 pixels or more.
  l_->setGeometry(vue1->width() - l_->width() - pxphot(200), l_->y(), l_->width(),
                  std::max(vue1->height() - pxphot(500), 20));
  appliquertexture(l_, 196);
  // The caption stays inside its view; its stored place does not change.
  const int basmax = mh_[0]->height() - lbtx_->height() - pxphot(600);
  // Only a caption below the limit is moved, and upwards; making the window taller again does not
  // bring it back down here.
  if (lbtx_->y() > basmax) lbtx_->move(lbtx_->x(), std::max(basmax, 0));
  chrep_->move(chrep_->x(), std::max(vue1->height() - chrep_->height() - pxphot(600), 0));
}

void Phot::fondpanneau(QWidget* controle, Qt::KeyboardModifiers touches) {
  const Qt::KeyboardModifiers deux = Qt::ControlModifier | Qt::ShiftModifier;
  // Other keys may be held as well, since the mask drops them.
  if ((touches & deux) != deux) return;
  int16_t zone = 0;
  // These zone numbers are the ones charger() and resizeEvent() apply, so a number changed in one
  // place must be changed in the others.
  for (int i = 0; i < 3; ++i)
    if (controle == mh_[size_t(i)]) zone = int16_t(111 + i);
  if (controle == inimag_) zone = 195;
  if (controle == l_) zone = 196;
  if (zone == 0) return;
  souspiege(QStringLiteral("\"MouseUp\" de Phot"), [controle, zone] {
    changertexture(zone, 2, controle);
    appliquertexture(controle, zone);
  });
}

bool Phot::eventFilter(QObject* objet, QEvent* e) {
  Globales& g = G();
  for (int i = 0; i < 3; ++i) {
    if (objet == op_[size_t(i)] && e->type() == QEvent::MouseButtonRelease) {
      const auto* s = static_cast<QMouseEvent*>(e);
      // A release outside the button cancels the choice. Either way the event is swallowed, so the
      // release does not tick the radio button by itself; op_MouseUp() does it once the choice is
      // stored.
      if (op_[size_t(i)]->rect().contains(s->position().toPoint()))
        souspiege(QStringLiteral("\"op_MouseUp\" de Phot"), [this, i] { op_MouseUp(i); });
      return true;
    }
    if (objet == boug_[size_t(i)] && e->type() == QEvent::MouseButtonPress) {
      QWidget* p = boug_[size_t(i)]->parentWidget();
      // The global names the panel for the length of the call and is cleared straight after, so it
      // does not go on pointing at the panel.
      g.controleactif = p;
      deplacerfenetre(p, boug_[size_t(i)]);
      g.controleactif = nullptr;
      return true;
    }
  }
  // This filter is on the option buttons before the other views are built, hence the test of l_.
  // The mouse events of a Qt item view arrive at its viewport, not at the view itself.
  if (l_ && objet == l_->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) chargericone(2, l_, QStringLiteral("h_arrow2.cur"));
    if (e->type() == QEvent::MouseButtonRelease) {
      chargericone(2, l_, QStringLiteral("h_arrow.cur"));
      fondpanneau(l_, static_cast<QMouseEvent*>(e)->modifiers());
    }
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (objet != coul_[size_t(i)]) continue;
    if (e->type() == QEvent::MouseButtonPress) effetbouton(coul_[size_t(i)], 1);
    if (e->type() == QEvent::MouseButtonDblClick) g.dblclic = -1;
    // A release also follows a double-click, so the flag set just above is back to 0 before
    // coul_MouseUp() runs.
    if (e->type() == QEvent::MouseButtonRelease) {
      effetbouton(coul_[size_t(i)], -1);
      g.dblclic = 0;
      souspiege(QStringLiteral("\"coul_MouseUp\" de Phot"), [this, i] { coul_MouseUp(i); });
    }
    return false;
  }
  for (int i = 0; i < 4; ++i)
    if (objet == tx_[size_t(i)])
      sortieDeBoite(objet, e, [this, i] { souspiege(QStringLiteral("\"tx_LostFocus\" de Phot"), [this, i] { tx_LostFocus(i); }); });
  // An event taken by evenementimage() stops here, so its release does not reach the texture
  // choice below.
  if (evenementimage(objet, e)) return true;
  if (e->type() == QEvent::MouseButtonRelease) {
    for (QWidget* w : {mh_[0], mh_[1], mh_[2], static_cast<QWidget*>(inimag_)})
      if (objet == w) fondpanneau(w, static_cast<QMouseEvent*>(e)->modifiers());
  }
  return FenetreGrille<FenetreDialogue>::eventFilter(objet, e);
}

void Phot::stockeroptions() {
  if (!options_) return;
  modifierenrpara([this](ParaRec& r1) {
    // The place in each array pairs a control with its parameter: tx_[1] goes to 23, chkch_[4] to
    // 56, and the three colours to 33, 34 and 35. Reordering the controls without these numbers
    // would send values to the wrong parameters.
    const int textes[] = {18, 23, 24, 28};
    for (int i = 0; i < 4; ++i) r1[textes[i]] = Valeur::texte(tx_[size_t(i)]->text());
    r1[31] = Valeur::entier(chkj_[0]->isChecked() ? 1 : 0);
    r1[32] = Valeur::entier(chkj_[1]->isChecked() ? 1 : 0);
    for (int i = 0; i < 3; ++i) r1[33 + i] = Valeur::entierlong(int32_t(couleurs_[size_t(i)]));
    const int cases[] = {36, 53, 54, 55, 56};
    for (int i = 0; i < 5; ++i) r1[cases[i]] = Valeur::entier(chkch_[size_t(i)]->isChecked() ? 1 : 0);
  });
}

// The board options stored; a write that failed (said) keeps the window open
// once with what was typed, so that the disk may be freed. Closed again, it goes.
bool Phot::fermetureacceptee() {
  // The write stands to the left of ||, so a second close tries it once more before the window
  // goes, whatever the result.
  if (souspiege(QStringLiteral("\"Form_QueryUnload\" de Phot"), [this] { stockeroptions(); }) || ecritureratee_)
    return true;
  ecritureratee_ = true;
  return false;
}

void Phot::fermeture() {
  // Once options_ is cleared, stockeroptions() returns at once, so a call after closing writes
  // nothing.
  options_ = false;
  timer1_->stop();
}
