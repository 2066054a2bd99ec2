/*
 * Drives the window that lists goals one per row: it builds the toolbar, labels and grid, loads
 * the first team and routes toolbar, keyboard and mouse events. Construction runs in a fixed
 * order, controls first, then textures and size, then charger, which ticks the current team and
 * has the grid filled. From then on commande dispatches the toolbar numbers, and centrageg refits
 * the grid after a size change. Layout changes set a modified mark, which a successful save
 * clears. The doubles view is kept apart through modedoubles_, so that its layout is neither saved
 * nor asked about.
 */
#include "scorers/stabut.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolBar>

#include "championships/balayage.h"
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
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"

namespace {

constexpr int zonestabut = 121;
const QString fichierstabut = QStringLiteral("Stats_But.V07");

// The first number is the index in bar_, which has 28 slots, and the case in commande; the gaps
// are numbers without a button. Buttons 10 and 21 carry the extra true, and commande reads their
// checked state.
const BoutonBarre boutonsstabut[] = {
    {1, QStyle::SP_TitleBarShadeButton, ""},
    {2, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {3, QStyle::SP_DialogResetButton, "Annuler"},
    {4, QStyle::SP_DialogDiscardButton, "Afficher la grille par défaut "},
    {6, QStyle::SP_FileDialogContentsView, "Configuration de la grille"},
    {8, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {10, QStyle::SP_ToolBarVerticalExtensionButton, "Separation des rubriques", true},
    {12, QStyle::SP_ArrowDown, "Tris sur les en têtes de colonnes"},
    {13, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
    {15, QStyle::SP_FileDialogStart, "Filtre"},
    {17, QStyle::SP_FileDialogInfoView, "Recherches (colonnes \"J\" ou Mn\") "},
    {19, QStyle::SP_FileIcon, "Statistiques"},
    {21, QStyle::SP_DialogYesButton, "Doublés, triplés...", true},
    {23, QStyle::SP_DialogNoButton, "Masque les lignes vides dans la colonne active"},
    {25, QStyle::SP_ToolBarHorizontalExtensionButton, "Ajuste les colonnes au texte "},
    {27, QStyle::SP_DialogHelpButton, "Aide"},
};

const char* const entetesstabut[] = {"Buteurs", "J", "Mn", "Nature", "Origine", "Matchs contre...", "T",
                                     "Passeurs", "Equipes", "Championnats"};
// Eight tips for ten columns: Equipes and Championnats have none, so g1_MouseMove must stop at
// column 8.
const char* const bullesstabut[] = {"Noms des buteurs",
                                    "Numéros des journées",
                                    "Minutes des buts marqués",
                                    "Nature des buts marqués",
                                    "Origine des buts marqués",
                                    "Adversaires",
                                    "Terrain (E = Extérieur, D = Domicile, N = Neutre)",
                                    "Noms des passeurs (éventuellement)"};

}  // namespace

// construire must run before the grid and panels are handed on, as their pointers are null until
// then.
stabut::stabut() : FenetreGrille<FenetreDialogue>(QStringLiteral("stabut")) {
  setModal(false);
  setSizeGripEnabled(true);
  setWindowTitle(QStringLiteral("Statistiques sur les buteurs"));
  setMouseTracking(true);
  construire();
  // The qualified name reaches the base class's method; stabut's own grille() accessor hides it.
  FenetreGrille::grille(g1_);
  zonetexture(this, zonestabut, 1);
  zonetexture(cad_, 123);
  zonetexture(leq_, 158);
  zonetexture(listeq_, 161);
  // Escape closes the panels, not the window.
  echapferme(false);
  // Sized before charger, so width() and height() already give 1000 and 680 if the first fill fits
  // the grid to the window.
  resize(1000, 680);
  souspiege(QStringLiteral("\"Form_Load\" de stabut"), [this] { charger(); });
  // The door showed the wait window: it goes once the first build is done.
  fermerattente();
}

stabut::~stabut() = default;

// The interface passes a panel index, but this window has a single panel, so the index is ignored.
QWidget& stabut::cad(int) { return *cad_; }

void stabut::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setIconSize(QSize(20, 20));
  remplirbarre(barre_, boutonsstabut, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de stabut"), [&] { commande(n); });
  });
  // Button 1 stays in the bar without an icon and disabled; commande has no case for it.
  bar_[1]->setIcon(QIcon());
  bar_[1]->setEnabled(false);

  bte_ = new BoutonImage(QStringLiteral("Equipes"), this);
  bte_->setObjectName(QStringLiteral("bte"));
  bte_->setFrameShape(QFrame::Panel);
  bte_->setAlignment(Qt::AlignCenter);
  bte_->setGeometry(10, 40, 80, 24);
  nb_ = new QLabel(QStringLiteral("0"), this);
  nb_->setObjectName(QStringLiteral("nb"));
  nb_->setToolTip(QStringLiteral("Nombre d'occurrences trouvées "));
  nb_->setGeometry(100, 42, 60, 20);
  QFont gras = nb_->font();
  gras.setBold(true);
  nb_->setFont(gras);
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setGeometry(170, 42, 420, 20);
  dbl_ = new QLabel(this);
  dbl_->setObjectName(QStringLiteral("dbl"));
  dbl_->setFont(gras);
  // Only the size is set here. resizeEvent gives the position, which depends on the window's
  // height.
  dbl_->resize(700, 20);

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(10);
  // There are no rows until a team's goals are loaded; the column settings below address row -1,
  // the whole column.
  g1_->setMaxRows(0);
  const double largeurs[] = {2000, 450, 500, 1500, 1700, 2000, 350, 2000, 1800, 2000};
  for (int c = 1; c <= 10; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetesstabut[c - 1]));
    g1_->setColWidth(c, largeurs[c - 1]);
    g1_->setCol(c);
    g1_->setRow(-1);
    if (c == 2 || c == 3) {
      g1_->setCellType(typecellule::entier);
      g1_->setTypeHAlign(alignement::centre);
    }
  }
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setRowHeight(-1, 285);
  g1_->setAutoSize(true);  // sized to its visible rows and columns
  // 1050 twips is 70 pixels at 15 to the pixel, just below the team button, which ends at 40 + 24
  // = 64.
  g1_->setTop(1050);

  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de stabut"), [&] { modifierentete(*g1_, col, row); });
  });
  activerdeplacement(*g1_);
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de stabut"), [&] { g1_MouseMove(x, y); });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    souspiege(QStringLiteral("\"g1_KeyDown\" de stabut"), [&] { g1_KeyDown(code, etat); });
  });
  // Shared by both signals: resizing a column or a row counts as a change to the layout.
  const auto modifiee = [this] { marquergrille(true); };
  connect(g1_, &Grille::ColWidthChange, this, modifiee);
  connect(g1_, &Grille::RowHeightChange, this, modifiee);
  // Keeps the search panel's caption on the column being entered. It is left alone while the panel
  // is hidden or when the move does not end on a data cell.
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int newcol, int newrow, bool&) {
    if (rechf_->isVisible() && newcol > 0 && newrow > 0)
      opp_[0]->setText(QStringLiteral("Dans la colonne n° ") + QString::number(newcol));
  });
  connect(bte_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"bte_MouseUp\" de stabut"), [&] { bte_Click(); });
  });
  // The constructor uses cad_, leq_ and listeq_ as soon as construire returns, so the panels have
  // to be made here.
  construirepanneaux();
}

// The team list must be filled before the current team can be ticked, and the tick must be in
// place before eqchamp fills the grid.
void stabut::charger() {
  Globales& g = G();
  deveniractive();
  dossierclub_ = balayage::dossierdeschampionnats();
  for (QLabel* b : boug_) chargericone(2, b, QStringLiteral("Main.ico"));
  // The casts give the braced list one element type; a range-for over mixed pointer types would
  // not compile.
  for (QWidget* w : {static_cast<QWidget*>(btt_[0]), static_cast<QWidget*>(btt_[1]), static_cast<QWidget*>(btt_[2]),
                     static_cast<QWidget*>(bte_), static_cast<QWidget*>(lbleg_), static_cast<QWidget*>(hlp_[0]),
                     static_cast<QWidget*>(hlp_[1]), static_cast<QWidget*>(leq_)})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  // The team is copied into the window's own fields, so printing uses equipe_ and does not depend
  // on later changes to g.nomequipe.
  equipeinitiale_ = g.nomequipe;
  equipe_ = g.nomequipe;
  listerequipes();
  for (int i = 0; i < leq_->count(); ++i)
    if (leq_->item(i)->text().compare(g.nomequipe.trimmed(), Qt::CaseInsensitive) == 0) {
      // The first name that matches, ignoring case, is ticked and made current. If none matches,
      // the list stays without a tick from here.
      leq_->item(i)->setCheckState(Qt::Checked);
      leq_->setCurrentRow(i);
      break;
    }
  chargergrilles();
  // Done after chargergrilles, so column 10 is hidden whatever that call sets.
  g1_->setCol(10);
  g1_->setColHidden(true);
  eqchamp();
  tx_[0]->setText(QStringLiteral("1"));
  // Comes last to drop any modified mark left by the loading itself, which is not a change made by
  // the user.
  marquergrille(false);
}

// The grid is moved to the left edge, its columns and rows are fitted to the window, and its width
// is read only then, since the fit can change it. With 15000 twips of window and 11000 of grid,
// the left edge lands at (15000 - 11000) / 2 = 2000.
void stabut::centrageg() {
  Grille& g1 = *g1_;
  g1.setLeft(0);
  ajustercolonnes(g1, int(entwips(width())), 100);
  ajusterlignes(g1, int(entwips(height())), 500, 0);
  g1.setLeft((entwips(width()) - g1.Width()) / 2);
}

void stabut::commande(int n) {
  switch (n) {
    case 2:
      // The doubles view has a layout of its own; saving it would replace the user's in the file.
      if (modedoubles_) return;
      g1_->setUserColAction(0);
      {
        QString raison;
        // The modified mark is cleared only when the save succeeds, so after a failure the change
        // still counts as unsaved.
        if (!fichiergrille::enregistrer(*g1_, chemingrille(fichierstabut), &raison))
          ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\n") + raison,
                     ui::style::Exclamation, QStringLiteral("BRALO-II"));
        else
          marquergrille(false);
      }
      break;
    case 3: annuler(); break;
    case 4: grilledefaut(*this, fichierstabut); break;
    case 6: {
      // While the goal kinds panel is open, its grid is the one configured instead of the main
      // one.
      Grille* cible = cad_->isVisible() ? ls_ : g1_;
      cible->setFocus();
      configurergrille(cible, true);
      break;
    }
    case 8: imprimer(); break;
    case 10: separation(bar_[10]->isChecked()); break;
    case 12: trigrille(*g1_, 2); break;
    case 13: basculergrille(*g1_); break;
    case 15: {
      g1_->setReDraw(false);
      // The active cell supplies both the column and the text to filter on. Its text is copied
      // before filtre changes the rows.
      const QString texte = g1_->GetText(g1_->ActiveCol(), g1_->ActiveRow()).trimmed();
      filtre(g1_->ActiveCol(), texte);
      g1_->setReDraw(true);
      break;
    }
    case 17:
      opp_[0]->setText(QStringLiteral("Dans la colonne n° ") + QString::number(g1_->ActiveCol()));
      rechf_->show();
      rechf_->raise();
      // The text field takes the focus only if the third search choice is the one selected.
      if (opr_[2]->isChecked()) txr_->setFocus();
      break;
    case 19: {
      deveniractive();
      int colonne = 4;
      statsgenresbuts(colonne);
      break;
    }
    case 21: doubles(bar_[21]->isChecked()); break;
    case 23: masquer(); break;
    case 25: ajustercolonnestexte(); break;
    case 27: afficheraide(23); break;
    default: break;
  }
}

void stabut::imprimer() {
  imprimergrille(g1_, {.titre = QStringLiteral("Statistiques sur les buteurs"), .champ = formatnompropre(equipe_)});
}

// Each column gets the width of its longest text plus a margin of 100, so a text of 1400 gives
// 1500. centrageg then runs after each change and may refit the columns to the window.
void stabut::ajustercolonnestexte() {
  for (int c = 1; c <= g1_->MaxCols(); ++c) {
    g1_->setColWidth(c, g1_->MaxTextColWidth(c) + 100);
    centrageg();
  }
}

// Code 46 acts only with no modifier and marks the grid as modified, since cell contents are lost.
// P and S need exactly Ctrl and Shift together, and the letter is passed on to sautdepage.
void stabut::g1_KeyDown(int& code, int etat) {
  if (code == 46 && etat == 0) {
    g1_->ClearSelectedCells();
    marquergrille(true);
  } else if (etat == (clavier::ctrl | clavier::maj) && (code == 'P' || code == 'S')) {
    sautdepage(*g1_, code);
  }
}

void stabut::g1_MouseMove(double x, double y) {
  // A zero setting turns the tips off.
  if (!G().enrpara[4].versentier()) return;
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  if (col >= 1 && col <= 8) infobulle(leg_, QString::fromUtf8(bullesstabut[col - 1]), enpixels(int64_t(x)), g1_);
}

void stabut::activation() {
  souspiege(QStringLiteral("\"Form_Activate\" de stabut"), [this] {
    optionsfeuille(*g1_);
    // Runs at each activation but writes only when the layout file is absent, so a file the user
    // saved is never replaced here.
    if (!QFileInfo::exists(chemingrille(fichierstabut))) fichiergrille::enregistrer(*g1_, chemingrille(fichierstabut));
  });
}

// The layout of the doubles view is not the user's: no question for it.
void stabut::fermeture() {
  // Clearing the mark is enough, because the question on closing depends on it.
  if (modedoubles_) marquergrille(false);
}

void stabut::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    // Same fit as in centrageg, but with 1 as the last argument instead of 0, and without moving
    // the grid sideways.
    souspiege(QStringLiteral("\"Form_KeyDown\" de stabut"),
              [this] { ajusterlignes(*g1_, int(entwips(height())), 500, 1); });
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    // Returning without calling the base class keeps Escape from reaching the dialog's own
    // handling, which would close it. Hiding a panel that is already hidden has no effect.
    for (QFrame* p : {listeq_, rechf_, cad_}) p->hide();
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void stabut::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  souspiege(QStringLiteral("\"Form_Resize\" de stabut"), [this] {
    appliquertexture(this, zonestabut);
    barre_->setGeometry(0, 0, width(), 36);
    // Keeps the label 7 pixels above the bottom edge: at a height of 680, 680 - 20 - 7 = 653.
    dbl_->move(10, height() - dbl_->height() - 7);
    // Runs after the toolbar and the label are placed, and uses the new window size for both the
    // fit and the centring.
    centrageg();
  });
}

void stabut::mouseMoveEvent(QMouseEvent* e) {
  // The event reaches the window when the pointer is outside the grid, so the column tip no longer
  // applies.
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}
