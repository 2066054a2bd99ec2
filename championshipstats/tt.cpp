/*
 * Shows rank history in a modal window with three views, one radio button each. The constructor
 * builds the widgets, then charger fills the team grid and the two day boxes and runs a first
 * computation with chargement_ set. After that a change of view or range goes through op_MouseUp,
 * which shows or hides the widgets, calls tabl, l_ItemClick or classto, and ends with placer. The
 * first two views share g1_ and hide the columns they do not use. Grid properties apply to the
 * cell chosen by setCol and setRow, where -1 stands for all.
 */
#include "championshipstats/tt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTimer>
#include <QToolBar>

#include "championshipstats/communs.h"
#include "championshipstats/historiquett.h"
#include "core/attente.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellett = QStringLiteral("\"Classements\" de tt.");
// Colours are written 0xBBGGRR, blue in the high byte: 0xFF0000 is blue and 0x0000FF red.
constexpr uint32_t blanctt = 0xFFFFFF, noirtt = 0, bleuviftt = 0xFF0000, rougeviftt = 0x0000FF;
constexpr uint32_t fondbandett = 0xE1F0F0;  // RGB(240, 240, 225)
constexpr int hautgrillestt = 110;            // top of the grids, in pixels

// The first value is the button's number, the one commande switches on and voir uses as an index
// into bar_; the even slots have no button.
const BoutonBarre boutonstt[] = {{1, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
                                 {3, QStyle::SP_FileIcon, "Imprimer"},
                                 {5, QStyle::SP_ComputerIcon, "Graphique  (courbe)"},
                                 {7, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                 {9, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Grid positions are in twips, 15 to a pixel, while Qt widgets use pixels: the grids' top of 110
// pixels becomes 1650.
double twipstt(int pixels) { return pixels * 15.0; }

}  // namespace

tt::tt() : FenetreGrille<FenetreDialogue>(QStringLiteral("tt")) {
  setWindowTitle(QStringLiteral("Classements"));
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setModal(true);
  zonetexture(this, 150, 1);
  resize(980, 680);
  construire();
  zonetexture(l_, 184, 2);
  // Last, because charger writes into the widgets that construire made.
  souspiege(libellett, [this] { charger(); });
}

Grille* tt::nouvellegrille(const char* nom, int colonnes, const QStringList& entetes, const QVector<int>& largeurs) {
  auto* g = new Grille(this);
  g->setObjectName(QString::fromLatin1(nom));
  g->setMaxCols(colonnes);
  g->setMaxRows(1);
  for (int c = 1; c <= colonnes; ++c) {
    // Columns count from 1 and the lists from 0. A short header list leaves the remaining headers
    // alone, as for g2 which passes none, and a missing width becomes 1000.
    if (c <= entetes.size()) g->SetText(c, 0, entetes[c - 1]);
    g->setColWidth(c, largeurs.value(c - 1, 1000));
  }
  // Selects the whole grid, so that the lock and the alignment below reach every cell.
  g->setCol(-1);
  g->setRow(-1);
  g->setLock(true);
  g->setTypeHAlign(alignement::centre);
  g->setAutoSize(true);
  g->setScrollBars(2);
  g->setTop(twipstt(hautgrillestt));
  activersautsdepage(*g);
  // Read, never typed into.
  connect(g, &Grille::KeyPress, this, [](int& c) {
    // The key comes by reference, so zeroing it cancels the typing; Tab (9) and Escape (27) pass
    // through.
    if (c != 9 && c != 27) c = 0;
  });
  return g;
}

void tt::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonstt, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  const std::array<const char*, 3> vues{"Par équipes", "Par journées", "Par listes"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(vues[size_t(i)]), this);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->move(10 + i * 120, 40);
    o->adjustSize();
    // clicked comes from the user and not from setChecked, so the setChecked calls here and in
    // op_MouseUp do not start a second computation.
    connect(o, &QRadioButton::clicked, this, [this, i] { souspiege(libellett, [this, i] { op_MouseUp(i); }); });
    op_[size_t(i)] = o;
  }
  op_[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cbb%1").arg(i));
    c->setGeometry(400 + i * 110, 38, 70, 24);
    // currentIndexChanged also fires when code changes the index, as when charger fills the boxes;
    // chargement_ keeps those changes from computing.
    connect(c, &QComboBox::currentIndexChanged, this, [this] {
      if (!chargement_) souspiege(libellett, [this] { cbb_Click(); });
    });
    cbb_[size_t(i)] = c;
  }
  label1_ = new QLabel(QStringLiteral("à"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(482, 42, 20, 18);

  bt_ = new QPushButton(QStringLiteral("Global"), this);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Vue totale des points et des classements"));
  bt_->setGeometry(650, 36, 90, 28);
  connect(bt_, &QPushButton::clicked, this, [this] {
    souspiege(libellett, [this] {
      fenetres::affichermodal(QStringLiteral("points"));
      op_[size_t(vue())]->setFocus();
    });
  });

  lb_ = new QLabel(this);
  lb_->setObjectName(QStringLiteral("lb"));
  QFont f = lb_->font();
  f.setPointSize(11);
  f.setBold(true);
  lb_->setFont(f);
  lb_->setStyleSheet(QStringLiteral("color: #800000;"));
  lbb_ = new QLabel(QStringLiteral("Cliquez sur l'équipe voulue"), this);
  lbb_->setObjectName(QStringLiteral("lbb"));
  lbb_->setGeometry(10, 86, 300, 18);
  lab_ = new QLabel(QStringLiteral("Cliquez ci-dessous pour modifier"), this);
  lab_->setObjectName(QStringLiteral("lab"));
  lab_->setGeometry(8, 66, 200, 40);
  lab_->hide();
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] {
    QFont g = lab_->font();
    g.setBold(!g.bold());
    lab_->setFont(g);
  });

  l_ = new QListWidget(this);
  l_->setObjectName(QStringLiteral("l"));
  l_->setGeometry(8, hautgrillestt, 34, 400);
  l_->hide();
  connect(new GardeListe(l_), &GardeListe::choix, this, [this](int rang) {
    souspiege(libellett, [this, rang] {
      // The timer may have stopped on a bold tick, so the normal weight is put back by hand.
      minu_->stop();
      QFont g = lab_->font();
      g.setBold(false);
      lab_->setFont(g);
      l_ItemClick(rang);
    });
  });

  g3_ = nouvellegrille("g3", 4,
                       {QStringLiteral("Equipes"), QStringLiteral("Meilleur classement"),
                        QStringLiteral("Moins bon classement"), QStringLiteral("Ecart")},
                       {2200, 1900, 2000, 800});
  g3_->setLeft(150);
  g3_->setCol(1);
  g3_->setRow(-1);
  g3_->setTypeHAlign(alignement::gauche);
  connect(g3_, &Grille::Click, this, [this](int, int row) {
    souspiege(libellett, [this, row] {
      grilleutilisee_ = 1;
      // Row 0 is the header: a click there marks the grid as used but picks no team.
      if (row >= 1) equipechoisie(row);
    });
  });
  connect(g3_, &Grille::LeaveCell, this, [this](int, int row, int, int nouvelle, bool&) {
    // Follows the arrow keys too. A move within the same row keeps the team, so nothing is
    // recomputed.
    if (nouvelle >= 1 && nouvelle != row) souspiege(libellett, [this, nouvelle] { equipechoisie(nouvelle); });
  });
  // Sorting moves the teams but not the active row number, which tabl and commande use to know the
  // team. The row whose name equals the title is made active again.
  connect(g3_, &Grille::AfterUserSort, this, [this](int col) {
    for (int r = 1; r <= g3_->MaxRows(); ++r)
      if (g3_->GetText(1, r) == lb_->text()) g3_->SetActiveCell(col, r);
  });
  connect(g3_, &Grille::GotFocus, this, [this] { grilleutilisee_ = 1; });
  connect(g3_, &Grille::KeyDown, this, [this](int&, int) { grilleutilisee_ = 1; });

  g1_ = nouvellegrille("g1", 4,
                       {QStringLiteral("Journées"), QStringLiteral("Classement"), QStringLiteral("Pts"),
                        QStringLiteral("Equipes")},
                       {900, 1100, 700, 2600});
  g1_->setCol(4);
  g1_->setRow(-1);
  g1_->setTypeHAlign(alignement::gauche);
  connect(g1_, &Grille::Click, this, [this](int, int) { grilleutilisee_ = 0; });
  connect(g1_, &Grille::GotFocus, this, [this] { grilleutilisee_ = 0; });
  connect(g1_, &Grille::KeyDown, this, [this](int&, int) { grilleutilisee_ = 0; });
}

Grille* tt::listes() {
  // Made when "Par listes" is first shown: most openings never show it.
  if (!g2_) {
    // Four pairs of a narrow column for the rank and a wide one for the team, one pair for each
    // day of a band.
    g2_ = nouvellegrille("g2", 8, {}, {400, 1600, 400, 1600, 400, 1600, 400, 1600});
    g2_->setColHeadersShow(false);
    g2_->setRowHeadersShow(false);
    g2_->hide();
  }
  return g2_;
}

void tt::charger() {
  Globales& g = G();
  deveniractive();
  retenircontexte(contexte::nomequipe);
  chargericone(2, l_, QStringLiteral("H_Arrow.cur"));
  // Stays set until the first computation is done: it silences the day boxes and makes tabl fill
  // the best and worst ranks in g3_.
  chargement_ = true;
  trigrille(*g1_, 1);
  trigrille(*g3_, 1);
  const int n = std::max<int>(g.nbequipes, 0);
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  suivie_ = statscommuns::equipesuivie();
  g3_->setMaxRows(n);
  for (int r = 1; r <= n; ++r) {
    l_->addItem(QString::number(r));
    // When there are fewer team records than nbequipes, the extra rows get an empty name.
    g3_->SetText(1, r, formatnompropre(r <= equipes.size() ? enleverblancs(equipes[r - 1].nomequipe) : QString()));
    g3_->setRowHeight(r, 300);
  }
  // Sorted before the colours and the active row are set, since both are found by row. From here
  // on a row number is no longer a team number, and teams are looked up by name.
  if (n > 1) g3_->Sort(1, 1, 4, n, 0, 1, 1);
  // The names are read back before the formulas go in: a read after them would compute the grid.
  const QString courante = statscommuns::nomcompare(g.nomequipe);
  // Row 1 stays active when the current team is not in the list.
  int active = 1;
  for (int r = 1; r <= n; ++r) {
    const QString nom = statscommuns::nomcompare(g3_->GetText(1, r));
    if (nom == courante) active = r;
    // Without the isEmpty test, having no followed team would highlight the rows with a blank
    // name.
    colorernom(g3_, 1, r, !suivie_.isEmpty() && nom == suivie_);
  }
  // The gap is the worst rank less the best one, after the rows found their place.
  for (int r = 1; r <= n; ++r) {
    g3_->setCol(4);
    g3_->setRow(r);
    g3_->setCellType(typecellule::entier);
    g3_->setTypeHAlign(alignement::centre);
    // Columns 2 and 3 are B and C: on row 3 the formula is C3-B3, and a worst rank of 12 with a
    // best of 4 gives 8.
    g3_->setFormula(QStringLiteral("C%1-B%1").arg(r));
  }
  g3_->SetActiveCell(1, active);
  for (QComboBox* c : cbb_)
    for (int d = 1; d <= g.derjournee; ++d) c->addItem(QString::number(d));
  g1_->setRow(0);
  g1_->setCol(-1);
  g1_->setFontName(QStringLiteral("Ms sans serif"));
  g1_->setFontSize(8);
  g1_->setFontBold(false);
  g3_->setRow(0);
  g3_->setCol(-1);
  g3_->setFontBold(false);
  // Day d sits at index d - 1, so the range opens on 1 to derjournee. With no played day the boxes
  // stay empty, their index is -1, premier gives 0 and tabl returns at once.
  cbb_[1]->setCurrentIndex(std::max(0, g.derjournee - 1));
  cbb_[0]->setCurrentIndex(0);
  // One computation over days 1..derjournee: it also gives the season's best and worst ranks.
  cbb_Click();
  // Lowered only after cbb_Click, because tabl needs it; later changes of range then leave the
  // season's best and worst ranks as they are.
  chargement_ = false;
  appliquertexture(l_, 184);
  placer();
}

int tt::vue() const {
  for (int i = 0; i < 3; ++i)
    if (op_[size_t(i)]->isChecked()) return i;
  return 0;
}

int tt::premier() const { return cbb_[0]->currentIndex() + 1; }
int tt::dernier() const { return cbb_[1]->currentIndex() + 1; }

void tt::cbb_Click() {
  // A first day of 7 with a last day of 5 compares 4 < 6 and is refused. Equal indexes pass and
  // make a range of one day.
  if (cbb_[1]->currentIndex() < cbb_[0]->currentIndex()) {
    // Putting the first day back on day 1 runs the range change again.
    erreurjournees(cbb_[0]);
    return;
  }
  op_MouseUp(vue());
}

void tt::op_MouseUp(int index) {
  for (int i = 0; i < 3; ++i) {
    op_[size_t(i)]->setStyleSheet(i == index ? QStringLiteral("color: #C00000;") : QStringLiteral("color: #0000C0;"));
    // Needed when the call does not come from a click. The buttons exclude each other, so vue()
    // then agrees with index, which matters because voir and placer read vue().
    if (i == index && !op_[size_t(i)]->isChecked()) op_[size_t(i)]->setChecked(true);
  }
  l_->setVisible(index == 1);
  lab_->setVisible(index == 1);
  if (index == 1)
    minu_->start();
  else
    minu_->stop();
  g1_->setVisible(index != 2);
  // Tests g2_ first, so that the lists grid is not created merely to be hidden.
  if (index == 2 || g2_) listes()->setVisible(index == 2);
  switch (index) {
    case 0:
      voir(true);
      lb_->setText(formatnompropre(g3_->GetText(1, g3_->ActiveRow())));
      tabl();
      break;
    case 1:
      voir(false);
      if (l_->count() > 0) {
        // The first visit takes the first position; later ones keep the position last chosen.
        if (l_->currentRow() < 0) l_->setCurrentRow(0);
        l_ItemClick(l_->currentRow());
      }
      break;
    default: classto(); break;
  }
  placer();
}

void tt::voir(bool montre) {
  const int v = vue();
  g3_->setVisible(montre);
  // voir(false) serves both other views: the merge button stays enabled in view 1 and is greyed in
  // view 2, whose grid commande(1) does not handle.
  if (bar_[1]) bar_[1]->setEnabled(v == 1 || montre);
  if (bar_[5]) bar_[5]->setEnabled(montre);
  lbb_->setVisible(v == 0);
}

void tt::equipechoisie(int row) {
  if (row < 1 || row > g3_->MaxRows()) return;
  lb_->setText(formatnompropre(g3_->GetText(1, row)));
  // Must come before tabl, which reads the team from the active row. The active column is kept
  // when there is one.
  g3_->SetActiveCell(g3_->ActiveCol() >= 1 ? g3_->ActiveCol() : 1, row);
  tabl();
  placer();
}

// Leaves the grid's current column and row on this cell, so a caller setting other properties must
// select its own cell again. Plain colours are written too, because a row reused for another team
// would keep the old highlight.
void tt::colorernom(Grille* g, int col, int row, bool suivie) {
  const Globales& gl = G();
  g->setCol(col);
  g->setRow(row);
  g->setBackColor(suivie ? uint32_t(gl.enrreglages.couleurfondsuivie()) : blanctt);
  g->setForeColor(suivie ? uint32_t(gl.enrreglages.couleurtextesuivie()) : noirtt);
}

void tt::tabl() {
  const Globales& g = G();
  const int p = premier(), d = dernier();
  if (p < 1) return;
  const int n = g.nbequipes;
  const QString nom = g3_->GetText(1, g3_->ActiveRow());
  const QVector<historiquett::Detail> details = historiquett::detailequipe(nom, p, d, n);
  g1_->setReDraw(false);
  // The grid keeps at least one row; without any detail that row shows zeros.
  g1_->setMaxRows(std::max<int>(1, int(details.size())));
  g1_->ClearRange(-1, -1, -1, -1, true);
  for (int c = 1; c <= 4; ++c) {
    g1_->setCol(c);
    g1_->setRow(-1);
    // Column 4, the team's name, serves only "Par journées"; l_ItemClick hides 2 and 3 instead.
    g1_->setColHidden(c == 4);
  }
  if (details.isEmpty())
    for (int c = 1; c <= 3; ++c) g1_->SetText(c, 1, QStringLiteral("0"));
  for (int i = 0; i < details.size(); ++i) {
    g1_->SetText(1, i + 1, QString::number(details[i].jour));
    g1_->SetText(2, i + 1, QString::number(details[i].rang));
    g1_->SetText(3, i + 1, QString::number(details[i].points));
  }
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    g1_->setRowHeight(r, 350);
    colorernom(g1_, 4, r, false);
  }
  g1_->setLeft(g3_->Left() + g3_->Width() + 200);
  ajusterlignes(*g1_, int(twipstt(height())), 300, 0);
  g1_->setReDraw(true);
  // The rest runs only in the first computation, when the range is the whole season.
  if (!chargement_) return;
  QStringList noms;
  for (int r = 1; r <= g3_->MaxRows(); ++r) noms << g3_->GetText(1, r);
  const QVector<historiquett::Extremes> e = historiquett::extremes(noms, p, d, n);
  for (int r = 1; r <= g3_->MaxRows(); ++r) {
    // noms was built in row order, so e[r - 1] belongs to row r.
    g3_->SetText(2, r, QString::number(e[r - 1].meilleur));
    g3_->SetText(3, r, QString::number(e[r - 1].pire));
  }
  // The gap formulas of column 4 depend on the two columns just written.
  g3_->Recalc();
  ajusterlignes(*g3_, int(twipstt(height())), 300, 0);
}

void tt::l_ItemClick(int i) {
  const Globales& g = G();
  // Also covers the empty day boxes, where premier would give 0.
  if (g.derjournee == 0 || i < 0 || i >= l_->count()) return;
  const int k = statscommuns::valeurnumerique(l_->item(i)->text());
  lb_->setText(texteordinal(k, 1, QStringLiteral("de chaque journée")));
  lab_->setText(texteordinal(k, 1, QString()) + QStringLiteral("de chaque journée\n(Cliquez ci-dessous pour modifier)"));
  const int p = premier(), d = dernier();
  g1_->setReDraw(false);
  for (int c = 1; c <= 4; ++c) {
    g1_->setCol(c);
    g1_->setRow(-1);
    g1_->setColHidden(c == 2 || c == 3);
  }
  g1_->setMaxRows(std::max(1, d - p + 1));
  g1_->ClearRange(-1, -1, -1, -1, true);
  // j is the day and r its row: a range from 5 to 8 gives four rows, day 5 on row 1. A day without
  // a history cell keeps its row with an empty name.
  for (int j = p, r = 1; j <= d; ++j, ++r) {
    g1_->SetText(1, r, QString::number(j));
    const auto cellule = statscommuns::cellulehistorique(k, j);
    const QString nom = cellule ? statscommuns::champscellule(*cellule).nom : QString();
    g1_->SetText(4, r, formatnompropre(nom));
    colorernom(g1_, 4, r, !suivie_.isEmpty() && statscommuns::nomcompare(nom) == suivie_);
    g1_->setRowHeight(r, 350);
  }
  // 660 twips are 44 pixels, just right of the position list, which ends at pixel 42.
  g1_->setLeft(660);
  ajusterlignes(*g1_, int(twipstt(height())), 300, 0);
  g1_->setReDraw(true);
  placer();
}

void tt::classto() {
  const Globales& g = G();
  Grille* g2 = listes();
  lb_->setText(QStringLiteral("Liste des classements"));
  const int p = premier(), d = dernier();
  const int n = std::max(0, d - p + 1);
  const int equipes = g.nbequipes;
  g2->setReDraw(false);
  g2->setMaxRows(std::max(1, historiquett::lignesliste(n, equipes)));
  g2->ClearRange(-1, -1, -1, -1, false);
  for (int c = 1; c <= 8; ++c) {
    g2->setCol(c);
    g2->setRow(-1);
    // A range under four days leaves column pairs unused: with 2 days, columns 5 to 8 are hidden.
    g2->setColHidden(n < 4 && c > 2 * n);
    // Wipes the band colour from the name columns, since the heading rows move when the range
    // changes.
    if (c % 2 == 0) g2->setBackColor(blanctt);
  }
  for (int i = 0; i < n; ++i) {
    const int jour = p + i;
    const historiquett::Bloc b = historiquett::bloc(i, equipes);
    const std::vector<JournRec> matchs = lecturesprivees::journee(jour, 1);
    // The day's date is taken from its first match; a day without matches shows none.
    QString datetexte = matchs.empty() ? QString() : nettoyerchaine(matchs.front().datetexte);
    g2->setRow(b.ligne);
    // Paints the whole heading row, again for each day of the band; the text colours already given
    // to earlier days are not touched.
    g2->setCol(-1);
    g2->setBackColor(fondbandett);
    g2->setFontSize(11);
    g2->SetCellBorder(1, b.ligne, 8, b.ligne, bordure::haut + bordure::bas, bleuviftt, bordure::pleine);
    g2->setRowHeight(b.ligne, 400);
    g2->SetText(b.colonne, b.ligne, QString::number(jour));
    g2->setCol(b.colonne);
    g2->setForeColor(rougeviftt);
    g2->SetText(b.colonne + 1, b.ligne, datecourte(0, datetexte));
    g2->setCol(b.colonne + 1);
    g2->setForeColor(bleuviftt);
    for (int u = 1; u <= equipes; ++u) {
      const int r = b.ligne + u;
      const auto cellule = statscommuns::cellulehistorique(u, jour);
      const statscommuns::CelluleHistorique c = statscommuns::champscellule(cellule.value_or(QString()));
      // The rank is written only when the history has a cell, so that no number stands beside a
      // missing team.
      g2->SetText(b.colonne, r, cellule ? QString::number(c.rang) : QString());
      g2->SetText(b.colonne + 1, r, formatnompropre(c.nom));
      g2->setCol(b.colonne + 1);
      g2->setRow(r);
      g2->setFontBold(false);
      g2->setTypeHAlign(alignement::gauche);
      colorernom(g2, b.colonne + 1, r, !suivie_.isEmpty() && statscommuns::nomcompare(c.nom) == suivie_);
      g2->setRowHeight(r, 300);
    }
  }
  ajusterlignes(*g2, int(twipstt(height())), 300, 0);
  g2->setReDraw(true);
  // op_MouseUp does not call voir for this view, so the team grid is hidden and the buttons are
  // set here.
  voir(false);
}

void tt::commande(int bouton) {
  souspiege(libellett, [this, bouton] {
    Globales& g = G();
    const int v = vue();
    Grille* grille = v == 2 ? listes() : (v == 0 && grilleutilisee_ == 1 ? g3_ : g1_);
    switch (bouton) {
      case 1: basculergrille(grilleutilisee_ == 0 ? *g1_ : *g3_); break;
      case 3: imprimer(); break;
      case 5:
        // The button is greyed outside "Par équipes", but commande is public and can be called
        // directly.
        if (v != 0) break;
        // The curve window is given its team through this global, so it is set before the window
        // opens.
        g.nomequipe = statscommuns::nomcompare(g3_->GetText(1, g3_->ActiveRow()));
        fenetres::affichermodal(QStringLiteral("graphi"));
        break;
      case 7:
        grille->setFocus();
        configurergrille(grille, true);
        break;
      case 9: afficheraide(48); break;
      default: break;
    }
  });
}

void tt::imprimer() {
  Globales& g = G();
  const int v = vue();
  TextesImpression t{.titre = lb_->text()};
  Grille* grille = g1_;
  if (v == 0 && grilleutilisee_ == 1) {
    grille = g3_;
    // The title label names only the picked team, whereas this grid lists them all.
    t.titre = QStringLiteral("Classements");
  } else if (v == 2) {
    grille = listes();
  }
  const bool reglage = v != 0 && grilleutilisee_ != 1;
  // For 20 teams this is 43: two bands of a heading and 20 ranks, plus one row.
  const int lignes = 2 * g.nbequipes + 3;
  // Fields of the print window are found by object name and skipped when absent. The captures are
  // copies, so the callback does not depend on this function's locals.
  imprimergrille(grille, t, [reglage, lignes](QWidget* imprit) {
    if (!reglage) return;
    if (auto* e = imprit->findChild<QLineEdit*>(QStringLiteral("EspT"))) e->setText(QStringLiteral("1"));
    if (auto* e = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) e->setText(QStringLiteral("400"));
    if (auto* c = imprit->findChild<QCheckBox*>(QStringLiteral("chkpage"))) c->setChecked(false);
    if (auto* e = imprit->findChild<QLineEdit*>(QStringLiteral("tx4"))) e->setText(QString::number(lignes));
  });
}

void tt::placer() {
  // construire makes g1_ last, so once it exists the labels and g3_ used below exist too; a resize
  // before that is ignored.
  if (!g1_) return;
  const int v = vue();
  lb_->adjustSize();
  // Centred, then shifted 33 pixels right: a title 200 wide in a window of 980 starts at 423. In
  // "Par journées" it starts at 46, beside the position list.
  const int gauche = v == 1 ? 46 : std::max(0, (width() - lb_->width()) / 2 + 33);
  lb_->move(gauche, 70);
  // The blinking request beside the title, as wide as its bold form and on its two lines.
  QFont gras = lab_->font();
  gras.setBold(true);
  const QSize t = QFontMetrics(gras).size(0, lab_->text());
  lab_->setGeometry(lb_->x() + lb_->width() + 20, 66, t.width() + 4, std::max(40, t.height() + 2));
  // Left and Width of the grid are in twips, so the window's width is converted before centring.
  if (g2_) g2_->setLeft((twipstt(width()) - g2_->Width()) / 2);
  for (Grille* g : {g1_, g2_, g3_})
    if (g) ajusterlignes(*g, int(twipstt(height())), 300, 0);
}

void tt::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 150);
  souspiege(libellett, [this] { placer(); });
}

void tt::fermeture() {
  Globales& g = G();
  minu_->stop();
  g.controleactif = nullptr;
  // These arrays are global: what this window left in them is replaced by 31 zeros.
  g.valeurstri2 = QVector<int16_t>(31, 0);
  g.valeurstri = QVector<int16_t>(31, 0);
}
