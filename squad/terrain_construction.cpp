/*
 * Builds the widgets of the line-up window once, from the constructor, and connects them to the
 * handlers of the same class. construire sets up the window, calls construireoutils for the tool
 * column, then adds the title, the pitch with its labels and the hidden scorers pop-up. Positions
 * are written in twips and converted when set; resizeEvent and agenc later redo those that depend
 * on the window's size. The widgets have parents, which delete them, so the member pointers own
 * nothing. Signals serve the buttons, while event filters catch the mouse on ordinary labels and
 * frames.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/twips.h"
#include "squad/pelouse.h"
#include "squad/terrain.h"
#include "platform/ui/gardeliste.h"

namespace {

QRect recttwipsterrain(int gauche, int haut, int largeur, int hauteur) {
  return QRect(int(enpixels(gauche)), int(enpixels(haut)), int(enpixels(largeur)), int(enpixels(hauteur)));
}

// The marker beside the chosen name case: a small red arrow.
QPixmap marqueurterrain() {
  const int c = int(enpixels(240));
  QPixmap p(c, c);
  // A new QPixmap holds undefined pixels; without this fill the surroundings of the arrow would be
  // unpredictable.
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(Qt::NoPen);
  d.setBrush(QColor(220, 0, 0));
  d.drawPolygon(QPolygonF({QPointF(c * 0.2, c * 0.2), QPointF(c * 0.85, c * 0.5), QPointF(c * 0.2, c * 0.8)}));
  return p;
}

// The "reverse the pitch" picture: two opposite arrows.
QPixmap inverserterrain(const QStyle* s) {
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.drawPixmap(0, 0, 12, 24, s->standardPixmap(QStyle::SP_ArrowUp).scaled(12, 24));
  d.drawPixmap(12, 0, 12, 24, s->standardPixmap(QStyle::SP_ArrowDown).scaled(12, 24));
  return p;
}

}  // namespace

void terrain::construire() {
  setWindowTitle(QStringLiteral("Composition de l'équipe sur le terrain"));
  setFocusPolicy(Qt::StrongFocus);
  // Qt delays the resize event of a hidden widget until it is shown; resizeEvent uses im_, cach_
  // and eti_, which do not exist yet.
  resize(int(enpixels(12000)), int(enpixels(9000)));
  construireoutils();

  eti_ = new QLabel(this);
  eti_->setObjectName(QStringLiteral("eti"));
  eti_->setAlignment(Qt::AlignCenter);
  eti_->setToolTip(QStringLiteral("Click Droit = Modifier la couleur du texte "));
  QFont f(QStringLiteral("Times New Roman"));
  f.setPointSizeF(11.25);
  f.setBold(true);
  eti_->setFont(f);
  eti_->installEventFilter(this);

  cach_ = new Pelouse(this);
  cach_->setObjectName(QStringLiteral("cach"));
  connect(cach_, &Pelouse::appui, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, double x, double y) { appuipelouse(b, m, x, y); });
  lbl_ = new QLabel(QStringLiteral("Remplaçants"), cach_);
  lbl_->setObjectName(QStringLiteral("lbl"));
  // A press on this caption then reaches the pitch below it, as if the caption were not there.
  lbl_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lbl_->adjustSize();
  QPalette pl = lbl_->palette();
  pl.setColor(QPalette::WindowText, QColor(0xC0, 0xFF, 0xFF));  // &HFFFFC0
  lbl_->setPalette(pl);
  for (int i = 0; i < compo::nb; ++i) {
    auto* l = new QLabel(cach_);
    l->setObjectName(QStringLiteral("lbj%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setProperty("tag", QStringLiteral("j"));
    l->installEventFilter(this);
    chargericone(2, l, QStringLiteral("main.ico"));
    // Starting positions only; inscrire replaces them with those of the day's record.
    haut_[size_t(i)] = compo::hautinitial(i);
    gauche_[size_t(i)] = compo::gaucheinitial(i);
    lbj_[size_t(i)] = l;
  }

  // Created after the pitch and the tool column, so it is stacked above both when shown.
  mh_ = new QFrame(this);
  mh_->setObjectName(QStringLiteral("mh"));
  mh_->setFrameShape(QFrame::Box);
  mh_->setAutoFillBackground(true);
  mh_->installEventFilter(this);
  mh_->hide();
  resul_ = new QLabel(mh_);
  resul_->setObjectName(QStringLiteral("resul"));
  QFont fr(QStringLiteral("Times New Roman"));
  fr.setPointSizeF(9.75);
  resul_->setFont(fr);
  resul_->move(int(enpixels(150)), int(enpixels(150)));
  resul_->installEventFilter(this);
  chargericone(2, resul_, QStringLiteral("Main.ico"));
  mh_->move(int(enpixels(2700)), int(enpixels(2400)));
}

void terrain::construireoutils() {
  const Globales& g = G();
  im_ = new QWidget(this);
  im_->setObjectName(QStringLiteral("im"));
  im_->setAutoFillBackground(true);
  im_->installEventFilter(this);
  // The width chosen here stays, as resizeEvent changes only the height. At 2050 the inner box,
  // also 2050 wide, fills the column; at 3000 agenc centres it with about 475 twips on each side.
  im_->resize(int(enpixels(g.petitecran == 1 ? 2050 : 3000)), height());
  for (int k = 0; k < 2; ++k) {
    auto* l = new QFrame(im_);
    l->setObjectName(QStringLiteral("Line1%1").arg(k));
    l->setFrameShape(QFrame::HLine);
    l->setGeometry(recttwipsterrain(0, k == 0 ? 1050 : 1860, 3020, 30));
    line1_[size_t(k)] = l;
  }
  cadd_ = new QWidget(im_);
  cadd_->setObjectName(QStringLiteral("cadd"));
  cadd_->setAutoFillBackground(true);
  cadd_->installEventFilter(this);
  cadd_->setGeometry(recttwipsterrain(0, 0, 2050, 6825));
  // The tool box is designed for a narrow 8-point face: Arial's metrics.
  QFont petite(QStringLiteral("Arial"));
  petite.setPointSizeF(8);
  cadd_->setFont(petite);
  // These lines repeat, at the same heights, those of im_, which the filled background of cadd_
  // hides where it covers them; together they look like one line across the column.
  for (int k = 2; k < 4; ++k) {
    auto* l = new QFrame(cadd_);
    l->setObjectName(QStringLiteral("Line1%1").arg(k));
    l->setFrameShape(QFrame::HLine);
    l->setGeometry(recttwipsterrain(0, k == 2 ? 1050 : 1860, 3020, 30));
    line1_[size_t(k)] = l;
  }

  auto bouton = [this](const QString& nom, const QString& texte, const QRect& r) {
    auto* b = new BoutonImage(texte, cadd_);
    b->setObjectName(nom);
    b->setGeometry(r);
    chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
    return b;
  };
  const char* casses[] = {"Majuscules", "Minuscules", "1ère lettre en Maj."};
  const int hautscasse[] = {120, 405, 720};
  for (int k = 0; k < 3; ++k) {
    lb_[size_t(k)] = bouton(QStringLiteral("lb%1").arg(k), QString::fromUtf8(casses[k]),
                            recttwipsterrain(330, hautscasse[k], 1665, 225));
    connect(lb_[size_t(k)], &BoutonImage::clic, this, [this, k] { lb_Click(k); });
  }
  imc_ = new QLabel(cadd_);
  imc_->setObjectName(QStringLiteral("imc"));
  imc_->setPixmap(marqueurterrain());
  imc_->setGeometry(recttwipsterrain(0, 120 - 20, 240, 240));

  const char* affichages[] = {" N° des dossards", " Sorties/Entrées"};
  const char* bulleschk[] = {"Affiche ou masque les n° des dossards ", "Affiche ou masque les entrées/sorties "};
  const int hautschk[] = {1200, 1530}, gauchescl[] = {450, 420};
  for (int k = 0; k < 2; ++k) {
    auto* c = new QCheckBox(cadd_);
    c->setObjectName(QStringLiteral("chk%1").arg(k));
    c->setToolTip(QString::fromUtf8(bulleschk[k]));
    c->move(int(enpixels(180)), int(enpixels(hautschk[k])));
    c->adjustSize();
    // clicked comes from the user's action: setChecked, in inscrit or in the label's handler
    // below, does not emit it, so setting the box for a day does not run chk_Click.
    connect(c, &QCheckBox::clicked, this, [this, k] { chk_Click(k); });
    chk_[size_t(k)] = c;
    lbc_[size_t(k)] = bouton(QStringLiteral("lbc%1").arg(k), QString::fromUtf8(affichages[k]),
                             recttwipsterrain(gauchescl[k], hautschk[k], 1275, 240));
    lbc_[size_t(k)]->effet(false);
    // The label gives its box the pressed look as well, and toggles it.
    connect(lbc_[size_t(k)], &BoutonImage::appuye, this, [this, k] {
      effetbouton(lbc_[size_t(k)], 1);
      effetbouton(chk_[size_t(k)], 1);
    });
    connect(lbc_[size_t(k)], &BoutonImage::relache, this, [this, k] {
      effetbouton(lbc_[size_t(k)], -1);
      effetbouton(chk_[size_t(k)], -1);
      // The box is flipped before the call, so that chk_Click finds the new state, as after a real
      // click; setChecked alone would not call it.
      chk_[size_t(k)]->setChecked(!chk_[size_t(k)]->isChecked());
      chk_Click(k);
    });
  }

  struct Commande {
    int index;
    int gauche, haut;
    QStyle::StandardPixmap image;
    const char* bulle;
  };
  // Listed in screen order, while index is the number passed to clbt_Click and the slot in clbt_.
  // Indexes 0 to 6 each appear once, so no slot stays null; one more command needs a larger array.
  const Commande commandes[] = {{0, 90, 2100, QStyle::SP_FileDialogDetailedView, "Imprimer "},
                                {1, 570, 2100, QStyle::SP_ToolBarHorizontalExtensionButton,
                                 "Aligner et centrer les joueurs (voir aide) "},
                                {6, 1050, 2100, QStyle::SP_BrowserReload, "Inverser le sens du terrain "},
                                {2, 1530, 2100, QStyle::SP_DialogHelpButton, "Aide "},
                                {4, 180, 6090, QStyle::SP_FileDialogInfoView, "Buteurs de la journée "},
                                {5, 720, 6090, QStyle::SP_FileDialogContentsView, "Classement des buteurs "},
                                {3, 1410, 6090, QStyle::SP_FileDialogListView, "Système de jeu préférentiel "}};
  for (const Commande& c : commandes) {
    BoutonImage* b = bouton(QStringLiteral("clbt%1").arg(c.index), QString(), recttwipsterrain(c.gauche, c.haut, 450, 450));
    b->setPixmap(c.index == 6 ? inverserterrain(style()) : style()->standardPixmap(c.image));
    b->setAlignment(Qt::AlignCenter);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setToolTip(QString::fromUtf8(c.bulle));
    // A copy, since c refers to a table that ends with this function.
    const int index = c.index;
    connect(b, &BoutonImage::clic, this, [this, index] { clbt_Click(index); });
    clbt_[size_t(c.index)] = b;
  }

  const QStyle::StandardPixmap fleches[] = {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight};
  const char* bullesjours[] = {"Journée précédente ", "Journée suivante "};
  // The left arrow starts at -120, so the box cuts it to 360 of its 480 twips; the right one ends
  // at 2160, past the box's 2050.
  const int gauchesjours[] = {-120, 1680};
  for (int k = 0; k < 2; ++k) {
    BoutonImage* b = bouton(QStringLiteral("ima%1").arg(k), QString(), recttwipsterrain(gauchesjours[k], 3000, 480, 480));
    b->setPixmap(style()->standardPixmap(fleches[k]));
    b->setAlignment(Qt::AlignCenter);
    b->setToolTip(QString::fromUtf8(bullesjours[k]));
    connect(b, &BoutonImage::clic, this, [this, k] { k == 0 ? journeeprecedente() : journeesuivante(); });
    ima_[size_t(k)] = b;
  }
  // Created after the arrows, the list lies over their inner edges: it spans 270 to 1815, while
  // the arrows end at 360 and begin at 1680.
  cb_ = new QComboBox(cadd_);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setGeometry(recttwipsterrain(270, 3060, 1545, 330));
  // Item i stands for day i + 1, a rule shared with afficherjour and the two arrow methods. The
  // list is filled once, up to derjournee as it was at the opening.
  for (int n = 1; n <= g.derjournee; ++n) cb_->addItem(texteordinal(n, 0, QStringLiteral("Journée")));
  cb_->setCurrentIndex(-1);
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this](int i) {
    souspiege(QStringLiteral("\"terrain\" (composition des équipes sur le terrain)"), [this, i] { afficherjour(i + 1); });
  });

  // The second caption starts empty; the constructor and inscrit fill it when a model day is set.
  const char* modeles[] = {"Définir comme journée modèle", ""};
  const QRect cadres[] = {recttwipsterrain(90, 3810, 1860, 630), recttwipsterrain(90, 4590, 1860, 630)};
  const QRect libelles[] = {recttwipsterrain(330, 3900, 1365, 405), recttwipsterrain(180, 4680, 1665, 435)};
  // Each button is two widgets, a frame and a smaller text created after it and so lying on top.
  for (int k = 0; k < 2; ++k) {
    BoutonImage* m = bouton(QStringLiteral("mode%1").arg(k), QString(), cadres[k]);
    m->setFrameShape(QFrame::Panel);
    m->setFrameShadow(QFrame::Raised);
    m->effet(false);
    mode_[size_t(k)] = m;
    BoutonImage* l = bouton(QStringLiteral("lbmod%1").arg(k), QString::fromUtf8(modeles[k]), libelles[k]);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->effet(false);
    lbmod_[size_t(k)] = l;
    for (BoutonImage* b : {m, l}) {
      // Either part presses both.
      connect(b, &BoutonImage::appuye, this, [this, k] {
        effetbouton(mode_[size_t(k)], 1);
        effetbouton(lbmod_[size_t(k)], 1);
      });
      // The release of any button restores the look, but only the left one acts, so a right click
      // does not run lbmod_Click.
      connect(b, &BoutonImage::relache, this, [this, k](Qt::MouseButton bt) {
        effetbouton(mode_[size_t(k)], -1);
        effetbouton(lbmod_[size_t(k)], -1);
        if (bt == Qt::LeftButton) lbmod_Click(k);
      });
    }
  }
}
