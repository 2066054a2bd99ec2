/*
 * Shows the teams ranked by one figure, picked in a list, in a grid of name, figure and share.
 * Choosing days or a sort leads to one of two fillers: trierequipes reads the teams' counters,
 * which lancertri recalculates for the range, and autre reads the standings history of the last
 * day. Both hand their total to calcu, which writes the shares and the totals, sorts and turns
 * drawing back on. trichoisi skips the calculation when the counters already belong to the chosen
 * range. The list and day handlers stay idle until charge_ is set, at the end of the constructor.
 */
#include "standings/tridi.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>

#include "core/attente.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/journees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/calculclassement.h"
#include "standings/historique.h"
#include "standings/outilsfenetres.h"
#include "standings/trisdivers.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libelletridi = QStringLiteral("\"Tris divers\" de tridi.");
const QString dispositiontridi = QStringLiteral("TRIDIV.V07");
// Colours are written blue, green, red from the high byte down: 0xFF0000 is blue and 0xC0 a dark
// red.
constexpr uint32_t blanctridi = 0xFFFFFF, noirtridi = 0, bleutridi = 0xFF0000, rougetridi = 0xC0,
                   gristridi = 0xC0C0C0;
constexpr int lignetotauxtridi = -999;  // the second heading row
constexpr int hautbandeautridi = 64;    // toolbar and day selectors, in pixels

const BoutonBarre boutonstridi[] = {{1, QStyle::SP_DialogSaveButton, "Enregistrer les attributs de la grille"},
                                    {2, QStyle::SP_DialogCancelButton, "Annuler"},
                                    {3, QStyle::SP_DialogResetButton, "Afficher la grille par défaut"},
                                    {5, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                    {7, QStyle::SP_ArrowDown, "Tri par en-tête de colonne"},
                                    {8, QStyle::SP_FileDialogListView, "fusion des données identiques"},
                                    {10, QStyle::SP_FileIcon, "Imprimer"},
                                    {12, QStyle::SP_ComputerIcon, "Graphiques"},
                                    {14, QStyle::SP_MessageBoxQuestion, "Aide"}};

// The grid measures in twips, 15 to a pixel at 96 dots per inch: 72 pixels make 1080.
double twipstridi(int pixels) { return pixels * 15.0; }

}  // namespace

tridi::tridi() : FenetreGrille<FenetreDialogue>(QStringLiteral("tridi")) {
  setWindowTitle(QStringLiteral("Tris divers"));
  setModal(true);
  resize(860, 620);
  construire();
  grille(g1_);
  zonetexture(this, 148, 1);
  zonetexture(lm_, 163);
  souspiege(libelletridi, [this] { charger(); });
  // Set last, so the selections made in charger do not start a sort through the handlers; charger
  // runs the first one itself.
  charge_ = true;
}

QString tridi::fichierdisposition() const { return chemingrille(dispositiontridi); }

void tridi::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonstridi, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();
  const std::array<const char*, 3> libelles{"De la journée n°", "", "A la journée n°"};
  // Slot 1 of label1_ stays null. i / 2 places the second label 220 pixels further, at 228, in
  // front of its list at 330.
  for (int i : {0, 2}) {
    label1_[size_t(i)] = new QLabel(QString::fromUtf8(libelles[size_t(i)]), this);
    label1_[size_t(i)]->setObjectName(QStringLiteral("Label1%1").arg(i));
    label1_[size_t(i)]->setGeometry(8 + (i / 2) * 220, 38, 100, 20);
  }
  for (int i = 0; i < 2; ++i) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cb%1").arg(i));
    c->setGeometry(110 + i * 220, 36, 60, 24);
    connect(new GardeListe(c), &GardeListe::choix, this, [this] {
      if (charge_) souspiege(libelletridi, [this] { journeechoisie(); });
    });
    cb_[size_t(i)] = c;
  }
  lm_ = new QListWidget(this);
  lm_->setObjectName(QStringLiteral("lm"));
  lm_->setGeometry(width() - 240, hautbandeautridi, 220, height() - hautbandeautridi - 10);
  connect(lm_, &QListWidget::currentRowChanged, this, [this] {
    if (charge_) souspiege(libelletridi, [this] { trichoisi(); });
  });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(3);
  g1_->setColHeaderRows(2);
  g1_->SetText(1, 0, QStringLiteral("Clubs"));
  g1_->SetText(2, 0, QStringLiteral("Nb"));
  g1_->SetText(3, 0, QStringLiteral("%"));
  g1_->setColWidth(1, 3000);
  g1_->setColWidth(2, 900);
  g1_->setColWidth(3, 1100);
  // Column and row -1 stand for the whole grid. The row stays at -1 below, so each cell type goes
  // to a full column.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setCol(2);
  g1_->setCellType(typecellule::entier);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCol(3);
  g1_->setCellType(typecellule::nombre);
  g1_->setTypeNumberDecPlaces(2);
  g1_->setTypeNumberShowSep(false);
  g1_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
  g1_->setTypeHAlign(alignement::droite);
  g1_->setVisibleCols(3);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setTop(twipstridi(hautbandeautridi + 8));
  activersautsdepage(*g1_);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    if (r < 1) souspiege(libelletridi, [=, this] { modifierentete(*g1_, c, r); });
  });
  connect(g1_, &Grille::ColWidthChange, this, [](int, int) { grilles::marquerModifiee(); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) {
    grilles::marquerModifiee();
    souspiege(libelletridi, [this] { ajusterlignesfenetre(); });
  });
}

void tridi::charger() {
  Globales& g = G();
  deveniractive();
  // The day found at opening; lancertri puts it back after each calculation.
  journeesauvee_ = g.journee;
  retenircontexte(contexte::journee | contexte::journeeconsultee);
  historiquesansdeplacer();
  for (QComboBox* c : cb_)
    for (int j = 1; j <= g.nbjournees; ++j) c->addItem(QString::number(j));
  // The range starts at day 1 at opening, and the box says so.
  cb_[0]->setCurrentIndex(0);
  const QStringList t = trisdivers::textes(g.libellestats);
  for (int i = 1; i <= trisdivers::nbtris; ++i) lm_->addItem(t[i]);
  g1_->setReDraw(false);
  const bool existait = QFileInfo::exists(fichierdisposition());
  chargergrilles();
  lignetotaux(*g1_, 1, 2, 1, 2, 1, 0, 0xEEE6D5, 0xE8FFFF, 0xC0);
  // One row at least, even without a team.
  g1_->setMaxRows(std::max<int>(1, g.nbequipes));
  g1_->setReDraw(true);
  if (!existait) enregistrerdisposition();
  lm_->blockSignals(true);
  // A selection is needed before journeechoisie: without one tri gives 0, which has no figure and
  // no order.
  lm_->setCurrentRow(0);
  lm_->blockSignals(false);
  // The clamp keeps the day inside the list: with 34 days, day 0 selects index 0 and day 40 index
  // 33.
  if (cb_[1]->count() > 0) cb_[1]->setCurrentIndex(std::clamp<int>(g.journee - 1, 0, cb_[1]->count() - 1));
  journeechoisie();
  marquergrille(false);
}

int tridi::tri() const { return lm_->currentRow() + 1; }

void tridi::journeechoisie() {
  // Equal indexes pass: days 5 to 5 make a one-day range. If the range is still reversed after
  // erreurjournees, nothing is computed and the grid keeps the previous sort.
  if (cb_[1]->currentIndex() < cb_[0]->currentIndex()) {
    erreurjournees(cb_[0]);
    // The first day back on its first item is a new choice.
    if (cb_[1]->currentIndex() < cb_[0]->currentIndex()) return;
  }
  lancertri();
}

// Picks the cheapest way to the new sort: nothing for a separator, the history for a day sort, a
// plain reread when the counters fit the range, and a calculation otherwise.
void tridi::trichoisi() {
  const int item = tri();
  if (cb_[1]->currentIndex() < cb_[0]->currentIndex()) {
    journeechoisie();
    return;
  }
  g1_->show();
  barre_->show();
  cb_[0]->setVisible(trisdivers::premierjourmontre(item));
  label1_[0]->setVisible(trisdivers::premierjourmontre(item));
  if (trisdivers::separateur(item)) {
    g1_->hide();
    barre_->hide();
  } else if (item >= trisdivers::classements) {
    autre();
  } else if (tamponenvigueur(premierjour(), int16_t(cb_[1]->currentIndex() + 1)) != G().tamponclassement) {
    // The counters are of another range (chosen while a day sort was shown): computed again.
    lancertri();
  } else {
    trierequipes();
  }
}

int16_t tridi::premierjour() const { return int16_t(std::max(1, cb_[0]->currentIndex() + 1)); }

void tridi::lancertri() {
  // The history needs no calculation. The counters may then lag behind the range, which trichoisi
  // detects at the next range sort.
  if (tri() >= 22) {
    autre();
    return;
  }
  Globales& g = G();
  int16_t premier = premierjour();
  const int16_t dernier = int16_t(cb_[1]->currentIndex() + 1);
  calculclassement(premier, dernier, 0);
  // Put back before consulterjournee, so that the day consulted is the one found at opening,
  // whatever day the calculation leaves.
  g.journee = journeesauvee_;
  consulterjournee();
  trierequipes();
}

// A sort can leave the followed team's colours on any row, so the column is cleared before each
// filling. Block mode must be switched off again, or later settings would apply to the block
// instead of one cell.
void tridi::blanchircolonne1() {
  g1_->setCol(1);
  g1_->setCol2(1);
  g1_->setRow(1);
  g1_->setRow2(g1_->MaxRows());
  g1_->setBlockMode(true);
  g1_->setBackColor(blanctridi);
  g1_->setForeColor(noirtridi);
  g1_->setBlockMode(false);
}

void tridi::couleursuivie(int row) {
  const ReglagesRec& r = G().enrreglages;
  g1_->setCol(1);
  g1_->setRow(row);
  g1_->setBackColor(uint32_t(r.couleurfondsuivie()));
  g1_->setForeColor(uint32_t(r.couleurtextesuivie()));
}

void tridi::trierequipes() {
  const int item = tri();
  if (item >= 22) return;
  Globales& g = G();
  // Drawing stays off until calcu turns it on.
  g1_->setReDraw(false);
  blanchircolonne1();
  // Pointer to the counter to rank; it is null for a separator, whose rows then get 0.
  int16_t ClassemRec::*champ = trisdivers::figure(item);
  int total = 0;
  const int n = std::min<int>(g.nbequipes, g1_->MaxRows());
  for (int b = 1; b <= n; ++b) {
    ClassemRec e;
    lireenr(numero::classem, b, e);
    const int v = champ ? e.*champ : 0;
    total += v;
    g1_->SetText(1, b, formatnompropre(e.nomequipe));
    if (e.equipesuivie == 1) couleursuivie(b);
    g1_->SetText(2, b, QString::number(v));
    g1_->setCol(2);
    g1_->setRow(b);
    g1_->setForeColor(v > 0 ? bleutridi : v < 0 ? rougetridi : gristridi);
    g1_->setFontBold(v != 0);
  }
  g1_->setCol(3);
  g1_->setColHidden(!trisdivers::partmontree(item));
  calcu(total, trisdivers::ordre(item));
}

void tridi::autre() {
  Globales& g = G();
  const int item = tri();
  g1_->setReDraw(false);
  blanchircolonne1();
  // Only the last day counts here; the first day of the range plays no part.
  const int d = cb_[1]->currentIndex() + 1;
  const QString suivie = equipesuivie();
  int total = 0;
  const int n = std::min<int>(g.nbequipes, g1_->MaxRows());
  for (int c = 1; c <= n; ++c) {
    // A day after the last played one has no history: its row stays empty.
    const auto e = g.histoclassement.existe(c, d) ? trisdivers::lireentree(g.histoclassement(c, d))
                                                  : std::nullopt;
    if (!e) {
      g1_->SetText(1, c, QString());
      g1_->SetText(2, c, QString());
      continue;
    }
    g1_->SetText(1, c, formatnompropre(e->nom));
    if (!suivie.isEmpty() && enleverblancs(e->nom).toUpper() == suivie) couleursuivie(c);
    const int v = item == trisdivers::classements ? e->rang : e->points;
    g1_->SetText(2, c, QString::number(v));
    g1_->setCol(2);
    g1_->setRow(c);
    g1_->setForeColor(bleutridi);
    g1_->setFontBold(true);
    // Ranks are not added up, so for Classements the total stays 0 and calcu empties the shares.
    if (item == trisdivers::pointsacquis) total += v;
  }
  g1_->setCol(3);
  g1_->setColHidden(item == trisdivers::classements);
  // Item 23 gives 1, smallest rank first, and item 24 gives 2, most points first: the same values
  // as trisdivers::ordre.
  calcu(total, item - 22);
  g1_->setReDraw(true);
}

void tridi::calcu(int total, int ordre) {
  const int item = tri();
  g1_->setReDraw(false);
  g1_->setCol(2);
  g1_->setColHidden(item == trisdivers::classements);
  const int n = g1_->MaxRows();
  for (int d = 1; d <= n; ++d) {
    // The share is the figure in percent of the total: 12 out of 48 gives 25. An empty row gets
    // none.
    const QString v = g1_->GetText(2, d);
    // With no total the shares of a previous sort would stay: the column is emptied.
    if (total > 0 && !v.isEmpty())
      g1_->SetText(3, d, 100.0 * v.toDouble() / total);
    else
      g1_->SetText(3, d, QString());
  }
  const bool totaux = trisdivers::totalmontre(item);
  // Without a total both cells are emptied, or the previous sort's total would stay.
  g1_->SetText(1, lignetotauxtridi, totaux ? QStringLiteral("Total  >>>") : QString());
  g1_->SetText(2, lignetotauxtridi, totaux ? QString::number(total) : QString());
  // Sorts after the shares are written, so each share travels with its team. Column 2 is the key
  // even when hidden, and order 0 keeps the rows as filled.
  if (ordre != 0) g1_->Sort(-1, 1, -1, n, 0, 2, ordre);
  // Searched after the sort, when the rows are final; blanks and case do not count, and the first
  // match wins.
  const QString courant = enleverblancs(G().nomequipe);
  for (int r = 1; r <= n; ++r)
    if (enleverblancs(g1_->GetText(1, r)).compare(courant, Qt::CaseInsensitive) == 0) {
      g1_->SetActiveCell(1, r);
      break;
    }
  // Comes after the active cell, which could have scrolled the grid down to a low-ranked team.
  g1_->setTopRow(1);
  g1_->setReDraw(true);
}

void tridi::ajusterlignesfenetre() {
  g1_->setReDraw(false);
  // Window height less the toolbar, in twips: 620 and 30 pixels leave 8850.
  ajusterlignes(*g1_, int(twipstridi(height())) - int(twipstridi(barre_->height())), 0, 0);
  g1_->setReDraw(true);
}

void tridi::enregistrerdisposition() {
  QString raison;
  if (fichiergrille::enregistrer(*g1_, fichierdisposition(), &raison)) return;
  ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.") + CRLF + CRLF + raison,
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

void tridi::commande(int bouton) {
  souspiege(libelletridi, [this, bouton] {
    Globales& g = G();
    switch (bouton) {
      case 1:
        enregistrerdisposition();
        marquergrille(false);
        break;
      case 2:
        chargergrille(*g1_, dispositiontridi);
        // The layout file also holds contents, so the row count is set and the sort run again to
        // replace what it brought.
        g1_->setMaxRows(std::max<int>(1, g.nbequipes));
        lancertri();
        ajusterlignesfenetre();
        break;
      case 3: grilledefaut(*this, dispositiontridi); break;
      case 5:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 7: trigrille(*g1_, 2); break;
      case 8: basculergrille(*g1_); break;
      case 10: imprimer(); break;
      case 12: graphique(); break;
      case 14: afficheraide(41); break;
      default: break;
    }
  });
}

void tridi::imprimer() {
  Globales& g = G();
  const QString texte = lm_->currentItem() ? lm_->currentItem()->text() : QString();
  imprimergrille(g1_, {.titre = enleverblancsdroite(g.nomchamp),
                       .champ = QStringLiteral("Tris sur les ") + texte.toLower(),
                       // The first day of the range computed: day 1 while none is chosen.
                       .soustitre = QStringLiteral("Journées ") + QString::number(premierjour()) + QStringLiteral(" à ") +
                                    cb_[1]->currentText()});
}

void tridi::graphique() {
  Globales& g = G();
  const int n = g1_->MaxRows();
  // Sized for the larger of the two counts, since the loop writes up to n while paramgraph carries
  // nbequipes.
  dimensionnergraph(std::max<int>(n, g.nbequipes));
  // The points follow the rows as they stand, hidden ones too.
  for (int i = 1; i <= n; ++i) {
    const QString v = g1_->GetText(2, i);
    g.textesgraph[i] = g1_->GetText(1, i);
    g.valeursgraph[i][0] = v.toDouble();
    g.valeursgraph[i][1] = -1;
    g.textesgraph2[i] = v;
  }
  g.paramgraph = {4, 0, g.nbequipes, 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  f->graph1()->modele().fixerTitre(lm_->currentItem() ? lm_->currentItem()->text() : QString());
  f->graph1()->dessiner();
  ui::executerModal(f);
}

void tridi::fermeture() { fenetres::decharger(QStringLiteral("config2")); }

void tridi::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    souspiege(libelletridi, [this] { ajusterlignes(*g1_, int(twipstridi(height())), 100, 1); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void tridi::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 148);
  appliquertexture(lm_, 163);
  // The list keeps its width and follows the right edge, 26 pixels from it (400 / 15 cut to an
  // integer): at width 860 and list width 220 it starts at 614. Its height never drops below 100.
  lm_->setGeometry(width() - lm_->width() - int(400 / 15.0), hautbandeautridi, lm_->width(),
                   std::max(100, height() - hautbandeautridi - 10));
  if (!g1_) return;
  g1_->setReDraw(false);
  // Centres the grid in the space left of the list, so the list must be moved first: at x 614, or
  // 9210 twips, a grid 5000 wide starts at 2105.
  g1_->setLeft((twipstridi(lm_->x()) - g1_->Width()) / 2);
  g1_->setReDraw(true);
  souspiege(libelletridi, [this] { ajusterlignesfenetre(); });
}
