/*
 * Builds the preview window: a bar with the zoom list and buttons over an ApercuGrille attached to
 * the active grid. The constructor applies the stored zoom through choix, the same path a choice
 * in the list takes, and choix hands the entry to GetZoom. The view reports page changes back to
 * legende, and printing takes its pages and settings from the view. apercevoir wraps the window's
 * whole life, from a clean start to its unloading.
 */
#include "gridservices/apercu.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QStyle>
#include <QCheckBox>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textures.h"
#include "gridservices/imprit.h"
#include "platform/grille/apercugrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libelleapercu = QStringLiteral("\"apercu\" de apercu.");
constexpr int16_t zonebarre = 27;
constexpr int slotzoom = 48;
// The whole division gives 23.
constexpr int droitebouton = 350 / 15;  // the help button's distance from the right end, in pixels

// type goes to the view as it is. valeur counts only for type 2, as a percentage, and travers and
// bas only for type 5, as pages across and down.
struct Entree {
  const char* texte;
  int type, valeur, travers, bas;
};
// Slot 48 stores the position in this table, and the list is filled in the same order: an entry
// inserted in the middle would change the meaning of zooms already saved. "4 Pages" is 2 across by
// 2 down, "6 Pages" 3 by 2.
constexpr std::array<Entree, 14> entrees{{{"200%", 2, 200, 1, 1},
                                          {"150%", 2, 150, 1, 1},
                                          {"100%", 2, 100, 1, 1},
                                          {"75%", 2, 75, 1, 1},
                                          {"50%", 2, 50, 1, 1},
                                          {"25%", 2, 25, 1, 1},
                                          {"10%", 2, 10, 1, 1},
                                          {"Largeur de la Page", 3, 0, 1, 1},
                                          {"Hauteur de la page", 4, 0, 1, 1},
                                          {"La Page courante", 0, 0, 1, 1},
                                          {"2 Pages", 5, 0, 2, 1},
                                          {"3 Pages", 5, 0, 3, 1},
                                          {"4 Pages", 5, 0, 2, 2},
                                          {"6 Pages", 5, 0, 3, 2}}};

}  // namespace

apercu::apercu(QWidget* parent) : FenetreDialogue(QStringLiteral("apercu"), parent) {
  setWindowTitle(QStringLiteral("Apercu avant impression"));
  setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  resize(900, 700);
  deveniractive();

  bar_ = new QFrame(this);
  bar_->setObjectName(QStringLiteral("bar"));
  bar_->setFrameShape(QFrame::StyledPanel);
  bar_->setAutoFillBackground(true);
  bar_->setFixedHeight(46);
  zonetexture(bar_, zonebarre);
  auto* h = new QHBoxLayout(bar_);
  label1_ = new QLabel(QStringLiteral("Zoom"));
  combo1_ = new QComboBox;
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setEditable(false);
  combo1_->setMinimumWidth(160);
  QStyle* st = style();
  const std::array<QStyle::StandardPixmap, 4> images{QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogContentsView,
                                                     QStyle::SP_DialogHelpButton, QStyle::SP_ComputerIcon};
  const QStringList bulles{QStringLiteral("Imprimer"), QStringLiteral("Zoom"), QStringLiteral("Aide"),
                           QStringLiteral("Configuration de l'imprimante")};
  for (int i = 0; i < 4; ++i) {
    auto* b = new BoutonImage(bar_);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setPixmap(st->standardIcon(images[size_t(i)]).pixmap(28, 28));
    b->setToolTip(bulles[i]);
    b->setFixedSize(32, 32);
    bt_[size_t(i)] = b;
  }
  lb_ = new QLabel;
  lb_->setObjectName(QStringLiteral("lb"));
  h->addWidget(label1_);
  h->addWidget(combo1_);
  h->addSpacing(12);
  // The bar shows buttons 0, 3, 1 in this order, but the indexes stay those of images, bulles and
  // the connections below.
  h->addWidget(bt_[0]);
  h->addWidget(bt_[3]);
  h->addWidget(bt_[1]);
  h->addSpacing(12);
  h->addWidget(lb_);
  h->addStretch();
  h->addSpacing(32 + droitebouton);  // bt(2) is placed by hand at the right end
  vimpr_ = new ApercuGrille(this);
  vimpr_->setObjectName(QStringLiteral("vimpr"));

  // Loading.
  if (Grille* g = G().grilleactive) vimpr_->attacher(*g, impression::papier(impression::imprimante(), g->reglagesImpression().orientation));
  for (BoutonImage* b : bt_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  for (const Entree& e : entrees) combo1_->addItem(QString::fromUtf8(e.texte));
  // A read that is cut short leaves 0, the first entry.
  int16_t stocke = 0;
  souspiege(libelleapercu, [&stocke] { stocke = int16_t(enregistrementparametres(3)[slotzoom].versentier()); });
  // A stored entry that the list does not hold opens it on its first entry, like an empty slot.
  if (stocke < 0 || stocke >= int16_t(entrees.size())) stocke = 0;
  combo1_->setCurrentIndex(stocke);
  // Called by hand because the list is connected only on the next line. It also writes the entry
  // back, so a stored value out of range is replaced by 0.
  choix();
  connect(new GardeListe(combo1_), &GardeListe::choix, this, [this] { choix(); });
  connect(vimpr_, &ApercuGrille::pageChangee, this, [this] { legende(); });
  connect(bt_[0], &BoutonImage::relache, this, [this] { souspiege(libelleapercu, [this] { imprimer(); }); });
  connect(bt_[1], &BoutonImage::relache, this, [this] { vimpr_->basculerZoom(); });
  connect(bt_[2], &BoutonImage::relache, this, [] { afficheraide(131); });
  connect(bt_[3], &BoutonImage::relache, this, [this] { souspiege(libelleapercu, [this] { configurerimprimante(); }); });
  // The first zoom was applied before pageChangee was connected, so the legend has to be written
  // once here.
  legende();
  placer();
}

apercu::~apercu() = default;

int apercevoir() {
  // The page is copied when the preview is built: one still loaded shows an older page.
  fenetres::decharger(QStringLiteral("apercu"));
  const int r = fenetres::affichermodal(QStringLiteral("apercu"));
  fenetres::decharger(QStringLiteral("apercu"));
  return r;
}

// The percentage or the page layout is set before the view type, so that the type takes effect
// with its numbers in place: "3 Pages" calls setPages(3, 1), then setTypeVue(5).
void apercu::GetZoom(int16_t& index) {
  if (index < 0 || index >= int16_t(entrees.size())) return;
  const Entree& e = entrees[size_t(index)];
  if (e.type == 2) vimpr_->setPourcentage(e.valeur);
  if (e.type == 5) vimpr_->setPages(e.travers, e.bas);
  vimpr_->setTypeVue(e.type);
}

// Stores the chosen entry, then applies the one that ends up in force. The returns leave only the
// inner function, so GetZoom runs after a failed write too. With entry 2 stored, choosing 3 and
// failing to save puts the list and the zoom back on 2; if the stored value is itself out of
// range, the choice stays shown and applied without being saved.
void apercu::choix() {
  int16_t i = int16_t(combo1_->currentIndex());
  souspiege(libelleapercu, [this, &i] {
    // Read before the write, since it is the value to fall back on.
    const int16_t avant = int16_t(enregistrementparametres(3)[slotzoom].versentier());
    if (modifierparametres(3, [i](ParaRec& r) { r[slotzoom] = Valeur::entier(i); })) return;
    // Not saved: the list shows the zoom still stored.
    if (avant < 0 || avant >= int16_t(entrees.size())) return;
    i = avant;
    combo1_->setCurrentIndex(i);
  });
  GetZoom(i);
}

void apercu::legende() {
  lb_->setText(QStringLiteral("Page ") + QString::number(vimpr_->pageCourante()) + QStringLiteral(" sur ") +
               QString::number(vimpr_->nombrePages()));
}

// While the imprit window exists, its smart() box decides the automatic setting just before
// printing; otherwise the view's own setting stands. Without a stock nothing is printed.
// imprimante_ is passed on as null unless fixerImprimante was given a printer.
void apercu::imprimer() {
  if (auto* reglage = qobject_cast<imprit*>(fenetres::trouver(QStringLiteral("imprit"))))
    vimpr_->reglages().automatique = reglage->smart()->isChecked();
  if (!vimpr_->stock()) return;
  impression::imprimer(*vimpr_->stock(), vimpr_->reglages(), imprimante_, this);
}

void apercu::configurerimprimante() {
  fenetres::charger(QStringLiteral("attente"));
  ui::configurerImprimante(impression::imprimante(), QStringLiteral("Configuration de l'imprimante"), this);
}

// The bar is sized first because bt(2) is placed from its width. The view takes the height the bar
// leaves and stays 6 pixels short of the window's width (100 / 15), and std::max keeps its size
// from going negative in a tiny window.
void apercu::placer() {
  bar_->setGeometry(0, 0, width(), bar_->height());
  bt_[2]->move(bar_->width() - bt_[2]->width() - droitebouton, (bar_->height() - bt_[2]->height()) / 2);
  vimpr_->setGeometry(0, bar_->height(), std::max(0, width() - 100 / 15), std::max(0, height() - bar_->height()));
}

void apercu::resizeEvent(QResizeEvent* e) {
  FenetreDialogue::resizeEvent(e);
  // The bar, bt(2) and the view are in no window layout, so they follow a new size only through
  // this call.
  placer();
}

