/*
 * Lists player names from the current team's own file or from a combined list, to be dragged
 * elsewhere. The constructor builds the controls, then charger() turns the team's stored choice
 * into the state of the first box and the combo. Clicks end in cb_Click() or chk_Click(), which
 * store a changed choice and refill the names through inscr(). The choice packs two facts in one
 * number: the combo index, plus 1000 while the combined list is shown. The team is looked up again
 * by name at each step, so no record number is kept between calls.
 */
#include "players/listj.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "socle/chemins.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/listescombinees.h"
#include "core/octets.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/glisser/glisser.h"
#include "platform/glisser/surlignage.h"
#include "players/fichierliste.h"
#include "platform/ui/gardeliste.h"

namespace {

constexpr int hauteuravecliste = 7070, hauteursansliste = 6450;
constexpr int zonelistj = 174, zonelistelistj = 173;
constexpr int offsetchoixliste = 63;  // the 20th Integer of ClassemRec

// Alt is in the mask so that Ctrl+Shift+Alt does not count.
bool majctrllistj(const QMouseEvent* e) {
  return (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
         (Qt::ShiftModifier | Qt::ControlModifier);
}

// The names: a drag begins as soon as the pointer moves with the left button
// alone held, from the item under it.
class Listelistj : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    // buttons() is the whole set held down, so a move with no button, or with a second one, goes
    // to the normal handling.
    if (e->buttons() != Qt::LeftButton) return QListWidget::mouseMoveEvent(e);
    // clearSelection() leaves currentItem() in place, so the current item may date from an earlier
    // click; it must also be selected to give its text to the drag.
    QListWidgetItem* choisi = currentItem() && currentItem()->isSelected() ? currentItem() : nullptr;
    chargericone(1, this, QStringLiteral("drag.ico"));
    glisser::demarrer(this, choisi ? choisi->text() : QString(), iconeglisser(this));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QListWidget::mouseReleaseEvent(e);
    if (majctrllistj(e)) {
      changertexture(zonelistelistj, 2, this);
      return;
    }
    // Ctrl+Shift returns before this and keeps the selection; an ordinary release drops it.
    clearSelection();
    chargericone(2, this, QStringLiteral("main.ico"));
  }
};

}  // namespace

listj::listj(QWidget* parent) : FenetreWidget(QStringLiteral("listj"), parent) {
  setWindowTitle(QStringLiteral("Joueurs"));
  construire();
  zonetexture(this, zonelistj, 1);
  souspiege(QStringLiteral("\"Load\" de listj."), [this] { charger(); });
}

void listj::construire() {
  l_ = new Listelistj(this);
  l_->setObjectName(QStringLiteral("l"));
  l_->setProperty("Tag", QStringLiteral("ljo"));
  l_->setViewMode(QListView::ListMode);
  l_->setSelectionMode(QAbstractItemView::SingleSelection);
  l_->setMouseTracking(true);
  glisser::surlignerdepot(l_);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  l_->setFont(f);

  static const char* const textes[2] = {" Affiche la liste ci-dessous ", " Ajouter les dirigeants "};
  // Each caption is a label apart from its box, so a click on it reaches the box only through
  // eventFilter() and etiquette().
  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(this);
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    chk_[size_t(i)] = c;
    auto* e = new QLabel(QString::fromUtf8(textes[i]), this);
    e->setObjectName(QStringLiteral("lbchk%1").arg(i));
    e->installEventFilter(this);
    lbchk_[size_t(i)] = e;
    connect(c, &QCheckBox::clicked, this, [this, i] {
      souspiege(QStringLiteral("\"chk_Click\" de listj."), [&] { chk_Click(i); });
    });
  }
  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this] {
    souspiege(QStringLiteral("\"cb_Click\" de listj."), [this] { cb_Click(); });
  });
  hlp_ = new QLabel(QStringLiteral("?"), this);
  hlp_->setObjectName(QStringLiteral("hlp"));
  hlp_->setAlignment(Qt::AlignCenter);
  hlp_->setFrameShape(QFrame::Panel);
  hlp_->setFrameShadow(QFrame::Raised);
  hlp_->installEventFilter(this);
  resize(int(enpixels(2900)), int(enpixels(hauteur_)));
}

void listj::charger() {
  deveniractive();
  premierplan(this, -1);
  for (QWidget* w : {static_cast<QWidget*>(hlp_), static_cast<QWidget*>(lbchk_[0]), static_cast<QWidget*>(lbchk_[1])})
    chargericone(2, w, QStringLiteral("H_arrow.cur"));
  chargericone(2, l_, QStringLiteral("Main.ico"));
  const bool listes = listercombinees(cb_, 0);
  hauteur_ = listes ? hauteuravecliste : hauteursansliste;
  resize(width(), int(enpixels(hauteur_)));
  chk_[0]->setVisible(listes);
  lbchk_[0]->setVisible(listes);
  hlp_->setVisible(listes);
  cb_->setEnabled(false);
  if (equipecourante() == 0) return;
  int16_t choix = std::max<int16_t>(0, choixstocke());
  appliquertexture(this, zonelistj);
  appliquertexture(l_, zonelistelistj);
  if (listes) {
    parprogramme_ = true;
    // A stored 1003 shows the combined list at index 3; a stored 3 remembers that index but shows
    // the team's own players.
    const bool coche = choix > 999;
    const int index = coche ? choix - 1000 : choix;
    chk_[0]->setChecked(coche);
    // There may be fewer lists than when the choice was stored. The box is then unticked without
    // calling cb_Click(), so the stored number is left alone.
    if (index >= cb_->count()) {
      cb_->setCurrentIndex(-1);
      chk_[0]->setChecked(false);
    } else {
      cb_->setCurrentIndex(index);
      // Called for the file name and the filling: a stored value of 0 or more is worked out again
      // unchanged, so stockerchoix() writes nothing.
      cb_Click();
    }
    parprogramme_ = false;
  }
  cb_->setEnabled(chk_[0]->isChecked());
  // Also reached when inscr(1) failed inside cb_Click(), as it has unticked the box by then.
  if (!listes || !chk_[0]->isChecked()) inscr(0);
  chk_[1]->setVisible(!chk_[0]->isChecked());
  lbchk_[1]->setVisible(!chk_[0]->isChecked());
}

// Names are compared without blanks and in capitals, and the first match wins. The result counts
// from 1; 0 covers no match, an unreadable file and an empty name alike, so callers test it before
// using it as a record number.
int listj::equipecourante() const {
  const QString chemin = cheminCourant(QStringLiteral("CLASSEM.BRL"));
  const int n = int(std::min<qint64>(QFileInfo(chemin).size() / ClassemRec::longueur, 999));
  const auto equipes = lireprive<ClassemRec>(chemin, 1, n);
  const QString cherche = enleverblancs(G().nomequipe).toUpper();
  if (!equipes || cherche.isEmpty()) return 0;
  for (int k = 0; k < equipes->size(); ++k)
    if (enleverblancs((*equipes)[k].nomequipe).toUpper() == cherche) return k + 1;
  return 0;
}

// A failed read gives 0 too, so the result cannot tell an error from a stored 0.
int16_t listj::choixstocke() const {
  const int k = equipecourante();
  if (k == 0) return 0;
  const auto r = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), k, k);
  return r && !r->isEmpty() ? r->front().choixliste : 0;
}

// Only bytes 63-64 of the team's record are written: whatever else another
// window holds of that record stays as it is on disk.
void listj::stockerchoix(int16_t choix) {
  const int k = equipecourante();
  if (k == 0 || choixstocke() == choix) return;
  FichierAleatoire f;
  f.ouvrir(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1);
  char octetschoix[2];
  octets::ecrireInt16(octetschoix, choix);
  f.ecrire((k - 1) * ClassemRec::longueur + offsetchoixliste + 1, 2, octetschoix);
}

void listj::cb_Click() {
  if (equipecourante() == 0) return;
  // With no entry chosen, -1 becomes 0. Index 2 is stored as 1002 with the box ticked and as 2
  // without.
  const int index = std::max(0, cb_->currentIndex());
  stockerchoix(int16_t(index + (chk_[0]->isChecked() ? 1000 : 0)));
  fichierliste_ = cb_->currentText() + fichierliste::suffixe;
  if (chk_[0]->isChecked()) inscr(1);
}

void listj::chk_Click(int i) {
  if (parprogramme_ || equipecourante() == 0) return;
  // This box is not stored; it only changes how many records inscr(0) reads.
  if (i == 1) {
    inscr(0);
    return;
  }
  const bool coche = chk_[0]->isChecked();
  // Modulo 1000: a box shown unticked over a stored choice above 999 never adds another 1000.
  const int16_t reste = int16_t(std::max<int16_t>(0, choixstocke()) % 1000);
  // From a stored 3, ticking gives 1003; from 1003, unticking gives 1003 % 1000 = 3, so the combo
  // index survives both ways.
  stockerchoix(coche ? int16_t(reste + 1000) : reste);
  cb_->setEnabled(coche);
  if (coche && !cb_->currentText().isEmpty()) {
    fichierliste_ = cb_->currentText() + fichierliste::suffixe;
    inscr(1);
  } else {
    inscr(0);
  }
  chk_[1]->setVisible(!coche);
  lbchk_[1]->setVisible(!coche);
}

void listj::inscr(int fl) {
  l_->clear();
  int nombre = 0;
  if (fl != 0) {
    const QString chemin = cheminliste(fichierliste_);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return;
    if (!chargercombinee(l_, fichierliste_)) {
      // The message has been shown; the stored choice stays, so the next opening tries again.
      parprogramme_ = true;
      chk_[0]->setChecked(false);
      parprogramme_ = false;
      cb_->setEnabled(false);
      chk_[1]->setVisible(true);
      lbchk_[1]->setVisible(true);
      // With 0 the call takes the other branch, so it goes one level deep and no further.
      inscr(0);
      return;
    }
    for (int k = 0; k < l_->count(); ++k) l_->item(k)->setText(nettoyerchaine(l_->item(k)->text()));
    nombre = l_->count();
  } else {
    const int k = equipecourante();
    if (k == 0) return;
    // The 15 records after the 65th are the officials, the same split as in
    // pagesimages::sections().
    const int dernier = chk_[1]->isChecked() ? 80 : 65;
    const auto joueurs = lireprive<JoueursRec>(cheminCourant(nomFichierNumerote("J", k)), 1, dernier);
    if (!joueurs) return;
    for (const JoueursRec& j : *joueurs) {
      const QString nom = nomcourtjoueur(j);
      // Records with an empty name are not counted, so the title gives the names shown, not the
      // records read.
      if (nom.isEmpty()) continue;
      l_->addItem(nom);
      ++nombre;
    }
  }
  setWindowTitle(QString::number(nombre) + QStringLiteral(" Joueurs"));
}

void listj::etiquette(int i, QEvent::Type t) {
  QLabel* e = i < 2 ? lbchk_[size_t(i)] : hlp_;
  if (t == QEvent::MouseButtonDblClick) {
    // Qt sends a release after a double-click; that release sets the flag back to 0 and acts as a
    // normal click.
    G().dblclic = -1;
    return;
  }
  if (t == QEvent::MouseButtonPress) {
    effetbouton(e, 1);
    if (i < 2) effetbouton(chk_[size_t(i)], 1);
    return;
  }
  effetbouton(e, -1);
  if (i < 2) effetbouton(chk_[size_t(i)], -1);
  G().dblclic = 0;
  if (i == 2) {
    afficheraide(166);
    return;
  }
  // setChecked() does not emit clicked(), so chk_Click() is called by hand, after the flip because
  // it reads the box's new state.
  chk_[size_t(i)]->setChecked(!chk_[size_t(i)]->isChecked());
  chk_Click(i);
}

bool listj::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) {
    const int i = o == lbchk_[0] ? 0 : o == lbchk_[1] ? 1 : o == hlp_ ? 2 : -1;
    if (i >= 0) {
      souspiege(QStringLiteral("\"lbchk_MouseUp\" de listj."), [&] { etiquette(i, t); });
      return true;
    }
  }
  return FenetreWidget::eventFilter(o, e);
}

void listj::agencer() {
  const int w = width();
  const int bas = int(enpixels(hauteursansliste));  // the combo's row starts beyond it
  const int ligne = 22;
  // Rows are placed upwards from bas. With bas at 430, the names are 372 high, the officials' row
  // starts at 380 and the list row at 402, while the combo at 434 falls below the edge of the
  // short window.
  l_->setGeometry(0, 0, w, bas - 2 * ligne - 14);
  for (int i = 1; i >= 0; --i) {
    const int y = bas - (i == 1 ? 2 : 1) * ligne - 6;
    chk_[size_t(i)]->setGeometry(4, y, 20, ligne);
    lbchk_[size_t(i)]->setGeometry(24, y, w - 28, ligne);
  }
  cb_->setGeometry(4, bas + 4, w - 40, 24);
  hlp_->setGeometry(w - 32, bas + 4, 24, 24);
}

void listj::resizeEvent(QResizeEvent* e) {
  FenetreWidget::resizeEvent(e);
  agencer();
}

void listj::apresfermeture() { Q_EMIT fermetureannoncee(); }
