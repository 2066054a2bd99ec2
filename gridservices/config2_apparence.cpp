// The look of the grid: borders, row and selection colours, fonts, styles,
// alignment, grid lines, scroll bars and headers (pages 1 and 2).
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "gridservices/config2.h"
#include "gridservices/config2_outils.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/grille/stockcellules.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"

namespace {

// Gives the modifier keys held at this moment, for signals such as clicked of QPushButton and
// QRadioButton that carry none. The BoutonImage signals bring their own modifiers, and their
// handlers use those.
int16_t etatapparence() { return int16_t(clavier::etat(QGuiApplication::keyboardModifiers())); }

// The box is made without a parent; the layout it is added to gives it one. The object name is the
// one under which it can be looked up.
QCheckBox* caseapparence(const QString& nom, const QString& texte, const QString& bulle = QString()) {
  auto* c = new QCheckBox(texte);
  c->setObjectName(nom);
  if (!bulle.isEmpty()) c->setToolTip(bulle);
  return c;
}

// The number a text starts with, 0 when it starts with none.
int nombreentete(const QString& texte) {
  // Surrounding blanks go first, so " 12 lignes" gives 12.
  const QString t = texte.trimmed();
  // A sign counts in first place alone: "-3" gives -3, while "3-4" stops at the dash and gives 3.
  // With no digit, or a number too large for an int, toInt fails and the result is 0.
  int n = 0;
  while (n < t.size() && (t[n].isDigit() || (n == 0 && (t[n] == u'-' || t[n] == u'+')))) ++n;
  return t.left(n).toInt();
}

// Empty when no colour was chosen. The grid may be destroyed while the chooser is open, so callers
// test grille_ again before they write.
std::optional<QColor> couleurapparence(uint32_t depart) {
  return ui::choisirCouleur(couleurs::versQColor(depart));
}

}  // namespace

// Builds the controls and connects them, but reads nothing from the grid: the boxes stay unticked
// until the grid's state is loaded into them.
QWidget* config2::construirepage1() {
  auto* page = new QWidget;
  auto* plan = new QGridLayout(page);
  auto* aspect = new QGroupBox(QStringLiteral("Aspect"));
  auto* ga = new QGridLayout(aspect);
  const char* grilles_[] = {"Grille Horizontale", "Grille Verticale", "Aspect de la grille"};
  for (int i = 0; i < 3; ++i) {
    chkgr_[size_t(i)] = caseapparence(QStringLiteral("chkgr%1").arg(i), QString::fromUtf8(grilles_[i]));
    ga->addWidget(chkgr_[size_t(i)], i, 0);
    // Connected to clicked, not toggled: setChecked does not emit clicked, so loading the grid's
    // state into the boxes does not write it back. agir returns at once when the grid is gone,
    // which is why the handlers use grille_ without a test on entry.
    connect(chkgr_[size_t(i)], &QCheckBox::clicked, this,
            [this] { agir("\"chkgr_MouseUp\" de config2.", [this] { chkgr_MouseUp(); }); });
  }
  lg_ = caseapparence(QStringLiteral("LG"), QStringLiteral("Colonne de gauche"));
  lh_ = caseapparence(QStringLiteral("lH"), QStringLiteral("Ligne d'en-tête "));
  scrollh_ = caseapparence(QStringLiteral("scrollH"), QStringLiteral("Ascenseur horizontal"));
  scrollv_ = caseapparence(QStringLiteral("ScrollV"), QStringLiteral("Ascenseur vertical"));
  scrv_ = caseapparence(QStringLiteral("scrV"), QStringLiteral("N'afficher que si besoin  "),
                        QStringLiteral("n'afficher les ascenceurs qu'en cas de besoin "));
  ga->addWidget(lg_, 0, 1);
  ga->addWidget(lh_, 1, 1);
  for (int i = 0; i < 2; ++i) {
    txtour_[size_t(i)] = new QLineEdit;
    txtour_[size_t(i)]->setObjectName(QStringLiteral("TxTour%1").arg(i));
    txtour_[size_t(i)]->setMaximumWidth(40);
    txtour_[size_t(i)]->setToolTip(i == 0 ? QStringLiteral("Nombre de lignes d'en-tête ")
                                          : QStringLiteral("Nombre de colonnes de gauche "));
    ga->addWidget(txtour_[size_t(i)], i, 2);
  }
  ga->addWidget(scrollh_, 3, 0);
  ga->addWidget(scrollv_, 3, 1);
  ga->addWidget(scrv_, 4, 0, 1, 2);
  // Both header boxes share one handler, which writes the two settings together whichever box was
  // clicked.
  connect(lg_, &QCheckBox::clicked, this, [this] { agir("\"LG_MouseUp\" de config2.", [this] { entetes_MouseUp(); }); });
  connect(lh_, &QCheckBox::clicked, this, [this] { agir("\"lH_MouseUp\" de config2.", [this] { entetes_MouseUp(); }); });
  connect(scrollh_, &QCheckBox::clicked, this,
          [this] { agir("\"scrollH_MouseUp\" de config2.", [this] { ascenseurs_MouseUp(false); }); });
  connect(scrollv_, &QCheckBox::clicked, this,
          [this] { agir("\"ScrollV_MouseUp\" de config2.", [this] { ascenseurs_MouseUp(false); }); });
  // The argument picks the grid property: true writes the "if needed" mode, false writes which
  // bars are present.
  connect(scrv_, &QCheckBox::clicked, this,
          [this] { agir("\"scrV_MouseUp\" de config2.", [this] { ascenseurs_MouseUp(true); }); });
  plan->addWidget(aspect, 0, 0, 1, 2);

  // Text and colours.
  auto* texte = new QGroupBox(QStringLiteral("Texte"));
  auto* gt = new QGridLayout(texte);
  const char* bullesgr[] = {"Polices, couleurs, attributs du texte ", "Couleur du fond ",
                            "Couleur dessus ou dessous la grille "};
  for (int i = 0; i < 3; ++i) {
    // This page makes buttons 0 to 2 of the twelve in btgr_. The index is also the command number
    // that btgr_MouseDown switches on, so it must not shift.
    btgr_[size_t(i)] = imagesconfig2::bouton(QStringLiteral("btgr%1").arg(i), QString::fromUtf8(bullesgr[i]),
                                             imagesconfig2::commande(i));
    gt->addWidget(btgr_[size_t(i)], 0, i);
  }
  clgrille_ = imagesconfig2::bouton(QStringLiteral("clgrille"), QStringLiteral("Couleur de la grille "),
                                    imagesconfig2::commande(12));
  gt->addWidget(clgrille_, 0, 3);
  connect(clgrille_, &BoutonImage::relache, this, [this] { agir("\"clgrille_Click\" de config2.", [this] { clgrille_Click(); }); });
  const char* bullesto[] = {"Orientation horizontale du texte ", "Orientation Verticale du texte ", "Gras", "Italique",
                            "Souligné"};
  // In the order of the cases in bto_MouseUp: two orientations, then bold, italic and underline.
  // Moving an image or a tooltip would put it on the wrong command.
  const QPixmap imagesto[] = {imagesconfig2::lettre(QStringLiteral("ab")), imagesconfig2::fleche(0),
                              imagesconfig2::lettre(QStringLiteral("G"), true),
                              imagesconfig2::lettre(QStringLiteral("I"), false, true),
                              imagesconfig2::lettre(QStringLiteral("S"), false, false, true)};
  for (int i = 0; i < 5; ++i) {
    auto* b = imagesconfig2::bouton(QStringLiteral("bto%1").arg(i), QString::fromUtf8(bullesto[i]), imagesto[i]);
    bto_[size_t(i)] = b;
    gt->addWidget(b, 1, i);
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers m) {
      agir("\"bto_MouseUp\" de config2.", [this, i, m] { bto_MouseUp(i, int16_t(clavier::etat(m))); });
    });
  }
  // The sixth command is a plain push button, which is why bto_ holds QWidget pointers. Its
  // clicked signal carries no modifiers, so they are read from the keyboard.
  auto* efface = new QPushButton(QStringLiteral("E"));
  efface->setObjectName(QStringLiteral("bto5"));
  efface->setToolTip(QStringLiteral("Effacer la zone sélectionnée "));
  efface->setFixedWidth(28);
  bto_[5] = efface;
  gt->addWidget(efface, 1, 5);
  connect(efface, &QPushButton::clicked, this,
          [this] { agir("\"bto_MouseUp\" de config2.", [this] { bto_MouseUp(5, etatapparence()); }); });
  // These buttons act on the press, unlike the bto buttons and clgrille, which wait for the
  // release.
  for (int i = 0; i < 3; ++i) {
    connect(btgr_[size_t(i)], &BoutonImage::appuye, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers m) {
      agir("\"btgr_MouseDown\" de config2.", [this, i, m] { btgr_MouseDown(i, int16_t(clavier::etat(m))); });
    });
  }
  plan->addWidget(texte, 1, 0, 1, 2);

  // Alignment.
  auto* alignement = new QGroupBox(QStringLiteral("Alignement"));
  auto* gal = new QGridLayout(alignement);
  const char* bullesco[] = {"Aligner à gauche ", "Aligner à droite ", "Centrer "};
  const char* bullescov[] = {"Aligner en haut", "Aligner en bas", "Aligner au milieu"};
  // Radio buttons exclude one another within the same parent widget. The two containers keep the
  // groups apart; in a single parent, choosing a vertical alignment would untick the horizontal
  // one.
  auto* horizontal = new QWidget;
  auto* vertical = new QWidget;
  auto* gh = new QHBoxLayout(horizontal);
  auto* gv = new QHBoxLayout(vertical);
  // Arrow numbers by position: 3 for left and 1 for right here, 0 for top and 2 for bottom in the
  // vertical group. The centred choices show a letter image instead.
  const int fleches[] = {3, 1, 0};
  for (int i = 0; i < 3; ++i) {
    btco_[size_t(i)] = new QRadioButton;
    btco_[size_t(i)]->setObjectName(QStringLiteral("btco%1").arg(i));
    btco_[size_t(i)]->setToolTip(QString::fromUtf8(bullesco[i]));
    btco_[size_t(i)]->setIcon(i == 2 ? QIcon(imagesconfig2::lettre(QStringLiteral("|"))) : QIcon(imagesconfig2::fleche(fleches[i])));
    btcov_[size_t(i)] = new QRadioButton;
    btcov_[size_t(i)]->setObjectName(QStringLiteral("btcov%1").arg(i));
    btcov_[size_t(i)]->setToolTip(QString::fromUtf8(bullescov[i]));
    btcov_[size_t(i)]->setIcon(i == 2 ? QIcon(imagesconfig2::lettre(QStringLiteral("—"))) : QIcon(imagesconfig2::fleche(i == 0 ? 0 : 2)));
    gh->addWidget(btco_[size_t(i)]);
    gv->addWidget(btcov_[size_t(i)]);
    // One handler serves both groups; the boolean tells it which alignment to write, and i is the
    // alignment value itself.
    connect(btco_[size_t(i)], &QRadioButton::clicked, this,
            [this, i] { agir("\"btco_MouseUp\" de config2.", [this, i] { btco_MouseUp(i, false, etatapparence()); }); });
    connect(btcov_[size_t(i)], &QRadioButton::clicked, this,
            [this, i] { agir("\"btcov_MouseUp\" de config2.", [this, i] { btco_MouseUp(i, true, etatapparence()); }); });
  }
  gal->addWidget(horizontal, 0, 0);
  gal->addWidget(vertical, 1, 0);
  // Merges, as image check boxes.
  chkcol_[0] = caseapparence(QStringLiteral("chkcol0"), QString(), QStringLiteral("Fusionner et centrer les cellules sélectionnées "));
  chkcol_[0]->setIcon(QIcon(imagesconfig2::lettre(QStringLiteral("<a>"))));
  chkcol_[2] = caseapparence(QStringLiteral("chkcol2"), QString(), QStringLiteral("Fusion des données identiques"));
  chkcol_[2]->setIcon(QIcon(imagesconfig2::lettre(QStringLiteral("=="))));
  gal->addWidget(chkcol_[0], 0, 1);
  gal->addWidget(chkcol_[2], 1, 1);
  plan->addWidget(alignement, 2, 0);

  // The zone chooser.
  auto* zone = new QGroupBox(QStringLiteral("Zone concernée :"));
  auto* gz = new QHBoxLayout(zone);
  choix_ = new BoutonImage;
  choix_->setObjectName(QStringLiteral("choix"));
  choix_->setFixedSize(36, 36);
  lab_[0] = new BoutonImage(QStringLiteral("La zone sélectionnée"));
  lab_[0]->setObjectName(QStringLiteral("Lab0"));
  lab_[0]->setMinimumWidth(130);
  lab_[1] = new BoutonImage(QStringLiteral("Cliquez pour modifier"));
  lab_[1]->setObjectName(QStringLiteral("Lab1"));
  auto* libelles = new QVBoxLayout;
  libelles->addWidget(lab_[0]);
  libelles->addWidget(lab_[1]);
  gz->addWidget(choix_);
  gz->addLayout(libelles);
  plan->addWidget(zone, 2, 1);
  plan->setRowStretch(3, 1);
  return page;
}

QWidget* config2::construirepage2() {
  auto* page = new QWidget;
  auto* plan = new QGridLayout(page);
  auto* bordures = new QGroupBox(QStringLiteral(" Bordures "));
  auto* gb = new QGridLayout(bordures);
  // This order fixes the bit of each side: left 1, right 2, top 4, bottom 8. borde_ and li_ share
  // the index, and lirebordures, borde_MouseUp and clbord_Click rely on it.
  const char* cotes[] = {"Gauche", "Droit", "Haut", "Bas"};
  for (int i = 0; i < 4; ++i) {
    borde_[size_t(i)] = caseapparence(QStringLiteral("borde%1").arg(i), QString(), QString::fromUtf8(cotes[i]));
    li_[size_t(i)] = new QFrame;
    li_[size_t(i)]->setObjectName(QStringLiteral("li%1").arg(i));
    // lignes colours the frame through its palette's Window role, which a plain child widget does
    // not paint unless its background is filled.
    li_[size_t(i)]->setAutoFillBackground(true);
  }
  borde_[4] = caseapparence(QStringLiteral("borde4"), QStringLiteral("Encadrement"));
  // The sample square: its four lines around, a side box beside each.
  auto* carre = new QWidget;
  carre->setFixedSize(64, 64);
  auto* gc = new QGridLayout(carre);
  gc->setContentsMargins(0, 0, 0, 0);
  gc->setSpacing(0);
  gc->addWidget(li_[2], 0, 0, 1, 3);
  gc->addWidget(li_[0], 1, 0);
  gc->addWidget(li_[1], 1, 2);
  gc->addWidget(li_[3], 2, 0, 1, 3);
  // The middle cell takes all the spare room, so the four lines stay at the edges of the square
  // whether they are 1 or 2 pixels thick.
  gc->setColumnStretch(1, 1);
  gc->setRowStretch(1, 1);
  gb->addWidget(borde_[2], 0, 1, Qt::AlignHCenter);
  gb->addWidget(borde_[0], 1, 0);
  gb->addWidget(carre, 1, 1);
  gb->addWidget(borde_[1], 1, 2);
  gb->addWidget(borde_[3], 2, 1, Qt::AlignHCenter);
  gb->addWidget(borde_[4], 3, 0, 1, 3);
  clbord_ = new QPushButton(QStringLiteral("Couleur des bordures "));
  clbord_->setObjectName(QStringLiteral("clbord"));
  suppbord_ = new QPushButton(QStringLiteral("Aucune"));
  suppbord_->setObjectName(QStringLiteral("suppbord"));
  gb->addWidget(clbord_, 4, 0, 1, 3);
  gb->addWidget(suppbord_, 5, 0, 1, 3);
  for (int i = 0; i < 5; ++i)
    connect(borde_[size_t(i)], &QCheckBox::clicked, this,
            [this, i] { agir("\"borde_MouseUp\" de config2.", [this, i] { borde_MouseUp(i); }); });
  connect(clbord_, &QPushButton::clicked, this, [this] { agir("\"clbord_Click\" de config2.", [this] { clbord_Click(); }); });
  connect(suppbord_, &QPushButton::clicked, this, [this] { agir("\"suppbord_Click\" de config2.", [this] { suppbord_Click(); }); });
  // Starts the sample with four thin grey lines, so that the frames have a size and an "epaisseur"
  // property before any border is read.
  for (int k = 0; k < 4; ++k) lignes(k, false);
  plan->addWidget(bordures, 0, 0, 2, 1);

  // A local variable, in spite of the trailing underscore that marks the fields elsewhere.
  auto* couleurs_ = new QGroupBox(QStringLiteral("Couleurs..."));
  auto* gco = new QGridLayout(couleurs_);
  const char* libelles[] = {"Fond lignes paires", "Texte lignes paires", "Fond lignes impaires", "Texte lignes impaires",
                            "Couleur de la surbrillance"};
  for (int i = 0; i < 5; ++i) {
    opc_[size_t(i)] = new BoutonImage;
    opc_[size_t(i)]->setObjectName(QStringLiteral("opc%1").arg(i));
    opc_[size_t(i)]->setFixedSize(40, 18);
    opc_[size_t(i)]->setFrameShape(QFrame::Box);
    opc_[size_t(i)]->setToolTip(QStringLiteral("Cliquez pour définir la couleur"));
    opcl_[size_t(i)] = new QLabel(QString::fromUtf8(libelles[i]));
    opcl_[size_t(i)]->setObjectName(QStringLiteral("opcl%1").arg(i));
    opcl_[size_t(i)]->setToolTip(i == 4 ? QStringLiteral("Couleur de la surbrillance, cliquez pour modifier ")
                                        : QStringLiteral("Cliquez dans la zone ci-contre à droite pour modifier"));
    connect(opc_[size_t(i)], &BoutonImage::relache, this,
            [this, i] { agir("\"opc_MouseUp\" de config2.", [this, i] { opc_MouseUp(i); }); });
    // The highlight colour, index 4, is made and connected with the others but not placed on this
    // page.
    if (i < 4) {
      gco->addWidget(opcl_[size_t(i)], i, 0);
      gco->addWidget(opc_[size_t(i)], i, 1);
    }
  }
  plan->addWidget(couleurs_, 0, 1);

  // Frozen and visible rows and columns.
  auto* figees = new QGroupBox;
  auto* gf = new QGridLayout(figees);
  const char* legendes[] = {"Lignes figées ", "Colonnes figées", "Lignes visibles ", "Colonnes visibles "};
  const char* noms[] = {"lignf", "colf", "lvisi", "cvisi"};
  const char* nomschiffres[] = {"nbl", "nbc", "lvis", "cvis"};
  // Pointers to the fields, so that one loop can fill eight separately named members. The four
  // arrays and the index given to figees_Change must keep the same order.
  std::array<QScrollBar**, 4> barres{&lignf_, &colf_, &lvisi_, &cvisi_};
  std::array<QLabel**, 4> chiffres{&nbl_, &nbc_, &lvis_, &cvis_};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QScrollBar(Qt::Horizontal);
    b->setObjectName(QString::fromLatin1(noms[i]));
    b->setRange(0, 100);
    // Without tracking, valueChanged waits until the slider is released, so a drag changes the
    // grid once and not at each step.
    b->setTracking(false);
    b->setMinimumWidth(120);
    auto* n = new QLabel(QStringLiteral("0"));
    n->setObjectName(QString::fromLatin1(nomschiffres[i]));
    n->setMinimumWidth(24);
    *barres[size_t(i)] = b;
    *chiffres[size_t(i)] = n;
    gf->addWidget(new QLabel(QString::fromUtf8(legendes[i])), i, 0);
    gf->addWidget(b, i, 1);
    gf->addWidget(n, i, 2);
    // Keeps the figure beside the bar moving during the drag, while valueChanged is still held
    // back. The label is the context object, so the connection ends with it.
    connect(b, &QScrollBar::sliderMoved, n, [n](int v) { n->setText(QString::number(v)); });
    // Unlike clicked on the boxes, valueChanged is also emitted when the program sets a new value,
    // so figees_Change can run without any action by the user.
    connect(b, &QScrollBar::valueChanged, this,
            [this, i] { agir("\"figees_Change\" de config2.", [this, i] { figees_Change(i); }); });
  }
  plan->addWidget(figees, 1, 1);
  plan->setRowStretch(2, 1);
  return page;
}

// Draws one line of the sample: 2 pixels and black when the side has a border, 1 pixel and grey
// when not. k follows the order of the sides, 0 left to 3 bottom.
void config2::lignes(int k, bool epaisse) {
  QFrame* l = li_[size_t(k)];
  const int e = epaisse ? 2 : 1;
  // Left and right are upright lines, so their width is fixed; top and bottom have their height
  // fixed. The other dimension is left to the layout.
  if (k < 2) l->setFixedWidth(e);
  else l->setFixedHeight(e);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, epaisse ? QColor(0, 0, 0) : QColor(128, 128, 128));
  l->setPalette(p);
  // Keeps the thickness on the widget itself, where it can be read without looking at size or
  // colour.
  l->setProperty("epaisseur", e);
}

// Turns the border code of the current cell into ticks and sample lines. grille_ must exist: it is
// not tested here.
void config2::lirebordures() {
  const int code = grille_->CellBorderType();
  // Clears the ticks left by the cell read before; with code 0, nothing below sets them again.
  for (QCheckBox* b : borde_) b->setChecked(false);
  // From 1 to 14 the code is a sum of side bits: 5 is 1 + 4, so left and top are ticked. 15, all
  // four sides, is shown as the frame box and not as four ticks, and 16 likewise.
  if (code >= 1 && code <= 14) {
    for (int k = 0; k < 4; ++k) borde_[size_t(k)]->setChecked(code & (1 << k));
  } else if (code == 15 || code == 16) {
    borde_[4]->setChecked(true);
  }
  // The frame covers the four sides, so their boxes are disabled while it is ticked.
  for (int k = 0; k < 4; ++k) borde_[size_t(k)]->setEnabled(!borde_[4]->isChecked());
  // For 15 and 16 the side boxes are unticked, so the lines follow the frame box; below that, each
  // line follows its own side.
  for (int k = 0; k < 4; ++k) lignes(k, code > 14 ? borde_[4]->isChecked() : borde_[size_t(k)]->isChecked());
}

namespace {

// Outside block mode Col2 and Row2 are left aside, and the current cell serves as both corners.
void bordurecourante(Grille& g, int cotes, uint32_t couleur, int style) {
  if (g.BlockMode()) g.SetCellBorder(g.Col(), g.Row(), g.Col2(), g.Row2(), cotes, couleur, style);
  else g.SetCellBorder(g.Col(), g.Row(), g.Col(), g.Row(), cotes, couleur, style);
}

}  // namespace

// Updates the sample first, then sends the grid the one side that was clicked, leaving the other
// sides out of the call.
void config2::borde_MouseUp(int i) {
  grilles::marquerModifiee();
  for (int k = 0; k < 4; ++k) borde_[size_t(k)]->setEnabled(!borde_[4]->isChecked());
  // The frame touches all four lines. When it is unticked, each line falls back to its side box,
  // whose tick was kept while the box was disabled.
  if (i == 4) {
    for (int k = 0; k < 4; ++k) lignes(k, borde_[size_t(k)]->isChecked() || borde_[4]->isChecked());
  } else {
    lignes(i, borde_[size_t(i)]->isChecked());
  }
  // Ticking the top box, i = 2, sends 1 << 2 = 4 in black with style 1; unticking it sends the
  // same side with style 0.
  const int cotes = i == 4 ? 16 : 1 << i;
  bordurecourante(*grille_, cotes, couleurs::noir, borde_[size_t(i)]->isChecked() ? 1 : 0);
}

void config2::clbord_Click() {
  grilles::marquerModifiee();
  const auto c = couleurapparence(couleurs::noir);
  // Nothing is written when the choice is cancelled, or when the grid went away while the chooser
  // was open.
  if (!c || !grille_) return;
  // Adds up the bits of the ticked boxes: left and bottom give 1 + 8 = 9. With no box ticked the
  // sum is 0 and the chosen colour is not used.
  int cotes = 0;
  for (int k = 0; k < 5; ++k)
    if (borde_[size_t(k)]->isChecked()) cotes += 1 << k;
  if (cotes > 0) bordurecourante(*grille_, cotes, couleurs::depuisQColor(*c), 1);
}

// Passes -1 for all four corners, so the selected block plays no part in the call, unlike in
// bordurecourante.
void config2::suppbord_Click() { grille_->SetCellBorder(-1, -1, -1, -1, 0, couleurs::noir, 0); }

// The swatches hold the state here: the chooser opens on the colour of the one clicked, and the
// new colour goes to the grid first, then to the swatch.
void config2::opc_MouseUp(int i) {
  G().dblclic = 0;
  grilles::marquerModifiee();
  const auto c = couleurapparence(imagesconfig2::couleurde(opc_[size_t(i)]));
  if (!c || !grille_) return;
  Grille& g = *grille_;
  const uint32_t v = couleurs::depuisQColor(*c);
  if (i < 4) {
    g.setCol(-1);
    g.setRow(-1);
    g.setBackColor(couleurs::blanc);
    g.setForeColor(couleurs::noir);
    // The grid takes the four row colours in one call, so the three that do not change are read
    // back from their swatches. For i = 1, e holds swatch 0, the new colour, swatch 2 and swatch
    // 3.
    std::array<uint32_t, 4> e;
    for (size_t k = 0; k < 4; ++k) e[k] = k == size_t(i) ? v : imagesconfig2::couleurde(opc_[k]);
    g.SetOddEvenRowColor(e[0], e[1], e[2], e[3]);
  } else {
    g.setSelBackColor(v);
  }
  // Needed for the next change as well as for the eye: a swatch left behind would send its old
  // colour back to the grid with the next row colour chosen.
  imagesconfig2::colorer(opc_[size_t(i)], v);
}

// Runs one command, numbered by its button, on the cells that cible selects. When cible refuses,
// the grid is left as it is and its drawing is never switched off.
void config2::btgr_MouseDown(int i, int16_t shift) {
  grilles::marquerModifiee();
  if (!cible(shift)) return;
  Grille& g = *grille_;
  g.setReDraw(false);
  // Switches drawing on again however the function is left, early or by an exception. The guarded
  // pointer matters because a chooser may outlive the grid.
  struct Redessin {
    QPointer<Grille> g;
    ~Redessin() {
      if (g) g->setReDraw(true);
    }
  } redessin{grille_};
  // In a header zone the colours are the Shadow ones; in the block they are the cells' own.
  const bool entetes = zonecible_ > 0;
  switch (i) {
    case 0: {
      // The matching call with -1 follows the chooser. Keep the two paired, here and around the
      // other choosers that use them.
      premierplan(this, -2);
      ui::Police depart;
      depart.couleur = couleurs::versQColor(entetes ? g.ShadowText() : g.ForeColor());
      depart.police = QFont(g.FontName());
      // QFont refuses a point size of zero or less, so 8.25 stands in when the grid reports none.
      depart.police.setPointSizeF(g.FontSize() > 0 ? g.FontSize() : 8.25);
      depart.police.setBold(g.FontBold());
      depart.police.setItalic(g.FontItalic());
      depart.souligne = g.FontUnderline();
      depart.barre = g.FontStrikethru();
      // Apply shows the font on the cells at once: the grid draws again from then on, the dialog still open.
      const auto donner = [this, entetes](const ui::Police& p, bool redessiner) {
        // Called back from the open font dialog, by which time the grid may be gone, so it fetches
        // the grid again through the guarded pointer.
        if (!grille_) return;
        Grille& g = *grille_;
        const uint32_t c = couleurs::depuisQColor(p.couleur);
        // Only the colour has a separate header property; the font setters below are the same for
        // both zones.
        if (entetes) g.setShadowText(c);
        else g.setForeColor(c);
        g.setFontName(p.police.family());
        g.setFontBold(p.police.bold());
        g.setFontUnderline(p.souligne);
        g.setFontItalic(p.police.italic());
        g.setFontSize(p.police.pointSizeF());
        g.setFontStrikethru(p.barre);
        // True for Apply, so the user sees the result at once. The final OK passes false and
        // leaves the redraw to Redessin.
        if (redessiner) g.setReDraw(true);
      };
      // Cancel after Apply gives each cell its own font back, not the first cell's to all.
      const StockCellules avant = g.stock();
      const std::array<int, 4> selection{g.Col(), g.Row(), g.Col2(), g.Row2()};
      // Puts the cells back before the selection, then draws. Capturing avant and selection by
      // reference works because the font dialog returns before this case ends.
      const auto retablir = [this, &avant, &selection] {
        if (!grille_) return;
        grille_->remplacerStock(avant);
        grille_->SetSelection(selection[0], selection[1], selection[2], selection[3]);
        grille_->setReDraw(true);
      };
      const auto p =
          ui::choisirPolice(depart, QString(),
                            ui::optionspolice::ecran | ui::optionspolice::effets | ui::optionspolice::appliquer,
                            [&donner](const ui::Police& q) { donner(q, true); }, retablir);
      if (p) donner(*p, false);
      premierplan(this, -1);
      break;
    }
    case 1: {
      premierplan(this, -2);
      const auto c = couleurapparence(entetes ? g.ShadowColor() : g.BackColor());
      // grille_ is tested before g is used: once the grid is destroyed, the reference g is no
      // longer valid.
      if (c && grille_) {
        if (entetes) g.setShadowColor(couleurs::depuisQColor(*c));
        else g.setBackColor(couleurs::depuisQColor(*c));
      }
      premierplan(this, -1);
      break;
    }
    // Toggles between 0 and 1; any other value goes back to 0.
    case 2: g.setBackColorStyle(g.BackColorStyle() == 0 ? 1 : 0); break;
    case 3:
      // Moves Col to the active column first, so that this is the column hidden, wherever Col
      // stood before.
      g.setCol(g.ActiveCol());
      g.setColHidden(true);
      break;
    case 4: largeurcolonnes(g, 1, 15, 0); break;
    case 5: hauteurlignes(g, 1); break;
    case 6:
      // Makes room before inserting: with 10 rows the maximum becomes 11 first, so the last row
      // has a place to move into.
      g.setMaxRows(g.MaxRows() + 1);
      g.InsertRows(g.Row(), 1);
      break;
    case 7:
      // The reverse order of inserting: the row is deleted while the maximum still counts it, then
      // the maximum drops by one, never below 0.
      g.DeleteRows(g.Row(), 1);
      g.setMaxRows(std::max(0, g.MaxRows() - 1));
      break;
    case 8:
      g.setMaxCols(g.MaxCols() + 1);
      g.InsertCols(g.Col(), 1);
      break;
    case 9:
      // Same order as for rows: delete first, then shrink, with 0 as the floor.
      g.DeleteCols(g.Col(), 1);
      g.setMaxCols(std::max(0, g.MaxCols() - 1));
      break;
    case 10: g.ClipboardCopy(); break;
    case 11: g.ClipboardPaste(); break;
    default: break;
  }
}

// Does not go through cible: the zone serves just to choose between the header line colour,
// ShadowDark, and the colour of the grid lines.
void config2::clgrille_Click() {
  premierplan(this, -2);
  Grille& g = *grille_;
  const bool entetes = zonecible_ > 0;
  const auto c = couleurapparence(entetes ? g.ShadowDark() : g.GridColor());
  // Both a chosen colour and a surviving grid are needed before g may be used again.
  if (c && grille_) {
    if (entetes) g.setShadowDark(couleurs::depuisQColor(*c));
    else g.setGridColor(couleurs::depuisQColor(*c));
  }
  premierplan(this, -1);
  grilles::marquerModifiee();
}

void config2::bto_MouseUp(int i, int16_t shift) {
  // When the target is refused, neither the cells nor the layout-changed flag are touched.
  if (!cible(shift)) return;
  Grille& g = *grille_;
  switch (i) {
    case 0:
    // The button index is the orientation value given to the grid.
    case 1: g.setTypeTextOrient(i); break;
    // Bold, italic and underline read the present state and write its opposite; the buttons keep
    // no state of their own.
    case 2: g.setFontBold(!g.FontBold()); break;
    case 3: g.setFontItalic(!g.FontItalic()); break;
    case 4: g.setFontUnderline(!g.FontUnderline()); break;
    default:
      // In the block the content is cut, so it goes to the clipboard; in a header zone the text is
      // replaced by a single space and the clipboard is left alone.
      if (zonecible_ == 0) g.ClipboardCut();
      else g.setText(QStringLiteral(" "));
      break;
  }
  grilles::marquerModifiee();
}

// The index is written as the alignment value: 0 left, 1 right, 2 centred, or 0 top, 1 bottom, 2
// middle. Reordering the radio buttons would change what they write.
void config2::btco_MouseUp(int i, bool vertical, int16_t shift) {
  if (!cible(shift)) return;
  if (vertical) grille_->setTypeVAlign(i);
  else grille_->setTypeHAlign(i);
  grilles::marquerModifiee();
}

// Writes all three settings whichever box was clicked, then shows or hides the third box to suit
// the first two.
void config2::chkgr_MouseUp() {
  grille_->setGridShowHoriz(chkgr_[0]->isChecked());
  grille_->setGridShowVert(chkgr_[1]->isChecked());
  grille_->setGridSolid(chkgr_[2]->isChecked());
  voirscroll();
  grilles::marquerModifiee();
}

// Changes visibility alone: the hidden box keeps its tick, and chkgr_MouseUp still writes that
// tick to the grid.
void config2::voirscroll() { chkgr_[2]->setVisible(chkgr_[0]->isChecked() || chkgr_[1]->isChecked()); }

void config2::ascenseurs_MouseUp(bool extmode) {
  if (extmode) grille_->setScrollBarExtMode(scrv_->isChecked());
  else grille_->setScrollBars((scrollh_->isChecked() ? 1 : 0) + (scrollv_->isChecked() ? 2 : 0));
  grilles::marquerModifiee();
}

void config2::entetes_MouseUp() {
  // The names cross over: the left column is the grid's row headers, and the header line is its
  // column headers.
  grille_->setRowHeadersShow(lg_->isChecked());
  grille_->setColHeadersShow(lh_->isChecked());
  grilles::marquerModifiee();
}

void config2::TxTour_LostFocus(int i) {
  // Counts the grid cannot take stop at none.
  const int n = std::max(0, nombreentete(txtour_[size_t(i)]->text()));
  // Field 0 counts header lines, field 1 left columns. An empty field or "-3" arrives here as 0,
  // and "2 lignes" as 2.
  if (i == 0) grille_->setColHeaderRows(n);
  else grille_->setRowHeaderCols(n);
}
