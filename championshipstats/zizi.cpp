/*
 * Counts match events (cards, injuries, player movements, goals) over a range of days and shows
 * them per team or per day in a grid split into home, away and total. The options strip holds
 * pending choices. Its calculate button freezes them into separate "computed" fields, has
 * comptageevenements count, and passes the lines through confi, remplir and calcu, which adds
 * totals, shares, sorting and colours. The chart, tooltip and printed label read the frozen fields
 * or the grid, so they match the table shown even after other choices are clicked. A changed
 * choice brings the button back, and a finished count hides it.
 */
#include "championshipstats/zizi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

// Error label for the F2 row adjustment; the other trapped handlers carry their own text.
const QString libellezizi = QStringLiteral("\"Tris divers\" de zizi.");
// Passed wherever a row number is expected, so the totals stay in the header and outside the rows
// 1 to n that calcu sums and sorts.
constexpr int totauxzizi = -999;  // the second column-header row
constexpr uint32_t blanczizi = 0xFFFFFF, noirzizi = 0, jaunepalezizi = 0xC0FFFF, rougezizi = 0x0000FF,
                   griszizi = 0x808080;
constexpr int largeurcachzizi = 230;  // the options' strip, pixels
constexpr int hautbarrezizi = 40;

// The first number is the one commande switches on and the index into bar_; the numbers have gaps,
// hence the null tests in the loops over bar_. Button 8 is the one whose checked state coloriage
// reads.
const BoutonBarre boutonszizi[] = {{1, QStyle::SP_FileIcon, "Imprimer"},
                                   {3, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne "},
                                   {4, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
                                   {6, QStyle::SP_ComputerIcon, "Graphique"},
                                   {8, QStyle::SP_DialogApplyButton, "Affiche ou masque les couleurs", true},
                                   {10, QStyle::SP_FileDialogDetailedView, "Configuration de la grille "},
                                   {12, QStyle::SP_MessageBoxQuestion, "Aide"}};

const std::array<const char*, 2> textesregroupement{"Par équipes", "Par Journées"};
const std::array<const char*, 3> textesperiode{"Totalité", "Avant la mi-temps", "Après la mi-temps"};
// The order matters: the position is choixstat_, and typestat_ is that position plus one. Position
// 3 shows the red-card option, position 6 hides the grouping choice, and positions 0 and 1 get
// their own chart colours, so inserting a label means changing permis, choisir, lancer and graphix
// too.
const std::array<const char*, 7> textesgenre{"Carton Jaunes", "Carton Rouges", "Blessés", "Sorties",
                                             "Entrées", "Remplaçants", "Buts par journée"};

// The grid is placed in twips and the widgets in pixels, at 15 twips to the pixel: the grid's top,
// 40 + 24 = 64 pixels, becomes 960.
double twipszizi(int pixels) { return pixels * 15.0; }

// A share with two decimals, empty when there is nothing to share.
void partzizi(Grille& g, int c, int r, double n, double sur) {
  if (sur == 0) g.SetText(c, r, QString());
  else g.SetText(c, r, 100.0 * n / sur);
}

QString nombrezizi(double v) { return QString::number(v, 'f', 0); }

}  // namespace

// The order counts: charger fills the lists and sets button states, so both construction steps
// must have run before it. Mouse tracking is needed for mouseMoveEvent to clear the tooltip while
// no button is held.
zizi::zizi() : FenetreGrille<FenetreDialogue>(QStringLiteral("zizi")) {
  setWindowTitle(QStringLiteral("Tris divers"));
  setModal(true);
  setMouseTracking(true);
  resize(900, 620);
  construire();
  construireoptions();
  grille(g1_, QString());
  zonetexture(this, 156, 1);
  zonetexture(cach_, 157);
  souspiege(QStringLiteral("\"Load\" de zizi."), [this] { charger(); });
}

void zizi::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonszizi, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);
  leg_->move(10, hautbarrezizi + 2);

  pgbar_ = new QProgressBar(this);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setTextVisible(false);
  pgbar_->setGeometry(barre_->width() + 20, 10, 200, 16);
  pgbar_->hide();

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(7);
  // The first header row carries the column titles, the second the totals that calcu writes at row
  // totauxzizi.
  g1_->setColHeaderRows(2);
  const std::array<const char*, 7> entetes{"Clubs", "Dom", "%", "Ext", "%", "Total", "%"};
  const std::array<int, 7> largeurs{1785, 500, 700, 495, 700, 720, 700};
  g1_->setColWidth(0, 345);
  g1_->setRowHeight(0, 375);
  for (int c = 1; c <= 7; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    g1_->setColWidth(c, largeurs[size_t(c - 1)]);
    g1_->setCol(c);
    // Row -1 addresses the whole column, so rows added later by setMaxRows take the cell type set
    // here. Column 1 gets none in this loop: confi sets it for each run, text for clubs and
    // integer for days.
    g1_->setRow(-1);
    if (c == 3 || c == 5 || c == 7) {
      g1_->setCellType(typecellule::nombre);
      g1_->setTypeNumberDecPlaces(2);
      g1_->setTypeNumberShowSep(false);
      g1_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
      g1_->setTypeHAlign(alignement::droite);
    } else if (c > 1) {
      g1_->setCellType(typecellule::entier);
      g1_->setTypeHAlign(alignement::centre);
    }
  }
  // Column and row -1 together select the whole grid, which locks the results against typing.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setMaxRows(0);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setTop(twipszizi(hautbarrezizi + 24));
  g1_->setMouseTracking(true);
  lignetotaux(*g1_, 1, 7, 1, 2, alignement::droite, 0, int32_t(couleurs::rgb(213, 230, 238)),
              int32_t(couleurs::rgb(255, 255, 232)), int32_t(couleurs::rgb(0, 0, 255)));
  // The share cells of the totals row are set separately from the body columns so that they show
  // two decimals as well.
  for (int c : {3, 5, 7}) {
    g1_->setCol(c);
    g1_->setRow(totauxzizi);
    g1_->setTypeNumberDecPlaces(2);
    g1_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
  }
  activersautsdepage(*g1_);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de zizi."), [=, this] { modifierentete(*g1_, c, r); });
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de zizi."), [=, this] { g1_MouseMove(x, y); });
  });
}

// Builds the strip from top to bottom with a running y, so a height changed in one block shifts
// what follows it. The fixed starts of the title and of the day-range frame do not follow y.
void zizi::construireoptions() {
  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setAutoFillBackground(true);
  cach_->setFrameShape(QFrame::StyledPanel);
  lbv_ = new QLabel(QStringLiteral("Statistiques"), cach_);
  lbv_->setObjectName(QStringLiteral("lbv"));
  lbv_->setAlignment(Qt::AlignCenter);
  QFont f = lbv_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  lbv_->setFont(f);
  lbv_->setGeometry(10, 8, largeurcachzizi - 20, 28);

  int y = 44;
  const std::array<const char*, 2> jours{"De la journée n°", "à la journée n°"};
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(QString::fromUtf8(jours[size_t(i)]), cach_);
    l->setObjectName(QStringLiteral("Label1%1").arg(2 * i + 1));
    l->setGeometry(10, y + 3, 120, 20);
    // The captions sit at indexes 1 and 3 of label1_, matching their object names; the other
    // indexes are not filled here.
    label1_[size_t(2 * i + 1)] = l;
    auto* c = new QComboBox(cach_);
    c->setObjectName(QStringLiteral("cb%1").arg(i));
    c->setGeometry(135, y, 70, 24);
    connect(new GardeListe(c), &GardeListe::choix, this, [this, i] {
      souspiege(QStringLiteral("\"cb_Click\" de zizi."), [this, i] { journeechoisie(i); });
    });
    cb_[size_t(i)] = c;
    y += 30;
  }

  // Makes a clickable caption whose group (0 grouping, 1 period, 2 kind of event) and index are
  // captured by value, so one handler, choisir, serves all twelve.
  const auto etiquette = [this](const char* texte, const QString& nom, int x, int y, int groupe, int index) {
    auto* b = new BoutonImage(QString::fromUtf8(texte), cach_);
    b->setObjectName(nom);
    b->setGeometry(x, y, largeurcachzizi - x - 10, 20);
    connect(b, &BoutonImage::relache, this, [this, groupe, index] {
      G().dblclic = 0;
      souspiege(QStringLiteral("\"lbop_MouseUp\" de zizi."), [=, this] { choisir(groupe, index); });
    });
    return b;
  };
  y += 8;
  // Shape1(0) frames the title, Shape1(1) the day range, Shape1(2) the grouping choice.
  const auto cadre = [this](int i, const QRect& r) {
    // The frames are made after some of the widgets they surround; lowering them keeps those
    // widgets visible, and mouse transparency lets clicks pass through.
    auto* s = new QFrame(cach_);
    s->setObjectName(QStringLiteral("Shape1%1").arg(i));
    s->setFrameShape(QFrame::Box);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->setGeometry(r);
    s->lower();
    shape1_[size_t(i)] = s;
  };
  cadre(0, lbv_->geometry().adjusted(-4, -3, 4, 3));
  // After the two lists y is 104, then 112 with the gap: this frame runs from 40 for 68 pixels,
  // ending just above the grouping frame, which starts at 109 and is 48 high for two captions 22
  // apart.
  cadre(1, QRect(6, 40, largeurcachzizi - 12, y - 44));
  cadre(2, QRect(14, y - 3, largeurcachzizi - 28, 2 * 22 + 4));
  for (int i = 0; i < 2; ++i, y += 22)
    lbop_[size_t(i)] = etiquette(textesregroupement[size_t(i)], QStringLiteral("lbop%1").arg(i), 20, y, 0, i);
  y += 10;
  for (int i = 0; i < 3; ++i, y += 22)
    lbopc_[size_t(i)] = etiquette(textesperiode[size_t(i)], QStringLiteral("lbopc%1").arg(i), 20, y, 1, i);
  y += 10;
  for (int i = 0; i < 7; ++i, y += 22)
    lbopl_[size_t(i)] = etiquette(textesgenre[size_t(i)], QStringLiteral("lbopl%1").arg(i), 20, y, 2, i);
  y += 8;
  chkr_ = new QCheckBox(cach_);
  chkr_->setObjectName(QStringLiteral("chkr"));
  chkr_->setGeometry(20, y, 20, 20);
  // The clicked signal comes from the user and not from setChecked, which is why basculerrouges
  // has to show the button itself.
  connect(chkr_, &QCheckBox::clicked, this, [this] { cmd_->show(); });
  lbcr_ = new BoutonImage(QStringLiteral("Inclure les cartons rouges"), cach_);
  lbcr_->setObjectName(QStringLiteral("lbcr"));
  lbcr_->setGeometry(42, y, largeurcachzizi - 52, 20);
  connect(lbcr_, &BoutonImage::appuye, this, [this] { effetbouton(chkr_, 1); });
  connect(lbcr_, &BoutonImage::relache, this, [this] {
    effetbouton(chkr_, -1);
    G().dblclic = 0;
    basculerrouges();
  });
  chkr_->hide();
  lbcr_->hide();
  y += 34;
  cmd_ = new BoutonImage(QStringLiteral("Calculer"), cach_);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setFrameShape(QFrame::Panel);
  cmd_->setAlignment(Qt::AlignCenter);
  cmd_->setGeometry((largeurcachzizi - 120) / 2, y, 120, 30);
  cmd_->image(QStringLiteral("calculer.png"), cmd_->text());
  // Pressing enables the result buttons that charger disabled, and the release that follows runs
  // the count. Configuration (10) and help (12) are outside the loop, as they need no result.
  connect(cmd_, &BoutonImage::appuye, this, [this] {
    for (int b = 1; b <= 8; ++b)
      if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(true);
  });
  connect(cmd_, &BoutonImage::relache, this, [this] {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"cmd_MouseUp\" de zizi."), [this] { lancer(); });
  });
}

void zizi::charger() {
  Globales& g = G();
  deveniractive();
  chargergrilles();
  for (auto* b : lbop_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  for (auto* b : lbopc_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  for (auto* b : lbopl_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  chargericone(2, lbcr_, QStringLiteral("h_arrow.cur"));
  chargericone(2, cmd_, QStringLiteral("h_arrow.cur"));
  // Printing, sorting, merging, chart and colours make no sense on an empty grid; they stay off
  // until the calculate button is pressed.
  for (int b = 1; b <= 8; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(false);
  for (int groupe = 0; groupe < 3; ++groupe) dessinerchoix(groupe);
  for (QComboBox* c : cb_)
    for (int j = 1; j <= g.derjournee; ++j) c->addItem(QString::number(j));
  // Both lists hold days 1 to derjournee, so index = day - 1. With the current day at 12 and 10
  // days played, the clamp gives 10 and index 9 is selected. The test also protects the clamp,
  // whose upper bound must not fall below 1.
  if (g.derjournee >= 1) {
    // The current day may be beyond the last one played: the last played is preselected.
    cb_[1]->setCurrentIndex(std::clamp<int>(g.journee, 1, g.derjournee) - 1);
    cb_[0]->setCurrentIndex(0);
  } else {
    // Nothing played: nothing to count.
    cmd_->setEnabled(false);
  }
  appliquertexture(cach_, 157);
}

void zizi::activation() { centr(); }

// Repaints a whole group from its stored index, bold red for the chosen caption and plain grey for
// the rest, so the previous choice needs no separate reset.
void zizi::dessinerchoix(int groupe) {
  const auto peindre = [](BoutonImage* b, bool choisi) {
    QFont f = b->font();
    f.setBold(choisi);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, couleurs::versQColor(choisi ? rougezizi : griszizi));
    b->setPalette(p);
  };
  if (groupe == 0)
    for (int i = 0; i < 2; ++i) peindre(lbop_[size_t(i)], i == regroupement_);
  else if (groupe == 1)
    for (int i = 0; i < 3; ++i) peindre(lbopc_[size_t(i)], i == periode_);
  else
    for (int i = 0; i < 7; ++i) peindre(lbopl_[size_t(i)], i == choixstat_);
}

void zizi::choisir(int groupe, int index) {
  if (groupe == 0) regroupement_ = index;
  else if (groupe == 1) periode_ = index;
  else choixstat_ = index;
  dessinerchoix(groupe);
  // Only the kind of event affects what permis shows or hides; goals per day (6) have no grouping
  // to choose.
  if (groupe == 2) permis(choixstat_ != 6);
  cmd_->show();
}

void zizi::basculerrouges() {
  chkr_->setChecked(!chkr_->isChecked());
  cmd_->show();
}

// fl covers the two grouping captions and their frame. The red-card option ignores it and follows
// choixstat_, so choixstat_ must be up to date before the call.
void zizi::permis(int fl) {
  lbop_[0]->setVisible(fl != 0);
  lbop_[1]->setVisible(fl != 0);
  shape1_[2]->setVisible(fl != 0);
  lbcr_->setVisible(choixstat_ == 3);
  chkr_->setVisible(choixstat_ == 3);
}

void zizi::journeechoisie(int) {
  // Comparing indexes is comparing days, since both lists start at day 1. A range of a single day
  // is accepted.
  if (cb_[1]->currentIndex() < cb_[0]->currentIndex()) {
    erreurjournees(cb_[0]);
    return;
  }
  cmd_->show();
}

// Reads typestat_, the frozen kind, so lancer must set it before a count asks for the options. The
// half-time length comes from the shared globals.
comptageevenements::Options zizi::options() const {
  return {typestat_, periode_, chkr_->isChecked(), G().dureemitemps};
}

// Turns the pending choices into the computed ones, then picks the count. typestat_ runs from 1 to
// 7 here, 0 meaning that nothing has been computed yet, a value graphix and commande test.
void zizi::lancer() {
  if (!cmd_->isEnabled()) return;
  typestat_ = choixstat_ + 1;
  permis(typestat_ != 7);
  bool ok1 = false, ok2 = false;
  const int premier = cb_[0]->currentText().toInt(&ok1), dernier = cb_[1]->currentText().toInt(&ok2);
  // An empty list gives no number, so no count is started.
  if (!ok1 || !ok2) return;
  premiercalcule_ = premier;
  derniercalcule_ = dernier;
  // Goals are counted by day whatever grouping was last chosen; recording 1 makes graphix draw the
  // chart by day.
  regroupementcalcule_ = typestat_ == comptageevenements::buts ? 1 : regroupement_;
  if (typestat_ == comptageevenements::buts) but();
  else if (regroupement_ != 0) parjourn();
  else parequipe();
  // Hidden once the table matches the choices; choisir, journeechoisie and the red-card option
  // show it again.
  cmd_->hide();
}

// Prepares the grid for a new run and leaves drawing switched off. The caller must go on to
// remplir, whose calcu turns it back on.
void zizi::confi(int max, int type, int align, const QString& titre) {
  g1_->setReDraw(false);
  g1_->SetText(1, 0, titre);
  g1_->ClearRange(-1, -1, -1, -1, true);
  g1_->setMaxRows(max);
  // The block over columns 1 to 4 wipes the followed team's colours and the yellow cells of the
  // previous run. The last row is kept at 1 or more so that the block stays valid with no rows.
  g1_->setCol(1);
  g1_->setRow(1);
  g1_->setCol2(4);
  g1_->setRow2(std::max(1, max));
  g1_->setBlockMode(true);
  g1_->setBackColor(blanczizi);
  g1_->setForeColor(noirzizi);
  g1_->setBlockMode(false);
  g1_->setCol(1);
  g1_->setRow(-1);
  g1_->setCellType(type);
  g1_->setTypeHAlign(align);
  g1_->setTypeVAlign(alignement::milieu);
}

// Writes just the label, home and away counts; calcu derives columns 3, 5, 6 and 7 from them. The
// row count is set again because the lines returned decide it, not the maximum given to confi.
void zizi::remplir(const std::vector<comptageevenements::Ligne>& lignes, bool couleurs) {
  Globales& g = G();
  g1_->setMaxRows(int(lignes.size()));
  for (int r = 1; r <= int(lignes.size()); ++r) {
    const comptageevenements::Ligne& l = lignes[size_t(r - 1)];
    g1_->SetText(1, r, l.libelle);
    g1_->SetText(2, r, QString::number(l.dom));
    g1_->SetText(4, r, QString::number(l.ext));
    // Marks the followed team's name in the user's colours; the counts by day pass false, their
    // lines being days and not teams.
    if (couleurs && l.suivie) {
      g1_->setCol(1);
      g1_->setRow(r);
      g1_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
      g1_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
    }
  }
  calcu();
}

void zizi::parequipe() {
  Globales& g = G();
  confi(g.nbequipes, typecellule::texte, alignement::gauche, QStringLiteral("Clubs"));
  pgbar_->setRange(1, std::max<int>(1, g.nbequipes));
  pgbar_->show();
  remplir(comptageevenements::parequipe(premiercalcule_, derniercalcule_, options()), true);
}

void zizi::parjourn() {
  Globales& g = G();
  // A one-day range would give the bar equal ends, so it is left hidden. When shown, it is hidden
  // again by calcu.
  if (premiercalcule_ < derniercalcule_) {
    pgbar_->setRange(premiercalcule_, derniercalcule_);
    pgbar_->show();
  }
  confi(g.nbjournees, typecellule::entier, alignement::centre, QStringLiteral("Journées"));
  remplir(comptageevenements::parjourn(premiercalcule_, derniercalcule_, options()), false);
}

void zizi::but() {
  Globales& g = G();
  if (premiercalcule_ < derniercalcule_) {
    pgbar_->setRange(premiercalcule_, derniercalcule_);
    pgbar_->show();
  }
  confi(g.nbjournees, typecellule::entier, alignement::centre, QStringLiteral("Journées"));
  remplir(comptageevenements::but(premiercalcule_, derniercalcule_, options()), false);
}

// Works from the grid's own text in two passes: the first sums home and away, the second needs
// that grand total for column 7. It then sorts and colours the rows.
void zizi::calcu() {
  struct Redessin {  // drawing comes back and the bar goes however the run ends
    Grille* g;
    QProgressBar* p;
    ~Redessin() {
      g->setReDraw(true);
      p->hide();
    }
  } redessin{g1_, pgbar_};
  g1_->setReDraw(false);
  const int n = g1_->MaxRows();
  double h = 0, a = 0;
  for (int r = 1; r <= n; ++r) {
    h += g1_->GetText(2, r).toDouble();
    a += g1_->GetText(4, r).toDouble();
  }
  // Kept as a member because the tooltip quotes it and the team chart subtracts from it.
  totalgeneral_ = int32_t(h + a);
  const double t = totalgeneral_;
  g1_->SetText(2, totauxzizi, nombrezizi(h));
  g1_->SetText(4, totauxzizi, nombrezizi(a));
  g1_->SetText(6, totauxzizi, nombrezizi(t));
  partzizi(*g1_, 3, totauxzizi, h, t);
  partzizi(*g1_, 5, totauxzizi, a, t);
  partzizi(*g1_, 7, totauxzizi, t, t);
  // For a row with 3 home and 1 away in a table totalling 20, column 6 gets 4, column 3 gets 75,
  // column 5 gets 25 and column 7 gets 20. A row with no events leaves columns 3 and 5 blank.
  for (int r = 1; r <= n; ++r) {
    const double d = g1_->GetText(2, r).toDouble(), e = g1_->GetText(4, r).toDouble();
    g1_->SetText(6, r, nombrezizi(d + e));
    partzizi(*g1_, 3, r, d, d + e);
    partzizi(*g1_, 5, r, e, d + e);
    partzizi(*g1_, 7, r, d + e, t);
  }
  // Sorts rows 1 to n over all seven columns with the total as key, so a row's figures move
  // together; graphix repeats this call to restore the order.
  if (n > 1) g1_->Sort(1, 1, 7, n, 0, 6, 2);
  coloriage();
  g1_->setRowHeight(-1, 304);
  g1_->setReDraw(true);
  nbl();
  centr();
}

// Highlights the larger of home and away: 3 against 1 colours column 2, 1 against 3 colours column
// 4, and 2 against 2 colours neither. With the button off, both columns go back to white.
void zizi::coloriage() {
  const bool actif = bar_[8]->isChecked();
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    const int d = g1_->GetText(2, r).toInt(), e = g1_->GetText(4, r).toInt();
    if (!actif) {
      for (int c : {2, 4}) {
        g1_->setCol(c);
        g1_->setRow(r);
        g1_->setBackColor(blanczizi);
      }
    } else if (e != d) {
      g1_->setCol(e < d ? 2 : 4);
      g1_->setRow(r);
      g1_->setBackColor(jaunepalezizi);
    }
  }
}

QString zizi::libellegenre(int choix) const { return QString::fromUtf8(textesgenre[size_t(std::clamp(choix, 0, 6))]); }

void zizi::graphix() {
  Globales& g = G();
  const int n = g1_->MaxRows();
  // A chart needs at least four rows and a finished count.
  if (n < 4 || typestat_ == 0) return;
  const int choix = typestat_ - 1;
  const QString libelle = libellegenre(choix);
  // Yellow and red cards have a colour number of their own; the other kinds pass -1.
  const int couleur = choix == 0 ? 14 : choix == 1 ? 12 : -1;
  const QString periode = QStringLiteral("(Journées ") + QString::number(premiercalcule_) + QStringLiteral(" à ") +
                          QString::number(derniercalcule_) + QLatin1Char(')');
  QString titre, titrebas;
  bool camembert = false;
  if (regroupementcalcule_ == 1) {
    dimensionnergraph(n);
    g.paramgraph = {6, 0, int16_t(n), 1, 0, 1};
    // The chart by day reads the rows from top to bottom, so they are put in day order first and
    // returned to calcu's order once copied.
    g1_->Sort(1, 1, 7, n, 0, 1, 1);
    for (int i = 1; i <= n; ++i) {
      g.valeursgraph[i][0] = g1_->GetText(6, i).toDouble();
      g.valeursgraph[i][1] = couleur;
      g.textesgraph2[i] = g1_->GetText(1, i);
    }
    titre = libelle + QStringLiteral("  ") + periode;
    g1_->Sort(1, 1, 7, n, 0, 6, 2);
  } else {
    // By team, the chart compares the active row with all the others; the clamp keeps a row
    // outside the table from being read. A team with 4 out of 20 gives slices of 4 and 16.
    const int r = std::clamp(g1_->ActiveRow(), 1, n);
    const QString equipe = g1_->GetText(1, r);
    const int total = g1_->GetText(6, r).toInt();
    const int reste = totalgeneral_ - total;
    dimensionnergraph(2);
    g.paramgraph = {2, 4, 2, 1, 0, 1};
    g.valeursgraph[1][0] = total;
    g.valeursgraph[1][1] = couleur;
    g.textesgraph[1] = QString::number(total) + QLatin1Char(' ') + libelle + QLatin1Char('\n') + QStringLiteral("pour ") + equipe;
    g.textesgraph2[1] = QString::number(total);
    g.valeursgraph[2][0] = reste;
    g.valeursgraph[2][1] = 11;
    g.textesgraph[2] = QString::number(reste) + QStringLiteral(" pour le reste") + QLatin1Char('\n') + QStringLiteral("des équipes");
    g.textesgraph2[2] = QString::number(reste);
    titre = libelle + QStringLiteral("  (") + equipe + QLatin1Char(')');
    titrebas = QString::number(totalgeneral_) + QLatin1Char(' ') + libelle + QStringLiteral(" au total") + QLatin1Char('\n') +
               QLatin1Char('\n') + periode;
    camembert = true;
  }
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  m.fixerTitre(titre);
  if (camembert) {
    m.fixerTitreBas(titrebas);
    // The call toggles, so without the test an attribute already on would be switched off.
    if (!m.attribut(1, 1)) m.basculerAttribut(1, 1);
  }
  f->graph1()->dessiner();
  ui::executerModal(f);
}

void zizi::centr() {
  if (!g1_ || !cach_) return;
  // Centres the grid in the space left of the strip. With a 900-pixel window, a 230-pixel strip
  // and a grid 6000 twips wide, (13500 - 3450 - 6000) / 2 = 2025. A grid wider than the space
  // starts at 0.
  g1_->setLeft(std::max(0.0, (twipszizi(width()) - twipszizi(cach_->width()) - g1_->Width()) / 2));
}

void zizi::nbl() { ajusterlignes(*g1_, int(twipszizi(height())), 300, 0); }

void zizi::g1_MouseMove(double x, double y) {
  const Valeur& v = G().enrpara[4];
  // Tooltips are off only when the setting is present and false; an empty one counts as on.
  if (!v.versbooleen() && !v.estvide()) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  QString texte;
  switch (c) {
    case 2: texte = QStringLiteral("Domicile "); break;
    case 4: texte = QStringLiteral("Extérieur "); break;
    case 6: texte = QStringLiteral("Total colonnes Dom + Ext "); break;
    case 7:
      texte = QStringLiteral("% par rapport au total général  (") + QString::number(totalgeneral_) + QStringLiteral(") ");
      break;
    case 3:
    case 5: texte = QStringLiteral("% par rapport à la colonne 6  (\"Total\")"); break;
    default: break;
  }
  infobulle(leg_, texte, x / 15.0, g1_);
  leg_->adjustSize();
}

void zizi::commande(int bouton) {
  souspiege(QStringLiteral("\"bar_ButtonClick\" de zizi."), [this, bouton] {
    switch (bouton) {
      case 1:
        // Names the kind that was counted, or the one currently chosen while nothing has been.
        imprimergrille(g1_, {.titre = QStringLiteral("Tris divers"),
                             .champ = libellegenre(typestat_ > 0 ? typestat_ - 1 : choixstat_).trimmed()});
        break;
      case 3: trigrille(*g1_, 2); break;
      case 4: basculergrille(*g1_); break;
      case 6: graphix(); break;
      case 8: coloriage(); break;
      case 10:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 12: afficheraide(83); break;
      default: break;
    }
  });
}

void zizi::fermeture() { fenetres::decharger(QStringLiteral("config2")); }

void zizi::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  if (!cach_) return;
  appliquertexture(this, 156);
  // The strip must be placed before centr runs, since centr subtracts its width.
  cach_->setGeometry(width() - largeurcachzizi, 0, largeurcachzizi, height());
  souspiege(QStringLiteral("\"Form_Resize\" de zizi."), [this] {
    centr();
    nbl();
  });
}

void zizi::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    // Same adjustment as nbl except for the last argument, 1 in place of 0; the key is consumed
    // here and does not reach the base class.
    souspiege(libellezizi, [this] { ajusterlignes(*g1_, int(twipszizi(height())), 300, 1); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void zizi::mouseMoveEvent(QMouseEvent* e) {
  // A move received by the window itself means the pointer has left the grid, so the column's
  // tooltip text is removed.
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}
