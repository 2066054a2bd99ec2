/*
 * Builds the club sheet's window and turns its buttons, lists and grid events into actions on the
 * club shown. The constructor creates the widgets, then charger() fills them from the club folder
 * and the stored parameters, and fermeture() writes the choices back. One of four zones shows at a
 * time (zoneclub_), while grilleclub_ holds the grid last used. The two numberings differ: zone 0
 * holds grids 0 and 1, zone 1 grid 2, zone 2 grid 3, and zone 3 has no grid. Widgets are placed in
 * pixels and grids in twips, 15 to a pixel.
 */
#include "club/sheet/leclub.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "club/sheet/fichiersclub.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dossierscommuns.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/listesoptions.h"
#include "core/logo.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libelleleclub = QStringLiteral("\"leclub\" de LECLUB.");
// Pixels kept for the bar at the top: the zones start at this height and lose it from theirs, so a
// window 700 high leaves them 666.
constexpr int hautbarreleclub = 34;

// The number of each entry is its index in bar_ and the case commande() receives, and permis()
// enables buttons by it, so a renumbering must be made in all three.
const BoutonBarre boutonsleclub[] = {
    {1, QStyle::SP_FileDialogNewFolder, "Création d'un nouveau club"},
    {2, QStyle::SP_DialogSaveButton, "Enregister "},
    {3, QStyle::SP_DriveFDIcon, "Enregistrer sous..."},
    {4, QStyle::SP_DialogResetButton, "Annuler les dernières modifications "},
    {6, QStyle::SP_TrashIcon, "Supprimer le fichier"},
    {8, QStyle::SP_FileIcon, "Imprimer"},
    {10, QStyle::SP_FileDialogContentsView, "Filtre"},
    {12, QStyle::SP_FileDialogInfoView, "Configuration de la grille active "},
    {14, QStyle::SP_MessageBoxQuestion, "Aide"}};

const std::array<const char*, 4> interrupteursleclub{"Général", "Palmarès", "Libre", "Image"};

// Element 14 as a zone: 0 when it is no number or outside 0..3.
int16_t zonestockee(const Valeur& v) {
  bool ok = false;
  const int32_t z = v.versentier(&ok);
  // The result indexes cad_ and chkp_, four entries each, so a stored 4 or -1 must not get
  // through.
  return ok && z >= 0 && z <= 3 ? int16_t(z) : int16_t(0);
}

}  // namespace

// The widgets must exist before the textures are set and before charger(), which writes into them
// at once.
leclub::leclub() : FenetreGrille<FenetreWidget>(QStringLiteral("leclub")) {
  setWindowTitle(QStringLiteral("Le Club"));
  resize(1040, 700);
  construire();
  zonetexture(cach_, 87);
  for (int i = 0; i < 4; ++i) zonetexture(cad_[size_t(i)], int16_t(88 + i));
  souspiege(libelleleclub, [this] { charger(); });
}

// Cuts the extension by its length, so its case does not matter: "Alpha.clbrl" has 11 characters,
// less 6 leaves "Alpha". With no club open the result is empty.
QString leclub::club() const { return fichierclub_.left(fichierclub_.size() - fichiersclub::extclub.size()); }

// The club whose sheet is shown: while another is being picked in the list, the
// save question still speaks for the one on screen.
QString leclub::clubaffiche() const { return fichierclub_.isEmpty() ? cb_->currentText() : club(); }

// Looks in dossierclub_, which charger() sets, so it is of no use before that.
QString leclub::chemin(const QString& nom) const { return fichiersclub::chemin(dossierclub_, nom); }

// The bar comes first because the timer works on the zone switches it creates, and the zones come
// before the parts that are laid in them.
void leclub::construire() {
  construirebarre();
  construirezones();
  construireimage();
  construirepanneaux();
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(500);
  // Twice a second the shown zone's switch changes between bold and normal, which makes it blink.
  // zoneclub_ is read at each tick, so the blinking follows a change of zone by itself.
  connect(Timer1_, &QTimer::timeout, this, [this] {
    QFont f = chkp_[size_t(zoneclub_)]->font();
    f.setBold(!f.bold());
    chkp_[size_t(zoneclub_)]->setFont(f);
  });
  Timer1_->start();
}

void leclub::construirebarre() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsleclub, bar_,
               [this](int n) { souspiege(QStringLiteral("\"bar_ButtonClick\" de LECLUB."), [=, this] { commande(n); }); });
  barre_->move(4, 0);
  // Sized now, since the frame of switches beside it is placed from the bar's width.
  barre_->adjustSize();
  auto* cadr = new QFrame(this);
  cadr->setObjectName(QStringLiteral("cadr"));
  cadr->setGeometry(barre_->width() + 12, 4, 4 * 98, 26);
  for (int i = 0; i < 4; ++i) {
    static constexpr std::array<const char*, 4> images{"zonegeneral.png", "zonepalmares.png", "zonelibre.png",
                                                       "zoneimage.png"};
    auto* v = new BoutonImage(cadr);
    v->setObjectName(QStringLiteral("imv%1").arg(i));
    v->effet(false);
    v->image(QString::fromUtf8(images[size_t(i)]));
    // Each switch takes 98 pixels: for i = 2 the picture stands at 196, and its text runs from 216
    // to 292.
    v->setGeometry(98 * i, 4, 18, 18);
    imv_[size_t(i)] = v;
    auto* s = new BoutonImage(QString::fromUtf8(interrupteursleclub[size_t(i)]), cadr);
    s->compagnon(v);
    s->setObjectName(QStringLiteral("chkp%1").arg(i));
    s->setFrameShape(QFrame::Panel);
    s->setFrameShadow(QFrame::Raised);
    s->setAlignment(Qt::AlignCenter);
    s->setGeometry(98 * i + 20, 2, 76, 22);
    chargericone(2, s, QStringLiteral("H_Arrow.cur"));
    s->setFocusPolicy(Qt::TabFocus);  // Space or Enter switches, as a click does
    connect(s, &BoutonImage::relache, this, [this, i] { souspiege(QStringLiteral("\"chkp_MouseUp\" de LECLUB."), [=, this] { choisirzone(i); }); });
    chkp_[size_t(i)] = s;
  }
  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  // Twips turned into pixels by a whole division: 3500 / 15 gives 233.
  cb_->setGeometry(cadr->x() + cadr->width() + 8, 4, 3500 / 15, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this](int) { souspiege(QStringLiteral("\"cb_Click\" de LECLUB."), [this] { cb_Click(); }); });
}

void leclub::construirezones() {
  for (int i = 0; i < 4; ++i) {
    auto* z = new QFrame(this);
    z->setObjectName(QStringLiteral("cad%1").arg(i));
    z->setAutoFillBackground(true);
    z->installEventFilter(this);
    cad_[size_t(i)] = z;
  }
  txc_ = new QLineEdit(cad_[0]);
  txc_->setObjectName(QStringLiteral("txc"));
  txc_->setGeometry(8, 8, 3500 / 15, 24);
  txc_->setToolTip(QStringLiteral("Intitulé du club"));
  // The grids are children of the zones, so this must follow the loop that creates cad_.
  for (int i = 0; i < 4; ++i) construiregrille(i);
  lbl1_ = new QLabel(QStringLiteral("Equipe dirigeante"), cad_[0]);
  lbl1_->setObjectName(QStringLiteral("lbl1"));
  QFont gras = lbl1_->font();
  gras.setBold(true);
  lbl1_->setFont(gras);
  lbl1_->adjustSize();
  lb_ = new QLabel(QStringLiteral("Palmarès du Club"), cad_[1]);
  lb_->setObjectName(QStringLiteral("lb"));
  QFont grand = lb_->font();
  grand.setPointSize(16);
  grand.setBold(true);
  lb_->setFont(grand);
  lb_->adjustSize();
  lb_->move(0, 2000 / 15);
  cbl_ = new QComboBox(cad_[2]);
  cbl_->setObjectName(QStringLiteral("cbl"));
  cbl_->setGeometry(8, 8, 200, 24);
  connect(new GardeListe(cbl_), &GardeListe::choix, this,
          [this](int) { souspiege(QStringLiteral("\"cbl_Click\" de LECLUB."), [this] { cbl_Click(); }); });
  const std::array<const char*, 2> textes{"Nouveau", "Renommer"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(textes[size_t(i)]), cad_[2]);
    b->setObjectName(QStringLiteral("btl%1").arg(i));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(216 + 90 * i, 8, 84, 24);
    chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    b->setFocusPolicy(Qt::TabFocus);
    btl_[size_t(i)] = b;
  }
  connect(btl_[0], &BoutonImage::relache, this,
          [this] { souspiege(QStringLiteral("\"btl_MouseUp\" de LECLUB."), [this] { nouveautexte(); }); });
  connect(btl_[1], &BoutonImage::relache, this,
          [this] { souspiege(QStringLiteral("\"btl_MouseUp\" de LECLUB."), [this] { renommertexte(); }); });
  lblibre_ = new QLabel(QStringLiteral("Mention Libre"), cad_[2]);
  lblibre_->setObjectName(QStringLiteral("lblibre"));
  lblibre_->setToolTip(QStringLiteral("Zone libre (Voir Aide) "));
  lblibre_->installEventFilter(this);
  lb_->installEventFilter(this);
  chargericone(2, lb_, QStringLiteral("Main.ico"));
  chargericone(2, lblibre_, QStringLiteral("Main.ico"));
}

void leclub::construiregrille(int i) {
  // Grids 0 and 1 share the first zone; from there on the zone is one less than the grid, so grid
  // 3 goes into cad_[2].
  auto* g = new Grille(cad_[size_t(i <= 1 ? 0 : i - 1)]);
  g->setObjectName(QStringLiteral("g1_%1").arg(i));
  g1_[size_t(i)] = g;
  grillebase(i);
  activersautsdepage(*g);
  connect(g, &Grille::GotFocus, this, [this, i] {
    grilleclub_ = int16_t(i);
    permis();
  });
  connect(g, &Grille::Click, this, [this, i](int, int) {
    grilleclub_ = int16_t(i);
    permis();
    // While cads_ is open, a click in another grid makes voirsuppr() run again for that grid.
    if (cads_->isVisible()) voirsuppr(grilleclub_);
  });
  // Typing is a change to keep: closing or choosing another club asks.
  connect(g, &Grille::Change, this, [this](int, int) { marquergrille(true); });
  connect(g, &Grille::AfterUserSort, this, [this](int) { grilletriee_ = true; });
  // Past the last row of a list (officials, honours, free text) the user gets a new row.
  if (i > 0)
    connect(g, &Grille::Advance, this, [this, g](bool suivant) {
      if (!suivant) return;
      // The row is added at the end and marked as a change at once, even if nothing is typed in
      // it.
      g->setMaxRows(g->MaxRows() + 1);
      g->setRowHeight(g->MaxRows(), 300);
      marquergrille(true);
      // Queued, so that the active cell moves only once the grid has finished with its own Advance
      // event.
      QMetaObject::invokeMethod(this, [g] { g->SetActiveCell(1, g->MaxRows()); }, Qt::QueuedConnection);
    });
  connect(g, &Grille::ColWidthChange, this, [this, g](int, int) {
    marquergrille(true);
    ajustercolonnes(*g, int(width() * 15), 400);
  });
  connect(g, &Grille::RowHeightChange, this, [this, g](int, int) {
    marquergrille(true);
    ajusterlignes(*g, int(cad_[0]->height() * 15), 400, 0);
  });
  connect(g, &Grille::LeaveCell, this, [this, i](int, int, int nc, int nr, bool&) {
    // Only the officials' second column gets a list, made when the cell is entered; a new row of
    // -1 is no cell to prepare.
    if (i == 1 && nc == 2 && nr != -1) souspiege(libelleleclub, [=, this] { liste(nr); });
  });
  connect(g, &Grille::KeyDown, this, [this, g](int& k, int) {
    if (k != 46) return;
    g->ClearSelectedCells();
    marquergrille(true);
    // k is a reference: set to 0, it tells the grid that no key is left to handle.
    k = 0;
  });
  activerdeplacement(*g, [this] {
    souspiege(libelleleclub, [this] {
      QCoreApplication::processEvents();
      puterloc();
      marquergrille(true);
    });
  });
  connect(g, &Grille::RightClick, this, [this, i](int, int c, int r, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de LECLUB."), [=, this] { g1_RightClick(i, c, r); });
  });
}

void leclub::g1_RightClick(int i, int col, int row) {
  Grille* g = g1_[size_t(i)];
  if (row < 1 || col < 1) {
    modifierentete(*g, col, row);
    marquergrille(true);
    return;
  }
  if (i != 0) return;
  const QString texte = g->GetText(col, row);
  QUrl url;
  switch (fichiersclub::analyserlien(texte, &url)) {
    case fichiersclub::Lien::aucun: return;
    case fichiersclub::Lien::invalide:
      ui::msgbox(QStringLiteral("Le texte « ") + texte.trimmed() +
                     QStringLiteral(" » n'est pas une adresse internet valable.") + CRLF + CRLF +
                     QStringLiteral("Une adresse s'écrit sans espace, par exemple : http://www.monclub.fr"),
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
      return;
    case fichiersclub::Lien::valide: shell::ouvrirLien(url.toString(QUrl::FullyEncoded)); return;
  }
}

// Order matters here: the folder is set before the clubs are listed, the list is filled before its
// count is taken, and the stored zone is known before the layout and the focus.
void leclub::charger() {
  Globales& g = G();
  deveniractive();
  chargericone(2, maillot_, QStringLiteral("Main.ico"));
  txc_->setText(enleverblancsdroite(intituleclub()));
  ancienintitule_ = txc_->text();
  aver_->setText(QStringLiteral("Vous n'avez aucun club initialisé pour ce module actuellement.") + QChar('\n') +
                 QStringLiteral("Veuillez créer votre premier club svp.") + QStringLiteral("\n\n") +
                 QStringLiteral("Ensuite, il sera important de consulter l'aide fournie."));
  aver_->adjustSize();
  dossierclub_ = dossierscommuns::divers(true);
  transfo();
  rempl();
  const int n = cb_->count();
  // Memory only, at load: the closing's write of record 1 stores elements 14
  // and 70 as they are made here.
  Valeur& e70 = g.enrpara.memoireseule()[70];
  // A stored value that reads as a number, such as 12, is not taken for a file name: it becomes
  // empty text, and the test below then leaves fichierlibre_ unchanged.
  bool nombre = false;
  e70.versreel(&nombre);
  if (!e70.estvide() && nombre) e70 = Valeur::texte(QString());
  // Kept as stored: it is a file's name, and " Notes.Alpha" is not "Notes.Alpha".
  if (!e70.verstexte().trimmed().isEmpty()) fichierlibre_ = e70.verstexte();
  zoneclub_ = zonestockee(g.enrpara[14]);
  g.enrpara.memoireseule()[14] = Valeur::entier(zoneclub_);
  for (int i = 0; i < 4; ++i) cad_[size_t(i)]->setVisible(i == zoneclub_);
  for (int i = 0; i < 4; ++i)
    chkp_[size_t(i)]->setStyleSheet(i == zoneclub_ ? QStringLiteral("color: rgb(255,0,0);") : QString());
  disposer();
  show();
  if (zoneclub_ < 3) {
    // Zones 0, 1 and 2 give grids 0, 2 and 3. The picture zone has none, so grilleclub_ and the
    // focus are left alone there.
    grilleclub_ = int16_t(zoneclub_ == 0 ? 0 : zoneclub_ + 1);
    g1_[size_t(grilleclub_)]->setFocus();
  }
  const Valeur& e68 = g.enrpara[68];
  bool ok = false;
  const int32_t position = e68.versentier(&ok);
  // The stored position is used only if it still falls inside the list: with 3 clubs, 0 to 2 are
  // accepted, while 3 or -1 leaves no club chosen and calls defaut(4).
  if (!e68.estvide() && ok && n > 0 && position >= 0 && position < n) {
    cb_->setCurrentIndex(position);
    cb_Click();
  } else {
    cb_->setCurrentIndex(-1);
    defaut(4);
  }
  permis();
}

void leclub::activation() {
  // Without a club the creation is offered at each activation, unless cach_ already shows.
  if (cb_->count() == 0 && !cach_->isVisible()) montrercreation(true);
  permis();
}

// The changes' question before anything of the closing goes.
bool leclub::fermetureacceptee() {
  return fermeturesouspiege(QStringLiteral("\"Form_Unload\" de leclub"), [this] { return verif(); });
}

void leclub::fermeture() {
  if (fenetres::estchargee(QStringLiteral("config2"))) fenetres::decharger(QStringLiteral("config2"));
  puterloc();
  modifierparametres(1, [&](ParaRec& r1) {
    r1[14] = Valeur::entier(zonestockee(r1[14]));
    // With no club chosen this stores -1, which charger() refuses at the next opening, so the
    // sheet then starts with none.
    r1[68] = Valeur::entier(int16_t(cb_->currentIndex()));
    r1[70] = Valeur::texte(fichierlibre_);
  });
  putet();
}

void leclub::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  souspiege(QStringLiteral("\"Form_Resize\" de LECLUB."), [this] { disposer(); });
}

void leclub::disposer() {
  // Nothing can be placed until construirezones() has made the zones.
  if (!cad_[0]) return;
  const int w = width(), h = height() - hautbarreleclub;
  for (QFrame* z : cad_) z->setGeometry(0, hautbarreleclub, w, h);
  cach_->setGeometry(0, 0, w, height());
  aver_->move((w - aver_->width()) / 2, aver_->y());
  lbl2_->move((w - lbl2_->width()) / 2, lbl2_->y());
  // bt_[1] goes first to the bottom right corner, because bt_[0] takes its place from it, 14
  // pixels above.
  bt_[1]->move(w - bt_[0]->width() - 20, height() - bt_[1]->height() - 20);
  bt_[0]->move(bt_[1]->x(), bt_[1]->y() - bt_[0]->height() - 14);
  tx_->move((w - tx_->width()) / 2, tx_->y());
  lbl0_->move(tx_->x(), lbl0_->y());
  Grille& gen = *g1_[0];
  // Odd rows get 285 twips and even rows 350. This comes before placergrilles(), which adds up the
  // row heights.
  for (int r = 1; r <= gen.MaxRows(); ++r) gen.setRowHeight(r, r % 2 == 0 ? 350 : 285);
  ajusterlignes(gen, h * 15, 100, 0);
  for (int i = 1; i < 4; ++i) {
    optionsfeuille(*g1_[size_t(i)]);
    ajusterlignes(*g1_[size_t(i)], h * 15, 100, 0);
  }
  placergrilles();
  // 800 / 15 keeps 53 pixels free under the button, and its picture starts 20 pixels below the
  // button's top.
  cmd_->move(cmd_->x(), h - cmd_->height() - 800 / 15);
  imcmd_->move(imcmd_->x(), cmd_->y() + 300 / 15);
}

// The officials' grid as wide as its row heads, its first n columns and a scroll bar, twips.
double leclub::largeurofficiels(int n) const {
  // Adds up whole pixels, each column rounded by itself, and converts the sum to twips at the end:
  // a column of 1500 twips counts for 100 pixels. The scroll bar and the row heads count by their
  // size hints, not their present widths. An n above the number of columns is cut to it.
  const Grille& off = *g1_[1];
  const QTableView* v = off.vue();
  int largeur = 2 * v->frameWidth() + v->verticalScrollBar()->sizeHint().width();
  if (!v->verticalHeader()->isHidden()) largeur += v->verticalHeader()->sizeHint().width();
  for (int c = 1; c <= std::min(n, off.MaxCols()); ++c) largeur += int(std::lround(off.ColWidth(c) / 15));
  return largeur * 15.0;
}

// The general data shows all its rows where the zone holds them, and scrolls
// on a lower one. Where the space right of it holds the officials' four
// columns (any screen but the smallest), they are centred in that space, 100
// twips to the left; elsewhere two columns stand beside the general data.
// Their label stands above them.
void leclub::placergrilles() {
  constexpr double ecart = 150;  // the general data's own margin at the left
  Grille& gen = *g1_[0];
  double hauteur = 60;
  for (int r = 1; r <= gen.MaxRows(); ++r) hauteur += gen.RowHeight(r);
  // The height stops 100 twips above the zone's bottom and never goes below 0, however low the
  // window is.
  gen.setHeight(std::max(0.0, std::min(hauteur, cad_[0]->height() * 15.0 - gen.Top() - 100)));
  Grille& off = *g1_[1];
  const double W = width() * 15.0;
  const double R = gen.Left() + gen.Width();
  const double quatre = largeurofficiels(4);
  // With W = 15600, R = 6000 and four columns of 7000, the need is 13300, so they fit, and the
  // left edge is 6000 + 1300 - 100 = 7200. Four columns of 9500 would need 15800, so two are shown
  // at 6150, at most 9300 wide.
  if (R + ecart + quatre + ecart <= W) {
    off.setVisibleCols(4);
    off.setWidth(quatre);
    off.setLeft(std::max(R + ecart, R + (W - R - quatre) / 2 - 100));
  } else {
    off.setVisibleCols(2);
    off.setWidth(std::max(0.0, std::min(largeurofficiels(2), W - R - 2 * ecart)));
    off.setLeft(R + ecart);
  }
  // Placed last, from the grid's final position.
  lbl1_->move(int(off.Left() / 15), int(off.Top() / 15) - lbl1_->height() - 4);
}

// Besides showing the zone, this stores it at once in element 14 of record 1. grilleclub_ is not
// set here: it follows from the GotFocus of the grid that takes the focus.
void leclub::choisirzone(int index) {
  zoneclub_ = int16_t(index);
  for (int i = 0; i < 4; ++i) {
    cad_[size_t(i)]->setVisible(i == index);
    QFont f = chkp_[size_t(i)]->font();
    // Clears the bold of all four switches, or the one being left could stay bold when the
    // blinking moves on.
    f.setBold(false);
    chkp_[size_t(i)]->setFont(f);
    chkp_[size_t(i)]->setStyleSheet(i == index ? QStringLiteral("color: rgb(255,0,0);") : QString());
  }
  cad_[size_t(index)]->raise();
  permis();
  const int k = index == 0 ? 0 : index + 1;
  if (k < 4) g1_[size_t(k)]->setFocus();
  modifierparametres(1, [index](ParaRec& r1) { r1[14] = Valeur::entier(int16_t(index)); });
  if (cads_->isVisible()) {
    voirsuppr(k);
    // Must come after the raise of the zone above, to keep this panel in front.
    cads_->raise();
  }
}

// The picture zone disables all the listed buttons; number 14, the help, is not in the list and
// stays usable.
void leclub::permis() {
  const bool image = zoneclub_ == 3;
  for (int n : {1, 2, 3, 4, 6, 8, 10, 12})
    if (bar_[size_t(n)]) bar_[size_t(n)]->setEnabled(!image);
  // Set after the loop, which would enable it in every grid zone: "Enregistrer sous" is for the
  // free text only.
  bar_[3]->setEnabled(zoneclub_ == 2);
}

// The column and row are set first, since the cell type and the list apply to the cell they
// designate. The list is editable, so a function that is not in it can still be typed.
void leclub::liste(int row) {
  Grille& g = *g1_[1];
  g.setCol(2);
  g.setRow(row);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxEditable(true);
  g.setTypeComboBoxList(listesoptions::listederoulante(listesoptions::fonctions));
}

void leclub::commande(int bouton) {
  Grille* g = grilleactive();
  switch (bouton) {
    case 1: voircreation(); break;
    case 2: enregistrer(); break;
    case 3:
      if (zoneclub_ == 2) enregistrersous();
      break;
    case 4: reouvrir(); break;
    case 6:
      // Without an open club there is nothing to delete, and the button does nothing.
      if (!fichierclub_.isEmpty()) voirsuppr(grilleclub_);
      break;
    case 8: {
      const std::array<QString, 3> champs{QStringLiteral("Renseignements sur le Club"),
                                          QStringLiteral("Equipe dirigeante"), QStringLiteral("Palmarès")};
      // A cell still being edited is validated first, and if that is refused nothing is printed.
      // The filter below does the same.
      if (!g->validerEdition()) break;
      imprimergrille(g, {.titre = cb_->currentText(),
                         .champ = grilleclub_ < 3 ? champs[size_t(grilleclub_)] : lblibre_->text()});
      break;
    }
    case 10: {
      if (!g->validerEdition()) break;
      // Text() reads the cell set by setCol and setRow, so these are moved to the active cell
      // first: the filter works on the text the user stands on.
      g->setCol(g->ActiveCol());
      g->setRow(g->ActiveRow());
      QString texte = g->Text();
      filtrerlignes(*g, texte, 0);
      // The same mark as after a sort by the user.
      grilletriee_ = true;
      break;
    }
    case 12:
      g->setFocus();
      configurergrille(g);
      break;
    case 14: afficheraide(zoneclub_ == 1 ? 22 : 113); break;
    default: break;
  }
}
