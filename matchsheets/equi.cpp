/*
 * Builds the match sheet window and loads what it needs to start: the menu, the team list, the day
 * scroll bar and the five grids. The constructor creates the widgets first and calls charger last,
 * since charger fills the team list and two cells of the match data grid. User actions reach their
 * handlers through souspiege, each under its own label. Edits in the grids raise feuillemodifiee_
 * unless affichage_ is set, and closing goes through proposersauver before the window gives way.
 */
#include "matchsheets/equi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "socle/chemins.h"
#include "core/classemrec.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/piege.h"
#include "core/textes.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/gardeliste.h"

namespace {

using contenufeuille::titulaires, contenufeuille::changements, contenufeuille::avertissements, contenufeuille::remplacants, contenufeuille::donnees, contenufeuille::lignes, contenufeuille::colonnes, contenufeuille::libelledonnees, contenufeuille::afficher, contenufeuille::Regles;

const QString libellechargementequi = QStringLiteral("Form_Load de Equi");

// Converts at 15 twips to the pixel, dropping the fraction: 6830 twips give 455 pixels.
int pxequi(double twips) { return int(twips / 15.0); }

// Each element is followed by a tab, the last one included, which is the form handed to
// setTypeComboBoxList. The sources are UTF-8, hence fromUtf8 for the accents.
QString listeequi(std::initializer_list<const char*> elements) {
  QString t;
  for (const char* e : elements) t += QString::fromUtf8(e) + QLatin1Char('\t');
  return t;
}

// Column 6 of the change lines explains either a red card or an injury, so this list holds eight
// offences and then four injuries. The yellow card list below repeats the eight offences; a new
// one has to be added to both to be offered in both.
const QString motifsequi = listeequi({"Tacle dangereux", "Brutalité", "Insultes", "Geste anti-sportif", "Bagarre",
                                      "Main volontaire", "Anti-jeu flagrant", "Coup de tête", "Traumatisme",
                                      "Fracture", "Entorse", "Déchirure"});
const QString motifsjaunesequi = listeequi({"Tacle dangereux", "Brutalité", "Insultes", "Geste anti-sportif",
                                            "Bagarre", "Main volontaire", "Anti-jeu flagrant", "Coup de tête"});
const QString terrainsequi = listeequi({"Bon", "Moyen", "Lourd", "Dur", "Glissant", "Gelé", "Détrempé"});
const QString meteoequi = listeequi({"Excellentes", "Très bonnes", "Bonnes", "Moyennes", "Médiocres", "Mauvaises",
                                     "Exécrables"});

// One cell as an editable drop-down list.
void listecelluleequi(Grille& g, int col, int row, const QString& elements) {
  // The type calls name no cell: they apply to the one designated by setCol and setRow, which
  // therefore come first. The grid's current cell stays there afterwards.
  g.setCol(col);
  g.setRow(row);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxEditable(true);
  g.setTypeComboBoxList(elements);
}

// The cells of the match data grid that hold a value; the others are labels.
bool valeurdonneesequi(int row, int col) {
  // Values normally sit in column 2, beside their label. Rows 6 and 7 have theirs in column 3, and
  // rows 1, 2, 3 and 9 carry a second value in column 4.
  if (col == 2) return row != 6 && row != 7;
  if (col == 3) return row == 6 || row == 7;
  if (col == 4) return row <= 3 || row == 9;
  return false;
}

}  // namespace

equi::equi(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("equi"), parent) {
  construiremenu();
  lcl_ = new QComboBox(this);
  lcl_->setObjectName(QStringLiteral("lcl"));
  gardelcl_ = new GardeListe(lcl_);
  lcl_->setGeometry(8, 30, 220, 24);
  lcb_ = new BarreNavigation(Qt::Horizontal, this);
  lcb_->setObjectName(QStringLiteral("lcb"));
  lcb_->setGeometry(236, 32, 220, 20);
  lcb_->setTracking(false);  // the day changes when the scrolling ends
  lblj_ = new QLabel(this);
  lblj_->setObjectName(QStringLiteral("lblj"));
  lblj_->setToolTip(QStringLiteral("N° de la Journée "));
  lblj_->setGeometry(464, 30, 40, 24);
  lblj_->setAlignment(Qt::AlignCenter);
  QFont f = lblj_->font();
  f.setBold(true);
  lblj_->setFont(f);
  stbar_ = new QLabel(this);
  stbar_->setObjectName(QStringLiteral("stbar"));
  stbar_->setFrameShape(QFrame::StyledPanel);
  construiregrilles();
  construirecadre();
  construireedition();
  construireabsences();
  // ---- the search panel and the five menus
  construirerecherches();
  construiremenus();
  // ----
  zonetexture(this, 51, 1);
  zonetexture(cadabs_, 53);
  connect(gardelcl_, &GardeListe::choix, this,
          [this](int i) { souspiege(QStringLiteral("lcl_Click de Equi"), [&] { lcl_Click(i, false); }); });
  // With tracking off, the bar's value waits for the end of a drag, but sliderMoved still reports
  // each position, so the label can show the day under the handle without loading it.
  connect(lcb_, &QScrollBar::sliderMoved, this, [this](int v) { lblj_->setText(QString::number(v)); });
  connect(lcb_, &BarreNavigation::changement, this,
          [this](int v) { souspiege(QStringLiteral("lcb_Change de Equi"), [&] { lcb_Change(v); }); });
  // Wide enough for the starters' grid with the longest date-and-time heading,
  // and within a 1024-pixel screen.
  resize(1000, 700);
  // Placed after resize because it depends on the window's size: with a height of 700 its top is
  // at 678.
  stbar_->setGeometry(0, height() - 22, width(), 22);
  dispositiondorigine();
  charger();
}

equi::~equi() = default;

void equi::construiremenu() {
  barre_ = barremenus(this);
  a0_ = barre_->addMenu(QStringLiteral("&Edition"));
  const struct {
    int index;
    const char* texte;
    QKeyCombination touche;
  } elements[] = {{0, "&Enregistrer", Qt::CTRL | Qt::Key_S},
                  {2, "&Annuler", Qt::CTRL | Qt::Key_Z},
                  {4, "&Imprimer   (Feuille de match)", Qt::CTRL | Qt::Key_P},
                  {6, "&Effacer la journée", QKeyCombination()},
                  {8, "Réinitialiser (effacer) toutes les journées", QKeyCombination()},
                  {10, "&Quitter", Qt::CTRL | Qt::Key_Q}};
  for (const auto& e : elements) {
    // Actions take the even places of m_ and the separator before each takes the odd one, filling
    // 0 to 10 without a gap. m_Click thus receives even numbers only from this menu.
    if (e.index > 0) m_[size_t(e.index - 1)] = a0_->addSeparator();
    QAction* a = a0_->addAction(QString::fromUtf8(e.texte));
    if (e.touche != QKeyCombination()) a->setShortcut(QKeySequence(e.touche));
    a->setShortcutContext(Qt::WindowShortcut);
    // The slot outlives the local elements array, so it captures a copy of the index rather than
    // e.
    const int index = e.index;
    connect(a, &QAction::triggered, this,
            [this, index] { souspiege(QStringLiteral("m_Click de Equi"), [this, index] { m_Click(index); }); });
    m_[size_t(e.index)] = a;
  }
}

void equi::largeurtitulaires() {
  Grille& g0 = *ge_[titulaires];
  const QHeaderView* h = g0.vue()->horizontalHeader();
  // The hint is in pixels while column widths are in twips, hence the factor 15. A hint of 80
  // pixels asks for 1200 twips and widens an 800 column; a smaller need leaves the width alone, so
  // the column never shrinks here.
  const double besoin = h->sectionSizeHint(h->logicalIndex(0)) * 15.0;
  if (g0.ColWidth(1) < besoin) g0.setColWidth(1, besoin);
}

void equi::construiregrilles() {
  // Positions and heights are in pixels, column widths in twips. Each plan needs one width per
  // column of its grid, and one heading per column unless it has none, because the loop indexes
  // both by column.
  const struct {
    int x, y, hauteur;
    std::vector<double> largeurs;
    std::vector<const char*> entetes;
  } plans[5] = {
      {512, 60, 290, {800, 2300, 500}, {"Titulaires", "Noms", "Note"}},
      {8, 60, 290, {1700, 650, 380, 1700, 450, 1950}, {"Sorties", "Motif", "Mn", "Entrées", "Note", "Motif de la sortie"}},
      {8, 356, 250, {1600, 380, 1850}, {"Cartons jaunes", "Mn", "Motif du carton Jaune"}},
      {316, 356, 200, {450, 2050}, {" ", "Remplaçants"}},
      {512, 356, 200, {2350, 1500, 1250, 700}, {}},
  };
  for (int i = 0; i < 5; ++i) {
    Grille* g = new Grille(this);
    g->setObjectName(QStringLiteral("ge%1").arg(i));
    g->setMaxCols(colonnes[size_t(i)]);
    g->setMaxRows(lignes[size_t(i)]);
    double largeur = 0;
    for (int c = 1; c <= colonnes[size_t(i)]; ++c) {
      g->setColWidth(c, plans[i].largeurs[size_t(c - 1)]);
      largeur += plans[i].largeurs[size_t(c - 1)];
      if (!plans[i].entetes.empty()) g->SetText(c, 0, QString::fromUtf8(plans[i].entetes[size_t(c - 1)]));
    }
    g->setRowHeadersShow(i == changements || i == avertissements);
    g->setColHeadersShow(i != donnees);
    // The grids that show all their rows take no scroll bar.
    const bool defile = i == changements || i == avertissements;
    g->setScrollBars(defile ? 2 : 0);
    const int entete = g->RowHeadersShow() ? 28 : 0;
    // The width allows for the row headings and the scroll bar. The change lines take 455 + 28 +
    // 18 = 501 pixels and end at 509, just short of the starters' grid at 512, so widening a
    // column there means moving its neighbour.
    g->setGeometry(plans[i].x, plans[i].y, pxequi(largeur) + entete + (defile ? 18 : 2), plans[i].hauteur);
    // Code that fills the grids for display has to set affichage_ first, or its own writing counts
    // as an edit. Texts written during construction do not matter, since charger lowers the flag
    // again at its end.
    connect(g, &Grille::Change, this, [this](int, int) {
      if (!affichage_) feuillemodifiee_ = true;
    });
    ge_[size_t(i)] = g;
  }
  {
    Grille& g0 = *ge_[titulaires];
    g0.setCol(1);
    g0.setRow(0);
    // The heading turns bold before largeurtitulaires measures it, as bold text needs more room.
    g0.setFontBold(true);
    largeurtitulaires();
  }
  Grille& g1 = *ge_[changements];
  for (int r = 1; r <= lignes[changements]; ++r) {
    // Both choices begin with the words editionfeuille::codesortie recognises, CART and BLES in
    // any case; a choice worded otherwise would convert to an empty code.
    listecelluleequi(g1, 2, r, listeequi({"Carton Rouge", "Blessure"}));
    listecelluleequi(g1, 6, r, motifsequi);
  }
  for (int r = 1; r <= lignes[avertissements]; ++r) listecelluleequi(*ge_[avertissements], 3, r, motifsjaunesequi);
  Grille& g4 = *ge_[donnees];
  for (int r = 1; r <= lignes[donnees]; ++r)
    for (int c = 1; c <= colonnes[donnees]; ++c) {
      g4.SetText(c, r, libelledonnees(r, c));
      g4.setCol(c);
      g4.setRow(r);
      // valeurdonneesequi decides both the lock and the tint, so a cell that becomes a value or a
      // label is changed there alone.
      g4.setLock(!valeurdonneesequi(r, c));
      if (!valeurdonneesequi(r, c)) g4.setBackColor(0xE6F0F0);
    }
  listecelluleequi(g4, 3, 6, terrainsequi);
  listecelluleequi(g4, 3, 7, meteoequi);
  // The coach's and the ground's names read whole over the two cells beside them, which hold nothing.
  for (int r : {8, 10}) g4.AddCellSpan(2, r, 3, 1);
  g4.setProtect(true);
}

void equi::charger() {
  Globales& g = G();
  deveniractive();
  // Done before the lists are touched, so that what closing restores is the context found on
  // opening.
  retenirequipe();
  legen();
  lcl_->clear();
  const auto equipes = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1, g.nbequipes);
  // If the teams cannot be read the list stays empty. A team without its EQUIP file is left out,
  // so a position in lcl_ is not a team number: with files for teams 1 and 3 only, position 1 is
  // team 3.
  if (equipes)
    for (int i = 1; i <= int(equipes->size()); ++i)
      if (QFileInfo(cheminCourant(nomFichierNumerote("EQUIP", i))).isFile())
        lcl_->addItem(formatnompropre(nettoyerchaine((*equipes)[i - 1].nomequipe)));
  // Qt makes the first item added to an empty combo box current; this removes that selection.
  lcl_->setCurrentIndex(-1);
  souspiege(libellechargementequi, [&] {
    Grille& g4 = *ge_[donnees];
    listecelluleequi(g4, 2, 3, operationsfeuille::listearbitres());
    listecelluleequi(g4, 2, 10, operationsfeuille::listestades());
  });
  // The name case option, the screen and point options, the search lists
  // come with the options and searches panels.
  feuillemodifiee_ = false;
}

// Closing gives back the team and the day the sheet was opened on, with their files.
void equi::retenirequipe() {
  retenircontexte(contexte::nomequipe | contexte::journee | contexte::fichierjournee | contexte::equipe);
}

void equi::activation() {
  souspiege(QStringLiteral("Form_Activate de Equi"), [this] { activer(); });
}

// The search panel, when it shows, closes alone and keeps the window open.
// So does a text refused in a cell's editor.
// So does a sheet whose save was asked for and failed.
bool equi::fermetureacceptee() {
  // The panel comes first, so a request that merely closes it does not raise the question of
  // saving.
  if (fermerrecherches()) return false;
  return fermeturesouspiege(QStringLiteral("Form_QueryUnload de Equi"), [this] { return proposersauver(); });
}

void equi::fermeture() {
  // The picker it opened lists this sheet's team: it goes with the sheet.
  fenetres::decharger(QStringLiteral("listj"));
}
