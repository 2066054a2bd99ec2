/*
 * Builds and drives a window of two linked grids: a count over the days read fills g1, and the
 * cell chosen there decides what g2, the bottom label and the floating panel show. The constructor
 * creates the widgets and then runs charger, which must note the file path before ecrire2 and
 * absjo read from it. A change of cell, a click on the check box, a sort of g1 and toolbar button
 * 1 all end in selection, which refreshes everything that depends on the cell. The grid last used
 * is remembered in grillechoisie_, so merging, printing and configuring act on that one.
 */
#include "matchsheets/abst.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lectureprivee.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "matchsheets/absencesponctuelles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"

namespace ap = absencesponctuelles;

namespace {

const QString libelleabst = QStringLiteral("\"abst\" de ABST.");
// Column 1 holds the name, columns 2 to 14 the reasons, 15 the total. Row -999 is a header row,
// outside rows 1 to MaxRows, so cutting or emptying the player rows leaves the totals in place.
constexpr int colonnetotalabst = 15, lignetotauxabst = -999, hautbandeauabst = 34;
constexpr uint32_t fondtotauxabst = couleurs::rgb(255, 255, 232), bleuabst = couleurs::rgb(0, 0, 255);

// The leading number of each entry is the case that commande runs for it.
const BoutonBarre boutonsabst[] = {{1, QStyle::SP_BrowserReload, "Affichage d'origine"},
                                   {3, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonnes "},
                                   {4, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
                                   {6, QStyle::SP_FileIcon, "Imprimer"},
                                   {8, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                   {10, QStyle::SP_MessageBoxQuestion, "Aide"}};

}  // namespace

// charge_ turns true only after charger, so a LeaveCell raised while the grids are being filled
// does not start a selection; charger calls selection itself for the first cell.
abst::abst() : FenetreGrille<FenetreDialogue>(QStringLiteral("abst")) {
  setWindowTitle(QStringLiteral("Fichier des absences"));
  setModal(false);
  setMouseTracking(true);
  resize(1100, 640);
  construire();
  zonetexture(this, 2, 1);
  zonetexture(cache_, 3);
  grille(g1_);
  souspiege(libelleabst, [this] { charger(); });
  charge_ = true;
}

// The order matters: the check box is placed from the width of the adjusted toolbar, and
// construirepanneau must have created pct_[3] before its icon is loaded.
void abst::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsabst, bar_, [this](int n) { souspiege(libelleabst, [=, this] { commande(n); }); });
  barre_->move(4, 0);
  barre_->adjustSize();
  chkpc_ = new QCheckBox(QStringLiteral(" Divers pourcentages "), this);
  chkpc_->setObjectName(QStringLiteral("chkpc"));
  chkpc_->move(barre_->width() + 24, 6);
  chkpc_->setAutoFillBackground(true);  // readable on any background
  chkpc_->adjustSize();
  // Connected to clicked, which Qt does not emit for setChecked: when fermerpanneau unticks the
  // box, selection is not run again.
  connect(chkpc_, &QCheckBox::clicked, this, [this] {
    souspiege(libelleabst, [this] {
      cache_->raise();
      selection(g1_->ActiveCol(), g1_->ActiveRow());
    });
  });
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("color: #000080;"));
  leg_->setGeometry(8, hautbandeauabst - 2, 500, 16);
  construiregrilles();
  pct_[2] = new QLabel(this);
  pct_[2]->setObjectName(QStringLiteral("pct2"));
  pct_[2]->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
  construirepanneau();
  chargericone(2, pct_[2], QStringLiteral("Main.ico"));
  chargericone(2, pct_[3], QStringLiteral("Main.ico"));
}

void abst::construiregrilles() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(colonnetotalabst);
  g1_->setColHeaderRows(2);
  g1_->setMaxRows(0);
  g1_->SetText(1, 0, QStringLiteral("Noms"));
  // The list of headings starts at 0 and the reasons at column 2, hence c - 2: column 14 takes
  // entry 12.
  for (int c = 2; c <= 14; ++c) g1_->SetText(c, 0, QString::fromUtf8(ap::entetes[size_t(c - 2)]));
  g1_->SetText(colonnetotalabst, 0, QStringLiteral("Total"));
  g1_->setColWidth(0, 700);  // "Totaux" in full
  g1_->setColWidth(1, 2400);
  for (int c = 2; c <= 14; ++c) g1_->setColWidth(c, 480);
  g1_->setColWidth(colonnetotalabst, 640);
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  // Row is still -1 from the lock above, so the centring is asked for whole columns, 2 to 15; the
  // names in column 1 keep their own alignment.
  g1_->setCol(2);
  g1_->setCol2(colonnetotalabst);
  g1_->setBlockMode(true);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setBlockMode(false);
  // Grid positions count fifteen units to a pixel: (34 + 18) * 15 = 780 units, or 52 pixels, just
  // under leg_, which ends at pixel 48.
  g1_->setTop((hautbandeauabst + 18) * 15.0);
  g1_->setLeft(120);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setMouseTracking(true);
  activersautsdepage(*g1_);

  g2_ = new Grille(this);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(2);
  g2_->setColHeaderRows(2);
  g2_->setMaxRows(0);
  g2_->setRowHeadersShow(false);
  g2_->SetText(1, -999, QStringLiteral("J"));
  g2_->SetText(2, -999, QStringLiteral("Motifs"));
  g2_->setColWidth(1, 500);
  g2_->setColWidth(2, 2400);
  g2_->setCol(-1);
  g2_->setRow(-1);
  g2_->setLock(true);
  g2_->setTop((hautbandeauabst + 18) * 15.0);
  g2_->setAutoSize(true);
  g2_->setScrollBars(2);
  activersautsdepage(*g2_);

  // c and r are the cell being entered; the one being left is not used.
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int c, int r, bool&) {
    if (!charge_) return;
    // What the selection cannot show is left as it is.
    try {
      selection(c, r);
    } catch (...) {
    }
  });
  // Rows have changed places, so row 1 may now be another player: selecting it again brings g2 and
  // the labels back in line with g1. Button 1 becomes available to restore the first order.
  connect(g1_, &Grille::AfterUserSort, this, [this](int c) {
    bar_[1]->setEnabled(true);
    selection(c, 1);
  });
  // Button 1 also undoes this sort, since its rebuild fills g2 again through absjo.
  connect(g2_, &Grille::AfterUserSort, this, [this](int) { bar_[1]->setEnabled(true); });
  // Focus and mouse press both record the grid, 0 for g1 and 1 for g2, which grilleduchoix reads
  // later, when a toolbar button is pressed.
  for (int i = 0; i < 2; ++i) {
    Grille* g = i == 0 ? g1_ : g2_;
    connect(g, &Grille::GotFocus, this, [this, i] { grillechoisie_ = i; });
    connect(g, &Grille::MouseDown, this, [this, i](int, int, double, double) { grillechoisie_ = i; });
    connect(g, &Grille::KeyDown, this, [this](int& touche, int) {
      if (touche == Qt::Key_Escape && cache_->isVisible()) {
        touche = 0;
        fermerpanneau();
      }
    });
  }
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(libelleabst, [=, this] {
      // An empty parameter counts as yes: only a stored false turns the hint off.
      const Valeur& v = G().enrpara[4];
      if (!v.estvide() && !v.versbooleen()) return;
      int c = 0, r = 0;
      g1_->GetCellFromScreenCoord(c, r, x, y);
      // Below 1 there is no data column under the mouse, so no hint.
      if (c < 1) return;
      g1_->setCol(c);
      infobulle(leg_, ap::textecolonne(c), x / 15.0, g1_);
    });
  });
}

// The panel is a child of the window that floats over the grids. It starts hidden, and only
// selection shows it. Its title pct_[3] is also the handle by which eventFilter lets the user drag
// it, so it needs the filter installed here.
void abst::construirepanneau() {
  cache_ = new QFrame(this);
  cache_->setObjectName(QStringLiteral("cache"));
  cache_->setFrameShape(QFrame::Box);
  cache_->setAutoFillBackground(true);
  cache_->setGeometry(380, 300, 560, 170);
  cache_->installEventFilter(this);
  pct_[3] = new QLabel(cache_);
  pct_[3]->setObjectName(QStringLiteral("pct3"));
  pct_[3]->setGeometry(0, 0, 536, 22);
  pct_[3]->setAlignment(Qt::AlignCenter);
  pct_[3]->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  pct_[3]->installEventFilter(this);
  bt_ = new BoutonImage(QStringLiteral("X"), cache_);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Quitter "));
  bt_->setAlignment(Qt::AlignCenter);
  bt_->setGeometry(538, 0, 22, 22);
  bt_->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  connect(bt_, &BoutonImage::clic, this, [this] { fermerpanneau(); });
  pct_[0] = new QLabel(cache_);
  pct_[0]->setObjectName(QStringLiteral("pct0"));
  pct_[0]->setGeometry(10, 28, 540, 24);
  // Its text ends with three line breaks: the first line stays at the top.
  pct_[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pct_[0]->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
  pct_[1] = new QLabel(cache_);
  pct_[1]->setObjectName(QStringLiteral("pct1"));
  pct_[1]->setGeometry(10, 56, 540, 100);
  pct_[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cache_->hide();
}

// The height in grid units, fifteen to a pixel: 640 pixels give 9600.
int abst::hauteurinterieure() const { return height() * 15; }

// Fixes the headers and the totals row once, then fills both grids. An unopened file leaves the
// path empty, which ecrire2 and absjo take as no days at all, so the grids come out empty.
void abst::charger() {
  Globales& g = G();
  deveniractive();
  appliquertexture(cache_, 3);
  const FichierAleatoire& f = fichier(numero::absents);
  fichierabsences_ = f.estOuvert() ? f.chemin() : QString();
  // g2: the player's name spanning both columns, then "J" and "Motifs".
  g2_->AddCellSpan(1, -1000, 2, 1);
  for (int r : {-1000, -999}) {
    g2_->setCol(-1);
    g2_->setRow(r);
    g2_->setFontBold(true);
  }
  g2_->setCol(1);
  g2_->setRow(-1000);
  g2_->setFontSize(12);
  trigrille(*g2_, 1);
  g1_->setVisibleCols(g.petitecran == 1 ? 10 : colonnetotalabst);
  g1_->setCol(-1);
  g1_->setRow(-1000);
  g1_->setFontBold(false);
  g1_->SetText(0, lignetotauxabst, QStringLiteral("Totaux"));
  g1_->SetText(1, lignetotauxabst, QStringLiteral("Totaux   >>>"));
  // The whole row is formatted first and its cells afterwards: the other way round, the pale
  // background would cover the red of the grand total.
  g1_->setRow(lignetotauxabst);
  g1_->setCol(-1);
  g1_->setFontBold(true);
  g1_->setForeColor(bleuabst);
  g1_->setBackColor(fondtotauxabst);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setTypeVAlign(alignement::milieu);
  g1_->setCol(1);
  g1_->setFontSize(11);
  g1_->setCol(colonnetotalabst);
  g1_->setBackColor(couleurs::rouge);
  g1_->setForeColor(couleurs::blanc);
  // ecrire2 goes first because absjo takes the player's name from row 1 of g1.
  ecrire2();
  absjo(1);
  chargergrilles();
  // With two players or more the second row starts selected; otherwise the absjo(1) above has
  // already filled g2.
  if (g1_->MaxRows() > 1) {
    g1_->SetActiveCell(1, 2);
    selection(1, 2);
  }
}

// Opens 1000 rows with drawing off, writes one row per counted player, then cuts the grid to the
// number written. The counts are summed by column along the way for the totals row. No file, no
// day played or a failed read all give an empty list, hence no row and totals of 0.
void abst::ecrire2() {
  Globales& g = G();
  g1_->setMaxRows(1000);
  g1_->setReDraw(false);
  attente* a = afficherattente();
  a->ecrire(formatnompropre(g.nomequipe), 14);
  QVector<AbsentsRec> jours;
  if (!fichierabsences_.isEmpty() && g.derjournee > 0)
    jours = lireprive<AbsentsRec>(fichierabsences_, 1, g.derjournee).value_or(QVector<AbsentsRec>());
  const QVector<ap::Ligne> lignes = ap::compter(jours);
  std::array<int, colonnetotalabst + 1> totaux{};
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    const ap::Ligne& l = lignes[i];
    a->ecrire(l.nom);
    QStringList cellules{l.nom};
    for (int k = 0; k < ap::nbmotifs; ++k) {
      cellules.push_back(QString::number(l.comptes[size_t(k)]));
      // Reason k belongs to column k + 2: a count of 3 for reason 0 goes to column 2 and adds 3 to
      // totaux[2].
      totaux[size_t(k + 2)] += l.comptes[size_t(k)];
    }
    cellules.push_back(QString::number(l.total()));
    totaux[colonnetotalabst] += l.total();
    const int r = int(i + 1);
    g1_->setCol(1);
    g1_->setRow(r);
    g1_->setCol2(colonnetotalabst);
    g1_->setRow2(r);
    // The row is pasted as a single block of tab-separated cells, whose order must be that of the
    // columns: name, reasons, total.
    g1_->setBlockMode(true);
    g1_->setClip(cellules.join(QLatin1Char('\t')));
    g1_->setBlockMode(false);
  }
  g1_->setMaxRows(int(lignes.size()));
  for (int c = 2; c <= colonnetotalabst; ++c) g1_->SetText(c, lignetotauxabst, QString::number(totaux[size_t(c)]));
  // Comes after the paste, which writes the zeros; the totals row is not visited and keeps its
  // own.
  couleur();
  for (int r = 1; r <= g1_->MaxRows(); ++r) g1_->setRowHeight(r, 300);
  g1_->setReDraw(true);
  ajusterlignes(*g1_, hauteurinterieure(), 200, 0);
  setWindowTitle(QStringLiteral("Fichier des absences ponctuelles de ") + formatnompropre(g.nomequipe));
  fermerattente();
}

// Compares the whole text, so "10" stays. Once emptied, a zero count reaches selection as an empty
// text, not as "0".
void abst::couleur() {
  for (int r = 1; r <= g1_->MaxRows(); ++r)
    for (int c = 2; c <= colonnetotalabst; ++c)
      if (g1_->GetText(c, r) == QLatin1String("0")) g1_->SetText(c, r, QString());
}

// The name is trimmed and upper-cased before the days are searched for it. The file is read again
// at each call, hence at each selection, rather than kept from ecrire2.
void abst::absjo(int ligne) {
  const QString nom = enleverblancs(g1_->GetText(1, ligne)).toUpper();
  g2_->setReDraw(false);
  g2_->setMaxRows(1000);
  QVector<ap::JourAbsent> liste;
  if (!nom.isEmpty()) {
    g2_->SetText(1, -1000, formatnompropre(nom));
    QVector<AbsentsRec> jours;
    if (!fichierabsences_.isEmpty() && G().derjournee > 0)
      jours = lireprive<AbsentsRec>(fichierabsences_, 1, G().derjournee).value_or(QVector<AbsentsRec>());
    liste = ap::joursdujoueur(jours, nom);
    for (qsizetype i = 0; i < liste.size(); ++i) {
      g2_->SetText(1, int(i + 1), QString::number(liste[i].journee));
      g2_->SetText(2, int(i + 1), liste[i].motif);
    }
  }
  // Drops the spare rows; a row without a name gives an empty list and so an empty g2.
  g2_->setMaxRows(int(liste.size()));
  ajusterlignes(*g2_, hauteurinterieure() - barre_->height() * 15, 200, 0);
  g2_->setReDraw(true);
}

// Refreshes g2, the bottom label and the panel for one cell. Row -1 stands for no cell and changes
// nothing; the other rows up to 0 are headers and only clear the label and hide the panel.
void abst::selection(int c, int r) {
  if (r == -1) return;
  // Each step goes on whatever the one before it met.
  try {
    absjo(r);
  } catch (...) {
  }
  leg_->clear();
  g1_->setCol(c);
  // Shares only make sense for a reason of one player, so the box is disabled on the names, the
  // total column and the headers. It keeps its tick there, and the panel comes back on the next
  // reason cell.
  chkpc_->setEnabled(c > 1 && c < colonnetotalabst && r > 0);
  cache_->hide();
  if (r <= 0) {
    pct_[2]->clear();
    return;
  }
  // joueur is the player's total, grand the total of everyone, motif the total of column c and
  // cellule the count of the cell itself. They are read as texts from g1, so the totals row must
  // be up to date.
  ap::Selection s;
  s.nom = g1_->GetText(1, r);
  s.joueur = g1_->GetText(colonnetotalabst, r);
  s.grand = g1_->GetText(colonnetotalabst, lignetotauxabst);
  s.motif = g1_->GetText(c, lignetotauxabst);
  s.cellule = g1_->GetText(c, r);
  s.col = c;
  const ap::Textes t = ap::textes(s);
  pct_[2]->setText(t.pct2);
  pct_[2]->adjustSize();
  if (c >= 2 && c <= 14 && chkpc_->isChecked()) {
    cache_->show();
    cache_->raise();
    pct_[0]->setText(t.pct0);
    pct_[1]->setText(t.pct1);
    pct_[3]->setText(t.pct3);
  }
}

Grille* abst::grilleduchoix() const { return grillechoisie_ == 1 ? g2_ : g1_; }

void abst::commande(int bouton) {
  Globales& g = G();
  switch (bouton) {
    case 1:
      // setColMerge acts on the current column, so the active one is made current first. Reading
      // the file again then restores the order of the rows, and the button stays disabled until
      // the next sort or merge.
      g1_->setCol(g1_->ActiveCol());
      g1_->setColMerge(0);
      ecrire2();
      absjo(1);
      bar_[1]->setEnabled(false);
      selection(g1_->ActiveCol(), g1_->ActiveRow());
      break;
    case 3: trigrille(*g1_, 2); break;
    case 4:
      basculergrille(*grilleduchoix());
      bar_[1]->setEnabled(true);
      break;
    case 6:
      imprimergrille(grilleduchoix(),
                     {.titre = QStringLiteral("Fichier des absences"), .champ = formatnompropre(g.nomequipe)});
      // Focus goes back to g1, and its GotFocus handler makes it the chosen grid again.
      g1_->setFocus();
      break;
    case 8:
      grilleduchoix()->setFocus();
      configurergrille(grilleduchoix());
      break;
    case 10: afficheraide(104); break;
    default: break;
  }
}

// The box is unticked as well, otherwise the next reason cell selected would open the panel again.
void abst::fermerpanneau() {
  chkpc_->setChecked(false);
  cache_->hide();
}

void abst::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Esc closes the panel, never the window.
    if (cache_->isVisible()) fermerpanneau();
    // Accepted even when the panel is hidden, because a dialog closes on Escape if the key reaches
    // its base class.
    e->accept();
    return;
  }
  FenetreGrille<FenetreDialogue>::keyPressEvent(e);
}

// Clears the column hint once the mouse is over the window itself. This relies on the mouse
// tracking set in the constructor, without which moves arrive only with a button held.
void abst::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  FenetreGrille<FenetreDialogue>::mouseMoveEvent(e);
}

bool abst::eventFilter(QObject* o, QEvent* e) {
  if (o == pct_[3] && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(cache_, pct_[3]);
    return true;
  }
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}

// A resize can arrive before the grids exist, hence the test on g2_. g2 is then kept 400 units
// from the right edge: at 1100 pixels, a g2 3000 units wide starts at 16500 - 400 - 3000 = 13100.
void abst::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  if (!g2_) return;
  g2_->setLeft(width() * 15.0 - 400 - g2_->Width());
  // 80 / 15 is an integer division and gives 5: in a window 640 pixels high, a label of 18 is
  // placed at 617.
  pct_[2]->move(8, height() - 80 / 15 - std::max(pct_[2]->height(), 18));
  pct_[2]->setMinimumWidth(width() - 16);
  appliquertexture(this, 2);
}
