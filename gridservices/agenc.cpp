/*
 * Lets the user choose a day, a team, options and styles, and composes from them a page shown in a
 * grid. The constructor builds the controls, fills them from the stored settings, then composes
 * the first page. Later changes update journeepage_, equipepage_ or reglages_ and go through
 * agencer, which reads the boxes, has agencdonnees::lire gather the data and agencpage::agencer
 * lay it out in page_, then calls ecrirepage. Option ticks, colours, fonts and the panel's
 * position are written as they change, and put back on screen and in memory when the write is
 * refused.
 */
#include "gridservices/agenc.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/lignestraits.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "core/textures.h"
#include "gridservices/agenc_donnees.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

// The label handed to souspiege with the actions of this window; fermeture passes one of its own.
const QString libelleagenc = QStringLiteral("\"agencer\" de agenc");
// The number under which this window's texture is both applied (resizeEvent) and changed
// (mouseReleaseEvent): the two calls must agree.
constexpr int zoneagenc = 185;

// 15 twips make a pixel, the fraction dropped: 100 twips give 6 pixels, 20 give 1. The settings
// keep the panel's position in twips.
int pxagenc(double twips) { return int(twips / 15.0); }

// Indexed like chk_ and reglages_.options, so the order is tied to the stored options; the place
// on screen comes from `place` in construirepanneau. Captions 2 and 8 are replaced by
// interverrouillages, which names the day in them.
const char* const libelleschkagenc[] = {"Afficher le classement général",
                                   "Afficher aussi la journée n°",
                                   "Afficher les buteurs de la journée",
                                   "Afficher le classement des buteurs",
                                   "Afficher les traits de séparations",
                                   "Avec buteurs",
                                   "Afficher les buteurs contre leur camp ",
                                   "Afficher la colonne \"Pénalités\"",
                                   "Classement des buteurs à la journée affichée",
                                   "Afficher classement des cartons jaunes ",
                                   "Afficher classement des cartons rouges "};

// The rows of the styles panel: caption, text sample (-1 none), background sample.
struct LigneStyleAgenc {
  const char* libelle;
  int style;
  int fond;
};
// The numbers index lbco_ and reglages_.echantillons. Each of 0 to 20 appears once: a sample left
// out would get no cell in the grid layout, and one named twice would be moved to its last place.
constexpr LigneStyleAgenc lignesstylesagenc[] = {
    {"Journée", 0, 8},
    {"Journées (En-téte)", 1, 9},
    {"Journées (scores)", 2, 10},
    {"Classement (équipes)", 3, 11},
    {"Classement (Chiffres)", 17, 15},
    {"Classement (En-téte)", 18, 16},
    {"Classement (ordre)", 20, 19},
    {"Buteurs- Cartons", 4, 12},
    {"Buteurs-Cartons  (En-téte)", 5, 13},
    {"Equipe suivie", 6, 14},
    {"Bordures", -1, 7},
};

QPushButton* boutonagenc(const QString& nom, const QString& texte, QWidget* parent) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  return b;
}

// A picture that acts as a button, with room to sink while pressed.
BoutonImage* boutonimageagenc(const QString& nom, const QString& image, const QString& repli, QWidget* parent) {
  auto* b = new BoutonImage(parent);
  b->setObjectName(nom);
  b->image(image, repli);
  b->setAlignment(Qt::AlignCenter);
  b->setFixedSize(30, 28);
  chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  return b;
}

// A caption that acts as a button; its picture, when it has one, sinks with it.
BoutonImage* boutonlibelleagenc(const QString& nom, const QString& texte, QWidget* parent) {
  auto* b = new BoutonImage(texte, parent);
  b->setObjectName(nom);
  chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  return b;
}

// The picture of a caption button: it shows, the caption acts.
BoutonImage* imagelibelleagenc(const QString& nom, const QString& image, BoutonImage* libelle, QWidget* parent) {
  auto* i = new BoutonImage(parent);
  i->setObjectName(nom);
  // The picture takes no press effect of its own and lets the mouse through; compagnon ties it to
  // the caption, so that both move as one button.
  i->effet(false);
  i->setAttribute(Qt::WA_TransparentForMouseEvents);
  i->image(image);
  libelle->compagnon(i);
  return i;
}

}  // namespace

// The order matters: the controls must exist before inid, initx and initparam fill them, and
// chargement_ is lowered last, so that setting the scroll bar here does not start a composition
// through its `changement` handler.
agenc::agenc() : FenetreGrille<FenetreDialogue>(QStringLiteral("agenc")) {
  setWindowTitle(QStringLiteral("Impressions d'éléments divers "));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  resize(1000, 700);
  setWindowState(Qt::WindowMaximized);
  Globales& g = G();
  deveniractive();
  // A championship with no current day (0) opens on day 1.
  journeepage_ = std::max<int>(1, g.journee);
  equipepage_ = nomcompare(g.nomequipe);
  construire();
  inid();
  // The teams in alphabetical order, as the sorted list of the design.
  QStringList equipes;
  // Without an open classem file the list stays empty, and no record is read.
  const int nb = fichier(numero::classem).estOuvert() ? g.nbequipes : 0;
  for (int i = 1; i <= nb; ++i) {
    ClassemRec t;
    lireenr(numero::classem, i, t);
    equipes << formatnompropre(nettoyerchaine(t.nomequipe));
  }
  equipes.sort(Qt::CaseInsensitive);
  cb_->addItems(equipes);
  // Formatted like the entries, or it would match none; on a list that is not editable, Qt leaves
  // the selection alone when nothing matches.
  cb_->setCurrentText(formatnompropre(equipepage_));
  initx();
  initparam();
  // The range comes before the value, because Qt clamps setValue to it; at least 1, to agree with
  // the minimum set in construire.
  scr_->setMaximum(std::max<int>(1, g.nbjournees));
  scr_->setValue(journeepage_);
  lbj_->setText(QString::number(journeepage_));
  chargement_ = false;
  // Composed at load, even on day 1 where the scroll bar does not change.
  souspiege(libelleagenc, [this] { agencer(); });
}

void agenc::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  // The numbers are the slots of bar_ and the argument of commande; the gaps at 3 and 5 mark where
  // a separator goes.
  const std::pair<int, const char*> boutons[] = {
      {1, "Imprimer"}, {2, "Aperçu avant impression "}, {4, "Configuration de la grille"}, {6, "Aide"}};
  // In the order of `boutons`, walked by k and not by the button number.
  const QStyle::StandardPixmap icones[] = {QStyle::SP_FileIcon, QStyle::SP_FileDialogContentsView,
                                           QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxQuestion};
  int k = 0;
  for (const auto& [n, bulle] : boutons) {
    // An empty slot just before n means a gap: button 4 finds bar_[3] null and button 6 finds
    // bar_[5] null, so both get a separator; 1 and 2 get none.
    if (n > 1 && bar_[size_t(n - 1)] == nullptr && n != 2) barre_->addSeparator();
    QAction* a = barre_->addAction(style()->standardIcon(icones[k++]), QString());
    a->setToolTip(QString::fromUtf8(bulle));
    a->setObjectName(QStringLiteral("bar%1").arg(n));
    bar_[size_t(n)] = a;
    // `n = n` copies the number into the lambda: the structured binding refers to `boutons`, which
    // is gone when the button is pressed.
    connect(a, &QAction::triggered, this, [this, n = n] { souspiege(libelleagenc, [this, n] { commande(n); }); });
  }
  auto* picture1 = new QWidget(barre_);
  picture1->setObjectName(QStringLiteral("Picture1"));
  auto* lp = new QHBoxLayout(picture1);
  lp->setContentsMargins(8, 0, 0, 0);
  lbj_ = new QLabel(picture1);
  lbj_->setObjectName(QStringLiteral("lbj"));
  lbj_->setToolTip(QStringLiteral("N° de la journée"));
  lbj_->setMinimumWidth(28);
  scr_ = new BarreNavigation(Qt::Horizontal, picture1);
  scr_->setObjectName(QStringLiteral("scr"));
  scr_->setMinimum(1);
  scr_->setPageStep(5);
  scr_->setFixedWidth(160);
  cb_ = new QComboBox(picture1);
  cb_->setObjectName(QStringLiteral("cb"));
  gardecb_ = new GardeListe(cb_);
  cb_->setMinimumWidth(180);
  // "Options" written over its picture, with room for both to sink.
  auto* cadreplm = new QWidget(picture1);
  plm_ = boutonlibelleagenc(QStringLiteral("plm"), QStringLiteral("Options"), cadreplm);
  lbplm_ = imagelibelleagenc(QStringLiteral("lbplm"), QStringLiteral("options.png"), plm_, cadreplm);
  // The picture gives the button its size; 96 x 24 stands in when there is none, and a raised
  // frame then draws the button's edge.
  const QSize face = lbplm_->pixmap().isNull() ? QSize(96, 24) : lbplm_->pixmap().size();
  cadreplm->setFixedSize(face + QSize(4, 4));
  lbplm_->setGeometry(QRect(QPoint(0, 0), face));
  plm_->setGeometry(QRect(QPoint(0, 0), face));
  plm_->setAlignment(Qt::AlignCenter);
  if (lbplm_->pixmap().isNull()) plm_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Caption and picture share one rectangle: the caption must be on top for its text to show.
  plm_->raise();
  imgr_[1] = boutonlibelleagenc(QStringLiteral("imgr1"), QStringLiteral("Actualiser le classement"), picture1);
  imgr_[1]->setToolTip(QStringLiteral("Actualiser le classement général "));
  imgr_[1]->setFrameStyle(QFrame::Panel | QFrame::Raised);
  imgr_[1]->setMargin(3);
  imgr_[1]->setAutoFillBackground(true);  // readable over the toolbar's background
  for (QWidget* w : std::initializer_list<QWidget*>{lbj_, scr_, cb_, cadreplm, imgr_[1]}) lp->addWidget(w);
  barre_->addWidget(picture1);
  // While the slider is dragged just the number follows; the page is left to the `changement`
  // handler.
  connect(scr_, &QScrollBar::sliderMoved, this, [this](int v) { lbj_->setText(QString::number(v)); });
  // An edit that cannot be finished cancels the move: remettre puts the bar back first, then the
  // label is read from the bar, so it shows the day really displayed. Otherwise the day is stored
  // before initx, which derives from it the second day that agencer reads in tx_.
  connect(scr_, &BarreNavigation::changement, this, [this](int v) {
    if (chargement_) return;
    souspiege(libelleagenc, [this, v] {
      const bool prise = editionsfinies();
      if (!prise) scr_->remettre();
      lbj_->setText(QString::number(scr_->value()));
      if (!prise) return;
      journeepage_ = v;
      initx();
      agencer();
    });
  });
  connect(gardecb_, &GardeListe::choix, this, [this] {
    souspiege(libelleagenc, [this] {
      if (!editionsfinies()) {
        // The page typed in stays, and the list names its team.
        gardecb_->remettre();
        return;
      }
      // The list shows formatted names; the page is asked for with the blanks removed and in
      // capitals.
      equipepage_ = enleverblancs(cb_->currentText()).toUpper();
      agencer();
    });
  });
  connect(plm_, &BoutonImage::clic, this, [this] { plm_Click(); });
  connect(imgr_[1], &BoutonImage::clic, this, [this] { souspiege(libelleagenc, [this] { imgr_Click(1); }); });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  connect(g1_, &Grille::Click, this, [this](int c, int r) { souspiege(libelleagenc, [=, this] { g1_Click(c, r); }); });
  connect(g1_, &Grille::RightClick, this, [this](int, int, int, int x, int y) { g1_RightClick(x, y); });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) { g1_KeyDown(code, etat); });
  connect(g1_, &Grille::TextTipFetch, this,
          [this](int c, int r, QString& t, bool& m) { g1_TextTipFetch(c, r, t, m); });
  // Built after the grid, since Qt stacks later siblings above earlier ones and the panel floats
  // over the grid.
  construirepanneau();
}

void agenc::construirepanneau() {
  auto* c0 = new QFrame(this);
  c0->setObjectName(QStringLiteral("cado0"));
  c0->setFrameShape(QFrame::Box);
  c0->setAutoFillBackground(true);
  c0->hide();
  cado_[0] = c0;
  auto* l = new QGridLayout(c0);
  l->setContentsMargins(0, 0, 6, 6);
  bougo_ = new QLabel(QStringLiteral(" Options"), c0);
  bougo_->setObjectName(QStringLiteral("bougo"));
  bougo_->setAutoFillBackground(true);
  bougo_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold"));
  chargericone(2, bougo_, QStringLiteral("main.ico"));
  // The caption is the handle by which the panel is dragged; eventFilter handles the press.
  bougo_->installEventFilter(this);
  auto* ferme = boutonagenc(QStringLiteral("Command30"), QStringLiteral("X"), c0);
  ferme->setFixedWidth(24);
  // Closing the panel saves nothing: titles typed stay in their boxes until the next puterparam.
  connect(ferme, &QPushButton::clicked, c0, &QWidget::hide);
  l->addWidget(bougo_, 0, 0, 1, 2);
  l->addWidget(ferme, 0, 2);
  // Row 0 is the caption, hence 1 + place[k]: chk4 goes to row 7 and chk5 to row 5. This moves
  // boxes on screen without renumbering the stored options.
  const int place[] = {0, 1, 2, 3, 6, 4, 7, 5, 8, 9, 10};  // the row of each chk in the panel
  for (int k = 0; k < agencreglages::nboptions; ++k) {
    auto* c = new QCheckBox(QString::fromUtf8(libelleschkagenc[k]), c0);
    c->setObjectName(QStringLiteral("chk%1").arg(k));
    chk_[size_t(k)] = c;
    // Boxes 5, 6 and 8 are set in column 1 and span two columns, as sub-options of the choices in
    // column 0.
    l->addWidget(c, 1 + place[k], k == 5 || k == 6 || k == 8 ? 1 : 0, 1, k == 5 || k == 6 || k == 8 ? 2 : 1);
    // `clicked` and not `toggled`: setChecked does not emit it, so loading the options in inid or
    // undoing a tick in chk_Click does not write the settings again.
    connect(c, &QCheckBox::clicked, this, [this, k] { souspiege(libelleagenc, [this, k] { chk_Click(k); }); });
  }
  chk_[8]->setToolTip(QStringLiteral("Non coché = Classement à la dernière journée jouée "));
  tx_ = new QLineEdit(c0);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setToolTip(QStringLiteral("Modifiez si besoin "));
  tx_->setFixedWidth(40);
  tx_->installEventFilter(this);
  l->addWidget(tx_, 2, 1);
  retour_ = boutonimageagenc(QStringLiteral("retour"), QStringLiteral("ordre.png"), QStringLiteral("⇅"), c0);
  retour_->setToolTip(QStringLiteral("Modifie l'ordre d'affichage "));
  l->addWidget(retour_, 3, 2);
  connect(retour_, &BoutonImage::clic, this, [this] { souspiege(libelleagenc, [this] { retour_Click(); }); });
  const char* const legendes[] = {"Paramètres par défaut", "", "Polices, couleurs, attributs..."};
  const char* const images[] = {"defaut.png", "", "styles.png"};
  // imgr_[1] is missing here because construire puts it in the toolbar.
  for (int i : {0, 2}) {
    // The picture beside its caption, with room for both to sink.
    auto* cadre = new QWidget(c0);
    auto* h = new QHBoxLayout(cadre);
    h->setContentsMargins(0, 0, 3, 3);
    h->setSpacing(4);
    imgr_[size_t(i)] = boutonlibelleagenc(QStringLiteral("imgr%1").arg(i), QString::fromUtf8(legendes[i]), cadre);
    img_[size_t(i)] = imagelibelleagenc(QStringLiteral("img%1").arg(i), QString::fromUtf8(images[i]), imgr_[size_t(i)], cadre);
    h->addWidget(img_[size_t(i)]);
    h->addWidget(imgr_[size_t(i)], 1);
    l->addWidget(cadre, 13, i == 0 ? 0 : 1);
    connect(imgr_[size_t(i)], &BoutonImage::clic, this, [this, i] { souspiege(libelleagenc, [this, i] { imgr_Click(i); }); });
  }
  bti_ = boutonimageagenc(QStringLiteral("bti"), QStringLiteral("aide.png"), QStringLiteral("?"), c0);
  bti_->setToolTip(QStringLiteral("Aide"));
  l->addWidget(bti_, 13, 2);
  connect(bti_, &BoutonImage::clic, this, [] { shell::afficherRubrique(G().fichieraide, 183); });
  l->setRowStretch(12, 1);  // the room the styles page needs opens above the buttons
  construirestyles();
  c0->adjustSize();
}

// The styles page is a child of the options panel, so it moves and hides with it, but it is in no
// layout of the panel: imgr_Click gives it its place over the options when it is shown.
void agenc::construirestyles() {
  auto* c1 = new QFrame(cado_[0]);
  c1->setObjectName(QStringLiteral("cado1"));
  c1->setAutoFillBackground(true);
  c1->hide();
  cado_[1] = c1;
  auto* l = new QGridLayout(c1);
  label1_ = new QLabel(QStringLiteral("Cliquez sur une couleur pour modifier"), c1);
  label1_->setObjectName(QStringLiteral("Label1"));
  l->addWidget(label1_, 0, 0, 1, 3);
  // Numbers the captions in order of creation, for their object names lbc0, lbc1 and so on.
  int n = 0;
  const auto legende = [&](const QString& texte, int row, int col) {
    auto* x = new QLabel(texte, c1);
    x->setObjectName(QStringLiteral("lbc%1").arg(n++));
    l->addWidget(x, row, col);
  };
  legende(QStringLiteral("Polices, tailles, couleurs..."), 1, 1);
  legende(QStringLiteral("Fonds"), 1, 2);
  // The samples are created first, by index, and placed afterwards in the order of
  // lignesstylesagenc.
  for (int i = 0; i < agencreglages::nbechantillons; ++i) {
    auto* e = new QLabel(c1);
    e->setObjectName(QStringLiteral("lbco%1").arg(i));
    e->setFixedSize(44, 16);
    e->setAutoFillBackground(true);
    e->setFrameShape(QFrame::Box);
    if (i <= 14) chargericone(2, e, QStringLiteral("H_Arrow.cur"));
    else e->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal: eventFilter catches the mouse release and calls lbco_Click.
    e->installEventFilter(this);
    lbco_[size_t(i)] = e;
  }
  for (int i : {8, 12}) lbco_[size_t(i)]->setToolTip(QStringLiteral("couleur de fond des résultats"));
  int row = 2;
  for (const LigneStyleAgenc& s : lignesstylesagenc) {
    legende(QString::fromUtf8(s.libelle), row, 0);
    if (s.style >= 0) l->addWidget(lbco_[size_t(s.style)], row, 1);
    l->addWidget(lbco_[size_t(s.fond)], row, 2);
    ++row;
  }
  legende(QStringLiteral("Imprimer"), row++, 0);
  for (int k = 0; k < 2; ++k) {
    legende(k == 0 ? QStringLiteral("Titre I") : QStringLiteral("Titre II"), row, 0);
    lti_[size_t(k)] = new QLineEdit(c1);
    lti_[size_t(k)]->setObjectName(QStringLiteral("lti%1").arg(k));
    lti_[size_t(k)]->installEventFilter(this);
    l->addWidget(lti_[size_t(k)], row++, 1, 1, 2);
  }
  // Makes the hint blink by switching its bold every half second; imgr_Click runs it while the
  // styles page is shown.
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(500);
  connect(timer1_, &QTimer::timeout, this, [this] {
    QFont f = label1_->font();
    f.setBold(!f.bold());
    label1_->setFont(f);
  });
}

// Loads the options into the boxes and puts the panel where it was left. It composes nothing: the
// caller calls agencer once all is loaded.
void agenc::inid() {
  agencreglages::lireoptions(reglages_);
  for (int k = 0; k < agencreglages::nboptions; ++k) chk_[size_t(k)]->setChecked(reglages_.options[size_t(k)]);
  cado_[0]->move(pxagenc(reglages_.gauche), pxagenc(reglages_.haut));
}

// Overwrites what was typed in tx_ with the second day proposed for the current one, so it runs
// when the day changes and not at each composition.
void agenc::initx() { tx_->setText(QString::number(agencpage::initx(journeepage_, G().nbjournees))); }

void agenc::initparam() {
  agencreglages::lirestyles(reglages_);
  lti_[0]->setText(reglages_.titre1);
  lti_[1]->setText(reglages_.titre2);
  montrerechantillons();
}

// Stops at the first title refused, so that one message is shown and one box takes the focus.
bool agenc::titresvalides() {
  // The parameters file keeps the titles one byte a character.
  // Refused, the title keeps its typing and takes the focus back, the caret after the refused character.
  for (QLineEdit* l : lti_)
    if (!veriftexte(l, QStringLiteral("BRALO-II"))) return false;
  return true;
}

// Writes the titles along with the samples already in reglages_. False when a title is refused,
// with reglages_ untouched, or when the write fails; lbco_Click relies on it to undo its change.
bool agenc::puterparam() {
  if (!titresvalides()) return false;
  reglages_.titre1 = lti_[0]->text();
  reglages_.titre2 = lti_[1]->text();
  return agencreglages::ecrirestyles(reglages_);
}

void agenc::montrerechantillons() {
  for (int i = 0; i < agencreglages::nbechantillons; ++i) {
    const agencreglages::Echantillon& e = reglages_.echantillons[size_t(i)];
    QLabel* l = lbco_[size_t(i)];
    QPalette p = l->palette();
    // The sample is a filled box: its colour goes to the background, even when it stands for the
    // colour of a text.
    p.setColor(QPalette::Window, couleurs::versQColor(e.couleur));
    l->setPalette(p);
    if (agencreglages::eststyle(i)) {
      QFont f(e.police);
      // Qt wants a point size above 0: a stored 0 is shown as 1.
      f.setPointSizeF(std::max(1.0, e.taille));
      f.setBold(e.gras);
      f.setItalic(e.italique);
      f.setUnderline(e.souligne);
      l->setFont(f);
    }
  }
}

// Gives a cell the font and text colour of sample `fl`. The setters name no cell, so column and
// row are set first, and the grid's current cell stays there afterwards. An index out of range
// changes nothing.
void agenc::couleur(int fl, int col, int row) {
  if (fl < 0 || fl >= agencreglages::nbechantillons) return;
  const agencreglages::Echantillon& e = reglages_.echantillons[size_t(fl)];
  g1_->setCol(col);
  g1_->setRow(row);
  g1_->setForeColor(e.couleur);
  g1_->setFontName(e.police);
  g1_->setFontSize(e.taille);
  g1_->setFontBold(e.gras);
  g1_->setFontItalic(e.italique);
  g1_->setFontUnderline(e.souligne);
}

// Shows or enables the options that depend on others. A box hidden or disabled keeps its tick, so
// the choice comes back with the option it depends on.
void agenc::interverrouillages() {
  const bool classement = chk_[0]->isChecked(), jour2 = chk_[1]->isChecked();
  chk_[8]->setVisible(chk_[3]->isChecked());
  chk_[6]->setVisible(chk_[3]->isChecked());
  chk_[7]->setVisible(classement);
  retour_->setVisible(classement && jour2);
  const ParaRec& p1 = G().enrpara;  // record 1
  // Separator lines need the ranking shown and both of their settings, fields 47 and 48 of the
  // record, to define a line.
  chk_[4]->setEnabled(classement && traitsdefinis(p1[47].versentier(), p1[48].versentier()));
  imgr_[1]->setEnabled(classement);
  chk_[5]->setEnabled(jour2);
  chk_[8]->setText(agencpage::libelleclassementjour(journeepage_));
  chk_[2]->setText(agencpage::libellebuteursjour(journeepage_));
}

void agenc::agencer() {
  // Must come first: whether chk_[4] is enabled is read below.
  interverrouillages();
  for (int k = 0; k < agencreglages::nboptions; ++k) reglages_.options[size_t(k)] = chk_[size_t(k)]->isChecked();
  // `e` is a copy for this page. With chk4 ticked and chk0 not, e.options[4] becomes false while
  // reglages_ keeps true, so the tick is not lost.
  agencpage::Entree e = agencdonnees::lire(reglages_, journeepage_, equipepage_, tx_->text());
  // A disabled option counts as not ticked where the page asks for it enabled.
  e.options[4] = e.options[4] && chk_[4]->isEnabled();
  page_ = agencpage::agencer(e);
  ecrirepage();
}

// The box has already changed when this runs. If the option cannot be written, both the setting
// and the box are turned back, and the page, still right, is not composed again.
void agenc::chk_Click(int k) {
  reglages_.options[size_t(k)] = chk_[size_t(k)]->isChecked();
  if (!agencreglages::ecrireoption(reglages_, k)) {
    reglages_.options[size_t(k)] = !reglages_.options[size_t(k)];
    chk_[size_t(k)]->setChecked(reglages_.options[size_t(k)]);
    return;
  }
  agencer();
}

void agenc::retour_Click() {
  if (!agencreglages::basculerordre(reglages_.ordreblocs)) return;
  // The order of the two blocks shows just when both are on the page.
  if (chk_[0]->isChecked() && chk_[1]->isChecked()) agencer();
}

void agenc::plm_Click() {
  cado_[0]->setVisible(!cado_[0]->isVisible());
  cado_[0]->raise();
}

void agenc::imgr_Click(int i) {
  if (i == 0) {
    if (ui::msgbox(QStringLiteral("Tous vos paramètres (couleurs, polices, taille, etc...) vont être réinitialisés."),
                   ui::style::OKAnnuler | ui::style::Question, QStringLiteral("BRALO-II")) != ui::reponse::OK)
      return;
    // The settings are reset before inid and initparam read them again; agencer comes after both,
    // since it reads the boxes they fill.
    agencreglages::reinitialiser();
    inid();
    initparam();
    agencer();
    g1_->setTopRow(1);
    g1_->SetActiveCell(1, 1);
  } else if (i == 1) {
    agencdonnees::actualiserclassement(journeepage_);
    agencer();
  } else {
    const bool montre = !cado_[1]->isVisible();
    // Over the options, above the row of buttons that stays reachable.
    cado_[1]->adjustSize();
    cado_[0]->resize(std::max(cado_[0]->width(), cado_[1]->width()), cado_[0]->height());
    // Lays the panel out at once; Qt would otherwise wait for the event loop, and the positions
    // read next would be the old ones.
    cado_[0]->layout()->activate();
    const int haut = bougo_->y() + bougo_->height() + 2;
    // The button sits in a frame of its own: its top in the panel, not in that frame.
    int bas = imgr_[2]->mapTo(cado_[0], QPoint()).y();
    // The panel grows by what the page lacks; the room opens above its row of buttons.
    if (const int manque = cado_[1]->height() - (bas - haut - 4); manque > 0) {
      cado_[0]->resize(cado_[0]->width(), cado_[0]->height() + manque);
      cado_[0]->layout()->activate();
      bas = imgr_[2]->mapTo(cado_[0], QPoint()).y();
    }
    cado_[1]->setGeometry(0, haut, cado_[0]->width(), bas - haut - 4);
    cado_[1]->setVisible(montre);
    cado_[1]->raise();
    if (montre)
      timer1_->start();
    else
      timer1_->stop();
    imgr_[2]->setText(montre ? QStringLiteral("Retour aux options générales")
                             : QStringLiteral("Polices, couleurs, attributs..."));
  }
}

// `e` refers to the sample inside reglages_, because puterparam writes reglages_ as a whole: the
// change is made in place first, and `avant` restores it if the write, or a title, is refused.
void agenc::lbco_Click(int i) {
  agencreglages::Echantillon& e = reglages_.echantillons[size_t(i)];
  const agencreglages::Echantillon avant = e;
  if (!agencreglages::eststyle(i)) {
    const auto c = ui::choisirCouleur(couleurs::versQColor(e.couleur));
    if (!c) return;
    e.couleur = couleurs::depuisQColor(*c);
  } else {
    ui::Police initiale;
    initiale.police = QFont(e.police);
    initiale.police.setPointSizeF(std::max(1.0, e.taille));
    initiale.police.setBold(e.gras);
    initiale.police.setItalic(e.italique);
    initiale.couleur = couleurs::versQColor(e.couleur);
    initiale.souligne = e.souligne;
    const auto p = ui::choisirPolice(initiale);
    // Cancelling, or a font name the files cannot keep, leaves before anything in the sample has
    // changed.
    if (!p || !veriftexte(p->police.family())) return;
    e.police = p->police.family();
    e.taille = p->police.pointSizeF();
    e.gras = p->police.bold();
    e.italique = p->police.italic();
    e.souligne = p->souligne;
    e.couleur = couleurs::depuisQColor(p->couleur);
  }
  if (!puterparam()) {
    e = avant;
    return;
  }
  montrerechantillons();
  agencer();
}

// Serves the controls that have no signal for what is needed: dragging by bougo_, Enter and
// leaving in tx_, the titles, the colour samples. Events not consumed here go on to the base
// class.
bool agenc::eventFilter(QObject* o, QEvent* e) {
  if (o == bougo_ && e->type() == QEvent::MouseButtonPress) {
    souspiege(libelleagenc, [this] {
      const QPoint avant = cado_[0]->pos();
      deplacerfenetre(cado_[0], bougo_);
      // Saved in twips, the reverse of pxagenc: 300 pixels are written as 4500. If the write fails
      // the panel returns to where the drag began, so the screen agrees with the file.
      if (!agencreglages::ecrireposition(cado_[0]->x() * 15.0, cado_[0]->y() * 15.0)) cado_[0]->move(avant);
    });
    return true;
  }
  if (o == tx_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      chk_[5]->setFocus();  // leaving tx composes the page
      // The key is consumed, so that Enter does not also reach the dialog, where it could press a
      // default button.
      return true;
    }
  }
  if (o == lti_[0] || o == lti_[1]) entreeDansBoite(o, e);
  // No return here: the line edit still needs the event to finish losing the focus.
  if (o == tx_) sortieDeBoite(o, e, [this] { souspiege(libelleagenc, [this] { agencer(); }); });
  if (e->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < agencreglages::nbechantillons; ++i)
      if (o == lbco_[size_t(i)]) {
        souspiege(libelleagenc, [this, i] { lbco_Click(i); });
        return true;
      }
  }
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}

// A title refused keeps the window open holding it: closing would lose what was typed.
bool agenc::fermetureacceptee() { return titresvalides(); }

// Titles have no save of their own when edited: those typed since the last style change reach the
// file here.
void agenc::fermeture() {
  souspiege(QStringLiteral("\"Queryunload\" de agenc"), [this] { puterparam(); });
}

void agenc::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  // The toolbar is sized first, since the grid starts just below its height.
  barre_->setGeometry(0, 0, width(), barre_->sizeHint().height());
  const int haut = barre_->height() + pxagenc(20);
  // In a window of 1000 x 700 with a toolbar 40 high, the grid starts at 41 and measures 994 x
  // 653; the floor of 100 keeps its size positive in a very small window.
  g1_->setGeometry(0, haut, std::max(100, width() - pxagenc(100)), std::max(100, height() - haut - pxagenc(100)));
  appliquertexture(this, zoneagenc);
}

void agenc::mouseReleaseEvent(QMouseEvent* e) {
  // Releasing a mouse button with Shift and Ctrl both held changes the texture; the event still
  // goes to the base class.
  if ((e->modifiers() & Qt::ShiftModifier) && (e->modifiers() & Qt::ControlModifier)) changertexture(zoneagenc, 1, this);
  FenetreGrille<FenetreDialogue>::mouseReleaseEvent(e);
}
