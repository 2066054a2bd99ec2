/*
 * Shows the championship's matches in one grid, a row per match, and refills it when a choice in
 * the two lists or the exclusion box changes. The constructor builds the toolbar, the lists and
 * the grid, then charger fills the lists, restores the layout and calls inscr for the first time;
 * charge_ rises last and holds the handlers back until then. inscr reads the day files, keeps the
 * matches that pass both tests and packs them from row 1. The filter and hiding buttons work on
 * the rows already there, so the next inscr shows hidden rows and columns again.
 */
#include "championshipstats/chapmtotal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>
#include <algorithm>

#include "championshipstats/communs.h"
#include "championshipstats/totalite.h"
#include "core/attente.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellechapmtotal = QStringLiteral("\"Totalité du championnat\" de chapmtotal.");
const QString dispositionchapmtotal = QStringLiteral("Chtotal.V07");
const QString totalitechapmtotal = QStringLiteral("TOTALITE");
constexpr uint32_t fondequipeschapmtotal = 0xEAFFFF;  // RGB(255, 255, 234)
// The headings, the widths and the cells returned by totalite::cellules are all indexed with c - 1
// up to this count, so they must grow or shrink together.
constexpr int colonneschapmtotal = 11;

// Buttons 12 and 13 each say what they do (the tips of the design were the other way round).
const BoutonBarre boutonschapmtotal[] = {{1, QStyle::SP_DialogSaveButton, "Enregistrer"},
                                         {2, QStyle::SP_DialogCancelButton, "Annuler"},
                                         {3, QStyle::SP_DialogResetButton, "Afficher le tableau par défaut"},
                                         {5, QStyle::SP_FileIcon, "Impimer"},
                                         {7, QStyle::SP_ArrowDown, "Tri sur le en-têtes de colonnes"},
                                         {8, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
                                         {10, QStyle::SP_FileDialogContentsView, "Filtre"},
                                         {12, QStyle::SP_TitleBarMinButton, "Masque la colonne sélectionnée"},
                                         {13, QStyle::SP_TitleBarShadeButton, "Masquer les lignes vierges "},
                                         {15, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                         {17, QStyle::SP_MessageBoxQuestion, "Aide"}};

const std::array<const char*, colonneschapmtotal> entetechapmtotal{
    "J",    "Date de la journée", "Equipes à domicile", "BP", "BC", "Equipes à l'extérieur", "Date du match",
    "Heure du match", "Etat du match", "Lieu du match", "Arbitres"};
const std::array<double, colonneschapmtotal> largeurschapmtotal{400, 1850, 2400, 450, 450, 2400,
                                                                1400, 1550, 1450, 2000, 2200};

// The grid is placed in twips, 15 to a pixel: 36 pixels become 540.
double twipschapmtotal(int pixels) { return pixels * 15.0; }

}  // namespace

chapmtotal::chapmtotal() : FenetreGrille<FenetreWidget>(QStringLiteral("chapmtotal")) {
  setWindowTitle(QStringLiteral("Totalité du championnat"));
  setWindowFlags(Qt::Window);
  zonetexture(this, 202, 1);
  resize(1100, 680);
  construire();
  grille(Disposition{g1_, [] { return dispositionchapmtotal; }, -1, -1, true});
  deveniractive();
  souspiege(libellechapmtotal, [this] { charger(); });
  // Raised only after charger: the list rows it sets cannot start inscr through the handlers, and
  // the single call at its end does the work.
  charge_ = true;
}

void chapmtotal::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonschapmtotal, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();
  const int x = barre_->width() + 16;
  cbe_ = new QComboBox(this);
  cbe_->setObjectName(QStringLiteral("cbe"));
  cbe_->setGeometry(x, 4, 200, 26);
  connect(new GardeListe(cbe_), &GardeListe::choix, this, [this] {
    if (charge_) souspiege(libellechapmtotal, [this] { inscr(); });
  });
  cbc_ = new QComboBox(this);
  cbc_->setObjectName(QStringLiteral("cbc"));
  cbc_->setGeometry(x + 210, 4, 150, 26);
  cbc_->addItems({totalitechapmtotal, QStringLiteral("VD (ou DE)"), QStringLiteral("VE (ou DD)"),
                  QStringLiteral("Matchs Nuls")});
  connect(new GardeListe(cbc_), &GardeListe::choix, this, [this] {
    if (!charge_) return;
    souspiege(libellechapmtotal, [this] {
      // Row 0 is TOTALITE, where there is no kind of result to exclude. The box is greyed but
      // keeps its tick, which inscr still passes to totalite::modeselection.
      chk_->setEnabled(cbc_->currentIndex() > 0);
      inscr();
    });
  });
  chk_ = new QCheckBox(QStringLiteral("<< Exclure"), this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setToolTip(QStringLiteral("Exclusion  (Voir aide) "));
  chk_->setGeometry(x + 370, 6, 110, 22);
  chk_->setEnabled(false);
  connect(chk_, &QCheckBox::clicked, this, [this] {
    if (charge_) souspiege(libellechapmtotal, [this] { inscr(); });
  });
  construiregrille();
}

void chapmtotal::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(colonneschapmtotal);
  g1_->setMaxRows(1);
  for (int c = 1; c <= colonneschapmtotal; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetechapmtotal[size_t(c - 1)]));
    g1_->setColWidth(c, largeurschapmtotal[size_t(c - 1)]);
  }
  // Column -1 with row -1 stands for the whole grid, so one call locks it all. The row stays at -1
  // for the loop below, where each setCol therefore selects a whole column.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  for (int c : {1, 2, 4, 5, 7, 8}) {
    g1_->setCol(c);
    g1_->setTypeHAlign(alignement::centre);
  }
  g1_->setScrollBars(3);
  g1_->setLeft(0);
  // A provisional place: placer replaces it with the real height of the toolbar plus 4 pixels.
  g1_->setTop(twipschapmtotal(36));
  activersautsdepage(*g1_);
  connect(g1_, &Grille::KeyDown, this, [this](int& touche, int) {
    // Delete empties the selected cells on screen only.
    if (touche == 46) {
      g1_->ClearSelectedCells();
      touche = 0;
    }
  });
  // The grid takes no input.
  connect(g1_, &Grille::KeyPress, this, [](int& c) {
    // Tab (9) and Escape (27) pass; any other character is turned into 0 through the reference.
    if (c != 9 && c != 27) c = 0;
  });
  activerdeplacement(*g1_);
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    if (r <= 0) souspiege(libellechapmtotal, [this, c, r] { modifierentete(*g1_, c, r); });
  });
}

void chapmtotal::charger() {
  const Globales& g = G();
  QStringList noms;
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  // Bounded by the records really read as well as by nbequipes: with a count of 20 and 18 records
  // the loop stops at 18 instead of reading past the end.
  for (int i = 0; i < std::min<int>(g.nbequipes, int(equipes.size())); ++i)
    noms << formatnompropre(enleverblancs(equipes[i].nomequipe));
  // Sorted before TOTALITE is put in front, so row 0 keeps meaning all teams, which inscr tests
  // with currentIndex() > 0.
  std::sort(noms.begin(), noms.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  cbe_->addItem(totalitechapmtotal);
  cbe_->addItems(noms);
  cbe_->setCurrentIndex(0);
  cbc_->setCurrentIndex(0);
  // A missing layout leaves the designed grid; a damaged one is said and set aside.
  chargergrilles();
  g1_->setRow(0);
  g1_->setCol(-1);
  g1_->setFontBold(false);
  inscr();
  // The day number and the date repeat on each match of a day, so these two columns merge their
  // equal neighbours.
  for (int c : {1, 2}) {
    g1_->setCol(c);
    g1_->setRow(-1);
    g1_->setColMerge(1);
  }
  appliquertexture(this, 202);
  placer();
}

// The grid is sized for the largest possible result, written from the top and then cut to the r
// rows used. With 20 teams and 38 days it starts at 380 rows; a chosen team that plays once a day
// leaves 38.
void chapmtotal::inscr() {
  const Globales& g = G();
  curseurattente();
  const bool equipe = cbe_->currentIndex() > 0;
  // A chosen team both narrows and highlights. Without one, the followed team is only highlighted:
  // equipe stays false and no row is dropped for its teams.
  const QString filtre = equipe ? statscommuns::nomcompare(cbe_->currentText()) : statscommuns::equipesuivie();
  const int mode = totalite::modeselection(cbc_->currentIndex(), chk_->isChecked());
  const int nbmatchs = std::max<int>(g.nbequipes / 2, 0);
  g1_->setReDraw(false);
  g1_->setMaxRows(std::max(1, nbmatchs * std::max<int>(g.nbjournees, 0)));
  int r = 0;
  for (int d = 1; d <= g.nbjournees; ++d) {
    std::vector<JournRec> matchs = lecturesprivees::journee(d, nbmatchs);
    // A short day file still lists its missing matches, blank, as the records beyond its end read.
    matchs.resize(size_t(nbmatchs));
    for (const JournRec& m : matchs) {
      if (equipe && statscommuns::nomcompare(m.equipedom) != filtre && statscommuns::nomcompare(m.equipeext) != filtre)
        continue;
      if (mode > 0 && !totalite::garder(m, mode)) continue;
      ++r;
      g1_->setRow(r);
      g1_->setCol(-1);
      // The row may have been hidden by a filter or by button 13 for the match it held before.
      g1_->setRowHidden(false);
      const QStringList cellules = totalite::cellules(d, m);
      for (int c = 1; c <= colonneschapmtotal; ++c) g1_->SetText(c, r, cellules[c - 1]);
    }
  }
  g1_->setMaxRows(r);
  for (int row = 1; row <= r; ++row)
    for (int c : {3, 6}) {
      g1_->setCol(c);
      g1_->setRow(row);
      // Without the isEmpty test, the blank team names of missing matches would equal an empty
      // filtre and be highlighted when no team is followed. Both colours are written in either
      // case, because a reused row may still carry an earlier highlight.
      const bool surligne = !filtre.isEmpty() && statscommuns::nomcompare(g1_->GetText(c, row)) == filtre;
      g1_->setBackColor(surligne ? uint32_t(g.enrreglages.couleurfondsuivie()) : fondequipeschapmtotal);
      g1_->setForeColor(surligne ? uint32_t(g.enrreglages.couleurtextesuivie()) : 0u);
    }
  // Brings back a column hidden with button 12.
  for (int c = 1; c <= colonneschapmtotal; ++c) {
    g1_->setCol(c);
    g1_->setRow(-1);
    g1_->setColHidden(false);
  }
  g1_->setReDraw(true);
  setWindowTitle(totalite::titre(equipe ? cbe_->currentText() : QString(), g.nomchamp, cbc_->currentIndex(),
                                 cbc_->currentText(), r));
  curseurnormal();
}

void chapmtotal::filtrer() {
  g1_->setReDraw(false);
  QString texte = g1_->GetText(g1_->ActiveCol(), g1_->ActiveRow());
  filtrerlignes(*g1_, texte, 1);
  setWindowTitle(QStringLiteral("Filtre sur : ") + texte);
  g1_->setReDraw(true);
  g1_->setTopRow(1);
}

// The test is made on the active column alone: with the referees column active, the matches
// without a referee disappear. Hiding adds up over several columns, since a filled cell never
// shows a row again; inscr does that.
void chapmtotal::masquerlignesvides() {
  const int c = g1_->ActiveCol();
  g1_->setReDraw(false);
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    if (!g1_->GetText(c, r).isEmpty()) continue;
    g1_->setCol(c);
    g1_->setRow(r);
    g1_->setRowHidden(true);
  }
  g1_->setReDraw(true);
}

void chapmtotal::commande(int bouton) {
  souspiege(libellechapmtotal, [this, bouton] {
    Globales& g = G();
    switch (bouton) {
      case 1:
        enregistrergrille(*g1_, -1, -1, dispositionchapmtotal);
        // The refill after the save also shows the hidden rows and columns again.
        inscr();
        break;
      case 2:
        rechargergrille(*g1_, -1, -1, dispositionchapmtotal, 1);
        cbe_->setCurrentIndex(0);
        cbc_->setCurrentIndex(0);
        chk_->setEnabled(false);
        inscr();
        break;
      case 3: grilledefaut(*this, dispositionchapmtotal); break;
      case 5:
        imprimergrille(g1_, {.champ = formatnompropre(g.nomchamp)});
        break;
      case 7: trigrille(*g1_, 2); break;
      case 8: basculergrille(*g1_); break;
      case 10: filtrer(); break;
      case 12:
        g1_->setCol(g1_->ActiveCol());
        g1_->setRow(-1);
        g1_->setColHidden(true);
        break;
      case 13: masquerlignesvides(); break;
      case 15:
        g1_->setFocus();
        configurergrille(g1_, false);
        break;
      case 17: afficheraide(154); break;
      default: break;
    }
  });
}

void chapmtotal::activation() { optionsfeuille(*g1_); }

// The margins are in twips: a window 1100 pixels wide gives 16500 - 500 = 16000 for the grid. The
// lower bound of 0 keeps a very small window from giving a negative size.
void chapmtotal::placer() {
  const double haut = twipschapmtotal(barre_->height() + 4);
  g1_->setTop(haut);
  g1_->setWidth(std::max(0.0, twipschapmtotal(width()) - 500));
  g1_->setHeight(std::max(0.0, twipschapmtotal(height()) - 300 - haut));
}

void chapmtotal::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 202);
  // placer needs the toolbar and the grid, which do not exist yet when the constructor first sets
  // the size.
  if (charge_) souspiege(libellechapmtotal, [this] { placer(); });
}
