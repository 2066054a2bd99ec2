/*
 * Builds the modal window for one team's goals on one match day, fills it and lays it out again at
 * each resize. The constructor makes the widgets, joins their signals to the handlers and then
 * runs charger(), which sets the context aside, loads the grid layout and reads the first day
 * through lcb_Change(). From then on modifier() raises one flag per grid when something changes,
 * and marquerlu() lowers one flag at a time. At closing, fermetureacceptee() asks the save
 * question, and fermeture() then gives back the side the window found.
 */
#include "scorers/butj.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/listescombinees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "scorers/butj_outils.h"
#include "platform/ui/gardeliste.h"

namespace {

// The number of each row is what commande() receives and switches on, so a number changed here
// must change there too. The highest is 17, which is why bar_ has 18 entries: bar(17) is still a
// valid index.
const BoutonBarre boutonsbutj[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer la grille"},
    {2, QStyle::SP_DialogResetButton, "Annuler"},
    {3, QStyle::SP_DialogDiscardButton, "Afficher la grille par défaut"},
    {5, QStyle::SP_FileDialogDetailedView, "Imprimer"},
    {7, QStyle::SP_FileDialogNewFolder, "Insèrer"},
    {9, QStyle::SP_DialogCancelButton, "Effacer"},
    {11, QStyle::SP_FileDialogListView, "Configuration de la grille"},
    {13, QStyle::SP_BrowserReload, "Match inverse"},
    {15, QStyle::SP_FileDialogInfoView, "Classement des buteurs"},
    {17, QStyle::SP_DialogHelpButton, "Aide"},
};

// The caption is UTF-8 because it can hold accents, the object name plain Latin-1. The button
// belongs to its parent, which deletes it, so the callers keep a bare pointer.
BoutonImage* boutonbutj(QWidget* parent, const char* nom, const char* texte) {
  auto* b = new BoutonImage(QString::fromUtf8(texte), parent);
  b->setObjectName(QString::fromLatin1(nom));
  return b;
}

QLabel* etiquettebutj(QWidget* parent, const char* nom, const char* texte) {
  auto* l = new QLabel(QString::fromUtf8(texte), parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setWordWrap(true);
  return l;
}

}  // namespace

butj::butj(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("butj"), parent) {
  // Unloaded at closing: each opening loads the team and day it is opened on.
  // Esc only ends an own-goal entry.
  echapferme(false);
  setModal(true);
  setSizeGripEnabled(true);
  // Must come before the calls below: grille() is given g1_ and zonetexture() is given bas_, and
  // both pointers are null until construire() has run.
  construire();
  // The screen's mark is the goals' and misses' data: their own question, not the layout's.
  grille(Disposition{g1_, [] { return QStringLiteral("But_jour.V07"); }, -1, -1, true});
  zonetexture(this, 21, 1);
  zonetexture(bas_, 22);
  resize(990, 700);
  souspiege(QStringLiteral("\"Load\" de butj"), [this] { charger(); });
}

butj::~butj() = default;

void butj::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  barre_->setIconSize(QSize(20, 20));
  remplirbarre(barre_, boutonsbutj, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de butj"), [&] { commande(n); });
  });
  barre_->setGeometry(0, 0, 990, 32);

  lcl_ = new QComboBox(this);
  lcl_->setObjectName(QStringLiteral("lcl"));
  // Kept in a member, unlike the guards of the other two lists: lcl_Click() needs it to put the
  // former team back when the current one cannot be left.
  gardelcl_ = new GardeListe(lcl_);
  lcl_->setGeometry(10, 40, 230, 24);
  lcb_ = new BarreNavigation(Qt::Horizontal, this);
  lcb_->setObjectName(QStringLiteral("lcb"));
  lcb_->setGeometry(250, 42, 200, 20);
  lcb_->setTracking(false);  // the day changes when the scrolling ends
  lbj_ = etiquettebutj(this, "lbj", "");
  lbj_->setToolTip(QStringLiteral("Numéro de la journée "));
  lbj_->setGeometry(460, pxbutj(210) + 24, 330, 40);
  QFont gras = lbj_->font();
  gras.setBold(true);
  lbj_->setFont(gras);
  lb_ = etiquettebutj(this, "lb", "");
  lb_->setGeometry(10, 70, 440, 20);

  cadr_ = new QFrame(this);
  cadr_->setObjectName(QStringLiteral("cadr"));
  cadr_->setFrameShape(QFrame::StyledPanel);
  cadr_->resize(200, 88);
  cb_ = new QComboBox(cadr_);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setGeometry(6, 6, 188, 24);
  cmdj_ = boutonbutj(cadr_, "cmdj", "Joueurs de l'équipe");
  cmdj_->setToolTip(QStringLiteral("Inscrit la liste des joueurs de l'équipe active "));
  cmdj_->setGeometry(6, 36, 140, 20);
  cmdj_->hide();
  lbn_ = etiquettebutj(cadr_, "lbn", "0");
  lbn_->setToolTip(QStringLiteral("Nombre de joueurs dans la liste ci dessous "));
  lbn_->setGeometry(6, 62, 188, 20);
  lbn_->setFont(gras);

  l_ = new QListWidget(this);
  l_->setObjectName(QStringLiteral("l"));
  l_->setProperty("Tag", QStringLiteral("lbut"));
  l_->setMouseTracking(true);
  l_->viewport()->setMouseTracking(true);
  l_->resize(200, 400);
  // Qt sends the mouse events of a list to its viewport, so the filter goes there and not on the
  // list itself. eventFilter() hands them to l_Souris().
  l_->viewport()->installEventFilter(this);

  // The own-goal panel lies behind g1 and shows when g1 is hidden.
  Shape1_ = new QFrame(this);
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameShape(QFrame::Box);
  Shape1_->setLineWidth(2);
  Image1_ = new QLabel(this);
  Image1_->setObjectName(QStringLiteral("Image1"));
  Label2_ = etiquettebutj(this, "Label2", "Tapez la minute du but (facultatif) ci-dessous...");
  txt_ = new QLineEdit(this);
  txt_->setObjectName(QStringLiteral("txt"));
  txt_->setMaxLength(4);
  Label1_ = etiquettebutj(this, "Label1", "puis cliquez ensuite sur le joueur qui a marqué contre son camp.");
  Label3_ = boutonbutj(this, "Label3", "Annuler");
  for (QLabel* e : {Label2_, Label1_, static_cast<QLabel*>(Label3_)}) e->setFont(gras);

  construiregrilles();
  // Needs Image1_, made above, since it loads that icon along with those of the bottom strip. The
  // connections further down need the buttons it creates.
  construirebas();
  panneaucsc();

  // While the slider is dragged only the label follows. The day itself is read by lcb_Change(), on
  // the changement signal, so that passing over ten days does not load ten of them or ask the save
  // question on the way.
  connect(lcb_, &QScrollBar::sliderMoved, this, [this](int v) { lbj_->setText(QString::number(v)); });
  connect(lcb_, &BarreNavigation::changement, this,
          [this](int v) { souspiege(QStringLiteral("\"lcb_Change\" de butj"), [&] { lcb_Change(v); }); });
  connect(gardelcl_, &GardeListe::choix, this,
          [this](int i) { souspiege(QStringLiteral("\"lcl_Click\" de butj"), [&] { lcl_Click(i); }); });
  connect(new GardeListe(cb_), &GardeListe::choix, this,
          [this](int) { souspiege(QStringLiteral("\"cb_Click\" de butj"), [&] { cb_Click(); }); });
  connect(new GardeListe(l_), &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"l_Click\" de butj"), [&] { l_Click(); }); });
  // Joins a button's click to a member function. The label is captured as a bare pointer, which
  // holds because each call passes a string literal, alive as long as the program.
  const auto relache = [this](BoutonImage* b, const char* libelle, auto action) {
    connect(b, &BoutonImage::clic, this, [this, libelle, action] {
      souspiege(QString::fromLatin1(libelle), [&] { (this->*action)(); });
    });
  };
  relache(cmdj_, "\"cmdj_MouseUp\" de butj", &butj::cmdj_Click);
  relache(lbo_, "\"lbo_MouseUp\" de butj", &butj::lbo_Click);
  relache(ime_, "\"lbo_MouseUp\" de butj", &butj::lbo_Click);
  relache(lbb_, "\"lbb_MouseUp\" de butj", &butj::lbb_Click);
  relache(imlbb_, "\"lbb_MouseUp\" de butj", &butj::lbb_Click);
  relache(retour_, "\"retour_MouseUp\" de butj", &butj::retour_Click);
  relache(lbretour_, "\"retour_MouseUp\" de butj", &butj::retour_Click);
  relache(rates_, "\"rates_MouseUp\" de butj", &butj::rates_Click);
  relache(Label3_, "\"Label3_MouseUp\" de butj", &butj::finircsc);
  // The image and its label press together.
  for (auto [a, b] : {std::pair{lbo_, ime_}, std::pair{lbb_, imlbb_}, std::pair{retour_, lbretour_}}) {
    connect(a, &BoutonImage::appuye, b, [b] { effetbouton(b, 1); });
    connect(b, &BoutonImage::appuye, a, [a] { effetbouton(a, 1); });
    connect(a, &BoutonImage::relache, b, [b] { effetbouton(b, -1); });
    connect(b, &BoutonImage::relache, a, [a] { effetbouton(a, -1); });
  }
  // Back to the goals presses the switch as well.
  for (BoutonImage* r : {retour_, lbretour_})
    connect(r, &BoutonImage::appuye, this, [this] {
      effetbouton(lbb_, 1);
      effetbouton(imlbb_, 1);
    });
}

// The two "back" buttons stand at the very place of the two own-goal ones (360 and 388 across), so
// only one pair can be shown at a time. The window starts on the goals, with the back pair and the
// statistics button hidden.
void butj::construirebas() {
  bas_ = new QFrame(this);
  bas_->setObjectName(QStringLiteral("bas"));
  bas_->setAutoFillBackground(true);
  bas_->installEventFilter(this);
  imlbb_ = boutonbutj(bas_, "imlbb", "");
  imlbb_->setGeometry(10, 12, 24, 24);
  lbb_ = boutonbutj(bas_, "lbb", "Loupés (Penalties, tirs, fautes, duels...) ");
  lbb_->setGeometry(38, 14, 300, 20);
  ime_ = boutonbutj(bas_, "ime", "");
  ime_->setGeometry(360, 12, 24, 24);
  lbo_ = boutonbutj(bas_, "lbo", "Buteur contre son camp");
  lbo_->setToolTip(QStringLiteral("Cliquez ici "));
  lbo_->setGeometry(388, 14, 200, 20);
  retour_ = boutonbutj(bas_, "retour", "");
  retour_->setGeometry(360, 12, 24, 24);
  lbretour_ = boutonbutj(bas_, "lbretour", "Retour aux buteurs de la journée");
  lbretour_->setGeometry(388, 14, 240, 20);
  rates_ = boutonbutj(bas_, "rates", "Stats sur les loupés");
  rates_->setGeometry(650, 14, 160, 20);
  QFont gras = lbb_->font();
  gras.setBold(true);
  for (BoutonImage* b : {lbb_, lbo_, lbretour_, rates_}) b->setFont(gras);
  for (QWidget* w : {static_cast<QWidget*>(retour_), static_cast<QWidget*>(lbretour_),
                     static_cast<QWidget*>(rates_)})
    w->hide();
  chargericone(0, imlbb_, QStringLiteral("balle.gif"));
  chargericone(0, ime_, QStringLiteral("Portouv.ico"));
  chargericone(0, retour_, QStringLiteral("Portefer.ico"));
  chargericone(0, Image1_, QStringLiteral("Portouv.ico"));
  for (QLabel* i : {static_cast<QLabel*>(imlbb_), static_cast<QLabel*>(ime_), static_cast<QLabel*>(retour_), Image1_})
    i->setScaledContents(true);
}

void butj::charger() {
  Globales& g = G();
  // The next reader finds the team and day the window was opened on.
  retenircontexte(contexte::nomequipe | contexte::journee | contexte::equipe | contexte::fichierjournee);
  // The side can change while the window is open. fermeture() puts this value back, so it has to
  // be taken before anything is read.
  exterieurinitial_ = g.alexterieur;
  deveniractive();
  // The designed grid is the layout file until the user saves another.
  const QString disposition = chemingrille(QStringLiteral("But_jour.V07"));
  if (!QFileInfo::exists(disposition)) fichiergrille::enregistrer(*g1_, disposition);
  chargergrilles();

  lcl_->clear();
  // A team enters the list only when its numbered "J" file exists, so a row is not a team number:
  // with files for teams 1 and 3 alone, team 3 stands at row 1. Rows are therefore looked up by
  // name, with indexequipe().
  const auto equipes = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1, g.nbequipes);
  if (equipes)
    for (int d = 1; d <= int(equipes->size()); ++d)
      if (QFileInfo(cheminCourant(nomFichierNumerote("J", d))).isFile())
        lcl_->addItem(formatnompropre(nettoyerchaine((*equipes)[d - 1].nomequipe)));
  lcl_->setCurrentIndex(indexequipe(g.nomequipe));

  {
    // Setting the range and the value would otherwise announce a day change in the middle of
    // loading. The upper bound is held at 1 or more, so that a season with 0 days still gives a
    // valid range.
    const QSignalBlocker bloque(lcb_);
    lcb_->setRange(1, std::max<int>(1, g.nbjournees));
    lcb_->setValue(g.journee);
  }
  lcb_Change(lcb_->value());  // day 1 as well: its goals are read explicitly

  for (QWidget* w : {static_cast<QWidget*>(Label3_), static_cast<QWidget*>(lbo_), static_cast<QWidget*>(cmdj_),
                     static_cast<QWidget*>(lbb_), static_cast<QWidget*>(retour_),
                     static_cast<QWidget*>(lbretour_), static_cast<QWidget*>(rates_)})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  listercombinees(cb_, 0);
  listerjoueurs();
  // Comes last: a column width or row height signalled by g1 during the loading counts as a
  // change, and the window would open already marked and ask to save at closing.
  marquergrille(false);
  butsmodifies_ = loupesmodifies_ = false;
}

// With a match date the label takes two lines and is moved up to make room for the second one.
// Without a date it goes back down to its one-line place, so both branches must set the position.
void butj::titrejour() {
  const QString t = textedatematch(3, 1);
  if (t.isEmpty()) {
    lbj_->setText(titrejournee());
    lbj_->move(lbj_->x(), 24 + pxbutj(210));
  } else {
    lbj_->setText(titrejournee() + QLatin1Char('\n') + t);
    lbj_->move(lbj_->x(), 24 + pxbutj(100));
  }
}

bool butj::modifie() const { return grillemodifiee(); }

void butj::modifier(bool loupes) {
  // Filling a grid raises the same signals as typing does. Without this test, reading a day would
  // mark the window as changed.
  if (affichage_) return;
  marquergrille(true);
  (loupes ? loupesmodifies_ : butsmodifies_) = true;
}

// The list shows names in their display form while the context holds them in capitals, hence the
// comparison in upper case. The -1 can go straight to setCurrentIndex(), which then selects
// nothing.
int butj::indexequipe(const QString& nom) const {
  const QString cherche = nom.trimmed().toUpper();
  for (int i = 0; i < lcl_->count(); ++i)
    if (lcl_->itemText(i).trimmed().toUpper() == cherche) return i;
  return -1;
}

// Example: goals and misses are both changed and the misses are saved. loupesmodifies_ falls,
// butsmodifies_ stays true, and the window remains marked for the goals. The foreign mark is
// looked at first, because the last line rewrites the mark from the two flags alone.
void butj::marquerlu(bool loupes) {
  // A mark left by another window (the grid configuration) belongs to the goals grid.
  if (grillemodifiee() && !butsmodifies_ && !loupesmodifies_) butsmodifies_ = true;
  (loupes ? loupesmodifies_ : butsmodifies_) = false;
  marquergrille(butsmodifies_ || loupesmodifies_);
}

void butj::activation() { optionsfeuille(*g1_); }

void butj::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  souspiege(QStringLiteral("\"Resize\" de butj"), [this] {
    // Hidden while its place and texture change, and shown again as the last step.
    bas_->hide();
    appliquertexture(this, 21);
    barre_->resize(width(), barre_->height());
    bas_->setGeometry(0, height() - 50, width(), 50);
    const int bas = bas_->y();
    cadr_->move(width() - cadr_->width() - pxbutj(100), 36);
    l_->setGeometry(width() - l_->width() - pxbutj(200), cadr_->y() + cadr_->height() + 6, l_->width(),
                    bas - pxbutj(150) - (cadr_->y() + cadr_->height() + 6));
    // The drawing state is saved and put back rather than simply turned on, so that a caller who
    // had already stopped the drawing finds it still stopped.
    const bool dessin = g1_->ReDraw();
    g1_->setReDraw(false);
    for (Grille* g : {g1_, g2_}) {
      // As wide as its columns, so that centring it shows no empty area.
      double largeur = g->RowHeadersShow() ? g->ColWidth(0) : 0;
      for (int c = 1; c <= g->MaxCols(); ++c) largeur += g->ColWidth(c);
      g->resize(std::min(pxbutj(largeur) + 22, l_->x() - 8), g->height());
      // The order matters: the width set above serves to centre the grid left of the list, and the
      // new y serves to find the height. In a window 700 high the bottom strip starts at 650, so a
      // grid at y 100 gets 650 - 8 - 100 = 542 pixels, and never less than 120.
      g->move(std::max(0, (l_->x() - g->width()) / 2), 100);
      g->resize(g->width(), std::max(120, bas - 8 - g->y()));
    }
    ajusterlignes(*g1_, int(entwips(height())), 250, 0);
    g1_->setReDraw(dessin);
    // The own-goal panel, where g1 stands.
    const QRect zone = g1_->geometry();
    // The panel is placed from g1's final geometry, so this must follow the loop above. Every part
    // of it is an offset from Shape1_.
    Shape1_->setGeometry(zone.x() + 20, zone.y() + 40, zone.width() - 40, 220);
    Image1_->setGeometry(Shape1_->x() + 16, Shape1_->y() + 16, 40, 40);
    Label2_->setGeometry(Shape1_->x() + 70, Shape1_->y() + 20, Shape1_->width() - 90, 40);
    txt_->setGeometry(Shape1_->x() + 70, Shape1_->y() + 66, 70, 26);
    Label1_->setGeometry(Shape1_->x() + 70, Shape1_->y() + 104, Shape1_->width() - 90, 44);
    Label3_->setGeometry(Shape1_->x() + 70, Shape1_->y() + 164, 100, 22);
    appliquertexture(bas_, 22);
    appliquertexture(l_, 176);
    bas_->show();
  });
}

bool butj::eventFilter(QObject* o, QEvent* e) {
  // The list's own background gesture is in l_Souris, with its drags.
  if (o == l_->viewport()) return l_Souris(e);
  // g1_ is tested because a filter is already installed on the list before construiregrilles()
  // makes the grid. Leaving g1 during a drag puts the ordinary drag icon back, and the event still
  // goes on to the base class.
  if (g1_ && o == g1_->vue()->viewport() && e->type() == QEvent::DragLeave) icone(QStringLiteral("Drag.ico"));
  return FenetreGrille::eventFilter(o, e);
}

void butj::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F2:
      souspiege(QStringLiteral("\"Form_KeyDown\" de butj"), [this] {
        // Row 1 serves as the model: every row takes its height before the rows are fitted to the
        // window. g_KeyDown() does the same when a grid has the keyboard.
        for (int r = 1; r <= g1_->MaxRows(); ++r) g1_->setRowHeight(r, g1_->RowHeight(1));
        ajusterlignes(*g1_, int(entwips(height())), 250, 1);
      });
      e->accept();
      return;
    case Qt::Key_Escape:
      // Swallowed: Esc only ends an own-goal entry.
      if (modecsc_ == -1) souspiege(QStringLiteral("\"Form_KeyDown\" de butj"), [this] { finircsc(); });
      e->accept();
      return;
    default:
      FenetreGrille::keyPressEvent(e);
  }
}

// The save question before anything of the closing goes.
bool butj::fermetureacceptee() {
  // verif() gives false only for a cell text that is refused. Answering no to the save question
  // still lets the window close.
  return fermeturesouspiege(QStringLiteral("\"Form_QueryUnload\" de butj"), [this] { return verif(); });
}

void butj::fermeture() {
  souspiege(QStringLiteral("\"Form_QueryUnload\" de butj"), [this] {
    // Any value other than 0 comes back as -1, the value that lirebuts() compares with to
    // recognise an away match.
    G().alexterieur = exterieurinitial_ != 0 ? -1 : 0;
    fichier(numero::listecomb).fermer();
  });
}
