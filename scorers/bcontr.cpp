/*
 * Runs the modal window of statistics on goals conceded: a team's grid with a toolbar and a team
 * list, and three movable panels, for counts by nature, searches and further detail. The
 * constructor builds the controls, hands the grid to the base window and then loads the data.
 * Toolbar clicks reach their action through commande, while list, buttons and panels have their
 * own handlers, run under souspiege with a name for the window. Closing first goes through
 * fermetureacceptee, which may refuse it; fermeture then stops the timer and restores the global
 * changed for the window's life.
 */
#include "scorers/bcontr.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "scorers/butsencaisses.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellebcontr = QStringLiteral("de bcontr (Buts encaissés)");

// The first number is the one commande switches on, and the numbering has gaps, such as 3 followed
// by 5. A button added here needs its own case there, since a number without one does nothing.
const BoutonBarre boutonsbcontr[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {2, QStyle::SP_DialogResetButton, "Afficher le tableau enregistré "},
    {3, QStyle::SP_DialogDiscardButton, "Afficher la grille d'origine et supprimer les données "},
    {5, QStyle::SP_TrashIcon, "Couper"},
    {7, QStyle::SP_FileDialogNewFolder, "Insérer"},
    {9, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {11, QStyle::SP_FileDialogContentsView, "Filtre"},
    {13, QStyle::SP_FileDialogInfoView, "Recherches diverses"},
    {15, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne"},
    {16, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
    {18, QStyle::SP_FileDialogToParent, "Configuration de la grille"},
    {20, QStyle::SP_ComputerIcon, "Statistiques"},
    {22, QStyle::SP_DirHomeIcon, "Affiche la composition de l'équipe sur le terrain"},
    {24, QStyle::SP_DialogHelpButton, "Aide"},
};

BoutonImage* boutonbcontr(QWidget* parent, const QString& nom, const QString& texte = QString()) {
  auto* b = new BoutonImage(texte, parent);
  b->setObjectName(nom);
  return b;
}

}  // namespace

bcontr::bcontr(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("bcontr"), parent) {
  setWindowTitle(QStringLiteral("Statistiques sur les buts encaissés "));
  setModal(true);
  setSizeGripEnabled(true);
  setMouseTracking(true);
  // The controls must exist before the lines below, which hand g1_ to the base window and textures
  // to the panels. The base receives the path as a function, so it gets the value chemin_ has when
  // it asks, not the one at construction.
  construire();
  // The team's grid is its data: the window saves it and asks its own question.
  FenetreGrille::grille(Disposition{g1_, [this] { return chemin_; }, -1, -1, true});
  zonetexture(this, 17, 1);
  zonetexture(cad_[0], 18);
  zonetexture(cad_[2], 19);
  zonetexture(l_, 188);
  // Escape closes the panels, not the window.
  echapferme(false);
  resize(1000, 680);
  souspiege(QStringLiteral("\"Load\" ") + libellebcontr, [this] { charger(); });
}

bcontr::~bcontr() = default;

// An index out of range gives the nearest panel: -1 gives panel 0 and 7 gives panel 2.
QWidget& bcontr::cad(int index) { return *cad_[size_t(std::clamp(index, 0, 2))]; }

void bcontr::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setIconSize(QSize(20, 20));
  remplirbarre(barre_, boutonsbcontr, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" (bouton %1) ").arg(n) + libellebcontr, [&] { commande(n); });
  });
  barre_->setGeometry(0, 0, 1000, 32);

  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setGeometry(10, 38, 260, 24);
  cb_->setToolTip(QStringLiteral("Choisissez une autre équipe "));
  cb_->installEventFilter(this);
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this](int) { souspiege(QStringLiteral("\"cb_Click\" ") + libellebcontr, [this] { cb_Click(); }); });

  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #808080; padding: 1px 4px;"));
  leg_->hide();

  construiregrille();
  construirepanneaux();

  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  // The timer is only prepared here; clignoter starts it. At 500 ms a step, the two icons make a
  // full cycle in one second.
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { minu_Timer(); });
}

// One index ties together a panel in cad_, its title bar in boug_ and its close button in bts_;
// eventFilter, montrerpanneau and bts_Click rely on it. Panel 2 is created here with an empty
// title.
void bcontr::construirepanneaux() {
  const QString titres[3] = {QStringLiteral("Statistiques sur les buts encaissés    "), QStringLiteral("Recherches"),
                             QString()};
  const QSize tailles[3] = {QSize(430, 440), QSize(330, 300), QSize(700, 370)};
  const char* masquer[3] = {"Masquer les stats ", "Masquer la boite de dialogue", "Masquer "};
  for (int i = 0; i < 3; ++i) {
    auto* c = new QFrame(this);
    c->setObjectName(QStringLiteral("cad%1").arg(i));
    c->setFrameShape(QFrame::Panel);
    c->setFrameShadow(QFrame::Raised);
    c->setLineWidth(2);
    c->setAutoFillBackground(true);
    c->resize(tailles[i]);
    c->installEventFilter(this);
    c->hide();
    cad_[size_t(i)] = c;
    auto* t = new QLabel(titres[i], c);
    t->setObjectName(QStringLiteral("boug%1").arg(i));
    // The title stops short of the close button: on the panel 430 wide it covers 3 to 403, and the
    // button 405 to 427.
    t->setGeometry(3, 3, tailles[i].width() - 30, 22);
    t->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold; padding-left: 4px;"));
    t->installEventFilter(this);
    boug_[size_t(i)] = t;
    chargericone(2, t, QStringLiteral("main.ico"));
    BoutonImage* b = boutonbcontr(c, QStringLiteral("bts%1").arg(i), QStringLiteral("X"));
    b->setAlignment(Qt::AlignCenter);
    b->setStyleSheet(QStringLiteral("background: #C0C0C0; border: 1px solid #808080; font-weight: bold;"));
    b->setToolTip(QString::fromUtf8(masquer[i]));
    b->setGeometry(tailles[i].width() - 25, 3, 22, 22);
    connect(b, &BoutonImage::clic, this, [this, i] {
      souspiege(QStringLiteral("\"bts_Click\" ") + libellebcontr, [&] { bts_Click(i); });
    });
    bts_[size_t(i)] = b;
  }
  appliquertexture(cad_[0], 18);
  appliquertexture(cad_[2], 19);

  // The counts by nature.
  QFrame* c0 = cad_[0];
  ls_ = new Grille(c0);
  ls_->setObjectName(QStringLiteral("ls"));
  ls_->setMaxCols(3);
  ls_->setMaxRows(17);
  const char* entetes[3] = {"Nature", "Nombre", "%"};
  const double largeurs[3] = {2600, 1100, 1300};
  for (int k = 1; k <= 3; ++k) {
    ls_->SetText(k, 0, QString::fromUtf8(entetes[k - 1]));
    ls_->setColWidth(k, largeurs[k - 1]);
  }
  // Row -1 addresses the whole column, so the format is set once for each. Counts show no decimals
  // and percentages show two.
  for (int k = 2; k <= 3; ++k) {
    ls_->setCol(k);
    ls_->setRow(-1);
    ls_->setCellType(typecellule::nombre);
    ls_->setTypeNumberDecPlaces(k == 2 ? 0 : 2);
    ls_->setTypeHAlign(alignement::centre);
  }
  // Column and row -1 together address the whole sheet, so the lock covers every cell: this table
  // is for reading, not typing.
  ls_->setCol(-1);
  ls_->setRow(-1);
  ls_->setLock(true);
  ls_->setRowHeight(-1, 255);
  ls_->setRowHeadersShow(false);
  ls_->move(10, 32);
  ls_->setAutoSize(true);
  ls_->setVisibleRows(17);
  ls_->setVisibleCols(3);
  nbut_ = new QLabel(QStringLiteral("Nombre de buts encaissés "), c0);
  nbut_->setObjectName(QStringLiteral("nbut"));
  nbut_->setGeometry(100, 362, 200, 24);
  QFont gras = nbut_->font();
  gras.setBold(true);
  gras.setPointSize(gras.pointSize() + 2);
  nbut_->setFont(gras);
  auto* lnb = new QLabel(QStringLiteral("Total :"), c0);
  lnb->setGeometry(10, 362, 88, 24);
  lnb->setFont(gras);
  const char* bulles[3] = {"Graphiques ", "Statistiques supplémentaires ", "Imprimer "};
  const QStyle::StandardPixmap icones[3] = {QStyle::SP_FileDialogInfoView, QStyle::SP_ArrowUp,
                                            QStyle::SP_FileDialogDetailedView};
  for (int i = 0; i < 3; ++i) {
    BoutonImage* b = boutonbcontr(c0, QStringLiteral("bt%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    b->setPixmap(style()->standardIcon(icones[i]).pixmap(32, 32));
    b->setGeometry(250 + i * 55, 394, 36, 36);
    chargericone(2, b, QStringLiteral("h_arrow.cur"));
    bt_[size_t(i)] = b;
  }
  chargericone(0, bt_[1], QStringLiteral("Plus.ico"));
  auto* lgr = new QLabel(QStringLiteral("Graphique, détail, impression :"), c0);
  lgr->setGeometry(10, 400, 235, 24);

  construirerecherches();
  construiredetail();

  // bt_ 0 to 2 are created above but bt_ 5 is not, so the connections wait until the methods that
  // build the other panels have run.
  for (int i : {0, 1, 2, 5})
    connect(bt_[size_t(i)], &BoutonImage::clic, this, [this, i] {
      souspiege(QStringLiteral("\"bt_MouseUp\" ") + libellebcontr, [&] { bt_Click(i); });
    });
}

void bcontr::construirerecherches() {
  QFrame* c1 = cad_[1];
  Picture1_ = new QFrame(c1);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  Picture1_->setFrameShape(QFrame::StyledPanel);
  Picture1_->setGeometry(6, 30, 318, 264);
  const char* colonnes[2] = {"Sur les journées", "Sur les minutes"};
  // Radio buttons with the same parent exclude one another. The separate parents for the columns
  // and the operators let one of each be chosen at the same time.
  auto* groupecol = new QWidget(Picture1_);
  groupecol->setGeometry(8, 6, 300, 24);
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(colonnes[i]), groupecol);
    r->setObjectName(QStringLiteral("opr%1").arg(i));
    r->setGeometry(i * 150, 0, 150, 24);
    r->installEventFilter(this);
    opr_[size_t(i)] = r;
  }
  opr_[0]->setChecked(true);
  QFont gras = opr_[0]->font();
  gras.setBold(true);
  // Bold marks the chosen column. It is set by hand for the starting choice, and eventFilter moves
  // it after later clicks.
  opr_[0]->setFont(gras);
  const char* operateurs[5] = {"  =", "  >", "  <", " > <", " < >"};
  auto* groupeop = new QWidget(Picture1_);
  groupeop->setGeometry(8, 40, 80, 5 * 30);
  for (int k = 0; k < 5; ++k) {
    auto* r = new QRadioButton(QString::fromUtf8(operateurs[k]), groupeop);
    r->setObjectName(QStringLiteral("op%1").arg(k));
    r->setGeometry(0, k * 30, 80, 26);
    connect(r, &QRadioButton::clicked, this, [this, k] {
      souspiege(QStringLiteral("\"op_Click\" ") + libellebcontr, [&] { op_Click(k); });
    });
    op_[size_t(k)] = r;
  }
  op_[0]->setChecked(true);
  Shape1_ = new QFrame(Picture1_);
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameShape(QFrame::Box);
  for (int i = 0; i < 2; ++i) {
    auto* t = new QLineEdit(Picture1_);
    t->setObjectName(QStringLiteral("tx%1").arg(i));
    t->setAlignment(Qt::AlignCenter);
    t->installEventFilter(this);
    tx_[size_t(i)] = t;
  }
  const char* libelles[2] = {"Aide", "Lancer"};
  const QStyle::StandardPixmap icones[2] = {QStyle::SP_DialogHelpButton, QStyle::SP_MediaPlay};
  for (int i = 0; i < 2; ++i) {
    auto* im = new QLabel(Picture1_);
    im->setObjectName(QStringLiteral("im%1").arg(i));
    im->setPixmap(style()->standardIcon(icones[i]).pixmap(24, 24));
    im->setGeometry(110 + i * 100, 214, 24, 24);
    im_[size_t(i)] = im;
    BoutonImage* h = boutonbcontr(Picture1_, QStringLiteral("hlp%1").arg(i), QString::fromUtf8(libelles[i]));
    h->setGeometry(138 + i * 100, 214, 64, 24);
    h->setFont(gras);
    chargericone(2, h, QStringLiteral("h_arrow.cur"));
    // The label is the context of these connections, so they end with it and the lambdas cannot
    // use its pointer afterwards.
    connect(h, &BoutonImage::appuye, im, [im] { effetbouton(im, 1); });
    connect(h, &BoutonImage::relache, im, [im] { effetbouton(im, -1); });
    connect(h, &BoutonImage::clic, this, [this, i] {
      souspiege(QStringLiteral("\"hlp_MouseUp\" ") + libellebcontr, [&] { hlp_Click(i); });
    });
    hlp_[size_t(i)] = h;
  }
  // setChecked emitted no clicked, so the first operator is applied by hand. It comes last because
  // Shape1_ and the two text boxes have only now been created, and nothing above gives them a
  // position.
  op_Click(0);
}

void bcontr::charger() {
  Globales& g = G();
  retenircontexte(contexte::nomequipe | contexte::journee | contexte::equipe | contexte::journeeconsultee);
  // Kept for fermeture, which writes it back to the global when the window goes.
  exterieurinitial_ = g.alexterieur;
  deveniractive();
  // The teams in record order, read privately.
  cb_->clear();
  // Reads records 1 to nbequipes. If the read gives nothing, the list stays empty and loading goes
  // on.
  const auto equipes = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1, g.nbequipes);
  if (equipes)
    for (const ClassemRec& e : *equipes) cb_->addItem(formatnompropre(e.nomequipe, 0));
  trigrille(*ls_, 1);
  optionsfeuille(*g1_);
  chercherequipe();
  retenirequipe(g.nomequipe, g.numequipe);
  tx_[0]->setText(QStringLiteral("1"));
  ouvrf(fichiergrille_);
}

void bcontr::commande(int n) {
  G().numecran = ecran();
  switch (n) {
    case 1: enregistrer(); break;
    case 2: afficherenregistre(); break;
    case 3: supprimer(); break;
    case 5: couper(); break;
    case 7: inserer(); break;
    case 9: imprimer(); break;
    case 11: filtre(); break;
    // The same button opens and closes the search panel, by asking for the opposite of its present
    // state.
    case 13: montrerpanneau(1, !cad_[1]->isVisible()); break;
    case 15:
    case 16:
      // Sorting or merging with an editor open would put its text in another line;
      // the cells sorted or merged are those the user was in.
      if (!g1_->validerEdition()) break;
      if (n == 15) trigrille(*g1_, 2);
      else basculergrille(*g1_);
      break;
    case 18: configurer(); break;
    case 20: statistiques(); break;
    case 22: composition(); break;
    case 24: afficheraide(119); break;
    default: break;
  }
}

void bcontr::imprimer() {
  Globales& g = G();
  // The cell being edited is validated first, so that the printed grid holds what was typed; if
  // validation is refused, nothing is printed.
  if (!g1_->validerEdition()) return;
  imprimergrille(g1_, {.titre = windowTitle(), .champ = g.nomchamp});
}

void bcontr::configurer() {
  // The grid of the panel in front of the others, else g1.
  Grille* cible = g1_;
  // The second test overrides the first, so with both panels shown the choice is g2_. The search
  // panel has no part in the choice.
  if (cad_[0]->isVisible()) cible = ls_;
  if (cad_[2]->isVisible()) cible = g2_;
  cible->setFocus();
  configurergrille(cible, true);
}

void bcontr::montrerpanneau(int i, bool visible) {
  QFrame* c = cad_[size_t(i)];
  if (visible) {
    // A panel keeps the place it was dragged to, unless it would pass the window's right or bottom
    // edge or is still at its initial (0, 0). Otherwise it is centred with a shift for each index:
    // in a window 1000 wide, panel 0, 430 wide, goes to x 285 - 40 = 245 and y 80, and panel 1,
    // 330 wide, to x 335 and y 100.
    if (c->x() + c->width() > width() || c->y() + c->height() > height() || c->pos() == QPoint(0, 0))
      c->move(std::max(0, (width() - c->width()) / 2 + (i - 1) * 40), 80 + i * 20);
    c->show();
    c->raise();
    bts_[size_t(i)]->raise();
  } else {
    c->hide();
  }
}

// Closing the detail panel makes bt_[1] on panel 0 blink, and closing panel 0, which carries that
// button, stops it.
void bcontr::bts_Click(int i) {
  montrerpanneau(i, false);
  if (i == 0) clignoter(false);
  if (i == 2) clignoter(true);
}

void bcontr::clignoter(bool marche) {
  if (marche) {
    minu_->start();
  } else {
    // The timer can stop while either icon is shown, so the plain one is put back. clignote_ is
    // not reset, and the next blinking goes on from the state it was left in.
    minu_->stop();
    chargericone(0, bt_[1], QStringLiteral("Plus.ico"));
  }
}

void bcontr::minu_Timer() {
  // The icon is chosen from the current state and the state is flipped afterwards, so successive
  // ticks alternate.
  chargericone(0, bt_[1], clignote_ ? QStringLiteral("Plus2.ico") : QStringLiteral("Plus.ico"));
  clignote_ = !clignote_;
}

void bcontr::hlp_Click(int i) {
  if (i == 0) {
    // The help page follows the chosen column: 26 for the days, 27 for the minutes.
    afficheraide(opr_[0]->isChecked() ? 26 : 27);
    return;
  }
  lancer();
}

// --- the window's life

void bcontr::activation() {
  if (g1_) g1_->setReDraw(true);
}

void bcontr::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  barre_->setGeometry(0, 0, width(), 32);
  // The toolbar follows the width in any case, but the rest needs the grid, which may not exist
  // yet when a resize arrives.
  if (!g1_) return;
  souspiege(QStringLiteral("\"Form_Resize\" ") + libellebcontr, [this] {
    // Drawing is off while the texture, the rows and the position change, so the grid is not
    // repainted at each step.
    g1_->setReDraw(false);
    appliquertexture(this, 17);
    ajusterlignes(*g1_, int(entwips(height())), 400, 0);
    // The grid is centred in twips, after its rows have been adjusted. At 96 dpi a window of 1000
    // pixels is 15000 twips, so a grid 12000 wide starts at 1500.
    g1_->setLeft((entwips(width()) - g1_->Width()) / 2);
    g1_->setReDraw(true);
  });
}

void bcontr::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape hides the three panels directly, without bts_Click, so it neither starts nor stops
    // the blinking. The key is not passed on to the base window.
    for (int i = 0; i < 3; ++i) montrerpanneau(i, false);
    return;
  }
  if (e->key() == Qt::Key_F2) {
    souspiege(QStringLiteral("\"Form_KeyDown\" ") + libellebcontr,
              [this] { ajusterlignes(*g1_, int(entwips(height())), 400, 1); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void bcontr::mouseMoveEvent(QMouseEvent* e) {
  // The floating label goes as soon as the pointer moves over the window itself. This relies on
  // the mouse tracking set in the constructor; without it, moves would arrive only with a button
  // held down.
  leg_->clear();
  leg_->hide();
  FenetreGrille::mouseMoveEvent(e);
}

// One filter serves the title bars, the team list, the two text boxes and the column buttons.
// Apart from a title bar press that starts a drag, events go on to the base class, whose answer is
// returned.
bool bcontr::eventFilter(QObject* o, QEvent* e) {
  const auto t = e->type();
  for (int i = 0; i < 3; ++i) {
    if (t != QEvent::MouseButtonPress || o != boug_[size_t(i)]) continue;
    auto* m = static_cast<QMouseEvent*>(e);
    // A left press on a title bar drags its panel, except with Shift and Ctrl held together, when
    // the press is left to the base class.
    const bool majctrl = clavier::etat(m->modifiers()) == clavier::maj + clavier::ctrl;
    if (m->button() == Qt::LeftButton && !majctrl) {
      souspiege(QStringLiteral("\"boug_MouseDown\" ") + libellebcontr,
                [&] { deplacerfenetre(cad_[size_t(i)], boug_[size_t(i)]); });
      return true;
    }
  }
  if (o == cb_)
    sortieDeBoite(o, e, [this] {
      // Putting the selection back must not look like a new choice, so the list's signals are
      // blocked meanwhile. The name is formatted exactly as in charger, because findText has to
      // match the text stored there; a name that is not found gives -1, which clears the
      // selection.
      const QSignalBlocker b(cb_);
      cb_->setCurrentIndex(cb_->findText(formatnompropre(G().nomequipe, 0)));
    });
  if (o == tx_[0] || o == tx_[1]) entreeDansBoite(o, e);
  if ((o == opr_[0] || o == opr_[1]) && t == QEvent::MouseButtonRelease) {
    // The filter sees the release before the button does, so isChecked would still give the old
    // choice. A zero timer puts the update off until the click has been handled, and then only the
    // checked button is bold.
    QTimer::singleShot(0, this, [this] {
      for (QRadioButton* r : opr_) {
        QFont f = r->font();
        f.setBold(r->isChecked());
        r->setFont(f);
      }
    });
  }
  return FenetreGrille::eventFilter(o, e);
}

// The cases are tested in order: after a deletion the window closes without a question, with a
// filtered grid abandonnervue decides, and otherwise the user is asked about unsaved changes.
bool bcontr::fermetureacceptee() {
  return fermeturesouspiege(QStringLiteral("\"Form_QueryUnload\" ") + libellebcontr, [this] {
    if (suppression_) return true;
    if (grillefiltree_) return abandonnervue();
    int16_t modifie = grillemodifiee() ? -1 : 0;
    // enregistrer runs only when demanderenregistrer returns true. If it then returns false, the
    // window stays open and the changes are not lost.
    return !demanderenregistrer(modifie) || enregistrer();
  });
}

void bcontr::fermeture() {
  // The timer is stopped first, so no tick changes an icon while the window is being unloaded.
  minu_->stop();
  souspiege(QStringLiteral("\"Form_Unload\" ") + libellebcontr, [this] {
    marquergrille(false);
    // The value kept by charger goes back as -1 or 0: an initial 1 is written back as -1.
    G().alexterieur = exterieurinitial_ != 0 ? -1 : 0;
    fenetres::decharger(QStringLiteral("config2"));
  });
}
