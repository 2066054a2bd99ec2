/*
 * Shows one team's results over a range of days, in two views that share the window: a balance in
 * g2_ and a list of matches in g1_. codeappel chooses between them, 2 being the list. For the
 * balance, calculer recounts the standings and lebil then reads the counters and ranks; for the
 * list, inscr reads the days directly. The team, the day and the half-time mode live in the
 * program-wide context, so they are set before a computation, and inscr gives journee back
 * afterwards.
 */
#include "standings/remis.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolBar>
#include <limits>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/lecturesprivees.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "standings/bilanparcours.h"
#include "standings/calculclassement.h"
#include "standings/equipes.h"
#include "standings/outilsfenetres.h"
#include "standings/triclassement.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libelleremis = QStringLiteral("\"Bilan et parcours\" de remis.");
// These colours put blue in the high byte and red in the low one, which makes 0xC0FFFF a light
// yellow.
constexpr uint32_t blancremis = 0xFFFFFF, noirremis = 0, jauneremis = 0xC0FFFF;
constexpr int hautbandeauremis = 64;  // toolbar and range selectors, in pixels

// The first number of each entry is the one commande receives and the index of the button in bar_.
// Numbers may be skipped, as 9 is.
const BoutonBarre boutonsremis[] = {{1, QStyle::SP_FileDialogDetailedView, "configuration de la grille "},
                                    {3, QStyle::SP_FileIcon, "Imprimer"},
                                    {5, QStyle::SP_ComputerIcon, "Graphiques "},
                                    {7, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne "},
                                    {8, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
                                    {10, QStyle::SP_FileDialogContentsView, "Filtre"},
                                    {12, QStyle::SP_BrowserReload, "Bascule Bilan / parcours ", true},
                                    {14, QStyle::SP_MessageBoxQuestion, "Aide"}};

const std::array<const char*, 7> entetesremis{"J", "Dates", "Domicile", "Score mi/temps", "Score final", "Extérieur",
                                              "R"};

// The grids are placed in twips, 15 to a pixel, while the other controls use pixels: the 64-pixel
// band is 960 twips high.
double twipsremis(int pixels) { return pixels * 15.0; }

}  // namespace

remis::remis() : FenetreGrille<FenetreDialogue>(QStringLiteral("remis")) {
  setWindowTitle(QStringLiteral("Bilan"));
  zonetexture(this, 115, 1);
  setModal(true);
  setMouseTracking(true);
  resize(900, 640);
  construire();
  souspiege(libelleremis, [this] { charger(); });
  // Set last, so that bars moved during construction and loading do not start a computation
  // through their change handler; charger makes that call itself.
  charge_ = true;
}

void remis::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsremis, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setMinimumContentsLength(22);
  cb_->setGeometry(8, 34, 220, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this] { souspiege(libelleremis, [this] { equipechoisie(); }); });
  const std::array<const char*, 2> bulles{"De la journée n°...", "à  la journée n°..."};
  for (int i = 0; i < 2; ++i) {
    auto* s = new BarreNavigation(Qt::Horizontal, this);
    s->setObjectName(QStringLiteral("lcj%1").arg(i));
    s->setRange(1, 1);
    // The range changes when the thumb is let go; while it moves only its label follows.
    s->setTracking(false);
    auto* titre = new QLabel(i == 0 ? QStringLiteral("De la journée") : QStringLiteral("à la journée"), this);
    titre->setGeometry(240 + i * 250, 36, 80, 18);
    s->setGeometry(320 + i * 250, 36, 120, 18);
    auto* l = new QLabel(QStringLiteral("1"), this);
    l->setObjectName(QStringLiteral("lbj%1").arg(i));
    l->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    l->setGeometry(446 + i * 250, 36, 40, 18);
    connect(s, &QScrollBar::sliderMoved, l, [l](int v) { l->setNum(v); });
    connect(s, &BarreNavigation::changement, this, [this, i] {
      if (charge_) souspiege(libelleremis, [this, i] { lcj_Change(i); });
    });
    lcj_[size_t(i)] = s;
    lbj_[size_t(i)] = l;
  }
  pgbar_ = new QProgressBar(this);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setTextVisible(false);
  pgbar_->setGeometry(width() - 150, 36, 140, 16);
  pgbar_->hide();

  chk_ = new QCheckBox(QStringLiteral("  Résultats à la mi-temps"), this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->adjustSize();
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(libelleremis, [this] { mitemps(); }); });
  pcmit_ = new QLabel(this);
  pcmit_->setObjectName(QStringLiteral("pcmit"));
  pcmit_->setStyleSheet(QStringLiteral("color: #000080;"));
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("background: #FFFFE1; color: #000000;"));
  construireg2();
  construireg1();
}

void remis::construireg2() {
  using bilanparcours::lignesbilan;
  g2_ = new Grille(this);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(7);
  g2_->setMaxRows(15);
  g2_->setColHeadersShow(false);
  g2_->setRowHeadersShow(false);
  g2_->setGridShowHoriz(false);
  g2_->setGridShowVert(false);
  const std::array<double, 7> largeurs{150, 800, 800, 300, 3400, 800, 1100};
  for (int c = 1; c <= 7; ++c) g2_->setColWidth(c, largeurs[size_t(c - 1)]);
  // Rows 1, 12 and 15 are thin spacers, rows 2 to 11 hold the figures and rows 13 and 14 the two
  // sentences.
  for (int r = 1; r <= 15; ++r) g2_->setRowHeight(r, r == 1 ? 135 : (r == 12 || r == 15) ? 150 : 375);
  g2_->setCol(-1);
  g2_->setRow(-1);
  // With column and row at -1 the setting covers the whole grid. Cells are unlocked here, then
  // locked one by one below.
  g2_->setLock(false);
  for (int c : {3, 6}) {
    g2_->setCol(c);
    g2_->setCellType(typecellule::entier);
    g2_->setTypeHAlign(alignement::droite);
  }
  g2_->setCol(7);
  g2_->setCellType(typecellule::nombre);
  g2_->setTypeNumberDecPlaces(2);
  g2_->setTypeNumberShowSep(false);
  g2_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
  g2_->setTypeHAlign(alignement::droite);
  g2_->setRow(-1);
  for (int r = 2; r <= 11; ++r) {
    // Grid row 2 is entry 0 of lignesbilan; lebil uses the same shift when it fills the values.
    const auto& l = lignesbilan[size_t(r - 2)];
    if (l.libellegauche) g2_->SetText(2, r, QString::fromUtf8(l.libellegauche));
    g2_->SetText(5, r, QString::fromUtf8(l.libelledroite));
    // Each share follows its value and the total it is taken of.
    g2_->setCol(7);
    g2_->setRow(r);
    // A row 6 with divisor 3 gives F6*100/C3: its own value in column 6 over the total in column
    // 3. The grid works it out, so lebil writes only the values.
    g2_->setFormula(QStringLiteral("F%1*100/C%2").arg(r).arg(l.diviseur));
    g2_->setFontBold(true);
    g2_->setForeColor(0xC00000);
    for (int c : {2, 3}) {
      if (!l.libellegauche) break;
      g2_->setCol(c);
      // The lock does more than protect the cell: survolg2 and clicdroitg2 take a locked cell as
      // one that offers a chart. A row without a left label therefore stays unlocked on that side.
      g2_->setLock(true);
    }
    for (int c : {5, 6, 7}) {
      g2_->setCol(c);
      g2_->setLock(true);
    }
    g2_->setCol(3);
    g2_->setFontBold(true);
    g2_->setCol(6);
    g2_->setFontBold(true);
  }
  for (int r : {13, 14}) {
    // Each sentence spreads over columns 2 to 7.
    g2_->AddCellSpan(2, r, 6, 1);
    g2_->setCol(2);
    g2_->setRow(r);
    g2_->setFontBold(true);
    g2_->setForeColor(0x800000);
  }
  g2_->setVisibleCols(7);
  g2_->setVisibleRows(15);
  g2_->setAutoSize(true);
  g2_->setScrollBars(0);
  g2_->setMouseTracking(true);
  // The balance is read, never typed into; Tab, Escape and F2 still reach the window.
  connect(g2_, &Grille::KeyDown, this, [](int& touche, int) {
    if (touche != 9 && touche != 27 && touche != 113) touche = 0;
  });
  connect(g2_, &Grille::KeyPress, this, [](int& caractere) {
    if (caractere != 9 && caractere != 27) caractere = 0;
  });
  connect(g2_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(libelleremis, [=, this] { survolg2(x, y); });
  });
  connect(g2_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(libelleremis, [=, this] { clicdroitg2(c, r); });
  });
}

void remis::construireg1() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(7);
  g1_->setMaxRows(1);
  for (int c = 1; c <= 7; ++c) g1_->SetText(c, 0, QString::fromUtf8(entetesremis[size_t(c - 1)]));
  const std::array<double, 7> largeurs{500, 1300, 2900, 1500, 1300, 2900, 450};
  for (int c = 1; c <= 7; ++c) g1_->setColWidth(c, largeurs[size_t(c - 1)]);
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  // Centred everywhere first, then the two team columns are set to the left; the reverse order
  // would lose them.
  g1_->setTypeHAlign(alignement::centre);
  for (int c : {3, 6}) {
    g1_->setCol(c);
    g1_->setTypeHAlign(alignement::gauche);
  }
  g1_->setVisibleCols(7);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setTop(twipsremis(hautbandeauremis + 8));
  activersautsdepage(*g1_);
}

void remis::charger() {
  Globales& g = G();
  deveniractive();
  retenircontexte(contexte::nomequipe | contexte::numequipe | contexte::journee | contexte::journeeconsultee);
  // Loading starts at full time, which agrees with the half-time box being unticked when it is
  // built.
  g.classmitemps = 0;
  lireparametres();
  chargericone(2, g2_, QStringLiteral("Graph07.ico"));
  const EquipesLues eq = lireequipes();
  for (const ClassemRec& e : eq.equipes) cb_->addItem(formatnompropre(e.nomequipe));
  cb_->setCurrentText(formatnompropre(g.nomequipe));
  // A championship without days still gets a maximum of 1, so the bar's range stays 1 to 1.
  for (QScrollBar* s : lcj_) s->setMaximum(std::max<int>(1, g.nbjournees));
  bar_[12]->setChecked(g.codeappel == 2);
  debut();
  // Day 0 lies below the minimum of the range bars.
  if (g.journee < 1) g.journee = 1;
  // The range from day 1 to the current day, filled once whether or not the bar moved.
  for (QScrollBar* s : lcj_) s->blockSignals(true);
  lcj_[0]->setValue(1);
  lcj_[1]->setValue(g.journee);
  for (QScrollBar* s : lcj_) s->blockSignals(false);
  // The blocked signals left this label behind. The label of the other bar is set by lcj_Change,
  // which also fills the view.
  lbj_[0]->setNum(lcj_[0]->value());
  centr();
  lcj_Change(1);
}

int remis::premier() const { return lcj_[0]->value(); }
int remis::dernier() const { return lcj_[1]->value(); }

void remis::centr() {
  const double largeur = twipsremis(width()), hauteur = twipsremis(height());
  g1_->setReDraw(false);
  g2_->setReDraw(false);
  ajusterlignes(*g1_, int(hauteur), 300, 0);
  g1_->setLeft((largeur - (g1_->Width() + 150)) / 2);
  g2_->setLeft((largeur - g2_->Width()) / 2);
  // Centred, but never over the toolbar band. A window of 9600 twips with a grid of 4000 gives
  // 2900; with a grid of 9000 the formula gives 400, so 960 is used.
  g2_->setTop(std::max(twipsremis(hautbandeauremis), (hauteur - g2_->Height() - 400) / 2 + 300));
  chk_->move(8, height() - chk_->height() - 2);
  pcmit_->setGeometry(chk_->x() + chk_->width() + 8, chk_->y(), std::max(0, width() - chk_->width() - 24),
                      chk_->height());
  g1_->setReDraw(true);
  g2_->setReDraw(true);
  pgbar_->move(width() - pgbar_->width() - 8, pgbar_->y());
}

void remis::debut() {
  const bool bilan = G().codeappel != 2;
  g2_->setVisible(bilan);
  chk_->setVisible(bilan);
  pcmit_->setVisible(bilan);
  g1_->setVisible(!bilan);
  leg_->clear();
  // These buttons act on g1_ alone. The null test passes over number 9, which the toolbar does not
  // have.
  for (int b = 7; b <= 10; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(!bilan);
}

void remis::lcj_Change(int index) {
  if (!editionsfinies()) {
    lcj_[size_t(index)]->remettre();
    // The label followed the thumb while it was dragged, so it is set again from the value the bar
    // now has.
    lbj_[size_t(index)]->setNum(lcj_[size_t(index)]->value());
    return;
  }
  // A reversed range, such as day 12 to day 5, ends this call before anything is computed or
  // listed.
  if (dernier() < premier()) {
    erreurjournees(lcj_[0]);
    return;
  }
  lbj_[size_t(index)]->setNum(lcj_[size_t(index)]->value());
  if (G().codeappel == 2) {
    inscr();
  } else {
    // The order matters: lebil reads the counters that this computation leaves.
    calculer();
    lebil();
  }
}

void remis::calculer() { calculsurbarre(pgbar_, int16_t(premier()), int16_t(dernier())); }

void remis::equipechoisie() {
  Globales& g = G();
  // The list shows names in their display form; the current team is kept in capitals without outer
  // blanks.
  g.nomequipe = enleverblancs(cb_->currentText()).toUpper();
  chercherequipe();
  if (g.codeappel == 2) {
    inscr();
    return;
  }
  // The half-time shares are taken of the team's own goals over the range.
  if (g.classmitemps == -1) calculer();
  // At full time a new team needs no recount, because the counters already cover every team and
  // lebil only picks another record.
  lebil();
}

void remis::mitemps() {
  // -1 means on, and it is the exact value equipechoisie and lebil test. It must be set before the
  // recount, which depends on it.
  G().classmitemps = chk_->isChecked() ? int16_t(-1) : int16_t(0);
  calculer();
  lebil();
}

void remis::lebil() {
  using namespace bilanparcours;
  Globales& g = G();
  setWindowTitle(QStringLiteral("Bilan Général pour ") + formatnompropre(g.nomequipe) +
                 (g.classmitemps != 0 ? QStringLiteral("  (à la mi-temps)") : QString()));
  // Sorting comes before the search below, since the rank is the team's position in clescriteres.
  // The rank stays 0 when the team is not found.
  triclassement(g.confrontdirecte);
  const EquipesLues eq = lireequipes();
  const QString courant = nomcompare(g.nomequipe);
  int rang = 0;
  for (int i = 1; i <= eq.nombre() && rang == 0; ++i)
    if (g.clescriteres.existe(0, i)) {
      const int k = g.clescriteres(0, i);
      if (k >= 1 && k <= eq.nombre() && eq.noms[size_t(k - 1)] == courant) rang = i;
    }
  std::array<int, 2> rangs{};
  int equipe = 0;
  for (int genre = 0; genre < 2; ++genre) {
    // Both goal rankings use ordretri, so the team's place in the first is noted before the second
    // replaces it.
    classerparbuts(genre);
    for (int i = 1; i <= eq.nombre(); ++i) {
      const int k = g.ordretri.value(i);
      if (k >= 1 && k <= eq.nombre() && eq.noms[size_t(k - 1)] == courant) {
        rangs[size_t(genre)] = i;
        equipe = k;
        break;
      }
    }
  }
  g2_->raise();
  g2_->setReDraw(false);
  g2_->SetText(2, 13, textebuts(rangs[0], rangs[1]));
  g2_->SetText(2, 14, texterang(premier(), dernier(), rang));
  // A team found in neither ranking shows the values of a default record, not those of the team
  // displayed before.
  const ClassemRec e = equipe > 0 ? eq.equipes[size_t(equipe - 1)] : ClassemRec{};
  for (int r = 2; r <= 11; ++r) {
    const LigneBilan& l = lignesbilan[size_t(r - 2)];
    // The table holds pointers to members of ClassemRec, so one loop serves all the rows; an entry
    // with no left member leaves that cell alone.
    if (l.gauche) g2_->SetText(3, r, QString::number(e.*l.gauche));
    g2_->SetText(6, r, QString::number(e.*l.droite));
  }
  g2_->setReDraw(true);
  // The numerators are the home and away sums, so that goal adjustments stay out.
  if (g.classmitemps == -1)
    pcmit_->setText(phrasemitemps(e, g.bpequipe, g.bcequipe));
  else
    pcmit_->clear();
}

void remis::inscr() {
  using namespace bilanparcours;
  Globales& g = G();
  setWindowTitle(QStringLiteral("Parcours de ") + formatnompropre(g.nomequipe));
  const int16_t jour = g.journee;
  curseurattente();
  const int p = premier(), d = dernier();
  const QString courant = nomcompare(g.nomequipe);
  g1_->setReDraw(false);
  // Sized to the range before it is filled: one row per day at most.
  const int lignes = std::max(1, d - p + 1);
  g1_->setMaxRows(lignes);
  g1_->ClearRange(-1, -1, -1, -1, false);
  g1_->setCol(-1);
  g1_->setRow(-1);
  // Rows hidden by a filter come back, and the highlights of the previous team are wiped by the
  // two colours that follow.
  g1_->setRowHidden(false);
  g1_->setBackColor(blancremis);
  g1_->setForeColor(noirremis);
  int r = 0;
  try {
    for (int j = p; j <= d; ++j) {
      // `journee` names the day to the half-time goals' lookup; the day itself
      // comes from the season in memory, number 3 untouched.
      g.journee = int16_t(j);
      // The largest int as the number of matches sets no practical limit, so the whole day is
      // searched for the team.
      for (const JournRec& m : lecturesprivees::journee(j, std::numeric_limits<int>::max())) {
        if (!adomicile(m, courant) && nomcompare(m.equipeext) != courant) continue;
        const QString hd = butspremieremitemps(m.equipedom).toString();
        const QString he = butspremieremitemps(m.equipeext).toString();
        const auto l = ligneparcours(m, j, courant, hd, he);
        // The row count allows for one match per day; if a day holds several of the team's
        // matches, this test keeps the writes inside the grid.
        if (!l || r >= lignes) continue;
        // The row advances only for a match that is kept, so a day without one leaves no gap in
        // the list.
        ++r;
        g1_->setRowHeight(r, 345);
        const std::array<QString, 7> cellules{QString::number(l->jour), l->date, l->domicile, l->mitemps,
                                              l->score, l->exterieur, l->resultat};
        for (int c = 1; c <= 7; ++c) g1_->SetText(c, r, cellules[size_t(c - 1)]);
        // Only the cell of the chosen team is highlighted, at home or away as ligneparcours
        // reports.
        g1_->setCol(l->colonneequipe);
        g1_->setRow(r);
        g1_->setBackColor(jauneremis);
      }
    }
  } catch (...) {
    // The day, the cursor and the redraw are put back here too, or a failed read would leave the
    // window frozen on a day of the loop.
    g.journee = jour;
    curseurnormal();
    g1_->setReDraw(true);
    throw;
  }
  // The lookups of the half-time goals moved numequipe.
  g.journee = jour;
  chercherequipe();
  g1_->setMaxRows(lignes);
  g1_->setTopRow(1);
  ajusterlignes(*g1_, int(twipsremis(height())), 500, 0);
  g1_->setReDraw(true);
  lireparametres();
  curseurnormal();
}

void remis::survolg2(double x, double y) {
  const Valeur v = G().enrpara[4];
  // Only a stored false turns the hints off; an empty slot counts as on.
  if (!v.estvide() && !v.versbooleen()) return;
  int col = 0, row = 0;
  g2_->GetCellFromScreenCoord(col, row, x, y);
  QString t;
  // The hint ends with the total the share is taken of, read from column 3. Over row 4 it gives
  // the goals conceded, from row 8.
  const QString debut = QStringLiteral("Pourcentage par rapport au total des ");
  if (col == 7 && row >= 2 && row <= 3)
    t = debut + QStringLiteral("buts marqués : ") + g2_->GetText(3, 7);
  else if (col == 7 && row >= 4 && row <= 5)
    t = debut + QStringLiteral("buts encaissés : ") + g2_->GetText(3, 8);
  else if (col == 7 && row >= 6 && row <= 11)
    t = debut + QStringLiteral("matchs joués : ") + g2_->GetText(3, 3);
  if (col >= 1 && row >= 1) {
    g2_->setCol(col);
    g2_->setRow(row);
    // A locked cell outside column 7 shows this part alone.
    if (g2_->Lock()) t += QStringLiteral("    Clic DROIT = Graphiques");
  }
  // The position arrives in twips and is turned into pixels.
  infobulle(leg_, t, x / 15.0, g2_);
  leg_->setVisible(!t.isEmpty());
  leg_->raise();
}

void remis::clicdroitg2(int col, int row) {
  if (col < 1 || row < 1) return;
  g2_->setCol(col);
  g2_->setRow(row);
  // Only columns 2, 3 and 5 to 7 of rows 2 to 11 can be locked, so the choice below always gives
  // 1, 2 or 3. The left side gives 1; on the right, the goal rows 2 to 5 give 2 and the match rows
  // 3.
  if (!g2_->Lock()) return;
  int genre = 0;
  if (col == 2 || col == 3)
    genre = 1;
  else if (col >= 5 && col <= 7)
    genre = row < 6 ? 2 : 3;
  graphebilan(genre);
}

void remis::commande(int bouton) {
  souspiege(libelleremis, [this, bouton] {
    Globales& g = G();
    // Noted before the switch, because button 12 changes codeappel.
    const bool parcours = g.codeappel == 2;
    switch (bouton) {
      case 1: {
        Grille* gr = parcours ? g1_ : g2_;
        gr->setFocus();
        configurergrille(gr, true);
        break;
      }
      case 3: imprimer(); break;
      case 5:
        if (parcours)
          grapheparcours();
        else
          afficheraide(142);
        break;
      // No test of the view is needed for 7, 8 and 10: debut disables them while the balance is
      // shown.
      case 7: trigrille(*g1_, 2); break;
      case 8: basculergrille(*g1_); break;
      case 10: {
        QString texte = g1_->GetText(g1_->ActiveCol(), g1_->ActiveRow());
        filtrerlignes(*g1_, texte, 1);
        break;
      }
      case 12:
        // The button has already changed state when the command arrives, so codeappel follows it.
        g.codeappel = int16_t(bar_[12]->isChecked() ? 2 : 1);
        debut();
        if (g.codeappel == 1)
          lcj_Change(1);
        else
          inscr();
        break;
      case 14: afficheraide(parcours ? 64 : 142); break;
      default: break;
    }
  });
}

void remis::fermeture() {
  // No later standings view inherits the half-time mode.
  Globales& g = G();
  // With 0, the next opening shows the balance unless its caller sets 2.
  g.codeappel = 0;
  g.classmitemps = 0;
}

void remis::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    souspiege(libelleremis, [this] { centr(); });
    return;
  }
  // In the list, Escape rebuilds the rows and stops here; in the balance it goes on to the base
  // class.
  if (e->key() == Qt::Key_Escape && G().codeappel == 2) {
    // Also shows again the rows that a filter hid.
    souspiege(libelleremis, [this] { inscr(); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void remis::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 115);
  // The constructor resizes the window before it builds the controls. g1_ is made last, so once it
  // exists centr can place them all.
  if (g1_) souspiege(libelleremis, [this] { centr(); });
}

void remis::mouseMoveEvent(QMouseEvent* e) {
  // A move over the window itself means the pointer has left the balance grid, so its hint goes.
  leg_->clear();
  leg_->hide();
  FenetreGrille::mouseMoveEvent(e);
}
