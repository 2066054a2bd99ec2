/*
 * Sets two teams side by side over a range of match days: a grid of statistics, two bars for its
 * active row, curves, and a panel with their results day by day. A change of team, day or theme
 * ends in lancer, which has verif check the choices, recounts the standings if needed and fills
 * g1_. The panel works apart: rech3 fills g2_ from parcours_ and couleur tints it.
 * equipescomparees_ holds the two names that grid, curves and panel share, and reglage_ keeps the
 * day selectors quiet while code moves them.
 */
#include "championshipstats/compar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QEvent>
#include <algorithm>
#include <memory>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "gridservices/configraph.h"
#include "gridservices/grilles.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "standings/calculclassement.h"
#include "standings/tableclassement.h"

namespace {

const QString libellecompar = QStringLiteral("\"Comparer\" de compar.");
constexpr int largeurcadbtcompar = 250, hautcadrcompar = 150;  // pixels
constexpr uint32_t rougebarrecompar = 0x0000C0;  // (192, 0, 0)
constexpr int hautbarrecompar = 7;              // 105 twips
constexpr uint32_t noircompar = 0, blanccompar = 0xFFFFFF, rougecompar = 0x0000FF, bleucompar = 0xFF0000;

// Grids are placed in twips, 15 to a pixel, so 80 pixels are 1200. Qt widgets take pixels, hence
// the divisions by 15.0 elsewhere.
double twipscompar(int pixels) { return pixels * 15.0; }

BoutonImage* boutoncompar(const QString& texte, const QString& bulle, const QString& nom, QWidget* parent) {
  auto* b = new BoutonImage(texte, parent);
  b->setObjectName(nom);
  b->setToolTip(bulle);
  b->setFrameShape(QFrame::Panel);
  b->setAlignment(Qt::AlignCenter);
  return b;
}

// The colour is kept in the Window role of the palette, and couleur reads it back from there for
// the result swatches. Setting it by a style sheet instead would leave couleur with the wrong
// colour.
void fondcompar(QWidget* w, uint32_t couleur) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleurs::versQColor(couleur));
  w->setPalette(p);
}

}  // namespace

// The three building steps come before charger, which fills the widgets, runs verif on them and
// places them with disposer.
compar::compar() : FenetreGrille<FenetreDialogue>(QStringLiteral("compar")) {
  setWindowTitle(QStringLiteral("Comparaison de 2 équipes"));
  setModal(true);
  resize(960, 640);
  construire();
  construiregraphique();
  construirepanneau();
  grille(g1_, QString());
  grille(g2_, QString());
  zonetexture(this, 37, 1);
  zonetexture(cadbt_, 39);
  zonetexture(vresu_, 38);
  zonetexture(cadr_, 36);
  zonetexture(l_, 162);
  souspiege(QStringLiteral("\"Load\" de compar."), [this] { charger(); });
}

void compar::construire() {
  for (int i = 0; i < 2; ++i) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cb%1").arg(i));
    c->setGeometry(20, 10 + 30 * i, 260, 24);
    c->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,255,192); color: rgb(0,0,255); }"));
    connect(new GardeListe(c), &GardeListe::choix, this, [this, i] {
      souspiege(libellecompar, [this, i] { equipechoisie(i); });
    });
    cb_[size_t(i)] = c;
    auto* e = new QLabel(this);
    e->setObjectName(QStringLiteral("lbeq%1").arg(i));
    lbeq_[size_t(i)] = e;
    auto* b = new QFrame(this);
    b->setObjectName(QStringLiteral("pc%1").arg(i));
    fondcompar(b, rougebarrecompar);
    pc_[size_t(i)] = b;
  }
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  gaff_ = new QLabel(this);
  gaff_->setObjectName(QStringLiteral("gaff"));
  gaff_->setAlignment(Qt::AlignCenter);
  gaff_->setWordWrap(true);
  QFont f = gaff_->font();
  f.setBold(true);
  gaff_->setFont(f);
  gaff_->resize(420, 60);
  pgbar_ = new QProgressBar(this);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setTextVisible(false);
  pgbar_->setGeometry(300, 14, 200, 14);
  pgbar_->hide();

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(5);
  const std::array<int, 5> largeurs{3000, 2400, 600, 900, 600};
  for (int c = 1; c <= 5; ++c) g1_->setColWidth(c, largeurs[size_t(c - 1)]);
  g1_->SetText(1, 0, QStringLiteral("Statistiques"));
  g1_->SetText(2, 0, QStringLiteral("Avantage"));
  for (int c : {3, 4, 5}) g1_->SetText(c, 0, QString(" "));
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  for (int c : {3, 4, 5}) {
    g1_->setCol(c);
    g1_->setTypeHAlign(alignement::centre);
  }
  g1_->setMaxRows(1);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setTop(twipscompar(80));
  activersautsdepage(*g1_);
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int, int, bool&) {
    // The active cell has moved once the event is over.
    QMetaObject::invokeMethod(this, [this] { souspiege(libellecompar, [this] { barres(); }); }, Qt::QueuedConnection);
  });
  for (int i = 0; i < 3; ++i) {
    auto* n = new QLabel(i < 2 ? QStringLiteral("Nombre d'avantages") : QStringLiteral("Nombre d'égalités"), this);
    n->setObjectName(QStringLiteral("nb%1").arg(i));
    nb_[size_t(i)] = n;
  }
  im_ = new QLabel(this);
  im_->setObjectName(QStringLiteral("im"));
  im_->setPixmap(style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(20, 20));
  im_->resize(24, 24);
  for (int i = 0; i < 2; ++i) {
    auto* t = new QFrame(this);
    t->setObjectName(QStringLiteral("Line1%1").arg(i));
    t->setFrameShape(QFrame::HLine);
    t->setFrameShadow(QFrame::Sunken);
    line1_[size_t(i)] = t;
  }

  cadbt_ = new QFrame(this);
  cadbt_->setObjectName(QStringLiteral("cadbt"));
  cadbt_->setFrameShape(QFrame::StyledPanel);
  cadbt_->setAutoFillBackground(true);
  int y = 10;
  for (int i = 0; i < 2; ++i) {
    auto* e = new QLabel(cadbt_);
    e->setObjectName(QStringLiteral("eti%1").arg(i));
    e->setGeometry(10, y, largeurcadbtcompar - 20, 18);
    eti_[size_t(i)] = e;
    auto* s = new BarreNavigation(Qt::Horizontal, cadbt_);
    s->setObjectName(QStringLiteral("lcb%1").arg(i));
    s->setGeometry(10, y + 20, largeurcadbtcompar - 20, 18);
    s->setMinimum(1);
    s->setPageStep(5);
    connect(s, &BarreNavigation::changement, this, [this, i, s] {
      eti_[size_t(i)]->setText((i == 0 ? QStringLiteral("De ") : QStringLiteral("à ")) + QStringLiteral("la journée n° ") +
                               QString::number(s->value()));
      // While the thumb is dragged only the label follows.
      if (!s->isSliderDown()) souspiege(libellecompar, [this, i] { journeechangee(i); });
    });
    // Ends a drag whose steps were held back above, so the comparison runs once for the day
    // finally chosen and not once for each day crossed.
    connect(s, &QScrollBar::sliderReleased, this, [this, i] { souspiege(libellecompar, [this, i] { journeechangee(i); }); });
    lcb_[size_t(i)] = s;
    y += 46;
  }
  l_ = new QListWidget(cadbt_);
  l_->setObjectName(QStringLiteral("l"));
  l_->setGeometry(10, y, largeurcadbtcompar - 20, 80);
  l_->addItems(comparaison::themes);
  connect(new GardeListe(l_), &GardeListe::choix, this, [this] { souspiege(libellecompar, [this] { lancer(); }); });
  y += 90;
  struct Bouton {
    int i;
    const char* texte;
    const char* bulle;
  };
  const Bouton boutons[] = {{6, "Graphique", "Graphique (Courbes) "},
                            {2, "Imprimer", "Imprimer "},
                            {1, "Configuration", "Configuration de la grille "},
                            {9, "Tri", "Tri sur les en_têtes de colonne "},
                            {10, "Fusion", "Fusion des données identiques "},
                            {3, "Aide", "Aide "}};
  int x = 10;
  for (const Bouton& b : boutons) {
    BoutonImage* w = boutoncompar(QString::fromUtf8(b.texte), QString::fromUtf8(b.bulle), QStringLiteral("bt%1").arg(b.i), cadbt_);
    w->setGeometry(x, y, 110, 26);
    // x alternates between 10 and 130, and y moves down only when x is back at 10, so the six
    // buttons form three rows of two.
    x = x == 10 ? 130 : 10;
    if (x == 10) y += 32;
    bt_[size_t(b.i)] = w;
  }
  btz_[0] = boutoncompar(QStringLiteral("Résultats simultanés"), QStringLiteral("Cliquez ici "), QStringLiteral("btz0"), cadbt_);
  btz_[0]->setGeometry(40, y + 8, largeurcadbtcompar - 50, 28);
  ime_[0] = boutoncompar(QString(), QStringLiteral("Cliquez ici "), QStringLiteral("ime0"), cadbt_);
  ime_[0]->setFrameShape(QFrame::NoFrame);
  ime_[0]->setGeometry(10, y + 10, 24, 24);
  for (BoutonImage* b : {btz_[0], ime_[0]})
    connect(b, &BoutonImage::relache, this, [this] {
      G().dblclic = 0;
      souspiege(libellecompar, [this] { panneau(true); });
    });
  cadbt_->resize(largeurcadbtcompar, y + 50);
}

void compar::construiregraphique() {
  graph1_ = new Graphique(this);
  graph1_->setObjectName(QStringLiteral("graph1"));
  graph1_->hide();
  cachg_ = new QFrame(this);
  cachg_->setObjectName(QStringLiteral("cachg"));
  cachg_->setAutoFillBackground(true);
  cachg_->resize(560, 34);
  const std::array<const char*, 2> textes{"Par Classement", "Par points acquis"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(textes[size_t(i)]), cachg_);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->setGeometry(8 + 140 * i, 6, 135, 22);
    connect(o, &QRadioButton::clicked, this, [this, i] { souspiege(libellecompar, [this, i] { typecourbes(i); }); });
    op_[size_t(i)] = o;
  }
  op_[0]->setChecked(true);
  btl_ = boutoncompar(QStringLiteral("3 D"), QStringLiteral("Courbes en 3D "), QStringLiteral("btl"), cachg_);
  btl_->setGeometry(290, 4, 50, 26);
  connect(btl_, &BoutonImage::relache, this, [this] {
    G().dblclic = 0;
    souspiege(libellecompar, [this] { relief(); });
  });
  bt_[7] = boutoncompar(QStringLiteral("Masquer"), QStringLiteral("Masquer le graphique "), QStringLiteral("bt7"), cachg_);
  bt_[7]->setGeometry(350, 4, 90, 26);
  bt_[8] = boutoncompar(QStringLiteral("Réglages"), QStringLiteral("Imprimer, couleurs, type du graphique...."),
                        QStringLiteral("bt8"), cachg_);
  bt_[8]->setGeometry(450, 4, 100, 26);
  cachg_->hide();
}

void compar::construirepanneau() {
  vresu_ = new QFrame(this);
  vresu_->setObjectName(QStringLiteral("vresu"));
  vresu_->setAutoFillBackground(true);
  lblg_ = new QLabel(QStringLiteral("Parcours comparés de 2 équipes"), vresu_);
  lblg_->setObjectName(QStringLiteral("lblg"));
  QFont f = lblg_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  lblg_->setFont(f);
  lblg_->adjustSize();
  g2_ = new Grille(vresu_);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(3);
  g2_->setColWidth(1, 4800);
  g2_->setColWidth(2, 500);
  g2_->setColWidth(3, 4800);
  g2_->SetText(2, 0, QStringLiteral(" "));  // no letter over the day numbers
  g2_->setCol(-1);
  g2_->setRow(-1);
  g2_->setLock(true);
  g2_->setCol(2);
  g2_->setTypeHAlign(alignement::centre);
  for (int c : {1, 3}) {
    g2_->setCol(c);
    g2_->setTypeEditMultiLine(true);
  }
  g2_->setMaxRows(0);
  g2_->setAutoSize(true);
  g2_->setScrollBars(2);
  g2_->setTop(twipscompar(40));
  activersautsdepage(*g2_);

  cadr_ = new QFrame(vresu_);
  cadr_->setObjectName(QStringLiteral("cadr"));
  cadr_->setAutoFillBackground(true);
  cadr_->setFrameShape(QFrame::StyledPanel);
  pic1_ = new QFrame(cadr_);
  pic1_->setObjectName(QStringLiteral("pic1"));
  pic1_->setGeometry(6, 6, 430, 100);
  const std::array<const char*, 6> textes{" Victoires", " Matchs nuls", " Défaites", " Ordre inverse",
                                          " Classements uniquement", " Points uniquement"};
  for (int i = 0; i < 6; ++i) {
    // The three result boxes sit in pic1_, so that rech3 can hide them together with their
    // swatches and the list of matches when only ranks or points are shown. The other three sit in
    // cadr_ and stay within reach.
    QWidget* parent = i < 3 ? static_cast<QWidget*>(pic1_) : static_cast<QWidget*>(cadr_);
    // The rows repeat every three boxes: box 4 is in the right-hand column at 6 + 28 * 1 = 34,
    // level with box 1.
    const int x = i < 3 ? 6 : 450, yy = 6 + 28 * (i % 3);
    auto* c = new QCheckBox(parent);
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    c->setGeometry(x, yy + 2, 20, 20);
    connect(c, &QCheckBox::clicked, this, [this, i] { souspiege(libellecompar, [this, i] { option(i); }); });
    chk_[size_t(i)] = c;
    auto* b = new BoutonImage(QString::fromUtf8(textes[size_t(i)]), parent);
    b->setObjectName(QStringLiteral("lbchk%1").arg(i));
    b->setGeometry(x + 22, yy, 170, 22);
    connect(b, &BoutonImage::relache, this, [this, i] {
      G().dblclic = 0;
      // setChecked does not emit clicked, so the box's own handler stays silent and option has to
      // be called here.
      chk_[size_t(i)]->setChecked(!chk_[size_t(i)]->isChecked());
      souspiege(libellecompar, [this, i] { option(i); });
    });
    lbchk_[size_t(i)] = b;
    presserensemble(b, c);
    if (i < 3) {
      auto* s = new BoutonImage(pic1_);
      s->setObjectName(QStringLiteral("cl%1").arg(i));
      s->setFrameShape(QFrame::Box);
      s->setGeometry(160, yy, 40, 22);
      s->setToolTip(QStringLiteral("Couleur des ") + b->text() + QStringLiteral("  (Cliquez pour modifier) "));
      connect(s, &BoutonImage::relache, this, [this, i] {
        G().dblclic = 0;
        souspiege(libellecompar, [this, i] { choisircouleur(i); });
      });
      cl_[size_t(i)] = s;
    }
  }
  ll_ = new QListWidget(pic1_);
  ll_->setObjectName(QStringLiteral("ll"));
  ll_->setGeometry(220, 6, 200, 84);
  ll_->addItems({QStringLiteral("Tous les matchs"), QStringLiteral("Matchs à domicile"), QStringLiteral("Matchs à l'extérieur")});
  connect(new GardeListe(ll_), &GardeListe::choix, this, [this](int rang) {
    // The list counts from 0, while portee and couleur number the choices from 1: all matches,
    // home, away.
    souspiege(libellecompar, [this, rang] { portee(rang + 1); });
  });
  struct Bouton {
    int i;
    const char* texte;
    const char* bulle;
  };
  const Bouton boutons[] = {{0, "Imprimer", "Imprimer la liste "}, {5, "Couleurs", "Paramétrage des couleurs "},
                            {4, "Aide", "Aide "}};
  int x = 680;
  for (const Bouton& b : boutons) {
    bt_[size_t(b.i)] = boutoncompar(QString::fromUtf8(b.texte), QString::fromUtf8(b.bulle), QStringLiteral("bt%1").arg(b.i), cadr_);
    bt_[size_t(b.i)]->setGeometry(x, 10, 80, 26);
    x += 86;
  }
  btz_[1] = boutoncompar(QStringLiteral("Retour écran précédent"), QStringLiteral("Cliquez ici "), QStringLiteral("btz1"), cadr_);
  btz_[1]->setGeometry(710, 60, 220, 28);
  ime_[1] = boutoncompar(QString(), QStringLiteral("Cliquez ici "), QStringLiteral("ime1"), cadr_);
  ime_[1]->setFrameShape(QFrame::NoFrame);
  ime_[1]->setGeometry(680, 62, 24, 24);
  for (BoutonImage* b : {btz_[1], ime_[1]})
    connect(b, &BoutonImage::relache, this, [this] {
      G().dblclic = 0;
      souspiege(libellecompar, [this] { panneau(false); });
    });
  // Buttons 0 to 10 are made partly in construire, partly in construiregraphique and partly here,
  // so this loop must follow all three. A button made after it would have no release handler.
  for (int i = 0; i <= 10; ++i) {
    if (!bt_[size_t(i)]) continue;
    connect(bt_[size_t(i)], &BoutonImage::relache, this, [this, i] {
      G().dblclic = 0;
      souspiege(libellecompar, [this, i] { boutonrelache(i); });
    });
  }
  for (int i = 0; i < 2; ++i) {
    // Tied in both directions, so that pressing either the text or the picture moves the pair.
    presserensemble(btz_[size_t(i)], ime_[size_t(i)]);
    presserensemble(ime_[size_t(i)], btz_[size_t(i)]);
  }
  vresu_->hide();
}

// `autre` takes the pressed look with `bouton` and comes back with it; a
// double click, which presses nothing, moves nothing back.
void compar::presserensemble(BoutonImage* bouton, QWidget* autre) {
  // One flag for each call, shared by the two lambdas and freed with them. It records that `autre`
  // was really pressed, so that a release without a press does not move it back.
  auto enfonce = std::make_shared<bool>(false);
  connect(bouton, &BoutonImage::appuye, this, [autre, enfonce] {
    if (*enfonce || G().dblclic == -1) return;
    effetbouton(autre, 1);
    *enfonce = true;
  });
  connect(bouton, &BoutonImage::relache, this, [autre, enfonce] {
    if (!*enfonce) return;
    *enfonce = false;
    const int16_t dbl = G().dblclic;
    // dblclic is 0 only during the call to effetbouton; the old value is put back for the handlers
    // that run after this one.
    G().dblclic = 0;
    effetbouton(autre, -1);
    G().dblclic = dbl;
  });
}

void compar::charger() {
  Globales& g = G();
  deveniractive();
  retenircontexte(contexte::nomequipe | contexte::numequipe | contexte::journee | contexte::fichierjournee);
  chargergrilles();
  for (QWidget* w : {static_cast<QWidget*>(l_), static_cast<QWidget*>(ll_)}) {
    // Lists, buttons and labels get the same pointer picture; for the two lists, eventFilter swaps
    // it while the mouse button is held.
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
    // The pressed pointer while a button is held over the list.
    if (auto* liste = qobject_cast<QListWidget*>(w)) liste->viewport()->installEventFilter(this);
  }
  for (auto* b : bt_) chargericone(2, b, QStringLiteral("h_arrow.cur"));
  for (auto* b : lbchk_) chargericone(2, b, QStringLiteral("h_arrow.cur"));
  for (auto* b : cl_) chargericone(2, b, QStringLiteral("h_arrow.cur"));
  for (int i = 0; i < 2; ++i) {
    chargericone(2, btz_[size_t(i)], QStringLiteral("h_arrow.cur"));
    chargericone(2, ime_[size_t(i)], QStringLiteral("h_arrow.cur"));
    ime_[size_t(i)]->setScaledContents(true);
    chargericone(0, ime_[size_t(i)], QStringLiteral("balle.gif"));
  }
  chargericone(2, btl_, QStringLiteral("h_arrow.cur"));
  // Record 3 keeps the panel's settings: slot 50 the reverse order, 51 to 53 the colours of wins,
  // draws and defeats, 54 to 56 their ticks, 57 the choice of matches. option, choisircouleur and
  // portee write the same slots, so a number changed here must change there.
  const ParaRec r3 = enregistrementparametres(3);
  for (int i = 0; i < 3; ++i) {
    fondcompar(cl_[size_t(i)], uint32_t(r3[51 + i].versentier()));
    chk_[size_t(i)]->setChecked(r3[54 + i].versentier() == 1);
  }
  chk_[3]->setChecked(r3[50].versentier() == 1);
  // The list has three rows, and a stored value outside 0 to 2 is brought back to the nearest one.
  montrerportee(std::clamp<int>(r3[57].versentier(), 0, 2));
  QStringList noms;
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  for (int t = 0; t < std::min<int>(g.nbequipes, int(equipes.size())); ++t) noms << formatnompropre(equipes[t].nomequipe);
  statscommuns::trierparcodes(noms);
  for (QComboBox* c : cb_) c->addItems(noms);
  equipescomparees_[0] = statscommuns::nomcompare(g.nomequipe);
  // findText gives -1 for a name that is not in the list, which leaves the first box empty. The
  // second box starts empty on purpose of the next line, so a comparison has to wait for a choice.
  cb_[0]->setCurrentIndex(cb_[0]->findText(formatnompropre(g.nomequipe)));
  cb_[1]->setCurrentIndex(-1);
  lbeq_[0]->setText(cb_[0]->currentText());
  libellescompar_ = comparaison::libelles(g.libellestats);
  l_->setCurrentRow(0);
  // Moving the selectors would otherwise call journeechangee, and through it lancer, with only one
  // end of the range in place. The maximum is set before the values, since a scroll bar cuts a
  // value to its current limits.
  reglage_ = true;
  for (QScrollBar* s : lcb_) s->setMaximum(std::max<int>(1, g.nbjournees));
  lcb_[0]->setValue(1);
  lcb_[1]->setValue(std::max<int>(1, g.journee));
  for (int i = 0; i < 2; ++i)
    eti_[size_t(i)]->setText((i == 0 ? QStringLiteral("De ") : QStringLiteral("à ")) + QStringLiteral("la journée n° ") +
                             QString::number(lcb_[size_t(i)]->value()));
  reglage_ = false;
  // verif alone, not lancer: with no second team yet there is nothing to compare, only the right
  // widgets to show or hide.
  verif();
  g1_->setRowHeight(-1, 240);
  g1_->setCol(-1);
  g1_->setRow(0);
  g1_->setFontBold(true);
  g1_->setFontSize(10);
  g1_->SetActiveCell(1, 2);
  config();
  disposer();
}

void compar::activation() { centra(); }

// Themes are numbered from 1, as comparaison expects them; a list without a current row gives 0.
int compar::theme() const { return l_->currentRow() + 1; }

// Copies the two selectors into journeedebut_ and journeefin_, even when the choice is then
// refused, and shows either the comparison or the message in gaff_, not both. lancer relies on the
// two days being set here.
bool compar::verif() {
  Globales& g = G();
  journeedebut_ = lcb_[0]->value();
  journeefin_ = lcb_[1]->value();
  using comparaison::Verdict;
  const Verdict v = comparaison::verif(cb_[0]->currentText(), cb_[1]->currentText(), g.derjournee, journeedebut_,
                                       journeefin_, g.nbjournees);
  gaff_->setText(comparaison::messagechoisir);
  if (v == Verdict::memeequipe) gaff_->setText(comparaison::messagememeequipe());
  else if (v == Verdict::aucunejournee) gaff_->setText(comparaison::messageaucunejournee);
  if (v != Verdict::accepte) jouerson(0);
  if (v == Verdict::journees) {
    // The first selector goes back to day 1 without a new run.
    const bool avant = reglage_;
    // The former value is put back afterwards, rather than false, so a caller that had already
    // silenced the selectors keeps them silent.
    reglage_ = true;
    erreurjournees(lcb_[0]);
    reglage_ = avant;
  }
  const bool ok = v == Verdict::accepte;
  // While the chart is up the tool panel stays hidden even for an accepted choice; button 7 brings
  // it back.
  cadbt_->setVisible(ok && !graph1_->isVisible());
  gaff_->setVisible(!ok);
  for (QWidget* w : {static_cast<QWidget*>(g1_), static_cast<QWidget*>(nb_[0]), static_cast<QWidget*>(nb_[1]),
                     static_cast<QWidget*>(nb_[2]), static_cast<QWidget*>(im_), static_cast<QWidget*>(pc_[0]),
                     static_cast<QWidget*>(pc_[1]), static_cast<QWidget*>(label1_), static_cast<QWidget*>(lbeq_[0]),
                     static_cast<QWidget*>(lbeq_[1]), static_cast<QWidget*>(line1_[0]),
                     static_cast<QWidget*>(line1_[1])})
    w->setVisible(ok);
  return ok;
}

void compar::equipechoisie(int i) {
  lbeq_[size_t(i)]->setText(cb_[size_t(i)]->currentText());
  lancer();
}

void compar::journeechangee(int i) {
  // A refused text keeps its editor, and the selector the range last compared.
  const bool prise = reglage_ || editionsfinies();
  if (!prise) lcb_[size_t(i)]->remettre();
  eti_[size_t(i)]->setText((i == 0 ? QStringLiteral("De ") : QStringLiteral("à ")) + QStringLiteral("la journée n° ") +
                           QString::number(lcb_[size_t(i)]->value()));
  if (!prise || reglage_) return;
  // Forces a recount in lancer even where tamponperime would find the counters current. lancer
  // clears it only after verif has accepted, so a refused range leaves the request standing.
  plagechangee_ = true;
  lancer();
}

// Checks the choices, recounts the teams' figures if they belong to another range, compares, then
// refreshes the grid, the chart if it is up, the bars and the layout. It stops at once when verif
// refuses, leaving the names last compared as they were.
void compar::lancer() {
  if (!verif()) return;
  Globales& g = G();
  {
    // The counters of the range, home and away over the whole match, whatever
    // another window left in force; the day and its file come back at once.
    const int16_t domext = g.modedomext, mitemps = g.classmitemps;
    g.modedomext = 0;
    g.classmitemps = 0;
    // The restoring is done in destructors, so it also happens if the computation throws. remise
    // lives in the inner block and ends first: the day and its file come back before the two modes
    // do.
    struct Options {
      Globales& g;
      int16_t domext, mitemps;
      ~Options() {
        g.modedomext = domext;
        g.classmitemps = mitemps;
      }
    } options{g, domext, mitemps};
    // The teams file holds the counters of the last computation, whichever
    // window ran it: the range the selectors show is counted whenever those
    // are of another range, from the opening on.
    if (plagechangee_ || tamponperime(journeedebut_, journeefin_)) {
      const int16_t jour = g.journee;
      int16_t premier = int16_t(journeedebut_);
      pgbar_->show();
      struct Remise {
        Globales& g;
        int16_t jour;
        QProgressBar* p;
        ~Remise() {
          // The day is put back before ouvrirjournee, so that the file opened is the one of that
          // day.
          g.journee = jour;
          ouvrirjournee();
          p->hide();
        }
      } remise{g, jour, pgbar_};
      calculclassement(premier, int16_t(journeefin_), -10);
    }
  }
  plagechangee_ = false;
  compteurscompar_ = {};
  for (int i = 0; i < 2; ++i) {
    // The names change here only after verif has accepted them, so the chart and the panel keep
    // working on an accepted pair while the boxes show a refused one.
    equipescomparees_[size_t(i)] = statscommuns::nomcompare(cb_[size_t(i)]->currentText());
    nb_[size_t(i)]->clear();
  }
  nb_[2]->clear();
  const comparaison::Resultat r = comparaison::comparer(theme(), lecturesprivees::equipes(), equipescomparees_[0],
                                                        equipescomparees_[1], journeedebut_, journeefin_, libellescompar_);
  if (theme() == comparaison::divers && !r.equipesansfeuille.isEmpty()) {
    ui::bip();
    ui::msgbox(comparaison::messagesansfeuille(r.equipesansfeuille), ui::style::OK | ui::style::Information,
               QStringLiteral("Comparer"));
    // A team without a sheet cannot be compared on this theme: after the message the first theme
    // is selected and the whole run starts again with it.
    l_->setCurrentRow(0);
    lancer();
    return;
  }
  remplirg1(r);
  if (graph1_->isVisible()) typecourbes(op_[1]->isChecked() ? 1 : 0);
  barres();
  centra();
}

// Writes one row for each line of the result and then marks the winner. redessin turns drawing on
// again on any way out, an exception included, since the grid would otherwise stay frozen.
void compar::remplirg1(const comparaison::Resultat& r) {
  struct Redessin {
    Grille* g;
    ~Redessin() { g->setReDraw(true); }
  } redessin{g1_};
  g1_->setReDraw(false);
  g1_->ClearRange(-1, -1, -1, -1, true);
  g1_->setMaxRows(int(r.lignes.size()));
  for (int n = 1; n <= int(r.lignes.size()); ++n) {
    const comparaison::Ligne& l = r.lignes[size_t(n - 1)];
    g1_->SetText(1, n, l.libelle);
    g1_->SetText(2, n, l.creditee);
    g1_->SetText(3, n, QString::number(l.valeur));
    g1_->SetText(4, n, l.mot);
    g1_->SetText(5, n, QString::number(l.autre));
  }
  compteurscompar_ = r.compteurs;
  for (int i = 0; i < 3; ++i) {
    nb_[size_t(i)]->setText(comparaison::compteur(compteurscompar_[size_t(i)], i == 2));
    nb_[size_t(i)]->setStyleSheet(QStringLiteral("color: black;"));
  }
  // Counters 0 and 1 belong to the two teams and 2 to the ties. 5 against 3 picks label 0, 3
  // against 5 label 1, and 4 against 4 label 2; that label turns red and gets the arrow.
  const int gagnant = compteurscompar_[0] == compteurscompar_[1] ? 2 : compteurscompar_[0] > compteurscompar_[1] ? 0 : 1;
  QLabel* n = nb_[size_t(gagnant)];
  n->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
  // The arrow goes just after the text as drawn, so the label must have its new text first. int(50
  // / 15.0) is 3, which puts the arrow one pixel above the label's top.
  im_->move(n->x() + n->fontMetrics().horizontalAdvance(n->text()) + 8, n->y() + int(50 / 15.0) - 4);
  im_->show();
}

// Does nothing without an active row inside the grid or while the grid is hidden. The figures are
// read back from the cells of the active row, so the bars still match it after the rows have been
// sorted.
void compar::barres() {
  const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
  if (c < 1 || r < 1 || r > g1_->MaxRows() || g1_->isHidden()) return;
  for (QWidget* w : {static_cast<QWidget*>(pc_[0]), static_cast<QWidget*>(pc_[1]), static_cast<QWidget*>(label1_),
                     static_cast<QWidget*>(lbeq_[0]), static_cast<QWidget*>(lbeq_[1])})
    w->show();
  label1_->setText(g1_->GetText(1, r));
  label1_->adjustSize();
  const auto b = comparaison::barres(g1_->GetText(2, r), lbeq_[0]->text(), statscommuns::valeurnumerique(g1_->GetText(3, r)),
                                     statscommuns::valeurnumerique(g1_->GetText(5, r)), largeurbarre_);
  // largeurbarre_ is in twips and so are the widths worked out from it; the division brings them
  // to the pixels of resize.
  for (int i = 0; i < 2; ++i) pc_[size_t(i)]->resize(int(b[size_t(i)] / 15.0), pc_[size_t(i)]->height());
}

// Rebuilds the panel from parcours_, a row per day: first team in column 1, day number in column
// 2, second team in column 3. With the ranks or points box ticked, large figures replace the match
// text where both teams have one.
void compar::rech3() {
  Globales& g = G();
  pic1_->show();
  parcours_ = comparaison::parcours(equipescomparees_[0], equipescomparees_[1], g.derjournee, g.nbequipes);
  struct Redessin {
    Grille* g;
    ~Redessin() { g->setReDraw(true); }
  } redessin{g2_};
  g2_->setReDraw(false);
  g2_->setMaxRows(int(parcours_.size()));
  const bool rangs = chk_[4]->isChecked(), points = chk_[5]->isChecked();
  const auto entete = [&](int i, const QString& n) {
    return QStringLiteral("    ") + formatnompropre(equipescomparees_[size_t(i)]) + QStringLiteral("   (") + n + QLatin1Char(')');
  };
  if (rangs || points) {
    pic1_->hide();
    // The headings here give the last day played; with plain results couleur writes its own count
    // in the same place.
    for (int i = 0; i < 2; ++i) g2_->SetText(1 + 2 * i, 0, entete(i, QString::number(g.derjournee)));
  }
  for (int d = 1; d <= int(parcours_.size()); ++d) {
    const comparaison::Jour& j = parcours_[size_t(d - 1)];
    g2_->SetText(2, d, QString::number(d));
    for (int i = 0; i < 2; ++i) {
      const int c = 1 + 2 * i;
      const comparaison::Cellule& x = j.equipes[size_t(i)];
      const comparaison::Cellule& y = j.equipes[size_t(1 - i)];
      g2_->setCol(c);
      g2_->setRow(d);
      // Colour, weight and size are reset first, because an earlier pass may have left large red
      // figures in the cell.
      g2_->setForeColor(noircompar);
      g2_->setFontBold(false);
      g2_->setFontSize(8);
      g2_->SetText(c, d, x.texte);
      if (rangs && x.rang && y.rang) {
        // The better rank is the lower one, the better total the higher one, hence the opposite
        // tests in the two branches. Ranks 3 and 7 show the 3 in red; equal figures both stay
        // black.
        if (*x.rang < *y.rang) g2_->setForeColor(rougecompar);
        g2_->SetText(c, d, comparaison::em(*x.rang));
        g2_->setFontSize(20);
        g2_->setFontBold(true);
      } else if (points && x.points && y.points) {
        if (*x.points > *y.points) g2_->setForeColor(rougecompar);
        g2_->SetText(c, d, comparaison::textepoints(*x.points));
        g2_->setFontSize(16);
        g2_->setFontBold(true);
      }
    }
    // At least 300 for the text, plus 200 of margin: a text 210 high gives a row of 500, one 450
    // high a row of 650.
    g2_->setRowHeight(d, std::max(g2_->MaxTextRowHeight(d), 300.0) + 200);
  }
  // The rows have just been written in rising day order, so the reverse order must be applied
  // again after each refill. The final 2 is the value option passes for a ticked box.
  if (chk_[3]->isChecked() && g2_->MaxRows() > 1) g2_->Sort(1, 1, 3, g2_->MaxRows(), 0, 2, 2);
  ajusterlignes(*g2_, int(twipscompar(vresu_->height() - cadr_->height())), 300, 0);
}

// Tints the cells whose result is ticked and whose side fits the chosen matches, and counts them
// for each team. The count ends up in the heading, so it tells how many cells are tinted, not how
// many were played.
void compar::couleur() {
  std::array<int, 2> compte{};
  const int portee = ll_->currentRow() + 1;
  for (int r = 1; r <= g2_->MaxRows(); ++r) {
    // The day comes from column 2 and not from the row, since the rows may be reversed: with 10
    // days, row 1 then holds day 10.
    const int d = g2_->GetText(2, r).toInt();
    for (int i = 0; i < 2; ++i) {
      const int c = 1 + 2 * i;
      g2_->setCol(c);
      g2_->setRow(r);
      // White on white hides the text of a cell that does not qualify without erasing it, so a
      // later pass can show it again.
      g2_->setBackColor(blanccompar);
      g2_->setForeColor(blanccompar);
      if (d < 1 || d > int(parcours_.size())) continue;
      // The cell's own result and side decide, never words of its text.
      const comparaison::Cellule& x = parcours_[size_t(d - 1)].equipes[size_t(i)];
      // The result serves as index to both the tick boxes and the swatches: 0 win, 1 draw, 2
      // defeat.
      if (!x.joue || !chk_[size_t(x.resultat)]->isChecked()) continue;
      if (portee == 1 || (portee == 2 && x.domicile) || (portee == 3 && !x.domicile)) {
        g2_->setBackColor(couleurs::depuisQColor(cl_[size_t(x.resultat)]->palette().color(QPalette::Window)));
        g2_->setForeColor(noircompar);
        ++compte[size_t(i)];
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    const int c = 1 + 2 * i;
    g2_->SetText(c, 0, QStringLiteral("    ") + formatnompropre(equipescomparees_[size_t(i)]) + QStringLiteral("   (") +
                           QString::number(compte[size_t(i)]) + QLatin1Char(')'));
    g2_->setCol(c);
    g2_->setRow(0);
    g2_->setForeColor(bleucompar);
    g2_->setFontSize(14);
  }
}

// Prepares the chart for the rank curves, and leaves it untouched while no day has been played.
// With 18 teams the bounds are 1 and 18 with 17 as last argument; if the model refuses them, the
// scale is left automatic.
void compar::config() {
  Globales& g = G();
  if (g.derjournee == 0) return;
  ModeleGraphique& m = graph1_->modele();
  m.fixerType(graphique::type::lignes);
  m.fixerNombrePoints(g.derjournee);
  m.fixerNombreEnsembles(2);
  m.fixerEnsembleCourant(1);
  m.fixerBornesX(1, g.derjournee);
  if (!m.fixerBornesY(1, g.nbequipes, std::max(1, g.nbequipes - 1))) m.bornesYAutomatiques();
}

void compar::courbe(const QString& equipe, int serie) {
  Globales& g = G();
  ModeleGraphique& m = graph1_->modele();
  const std::vector<double> v = comparaison::courbeclassement(equipe, g.derjournee, g.nbequipes);
  m.fixerNombreEnsembles(serie);
  m.fixerEnsembleCourant(serie);
  // The scale is upside down so that the leader is at the top: with 18 teams level 18 reads "1"
  // and level 1 reads "18". It is labelled with the first curve only, because doing it again for
  // the second would wipe out the first team's name.
  if (serie == 1)
    for (int j = 1; j <= g.nbequipes; ++j) m.fixerNiveauY(j, QString::number(g.nbequipes + 1 - j));
  // The curve is named on the axis where it starts; a team never found has no start.
  if (!v.empty())
    m.fixerNiveauY(int(v.front()), formatnompropre(equipe) + QStringLiteral("  ") + QString::number(g.nbequipes + 1 - int(v.front())));
  for (int i = 1; i <= m.nombrePoints(); ++i) {
    // Days without a value in v are drawn as 0; v counts from 0 and the points from 1.
    m.fixerValeurPoint(i, i <= int(v.size()) ? float(v[size_t(i - 1)]) : 0.f);
    m.fixerEtiquette(i, QString::number(i));
  }
  m.fixerCouleur(serie, serie == 1 ? 12 : 9);
  graph1_->dessiner();
}

// Points rise as they are, without the reversal used for ranks, and the team is named in the
// legend and not on the axis. The type and the number of points are set here because typecourbes
// does not call config for these curves.
void compar::courbe2(const QString& equipe, int serie) {
  Globales& g = G();
  ModeleGraphique& m = graph1_->modele();
  const std::vector<double> v = comparaison::courbepoints(equipe, g.derjournee, g.nbequipes, maximumpoints_);
  m.fixerType(graphique::type::lignes);
  m.fixerNombrePoints(std::max<int>(1, g.derjournee));
  const int haut = comparaison::hautpoints(maximumpoints_);
  // A scale of 0 to 0 (no point anywhere) is left to the chart rather than divided by zero.
  if (haut <= 0 || !m.fixerBornesY(0, haut, haut / 4)) m.bornesYAutomatiques();
  m.fixerNombreEnsembles(serie);
  m.fixerEnsembleCourant(serie);
  m.fixerLegende(serie, formatnompropre(equipescomparees_[size_t(serie - 1)]));
  for (int i = 1; i <= m.nombrePoints(); ++i) {
    m.fixerValeurPoint(i, i <= int(v.size()) ? float(v[size_t(i - 1)]) : 0.f);
    m.fixerEtiquette(i, QString::number(i));
  }
  m.fixerCouleur(serie, serie == 1 ? 12 : 9);
  graph1_->dessiner();
}

// The model is emptied first, as the two kinds of curve use different bounds and labels. The first
// team must be drawn before the second: each call sets the number of curves to its own serie, so
// the reverse order would end with one.
void compar::typecourbes(int i) {
  graph1_->modele().reinitialiser(graphique::Donnees::tout);
  if (i == 1) {
    courbe2(equipescomparees_[0], 1);
    courbe2(equipescomparees_[1], 2);
  } else {
    config();
    courbe(equipescomparees_[0], 1);
    courbe(equipescomparees_[1], 2);
  }
}

// Any type but flat lines goes back to flat lines. The relief does not outlast a redraw, since
// both ways through typecourbes set flat lines again.
void compar::relief() {
  ModeleGraphique& m = graph1_->modele();
  m.fixerType(m.type() == graphique::type::lignes ? graphique::type::lignesrelief : graphique::type::lignes);
  graph1_->dessiner();
}

void compar::centra() {
  g1_->setReDraw(false);
  ajusterlignes(*g1_, int(twipscompar(height())), 100, 0);
  // The grid is centred in what the tool panel leaves free. In a window of 960 pixels (14400
  // twips), with a grid of 7500 and a panel of 3750, the left edge is 3150 / 2 - 200 = 1375; a
  // grid too wide is held at 0.
  g1_->setLeft(std::max(0.0, (twipscompar(width()) - g1_->Width() - twipscompar(cadbt_->width())) / 2 - 200));
  g1_->setReDraw(true);
  g2_->setLeft(std::max(0.0, (twipscompar(width()) - g2_->Width()) / 2 - 100));
  ajusterlignes(*g2_, int(twipscompar(vresu_->height() - cadr_->height())), 200, 0);
}

void compar::panneau(bool montrer) {
  curseurattente();
  struct Retour {
    ~Retour() { curseurnormal(); }
  } retour;
  if (montrer) {
    // The first pass runs with both boxes off, so that couleur works on the plain results; the
    // ticks are then put back and rech3 runs again to write the figures. setChecked emits no
    // clicked, so option does not step in.
    const bool rangs = chk_[4]->isChecked(), points = chk_[5]->isChecked();
    chk_[4]->setChecked(false);
    chk_[5]->setChecked(false);
    rech3();
    couleur();
    if (rangs || points) {
      chk_[4]->setChecked(rangs);
      chk_[5]->setChecked(points);
      rech3();
    }
    vresu_->show();
    vresu_->raise();
  } else {
    vresu_->hide();
  }
}

// Changes one slot of record 3 and returns false if the write fails. The callers must test it, so
// that the screen never keeps a setting the record does not hold.
bool compar::ecrireoption(int slot, const Valeur& v) {
  return modifierparametres(3, [&](ParaRec& p) { p[slot] = v; });
}

// `ligne` counts from 0 and must name an existing row, since item() gives null for any other.
// portee also uses it to put back the old row after a failed write.
void compar::montrerportee(int ligne) {
  ll_->setCurrentRow(ligne);
  for (int i = 0; i < 3; ++i) {
    QFont f = ll_->item(i)->font();
    f.setBold(i == ligne);
    ll_->item(i)->setFont(f);
  }
}

// Boxes 0 to 3 are stored, while 4 and 5 last only as long as the window. If the write fails, the
// box returns to its former state and nothing else is redone.
void compar::option(int i) {
  const int valeur = chk_[size_t(i)]->isChecked() ? 1 : 0;
  if (i <= 3 && !ecrireoption(i == 3 ? 50 : 54 + i, Valeur::entier(int16_t(valeur)))) {
    chk_[size_t(i)]->setChecked(valeur == 0);
    return;
  }
  if (i == 3) {
    if (g2_->MaxRows() > 1) g2_->Sort(1, 1, 3, g2_->MaxRows(), 0, 2, valeur + 1);
  } else if (i > 3) {
    // Ranks and points exclude each other: ticking box 4 clears box 5, and the reverse.
    chk_[size_t(i == 4 ? 5 : 4)]->setChecked(false);
    rech3();
  }
  // couleur is left out while ranks or points are shown, since it rewrites the text colour and the
  // red of the better team would be lost.
  if ((chk_[0]->isChecked() || chk_[1]->isChecked() || chk_[2]->isChecked()) && !chk_[4]->isChecked() &&
      !chk_[5]->isChecked())
    couleur();
}

void compar::choisircouleur(int i) {
  const uint32_t avant = uint32_t(enregistrementparametres(3)[51 + i].versentier());
  const auto c = ui::choisirCouleur(couleurs::versQColor(avant));
  // Cancelled or the same colour: nothing is written.
  if (!c || couleurs::depuisQColor(*c) == avant) return;
  const uint32_t choisie = couleurs::depuisQColor(*c);
  // The order counts: the record is written first, then the swatch, and couleur comes last because
  // it takes its colours from the swatches.
  if (!ecrireoption(51 + i, Valeur::entierlong(int32_t(choisie)))) return;
  fondcompar(cl_[size_t(i)], choisie);
  couleur();
}

void compar::portee(int item) {
  // Read before the write, so that a failed one can show the stored choice again. `item` runs from
  // 1 to 3 and is stored as 0 to 2.
  const int avant = std::clamp<int>(enregistrementparametres(3)[57].versentier(), 0, 2);
  if (!ecrireoption(57, Valeur::entier(int16_t(item - 1)))) {
    montrerportee(avant);
    return;
  }
  montrerportee(item - 1);
  couleur();
}

void compar::boutonrelache(int i) {
  Globales& g = G();
  switch (i) {
    case 0:
      imprimergrille(g2_, {.titre = lblg_->text()});
      break;
    case 1:
      g1_->setFocus();
      configurergrille(g1_, true);
      break;
    case 2:
      imprimergrille(g1_, {.titre = formatnompropre(g.nomchamp),
                           .champ = QStringLiteral("Comparaison de 2 équipes"),
                           .soustitre = QStringLiteral("Avantages : ") + cb_[0]->currentText() + QStringLiteral(" : ") +
                                        nb_[0]->text() + QStringLiteral("      ") + cb_[1]->currentText() +
                                        QStringLiteral(" : ") + nb_[1]->text()});
      break;
    case 3: afficheraide(47); break;
    case 4: afficheraide(61); break;
    case 5:
      g2_->setFocus();
      configurergrille(g2_, true);
      break;
    case 6:
      graph1_->show();
      graph1_->raise();
      cachg_->show();
      cachg_->raise();
      // The chart's own bar takes the place of the tool panel. The chart is shown before the
      // curves are drawn, and lancer will redraw them as long as it stays visible.
      cadbt_->hide();
      typecourbes(op_[1]->isChecked() ? 1 : 0);
      cb_[1]->setFocus();
      break;
    case 7:
      cadbt_->show();
      graph1_->hide();
      cachg_->hide();
      break;
    case 8: {
      // Set before the window is built, which receives nothing but its parent.
      g.graphactif = graph1_;
      configraph fenetre(this);
      ui::executerModal(&fenetre);
      break;
    }
    case 9: trigrille(*g1_, 2); break;
    case 10: basculergrille(*g1_); break;
    default: break;
  }
}

// Closing with the day-by-day panel open only puts the panel away; a second request closes the
// window. When the whole program is ending, the panel does not hold it back.
bool compar::fermetureacceptee() {
  if (fermetureduprogramme() || vresu_->isHidden()) return true;
  vresu_->hide();
  return false;
}

void compar::fermeture() {
  G().codeappel = 0;
  fenetres::decharger(QStringLiteral("config2"));
}

// Places everything from the current size. At 960 by 640 the bars start at x 300 and are 960 - 300
// - 250 - 20 = 390 pixels wide at most; hautbarres is 530, which puts the two bars at 534 and 556.
void compar::disposer() {
  const int w = width(), h = height();
  appliquertexture(this, 37);
  vresu_->setGeometry(0, 0, w, h);
  cadbt_->move(std::max(0, w - cadbt_->width() - int(250 / 15.0)), 80);
  gaff_->move(std::max(0, (w - gaff_->width()) / 2), 120);
  cadr_->setGeometry(0, std::max(0, h - hautcadrcompar), w, hautcadrcompar);
  lblg_->move(std::max(0, (w - lblg_->width()) / 2), 8);
  graph1_->setGeometry(0, 80, w, std::max(60, h - 80));
  // Beside the tool panel, kept inside the window.
  cachg_->move(std::max(0, std::min(cadbt_->x() + 20, w - cachg_->width() - 10)), 40);
  const int gauchebarre = 300;
  const int largeur = std::max(40, w - gauchebarre - cadbt_->width() - 20);
  const int hautbarres = std::max(300, h - 110);
  lbeq_[0]->setGeometry(gauchebarre, hautbarres - 22, largeur, 18);
  pc_[0]->setGeometry(gauchebarre, hautbarres + 4, largeur, hautbarrecompar);
  pc_[1]->setGeometry(gauchebarre, hautbarres + 26, largeur, hautbarrecompar);
  lbeq_[1]->setGeometry(gauchebarre, hautbarres + 42, largeur, 18);
  label1_->move(20, hautbarres + 8);
  for (int i = 0; i < 3; ++i) nb_[size_t(i)]->setGeometry(20 + 220 * i, hautbarres - 60, 170, 20);
  // Above the counters and below the second team's name.
  line1_[0]->setGeometry(10, hautbarres - 70, gauchebarre + largeur - 10, 4);
  line1_[1]->setGeometry(10, hautbarres + 64, gauchebarre + largeur - 10, 4);
  largeurbarre_ = twipscompar(largeur);
  // largeurbarre_ must be up to date by now, as barres scales with it. isHidden tells what verif
  // decided for the grid even before the window is on screen, when isVisible would still be false.
  if (!g1_->isHidden()) barres();
  appliquertexture(cadr_, 36);
  appliquertexture(pic1_, 36);
  appliquertexture(vresu_, 38);
  appliquertexture(cadbt_, 39);
  appliquertexture(l_, 162);
  appliquertexture(ll_, 36);
  appliquertexture(cachg_, 37);
  centra();
}

// Qt sends the mouse events of a list to its viewport, so the filter sits there and compares with
// it. Only the pointer changes; the event itself goes on to the base class.
bool compar::eventFilter(QObject* objet, QEvent* e) {
  for (QListWidget* liste : {l_, ll_}) {
    if (!liste || objet != liste->viewport()) continue;
    if (e->type() == QEvent::MouseButtonPress) chargericone(2, liste, QStringLiteral("h_arrow2.cur"));
    if (e->type() == QEvent::MouseButtonRelease) chargericone(2, liste, QStringLiteral("h_arrow.cur"));
  }
  return FenetreGrille::eventFilter(objet, e);
}

void compar::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  // A resize arriving before construirepanneau has made cadr_ is passed over, because disposer
  // moves widgets that would not exist yet.
  if (!cadr_) return;
  souspiege(libellecompar, [this] { disposer(); });
}
