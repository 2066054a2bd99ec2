/*
 * Builds the club results window as two layers: the list panel cad_ with the grid g2_, and beneath
 * it the sheet g1_ with its toolbar and the options panel cado_. The constructor creates the
 * widgets, loads the settings into the tick boxes, then fills the list and exports it to a scratch
 * file. Applying commits the list's open editor, has affich lay out the sheet without ranks, and
 * hides the list; the ranks come from a separate click, shown while "Classements" is ticked.
 * Closing from the sheet first brings the list back, and the real closing stops the blinking and
 * deletes the scratch files. Creation order matters, since it decides which panel covers the other
 * and which buttons exist when the options panel takes one over.
 */
#include "club/results/syntclub.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/logorec.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "socle/chemins.h"

namespace {

const QString libellesyntclub = QStringLiteral("\"Syntclub\" de SYNTCLUB.");

// Twips to pixels of the window.
int px(int twips) { return twips / 15; }

// The numbers are those bar_ButtonClick switches on; one added here without a case there falls
// into its default and does nothing.
const BoutonBarre boutonsresultats[] = {{1, QStyle::SP_DialogCancelButton, "Annuler les modifications "},
                                        {3, QStyle::SP_FileIcon, "Imprimer "},
                                        {5, QStyle::SP_FileDialogInfoView, "Configuration de la grille"},
                                        {7, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Same order as the rows of lignesstyles: construireoptions walks both with one index, so a title
// added or moved here needs its pair moved too.
const char* const titresstyles[] = {"Dates et n° de journées", "En-têtes de colonne", "Equipes", "Equipes suivies",
                                    "Scores", "Classement", "Buteurs", "Bordures"};
// For each row of the panel: the text swatch, the background swatch (-1 none).
constexpr std::array<std::array<int, 2>, 8> lignesstyles{
    {{0, -1}, {1, 7}, {2, 8}, {3, -1}, {11, -1}, {4, 9}, {5, 10}, {6, -1}}};

}  // namespace

// Both scratch paths are worked out again from G().dossierappli at each call, so that folder must
// stay the same between the writing of a file and its removal in fermeture.
QString Syntclub::fichierliste() { return chemins::resoudre(G().dossierappli, QStringLiteral("temposynth.ss6")); }
QString Syntclub::fichiertaille() { return chemins::resoudre(G().dossierappli, QStringLiteral("tousclub.V07")); }

Syntclub::Syntclub() : FenetreGrille<FenetreDialogue>(QStringLiteral("Syntclub")) {
  setModal(false);
  setWindowTitle(QStringLiteral("Résultats du club"));
  // Comes before the children exist, which works because Qt holds back the resize event of a
  // hidden window until it is shown; placer uses nearly all of them without a null test.
  resize(1000, 640);
  construire();
  zonetexture(cad_, 136);
  zonetexture(cado_, 137);
  souspiege(libellesyntclub, [this] {
    const QString titre = intituleclub().trimmed();
    lab_->setText(titre.isEmpty() ? QStringLiteral("Résultats du Club") : titre);
    reglages_ = syntheseclub::lirereglages();
    const syntheseclub::Options& o = reglages_.options;
    // setChecked does not emit clicked, the signal these boxes are connected on, so loading the
    // settings does not run chk_Click.
    chk_[0]->setChecked(o.classements);
    chk_[1]->setChecked(o.buteurs);
    chk_[2]->setChecked(o.date);
    chk_[3]->setChecked(o.numero);
    Label1_->setText(QStringLiteral("Aucune équipe n'a été désignée comme \"Equipe du Club\".") +
                     QStringLiteral("\r\n\r\nVeuillez consulter l'aide fournie svp"));
    initparam();
    initf();
    // Exported after initf, so the file holds the list as gathered, before the user ticks or moves
    // anything.
    exportergrillefichierdire(*g2_, fichierliste(), QStringLiteral("BRALO-II"));
  });
  fermerattente();
}

// Later siblings are stacked above earlier ones, so cad_, created last, covers the sheet and the
// options. The plm_ buttons must exist before construireoptions, which moves plm_[1] into its own
// panel.
void Syntclub::construire() {
  // The results view, under the list panel.
  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  remplirbarre(bar_, boutonsresultats, baract_, [this](int n) { souspiege(libellesyntclub, [=, this] { bar_ButtonClick(n); }); });
  bar_->addSeparator();
  for (int i = 0; i < 2; ++i) {
    chk_[size_t(i)] = new QCheckBox(i == 0 ? QStringLiteral("Classements") : QStringLiteral("Buteurs"), bar_);
    chk_[size_t(i)]->setObjectName(QStringLiteral("chk%1").arg(i));
    bar_->addWidget(chk_[size_t(i)]);
  }
  const std::array<const char*, 3> textesplm{"Actualiser le classement", "Affichage d'origine", "Options"};
  for (int i = 0; i < 3; ++i) {
    plm_[size_t(i)] = new BoutonImage(QString::fromUtf8(textesplm[size_t(i)]), this);
    plm_[size_t(i)]->setObjectName(QStringLiteral("plm%1").arg(i));
    plm_[size_t(i)]->setFrameShape(QFrame::Panel);
    plm_[size_t(i)]->setFrameShadow(QFrame::Raised);
    plm_[size_t(i)]->setAlignment(Qt::AlignCenter);
    plm_[size_t(i)]->setAutoFillBackground(true);
  }
  plm_[1]->setToolTip(QStringLiteral("Annule les dimensions"));
  plm_[0]->setMinimumWidth(170);
  plm_[2]->setMinimumWidth(70);
  bar_->addWidget(plm_[2]);
  bar_->addSeparator();
  // The action returned by the toolbar is kept because hiding the button itself would not do:
  // demanderclassement shows and hides it through this action.
  actualiser_ = bar_->addWidget(plm_[0]);
  actualiser_->setVisible(false);
  pgbar_ = new QProgressBar(bar_);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setMaximumWidth(160);
  pgbaraction_ = bar_->addWidget(pgbar_);
  pgbaraction_->setVisible(false);
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { clignoter(); });
  // The only place here that asks affich for ranks. Drawing of the sheet is stopped first, so that
  // the events processed in between do not repaint it; affich turns it on again at its end.
  connect(plm_[0], &BoutonImage::clic, this, [this] {
    souspiege(libellesyntclub, [this] {
      g1_->setReDraw(false);
      demanderclassement(false);
      QCoreApplication::processEvents();  // the label hidden before the long pass
      affich(1);
    });
  });
  // The panel is raised as well as shown, since cad_ was created after it and stands above it in
  // the stacking order.
  connect(plm_[2], &BoutonImage::clic, this, [this] {
    cado_->show();
    cado_->raise();
  });
  for (int i = 0; i < 2; ++i)
    connect(chk_[size_t(i)], &QCheckBox::clicked, this, [this, i] { souspiege(libellesyntclub, [=, this] { chk_Click(i); }); });
  construirefeuille();
  construireoptions();

  // The list view, over everything.
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setAutoFillBackground(true);
  lab_ = new QLabel(cad_);
  lab_->setObjectName(QStringLiteral("lab"));
  lab_->setAlignment(Qt::AlignCenter);
  lab_->setToolTip(QStringLiteral("Cliquez avec le bouton droit pour modifier"));
  QFont f = lab_->font();
  f.setPointSize(16);
  f.setBold(true);
  lab_->setFont(f);
  lab_->installEventFilter(this);
  construireliste();
  lbs_ = new QLabel(QStringLiteral("Sélectionnez les équipes voulues (colonne de gauche) puis cliquez sur \"Appliquer\" "),
                    cad_);
  lbs_->setObjectName(QStringLiteral("lbs"));
  lbs_->adjustSize();
  Label1_ = new QLabel(cad_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setAlignment(Qt::AlignCenter);
  Label1_->hide();
  img_ = new BoutonImage(QStringLiteral("Appliquer"), cad_);
  img_->setObjectName(QStringLiteral("img"));
  img_->setFrameShape(QFrame::Panel);
  img_->setFrameShadow(QFrame::Raised);
  img_->setAlignment(Qt::AlignCenter);
  img_->setFixedSize(110, 30);
  connect(img_, &BoutonImage::clic, this, [this] { souspiege(libellesyntclub, [this] { appliquer(); }); });
}

// Lays the panel out from top to bottom with a running y, so a row inserted anywhere pushes down
// what follows. The 470 height is provisional: with two tick boxes and eight style rows y ends at
// 402, and the last resize gives 434.
void Syntclub::construireoptions() {
  cado_ = new QFrame(this);
  cado_->setObjectName(QStringLiteral("cado"));
  cado_->setFrameShape(QFrame::Panel);
  cado_->setFrameShadow(QFrame::Raised);
  cado_->setAutoFillBackground(true);
  // The colour boxes stand right of the longest name, which the font decides.
  int libelles = 140;
  for (const char* t : titresstyles)
    libelles = std::max(libelles, cado_->fontMetrics().horizontalAdvance(QString::fromUtf8(t)) + 4);
  // With names no wider than 140 the swatches start at 155 and 230 and the panel is 300 wide; a
  // name of 180 moves them to 195 and 270 and widens the panel to 340.
  const std::array<int, 2> colonnes{libelles + 15, libelles + 90};
  const int largeur = std::max(300, colonnes[1] + 70);
  cado_->resize(largeur, 470);
  bougo_ = new QLabel(QStringLiteral(" Options"), cado_);
  bougo_->setObjectName(QStringLiteral("bougo"));
  bougo_->setGeometry(2, 2, largeur - 30, 20);
  bougo_->setStyleSheet(QStringLiteral("background: #000080; color: white;"));
  bougo_->setCursor(Qt::SizeAllCursor);
  bougo_->installEventFilter(this);
  auto* x = new QPushButton(QStringLiteral("X"), cado_);
  x->setObjectName(QStringLiteral("Command2"));
  x->setGeometry(largeur - 26, 2, 22, 20);
  // Hides the panel without destroying it, so the swatches, tick boxes and slider keep their state
  // for the next opening.
  connect(x, &QPushButton::clicked, cado_, &QWidget::hide);
  int y = 30;
  const std::array<const char*, 2> textes{"Afficher la date des rencontres", "Afficher le n° des journées"};
  // Boxes 2 and 3 of chk_ are made here, boxes 0 and 1 in construire; chk_Click receives the index
  // in the whole array, hence j + 2.
  for (int j = 0; j < 2; ++j) {
    QCheckBox* c = new QCheckBox(cado_);
    c->setObjectName(QStringLiteral("chk%1").arg(j + 2));
    c->setGeometry(10, y, 20, 20);
    chk_[size_t(j + 2)] = c;
    connect(c, &QCheckBox::clicked, this, [this, j] { souspiege(libellesyntclub, [=, this] { chk_Click(j + 2); }); });
    lbchk_[size_t(j)] = new BoutonImage(QString::fromUtf8(textes[size_t(j)]), cado_);
    lbchk_[size_t(j)]->setObjectName(QStringLiteral("lbchk%1").arg(j));
    lbchk_[size_t(j)]->setGeometry(32, y, 250, 20);
    // The caption is a separate widget, so it flips the box itself, and calls chk_Click by hand
    // because setChecked emits no clicked signal.
    connect(lbchk_[size_t(j)], &BoutonImage::clic, this, [this, j] {
      souspiege(libellesyntclub, [=, this] {
        chk_[size_t(j + 2)]->setChecked(!chk_[size_t(j + 2)]->isChecked());
        chk_Click(j + 2);
      });
    });
    y += 24;
  }
  auto* t = new QLabel(QStringLiteral("Polices et couleurs...\nCliquez sur une couleur pour modifier"), cado_);
  t->setGeometry(10, y + 4, 280, 34);
  y += 40;
  auto* fonds = new QLabel(QStringLiteral("Fonds"), cado_);
  fonds->setGeometry(colonnes[1], y, 60, 18);
  y += 20;
  for (size_t l = 0; l < lignesstyles.size(); ++l) {
    auto* lib = new QLabel(QString::fromUtf8(titresstyles[l]), cado_);
    lib->setGeometry(10, y, libelles, 22);
    for (int c = 0; c < 2; ++c) {
      // The style index is both the place in lbco_ and the argument of lbco_Click. The table uses
      // 0 to 11 once each, so no button overwrites another.
      const int k = lignesstyles[l][size_t(c)];
      if (k < 0) continue;
      auto* b = new BoutonImage(syntheseclub::genretexte(k) ? QStringLiteral("Abc") : QString(), cado_);
      b->setObjectName(QStringLiteral("lbco%1").arg(k));
      b->setFrameShape(QFrame::Box);
      b->setAlignment(Qt::AlignCenter);
      b->setAutoFillBackground(true);
      b->setGeometry(colonnes[size_t(c)], y, c == 0 ? 65 : 40, 22);
      if (k == 8) b->setToolTip(QStringLiteral("couleur de fond des résultats"));
      connect(b, &BoutonImage::clic, this, [this, k] { souspiege(libellesyntclub, [=, this] { lbco_Click(k); }); });
      lbco_[size_t(k)] = b;
    }
    y += 26;
  }
  auto* dim = new QLabel(QStringLiteral("Dimension de l'affichage"), cado_);
  dim->setGeometry(10, y + 6, 200, 18);
  y += 26;
  fr_ = new QSlider(Qt::Horizontal, cado_);
  fr_->setObjectName(QStringLiteral("fr"));
  // The thumb's left in pixels over the track: 30 is the size as built.
  fr_->setRange(0, px(2325) - px(255));
  // The range is 155 - 17 = 138, and the size change is the position less 30, so the slider spans
  // -30 to +108 percent.
  fr_->setValue(30);
  fr_->setToolTip(QStringLiteral("Dimension du tableau"));
  fr_->setGeometry(10, y, px(2325), 22);
  // A drag is applied once, at its release, rather than at each step, as each change reworks the
  // sheet.
  connect(fr_, &QSlider::sliderReleased, this, [this] { souspiege(libellesyntclub, [this] { changertaille(fr_->value()); }); });
  // Qt emits this signal before the new position reaches value(), so the reading is put off to the
  // next turn of the event loop; read at once, it would give the old size.
  connect(fr_, &QSlider::actionTriggered, this, [this](int action) {
    if (action == QAbstractSlider::SliderMove) return;  // the drag ends with its release
    QTimer::singleShot(0, this, [this] { souspiege(libellesyntclub, [this] { changertaille(fr_->value()); }); });
  });
  y += 30;
  retour_ = new BoutonImage(QStringLiteral("↺"), cado_);
  retour_->setObjectName(QStringLiteral("retour"));
  retour_->setToolTip(QStringLiteral("Annule les dimensions"));
  retour_->setGeometry(10, y, 22, 22);
  // Created in construire with the other plm_ buttons but shown here, next to retour_, which does
  // the same thing.
  plm_[1]->setParent(cado_);
  plm_[1]->setGeometry(36, y, 150, 22);
  for (BoutonImage* b : {retour_, plm_[1]})
    connect(b, &BoutonImage::clic, this, [this] { souspiege(libellesyntclub, [this] { affichagedorigine(); }); });
  imgr_ = new BoutonImage(QStringLiteral("Défaut"), cado_);
  imgr_->setObjectName(QStringLiteral("imgr"));
  imgr_->setFrameShape(QFrame::Panel);
  imgr_->setFrameShadow(QFrame::Raised);
  imgr_->setAlignment(Qt::AlignCenter);
  imgr_->setToolTip(QStringLiteral("Afficher avec les paramètres par défaut "));
  imgr_->setGeometry(200, y, 80, 22);
  connect(imgr_, &BoutonImage::clic, this, [this] { souspiege(libellesyntclub, [this] { reinitialiser(); }); });
  cado_->resize(largeur, y + 32);
  cado_->hide();
}

void Syntclub::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  placer();
}

// Widgets are placed in pixels and the sheet in twips, 15 to a pixel: a 1000 pixel window gives
// the sheet a width of 14900. Each toolbar is sized before its height is used to place what stands
// below it. The floors of 100 keep the sheet's size positive in a tiny window.
void Syntclub::placer() {
  const int l = width(), h = height();
  cad_->setGeometry(0, 0, l, h);
  bar1_->move(0, 0);
  bar1_->resize(l, bar1_->sizeHint().height());
  // The height the user dragged the panel to is kept, or 40 when it is not above 0; the horizontal
  // place is computed again at each resize.
  cado_->move(std::max(0, l - cado_->width() - px(300)), cado_->y() > 0 ? cado_->y() : 40);
  lab_->setGeometry(0, bar1_->height() + 4, l, 34);
  centra();
  img_->move(l - img_->width() - px(500), h - img_->height() - px(600));
  lbs_->move(std::max(0, img_->x() - lbs_->width() - px(500)), img_->y() + px(200) / 2);
  Label1_->adjustSize();
  Label1_->move((l - Label1_->width()) / 2, h / 2 - Label1_->height());
  bar_->move(0, 0);
  bar_->resize(l, bar_->sizeHint().height());
  g1_->setTop((bar_->height() + 2) * 15.0);
  g1_->setLeft(0);
  g1_->setWidth(std::max(100, l * 15 - 100));
  g1_->setHeight(std::max(100, (h - bar_->height()) * 15 - 100));
}

void Syntclub::activation() {
  // The grid takes twips, so a height of 640 pixels is passed as 9600.
  ajusterlignes(*g2_, height() * 15, 1500, 0);
  centra();
}

// The order matters: the editor must be committed before affich reads the list, and the list is
// hidden last, over a finished sheet. If the edit is refused, the list stays on screen and nothing
// is built.
void Syntclub::appliquer() {
  G().dblclic = 0;
  // The image takes no focus: a day picked in the list is still in its editor.
  if (!g2_->validerEdition()) return;
  // affich(0) computes no ranks, so the button asking for them is offered when "Classements" is
  // ticked.
  demanderclassement(chk_[0]->isChecked());
  affich(0);
  cad_->hide();
}

void Syntclub::modifierintitule() {
  const QString reponse = ui::inputbox(
      QStringLiteral("Tapez l'intitulé de votre club SVP.\r\n\r\nAttention, cette mention deviendra également "
                     "l'intitulé de votre logo. (page d'accueil)"),
      QStringLiteral("Modification de l'intitulé du club"), intituleclub().trimmed(),
      verificationtexte(QStringLiteral("Modification de l'intitulé du club")));
  // A cancelled and an emptied input both end here, so the title cannot be blanked from this box.
  // The label changes after the record has been modified, and keeps its old text if that fails.
  if (reponse.isEmpty()) return;
  if (!modifierlogo([&](LogoRec& r) { r[slotlogo::intituleclub] = Valeur::texte(reponse); })) return;
  lab_->setText(reponse);
}

// Watches the two labels construire and construireoptions registered: a right click on the title
// edits it, a left press on the blue strip drags the options panel. Returning true stops the event
// there; the rest goes to the base class.
bool Syntclub::eventFilter(QObject* objet, QEvent* e) {
  if (objet == lab_ && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    souspiege(libellesyntclub, [this] { modifierintitule(); });
    return true;
  }
  if (objet == bougo_ && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    deplacerfenetre(cado_, bougo_);
    return true;
  }
  return FenetreGrille<FenetreDialogue>::eventFilter(objet, e);
}

void Syntclub::keyPressEvent(QKeyEvent* e) {
  // Escape goes through close() instead of the dialog's own reject, so it meets the same refusal
  // as the close button and leads from the results back to the list.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  FenetreGrille<FenetreDialogue>::keyPressEvent(e);
}

// A hidden cad_ means the results are showing. The first close returns false and shows the list
// again; the next finds cad_ visible and is accepted.
bool Syntclub::fermetureacceptee() {
  // The user's close from the results goes back to the list; the program's own closing is never refused.
  if (cad_->isHidden() && isVisible() && !fermetureduprogramme()) {
    cado_->hide();
    cad_->show();
    cad_->raise();
    return false;
  }
  return true;
}

// The timer is stopped before the window goes. Either file may be absent, for instance when no
// size was changed, hence the test before removal.
void Syntclub::fermeture() {
  minu_->stop();
  for (const QString& f : {fichiertaille(), fichierliste()})
    if (QFile::exists(f)) QFile::remove(f);
}
