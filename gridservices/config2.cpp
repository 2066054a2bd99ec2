/*
 * Runs the settings dialog of one grid, held in grille_ from loading until the dialog closes or
 * the grid is destroyed. The constructor builds the six pages, wires the controls and picks the
 * grid; each activation then calls activer, which copies the grid's state into the controls while
 * enlecture_ blocks a second read. The zone chooser decides whether changes aim at the selected
 * cells, the header rows or the left columns, and entete turns the selection into header
 * coordinates. Closing stores the position in record 1 and lets go of both grille_ and
 * G().grilleactive.
 */
#include "gridservices/config2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/config2_outils.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

constexpr int slotpage = 13, slothaut = 66, slotgauche = 67;

// A slot of parameters record 1 as a whole number, 0 when it holds none.
int slotconfig2(int slot) {
  bool ok = false;
  const double v = G().enrpara[slot].versreel(&ok);
  return ok ? grilles::entier16(v) : 0;
}

// The grid to configure: the focused grid of the window in front.
Grille* grilledevant() {
  QWidget* devant = G().feuilleactive;
  if (!devant) devant = QApplication::activeWindow();
  // focusWidget also answers for a window that is not active: it gives the child that would get
  // the focus back, so the grid is found even when another window has the keyboard.
  return devant ? Grille::de(devant->focusWidget()) : nullptr;
}

}  // namespace

config2::config2(QWidget* parent) : FenetreDialogue(QStringLiteral("config2"), parent) {
  fenetreoutil();
  setWindowTitle(QStringLiteral("Configuration des grilles"));
  setModal(false);
  // Above the others from its first show: a change of the flag once shown costs the window its focus.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowStaysOnTopHint);

  auto* plan = new QHBoxLayout(this);
  auto* gauche = new QVBoxLayout;
  tab1_ = new QTabBar;
  tab1_->setObjectName(QStringLiteral("tab1"));
  for (const char* t : {" Général  ", " Bordures,colonnes,couleurs  ", " Type des cellules  ", " Divers  ",
                        "Import/Export (Html, Xls...)", "  Tris  "})
    tab1_->addTab(QString::fromUtf8(t));
  tab1_->setExpanding(false);
  tab1_->setElideMode(Qt::ElideNone);
  tab1_->setUsesScrollButtons(false);
  cach_ = new QStackedWidget;
  cach_->setObjectName(QStringLiteral("cach"));
  // The pages are added in the order of the tabs, because currentChanged hands the tab's index
  // straight to the stack.
  cach_->addWidget(construirepage1());
  cach_->addWidget(construirepage2());
  cach_->addWidget(construirepage3());
  cach_->addWidget(construirepage4());
  cach_->addWidget(construirepage5());
  cach_->addWidget(construirepage6());
  gauche->addWidget(tab1_);
  gauche->addWidget(cach_);
  plan->addLayout(gauche);

  // The right-hand toolbar.
  auto* barre = new QVBoxLayout;
  const std::array<std::pair<int, const char*>, 3> outils{{{0, " Quitter  "}, {1, "Aide  "}, {2, " Activer les attibuts concernant la grille active "}}};
  for (const auto& [i, bulle] : outils) {
    bt_[size_t(i)] = imagesconfig2::bouton(QStringLiteral("bt%1").arg(i), QString::fromUtf8(bulle),
                                           imagesconfig2::outil(i));
    barre->addWidget(bt_[size_t(i)]);
  }
  barre->addStretch();
  plan->addLayout(barre);
  connect(bt_[0], &BoutonImage::appuye, this, [this] { chargericone(0, bt_[0], QStringLiteral("Portouv.ico")); });
  connect(bt_[0], &BoutonImage::relache, this, [this] { close(); });
  connect(bt_[1], &BoutonImage::relache, this, [] { afficheraide(76); });
  // Settled: this button reads the grid again.
  connect(bt_[2], &BoutonImage::relache, this, [this] { agir("\"bt_MouseUp\" de config2.", [this] { activer(); }); });
  for (int i : {3, 4, 5}) {
    connect(bt_[size_t(i)], &BoutonImage::relache, this, [i] { afficheraide(i == 3 ? 203 : i == 4 ? 186 : 68); });
  }
  connect(tab1_, &QTabBar::tabBarClicked, this, [this](int) {
    // Queued because tab1_Click reads currentIndex, which is settled only once the bar has dealt
    // with the press.
    QMetaObject::invokeMethod(this, [this] { souspiege(QStringLiteral("\"tab1_Click\" de config2."), [this] { tab1_Click(); }); },
                              Qt::QueuedConnection);
  });
  // This shows the page for a change made from the keyboard too; only a click goes on to store it.
  connect(tab1_, &QTabBar::currentChanged, cach_, &QStackedWidget::setCurrentIndex);

  // The zone chooser.
  for (QWidget* w : {static_cast<QWidget*>(choix_), static_cast<QWidget*>(lab_[0]), static_cast<QWidget*>(lab_[1])})
    connect(static_cast<BoutonImage*>(w), &BoutonImage::relache, this,
            [this] { agir("\"choix_MouseUp\" de config2.", [this] { inscrchoix(); }); });
  connect(chkret_, &QCheckBox::clicked, this, [this] { agir("\"chkret_MouseUp\" de config2.", [this] { chkret_MouseUp(); }); });

  // Loading.
  souspiege(QStringLiteral("\"Load\" de config2."), [this] {
    chargericone(0, choix_, QStringLiteral("grille2.ico"));
    for (QWidget* w : findChildren<BoutonImage*>()) chargericone(2, w, QStringLiteral("H_arrow.cur"));
    lireparametres();
    int64_t x = slotconfig2(slotgauche), y = slotconfig2(slothaut);
    twipsenpixels(x, y);
    // Two empty slots read as 0 and 0, and the window then keeps the place it is given by default.
    if (x > 0 || y > 0) move(int(x), int(y));
    // Pages are stored from 1 and tabs counted from 0. An empty slot reads as 0 and is raised to
    // page 1.
    const int page = std::clamp(slotconfig2(slotpage), 1, 6);
    tab1_->setCurrentIndex(page - 1);
    cach_->setCurrentIndex(page - 1);
    if (Grille* g = grilledevant()) G().grilleactive = g;
    else ui::msgbox(QStringLiteral("Sélectionnez la grille à modifier svp"), ui::style::OK);
    // When no focused grid was found, this takes whatever G().grilleactive already held, possibly
    // null; activation then closes the dialog.
    grille_ = G().grilleactive;
    // Without this, grille_ would point to a dead grid once its window is gone.
    if (grille_) connect(grille_, &QObject::destroyed, this, [this] { grilleperdue(); });
    ecran::marquer(G().numecran, false);
  });
  // Done last, when the children exist: a widget added later would miss Esc and the handling of
  // the text boxes.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

config2::~config2() { liberer(); }

void config2::activation() {
  // An activation that arrives while activer is still reading is ignored.
  if (enlecture_) return;
  if (!grille_) {
    // Nothing to read: the message was shown at load.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  souspiege(QStringLiteral("\"Activate\" de config2."), [this] {
    activer();
    if (grille_) grille_->update();
  });
}

bool config2::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate && grille_) {
    // Losing the front ends the grid's block mode; on the next activation activer calls
    // selectionbloc for the zone again.
    grille_->setBlockMode(false);
    grille_->update();
  }
  return FenetreDialogue::event(e);
}

bool config2::eventFilter(QObject* o, QEvent* e) {
  // Esc anywhere in the dialog closes it.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  auto* boite = qobject_cast<QLineEdit*>(o);
  if (!boite) return FenetreDialogue::eventFilter(o, e);
  const bool entree = e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                                        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
  const bool dimension = boite == txl_ || boite == txh_;
  if (boite == txtour_[0] || boite == txtour_[1] || dimension || std::find(txlt_.begin(), txlt_.end(), boite) != txlt_.end())
    entreeDansBoite(o, e);
  // Enter moves between the two header count boxes and is consumed here. The box being left still
  // gets its exit handling: setFocus sends it a focus-out event, which comes back through this
  // filter and reaches sortieDeBoite.
  if (entree && (boite == txtour_[0] || boite == txtour_[1])) {
    (boite == txtour_[0] ? txtour_[1] : txtour_[0])->setFocus();
    return true;
  }
  if (entree && boite == txlt_[0]) {
    chkml_->setFocus();
    return true;
  }
  // Unlike the cases above, Enter is not consumed for the two size boxes: the event goes on to
  // sortieDeBoite and the base filter.
  if (entree && dimension) (boite == txl_ ? txh_ : txl_)->setFocus();
  if (boite == txtour_[0] || boite == txtour_[1]) {
    const int i = boite == txtour_[0] ? 0 : 1;
    sortieDeBoite(o, e, [this, i] { agir("\"TxTour_LostFocus\" de config2.", [this, i] { TxTour_LostFocus(i); }); });
  } else if (boite == txl_) {
    sortieDeBoite(o, e, [this] { agir("\"txl_LostFocus\" de config2.", [this] { txl_LostFocus(); }); });
  } else if (boite == txh_) {
    sortieDeBoite(o, e, [this] { agir("\"txh_LostFocus\" de config2.", [this] { txh_LostFocus(); }); });
  }
  return FenetreDialogue::eventFilter(o, e);
}

void config2::fermeture() {
  // Closed from the front, it gives the keys back to the grid's window, once gone from the screen
  // (a window it held modal takes no focus before).
  if (grille_ && QApplication::activeWindow() == this) {
    QWidget* w = grille_->window();
    // The grid's window is the context of the queued call, so the call is dropped if that window
    // is destroyed first.
    QMetaObject::invokeMethod(w, [w] { if (w->isVisible()) w->activateWindow(); }, Qt::QueuedConnection);
  }
  souspiege(QStringLiteral("\"Unload\" de config2."), [this] {
    int64_t x = pos().x(), y = pos().y();
    // Kept in twips; the constructor converts back to pixels before moving the window.
    pixelsentwips(x, y);
    modifierenrpara([&](ParaRec& r1) {
      r1[slothaut] = Valeur::simple(float(y));
      r1[slotgauche] = Valeur::simple(float(x));
    });
  });
  // Comes last, since the focus hand-over above still needs grille_.
  liberer();
}

void config2::liberer() {
  // Once: the destructor comes after the closing.
  if (!grille_) return;
  grille_->setBlockMode(false);
  grille_->update();
  grille_ = nullptr;
  // Cleared along with grille_, because other windows, the print preview among them, take their
  // grid from this pointer.
  G().grilleactive = nullptr;
}

void config2::grilleperdue() {
  // Its window closed: the dialog has nothing left to work on.
  grille_ = nullptr;
  // The grid is not touched as in liberer: destroyed is emitted from QObject's destructor, when
  // the grid's own part is already gone. With grille_ null, the closing that follows skips it as
  // well.
  G().grilleactive = nullptr;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void config2::tab1_Click() {
  // The tab at index 2 is page 3, in the slot as on the stack's side plus one.
  const int n = tab1_->currentIndex() + 1;
  lireparametres();
  // The parameters have just been read again, so the comparison is with the stored page and an
  // unchanged one costs no write.
  if (n == slotconfig2(slotpage)) return;
  cach_->setCurrentIndex(n - 1);
  // The page clicked shows even when it cannot be stored (said).
  modifierparametres(1, [n](ParaRec& r1) { r1[slotpage] = Valeur::entier(int16_t(n)); });
}

void config2::chkret_MouseUp() {
  grille_->setRetainSelBlock(chkret_->isChecked());
  grilles::marquerModifiee();
}

// Selects the zone, then converts it when it is a header zone. Zone 0, the selected cells, needs
// no conversion; false means that the selection starts outside the headers and cannot be targeted.
bool config2::cible(int16_t shift) {
  selectionbloc(zonecible_);
  return zonecible_ <= 0 || entete(shift);
}

void config2::inscrchoix() {
  // Cycles 0, 1, 2 and back to 0, with the pictures grille2, grille3 and grille4 in step.
  zonecible_ = int16_t(zonecible_ >= 2 ? 0 : zonecible_ + 1);
  chargericone(0, choix_, QStringLiteral("grille%1.ico").arg(zonecible_ + 2));
  lab_[0]->setText(zonecible_ == 0   ? QStringLiteral("La zone sélectionnée")
                   : zonecible_ == 1 ? QStringLiteral("Ligne d'en tête") + CRLF + QStringLiteral("(Voir aide)")
                                     : QStringLiteral("Colonne de gauche") + CRLF + QStringLiteral("(Voir aide)"));
  selectionbloc(zonecible_);
}

// Turns the current selection into header coordinates, rows for zone 1, columns for zone 2, both
// when shift is 2. The end is first cut to the header count: with 2 header rows and rows 1 to 5
// selected, r2 becomes 2, and the grid gets rows -1000 to -999 (1 - 1001 and 2 - 1001).
bool config2::entete(int16_t& shift) {
  Grille& g = *grille_;
  const bool lignes = shift == 2 || zonecible_ == 1, colonnes = shift == 2 || zonecible_ == 2;
  int c1 = g.Col(), r1 = g.Row(), c2 = g.Col2(), r2 = g.Row2();
  if (g.IsBlockSelected()) g.GetSelection(0, c1, r1, c2, r2);
  // Both tests come before the first setter, so a refusal leaves the grid's coordinates as they
  // were.
  if (lignes && r1 > g.ColHeaderRows()) return false;
  if (colonnes && c1 > g.RowHeaderCols()) return false;
  r2 = std::min(r2, g.ColHeaderRows());
  c2 = std::min(c2, g.RowHeaderCols());
  if (lignes) {
    g.setRow(r1 - 1001);
    g.setRow2(r2 - 1001);
  }
  if (colonnes) {
    g.setCol(c1 - 1001);
    g.setCol2(c2 - 1001);
  }
  return true;
}

void config2::activer() {
  if (!grille_ || enlecture_) return;
  Grille& g = *grille_;
  if (g.MaxRows() <= 0) {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  enlecture_ = true;
  // The destructor lowers the flag however the function ends, by an exception too; left raised, it
  // would stop later activations from reading the grid.
  struct Fin {
    config2* f;
    ~Fin() { f->enlecture_ = false; }
  } fin{this};
  if (!(windowFlags() & Qt::WindowStaysOnTopHint)) premierplan(this, -1);
  // Holds the drawing during the read; setReDraw(true) near the end gives it back.
  g.setReDraw(false);
  remplirtris();
  // Set before the reads, because the cell span and the window title below use the grid's current
  // Row and Col.
  selectionbloc(zonecible_);
  // 5: header counts, Enter and TAB.
  txtour_[0]->setText(QString::number(g.ColHeaderRows()));
  txtour_[1]->setText(QString::number(g.RowHeaderCols()));
  // Actions 0, 2 and 5 match the three options in order; another value matches none and is passed
  // as -1.
  cocheroption(ope_, g.EditEnterAction() == 0 ? 0 : g.EditEnterAction() == 2 ? 1 : g.EditEnterAction() == 5 ? 2 : -1);
  chkcol_[5]->setChecked(g.ProcessTab());
  // 6: formulas; 7: selection kept.
  liretypes(6);
  chkret_->setChecked(g.RetainSelBlock());
  // 8: frozen and visible, text case, alignments, switches, headers, scroll bars, lines, sizes.
  const std::array<std::pair<QScrollBar*, int>, 4> barres{
      {{lignf_, g.RowsFrozen()}, {colf_, g.ColsFrozen()}, {lvisi_, g.VisibleRows()}, {cvisi_, g.VisibleCols()}}};
  const std::array<QLabel*, 4> chiffres{nbl_, nbc_, lvis_, cvis_};
  for (size_t k = 0; k < barres.size(); ++k) {
    barres[k].first->setValue(barres[k].second);
    // Read back from the scroll bar, which limits a value to its range, so the figure agrees with
    // the bar even when the grid's count lies beyond it.
    chiffres[k]->setText(QString::number(barres[k].first->value()));
  }
  liretypes(8);
  cocheroption(btco_, g.TypeHAlign());
  cocheroption(btcov_, g.TypeVAlign());
  int ac, ar, nc, nr;
  chkcol_[0]->setChecked(g.GetCellSpan(g.Col(), g.Row(), ac, ar, nc, nr));
  chkcol_[1]->setChecked(g.UserColAction() == 1);
  chkcol_[2]->setChecked(g.ColMerge() == 1);
  chkcol_[3]->setChecked(!g.CellNote().isEmpty());
  chkcol_[4]->setChecked(g.AllowDragDrop());
  chkcol_[6]->setChecked(g.UserResize() == 3);
  lg_->setChecked(g.RowHeadersShow());
  lh_->setChecked(g.ColHeadersShow());
  const int s = g.ScrollBars();
  // Bit 1 stands for the horizontal bar and bit 2 for the vertical one, so 3 ticks both. A value
  // outside 0..3 leaves the boxes as they were.
  if (s >= 0 && s <= 3) {
    scrollh_->setChecked(s & 1);
    scrollv_->setChecked(s & 2);
  }
  scrv_->setChecked(g.ScrollBarExtMode());
  chkgr_[0]->setChecked(g.GridShowHoriz());
  chkgr_[1]->setChecked(g.GridShowVert());
  chkgr_[2]->setChecked(g.GridSolid());
  txl_->setText(imagesconfig2::textetaille(locale(), g.ColWidth(g.ActiveCol())));
  txh_->setText(imagesconfig2::textetaille(locale(), g.RowHeight(g.ActiveRow())));
  auto_->setChecked(g.AutoSize());
  // 9 to 11: type, lock and borders, type options.
  liretypes(9);
  verrou_->setChecked(g.Lock());
  lirebordures();
  liretypes(11);
  // 12: row colours, selection colour, overflow.
  const std::array<uint32_t, 4> c = g.OddEvenRowColor();
  for (size_t k = 0; k < 4; ++k) imagesconfig2::colorer(opc_[k], c[k]);
  imagesconfig2::colorer(opc_[4], g.SelBackColor());
  depass_->setChecked(g.AllowCellOverflow());
  g.setReDraw(true);
  setWindowTitle(QStringLiteral("Coordonnées :   R%1C%2   -   R%3C%4").arg(g.Row()).arg(g.Col()).arg(g.Row2()).arg(g.Col2()));
  // Raised only when the read has gone through to the end.
  grillelue_ = true;
  voirscroll();
}

Grille* config2::grille() const { return grille_; }
