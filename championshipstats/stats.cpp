/*
 * Shows each team's longest run for a condition picked in a list, with a panel detailing one
 * club's runs and a chart of the lengths. A pick in l1_ goes through choisir, which fixes
 * condition_ and dernierchoix_ before calculseries(0) fills g1_. For the panel, ouvrirdetail or
 * choisirclub sets clubchoisi_, calculseries(1) puts the lines in detailseries_ and inscresu
 * writes them to g2_, in that order. The panel mh_ is a child frame laid over the whole window, so
 * closing hides it first. disposer places the controls, in pixels for the widgets and twips for
 * the grids.
 */
#include "championshipstats/stats.h"

#include "championshipstats/communs.h"
#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellestats = QStringLiteral("\"Records\" de stats.");
// Blue sits in the high byte and red in the low one: 0xFF0000 is blue, 0x00FFFF yellow.
constexpr uint32_t blancstats = 0xFFFFFF, noirstats = 0, bleustats = 0xFF0000, jaunestats = 0x00FFFF;
constexpr int hautbarrestats = 40;  // toolbar, pixels
constexpr int largeurl1stats = 350;

// The numbers are the cases of commande, which is why they have gaps.
const BoutonBarre boutonsstats[] = {{1, QStyle::SP_FileIcon, "Imprimer"},
                                    {3, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                    {5, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne"},
                                    {6, QStyle::SP_FileDialogListView, "Fusion des données identiques"},
                                    {8, QStyle::SP_MessageBoxQuestion, "Aide"}};

// A twip is a fifteenth of a pixel here: 350 pixels make 5250 twips. The way back truncates, so
// 200 twips give 13 pixels.
double twipsstats(int pixels) { return pixels * 15.0; }
int pixelsstats(double twips) { return int(twips / 15.0); }

// The followed club as the teams file marks it, read privately.
QString suiviestats() {
  // The first marked team wins; with none marked the result is empty, a case surbi has to rule out
  // before comparing.
  for (const ClassemRec& e : lecturesprivees::equipes())
    if (e.equipesuivie == 1) return statscommuns::nomcompare(e.nomequipe);
  return {};
}

// The grid is left on cell (c, r); calculseries and surbi count on that when they call setFontBold
// right afterwards.
void couleurstats(Grille& g, int c, int r, uint32_t fond, uint32_t texte) {
  g.setCol(c);
  g.setRow(r);
  g.setBackColor(fond);
  g.setForeColor(texte);
}

}  // namespace

// The controls must exist before the grids and textured zones are registered, and charger fills
// them last.
stats::stats() : FenetreGrille<FenetreDialogue>(QStringLiteral("stats")) {
  setWindowTitle(QStringLiteral("Records (séries) des Equipes"));
  setModal(true);
  resize(900, 620);
  construire();
  construirepanneau();
  grille(g1_, QString());
  grille(g2_, QString());
  zonetexture(this, 133, 1);
  zonetexture(mh_, 134);
  zonetexture(l1_, 164);
  zonetexture(l2_, 194);
  souspiege(QStringLiteral("\"Load\" de stats."), [this] { charger(); });
}

void stats::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsstats, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  lbl_ = new QLabel(QStringLiteral("Cliquez sur la mention voulue ci-dessous"), this);
  lbl_->setObjectName(QStringLiteral("lbl"));
  lbl_->resize(largeurl1stats, 20);
  l1_ = new QListWidget(this);
  l1_->setObjectName(QStringLiteral("l1"));
  l1_->resize(largeurl1stats, 400);
  // The user's choice, by mouse or keys; the current row the list takes with the focus is none.
  connect(l1_, &QListWidget::itemSelectionChanged, this, [this] {
    // A current row without a selection is not a choice, so both are tested. Rows count from 0 and
    // the entries from 1, hence r + 1.
    const int r = l1_->currentRow();
    if (r < 0 || l1_->selectedItems().isEmpty()) return;
    souspiege(QStringLiteral("\"l1_ItemClick\" de stats."), [this, r] { choisir(r + 1); });
  });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(3);
  const std::array<const char*, 3> entetes{"Clubs", "Nb", "Série..."};
  const std::array<int, 3> largeurs{2800, 700, 1500};
  for (int c = 1; c <= 3; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    g1_->setColWidth(c, largeurs[size_t(c - 1)]);
  }
  // -1 addresses all columns or all rows. The lock covers the whole grid; the row then stays at
  // -1, so the settings for columns 2 and 3 apply to their full height.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setCol(2);
  g1_->setCellType(typecellule::entier);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCol(3);
  g1_->setTypeHAlign(alignement::centre);
  // A provisional size: charger sets one row per team.
  g1_->setMaxRows(1);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setTop(twipsstats(hautbarrestats + 8));
  activersautsdepage(*g1_);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de stats."), [=, this] { modifierentete(*g1_, c, r); });
  });

  valid_ = new BoutonImage(QStringLiteral("Détail des séries"), this);
  valid_->setObjectName(QStringLiteral("valid"));
  valid_->setToolTip(QStringLiteral("Détail des séries du club sélectionné"));
  valid_->setFrameShape(QFrame::Panel);
  valid_->setAlignment(Qt::AlignCenter);
  valid_->resize(140, 28);
  connect(valid_, &BoutonImage::relache, this, [this] {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"valid_MouseUp\" de stats."), [this] { ouvrirdetail(); });
  });
  imgraph_ = new BoutonImage(QStringLiteral("Graphique"), this);
  imgraph_->setObjectName(QStringLiteral("imgraph"));
  imgraph_->setToolTip(QStringLiteral("Graphiques "));
  imgraph_->setFrameShape(QFrame::Panel);
  imgraph_->setAlignment(Qt::AlignCenter);
  imgraph_->resize(100, 28);
  connect(imgraph_, &BoutonImage::relache, this, [this] {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"imgraph_MouseUp\" de stats."), [this] { graphique(); });
  });
  // Both buttons work on the results in g1_, so they stay hidden until choisir has accepted a
  // first entry.
  valid_->hide();
  imgraph_->hide();

  pgbar_ = new QProgressBar(this);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setTextVisible(false);
  pgbar_->resize(200, 16);
  pgbar_->hide();
}

void stats::construirepanneau() {
  mh_ = new QFrame(this);
  mh_->setObjectName(QStringLiteral("mh"));
  mh_->setAutoFillBackground(true);
  l2_ = new QListWidget(mh_);
  l2_->setObjectName(QStringLiteral("l2"));
  l2_->setGeometry(10, 60, 230, 360);
  // The rank reaches choisirclub counted from 0, as QListWidget::item wants it, whereas choisir
  // takes an index from 1.
  connect(new GardeListe(l2_), &GardeListe::choix, this, [this](int rang) {
    souspiege(QStringLiteral("\"l2_ItemClick\" de stats."), [this, rang] { choisirclub(rang); });
  });
  label1_ = new QLabel(QStringLiteral("Cliquez dans la liste ci dessus pour afficher les séries du club sélectionné."), mh_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  label1_->setGeometry(10, 424, 230, 48);
  lb_ = new QLabel(mh_);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setAlignment(Qt::AlignCenter);
  lb_->setGeometry(10, 6, 600, 44);
  QFont f = lb_->font();
  f.setBold(true);
  lb_->setFont(f);

  g2_ = new Grille(mh_);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(3);
  g2_->SetText(3, 0, QStringLiteral("Résultats"));
  // inscresu puts the match's rank over the whole detail in column 1, its rank inside its run in
  // column 2 and the two-line text in column 3.
  g2_->setColWidth(1, 500);
  g2_->setColWidth(2, 500);
  g2_->setColWidth(3, 5200);
  g2_->setCol(-1);
  g2_->setRow(-1);
  g2_->setLock(true);
  g2_->setCol(1);
  g2_->setTypeHAlign(alignement::centre);
  g2_->setCol(2);
  g2_->setTypeHAlign(alignement::centre);
  g2_->setMaxRows(0);
  g2_->setAutoSize(true);
  g2_->setScrollBars(2);
  g2_->setLeft(twipsstats(260));
  g2_->setTop(twipsstats(60));
  activersautsdepage(*g2_);

  const std::array<const char*, 3> bulles{"Masquer la fenêtre ", "Imprimer ", "Configuration de la grille"};
  const std::array<const char*, 3> textes{"Fermer", "Imprimer", "Configuration"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(textes[size_t(i)]), mh_);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    b->setFrameShape(QFrame::Panel);
    b->setAlignment(Qt::AlignCenter);
    b->resize(100, 28);
    // i is captured by value, since the loop variable is gone when the button is released; it is
    // the case number in boutonpanneau.
    connect(b, &BoutonImage::relache, this, [this, i] {
      G().dblclic = 0;
      souspiege(QStringLiteral("\"bt_MouseUp\" de stats."), [this, i] { boutonpanneau(i); });
    });
    bt_[size_t(i)] = b;
  }
  mh_->hide();
}

void stats::charger() {
  Globales& g = G();
  deveniractive();
  chargergrilles();
  for (QListWidget* l : {l1_, l2_}) curseurappui(l, QStringLiteral("h_arrow.cur"), QStringLiteral("h_arrow2.cur"));
  chargericone(2, valid_, QStringLiteral("H_Arrow.cur"));
  for (BoutonImage* b : bt_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  // Filling the list and clearing its current row must not look like a choice, which would start
  // choisir during loading.
  l1_->blockSignals(true);
  l1_->addItems(seriesequipes::entrees(g.libellestats));
  l1_->setCurrentRow(-1);
  l1_->blockSignals(false);
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  // The global count and the records just read may differ in size; the smaller one bounds the
  // loop, so the index stays inside the vector.
  for (int t = 0; t < std::min<int>(g.nbequipes, int(equipes.size())); ++t)
    l2_->addItem(formatnompropre(equipes[t].nomequipe));
  g1_->setMaxRows(g.nbequipes);
  // These commands act on results that do not exist yet; choisir enables them with the first
  // entry. Button 8, the help, is left alone.
  for (int b : {1, 3, 5, 6}) bar_[size_t(b)]->setEnabled(false);
  appliquertexture(l2_, 194);
  disposer();
}

// dernierchoix_ counts from 1 and 0 means no choice yet, which gives an empty text. The text
// returned is the raw list entry, quoted x included; tr writes the goals into it.
QString stats::entreechoisie() const {
  const QListWidgetItem* it = dernierchoix_ > 0 ? l1_->item(dernierchoix_ - 1) : nullptr;
  return it ? it->text() : QString();
}

QString stats::tr(const QString& texte) const {
  return seriesequipes::tr(texte, condition_.operateur, condition_.nbbuts);
}

// Turns list entry i, counted from 1, into the current condition and computes the results. The new
// condition is built in a local copy and stored only once nothing can cancel it any more.
void stats::choisir(int i) {
  if (i == dernierchoix_) return;
  const QListWidgetItem* it = l1_->item(i - 1);
  const auto c = seriesequipes::entree(i);
  if (!it || !c || it->text().trimmed().isEmpty()) {
    g1_->hide();
    return;
  }
  // The copy brings along the operator and number of an earlier goal entry. They do no harm to the
  // other kinds: qualifie does not look at them there, and tr leaves a text without a quoted x
  // unchanged.
  seriesequipes::Condition n = condition_;
  n.genre = c->genre;
  n.domext = c->domext;
  if (n.genre == seriesequipes::butsmarques || n.genre == seriesequipes::butsencaisses) {
    // A number outside the file's range is refused in the box, which keeps it.
    const QString reponse = ui::inputbox(seriesequipes::invitebuts(), seriesequipes::titrebuts, QStringLiteral(" "),
                                         [](const QString& t) -> std::optional<ui::Refus> {
                                           // For the box, nullopt means the answer is accepted. An
                                           // empty answer also gives nullopt from lirereponse but
                                           // leaves horsbornes false, so it is not refused here.
                                           bool horsbornes = false;
                                           seriesequipes::lirereponse(t, &horsbornes);
                                           if (!horsbornes) return std::nullopt;
                                           ui::Refus r;
                                           r.message = seriesequipes::messagehorsbornes;
                                           r.style = ui::style::Exclamation;
                                           return r;
                                         });
    // The box hands back only text, so it is read a second time for its values.
    const auto lue = seriesequipes::lirereponse(reponse);
    if (!lue) {
      // Nothing computed: the list goes back to the entry whose results are shown.
      l1_->blockSignals(true);
      // Before a first choice dernierchoix_ is 0, and row -1 leaves the list without a current
      // row. Signals are blocked so that moving back does not call choisir again.
      l1_->setCurrentRow(dernierchoix_ - 1);
      l1_->blockSignals(false);
      return;
    }
    n.operateur = lue->operateur;
    n.nbbuts = lue->nbbuts;
  }
  // Stored together and only now: after a cancelled prompt the grid, condition_ and dernierchoix_
  // still describe the same entry.
  dernierchoix_ = i;
  condition_ = n;
  // A hidden valid_ marks the first accepted choice; later choices find the controls already on.
  if (valid_->isHidden()) {
    valid_->show();
    imgraph_->show();
    for (int b : {1, 3, 5, 6}) bar_[size_t(b)]->setEnabled(true);
  }
  g1_->show();
  calculseries(0);
}

// Mode 1 only prepares detailseries_ for clubchoisi_ and draws nothing, so inscresu must follow.
// The other mode rebuilds the summary grid. Both read condition_, which must be set beforehand,
// and both read the days afresh.
void stats::calculseries(int mode) {
  Globales& g = G();
  const seriesequipes::Jours jours = seriesequipes::lirejours(g.derjournee);
  if (mode == 1) {
    detailseries_ = seriesequipes::detail(clubchoisi_, jours, condition_);
    return;
  }
  QVector<ClassemRec> equipes = lecturesprivees::equipes();
  // g1_ has one row per team counted in nbequipes, so records beyond that number are left out.
  if (equipes.size() > g.nbequipes) equipes.resize(g.nbequipes);
  // The upper bound is at least 1 so that the range stays valid with no team. The bar jumps from
  // its first value to its last, as resume reports no steps in between.
  pgbar_->setRange(1, std::max<int>(1, g.nbequipes));
  pgbar_->setValue(1);
  pgbar_->show();
  const std::vector<seriesequipes::Resume> r = seriesequipes::resume(equipes, jours, condition_);
  pgbar_->setValue(pgbar_->maximum());
  // The destructor also runs when an exception leaves the method, which would otherwise freeze the
  // grid's drawing and leave the bar on screen.
  struct Redessin {  // drawing and the bar come back however the run ends
    Grille* g;
    QProgressBar* p;
    ~Redessin() {
      g->setReDraw(true);
      p->hide();
    }
  } redessin{g1_, pgbar_};
  g1_->setReDraw(false);
  g1_->ClearRange(-1, -1, -1, -1, true);
  // surbi colours column 3 only for runs still going, so marks from the previous entry are removed
  // here. Column 1 needs no such reset, because surbi repaints it in both of its branches.
  for (int row = 1; row <= g1_->MaxRows(); ++row) {
    couleurstats(*g1_, 3, row, blancstats, noirstats);
    g1_->setFontBold(false);
  }
  // Teams without a qualifying match are missing from r, so with 20 teams and 17 results three
  // rows stay blank. ouvrirdetail and surbi both allow for such rows.
  for (size_t j = 0; j < r.size() && int(j) < g1_->MaxRows(); ++j) {
    const int row = int(j) + 1;
    g1_->SetText(1, row, formatnompropre(r[j].nom));
    g1_->SetText(2, row, QString::number(r[j].longueur));
    g1_->SetText(3, row, r[j].encours ? seriesequipes::encourstexte : seriesequipes::termineetexte);
  }
  // The sort is on column 2, the run length. surbi has to come after it, as it picks the cells to
  // colour from the texts in their final rows.
  if (g1_->MaxRows() > 1) g1_->Sort(-1, -1, -1, -1, 0, 2, 2);
  surbi();
  g1_->setRowHeight(-1, 300);
  ajusterlignes(*g1_, int(twipsstats(height())), int(twipsstats(valid_->height()) + 500), 0);
}

void stats::surbi() {
  Globales& g = G();
  // Read once ahead of the loop, as suiviestats goes back to the team records at each call.
  const QString suivie = suiviestats();
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    const QString nom = statscommuns::nomcompare(g1_->GetText(1, r));
    // Without the empty test, blank rows would be highlighted when no club is followed, both names
    // being empty.
    if (!nom.isEmpty() && nom == suivie)
      couleurstats(*g1_, 1, r, uint32_t(g.enrreglages.couleurfondsuivie()), uint32_t(g.enrreglages.couleurtextesuivie()));
    else
      couleurstats(*g1_, 1, r, blancstats, noirstats);
    if (g1_->GetText(3, r) == seriesequipes::encourstexte) {
      couleurstats(*g1_, 3, r, jaunestats, bleustats);
      g1_->setFontBold(true);
    }
  }
}

void stats::ouvrirdetail() {
  if (dernierchoix_ == 0) return;
  // A row without a club has nothing to detail.
  const QString club = g1_->GetText(1, g1_->ActiveRow());
  if (club.trimmed().isEmpty()) return;
  clubchoisi_ = club;
  // Both texts come from formatnompropre, which is what lets an exact match find the club. If it
  // is not found, the list keeps its current item.
  const QList<QListWidgetItem*> l = l2_->findItems(club, Qt::MatchExactly);
  if (!l.isEmpty()) l2_->setCurrentItem(l.front());
  // Fills detailseries_, which inscresu reads a few lines below; swapping the two would show the
  // lines of the previous club.
  calculseries(1);
  mh_->show();
  mh_->raise();
  inscresu();
  // A club without a qualifying match gives an empty grid, which has no row 1 to activate.
  if (g2_->MaxRows() > 0) g2_->SetActiveCell(3, 1);
}

void stats::choisirclub(int i) {
  const QListWidgetItem* it = l2_->item(i);
  if (!it) return;
  // The letter case does not matter to the search, as detail normalises the name again, nor to the
  // titles, which go through formatnompropre.
  clubchoisi_ = it->text().toUpper();
  calculseries(1);
  inscresu();
}

// Writes detailseries_ to the panel's grid, one row per line. Two matches, a marker, one match and
// a final marker give 4 rows: column 1 reads 1, 2, blank, 3 and column 2 reads 1, 2, blank, 1.
void stats::inscresu() {
  struct Redessin {
    Grille* g;
    ~Redessin() { g->setReDraw(true); }
  } redessin{g2_};
  g2_->setReDraw(false);
  g2_->ClearRange(-1, -1, -1, -1, true);
  lb_->setText(QStringLiteral("Détail des séries de ") + tr(entreechoisie()).toLower() + QLatin1Char('\n') +
               formatnompropre(clubchoisi_));
  // A copy is trimmed, so detailseries_ keeps its closing marker. Without that marker the grid
  // ends on a match instead of a separator row.
  QStringList lignes = detailseries_;
  if (!lignes.isEmpty() && lignes.back().trimmed() == seriesequipes::finserie) lignes.removeLast();
  g2_->setMaxRows(int(lignes.size()));
  g2_->setCol(3);
  g2_->setRow(-1);
  g2_->setTypeEditMultiLine(true);
  // The row is still -1, so this resets the whole grid. A row that held a yellow marker for one
  // club may hold a match for the next.
  g2_->setCol(-1);
  g2_->setBackColor(blancstats);
  g2_->setForeColor(noirstats);
  g2_->setFontBold(false);
  int total = 0, dedans = 0;
  for (int d = 1; d <= int(lignes.size()); ++d) {
    const QString& l = lignes[d - 1];
    if (l.trimmed() == seriesequipes::finserie) {
      // A marker is one line of text, while a match line contains a line break and needs the
      // taller row of 600.
      g2_->setRowHeight(d, 250);
      dedans = 0;
      // The background is set across the full row, then the text colour and bold only in column 3,
      // the one cell with text.
      g2_->setCol(-1);
      g2_->setRow(d);
      g2_->setBackColor(jaunestats);
      g2_->setCol(3);
      g2_->setForeColor(bleustats);
      g2_->setFontBold(true);
      g2_->SetText(3, d, seriesequipes::finserie);
    } else {
      g2_->setRowHeight(d, 600);
      ++total;
      ++dedans;
      g2_->SetText(1, d, QString::number(total));
      g2_->SetText(2, d, QString::number(dedans));
      g2_->SetText(3, d, l);
    }
  }
  ajusterlignes(*g2_, int(twipsstats(mh_->height())), 300, 0);
}

void stats::imprimer(Grille* g, const QString& champ) {
  // tr writes the goal condition out in the subtitle; for other entries the text goes through
  // unchanged.
  imprimergrille(g, {.titre = formatnompropre(G().nomchamp), .champ = champ, .soustitre = tr(entreechoisie())});
}

void stats::commande(int bouton) {
  souspiege(QStringLiteral("\"bar_ButtonClick\" de stats."), [this, bouton] {
    switch (bouton) {
      case 1: imprimer(g1_, QStringLiteral("Records (Séries) des équipes")); break;
      case 3:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 5: trigrille(*g1_, 2); break;
      case 6: basculergrille(*g1_); break;
      case 8: afficheraide(24); break;
      default: break;
    }
  });
}

void stats::boutonpanneau(int i) {
  switch (i) {
    case 0:
      // Only the panel goes away. The window and its summary stay as they were, and clearing the
      // club matches what fermetureacceptee does.
      mh_->hide();
      clubchoisi_.clear();
      break;
    case 1: imprimer(g2_, QStringLiteral("Records (Séries) de ") + formatnompropre(clubchoisi_)); break;
    case 2:
      g2_->setFocus();
      configurergrille(g2_, true);
      break;
    default: break;
  }
}

// Copies the summary grid into the shared chart data and opens the chart window on it, modally.
// The rows are taken as they stand, so the chart follows the grid's current sort order.
void stats::graphique() {
  Globales& g = G();
  const int n = g.nbequipes;
  // The arrays are sized for n teams before they are filled; they are indexed from 1, like the
  // grid rows.
  dimensionnergraph(n);
  for (int i = 1; i <= n; ++i) {
    const QString v = g1_->GetText(2, i);
    g.textesgraph[i] = g1_->GetText(1, i);
    g.valeursgraph[i][0] = v.toDouble();
    g.valeursgraph[i][1] = -1;
    g.textesgraph2[i] = v;
  }
  g.paramgraph = {4, 0, int16_t(n), 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  // The title is set before dessiner so that the drawing includes it.
  f->graph1()->modele().fixerTitre(entreechoisie());
  f->graph1()->dessiner();
  ui::executerModal(f);
}

bool stats::fermetureacceptee() {
  // A first close request with the panel open hides the panel and is refused; the next one closes
  // the window. When the program itself is ending the answer is yes at once, so an open panel
  // cannot hold it up.
  if (fermetureduprogramme() || mh_->isHidden()) return true;
  mh_->hide();
  clubchoisi_.clear();
  return false;
}

void stats::fermeture() { fenetres::decharger(QStringLiteral("config2")); }

// Lays out the window from its current size, and the order matters: the list is placed first, g1_
// is centred in the space to its left, valid_ follows g1_, and imgraph_ and the progress bar
// follow valid_. The panel is sized before its own controls, which are placed from its width and
// height.
void stats::disposer() {
  appliquertexture(this, 133);
  const int hautinterne = height();
  g1_->setReDraw(false);
  // With a width of 900 and the list 350 wide, 200 twips make 13 pixels and the list starts at 900
  // - 350 - 13 = 537.
  l1_->setGeometry(std::max(0, width() - l1_->width() - pixelsstats(200)), hautbarrestats + 24, l1_->width(),
                   std::max(60, hautinterne - pixelsstats(1400) + 40));
  lbl_->move(l1_->x(), hautbarrestats + 2);
  // Computed in twips, the grid's unit. A grid wider than the free space would give a negative
  // position, so it is held at 0.
  g1_->setLeft(std::max(0.0, (twipsstats(l1_->x()) - g1_->Width()) / 2));
  valid_->move(std::max(0, pixelsstats(g1_->Left()) + 10), hautinterne - valid_->height() - pixelsstats(150));
  imgraph_->move(valid_->x() + valid_->width() + 20, valid_->y());
  pgbar_->move(std::max(0, (l1_->x() - pgbar_->width()) / 2), valid_->y() - 24);
  ajusterlignes(*g1_, int(twipsstats(hautinterne)), int(twipsstats(valid_->height()) + 500), 0);
  lbl_->move(l1_->x(), lbl_->y());
  mh_->setGeometry(0, 0, width(), hautinterne);
  g1_->setReDraw(true);
  // The panel's controls.
  lb_->setGeometry(lb_->x(), lb_->y(), std::max(40, mh_->width() - 2 * lb_->x()), lb_->height());
  QWidget* b0 = bt_[0];
  // The buttons run from right to left, each placed from the one before. In a panel 900 wide with
  // buttons of 100, they start at 780, 660 and 544, the last gap being 16 pixels because 250 / 15
  // is truncated.
  b0->move(std::max(0, mh_->width() - b0->width() - pixelsstats(300)), std::max(0, mh_->height() - b0->height() - pixelsstats(200)));
  bt_[1]->move(std::max(0, b0->x() - bt_[1]->width() - pixelsstats(300)), b0->y() + pixelsstats(50));
  bt_[2]->move(std::max(0, bt_[1]->x() - bt_[2]->width() - pixelsstats(250)), b0->y() + pixelsstats(120));
  appliquertexture(mh_, 134);
  appliquertexture(l1_, 164);
  ajusterlignes(*g2_, int(twipsstats(mh_->height())), 300 + int(twipsstats(b0->height())), 0);
}

void stats::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  // disposer uses the panel and its children, so a resize event arriving before they are built
  // stops here.
  if (!mh_) return;
  souspiege(QStringLiteral("\"Form_Resize\" de stats."), [this] { disposer(); });
}

void stats::keyPressEvent(QKeyEvent* e) {
  // F2 redoes the layout on demand, without a change of size. The key is used up here, while other
  // keys go on to the base class.
  if (e->key() == Qt::Key_F2) {
    souspiege(QStringLiteral("\"Form_KeyDown\" de stats."), [this] { disposer(); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}
