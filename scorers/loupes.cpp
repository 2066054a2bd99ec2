/*
 * Runs a modal window with three main grids (a ranking of the players, one player's counts per
 * match day, his actions one by one) and a movable synthesis panel. vue_, which is 0, 1 or 3, is
 * both the current view and the index of its grid in g1_, so the toolbar and centring work on
 * g1_[vue_]. construire creates the widgets and charger fills the team list and opens the current
 * team; later choices change equipe_, joueurchoisi_ or vue_ and refill the grid concerned. Two
 * timers draw the eye, one to the synthesis button, the other to the player list while a choice is
 * awaited.
 */
#include "scorers/loupes.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libelleloupes = QStringLiteral("\"Loupes\" du module Statistiques sur les loupés");
constexpr int hautloupes = 84;  // toolbar and the strip of lists, pixels
constexpr uint32_t jauneloupes = 0xC0FFFF, rougeloupes = 0x0000FF;  // RGB(255, 255, 192), RGB(255, 0, 0)

// The number opening each entry is the one commande() switches on, so the two must stay in step.
const BoutonBarre boutonsloupes[] = {{1, QStyle::SP_DialogCancelButton, "Annuler"},
                                     {3, QStyle::SP_FileIcon, "Imprimer"},
                                     {5, QStyle::SP_ArrowDown, "Tris sur les en-tête de colonne"},
                                     {7, QStyle::SP_FileDialogContentsView, "Filtre"},
                                     {9, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                     {11, QStyle::SP_FileDialogListView, "Fusionner les données identiques"},
                                     {13, QStyle::SP_ComputerIcon, "Graphique"},
                                     {16, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Hover texts of the per-day and detail grids, columns 1 to 5.
const std::array<const char*, 5> bullesjoursloupes{
    "Numéro de la journée",
    "Match (R)emis, (A)vancé, etc..., Cliquez dessus pour afficher la date de la journée la la barre du haut.",
    "Date de la journée", "Lieu de la rencontre : E = Extérieur, D = Domicile ",
    "Résultat : G = Gagné, N = Nul, P = Perdu "};

// Red is in the low byte: 0xC0FFFF gives red 255, green 255 and blue 192.
QColor couleurloupes(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

}  // namespace

Loupes::Loupes() : FenetreGrille<FenetreDialogue>(QStringLiteral("Loupes")) {
  setWindowTitle(QStringLiteral("Loupés"));
  setModal(true);
  // Without tracking, the window would get move events only while a button is held, and
  // mouseMoveEvent could not clear the hover text.
  setMouseTracking(true);
  resize(1100, 660);
  // The frames cad_ and cach_ must exist before their textures are assigned, and all the widgets
  // before charger() fills them.
  construire();
  zonetexture(this, 199, 1);
  zonetexture(cad_, 200);
  zonetexture(cach_, 201);
  souspiege(QStringLiteral("\"Form_Load\" de Loupes."), [this] { charger(); });
}

void Loupes::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsloupes, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  lb_ = new QLabel(this);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setGeometry(barre_->width() + 20, 6, 360, 22);
  QFont gras = lb_->font();
  gras.setBold(true);
  lb_->setFont(gras);

  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setGeometry(0, 36, width(), 40);
  cach_->installEventFilter(this);
  lcl_ = new QComboBox(cach_);
  lcl_->setObjectName(QStringLiteral("lcl"));
  lcl_->setGeometry(8, 8, 200, 24);
  connect(new GardeListe(lcl_), &GardeListe::choix, this, [this] { souspiege(QStringLiteral("\"lcl_Click\" de Loupes."), [this] { lcl_Click(); }); });
  const std::array<const char*, 2> libelles{"  Par Joueur", "  Détail"};
  for (int i = 0; i < 2; ++i) {
    chk_[size_t(i)] = new QCheckBox(cach_);
    chk_[size_t(i)]->setObjectName(QStringLiteral("chk%1").arg(i));
    chk_[size_t(i)]->setGeometry(224 + i * 120, 10, 20, 20);
    connect(chk_[size_t(i)], &QCheckBox::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"chk_Click\" de Loupes."), [this, i] { chk_Click(i); }); });
    // The caption is a button of its own beside a box without text. It only imitates the press;
    // the work is done by the box.
    lbchk_[size_t(i)] = new BoutonImage(QString::fromUtf8(libelles[size_t(i)]), cach_);
    lbchk_[size_t(i)]->setObjectName(QStringLiteral("lbchk%1").arg(i));
    lbchk_[size_t(i)]->setGeometry(244 + i * 120, 10, 90, 20);
    connect(lbchk_[size_t(i)], &BoutonImage::appuye, this, [this, i] {
      if (G().dblclic == -1) return;
      effetbouton(chk_[size_t(i)], 1);
      // Remembers that the box was shifted, so that the release undoes the shift exactly once.
      chk_[size_t(i)]->setProperty("enfonce", true);
    });
    connect(lbchk_[size_t(i)], &BoutonImage::relache, this, [this, i] {
      // The box moved with its label only when the press was not the second of a double click.
      if (chk_[size_t(i)]->property("enfonce").toBool()) effetbouton(chk_[size_t(i)], -1);
      chk_[size_t(i)]->setProperty("enfonce", false);
      // click() toggles the box and emits clicked, so a click on the caption takes the same path
      // to chk_Click as one on the box.
      chk_[size_t(i)]->click();
    });
  }
  cb_ = new QComboBox(cach_);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setGeometry(470, 8, 180, 24);
  cb_->setAutoFillBackground(true);
  cb_->installEventFilter(this);
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this] { souspiege(QStringLiteral("\"cb_Click\" de Loupes."), [this] { cb_Click(); }); });
  synt_ = new BoutonImage(QStringLiteral("synthèse"), cach_);
  synt_->setObjectName(QStringLiteral("synt"));
  synt_->setGeometry(664, 10, 80, 20);
  connect(synt_, &BoutonImage::clic, this, [this] { souspiege(QStringLiteral("\"synt_Click\" de Loupes."), [this] { synt_Click(); }); });
  chki_ = new QCheckBox(QStringLiteral("Inclure les duels gagnés dans les graphiques "), cach_);
  chki_->setObjectName(QStringLiteral("chki"));
  chki_->setGeometry(750, 10, 300, 20);

  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);

  // Must come before the synthesis panel is built, because g1_[2] is moved into that panel below.
  construiregrilles();

  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Box);
  cad_->setAutoFillBackground(true);
  cad_->setGeometry(300, 150, 452, 250);
  cad_->installEventFilter(this);
  boug_ = new QLabel(cad_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setGeometry(4, 4, 400, 20);
  boug_->setFont(gras);
  boug_->installEventFilter(this);
  bt_ = new QToolButton(cad_);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setText(QStringLiteral("X"));
  bt_->setGeometry(424, 4, 22, 20);
  connect(bt_, &QToolButton::clicked, this, [this] { montrerpanneau(false); });
  g1_[2]->setParent(cad_);
  // Grid positions are in twips, 15 to a pixel: the grid sits 6 pixels from the left and 28 from
  // the top, below the title strip.
  g1_[2]->setLeft(6 * 15.0);
  g1_[2]->setTop(28 * 15.0);
  cad_->hide();

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(500);
  // Makes the synthesis caption blink by switching bold on and off every half second;
  // montrerpanneau stops it while the panel is open.
  connect(timer1_, &QTimer::timeout, this, [this] {
    QFont f = synt_->font();
    f.setBold(!f.bold());
    synt_->setFont(f);
  });
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] {
    // The ranking has no player to choose, so the list changes colour only in views 1 and 3.
    if (vue_ == 1 || vue_ == 3) fondliste(!rouge_);
  });
}

// Index 0 is the ranking, 1 the match days, 2 the synthesis and 3 the detail. The grids share
// their handlers, but the synthesis has a fixed size and never becomes the current view.
void Loupes::construiregrilles() {
  for (int k : {0, 1, 2, 3}) {
    auto* g = new Grille(this);
    g->setObjectName(QStringLiteral("g1%1").arg(k));
    g1_[size_t(k)] = g;
  }
  auto nombres = [](Grille* g, int c, int decimales) {
    g->setCol(c);
    // Row -1 applies the format to the entire column, which is why single rows are corrected
    // afterwards.
    g->setRow(-1);
    g->setCellType(decimales > 0 ? typecellule::nombre : typecellule::entier);
    if (decimales > 0) {
      g->setTypeNumberDecPlaces(decimales);
      g->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
    }
    g->setTypeHAlign(alignement::centre);
  };
  // Ranking: name, then count and share of each kind, the two totals.
  Grille* c = g1_[0];
  c->setMaxCols(17);
  c->setColHeaderRows(2);
  c->SetText(1, 0, QStringLiteral("Joueurs"));
  c->setColWidth(1, 2200);
  for (int code = 1; code <= 6; ++code) {
    // Each kind takes a pair of columns: kind 1 has its count in column 2 and its share in 3, kind
    // 6 has them in 12 and 13. survol relies on this layout.
    c->SetText(2 * code, 0, statsloupes::colonne(code));
    c->SetText(2 * code + 1, 0, QStringLiteral("%"));
  }
  c->SetText(14, 0, QStringLiteral("Total"));
  c->SetText(15, 0, statsloupes::colonne(7));
  c->SetText(16, 0, QStringLiteral("%"));
  c->SetText(17, 0, QStringLiteral("Total"));
  for (int k = 2; k <= 17; ++k) {
    // The share columns hold "100,00" in the totals row.
    const bool part = (k % 2 == 1 && k <= 13) || k == 16;
    c->setColWidth(k, part ? 720 : 560);
    nombres(c, k, 0);
  }
  // Per day: the match, then the player's counts.
  Grille* j = g1_[1];
  j->setMaxCols(15);
  j->setColHeaderRows(2);
  const std::array<const char*, 6> tetes{"J", " ", "Date des matchs", "lieu", "Rés", "Scores"};
  const std::array<int, 15> largeurs{400, 650, 1500, 450, 450, 650, 1600, 1500, 1650, 1400, 1100, 1450, 650, 1450, 650};
  for (int k = 1; k <= 6; ++k) j->SetText(k, 0, QString::fromUtf8(tetes[size_t(k - 1)]));
  // Kinds 1 to 6 take columns 7 to 12, after the six columns that describe the match.
  for (int code = 1; code <= 6; ++code) j->SetText(6 + code, 0, statsloupes::libelle(code));
  j->SetText(13, 0, QStringLiteral("Total"));
  j->SetText(14, 0, statsloupes::libelle(7));
  j->SetText(15, 0, QStringLiteral("Total"));
  for (int k = 1; k <= 15; ++k) j->setColWidth(k, largeurs[size_t(k - 1)]);
  for (int k = 7; k <= 15; ++k) nombres(j, k, 0);
  // Detail: one action a row.
  Grille* t = g1_[3];
  t->setMaxCols(7);
  t->setColHeaderRows(1);
  const std::array<const char*, 7> tetesdetail{"J", " ", "Date des matchs", "lieu", "Résultat", "Nature", "Mn"};
  const std::array<int, 7> largeursdetail{400, 700, 1300, 500, 800, 1600, 500};
  for (int k = 1; k <= 7; ++k) {
    t->SetText(k, 0, QString::fromUtf8(tetesdetail[size_t(k - 1)]));
    t->setColWidth(k, largeursdetail[size_t(k - 1)]);
  }
  nombres(t, 7, 0);
  for (Grille* g : {j, t}) {
    g->setCol(1);
    g->setRow(-1);
    g->setTypeHAlign(alignement::centre);
    for (int k : {4, 5}) {
      g->setCol(k);
      g->setTypeHAlign(alignement::centre);
    }
  }
  // Synthesis: ordinary cells, headings included.
  Grille* s = g1_[2];
  s->setMaxCols(5);
  s->setMaxRows(10);
  s->setColHeadersShow(false);
  s->setRowHeadersShow(false);
  const std::array<int, 5> largeurssynthese{1300, 2100, 900, 900, 1000};
  for (int k = 1; k <= 5; ++k) s->setColWidth(k, largeurssynthese[size_t(k - 1)]);
  // Kind n goes to row n + 1, so the six kinds fill rows 2 to 7 and their total comes in row 8.
  for (int code = 1; code <= 6; ++code) s->SetText(2, code + 1, statsloupes::libelle(code, true));
  s->SetText(1, 8, QStringLiteral("Total"));
  s->SetText(2, 8, QStringLiteral("Total"));
  s->SetText(2, 9, statsloupes::libelle(7, true));
  s->SetText(1, 10, QStringLiteral("Total"));
  s->SetText(2, 10, QStringLiteral("Total"));
  for (int k : {3, 4}) nombres(s, k, 0);
  nombres(s, 5, 2);
  // Row 1 holds the headings over the number columns.
  s->setCol(-1);
  s->setRow(1);
  // The number formats set above cover whole columns, so the heading row is turned back to text
  // before its words are written.
  s->setCellType(typecellule::texte);
  s->setTypeHAlign(alignement::centre);
  s->SetText(3, 1, QStringLiteral("Equipe"));
  s->SetText(4, 1, QStringLiteral("Joueur"));
  s->SetText(5, 1, QStringLiteral("%"));
  for (int r : {1, 8, 10}) {
    s->setCol(-1);
    s->setRow(r);
    s->setFontBold(true);
  }
  s->setVisibleRows(10);
  s->setVisibleCols(5);
  s->setAutoSize(true);
  s->setScrollBars(0);

  for (int k : {0, 1, 2, 3}) {
    Grille* g = g1_[size_t(k)];
    g->setCol(-1);
    g->setRow(-1);
    g->setLock(true);
    g->setMouseTracking(true);
    if (k != 2) {
      g->setAutoSize(true);
      g->setScrollBars(2);
      g->setTop((hautloupes + 6) * 15.0);
      g->setMaxRows(1);
    }
    activersautsdepage(*g);
    connect(g, &Grille::MouseDown, this, [this, k](int, int, double, double) {
      // A click on a main grid makes it the one the toolbar acts on; the synthesis is left out
      // because its index is not a view.
      if (k != 2) vue_ = k;
    });
    activerdeplacement(*g);
    connect(g, &Grille::ColWidthChange, this, [this, g](int c, int) {
      // The grid takes the new width, so that no column is cut at its edge.
      g->setReDraw(false);
      g->setColWidth(c, g->ColWidth(c));
      g->setReDraw(true);
      // The synthesis lies inside its own panel and keeps its place there.
      if (g != g1_[2]) centrergrille();
    });
    connect(g, &Grille::MouseMove, this, [this, k](int, int, double x, double y) {
      souspiege(QStringLiteral("\"g1_MouseMove\" de Loupes."), [=, this] { survol(k, x, y); });
    });
    connect(g, &Grille::LeaveCell, this, [this, k](int, int, int nc, int nr, bool&) {
      // The handler gets the cell being entered, not the one being left, so the date label follows
      // the new position.
      souspiege(QStringLiteral("\"g1_LeaveCell\" de Loupes."), [=, this] { celluleactive(k, nc, nr); });
    });
    connect(g, &Grille::Click, this, [this, k](int c, int r) {
      souspiege(QStringLiteral("\"g1_Click\" de Loupes."), [=, this] { celluleactive(k, c, r); });
    });
    connect(g, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
      souspiege(QStringLiteral("\"g1_RightClick\" de Loupes."), [=, this] { modifierentete(*g1_[size_t(vue_)], c, r); });
    });
  }
  g1_[1]->hide();
  g1_[3]->hide();
}

void Loupes::charger() {
  Globales& g = G();
  deveniractive();
  chargericone(2, boug_, QStringLiteral("Main.ico"));
  for (QWidget* w : {static_cast<QWidget*>(synt_), static_cast<QWidget*>(lbchk_[0]), static_cast<QWidget*>(lbchk_[1])})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  // The merged cell starts at column 1, row 2 and is six rows high: it covers rows 2 to 7, the six
  // kinds that the total in row 8 closes.
  g1_[2]->AddCellSpan(1, 2, 1, 6);
  g1_[2]->SetText(1, 2, QStringLiteral("Loupés"));
  g1_[2]->setCol(1);
  g1_[2]->setRow(2);
  g1_[2]->setTypeHAlign(alignement::centre);
  g1_[2]->setTypeVAlign(alignement::milieu);
  g1_[0]->setCol(14);
  g1_[0]->setRow(0);
  g1_[0]->setFontBold(false);
  g1_[0]->setCol(17);
  g1_[0]->setFontBold(false);
  if (g.petitecran != 1) {
    g1_[0]->setVisibleCols(17);
    g1_[1]->setVisibleCols(15);
  }
  g1_[3]->setVisibleCols(7);
  equipe_ = nomcompare(g.nomequipe);
  for (int i = 1; i <= g.nbequipes; ++i) {
    ClassemRec e;
    lireenr(numero::classem, i, e);  // a record of its own: enrclassem stays
    // Only teams that have their numbered file are offered. An index in the list is therefore not
    // a team number, and teams are matched by name.
    if (QFileInfo(cheminCourant(nomFichierNumerote("J", i))).isFile()) {
      lcl_->addItem(formatnompropre(e.nomequipe));
      if (nomcompare(e.nomequipe) == equipe_) lcl_->setCurrentIndex(lcl_->count() - 1);
    }
  }
  // Qt selects the first item added to an empty combo box by itself. If the current team is not
  // listed, that selection is removed so that the list does not show another team.
  if (nomcompare(lcl_->currentText()) != equipe_) lcl_->setCurrentIndex(-1);
  vue_ = 0;
  cb_->hide();
  for (QWidget* w : {static_cast<QWidget*>(chk_[1]), static_cast<QWidget*>(lbchk_[1]), static_cast<QWidget*>(synt_)})
    w->hide();
  bar_[13]->setEnabled(false);
  chki_->setEnabled(false);
  fondliste(false);
  // Comes after equipe_ and vue_ are set, as the team to open is taken from the shared context at
  // start-up and from the list later.
  ouvrir();
  timer1_->start();
}

// Changes the team and reopens its data. When the player list is still empty after that, the
// prompt starts and the controls that need a player are hidden.
void Loupes::lcl_Click() {
  equipe_ = nomcompare(lcl_->currentText());
  ouvrir();
  if (cb_->count() == 0) {
    invite(true);
    for (QWidget* w : {static_cast<QWidget*>(chk_[1]), static_cast<QWidget*>(lbchk_[1]), static_cast<QWidget*>(synt_)})
      w->hide();
  }
}

// Turns the prompt for a player on or off. Charts stay disabled while it runs, and also afterwards
// as long as joueurchoisi_ is empty. Turning it off restores the list's normal colour, since the
// timer may have stopped on red.
void Loupes::invite(bool active) {
  if (active) {
    minu_->start();
  } else {
    minu_->stop();
    fondliste(false);
  }
  bar_[13]->setEnabled(!active && !joueurchoisi_.isEmpty());
  chki_->setEnabled(!active && !joueurchoisi_.isEmpty());
}

void Loupes::fondliste(bool rouge) {
  rouge_ = rouge;
  QPalette p = cb_->palette();
  const QColor c = couleurloupes(rouge ? rougeloupes : jauneloupes);
  // Styles differ in the palette role they paint a combo box with, so the same colour goes into
  // all three.
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  p.setColor(QPalette::Window, c);
  cb_->setPalette(p);
}

void Loupes::cb_Click() {
  // The name is trimmed and upper-cased before use. A blank choice changes nothing else, and the
  // prompt goes on.
  joueurchoisi_ = enleverblancs(cb_->currentText()).toUpper();
  if (joueurchoisi_.isEmpty()) return;
  invite(false);
  // Only the grid on show is refilled: the detail in view 3, the match days otherwise.
  if (vue_ == 3)
    parjourn();
  else
    parjoueur();
}

// Box 0 switches between the ranking and one player's views; box 1 chooses between his match days
// and his detailed actions. The grid is centred at the end in both cases, because vue_ may have
// changed.
void Loupes::chk_Click(int index) {
  if (index == 0) {
    vue_ = chk_[0]->isChecked() ? 1 : 0;
    if (vue_ == 1 && chk_[1]->isChecked()) vue_ = 3;  // the detail box still ticked: its grid is the one shown
    g1_[0]->setVisible(vue_ == 0);
    g1_[1]->setVisible(vue_ == 1);
    g1_[3]->setVisible(vue_ == 3);
    if (loupesexistent()) {
      if (vue_ == 0) {
        cb_->hide();
        classpass();
        // setChecked does not emit clicked, so unticking the box here does not run this method
        // again.
        chk_[1]->setChecked(false);
      } else {
        cb_->show();
      }
      if (cb_->count() == 0) invite(true);
      // The synthesis and detail controls need at least one player in the list and a view other
      // than the ranking.
      const bool joueurs = cb_->count() > 0 && vue_ != 0;
      for (QWidget* w : {static_cast<QWidget*>(synt_), static_cast<QWidget*>(chk_[1]), static_cast<QWidget*>(lbchk_[1])})
        w->setVisible(joueurs);
      if (vue_ == 0) montrerpanneau(false);
    } else {
      cb_->setVisible(vue_ != 0);
    }
  } else if (chk_[1]->isChecked()) {
    g1_[1]->hide();
    vue_ = 3;
    g1_[3]->show();
    // vue_ is already 3 at this point, so whatever depends on the current view addresses the
    // detail grid.
    parjourn();
    for (int c : {1, 2, 3}) {
      g1_[3]->setCol(c);
      // A day with several actions repeats its number, mark and date on each row; merging shows
      // them once.
      g1_[3]->setColMerge(1);
    }
  } else {
    vue_ = 1;
    g1_[1]->show();
    g1_[3]->hide();
  }
  centrergrille();
}

void Loupes::synt_Click() {
  montrerpanneau(cad_->isHidden());
}

// The blinking and the panel exclude each other: opening stops the timer and leaves the caption
// bold, whatever phase it was in, and closing starts it again.
void Loupes::montrerpanneau(bool montrer) {
  cad_->setVisible(montrer);
  if (montrer) {
    cad_->raise();
    timer1_->stop();
    QFont f = synt_->font();
    f.setBold(true);
    synt_->setFont(f);
  } else {
    timer1_->start();
  }
}

void Loupes::centrergrille() {
  Grille* g = g1_[size_t(vue_)];
  // The window's width is in pixels and the grid's in twips. A window of 1100 pixels is 16500
  // twips, so a grid of 15000 starts at 750; a grid wider than the window starts at 0, which keeps
  // its first column in reach.
  g->setLeft(std::max(0.0, (width() * 15.0 - g->Width()) / 2));
}

void Loupes::survol(int index, double x, double y) {
  if (index == 2) return;
  const Valeur& v = G().enrpara[4];
  // Hover texts are on when the setting is true or was left empty; only a filled-in false value
  // turns them off.
  if (!v.versbooleen() && !v.estvide()) {
    leg_->clear();
    return;
  }
  Grille* g = g1_[size_t(index)];
  int c = 0, r = 0;
  g->GetCellFromScreenCoord(c, r, x, y);
  QString texte;
  if (index == 0) {
    if (c >= 2 && c <= 12 && c % 2 == 0)
      texte = statsloupes::bulle(c / 2);
    else if (c == 15)
      texte = statsloupes::bulle(7);
    else if ((c >= 3 && c <= 13 && c % 2 == 1) || c == 16)
      texte = QStringLiteral("Pourcentages par rapport au total  (") + g->GetText(c - 1, -999) + QLatin1Char(')');
  } else if (c >= 1 && c <= 5) {
    texte = QString::fromUtf8(bullesjoursloupes[size_t(c - 1)]);
  }
  infobulle(leg_, texte, x / 15.0, g);
}

void Loupes::celluleactive(int index, int col, int row) {
  // Cleared before the tests, so that the date of an earlier cell does not stay when the new one
  // has none.
  lb_->clear();
  if (index != 1 && index != 3) return;
  Grille* g = g1_[size_t(index)];
  // Only a filled cell of column 2 leads to a date; the day number is then taken from column 1 of
  // the same row.
  if (col != 2 || row < 1 || enleverblancs(g->GetText(2, row)).isEmpty()) return;
  const int jour = g->GetText(1, row).toInt();
  // The day's first match, read for this label alone: journee and number 3 stay.
  const std::vector<JournRec> matchs = lecturesprivees::journee(jour, 1);
  if (!matchs.empty()) lb_->setText(QStringLiteral("Journée du ") + matchs.front().datetexte.trimmed());
}

// The grid is picked once from vue_, so a command acts on the view on show at the time of the
// click.
void Loupes::commande(int bouton) {
  souspiege(QStringLiteral("\"bar_ButtonClick\" de Loupes."), [this, bouton] {
    Grille* grille = g1_[size_t(vue_)];
    switch (bouton) {
      case 1:
        grille->setCol(-1);
        grille->setRow(-1);
        // Hidden rows are shown again before the refill, otherwise an earlier filter would go on
        // hiding rows of the new content.
        grille->setRowHidden(false);
        grille->setAutoSize(true);  // the filter had let the grid keep its size
        if (vue_ == 0)
          classpass();
        else if (vue_ == 1)
          parjoueur();
        else
          parjourn();
        break;
      case 3: imprimer(); break;
      case 5: trigrille(*grille, 2); break;
      case 7: {
        grille->setCol(grille->ActiveCol());
        grille->setRow(grille->ActiveRow());
        // The active cell's text is the filter's criterion, so the user selects an example value
        // first.
        QString texte = grille->GetText(grille->ActiveCol(), grille->ActiveRow());
        filtrerlignes(*grille, texte, 0);
        break;
      }
      case 9:
        grille->setFocus();
        configurergrille(grille, true);
        break;
      case 11: basculergrille(*grille); break;
      case 13: graph2(); break;
      case 16: afficheraide(106); break;
      default: break;
    }
  });
}

void Loupes::imprimer() {
  Globales& g = G();
  // An open synthesis panel takes precedence over the grid behind it.
  imprimergrille(cad_->isVisible() ? g1_[2] : g1_[size_t(vue_)],
                 {.titre = QStringLiteral("Loupés de ") + formatnompropre(equipe_), .champ = g.nomchamp});
}

void Loupes::fermeture() {
  // Neither timer should go on changing widgets once the window is closing.
  timer1_->stop();
  minu_->stop();
  fenetres::decharger(QStringLiteral("config2"));
}

void Loupes::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 199);
  appliquertexture(cad_, 200);
  placerbandeau();
  souspiege(QStringLiteral("\"Form_Resize\" de Loupes."), [this] {
    // Runs before centring, which depends on the width the grids end up with. The synthesis is
    // skipped, being sized to its ten rows.
    for (int k : {0, 1, 3}) ajusterlignes(*g1_[size_t(k)], int(height() * 15.0), 0, 0);
    centrergrille();
  });
}

void Loupes::placerbandeau() {
  // On a window narrower than the design's row, the two lists give up some of their width so
  // that the last option reads whole; on a narrower one still, the band runs on past the
  // window's edge, a scroll away, rather than cut the option.
  const int manque = std::max(0, 750 + chki_->sizeHint().width() + 8 - width());
  // The lists give up at most 80 pixels, shared between them. For 58, each loses 29: the second
  // starts at 441 and is 151 wide, and the last option starts at 692 and ends at 992, inside the
  // window.
  const int rendu = std::min(manque, 80), avant = rendu / 2;
  lcl_->setGeometry(8, 8, 200 - avant, 24);
  for (int i = 0; i < 2; ++i) {
    chk_[size_t(i)]->move(224 + i * 120 - avant, 10);
    lbchk_[size_t(i)]->move(244 + i * 120 - avant, 10);
  }
  cb_->setGeometry(470 - avant, 8, 180 - (rendu - avant), 24);
  synt_->move(664 - rendu, 10);
  chki_->setGeometry(750 - rendu, 10, chki_->sizeHint().width(), 20);
  // Never narrower than the window. At 900 pixels the limit of 80 applies, so the option starts at
  // 670 and the band is 978 wide.
  cach_->setGeometry(0, 36, std::max(width(), chki_->x() + chki_->width() + 8), 40);
}

void Loupes::mouseMoveEvent(QMouseEvent* e) {
  // Reached when the pointer is over the window itself, so a text left by a grid disappears.
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}

bool Loupes::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && o == boug_) {
    deplacerfenetre(cad_, boug_);
    // The press is consumed, as it has already served to drag the panel.
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && o == cb_) {
    // Opening the list ends its prompting.
    minu_->stop();
    // Unlike invite(false), this leaves the chart controls alone, since no player has been chosen
    // yet. The press then goes on to the base class so that the list can open.
    fondliste(false);
  }
  return FenetreGrille::eventFilter(o, e);
}
