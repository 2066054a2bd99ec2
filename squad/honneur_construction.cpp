// The controls of the roll-of-honour window, placed in twips: the board with
// its two podiums, the toolbar, the menu labels, the scroll bar and the four
// floating panels.
#include <QAction>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "squad/honneur.h"
#include "squad/tableauhonneur.h"
#include "platform/ui/gardeliste.h"

namespace {

// Turns a rectangle in twips into pixels, each value cut to a whole number on its own, so edges
// that meet in twips can end a pixel apart. At 15 twips to a pixel, a block at 250 and 1300 wide
// ends at 16 + 86 = 102, while its neighbour at 1550 starts at 103.
QRect rectthonneur(int gauche, int haut, int largeur, int hauteur) {
  return QRect(int(enpixels(gauche)), int(enpixels(haut)), int(enpixels(largeur)), int(enpixels(hauteur)));
}

QFont policehonneur(const char* nom, double taille, bool gras, bool italique = false) {
  QFont f(QString::fromLatin1(nom));
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

void couleurhonneur(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// The decoration: a gold cup on its base.
QPixmap coupehonneur(int l, int h) {
  QPixmap p(l, h);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  const QColor or_(212, 175, 55), fonce(150, 115, 20);
  d.setPen(QPen(fonce, 2));
  d.setBrush(or_);
  const QRectF coupe(l * 0.2, h * 0.05, l * 0.6, h * 0.5);
  // Qt angles are in sixteenths of a degree: from 180, a span of 180 draws the lower half of an
  // ellipse. Its rectangle is extended upwards by one height so that this half fills coupe
  // exactly. For a height of 100, coupe runs from 5 to 55 and the ellipse from -45 to 55, with its
  // centre at 5.
  d.drawChord(coupe.adjusted(0, -coupe.height(), 0, 0), 180 * 16, 180 * 16);
  d.setBrush(Qt::NoBrush);
  d.drawArc(QRectF(l * 0.05, h * 0.08, l * 0.3, h * 0.3), 90 * 16, 180 * 16);
  d.drawArc(QRectF(l * 0.65, h * 0.08, l * 0.3, h * 0.3), 270 * 16, 180 * 16);
  d.setBrush(or_);
  d.drawRect(QRectF(l * 0.45, h * 0.55, l * 0.1, h * 0.2));
  d.drawRect(QRectF(l * 0.25, h * 0.75, l * 0.5, h * 0.12));
  d.setBrush(fonce);
  d.drawRect(QRectF(l * 0.2, h * 0.87, l * 0.6, h * 0.1));
  return p;
}

// The numbers are the cases of bar_ButtonClick and the indexes used on boutons_, which has 16
// places, so a new one must stay below 16 and needs its own case. labar enables and disables 6, 7
// and 13 by these numbers.
const BoutonBarre boutonshonneur[] = {
    {2, QStyle::SP_FileDialogListView, "Liste des tableaux d'honneur"},
    {4, QStyle::SP_FileDialogDetailedView, "Classement total du tableau d'honneur "},
    {6, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne"},
    {7, QStyle::SP_TitleBarShadeButton, "Fusion des données identiques"},
    {9, QStyle::SP_DialogSaveButton, "Imprimer"},
    {11, QStyle::SP_FileDialogContentsView, "Graphiques"},
    {13, QStyle::SP_FileDialogInfoView, "Configuration de la grille "},
    {15, QStyle::SP_MessageBoxQuestion, "Aide"},
};

}  // namespace

// Builds the controls in an order the steps depend on: the toolbar gives its height to the menu
// strip, the board creates the arrows bti_ 6 and 7 that construirepanneaux connects, and the
// panels come last so that they stack above the board and the scroll bar.
void honneur::construire() {
  setWindowTitle(QStringLiteral("Le Tableau d'honneur"));
  // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not put
  // the menu labels back to plain when the pointer leaves them.
  setMouseTracking(true);
  resize(int(enpixels(12600)), int(enpixels(9300)));

  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  remplirbarre(bar_, boutonshonneur, boutons_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de honneur"), [this, n] { bar_ButtonClick(n); });
  });
  bar_->adjustSize();
  bar_->installEventFilter(this);

  cac_ = new QWidget(this);
  cac_->setObjectName(QStringLiteral("cac"));
  cac_->setMouseTracking(true);
  cac_->installEventFilter(this);
  const char* commandes[] = {"Ajouter ou modifier", "Image"};
  int gauche = 0;
  for (int i = 0; i < 2; ++i) {
    auto* c = new BoutonImage(QString::fromUtf8(commandes[i]), cac_);
    c->setObjectName(QStringLiteral("cmd%1").arg(i));
    c->setFont(policehonneur("Arial", 10, false));
    c->setMouseTracking(true);
    c->installEventFilter(this);
    c->adjustSize();
    // The size is taken from the plain text; gras later makes it bold without resizing the label,
    // so the added 300 twips are the room it has to widen.
    c->resize(c->width() + int(enpixels(300)), c->height());
    c->move(gauche, int(enpixels(60)));
    gauche += c->width() + int(enpixels(200));
    connect(c, &BoutonImage::relache, this, [this, i](Qt::MouseButton b) {
      if (b == Qt::LeftButton) souspiege(QStringLiteral("\"cmd_MouseUp\" de honneur"), [this, i] { cmd_Click(i); });
    });
    cmd_[size_t(i)] = c;
  }
  cac_->resize(gauche, bar_->height());

  construirecentre();

  lcb_ = new BarreNavigation(Qt::Horizontal, this);
  lcb_->setObjectName(QStringLiteral("lcb"));
  // The range starts at the single board 1, matching the default of numtableau_ and keeping the
  // clamp in bti_Click valid. The signal is connected after this, so setting the range does not
  // reach lcb_Change.
  lcb_->setRange(1, 1);
  lcb_->setPageStep(1);
  connect(lcb_, &BarreNavigation::changement, this, [this](int v) {
    souspiege(QStringLiteral("\"lcb_Change\" de honneur"), [this, v] { lcb_Change(v); });
  });

  construirepanneaux();
}

// Lays out the board on a surface of 10700 by 6600 twips. Its children keep fixed places inside
// centr_, so resizeEvent can move the whole board by moving this one frame.
void honneur::construirecentre() {
  centr_ = new QFrame(this);
  centr_->setObjectName(QStringLiteral("centr"));
  centr_->setAutoFillBackground(true);
  centr_->setAcceptDrops(true);
  centr_->installEventFilter(this);
  // The same zone numbers, 73 for the board and 72 for the window, are given to appliquertexture
  // in resizeEvent, so both places must change together.
  zonetexture(centr_, 73);
  zonetexture(this, 72, 1);
  centr_->resize(int(enpixels(10700)), int(enpixels(6600)));

  const char* titres[] = {"Tableau d'honneur n° 1", ""};
  const int hautstitres[] = {120, 700}, hauteurstitres[] = {560, 420};
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(QString::fromUtf8(titres[i]), centr_);
    l->setObjectName(QStringLiteral("lbt%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setGeometry(rectthonneur(0, hautstitres[i], 10700, hauteurstitres[i]));
    l->setFont(i == 0 ? policehonneur("Times New Roman", 20, true) : policehonneur("Arial", 12, true, true));
    couleurhonneur(l, i == 0 ? QColor(0, 0, 128) : QColor(64, 64, 64));
    lbt_[size_t(i)] = l;
  }

  tit_ = new QLabel(QStringLiteral("Général"), centr_);
  tit_->setObjectName(QStringLiteral("tit"));
  tit_->setAlignment(Qt::AlignCenter);
  tit_->setAttribute(Qt::WA_TransparentForMouseEvents);
  tit_->setFont(policehonneur("Times New Roman", 14, true, true));
  couleurhonneur(tit_, QColor(0, 0, 128));
  tit_->setGeometry(rectthonneur(6300, 1380, 4300, 420));

  // Blocks: 0 to 2 the board's first, second and third places; 5, 3, 4 the overall ones.
  struct Bloc {
    int gauche, haut, hauteur;
    const char* marche;
  };
  // Top and height add up to 5400 in each entry, so the blocks stand on one line, and lefts differ
  // by the width of 1300, so the three steps of a podium touch. A change to a height needs the
  // opposite change to its top.
  const Bloc blocs[] = {{1550, 3900, 1500, "1"}, {250, 4400, 1000, "2"}, {2850, 4700, 700, "3"},
                        {6500, 4400, 1000, "2"}, {9100, 4700, 700, "3"}, {7800, 3900, 1500, "1"}};
  const QColor teintes[] = {QColor(212, 175, 55), QColor(192, 192, 200), QColor(205, 127, 50)};
  for (int i = 0; i < 6; ++i) {
    auto* s = new QFrame(centr_);
    s->setObjectName(QStringLiteral("Shape1%1").arg(i));
    s->setFrameShape(QFrame::Box);
    s->setAutoFillBackground(true);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The index is not the rank: block 5 carries "1", giving rank 0 and the first tint, while
    // block 4 carries "3", giving rank 2 and the third.
    const int rang = QString::fromLatin1(blocs[i].marche).toInt() - 1;
    QPalette p = s->palette();
    p.setColor(QPalette::Window, teintes[rang]);
    s->setPalette(p);
    s->setGeometry(rectthonneur(blocs[i].gauche, blocs[i].haut, 1300, blocs[i].hauteur));
    shape1_[size_t(i)] = s;
    // The number belongs to the block, so it moves with it, and the block's mouse transparency
    // covers its children too.
    auto* n = new QLabel(QString::fromLatin1(blocs[i].marche), s);
    n->setObjectName(QStringLiteral("Label2%1").arg(i));
    n->setAlignment(Qt::AlignCenter);
    n->setFont(policehonneur("Arial", 16, true));
    couleurhonneur(n, Qt::white);
    n->setGeometry(0, 0, s->width(), int(enpixels(500)));
    label2_[size_t(i)] = n;
  }

  // The names above their blocks: the first places are placed by toplbg.
  auto nom = [this](const QString& objet, QFrame* bloc, int largeur, bool premier) {
    auto* l = new BoutonImage(centr_);
    l->setObjectName(objet);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(premier ? policehonneur("Times New Roman", 14, true, true) : policehonneur("Arial", 10, true));
    couleurhonneur(l, premier ? QColor(255, 0, 0) : QColor(0, 0, 128));
    l->effet(premier);
    // The name is centred on the block, whatever its width: block 0 has its middle at 1550 + 650 =
    // 2200, so a name 2900 wide runs from 750 to 3650.
    const int centre = bloc->x() + bloc->width() / 2;
    const int h = l->sizeHint().height();
    l->setGeometry(centre - int(enpixels(largeur)) / 2, bloc->y() - h - int(enpixels(240)), int(enpixels(largeur)), h);
    return l;
  };
  for (int i = 0; i < 3; ++i) {
    lbs_[size_t(i)] = nom(QStringLiteral("lbs%1").arg(i), shape1_[size_t(i)], i == 0 ? 2900 : 2300, i == 0);
    lbs_[size_t(i)]->setAcceptDrops(true);
    lbs_[size_t(i)]->installEventFilter(this);
    // Overall places 1, 2 and 3 sit on blocks 5, 3 and 4: i = 0 picks 5, i = 1 picks 3 and i = 2
    // picks 4.
    QFrame* bloc = shape1_[size_t(i == 0 ? 5 : i + 2)];
    lbg_[size_t(i)] = nom(QStringLiteral("lbg%1").arg(i), bloc, i == 0 ? 2900 : 2300, i == 0);
  }
  // The second and third names stand above their lower blocks, clear of the first.
  for (BoutonImage* l : {lbs_[1], lbs_[2], lbg_[1], lbg_[2]}) l->raise();
  // Only the first-place names lead to attribut. The lambdas name entry 0 themselves, so adding an
  // index to this list would not be enough: they would still pass the first name.
  for (int i : {0}) {
    connect(lbs_[size_t(i)], &BoutonImage::clic, this,
            [this] { souspiege(QStringLiteral("\"lbs_MouseUp\" de honneur"), [this] { attribut(lbs_[0]); }); });
    connect(lbg_[size_t(i)], &BoutonImage::clic, this,
            [this] { souspiege(QStringLiteral("\"lbg_MouseUp\" de honneur"), [this] { attribut(lbg_[0]); }); });
  }

  lgh_ = new BoutonImage(QStringLiteral("De la semaine"), centr_);
  lgh_->setObjectName(QStringLiteral("lgh"));
  lgh_->setAlignment(Qt::AlignCenter);
  lgh_->setFont(policehonneur("Times New Roman", 14, true, true));
  couleurhonneur(lgh_, QColor(255, 0, 0));
  lgh_->setGeometry(rectthonneur(0, 5550, 4400, 480));
  connect(lgh_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"lgh_MouseUp\" de honneur"), [this] { attribut(lgh_); }); });

  image1_ = new QLabel(centr_);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
  image1_->setGeometry(rectthonneur(4450, 4300, 1000, 1300));
  // Drawn after the geometry is set, because the cup is painted at the label's size.
  image1_->setPixmap(coupehonneur(image1_->width(), image1_->height()));

  img_ = new QLabel(centr_);
  img_->setObjectName(QStringLiteral("img"));
  img_->setProperty("Tag", QStringLiteral("img"));
  img_->setScaledContents(true);
  img_->setAcceptDrops(true);
  img_->installEventFilter(this);
  img_->setGeometry(rectthonneur(4020, 1230, 1815, 2205));
  img_->hide();

  // k = 0 is the next arrow, bti_ 6, and k = 1 the previous one, bti_ 7, the directions bti_Click
  // gives them. On the right, 10700 - 600 + 450 = 10550 leaves the same margin of 150 as on the
  // left.
  const QStyle::StandardPixmap fleches[] = {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft};
  const char* bulles[] = {"Tableau d'honneur suivant ", "Tableau d'honneur précédent "};
  for (int k = 0; k < 2; ++k) {
    auto* b = new BoutonImage(centr_);
    b->setObjectName(QStringLiteral("bti%1").arg(6 + k));
    b->setPixmap(style()->standardPixmap(fleches[k]));
    b->setAlignment(Qt::AlignCenter);
    b->setToolTip(QString::fromUtf8(bulles[k]));
    b->setGeometry(rectthonneur(k == 0 ? 10700 - 600 : 150, 6000, 450, 450));
    bti_[size_t(6 + k)] = b;
  }
}

// Creates the four floating panels with their title and close label, then fills them. Title, size
// and position are matched by index, and the same index links cach_, boug_ and bt_ for the event
// filter and bt_Click.
void honneur::construirepanneaux() {
  const char* titres[] = {"Modifier ou créer      ", "Liste générale", "Classement total   ", "Insérer une image    "};
  const int largeurs[] = {4700, 7400, 5600, 3700}, hauteurs[] = {4100, 3900, 3900, 2700};
  const int gauches[] = {150, 600, 3900, 8700}, hauts[] = {1000, 5200, 5200, 1000};
  for (int i = 0; i < 4; ++i) {
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("cach%1").arg(i));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setLineWidth(2);
    p->setAutoFillBackground(true);
    p->installEventFilter(this);
    p->setGeometry(rectthonneur(gauches[i], hauts[i], largeurs[i], hauteurs[i]));
    p->hide();
    cach_[size_t(i)] = p;
    zonetexture(p, int16_t(i == 3 ? 192 : 180 + i));

    auto* t = new QLabel(QString::fromUtf8(titres[i]), p);
    t->setObjectName(QStringLiteral("boug%1").arg(i));
    t->setAutoFillBackground(true);
    QPalette pt = t->palette();
    pt.setColor(QPalette::Window, QColor(0, 0, 128));
    pt.setColor(QPalette::WindowText, Qt::white);
    t->setPalette(pt);
    t->setFont(policehonneur("Arial", 9, true));
    // The title stops 360 before the right edge and the close label starts at 345, so they do not
    // overlap. In a panel 4700 wide the title ends at 4340 and the label runs from 4355 to 4655.
    t->setGeometry(int(enpixels(30)), int(enpixels(30)), p->width() - int(enpixels(390)), int(enpixels(300)));
    t->installEventFilter(this);
    chargericone(2, t, QStringLiteral("main.ico"));
    boug_[size_t(i)] = t;

    auto* b = new BoutonImage(QStringLiteral("X"), p);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setAlignment(Qt::AlignCenter);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setFont(policehonneur("Arial", 9, true));
    b->setToolTip(i == 3 ? QStringLiteral("Fermer  ") : QStringLiteral("Fermer "));
    b->setGeometry(p->width() - int(enpixels(345)), int(enpixels(30)), int(enpixels(300)), int(enpixels(300)));
    connect(b, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"bt_Click\" de honneur"), [this, i] { bt_Click(i); }); });
    bt_[size_t(i)] = b;
  }
  // These two must run before the loop: they create bti_ 0 to 5, and construirecentre has made 6
  // and 7. The loop uses all eight entries, so none may still be null.
  construireedition(cach_[0]);
  construireimage(cach_[3]);
  for (int i = 0; i < 8; ++i) {
    chargericone(2, bti_[size_t(i)], QStringLiteral("H_arrow.cur"));
    connect(bti_[size_t(i)], &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"bti_MouseUp\" de honneur"), [this, i] { bti_Click(i); }); });
  }

  const char* entetesliste[] = {"N°", "1er", "Pts", "2ème", "Pts", "3ème", "Pts"};
  const char* entetestotal[] = {"Classement", "Pts", "1°", "2°", "3°", "Nb"};
  for (int k = 0; k < 2; ++k) {
    // List k lives in panel k + 1, the offset bar_ButtonClick also uses with listeaffichee_.
    QFrame* p = cach_[size_t(k + 1)];
    auto* g = new Grille(p);
    g->setObjectName(QStringLiteral("g1%1").arg(k));
    g->setGeometry(int(enpixels(60)), int(enpixels(390)), p->width() - int(enpixels(120)),
                   p->height() - int(enpixels(450)));
    const int n = k == 0 ? 7 : 6;
    g->setMaxCols(n);
    g->setMaxRows(0);
    for (int c = 1; c <= n; ++c) g->SetText(c, 0, QString::fromUtf8(k == 0 ? entetesliste[c - 1] : entetestotal[c - 1]));
    if (k == 0) {
      g->setColWidth(1, 450);
      for (int c : {2, 4, 6}) g->setColWidth(c, 1650);
      for (int c : {3, 5, 7}) g->setColWidth(c, 500);
    } else {
      g->setColWidth(1, 2000);
      for (int c = 2; c <= 6; ++c) g->setColWidth(c, 550);
      // Counts, so that the sorts are numeric.
      g->setRow(-1);
      for (int c = 2; c <= 6; ++c) {
        g->setCol(c);
        g->setCellType(typecellule::entier);
        g->setTypeHAlign(alignement::droite);
      }
    }
    g->setRowHeadersShow(false);
    // listeaffichee_ names the list that the toolbar prints or configures, so a click or the focus
    // reaching a grid must update it. Only the click also raises the panel.
    connect(g, &Grille::Click, this, [this, k](int, int) {
      listeaffichee_ = k;
      cach_[size_t(k + 1)]->raise();
    });
    connect(g, &Grille::GotFocus, this, [this, k] { listeaffichee_ = k; });
    activersautsdepage(*g);
    g1_[size_t(k)] = g;
  }
}

void honneur::construireedition(QFrame* p) {
  auto etiquette = [p](const char* texte, int gauche, int haut, int largeur, bool gras = false) {
    auto* l = new QLabel(QString::fromUtf8(texte), p);
    l->setGeometry(rectthonneur(gauche, haut, largeur, 300));
    if (gras) l->setFont(policehonneur("Arial", 9, true));
    return l;
  };
  etiquette("Lauréats", 600, 420, 2000, true);
  etiquette("Notes", 3550, 420, 900, true);
  const char* places[] = {"1er", "2ème", "3ème"};  // beside the places, clear of them
  const QStringList notes = tableauhonneur::notes();
  for (int i = 0; i < 3; ++i) {
    const int y = 760 + i * 450;
    etiquette(places[i], 60, y + 20, 560);
    auto* l = new QLabel(p);
    l->setObjectName(QStringLiteral("lb%1").arg(i));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setGeometry(rectthonneur(660, y, 2790, 360));
    l->setAcceptDrops(true);
    // Laureates come from the player picker: a click takes the keys away from the notes.
    l->setFocusPolicy(Qt::ClickFocus);
    l->installEventFilter(this);
    lb_[size_t(i)] = l;
    auto* c = new QComboBox(p);
    c->setObjectName(QStringLiteral("cbn%1").arg(i));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(notes);
    // Filling an empty combo selects its first item; -1 clears this, so no note shows until one is
    // set.
    c->setCurrentIndex(-1);
    c->setGeometry(rectthonneur(3550, y, 1000, 360));
    // Only a choice from the list marks the board: the combo also answers
    // "activated" when a typed note that matches an item loses the focus.
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, i] { notetapee_[size_t(i)] = true; });
    // The filter watches the popup for its Show event and clears notetapee_ then, so typing done
    // before the list opened does not hide a real choice.
    c->view()->installEventFilter(this);
    connect(new GardeListe(c), &GardeListe::choix, this, [this, i] {
      // -1 is the unsaved mark. Opening the list and picking sets it; typing a note sets
      // notetapee_, and the answer that follows on leaving the field then marks nothing.
      if (!notetapee_[size_t(i)]) tabmodifie_ = -1;
    });
    cbn_[size_t(i)] = c;
  }
  etiquette("Légende (Sous le podium gauche)", 100, 2150, 4400, true);
  txt_ = new QLineEdit(p);
  txt_->setObjectName(QStringLiteral("txt"));
  // The limit is the width of the legend in the record, so what is typed cannot be longer than the
  // field.
  txt_->setMaxLength(TablhoRec::largeurlegende);
  txt_->setGeometry(rectthonneur(100, 2460, 4450, 360));
  txt_->installEventFilter(this);
  // textChanged also fires when code sets the text, unlike textEdited, so the legend under the
  // podium follows a text set by the program as well as typing.
  connect(txt_, &QLineEdit::textChanged, this, [this](const QString& t) { lgh_->setText(t); });

  etiquette("Graphique", 100, 2960, 1000, true);
  // Three is the starting count, and grph has colours of its own for the first three entries. The
  // toolbar reads this text as a number and bounds it by the rows of the ranking.
  txg_ = new QLineEdit(QStringLiteral("3"), p);
  txg_->setObjectName(QStringLiteral("txg"));
  txg_->setToolTip(QStringLiteral("Nombre de joueurs concernés par le graphique "));
  txg_->setGeometry(rectthonneur(1150, 2920, 600, 360));
  txg_->installEventFilter(this);
  etiquette("Tableau d'honneur n°", 1950, 2960, 1900);
  lab_ = new QLabel(p);
  lab_->setObjectName(QStringLiteral("lab"));
  lab_->setFont(policehonneur("Arial", 10, true));
  lab_->setGeometry(rectthonneur(3900, 2940, 650, 330));

  struct Image {
    // index is the place in bti_ and the case in bti_Click, so the order of the entries here is
    // free. Index 3 is made by construireimage, and 6 and 7 by construirecentre.
    int index, gauche;
    QStyle::StandardPixmap image;
    const char* bulle;
  };
  const Image images[] = {{4, 200, QStyle::SP_ArrowLeft, "Tableau d'honneur précédent "},
                          {0, 900, QStyle::SP_DialogSaveButton, "Enregistrer "},
                          {1, 1600, QStyle::SP_FileDialogListView, "Liste des joueurs, Cliquez pour inscrire les lauréats  "},
                          {5, 2300, QStyle::SP_ArrowRight, "Tableau d'honneur suivant "},
                          {2, 3900, QStyle::SP_MessageBoxQuestion, "Aide"}};
  for (const Image& im : images) {
    auto* b = new BoutonImage(p);
    b->setObjectName(QStringLiteral("bti%1").arg(im.index));
    b->setPixmap(style()->standardPixmap(im.image));
    b->setAlignment(Qt::AlignCenter);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setToolTip(QString::fromUtf8(im.bulle));
    b->setGeometry(rectthonneur(im.gauche, 3450, 480, 480));
    bti_[size_t(im.index)] = b;
  }
}

void honneur::construireimage(QFrame* p) {
  const char* options[] = {"La Photo du lauréat", "Une autre image"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(options[i]), p);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->setGeometry(rectthonneur(150, 420 + i * 360, 3300, 330));
    // clicked, unlike toggled, is not emitted by setChecked, so only the user's action reaches
    // op_Click.
    connect(o, &QRadioButton::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"op_MouseUp\" de honneur"), [this, i] { op_Click(i); }); });
    op_[size_t(i)] = o;
  }
  const char* libelles[] = {" Bordure", "Afficher la photo"};
  // The index follows the setting, not the place: 0 is the border, drawn below 1, which shows or
  // hides the photo.
  const int hauts[] = {1560, 1200};
  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(p);
    c->setObjectName(QStringLiteral("chkim%1").arg(i));
    c->move(int(enpixels(150)), int(enpixels(hauts[i])));
    c->adjustSize();
    if (i == 1) c->setToolTip(QStringLiteral(" Affiche ou masque la photo du lauréat"));
    connect(c, &QCheckBox::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"chkim_MouseUp\" de honneur"), [this, i] { chkim_Click(i); }); });
    chkim_[size_t(i)] = c;
    auto* l = new BoutonImage(QString::fromUtf8(libelles[i]), p);
    l->setObjectName(QStringLiteral("lbchk%1").arg(i));
    l->setGeometry(rectthonneur(480, hauts[i], 2500, 300));
    l->effet(false);
    connect(l, &BoutonImage::appuye, this, [this, i] {
      effetbouton(chkim_[size_t(i)], 1);
      effetbouton(lbchk_[size_t(i)], 1);
    });
    connect(l, &BoutonImage::relache, this, [this, i] {
      effetbouton(chkim_[size_t(i)], -1);
      effetbouton(lbchk_[size_t(i)], -1);
      G().dblclic = 0;
      // setChecked emits no clicked signal, so chkim_Click is called by hand, once, after the box
      // has its new state.
      chkim_[size_t(i)]->setChecked(!chkim_[size_t(i)]->isChecked());
      souspiege(QStringLiteral("\"lbchk_MouseUp\" de honneur"), [this, i] { chkim_Click(i); });
    });
    chargericone(2, l, QStringLiteral("H_arrow.cur"));
    lbchk_[size_t(i)] = l;
  }
  ime_ = new BoutonImage(p);
  ime_->setObjectName(QStringLiteral("ime"));
  ime_->setPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon));
  ime_->setGeometry(rectthonneur(150, 1980, 400, 400));
  btim_ = new BoutonImage(QStringLiteral("Charger un image"), p);
  btim_->setObjectName(QStringLiteral("btim"));
  btim_->setFrameShape(QFrame::Panel);
  btim_->setFrameShadow(QFrame::Raised);
  btim_->setAlignment(Qt::AlignCenter);
  btim_->setGeometry(rectthonneur(600, 2010, 2000, 360));
  chargericone(2, btim_, QStringLiteral("H_arrow.cur"));
  // Icon and text act as one button: pressing either gives the effect to both, and releasing takes
  // it off both.
  for (BoutonImage* b : {btim_, ime_}) {
    b->effet(false);
    connect(b, &BoutonImage::appuye, this, [this] {
      effetbouton(btim_, 1);
      effetbouton(ime_, 1);
    });
    connect(b, &BoutonImage::relache, this, [this](Qt::MouseButton bouton) {
      effetbouton(btim_, -1);
      effetbouton(ime_, -1);
      G().dblclic = 0;
      // Tested on btim_ whichever of the two was released, so disabling the text label also stops
      // the icon.
      if (bouton == Qt::LeftButton && btim_->isEnabled())
        souspiege(QStringLiteral("\"btim_MouseUp\" de honneur"), [this] { Imag(); });
    });
  }
  auto* aide = new BoutonImage(p);
  aide->setObjectName(QStringLiteral("bti3"));
  aide->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxQuestion));
  aide->setAlignment(Qt::AlignCenter);
  aide->setFrameShape(QFrame::Panel);
  aide->setFrameShadow(QFrame::Raised);
  aide->setToolTip(QStringLiteral("Aide"));
  aide->setGeometry(rectthonneur(3000, 1980, 480, 480));
  bti_[3] = aide;
}
