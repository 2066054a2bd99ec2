// The search panel cad of the match sheet window: the list g2, the counters
// g3, the topics l2 with the scope labels, the bottom bar fr; the searches
// dispatched from it (lancer) and written into g2 (insrow).
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/attente.h"
#include "core/dates.h"
#include "core/fonds.h"
#include "core/images.h"
#include "core/textures.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/statut.h"
#include "core/textes.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "matchsheets/arbitres.h"
#include "matchsheets/equi.h"
#include "matchsheets/parcours.h"
#include "matchsheets/recherchescategorie.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/graphique/palette.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

// This colour is also a state: g3_MouseUp reads it from a cell to know whether that mention is the
// active filter.
constexpr uint32_t surlignerecherche = couleurs::rgb(192, 255, 255);
constexpr uint32_t jaunepalerecherche = 0x80FFFF;  // RGB 255,255,128
// Blue is the high byte, as in the yellow above, so this is RGB 0,0,128, a dark blue.
constexpr uint32_t fondconseilrecherche = 0x800000;

// Twips to pixels at 15 twips each, cut down and not rounded: 4000 gives 266. The grids are
// measured in twips and the Qt widgets in pixels, so each layout step goes through this function
// or its inverse below.
int pxrecherche(double twips) { return int(twips / 15.0); }
double twrecherche(int px) { return px * 15.0; }

// A picture (mode 0) or a pointer (mode 2) of the images folder; one that
// cannot be loaded leaves the control as it is (the window still loads).
void imagerecherche(int mode, QWidget* w, const QString& nom) {
  try {
    const QString chemin = G().dossierimages + nom;
    if (mode == 0) poserimage(w, chargerimage(chemin));
    else w->setCursor(chargercurseur(chemin));
  } catch (const std::exception&) {
  }
}

uint32_t couleurrecherche(int numero) { return couleurs::depuisQColor(graphique::couleurpalette(numero)); }

// The order is a contract: entry i labels row i + 1 of g3, beside value i of the route totals.
// Rows 2 to 11 also give the filter flags 1 to 10 of motsaffin, so a label moved here must move
// there too.
const char* const libellesg3[13] = {"Temps total de jeu",
                                    "Titularisations",
                                    "Sorties",
                                    "Entrées",
                                    "Bancs de touche",
                                    "Matchs non joués",
                                    "Cartons jaunes",
                                    "Cartons rouges",
                                    "Buts marqués",
                                    "Passes décisives",
                                    "Capitaines",
                                    "Total général de jeu effectif de l'équipe",
                                    "Moyenne des notes"};

const QString conseilg3 = QStringLiteral(
    "Cliquez sur une des mentions dans la 1ère colonne du tableau ci-dessus pour afficher la liste. (recliquez pour la "
    "liste totale)");

// The panel relaid whenever the window's size changes; its backgrounds chosen
// with Shift+Ctrl on cad or c2; the pointer of l2 while a button is down.
// The controls are kept from the start: the filter still sees the events
// that the window's destruction sends, when the window is no more an equi.
class DispositionRecherches : public QObject {
 public:
  // The window is the parent, so the filter is deleted with it. The pointers are read once, which
  // is why the filter must be created after the controls.
  explicit DispositionRecherches(equi* fenetre)
      : QObject(fenetre), fenetre_(fenetre), cad_(fenetre->cad()), c2_(fenetre->c2()), l2_(fenetre->l2()),
        l2vue_(fenetre->l2()->viewport()), lbcr_(fenetre->lbcr()) {}
  // Returns false on every path, so the watched widgets still receive their events.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize && o == fenetre_) fenetre_->disposerrecherches(fenetre_->petit());
    // Moves arrive without a pressed button because mouse tracking is turned on for cad_.
    if (e->type() == QEvent::MouseMove && o == cad_) {
      QString banniere;  // the program's line
      afficherchampionnat(banniere);
      return false;
    }
    const bool appui = e->type() == QEvent::MouseButtonPress, relache = e->type() == QEvent::MouseButtonRelease;
    if (!appui && !relache) return false;
    // This cast is valid only because everything but button presses and releases has already
    // returned.
    const auto* m = static_cast<QMouseEvent*>(e);
    // Both keys are required: the masked value must equal the whole pair, so Shift alone or Ctrl
    // alone does not match.
    const bool shiftctrl = (m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ==
                           (Qt::ShiftModifier | Qt::ControlModifier);
    if (o == l2vue_) imagerecherche(2, l2_, appui ? QStringLiteral("h_arrow2.cur") : QStringLiteral("h_arrow.cur"));
    // The panel reacts to the release and c2 to the press. Texture 52 is changed once on cad_ and
    // then applied to the three inner controls, so that they keep the same background.
    if (shiftctrl && ((o == cad_ && relache) || (o == c2_ && appui))) {
      changertexture(52, 2, cad_);
      for (QWidget* w : {c2_, static_cast<QWidget*>(l2_), static_cast<QWidget*>(lbcr_)}) appliquertexture(w, 52);
    }
    return false;
  }

 private:
  equi* fenetre_;
  QWidget* cad_;
  QWidget* c2_;
  QListWidget* l2_;
  QWidget* l2vue_;
  QLabel* lbcr_;
};

// The word of the route filter for each mention of g3 (flag 1 to 10).
const char* const motsaffin[11] = {"", "Titul", "Sortie", "Entrée", "Rempla", "Absent", "Jaune", "rouge",
                                   "But", "Passe", "Capit"};

}  // namespace

// Builds the panel hidden, once, with all its controls and connections. The number of days, the
// current day and the images folder must already be set in the globals, since the day lists, their
// first choice and the icons come from them. Places given here are starting values that
// disposerrecherches recomputes.
void equi::construirerecherches() {
  cad_ = new QWidget(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setAutoFillBackground(true);
  QPalette p = cad_->palette();
  p.setColor(QPalette::Window, QColor(236, 233, 216));
  cad_->setPalette(p);
  cad_->hide();
  cad_->setMouseTracking(true);

  g2_ = new Grille(cad_);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(1);
  g2_->setMaxRows(0);
  g2_->setColHeadersShow(false);
  g2_->setRowHeadersShow(false);
  g2_->setScrollBars(2);
  g2_->setGridShowHoriz(false);
  g2_->setProtect(true);
  // Column and row -1 address the whole grid, so the lock is not limited to one cell. Protection
  // makes the lock effective; writes from code still go through.
  g2_->setCol(-1);
  g2_->setRow(-1);
  g2_->setLock(true);
  g2_->setGrayAreaBackColor(couleurs::blanc);
  g2_->setGeometry(7, 7, 480, 400);

  g3_ = new Grille(cad_);
  g3_->setObjectName(QStringLiteral("g3"));
  g3_->setMaxCols(3);
  g3_->setMaxRows(15);
  g3_->setColHeadersShow(false);
  g3_->setRowHeadersShow(false);
  g3_->setScrollBars(0);
  g3_->setTextTip(1);
  for (int r = 1; r <= 13; ++r) g3_->SetText(1, r, QString::fromUtf8(libellesg3[r - 1]));
  // Wide enough for the widest value each column takes ("07,00 sur 10" on
  // the notes' row), so that none is cut at the window's opening size.
  g3_->SetText(2, 13, QStringLiteral("00,00 sur 10"));
  g3_->SetText(3, 13, QStringLiteral("100,00 %"));
  // Minimum widths in twips, or the measured text plus 150 (10 pixels) when that is larger. The
  // two sample texts must be in the cells while measuring; they are removed just after.
  g3_->setColWidth(1, std::max(3600.0, g3_->MaxTextColWidth(1) + 150));
  g3_->setColWidth(2, std::max(900.0, g3_->MaxTextColWidth(2) + 150));
  g3_->setColWidth(3, std::max(1050.0, g3_->MaxTextColWidth(3) + 150));
  g3_->SetText(2, 13, QString());
  g3_->SetText(3, 13, QString());
  g3_->SetText(1, 15, conseilg3);
  // Rows 14 and 15 run across the three columns: the first receives the statistics line of a
  // route, the second the blinking hint.
  g3_->AddCellSpan(1, 14, 3, 1);
  g3_->AddCellSpan(1, 15, 3, 1);
  g3_->setCol(1);
  g3_->setRow(15);
  g3_->setTypeEditMultiLine(true);
  g3_->setBackColor(fondconseilrecherche);
  g3_->setForeColor(couleurs::blanc);
  g3_->setFontBold(true);
  // With 14 rows of 260 and this one of 700 the rows add up to 4340 twips, or 289 pixels, and the
  // geometry below adds 4 for the frame. A changed row height must be changed in that sum too.
  g3_->setRowHeight(15, 700);
  for (int r = 1; r <= 14; ++r) g3_->setRowHeight(r, 260);
  g3_->setCol(2);
  g3_->setRow(-1);
  g3_->setTypeHAlign(alignement::centre);
  g3_->setCol(3);
  g3_->setTypeHAlign(alignement::centre);
  g3_->setCol(-1);
  g3_->setRow(-1);
  g3_->setLock(true);
  g3_->setProtect(true);
  g3_->setCursorIcon(G().dossierimages + QStringLiteral("h_arrow.cur"));
  g3_->setGeometry(500, 7, pxrecherche(g3_->ColWidth(1) + g3_->ColWidth(2) + g3_->ColWidth(3)) + 4,
                   pxrecherche(14 * 260 + 700) + 4);

  c2_ = new QFrame(cad_);
  c2_->setObjectName(QStringLiteral("c2"));
  // As wide as the counters above it.
  c2_->setGeometry(500, 290, std::max(372, g3_->width()), 250);
  l2_ = new QListWidget(c2_);
  l2_->setObjectName(QStringLiteral("l2"));
  l2_->setGeometry(6, 6, 170, 112);
  // The list order is the search code: row r is passed to rechd as code r, except the sixth entry,
  // which lancer sends to the referee search.
  for (const QString& t : recherchescategorie::themes()) l2_->addItem(t);
  imagerecherche(2, l2_, QStringLiteral("h_arrow.cur"));
  iml_ = new QLabel(c2_);
  iml_->setObjectName(QStringLiteral("iml"));
  iml_->setText(QStringLiteral("\u25BA"));
  iml_->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
  ligne_ = new QFrame(c2_);
  ligne_->setObjectName(QStringLiteral("ligne"));
  ligne_->setFrameShape(QFrame::HLine);
  ligne_->setGeometry(6, 124, 360, 2);
  // Entry 0 limits the search to one team and entry 1 takes all clubs. The press only moves the
  // mark; the release sets the scope and searches.
  for (int n = 0; n < 2; ++n) {
    auto* o = new BoutonImage(c2_);
    o->setObjectName(QStringLiteral("opt%1").arg(n));
    o->setGeometry(24, 132 + 24 * n, 340, 20);
    imagerecherche(2, o, QStringLiteral("h_arrow.cur"));
    opt_[size_t(n)] = o;
    connect(o, &BoutonImage::appuye, this, [this, n](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("opt_MouseDown de Equi"), [&] { opt_MouseDown(n); });
    });
    connect(o, &BoutonImage::relache, this, [this, n](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("opt_MouseUp de Equi"), [&] { opt_MouseUp(n); });
    });
  }
  opt_[1]->setText(QStringLiteral("Recherche pour tous les clubs"));
  chkr_ = new QCheckBox(c2_);
  chkr_->setObjectName(QStringLiteral("chkr"));
  chkr_->setGeometry(186, 8, 18, 18);
  chkr_->hide();
  auto* lbcr = new BoutonImage(c2_);
  lbcr_ = lbcr;
  lbcr_->setObjectName(QStringLiteral("lbcr"));
  lbcr_->setGeometry(206, 6, 160, 22);
  imagerecherche(2, lbcr_, QStringLiteral("h_arrow.cur"));
  lbcr_->hide();
  auto* imgraph = new BoutonImage(c2_);
  imgraph_ = imgraph;
  imgraph_->setObjectName(QStringLiteral("imgraph"));
  imgraph_->setToolTip(QStringLiteral("Graphique"));
  imgraph_->setGeometry(190, 40, 36, 36);
  imagerecherche(0, imgraph_, QStringLiteral("Graph07.ico"));
  imagerecherche(2, imgraph_, QStringLiteral("h_arrow.cur"));
  imgraph_->hide();
  lbt_ = new QLabel(c2_);
  lbt_->setObjectName(QStringLiteral("lbt"));
  // "Moyenne des notes: ..." is wider than the room beside the chart image: it wraps,
  // and the label reaches down to the line under the list.
  lbt_->setGeometry(232, 26, 138, 98);
  lbt_->setWordWrap(true);
  QFont gras = lbt_->font();
  gras.setBold(true);
  lbt_->setFont(gras);
  lbt_->hide();

  fr_ = new QFrame(cad_);
  fr_->setObjectName(QStringLiteral("fr"));
  static_cast<QFrame*>(fr_)->setFrameShape(QFrame::StyledPanel);
  fr_->setGeometry(0, 560, 910, 48);
  const char* libellescb[2] = {"De la journée", "à la journée"};
  for (int n = 0; n < 2; ++n) {
    lbcb_[size_t(n)] = new QLabel(QString::fromUtf8(libellescb[n]), fr_);
    lbcb_[size_t(n)]->setGeometry(6 + 130 * n, 2, 80, 16);
    QComboBox* c = new QComboBox(fr_);
    c->setObjectName(QStringLiteral("cb%1").arg(n));
    c->setGeometry(6 + 130 * n, 20, 60, 22);
    // Entry text and day number are the same, and premierjour and dernierjour read the text, not
    // the position.
    for (int d = 1; d <= G().nbjournees; ++d) c->addItem(QString::number(d));
    cb_[size_t(n)] = c;
    connect(new GardeListe(c), &GardeListe::choix, this,
            [this](int) { souspiege(QStringLiteral("cb_Click de Equi"), [&] { lancer(); }); });
  }
  cb_[0]->setCurrentText(QStringLiteral("1"));
  cb_[1]->setCurrentText(QString::number(G().journee));
  fr2_ = new QFrame(fr_);
  fr2_->setObjectName(QStringLiteral("fr2"));
  // Radio buttons are exclusive among those with the same parent. The half-time buttons sit in
  // fr2_ and the place buttons directly in fr_, so the two choices stay independent; fr2_ can also
  // be hidden as one block.
  fr2_->setGeometry(pxrecherche(4000), 1, 150, 46);
  const char* mitemps[3] = {"Totalité ", "Avant la mi-Temps ", "Après la mi-Temps "};
  const char* lieux[3] = {"Totalité ", "A Domicile  ", "A l'extérieur"};
  for (int n = 0; n < 3; ++n) {
    auto* b = new QRadioButton(QString::fromUtf8(mitemps[n]), fr2_);
    b->setObjectName(QStringLiteral("chobi%1").arg(n));
    b->setGeometry(2, 2 + 14 * n, 146, 14);
    chobi_[size_t(n)] = b;
    auto* v = new QRadioButton(QString::fromUtf8(lieux[n]), fr_);
    v->setObjectName(QStringLiteral("chobil%1").arg(n));
    v->setGeometry(pxrecherche(8300), 2 + 14 * n, 130, 14);
    chobil_[size_t(n)] = v;
    // The connection uses clicked, which setChecked does not emit, so the default choices made
    // below start no search.
    for (QRadioButton* r : {b, v})
      connect(r, &QRadioButton::clicked, this,
              [this] { souspiege(QStringLiteral("chobi_Click de Equi"), [&] { lancer(); }); });
  }
  QFont petite = chobi_[0]->font();
  petite.setPointSizeF(7.5);
  for (int n = 0; n < 3; ++n) {
    chobi_[size_t(n)]->setFont(petite);
    chobil_[size_t(n)]->setFont(petite);
  }
  chobi_[0]->setChecked(true);
  chobil_[0]->setChecked(true);
  const char* conseilsbtt1[2] = {"Imprimer", "Configuration et exportation de la grille"};
  const char* imagesbtt1[2] = {"grille2.ico", "grille3.ico"};
  for (int n = 0; n < 2; ++n) {
    auto* b = new BoutonImage(fr_);
    b->setObjectName(QStringLiteral("btt1%1").arg(n));
    b->setToolTip(QString::fromUtf8(conseilsbtt1[n]));
    b->setGeometry(pxrecherche(10400) + 40 * n, 6, 34, 34);
    imagerecherche(0, b, QString::fromUtf8(imagesbtt1[n]));
    imagerecherche(2, b, QStringLiteral("h_arrow.cur"));
    btt1_[size_t(n)] = b;
    connect(b, &BoutonImage::relache, this, [this, n](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("btt1_MouseUp de Equi"), [&] { btt1_MouseUp(n); });
    });
  }
  // A small box asking which of the two grids the print or configuration button is meant for.
  // btt1_MouseUp shows it only when the counters are visible too.
  cachg_ = new QFrame(cad_);
  cachg_->setObjectName(QStringLiteral("cachg"));
  static_cast<QFrame*>(cachg_)->setFrameShape(QFrame::Box);
  cachg_->setAutoFillBackground(true);
  cachg_->setGeometry(600, 500, 140, 48);
  const char* grilles[2] = {"Grille de gauche", "Grille de droite"};
  for (int n = 0; n < 2; ++n) {
    auto* o = new QRadioButton(QString::fromUtf8(grilles[n]), cachg_);
    o->setObjectName(QStringLiteral("opg%1").arg(n));
    o->setGeometry(6, 4 + 20 * n, 130, 18);
    opg_[size_t(n)] = o;
    connect(o, &QRadioButton::clicked, this,
            [this, n] { souspiege(QStringLiteral("opg_Click de Equi"), [&] { opg_Click(n); }); });
  }
  cachg_->hide();

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  // Half a second for each change of the hint's colour. The timer runs from construction until the
  // first click on a mention, which stops it.
  Timer1_->setInterval(500);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1_->start();

  connect(new GardeListe(l2_), &GardeListe::choix, this, [this](int rang) {
    // List positions start at 0, while l2_ItemClick numbers its topics from 1.
    souspiege(QStringLiteral("l2_ItemClick de Equi"), [&] { l2_ItemClick(rang + 1); });
  });
  // toggled is also emitted when code changes the box, which is how a click on the caption lbcr_
  // restarts the search.
  connect(chkr_, &QCheckBox::toggled, this,
          [this](bool) { souspiege(QStringLiteral("chkr_Click de Equi"), [&] { lancer(); }); });
  connect(lbcr, &BoutonImage::appuye, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers) { effetbouton(chkr_, 1); });
  connect(lbcr, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    souspiege(QStringLiteral("lbcr_MouseUp de Equi"), [&] { lbcr_MouseUp(); });
  });
  connect(imgraph, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    souspiege(QStringLiteral("imgraph_MouseUp de Equi"), [&] { imgraph_MouseUp(); });
  });
  connect(g3_, &Grille::MouseUp, this, [this](int, int, double, double) {
    souspiege(QStringLiteral("g3_MouseUp de Equi"), [&] { g3_MouseUp(); });
  });
  connect(g3_, &Grille::TextTipFetch, this,
          [this](int col, int row, QString& t, bool& montrer) { g3_TextTipFetch(col, row, t, montrer); });
  connect(g2_, &Grille::KeyDown, this, [this](int& touche, int etat) {
    souspiege(QStringLiteral("g2_KeyDown de Equi"), [&] { g2_KeyDown(touche, etat); });
  });
  connect(g2_, &Grille::MouseDown, this, [this](int, int, double, double) {
    boutonstat_ = 0;
  });
  activerdeplacement(*g2_);
  // Created here at the end because its constructor copies the pointers of the controls built
  // above. The list is watched through its viewport, where a Qt item view receives its mouse
  // events.
  auto* filtre = new DispositionRecherches(this);
  installEventFilter(filtre);
  for (QObject* o : {static_cast<QObject*>(cad_), static_cast<QObject*>(c2_), static_cast<QObject*>(l2_->viewport())})
    o->installEventFilter(filtre);
  opt_MouseDown(0);
}

// Relays the panel for the current window size; the filter calls it on each resize. With
// petitecran true the grids keep their width and place, and only the heights and the bottom bar
// follow the window.
void equi::disposerrecherches(bool petitecran) {
  if (!cad_) return;
  // The panel covers the window under its menus in both layouts: the screen
  // option keeps the sheet's design places, not a panel that would hide the menus.
  const int haut = barre_ ? barre_->height() : 0;
  const int W = width(), H = height() - haut;
  cad_->setGeometry(0, haut, W, H);
  fr_->setGeometry(0, H - fr_->height() + pxrecherche(20), W + pxrecherche(200), fr_->height());
  // Heights are in twips. With 600 pixels under the menus and a bar of 48, the list gets 552 * 15
  // - 350 = 7930 twips.
  g2_->setHeight(twrecherche(H - fr_->height()) - 350);
  // Half the window plus 500 twips: a width of 1000 pixels is 15000 twips and gives 8000.
  if (!petitecran) g2_->setWidth(twrecherche(W) / 2 + 500);
  // The list is one column of lines: as wide as the grid, less its scroll bar,
  // in the design width too, or the lines of every search are cut after a word.
  g2_->setColWidth(1, g2_->Width() - 300);
  if (!petitecran) {
    const double X = std::round(g2_->Left() + g2_->Width());
    // Places the counters in the room right of the list. With a window of 15000 twips, X = 8105
    // and counters 5610 wide, this gives 2805 + 6895 + 200 = 9900. The right edge would be at
    // 15510, so the next test moves them to 9290, never closer to the list than X + 100.
    g3_->setLeft(g3_->Width() / 2 + (twrecherche(W) - X) + 200);
    // Never beyond the window's right edge.
    if (g3_->Left() + g3_->Width() > twrecherche(W)) g3_->setLeft(std::max(X + 100, twrecherche(W) - g3_->Width() - 100));
    c2_->move(pxrecherche(g3_->Left()), c2_->y());
  }
  // Must follow the placing of g3_, whose position and height decide where c2_ goes.
  placerc2();
  cachg_->move(btt1_[0]->x() - cachg_->width() / 2, fr_->y() - cachg_->height() - 2);
  for (QWidget* w : {cad_, c2_, static_cast<QWidget*>(l2_), static_cast<QWidget*>(lbcr_)}) appliquertexture(w, 52);
  legen();
}

// Uses isVisibleTo and not isVisible: rechj2 shows g3_ and calls this while the panel itself may
// still be hidden, when isVisible would be false. Call it after every change in the visibility of
// g3_.
void equi::placerc2() {
  // Under the counters while they show, in their place otherwise.
  c2_->move(c2_->x(), g3_->isVisibleTo(cad_) ? g3_->y() + g3_->height() + 8 : g3_->y());
}

void equi::legen() {
  // The caption of chkr, printed on its caption box.
  if (lbcr_) lbcr_->setText(QStringLiteral("Inclure les cartons rouges"));
}

// Empties the list but keeps its row count. Texts, borders, colours and hidden marks are all
// reset, because rows are reused by the next search. An empty grid returns early, as the range 1
// to 0 would make no sense.
void equi::vidg2() {
  const int n = g2_->MaxRows();
  if (n <= 0) return;
  g2_->ClearRange(1, 1, 1, n, true);
  g2_->SetCellBorder(1, 1, 1, n, bordure::gauche | bordure::droite | bordure::haut | bordure::bas, couleurs::noir,
                     bordure::aucune);
  g2_->setCol(1);
  g2_->setRow(1);
  g2_->setCol2(1);
  g2_->setRow2(n);
  g2_->setBlockMode(true);
  g2_->setBackColor(couleurrecherche(lignesrecherche::blanc));
  g2_->setForeColor(couleurrecherche(lignesrecherche::noir));
  // affin filters by hiding rows; without this line they would stay hidden in the next result.
  g2_->setRowHidden(false);
  g2_->setBlockMode(false);
}

// Writes one line of the list. It leaves the cell (Row, 1) current, and ecrirelignes relies on
// that to set the background without selecting the cell again.
void equi::insrow(int Row, int ht, int centr, const QString& txt, int coul, bool gras) {
  g2_->setRow(Row);
  g2_->setRowHeight(Row, ht);
  g2_->setCol(1);
  g2_->setTypeHAlign(centr);
  g2_->setForeColor(couleurrecherche(coul));
  g2_->setFontBold(gras);
  g2_->SetText(1, Row, txt);
}

// Moves the place buttons. With flag 0 they stand at 8300 twips, or pixel 553. A route or referee
// search passes 1, having hidden the half-time block, and they shift left to 6300, or pixel 420,
// unless the small screen layout is on.
void equi::avert(int flag) {
  const double gauche = flag == 0 || petitecran_ == 1 ? 8300 : 6300;
  for (QRadioButton* b : chobil_) b->move(pxrecherche(gauche), b->y());
}

void equi::voir(bool flag) {
  for (QWidget* w : {static_cast<QWidget*>(l2_), static_cast<QWidget*>(iml_), static_cast<QWidget*>(ligne_),
                     static_cast<QWidget*>(opt_[0]), static_cast<QWidget*>(opt_[1])})
    w->setVisible(flag);
}

// Covers Edition to Divers; a_[5], the help menu, stays available while a search is open. Entries
// not yet built are skipped.
void equi::menu(bool flag) {
  for (int i = 0; i <= 4; ++i)
    if (a_[size_t(i)]) a_[size_t(i)]->setEnabled(flag);
}

// Shared end of the route, topic and referee searches. The old rows are cleaned before the count
// changes, while vidg2 can still see them, and drawing is held back until the last line is in.
void equi::ecrirelignes(const QVector<lignesrecherche::Ligne>& lignes) {
  g2_->setReDraw(false);
  vidg2();
  g2_->setMaxRows(int(lignes.size()));
  const uint32_t bleu = couleurrecherche(lignesrecherche::bleuclair);
  for (int i = 0; i < lignes.size(); ++i) {
    const lignesrecherche::Ligne& l = lignes[i];
    const int row = i + 1;
    insrow(row, l.hauteur, l.alignement, l.texte, l.couleur, l.gras);
    // The background also carries meaning: affin recognises the day lines by fondjournee. Changing
    // how they are coloured here would upset its filter.
    g2_->setBackColor(l.fond ? lignesrecherche::fondjournee : couleurrecherche(lignesrecherche::blanc));
    if (l.regledessus) g2_->SetCellBorder(1, row, 1, row, bordure::haut, bleu, bordure::pleine);
    if (l.regledessous) g2_->SetCellBorder(1, row, 1, row, bordure::bas, bleu, bordure::pleine);
  }
  g2_->setReDraw(true);
  ajusterlignes(*g2_, hauteurinterieure(), int(twrecherche(fr_->height())) + 400, 0);
}

// A text that is no number converts to 0, so the result is held at 1, the first day.
int equi::premierjour() const { return std::max(1, cb_[0]->currentText().toInt()); }
int equi::dernierjour() const { return cb_[1]->currentText().toInt(); }

// Codes the place buttons: 0 for every match, 1 at home, 2 away.
int equi::lieu() const {
  if (chobil_[1]->isChecked()) return 1;
  if (chobil_[2]->isChecked()) return 2;
  return 0;
}

int equi::hauteurinterieure() const { return int(twrecherche(height() - (barre_ ? barre_->height() : 0))); }

// Opens the panel on the fourth topic with a first search already run. The sheet's menus are
// greyed until fermerrecherches enables them again.
void equi::ouvrirrecherches() {
  // The title is kept only when the panel was closed; otherwise the title of a previous search
  // would be restored as if it were the sheet's.
  if (!cad_->isVisible()) titreavantrecherche_ = windowTitle();
  opt_[0]->setText(QStringLiteral("Recherche pour ") + formatnompropre(montree_.valide ? montree_.nomequipe : G().nomequipe));
  vidg2();
  menu(false);
  fr2_->show();
  for (QRadioButton* b : chobil_) b->show();
  voir(true);
  cad_->show();
  g3_->hide();
  lbt_->hide();
  placerc2();
  // The same topic in two numberings: row 3 counts from 0, index 4 from 1. lancer reads the list's
  // current row, so the row must be set before the click method runs.
  l2_->setCurrentRow(3);
  l2_ItemClick(4);
  moderecherche_ = 1;
  cad_->raise();
}

// Returns false when no panel was open, so the caller can tell whether something was closed. The
// scope goes back to one team, in the variable and in its mark, and the menus are enabled again.
bool equi::fermerrecherches() {
  if (!cad_ || !cad_->isVisible()) return false;
  cad_->hide();
  fr2_->hide();
  chkr_->hide();
  lbcr_->hide();
  tousclubs_ = 0;
  opt_MouseDown(0);
  menu(true);
  imgraph_->hide();
  update();
  // A null title means none was ever kept, which differs from an empty one.
  if (!titreavantrecherche_.isNull()) setWindowTitle(titreavantrecherche_);
  return true;
}

// Adapts the controls to a topic counted from 1: the red card box belongs to the first, the
// half-time choice to topics 1, 2, 4 and 5. Events are processed before the search, so the new
// layout can appear while it runs.
void equi::l2_ItemClick(int index) {
  chkr_->setVisible(index == 1);
  lbcr_->setVisible(index == 1);
  moderecherche_ = 1;
  fr2_->setVisible(index == 1 || index == 2 || index == 4 || index == 5);
  QCoreApplication::processEvents();
  avert(0);
  lancer();
}

// Reruns the current search after any change of days, place or scope. moderecherche_ says which: 0
// a player's route, 1 the topic of the list, 2 one referee. Modes 0 and 2 take their name from
// texterecherche_, so it must be set whenever the mode is.
void equi::lancer() {
  switch (moderecherche_) {
    case 0: rechj2(texterecherche_); break;
    case 2: recharb(texterecherche_, 1); break;
    case 1: {
      const int index = l2_->currentRow() + 1;
      // With no current row Qt gives -1, hence index 0, and there is nothing to search.
      if (index < 1) return;
      imgraph_->setVisible(index < 6);
      // The counters belong to a route: a list search leaves them hidden.
      g3_->hide();
      placerc2();
      if (index == 6) {
        // recharb writes the normalised name back into its argument, so it is handed a copy and
        // not the shared constant.
        QString tous = arbitres::tous;
        recharb(tous, 0);
      } else {
        // Topic 4 of the list is code 3 for rechd, which counts from 0.
        int code = index - 1;
        rechd(code);
      }
      break;
    }
    default: break;
  }
}

// Searches the route of one player and fills both the list and the counters. The name is
// normalised in place and kept in texterecherche_; on a rerun the argument is that same member. A
// name that ends up empty returns before the panel is touched.
void equi::rechj2(QString& jrech) {
  Globales& g = G();
  jrech = sanscapitaine(jrech.toUpper(), 0);
  if (jrech.isEmpty()) return;
  // What the magnifier sets up for a route; the same again when the route reruns.
  if (!cad_->isVisible()) titreavantrecherche_ = windowTitle();
  opt_[0]->setText(QStringLiteral("Recherche pour ") + formatnompropre(montree_.valide ? montree_.nomequipe : g.nomequipe));
  fr2_->hide();
  for (QRadioButton* b : chobil_) b->show();
  avert(1);
  texterecherche_ = jrech;
  menu(false);
  voir(true);
  // The counters must be shown before placerc2, which sets c2_ below them or in their place
  // accordingly.
  g3_->show();
  lbt_->hide();
  placerc2();
  moderecherche_ = 0;

  g.codeappel = 0;
  lireparametres();
  parcours::Options o;
  o.premier = premierjour();
  o.dernier = dernierjour();
  o.lieu = lieu();
  // Read again on each run, so a base changed through basenotation applies to the next search.
  o.base = g.enrpara[29].verstexte();
  o.dureechampionnat = g.enrpara[60].versentier();
  // The waiting window counts down: with derjournee at 34, day 1 shows 34 and day 34 shows 1.
  attente* w = afficherattente();
  const parcours::Resultat r =
      parcours::rechj2(jrech, montree_.valide ? montree_.numequipe : g.numequipe,
                       montree_.valide ? montree_.nomequipe : g.nomequipe, o,
                       [&](int d) { w->ecrire(QString::number(g.derjournee + 1 - d)); });
  setWindowTitle(QStringLiteral("Parcours de ") + formatnompropre(jrech));
  ecrirelignes(r.lignes);
  // Value i goes to row i + 1, in the order of libellesg3. The summary of the route goes to row
  // 14, whose cell spans the three columns.
  for (int i = 0; i < 13; ++i) {
    g3_->SetText(2, i + 1, r.totaux.valeur[size_t(i)]);
    g3_->SetText(3, i + 1, r.totaux.rapport[size_t(i)]);
  }
  g3_->SetText(1, 14, r.totaux.stats);
  fermerattente();
  cad_->show();
  cad_->raise();
}

// Shows only the route lines that concern one mention. The route is first searched afresh, which
// brings every row back, so filters never add up. A flag outside 1 to 10 stops there, and that is
// how -1 gives the full list.
void equi::affin(int& flag) {
  rechj2(texterecherche_);
  if (flag < 1 || flag > 10) return;
  // Rebuilt from the grid: each line's text, and whether it is a day line, told by its background
  // colour.
  QVector<QPair<QString, bool>> lignes;
  for (int i = 1; i <= g2_->MaxRows(); ++i) {
    g2_->setCol(1);
    g2_->setRow(i);
    lignes.push_back({g2_->GetText(1, i), g2_->BackColor() == lignesrecherche::fondjournee});
  }
  const QVector<bool> cachees = parcours::lignescachees(lignes, QString::fromUtf8(motsaffin[flag]));
  g2_->setReDraw(false);
  // Rows are hidden, not removed, and flag i belongs to grid row i + 1.
  for (int i = 0; i < cachees.size(); ++i) {
    g2_->setRow(i + 1);
    g2_->setRowHidden(cachees[i]);
  }
  g2_->setReDraw(true);
  ajusterlignes(*g2_, hauteurinterieure(), int(twrecherche(fr_->height())) + 100, 0);
}

// Runs a list topic, code 0 being the first. Besides the list it leaves the values per day and the
// total line in the globals, where imgraph_MouseUp picks them up for the chart.
void equi::rechd(int& code) {
  Globales& g = G();
  // The value table is sized before the results are copied into it further down.
  dimensionnergraph(g.nbjournees);
  const QString theme = l2_->item(code) ? l2_->item(code)->text() : QString();
  const QString titre = QStringLiteral("Recherche sur les ") + formatnompropre(theme);
  recherchescategorie::Options o;
  o.premier = premierjour();
  o.dernier = dernierjour();
  o.tousclubs = tousclubs_ == 1;
  // 0 takes the whole match, 1 the time before the interval, 2 the time after it.
  o.mitemps = chobi_[1]->isChecked() ? 1 : chobi_[2]->isChecked() ? 2 : 0;
  o.lieu = lieu();
  o.cartonsrouges = chkr_->isChecked();
  // The waiting window appears only for a search over all clubs. Otherwise w is null, so the
  // progress callback tests it and the closing call is skipped.
  attente* w = o.tousclubs ? afficherattente() : nullptr;
  const recherchescategorie::Resultat r = recherchescategorie::rechd(
      code, montree_.valide ? montree_.numequipe : g.numequipe, montree_.valide ? montree_.nomequipe : g.nomequipe, o,
      [&](int d) {
        if (w) w->ecrire(QString::number(o.dernier - d + 1));
      });
  // Days index both tables from 1, so slot 0 is passed over. The double limit keeps the copy
  // inside the shorter table.
  for (int d = 1; d < r.parjour.size() && d < g.valeursgraph.size(); ++d) g.valeursgraph[d][0] = r.parjour[d];
  ecrirelignes(r.lignes);
  // A referee search moves and widens this label, so its usual place is restored here.
  lbt_->setGeometry(232, 26, 138, 98);
  lbt_->setText(CRLF + QStringLiteral("Trouvés :") + CRLF + QStringLiteral("  ") + QString::number(r.total) +
                QStringLiteral(" Occurrences  ") + CRLF);
  lbt_->show();
  setWindowTitle(titre);
  if (w) fermerattente();
  g.titreimpr = QStringLiteral("Total :   ") + QString::number(r.total) + QLatin1Char(' ') + theme;
}

// Mode 1 searches one named referee across all clubs and hides the topic list. Mode 0 comes from
// the sixth topic and follows the scope chosen there. The name is trimmed and put in capitals in
// the caller's string; an empty one stops the search.
void equi::recharb(QString& nom, int16_t mode) {
  Globales& g = G();
  nom = enleverblancs(nom);
  if (nom.isEmpty()) return;
  if (mode == 1) {
    // What the magnifier on the referee sets up; the same again when it reruns.
    if (!cad_->isVisible()) titreavantrecherche_ = windowTitle();
    fr2_->hide();
    for (QRadioButton* b : chobil_) b->hide();
    avert(1);
    texterecherche_ = nom;
    g3_->hide();
    placerc2();
    moderecherche_ = 2;
    voir(false);
    menu(false);
    imgraph_->hide();
    chkr_->hide();
    lbcr_->hide();
  }
  lireparametres();
  arbitres::Options o;
  o.premier = premierjour();
  o.dernier = dernierjour();
  // A single referee is always searched across clubs, whatever the scope marks say.
  o.tousclubs = mode == 1 || tousclubs_ == 1;
  o.lieu = lieu();
  o.base = g.enrpara[29].verstexte();
  attente* w = afficherattente();
  const arbitres::Resultat r = arbitres::recharb(
      nom.toUpper(), montree_.valide ? montree_.numequipe : g.numequipe,
      montree_.valide ? montree_.nomequipe : g.nomequipe, o, [&](int d) { w->ecrire(QString::number(o.dernier + 1 - d)); });
  // The title is made before the name is turned into capitals.
  setWindowTitle(arbitres::titre(nom));
  nom = nom.toUpper();
  ecrirelignes(r.lignes);
  // The referee's balance takes the room of the hidden chart button and
  // check box, so that "Moyenne des notes: ..." holds on one line.
  const int gauche = l2_->x() + l2_->width() + 8;
  // With the list ending at 176 the label starts at 184. In a c2 of 374 pixels it gets 374 - 184 -
  // 4 = 186, and never less than 138.
  lbt_->setGeometry(gauche, 26, std::max(138, c2_->width() - gauche - 4), 98);
  lbt_->setText(r.bilan());
  lbt_->show();
  fermerattente();
  cad_->show();
  cad_->raise();
}

// Chooses the tip for a counter cell. The texts of column 1 announce what g3_MouseUp does with
// that row, so the two must agree; column 2 has none. An empty text means that no tip is shown.
void equi::g3_TextTipFetch(int col, int row, QString& texte, bool& montrer) {
  g3_->setCol(col);
  montrer = false;
  texte.clear();
  if (col == 1) {
    if (row >= 2 && row <= 11) texte = QStringLiteral(" Cliquez pour lister les ") + g3_->GetText(1, row) + QStringLiteral("  ");
    if (row == 1 || row == 12) texte = QStringLiteral(" Cliquez pour convertir en heures ");
  } else if (col == 3) {
    switch (row) {
      case 1: texte = QStringLiteral("% par rapport au temps total de jeu effectif  "); break;
      case 2: case 5: case 6: case 11: texte = QStringLiteral("% par rapport au nombre de matchs joués "); break;
      case 3: texte = QStringLiteral("Nombre de sorties sur blessure "); break;
      case 9: texte = QStringLiteral("Moyenne de buts marqués par matchs joués "); break;
      default: break;
    }
  }
  montrer = !texte.isEmpty();
}

// A click on a mention turns its filter on, and a second click turns it off. Clicks outside column
// 1 or below row 12 are ignored, so the average, the summary and the hint do not react.
void equi::g3_MouseUp() {
  const int r = g3_->ActiveRow(), c = g3_->ActiveCol();
  if (c != 1 || r > 12 || r < 1) return;
  Timer1_->stop();
  g3_->setCol(1);
  g3_->setRow(r);
  // Read before the loop, which repaints the cells and would destroy the state.
  const bool surligne = g3_->BackColor() != surlignerecherche;
  for (int i = 1; i <= 12; ++i) {
    g3_->setRow(i);
    g3_->setBackColor(i == r && surligne ? surlignerecherche : couleurs::blanc);
  }
  if (surligne) {
    // Rows 1 and 12 hold minutes, not matches: they are shown converted into hours, and no filter
    // is applied.
    if (r == 1 || r == 12) {
      G().codeappel = 0;
      ui::msgbox(QStringLiteral("Soit ") + formaterminutes(int16_t(g3_->GetText(2, r).toInt())),
                 ui::style::Information, QStringLiteral("Temps"));
      // The loop left row 12 current, so the row is chosen again. The highlight is removed at once
      // because no filter remains active.
      g3_->setRow(r);
      g3_->setBackColor(couleurs::blanc);
    } else {
      // Row 2 gives flag 1 (Titul) and row 11 gives flag 10 (Capit). A variable is needed because
      // affin takes a reference.
      int filtre = r - 1;
      affin(filtre);
    }
  } else {
    int tout = -1;
    affin(tout);
  }
}

void equi::g2_KeyDown(int& touche, int etat) {
  // Exactly Ctrl and Shift; any further modifier makes the test fail.
  if (etat != (clavier::ctrl | clavier::maj)) return;
  // The keys become their character codes, 80 for P and 83 for S.
  if (touche == Qt::Key_P || touche == Qt::Key_S) sautdepage(*g2_, touche == Qt::Key_P ? 80 : 83);
}

void equi::Timer1_Timer() {
  // Each tick leaves cell (1, 15) current in g3_, so code that formats another cell there must
  // select it first.
  g3_->setCol(1);
  g3_->setRow(15);
  g3_->setForeColor(g3_->ForeColor() == couleurs::blanc ? jaunepalerecherche : couleurs::blanc);
}

// Changes the appearance only: the arrow moves beside the pressed line, which turns bold and red
// while the other turns grey. The scope itself is set on release.
void equi::opt_MouseDown(int n) {
  QLabel* o = opt_[size_t(n)];
  iml_->setGeometry(6, o->y() - pxrecherche(20) + 2, 16, 16);
  for (int k = 0; k < 2; ++k) {
    QFont f = opt_[size_t(k)]->font();
    f.setBold(k == n);
    opt_[size_t(k)]->setFont(f);
    opt_[size_t(k)]->setStyleSheet(k == n ? QStringLiteral("color: rgb(255,0,0);") : QStringLiteral("color: rgb(128,128,128);"));
  }
}

void equi::opt_MouseUp(int n) {
  tousclubs_ = int16_t(n);
  lancer();
}

void equi::lbcr_MouseUp() {
  effetbouton(chkr_, -1);
  G().dblclic = 0;
  // No call to lancer is needed: the change of the box emits toggled, which is connected to it.
  chkr_->setChecked(!chkr_->isChecked());
}

// Draws the chart of the last topic search from what rechd left behind. It does nothing with fewer
// than two lines in the list. The button is hidden once the window closes and returns with the
// next topic search.
void equi::imgraph_MouseUp() {
  Globales& g = G();
  g.dblclic = 0;
  if (g2_->MaxRows() <= 1) return;
  g.paramgraph = {4, 0, g.nbjournees, 1, 0, 0};
  // Days count from 1, so 34 days need 35 entries.
  if (g.textesgraph2.size() <= g.nbjournees) g.textesgraph2 = QStringList(g.nbjournees + 1);
  for (int i = 1; i <= g.nbjournees && i < g.valeursgraph.size(); ++i) {
    g.textesgraph2[i] = QString::number(i);
    g.valeursgraph[i][1] = -1;
  }
  const QString theme = l2_->currentItem() ? l2_->currentItem()->text() : QString();
  const QString equipe = tousclubs_ == 1 ? QStringLiteral("Totalité des équipes")
                                          : formatnompropre(montree_.valide ? montree_.nomequipe : g.nomequipe);
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  m.fixerTitre(equipe + QStringLiteral("   (") + theme + QLatin1Char(')'));
  m.fixerTitreBas(g.titreimpr);
  f->graph1()->dessiner();
  ui::executerModal(f);
  imgraph_->hide();
}

// Button 0 prints and button 1 configures; the choice waits in boutonstat_ until a grid is
// designated. A click while the chooser is open only closes it.
void equi::btt1_MouseUp(int n) {
  G().dblclic = 0;
  if (cachg_->isVisible()) {
    cachg_->hide();
    return;
  }
  for (QRadioButton* o : opg_) {
    // An exclusive group does not let its checked button be cleared, so the rule is lifted for the
    // time of the change. The chooser then opens with neither grid marked.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  cachg_->setVisible(g3_->isVisible());
  cachg_->raise();
  boutonstat_ = int16_t(n);
  // With the counters hidden only the list remains, so it is taken without asking. boutonstat_
  // must be set by then, because opg_Click reads it.
  if (!g3_->isVisible()) opg_Click(0);
}

void equi::opg_Click(int n) {
  cachg_->hide();
  // The list is also the fallback when the counters are no longer visible.
  Grille* grille = n == 0 || !g3_->isVisible() ? g2_ : g3_;
  if (boutonstat_ == 1) {
    grille->setFocus();
    configurergrille(grille);
    return;
  }
  imprimergrille(grille, {.titre = windowTitle()}, [](QWidget* imprit) {
    if (auto* page = imprit->findChild<QCheckBox*>(QStringLiteral("chkpage"))) page->setChecked(false);
  });
}
