/*
 * Runs a search on one player through three panels stacked in a single window: 0 to choose the
 * player, 1 for the results grid, 2 for the teams. A name reaches the box tx_ by drag or typing,
 * and the drop, the Enter key, the loss of focus and the next-screen button all lead to confi.
 * That method empties results that belong to another player, keeps the name in joueurrecherche_
 * and moves on to panel 2. The list l1_ shows either the active team's players or a combined list,
 * and the hidden or shown state of cmdj_ records which.
 */
#include "teamstats/listdiv.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/listescombinees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "platform/glisser/glisser.h"
#include "platform/glisser/surlignage.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/joueurchampionnats.h"
#include "teamstats/listdiv_listes.h"
#include "platform/ui/gardeliste.h"

namespace {

constexpr int largeurpanneaulistdiv = 780, hauteurpanneaulistdiv = 500;  // pixels

}  // namespace

listdiv::listdiv(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("listdiv"), parent) {
  setWindowTitle(QStringLiteral("BRALO-II"));
  setModal(false);
  setMouseTracking(true);
  resize(largeurpanneaulistdiv + 20, hauteurpanneaulistdiv + 20);
  // The three frames come first because the construire methods put their widgets inside them. The
  // filter and mouse tracking let eventFilter see the pointer move over a frame with no button
  // held.
  for (int i = 0; i < 3; ++i) {
    auto* c = new QFrame(this);
    c->setObjectName(QStringLiteral("cach%1").arg(i));
    c->setFrameShape(QFrame::StyledPanel);
    c->setAutoFillBackground(true);
    c->setMouseTracking(true);
    c->installEventFilter(this);
    cach_[size_t(i)] = c;
  }
  construirejoueur();
  construireresultats();
  construireequipes();
  zonetexture(this, 92, 1);
  zonetexture(l1_, 159, 2);
  for (int i = 0; i < 3; ++i) zonetexture(cach_[size_t(i)], int16_t(93 + i), 2);
  poigneetexture(lbjo_, 94);
  // This part needs the widgets already built: it fills labels and lists and sets an icon on each
  // button of bt_ and bti_.
  souspiege(QStringLiteral("\"Form_Load\" de listdiv."), [this] {
    deveniractive();
    lbcach_[2]->setText(joueurchampionnats::consigne());
    chargericone(2, l1_, QStringLiteral("Main.ico"));
    for (BoutonImage* b : bt_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    for (BoutonImage* b : bti_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    chargericone(2, cmd_, QStringLiteral("H_Arrow.cur"));
    chargericone(2, cmdj_, QStringLiteral("H_Arrow.cur"));
    remplirequipes();
    listercombinees(cb_, 0);
    cb_->setCurrentIndex(-1);  // the team's players are on show, no list chosen
    // Fills the list with the active team's players, which agrees with the unselected box above
    // and with cmdj_ still hidden.
    inscrl();
    montrerpanneau(0);
  });
}

// The parent owns the button and deletes it with itself, so callers keep a plain pointer. They
// also set its geometry and connect its click.
BoutonImage* listdiv::bouton(QWidget* parent, const QString& texte, const QString& nom, const QString& bulle) {
  auto* b = new BoutonImage(texte, parent);
  b->setObjectName(nom);
  b->setToolTip(bulle);
  b->setFrameShape(QFrame::Panel);
  b->setFrameShadow(QFrame::Raised);
  b->setAlignment(Qt::AlignCenter);
  b->setAutoFillBackground(true);  // the button itself gives the pressed look
  return b;
}

void listdiv::construirejoueur() {
  QFrame* c = cach_[0];
  c->resize(600, 420);
  // The frame is captured by value as a pointer, and each label becomes its child.
  auto etiquette = [c](const QString& texte, const QString& nom, const QRect& r) {
    auto* l = new QLabel(texte, c);
    l->setObjectName(nom);
    l->setGeometry(r);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);  // readable over the panel's background
    return l;
  };
  lbcach_[0] = etiquette(QStringLiteral("Nom du Joueur "), QStringLiteral("lbcach0"), QRect(16, 14, 260, 20));
  QFont gras = lbcach_[0]->font();
  gras.setBold(true);
  lbcach_[0]->setFont(gras);
  lbcach_[1] = etiquette(QStringLiteral("Faites \"Glisser\" le nom du joueur voulu dans la zone ci-dessous"),
                         QStringLiteral("lbcach1"), QRect(16, 36, 270, 36));
  tx_ = new QLineEdit(c);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(16, 78, 260, 24);
  tx_->setAcceptDrops(true);
  // The filter sees drags, keys and focus changes before the line edit does, which lets the window
  // take a dragged player and treat Enter as a confirmation.
  tx_->installEventFilter(this);
  lbcach_[2] = etiquette(QString(), QStringLiteral("lbcach2"), QRect(16, 112, 270, 170));
  lbcach_[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1_ = etiquette(QStringLiteral("listes prédéfinies"), QStringLiteral("Label1"), QRect(310, 14, 200, 20));
  cb_ = new QComboBox(c);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setEditable(false);  // a list's name is chosen, never typed
  cb_->setGeometry(310, 36, 200, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"cb_Click\" de listdiv."), [this] { cb_Click(); }); });
  cmdj_ = bouton(c, QStringLiteral("Equipe"), QStringLiteral("cmdj"),
                 QStringLiteral("Affiche la liste des joueurs de l'équipe active "));
  cmdj_->setGeometry(516, 36, 68, 24);
  // Hidden means that the team's own players are on show; activation relies on this state, so it
  // must change together with the contents of l1_.
  cmdj_->hide();
  connect(cmdj_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"cmdj_MouseUp\" de listdiv."), [this] { cmdj_Click(); }); });
  l1_ = new Listelistdiv(true, c);
  l1_->setObjectName(QStringLiteral("l1"));
  l1_->setSelectionMode(QAbstractItemView::SingleSelection);
  l1_->setMouseTracking(true);
  glisser::surlignerdepot(l1_);
  l1_->setAcceptDrops(true);
  l1_->setGeometry(310, 68, 274, 300);
  lbl3_ = etiquette(QString(), QStringLiteral("lbl3"), QRect(310, 372, 274, 20));
  lbl3_->setToolTip(QStringLiteral("Nombre de joueurs dans la liste "));
  const std::array<const char*, 2> textes{"Ecran suivant >>", "Aide"};
  const std::array<const char*, 2> bulles{"Ecran suivant ", "Aide "};
  for (int k = 0; k < 2; ++k) {
    // The first button is number 2 and the second number 3. That number is captured for the click
    // and chooses the case in bti_Click, so the order of the texts must match it.
    const int i = k + 2;
    BoutonImage* b = bouton(c, QString::fromUtf8(textes[size_t(k)]), QStringLiteral("bti%1").arg(i),
                            QString::fromUtf8(bulles[size_t(k)]));
    b->setGeometry(k == 0 ? 16 : 150, 380, k == 0 ? 124 : 60, 26);
    connect(b, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"bti_MouseUp\" de listdiv."), [this, i] { bti_Click(i); }); });
    bti_[size_t(i)] = b;
  }
}

// i must be 0, 1 or 2, since it indexes cach_ directly. The other two panels are hidden, not
// destroyed, and keep what they hold.
void listdiv::montrerpanneau(int i) {
  panneau_ = i;
  for (int k = 0; k < 3; ++k) cach_[size_t(k)]->setVisible(k == i);
  cach_[size_t(i)]->raise();
}

void listdiv::inscrl() {
  const Globales& g = G();
  // When the players file cannot be read the list is left as it was, and the label below still
  // shows its current count.
  if (const auto joueurs = lecturesprivees::joueurs(g.numequipe)) {
    l1_->clear();
    for (const JoueursRec& j : *joueurs)
      if (!enleverblancs(nettoyerchaine(j.nom)).isEmpty()) l1_->addItem(formatnompropre(nomjoueur(j)));
  }
  lbl3_->setText(QString::number(l1_->count()));
}

void listdiv::cb_Click() {
  // Index -1 means that no list is chosen, as after a return to the team's players.
  if (cb_->currentIndex() < 0) return;
  // The list is looked up under its shown name followed by "_LJX". If it cannot be loaded, the
  // team's players come back and the button that recalls them is hidden again.
  if (chargercombinee(l1_, cb_->currentText() + QStringLiteral("_LJX"))) {
    l1_->setFocus();
    cmdj_->show();
    lbl3_->setText(QString::number(l1_->count()));
  } else {
    inscrl();
    cmdj_->hide();
  }
}

void listdiv::cmdj_Click() {
  inscrl();
  cmdj_->hide();
  // The box is unselected so that it does not name a combined list no longer on show.
  cb_->setCurrentIndex(-1);
}

void listdiv::confi() {
  const QString texte = tx_->text();
  // Case and outer blanks do not count as a change: going from "Dupont J." to "DUPONT J. " keeps
  // the results. An emptied box clears the results of an earlier player, but the name kept in
  // joueurrecherche_ and the panel on show stay.
  if (enleverblancs(texte).toUpper() != enleverblancs(joueurrecherche_).toUpper()) viderresultats();
  if (enleverblancs(texte).isEmpty()) return;
  joueurrecherche_ = texte;
  lb_[4]->setText(texte);
  lb_[4]->adjustSize();
  lbjo_->setText(enleverblancs(texte));
  setWindowTitle(QStringLiteral("Recherches sur ") + joueurrecherche_);
  // The player's name is one part of the sentence on the teams panel, so the parts after it must
  // be moved to suit its new width.
  placer();
  montrerpanneau(2);
}

void listdiv::bti_Click(int i) {
  // The name typed is searched before the screen changes.
  if (!editionsfinies()) return;
  switch (i) {
    case 0: montrerpanneau(0); break;
    case 1: {
      montrerpanneau(2);
      // Preselects the open championship in the list, whatever the case of its name. When no entry
      // matches, the selection is left as it was.
      const QString nom = enleverblancs(G().nomchamp).toUpper();
      for (int k = 0; k < l2_->count(); ++k)
        if (l2_->item(k)->text().toUpper() == nom) {
          l2_->setCurrentRow(k);
          break;
        }
      break;
    }
    case 2:
      if (tx_->text().isEmpty()) {
        ui::bip();
        ui::msgbox(joueurchampionnats::messagesansjoueur(), ui::style::Critique,
                   QStringLiteral("Recherche sur un joueur"));
        return;
      }
      confi();
      break;
    case 3: afficheraide(75); break;
    default: break;
  }
}

void listdiv::tx_DragDrop(const QMimeData* m) {
  const glisser::Contenu c = glisser::lire(m);
  // The drop event is accepted before its content is examined, so the origin is tested again here.
  if (c.etiquette != QLatin1String("l1")) return;
  // The dragged data only tells where the drag began; the name itself is taken from the selected
  // row of l1_. Without a selected row nothing changes.
  QListWidgetItem* choisi = l1_->currentItem();
  if (!choisi || !choisi->isSelected()) return;
  tx_->setText(enleverblancsdroite(choisi->text()));  // a combined list keeps its names padded
  confi();
}

void listdiv::activation() {
  // A combined list on show stays until the team's players are asked back.
  // (the button's own state: behind another panel it is not visible, yet there)
  if (cmdj_->isHidden()) souspiege(QStringLiteral("\"Form_Activate\" de listdiv."), [this] { inscrl(); });
}

void listdiv::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  placer();
}

void listdiv::placer() {
  for (QFrame* c : cach_)
    c->move(std::max(0, (width() - c->width()) / 2), std::max(0, (height() - c->height()) / 2));
  if (g1_) g1_->move(std::max(0, (cach_[1]->width() - g1_->width()) / 2), g1_->y());
  // The sentence of the teams panel, its parts side by side.
  int x = lb_[1]->x();
  // Each part starts 3 pixels after the end of the one before: with label 1 at x = 10 and 50 wide,
  // label 4 goes to 63. The order in the braces is the reading order.
  for (int k : {1, 4, 5, 6, 7, 8}) {
    lb_[size_t(k)]->adjustSize();
    lb_[size_t(k)]->move(x, lb_[1]->y());
    x += lb_[size_t(k)]->width() + 3;
  }
}

void listdiv::mouseMoveEvent(QMouseEvent* e) {
  // Reaching the bare window means that the pointer has left the grid, so the hover text no longer
  // applies.
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}

// Returning true keeps the event from the line edit; returning false lets it carry on with its own
// handling.
bool listdiv::eventFilter(QObject* o, QEvent* e) {
  if (o == tx_) {
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        // Only a drag that began in l1_ is accepted. Both the enter and the move events must
        // answer, and returning true keeps the line edit from accepting other dragged text by
        // itself.
        if (glisser::lire(d->mimeData()).etiquette == QLatin1String("l1")) {
          curseurglisser(0, l1_);
          d->acceptProposedAction();
        } else {
          d->ignore();
        }
        return true;
      }
      case QEvent::DragLeave: curseurglisser(1, l1_); return false;
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        d->acceptProposedAction();
        souspiege(QStringLiteral("\"tx_DragDrop\" de listdiv."), [&, this] { tx_DragDrop(d->mimeData()); });
        // The line edit must not see the drop, or it could insert the dragged text on top of the
        // name set by tx_DragDrop.
        return true;
      }
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only the two Enter keys confirm; other keys go on to the box as ordinary typing.
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        souspiege(QStringLiteral("\"tx_KeyPress\" de listdiv."), [this] { confi(); });
        return true;
      }
      case QEvent::FocusOut:
        sortieDeBoite(o, e, [this] { souspiege(QStringLiteral("\"tx_LostFocus\" de listdiv."), [this] { confi(); }); });
        // The box still has to process the loss of focus itself, for instance to stop its cursor.
        return false;
      default: break;
    }
  }
  // Covers the bare parts of the results panel, whose mouse moves go to the frame and not to the
  // window's mouseMoveEvent first.
  if (o == cach_[1] && e->type() == QEvent::MouseMove) leg_->clear();
  return FenetreGrille::eventFilter(o, e);
}
