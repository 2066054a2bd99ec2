/*
 * Shows the ages of a team's players in a modal window with two tables on the same spot: one line
 * a player for a chosen day, or one line a day with averages over a range. The constructor builds
 * the widgets, then charger reads the team and the days and starts the first computation. After
 * that the controls set the day, the range or the options and call moyenage with 0 or 1, the index
 * of the table to fill. grillecourante_ holds the table that the toolbar and printing act on,
 * journeechoisie_ the day chosen.
 */
#include "teamstats/moyage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolTip>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/textesurfond.h"
#include "teamstats/ages.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellemoyage = QStringLiteral(" de moyage.");
// The band's height must clear its lowest control, the warning lberr_, which ends at 102 + 22 =
// 124.
constexpr int hautbandemoyage = 132, largeurlistemoyage = 260, margemoyage = 13;  // pixels (200 twips)

// The first number of each entry is what commande receives, so it must match a case there; the
// numbers are not consecutive.
const BoutonBarre boutonsmoyage[] = {{1, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                     {3, QStyle::SP_FileIcon, "Imprimer "},
                                     {5, QStyle::SP_ComputerIcon, "Graphique "},
                                     {7, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne "},
                                     {8, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
                                     {10, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Gives the label of a trapped event: l_Click becomes "l_Click" de moyage., quotes included.
QString piegemoyage(const char* evenement) { return QLatin1Char('"') + QString::fromLatin1(evenement) + QLatin1Char('"') + libellemoyage; }

}  // namespace

// The order matters: the textures need the widgets made by construire, and charger comes last
// because it fills them and computes at once.
moyage::moyage(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("moyage"), parent) {
  setWindowTitle(QStringLiteral("Statistiques sur les âges des joueurs"));
  setModal(true);
  resize(1120, 720);
  construire();
  zonetexture(this, 100, 1);
  zonetexture(plage_, 101);
  zonetexture(cach_, 101);
  zonetexture(mh_[0], 102);
  zonetexture(mh_[1], 103);
  zonetexture(cachg_, 104);
  zonetexture(l_, 190);
  souspiege(QStringLiteral("\"Form_Load\" de moyage."), [this] { charger(); });
}

void moyage::construire() {
  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFrameShape(QFrame::StyledPanel);
  cach_->setAutoFillBackground(true);
  barre_ = new QToolBar(cach_);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsmoyage, bar_, [this](int n) { souspiege(piegemoyage("bar_ButtonClick"), [this, n] { commande(n); }); });
  barre_->move(4, 2);
  barre_->adjustSize();

  cbjx_ = new QComboBox(cach_);
  cbjx_->setObjectName(QStringLiteral("cbjx"));
  cbjx_->setGeometry(8, 40, 360, 24);
  connect(new GardeListe(cbjx_), &GardeListe::choix, this, [this] { souspiege(piegemoyage("cbjx_Click"), [this] { cbjx_Click(); }); });
  moyg_ = new QCheckBox(QStringLiteral("Moyenne d'âge pour chaque journée"), cach_);
  moyg_->setObjectName(QStringLiteral("moyg"));
  moyg_->setGeometry(384, 40, 270, 24);
  moyg_->setAutoFillBackground(true);
  // clicked answers the user only; a change made by code does not emit it, which the handler of
  // excl_ has to make up for.
  connect(moyg_, &QCheckBox::clicked, this, [this] { souspiege(piegemoyage("moyg_Click"), [this] { moyg_Click(); }); });
  chk_ = new QCheckBox(cach_);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setGeometry(8, 72, 20, 22);
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(piegemoyage("chk_Click"), [this] { chk_Click(); }); });
  // Stands in for the caption of chk_, which has no text of its own, so that a click on the words
  // works like one on the box.
  excl_ = new BoutonImage(QStringLiteral(" Exclure les joueurs entrés en cours de match"), cach_);
  excl_->setObjectName(QStringLiteral("excl"));
  excl_->setToolTip(QStringLiteral("si coché, affiche la moyenne d'âge des 11 titulaires "));
  excl_->effet(false);
  excl_->setGeometry(30, 72, 330, 22);
  excl_->setAutoFillBackground(true);
  chk_->setAutoFillBackground(true);
  connect(excl_, &BoutonImage::clic, this, [this] {
    souspiege(piegemoyage("excl_Click"), [this] {
      // toggle does not emit clicked, so chk_Click is called by hand, and the averages are
      // computed just once.
      chk_->toggle();
      chk_Click();
    });
  });
  lbr_ = new QLabel(cach_);
  lbr_->setObjectName(QStringLiteral("lbr"));
  lbr_->setGeometry(670, 40, 320, 24);
  lbr_->setAutoFillBackground(true);
  lbr_->hide();
  lberr_ = new QLabel(QStringLiteral("Des dates de journées ne sont pas inscrites >>> Calculs faussés"), cach_);
  lberr_->setObjectName(QStringLiteral("lberr"));
  lberr_->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
  lberr_->setGeometry(8, 102, 520, 22);
  lberr_->setAutoFillBackground(true);
  lberr_->hide();
  pgbar_ = new QProgressBar(cach_);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setGeometry(670, 10, 240, 16);
  pgbar_->hide();

  plage_ = new QFrame(cach_);
  plage_->setObjectName(QStringLiteral("plage"));
  plage_->setAutoFillBackground(true);
  plage_->setGeometry(384, 68, 620, 32);
  const char* const intitules[] = {"De la journée n°", "à la journée n°"};
  for (int i = 0; i < 2; ++i) {
    Label1_[size_t(i)] = new QLabel(QString::fromUtf8(intitules[i]), plage_);
    Label1_[size_t(i)]->setObjectName(QStringLiteral("Label1%1").arg(i));
    Label1_[size_t(i)]->setGeometry(4 + i * 250, 6, 110, 20);
    Label1_[size_t(i)]->setAutoFillBackground(true);
    auto* b = new BarreNavigation(Qt::Horizontal, plage_);
    b->setObjectName(QStringLiteral("lcb%1").arg(i));
    // Both bars stay on day 1 until charger knows how many days there are.
    b->setRange(1, 1);
    b->setGeometry(116 + i * 250, 6, 90, 18);
    lcb_[size_t(i)] = b;
    lbj_[size_t(i)] = new QLabel(QStringLiteral("1"), plage_);
    lbj_[size_t(i)]->setObjectName(QStringLiteral("lbj%1").arg(i));
    lbj_[size_t(i)]->setGeometry(212 + i * 250, 6, 30, 20);
    lbj_[size_t(i)]->setAutoFillBackground(true);
    // Moving shows the value; the change is told once the slider is let go.
    b->setTracking(false);
    connect(b, &QScrollBar::sliderMoved, lbj_[size_t(i)], [this, i](int v) { lbj_[size_t(i)]->setNum(v); });
    connect(b, &BarreNavigation::changement, this, [this, i] { souspiege(piegemoyage("lcb_Change"), [this, i] { lcb_Change(i); }); });
  }
  appl_ = new BoutonImage(QStringLiteral("Appliquer"), plage_);
  appl_->setObjectName(QStringLiteral("appl"));
  appl_->setFrameShape(QFrame::Panel);
  appl_->setFrameShadow(QFrame::Raised);
  appl_->setAlignment(Qt::AlignCenter);
  appl_->setGeometry(520, 3, 90, 26);
  // Hidden until lcb_Change has accepted a new range.
  appl_->hide();
  // The button gives itself its pressed look.
  connect(appl_, &BoutonImage::relache, this, [] { G().dblclic = 0; });
  connect(appl_, &BoutonImage::clic, this, [this] { souspiege(piegemoyage("appl_MouseUp"), [this] { appl_Click(); }); });
  plage_->hide();

  for (int i = 0; i < 2; ++i) {
    mh_[size_t(i)] = new QFrame(this);
    mh_[size_t(i)]->setObjectName(QStringLiteral("mh%1").arg(i));
    mh_[size_t(i)]->setFrameShape(QFrame::StyledPanel);
    mh_[size_t(i)]->setAutoFillBackground(true);
    construiregrille(i);
  }
  // placer gives both tables the same rectangle, so the one raised last is the one seen.
  mh_[0]->raise();

  lab_[0] = new QLabel(QStringLiteral("Sélectionnez le ou les joueurs dans la liste ci-dessous"), this);
  lab_[0]->setObjectName(QStringLiteral("lab0"));
  lab_[0]->setWordWrap(true);
  lab_[0]->setAutoFillBackground(true);
  l_ = new QListWidget(this);
  l_->setObjectName(QStringLiteral("l"));
  l_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Keyboard, a drag over several items or a release over the list: the average follows every selection.
  connect(l_, &QListWidget::itemSelectionChanged, this,
          [this] { souspiege(piegemoyage("l_Click"), [this] { parjou(); }); });
  // Mouse events of a list view reach its viewport, not the widget, so the filter has to sit
  // there.
  l_->viewport()->installEventFilter(this);
  lb_ = new QLabel(this);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setToolTip(QStringLiteral("Moyenne d'âge des joueurs sélectionnés ci-dessus "));
  lb_->setAlignment(Qt::AlignCenter);
  lb_->setFrameShape(QFrame::Panel);
  lb_->setFrameShadow(QFrame::Sunken);
  lb_->setAutoFillBackground(true);
  QFont gras = lb_->font();
  gras.setBold(true);
  lb_->setFont(gras);
  Label2_ = new BoutonImage(QStringLiteral("Date de référence"), this);
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label2_->setToolTip(QStringLiteral("Inscrit la date du jour ci-contre à droite "));
  Label2_->setFrameShape(QFrame::Panel);
  Label2_->setFrameShadow(QFrame::Raised);
  Label2_->setAlignment(Qt::AlignCenter);
  // The button gives itself its pressed look.
  connect(Label2_, &BoutonImage::relache, this, [] { G().dblclic = 0; });
  connect(Label2_, &BoutonImage::clic, this, [this] { souspiege(piegemoyage("Label2_Click"), [this] { Label2_Click(); }); });
  lab_[1] = new QLabel(QStringLiteral("Date n° 2"), this);
  lab_[1]->setObjectName(QStringLiteral("lab1"));
  lab_[1]->setFrameShape(QFrame::Panel);
  lab_[1]->setAutoFillBackground(true);
  lab_[2] = new QLabel(QStringLiteral("Différence"), this);
  lab_[2]->setObjectName(QStringLiteral("lab2"));
  lab_[2]->setFrameShape(QFrame::Panel);
  lab_[2]->setAutoFillBackground(true);
  for (int i = 0; i < 2; ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("tx%1").arg(i));
    t->setMaxLength(10);
    t->installEventFilter(this);
    tx_[size_t(i)] = t;
  }
  tx_[0]->setToolTip(QStringLiteral("Modifiez la date de référence si besoin "));
  lbag_ = new QLabel(this);
  lbag_->setObjectName(QStringLiteral("lbag"));
  lbag_->setFrameShape(QFrame::Panel);
  lbag_->setFrameShadow(QFrame::Sunken);
  lbag_->setAlignment(Qt::AlignCenter);
  lbag_->setAutoFillBackground(true);

  cach_->raise();
  construirepanneau();
  // Comes after construirepanneau because the list includes Label3_ and Label4_, which are not
  // created above.
  fondsimple({moyg_, chk_, excl_, lbr_, lberr_, Label1_[0], Label1_[1], lbj_[0], lbj_[1], lab_[0], lab_[1], lab_[2],
                 lb_, lbag_, Label3_, Label4_});
}

// Table 0 has four columns and a line for each player, table 1 seven columns and a line for each
// day. Both start without rows and have two heading rows, addressed as row 0 and row -999.
void moyage::construiregrille(int i) {
  Grille* g = new Grille(mh_[size_t(i)]);
  g->setObjectName(QStringLiteral("g1%1").arg(i));
  g1_[size_t(i)] = g;
  g->setColHeaderRows(2);
  g->setMaxRows(0);
  if (i == 0) {
    g->setMaxCols(4);
    const char* const entetes[] = {"Noms", "Né le", "Age au ", "Age au "};
    const int largeurs[] = {2800, 1300, 2000, 2000};
    for (int c = 1; c <= 4; ++c) {
      g->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
      g->setColWidth(c, largeurs[c - 1]);
    }
  } else {
    g->setMaxCols(7);
    const char* const entetes[] = {"J", "Date des matchs", "Moyenne à la date des matchs", "Moyennes", "R", "Scores", "T"};
    const int largeurs[] = {500, 1500, 2600, 2000, 450, 900, 450};
    for (int c = 1; c <= 7; ++c) {
      g->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
      g->setColWidth(c, largeurs[c - 1]);
    }
  }
  g->setRowHeight(0, 540);
  g->setRowHeight(-999, 330);
  g->setCol(-1);
  g->setRow(-1);
  g->setLock(true);
  g->setTypeHAlign(alignement::centre);
  g->setCol(1);
  // The active row is still -1, so this reaches the whole of column 1: the names go to the left
  // while everything else stays centred.
  if (i == 0) g->setTypeHAlign(alignement::gauche);
  g->setRowHeight(-1, 285);
  activersautsdepage(*g);
  connect(g, &Grille::GotFocus, this, [this, i] { grillecourante_ = int16_t(i); });
  connect(g, &Grille::MouseDown, this, [this, i](int, int, double, double) {
    grillecourante_ = int16_t(i);
    // Only the table just pressed gets the flag, and the other loses it, so the two are never both
    // set.
    g1_[0]->setRetainSelBlock(i == 0);
    g1_[1]->setRetainSelBlock(i == 1);
    if (i == 1) mh_[1]->raise();
  });
  connect(g, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    // Both heading rows pass this test, since their numbers are 0 and -999; a right click on a
    // data row does nothing here.
    if (col == 4 && row <= 0) souspiege(piegemoyage("g1_RightClick"), [this] { modifierreference(); });
  });
  // The hover text of the heading of column 4, where the right click changes the date.
  g->vue()->horizontalHeader()->viewport()->installEventFilter(this);
  grille(g, QString());
}

void moyage::charger() {
  Globales& g = G();
  deveniractive();
  for (QWidget* w : std::initializer_list<QWidget*>{excl_, chog_[0], chog_[1], Label2_, appl_, l_})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  chargericone(2, boug_, QStringLiteral("main.ico"));
  chargergrilles();
  equipe_ = equipelue::active();
  // Items are added in the order of equipe_ and the list is not sorted, so row k of the list is
  // player k of the team.
  for (const equipelue::Joueur& j : equipe_.joueurs()) l_->addItem(j.libelle());
  datereference_ = g.datejourus;
  dateselection_ = g.datejourus;
  tx_[0]->setText(dateselection_);
  // Without any day the window opens with the players and the date only: the combo stays empty and
  // the bars keep their range of one day.
  if (g.derjournee < 1) return;
  for (int n = 1; n <= g.derjournee; ++n) {
    const std::vector<JournRec> m = lecturesprivees::journee(n);
    const QString datetexte = m.empty() ? QString() : m.front().datetexte;
    // One entry for each day, even a day without matches, whose date is then blank. Skipping one
    // would shift the others, because the rest of the code takes the combo index plus one as the
    // day number.
    cbjx_->addItem(texteordinal(n, 0, QStringLiteral("Journée du ")) + formatnompropre(datetexte));
  }
  setWindowTitle(formatnompropre(g.nomequipe));
  const int initiale = g.journee;
  // The current day is proposed if it is in the list, else the first: day 12 gives index 11, day 0
  // gives index 0.
  cbjx_->setCurrentIndex(initiale >= 1 && initiale <= cbjx_->count() ? initiale - 1 : 0);
  // Called directly so that the first computation does not depend on the combo reporting a change
  // made by code.
  cbjx_Click();
  for (Grille* x : g1_) trigrille(*x, 2);
  // The range goes first because a scroll bar clamps its value: with the range still 1 to 1, the
  // last day would be cut back to 1.
  for (QScrollBar* b : lcb_) b->setRange(1, g.derjournee);
  lcb_[0]->setValue(1);
  lcb_[1]->setValue(g.derjournee);
  // The labels follow sliderMoved, which only a drag emits, so values set by code have to be
  // copied here.
  for (int i = 0; i < 2; ++i) lbj_[size_t(i)]->setNum(lcb_[size_t(i)]->value());
}

void moyage::cbjx_Click() {
  journeechoisie_ = int16_t(cbjx_->currentIndex() + 1);
  moyenage(0);
}

// Switches between the two tables. The averages by day are computed only the first time, when the
// second heading row of column 3 is still empty; later switches show the table as it was left.
// That is why chk_Click and appl_Click start their own computation.
void moyage::moyg_Click() {
  cachg_->hide();
  lb_->clear();
  if (moyg_->isChecked()) {
    grillecourante_ = 1;
    plage_->show();
    // Written at each switch, even when nothing is recomputed, so the heading carries the present
    // reference date.
    g1_[1]->SetText(4, 0, QStringLiteral("Moyenne au ") + CRLF + datereference_);
    montrertableau(1);
    if (g1_[1]->GetText(3, -999).isEmpty()) {
      if (plageinvalide()) return;
      moyenage(1);
      ajusterlignes(*g1_[1], int(entwips(mh_[1]->height())), 200, 0);
    }
  } else {
    plage_->hide();
    montrertableau(0);
    // The day is read again from the combo, since imprimer builds the title of the day table from
    // journeechoisie_.
    journeechoisie_ = int16_t(cbjx_->currentIndex() + 1);
    grillecourante_ = 0;
  }
}

// Recomputes the table that moyg_ has put in front.
void moyage::chk_Click() { moyenage(moyg_->isChecked() ? 1 : 0); }

void moyage::lcb_Change(int i) {
  // An editor left open on a table ends first, as at every bar's change; one refused keeps the
  // range, a date refused unless its typing is dropped.
  const bool prise = editionsfinies(true);
  // A refused change puts the bar back first; the label is written after that, so it shows the
  // value really kept and not the one dragged to.
  if (!prise) lcb_[size_t(i)]->remettre();
  lbj_[size_t(i)]->setNum(lcb_[size_t(i)]->value());
  if (!prise) return;
  if (plageinvalide()) return;
  // Nothing is computed while the bars are being set: the averages wait for a click on this
  // button, once both ends are right.
  appl_->show();
}

void moyage::appl_Click() {
  // The dates typed are those applied; one refused changes nothing.
  if (!editionsfinies() || plageinvalide()) return;
  // From here the toolbar and printing act on the table of days, even if the other one had the
  // focus.
  grillecourante_ = 1;
  moyenage(1);
}

void moyage::montrertableau(int i) {
  mh_[size_t(i)]->raise();
  mh_[size_t(i)]->show();
  mh_[size_t(1 - i)]->hide();
  // Raising a table would cover the panel when it is open, so the panel goes back on top.
  if (cachg_->isVisible()) cachg_->raise();
}

// The numbers come from boutonsmoyage. Commands 1, 7 and 8 act on the table last focused or
// pressed, or last chosen by moyg_Click or appl_Click.
void moyage::commande(int n) {
  Grille* g = g1_[size_t(grillecourante_)];
  switch (n) {
    case 1:
      g->setFocus();
      configurergrille(g, true);
      break;
    case 3: imprimer(); break;
    case 5: basculerpanneau(); break;
    case 7: trigrille(*g, 2); break;
    case 8: basculergrille(*g); break;
    case 10: afficheraide(101); break;
    default: break;
  }
}

void moyage::imprimer() {
  Globales& g = G();
  Grille* grille = g1_[size_t(grillecourante_)];
  // The title follows the tick of moyg_, a range of days or a single day, while the table printed
  // follows grillecourante_.
  imprimergrille(grille, {.titre = moyg_->isChecked() ? ages::titreplage(lcb_[0]->value(), lcb_[1]->value())
                                                      : ages::titrejour(journeechoisie_),
                          .champ = QStringLiteral("Equipe de ") + formatnompropre(g.nomequipe)});
  grille->setFocus();
}

// Brings the first date box back to datejourus, dropping what was typed there; datereference_, the
// date used in the heading of the averages, is left alone.
void moyage::activation() {
  dateselection_ = G().datejourus;
  tx_[0]->setText(dateselection_);
}

void moyage::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  placer();
}

void moyage::placer() {
  // The band runs past a narrow window's edge rather than cut the count of players: the window
  // scrolls to it.
  cach_->setGeometry(0, 0, std::max(width(), lbr_->x() + lbr_->width() + margemoyage), hautbandemoyage);
  // At the opening size of 1120 by 720 the right column starts at 847 and the tables are 821 wide
  // and 569 high. The lower bounds that follow keep the sizes positive in a small window.
  const int xl = width() - largeurlistemoyage - margemoyage;
  const int haut = hautbandemoyage + 6;
  const int hmh = std::max(100, height() - hautbandemoyage - margemoyage - 6);
  const int lmh = std::max(200, xl - 2 * margemoyage);
  for (int i = 0; i < 2; ++i) {
    mh_[size_t(i)]->setGeometry(margemoyage, haut, lmh, hmh);
    g1_[size_t(i)]->setGeometry(6, 6, lmh - 12, hmh - 12);
  }
  lab_[0]->setGeometry(xl, haut, largeurlistemoyage, 36);
  // The 150 pixels kept below the list hold the average and the three lines of dates, which end
  // 122 pixels under it. Here the list gets 544 - 178 = 366 pixels.
  const int basliste = haut + hmh - margemoyage - 150;
  l_->setGeometry(xl, haut + 40, largeurlistemoyage, std::max(60, basliste - haut - 40));
  int y = l_->geometry().bottom() + 6;
  lb_->setGeometry(xl, y, largeurlistemoyage, 24);
  y += 32;
  Label2_->setGeometry(xl, y, 130, 24);
  tx_[0]->setGeometry(xl + 140, y, 110, 24);
  y += 30;
  lab_[1]->setGeometry(xl, y, 130, 24);
  tx_[1]->setGeometry(xl + 140, y, 110, 24);
  y += 30;
  lab_[2]->setGeometry(xl, y, 130, 24);
  lbag_->setGeometry(xl + 140, y, 110, 24);
}

// Serves the list, the two date boxes, the table headings and the chog_ options. The list's mouse
// events change the pointer and are passed on, so selecting still works.
bool moyage::eventFilter(QObject* o, QEvent* e) {
  if (o == l_->viewport() && e->type() == QEvent::MouseButtonPress) {
    l_->raise();
    chargericone(2, l_, QStringLiteral("H_Arrow2.cur"));
  } else if (o == l_->viewport() && e->type() == QEvent::MouseButtonRelease) {
    chargericone(2, l_, QStringLiteral("H_Arrow.cur"));
  }
  for (int i = 0; i < 2; ++i) {
    if (o == chog_[size_t(i)] && (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)) survoloption(i);
    QLineEdit* t = tx_[size_t(i)];
    if (o == t) {
      entreeDansBoite(o, e);
      sortieDeBoite(o, e, [this, i] { souspiege(piegemoyage("tx_LostFocus"), [this, i] { tx_LostFocus(i); }); });
      if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
          // Moving the focus makes box 0 lose it, which runs its tx_LostFocus. Box 1 keeps the
          // focus, so its handler is called directly.
          if (i == 0) tx_[1]->setFocus();
          else souspiege(piegemoyage("tx_KeyPress"), [this] { tx_LostFocus(1); });
          // The key stops here; passed on, Enter could press the dialog's default button.
          return true;
        }
      }
    }
    QHeaderView* h = g1_[size_t(i)]->vue()->horizontalHeader();
    if (o == h->viewport() && e->type() == QEvent::ToolTip) {
      auto* aide = static_cast<QHelpEvent*>(e);
      // Header sections count from 0, so 3 is the table's column 4. Over the other headings a text
      // still showing is taken away.
      if (h->logicalIndexAt(aide->pos()) == 3)
        QToolTip::showText(aide->globalPos(), QStringLiteral("Cliquez avec le bouton DROIT") + CRLF + QStringLiteral("pour modifier la date"), h);
      else
        QToolTip::hideText();
      return true;
    }
  }
  return FenetreGrille::eventFilter(o, e);
}
