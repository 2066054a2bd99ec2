// The window, its controls and panels, its layout, its opening and closing.
#include "players/carriere.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellecarriere = QStringLiteral("\"Form_Load\" de carriere");
// Zones of the backgrounds.
constexpr int16_t zonefenetre = 25, zonecreation = 26, zoneliste = 28, zonepalmares = 186;
// Where the grids start, under the toolbar, the combo and the tip label (twips).
constexpr double hautgrillescarriere = 1350;
constexpr double hauteurlignecarriere = 350;

// Twips to pixels, 15 to one, the fraction dropped: 3000 gives 200, 1300 gives 86.
int pxcarriere(double twips) { return int(twips / 15.0); }

}  // namespace

// The order matters: the size comes first because construirepanneaux places the honours panel from
// it, and the controls must exist before zonetexture takes them and charger fills them. Qt holds a
// hidden window's resize event back until it is shown, so disposer does not run on controls still
// to be made.
carriere::carriere(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("carriere"), parent) {
  setWindowTitle(QStringLiteral("Carrières des joueurs"));
  setMouseTracking(true);
  resize(1120, 660);
  construire();
  zonetexture(this, zonefenetre, 1);
  zonetexture(cach_, zonecreation);
  zonetexture(l_, zoneliste);
  zonetexture(cachp_, zonepalmares);
  souspiege(libellecarriere, [this] { charger(); });
}

void carriere::construire() {
  construirebarre();
  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setGeometry(8, 36, 260, 24);
  cb_->setToolTip(QStringLiteral("Choisissez le fichier d'un joueur"));
  gardecb_ = new GardeListe(cb_);
  // Only the user's choices come this way; code that sets the list's index calls choixfichier
  // itself, as charger does.
  connect(gardecb_, &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"cb_Click\" de carriere"), [this] { choixfichier(); }); });
  reca_ = new QCheckBox(QStringLiteral("Récapitulation"), this);
  reca_->setObjectName(QStringLiteral("reca"));
  reca_->move(290, 38);
  reca_->adjustSize();
  // clicked, not toggled: a setChecked from code does not run the handler. The other two boxes do
  // the same.
  connect(reca_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"reca_Click\" de carriere"), [this] { basculerreca(); }); });
  chk_ = new QCheckBox(QStringLiteral("Palmarès"), this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->move(reca_->x() + reca_->width() + 20, 38);
  chk_->adjustSize();
  connect(chk_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chk_MouseUp\" de carriere"), [this] { basculerchk(); }); });
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("color: #000080;"));
  leg_->setGeometry(8, 66, 500, 16);
  // The grids come first: construirepanneaux moves the third one into the honours panel.
  construiregrilles();
  construirepanneaux();
}

// Builds the three grids: 0 the career, 1 its summary, 2 the honours, whose columns are set up in
// construirepanneaux. A cell setting applies to the column and row selected just before it, so the
// order of the calls counts.
void carriere::construiregrilles() {
  using fichiercarriere::nbcolonnes;
  for (int i = 0; i < 3; ++i) {
    // The third grid has no parent yet: the panel that will hold it is not made.
    auto* g = new Grille(i == 2 ? nullptr : this);
    g1_[size_t(i)] = g;
    g->setObjectName(QStringLiteral("g1_%1").arg(i));
    g->setRowHeadersShow(false);
    g->setColHeaderRows(2);
    g->setAutoSize(true);
    g->setScrollBars(3);
    g->setScrollBarExtMode(true);
    g->setMouseTracking(true);
    brancher(i);
  }
  controleansi(*g1_[0]);  // its rows go into the career file
  Grille& c = *g1_[0];
  c.setCellulesNom([](int col, int) { return col == 1; });  // the clubs
  c.setMaxCols(nbcolonnes);
  c.setMaxRows(0);
  const QStringList& e = fichiercarriere::entetes();
  // Columns count from 1 and the list of titles from 0: e[0] heads column 1. Row 0 is the header.
  for (int k = 1; k <= e.size(); ++k) c.SetText(k, 0, e[k - 1]);
  c.setColWidth(1, 2600);
  for (int k = 2; k <= fichiercarriere::dernierecolonnedonnees; ++k) c.setColWidth(k, k <= 3 ? 700 : 600);
  // Columns 2 to 15 are number cells: counts without decimals, the rating with 2.
  c.setRow(-1);
  // With block mode on, a setting reaches all the columns from setCol to setCol2; with it off,
  // only the one setCol names. Row -1, set above, stands for all the rows.
  c.setCol(2);
  c.setCol2(fichiercarriere::dernierecolonnedonnees);
  c.setBlockMode(true);
  c.setCellType(typecellule::reel);
  c.setTypeNumberDecPlaces(0);
  c.setTypeHAlign(alignement::centre);
  c.setBlockMode(false);
  c.setCol(fichiercarriere::colonnemoyenne);
  // After the block, whose 0 decimals would otherwise replace these 2.
  c.setTypeNumberDecPlaces(2);
  c.setCol(1);
  // What is typed is held to the width the career record gives the club; the honours below are
  // held to theirs.
  c.setTypeMaxEditLen(CarriereRec::largeurclub);
  c.setCol(fichiercarriere::premierpalmares);
  c.setCol2(nbcolonnes);
  c.setBlockMode(true);
  c.setTypeMaxEditLen(CarriereRec::largeurpalmares);
  // The block is still on: all the honours columns are hidden, not just the first.
  c.setColHidden(true);
  c.setBlockMode(false);

  Grille& s = *g1_[1];
  // The number of columns follows from this list, here 12. A title added at the end gets a number
  // column, as every column but the first is one.
  const std::array<const char*, 12> entetesrecap{"Noms", "NB", "J", "T", "E", "S", "R", "BM", "CJ", "CR", "B", "SE"};
  s.setMaxCols(int(entetesrecap.size()));
  s.setMaxRows(0);
  for (int k = 1; k <= s.MaxCols(); ++k) {
    s.SetText(k, 0, QString::fromUtf8(entetesrecap[size_t(k - 1)]));
    s.setColWidth(k, k == 1 ? 2600 : 600);
  }
  s.setRow(-1);
  s.setCol(2);
  s.setCol2(s.MaxCols());
  s.setBlockMode(true);
  s.setCellType(typecellule::reel);
  s.setTypeNumberDecPlaces(0);
  s.setTypeHAlign(alignement::centre);
  s.setBlockMode(false);
  // The summary has the same top as the career grid, so one of the two is hidden while the other
  // shows.
  s.hide();
}

// Qt stacks sibling widgets in the order they are made: the honours panel lies over the grids made
// before it, and the creation panel, made last, over both.
void carriere::construirepanneaux() {
  // The honours panel, in front of the grids.
  cachp_ = new QFrame(this);
  cachp_->setObjectName(QStringLiteral("cachp"));
  cachp_->setFrameShape(QFrame::Box);
  cachp_->setAutoFillBackground(true);
  cachp_->installEventFilter(this);
  lbp_ = new QLabel(QStringLiteral("  Palmarès"), cachp_);
  lbp_->setObjectName(QStringLiteral("lbp"));
  lbp_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  // The title label serves as a handle: eventFilter moves the panel when it is pressed.
  lbp_->installEventFilter(this);
  chargericone(2, lbp_, QStringLiteral("main.ico"));
  cmd_ = new QPushButton(QStringLiteral("X"), cachp_);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setToolTip(QStringLiteral("Fermer"));
  connect(cmd_, &QPushButton::clicked, this,
          [this] { souspiege(QStringLiteral("\"cmd_Click\" de carriere"), [this] { fermerpalmares(); }); });
  chkt_ = new QCheckBox(QStringLiteral("Totalité"), cachp_);
  chkt_->setObjectName(QStringLiteral("chkt"));
  connect(chkt_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chkt_Click\" de carriere"), [this] { basculerchkt(); }); });
  Grille& p = *g1_[2];
  // setParent leaves a widget hidden, hence the show() once the grid is set up.
  p.setParent(cachp_);
  p.setMaxCols(2);
  p.setMaxRows(5);
  p.setColWidth(1, 3650);
  p.setColWidth(2, 2600);
  p.setCol(1);
  p.setRow(-1);
  p.setTypeMaxEditLen(CarriereRec::largeurpalmares);
  // The honour's title above, the club beside it, in the header rows.
  p.setRow(0);
  p.setCol(-1);
  p.setBackColor(couleurs::rgb(205, 254, 214));
  p.setForeColor(couleurs::rouge);
  p.setTypeHAlign(alignement::centre);
  p.setTypeVAlign(alignement::milieu);
  p.setRowHeight(0, 400);
  p.setRowHeight(-999, 350);
  p.AddCellSpan(1, 0, 2, 1);
  p.AddCellSpan(1, -999, 2, 1);
  p.setCol(2);
  p.setRow(-1);
  p.setColHidden(true);
  // The grid's place is in twips, so 41 pixels are written 41 * 15 = 615.
  p.setTop(41 * 15.0);  // under the title label and "Totalité": five rows fit in the panel
  p.show();
  // Called before the panel is placed, as the move reads its width and height to leave 40 pixels
  // on the right and 60 below.
  taillepalmares(false);
  // Low on the right, where a career of a few clubs leaves room.
  cachp_->move(width() - cachp_->width() - 40, height() - cachp_->height() - 60);
  cachp_->hide();

  // The creation panel covers the whole window.
  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setAutoFillBackground(true);
  cach_->installEventFilter(this);
  lb_ = new QLabel(QStringLiteral("Cliquez sur le nom d'un joueur dans la liste ci-contre à gauche pour créer son "
                                  "fichier ou inscrivez son nom et prénom dans la zone ci-dessous."),
                   cach_);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setWordWrap(true);
  lb_->setMargin(6);
  lb_->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 190);"));  // readable on any texture
  l_ = new QListWidget(cach_);
  l_->setObjectName(QStringLiteral("l"));
  // With tracking on, moves arrive with no button held, which the highlight under the pointer
  // needs.
  l_->setMouseTracking(true);
  // Qt delivers a list's mouse events to its viewport, so eventFilter must watch that as well as
  // the list.
  l_->viewport()->installEventFilter(this);
  l_->installEventFilter(this);
  chargericone(2, l_->viewport(), QStringLiteral("H_Arrow.cur"));
  // The name is copied at the press, before the release clears the selection, and can still be
  // edited in the text box.
  connect(l_, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
    if (it) tx_->setText(it->text());
  });
  tx_ = new QLineEdit(cach_);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->installEventFilter(this);
  const std::array<QStyle::StandardPixmap, 2> images{QStyle::SP_DialogApplyButton, QStyle::SP_ArrowBack};
  const std::array<const char*, 2> bulles{"Créer le fichier", "Retour"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(cach_);
    bt_[size_t(i)] = b;
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setPixmap(style()->standardIcon(images[size_t(i)]).pixmap(40, 40));
    b->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    b->resize(48, 48);
    chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    // i is captured by value, since the loop's variable is gone when a click comes. Button 0
    // creates the file, button 1 goes back.
    connect(b, &BoutonImage::clic, this, [this, i] {
      souspiege(QStringLiteral("\"bt_MouseUp\" de carriere"), [this, i] { i == 0 ? creer() : fermercreation(); });
    });
  }
  cach_->hide();
}

void carriere::charger() {
  Globales& g = G();
  deveniractive();
  joueursequipe();
  // The common folder, or the program's own when none is set.
  dossier_ = fichiercarriere::dossier(g.dossiercommun.isEmpty() ? g.dossierappli : g.dossiercommun);
  rempl();
  config();
  const int index = g.enrreglages.indexcarriere();
  // The index was stored when the window last closed: it is -1 if nothing was chosen, and may be
  // past the end if the list has shrunk. Either way no career is opened here.
  if (index >= 0 && index < cb_->count()) {
    cb_->setCurrentIndex(index);
    // Setting the index from code is not a user's choice, so the file is opened by this call.
    choixfichier();
  }
  // Reset once the filling is over, so that a career just loaded does not count as changed.
  modifie_ = 0;
  appliquertexture(this, zonefenetre);
  appliquertexture(cach_, zonecreation);
  appliquertexture(l_, zoneliste);
  appliquertexture(cachp_, zonepalmares);
  disposer();
}

// Fills the creation panel's list with the team's players. It is emptied first, so that no team,
// or a file that cannot be read, leaves it empty rather than showing earlier names.
void carriere::joueursequipe() {
  l_->clear();
  chercherequipe();
  if (G().numequipe <= 0) return;
  const auto joueurs =
      lireprive<JoueursRec>(cheminCourant(nomFichierNumerote("J", G().numequipe)), 1, JoueursRec::nbjoueurs);
  if (!joueurs) return;
  for (const JoueursRec& j : *joueurs) {
    // A record never written holds zero bytes: no name.
    const QString nom = nettoyerchaine(j.nom).trimmed();
    if (nom.isEmpty()) continue;
    // This text, name and first name two blanks apart, is what a press copies into the text box.
    l_->addItem(formatnompropre(nom) + QStringLiteral("  ") + formatnompropre(nettoyerchaine(j.prenom).trimmed()));
  }
}

// Lays the window out again after loading and at each resize. Qt's widgets are placed in pixels
// and the grids in twips: a window of 1120 by 660 pixels is 16800 by 9900 twips.
void carriere::disposer() {
  const double largeur = width() * 15.0, hauteur = height() * 15.0;
  cach_->setGeometry(0, 0, width(), height());
  // The list keeps the first 200 pixels; the text starts there and stops 40 short of the right
  // edge: 880 wide in a window of 1120.
  lb_->setGeometry(pxcarriere(3000), 20, width() - pxcarriere(3600), 60);
  l_->setGeometry(20, 20, pxcarriere(3000) - 40, height() - pxcarriere(600) - 20);
  // 400 pixels wide at most; it shrinks once the window is narrower than 640.
  tx_->setGeometry(pxcarriere(3000), 100, std::min(400, width() - pxcarriere(3600)), 26);
  BoutonImage* b0 = bt_[0];
  // In a window of 1120 by 660 a button of 48 lands at 1052, 526, and the second, 6 pixels under
  // it, at 580.
  b0->move(width() - pxcarriere(300) - b0->width(), height() - pxcarriere(1300) - b0->height());
  bt_[1]->move(b0->x(), b0->y() + b0->height() + pxcarriere(100));
  Grille& c = *g1_[0];
  c.setTop(hautgrillescarriere);
  c.setRow(-1);
  c.setRowHeight(-1, hauteurlignecarriere);
  // On a small screen the clubs' column keeps the width it has.
  if (!G().petitecran) c.setColWidth(1, 2600);
  Grille& s = *g1_[1];
  s.setTop(hautgrillescarriere);
  ajusterlignes(c, int(hauteur), 250, 0);
  ajusterlignes(s, int(hauteur), 250, 0);
  // Centred in twips: 9200 wide in 16800, it starts at 3800. The width is read after ajusterlignes
  // has run.
  s.setLeft((largeur - s.Width()) / 2);
  centra();
}

void carriere::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  souspiege(QStringLiteral("\"Form_Resize\" de carriere"), [this] { disposer(); });
}

// False while a panel only had to be closed, or a career the user wants kept could not be saved.
bool carriere::fermetureacceptee() {
  return fermeturesouspiege(QStringLiteral("\"Form_QueryUnload\" de carriere"), [this] { return fermeturepossible(); });
}

void carriere::titrecarriere() {
  // A blank, not an empty title: Qt would give the desktop the program's name instead.
  setWindowTitle(cb_->currentText().isEmpty() ? QStringLiteral(" ") : QStringLiteral("Carrière de ") + cb_->currentText());
}

// Each request to close undoes one layer: the creation panel first, then the summary, and only
// then the career itself. With both open, the third request is the one that can close the window.
// The honours panel does not hold it back.
bool carriere::fermeturepossible() {
  titrecarriere();
  if (cach_->isVisible()) {
    cach_->hide();
    return false;
  }
  if (g1_[1]->isVisible()) {
    g1_[1]->hide();
    g1_[0]->show();
    g1_[0]->setFocus();
    // Kept in step with the grid now shown.
    grillecourante_ = 0;
    return false;
  }
  // A cell still being edited is validated before modifie_ is read; if its text is refused, the
  // window stays open.
  if (!g1_[0]->validerEdition()) return false;
  if (demanderenregistrer(modifie_)) {
    if (!puter()) {
      // Marked as changed again, so that the next request to close still treats the career as
      // unsaved.
      modifie_ = 1;
      return false;  // the career is kept on screen: nothing is lost by closing
    }
  }
  return true;
}

void carriere::fermeture() {
  souspiege(QStringLiteral("\"Form_Unload\" de carriere"), [this] {
    // charger reads this index back at the next opening; with no file chosen it is -1, which
    // charger passes over.
    modifierreglages([this](ReglagesRec& r) { r.indexcarriere() = int16_t(cb_->currentIndex()); });
  });
}

// Tracking is on for the window, so the tip goes as soon as the pointer moves over its bare parts,
// with no button held.
void carriere::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  FenetreGrille<FenetreDialogue>::mouseMoveEvent(e);
}

bool carriere::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (o == tx_) entreeDansBoite(o, e);
  if (t == QEvent::MouseButtonRelease) {
    if (o == l_->viewport()) {
      chargericone(2, l_->viewport(), QStringLiteral("H_Arrow.cur"));
      // The item's text has gone to the text box; the list keeps no selection.
      QTimer::singleShot(0, l_, [this] { l_->clearSelection(); });
    }
  } else if (t == QEvent::MouseButtonPress) {
    if (o == l_->viewport()) chargericone(2, l_->viewport(), QStringLiteral("H_Arrow2.cur"));
    if (o == lbp_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      // The press ends here: the label does not get it. Other buttons go on as usual.
      deplacerfenetre(cachp_, lbp_);
      return true;
    }
  } else if (t == QEvent::MouseMove && o == l_->viewport()) {
    // The item under the pointer is highlighted as a drop target would be.
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    // All the items are set again at each move, so the one the pointer has left goes back to its
    // plain colours. Over an empty part itemAt gives null and none is highlighted.
    for (int k = 0; k < l_->count(); ++k) {
      QListWidgetItem* it = l_->item(k);
      it->setBackground(l_->itemAt(p) == it ? l_->palette().highlight() : QBrush());
      it->setForeground(l_->itemAt(p) == it ? l_->palette().highlightedText() : QBrush());
    }
  }
  // The list's own presses and moves go on from here, so itemPressed still fires.
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}
