/*
 * Shows each team's points and rank day by day in a table, and draws curves for the teams ticked
 * in it. configr fills the grid once at opening; after that the grid is the source, since the
 * curves take their values, names and ticks from its cells and the hover text finds its day in the
 * headings. Table and chart share one window and replace each other through graphique and
 * retourtableau. nbcourbes_ numbers the curves as they are added, so it must return to 0 before
 * chargercourbes runs again.
 */
#include "championshipstats/points.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <cmath>
#include <limits>

#include "championshipstats/communs.h"
#include "championshipstats/statspoints.h"
#include "core/attente.h"
#include "core/boutons.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "standings/historique.h"
#include "gridservices/configraph.h"
#include "gridservices/courbes.h"
#include "gridservices/grilles.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

const QString libellepoints = QStringLiteral("\"Statistiques par Points\" de points.");
constexpr uint32_t bleuvifpoints = 0xFF0000, rougevifpoints = 0x0000FF;  // 0x00BBGGRR
constexpr int hautbandeaupoints = 34;  // toolbar strip, in pixels
// The day columns: 400 twips in the design cut "Clas" with the fonts here.
constexpr int largeurjourpoints = 460;

// The numbers are both the cases of commande and the indexes in bar_. 2, 5, 7 and 9 have no
// button, which is why the loops over bar_ test an entry before using it.
const BoutonBarre boutonspoints[] = {{1, QStyle::SP_FileIcon, "Imprimer"},
                                     {3, QStyle::SP_ArrowDown, "Tris sur les en-tête de colonne"},
                                     {4, QStyle::SP_FileDialogListView, "Fusionner les données identiques"},
                                     {6, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                     {8, QStyle::SP_ComputerIcon, "Graphique"},
                                     {10, QStyle::SP_MessageBoxQuestion, "Aide"}};

// The curves' colours in the order they are loaded (16-colour palette), white left out.
constexpr int couleurspoints[] = {12, 9, 2, 13, 4, 3, 6, 1, 5, 10, 11, 8, 14, 0, 7};

// The grid works in twips and the Qt widgets in pixels, at a fixed 15 per pixel: the 34-pixel
// strip puts the top of the grid at 510.
double twipspoints(int pixels) { return pixels * 15.0; }

}  // namespace

// construire has to come before configr, which fills the grid it creates, and the size is set
// earlier still because configr ends by fitting the grid to width() and height().
points::points() : FenetreGrille<FenetreDialogue>(QStringLiteral("points")) {
  setWindowTitle(QStringLiteral("Statistiques par Points"));
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  zonetexture(this, 33, 1);
  // Moves are then reported with no button held, which lets mouseMoveEvent remove the hover text
  // once the pointer is off the grid.
  setMouseTracking(true);
  resize(1000, 640);
  construire();
  deveniractive();
  souspiege(libellepoints, [this] { configr(); });
  appliquertexture(this, 33);
}

void points::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonspoints, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  basc_ = new QCheckBox(QStringLiteral("Détails"), this);
  basc_->setObjectName(QStringLiteral("basc"));
  basc_->setChecked(true);
  const std::array<const char*, 2> options{"Sur les points", "Sur le classement"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(options[size_t(i)]), this);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->hide();
    // clicked, unlike toggled, is not emitted by setChecked, so the default choice made below
    // draws nothing while graph1_ does not exist yet. The count restarts from 0 because the curves
    // are rebuilt under the same numbers with the other column of each day.
    connect(o, &QRadioButton::clicked, this, [this] {
      souspiege(libellepoints, [this] {
        nbcourbes_ = 0;
        chargercourbes();
        graph1_->dessiner();
      });
    });
    op_[size_t(i)] = o;
  }
  op_[0]->setChecked(true);
  bt_ = new QPushButton(QStringLiteral("Retour au tableau"), this);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->hide();
  connect(bt_, &QPushButton::clicked, this, [this] { souspiege(libellepoints, [this] { retourtableau(); }); });
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("background: #FFFFE1; color: #000000;"));
  // The hover text never takes the clicks meant for the toolbar under it.
  leg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  leg_->hide();

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMouseTracking(true);
  g1_->setScrollBars(3);
  g1_->setAutoSize(true);
  g1_->setLeft(0);
  g1_->setTop(twipspoints(hautbandeaupoints));
  activersautsdepage(*g1_);
  // x and y arrive in twips of the grid; survol turns them into a cell.
  connect(g1_, &Grille::MouseMove, this,
          [this](int, int, double x, double y) { souspiege(libellepoints, [=, this] { survol(x, y); }); });
  // A column or row resized by hand gets the same fitting as placer does for a new window size.
  connect(g1_, &Grille::ColWidthChange, this,
          [this](int, int) { ajustercolonnes(*g1_, int(twipspoints(width())), 400); });
  connect(g1_, &Grille::RowHeightChange, this,
          [this](int, int) { ajusterlignes(*g1_, int(twipspoints(height())), 400, 0); });
  // The table is read, never typed into: only the ticks of column 1 change.
  connect(g1_, &Grille::KeyPress, this, [this](int& c) {
    // The code comes by reference and 0 drops the key. Tab (9) and Escape (27) pass in any column.
    if (g1_->ActiveCol() != 1 && c != 9 && c != 27) c = 0;
  });

  graph1_ = new Graphique(this);
  graph1_->setObjectName(QStringLiteral("graph1"));
  graph1_->hide();
  connect(graph1_, &Graphique::elementClique, this, [this](int ensemble, int) { cliccourbe(ensemble); });
}

// Fills the table in a fixed order: size and headings, then names and ticks, then the figures
// looked up by name, and last the sort. Column 1 is the tick, column 2 the name, and day d takes
// columns 2d + 1 for the points and 2d + 2 for the rank: day 5 is in 11 and 12, and 10 days make
// 22 columns.
void points::configr() {
  Globales& g = G();
  historiquesansdeplacer();
  // Negative counts become 0, which gives a table of two columns and no rows.
  const int n = std::max<int>(g.nbequipes, 0);
  const int dj = std::max<int>(g.derjournee, 0);
  g1_->setReDraw(false);
  optionsfeuille(*g1_);
  // The two heading rows are addressed as -1000, with the day number spanning its pair of columns,
  // and -999, with the two short titles.
  g1_->setColHeaderRows(2);
  g1_->setMaxRows(n);
  g1_->setMaxCols(2 * dj + 2);
  g1_->SetText(1, -1000, QStringLiteral("Equipes"));
  g1_->AddCellSpan(1, -1000, 2, 1);
  // Blank, not the column letters a header without text shows.
  g1_->SetText(1, -999, QStringLiteral(" "));
  g1_->SetText(2, -999, QStringLiteral(" "));
  g1_->setCol(1);
  g1_->setRow(-1);
  g1_->setCellType(typecellule::caseacocher);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setLock(false);
  g1_->ClearRange(1, 1, 1, n, true);
  g1_->setColWidth(1, 300);
  g1_->setColWidth(2, 2200);
  g1_->setCol(2);
  g1_->setLock(true);
  g1_->SetCellBorder(2, -1, 2, -1, bordure::droite, bleuvifpoints, bordure::pleine);
  for (int i = 3, d = 1; d <= dj; i += 2, ++d) {
    g1_->SetText(i, -1000, QString::number(d));
    g1_->AddCellSpan(i, -1000, 2, 1);
    g1_->SetText(i, -999, QStringLiteral("Pts"));
    g1_->SetText(i + 1, -999, QStringLiteral("Clas"));
    for (int c : {i, i + 1}) {
      g1_->setColWidth(c, largeurjourpoints);
      g1_->setCol(c);
      g1_->setRow(-1);
      g1_->setCellType(typecellule::entier);
      g1_->setTypeHAlign(alignement::centre);
      g1_->setLock(true);
    }
    // The inner loop leaves i + 1 as the active column, so the blue text goes to the ranks and not
    // to the points.
    g1_->setForeColor(bleuvifpoints);
    g1_->SetCellBorder(i + 1, -1, i + 1, -1, bordure::droite, rougevifpoints, bordure::pleine);
  }

  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  for (int r = 1; r <= n; ++r) {
    // A team number beyond the file's records gets an empty record, so its row stays with a blank
    // name and no read goes past the end.
    const ClassemRec e = r <= equipes.size() ? equipes[r - 1] : ClassemRec{};
    g1_->SetText(2, r, formatnompropre(enleverblancs(e.nomequipe)));
    g1_->setCol(2);
    g1_->setRow(r);
    if (e.equipesuivie == 1) {
      g1_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
      g1_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
      // Followed teams start ticked, so they are charted without any choice by the user. "1" is
      // the exact text chargercourbes looks for.
      g1_->SetText(1, r, QStringLiteral("1"));
    } else {
      g1_->setBackColor(0xFFFFFF);
      g1_->setForeColor(0);
    }
  }
  for (int r = 1; r <= n; ++r) {
    // Looked up by the name just written in the row. The result is indexed by day from 1, and a
    // day with no entry leaves both cells blank, which courbe later treats as a gap.
    const auto jours = statspoints::jours(g1_->GetText(2, r), dj, n);
    for (int d = 1; d <= dj; ++d) {
      if (!jours[d]) continue;
      g1_->SetText(2 * d + 1, r, double(jours[d]->points));
      g1_->SetText(2 * d + 2, r, double(jours[d]->rang));
    }
    g1_->setRowHeight(r, 300);
  }
  // Sorts by column 2, the name, over the full width so that ticks and figures move with their
  // team. From here on a row number no longer stands for the team's number in the file, and later
  // code takes the name from column 2.
  if (n > 1) g1_->Sort(1, 1, g1_->MaxCols(), n, 0, 2, 1);
  g1_->setReDraw(true);
  placer();
}

// Fits the grid and sets out the strip to the right of the toolbar. It returns at once if the grid
// has not been built yet.
void points::placer() {
  if (!g1_) return;
  ajustercolonnes(*g1_, int(twipspoints(width())), 400);
  ajusterlignes(*g1_, int(twipspoints(height())), 400, 0);
  const int x = barre_->width() + 16;
  basc_->move(x, 6);
  basc_->adjustSize();
  // Same place as basc_: the details box belongs to the table and the radio buttons to the chart,
  // and they are never shown together.
  op_[0]->move(x, 6);
  op_[0]->adjustSize();
  op_[1]->move(x + op_[0]->width() + 12, 6);
  op_[1]->adjustSize();
  bt_->adjustSize();
  bt_->move(op_[1]->x() + op_[1]->width() + 20, 3);
  // Leaves the toolbar strip above and 20 pixels below: a height of 640 gives a chart of 586. The
  // floor of 0 covers a window shorter than that.
  graph1_->setGeometry(0, hautbandeaupoints, width(), std::max(0, height() - hautbandeaupoints - 20));
}

// isVisibleTo tells whether the chart is the current view even while the window itself is hidden,
// when isVisible would answer false. Printing, Escape and closing depend on it.
bool points::graphiqueaffiche() const { return graph1_->isVisibleTo(this); }

// Expects nbcourbes_ at 0. Ticked rows become curves 1, 2, 3 in table order: ticks on rows 2 and 5
// give curves 1 and 2.
void points::chargercourbes() {
  // First day column to read, 3 for points or 4 for ranks; courbe then moves two columns per day.
  const int premiere = op_[1]->isChecked() ? 4 : 3;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    if (g1_->GetText(1, r) != QStringLiteral("1")) continue;
    ++nbcourbes_;
    courbe(r, premiere);
  }
}

// Swaps the table for the chart. The grid is hidden, not emptied, because chargercourbes reads it
// just after.
void points::graphique() {
  leg_->hide();
  g1_->hide();
  graph1_->setGeometry(0, hautbandeaupoints, width(), std::max(0, height() - hautbandeaupoints - 20));
  graph1_->show();
  bt_->show();
  for (QRadioButton* o : op_) o->show();
  basc_->hide();
  // Buttons 3 to 8 act on the table or open the chart, so they are off while it is shown. Printing
  // (1) and help (10) stay available.
  for (int b = 3; b <= 8; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(false);
  nbcourbes_ = 0;
  chargercourbes();
  graph1_->dessiner();
}

// Undoes graphique, for the button, Escape and a refused closing alike. Clearing valeurmaxi_ lets
// the next chart find its own scale.
void points::retourtableau() {
  nbcourbes_ = 0;
  valeurmaxi_ = 0;
  bt_->hide();
  for (int b = 3; b <= 8; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(true);
  for (QRadioButton* o : op_) o->hide();
  basc_->show();
  graph1_->hide();
  g1_->show();
}

// Adds one row's curve to the chart as set number nbcourbes_, which the caller has already
// increased. Type, title and axis are set again with each curve, so the last one added decides the
// scale.
void points::courbe(int r, int premiere) {
  const Globales& g = G();
  const int n = g.nbequipes;
  const int dj = g.derjournee;
  const bool rangs = premiere == 4;
  // NaN marks a day without a value. Index 0 is unused, so that valeurs[p] is day p.
  QVector<double> valeurs(dj + 1, std::numeric_limits<double>::quiet_NaN());
  for (int c = premiere, p = 1; c <= g1_->MaxCols() && p <= dj; c += 2, ++p) {
    const QString t = enleverblancs(g1_->GetText(c, r));
    // A day the history does not hold for the team is a gap in its curve.
    if (t.isEmpty()) continue;
    const int v = statscommuns::valeurnumerique(t);
    valeurs[p] = statspoints::valeurpoint(v, rangs, n);
    // Kept from one curve to the next, so the axis set by the last curve is high enough for the
    // earlier ones too.
    valeurmaxi_ = std::max(valeurmaxi_, v);
  }
  // The rank axis depends on the number of teams, not on the ranks found.
  if (rangs) valeurmaxi_ = n;
  ModeleGraphique& m = graph1_->modele();
  m.fixerType(::graphique::type::lignes);
  m.fixerNombrePoints(std::max(dj, 1));
  if (rangs) {
    m.fixerTitre(QStringLiteral("Statistiques sur les classements"));
    // One step per rank: 20 teams give bounds 1 to 20 in 19 steps. The floors keep the values
    // valid with one team or none.
    m.fixerBornesY(1, std::max(n, 1), std::max(n - 1, 0));
    // The labels run backwards to put first place at the top: with 20 teams, level 1 reads 20 and
    // level 20 reads 1.
    for (int k = 1; k <= n; ++k) m.fixerNiveauY(k, QString::number(n + 1 - k));
  } else {
    m.fixerTitre(QStringLiteral("Statistiques sur les points acquis"));
    // 12 stays 12, 13 becomes 16; all at 0 gives the axis 0 to 0.
    const int haut = hautaxepoints(valeurmaxi_);
    // One step per 4 points: a top of 16 gives 4 steps.
    m.fixerBornesY(0, haut, haut / 4);
    // The rank view writes its labels on these same levels of the same model, so they are blanked
    // here.
    for (int k = 1; k <= n; ++k) m.fixerNiveauY(k, QString());
  }
  m.fixerModeEtiquettes(1);
  // The set must exist and be current before the values are given, because fixerValeurPoint takes
  // only a point and a value.
  m.fixerNombreEnsembles(nbcourbes_);
  m.fixerEnsembleCourant(nbcourbes_);
  for (int p = 1; p <= dj; ++p) {
    m.fixerValeurPoint(p, float(valeurs[p]));
    m.fixerEtiquette(p, QString::number(p));
  }
  m.fixerLegende(nbcourbes_, formatnompropre(g1_->GetText(2, r)));
  // The 15 colours repeat: curve 15 takes the last one, 7, and curve 16 starts again with 12.
  m.fixerCouleur(nbcourbes_, couleurspoints[size_t((nbcourbes_ - 1) % int(std::size(couleurspoints)))]);
  m.fixerEpaisseur(2);
}

void points::cliccourbe(int ensemble) {
  // A click that cannot be followed changes nothing.
  try {
    ModeleGraphique& m = graph1_->modele();
    if (ensemble < 1 || ensemble > m.nombreEnsembles()) return;
    // Goes on to the next of 16 colours, 15 being followed by 0. The choice lasts until the curves
    // are rebuilt, when courbe sets the colours again.
    m.fixerCouleur(ensemble, (m.couleur(ensemble) + 1) % 16);
    graph1_->dessiner();
  } catch (...) {
  }
}

// Builds the text for a cell; an empty result means there is nothing to show and makes survol hide
// the label.
QString points::textesurvol(int col, int row) const {
  const Valeur v = G().enrpara[4];
  // An empty parameter counts as yes, so only a value that is set and false turns the hover texts
  // off.
  if (!v.estvide() && !v.versbooleen()) return {};
  if (col == 1)
    return QStringLiteral("Graphique : Cochez ici les équipes concernées puis cliquez sur l'icône") +
           QStringLiteral(" \"Graphique\".");
  if (col < 3 || col > g1_->MaxCols()) return {};
  // The day number is stored in the first column of the pair, always an odd one: 11 and 12 both
  // lead to 11.
  const int paire = col % 2 == 1 ? col : col - 1;
  const QString entete = enleverblancs(g1_->GetText(paire, -1000));
  if (entete.isEmpty()) return {};
  const int jour = statscommuns::valeurnumerique(entete);
  // The day is read for the text alone: journee and number 3 stay on the championship window's day.
  const std::vector<JournRec> matchs = lecturesprivees::journee(jour);
  QString t = lignesrecherche::titrejournee(jour, QVector<JournRec>(matchs.begin(), matchs.end()));
  // Over the headings, or with the details box unticked, the day's title stands alone; over a
  // team's row that team's match is added.
  if (row >= 1 && row <= g1_->MaxRows() && basc_->isChecked())
    t += statspoints::textematchjour(matchs, g1_->GetText(2, row));
  return t;
}

void points::survol(double x, double y) {
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  const QString t = textesurvol(col, row);
  // Moves the active cell to the name of the team the text is about, which marks the row. Without
  // the details the text concerns no team and the cell stays put.
  if (col >= 3 && row >= 1 && basc_->isChecked() && !t.isEmpty()) g1_->SetActiveCell(2, row);
  if (t.isEmpty()) {
    leg_->clear();
    leg_->hide();
    return;
  }
  infobulle(leg_, t, x / 15.0, g1_);
  leg_->adjustSize();
  leg_->show();
  // leg_ was created before the grid, so it would lie beneath it if not raised.
  leg_->raise();
}

// Runs the toolbar button whose number is given in boutonspoints; a number without a case does
// nothing.
void points::commande(int bouton) {
  souspiege(libellepoints, [this, bouton] {
    switch (bouton) {
      case 1: imprimer(); break;
      case 3: trigrille(*g1_, 2); break;
      case 4: basculergrille(*g1_); break;
      case 6:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 8: graphique(); break;
      case 10: afficheraide(208); break;
      default: break;
    }
  });
}

void points::imprimer() {
  Globales& g = G();
  if (graphiqueaffiche()) {
    // Set before the settings window is created. That window can live on the stack because the
    // modal call returns only once it is closed.
    g.graphactif = graph1_;
    configraph fenetre(this);
    ui::executerModal(&fenetre);
    return;
  }
  const TextesImpression t{.titre = QStringLiteral("Statistiques sur les points acquis"), .champ = g.nomchamp};
  // Preselects the option named ori1 in the print window, and does nothing if there is no such
  // button.
  imprimergrille(g1_, t, [](QWidget* imprit) {
    if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) o->setChecked(true);
  });
}

bool points::fermetureacceptee() {
  // The user's closing from the chart goes back to the table first; the
  // program's own unloading (its end) is never refused.
  if (graphiqueaffiche() && !fermetureduprogramme()) {
    // Once this has run the chart is hidden, so the next request to close is accepted.
    souspiege(libellepoints, [this] { retourtableau(); });
    return false;
  }
  return true;
}

void points::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 33);
  souspiege(libellepoints, [this] { placer(); });
}

void points::keyPressEvent(QKeyEvent* e) {
  // Escape is used up here and not passed to the base class, so it only leaves the chart; over the
  // table it takes its usual course.
  if (e->key() == Qt::Key_Escape && graphiqueaffiche()) {
    souspiege(libellepoints, [this] { retourtableau(); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

// Reached when the pointer is over the window itself and not the grid, so the text of the last
// cell is removed.
void points::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  leg_->hide();
  FenetreGrille::mouseMoveEvent(e);
}
