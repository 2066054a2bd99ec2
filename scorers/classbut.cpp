/*
 * Builds the scorer window in code, wires its controls to their handlers and keeps the grid's
 * layout in a file. The constructor creates the widgets, ties the grid to that file and ends with
 * charger, which fills the selectors, reads the stored options and makes the first count. From
 * then on the day bars, the halves, the team list and the scope button lead back to inscri, which
 * rewrites the rows of g1_ in place. Layout work, such as saving, swapping columns or centring,
 * acts on the same grid, so the code hides, sizes and reloads in a set order. chargement_ stays
 * true until loading ends, which keeps the day bars from counting too early.
 */
#include "scorers/classbut.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "scorers/compterbuteurs.h"
#include "platform/ui/gardeliste.h"

namespace {

// The same zone number goes to zonetexture, appliquertexture and changertexture, so the background
// changed from the bottom panel is the one laid again on resize.
constexpr int zoneclassbut = 30;
// One name serves to create, save, reload and reset the layout; a change here leaves the layouts
// already saved under the old name unread.
const QString fichierclassbut = QStringLiteral("Class_But.V07");
const QString libelleclassbut = QStringLiteral("\"Form\" de classbut");
constexpr uint32_t fondpanneauxclassbut = couleurs::rgb(213, 230, 238);

// The leading number is both the slot in bar_ and the case in commande, so the two must change
// together; bar_ has 17 slots, which makes 16 the highest number. The final true goes to 12 and
// 14, the two buttons whose checked state championnat and meilleurs read.
const BoutonBarre boutonsclassbut[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {2, QStyle::SP_DialogResetButton, "Annuler"},
    {3, QStyle::SP_DialogDiscardButton, "Afficher la grille d'origine"},
    {5, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {7, QStyle::SP_ArrowDown, "Tris sur les en-têtes de colonne"},
    {8, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
    {10, QStyle::SP_FileDialogContentsView, "Configuration de la grille "},
    {12, QStyle::SP_DirHomeIcon, "Classement de l'ensemble du championnat", true},
    {14, QStyle::SP_DialogYesButton, "Meilleur buteur de chaque équipe", true},
    {16, QStyle::SP_DialogHelpButton, "Aide"},
};

QCheckBox* caseclassbut(QWidget* parent, const char* nom, const char* texte) {
  auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
  c->setObjectName(QString::fromLatin1(nom));
  return c;
}

QRadioButton* optionclassbut(QWidget* parent, const QString& nom, const char* texte, const char* bulle) {
  auto* o = new QRadioButton(QString::fromUtf8(texte), parent);
  o->setObjectName(nom);
  o->setToolTip(QString::fromUtf8(bulle));
  return o;
}

// Both keys must be held; a further modifier does not prevent the match.
bool majctrlclassbut(Qt::KeyboardModifiers m) { return (m & Qt::ShiftModifier) && (m & Qt::ControlModifier); }

// A child widget lets its parent's background show through unless autoFillBackground is set, so
// the palette colour alone would not appear over the window's texture.
void fondclassbut(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleurs::versQColor(fondpanneauxclassbut));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// The order matters: construire creates g1_ before grille ties it to its file, and charger comes
// last because it uses the controls, the grid and the file together.
classbut::classbut() : FenetreGrille<FenetreDialogue>(QStringLiteral("classbut")) {
  setModal(false);
  setSizeGripEnabled(true);
  construire();
  grille(g1_, fichierclassbut, 5, 6);
  zonetexture(this, zoneclassbut, 1);
  // Escape closes the panel and reloads the layout, not the window.
  echapferme(false);
  resize(820, 640);
  souspiege(QStringLiteral("\"Load\" de classbut"), [this] { charger(); });
  // Until this point a change of a day bar only refreshes its label; from here on it also
  // recounts.
  chargement_ = false;
}

classbut::~classbut() = default;

// Creates the toolbar, the grid, the bottom panel and the floating panels before the grid's
// signals are connected, so the handlers find their controls in place.
void classbut::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setIconSize(QSize(20, 20));
  remplirbarre(barre_, boutonsclassbut, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de classbut"), [&] { commande(n); });
  });
  cb_ = new QComboBox(barre_);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setMinimumWidth(180);
  barre_->addWidget(cb_);
  pict_ = new QFrame(barre_);
  pict_->setObjectName(QStringLiteral("pict"));
  pict_->setFixedSize(64, 28);
  for (int i = 0; i < 2; ++i) {
    info_[size_t(i)] = new BoutonImage(i == 0 ? QStringLiteral("Σ") : QStringLiteral("%"), pict_);
    info_[size_t(i)]->setObjectName(QStringLiteral("info%1").arg(i));
    info_[size_t(i)]->setAlignment(Qt::AlignCenter);
    info_[size_t(i)]->setFrameShape(QFrame::Panel);
    info_[size_t(i)]->setGeometry(4 + 30 * i, 2, 26, 24);
  }
  info_[0]->setToolTip(QStringLiteral("Statistiques sur les buts marqués "));
  info_[1]->setToolTip(QStringLiteral("Statistiques sur le joueur (ou Click DROIT sur un joueur)  "));
  // A widget held by a QToolBar is shown or hidden through the action that addWidget returns, so
  // that action is kept for compterbuteurs.
  pictaction_ = barre_->addWidget(pict_);
  // The best scorer of each team needs the whole championship, and the window opens on one team;
  // basculerportee enables the button with the scope.
  bar_[14]->setEnabled(false);

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(5);
  // The first header row carries the column titles and the second the totals, which keeps the
  // totals out of the sorted rows 1 to MaxRows.
  g1_->setColHeaderRows(2);
  g1_->setMaxRows(1);
  const char* entetes[] = {"Noms", "Dom.", "Ext.", "Total", "Equipes"};
  const double largeurs[] = {2600, 900, 900, 900, 2400};
  for (int c = 1; c <= 5; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g1_->setColWidth(c, largeurs[c - 1]);
    g1_->setCol(c);
    // Row -1 addresses the whole column, so the type and alignment below reach rows added later by
    // the count as well.
    g1_->setRow(-1);
    if (c >= 2 && c <= 4) {
      g1_->setCellType(typecellule::entier);
      g1_->setTypeHAlign(alignement::centre);
    }
  }
  g1_->setColWidth(0, 500);
  // With column and row both at -1 the lock covers the whole grid: the standings are computed, not
  // typed.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setRowHeight(-1, 300);
  g1_->setAutoSize(true);  // sized to its visible rows and columns
  g1_->setTop(900);

  construirebas();
  construireflottants();

  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de classbut"), [&] { g1_RightClick(col, row); });
  });
  connect(g1_, &Grille::MouseDown, this, [this](int b, int etat, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseDown\" de classbut"), [&] { g1_MouseDown(b, etat, x, y); });
  });
  activerdeplacement(*g1_);
  connect(g1_, &Grille::MouseUp, this, [this](int b, int etat, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseUp\" de classbut"), [&] { g1_MouseUp(b, etat, x, y); });
  });
  // A changed width or height marks the layout as unsaved; only a successful save, or the end of
  // charger, takes the mark away in this code.
  const auto modifiee = [this] { marquergrille(true); };
  connect(g1_, &Grille::ColWidthChange, this, modifiee);
  connect(g1_, &Grille::RowHeightChange, this, modifiee);
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    // The state must equal Ctrl+Shift exactly, so the same letters with Alt added are left alone.
    if (etat == (clavier::ctrl | clavier::maj) && (code == 'P' || code == 'S'))
      souspiege(QStringLiteral("\"g1_KeyDown\" de classbut"), [&] { sautdepage(*g1_, code); });
  });
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this](int) { souspiege(QStringLiteral("\"cb_Click\" de classbut"), [&] { cb_Click(); }); });
  for (int i = 0; i < 2; ++i)
    connect(info_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"info_MouseUp\" de classbut"), [&] { info_Click(i); });
    });
}

// Builds the bottom panel with the own-goal boxes, the halves, the two day bars and the chart
// button. The boxes and halves are connected to clicked, which setChecked does not emit, so code
// can set them without starting a count.
void classbut::construirebas() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  fondclassbut(cad_);
  cad_->resize(800, 110);
  // The filter is what lets eventFilter see a Ctrl+Shift click on the panel.
  cad_->installEventFilter(this);
  lb2_ = caseclassbut(cad_, "lb2", "");
  lb2_->setGeometry(10, 6, 400, 22);
  chkcsc_ = caseclassbut(cad_, "chkcsc", "CSC en fin de liste");
  chkcsc_->setToolTip(QStringLiteral("Inscrire les buteurs \"contre leur camp\" en fin de liste  (par ordre alphabétique) "));
  chkcsc_->setGeometry(420, 6, 200, 22);
  chk_ = caseclassbut(cad_, "chk", "Inclure les buteurs des coupes, des tournois....");
  chk_->setGeometry(10, 30, 400, 22);
  const char* moities[] = {"Totalité", "Avant la mi-temps", "Après la mi-temps"};
  const char* bullesmoities[] = {"Buts inscrits durant la totalité des matchs ", "Buts inscrits avant la mi-Temps ",
                                 "Buts inscrits après la mi-Temps "};
  // Radio buttons with the same parent exclude one another: these three form one group in cad_,
  // and the five op_ form another in cacho_.
  for (int i = 0; i < 3; ++i) {
    chobi_[size_t(i)] = optionclassbut(cad_, QStringLiteral("chobi%1").arg(i), moities[i], bullesmoities[i]);
    chobi_[size_t(i)]->setGeometry(10 + 170 * i, 56, 165, 22);
    connect(chobi_[size_t(i)], &QRadioButton::clicked, this,
            [this] { souspiege(QStringLiteral("\"chobi_Click\" de classbut"), [&] { inscri(); }); });
  }
  chobi_[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    BarreNavigation* s = lcb_[size_t(i)] = new BarreNavigation(Qt::Horizontal, cad_);
    s->setObjectName(QStringLiteral("lcb%1").arg(i));
    // A provisional range: charger raises the maximum to the number of match days.
    s->setRange(1, 1);
    s->setPageStep(5);
    s->setTracking(false);  // the count runs when the scrolling ends
    s->setGeometry(10 + 260 * i, 84, 150, 18);
    lbj_[size_t(i)] = new QLabel(QStringLiteral("Journée  1"), cad_);
    lbj_[size_t(i)]->setObjectName(QStringLiteral("lbj%1").arg(i));
    lbj_[size_t(i)]->setGeometry(166 + 260 * i, 84, 90, 18);
    connect(s, &QScrollBar::sliderMoved, this,
            [this, i](int v) { lbj_[size_t(i)]->setText(QStringLiteral("Journée  ") + QString::number(v)); });
    // Outside loading, a new day is taken only if editionsfinies agrees. On a refusal remettre
    // runs before the label is written, so the label reads the value the bar holds afterwards, and
    // no count starts.
    connect(s, &BarreNavigation::changement, this, [this, i, s] {
      souspiege(QStringLiteral("\"lcb_Change\" de classbut"), [&] {
        const bool prise = chargement_ || editionsfinies();
        if (!prise) s->remettre();
        lbj_[size_t(i)]->setText(QStringLiteral("Journée  ") + QString::number(s->value()));
        if (prise && !chargement_) inscri();
      });
    });
  }
  imgraph_ = new BoutonImage(QStringLiteral("Graphique"), cad_);
  imgraph_->setObjectName(QStringLiteral("imgraph"));
  imgraph_->setFrameShape(QFrame::Panel);
  imgraph_->setAlignment(Qt::AlignCenter);
  imgraph_->setToolTip(QStringLiteral("Graphique 5 premiers, Click droit = totalité "));
  imgraph_->setGeometry(640, 30, 100, 40);
  // The right button asks for the chart of every row; any other button gives the first five.
  connect(imgraph_, &BoutonImage::relache, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"imgraph_MouseUp\" de classbut"), [&] { graph2(b == Qt::RightButton ? 2 : 1); });
  });
  connect(lb2_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"lb2_MouseUp\" de classbut"), [&] { lb2_Click(); }); });
  connect(chkcsc_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chkcsc_MouseUp\" de classbut"), [&] { chkcsc_Click(); }); });
  connect(chk_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chk_Click\" de classbut"), [&] { chk_Click(); }); });
}

// Builds the two panels that float over the grid, cacho_ for the other matches and mh_ for the
// statistics. Both start hidden and are dragged by a label, bougc_ or pourc_, whose presses
// eventFilter catches.
void classbut::construireflottants() {
  cacho_ = new QFrame(this);
  cacho_->setObjectName(QStringLiteral("cacho"));
  cacho_->setFrameShape(QFrame::Box);
  fondclassbut(cacho_);
  cacho_->resize(230, 56);
  bougc_ = new QLabel(QStringLiteral("Autres matchs"), cacho_);
  bougc_->setObjectName(QStringLiteral("bougc"));
  bougc_->setGeometry(4, 2, 222, 18);
  bougc_->setStyleSheet(QStringLiteral("background:#4060a0;color:white"));
  bougc_->installEventFilter(this);
  chk2_ = caseclassbut(cacho_, "chk2", "");
  chk2_->setToolTip(QStringLiteral("Exclure les buteurs du championnat "));
  chk2_->setGeometry(6, 26, 20, 22);
  const char* genres[] = {"I", "C", "A", "T", "D"};
  const char* bulles[] = {" Totalité", " Coupes  ", " Matchs amicaux  ", " Tournois  ", " Divers  "};
  for (int i = 0; i < 5; ++i) {
    op_[size_t(i)] = optionclassbut(cacho_, QStringLiteral("op%1").arg(i), genres[i], bulles[i]);
    op_[size_t(i)]->setGeometry(30 + 39 * i, 26, 38, 22);
    // The caption itself is the kind passed to the count, so changing a letter in genres changes
    // the request and not just the display.
    connect(op_[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      souspiege(QStringLiteral("\"op_Click\" de classbut"), [&] { compterbuteurs(op_[size_t(i)]->text()); });
    });
  }
  op_[0]->setChecked(true);
  // The exclusion box keeps the kind already chosen: the count runs again with the caption of the
  // checked option.
  connect(chk2_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"chk2_Click\" de classbut"), [&] {
      for (QRadioButton* o : op_)
        if (o->isChecked()) compterbuteurs(o->text());
    });
  });
  cacho_->hide();

  mh_ = new QFrame(this);
  mh_->setObjectName(QStringLiteral("mh"));
  mh_->setFrameShape(QFrame::Box);
  fondclassbut(mh_);
  pourc_ = new QLabel(mh_);
  pourc_->setObjectName(QStringLiteral("pourc"));
  pourc_->setFont(QFont(QStringLiteral("Courier New"), 9));
  pourc_->move(12, 4);
  pourc_->installEventFilter(this);
  btf_ = new QPushButton(QStringLiteral("X"), mh_);
  btf_->setObjectName(QStringLiteral("btf"));
  btf_->resize(22, 22);
  // Closing only hides the panel; its text stays in pourc_ for the next showing.
  connect(btf_, &QPushButton::clicked, mh_, &QWidget::hide);
  mh_->hide();
}

// Brings the window to its first state. The layout is loaded and the own-goal boxes are set before
// inscri, because the count reads those boxes to order and hide its rows.
void classbut::charger() {
  Globales& g = G();
  deveniractive();
  chargericone(2, bougc_, QStringLiteral("Main.ico"));
  chargericone(2, pourc_, QStringLiteral("Main.ico"));
  for (QWidget* w : {static_cast<QWidget*>(info_[0]), static_cast<QWidget*>(info_[1]), static_cast<QWidget*>(imgraph_)})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  equipe_ = g.nomequipe;
  for (int n = 1; n <= g.nbequipes; ++n) cb_->addItem(formatnompropre(compterbuteurs::nomequipe(n)));
  // Shown as the current text; no choice in the list, so no recount.
  cb_->setCurrentIndex(cb_->findText(formatnompropre(g.nomequipe), Qt::MatchFixedString));
  // On first use the layout file does not exist yet, so the grid as just built is written before
  // chargergrilles reads it.
  if (!QFileInfo::exists(chemingrille(fichierclassbut))) fichiergrille::enregistrer(*g1_, chemingrille(fichierclassbut));
  chargergrilles();
  lireoptionscsc();
  lignetotaux(*g1_, 2, g1_->MaxCols(), 1, 2, alignement::centre, 0, int32_t(fondpanneauxclassbut),
              int32_t(couleurs::rgb(255, 255, 232)), int32_t(couleurs::rgb(0, 0, 255)));
  // With no match day known the maximum is still 1, so the bars keep the valid range 1 to 1.
  const int maxi = std::max<int>(1, g.nbjournees);
  for (QScrollBar* s : lcb_) s->setMaximum(maxi);
  lbj_[0]->setText(QStringLiteral("Journée  1"));
  // The last day starts at the current one, brought into range: with 38 days, a journee of 0 gives
  // 1 and one of 40 gives 38. The first day stays at 1.
  lcb_[1]->setValue(std::clamp<int>(g.journee, 1, maxi));
  lbj_[1]->setText(QStringLiteral("Journée  ") + QString::number(lcb_[1]->value()));
  inscri();
  // Comes last because the loading and the first count may resize rows and columns, which would
  // leave the layout marked as changed by the user.
  marquergrille(false);
}

// Fits the rows into the height above the bottom panel and the columns into the window, then
// centres the grid. The sizes are in twips, hence entwips around each pixel value. The previous
// redraw state is put back, so a caller that has suspended drawing keeps it suspended.
void classbut::centrageg() {
  Grille& g1 = *g1_;
  const bool redraw = g1.ReDraw();
  g1.setReDraw(false);
  ajusterlignes(g1, int(entwips(height() - cad_->height())), 300, 0);
  ajustercolonnes(g1, int(entwips(width())), 400);
  g1.setReDraw(redraw);
  // Computed after the fitting because the grid sizes itself to its columns: a window of 12300
  // twips and a grid of 7700 give a left edge of 2300.
  g1.setLeft((entwips(width()) - g1.Width()) / 2);
}

// Writes the layout with its five columns visible and unmerged, then hides again those that were
// hidden. Otherwise columns 2 and 3, hidden by chk_Click, would be stored hidden and come back so
// after a reload. An empty or fully hidden table counts as success and leaves the file untouched.
bool classbut::enregistrer() {
  Grille& g1 = *g1_;
  if (g1.MaxRows() < 1 || g1.VisibleRows() < 1) return true;  // nothing shown, nothing to keep
  g1.setUserColAction(0);
  // Six slots so that the column number is the index; slot 0 is unused.
  std::array<bool, 6> cachees{};
  for (int c = 1; c <= 5; ++c) {
    g1.setCol(c);
    cachees[size_t(c)] = g1.ColHidden();
    g1.setColHidden(false);
    g1.setColMerge(0);
  }
  QString raison;
  const bool enregistree = fichiergrille::enregistrer(g1, chemingrille(fichierclassbut), &raison);
  if (!enregistree)
    ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\n") + raison,
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
  QApplication::processEvents();
  // Runs after a failed write too, so the display is restored in either case.
  for (int c = 1; c <= 5; ++c) {
    g1.setCol(c);
    g1.setColHidden(cachees[size_t(c)]);
  }
  return enregistree;
}

// A reload may bring back the file's cells with its layout, so the callers here follow it with
// inscri.
void classbut::recharger() {
  // A reload that fails leaves the grid as it was.
  try {
    chargergrille(*g1_, fichierclassbut);
  } catch (...) {
  }
}

// Runs a toolbar button by its number. Buttons 12 and 14 are checkable, so their cases read the
// state the click has just left; numbers without a case do nothing.
void classbut::commande(int n) {
  switch (n) {
    case 1:
      // If the cell being edited is not accepted, nothing is written and the unsaved mark stays as
      // it was.
      if (!g1_->validerEdition()) break;
      // What is not on disk stays marked, so that closing asks again.
      marquergrille(!enregistrer());
      break;
    case 2:
      recharger();
      inscri();
      centrageg();
      break;
    case 3:
      grilledefaut(*this, fichierclassbut);
      break;
    case 5:
      imprimer();
      break;
    case 7:
      trigrille(*g1_, 2);
      break;
    case 8:
      basculergrille(*g1_);
      break;
    case 10:
      g1_->setFocus();
      configurergrille(g1_);
      break;
    case 12:
      basculerportee();
      break;
    case 14:
      // A table without scorers still has one blank row, hence the second test. The click has
      // already checked the button, so it is unchecked here; otherwise meilleurs() would report a
      // view that was not built.
      if (g1_->MaxRows() < 1 || (g1_->MaxRows() == 1 && g1_->GetText(1, 1).trimmed().isEmpty())) {
        QApplication::beep();
        bar_[14]->setChecked(false);
        return;
      }
      meilleurB();
      break;
    case 16:
      afficheraide(63);
      break;
    default:
      break;
  }
}

// Follows the new state of button 12: the team list is usable only in team scope, button 14 only
// in championship scope. The tooltip names the scope the next click will give, not the present
// one.
void classbut::basculerportee() {
  const bool tous = championnat();
  bar_[14]->setEnabled(tous);
  cb_->setEnabled(!tous);
  bar_[12]->setToolTip(tous ? QStringLiteral("Classement de l'équipe active")
                            : QStringLiteral("Classement de l'ensemble du championnat"));
  bar_[12]->setIcon(style()->standardIcon(tous ? QStyle::SP_DirOpenIcon : QStyle::SP_DirHomeIcon));
  inscri();
  centrageg();
}

void classbut::imprimer() {
  Globales& g = G();
  if (!g1_->validerEdition()) return;
  TextesImpression t{.titre = QStringLiteral("Classement des buteurs")};
  // modeclassement_ is set by affichermode with each count, so the heading follows the table
  // shown: 4 for one team, 5 for the championship.
  if (modeclassement_ == 4)
    t.champ = formatnompropre(equipe_);
  else
    t.champ = formatnompropre(g.nomchamp) +
              (meilleurs() ? QStringLiteral("  (Meilleur buteur de chaque équipe)") : QString());
  // The day labels are reused whole: days 1 and 12 print as "De la Journée  1 à la Journée  12".
  t.soustitre = QStringLiteral("De la ") + lbj_[0]->text() + QStringLiteral(" à la ") + lbj_[1]->text();
  imprimergrille(g1_, t);
}

// Exchanges two columns with their headings, since the range starts at row -1000, the first header
// row. Widths and hidden states belong to the column and not to its cells, so they are exchanged
// separately. The same column twice, column 0 or one past the last changes nothing.
void classbut::echangercolonnes(int a, int b) {
  Grille& g1 = *g1_;
  if (a == b || a < 1 || b < 1 || a > g1.MaxCols() || b > g1.MaxCols()) return;
  g1.SwapRange(a, -1000, a, g1.MaxRows(), b, -1000);
  const double la = g1.ColWidth(a), lb = g1.ColWidth(b);
  g1.setColWidth(a, lb);
  g1.setColWidth(b, la);
  // Both hidden states are read before either is written. The current column is then b, which
  // receives a's state, and a takes b's.
  g1.setCol(a);
  const bool ca = g1.ColHidden();
  g1.setCol(b);
  const bool cbh = g1.ColHidden();
  g1.setColHidden(ca);
  g1.setCol(a);
  g1.setColHidden(cbh);
}

// Ctrl is tested first, so Ctrl+Alt also goes to the grid's own move. Alt alone remembers the
// column under the pointer for g1_MouseUp; a value of 0 means no column is being moved.
void classbut::g1_MouseDown(int, int etat, double x, double y) {
  if (etat & clavier::ctrl) return;  // the grid's move
  if (etat & clavier::alt) {
    int col = 0, row = 0;
    g1_->GetCellFromScreenCoord(col, row, x, y);
    colonnedeplacee_ = col;
    if (QFileInfo::exists(G().dossierimages + QStringLiteral("move.ico"))) chargericone(2, g1_, QStringLiteral("move.ico"));
    g1_->SetActiveCell(col, 0);
  }
}

// Ends an Alt-drag, or refreshes the statistics panel if it is open. A column is exchanged only if
// Alt is still held at the release, so letting go of Alt first cancels the move.
void classbut::g1_MouseUp(int, int etat, double x, double y) {
  if (colonnedeplacee_ > 0) {
    int col = 0, row = 0;
    g1_->GetCellFromScreenCoord(col, row, x, y);
    const int de = colonnedeplacee_;
    // Cleared before the exchange, so the next plain click is not taken for the end of a drag.
    colonnedeplacee_ = 0;
    if (etat & clavier::alt) echangercolonnes(de, col);
    if (QFileInfo::exists(G().dossierimages + QStringLiteral("main.ico"))) chargericone(2, g1_, QStringLiteral("main.ico"));
    return;
  }
  // An open panel follows the clicked row, except in the best-scorer view.
  if (mh_->isVisible() && !meilleurs()) statsjoueur(g1_->ActiveRow());
}

void classbut::fermeture() {
  souspiege(QStringLiteral("\"Form_QueryUnload\" de classbut"), [] { fenetres::decharger(QStringLiteral("config2")); });
}

void classbut::keyPressEvent(QKeyEvent* e) {
  souspiege(QStringLiteral("\"Form_KeyDown\" de classbut"), [&] {
    if (e->key() == Qt::Key_F2) {
      // F2 fits the rows in another mode and keeps the bottom panel's height plus 100 twips free.
      ajusterlignes(*g1_, int(entwips(height())), int(entwips(cad_->height())) + 100, 1);
    } else if (e->key() == Qt::Key_Escape) {
      mh_->hide();
      recharger();
      inscri();
      centrageg();
    }
  });
  // Tested again here because a return inside the lambda would leave only the lambda; both keys
  // stop here and do not reach the base class.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F2) return;
  FenetreGrille::keyPressEvent(e);
}

// Places the panels from the new size. cad_ moves first because cacho_ is set from its top: in a
// window 640 high, cad_ (110) starts at 530 and cacho_ (56) at 530 - 56 - 13 = 461.
void classbut::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  souspiege(QStringLiteral("\"Form_Resize\" de classbut"), [&] {
    appliquertexture(this, zoneclassbut);
    barre_->setGeometry(0, 0, width(), 36);
    cad_->setGeometry(0, height() - cad_->height(), width(), cad_->height());
    // The caption whole, at least the designed width.
    chk_->resize(std::max(chk_->sizeHint().width(), G().petitecran == 1 ? 1300 / 15 : 4000 / 15), chk_->height());
    cacho_->move(width() - cacho_->width() - 20, cad_->y() - cacho_->height() - 13);
    g1_->setTop(entwips(44));
    centrageg();
  });
}

// A press on a title label drags its whole panel and is consumed. The Ctrl+Shift release on cad_
// changes the texture but still goes on to the base class.
bool classbut::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && (o == bougc_ || o == pourc_)) {
    deplacerfenetre(o == bougc_ ? cacho_ : mh_, static_cast<QWidget*>(o));
    return true;
  }
  // The bottom panel changes the window's own background.
  if (o == cad_ && e->type() == QEvent::MouseButtonRelease &&
      majctrlclassbut(static_cast<QMouseEvent*>(e)->modifiers()))
    changertexture(zoneclassbut, 1, this);
  return FenetreGrille::eventFilter(o, e);
}
