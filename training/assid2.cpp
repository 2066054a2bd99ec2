// The attendance window: its lists and filters, the three views and the
// summary panel, the toolbar, the choices kept in parameters record 4.
#include "training/assid2.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/listederoulante.h"
#include "training/assiduite.h"
#include "training/cellulesgrille.h"
#include "training/seance.h"
#include "platform/ui/gardeliste.h"

namespace {

constexpr int zoneassid2 = 10;
constexpr int totaux0 = -998, totaux2 = -999;  // the totals rows: header row 2, or 1 in view 2

// The first number is the button code that bar_ButtonClick switches on, not a position in the bar.
// The two must be changed together.
const BoutonBarre boutonsassid2[] = {
    {1, QStyle::SP_BrowserReload, " Rétablir  "},
    {2, QStyle::SP_FileIcon, " Imprimer  "},
    {4, QStyle::SP_TitleBarShadeButton, " Tris sur les en-têtes de colonne"},
    {5, QStyle::SP_TitleBarUnshadeButton, " Fusion des données identiques"},
    {7, QStyle::SP_FileDialogListView, " Filtre  "},
    {9, QStyle::SP_FileDialogInfoView, " Statistiques  "},
    {11, QStyle::SP_FileDialogDetailedView, " Configuration de la grille  "},
    {13, QStyle::SP_DesktopIcon, " Graphiques (Voir aide)  "},
    {15, QStyle::SP_MessageBoxQuestion, " Aide  "},
};

// Indexed by vuecourante_. The same captions serve the popup menu and the window title.
const char* const vuesassid2[3] = {"Stats pour l'ensemble des joueurs", "Stats par séances",
                                   "Stats pour un joueur donné"};

// Formats whole columns, row -1 standing for all the rows of a column. It moves the grid's current
// column and row, so callers must set theirs again afterwards.
void colonnesnombres(Grille& g, int premiere, int derniere, int decimales) {
  for (int c = premiere; c <= derniere; ++c) {
    g.setCol(c);
    g.setRow(-1);
    g.setCellType(typecellule::reel);
    g.setTypeNumberDecPlaces(decimales);
    g.setTypeHAlign(alignement::centre);
  }
}

// A count row from column `debut` (total, then Nb and % of presences,
// absences, excused absences, all absences).
void lignecomptes(Grille& g, int r, int debut, const assiduite::Compte& c) {
  // The pairs start at debut + 1: with debut = 2 the counts fall in columns 3, 5, 7, 9 and the
  // percentages in 4, 6, 8, 10.
  const int total = c.total();
  const int nombres[4] = {c.presents, c.absents, c.excuses, c.absences()};
  g.SetText(debut, r, double(total));
  for (int k = 0; k < 4; ++k) {
    g.SetText(debut + 1 + 2 * k, r, double(nombres[k]));
    // Counts of 6, 2, 2 and 4 on a total of 10 give 60, 20, 20 and 40. A total of zero leaves the
    // percentage blank instead of dividing by it.
    if (total > 0) g.SetText(debut + 2 + 2 * k, r, nombres[k] * 100.0 / total);
    else g.SetText(debut + 2 + 2 * k, r, QString());
  }
}

// The percentages arrive already computed in Totaux, while the counts are in its somme. Everything
// is written as text because the row belongs to the headings, outside the columns' number formats.
void lignetotaux(Grille& g, int debut, const assiduite::Totaux& t) {
  const double parts[4] = {t.presents, t.absents, t.excuses, t.absences};
  const int nombres[4] = {t.somme.presents, t.somme.absents, t.somme.excuses, t.somme.absences()};
  g.SetText(debut, totaux0, QString::number(t.somme.total()));
  for (int k = 0; k < 4; ++k) {
    // Plain digits without a thousands separator: graphiq1 reads these counts back from the cells
    // and converts them to numbers.
    g.SetText(debut + 1 + 2 * k, totaux0, QString::number(nombres[k]));
    g.SetText(debut + 2 + 2 * k, totaux0, QLocale().toString(parts[k], 'f', 2));
  }
}

}  // namespace

// Builds the widgets, then restores the saved choices while chargement_ is still true, so that the
// view is built once at the end and not after each restored list.
assid2::assid2(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("assid2"), parent) {
  setWindowTitle(QStringLiteral("Assiduité aux entraînements"));
  // The window is still hidden, so Qt delivers the resize event when it is shown, after construire
  // has created the widgets that resizeEvent moves.
  resize(1100, 720);
  construire();
  zonetexture(this, zoneassid2, 1);
  souspiege(QStringLiteral("\"Form_Load\" de assid2"), [this] {
    Globales& g = G();
    deveniractive();
    // The shared folder wins when one is set, otherwise the application's own folder is used.
    // remplclub needs the result, so this comes before it.
    dossiertests_ = seance::dossiertests(g.dossiercommun.trimmed().isEmpty() ? g.dossierappli : g.dossiercommun);
    // What is saved is the position in this list, not the year: position 95 means 2025. Another
    // first year would shift the choices already saved.
    for (int a = 1930; a <= 2200; ++a) cbd_[0]->addItem(QString::number(a));
    for (int m = 1; m <= 12; ++m) cbd_[1]->addItem(g.nommois.value(m));
    remplclub();
    // These stay at -1 when the parameters file is closed. They are applied after the reading
    // because the categories and players can be listed only once the club is known.
    int club = -1, categorie = -1, joueur = -1;
    lireparametre4([&](const ParaRec& r4) {
      // The value indexes g1_ and vuesassid2, so a number outside 0 to 2 in the record is brought
      // back into range.
      vuecourante_ = std::clamp(int(r4[49].versentier()), 0, 2);
      chkt_[0]->setChecked(r4[37].versentier() != 0);
      chkt_[1]->setChecked(r4[38].versentier() != 0);
      cbd_[0]->setCurrentIndex(std::clamp(int(r4[39].versentier()), 0, cbd_[0]->count() - 1));
      cbd_[1]->setCurrentIndex(std::clamp(int(r4[40].versentier()), 0, 11));
      chks_->setChecked(r4[48].versentier() != 0);
      club = r4[41].versentier();
      categorie = r4[47].versentier();
      joueur = r4[62].versentier();
    });
    // cb_Click fills the category and player lists, so it has to run before either of them is
    // restored. It also selects the first category, which the next lines replace.
    if (club >= 0 && club < cb_[0]->count()) cb_Click(club);
    if (categorie >= 0 && categorie < cb_[1]->count()) cb_[1]->setCurrentIndex(categorie);
    else cb_[1]->setCurrentIndex(-1);
    // setChecked does not emit clicked, so the handlers that enable or disable these lists have
    // not run and their work is done here.
    cb_[1]->setEnabled(!chks_->isChecked());
    for (int i = 0; i < 2; ++i) cbd_[size_t(i)]->setEnabled(!chkt_[size_t(i)]->isChecked());
    // The saved player is a position in the list table() has just filled, hence the bounds check.
    // Outside view 2 no player is selected at opening.
    if (vuecourante_ == 2 && joueur >= 0 && joueur < cbj_->count()) cbj_->setCurrentIndex(joueur);
    for (int i = 0; i < 3; ++i) g1_[size_t(i)]->setVisible(i == vuecourante_);
    chargement_ = false;
    construirevue();
    voir();
  });
}

// Creates the controls and connects their handlers. Those that start a reading go through
// souspiege under the name of the event they handle.
void assid2::construire() {
  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  remplirbarre(bar_, boutonsassid2, boutons_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de assid2"), [this, n] { bar_ButtonClick(n); });
  });
  bar_->setGeometry(0, 0, 330, 30);
  for (int i = 0; i < 2; ++i) {
    cb_[size_t(i)] = new QComboBox(this);
    cb_[size_t(i)]->setObjectName(QStringLiteral("cb%1").arg(i));
    cb_[size_t(i)]->setGeometry(340 + 190 * i, 4, 180, 24);
  }
  connect(new GardeListe(cb_[0]), &GardeListe::choix, this, [this](int i) {
    souspiege(QStringLiteral("\"cb_Click\" de assid2"), [&] { cb_Click(i); });
  });
  // Changing the category leaves the player list alone, since table() takes the players from all
  // the club's categories.
  connect(new GardeListe(cb_[1]), &GardeListe::choix, this, [this](int) {
    souspiege(QStringLiteral("\"cb_Click\" de assid2"), [this] {
      perimer();
      if (!chargement_) construirevue();
    });
  });
  chks_ = new QCheckBox(QStringLiteral("Tout"), this);
  chks_->setObjectName(QStringLiteral("chks"));
  chks_->setToolTip(QStringLiteral("Bascule Catégorie active / Toutes catégories "));
  chks_->setGeometry(720, 4, 60, 24);
  connect(chks_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"chks_MouseUp\" de assid2"), [this] {
      // By the time clicked arrives the box has already changed. If the choice cannot be saved the
      // box is put back and the views stay as they were, and that setChecked does not emit clicked
      // again.
      if (!ecrireparametre4(48, chks_->isChecked() ? 1 : 0)) {
        chks_->setChecked(!chks_->isChecked());
        return;
      }
      cb_[1]->setEnabled(!chks_->isChecked());
      perimer();
      construirevue();
    });
  });
  const char* periodes[2] = {"Toutes les années", "Tous les mois "};
  for (int i = 0; i < 2; ++i) {
    cbd_[size_t(i)] = new QComboBox(this);
    cbd_[size_t(i)]->setObjectName(QStringLiteral("cbd%1").arg(i));
    cbd_[size_t(i)]->setGeometry(340 + 300 * i, 34, 110, 24);
    connect(new GardeListe(cbd_[size_t(i)]), &GardeListe::choix, this, [this] {
      if (chargement_) return;
      perimer();
      souspiege(QStringLiteral("\"cbd_Click\" de assid2"), [this] { construirevue(); });
    });
    chkt_[size_t(i)] = new QCheckBox(QString::fromUtf8(periodes[i]), this);
    chkt_[size_t(i)]->setObjectName(QStringLiteral("chkt%1").arg(i));
    chkt_[size_t(i)]->setGeometry(456 + 300 * i, 34, 160, 24);
    // Unlike chks_, these boxes are not saved on each click: fermeture writes them with the other
    // period choices.
    connect(chkt_[size_t(i)], &QCheckBox::clicked, this, [this, i] {
      cbd_[size_t(i)]->setEnabled(!chkt_[size_t(i)]->isChecked());
      perimer();
      souspiege(QStringLiteral("\"chkt_MouseUp\" de assid2"), [this] { construirevue(); });
    });
  }
  auto* cbj = new ListeDeroulante(this);
  cbj_ = cbj;
  cbj_->setObjectName(QStringLiteral("cbj"));
  cbj_->setGeometry(10, 34, 250, 24);
  // The colour flips at each tick, so a full blink takes one second. parjoueur starts the timer
  // when no player is chosen.
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { cbjfond(!cbjrouge_); });
  // Opening the list ends the blinking and restores the pale background. Closing it without a
  // choice does not start the blinking again until parjoueur next runs.
  connect(cbj, &ListeDeroulante::ouverte, this, [this] {
    minu_->stop();
    cbjfond(false);
  });
  // A new player affects view 2 alone, so perimer is not called and the two other tables remain
  // valid.
  connect(new GardeListe(cbj_), &GardeListe::choix, this, [this](int i) {
    if (chargement_) return;
    souspiege(QStringLiteral("\"cbj_Click\" de assid2"), [&] {
      voir();
      parjoueur(chks_->isChecked());
      ecrireparametre4(62, int16_t(i));
    });
  });
  lab_ = new QLabel(this);
  lab_->setObjectName(QStringLiteral("lab"));
  lab_->setToolTip(QStringLiteral("Nombre d'occurrences"));
  lab_->setGeometry(1000, 4, 90, 24);
  // No geometry is given here: the label sits at the bottom of the window and resizeEvent places
  // it.
  lbne_ = new QLabel(assiduite::seancesprises(0), this);
  lbne_->setObjectName(QStringLiteral("lbne"));
  lbne_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
  a_ = new QMenu(this);
  a_->setObjectName(QStringLiteral("a"));
  // The entries are numbered 0, 2 and 4, the separators taking the odd places. m_Click halves the
  // number to get the view.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) a_->addSeparator();
    QAction* m = a_->addAction(QString::fromUtf8(vuesassid2[i]));
    m->setObjectName(QStringLiteral("m%1").arg(2 * i));
    connect(m, &QAction::triggered, this, [this, i] {
      souspiege(QStringLiteral("\"m_Click\" de assid2"), [&] { m_Click(2 * i); });
    });
  }
  construiregrilles();
}

// Creates the three tables, one per view, then the floating summary panel and the button that
// reopens it. Views 0 and 1 share one layout.
void assid2::construiregrilles() {
  const char* entetes0[10] = {"Noms", "Total", "Présents.", "", "Absents", "", "Absents  excusés", "", "Total des absences", ""};
  for (int i = 0; i < 2; ++i) {
    auto* g = new Grille(this);
    g->setObjectName(QStringLiteral("g1_%1").arg(i));
    // Heading rows count up from -1000: titles, then Nb and %, then the totals in -998. View 2 has
    // two of them, which puts its totals in -999.
    g->setColHeaderRows(3);
    g->setMaxCols(10 + i);
    g->setMaxRows(0);
    const int d = i;  // view 1 is shifted one column by the categories
    g->SetText(1, -1000, i == 0 ? QStringLiteral("Noms") : QStringLiteral("Séances"));
    if (i == 1) g->SetText(2, -1000, QStringLiteral("Catégories"));
    for (int c = 2; c <= 10; ++c) {
      g->SetText(c + d, -1000, QString::fromUtf8(entetes0[c - 1]));
      // From column 3 on, odd numbers are counts and even ones percentages, before the shift. In
      // view 1, c = 5 gives the absences' title and "Nb" in column 6.
      if (c >= 3) g->SetText(c + d, -999, c % 2 == 1 ? QStringLiteral("Nb") : QStringLiteral("%"));
    }
    g->SetText(1, totaux0, QStringLiteral("Totaux   >>>"));
    // Blank headings, not the columns' letters.
    for (int c = 1; c <= g->MaxCols(); ++c)
      if (g->GetText(c, -1000).isEmpty()) g->SetText(c, -1000, QStringLiteral(" "));
    // The whole range is first set without decimals, then every second column is given two. The
    // reverse order would wipe the percentages' decimals.
    colonnesnombres(*g, 2 + d, 10 + d, 0);
    // Wide enough for the long headings over the counts.
    for (int c : {7, 9}) g->setColWidth(c + d, 1700);
    for (int c = 4 + d; c <= 10 + d; c += 2) colonnesnombres(*g, c, c, 2);
    g->setColWidth(1, 2600);
    g1_[size_t(i)] = g;
  }
  auto* g = new Grille(this);
  g->setObjectName(QStringLiteral("g1_2"));
  g->setColHeaderRows(2);
  g->setMaxCols(8);
  g->setMaxRows(0);
  const char* entetes2[8] = {"Séances", "Catégories", "P", "A", "E", "Tests", "Notes", "Moy."};
  for (int c = 1; c <= 8; ++c) g->SetText(c, -1000, QString::fromUtf8(entetes2[c - 1]));
  g->SetText(1, totaux2, QStringLiteral("Totaux   >>>"));
  // Columns 3 to 6 stay as text: they hold the X marks and a test count that is left blank at
  // zero.
  colonnesnombres(*g, 7, 8, 2);
  g->setColWidth(1, 2600);
  g1_[2] = g;
  for (Grille* x : g1_) {
    optionsfeuille(*x);
    activersautsdepage(*x);
    // Without tracking, Qt reports mouse moves only while a button is held, and the column
    // tooltips would not follow the pointer.
    x->setMouseTracking(true);
    connect(x, &Grille::RightClick, this, [this](int, int, int, int, int) { a_->popup(QCursor::pos()); });
    connect(x, &Grille::MouseMove, this, [this, x](int, int, double mx, double my) {
      int c = 0, r = 0;
      x->GetCellFromScreenCoord(c, r, mx, my);
      const int i = x == g1_[0] ? 0 : x == g1_[1] ? 1 : 2;
      // Indexed by view, then by column from 0 to 11, the last column of view 1. Moving a column
      // means moving its text here too.
      static const char* const bulles[3][12] = {
          {"", "", "Total des présences + absences + absences excusées", "Présences", "%  par rapport au total  (colonne n° 2)",
           "Absences", "%  par rapport au total  (colonne n° 2)", "Absences excusées",
           "%  par rapport au total  (colonne n° 2)", "", "%  par rapport au total  (colonne n° 2)", ""},
          {"", "", "", "Total des présences + absences + absences excusées", "Présences",
           "%  par rapport au total  (colonne n° 3)", "Absences", "%  par rapport au total  (colonne n° 3)",
           "Absences excusées", "%  par rapport au total  (colonne n° 3)", "Total des absences",
           "%  par rapport au total  (colonne n° 3)"},
          {"", "", "", "Présences", "Absences", "Absences excusées", "Nombre de tests effectués par le joueur",
           "Notes obtenues lors des tests", "Moyenne des notes obtenues", "", "", ""}};
      // Read again at each move, so a change of the setting takes effect at once. The file is
      // tested first, and a column outside the table gets no tooltip.
      const bool bulle = fichier(numero::para).estOuvert() && G().enrpara[4].versbooleen();
      x->setToolTip(bulle && c >= 0 && c < 12 ? QString::fromUtf8(bulles[i][c]) : QString());
    });
  }
  cache_ = new QFrame(this);
  cache_->setObjectName(QStringLiteral("cache"));
  cache_->setFrameShape(QFrame::Box);
  cache_->setAutoFillBackground(true);
  cache_->setGeometry(20, 420, 280, 190);
  boug_ = new QLabel(cache_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setGeometry(0, 0, 256, 22);
  boug_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  // Lets eventFilter see a press on this strip, which serves as the panel's title bar for
  // dragging.
  boug_->installEventFilter(this);
  bt_ = new BoutonImage(QStringLiteral("X"), cache_);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setGeometry(256, 0, 24, 22);
  // The panel and cmd_ take turns: closing one shows the other. voir relies on this, taking a
  // visible cmd_ to mean that the panel was folded.
  connect(bt_, &BoutonImage::clic, this, [this] {
    cache_->setVisible(false);
    cmd_->setVisible(true);
  });
  gr_ = new Grille(cache_);
  gr_->setObjectName(QStringLiteral("gr"));
  gr_->setGeometry(4, 26, 272, 160);
  gr_->setColHeaderRows(2);
  gr_->setMaxCols(2);
  gr_->setMaxRows(4);
  gr_->SetText(1, -999, QStringLiteral("Nb"));
  gr_->SetText(2, -999, QStringLiteral("%"));
  // One heading over both columns, blank until a player is chosen.
  gr_->SetText(1, -1000, QStringLiteral(" "));
  gr_->SetText(2, -1000, QStringLiteral(" "));
  gr_->AddCellSpan(1, -1000, 2, 1);
  const char* lignes[4] = {"Présences", "Absences", "Excusés", "Total"};
  for (int r = 1; r <= 4; ++r) gr_->SetText(0, r, QString::fromUtf8(lignes[r - 1]));
  gr_->setColWidth(0, 1300);
  colonnesnombres(*gr_, 1, 1, 0);
  colonnesnombres(*gr_, 2, 2, 2);
  cmd_ = new BoutonImage(QStringLiteral("Stats"), this);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setFrameShape(QFrame::Panel);
  cmd_->setAlignment(Qt::AlignCenter);
  cmd_->setGeometry(20, 620, 80, 26);
  connect(cmd_, &BoutonImage::clic, this, [this] {
    cache_->setVisible(!cache_->isVisible());
    cmd_->setVisible(!cache_->isVisible());
  });
  // With both hidden, the first voir in view 2 finds cmd_ hidden and therefore opens the panel.
  cache_->setVisible(false);
  cmd_->setVisible(false);
}

// When the parameters file is closed the function passed in is not called, so the caller keeps its
// initial values.
void assid2::lireparametre4(const std::function<void(const ParaRec&)>& lecture) {
  if (!fichier(numero::para).estOuvert()) return;
  lecture(enregistrementparametres(4));
}

// A closed parameters file counts as success: the window still works, it just does not remember
// the choice.
bool assid2::ecrireparametre4(int element, int16_t valeur) {
  if (!fichier(numero::para).estOuvert()) return true;
  return modifierparametres(4, [element, valeur](ParaRec& r4) { r4[element] = Valeur::entier(valeur); });
}

void assid2::remplclub() {
  cb_[0]->clear();
  cb_[0]->addItems(seance::clubs(dossiertests_));
  // Qt selects the first item when an empty list is filled. This undoes it, so that no club is
  // chosen until the user or the constructor picks one.
  cb_[0]->setCurrentIndex(-1);
}

// Reads dossierclub_, which must already point to the club chosen.
void assid2::remplcat() {
  cb_[1]->clear();
  cb_[1]->addItems(seance::categories(dossierclub_));
}

// Also called by the constructor, hence the selection by code. The club's folder must be set first
// because remplcat and table both read from it.
void assid2::cb_Click(int index) {
  cb_[0]->setCurrentIndex(index);
  dossierclub_ = seance::dossierclub(dossiertests_, cb_[0]->currentText());
  remplcat();
  cb_[1]->setCurrentIndex(cb_[1]->count() > 0 ? 0 : -1);
  perimer();
  table();
  if (!chargement_) construirevue();
  voir();
}

// Lists the players over all the club's categories, whatever category is selected. No player stays
// selected, so view 2 asks for one again after a change of club.
void assid2::table() {
  cbj_->clear();
  cbj_->addItems(assiduite::joueurs(parcoursseances::lire(dossierclub_, seance::categories(dossierclub_))));
  cbj_->setCurrentIndex(-1);
}

// Gathers the sessions that the lists allow, for the three views alike. Without a club the result
// is empty. With tout the categories come from the items of cb_[1], whatever its current choice.
QVector<parcoursseances::Seance> assid2::selection(int tout) const {
  if (cb_[0]->currentIndex() < 0) return {};
  QStringList categories;
  if (tout) {
    for (int i = 0; i < cb_[1]->count(); ++i) categories << cb_[1]->itemText(i);
  } else if (cb_[1]->currentIndex() >= 0) {
    categories << cb_[1]->currentText();
  }
  // An empty optional means no limit on the year. It is used when the box is ticked or when
  // nothing is selected.
  const std::optional<int> annee =
      chkt_[0]->isChecked() || cbd_[0]->currentIndex() < 0 ? std::nullopt : std::optional<int>(cbd_[0]->currentText().trimmed().toInt());
  // The month comes from the position, not from its displayed name: position 8 gives month 9.
  const std::optional<int> mois =
      chkt_[1]->isChecked() || cbd_[1]->currentIndex() < 0 ? std::nullopt : std::optional<int>(cbd_[1]->currentIndex() + 1);
  QVector<parcoursseances::Seance> r;
  // The period is judged from the session's name, against both limits at once.
  for (const parcoursseances::Seance& s : parcoursseances::lire(dossierclub_, categories))
    if (parcoursseances::retenue(s.nom, annee, mois)) r << s;
  return r;
}

// Marks the three views out of date without rebuilding any. The caller rebuilds the current one,
// and m_Click rebuilds another when it is next shown.
void assid2::perimer() { vuesajour_.fill(false); }

void assid2::construirevue() {
  const int tout = chks_->isChecked() ? 1 : 0;
  if (vuecourante_ == 0) tabj(tout);
  else if (vuecourante_ == 1) parseance(tout);
  else parjoueur(tout);
}

// Fills view 0, one row per player. Rows count from 1 and the vector from 0, hence the r - 1.
void assid2::tabj(int tout) {
  vuesajour_[0] = true;
  if (attente* a = afficherattente()) a->ecrire(QString());
  struct Fin {  // the wait window goes however the reading ends
    ~Fin() { fermerattente(); }
  } fin;
  const QVector<parcoursseances::Seance> s = selection(tout);
  nbseances_ = int(s.size());
  const QVector<assiduite::Compte> j = assiduite::parjoueurs(s);
  Grille& g = *g1_[0];
  g.setReDraw(false);
  // A percentage column hidden through the grid's configuration comes back with the view.
  for (int c : {4, 6, 8, 10}) {
    g.setCol(c);
    g.setColHidden(false);
  }
  g.setMaxRows(int(j.size()));
  for (int r = 1; r <= j.size(); ++r) {
    g.SetText(1, r, j[r - 1].nom);
    lignecomptes(g, r, 2, j[r - 1]);
    g.setRowHeight(r, 350);
  }
  lignetotaux(g, 2, assiduite::totaux(j));
  centrag(0);
  g.setReDraw(true);
  hautG(0);
  lab_->setText(QString::number(j.size()));
  lbne_->setText(assiduite::seancesprises(nbseances_));
}

// Fills view 1, one row per session. Its counts start at column 3, after the category.
void assid2::parseance(int tout) {
  vuesajour_[1] = true;
  const QVector<parcoursseances::Seance> s = selection(tout);
  nbseances_ = int(s.size());
  const QVector<assiduite::Compte> c = assiduite::parseances(s);
  Grille& g = *g1_[1];
  g.setReDraw(false);
  g.setCol(2);
  g.setRow(-1);
  // With a single category the column would repeat the same word, so it shows only when all are
  // counted.
  g.setColHidden(!tout);
  g.setMaxRows(int(c.size()));
  for (int r = 1; r <= c.size(); ++r) {
    g.SetText(1, r, c[r - 1].nom);
    g.SetText(2, r, tout ? c[r - 1].categorie : QString());
    lignecomptes(g, r, 3, c[r - 1]);
    g.setRowHeight(r, g.MaxTextRowHeight(r) + 150);
  }
  g.SetText(3, totaux0, QString());
  lignetotaux(g, 3, assiduite::totaux(c));
  hautG(1);
  centrag(1);
  g.setReDraw(true);
  lab_->setText(QString::number(c.size()));
  lbne_->setText(assiduite::seancesprises(nbseances_));
}

// Keeps the colour in cbjrouge_ so that the timer knows which one comes next.
void assid2::cbjfond(bool rouge) {
  cbjrouge_ = rouge;
  cbj_->setStyleSheet(rouge ? QStringLiteral("QComboBox { background: rgb(255,0,0); }")
                            : QStringLiteral("QComboBox { background: rgb(255,255,192); }"));
}

// Fills view 2 for the player chosen in cbj_, then the summary panel. Without a player it leaves
// three blank rows, starts the blinking and stops there.
void assid2::parjoueur(int tout) {
  vuesajour_[2] = true;
  Grille& g = *g1_[2];
  g.setReDraw(false);
  // The rows are dropped before refilling: the loop below writes the notes and the average only
  // when there is something to show, so it counts on blank cells.
  g.setMaxRows(0);
  nbseances_ = 0;
  if (cbj_->currentIndex() < 0) minu_->start();
  else minu_->stop();
  cbjfond(false);
  if (cbj_->currentIndex() < 0) {
    g.setMaxRows(3);
    g.setReDraw(true);
    return;
  }
  const QVector<parcoursseances::Seance> s = selection(tout);
  nbseances_ = int(s.size());
  const QVector<assiduite::Ligne> l = assiduite::parjoueur(s, cbj_->currentText());
  g.setCol(2);
  g.setRow(-1);
  g.setColHidden(!tout);
  g.setMaxRows(int(l.size()));
  int codes[3] = {0, 0, 0}, tests = 0;
  double notes = 0;
  for (int r = 1; r <= l.size(); ++r) {
    const assiduite::Ligne& x = l[r - 1];
    g.SetText(1, r, x.seance);
    g.SetText(2, r, x.categorie);
    // Any other code gives -1: the row has no X and is not counted among the three, but its tests
    // and notes still enter the totals.
    const int k = x.code == QLatin1String("P") ? 0 : x.code == QLatin1String("A") ? 1 : x.code == QLatin1String("E") ? 2 : -1;
    for (int c = 0; c < 3; ++c) g.SetText(3 + c, r, c == k ? QStringLiteral("X") : QString());
    if (k >= 0) ++codes[k];
    g.SetText(6, r, x.tests > 0 ? QString::number(x.tests) : QString());
    if (x.notes > 0) g.SetText(7, r, x.notes);
    if (x.tests > 0) g.SetText(8, r, x.notes / x.tests);
    tests += x.tests;
    notes += x.notes;
    g.setRowHeight(r, 400);
  }
  for (int c = 0; c < 3; ++c) g.SetText(3 + c, totaux2, QString::number(codes[c]));
  g.SetText(6, totaux2, QString::number(tests));
  g.SetText(7, totaux2, QLocale().toString(notes, 'f', 2));
  // The overall average is the sum of notes over the number of tests, not the mean of the rows'
  // averages. Notes of 30 for 2 tests and 10 for 1 give 40 / 3 = 13.33, not 12.50.
  g.SetText(8, totaux2, tests > 0 ? QLocale().toString(notes / tests, 'f', 2) : QString());
  hautG(2);
  centrag(2);
  g.setReDraw(true);
  lbne_->setText(assiduite::seancesprises(nbseances_));
  lab_->setText(QString::number(l.size()));
  stats();
}

// Must follow the writing of view 2's totals row, as the three counts are read back from its
// cells.
void assid2::stats() {
  boug_->setText(cbj_->currentText());
  gr_->SetText(1, -1000, QStringLiteral("% sur ") + QString::number(nbseances_) + QStringLiteral(" séances"));
  Grille& g = *g1_[2];
  int nb[3];
  int total = 0;
  // Each count is stored and added in one expression. Counts of 6, 2 and 2 give a total of 10,
  // then 60, 20 and 20 %.
  for (int c = 0; c < 3; ++c) total += nb[c] = g.GetText(3 + c, totaux2).toInt();
  for (int r = 1; r <= 3; ++r) {
    gr_->SetText(1, r, double(nb[r - 1]));
    gr_->SetText(2, r, total > 0 ? nb[r - 1] * 100.0 / total : 0.0);
  }
  gr_->SetText(1, 4, double(total));
  gr_->SetText(2, 4, total > 0 ? 100.0 : 0.0);
}

// Sets what is visible and the title, without reading any session. It can therefore be called
// before or after a view is built.
void assid2::voir() {
  const bool joueur = vuecourante_ == 2;
  cbj_->setVisible(joueur);
  // A panel folded in view 2 stays folded while that view is on. Leaving the view hides cmd_, so
  // the panel is open again on return.
  cache_->setVisible(joueur && !cmd_->isVisible());
  if (!joueur) cmd_->setVisible(false);
  for (int i = 0; i < 3; ++i) g1_[size_t(i)]->setVisible(i == vuecourante_);
  setWindowTitle(QStringLiteral("Assiduité aux entraînements,  ") + QString::fromUtf8(vuesassid2[vuecourante_]));
}

void assid2::m_Click(int index) {
  // Saved before anything changes: if the writing fails, the current view stays.
  if (!ecrireparametre4(49, int16_t(index / 2))) return;
  vuecourante_ = index / 2;
  if (!vuesajour_[size_t(vuecourante_)]) construirevue();
  voir();
  // A view that was still up to date is not rebuilt, so its row count has to be put back here.
  lab_->setText(QString::number(g1_[size_t(vuecourante_)]->MaxRows()));
}

bool assid2::donnees() {
  // Having rows is not enough in view 2: without a player it holds three blank ones, hence the
  // test on cbj_.
  const bool vide = g1_[size_t(vuecourante_)]->MaxRows() < 1 || cb_[0]->currentIndex() < 0 ||
                    (vuecourante_ == 2 && cbj_->currentIndex() < 0);
  if (vide)
    ui::msgbox(QStringLiteral("Le tableau n'a pas de données ou aucune sélection n'a été effectuée dans les listes "
                              "déroulantes."),
               ui::style::Critique, QStringLiteral("Tests"));
  return !vide;
}

void assid2::bar_ButtonClick(int bouton) {
  Grille& g = *g1_[size_t(vuecourante_)];
  // Reset, the choice of view and the help work on an empty table. The other buttons need data,
  // and donnees tells the user when there is none.
  if (bouton != 1 && bouton != 9 && bouton != 15 && !donnees()) return;
  switch (bouton) {
    case 1:
      // Column -1 addresses the whole row. Rows hidden by the filter are shown again before the
      // table is refilled.
      for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setRow(r);
        g.setCol(-1);
        g.setRowHidden(false);
      }
      perimer();
      construirevue();
      break;
    case 2: {
      imprimergrille(&g, {.titre = vuecourante_ == 0   ? QStringLiteral("Tests par joueurs")
                                   : vuecourante_ == 1 ? QStringLiteral("Tests par séances")
                                                       : QStringLiteral("Séries des tests de ") + cbj_->currentText(),
                          .champ = chks_->isChecked() ? QStringLiteral("Toutes catégories") : cb_[1]->currentText()});
      break;
    }
    case 4: trigrille(g, 2); break;
    case 5: basculergrille(g); break;
    case 7: {
      // The text of the active cell is what the rows are filtered on. The rows left visible are
      // then counted for lab_, since MaxRows includes the hidden ones.
      QString texte = g.GetText(g.ActiveCol(), g.ActiveRow());
      filtrerlignes(g, texte, 0);
      int visibles = 0;
      for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setRow(r);
        g.setCol(-1);
        if (!g.RowHidden()) ++visibles;
      }
      lab_->setText(QString::number(visibles));
      break;
    }
    // The menu opens at the mouse's horizontal position but at a fixed height, 400 twips below the
    // window's top. The subtraction turns the global x into a local one, which mapToGlobal turns
    // back.
    case 9: a_->popup(mapToGlobal(QPoint(QCursor::pos().x() - mapToGlobal(QPoint()).x(), int(enpixels(400))))); break;
    case 11:
      g.setFocus();
      configurergrille(&g, false);
      break;
    case 13:
      if (vuecourante_ != 2) {
        graphiq1();
        break;
      }
      // Only a warning: the chart is drawn afterwards with all the rows. Selecting a block avoids
      // the message.
      if (!g.IsBlockSelected() && g.MaxRows() > 40)
        ui::msgbox(QStringLiteral("Vous avez beaucoup de données dans ce tableau.\r\n\r\nVous devriez plutot sélectionner "
                                  "avec la souris une portion du tableau (40 lignes maximum)\r\n\r\nVoir l'aide fournie"),
                   ui::style::OK | ui::style::Exclamation | ui::style::BoutonAide, QStringLiteral("Tests"),
                   G().fichieraide, 108);
      graphiq2();
      break;
    case 15: afficheraide(138); break;
    default: break;
  }
}

void assid2::hautG(int i) { ajusterlignes(*g1_[size_t(i)], int(double(entwips(height()))), 600, 0); }

// Centres a table on its visible columns, in twips. In a window 16500 wide, columns of 9000 give a
// width of 9300 and a left edge at 3600. Wider tables stop at 16200, with 150 on each side.
void assid2::centrag(int i) {
  Grille& g = *g1_[size_t(i)];
  const double largeur = double(entwips(width()));
  double total = largeurvisible(g);
  total = std::min(total + 300, largeur - 300);
  const int haut = 64;
  g.setTop(double(entwips(haut)));
  // View 2 keeps 240 pixels free below for the summary panel. In a window 720 high the table ends
  // at 480 and the panel, 190 high, starts at 496. The height never goes under 120.
  g.setHeight(double(entwips(std::max(120, height() - haut - (i == 2 ? 240 : 40)))));
  g.setWidth(total);
  g.setLeft(std::max(0.0, (largeur - total) / 2));
}

void assid2::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  // Hidden tables are placed as well, because m_Click can show one without rebuilding it.
  for (int i = 0; i < 3; ++i) centrag(i);
  lbne_->setGeometry(10, height() - 24, 400, 20);
  // The horizontal position the user dragged the panel to is kept. Its height in the window is
  // recomputed, never above 70 so that it stays clear of the lists.
  cache_->move(cache_->x(), std::max(70, height() - cache_->height() - 34));
}

// Escape acts as the reset button and goes no further.
void assid2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    souspiege(QStringLiteral("\"Form_KeyDown\" de assid2"), [this] { bar_ButtonClick(1); });
    return;
  }
  FenetreGrille<FenetreWidget>::keyPressEvent(e);
}

void assid2::mousePressEvent(QMouseEvent* e) {
  // The comparison is exact: Shift or Ctrl alone still opens the menu, and the two together pass
  // the click to the base class.
  if (e->button() == Qt::RightButton && e->modifiers() != (Qt::ShiftModifier | Qt::ControlModifier)) {
    a_->popup(e->globalPosition().toPoint());
    return;
  }
  FenetreGrille<FenetreWidget>::mousePressEvent(e);
}

bool assid2::eventFilter(QObject* o, QEvent* e) {
  if (o == boug_ && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(cache_, boug_);
    return true;
  }
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}

// Saves in one write the choices not saved as they are made: the period, the club and the
// category. The view, the "Tout" box and the player were written when they changed.
void assid2::fermeture() {
  souspiege(QStringLiteral("\"Form_Unload\" de assid2"), [this] {
    if (!fichier(numero::para).estOuvert()) return;
    modifierparametres(4, [this](ParaRec& r4) {
      // These element numbers must match those read in the constructor. The lists are saved as
      // positions, -1 meaning no selection.
      r4[37] = Valeur::entier(chkt_[0]->isChecked() ? 1 : 0);
      r4[38] = Valeur::entier(chkt_[1]->isChecked() ? 1 : 0);
      r4[39] = Valeur::entier(int16_t(cbd_[0]->currentIndex()));
      r4[40] = Valeur::entier(int16_t(cbd_[1]->currentIndex()));
      r4[41] = Valeur::entier(int16_t(cb_[0]->currentIndex()));
      r4[47] = Valeur::entier(int16_t(cb_[1]->currentIndex()));
    });
  });
}
