/*
 * Runs the fees window, where three views take turns: the entry of one player's payments, the
 * lists over the players, and a panel for adding a player. The constructor builds the widgets,
 * then charger fills them, restores the last player and lays the window out. voir switches between
 * entry and panel, and vueactive tells the toolbar commands and the printing which grid of g1_ to
 * work on. cotismodifiee_ carries the fact that something was changed until the closing, where it
 * decides about saving. Handlers of buttons, lists and grids run under souspiege with a label
 * naming them.
 */
#include "clubadmin/fees/cotis.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "clubadmin/fees/fichiercotis.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/listesoptions.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

// The bytes run blue, green, red from the high end, the order couleurtextecotis unpacks: in
// 0xE0FBDB the low byte 0xDB is the red, 219.
constexpr uint32_t vertcotis = 0xE0FBDB;     // RGB(219, 251, 224)
constexpr uint32_t rougecotis = 0x0000FF;    // RGB(255, 0, 0)
constexpr uint32_t marinecotis = 0xC00000;   // RGB(0, 0, 192)
constexpr int hautbarrecotis = 34;           // pixels

// The number in front is the one commande switches on and boutonsvue looks up in bar_, so an entry
// cannot be renumbered here alone.
const BoutonBarre boutonscotis[] = {{1, QStyle::SP_FileDialogNewFolder, "Ajouter un joueur "},
                                    {2, QStyle::SP_DialogSaveButton, "Enregistrer "},
                                    {3, QStyle::SP_DialogCancelButton, "Annuler"},
                                    {5, QStyle::SP_FileIcon, "Imprimer"},
                                    {7, QStyle::SP_FileDialogContentsView, "Copier"},
                                    {8, QStyle::SP_FileDialogListView, "Coller"},
                                    {10, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne"},
                                    {11, QStyle::SP_FileDialogDetailedView, "Fusion des données identiques"},
                                    {13, QStyle::SP_ComputerIcon, "Configuration du Tableau"},
                                    {15, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Indexed like btg_ and bullescotis. The first four sit in the cach_ frame of the entry view, the
// last three go to the panel.
const char* const libellescotis[] = {"Ajouter",   "Enregistrer", "Supprimer", "Renommer",
                                     "Appliquer", "Retour",      "Aide"};
const char* const bullescotis[] = {"Ajouter un nouveau joueur ",
                                   "Enregistrer les dernières modifications ",
                                   "Supprimer le joueur sélectionné ",
                                   "Renommer le joueur sélectionné ",
                                   "Création du fichier du joueur sélectionné ",
                                   "Retour à l'écran de saisie ",
                                   ""};

QString libellecotis(const char* quoi) { return QStringLiteral("\"%1\" de cotis.").arg(QString::fromUtf8(quoi)); }

// Works on a copy of the palette, so the widget's other colour roles stay as they are. 0xC00000
// gives red 0, green 0 and blue 192.
void couleurtextecotis(QWidget* w, uint32_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
  w->setPalette(p);
}

// Switches the weight instead of setting it, which makes a text blink when a timer calls it.
// Stopping the timer after an odd number of ticks leaves the text in the other weight.
void basculergras(QWidget* w) {
  QFont f = w->font();
  f.setBold(!f.bold());
  w->setFont(f);
}

}  // namespace

cotis::cotis() : FenetreGrille<FenetreDialogue>(QStringLiteral("cotis")) {
  setWindowTitle(QStringLiteral("Cotisations"));
  resize(1180, 720);
  // Has to come before the textures and charger, which use the frames, grids and lists made here.
  construire();
  zonetexture(this, 40, 1);
  zonetexture(cad_, 41);
  zonetexture(cadc_, 31);
  zonetexture(cach_, 32);
  // Any failing step of the opening is passed over: charger traps each one.
  charger();
}

// The order of the steps matters: construiregrilles must run before cad_ takes over two of the
// grids, and the buttons must exist before construirepanneau moves the last three into the panel.
void cotis::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonscotis, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  cbe_ = new QComboBox(this);
  cbe_->setObjectName(QStringLiteral("cbe"));
  cbc_ = new QComboBox(this);
  cbc_->setObjectName(QStringLiteral("cbc"));
  gardecbe_ = new GardeListe(cbe_);
  gardecbc_ = new GardeListe(cbc_);
  for (GardeListe* garde : {gardecbe_, gardecbc_}) {
    // The guard's parent is its combo box, which lets one loop serve both filters. The cast is
    // unchecked, so a guard created under another kind of parent would break it. filtre_Click
    // receives the guard and can tell from it which filter was used.
    auto* c = static_cast<QComboBox*>(garde->parent());
    c->setToolTip(c == cbe_ ? QStringLiteral("Filtre par équipe") : QStringLiteral("Filtre par catégorie"));
    connect(garde, &GardeListe::choix, this,
            [this, garde] { souspiege(libellecotis("cbe_Click"), [this, garde] { filtre_Click(garde); }); });
  }
  lbb_ = new QCheckBox(QStringLiteral("Par liste"), this);
  lbb_->setObjectName(QStringLiteral("lbb"));
  // clicked answers the user and not setChecked, so code that changes the box itself has to call
  // lbb_Click afterwards, as fermetureacceptee does.
  connect(lbb_, &QCheckBox::clicked, this, [this] { souspiege(libellecotis("lbb_MouseUp"), [this] { lbb_Click(); }); });

  construiregrilles();

  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFrameShape(QFrame::Box);
  cach_->setAutoFillBackground(true);
  for (int i = 0; i < 7; ++i) {
    // Buttons 4 to 6 start without a parent, because their panel does not exist yet;
    // construirepanneau gives them one.
    auto* b = new BoutonImage(QString::fromUtf8(libellescotis[i]), i < 4 ? cach_ : nullptr);
    b->setObjectName(QStringLiteral("btg%1").arg(i));
    b->setToolTip(QString::fromUtf8(bullescotis[i]));
    b->setMouseTracking(true);
    b->setFocusPolicy(Qt::TabFocus);
    // Sends the button's Enter and Leave events through cotis::eventFilter, which colours the
    // text.
    b->installEventFilter(this);
    couleurtextecotis(b, marinecotis);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    if (i < 4) b->setGeometry(10, 8 + 26 * i, 110, 22);
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(libellecotis("btg_Click"), [this, i] { btg_Click(i); }); });
    btg_[size_t(i)] = b;
  }
  l_ = new QListWidget(this);
  l_->setObjectName(QStringLiteral("l"));
  gardel_ = new GardeListe(l_);
  connect(gardel_, &GardeListe::choix, this, [this] { souspiege(libellecotis("l_Click"), [this] { l_Click(); }); });
  lb_ = new QLabel(this);
  lb_->setObjectName(QStringLiteral("lb"));

  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setAutoFillBackground(true);
  const char* const options[] = {"Liste générale", "Liste détaillée", "Cotisations licences"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(options[i]), cad_);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->setGeometry(20 + 170 * i, 8, 160, 22);
    connect(o, &QRadioButton::clicked, this, [this, i] { souspiege(libellecotis("op_Click"), [this, i] { op_Click(i); }); });
    op_[size_t(i)] = o;
  }
  // vueactive and imprimer read these options, so one is ticked from the start. setChecked does
  // not emit clicked, so op_Click does not run during the construction.
  op_[0]->setChecked(true);
  cbt_ = new QComboBox(cad_);
  cbt_->setObjectName(QStringLiteral("cbt"));
  gardecbt_ = new GardeListe(cbt_);
  cbt_->setGeometry(540, 6, 260, 24);
  connect(gardecbt_, &GardeListe::choix, this, [this] { souspiege(libellecotis("cbt_Click"), [this] { cbt_Click(); }); });
  // As children of cad_, the two list grids appear and disappear with it.
  for (int k : {2, 3}) g1_[size_t(k)]->setParent(cad_);
  cad_->hide();

  construirepanneau();
  brancherregles();

  // Both timers are set up here but not started. At 500 ms a tick, a full blink of the button or
  // of the label takes one second.
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { basculergras(btg_[0]); });
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(500);
  connect(timer1_, &QTimer::timeout, this, [this] { basculergras(lb_); });
}

// Builds the grids under the indexes used everywhere else: 0 for the entry, 1 for the summary, 2
// for the general list, 3 for the detailed and licence lists.
void cotis::construiregrilles() {
  for (int k = 0; k < 4; ++k) {
    auto* g = new Grille(this);
    g->setObjectName(QStringLiteral("g1%1").arg(k));
    g1_[size_t(k)] = g;
    activersautsdepage(*g);
  }
  // setCol and setRow choose a target and the setters after them act on it, -1 standing for the
  // whole column or row. A setter moved above its selection would format whatever was chosen last.
  auto nombres = [](Grille* g, int c) {
    g->setCol(c);
    g->setRow(-1);
    g->setCellType(typecellule::nombre);
    g->setTypeNumberDecPlaces(2);
    g->setTypeNumberShowSep(true);
    g->setTypeNumberMin(-9999999.99);
    g->setTypeNumberMax(9999999.99);
    g->setTypeHAlign(alignement::droite);
  };
  auto dates = [](Grille* g, int c) {
    g->setCol(c);
    g->setRow(-1);
    g->setCellType(typecellule::date);
    g->setTypeDateCentury(true);
    g->setTypeDateMin(QStringLiteral("01/01/1990"));
    g->setTypeDateMax(QStringLiteral("31/12/2100"));
    g->setTypeHAlign(alignement::centre);
  };
  // The entry grid: licence payments, a spacer, the other fees.
  Grille* s = g1_[0];
  s->setMaxCols(8);
  // One row for each line of the record, so whatever is entered has a place when it is stored.
  s->setMaxRows(comptecotis::nblignes);
  s->setColHeaderRows(3);
  s->SetText(1, -1000, QStringLiteral("Cotisations licences"));
  // The last two figures are the columns and rows covered: this heading takes columns 1 and 2, and
  // the one starting at 4 covers five columns, 4 to 8. Column 3 between them is the spacer.
  s->AddCellSpan(1, -1000, 2, 1);
  s->SetText(4, -1000, QStringLiteral("Autres cotisations"));
  s->AddCellSpan(4, -1000, 5, 1);
  const char* const tetes[] = {"Dates des versements", "Sommes    versées", " ", "Objets", "Dates des versements",
                               "Sommes dues", "Sommes versées", "Reste à verser"};
  // In twips, 15 to a pixel: the 4000 of « Objets » make about 267 pixels. placer starts again
  // from the same 4000 for that column, so the two values go together.
  const int largeurs[] = {2000, 1700, 150, 4000, 2000, 1500, 1700, 1600};
  s->SetText(3, -1000, QStringLiteral(" "));
  s->SetText(3, -998, QStringLiteral(" "));
  for (int c = 1; c <= 8; ++c) {
    s->SetText(c, -999, QString::fromUtf8(tetes[c - 1]));
    s->setColWidth(c, largeurs[c - 1]);
  }
  for (int c : {1, 5}) dates(s, c);
  for (int c : {2, 6, 7, 8}) nombres(s, c);
  s->setCol(4);
  s->setRow(-1);
  s->setTypeMaxEditLen(60);
  // The row is still -1 from the column before, so columns 3 and 8 are locked over their full
  // height: one is a spacer, the other a computed remainder.
  s->setCol(3);
  s->setBackColor(vertcotis);
  s->setLock(true);
  s->setCol(8);
  s->setLock(true);
  s->setVisibleRows(12);
  s->setVisibleCols(8);
  s->setAutoSize(true);
  s->setScrollBars(2);

  // The summary panel.
  Grille* p = g1_[1];
  p->setMaxCols(4);
  p->setMaxRows(7);
  p->setColHeadersShow(false);
  p->setRowHeadersShow(false);
  p->setColWidth(1, 2400);
  p->setColWidth(2, 1500);
  p->setColWidth(3, 150);
  p->setColWidth(4, 3600);
  // Everything is locked first and the loop further down opens four cells again: the fee, the
  // deduction, the category and the team. Locking after that loop would close them too.
  p->setCol(-1);
  p->setRow(-1);
  p->setLock(true);
  nombres(p, 2);
  p->setCol(3);
  p->setBackColor(vertcotis);
  const std::pair<int, const char*> libelles[] = {{1, "Total Versé"}, {3, "Cotisation"}, {4, "Avoir ou déduction"},
                                                  {5, "Somme due"},   {7, "Reste à verser"}};
  for (const auto& [r, t] : libelles) p->SetText(1, r, QString::fromUtf8(t));
  p->SetText(4, 1, QStringLiteral("Catégorie"));
  p->SetText(4, 4, QStringLiteral("Equipe"));
  for (const auto& [c, r] : {std::pair{4, 1}, {4, 4}, {1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 7}}) {
    p->setCol(c);
    p->setRow(r);
    p->setFontBold(true);
  }
  for (const auto& [c, r] : {std::pair{2, 3}, {2, 4}, {4, 2}, {4, 5}}) {
    p->setCol(c);
    p->setRow(r);
    p->setLock(false);
    // The length limit concerns the two text cells, 40 characters for the category and 30 for the
    // team; the open cells of column 2 are numbers and have their bounds from nombres.
    if (c == 4) p->setTypeMaxEditLen(c == 4 && r == 2 ? 40 : 30);
  }
  p->setVisibleRows(7);
  p->setVisibleCols(4);
  p->setAutoSize(true);
  p->setScrollBars(0);

  // The general list.
  Grille* gl = g1_[2];
  gl->setMaxCols(7);
  // The heading spans pair the amounts: columns 2 and 3 for licences, 4 and 5 for the other fees,
  // 6 and 7 for both together. The name column stands alone and keeps its text format.
  gl->setColHeaderRows(3);
  gl->SetText(1, -1000, QStringLiteral("Noms"));
  gl->SetText(2, -1000, QStringLiteral("Cotisations Licences"));
  gl->AddCellSpan(2, -1000, 2, 1);
  gl->SetText(4, -1000, QStringLiteral("Autres versements"));
  gl->AddCellSpan(4, -1000, 2, 1);
  gl->SetText(6, -1000, QStringLiteral("Situation"));
  gl->AddCellSpan(6, -1000, 2, 1);
  const char* const tetesgl[] = {"", "Sommes versées", "Reste à verser", "Sommes versées ", "Reste à verser",
                                 "Total des sommes versées", "Total des restes à verser"};
  for (int c = 1; c <= 7; ++c) {
    gl->SetText(c, -999, QString::fromUtf8(tetesgl[c - 1]));
    gl->setColWidth(c, c == 1 ? 3200 : c >= 6 ? 2500 : 1700);
    if (c > 1) nombres(gl, c);
  }
  // The detailed and licence lists.
  Grille* d = g1_[3];
  // This grid serves two of the three list options, which is why vueactive answers 3 for both.
  d->setMaxCols(7);
  d->setColHeaderRows(2);
  const char* const tetesd[] = {"Noms", "Objets", "Dates des versements", "Sommes dues", "Sommes versées",
                                "Total versé", "Reste à verser"};
  const int largeursd[] = {2500, 4000, 2000, 1500, 1600, 1500, 1600};
  for (int c = 1; c <= 7; ++c) {
    d->SetText(c, -1000, QString::fromUtf8(tetesd[c - 1]));
    d->setColWidth(c, largeursd[c - 1]);
    if (c > 3) nombres(d, c);
  }
  dates(d, 3);
  for (Grille* g : {gl, d}) {
    g->setCol(-1);
    g->setRow(-1);
    g->setLock(true);
    g->setMaxRows(0);
    g->setAutoSize(true);
    g->setScrollBars(2);
  }
  // The general list is the option ticked at the start, so its grid is the one left showing inside
  // cad_.
  d->hide();

  for (int k = 0; k < 4; ++k) {
    Grille* g = g1_[size_t(k)];
    // The two list grids are locked throughout, so typing can change cells in the first two alone.
    if (k < 2)
      connect(g, &Grille::Change, this, [this, k](int c, int) {
        souspiege(libellecotis("g1_Change"), [=, this] { saisiechangee(k, c); });
      });
    connect(g, &Grille::KeyDown, this, [this, k, g](int& touche, int etat) {
      souspiege(libellecotis("g1_KeyDown"), [&, this] {
        // On the entry grid, this key pressed without a modifier cuts the selection. The balances
        // have to be worked out again after it, and touche comes by reference, so the 0 goes back
        // to the grid in place of the key.
        if (k == 0 && touche == 46 && etat == 0) {
          g->ClipboardCut();
          suivi();
          touche = 0;
        }
      });
    });
  }
}

void cotis::construirepanneau() {
  cadc_ = new QFrame(this);
  cadc_->setObjectName(QStringLiteral("cadc"));
  cadc_->setFrameShape(QFrame::Box);
  cadc_->setAutoFillBackground(true);
  cadc_->resize(980, 470);
  const char* const tetes[] = {"Championnats", "Equipes", "Joueurs"};
  for (int i = 0; i < 3; ++i) {
    label3_[size_t(i)] = new QLabel(QString::fromUtf8(tetes[i]), cadc_);
    label3_[size_t(i)]->setObjectName(QStringLiteral("Label3%1").arg(i));
    label3_[size_t(i)]->setGeometry(10 + 200 * i, 8, 190, 20);
    // The conditional below yields the member itself, so the new list is stored in lchp_, le_ or
    // lc_ for columns 0, 1 and 2. Each column starts 200 pixels after the one before: 10, 210,
    // 410.
    auto* liste = new QListWidget(cadc_);
    liste->setGeometry(10 + 200 * i, 30, 190, 380);
    (i == 0 ? lchp_ : i == 1 ? le_ : lc_) = liste;
  }
  lchp_->setObjectName(QStringLiteral("lchp"));
  le_->setObjectName(QStringLiteral("le"));
  lc_->setObjectName(QStringLiteral("lc"));
  gardelchp_ = new GardeListe(lchp_);
  gardele_ = new GardeListe(le_);
  gardelc_ = new GardeListe(lc_);
  connect(gardelchp_, &GardeListe::choix, this, [this] { souspiege(libellecotis("lchp_Click"), [this] { lchp_Click(); }); });
  connect(gardele_, &GardeListe::choix, this, [this] { souspiege(libellecotis("le_Click"), [this] { le_Click(); }); });
  connect(gardelc_, &GardeListe::choix, this, [this] { souspiege(libellecotis("lc_Click"), [this] { lc_Click(); }); });

  g2_ = new Grille(cadc_);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setCellulesNom([](int, int r) { return r == 2 || r == 8; });  // the player and his team
  g2_->setMaxCols(1);
  g2_->setMaxRows(8);
  g2_->setColHeadersShow(false);
  g2_->setRowHeadersShow(false);
  g2_->setColWidth(1, 5000);
  g2_->setCol(-1);
  g2_->setRow(-1);
  g2_->setLock(true);
  const std::pair<int, const char*> fixes[] = {
      {1, "Cliquez sur le nom d'un joueur dans la liste ci-contre à gauche ou inscrivez son nom et prénom dans la cellule ci- dessous"},
      {3, "Catégorie"},
      {5, "Montant de la licence"},
      {7, "Equipe"}};
  for (const auto& [r, t] : fixes) {
    g2_->SetText(1, r, QString::fromUtf8(t));
    g2_->setCol(1);
    g2_->setRow(r);
    g2_->setFontBold(true);
    g2_->setTypeEditMultiLine(true);
  }
  g2_->setRowHeight(1, 900);
  // Odd rows are captions and stay locked; even rows receive the player, category, licence amount
  // and team. This has to follow the general lock above.
  for (int r : {2, 4, 6, 8}) {
    g2_->setCol(1);
    g2_->setRow(r);
    g2_->setLock(false);
    g2_->setBackColor(0xE8FFFF);
    if (r == 2 || r == 8) g2_->setTypeMaxEditLen(60);
  }
  // charger supplies the items of these two cells. They are editable so that a category or an
  // amount outside the list can still be typed.
  for (int r : {4, 6}) {
    g2_->setCol(1);
    g2_->setRow(r);
    g2_->setCellType(typecellule::liste);
    g2_->setTypeComboBoxEditable(true);
  }
  g2_->setVisibleRows(8);
  g2_->setVisibleCols(1);
  g2_->setAutoSize(true);
  g2_->setScrollBars(0);
  // The grid is placed in twips while the widgets around it use pixels: 620 pixels become 9300
  // twips, which lines it up with the buttons below.
  g2_->setLeft(620 * 15.0);
  g2_->setTop(30 * 15.0);
  // The panel becomes the owner of the three buttons here; they stand at 620, 730 and 840 pixels.
  for (int i = 4; i < 7; ++i) {
    btg_[size_t(i)]->setParent(cadc_);
    btg_[size_t(i)]->setGeometry(620 + 110 * (i - 4), 400, 100, 22);
  }
  label1_ = new QLabel(QStringLiteral("Vous pouvez modifier \"manuellement\" n'importe qu'elle donnée ci dessus "), cadc_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(620, 430, 350, 30);
  label1_->setWordWrap(true);
  cadc_->hide();
}

// Each part has its own trap, so that a failure in one, such as reading the categories, does not
// keep the next from running. The calls to voir, boutonsvue and placer stand outside the traps at
// the end, so the window comes up in the entry view whichever part failed.
void cotis::charger() {
  Globales& g = G();
  deveniractive();
  souspiege(libellecotis("Form_Load"), [this] {
    for (BoutonImage* b : btg_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    for (QWidget* w : {static_cast<QWidget*>(lbb_), static_cast<QWidget*>(op_[0]), static_cast<QWidget*>(op_[1]),
                       static_cast<QWidget*>(op_[2])})
      chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  });
  dossiercotis_ = fichiercotis::dossier(g.dossiercommun);
  souspiege(libellecotis("Form_Load"), [this] {
    // The category names and their licence amounts, as items of the panel's cells.
    // A list never written offers no category, and its 25 amounts are zeros.
    const OptlistRec l = listesoptions::liste(listesoptions::categories);
    // A tab after each amount separates the items of the cell. An amount of 0 still gives the item
    // "0", so the amounts keep their positions in the list.
    QString montants;
    for (float v : l.valeurs) montants += comptecotis::textemontant(listesoptions::montant(v)) + QLatin1Char('\t');
    g2_->setCol(1);
    g2_->setRow(4);
    g2_->setTypeComboBoxList(listesoptions::textedeliste(l));
    g2_->setRow(6);
    g2_->setTypeComboBoxList(montants);
  });
  souspiege(libellecotis("Form_Load"), [this] { agencG(); });
  souspiege(libellecotis("Form_Load"), [this] {
    rempliste();
    for (QComboBox* c : {cbt_, cbc_, cbe_}) c->setCurrentIndex(0);
    rempl();
  });
  souspiege(libellecotis("Form_Load"), [this] {
    QString nom;
    // This inner try handles an unreadable name on the spot, before the surrounding trap sees it.
    try {
      nom = lirereglage(champs::personnecotisations).trimmed();
    } catch (const ErreurExecution&) {
      nom.clear();  // a slot that does not unscramble names nobody
    }
    if (nom.isEmpty()) return;
    // Takes the first entry equal to the name apart from case. The row is selected first, then
    // l_Click is called directly to act on it. A name that is no longer in the list selects
    // nobody.
    for (int i = 0; i < l_->count(); ++i)
      if (l_->item(i)->text().compare(nom, Qt::CaseInsensitive) == 0) {
        l_->setCurrentRow(i);
        l_Click();
        return;
      }
  });
  voir(-1);
  boutonsvue(false);
  placer();
}

// Gives an index into g1_: 0 for entry, 2 or 3 for the lists. The summary, 1, is not a possible
// answer, so toolbar commands do not target it. isHidden looks at the frame's own state, so the
// answer holds even before the window is shown.
int cotis::vueactive() const {
  if (cad_->isHidden()) return 0;
  return op_[0]->isChecked() ? 2 : 3;
}

// Sorting, merging and number 12 need the general list and not just the list view, so this has to
// be called again when the option changes. Numbers absent from both loops keep their state, and a
// slot of bar_ without a button is skipped.
void cotis::boutonsvue(bool liste) {
  for (int n : {1, 2, 7, 8, 9})
    if (bar_[size_t(n)]) bar_[size_t(n)]->setVisible(!liste);
  for (int n : {10, 11, 12})
    if (bar_[size_t(n)]) bar_[size_t(n)]->setVisible(liste && op_[0]->isChecked());
}

// -1 asks for the entry view, any other value for the panel. A filter appears when it has more
// than two entries. In that test lbb_ is compared first, because it is a check box and the cast to
// QComboBox would not be valid for it.
void cotis::voir(int fl) {
  const bool saisie = fl == -1;
  for (QWidget* w : {static_cast<QWidget*>(barre_), static_cast<QWidget*>(g1_[0]), static_cast<QWidget*>(g1_[1]),
                     static_cast<QWidget*>(cach_), static_cast<QWidget*>(l_), static_cast<QWidget*>(lb_)})
    w->setVisible(saisie);
  // The filters and the list switch belong to the entry and list views, not to the panel.
  for (QWidget* w : {static_cast<QWidget*>(lbb_), static_cast<QWidget*>(cbe_), static_cast<QWidget*>(cbc_)})
    w->setVisible(saisie && (w == lbb_ || static_cast<QComboBox*>(w)->count() > 2));
  cadc_->setVisible(!saisie);
  // The panel is centred over the window, so it has to come above the widgets that remain there.
  if (!saisie) cadc_->raise();
  setWindowTitle(saisie ? QStringLiteral("Cotisations") : QStringLiteral("Ajouter un nouveau joueur"));
}

void cotis::commande(int bouton) {
  souspiege(libellecotis("bar_ButtonClick"), [this, bouton] {
    const int vue = vueactive();
    Grille* grille = g1_[size_t(vue)];
    // Help is the one command let through without validersaisie; for the others, a refusal there
    // stops the command before it reads or changes the grid.
    if (bouton != 15 && !validersaisie()) return;
    switch (bouton) {
      case 1: ajouter(); break;
      case 2: puter(); break;
      case 3:
        // Cancelling in the entry view needs a player on display; in the general list it runs that
        // option again, and in view 3 it does nothing.
        if (vue == 0 && affiche_) inscr();
        else if (vue == 2) op_Click(0);
        break;
      case 5: imprimer(); break;
      case 7: grille->ClipboardCopy(); break;
      case 8:
        // The paste is marked as a change here, for the question asked at closing. The balances
        // belong to the entry grid, so they are worked out again in that view alone.
        grille->ClipboardPaste();
        cotismodifiee_ = -1;
        if (vue == 0) suivi();
        break;
      case 10: trigrille(*grille, 2); break;
      case 11: basculergrille(*grille); break;
      case 13:
        grille->setFocus();
        configurergrille(grille, true);
        break;
      case 15: afficheraide(vue == 0 ? 195 : 205); break;
      default: break;
    }
  });
}

// Chooses the titles by view, then hands the grid to imprimergrille with a function that presets
// the print window. r stays at its defaults for the entry view and the general list, whose page
// settings are left alone.
void cotis::imprimer() {
  const int vue = vueactive();
  TextesImpression t{.titre = QStringLiteral("Liste des cotisations ")};
  struct Reglage {
    bool fixe = false;
    int orientation = 0;
    QString marge, espace;
  } r;
  if (vue == 0) {
    // With no row selected in the list, the name in fichiercotis_ is used instead.
    const QString nom = l_->currentItem() ? l_->currentItem()->text() : fichiercotis_;
    t.titre = QStringLiteral("Cotisations de ") + formatnompropre(nom, 0);
    t.soustitre = QStringLiteral("Licences :  Somme versée : ") + g1_[1]->GetText(2, 1) +
                  QStringLiteral("  -   Reste à verser : ") + g1_[1]->GetText(2, 7);
  } else if (op_[0]->isChecked()) {
    t.champ = cbt_->currentIndex() > 0 ? cbt_->currentText() : QStringLiteral("Totalité des versements");
  } else if (op_[1]->isChecked()) {
    t.titre = op_[1]->text() + QStringLiteral("  (") + cbt_->currentText() + QStringLiteral(")");
    r = {true, 1, QStringLiteral("200"), QStringLiteral("1")};
  } else {
    t.titre = op_[2]->text();
    r = {true, 0, QStringLiteral("1000"), QStringLiteral("2")};
  }
  // The widgets of the print window are found by their object names, and one that is not found is
  // passed over. r is captured by value, so the function does not depend on imprimer still
  // running. The box named lv is unticked whatever the view.
  imprimergrille(g1_[size_t(vue)], t, [r](QWidget* imprit) {
    if (r.fixe) {
      if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori%1").arg(r.orientation))) o->setChecked(true);
      if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) m->setText(r.marge);
      if (auto* e = imprit->findChild<QLineEdit*>(QStringLiteral("EspT"))) e->setText(r.espace);
      if (auto* t = imprit->findChild<QCheckBox*>(QStringLiteral("teteG"))) t->setChecked(false);
    }
    if (auto* v = imprit->findChild<QCheckBox*>(QStringLiteral("lv"))) v->setChecked(false);
  });
}

bool cotis::fermetureacceptee() {
  // The user's close goes back to the entry view first; the program's own closing is not refused.
  if (fermeturespontanee() && !cadc_->isHidden()) {
    voir(-1);
    return false;
  }
  // Unticking the box in code emits no clicked signal, so lbb_Click is called by hand to leave the
  // lists. Returning false refuses this close; a further one from the entry view goes on to the
  // question about saving.
  if (fermeturespontanee() && !cad_->isHidden()) {
    lbb_->setChecked(false);
    effetbouton(lbb_, -1);
    lbb_Click();
    return false;
  }
  if (demanderenregistrer(cotismodifiee_)) puter();
  return true;
}

void cotis::fermeture() {
  minu_->stop();
  timer1_->stop();
  souspiege(libellecotis("Form_Unload"), [this] {
    // A name the scrambler cannot hold leaves the slot blank: the closing goes on.
    QString nom = fichiercotis_;
    bool lisible = true;
    try {
      brouillertexte(nom, decalageecriture);
    } catch (const ErreurExecution&) {
      lisible = false;
    }
    // A text too long for the slot is dropped whole instead of being cut, so that the next opening
    // finds a full name or none.
    if (!lisible || nom.size() > ReglagesRec::largeur(champs::personnecotisations)) nom.clear();
    enregistrerreglage(champs::personnecotisations, nom);
  });
  fenetres::decharger(QStringLiteral("config2"));
}

// Grids are measured in twips and the other widgets in pixels, hence the factor 15: the 34 pixels
// of the bar become 510 twips. The entry grid is placed first, the summary under it, the buttons
// beside the summary and the players list beside the buttons. Each position is read from the one
// before, so the order has to stay.
void cotis::placer() {
  const double largeur = width() * 15.0, hauteur = height() * 15.0;
  const double haut = hautbarrecotis * 15.0;
  cbe_->setGeometry(barre_->width() + 20, 5, 200, 24);
  cbc_->setGeometry(barre_->width() + 230, 5, 200, 24);
  lbb_->setGeometry(barre_->width() + 450, 5, 120, 24);
  cad_->setGeometry(0, hautbarrecotis, width(), height() - hautbarrecotis);
  cadc_->move((width() - cadc_->width()) / 2, std::max(0, (height() - cadc_->height()) / 2 - 7));
  Grille* s = g1_[0];
  // A window narrower than the grid (a 1024-pixel screen): « Objets » gives up
  // what is missing, down to its width on the smallest screen, so that the
  // scroll bar and the players list stay in the window.
  const auto objets = [s](double twips) {
    s->setColWidth(4, twips);
    // The grid sizes itself again to its columns: its setting taken off and put back.
    s->setAutoSize(false);
    s->setAutoSize(true);
  };
  // Starting from the full width each time gives « Objets » its room back when the window grows.
  // If the grid is then 800 twips too wide, the column gets 3200; if it is 1500 too wide, it stops
  // at 2625 instead of 2500.
  objets(4000);
  if (const double manque = s->Width() - (largeur - 120); manque > 0) objets(std::max(2625.0, 4000 - manque));
  s->setLeft(std::max(0.0, (largeur - s->Width()) / 2));
  s->setTop(haut + 150);
  Grille* p = g1_[1];
  p->setLeft(s->Left());
  p->setTop(s->Top() + s->Height() - 10);
  cach_->setGeometry(int((s->Left() + p->Width() - 20) / 15), int(p->Top() / 15), 130, 112);
  const int gauchel = cach_->x() + cach_->width() + 4;
  // The list runs to the right edge of the entry grid and keeps at least 120 by 80 pixels when
  // little room is left.
  l_->setGeometry(gauchel, int((p->Top() + 50) / 15), std::max(120, int((s->Left() + s->Width()) / 15) - gauchel),
                  std::max(80, int(p->Height() / 15)));
  lb_->setGeometry(10, int((hauteur - 22 * 15 - 200) / 15), width() - 14, 22);
  for (int k : {2, 3}) centrerliste(g1_[size_t(k)]);
}

// The constructor calls resize before the widgets exist, but Qt holds the event back until the
// window is shown, when the frames and grids used here are in place. The texture numbers must
// match those given to zonetexture for the same frames.
void cotis::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 40);
  appliquertexture(cad_, 41);
  appliquertexture(cadc_, 31);
  appliquertexture(cach_, 32);
  souspiege(libellecotis("Form_Resize"), [this] { placer(); });
}

void cotis::keyPressEvent(QKeyEvent* e) {
  // A Qt dialog takes Escape as a request to close, so the key is not passed on to the base class;
  // it just redraws the grid of the detailed lists.
  if (e->key() == Qt::Key_Escape) {
    g1_[3]->update();
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

bool cotis::eventFilter(QObject* o, QEvent* e) {
  // The label button under the pointer in red, the others dark blue.
  if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
    for (BoutonImage* b : btg_)
      if (b == o) {
        // Putting all the buttons back to blue first leaves at most one red, even if the Leave of
        // the previous button did not arrive.
        for (BoutonImage* autre : btg_) couleurtextecotis(autre, marinecotis);
        if (e->type() == QEvent::Enter) couleurtextecotis(b, rougecotis);
      }
  // The base class decides whether the event goes further; the colouring does not consume it.
  return FenetreGrille::eventFilter(o, e);
}
