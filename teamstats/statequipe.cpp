/*
 * Shows a team's player statistics as six grids, one panel at a time, plus a list that also opens
 * five other windows. The constructor builds the widgets, then charger() saves the global day
 * context, sets the range of days and reads the team. Choosing a row in the list just brings its
 * panel forward; the "Appliquer" button runs the calculation in cmd_Click(). Until then
 * themesajour_ holds false for that grid and a timer makes the button blink. Calculations and
 * other windows may move the shared globals, so remettrecontexte() puts them back afterwards.
 */
#include "teamstats/statequipe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "platform/ui/listederoulante.h"
#include "platform/ui/gardeliste.h"

namespace {

// The order is a contract: the position here is the row in cb2_. Rows 0 to 5 are also the indexes
// of the panels, grids and themesajour_, while rows 6 to 10 open separate windows, looked up in
// cb2_choix() with the row minus 6.
const char* const themesstatequipe[] = {"Statistiques générales",
                                        "Ossature statistique de l'équipe",
                                        "Statistiques par dossards portés",
                                        "Statistiques générales par joueur",
                                        "Présences des joueurs aux matchs",
                                        "Statistiques sur les sorties/Entrées",
                                        "Association de Joueurs",
                                        "Statistiques cumulées par joueur",
                                        "Vue d 'ensemble par événement",
                                        "Statistiques sur les âges des joueurs",
                                        "Statistiques sur les loupés des joueurs"};

// The leading number is both the case handled in commande() and the index of the action in bar_,
// as with bar_[5] and bar_[10], so renumbering a button means changing those places too.
const BoutonBarre boutonsstatequipe[] = {
    {1, QStyle::SP_FileDialogContentsView, "Configuration de la grille"},
    {3, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {5, QStyle::SP_DialogNoButton, "Masque (ou affiche)  les valeurs égales à zéro ", true},
    {7, QStyle::SP_ArrowDown, "Tri sur les en-tête de colonnes"},
    {8, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
    {10, QStyle::SP_FileDialogStart, "Filtre"},
    {12, QStyle::SP_DialogHelpButton, "Aide"},
};

// Completes the procedure name handed to souspiege() by the handlers, for example "cmd_MouseUp"
// followed by this suffix.
const QString libellestatequipe = QStringLiteral(" de \"Statequipe\"");

// Both keys must be held; further modifiers don't matter. This combination on a release is kept
// for changing textures, so the handlers test it before doing their ordinary action.
bool majctrlstatequipe(Qt::KeyboardModifiers m) { return (m & Qt::ShiftModifier) && (m & Qt::ControlModifier); }

QLabel* etiquettestatequipe(const QString& texte, QWidget* parent, const char* nom) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromLatin1(nom));
  return l;
}

}  // namespace

// The order counts: construire() must come first, because the grid registration, the texture zones
// and charger() all use the widgets it creates.
statequipe::statequipe() : FenetreGrille<FenetreDialogue>(QStringLiteral("statequipe")) {
  setModal(false);
  setSizeGripEnabled(true);
  setMouseTracking(true);
  // Esc shows the hidden rows and the grid, it does not close.
  echapferme(false);
  construire();
  // The grids exist from here on, so they can be handed to the base class, with an empty string as
  // second argument.
  for (Grille* g : g1_) FenetreGrille::grille(g, QString());
  zonetexture(this, 124, 1);
  zonetexture(cadbt_, 125);
  for (int i = 0; i < 6; ++i) zonetexture(cad_[size_t(i)], int16_t(126 + i));
  zonetexture(cb2_, 160);
  retenircontexte(contexte::journee | contexte::journeeconsultee);
  souspiege(QStringLiteral("\"Form_Load\"") + libellestatequipe, [this] { charger(); });
}

statequipe::~statequipe() = default;

// Builds the bar, the range band, the six panels, the list of themes and the blink timer. Qt
// parents own the widgets, so nothing is deleted by hand.
void statequipe::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setIconSize(QSize(20, 20));
  remplirbarre(barre_, boutonsstatequipe, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\"") + libellestatequipe, [&] { commande(n); });
  });
  barre_->addSeparator();
  Command1_ = barre_->addAction(QStringLiteral("Matchs non joués"));
  Command1_->setObjectName(QStringLiteral("Command1"));
  connect(Command1_, &QAction::triggered, this,
          [this] { souspiege(QStringLiteral("\"Command1_Click\"") + libellestatequipe, [] { matchsnonjoues(); }); });
  chkl_ = new QCheckBox(QStringLiteral("Cliquez pour masquer la liste"), barre_);
  chkl_->setObjectName(QStringLiteral("chkl"));
  chkl_->setStyleSheet(QStringLiteral("QCheckBox { background: rgb(255,255,0); color: rgb(0,0,255); }"));
  barre_->addWidget(chkl_);
  // clicked is emitted for a user's action but not by setChecked(). Code that changes this box
  // must therefore call afficherliste() itself, as masquerliste() does.
  connect(chkl_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chkl_MouseUp\"") + libellestatequipe, [this] { chkl_Click(); }); });
  auto* cb = new ListeDeroulante(barre_);
  cb_ = cb;
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setMinimumWidth(200);
  QFont gras = cb_->font();
  gras.setBold(true);
  cb_->setFont(gras);
  cb_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,255,192); }"));
  // The action returned by the toolbar is kept because a widget placed in a QToolBar is shown or
  // hidden through its action, not through the widget.
  cbaction_ = barre_->addWidget(cb_);
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this](int i) {
    souspiege(QStringLiteral("\"cb_Click\"") + libellestatequipe, [this, i] { cb_choix(i); });
  });
  connect(cb, &ListeDeroulante::ouverte, this, [this] {
    souspiege(QStringLiteral("\"cb_DropDown\"") + libellestatequipe, [this] { cb_ouverture(); });
  });
  // Out of the bar's row of commands: placed at its right end by placer().
  chknj_ = new QCheckBox(barre_);
  chknj_->setObjectName(QStringLiteral("chknj"));
  chknj_->setToolTip(QStringLiteral("Inclure ou exclure les matchs sans score (Voir aide) "));
  chknj_->adjustSize();
  // Counting matches without a score changes the results of five themes. Theme 1 keeps its flag,
  // and cb2_choix() hides this box while that theme is shown.
  connect(chknj_, &QCheckBox::clicked, this, [this] {
    vider(2);
    minut(true);
  });
  construirebandeau();
  construirepanneaux();

  impri_ = new QFrame(this);
  impri_->setObjectName(QStringLiteral("impri"));
  impri_->setFrameShape(QFrame::Panel);
  impri_->setFrameShadow(QFrame::Raised);
  impriml_ = etiquettestatequipe(QStringLiteral("Statistiques"), impri_, "impriml");
  impriml_->setAlignment(Qt::AlignCenter);
  impriml_->setGeometry(4, 4, 332, 22);
  impriml_->setFont(gras);
  cb2_ = new QListWidget(impri_);
  cb2_->setObjectName(QStringLiteral("cb2"));
  cb2_->setGeometry(4, 30, 332, 250);
  cb2_->setMouseTracking(true);
  impri_->resize(340, 286);
  // The row under the mouse becomes the current one, which works because mouse tracking is on. The
  // current row is what cb2_choix() and cmd_Click() read.
  connect(cb2_, &QListWidget::itemEntered, this, [this](QListWidgetItem* it) { cb2_->setCurrentItem(it); });
  // An item view receives mouse events on its viewport and keys on the view itself, so the filter
  // is installed on both.
  cb2_->viewport()->installEventFilter(this);
  cb2_->installEventFilter(this);
  impriml_->installEventFilter(this);

  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  // One tick each half second, so a full blink of the button takes one second.
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { minu_Timer(); });
}

void statequipe::construirebandeau() {
  cadbt_ = new QFrame(this);
  cadbt_->setObjectName(QStringLiteral("cadbt"));
  cadbt_->setFrameShape(QFrame::Panel);
  cadbt_->setFrameShadow(QFrame::Raised);
  Label1_[0] = etiquettestatequipe(QStringLiteral("Journée n°"), cadbt_, "Label1_0");
  Label1_[0]->setGeometry(8, 10, 70, 20);
  Label1_[1] = etiquettestatequipe(QStringLiteral("à"), cadbt_, "Label1_1");
  Label1_[1]->setGeometry(228, 10, 14, 20);
  // The two halves of the range are 162 pixels apart: bars at x = 80 and 242, values at 184 and
  // 346. The word between them starts at 228, after the first value ends at 220.
  for (int i = 0; i < 2; ++i) {
    lcb_[size_t(i)] = new BarreNavigation(Qt::Horizontal, cadbt_);
    lcb_[size_t(i)]->setObjectName(QStringLiteral("lcb%1").arg(i));
    lcb_[size_t(i)]->setGeometry(80 + 162 * i, 10, 100, 18);
    lbl_[size_t(i)] = etiquettestatequipe(QString(), cadbt_, i == 0 ? "lbl0" : "lbl1");
    lbl_[size_t(i)]->setGeometry(184 + 162 * i, 10, 36, 20);
    QFont f = lbl_[size_t(i)]->font();
    f.setBold(true);
    lbl_[size_t(i)]->setFont(f);
    connect(lcb_[size_t(i)], &BarreNavigation::changement, this, [this, i] {
      souspiege(QStringLiteral("\"lcb_Change\"") + libellestatequipe, [this, i] { lcb_Change(i); });
    });
    // While the slider is dragged just the number follows. The range check and the clearing of the
    // flags wait for changement, handled by lcb_Change().
    connect(lcb_[size_t(i)], &QScrollBar::sliderMoved, this,
            [this, i](int v) { lbl_[size_t(i)]->setText(QString::number(v)); });
  }
  chkm_ = new QCheckBox(cadbt_);
  chkm_->setObjectName(QStringLiteral("chkm"));
  chkm_->setGeometry(400, 10, 20, 20);
  lbl_[2] = new BoutonImage(QStringLiteral(" Exclure les joueurs entrés en cours de match"), cadbt_);
  lbl_[2]->setObjectName(QStringLiteral("lbl2"));
  lbl_[2]->setGeometry(420, 10, 300, 20);
  connect(chkm_, &QCheckBox::clicked, this, [this] {
    vider(1);
    minut(true);
  });
  // lbl_ holds plain labels, hence the cast to reach the signal. The text acts as an extension of
  // the box beside it: since setChecked() emits no clicked signal, vider() and minut() are called
  // again here.
  connect(static_cast<BoutonImage*>(lbl_[2]), &BoutonImage::relache, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers m) {
            G().dblclic = 0;
            if (majctrlstatequipe(m)) {
              changertexture(125, 2, cadbt_);
              return;
            }
            // The box is disabled for themes 3 to 5, and a release on its text must not change it
            // then.
            if (!chkm_->isEnabled()) return;
            chkm_->setChecked(!chkm_->isChecked());
            vider(1);
            minut(true);
          });
  cmd_ = new BoutonImage(QStringLiteral("Appliquer"), cadbt_);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setFrameShape(QFrame::Panel);
  cmd_->setFrameShadow(QFrame::Raised);
  cmd_->setAlignment(Qt::AlignCenter);
  cmd_->setGeometry(760, 6, 110, 26);
  connect(cmd_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    souspiege(QStringLiteral("\"cmd_MouseUp\"") + libellestatequipe, [this] { cmd_Click(); });
  });
}

// Creates the six panels, then their bottom bands with the options of each theme, and the grids
// last, since these are children of the panels.
void statequipe::construirepanneaux() {
  for (int i = 0; i < 6; ++i) {
    QFrame* c = new QFrame(this);
    c->setObjectName(QStringLiteral("cad%1").arg(i));
    c->setMouseTracking(true);
    c->installEventFilter(this);
    cad_[size_t(i)] = c;
    leg_[size_t(i)] = etiquettestatequipe(QString(), c, "leg");
    leg_[size_t(i)]->setObjectName(QStringLiteral("leg%1").arg(i));
    leg_[size_t(i)]->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,225); color: rgb(0,0,128); }"));
    leg_[size_t(i)]->resize(460, 20);
    leg_[size_t(i)]->setGeometry(10, 2, 460, 20);
    leg_[size_t(i)]->hide();
  }
  // Maps a band to its panel. Panel 1 has no band, so band 0 belongs to panel 0 and bands 1 to 4
  // to panels 2 to 5; placer() repeats this table and centrer() does the reverse with i - 1.
  const int bandeaux[] = {0, 2, 3, 4, 5};
  for (int k = 0; k < 5; ++k) {
    QFrame* b = new QFrame(cad_[size_t(bandeaux[k])]);
    b->setObjectName(QStringLiteral("bas%1").arg(k));
    b->setFrameShape(QFrame::Panel);
    // Band 3, on panel 4, is taller because it holds two rows of filters and sort buttons and
    // three lines of text.
    b->resize(900, k == 3 ? 110 : 60);
    bas_[size_t(k)] = b;
  }
  // Panel 0: the players without time and the progress of the championship.
  chkrien_ = new QCheckBox(bas_[0]);
  chkrien_->setObjectName(QStringLiteral("chkrien"));
  chkrien_->setToolTip(QStringLiteral("Inclure les joueurs sans temps de jeu "));
  chkrien_->setGeometry(10, 18, 20, 20);
  connect(chkrien_, &QCheckBox::clicked, this, [this] { minut(true); });
  lbm_ = new BoutonImage(bas_[0]);
  lbm_->setObjectName(QStringLiteral("lbm"));
  lbm_->setToolTip(QStringLiteral("Cliquez pour afficher les matchs non joués "));
  lbm_->setGeometry(40, 4, 840, 50);
  // An ordinary release lists the unplayed matches, as the bar's Command1_ does; with Shift and
  // Ctrl it changes the texture of panel 0 instead.
  connect(static_cast<BoutonImage*>(lbm_), &BoutonImage::relache, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers m) {
            G().dblclic = 0;
            if (majctrlstatequipe(m)) changertexture(126, 2, cad_[0]);
            else matchsnonjoues();
          });
  // Panel 2: the chart.
  imgraph_[0] = new BoutonImage(QStringLiteral("Graphiques"), bas_[1]);
  imgraph_[0]->setObjectName(QStringLiteral("imgraph0"));
  imgraph_[0]->setToolTip(QStringLiteral("Graphiques "));
  imgraph_[0]->setFrameShape(QFrame::Panel);
  imgraph_[0]->setGeometry(700, 14, 100, 28);
  connect(imgraph_[0], &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"imgraph_MouseUp\"") + libellestatequipe, [this] { graph2(); });
  });
  // Panel 3: the played-only filter and the explanations.
  chkv_ = new QCheckBox(bas_[2]);
  chkv_->setObjectName(QStringLiteral("chkv"));
  chkv_->setGeometry(10, 6, 20, 20);
  connect(chkv_, &QCheckBox::clicked, this, [this] { chkv_Click(); });
  bt_ = new BoutonImage(QStringLiteral("N'afficher que les matchs joués"), bas_[2]);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Cliquez ici "));
  bt_->setGeometry(32, 6, 220, 20);
  // Toggles the box by code, which emits no clicked signal, so chkv_Click() has to be called
  // explicitly.
  connect(bt_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    chkv_->setChecked(!chkv_->isChecked());
    chkv_Click();
  });
  lbb_ = etiquettestatequipe(QString(), bas_[2], "lbb");
  lbb_->setToolTip(QStringLiteral("Nombre d'occurences "));
  lbb_->setGeometry(10, 30, 40, 20);
  lbmj_ = etiquettestatequipe(QString(), bas_[2], "lbmj");
  lbmj_->setGeometry(270, 13, 620, 40);
  lbmj_->setWordWrap(true);
  // Panel 4: the filters, the horizontal sorts, the chart and the explanations.
  const char* bulles[] = {"Exclure les joueurs non rentrés sur le terrain ",
                          "Afficher les joueurs n'ayant participé à aucun match  "};
  const char* tris[] = {"Tri ascendant horizontal ", "Tri descendant horizontal "};
  for (int k = 0; k < 2; ++k) {
    chkabs_[size_t(k)] = new QCheckBox(bas_[3]);
    chkabs_[size_t(k)]->setObjectName(QStringLiteral("chkabs%1").arg(k));
    chkabs_[size_t(k)]->setToolTip(QString::fromUtf8(bulles[k]));
    chkabs_[size_t(k)]->setGeometry(10, 8 + 26 * k, 20, 20);
    connect(chkabs_[size_t(k)], &QCheckBox::clicked, this, [this, k] {
      souspiege(QStringLiteral("\"chkabs_MouseUp\"") + libellestatequipe, [this, k] { chkabs_Click(k); });
    });
    trig_[size_t(k)] = new BoutonImage(k == 0 ? QStringLiteral("<<") : QStringLiteral(">>"), bas_[3]);
    trig_[size_t(k)]->setObjectName(QStringLiteral("trig%1").arg(k));
    trig_[size_t(k)]->setToolTip(QString::fromUtf8(tris[k]));
    trig_[size_t(k)]->setFrameShape(QFrame::Panel);
    trig_[size_t(k)]->setAlignment(Qt::AlignCenter);
    trig_[size_t(k)]->setGeometry(40, 8 + 26 * k, 30, 20);
    connect(trig_[size_t(k)], &BoutonImage::relache, this, [this, k](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      souspiege(QStringLiteral("\"trig_MouseUp\"") + libellestatequipe, [this, k] { trig_Click(k); });
    });
  }
  imgraph_[1] = new BoutonImage(QStringLiteral("Graphiques"), bas_[3]);
  imgraph_[1]->setObjectName(QStringLiteral("imgraph1"));
  imgraph_[1]->setToolTip(QStringLiteral("Graphiques "));
  imgraph_[1]->setFrameShape(QFrame::Panel);
  imgraph_[1]->setGeometry(80, 8, 90, 46);
  connect(imgraph_[1], &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"imgraph_MouseUp\"") + libellestatequipe, [this] { graph4(); });
  });
  for (int k = 0; k < 3; ++k) {
    l7_[size_t(k)] = etiquettestatequipe(QString(), bas_[3], "l7");
    l7_[size_t(k)]->setObjectName(QStringLiteral("l7%1").arg(k));
  }
  l7_[2]->setGeometry(190, 4, 700, 20);
  l7_[0]->setGeometry(190, 24, 700, 36);
  l7_[1]->setGeometry(190, 62, 700, 20);
  QFont gras = l7_[2]->font();
  gras.setBold(true);
  l7_[2]->setFont(gras);
  l7_[1]->setFont(gras);
  // Panel 5: the empty rows.
  chk_ = new QCheckBox(bas_[4]);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setGeometry(10, 18, 20, 20);
  connect(chk_, &QCheckBox::clicked, this, [this] { minut(true); });
  lbl_[3] = new BoutonImage(QStringLiteral(" Inclure les lignes vides (joueurs sans temps de jeu) "), bas_[4]);
  lbl_[3]->setObjectName(QStringLiteral("lbl3"));
  lbl_[3]->setGeometry(32, 18, 400, 20);
  connect(static_cast<BoutonImage*>(lbl_[3]), &BoutonImage::relache, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers) {
            G().dblclic = 0;
            chk_->setChecked(!chk_->isChecked());
            minut(true);
          });
  construiregrilles();
}

// Gives the six grids their common behaviour first, then their own columns. In grid calls -1
// stands for a whole row or column range, row 0 is the header and data rows start at 1. The grids
// begin without data rows.
void statequipe::construiregrilles() {
  for (int i = 0; i < 6; ++i) {
    Grille* g = new Grille(cad_[size_t(i)]);
    g->setObjectName(QStringLiteral("g1_%1").arg(i));
    g1_[size_t(i)] = g;
    g->setMaxRows(0);
    g->setCol(-1);
    g->setRow(-1);
    g->setLock(true);
    g->setAutoSize(true);
    g->setRowHeight(-1, 260);
    connect(g, &Grille::MouseMove, this, [this, i](int, int, double x, double y) {
      souspiege(QStringLiteral("\"g1_MouseMove\"") + libellestatequipe, [&] { g1_MouseMove(i, x, y); });
    });
    connect(g, &Grille::RightClick, this, [this, i](int, int col, int row, int, int) {
      souspiege(QStringLiteral("\"g1_RightClick\"") + libellestatequipe, [&] { g1_RightClick(i, col, row); });
    });
    // annuler is passed on by reference so that g1_TeteClic() can cancel the grid's own sort.
    connect(g, &Grille::BeforeUserSort, this, [this, i](int col, bool& annuler) {
      souspiege(QStringLiteral("\"g1_BeforeUserSort\"") + libellestatequipe, [&] { g1_TeteClic(i, col, annuler); });
    });
    // The grid pressed or focused becomes the current theme, so that the bar's commands, the zero
    // mask and the printing act on the grid the user is working in.
    connect(g, &Grille::MouseDown, this, [this, i](int, int, double, double) {
      themecourant_ = i;
    });
    if (i != 4) activerdeplacement(*g);
    connect(g, &Grille::GotFocus, this, [this, i] { themecourant_ = i; });
    connect(g, &Grille::LeaveCell, this, [this, i](int, int, int newcol, int newrow, bool&) {
      // A negative target means that no cell is entered, so there is nothing to explain.
      if (newcol < 0 || newrow < 0) return;
      // Errors of the explanations are passed over: the move goes on.
      try {
        if (i == 3) legend(newcol);
        if (i == 4) detailpresence(newcol, newrow);
      } catch (const std::exception&) {
      }
    });
    activersautsdepage(*g);
  }
  // The number of columns is taken from the list before the titles are written in row 0 from
  // column 1 on; eleven titles give columns 1 to 11. Adding a title shifts the column numbers used
  // in the formats and widths below it.
  auto entetes = [](Grille* g, std::initializer_list<const char*> t) {
    g->setMaxCols(int(t.size()));
    int c = 1;
    for (const char* x : t) g->SetText(c++, 0, QString::fromUtf8(x));
  };
  // Applies a number format to columns c1 to c2 over the full height, so rows added later are
  // meant to be covered as well.
  auto nombres = [](Grille* g, int c1, int c2, int decimales) { blocnombres(*g, c1, -1, c2, -1, decimales); };
  Grille* g = g1_[0];
  entetes(g, {"Noms", "Mn", "Joués", "Titul.", "Bancs", "E", "S", "CJ", "CR", "Bl.", "Notes"});
  nombres(g, 2, 10, 0);
  nombres(g, 11, 11, 2);
  g->setColWidth(1, 2400);
  for (int c = 2; c <= 11; ++c) g->setColWidth(c, 800);

  g = g1_[1];
  g->setMaxCols(17);
  g->setColHeaderRows(2);
  const char* bas[] = {"", "VD", "VE", "V", "%", "ND", "NE", "N", "%", "DD", "DE", "D", "%", "", "", "", ""};
  // With two header rows, -999 addresses the lower one, which carries the short titles under the
  // groups written in row 0.
  for (int c = 1; c <= 17; ++c) g->SetText(c, -999, QString::fromUtf8(bas[c - 1]));
  g->SetText(1, 0, QStringLiteral("Noms"));
  g->SetText(2, 0, QStringLiteral("Victoires"));
  // A span of four columns and one row: "Victoires" covers columns 2 to 5, that is VD, VE, V and
  // %.
  g->AddCellSpan(2, 0, 4, 1);
  g->SetText(6, 0, QStringLiteral("Matchs nuls"));
  g->AddCellSpan(6, 0, 4, 1);
  g->SetText(10, 0, QStringLiteral("Défaites"));
  g->AddCellSpan(10, 0, 4, 1);
  g->SetText(14, 0, QStringLiteral("J"));
  g->SetText(15, 0, QStringLiteral("N'ont joués aucun match..."));
  g->SetText(16, 0, QStringLiteral("Bilan de l'équipe"));
  g->AddCellSpan(16, 0, 2, 1);
  nombres(g, 2, 14, 0);
  // Must follow the block format of columns 2 to 14: the percentages in 5, 9 and 13 replace its
  // zero decimals with two. In the reverse order they would lose their decimals.
  for (int c : {5, 9, 13}) nombres(g, c, c, 2);
  g->setColWidth(1, 2200);
  for (int c = 2; c <= 14; ++c) g->setColWidth(c, c == 5 || c == 9 || c == 13 ? 750 : 520);
  g->setColWidth(15, 2400);
  g->setColWidth(16, 900);
  g->setColWidth(17, 800);
  g->setRowHeight(-1000, 480);
  g->setRowHeight(-999, 260);

  g = g1_[2];
  entetes(g, {"N°", "Nb", "VD", "VE", "V", "ND", "NE", "N", "DD", "DE", "D", "BD", "BE", "B", "PD"});
  nombres(g, 2, 15, 0);
  for (int c = 1; c <= 15; ++c) g->setColWidth(c, 620);

  g = g1_[3];
  entetes(g, {"J", " ", "Dates", "lieu", "Rés.", "Sc", "Tot.", "Dos", "Joué", "Rpl", "Entr", "Sort", "Bles", "Note",
              "CJ", "CR", "Cap.", "Buts", "PD"});
  // Column 14, the note, takes two decimals and the counts around it none. Column 17, "Cap.", is
  // skipped and gets no number format.
  nombres(g, 7, 13, 0);
  nombres(g, 14, 14, 2);
  nombres(g, 15, 16, 0);
  nombres(g, 18, 19, 0);
  for (int c = 1; c <= 19; ++c) g->setColWidth(c, c == 2 ? 900 : c == 3 ? 1200 : c == 6 ? 700 : 560);

  g = g1_[4];
  entetes(g, {"Joueurs", ""});
  g->setColWidth(1, 2200);
  g->setColWidth(2, 300);

  g = g1_[5];
  entetes(g, {"Joueurs", "Joués (mn)", "%", "Entrées", "Sorties", "Sorties sur Blessures",
              "Sorties sur Cartons Rouges"});
  nombres(g, 2, 2, 0);
  nombres(g, 3, 3, 2);
  nombres(g, 4, 7, 0);
  g->setColWidth(1, 2400);
  for (int c = 2; c <= 7; ++c) g->setColWidth(c, c >= 6 ? 2500 : 1300);
  g->setRowHeight(0, 500);
}

// Runs once at construction. The day, its file path and the records are saved before any call that
// may read other days, then put back by remettrecontexte() before the active team is copied into
// equipe_.
void statequipe::charger() {
  Globales& g = G();
  curseurattente();
  themecourant_ = 0;
  journeeouverture_ = g.journee;
  joueurtheme_ = {};
  themesajour_ = {};
  enrjourn_ = g.enrjourn;
  cheminjournee_ = fichier(numero::journee).chemin();
  enrequip_ = g.enrequip;
  enrclassem_ = g.enrclassem;
  deveniractive();
  // The frame over the free part of the screen, its top at the top of that part.
  const QRect r = ui::zoneecran(this);
  // The height leaves a small margin at the bottom, 70 twips or about 4 pixels at 96 dpi, but
  // never goes below 400 pixels.
  placercadre(this, QRect(r.x(), r.y(), r.width(), std::max(400, r.height() - int(enpixels(70)))));
  optionsfeuille(*g1_[0]);
  g1_[0]->ClearRange(-1, -1, -1, -1, true);
  // At least one day, even when the championship has none, so that the bars get a valid range and
  // std::clamp below never receives an upper bound under its lower one.
  const int16_t n = std::max<int16_t>(1, g.nbjournees);
  for (QScrollBar* b : lcb_) {
    // Signals are blocked while the ranges and values are set, otherwise lcb_Change() could run on
    // a half-prepared range and report an error.
    const QSignalBlocker bloque(b);
    b->setRange(1, n);
  }
  {
    const QSignalBlocker b0(lcb_[0]), b1(lcb_[1]);
    lcb_[0]->setValue(1);
    // The default range runs from day 1 to the current day, kept within bounds: with 38 days, a
    // current day of 0 gives 1 and one of 40 gives 38.
    lcb_[1]->setValue(std::clamp<int>(g.journee, 1, n));
  }
  lbl_[0]->setText(QString::number(lcb_[0]->value()));
  lbl_[1]->setText(QString::number(lcb_[1]->value()));
  // Nothing has been calculated yet, so the six flags are cleared and the button starts to blink.
  vider(0);
  minut(true);
  journeesnonjouees();
  for (QWidget* w : {static_cast<QWidget*>(imgraph_[0]), static_cast<QWidget*>(imgraph_[1]),
                     static_cast<QWidget*>(chkabs_[0]), static_cast<QWidget*>(chkabs_[1]),
                     static_cast<QWidget*>(trig_[0]), static_cast<QWidget*>(trig_[1]), static_cast<QWidget*>(lbl_[2]),
                     static_cast<QWidget*>(lbl_[3]), static_cast<QWidget*>(cmd_)})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  chargericone(2, lbm_, QStringLiteral("h_arrow.cur"));
  chargericone(2, bt_, QStringLiteral("h_arrow.cur"));
  chargericone(2, impriml_, QStringLiteral("main.ico"));
  chercherequipe();
  ouvrirjoueurs(g.numequipe);
  ouvrirequip(g.numequipe, 0);
  remettrecontexte();
  equipe_ = equipelue::active();
  cb_->clear();
  for (const equipelue::Joueur& j : equipe_.joueurs()) cb_->addItem(j.libelle());
  // Adding the first item to an empty combo box selects it. Going back to -1 leaves no player
  // chosen, a state that cb2_choix() detects by the empty text.
  cb_->setCurrentIndex(-1);
  setWindowTitle(QStringLiteral("Statistiques diverses sur les joueurs de ") + formatnompropre(g.nomequipe));
  chkrien_->setChecked(true);
  cb2_->clear();
  for (const char* t : themesstatequipe) cb2_->addItem(QString::fromUtf8(t));
  chkl_->setChecked(true);
  afficherliste(true);
  cbaction_->setVisible(false);
  for (int i = 0; i < 6; ++i) cad_[size_t(i)]->setVisible(i == 0);
  placer();
  curseurnormal();
}

// Puts back the day context saved by charger(). It is called after the themes, after opening
// another window and on closing, and can be repeated without harm to the saved values, which it
// just reads.
void statequipe::remettrecontexte() {
  Globales& g = G();
  g.journee = journeeouverture_;
  // Reopened only when another day is there: the file the others hold stays theirs.
  if (fichier(numero::journee).chemin() != cheminjournee_) consulterjournee();
  // The records come after the possible reopening, so that whatever consulterjournee() loads
  // doesn't replace them.
  g.enrjourn = enrjourn_;
  g.enrequip = enrequip_;
  g.enrclassem = enrclassem_;
}

// The range is read from the widgets at the time of the call, so a calculation uses the bars and
// the box as they stand then.
themesequipe::Plage statequipe::plage() const {
  return {lcb_[0]->value(), lcb_[1]->value(), chknj_->isChecked()};
}

// Brings the list back to the grid being shown. After a choice among rows 6 to 10 the current row
// would otherwise still name a separate window, and cmd_Click() would fall back on theme 0.
void statequipe::activation() {
  if (cb2_->count() > 0) cb2_->setCurrentRow(themecourant_ + 1 - 1);
}

void statequipe::fermeture() {
  minu_->stop();
  // The day of before opening, whatever the legends and the themes read.
  remettrecontexte();
}

// Signals whether the grid shown needs a calculation: red, bold and blinking when active, plain
// otherwise. In state 4 a player has to be chosen first, so the button is hidden and minu_Timer()
// makes the chooser blink instead. etatchoix_ must therefore be set before this call.
void statequipe::minut(bool actif) {
  QFont f = cmd_->font();
  if (actif) {
    minu_->start();
    cmd_->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,0,0); }"));
    f.setBold(true);
  } else {
    minu_->stop();
    cmd_->setStyleSheet(QString());
    f.setBold(false);
  }
  cmd_->setFont(f);
  cmd_->setVisible(etatchoix_ != 4);
}

void statequipe::minu_Timer() {
  QFont f = cmd_->font();
  f.setBold(!f.bold());
  cmd_->setFont(f);
  if (etatchoix_ == 4) {
    clignote_ = !clignote_;
    cb_->setStyleSheet(clignote_ ? QStringLiteral("QComboBox { background: rgb(255,0,0); }")
                                 : QStringLiteral("QComboBox { background: rgb(255,255,192); }"));
  }
}

// Marks themes as out of date without touching their grids: mode 0 for the six, 1 for the themes
// that offer the exclusion box chkm_, 2 for those that offer chknj_. The flags decide whether the
// button blinks on a change of theme; cmd_Click() recalculates whatever they say.
void statequipe::vider(int mode) {
  switch (mode) {
    case 0: themesajour_.fill(false); break;
    case 1:
      for (int i : {0, 1, 2}) themesajour_[size_t(i)] = false;
      break;
    case 2:
      for (int i : {0, 2, 3, 4, 5}) themesajour_[size_t(i)] = false;
      break;
    default: break;
  }
}

// Accepts a new range when no edition is pending and the end isn't before the start; 12 to 8 is
// refused, 8 to 8 is allowed. A refusal leaves the flags alone, since the results haven't changed.
void statequipe::lcb_Change(int i) {
  if (!editionsfinies()) {
    lcb_[size_t(i)]->remettre();
  } else if (lcb_[1]->value() < lcb_[0]->value()) {
    erreurjournees(lcb_[0]);
  } else {
    vider(0);
    minut(true);
  }
  // Rewritten in the three cases, because dragging may have left a refused number in a label.
  lbl_[0]->setText(QString::number(lcb_[0]->value()));
  lbl_[1]->setText(QString::number(lcb_[1]->value()));
}

// The list and the range band exclude each other: showing one hides the other. The text of the
// switch and the keyboard focus follow.
void statequipe::afficherliste(bool visible) {
  impri_->setVisible(visible);
  if (visible) {
    // Centred across, and a third of the way down the free height but never above 60. In a window
    // of 1000 by 700 the list of 340 by 286 goes to 330, 138.
    impri_->move((width() - impri_->width()) / 2, std::max(60, (height() - impri_->height()) / 3));
    impri_->raise();
  }
  cadbt_->setVisible(!visible);
  chkl_->setText(visible ? QStringLiteral("Cliquez pour masquer la liste")
                         : QStringLiteral("Liste des statistiques disponibles"));
  if (visible) cb2_->setFocus();
  else g1_[size_t(themecourant_)]->setFocus();
}

void statequipe::masquerliste() {
  chkl_->setChecked(false);
  afficherliste(false);
  const int t = cb2_->currentRow();
  if (t >= 0 && t <= 5) g1_[size_t(themecourant_)]->setFocus();
}

void statequipe::chkl_Click() { afficherliste(chkl_->isChecked()); }

// Acts on the current row of the list. For a grid it prepares the options and shows the panel with
// its former content, without calculating; for the other rows it opens a window and leaves
// themecourant_ as it was.
void statequipe::cb2_choix() {
  const int theme = cb2_->currentRow();
  if (theme < 0) return;
  if (theme >= 6) {
    static const char* const fenetresthemes[] = {"assocj", "listdiv", "cjaune", "moyage", "Loupes"};
    const QString nom = QString::fromLatin1(fenetresthemes[theme - 6]);
    // Rows 6 to 8 open beside this window. Rows 9 and 10 are modal, so the call comes back once
    // they are closed and the wait cursor is then removed.
    if (theme <= 8) {
      fenetres::afficher(nom);
      masquerliste();
    } else {
      curseurattente();
      masquerliste();
      fenetres::affichermodal(nom);
      curseurnormal();
    }
    remettrecontexte();
    return;
  }
  themecourant_ = theme;
  etatchoix_ = 0;
  if (theme == 2 || theme == 3) {
    // Themes 2 and 3 each remember their own player, at index theme - 2. The name is stored in
    // capitals and has to be put back in the form used by the list to be found; no match gives
    // index -1, an empty text and state 4.
    cb_->setCurrentIndex(cb_->findText(formatnompropre(joueurtheme_[size_t(theme - 2)])));
    if (cb_->currentText().isEmpty()) etatchoix_ = 4;
  }
  // The filter is unavailable for theme 2, and the options below follow the same idea: they are
  // offered just where vider() counts them as changing the result.
  bar_[10]->setEnabled(theme != 2);
  cbaction_->setVisible(theme == 2 || theme == 3);
  chkm_->setEnabled(theme <= 2);
  lbl_[2]->setEnabled(theme <= 2);
  chknj_->setVisible(theme != 1);
  // Comes after etatchoix_ has been settled, since it decides from it whether the button is
  // visible.
  minut(!themesajour_[size_t(theme)]);
  for (int i = 0; i < 6; ++i) cad_[size_t(i)]->setVisible(i == theme);
  cad_[size_t(theme)]->raise();
  setWindowTitle(cb2_->item(theme)->text());
  masquerliste();
}

// Opening the chooser answers the blinking request for a player, so its normal colour returns at
// once, without waiting for a choice.
void statequipe::cb_ouverture() {
  etatchoix_ = 0;
  cb_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,255,192); }"));
}

// Keeps the player for the current theme, trimmed by enleverblancs() and in capitals. Choosing the
// same player again keeps the grid; another one empties it, so that figures of the former player
// don't stay under the new name.
void statequipe::cb_choix(int index) {
  etatchoix_ = 0;
  cb_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,255,192); }"));
  if ((themecourant_ == 2 || themecourant_ == 3) && index >= 0) {
    const QString choisi = enleverblancs(cb_->itemText(index)).toUpper();
    QString& retenu = joueurtheme_[size_t(themecourant_ - 2)];
    if (choisi != retenu) {
      retenu = choisi;
      Grille* g = g1_[size_t(themecourant_)];
      g->ClearRange(-1, -1, -1, -1, true);
      // The clearing covers the full grid, so the label of the total row has to be written again.
      if (themecourant_ == 2) g->SetText(1, 17, QStringLiteral("Tot."));
    }
  }
  minut(true);
}

// Calculates the current theme, whether or not it is already up to date. The steps are: settle the
// theme, show the hidden rows, read the team again, run the calculation, restore the context, then
// mark the theme as done.
void statequipe::cmd_Click() {
  G().dblclic = 0;
  if (impri_->isVisible()) {
    ui::msgbox(QStringLiteral("Cliquez sur un thème de statistiques svp."), ui::style::Critique,
               QStringLiteral("BRALO-II"));
    return;
  }
  etatchoix_ = 0;
  cb_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,255,192); }"));
  if (cb_->count() == 0) {
    QString nom = equipe_.nom;
    // Without a players file the chooser stays empty and nothing was read.
    joueursabsents(nom, equipe_.avecjoueurs ? 1 : 0);
    return;
  }
  masquerliste();
  // Lets the window repaint without the list before a long calculation. User input is held back so
  // that a second click can't start another calculation inside this one.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  int theme = cb2_->currentRow();
  // No selection, or a row that opens a separate window, falls back on theme 0. The theme is
  // stored before effahide(), which works on the grid of themecourant_.
  if (theme < 0 || theme > 5) theme = 0;
  themecourant_ = theme;
  effahide();
  // The team of opening, read again: another window may have changed the active team since.
  const QVector<int16_t> nonjoues = equipe_.joursnonjoues;
  equipe_ = equipelue::lire(equipe_.numero, equipe_.nom, G().nbjournees);
  equipe_.joursnonjoues = nonjoues;
  switch (theme) {
    case 0: divstats2(chkm_->isChecked() ? 1 : 0); break;
    case 1: rechvict(); break;
    case 2:
    case 3: {
      const QString& retenu = joueurtheme_[size_t(theme - 2)];
      if (!retenu.isEmpty()) {
        cb_->setCurrentIndex(cb_->findText(formatnompropre(retenu)));
      } else if (cb_->count() > 0) {
        cb_->setCurrentIndex(0);
        // Called directly to make sure the first player is stored for this theme before the
        // calculation. It relies on themecourant_ having been set above.
        cb_choix(0);
      }
      if (theme == 2) pardossard();
      else total();
      break;
    }
    case 4: presence(); break;
    case 5: tpj2(); break;
    default: break;
  }
  remettrecontexte();
  // Reached when the calculation ends normally; an exception skips the mark and leaves the button
  // as it was.
  themesajour_[size_t(theme)] = true;
  effazero(0);
  // Has to come after the switch, because cb_choix() may have started the blinking again.
  minut(false);
  cadbt_->raise();
  g1_[size_t(theme)]->setFocus();
}

// Shows every data row again, undoing a filter. The block runs over all columns from row 1 to the
// last one, with a minimum of 1 so that an empty grid doesn't get an end before its start.
void statequipe::effahide() {
  Grille* g = g1_[size_t(themecourant_)];
  g->setReDraw(false);
  g->setBlockMode(true);
  g->setCol(-1);
  g->setCol2(-1);
  g->setRow(1);
  g->setRow2(std::max(1, g->MaxRows()));
  g->setRowHidden(false);
  g->setBlockMode(false);
  g->setReDraw(true);
}

// Empties the zeros of the number cells or writes them back, depending on button 5. Column 1 is
// left alone, as is the last row of theme 2, its total. A non-zero argument leaves the drawing
// off, for a caller that goes on writing and turns it back on itself.
void statequipe::effazero(int gardersansdessin) {
  Grille* g = g1_[size_t(themecourant_)];
  g->setReDraw(false);
  const bool masquer = bar_[5]->isChecked();
  const int dernier = themecourant_ == 2 ? g->MaxRows() - 1 : g->MaxRows();
  for (int r = 1; r <= dernier; ++r)
    for (int c = 2; c <= g->MaxCols(); ++c) {
      g->setCol(c);
      g->setRow(r);
      const int t = g->CellType();
      if (t != typecellule::monetaire && t != typecellule::nombre && t != typecellule::pourcentage) continue;
      const QString x = g->GetText(c, r);
      // The comparison is on the displayed text, with a decimal comma: "0" and "0,00" are emptied,
      // "0,50" stays. On the way back an empty number cell receives "0", even if it was empty
      // before the masking.
      if (masquer && (x == QLatin1String("0") || x == QLatin1String("0,00"))) g->SetText(c, r, QString());
      else if (!masquer && x.isEmpty()) g->SetText(c, r, QStringLiteral("0"));
    }
  if (gardersansdessin == 0) g->setReDraw(true);
}

// Dispatches the bar's numbers to the grid of the current theme.
void statequipe::commande(int n) {
  Grille* g = g1_[size_t(themecourant_)];
  switch (n) {
    case 1:
      g->setFocus();
      configurergrille(g, false);
      break;
    case 3: imprimer(); break;
    case 5: effazero(0); break;
    case 7: trier(); break;
    case 8: basculergrille(*g); break;
    case 10: filtrer(); break;
    case 12: afficheraide(72); break;
    default: break;
  }
}

// Themes 2 and 3 concern one player, whose name replaces the team's in the title. The range of
// days is added for themes 0, 4 and 5, taken from the labels.
void statequipe::imprimer() {
  TextesImpression textes{.titre = formatnompropre(equipe_.nom),
                          .champ = cb2_->item(std::max(0, cb2_->currentRow()))->text()};
  if (themecourant_ == 2 || themecourant_ == 3)
    textes.titre = QStringLiteral(" Statistiques sur ") + formatnompropre(cb_->currentText());
  if (themecourant_ == 0 || themecourant_ == 4 || themecourant_ == 5)
    textes.soustitre = QStringLiteral(" De la journée n° ") + lbl_[0]->text() + QStringLiteral("  à la journée n° ") +
                       lbl_[1]->text();
  imprimergrille(g1_[size_t(themecourant_)], textes);
}

// Filters on the text of the active cell, then counts the rows left visible. RowHidden() answers
// for the row set just before it, so setRow() is needed on each turn.
void statequipe::filtrer() {
  Grille* g = g1_[size_t(themecourant_)];
  QString texte = g->GetText(g->ActiveCol(), g->ActiveRow());
  filtrerlignes(*g, texte, 1);
  int montrees = 0;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setRow(r);
    if (!g->RowHidden()) ++montrees;
  }
  lbb_->setText(QString::number(montrees));
}

void statequipe::trier() {
  Grille* g = g1_[size_t(themecourant_)];
  // In this grid columns 15 to 17 don't belong to the player on the same row, so sorting a
  // selected block is refused with a message.
  if (themecourant_ == 1 && g->IsBlockSelected()) {
    ui::msgbox(QStringLiteral("Vous ne pouvez pas trier une portion de la grille dans ce module car les 3 dernières "
                              "colonnes sont figées."),
               ui::style::Critique, QStringLiteral("Trier"));
    return;
  }
  trigrille(*g, 2);
}

// Escape shows the filtered rows and closes the list if it is open. It returns without calling the
// base class, which sees the other keys.
void statequipe::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    effahide();
    if (impri_->isVisible()) {
      chkl_->setChecked(false);
      afficherliste(false);
    }
    return;
  }
  FenetreGrille<FenetreDialogue>::keyPressEvent(e);
}

// A move received by the window itself means the mouse has left the grid's cells, so the legend of
// the current panel no longer applies.
void statequipe::mouseMoveEvent(QMouseEvent* e) {
  leg_[size_t(themecourant_)]->clear();
  leg_[size_t(themecourant_)]->hide();
  FenetreGrille<FenetreDialogue>::mouseMoveEvent(e);
}

void statequipe::mouseReleaseEvent(QMouseEvent* e) {
  // A release on the background hides the list, as the switch does.
  if (!majctrlstatequipe(e->modifiers()) && impri_->isVisible()) {
    chkl_->setChecked(false);
    afficherliste(false);
  }
  FenetreGrille<FenetreDialogue>::mouseReleaseEvent(e);
}

void statequipe::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  placer();
}

// Lays out the window from top to bottom on each resize and at the end of charger(). Without
// barre_ the widgets haven't been built and there is nothing to place.
void statequipe::placer() {
  if (!barre_) return;
  barre_->setGeometry(0, 0, width(), 32);
  chknj_->move(barre_->width() - chknj_->width() - int(enpixels(100)), (barre_->height() - chknj_->height()) / 2);
  cadbt_->setGeometry(0, 32, width(), 40);
  // QRect::bottom() is the last pixel inside the rectangle, hence the + 1: a band at 32 with a
  // height of 40 gives 72.
  const int haut = cadbt_->geometry().bottom() + 1;
  for (int i = 0; i < 6; ++i) {
    QFrame* c = cad_[size_t(i)];
    // The panel goes past the bottom of the window by 200 twips, about 13 pixels at 96 dpi, and
    // keeps at least 100 pixels in a very low window.
    c->setGeometry(0, haut, width(), std::max(100, height() - haut + int(enpixels(200))));
    centrer(i, 150);
  }
  const int bandeaux[] = {0, 2, 3, 4, 5};
  for (int k = 0; k < 5; ++k) {
    QFrame* b = bas_[size_t(k)];
    const QFrame* c = cad_[size_t(bandeaux[k])];
    // The bands hang from the bottom of their panel. In a panel 400 high, band 0 goes to 400 - 60
    // - 17 = 323 and band 3, 110 high, to 280.
    b->setGeometry(0, c->height() - b->height() - (k == 0 ? 17 : 10), width(), b->height());
  }
  imgraph_[0]->move(bas_[1]->width() - imgraph_[0]->width() - 33, imgraph_[0]->y());
  if (impri_->isVisible()) impri_->move((width() - impri_->width()) / 2, std::max(60, (height() - impri_->height()) / 3));
}

// Positions in the grid are in twips, so pixel sizes are converted first. For a panel of 15000, a
// grid of 9000 and a shift of 150, the left is 6000 / 2 - 150 = 2850; a grid wider than the panel
// starts at 0.
void statequipe::centrer(int i, int decalage) {
  Grille* g = g1_[size_t(i)];
  const QFrame* c = cad_[size_t(i)];
  g->setTop(400);
  g->setLeft(std::max(0.0, (entwips(c->width()) - g->Width()) / 2 - decalage));
  // Space kept free under the grid: the band's height plus 400, or a fixed 600 on panel 1, which
  // has no band. At 96 dpi a band of 60 pixels is 900 twips, which gives 1300. Panel 1 must be
  // tested first, as i - 1 would take the band of panel 0.
  const int bas = i == 1 ? 600 : int(entwips(bas_[size_t(i == 0 ? 0 : i - 1)]->height())) + 400;
  ajusterlignes(*g, int(entwips(c->height())), bas, 0);
  if (i == 4) ajustercolonnes(*g, int(entwips(c->width())), 800);
}
