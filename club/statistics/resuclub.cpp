// The club statistics window: its controls, its loading, its toolbar, the
// column legends and the club title.
#include "club/statistics/resuclub.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QToolBar>

#include "championships/balayage.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/logo.h"
#include "core/piege.h"
#include "core/fonds.h"
#include "core/logorec.h"
#include "core/textes.h"
#include "core/twips.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

// Given both to zonetexture() in the constructor and to appliquertexture() at each resize; the two
// must name the same zone.
constexpr int zoneresuclub = 119;
// The toolbar ends at pixel 66 (36 + 30), which leaves a gap of 6. placerpanneau() also uses this
// as the top of the options panel.
constexpr int hautgrillesresuclub = 72;  // pixels: below the title, the toolbar and the view switch

// The first number of an entry is what bar_ButtonClick() receives and the key under which boutons_
// holds the button, so it must match a case there. The true on entry 7 goes with its being a
// switch whose checked state is read.
const BoutonBarre boutonsresuclub[] = {
    {1, QStyle::SP_BrowserReload, "Rétablir"},
    {2, QStyle::SP_FileIcon, "Imprimer"},
    {4, QStyle::SP_TitleBarShadeButton, "Tri sur les en-têtes de colonne "},
    {5, QStyle::SP_TitleBarUnshadeButton, "Fusion des données identiques "},
    {7, QStyle::SP_FileDialogContentsView, "Filtre", true},
    {9, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
    {11, QStyle::SP_ArrowRight, "Ajuster les colonnes au plus long texte   (F3)    "},
    {13, QStyle::SP_MessageBoxQuestion, "Aide "},
};

// The hover legends of the results grid, columns 3 to 14; the totals row has its own for 3 and 4.
const char* const legendesresultats[12] = {"Classement", "Points acquis", "Joués", "Gagnés", "Nuls", "Perdus",
                                           "Buts marqués", "Buts encaissés", "Cartons Jaunes", "Cartons Rouges",
                                           "Blessés", "Moyenne des notes obtenues"};

// Gives the hover text of a column of the goal list, or an empty string for columns without one.
// Column 4 depends on the view: a total in the general rankings, match day numbers otherwise.
QString legendebuts(int col, bool classement) {
  switch (col) {
    case 1: return QStringLiteral("Noms des buteurs");
    case 2: return QStringLiteral("Buts marqués à domicile");
    case 3: return QStringLiteral("Buts marqués à l'extérieur");
    case 4: return classement ? QStringLiteral("Total des buts marqués") : QStringLiteral("Numéro des journées");
    case 8:
      return QStringLiteral(
          "Nature de la rencontre (I = Totalité, C = Coupes, A = Matchs Amicaux, T = Tournois, D = Divers)");
    default: return QString();
  }
}

// The parent owns the box, and x and y are relative to it.
QCheckBox* caseacocher(const QString& texte, const QString& nom, QWidget* parent, int x, int y, int largeur) {
  auto* c = new QCheckBox(texte, parent);
  c->setObjectName(nom);
  c->setGeometry(x, y, largeur, 20);
  return c;
}

}  // namespace

// Creates the controls first, since the loading that follows works on them. The loading runs
// inside souspiege() and ends with initf(), once the title and the club's team have been looked
// up.
resuclub::resuclub(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("resuclub"), parent) {
  setWindowTitle(QStringLiteral("Statistiques du club"));
  resize(1000, 700);
  construire();
  zonetexture(this, zoneresuclub, 1);
  souspiege(QStringLiteral("\"Form_Load\" de resuclub"), [this] {
    deveniractive();
    dossierchampionnats_ = balayage::dossierdeschampionnats();
    chargericone(2, boug_, QStringLiteral("main.ico"));
    chargericone(2, chko_, QStringLiteral("H_Arrow.cur"));
    for (BoutonImage* l : lbop_) chargericone(2, l, QStringLiteral("H_Arrow.cur"));
    lignetotaux(*g1_[0], 1, 14, 1, 2, alignement::droite, 0, couleurs::rgb(213, 230, 238),
                couleurs::rgb(255, 255, 232), couleurs::rgb(0, 0, 255));
    indexgrille_ = 0;
    chercherequipe();
    for (Grille* g : g1_) optionsfeuille(*g);
    butsrassembles_ = 0;
    // The stored title can be read only if the logo file is open. Without it, or if the title is
    // blank, the label falls back to a general heading.
    const QString titre = fichier(numero::logo).estOuvert() ? enleverblancsdroite(intituleclub()) : QString();
    lab_->setText(titre.isEmpty() ? QStringLiteral("Résultats du Club") : titre);
    initf();
    // Gathered: the wait window the menu showed goes now, whether or not an activation follows.
    fermerattente();
  });
}

void resuclub::construire() {
  lab_ = new QLabel(this);
  lab_->setObjectName(QStringLiteral("lab"));
  lab_->setFont(QFont(QStringLiteral("Times New Roman"), 16, QFont::Bold));
  lab_->setAlignment(Qt::AlignCenter);
  lab_->setToolTip(QStringLiteral("Cliquez avec le bouton droit pour modifier "));
  lab_->installEventFilter(this);
  // Without tracking, Qt reports moves only while a button is held, and eventFilter() could not
  // clear the column legend as the pointer crosses the title.
  lab_->setMouseTracking(true);

  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  bar_->setIconSize(QSize(20, 20));
  remplirbarre(bar_, boutonsresuclub, boutons_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de resuclub"), [this, n] { bar_ButtonClick(n); });
  });
  // F3 runs command 11, the same path as the toolbar button whose tooltip names the key.
  auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(f3, &QShortcut::activated, this, [this] {
    souspiege(QStringLiteral("\"Form_KeyDown\" de resuclub"), [this] { bar_ButtonClick(11); });
  });

  // The position is provisional: resizeEvent() moves the box beside the toolbar.
  chkb_ = caseacocher(QStringLiteral("Buteurs"), QStringLiteral("chkb"), this, 0, 0, 90);
  connect(chkb_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chkb_MouseUp\" de resuclub"), [this] { chkb_MouseUp(); }); });
  chko_ = new BoutonImage(QStringLiteral("Options"), this);
  chko_->setObjectName(QStringLiteral("chko"));
  chko_->setFrameShape(QFrame::Panel);
  chko_->setAlignment(Qt::AlignCenter);
  chko_->setToolTip(QStringLiteral("Options"));
  chko_->setFocusPolicy(Qt::TabFocus);
  connect(chko_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"chko_MouseUp\" de resuclub"), [this] { chko_MouseUp(); }); });

  lbl_ = new QLabel(this);
  lbl_->setObjectName(QStringLiteral("lbl"));
  lbl_->setAlignment(Qt::AlignCenter);
  lbl_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);

  // The grids must exist before the panel: setting the panel's width ends in placerpanneau(),
  // which works on g1_[1].
  construiregrilles();
  construirepanneau();
  // Hidden explicitly, because Qt would otherwise show these children together with the window.
  lbl_->hide();
  chko_->hide();
  cad_->hide();
  // Lets mouseMoveEvent() receive moves without a button held, which it needs to clear the legend.
  setMouseTracking(true);
}

// Builds the results grid (index 0, 14 columns) and the goal list (index 1, 8 columns), both
// without rows. The index is captured by value in the handlers, so each grid reports as itself.
void resuclub::construiregrilles() {
  const char* entetes0[14] = {"Equipes", "Championnats", "CL", "Pts", "J",  "G",  "N",
                              "P",       "BP",           "BC", "CJ",  "CR", "BL", "Moyennes des notes"};
  const char* entetes1[8] = {"Buteurs", "D", "E", "T", "Equipes", "Championnats", "Passeurs", "N"};
  for (int i = 0; i < 2; ++i) {
    auto* g = new Grille(this);
    g->setObjectName(QStringLiteral("g1_%1").arg(i));
    // The results grid has a second header row, which legende() sees as row -999 and treats as the
    // totals.
    g->setColHeaderRows(i == 0 ? 2 : 1);
    g->setMaxCols(i == 0 ? 14 : 8);
    g->setMaxRows(0);
    // Row -1000 is the first header row. Columns count from 1 and the arrays from 0, hence c - 1.
    for (int c = 1; c <= g->MaxCols(); ++c) g->SetText(c, -1000, QString::fromUtf8(i == 0 ? entetes0[c - 1] : entetes1[c - 1]));
    g->setRowHeaderCols(1);
    g->setAutoSize(true);
    g->setMouseTracking(true);
    activersautsdepage(*g);
    // A column dragged wider or narrower changes the grid's width, so it is centred again.
    connect(g, &Grille::ColWidthChange, this, [this, i](int, int) { centra(i); });
    connect(g, &Grille::MouseMove, this, [this, i](int, int, double x, double y) { legende(i, x, y); });
    activerdeplacement(*g);
    // The last grid clicked becomes the one that the toolbar acts on.
    connect(g, &Grille::MouseUp, this, [this, i](int, int, double, double) { indexgrille_ = i; });
    connect(g, &Grille::RightClick, this, [this, g](int, int col, int row, int, int) {
      // Only a right click on a header, row 0 or less, edits its caption; on a data row it does
      // nothing here.
      if (row <= 0) souspiege(QStringLiteral("\"g1_RightClick\" de resuclub"), [&] { modifierentete(*g, col, row); });
    });
    g1_[size_t(i)] = g;
  }
  Grille& r = *g1_[0];
  r.setColWidth(1, 2600);
  r.setColWidth(2, 2600);
  for (int c = 3; c <= 13; ++c) r.setColWidth(c, 600);
  r.setColWidth(14, 1900);
  for (int c = 3; c <= 14; ++c) {
    r.setCol(c);
    // setCol() and setRow() choose the cells that the setters after them act on, so they must come
    // first. Row -1 means the whole column, which suits a grid that has no rows yet.
    r.setRow(-1);
    r.setCellType(c == 14 ? typecellule::reel : typecellule::entier);
    if (c == 14) r.setTypeNumberDecPlaces(2);
    r.setTypeHAlign(alignement::centre);
  }
  Grille& b = *g1_[1];
  const int largeurs[8] = {2600, 450, 450, 600, 2600, 2600, 2600, 450};
  for (int c = 1; c <= 8; ++c) b.setColWidth(c, largeurs[c - 1]);
  b.setCol(4);
  b.setRow(-1);
  b.setTypeHAlign(alignement::centre);
  // Row -1 is still selected from column 4, so changing the column is enough.
  b.setCol(8);
  b.setTypeHAlign(alignement::centre);
  // The window opens on the results.
  b.hide();
}

// Builds the options panel for the goal list at its narrow width. The nature labels are made too,
// though they lie beyond that width until the panel is widened.
void resuclub::construirepanneau() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Box);
  cad_->setAutoFillBackground(true);
  // The narrow panel (3600 twips) holds its longest caption only in a small face.
  QFont petite = cad_->font();
  petite.setPointSizeF(7.5);
  cad_->setFont(petite);
  boug_ = new QLabel(QStringLiteral("  Options"), cad_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  boug_->installEventFilter(this);
  btcad_ = new BoutonImage(QStringLiteral("X"), cad_);
  btcad_->setObjectName(QStringLiteral("btcad"));
  btcad_->setAlignment(Qt::AlignCenter);
  btcad_->setFocusPolicy(Qt::TabFocus);
  btcad_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  // placerpanneau() must follow the hiding: it then forgets that the panel was moved and gives the
  // list back the space the panel took.
  connect(btcad_, &BoutonImage::clic, this, [this] {
    cad_->hide();
    placerpanneau();
  });

  const char* colonnes[3] = {" Afficher les équipes", " Afficher les championnats", " Afficher les passeurs"};
  for (int i = 0; i < 3; ++i) {
    chk_[size_t(i)] = caseacocher(QString::fromUtf8(colonnes[i]), QStringLiteral("chk%1").arg(i), cad_, 8, 28 + 20 * i, 225);
    // The handlers listen to clicked, which Qt does not emit for setChecked(), so ticking a box
    // from code runs none of them.
    chk_[size_t(i)]->setChecked(true);
    connect(chk_[size_t(i)], &QCheckBox::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"chk_Click\" de resuclub"), [&] { chk_Click(i); }); });
  }
  const char* classements[2] = {" Classement général des buteurs", " Classement général des passeurs"};
  for (int i = 0; i < 2; ++i) {
    chkcl_[size_t(i)] = caseacocher(QString::fromUtf8(classements[i]), QStringLiteral("chkcl%1").arg(i), cad_, 8, 96 + 20 * i, 228);
    QFont f = petite;
    f.setBold(true);
    chkcl_[size_t(i)]->setFont(f);
    connect(chkcl_[size_t(i)], &QCheckBox::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"chkcl_MouseUp\" de resuclub"), [&] { chkcl_MouseUp(i); }); });
  }
  chkt_ = caseacocher(QStringLiteral(" Inclure les buteurs des coupes, tournois..."), QStringLiteral("chkt"), cad_, 8, 146, 228);
  chkt_->setToolTip(QStringLiteral("Inclure les buteurs des coupes, tournois..."));
  connect(chkt_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chkt_MouseUp\" de resuclub"), [this] { chkt_MouseUp(); }); });
  ck_ = caseacocher(QStringLiteral(" Exclure les buteurs des championnats "), QStringLiteral("ck"), cad_, 8, 166, 228);
  // Going by the captions, leaving out the championships while the cups are not included would
  // leave no scorer, so this starts disabled while chkt_ starts unticked.
  ck_->setEnabled(false);
  connect(ck_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"ck_MouseUp\" de resuclub"), [this] { ck_MouseUp(); }); });
  chkcsc_ = caseacocher(QStringLiteral(" Inclure les buteurs contre leur camp "), QStringLiteral("chkcsc"), cad_, 8, 186, 228);
  chkcsc_->setChecked(true);
  connect(chkcsc_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chkcsc_Click\" de resuclub"), [this] { chkcsc_Click(); }); });

  const char* natures[5] = {"Totalité", "Coupes", "Matchs amicaux ", "Tournois", "Divers"};
  const char* tags[5] = {"I", "C", "A", "T", "D"};
  for (int i = 0; i < 5; ++i) {
    auto* l = new BoutonImage(QString::fromUtf8(natures[i]), cad_);
    l->setObjectName(QStringLiteral("lbop%1").arg(i));
    // The letters are those that the legend of column 8 explains, so the two lists must stay in
    // step.
    l->setProperty("Tag", QString::fromLatin1(tags[i]));
    // An x of 268 lies outside the narrow panel of 240 pixels, so these labels show only once
    // largeurpanneau() has made it wider.
    l->setGeometry(268, 40 + 28 * i, 115, 20);
    l->setFocusPolicy(Qt::TabFocus);  // Space or Enter choose it as a click does
    connect(l, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"lbop_MouseUp\" de resuclub"), [&] { lbop_MouseUp(i); }); });
    lbop_[size_t(i)] = l;
  }
  im_ = new QLabel(QStringLiteral("►"), cad_);
  im_->setObjectName(QStringLiteral("im"));
  im_->setStyleSheet(QStringLiteral("color: #FF0000;"));
  im_->setGeometry(252, 40, 14, 20);
  lbop_MouseUp(-1);  // the first label selected, nothing gathered
  // The last box ends at 186 + 20 = 206, which leaves 8 pixels below it. The width is set again by
  // the next call; this height stays.
  cad_->setGeometry(30, 76, 240, 214);
  largeurpanneau(3600);
}

// i must be 0 to 4, as there are five labels.
QLabel* resuclub::lbop(int i) const { return lbop_[size_t(i)]; }

// Sets the panel's width and keeps its height, then fits the caption bar and the close button to
// it. At 15 twips a pixel, 3600 gives 240 pixels, with the button at 221 and 18 wide.
void resuclub::largeurpanneau(int twips) {
  const int largeur = int(enpixels(twips));
  cad_->resize(largeur, cad_->height());
  boug_->setGeometry(0, 0, largeur, 20);
  btcad_->setGeometry(int(enpixels(twips - 280)), 0, int(enpixels(280)), 20);
  // The caption bar spans the full width, so the button has to lie above it to be seen and
  // clicked.
  btcad_->raise();
  // A new width can change which side of the list has room.
  placerpanneau();
}

// The options panel over none of the goal list: beside it where the window
// leaves room, else above it, the list then starting below the panel. Once the
// user has moved the panel, it stays where it was put until it is hidden.
void resuclub::placerpanneau() {
  if (!g1_[1]) return;
  Grille& g = *g1_[1];
  constexpr int marge = 8;
  int haut = hautgrillesresuclub;
  // Hiding the panel ends the user's own placement; the next time it is shown, it is placed
  // automatically again.
  if (cad_->isHidden()) panneaudeplace_ = false;
  if (!cad_->isHidden() && !panneaudeplace_) {
    const int gauche = int(enpixels(int64_t(g.Left()))), droite = gauche + g.width();
    // Beside the list, the panel needs its width plus a margin on both sides: 240 + 16 = 256
    // pixels. In a window of 1000 with the list from 100 to 900, neither side has that, so the
    // panel goes above.
    if (width() - droite >= cad_->width() + 2 * marge) {
      cad_->move(droite + marge, haut);
    } else if (gauche >= cad_->width() + 2 * marge) {
      cad_->move(gauche - marge - cad_->width(), haut);
    } else {
      // The panel is kept inside the window. In the same example x is min(100, 760) = 100 and the
      // list starts at 72 + 214 + 8 = 294.
      cad_->move(std::max(0, std::min(gauche, width() - cad_->width())), haut);
      haut += cad_->height() + marge;
    }
  }
  // The rows are adjusted again only if the list really moves. The top is compared in twips, the
  // unit the grid holds it in.
  if (g.Top() != double(entwips(haut))) {
    g.setTop(double(entwips(haut)));
    ajusterlignesfenetre(1);
  }
}

void resuclub::activation() {
  fermerattente();
}

// Places the controls by fixed pixels, as no layout does it. The base class handles the event
// first.
void resuclub::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  souspiege(QStringLiteral("\"Form_Resize\" de resuclub"), [this] {
    lab_->setGeometry(0, 0, width(), 34);
    bar_->setGeometry(0, 36, 330, 30);
    chkb_->move(340, 41);
    chko_->setGeometry(440, 39, 70, 24);
    lbl_->setGeometry(0, height() - 22 - 4, width(), 22);
    for (int i = 0; i < 2; ++i) {
      // The top is set before the rows are adjusted, the same order as in placerpanneau().
      g1_[size_t(i)]->setTop(double(entwips(hautgrillesresuclub)));
      centra(i);
      ajusterlignesfenetre(i);
    }
    appliquertexture(this, zoneresuclub);
  });
}

// The window's height is turned into twips, the unit of the grid's own positions.
void resuclub::ajusterlignesfenetre(int index) {
  ajusterlignes(*g1_[size_t(index)], int(entwips(height())), 600, 0);
}

// Shows the legend of the column under the pointer. x and y come from the grid's mouse signal.
void resuclub::legende(int index, double x, double y) {
  const Valeur& v = G().enrpara[4];
  // Legends are off only if the settings file is open and the value is present and false. A
  // missing value or a closed file leaves them on.
  if (fichier(numero::para).estOuvert() && !v.estvide() && !v.versbooleen()) {
    leg_->clear();
    return;
  }
  Grille& g = *g1_[size_t(index)];
  int col = 0, row = 0;
  g.GetCellFromScreenCoord(col, row, x, y);
  QString texte;
  if (index == 0) {
    // The range test also guards the array: column 3 reads entry 0 and column 14 entry 11.
    if (col >= 3 && col <= 14) texte = QString::fromUtf8(legendesresultats[col - 3]);
    // The totals row shares columns 3 and 4 with the data but means something else there, so it
    // replaces the text chosen just above.
    if (row == -999 && col == 3) texte = QStringLiteral("Moyenne");
    if (row == -999 && col == 4) texte = QStringLiteral("Moyenne par match");
  } else {
    // Either general ranking changes the meaning of column 4.
    texte = legendebuts(col, chkcl_[0]->isChecked() || chkcl_[1]->isChecked());
  }
  // x is in twips and the legend is placed in pixels: 3000 becomes 200.
  infobulle(leg_, texte, x / 15.0, &g);
}

// The pointer is over the bare window, so no column is pointed at and the legend goes.
void resuclub::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  FenetreGrille<FenetreWidget>::mouseMoveEvent(e);
}

bool resuclub::eventFilter(QObject* o, QEvent* e) {
  // Pressing the caption bar drags the panel. The flag is set before placerpanneau(), which then
  // leaves the panel where it is and moves the list back up to its normal top. The press stops
  // here.
  if (o == boug_ && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(cad_, boug_);
    panneaudeplace_ = true;
    placerpanneau();
    return true;
  }
  // The move is not consumed, so it goes on to the base class below.
  if (o == lab_ && e->type() == QEvent::MouseMove) leg_->clear();
  if (o == lab_ && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    souspiege(QStringLiteral("\"lab_MouseUp\" de resuclub"), [this] { lab_MouseUp(); });
    return true;
  }
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}

// Asks for a new club title and stores it in the logo record. An empty answer leaves the title
// unchanged.
void resuclub::lab_MouseUp() {
  const QString invite = QStringLiteral("Tapez l'intitulé de votre club SVP.") + CRLF + CRLF +
                         QStringLiteral("Attention, cette mention deviendra également l'intitulé de votre logo. (page "
                                        "d'accueil)");
  const QString actuel = fichier(numero::logo).estOuvert() ? enleverblancsdroite(intituleclub()) : QString();
  const QString reponse = ui::inputbox(invite, QStringLiteral("Modification de l'intitulé du club"), actuel,
                                       verificationtexte(QStringLiteral("Modification de l'intitulé du club")));
  if (reponse.isEmpty()) return;
  // The record can be changed only in an open file, so it is opened now, after the user has given
  // a title.
  if (!fichier(numero::logo).estOuvert()) Ouvrlog(1);
  // The label shows the stored title: a write that failed (said) leaves it as it was.
  if (!modifierlogo([&](LogoRec& r) { r[slotlogo::intituleclub] = Valeur::texte(reponse); })) return;
  lab_->setText(reponse);
}

// Runs the toolbar command of that number on the grid last clicked; F3 arrives here too.
void resuclub::bar_ButtonClick(int bouton) {
  Grille& g = *g1_[size_t(indexgrille_)];
  switch (bouton) {
    case 1: {
      RedessinSuspendu suspendu(g);
      // A filter may have hidden rows, so they are shown again before the reload.
      montrerlignes(g);
      if (indexgrille_ == 0) initf();
      else choix();
      // Drawing is turned back on before the rows are adjusted, as suspendu itself lasts until the
      // end of the block.
      g.setReDraw(true);
      ajusterlignesfenetre(indexgrille_);
      break;
    }
    case 2: {
      const bool paysage = indexgrille_ == 0;
      const TextesImpression t{.titre = paysage ? QStringLiteral("Résultats des équipes")
                                                : QStringLiteral("Buteurs des équipes")};
      // The results, with their 14 columns, preset the ori1 choice in the print dialog; the goal
      // list leaves the dialog as it is. findChild() gives null if there is no such button, hence
      // the test.
      imprimergrille(&g, t, [paysage](QWidget* imprit) {
        if (!paysage) return;
        if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) o->setChecked(true);
      });
      break;
    }
    case 4: trigrille(g, 2); break;
    case 5: basculergrille(g); break;
    case 7:
      // Checked, the rows are filtered by the text of the active cell; unchecked, they all come
      // back.
      if (boutons_[7]->isChecked()) {
        QString texte = g.GetText(g.ActiveCol(), g.ActiveRow());
        filtrerlignes(g, texte, 0);
      } else {
        // Every row shown first: the grid then sizes itself to all of them, not to the filter's.
        montrerlignes(g);
        g.setAutoSize(true);
        ajusterlignesfenetre(indexgrille_);
        centra(indexgrille_);
      }
      // For the goal list, the label below is hidden while a filter is on. For the results,
      // calcul() runs both when the filter is set and when it is removed.
      if (indexgrille_ == 1) lbl_->setVisible(!boutons_[7]->isChecked());
      else calcul();
      break;
    case 9:
      g.setFocus();
      configurergrille(&g, false);
      break;
    case 11:
      largeurcolonnes(g, 0, 200, 0);
      // New column widths change the grid's total width, so it is centred again.
      centra(indexgrille_);
      break;
    case 13: afficheraide(indexgrille_ == 0 ? 187 : 188); break;
    default: break;
  }
}

// Shows every data row again; with no rows the loop does nothing. Column -1 makes the setting
// apply to the whole row. The grid is left with that column and its last row selected, so callers
// must choose their cells again before setting any.
void resuclub::montrerlignes(Grille& g) {
  g.setCol(-1);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    g.setRowHidden(false);
  }
}
