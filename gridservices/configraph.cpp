/*
 * Builds the chart settings window and sends changes of title, colour, line and view straight to
 * the model of the chart in G().graphactif, which is then redrawn. The caller must put the chart
 * there before opening the window; graph() looks it up at each use, and fermeture empties the
 * pointer. activer and configt bring the controls into line with the chart's type and background.
 * The background, the curve thickness and the help switch are also stored, under souspiege. Titles
 * are sent when their box is left, so printing, copying and the editor first call editionsfinies
 * and stop if it refuses.
 */
#include "gridservices/configraph.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "gridservices/boutonsimages.h"
#include "gridservices/courbes.h"
#include "gridservices/fondsgraphiques.h"
#include "gridservices/reglagesgraphiques.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/palette.h"
#include "platform/ui/dialogues.h"

namespace {

const QString tagcourbes = QStringLiteral("Courbes");
const QString libelleconfigraph = QStringLiteral("\"configraph\" de configraph.");

// A sheet of paper, upright or lying.
QPixmap page(bool paysage) {
  const QSize t = paysage ? QSize(34, 24) : QSize(24, 34);
  QPixmap p(t);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QPen(Qt::darkGray, 1));
  g.setBrush(Qt::white);
  // The outline is one pixel smaller than the picture because drawRect with a one-pixel pen
  // reaches one pixel further to the right and below.
  g.drawRect(QRect(QPoint(0, 0), t - QSize(1, 1)));
  // A line every 4 pixels, clear of the edge: y runs from 5 to 29 upright, seven lines, and from 5
  // to 17 lying, four lines.
  for (int y = 5; y < t.height() - 4; y += 4) g.drawLine(4, y, t.width() - 5, y);
  return p;
}

// The range has to come before the position: a new slider stops at 99, so a start of 140 would be
// cut.
QSlider* glissiere(Qt::Orientation o, int min, int max, int position) {
  auto* s = new QSlider(o);
  s->setRange(min, max);
  s->setValue(position);
  return s;
}

}  // namespace

// Builds the controls frame by frame, then reads the stored help switch and the chart's titles,
// and ends with activer, which needs all the controls it adjusts to exist. The window expects a
// chart for as long as it is open.
configraph::configraph(QWidget* parent) : FenetreDialogue(QStringLiteral("configraph"), parent) {
  // Shown modally on its caller's stack.
  garderafermeture();
  fenetreoutil();
  setWindowTitle(QStringLiteral("Configuration des graphiques"));
  QStyle* st = style();
  auto* grille = new QGridLayout(this);

  // Titles and miscellaneous.
  auto* titres = new QGroupBox(QStringLiteral("Titres et divers"));
  auto* gt = new QGridLayout(titres);
  const QStringList nomstitres{QStringLiteral("Titre du graphique"), QStringLiteral("Titre du pied de page"),
                               QStringLiteral("Légende de l'axe des Y")};
  for (int i = 0; i < 3; ++i) {
    tx_[size_t(i)] = new QLineEdit;
    tx_[size_t(i)]->setObjectName(QStringLiteral("tx%1").arg(i));
    tx_[size_t(i)]->installEventFilter(this);
    gt->addWidget(new QLabel(nomstitres[i]), i * 2, 0, 1, 3);
    gt->addWidget(tx_[size_t(i)], i * 2 + 1, 0, 1, 3);
  }
  sens_[0] = new QRadioButton(QStringLiteral("Horizontal"));
  sens_[1] = new QRadioButton(QStringLiteral("Vertical"));
  gt->addWidget(sens_[0], 6, 0);
  gt->addWidget(sens_[1], 6, 1);
  for (QRadioButton* r : sens_)
    connect(r, &QRadioButton::clicked, this, [this] {
      orientationlegende();
      redessiner();
    });
  chkl_ = new QCheckBox(QStringLiteral("Chiffres"));
  chkl_->setToolTip(QStringLiteral("Affiche les valeurs sur chaque points de la ligne "));
  chkl_->setEnabled(false);
  connect(chkl_, &QCheckBox::clicked, this, [this] {
    graph()->modele().fixerValeursSurPoints(chkl_->isChecked());
    redessiner();
  });
  chkg_ = new QCheckBox(QStringLiteral("Grille"));
  chkg_->setChecked(true);
  connect(chkg_, &QCheckBox::clicked, this, [this] {
    // The model takes a number here, not a switch: 3 with the grid, 0 without.
    graph()->modele().fixerGrille(chkg_->isChecked() ? 3 : 0);
    redessiner();
  });
  gt->addWidget(chkl_, 7, 0);
  gt->addWidget(chkg_, 7, 1);
  hlp_[2] = boutonimage(st, QStyle::SP_FileDialogListView, QStringLiteral("Affiche ou masques les étiquettes "));
  connect(hlp_[2], &QToolButton::clicked, this, [this] {
    G().dblclic = 0;
    ModeleGraphique& m = graph()->modele();
    // One button goes through the label modes in turn; the next is worked out from the mode in the
    // model, so the window keeps no copy.
    m.fixerModeEtiquettes(modeetiquettessuivant(m.modeEtiquettes()));
    redessiner();
  });
  auto* etiquettes = new QHBoxLayout;
  etiquettes->addWidget(hlp_[2]);
  etiquettes->addWidget(new QLabel(QStringLiteral("Etiquettes")));
  etiquettes->addStretch();
  gt->addLayout(etiquettes, 8, 0, 1, 3);
  hlp_[0] = boutonimage(st, QStyle::SP_ArrowDown, QStringLiteral("Diminue l'epaisseur du trait "));
  hlp_[1] = boutonimage(st, QStyle::SP_ArrowUp, QStringLiteral("Augment l'epaisseur du trait "));
  connect(hlp_[0], &QToolButton::clicked, this, [this] { epaisseur(-1); });
  connect(hlp_[1], &QToolButton::clicked, this, [this] { epaisseur(1); });
  epaisseur_ = new QLabel(QStringLiteral("Epaisseur du trait"));
  auto* traits = new QHBoxLayout;
  traits->addWidget(epaisseur_);
  traits->addWidget(hlp_[0]);
  traits->addWidget(hlp_[1]);
  traits->addStretch();
  gt->addLayout(traits, 9, 0, 1, 3);
  grille->addWidget(titres, 0, 0, 2, 1);

  // Colours and background.
  couleurs_ = new QGroupBox(QStringLiteral("Couleurs et textures"));
  auto* gc = new QHBoxLayout(couleurs_);
  l_ = new QListWidget;
  l_->setObjectName(QStringLiteral("l"));
  // pastille switches on the row number, and rows 3 to 7 index its table of selectors: a new entry
  // or another order must be carried over there.
  l_->addItems({QStringLiteral("Fond"), QStringLiteral("Cage"), QStringLiteral("Pourtour"), QStringLiteral("Axes"),
                QStringLiteral("Grille"), QStringLiteral("Titre Haut"), QStringLiteral("Titre Bas"),
                QStringLiteral("Titre Gauche")});
  l_->setMaximumWidth(120);
  connect(l_, &QListWidget::currentRowChanged, this, [this] { choixelement(); });
  gc->addWidget(l_);
  auto* pastilles = new QGridLayout;
  pastilles->setSpacing(2);
  for (int j = 0; j < 16; ++j) {
    auto* c = new BoutonImage;
    c->effet(false);
    c->setObjectName(QStringLiteral("coul%1").arg(j));
    c->setFixedSize(22, 16);
    // The swatch shows the Window colour of its palette only if it fills its own background.
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, graphique::couleurpalette(j));
    c->setPalette(p);
    c->setFrameShape(QFrame::Box);
    c->setCursor(Qt::PointingHandCursor);
    connect(c, &BoutonImage::clic, this, [this, j] { pastille(j); });
    coul_[size_t(j)] = c;
    pastilles->addWidget(c, j / 2, j % 2);  // even indexes on the left
  }
  gc->addLayout(pastilles);
  btt_[5] = boutonimage(st, QStyle::SP_DirOpenIcon, QStringLiteral("Textures de fond "));
  connect(btt_[5], &QToolButton::clicked, this, [this] { imagefond(); });
  gc->addWidget(btt_[5], 0, Qt::AlignTop);
  grille->addWidget(couleurs_, 0, 1);

  // View of the charts in relief.
  fr_ = new QGroupBox(QStringLiteral("Déformations"));
  auto* gd = new QGridLayout(fr_);
  rotate_ = glissiere(Qt::Horizontal, -180, 180, 3);
  rotate_->setPageStep(10);
  elevatio_ = glissiere(Qt::Vertical, -60, 90, 0);
  // One row per slider: lowest, highest and starting value, in the order of the deformations 1 to
  // 4 that vue3d writes.
  const std::array<std::array<int, 3>, 4> bornes{{{10, 200, 140}, {0, 95, 20}, {0, 100, 70}, {0, 95, 20}}};
  for (int k = 0; k < 4; ++k) pers_[size_t(k)] = glissiere(Qt::Horizontal, bornes[k][0], bornes[k][1], bornes[k][2]);
  gd->addWidget(rotate_, 0, 0);
  for (int k = 0; k < 4; ++k) gd->addWidget(pers_[size_t(k)], k + 1, 0);
  gd->addWidget(elevatio_, 0, 1, 5, 1);
  btt_[4] = boutonimage(st, QStyle::SP_BrowserReload, QStringLiteral("Valeurs par défaut"));
  connect(btt_[4], &QToolButton::clicked, this, [this] { defautsvue(); });
  gd->addWidget(btt_[4], 5, 0, 1, 2, Qt::AlignLeft);
  // Connected after the starting positions are set, so opening the window leaves the chart's view
  // alone; from then on each move goes through vue3d.
  for (QSlider* s : {rotate_, elevatio_, pers_[0], pers_[1], pers_[2], pers_[3]})
    connect(s, &QSlider::valueChanged, this, [this, s] { vue3d(s); });
  grille->addWidget(fr_, 1, 1);

  // Printing.
  auto* impr = new QGroupBox(QStringLiteral("Imprimer"));
  auto* gi = new QGridLayout(impr);
  const QStringList nomsimpr{QStringLiteral("Avec les couleurs"), QStringLiteral("Avec un cadre"),
                             QStringLiteral("Avec un fond blanc"), QStringLiteral("Ajuster à la page")};
  // imprimer reads these by index: 0 colours, 1 frame, 2 white background, 3 fit to the page.
  for (int k = 0; k < 4; ++k) {
    chki_[size_t(k)] = new QCheckBox(nomsimpr[k]);
    chki_[size_t(k)]->setChecked(true);
    gi->addWidget(chki_[size_t(k)], k, 0);
  }
  auto* lbp = new BoutonImage(QStringLiteral("Portrait"));
  lbp->effet(false);
  lbp->setToolTip(QStringLiteral("Cliquez pour modifier "));
  lbp->setCursor(Qt::PointingHandCursor);
  connect(lbp, &BoutonImage::clic, this, [this] { basculerorientation(); });
  lbp_ = lbp;
  // Both sheets are built once, side by side, and only the one for the current orientation is
  // visible. A click on the sheet or on the caption switches them.
  for (int k = 0; k < 2; ++k) {
    auto* im = new BoutonImage;
    im->effet(false);
    im->setPixmap(page(k == 1));
    im->setToolTip(QStringLiteral("Cliquez pour modifier "));
    im->setCursor(Qt::PointingHandCursor);
    connect(im, &BoutonImage::clic, this, [this] { basculerorientation(); });
    img_[size_t(k)] = im;
    gi->addWidget(im, 0, 1 + k, 2, 1, Qt::AlignCenter);
  }
  img_[1]->setVisible(false);
  gi->addWidget(lbp_, 2, 1, 1, 2, Qt::AlignCenter);
  btt_[2] = boutonimage(st, QStyle::SP_FileDialogContentsView, QStringLiteral("Lancer l'impression"));
  connect(btt_[2], &QToolButton::clicked, this, [this] { imprimer(); });
  gi->addWidget(btt_[2], 3, 1, 1, 2, Qt::AlignCenter);
  grille->addWidget(impr, 2, 0);

  // Copy.
  auto* copie = new QGroupBox(QStringLiteral("Copier (presse papier)"));
  auto* gp = new QVBoxLayout(copie);
  op2_[0] = new QRadioButton(QStringLiteral("Au format BMP"));
  op2_[1] = new QRadioButton(QStringLiteral("Au format WMF"));
  op2_[0]->setChecked(true);
  gp->addWidget(op2_[0]);
  gp->addWidget(op2_[1]);
  btt_[3] = boutonimage(st, QStyle::SP_DialogApplyButton, QStringLiteral("Copier dans le presse papier"));
  connect(btt_[3], &QToolButton::clicked, this, [this] { copier(); });
  gp->addWidget(btt_[3], 0, Qt::AlignCenter);
  grille->addWidget(copie, 2, 1);

  // Outside the frames.
  auto* bas = new QHBoxLayout;
  btt_[0] = boutonimage(st, QStyle::SP_FileDialogDetailedView, QStringLiteral("Configuration avancée des graphiques "));
  connect(btt_[0], &QToolButton::clicked, this, [this] { editeur(); });
  chkhlp_ = new QCheckBox;
  chkhlp_->setToolTip(QStringLiteral("Active l'aide automatique qui apparaît lorsque l'on clique sur \"+\" "));
  chkhlp_->setChecked(true);
  connect(chkhlp_, &QCheckBox::clicked, this, [this] { aideautomatique(); });
  btt_[1] = boutonimage(st, QStyle::SP_MessageBoxQuestion, QStringLiteral("Aide "));
  connect(btt_[1], &QToolButton::clicked, this, [] { afficheraide(141); });
  bas->addWidget(btt_[0]);
  bas->addWidget(chkhlp_);
  bas->addStretch();
  bas->addWidget(btt_[1]);
  grille->addLayout(bas, 3, 0, 1, 2);
  // Named here in one go because the buttons are created frame by frame, in the order 5, 4, 2, 3,
  // 0, 1; all of them must exist by now.
  for (int i = 0; i < 6; ++i) btt_[size_t(i)]->setObjectName(QStringLiteral("btt%1").arg(i));
  for (int i = 0; i < 3; ++i) hlp_[size_t(i)]->setObjectName(QStringLiteral("hlp%1").arg(i));

  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(f2, &QShortcut::activated, this, [this] { editeur(); });

  // Opening.
  l_->setCurrentRow(0);
  // Called outright because currentRowChanged fires only when the row really changes, and the
  // texture button and the title must match the row in either case.
  choixelement();
  souspiege(libelleconfigraph, [this] {
    const bool aide = G().enrpara[30].versentier() != 0;
    // The box starts ticked, so there is something to do only when the stored switch is off.
    // setChecked does not emit clicked, hence the direct call to aideautomatique.
    if (aide != chkhlp_->isChecked()) {
      chkhlp_->setChecked(aide);
      aideautomatique();
    }
  });
  if (Graphique* g = graph()) {
    tx_[0]->setText(g->modele().titre());
    tx_[1]->setText(g->modele().titreBas());
    tx_[2]->setText(g->modele().titreGauche());
  }
  ouverture_ = false;
  activer();
}

configraph::~configraph() = default;

Graphique* configraph::graph() const { return G().graphactif; }

void configraph::redessiner() {
  if (Graphique* g = graph()) g->dessiner();
}

void configraph::activation() { activer(); }

void configraph::activer() {
  Graphique* g = graph();
  if (!g) return;
  configt();
  const int t = g->modele().type();
  // Type 7 takes values on its points, and so does type 6 unless it carries the curves tag. This
  // only enables the box; it is not disabled again if the type changes.
  if (t == 7 || (t == 6 && g->modele().tag() != tagcourbes)) chkl_->setEnabled(true);
}

void configraph::configt() {
  Graphique* g = graph();
  if (!g) return;
  const ModeleGraphique& m = g->modele();
  fr_->setEnabled(typeavecvue(m.type()));
  // 15 is the colour imprimer sets for a white background, so the option has no use once both the
  // stored value and the model hold it. With a file name stored, the option stays available even
  // if the model's colour is 15.
  chki_[2]->setEnabled(!(fondgraphique(m.tag()).trimmed() == QLatin1String("15") && m.fond() == 15));
  const bool lignes = m.type() == 6;
  epaisseur_->setVisible(lignes);
  hlp_[0]->setVisible(lignes);
  hlp_[1]->setVisible(lignes);
}

// Watches the three title boxes: sortieDeBoite runs quitter when one is left, and Enter goes to
// the next. Any other event, the leaving one included, goes on to the base class.
bool configraph::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 3; ++i) {
    if (o != tx_[size_t(i)]) continue;
    if (sortieDeBoite(o, e, [this, i] { quitter(i); })) {
    } else if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // 0 goes to 1, 1 to 2 and 2 back to 0. Moving the focus makes the box be left, so its
        // title is sent on the way; returning true ends the handling of the key here.
        tx_[size_t((i + 1) % 3)]->setFocus();
        return true;
      }
    }
  }
  return FenetreDialogue::eventFilter(o, e);
}

// Copies one title box to the model. The left title also rewrites its direction, so that the model
// has both before the redraw.
void configraph::quitter(int i) {
  Graphique* g = graph();
  if (!g) return;
  ModeleGraphique& m = g->modele();
  const QString t = tx_[size_t(i)]->text();
  if (i == 0) m.fixerTitre(t);
  if (i == 1) m.fixerTitreBas(t);
  if (i == 2) {
    orientationlegende();
    m.fixerTitreGauche(t);
  }
  redessiner();
}

// sens_[0] alone decides: 0 when it is ticked, 1 otherwise, which includes the case where neither
// button has been chosen.
void configraph::orientationlegende() {
  if (Graphique* g = graph()) g->modele().fixerOrientationTitreGauche(sens_[0]->isChecked() ? 0 : 1);
}

void configraph::epaisseur(int pas) {
  G().dblclic = 0;
  Graphique* g = graph();
  if (!g) return;
  ModeleGraphique& m = g->modele();
  const int avant = m.epaisseur();
  const int w = epaisseurvoisine(avant, pas);
  // True from the start because charts without the curves tag have nothing to store. For the
  // curves, a false from stockerepaisseurcourbes puts the former thickness back, so the chart does
  // not show a value that was not stored.
  bool ecrit = true;
  if (m.tag() == tagcourbes) souspiege(libelleconfigraph, [w, &ecrit] { ecrit = stockerepaisseurcourbes(w); });
  m.fixerEpaisseur(ecrit ? w : avant);
  redessiner();
}

void configraph::choixelement() {
  const bool fond = l_->currentRow() == 0;
  btt_[5]->setVisible(fond);
  couleurs_->setTitle(fond ? QStringLiteral("Couleurs et textures") : QStringLiteral("Couleurs"));
}

// Gives colour i to the element selected in the list. Rows 0 to 2 have setters of their own; the
// others select the element first and then colour the selection, so those two calls must keep
// their order.
void configraph::pastille(int i) {
  G().dblclic = -1;
  Graphique* g = graph();
  if (!g) return;
  ModeleGraphique& m = g->modele();
  switch (l_->currentRow()) {
    case 0:
      // The picture is removed because a plain colour takes its place. configt follows the
      // storing, since the white print option depends on both values: swatch 15 disables it.
      m.fixerImage(QString());
      m.fixerFond(i);
      souspiege(libelleconfigraph, [&m, i] { stockerfondgraphique(m.tag(), Valeur::entier(int16_t(i))); });
      configt();
      break;
    case 1: m.fixerCage(i); break;
    case 2: m.fixerPourtour(i); break;
    default: {
      // Indexed by list row: the three leading zeros only fill rows 0 to 2, handled above, so that
      // row 5 falls on titrehaut.
      static constexpr std::array<int, 8> selecteurs{0, 0, 0, graphique::element::axes, graphique::element::grille,
                                                     graphique::element::titrehaut, graphique::element::titrebas,
                                                     graphique::element::titregauche};
      const int r = l_->currentRow();
      // With no row selected the list gives -1, which leaves here without a redraw.
      if (r < 3 || r > 7) return;
      m.fixerSelecteur(selecteurs[size_t(r)]);
      m.fixerCouleurSelection(i);
    }
  }
  redessiner();
}

void configraph::imagefond() {
  G().dblclic = 0;
  Graphique* g = graph();
  if (!g) return;
  if (!fondsgraphiquesactifs()) {
    avertirtexturesinactives();
    return;
  }
  ModeleGraphique& m = g->modele();
  const QString stocke = fondgraphique(m.tag());
  const QString t = stocke.trimmed().toUpper();
  // The stored value may be a colour number as well as a file name, so only a name ending in BMP
  // or WMF is proposed again: "fond.bmp" is passed on, "15" gives an empty name. The upper case
  // copy serves for the test alone.
  const QString initial = t.endsWith(QLatin1String("BMP")) || t.endsWith(QLatin1String("WMF")) ? stocke : QString();
  const QString nom = choisirimagefond(initial);
  if (nom.isEmpty()) return;  // cancelled: the stored value and the chart stay as they are
  souspiege(libelleconfigraph, [&m, &nom] { stockerfondgraphique(m.tag(), Valeur::texte(nom)); });
  m.fixerModeImage(2);
  m.fixerImage(nom);
  redessiner();
  m.fixerOptionImage(1);
  // Asked after the redraw, so that the answer concerns the picture just set.
  signalerimagefond(g->imageLisible(), nom);
  configt();
}

// Finds the setting by the slider that moved: pers_[0] to pers_[3] write deformations 1 to 4. Each
// change of value redraws the chart.
void configraph::vue3d(QSlider* s) {
  Graphique* g = graph();
  if (!g) return;
  ModeleGraphique& m = g->modele();
  if (s == rotate_) m.fixerRotation(s->value());
  else if (s == elevatio_) m.fixerElevation(s->value());
  for (int k = 0; k < 4; ++k)
    if (s == pers_[size_t(k)]) m.fixerDeformation(k + 1, s->value());
  redessiner();
}

// The sliders do the work: each one that moves calls vue3d, which writes its value to the model;
// one already at its default emits nothing.
void configraph::defautsvue() {
  G().dblclic = 0;
  rotate_->setValue(0);
  elevatio_->setValue(0);
  const std::array<int, 4> defauts{100, 20, 50, 20};
  for (int k = 0; k < 4; ++k) pers_[size_t(k)]->setValue(defauts[size_t(k)]);
  redessiner();
}

// orientation_ is 0 upright and 1 lying, which is also the index of the sheet to show; 1 -
// orientation_ is the one to hide. The chart receives the value in imprimer.
void configraph::basculerorientation() {
  G().dblclic = 0;
  orientation_ = orientation_ == 0 ? 1 : 0;
  img_[size_t(orientation_)]->setVisible(true);
  img_[size_t(1 - orientation_)]->setVisible(false);
  lbp_->setText(orientation_ == 0 ? QStringLiteral("Portrait") : QStringLiteral("Paysage"));
}

void configraph::imprimer() {
  G().dblclic = 0;
  if (!editionsfinies()) return;  // the titles typed go with the chart
  Graphique* g = graph();
  if (!g) return;
  ModeleGraphique& m = g->modele();
  const bool couleurs = chki_[0]->isChecked();
  // Kept because the callback below may replace both. They are put back after the print whether or
  // not the callback ran, so a cancelled print leaves the background as it was.
  const int fond = m.fond();
  const QString image = m.image();
  // White needs both boxes ticked: when printing without colours the chart's background is left
  // alone.
  const bool sansfond = couleurs && chki_[2]->isChecked();
  // The chart changes its look only once the print goes ahead (the PDF file chosen).
  g->imprimer(imprimante_, stylimpression(couleurs, chki_[1]->isChecked()), orientation_, chki_[3]->isChecked(),
              [&] {
                if (!sansfond) return;
                m.fixerImage(QString());
                m.fixerFond(15);
                g->dessiner();
              });
  m.fixerFond(fond);
  if (!image.isEmpty()) m.fixerImage(image);
  redessiner();
}

void configraph::copier() {
  G().dblclic = 0;
  if (!editionsfinies()) return;  // the titles typed go with the chart
  if (Graphique* g = graph()) g->copier();
}

void configraph::editeur() {
  G().dblclic = 0;
  if (!editionsfinies()) return;  // the titles typed go with the chart
  Graphique* g = graph();
  if (!g) return;
  // The help opens before the editor, and only while the automatic help is ticked.
  if (chkhlp_->isChecked()) afficheraide(147);
  g->ouvrirEditeur();
}

// Stores the switch as 1 or 0 in entry 30, the one the constructor reads. Putting the box back
// after a failed write does not start another, since setChecked emits no clicked.
void configraph::aideautomatique() {
  Globales& g = G();
  const bool ecrit = souspiege(libelleconfigraph, [this] {
    modifierenrpara([this](ParaRec& r1) { r1[30] = Valeur::entier(chkhlp_->isChecked() ? 1 : 0); });
  });
  // Not written (a full disk): the box shows the stored setting again.
  if (!ecrit) chkhlp_->setChecked(g.enrpara[30].versentier() != 0);
}

// From here on graph() gives null, and the methods that test it return without touching a chart.
void configraph::fermeture() {
  // The chart was handed over for this window only.
  G().graphactif = nullptr;
}
