/*
 * Builds the league-table window and turns a range of match days into ranked rows. A refresh
 * computes the counters if they are stale, ranks the teams, then reads their records back and
 * writes one row per rank. The controls record their choice in the parameters or in shared
 * globals, then ask for a refresh with a mode that says whether to compute. A typed penalty goes
 * into the team's record before the table is rebuilt from it. The home/away and half-time modes
 * are globals, so they are cleared on closing.
 */
#include "standings/fclass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/dates.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/journees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/calculclassement.h"
#include "standings/equipes.h"
#include "standings/fclass_outils.h"
#include "standings/historique.h"
#include "standings/outilsfenetres.h"
#include "standings/statsclassement.h"
#include "standings/tableclassement.h"
#include "standings/traitsseparation.h"
#include "standings/triclassement.h"
#include "platform/ui/barre.h"
#include "platform/ui/gardeliste.h"

using fclass::ecrireslot;
using fclass::entierslot;
using fclass::libelle;

namespace {

// Colours keep blue in the high byte and red in the low one, hence 0xFF0000 for bleu.
constexpr uint32_t blanc = 0xFFFFFF, noir = 0, bleu = 0xFF0000, grisclair = 0xC0C0C0;
const std::array<const char*, 11> entetessuite{"PE", "VE", "VD", "NE", "ND", "DE", "DD", "BME", "BMD", "BEE", "BED"};

}  // namespace

FCLASS::FCLASS() : FenetreGrille<FenetreDialogue>(QStringLiteral("FCLASS")) {
  setWindowTitle(QStringLiteral("Classement Général"));
  setModal(false);
  resize(1000, 680);
  construire();
  // The layout save stores its left in the first slot and its top in the
  // second: given 2 and 1, the top stays in slot 1, where the load reads it.
  grille(g1_, QStringLiteral("Class.V07"), 2, 1);
  zonetexture(this, 54, 1);
  zonetexture(cadt_, 55);
  // Escape closes the statistics panel, not the window.
  echapferme(false);
  souspiege(libelle, [this] { charger(); });
  charge_ = true;
}

FCLASS::~FCLASS() = default;

QString FCLASS::chemin(const QString& nom) const { return cheminCourant(nom); }

void FCLASS::construire() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setGeometry(0, 0, width(), 56);
  // The pointer over the background, the top band or the toolbar empties the hint above the grid.
  cad_->setMouseTracking(true);
  cad_->installEventFilter(this);
  setMouseTracking(true);
  installEventFilter(this);
  auto* v = new QVBoxLayout(cad_);
  v->setContentsMargins(4, 0, 4, 0);
  v->setSpacing(0);
  construirebarre();
  v->addWidget(barre_);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  for (int i = 0; i < 2; ++i) {
    h->addWidget(new QLabel(i == 0 ? QStringLiteral("De la journée") : QStringLiteral("à")));
    cb_[size_t(i)] = new QComboBox;
    cb_[size_t(i)]->setObjectName(QStringLiteral("cb%1").arg(i));
    cb_[size_t(i)]->setMinimumContentsLength(3);
    connect(new GardeListe(cb_[size_t(i)]), &GardeListe::choix, this, [this] { choixjournee(); });
    h->addWidget(cb_[size_t(i)]);
  }
  actual_ = new BoutonImage;
  actual_->setObjectName(QStringLiteral("actual"));
  actual_->setPixmap(iconestandard(style(), QStyle::SP_BrowserReload).pixmap(18, 18));
  actual_->setToolTip(QStringLiteral("Actualiser"));
  actual_->setCursor(Qt::PointingHandCursor);
  connect(actual_, &BoutonImage::relache, this, [this] { souspiege(libelle, [this] { actu(); }); });
  h->addWidget(actual_);
  h->addSpacing(10);
  const std::array<QString, 2> echelles{QStringLiteral("Classement officiel "), QStringLiteral("Classement personnel")};
  for (int i = 0; i < 2; ++i) {
    opc_[size_t(i)] = new QRadioButton(echelles[size_t(i)]);
    opc_[size_t(i)]->setObjectName(QStringLiteral("opc%1").arg(i));
    connect(opc_[size_t(i)], &QRadioButton::clicked, this, [this, i] { choisirbareme(i); });
    h->addWidget(opc_[size_t(i)]);
  }
  h->addSpacing(10);
  chkp_ = new QCheckBox(QStringLiteral("Afficher la colonne \"Pénalités\""));
  chkp_->setObjectName(QStringLiteral("chkp"));
  chkp_->setToolTip(QStringLiteral("Affiche ou masque la colonne \"Points de Pénalités\""));
  connect(chkp_, &QCheckBox::clicked, this, [this] { souspiege(libelle, [this] { colonnepenalites(); }); });
  h->addWidget(chkp_);
  pgbar_ = new QProgressBar;
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setMaximumWidth(140);
  pgbar_->setTextVisible(false);
  pgbar_->hide();
  h->addWidget(pgbar_);
  h->addStretch();
  lbsta_ = new QLabel;
  lbsta_->setObjectName(QStringLiteral("lbsta"));
  lbsta_->setMinimumWidth(60);
  lbsta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbsta_->setMouseTracking(true);
  lbsta_->installEventFilter(this);
  h->addWidget(lbsta_);

  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("color: #000080;"));
  leg_->setGeometry(8, 56, 400, 16);

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(colonnesclassement);
  g1_->setMaxRows(std::max<int>(1, G().nbequipes));
  g1_->SetText(1, 0, QStringLiteral("Equipes"));
  for (int c = 10; c <= colonnesclassement; ++c) g1_->SetText(c, 0, QString::fromUtf8(entetessuite[size_t(c - 10)]));
  g1_->setColWidth(1, 2700);
  for (int c = 2; c <= colonnesclassement; ++c) g1_->setColWidth(c, 600);
  g1_->setCol(-1);
  // The whole grid is locked first, then column 10 alone is opened for penalty points. Row -1
  // stays in force meanwhile, so the settings of columns 1 and 10 apply to the full column.
  g1_->setRow(-1);
  g1_->setTypeHAlign(2);
  g1_->setLock(true);
  g1_->setCol(1);
  g1_->setTypeHAlign(0);
  g1_->setCol(10);
  g1_->setLock(false);
  g1_->setAutoSize(true);
  // The vertical bar only when the window cannot show every team.
  g1_->setScrollBars(3);
  g1_->setScrollBarExtMode(true);
  g1_->setMouseTracking(true);
  // Penalty points typed, pasted or imported: a 16-bit whole number.
  g1_->setControleSaisie([](int c, int, const QString& t) { return c == 10 && !lirepenalite(t) ? messagepenalite : QString(); });
  g1_->setPresentationControle([](const QString&) {
    return Grille::BoiteControle{QStringLiteral("Classement Général"), ui::style::Exclamation};
  });
  connect(g1_, &Grille::Change, this, [this](int c, int r) { souspiege(libelle, [=, this] { cellulemodifiee(c, r); }); });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int c, int r, bool&) {
    souspiege(libelle, [=, this] { entreecellule(c, r); });
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(libelle, [=, this] { clicdroit(c, r); });
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) { survolgrille(x, y); });
  activerdeplacement(*g1_);
  activersautsdepage(*g1_);
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) {
    grilles::marquerModifiee();
    g1_->setReDraw(true);
    // Grid positions use 15 units to a pixel. A window 1000 pixels wide counts 15000, so a grid
    // 12000 wide gets a left of 1500.
    g1_->setLeft((width() * 15.0 - g1_->Width()) / 2);
  });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) {
    grilles::marquerModifiee();
    g1_->setReDraw(true);
    ajusterlignesfenetre();
  });

  construirepanneau();
  construirepanneautraits();
}

void FCLASS::charger() {
  Globales& g = G();
  deveniractive();
  retenircontexte(contexte::journee | contexte::nomequipe);
  typegraphe_ = 2;
  g.classmitemps = 0;
  g1_->hide();
  for (const QString& m : defautsjournees()) ui::msgbox(m, ui::style::Exclamation, QStringLiteral("Classement"));
  for (QComboBox* c : cb_)
    for (int j = 1; j <= g.nbjournees; ++j) c->addItem(QString::number(j));
  cb_[0]->setCurrentIndex(cb_[0]->count() > 0 ? 0 : -1);
  const bool mise = chargergrilles();
  // Set again after the layout is loaded, so that the row count follows the championship's teams;
  // with none, one row remains.
  g1_->setMaxRows(std::max<int>(1, g.nbequipes));
  const int montent = entierslot(1, 47), descendent = entierslot(1, 48), actives = entierslot(1, 50);
  // The same test decides at the end of remplirclassement whether the lines are drawn, so the box
  // agrees with the table.
  chktr_->setChecked(traitsdefinis(montent, descendent) && actives != 0);
  coult_->setStyleSheet(QStringLiteral("background: %1;").arg(couleurs::versQColor(uint32_t(entierslot(1, 49))).name()));
  marquergrille(false);
  const int echelle = entierslot(7, 38) == 1 ? 1 : 0;
  opc_[size_t(echelle)]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    QFont f = opc_[size_t(i)]->font();
    f.setBold(i == echelle);
    opc_[size_t(i)]->setFont(f);
  }
  // A day missing from the list gives index -1, hence an empty text and dernier() = 0, and the
  // fills that follow return without touching the table.
  cb_[1]->setCurrentIndex(cb_[1]->findText(QString::number(g.journee)));
  journeechoisie();
  // The fill just made computes only what looks stale; on day 1 mode 1 computes again whatever
  // those checks answered.
  if (g.journee == 1) remplirclassement(1);
  const ParaRec r2 = enregistrementparametres(2);
  // Both controls are set before ajuster, which reads them to choose the columns shown.
  chkp_->setChecked(r2[19].versentier() == 1);
  bar_[28]->setChecked(r2[41].versentier() == 1);
  // The hint label ends at 56 + 16 = 72 pixels, or 1080 units, so a minimum of 1100 keeps the grid
  // just below it.
  g1_->setTop(std::max(1100.0, r2[1].versreel()));
  ajuster();
  // Without a layout of its own, the window saves one here. Borders and name colours are removed
  // first, so that they do not become part of the layout.
  if (!mise) {
    ajusterlignesfenetre();
    blanchir(2);
    fichiergrille::enregistrer(*g1_, chemin(QStringLiteral("Class.V07")));
    // The layout is saved clean; the table gets its colours and lines back.
    remplirclassement(3);
  }
}

// An empty list gives 0, which remplirclassement refuses.
int FCLASS::premier() const { return cb_[0]->currentText().toInt(); }
int FCLASS::dernier() const { return cb_[1]->currentText().toInt(); }

void FCLASS::calculer() { calculsurbarre(pgbar_, int16_t(premier()), int16_t(dernier())); }

// Computes if the mode asks for it, ranks, then rewrites the rows from the teams file. A caller
// that has changed an input of the computation uses mode 1, or calls calculer and then mode 3 so
// as not to compute twice.
void FCLASS::remplirclassement(int mode) {
  Globales& g = G();
  const int p = premier(), d = dernier();
  // A reversed or empty range leaves the table as it stands.
  if (d < p || p < 1) return;
  bool suivie = false;
  if (mode < 3) {
    // Called even in mode 1, because it also sets suivie, which decides below whether the name
    // colours are reset. tamponperime is asked only when nothing else has already called for a
    // computation.
    const bool perimes = compteursperimes(p, d, &suivie);
    if (perimes || mode == 1 || tamponperime(p, d)) calculer();
  }
  {
    // The head-to-head counts the meetings up to the range's end, not the championship window's day.
    const int16_t jour = g.journee;
    g.journee = int16_t(d);
    try {
      triclassement(g.confrontdirecte);
    } catch (...) {
      // The day is shared with the championship window, so it goes back on the error path too
      // before the exception travels on.
      g.journee = jour;
      throw;
    }
    g.journee = jour;
  }
  // The loop below adds the followed team's colours but does not remove them, so a row now holding
  // another team could keep them. blanchir ends by turning drawing on again, so it comes before
  // setReDraw(false).
  if (mode == 3 || suivie) blanchir(3);
  g1_->setReDraw(false);
  const int colonneactive = g1_->ActiveCol();
  const ColonnesPrincipales colonnes = colonnesprincipales();
  for (int c = 2; c <= 9; ++c) g1_->SetText(c, 0, colonnes.entetes[size_t(c - 2)]);
  const EquipesLues eq = lireequipes();
  const QString courant = nomcompare(g.nomequipe);
  TotauxStats totaux;
  int lignecourante = 0;
  for (int r = 1; r <= eq.nombre(); ++r) {
    // The ranking gives, for row r, the record number from 1: if row 1 holds 5, equipes[4] is
    // shown first. A rank with no entry falls back to record order, and a number outside the teams
    // read is skipped.
    const int k = g.clescriteres.existe(0, r) ? g.clescriteres(0, r) : r;
    if (k < 1 || k > eq.nombre()) continue;
    const ClassemRec& e = eq.equipes[size_t(k - 1)];
    if (eq.noms[size_t(k - 1)] == courant) lignecourante = r;
    const auto ligne = ligneclassement(e, colonnes);
    for (int c = 1; c <= colonnesclassement; ++c) g1_->SetText(c, r, ligne[size_t(c - 1)]);
    g1_->setCol(1);
    g1_->setRow(r);
    if (e.equipesuivie == 1) {
      g1_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
      g1_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
    }
    // The height is taken before the font changes and set again after, so bold penalty points do
    // not alter the row.
    const double hauteur = g1_->RowHeight(r);
    g1_->setCol(10);
    g1_->setForeColor(e.penalites > 0 ? bleu : grisclair);
    g1_->setFontBold(e.penalites > 0);
    g1_->setRowHeight(r, hauteur);
    // Only the teams placed in the table enter the statistics; a skipped rank adds nothing.
    totaux.ajouter(e);
  }
  // The cursor follows the current team to its new rank but keeps its column. Callers that need
  // the row must read it after the fill.
  if (lignecourante > 0) g1_->SetActiveCell(colonneactive, lignecourante);
  g1_->setReDraw(true);
  resul_->setText(textestatistiques(totaux).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  resul_->setVisible(true);
  if (traitsdefinis(entierslot(1, 47), entierslot(1, 48)) && entierslot(1, 50) != 0) trait();
}

void FCLASS::blanchir(int mode) {
  g1_->setReDraw(false);
  const int n = g1_->MaxRows();
  if (mode == 0 || mode == 1) g1_->ClearRange(1, 1, colonnesclassement, n, true);
  if (mode == 0 || mode == 2) g1_->SetCellBorder(-1, -1, -1, -1, 0, noir, 0);
  // In each mode the name column goes back to black on white as one block, rows 1 to n. Block mode
  // is turned off at the end so that later settings touch a single cell again.
  g1_->setCol(1);
  g1_->setCol2(1);
  g1_->setRow(1);
  g1_->setRow2(n);
  g1_->setBlockMode(true);
  g1_->setBackColor(blanc);
  g1_->setForeColor(noir);
  g1_->setBlockMode(false);
  g1_->setReDraw(true);
}

void FCLASS::actu() {
  // The image takes no focus: a penalty still in its editor is stored before the table is computed again.
  if (!g1_->validerEdition()) return;
  // The shared mode and both buttons are cleared together, before the computation, so that it
  // covers all matches and the toolbar says the same. The half-time mode is left as it is.
  G().modedomext = 0;
  bar_[19]->setChecked(false);
  bar_[20]->setChecked(false);
  calculer();
  remplirclassement(3);
}

void FCLASS::affichtri() {
  Globales& g = G();
  // Set before the modal window opens: activation() finds the 16 when this window comes back and
  // recomputes.
  g.codeactivation = 16;
  ecrireslot(1, 43, Valeur::entier(0));
  fenetres::affichermodal(QStringLiteral("triclassg"));
}

void FCLASS::choixjournee() {
  // Choices signalled while charger fills the lists are dropped; charger calls journeechoisie
  // itself once both ends of the range are set.
  if (!charge_) return;
  souspiege(libelle, [this] { journeechoisie(); });
}

void FCLASS::journeechoisie() {
  remplirclassement(0);
  // Read after the fill, which may have moved the cursor to the current team. entreecellule then
  // brings the column total, and the percentages panel if it is shown, up to date with the new
  // range.
  const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
  entreecellule(c, r);
  g1_->SetActiveCell(c, r);
  lb3_->setText(QStringLiteral(" (à la ") + texteordinal(G().journee, 0, QStringLiteral("Journée)")));
}

void FCLASS::choisirbareme(int i) {
  souspiege(libelle, [this, i] {
    Globales& g = G();
    ParaRec r7;
    // The choice is stored before anything is computed. The record is copied out in the same step,
    // so the points below come from what was just stored.
    if (!modifierparametres(7, [i, &r7](ParaRec& r) {
          r[38] = Valeur::entier(int16_t(i));
          r7 = r;
        })) {
      // The click has already moved the selection; a failed write puts it back on the scale still
      // stored.
      opc_[entierslot(7, 38) == 1 ? 1 : 0]->setChecked(true);
      return;
    }
    for (int k = 0; k < 2; ++k) {
      QFont f = opc_[size_t(k)]->font();
      f.setBold(k == i);
      opc_[size_t(k)]->setFont(f);
    }
    // The official scale's 18 values are in slots 20 to 37, just before the choice itself in 38;
    // the personal scale's are in 40 to 57.
    const int base = i == 0 ? 20 : 40;
    for (int m = 0; m < 18; ++m) g.baremepoints[size_t(m)] = int16_t(r7[base + m].versentier());
    // The new points are in place before the history is emptied and the counters computed. Mode 3
    // then fills the table without a second computation.
    viderhistorique();
    calculer();
    remplirclassement(3);
  });
}

// The two buttons exclude each other but may both be off. Ticking 19 gives mode 1 and unticks 20,
// ticking 20 gives mode 2, and clicking a ticked button again returns to 0, all matches.
void FCLASS::domext(int bouton) {
  QAction* clique = bar_[size_t(bouton)];
  QAction* autre = bar_[size_t(bouton == 19 ? 20 : 19)];
  if (clique->isChecked()) autre->setChecked(false);
  G().modedomext = clique->isChecked() ? int16_t(bouton == 19 ? 1 : 2) : int16_t(0);
  remplirclassement(1);
}

// Goes through actu, so a home-only or away-only table returns to all matches when half-time is
// switched on or off.
void FCLASS::mitemps() {
  G().classmitemps = bar_[26]->isChecked() ? -1 : 0;
  blanchir(3);
  actu();
}

void FCLASS::colonnepenalites() {
  const bool montre = chkp_->isChecked();
  // If the choice cannot be stored, the box is turned back and the grid is left alone, so the two
  // still agree.
  if (!ecrireslot(2, 19, Valeur::entier(montre ? 1 : 0))) {
    chkp_->setChecked(!montre);
    return;
  }
  g1_->setCol(10);
  g1_->setColHidden(!montre);
  const bool etendue = bar_[28]->isChecked();
  // Hiding column 10 takes one off the count: 20 becomes 19 in the extended view, and 10 becomes 9
  // in the normal one.
  g1_->setVisibleCols(etendue ? (montre ? 20 : 19) : (montre ? 10 : 9));
  // The extended view fits its columns to their text, so column 10 is measured again when it
  // reappears.
  if (etendue && montre) g1_->setColWidth(10, g1_->MaxTextColWidth(10) + 100);
}

void FCLASS::cellulemodifiee(int col, int row) {
  if (col != 10 || row < 1) return;
  // The row is a rank, not a record number, so the team is found through the name shown beside the
  // penalty.
  const QString nom = nomcompare(g1_->GetText(1, row));
  const EquipesLues eq = lireequipes();
  const int k = eq.cle(nom);
  if (k < 0) return;
  const auto valeur = lirepenalite(g1_->GetText(10, row));
  // Only the Delete key brings a text no check has met: the empty one.
  if (!valeur) {
    ui::msgbox(messagepenalite, ui::style::Exclamation, QStringLiteral("Classement Général"));
    g1_->SetText(10, row, QString::number(eq.equipes[size_t(k)].penalites));
    return;
  }
  // One field is changed in a copy and the list as read is kept for comparison; ecrireequipes
  // needs both to find what to write.
  std::vector<ClassemRec> apres = eq.equipes;
  apres[size_t(k)].penalites = *valeur;
  ecrireequipes(eq, apres);
  // Penalties count in the ranking, so the computation is forced, and the team may end up on
  // another row.
  remplirclassement(1);
}

void FCLASS::activation() {
  Globales& g = G();
  if (g.codeactivation == 16) {
    souspiege(libelle, [this] {
      blanchir(0);
      actu();
    });
  }
  // The code is used up on any activation, so coming back to the window later does not recompute.
  g.codeactivation = 0;
  cad_->show();
}

void FCLASS::fermeture() {
  Globales& g = G();
  if (g.codeappel == 12) g.codeappel = 0;
  // charger reads this position back from the same slot at the next opening.
  souspiege(libelle, [this] { ecrireslot(2, 1, Valeur::simple(float(g1_->Top()))); });
  g.modedomext = 0;
  g.classmitemps = 0;
}

void FCLASS::keyPressEvent(QKeyEvent* e) {
  // Escape stops here even when the panel is already hidden, so the base class does not receive
  // it.
  if (e->key() == Qt::Key_Escape) {
    mh_->hide();
    modestats_ = 0;
    return;
  }
  if (e->key() == Qt::Key_F2) {
    ajusterlignes(*g1_, int(height() * 15.0), 350, 1);
    return;
  }
  FenetreGrille::keyPressEvent(e);
}
