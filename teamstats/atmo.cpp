/*
 * Builds a window with two stacked panels, one showing the played days and the other the counts
 * per condition. chk_ chooses the panel and op_ the study; both lead to totalj or condit, which
 * refill their grid from the match data, show their own panel and hide the other. Moving to
 * another cell goes through LeaveCell to pourcent, composition or mention, and these read their
 * figures back from the cell texts, so the grids also hold the working data. construire has to run
 * before the rest, because the other methods use the widgets without testing them.
 */
#include "teamstats/atmo.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/textesurfond.h"
#include "teamstats/associations.h"
#include "teamstats/conditions.h"

namespace {

// The last row of the statistics grid. The eight conditions sit on even rows 2 to 16, and the odd
// rows between them are thin spacers.
constexpr int ligneTotauxAtmo = 18;
constexpr uint32_t jaunepaleatmo = couleurs::rgb(0xFF, 0xFF, 0xC0), grisatmo = couleurs::rgb(0xC0, 0xC0, 0xC0);

// The number of a button is both its index in bar_ and its case in commande. The numbers have gaps
// (2, 4, 6, 9, 11), so those entries of bar_ have no button.
const BoutonBarre boutonsatmo[] = {{1, QStyle::SP_FileIcon, "Imprimer"},
                                   {3, QStyle::SP_FileDialogDetailedView, "Configuration de la grille (voir aide)"},
                                   {5, QStyle::SP_BrowserReload, "Rafraichir le tableau"},
                                   {7, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonnes "},
                                   {8, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
                                   {10, QStyle::SP_FileDialogContentsView, "Bouton filtre"},
                                   {12, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Builds the label given to souspiege: "bar_ButtonClick" becomes "bar_ButtonClick" in quotes,
// followed by de atmo.
QString piegeatmo(const char* evenement) {
  return QLatin1Char('"') + QString::fromLatin1(evenement) + QStringLiteral("\" de atmo.");
}

// The team's number in the teams file, found by name without moving numequipe; 0 when none.
int numeroequipeatmo(const QString& nom) {
  // Both names go through nomcompare, so they are matched in their comparison form and not letter
  // by letter. The first match wins, and index k becomes number k + 1 because team numbers start
  // at 1.
  const QVector<ClassemRec> e = lecturesprivees::equipes();
  for (int k = 0; k < e.size(); ++k)
    if (nomcompare(e[k].nomequipe) == nomcompare(nom)) return k + 1;
  return 0;
}

}  // namespace

// Builds the widgets, takes the study and the day from the globals, then fills the first view. The
// order matters: the textures, icons and grid settings are applied to widgets that construire
// creates.
atmo::atmo(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("atmo"), parent) {
  setModal(true);
  // The window is still hidden here, so Qt holds the resize event back until it is shown. By then
  // construire has made the widgets that resizeEvent places.
  resize(1000, 640);
  construire();
  zonetexture(cad_[0], 14);
  zonetexture(cad_[1], 15);
  grille(g1_[0], QString());
  grille(g1_[1], QString());
  souspiege(QStringLiteral("\"Form_Load\" de atmo."), [this] {
    Globales& g = G();
    // A dblclic of 1 opens study 1; any other value opens study 0, so the result is a valid index
    // into op_.
    typeetude_ = int16_t(g.dblclic == 1 ? 1 : 0);
    // Kept for the life of the window: totalj uses it at each refill to choose the active row and
    // the line-up shown.
    journeeouverture_ = g.journee;
    for (QWidget* w : std::initializer_list<QWidget*>{chk_, op_[0], op_[1]}) chargericone(2, w, QStringLiteral("H_arrow.cur"));
    g1_[0]->setCursorType(0);
    g1_[0]->setCursorIcon(g.dossierimages + QStringLiteral("H_arrow.cur"));
    deveniractive();
    chargergrilles();
    centrerfenetre(this, 2);
    titreetude_ = conditions::titreetude(typeetude_);
    // setChecked does not emit clicked, so op_Click is called by hand below. The two effetbouton
    // calls repeat what a press and a release of the mouse do.
    op_[size_t(typeetude_)]->setChecked(true);
    effetbouton(op_[size_t(typeetude_)], 1);
    effetbouton(op_[size_t(typeetude_)], -1);
    op_Click(typeetude_);
  });
}

// Creates the toolbar, the view and study selectors, and both panels. The selectors act on
// clicked, which only the user's action emits; code that changes them with setChecked must call
// totalj, condit or op_Click itself.
void atmo::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsatmo, bar_, [this](int n) { souspiege(piegeatmo("bar_ButtonClick"), [this, n] { commande(n); }); });
  barre_->move(4, 2);
  barre_->adjustSize();
  const int x0 = barre_->width() + 20;
  chk_ = new QCheckBox(QStringLiteral("Statistiques"), this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setToolTip(QStringLiteral("Bascule Journée par journée / Statistiques "));
  chk_->setGeometry(x0, 6, 120, 24);
  connect(chk_, &QCheckBox::pressed, this, [this] { effetbouton(chk_, 1); });
  connect(chk_, &QCheckBox::released, this, [this] { effetbouton(chk_, -1); });
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(piegeatmo("chk_MouseUp"), [this] { chk_Click(); }); });
  const char* const etudes[] = {" Conditions atmosphériques", "Etat du terrain"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(etudes[i]), this);
    b->setObjectName(QStringLiteral("op%1").arg(i));
    b->setGeometry(x0 + 140 + i * 230, 6, 220, 24);
    connect(b, &QRadioButton::pressed, this, [b] { effetbouton(b, 1); });
    connect(b, &QRadioButton::released, this, [b] { effetbouton(b, -1); });
    connect(b, &QRadioButton::clicked, this, [this, i] { souspiege(piegeatmo("op_MouseUp"), [this, i] { op_Click(i); }); });
    op_[size_t(i)] = b;
  }
  // The panels must exist before construirestatistiques and construirejours, which use them as
  // parents. Mouse tracking makes moves arrive without a button held, and the event filter uses
  // them to clear the caption.
  for (int i = 0; i < 2; ++i) {
    cad_[size_t(i)] = new QFrame(this);
    cad_[size_t(i)]->setObjectName(QStringLiteral("cad%1").arg(i));
    cad_[size_t(i)]->setFrameShape(QFrame::StyledPanel);
    cad_[size_t(i)]->setAutoFillBackground(true);
    cad_[size_t(i)]->setMouseTracking(true);
    cad_[size_t(i)]->installEventFilter(this);
  }
  construirestatistiques();
  construirejours();
  leg_ = new QLabel(cad_[1]);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);
  leg_->setFrameShape(QFrame::Box);
  // Has to come last, since it takes labels made by both panel builders as well as leg_.
  fondsimple({Label3_, lbl_[0], lbl_[1], lbl_[2], lbl_[3], lbl_[4], Label1_, lb_, lbv_, leg_});
}

// Lays out the fixed part of the statistics grid: headings, spans, colours, row heights and the
// Totaux label. condit later writes only the figures, the condition names and the study title.
void atmo::construirestatistiques() {
  QFrame* c = cad_[0];
  Grille* g = new Grille(c);
  g->setObjectName(QStringLiteral("g10"));
  g1_[0] = g;
  g->setColHeaderRows(2);
  g->setMaxCols(12);
  g->setMaxRows(ligneTotauxAtmo);
  g->setRowHeadersShow(false);
  // The heading has two lines: spans call the first one row -1000, while its text is set through
  // row 0, and the second is row -999. Column 1 spans both lines.
  g->AddCellSpan(1, -1000, 1, 2);
  const char* const groupes[] = {"Victoires", "Matchs nuls", "Défaites"};
  // Each result takes three columns. For k = 1, "Matchs nuls" spans columns 5 to 7, with Dom.,
  // Ext. and Total beneath it in 5, 6 and 7.
  for (int k = 0; k < 3; ++k) {
    g->SetText(2 + 3 * k, 0, QString::fromUtf8(groupes[k]));
    g->AddCellSpan(2 + 3 * k, -1000, 3, 1);
    const char* const sous[] = {"Dom.", "Ext.", "Total"};
    for (int j = 0; j < 3; ++j) g->SetText(2 + 3 * k + j, -999, QString::fromUtf8(sous[j]));
  }
  g->SetText(11, 0, QStringLiteral("Totaux"));
  g->AddCellSpan(11, -1000, 1, 2);
  g->SetText(12, 0, QStringLiteral("%"));
  g->AddCellSpan(12, -1000, 1, 2);
  g->setColWidth(1, 2700);
  for (int col = 2; col <= 12; ++col) g->setColWidth(col, col >= 11 ? 850 : 650);
  // Formatting applies to the block chosen by setCol and setRow, where -1 stands for all columns
  // or all rows. The general alignment goes first so that the settings for single columns can
  // override it.
  g->setCol(-1);
  g->setRow(-1);
  g->setLock(true);
  g->setTypeHAlign(alignement::centre);
  g->setTypeVAlign(alignement::milieu);
  g->setCol(1);
  g->setTypeHAlign(alignement::gauche);
  // These are the Total columns of the three results. Their red figures are the ones Label3_
  // invites the user to click.
  for (int col : {4, 7, 10}) {
    g->setCol(col);
    g->setRow(-1);
    g->setBackColor(jaunepaleatmo);
    g->setForeColor(couleurs::rouge);
  }
  for (int r = 1; r <= ligneTotauxAtmo; ++r) g->setRowHeight(r, r == ligneTotauxAtmo ? 465 : r % 2 ? 100 : 255);
  g->SetText(1, ligneTotauxAtmo, QStringLiteral("Totaux"));
  g->setScrollBars(0);
  activersautsdepage(*g);
  // Typing is ignored; Esc still closes the window.
  connect(g, &Grille::KeyPress, this, [](int& k) {
    if (k != 27) k = 0;
  });
  connect(g, &Grille::LeaveCell, this, [this](int col, int row, int nc, int nr, bool&) {
    // Heading cells and a move that stays on the same cell are ignored; the sentences are for the
    // cell being entered, not the one being left.
    if (nc >= 1 && nr >= 1 && (nc != col || nr != row)) souspiege(piegeatmo("g1_LeaveCell"), [=, this] { pourcent(nc, nr); });
  });
  Label3_ = new QLabel(QStringLiteral("Cliquez sur un chiffre de couleur rouge pour obtenir des pourcentages ou sur un "
                                      "chiffre de la colonne de droite (%)"),
                       c);
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setWordWrap(true);
  Label3_->setAutoFillBackground(true);
  for (int i = 0; i < 5; ++i) {
    lbl_[size_t(i)] = new QLabel(c);
    lbl_[size_t(i)]->setObjectName(QStringLiteral("lbl%1").arg(i));
    lbl_[size_t(i)]->setAutoFillBackground(true);
  }
}

// Builds the day grid, its line-up list and the labels around them. Rows are left at zero because
// totalj sets their number from the matches found.
void atmo::construirejours() {
  QFrame* c = cad_[1];
  Grille* g = new Grille(c);
  g->setObjectName(QStringLiteral("g11"));
  g1_[1] = g;
  g->setMaxCols(8);
  g->setMaxRows(0);
  // Column 2 has no heading: a blank, since an empty head shows its letter.
  const char* const entetes[] = {"J", " ", "Dates", "Scores", "R", "Adversaires", "T", ""};
  const int largeurs[] = {400, 800, 1200, 900, 400, 2400, 400, 2800};
  for (int col = 1; col <= 8; ++col) {
    g->SetText(col, 0, QString::fromUtf8(entetes[col - 1]));
    g->setColWidth(col, largeurs[col - 1]);
  }
  g->setCol(-1);
  g->setRow(-1);
  g->setLock(true);
  g->setTypeHAlign(alignement::centre);
  g->setCol(6);
  g->setTypeHAlign(alignement::gauche);
  g->setMouseTracking(true);
  activersautsdepage(*g);
  // Typing is ignored; Esc still closes the window.
  connect(g, &Grille::KeyPress, this, [](int& k) {
    if (k != 27) k = 0;
  });
  connect(g, &Grille::LeaveCell, this, [this](int col, int row, int nc, int nr, bool&) {
    souspiege(piegeatmo("g1_LeaveCell"), [=, this] {
      // The line-up depends only on the row, so it is read again only when the row changes. The
      // mention depends on the column too and follows any change of cell.
      if (nr >= 1 && nr != row) composition(nr);
      if (nc >= 1 && nr >= 1 && (nc != col || nr != row)) mention(nc, nr);
    });
  });
  connect(g, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(piegeatmo("g1_MouseMove"), [=, this] { survol(x, y); });
  });
  Label1_ = new QLabel(QStringLiteral("Equipe"), c);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setAutoFillBackground(true);
  lb_ = new QLabel(c);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setAutoFillBackground(true);
  l_ = new Grille(c);
  l_->setObjectName(QStringLiteral("l"));
  l_->setMaxCols(2);
  // Seventeen rows is also the limit that composition tests before it places a name.
  l_->setMaxRows(17);
  l_->setColHeadersShow(false);
  l_->setRowHeadersShow(false);
  l_->setColWidth(1, 450);
  l_->setColWidth(2, 2400);
  l_->setRowHeight(-1, 255);
  l_->setScrollBars(0);
  l_->setCol(-1);
  l_->setRow(-1);
  l_->setLock(true);
  l_->setCol(1);
  l_->setTypeHAlign(alignement::centre);
  l_->setCol(-1);
  // Row 12 is greyed as the divider: with eleven named starters on rows 1 to 11, composition
  // leaves this row blank.
  l_->setRow(12);
  l_->setBackColor(grisatmo);
  connect(l_, &Grille::KeyPress, this, [](int& k) { k = 0; });
  lbv_ = new QLabel(c);
  lbv_->setObjectName(QStringLiteral("lbv"));
  lbv_->setAutoFillBackground(true);
  lbv_->hide();
}

// Places everything from the current window size. Grid measures are in units of 15 to the pixel,
// hence the divisions by 15.
void atmo::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  const int haut = 38, h = height() - haut - 6;
  for (QFrame* c : cad_) c->setGeometry(6, haut, width() - 12, h);
  // The statistics table as large as its columns and lines.
  Grille* s = g1_[0];
  double larg = 0, hautg = 0;
  for (int c = 1; c <= s->MaxCols(); ++c) larg += s->ColWidth(c);
  for (int r = 1; r <= s->MaxRows(); ++r) hautg += s->RowHeight(r);
  const int entetes = s->vue()->horizontalHeader()->height();
  // With the widths set at construction, 2700 + 9 x 650 + 2 x 850 = 10250 units, or 683 pixels
  // plus 4. A narrower window caps the width at its own width less 32.
  s->setGeometry(10, 10, std::min(width() - 32, int(larg / 15) + 4), int(hautg / 15) + entetes + 4);
  const int ys = s->geometry().bottom() + 12;
  Label3_->setGeometry(10, ys, std::min(width() - 40, 760), 36);
  const int ordre[] = {0, 4, 1, 2, 3};  // top to bottom
  // Label 4 is shown second: for k = 1 it goes to ys + 68, above labels 1, 2 and 3.
  for (int k = 0; k < 5; ++k) lbl_[size_t(ordre[k])]->setGeometry(20, ys + 44 + k * 24, width() - 60, 22);
  // 2850 is the sum of the two line-up columns, 450 + 2400, so lg is 196 pixels. The day grid
  // takes what is left to its left, but never less than 200.
  const int lg = 6 + 2850 / 15;
  const int xl = width() - 12 - lg - 16;
  g1_[1]->setGeometry(10, 10, std::max(200, xl - 20), h - 50);
  Label1_->setGeometry(xl, 10, lg, 20);
  lb_->setGeometry(xl, 32, lg, 20);
  l_->setGeometry(xl, 56, lg, 17 * 255 / 15 + 6);
  lbv_->setGeometry(10, h - 80 / 15 - 26, width() - 40, 22);
}

// The study is stored before the view is refilled, because totalj and condit both read typeetude_
// and titreetude_.
void atmo::op_Click(int i) {
  etude(i);
  if (chk_->isChecked()) condit();
  else totalj();
}

// Changes the number and its title together, so that window title, headings and counts refer to
// the same study.
void atmo::etude(int i) {
  typeetude_ = int16_t(i);
  titreetude_ = conditions::titreetude(i);
}

void atmo::chk_Click() {
  if (chk_->isChecked()) condit();
  else totalj();
}

// Starts at 3, so printing stays available in both views. The null test skips the numbers that
// have no button.
void atmo::boutons(bool actifs) {
  for (int n = 3; n <= 12; ++n)
    if (bar_[size_t(n)]) bar_[size_t(n)]->setEnabled(actifs);
}

// Refills the day grid with one row per day that has a score, then shows its panel. Rows therefore
// do not match day numbers: if day 2 has no score, day 3 lands on row 2. Other methods read the
// day from column 1 for that reason.
void atmo::totalj() {
  const Globales& gl = G();
  boutons(true);
  Grille* g = g1_[1];
  g->setReDraw(false);
  setWindowTitle(titreetude_);
  g->SetText(8, 0, titreetude_);
  // Rows hidden earlier are shown again before the refill, otherwise new matches could land on
  // hidden rows.
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setRow(r);
    g->setRowHidden(false);
  }
  // Gives room to write before the number of matches is known; the grid is cut to j rows after the
  // loop.
  g->setMaxRows(1000);
  const std::optional<QVector<EquipRec>> feuilles = lecturesprivees::feuilles(numeroequipeatmo(gl.nomequipe), 1, std::max<int>(gl.nbjournees, 1));
  int j = 0;
  for (int d = 1; d <= gl.nbjournees; ++d) {
    const ResultatEquipe r = resultatequipe(gl.nomequipe, d);
    if (r.resscore.isEmpty()) continue;
    // A sheet that cannot be read is replaced by an empty record, so the match still gets its row.
    const EquipRec f = feuilles && d <= feuilles->size() ? (*feuilles)[d - 1] : EquipRec();
    const associations::Ligne l = associations::ligne(d, r);
    ++j;
    const QStringList cellules{QString::number(d), l.mention,  l.date, l.score, l.issue,
                               l.adversaire,       l.lieu,     conditions::texteaffiche(f, typeetude_)};
    for (int c = 1; c <= 8; ++c) g->SetText(c, j, cellules[c - 1]);
  }
  g->setMaxRows(j);
  g->SetActiveCell(1, journeeouverture_);
  g->setRowHeight(-1, 285);
  g->setReDraw(true);
  // With no match the clamp gives 0, and composition then just clears the line-up.
  composition(std::clamp<int>(journeeouverture_, 0, j));
  cad_[1]->show();
  cad_[0]->hide();
}

// Counts the season again from the match data, writes the counts and shows the statistics panel.
// Redrawing stays off until the end, so the half-filled table is not seen.
void atmo::condit() {
  const Globales& gl = G();
  boutons(false);
  setWindowTitle(titreetude_);
  conditions::Tableau t;
  const int numero = numeroequipeatmo(gl.nomequipe);
  for (int d = 1; d <= gl.nbjournees; ++d) {
    const EquipRec f = lecturesprivees::feuille(numero, d).value_or(EquipRec());
    conditions::compter(t, resultatequipe(gl.nomequipe, d), f, typeetude_);
  }
  Grille* g = g1_[0];
  g->setReDraw(false);
  // Stops at row 17, which keeps the Totaux label on row 18; the figures of that row are all
  // overwritten below.
  g->ClearRange(1, 1, 12, 17, true);
  g->SetText(1, 0, titreetude_);
  const QStringList libelles = conditions::libelles(typeetude_);
  // Indexed by grid column, so that entry 4 is the total of column 4; entries 0 and 1 stay unused.
  std::array<int, 13> totaux{};
  for (int k = 0; k < 8; ++k) {
    const int r = 2 * k + 2;
    g->SetText(1, r, libelles[k]);
    int ligne = 0;
    for (int issue = 0; issue < 3; ++issue) {
      // comptes holds home and away side by side for each result: issue 1 reads entries 2 and 3
      // and writes columns 5, 6 and 7.
      const int dom = t.comptes[size_t(2 * issue)][size_t(k)], ext = t.comptes[size_t(2 * issue + 1)][size_t(k)];
      const int c = 2 + 3 * issue;
      g->SetText(c, r, videsizero(dom));
      g->SetText(c + 1, r, videsizero(ext));
      g->SetText(c + 2, r, videsizero(dom + ext));
      totaux[size_t(c)] += dom;
      totaux[size_t(c + 1)] += ext;
      totaux[size_t(c + 2)] += dom + ext;
      ligne += dom + ext;
    }
    g->SetText(11, r, videsizero(ligne));
    totaux[11] += ligne;
  }
  for (int c = 2; c <= 11; ++c) g->SetText(c, ligneTotauxAtmo, videsizero(totaux[size_t(c)]));
  // A share of nothing is left empty.
  for (int k = 0; k < 8; ++k) {
    const int r = 2 * k + 2;
    // Read back from the cell; an empty text converts to 0. A row of 7 matches out of 28 gives 25.
    const int ligne = g->GetText(11, r).toInt();
    g->SetText(12, r, totaux[11] > 0 && ligne > 0 ? conditions::deuxdecimales(ligne * 100.0 / totaux[11]) : QString());
  }
  g->SetText(12, ligneTotauxAtmo, totaux[11] > 0 ? conditions::deuxdecimales(100) : QString());
  // Fills the sentences for column 4, row 2, the cell made active below, so that the labels agree
  // with the new figures.
  pourcent(4, 2);
  cad_[0]->show();
  cad_[1]->hide();
  g->SetActiveCell(4, 2);
  g->setReDraw(true);
}

// Takes the row total, the grand total and the column total from the grid text, where an empty
// cell counts as 0. condit must therefore have written them first. Sentences that come back empty
// hide their label.
void atmo::pourcent(int colonne, int ligne) {
  const Grille* g = g1_[0];
  const double tc = g->GetText(11, ligne).toDouble(), t = g->GetText(11, ligneTotauxAtmo).toDouble(),
               tk = g->GetText(colonne, ligneTotauxAtmo).toDouble();
  const conditions::Phrases p = conditions::pourcent(colonne, ligne, g->GetText(colonne, ligne), tc, t, tk, typeetude_);
  for (int i = 0; i < 5; ++i) {
    lbl_[size_t(i)]->setText(p.lbl[size_t(i)]);
    lbl_[size_t(i)]->setVisible(!p.lbl[size_t(i)].isEmpty());
  }
  QFont f = lbl_[0]->font();
  f.setBold(p.gras);
  lbl_[0]->setFont(f);
}

// Shows the line-up for a row of the day grid. The old one is cleared first, so row 0, a row
// without a day or an unreadable sheet leaves the list empty.
void atmo::composition(int ligne) {
  l_->ClearRange(1, 1, 2, 17, true);
  lb_->clear();
  const int d = ligne >= 1 ? g1_[1]->GetText(1, ligne).toInt() : 0;
  if (d <= 0) return;
  lb_->setText(QStringLiteral("Journée n° ") + QString::number(d));
  const std::optional<EquipRec> f = lecturesprivees::feuille(numeroequipeatmo(G().nomequipe), d);
  if (!f) return;
  int r = 0;
  const auto placer = [&](int16_t numero, const QString& nom) {
    // A nameless entry takes no row, so the names close up. Once row 17 is used, further names are
    // dropped.
    if (enleverblancs(nettoyerchaine(nom)).isEmpty() || r >= 17) return;
    ++r;
    l_->SetText(1, r, videsizero(numero));
    l_->SetText(2, r, formatnompropre(enleverblancs(nettoyerchaine(nom))));
  };
  for (int k = 0; k < 15; ++k) placer(f->dossardstitulaires[size_t(k)], f->titulaires[size_t(k)]);
  ++r;  // the line between starters and substitutes
  for (int k = 0; k < 10; ++k) placer(f->dossardsremplacants[size_t(k)], f->remplacants[size_t(k)]);
}

// Only a filled cell of column 2 brings up the label; it is hidden first, so entering another cell
// removes the previous text.
void atmo::mention(int colonne, int ligne) {
  lbv_->clear();
  lbv_->hide();
  if (colonne != 2 || g1_[1]->GetText(2, ligne).isEmpty()) return;
  const int d = g1_[1]->GetText(1, ligne).toInt();
  const std::vector<JournRec> m = lecturesprivees::journee(d);
  lbv_->setText(lignesrecherche::titrejournee(d, QVector<JournRec>(m.begin(), m.end())));
  lbv_->show();
}

void atmo::survol(double x, double y) {
  const Valeur& legendes = G().enrpara[4];
  // An empty setting counts as captions wanted; only a value that reads as false turns them off.
  if (!legendes.estvide() && !legendes.versbooleen()) return;
  int c = 0, r = 0;
  g1_[1]->GetCellFromScreenCoord(c, r, x, y);
  static const char* const bulles[] = {"N° des journées", "Matchs (R)emis,  (A)vancé, etc... Cliquez sur une mention. ",
                                       nullptr, nullptr, "G = Gagné, N = match nul, P = perdu", nullptr,
                                       "Terrain (E = Extérieur, D = Domicile, N = Neutre)", nullptr};
  // The range test guards the array, since the pointer may be over no column. Columns with a null
  // entry get an empty caption.
  const QString texte = c >= 1 && c <= 8 && bulles[c - 1] ? QString::fromUtf8(bulles[c - 1]) : QString();
  infobulle(leg_, texte, x / 15.0, g1_[1]);
}

// Sort, merge and filter work on the day grid whichever view is shown; boutons disables them while
// the statistics are up.
void atmo::commande(int n) {
  Grille* montree = chk_->isChecked() ? g1_[0] : g1_[1];
  switch (n) {
    case 1: imprimer(); break;
    case 3:
      montree->setFocus();
      configurergrille(montree, true);
      break;
    case 5: totalj(); break;
    case 7: trigrille(*g1_[1], 2); break;
    case 8: basculergrille(*g1_[1]); break;
    case 10: {
      QString texte = g1_[1]->GetText(g1_[1]->ActiveCol(), g1_[1]->ActiveRow());
      filtrerlignes(*g1_[1], texte, 1);
      break;
    }
    case 12: afficheraide(43); break;
    default: break;
  }
}

void atmo::imprimer() {
  Globales& g = G();
  imprimergrille(chk_->isChecked() ? g1_[0] : g1_[1], {.titre = titreetude_, .champ = formatnompropre(g.nomequipe)});
}

// Only observes the mouse; the event goes on to the base class in every case.
bool atmo::eventFilter(QObject* o, QEvent* e) {
  // Off the day grid, over a panel: no column caption.
  if ((o == cad_[0] || o == cad_[1]) && e->type() == QEvent::MouseMove) leg_->clear();
  return FenetreGrille::eventFilter(o, e);
}

// Returning false refuses the close. From the statistics the first close changes the view and a
// second one leaves, but the end of the program is let through at once.
bool atmo::fermetureacceptee() {
  if (fermetureduprogramme() || !chk_->isChecked()) return true;
  // From the statistics, a close goes back to the day-by-day view first.
  chk_->setChecked(false);
  totalj();
  return false;
}
