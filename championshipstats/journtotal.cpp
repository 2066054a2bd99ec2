/*
 * Shows the matches of one day in a five-column grid, built from the day's match records and both
 * clubs' sheets and goals. Choosing a day refills the second list through inscrm() and then
 * rebuilds the grid through inscr(); a choice in the second list, or a change of group, colour or
 * size, runs inscr() alone. The lasting display settings live in parameter record 4 and are saved
 * there before the screen follows. The computed view stays in vue_, where the grid's text tips
 * look up their cells between rebuilds. Clicking a club's title row opens the comments window for
 * that club and day.
 */
#include "championshipstats/journtotal.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "matchdays/commentaires.h"
#include "matchdays/fcom.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/graphique/palette.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/textesurfond.h"
#include "socle/chemins.h"
#include "platform/ui/gardeliste.h"

namespace {

constexpr int16_t zonejourntotal = 77, zonecad = 78, zonecachi = 79;
// The header and width tables in construire() need one entry for each of these columns.
constexpr int colonnes = 5;

// The first value of each entry is the number bar_ButtonClick() receives, so it has to match a
// case there.
const BoutonBarre boutonsjourntotal[] = {
    {1, QStyle::SP_BrowserReload, "Rafraichir la grille "},
    {3, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {5, QStyle::SP_FileDialogContentsView, "Configuration de la grille "},
    {7, QStyle::SP_DialogHelpButton, "Aide"},
};

// The options panel lists the groups by number, under its own labels.
const char* const libellesoptions[] = {"Buteurs",        "Sorties",        "Entrées", "Remplaçants",
                                       "Cartons jaunes", "Cartons rouges", "Divers",  "Titulaires"};

// Turns a palette index into the 32-bit colour form that the grid's colour setters take.
uint32_t palettejourntotal(int n) { return couleurs::depuisQColor(graphique::couleurpalette(n)); }

// Builds the label handed to souspiege() with each handler, for example "cb_Click" de journtotal,
// with the quotes included.
QString libellejourntotal(const char* evenement) {
  return QStringLiteral("\"") + QString::fromUtf8(evenement) + QStringLiteral("\" de journtotal");
}

// The club's files of the day, read without opening them on a fixed number;
// a club missing from the teams file keeps none.
vuejournee::Camp campjourntotal(const QString& club, int jour) {
  const int n = numeroequipe(club);
  if (n < 1) return {};
  return {lecturesprivees::feuille(n, jour), lecturesprivees::buts(n, jour)};
}

}  // namespace

// construire() has to run first: zonetexture() needs cad_ and cachi_, and charger() fills the
// widgets it creates.
journtotal::journtotal() : FenetreGrille<FenetreDialogue>(QStringLiteral("journtotal")) {
  setModal(false);
  setSizeGripEnabled(true);
  setWindowTitle(QStringLiteral("Vue globale d'une journée"));
  construire();
  zonetexture(this, zonejourntotal, 1);
  zonetexture(cad_, zonecad);
  zonetexture(cachi_, zonecachi);
  resize(1000, 700);
  souspiege(libellejourntotal("Form_Load"), [this] { charger(); });
}

journtotal::~journtotal() = default;

void journtotal::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setIconSize(QSize(20, 20));
  barre_->setGeometry(0, 0, 150, 32);
  remplirbarre(barre_, boutonsjourntotal, bar_,
               [this](int n) { souspiege(libellejourntotal("bar_ButtonClick"), [&] { bar_ButtonClick(n); }); });

  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setGeometry(160, 4, 330, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this](int) { souspiege(libellejourntotal("cb_Click"), [this] { cb_Click(); }); });
  cbl_ = new QComboBox(this);
  cbl_->setObjectName(QStringLiteral("cbl"));
  cbl_->setGeometry(500, 4, 300, 24);
  connect(new GardeListe(cbl_), &GardeListe::choix, this,
          [this](int) { souspiege(libellejourntotal("cbl_Click"), [this] { inscr(); }); });

  chk_ = new QCheckBox(this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setGeometry(10, 38, 20, 20);
  // The clicked signal is not sent by setChecked(), so charger() and the undo in chk_MouseUp() can
  // set the box without saving the setting again.
  connect(chk_, &QCheckBox::clicked, this,
          [this] { souspiege(libellejourntotal("chk_MouseUp"), [this] { chk_MouseUp(); }); });
  Label1_ = new BoutonImage(QStringLiteral(" Ligne d'en tête visible "), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setGeometry(30, 38, 170, 20);
  connect(Label1_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(libellejourntotal("Label1_MouseUp"), [this] {
      // A click on the label has to flip the box itself and then call the handler, since
      // setChecked() sends no clicked signal.
      chk_->setChecked(!chk_->isChecked());
      chk_MouseUp();
    });
  });
  chko_ = new QPushButton(QStringLiteral("Options"), this);
  chko_->setObjectName(QStringLiteral("chko"));
  chko_->setGeometry(210, 36, 100, 24);
  connect(chko_, &QPushButton::clicked, this, [this] {
    // Raised because the panels can be dragged over one another; the one just opened has to lie on
    // top.
    cad_->raise();
    cad_->setVisible(!cad_->isVisible());
  });
  cmd_ = new QPushButton(QStringLiteral("Couleurs des en-têtes"), this);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setGeometry(320, 36, 170, 24);
  connect(cmd_, &QPushButton::clicked, this, [this] {
    cachi_->setVisible(!cachi_->isVisible());
    cachi_->raise();
  });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(colonnes);
  g1_->setMaxRows(0);
  g1_->setRowHeadersShow(false);
  const char* const entetes[] = {"Divers", "Domicile", "BP", "BC", "Extérieur"};
  // Widths are in twips, the unit in which agencer() compares their sum with the window's width.
  // Columns 2 and 5 are widened again by each inscr().
  const double largeurs[] = {1395, 3500, 500, 500, 3500};
  for (int c = 1; c <= colonnes; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g1_->setColWidth(c, largeurs[c - 1]);
  }
  // Column and row -1 address the whole grid, so the font, colours and lock that follow become the
  // defaults of its cells.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setFontSize(8);
  g1_->setForeColor(couleurs::noir);
  g1_->setBackColor(couleurs::blanc);
  g1_->setLock(false);
  g1_->setRowHeight(-1, 250);
  g1_->setVisibleCols(colonnes);
  g1_->setAutoSize(true);
  g1_->setTop(1000);
  g1_->setTextTip(1);
  connect(g1_, &Grille::MouseDown, this, [this](int, int etat, double x, double y) {
    souspiege(libellejourntotal("g1_MouseDown"), [&] { g1_MouseDown(etat, x, y); });
  });
  activerdeplacement(*g1_);
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    souspiege(libellejourntotal("g1_KeyDown"), [&] { g1_KeyDown(code, etat); });
  });
  connect(g1_, &Grille::TextTipFetch, this, [this](int col, int row, QString& texte, bool& montrer) {
    // The answer comes from vue_, not from the grid's text. A position with no cell in the view
    // gives a null pointer, and only locked cells, the ones that open a comment, show the tip.
    const vuejournee::Cellule* c = vue_.cellule(row, col);
    montrer = c && c->verrou;
    if (montrer) texte = QStringLiteral("Cliquez pour afficher le Commentaire");
  });
  construirepanneaux();
}

void journtotal::construirepanneaux() {
  // Builds a hidden panel and returns it with its close button, while the title label goes out
  // through poignee. The number in fermer picks the object names: 1 gives boug and quit1, 0 gives
  // boug2 and quit0. The event filter on the label is what makes the panel draggable.
  const auto panneau = [this](const char* nom, const char* titre, QLabel*& poignee, int fermer) {
    auto* p = new QFrame(this);
    p->setObjectName(QString::fromLatin1(nom));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    p->hide();
    poignee = new QLabel(QString::fromUtf8(titre), p);
    poignee->setObjectName(fermer == 1 ? QStringLiteral("boug") : QStringLiteral("boug2"));
    poignee->setGeometry(4, 4, 250, 20);
    QFont gras = poignee->font();
    gras.setBold(true);
    poignee->setFont(gras);
    poignee->installEventFilter(this);
    auto* quit = new QPushButton(QStringLiteral("X"), p);
    quit->setObjectName(QStringLiteral("quit%1").arg(fermer));
    quit->setToolTip(QStringLiteral("Fermer"));
    connect(quit, &QPushButton::clicked, p, &QWidget::hide);
    return std::make_pair(p, quit);
  };
  auto [cad, quit1] = panneau("cad", " Afficher avec les....", boug_, 1);
  cad_ = cad;
  cad_->setGeometry(540, 70, 390, 290);
  quit1->setGeometry(360, 4, 24, 20);
  // The index k ties together the picture, the label, the entry in groupesaffiches_ and the
  // parameter slot from slotgroupe(k). The texts in libellesoptions therefore have to stay in the
  // order of the groups.
  for (int k = 0; k < vuejournee::nbgroupes; ++k) {
    im_[size_t(k)] = new BoutonImage(cad_);
    im_[size_t(k)]->setObjectName(QStringLiteral("im%1").arg(k));
    im_[size_t(k)]->setGeometry(12, 30 + 24 * k, 22, 22);
    lbc_[size_t(k)] = new BoutonImage(QString::fromUtf8(libellesoptions[k]), cad_);
    lbc_[size_t(k)]->setObjectName(QStringLiteral("lbc%1").arg(k));
    lbc_[size_t(k)]->setGeometry(40, 30 + 24 * k, 200, 22);
    // The picture and its label act as one control: either of them toggles group k.
    for (BoutonImage* b : {im_[size_t(k)], lbc_[size_t(k)]}) {
      b->setToolTip(QStringLiteral("Cliquez pour modifier "));
      connect(b, &BoutonImage::relache, this, [this, k](Qt::MouseButton, Qt::KeyboardModifiers) {
        G().dblclic = 0;
        souspiege(libellejourntotal("lbc_MouseUp"), [&] { lbc_MouseUp(k); });
      });
    }
  }
  chkj_ = new QCheckBox(QStringLiteral("Si coché, affiche également les notes des joueurs "), cad_);
  chkj_->setObjectName(QStringLiteral("chkj"));
  chkj_->setGeometry(12, 228, 370, 22);
  chka_ = new QCheckBox(QStringLiteral("Si coché, affiche également la note de l'arbitre "), cad_);
  chka_->setObjectName(QStringLiteral("chka"));
  chka_->setGeometry(12, 254, 370, 22);
  // Both boxes share one handler because inscr() reads their state directly; it is not saved in
  // the parameters.
  for (QCheckBox* c : {chkj_, chka_})
    connect(c, &QCheckBox::clicked, this, [this] { souspiege(libellejourntotal("chkj_Click"), [this] { inscr(); }); });
  // The groups not shown are grey: on the panel's texture they would not read.
  for (BoutonImage* l : lbc_) fondsimple({l});
  fondsimple({chkj_, chka_});

  auto [cachi, quit0] = panneau("cachi", "Ligne des résultats   ", boug2_, 0);
  cachi_ = cachi;
  cachi_->setGeometry(560, 370, 330, 150);
  quit0->setGeometry(300, 4, 24, 20);
  auto* indice = new QLabel(QStringLiteral("Cliquez sur la zone à modifier"), cachi_);
  indice->setGeometry(12, 28, 300, 18);
  const char* const libelles[] = {"Couleur du texte", "Couleur du fond", "Taille de la police"};
  // The order of these zones matters to cl_MouseUp(): 0 and 1 are the colours in parameters 33 and
  // 34, and 2 is the size in parameter 35.
  for (int k = 0; k < 3; ++k) {
    auto* l = new QLabel(QString::fromUtf8(libelles[k]), cachi_);
    l->setGeometry(12, 52 + 30 * k, 150, 24);
    BoutonImage* c = cl_[size_t(k)] = new BoutonImage(cachi_);
    c->setObjectName(QStringLiteral("cl%1").arg(k));
    c->setGeometry(170, 52 + 30 * k, 60, 24);
    c->setFrameShape(QFrame::Box);
    c->setAlignment(Qt::AlignCenter);
    c->setAutoFillBackground(true);
    c->setToolTip(QStringLiteral("Cliquez pour modifier"));
    connect(c, &BoutonImage::relache, this, [this, k](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      souspiege(libellejourntotal("cl_MouseUp"), [&] { cl_MouseUp(k); });
    });
  }
}

void journtotal::charger() {
  Globales& g = G();
  deveniractive();
  // The team and day of the context are kept as they stand at loading; the day also decides which
  // view is shown first.
  equipeappel_ = g.nomequipe;
  journeeappel_ = g.journee;
  for (QLabel* b : {boug_, boug2_}) chargericone(2, b, QStringLiteral("main.ico"));
  for (QWidget* w : std::initializer_list<QWidget*>{Label1_, chko_, cl_[0], cl_[1], cl_[2]})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  for (int k = 0; k < vuejournee::nbgroupes; ++k) {
    chargericone(2, lbc_[size_t(k)], QStringLiteral("H_Arrow.cur"));
    chargericone(2, im_[size_t(k)], QStringLiteral("H_Arrow.cur"));
  }
  // The club names of the title rows, the grid's only locked cells, take the hand.
  const QString main = chemins::resoudre(chemins::sansSeparateurFinal(g.dossierimages), QStringLiteral("H_Arrow.cur"));
  g1_->setCursorType(5);
  // A cursor that cannot be loaded is reported and the loading goes on, so the window still opens
  // with its data.
  try {
    g1_->setCursorIcon(chargercurseur(main));
  } catch (const std::exception& e) {
    erreurimage(main, e);
  }
  g1_->setCursorStyle(0);
  // In record 4, slots 33 and 34 hold the title rows' text and background colours, 35 their font
  // size and 36 whether the header line shows; the groups have their own slots through
  // slotgroupe().
  const ParaRec r4 = enregistrementparametres(4);
  for (int k = 0; k < 2; ++k) {
    QPalette p = cl_[size_t(k)]->palette();
    p.setColor(QPalette::Window, couleurs::versQColor(uint32_t(r4[33 + k].versentier())));
    cl_[size_t(k)]->setPalette(p);
  }
  cl_[2]->setText(r4[35].verstexte());
  chk_->setChecked(r4[36].versentier() != 0);
  for (int k = 0; k < vuejournee::nbgroupes; ++k) groupesaffiches_[size_t(k)] = r4[vuejournee::slotgroupe(k)].versbooleen();
  // A second loop, because montrergroupe() reads the flags of titulaires and divers whatever k is,
  // so all the flags have to be loaded before.
  for (int k = 0; k < vuejournee::nbgroupes; ++k) montrergroupe(k);

  // One entry per day, in order, so that list index plus one is the day number; cb_Click() relies
  // on this.
  for (int d = 1; d <= g.nbjournees; ++d) {
    const std::vector<JournRec> premier = lecturesprivees::journee(d, 1);
    cb_->addItem(lignesrecherche::titrejournee(d, QVector<JournRec>(premier.begin(), premier.end())));
  }
  jour_ = journeeappel_;
  // A day of 3 selects index 2, and cb_Click() then works out 2 + 1 = 3 again. A day below 1 or
  // beyond the list takes the other branch.
  if (jour_ >= 1 && jour_ <= cb_->count()) {
    cb_->setCurrentIndex(jour_ - 1);
    cb_Click();
  } else {
    // No day chosen: an empty view.
    cb_->setCurrentIndex(-1);
    jour_ = 0;
    inscrm();
    inscr();
  }
}

// Brings the label, the picture and the two extra boxes into line with the group's flag; it
// neither saves anything nor rebuilds the grid.
void journtotal::montrergroupe(int k) {
  const bool v = groupesaffiches_[size_t(k)];
  BoutonImage* l = lbc_[size_t(k)];
  QFont f = l->font();
  f.setBold(v);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, v ? QColor(0, 0, 255) : QColor(128, 128, 128));
  l->setPalette(p);
  // The ticked and unticked pictures of the panel.
  im_[size_t(k)]->image(v ? QStringLiteral("cocheoui4.bmp") : QStringLiteral("cochenon4.bmp"),
                        v ? QStringLiteral("☑") : QStringLiteral("☐"));
  // The ratings boxes only make sense while their group is shown. Hiding a box keeps its tick, so
  // the choice is still there when the group comes back.
  chkj_->setVisible(groupesaffiches_[vuejournee::titulaires]);
  chka_->setVisible(groupesaffiches_[vuejournee::divers]);
}

// Changes the day in a fixed order: the comment is closed first, then jour_ is set, then the
// second list is filled, and the grid comes last because it depends on both.
void journtotal::cb_Click() {
  if (!fermercommentaire()) {
    // The comment stayed open on its text: the view stays on its day.
    const QSignalBlocker b(cb_);
    // The list has already moved to the new day, so it is put back. With jour_ at 0 this gives
    // index -1, no selection.
    cb_->setCurrentIndex(jour_ - 1);
    return;
  }
  jour_ = int16_t(cb_->currentIndex() + 1);
  inscrm();
  inscr();
}

// Refills the second list for the current day and selects its first entry. It has to run before
// inscr(), which filters by that list's current text.
void journtotal::inscrm() {
  cbl_->clear();
  cbl_->addItems(vuejournee::inscrm(jour_ > 0 ? lecturesprivees::journee(jour_) : std::vector<JournRec>()));
  cbl_->setCurrentIndex(0);
}

// Rebuilds the whole grid from the files and the current options. The view is computed first in
// vue_; the grid is then emptied, resized and written cell by cell, with redrawing switched off
// until the end.
void journtotal::inscr() {
  Globales& g = G();
  Grille& g1 = *g1_;
  vuejournee::Options o;
  o.groupes = groupesaffiches_;
  o.notesjoueurs = chkj_->isChecked();
  o.notearbitre = chka_->isChecked();
  QVector<vuejournee::Match> matchs;
  // On day 0 no match is read, and the view is computed from an empty list.
  if (jour_ > 0)
    for (const JournRec& m : lecturesprivees::journee(jour_))
      matchs << vuejournee::Match{m, campjourntotal(m.equipedom, jour_), campjourntotal(m.equipeext, jour_)};
  const ParaRec r4 = enregistrementparametres(4);
  const uint32_t textetitre = uint32_t(r4[33].versentier());
  const uint32_t fondtitre = uint32_t(r4[34].versentier());
  const double taille = r4[35].versreel();
  vue_ = vuejournee::inscr(matchs, cbl_->currentText(), o, g.typesbuts);

  g1.setReDraw(false);
  g1.setColHeadersShow(chk_->isChecked());
  // Merged cells belong to the previous view, whose rows may differ, so each one is undone at its
  // remembered column and row before the new ones are laid.
  for (const auto& [c, r] : fusionsposees_) g1.RemoveCellSpan(c, r);
  fusionsposees_.clear();
  // Emptied while the grid still has its old row count, so that the rows of the previous view are
  // all covered.
  if (g1.MaxRows() > 0) g1.ClearRange(1, 1, colonnes, g1.MaxRows(), false);
  // The grid grows with the view: no line is lost past its first 500 rows.
  g1.setMaxRows(vue_.lignes);
  // Back to the ordinary height first, or a row that was tall in the last view would stay so. A
  // height of 500 or more is how agencer() and g1_MouseDown() recognise title rows.
  g1.setRowHeight(-1, 250);
  for (const auto& [cle, c] : vue_.cellules) {
    // The view's keys are row then column, while the grid's calls take the column first; the
    // merges below swap the pair for the same reason.
    const auto [row, col] = cle;
    g1.setCol(col);
    g1.setRow(row);
    g1.setText(c.texte);
    // Title cells take their colours and size from the parameters read above; the others follow
    // the palette number and size set by the view.
    g1.setForeColor(c.titre ? textetitre : palettejourntotal(c.couleur));
    if (c.titre) g1.setBackColor(fondtitre);
    g1.setFontSize(c.titre ? taille : c.taille);
    g1.setFontBold(c.gras);
    g1.setFontUnderline(c.souligne);
    g1.setTypeHAlign(c.centre ? alignement::centre : alignement::gauche);
    g1.setLock(c.verrou);
  }
  for (const auto& [row, h] : vue_.hauteurs) g1.setRowHeight(row, h);
  for (const auto& [cle, etendue] : vue_.fusions) {
    g1.AddCellSpan(cle.second, cle.first, etendue.first, etendue.second);
    fusionsposees_.push_back({cle.second, cle.first});
  }
  for (int t : vue_.titres) g1.SetCellBorder(1, t, colonnes, t, bordure::contour, couleurs::noir, bordure::pleine);
  const int marge = g.petitecran == 1 ? 200 : 1000;
  // The two club columns fit their longest text plus a margin, so this has to wait until the cells
  // are written. A longest text of 2800 gives 3800, or 3000 with petitecran at 1.
  for (int c : {2, 5}) g1.setColWidth(c, g1.MaxTextColWidth(c) + marge);
  // Comes after the widths, because centring adds them up.
  agencer();
  g1.setLeftCol(1);
  g1.setReDraw(true);
}

// Centres the grid in the window, draws the column separators again and fits the rows to the
// window's height. It depends on the window's size and the visible columns, so it runs after a
// change to either.
void journtotal::agencer() {
  Grille& g1 = *g1_;
  double w = 0;
  for (int c = g1.RowHeadersShow() ? 0 : 1; c <= g1.MaxCols(); ++c) {
    g1.setCol(c);
    g1.setRow(-1);
    // Each visible column counts 15 twips more than its width. The starting widths give 9395 + 5 *
    // 15 = 9470; in a window 15000 twips wide, the left edge falls at (15000 - 9470) / 2 - 100 =
    // 2665.
    if (!g1.ColHidden()) w += g1.ColWidth(c) + 15;
  }
  // Kept inside the window, so that a grid wider than the window is never cut on its left.
  g1.setLeft(std::max(0.0, (double(entwips(width())) - w) / 2 - 100));
  for (int r = 0; r <= g1.MaxRows(); ++r) {
    // Title rows are skipped, so the separators do not cut through their frame.
    if (g1.RowHeight(r) >= 500) continue;
    g1.SetCellBorder(1, r, 1, r, bordure::droite, palettejourntotal(7), bordure::pleine);
    g1.SetCellBorder(3, r, 3, r, bordure::droite, palettejourntotal(1), bordure::pleine);
  }
  ajusterlignes(g1, int(entwips(height())), 300, 0);
}

void journtotal::chk_MouseUp() {
  const bool visible = chk_->isChecked();
  // The box has already changed when this runs. If the setting cannot be saved, the box goes back
  // and the grid is left alone, so the screen agrees with the stored value.
  if (!modifierparametres(4, [&](ParaRec& p) { p[36] = Valeur::entier(visible ? 1 : 0); })) {
    chk_->setChecked(!visible);
    return;
  }
  g1_->setRowHeight(0, 400);
  g1_->setColHeadersShow(chk_->isChecked());
  agencer();
}

void journtotal::lbc_MouseUp(int k) {
  const int slot = vuejournee::slotgroupe(k);
  bool v = false;
  if (!modifierparametres(4, [&](ParaRec& p) {
        // The new state is the opposite of the stored one, not of the flag in memory, and is
        // carried out of the lambda through v. Flag, panel and grid change only once the save has
        // succeeded.
        v = !p[slot].versbooleen();
        p[slot] = Valeur::booleen(v);
      }))
    return;
  groupesaffiches_[size_t(k)] = v;
  montrergroupe(k);
  QCoreApplication::processEvents();  // the new look shown before the rebuild
  inscr();
}

void journtotal::cl_MouseUp(int k) {
  if (k == 2) {
    const QString r = ui::inputbox(QStringLiteral("Tapez la taille souhaitée SVP"), QStringLiteral("Taille de la Police"),
                                   cl_[2]->text());
    bool ok = false;
    // An answer of 12 passes, while 5, 31 or a word falls under the test below and leaves the
    // stored size as it was.
    const double v = Valeur::texte(r).versreel(&ok);
    // An empty answer or a size outside 6..30 changes nothing, without a message.
    if (r.trimmed().isEmpty() || !ok || v < 6 || v > 30) return;
    if (!modifierparametres(4, [&](ParaRec& p) { p[35] = Valeur::reel(v); })) return;
    cl_[2]->setText(r);
  } else {
    const uint32_t avant = uint32_t(enregistrementparametres(4)[33 + k].versentier());
    const std::optional<QColor> c = ui::choisirCouleur(couleurs::versQColor(avant));
    // A cancelled dialog gives no colour and falls back on the old one, so cancelling and choosing
    // the same colour leave by the same test, with no save or rebuild.
    const uint32_t apres = c ? couleurs::depuisQColor(*c) : avant;
    if (apres == avant) return;
    if (!modifierparametres(4, [&](ParaRec& p) { p[33 + k] = Valeur::entierlong(int32_t(apres)); })) return;
    QPalette p = cl_[size_t(k)]->palette();
    p.setColor(QPalette::Window, couleurs::versQColor(apres));
    cl_[size_t(k)]->setPalette(p);
  }
  QCoreApplication::processEvents();
  inscr();
}

void journtotal::bar_ButtonClick(int bouton) {
  switch (bouton) {
    case 1:
      // Hidden columns are shown again here because inscr() does not touch their visibility; doing
      // it first lets agencer() count them when centring.
      for (int c = 0; c <= g1_->MaxCols(); ++c) {
        g1_->setCol(c);
        g1_->setRow(-1);
        g1_->setColHidden(false);
      }
      inscr();
      break;
    case 3:
      // The day's title heads the printout. The lambda fills in two fields of the print window,
      // looked up by object name, and skips a field that is not found.
      imprimergrille(g1_, {.titre = cb_->currentText()}, [](QWidget* imprit) {
        if (auto* e = imprit->findChild<QLineEdit*>(QStringLiteral("EspT"))) e->setText(QStringLiteral("1"));
        if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) m->setText(QStringLiteral("300"));
      });
      break;
    case 5:
      g1_->setFocus();
      configurergrille(g1_, false);
      break;
    case 7: afficheraide(164); break;
    default: break;
  }
}

void journtotal::g1_MouseDown(int etat, double x, double y) {
  if (etat & clavier::ctrl) return;  // the grid's move
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  // Only the club cells of title rows react: the header line, the columns other than 2 and 5, and
  // rows under 500 high are ignored.
  if (row < 1 || (col != 2 && col != 5) || g1_->RowHeight(row) < 500) return;
  const QString equipe = enleverblancs(g1_->GetText(col, row)).toUpper();
  g1_->SetActiveCell(col, row);
  ouvrircommentaire(equipe);
}

void journtotal::ouvrircommentaire(const QString& equipe) {
  const QString nom = commentaires::nomfichier(equipe, jour_);
  // The club's name becomes part of a file name, so a forbidden character stops the opening with a
  // message, before the shared context is touched.
  const QString signe = commentaires::signeinterdit(nom);
  if (!signe.isEmpty()) {
    ui::msgbox(commentaires::messagenomimpossible(equipe, nom, signe), ui::style::Exclamation,
               QStringLiteral("Commentaires"));
    return;
  }
  // The comments window takes its club and day from the context when it loads
  // them, and keeps them; the context goes back at once.
  Globales& g = G();
  // All four values are put back afterwards, including numequipe and enrclassem, which are not set
  // here, so that a change made to them while the comments window loads does not last.
  const QString nomequipe = g.nomequipe;
  const int16_t numequipe = g.numequipe, journee = g.journee;
  const ClassemRec enrclassem = g.enrclassem;
  g.nomequipe = equipe;
  g.journee = jour_;
  // A comments window already open is refilled through its inscrf method, called by name, so that
  // method has to stay invokable. Within the same thread the call finishes before the context is
  // restored.
  if (QWidget* f = fenetres::trouver(QStringLiteral("fcom")))
    QMetaObject::invokeMethod(f, "inscrf");
  else
    fenetres::afficher(QStringLiteral("fcom"));
  g.nomequipe = nomequipe;
  g.numequipe = numequipe;
  g.journee = journee;
  g.enrclassem = enrclassem;
}

void journtotal::g1_KeyDown(int& code, int etat) {
  if (code == 46 && etat == 0) {
    g1_->ClearSelectedCells();
  } else if (etat == (clavier::ctrl | clavier::maj) && (code == 'P' || code == 'S')) {
    sautdepage(*g1_, code);
  }
}

void journtotal::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  // The texture and the centring both depend on the window's size, so they are redone after the
  // base class has handled the resize.
  souspiege(libellejourntotal("Form_Resize"), [this] {
    appliquertexture(this, zonejourntotal);
    agencer();
  });
}

void journtotal::keyPressEvent(QKeyEvent* e) {
  // F2 lays the grid out again without reading the files, and stops here; other keys go on to the
  // base class.
  if (e->key() == Qt::Key_F2) {
    souspiege(libellejourntotal("Form_KeyDown"), [this] { agencer(); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

bool journtotal::eventFilter(QObject* o, QEvent* e) {
  // The panels are dragged by their title labels.
  if ((o == boug_ || o == boug2_) && e->type() == QEvent::MouseButtonPress) {
    // The label tells which panel to move: boug_ moves cad_ and boug2_ moves cachi_. Returning
    // true keeps the press from reaching the label itself.
    deplacerfenetre(o == boug_ ? cad_ : cachi_, static_cast<QWidget*>(o));
    return true;
  }
  return FenetreGrille::eventFilter(o, e);
}
