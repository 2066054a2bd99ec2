/*
 * Works out one topic of the match sheets and shows it in a grid with a title and a totals line,
 * for one team over its days or for the teams of one day. The constructor copies day, team and
 * topic from the globals, and the handlers then work from those copies. Choosing a topic or
 * ticking a box runs preparercolonnes, then rechdiv or rechjournee, which collect the sheets, let
 * figuresequipes compute and pass the result to remplir and the finishing steps. The order
 * matters: preparercolonnes hides and empties the grid and sets the columns remplir relies on, and
 * the finishing steps cut the spare rows and show the grid again.
 */
#include "championshipstats/listeq2.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/buteurs.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "platform/ui/imagesmots.h"

namespace {

constexpr int16_t zonelisteq2 = 99, zonel1 = 172;
// Height asked for in both modes, whatever the number of rows.
constexpr int lignesvisibles = 15;

// Names the handler for souspiege: "cho_Click" gives "cho_Click" in quotes followed by de listeq2.
QString libellelisteq2(const char* evenement) {
  return QStringLiteral("\"") + QString::fromUtf8(evenement) + QStringLiteral("\" de listeq2");
}

// Topics for which the all-teams box is hidden: the ratings are worked out for one team only, the
// coaches always go through rechjournee. The box may still be ticked while hidden, so the code
// tests the topic before it trusts the tick.
bool sanscho(int t) { return t == figuresequipes::notationindividuelle || t == figuresequipes::entraineurs; }

}  // namespace

// The children are built first because the rest uses them without a null test, and the size is set
// before the loading because preparercolonnes centres the grid from width().
listeq2::listeq2() : FenetreGrille<FenetreDialogue>(QStringLiteral("listeq2")) {
  setModal(true);
  setSizeGripEnabled(true);
  setWindowTitle(QStringLiteral("Statistiques diverses"));
  construire();
  zonetexture(this, zonelisteq2, 1);
  zonetexture(l1_, zonel1);
  resize(960, 600);
  souspiege(libellelisteq2("Form_Load"), [this] {
    Globales& g = G();
    deveniractive();
    journeeinitiale_ = g.journee;
    jour_ = g.journee;
    equipe_ = g.nomequipe;
    // Looked up from the name just copied, so the number and equipe_ belong together whatever the
    // global numequipe holds.
    numequipe_ = numeroequipe(equipe_);
    typeliste_ = g.typeliste;
    // At least 1, which keeps the range 1 to maximum valid when the championship has no day yet.
    slid_->setMaximum(std::max<int>(1, g.nbjournees));
    preparercolonnes();
    for (QWidget* w : std::initializer_list<QWidget*>{lbdom_, lbcho_, bti_[0], bti_[1], bti_[2], bti_[3], bti_[4], bti_[5]})
      chargericone(2, w, QStringLiteral("H_arrow.cur"));
    curseurappui(l1_, QStringLiteral("H_Arrow.cur"), QStringLiteral("H_Arrow2.cur"));
    legen(0);
    for (int t = 0; t < figuresequipes::nbsujets; ++t) l1_->addItem(figuresequipes::libelle(t));
    // l1_Click ignores a position outside the list, so an unknown topic is brought back into range
    // here: -1 opens on topic 0. Without this the window would open with no figures.
    const int position = std::clamp(typeliste_, 0, figuresequipes::nbsujets - 1);
    l1_->setCurrentRow(position);
    l1_Click(position);
    // The mode is one team: the slider only takes the day, nothing is computed.
    const QSignalBlocker b(slid_);
    // Only the slider is clamped: with journee at 0 it stands on 1 while jour_ stays 0, until
    // cho_Click takes the slider's value.
    slid_->setValue(std::clamp<int>(jour_, 1, slid_->maximum()));
  });
}

listeq2::~listeq2() = default;

// Creates the children and their connections once. Most positions are left to resizeEvent, which
// uses these pointers without testing them.
void listeq2::construire() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(4);
  g1_->setMaxRows(0);
  g1_->setAutoSize(true);
  g1_->setTop(1400);
  // Column -1 and row -1 address the whole grid, so the lock that follows covers its cells and not
  // just the active one.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    souspiege(libellelisteq2("g1_KeyDown"), [&] { g1_KeyDown(code, etat); });
  });

  eti_ = new QLabel(this);
  eti_->setObjectName(QStringLiteral("eti"));
  eti_->setGeometry(10, 56, 700, 22);
  QFont gras = eti_->font();
  gras.setBold(true);
  gras.setPointSize(gras.pointSize() + 2);
  eti_->setFont(gras);
  eti_->setAlignment(Qt::AlignCenter);
  lbmoy_ = new QLabel(this);
  lbmoy_->setObjectName(QStringLiteral("lbmoy"));
  lbmoy_->setFont(gras);
  lbmoy_->setAlignment(Qt::AlignCenter);

  Label1_ = new QLabel(QStringLiteral("Statistiques sur..."), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  l1_ = new QListWidget(this);
  l1_->setObjectName(QStringLiteral("l1"));
  l1_->setFont(QFont(QStringLiteral("Times New Roman"), 11));
  connect(new GardeListe(l1_), &GardeListe::choix, this, [this](int rang) {
    souspiege(libellelisteq2("l1_ItemClick"), [&] { l1_Click(rang); });
  });

  // Makes a box without text and a separate label beside it. Releasing the mouse on the label
  // calls click() on the box, which emits clicked as a direct press does, so one handler serves
  // both. The inner handler copies the pointer c, which is why the box must be created before that
  // connection.
  const auto caseetiquette = [this](QCheckBox*& c, BoutonImage*& l, const char* nom, const char* etiquette,
                                    const char* texte) {
    c = new QCheckBox(this);
    c->setObjectName(QString::fromLatin1(nom));
    l = new BoutonImage(QString::fromUtf8(texte), this);
    l->setObjectName(QString::fromLatin1(etiquette));
    connect(l, &BoutonImage::relache, this, [c](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      c->click();
    });
  };
  caseetiquette(cho_, lbcho_, "cho", "lbcho", " Toutes les équipes ");
  caseetiquette(chkdom_, lbdom_, "chkdom", "lbdom", "Matchs à domicile uniquement");
  connect(cho_, &QCheckBox::clicked, this, [this] { souspiege(libellelisteq2("cho_Click"), [this] { cho_Click(); }); });
  connect(chkdom_, &QCheckBox::clicked, this,
          [this] { souspiege(libellelisteq2("chkdom_Click"), [this] { chkdom_Click(); }); });

  slid_ = new BarreNavigation(Qt::Horizontal, this);
  slid_->setObjectName(QStringLiteral("slid"));
  slid_->setMinimum(1);
  // Without tracking the value changes when the thumb is released, so a drag does not recompute
  // the days it passes over. sliderMoved still fires meanwhile and keeps the day label under the
  // thumb.
  slid_->setTracking(false);
  nj_ = new QLabel(QStringLiteral("N° de la journée "), this);
  nj_->setObjectName(QStringLiteral("nj"));
  connect(slid_, &QScrollBar::sliderMoved, nj_, [this](int v) { nj_->setText(QString::number(v)); });
  connect(slid_, &BarreNavigation::changement, this,
          [this](int v) { souspiege(libellelisteq2("slid_Change"), [&] { slid_Change(v); }); });

  const char* const bulles[] = {"Tri sur en-tête de colonne ", "Fusion des données identiques ", "Configuration de la grille ",
                                "Imprimer ", "Aide", "Graphiques "};
  const char* const mots[] = {"Tri", "Fus", "Conf", "Imp", "?", "Graph"};
  // The index i ties together the word drawn, the tooltip and the case of bti_Click, so the three
  // must keep the same order. Index 5, the chart, is also the one l1_Click hides by topic. Buttons
  // are 44 wide every 50 pixels: 10, 60, 110 and so on.
  for (int i = 0; i < 6; ++i) {
    BoutonImage* b = bti_[size_t(i)] = new BoutonImage(this);
    b->setObjectName(QStringLiteral("bti%1").arg(i));
    b->setPixmap(ui::imagemot(QString::fromUtf8(mots[i]), {44, 26}));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    b->setGeometry(10 + 50 * i, 10, 44, 26);
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      souspiege(libellelisteq2("bti_MouseUp"), [&] { bti_Click(i); });
    });
  }
}

void listeq2::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  souspiege(libellelisteq2("Form_Resize"), [this] {
    // The right-hand 230 pixels hold the list and the choices, the title and the totals line share
    // the rest: at a width of 960, droite is 730 and both lines are 710 wide.
    const int droite = width() - 230;
    Label1_->setGeometry(droite + 10, 10, 210, 20);
    l1_->setGeometry(droite + 10, 32, 210, 230);
    cho_->setGeometry(droite + 10, 275, 20, 20);
    lbcho_->setGeometry(droite + 32, 275, 190, 20);
    chkdom_->setGeometry(droite + 10, 300, 20, 20);
    lbdom_->setGeometry(droite + 32, 300, 190, 20);
    slid_->setGeometry(droite + 10, 330, 150, 18);
    nj_->setGeometry(droite + 165, 330, 55, 18);
    eti_->setGeometry(10, 56, droite - 20, 22);
    lbmoy_->setGeometry(10, height() - 22 - int(enpixels(300)), droite - 20, 22);
    appliquertexture(this, zonelisteq2);
  });
}

void listeq2::legen(int mode) {
  // Tested before the mode because the coaches' list has the same caption in both.
  if (typeliste_ == figuresequipes::entraineurs)
    setWindowTitle(QStringLiteral("Liste des entraîneurs du championnat"));
  else
    setWindowTitle(mode == 1 ? QStringLiteral("Statistiques pour l'ensemble des équipes")
                             : QStringLiteral("Statistiques pour ") + formatnompropre(equipe_, 0));
}

// Lays the grid out for typeliste_ and the state of cho_, and leaves it hidden with 100 blank
// rows. A caller must therefore go on to rechdiv or rechjournee, which fill it, cut it to the real
// row count and show it.
void listeq2::preparercolonnes() {
  const bool choix = !sanscho(typeliste_);
  cho_->setVisible(choix);
  lbcho_->setVisible(choix);
  slid_->setVisible(choix && cho_->isChecked());
  nj_->setVisible(choix && cho_->isChecked());
  Grille& g = *g1_;
  g.setVisible(false);
  g.setMaxRows(100);
  // Done while MaxCols is still that of the previous topic, so its cells are emptied over their
  // full width even when the new topic has fewer columns.
  g.ClearRange(1, 1, g.MaxCols(), 100, true);
  // The second argument is true when the rows are teams. Coaches count as such even with the box
  // unticked.
  colonnes_ = figuresequipes::preparercolonnes(typeliste_, cho_->isChecked() || typeliste_ == figuresequipes::entraineurs);
  nbcolonnes_ = int(colonnes_.size());
  g.setMaxCols(nbcolonnes_);
  double largeur = g.RowHeadersShow() ? g.ColWidth(0) : 0;
  for (int c = 1; c <= nbcolonnes_; ++c) {
    const figuresequipes::Colonne& k = colonnes_[c - 1];
    g.SetText(c, 0, k.entete);
    // Headings wider than their column ("Moyenne par joueur") go on two lines.
    g.setCol(c);
    // Row 0 alone gets the multi-line type. The column is then selected again with row -1,
    // otherwise the number or text type would land on the heading.
    g.setRow(0);
    g.setTypeEditMultiLine(true);
    g.setColWidth(c, k.largeur);
    g.setCol(c);
    g.setRow(-1);
    // Negative decimals mark a text column. remplir applies the same test to choose between a
    // number and a text, so the two must stay in step.
    if (k.decimales >= 0) {
      g.setCellType(typecellule::nombre);
      g.setTypeNumberDecPlaces(k.decimales);
      g.setTypeNumberShowSep(true);
      g.setTypeNumberSeparator(QStringLiteral(" "));
      g.setTypeHAlign(alignement::droite);
    } else {
      g.setCellType(typecellule::texte);
      g.setTypeHAlign(k.centre ? alignement::centre : alignement::gauche);
    }
    g.setTypeVAlign(alignement::milieu);
    g.setColMerge(k.fusion ? 1 : 0);
    largeur += k.largeur;
  }
  g.setVisibleCols(nbcolonnes_);
  g.setRowHeight(0, 480);
  // Centres the columns in what is left beside 3000 twips kept for the right-hand panel. At 15
  // twips per pixel, a width of 960 is 14400, and columns totalling 8000 start at (14400 - 3000 -
  // 8000) / 2 = 1700. Columns too wide for the space start at 0.
  g.setLeft(std::max(0.0, (double(entwips(width())) - 3000 - largeur) / 2));
  // The normal cursor comes back in the ratings branch of rechdiv, so for this topic rechdiv has
  // to follow.
  if (typeliste_ == figuresequipes::notationindividuelle) curseurattente();
}

// Adds rows when the list is longer than the grid but never removes any; the cut is made
// afterwards by inscr, or by rechjournee for the coaches. Cells are written from row 1, list entry
// 0 being grid row 1.
void listeq2::remplir(const figuresequipes::Resultat& r) {
  Grille& g = *g1_;
  if (g.MaxRows() < r.nombre) g.setMaxRows(r.nombre);
  for (int i = 0; i < r.lignes.size(); ++i) {
    const QStringList& l = r.lignes[i];
    // Bounded by both counts: a longer line would read past colonnes_, a shorter one leaves its
    // last cells blank.
    for (int c = 1; c <= std::min<int>(int(l.size()), nbcolonnes_); ++c) {
      const QString& t = l[c - 1];
      if (colonnes_[c - 1].decimales >= 0 && !t.isEmpty())
        g.SetText(c, i + 1, t.toDouble());
      else
        g.SetText(c, i + 1, t);
    }
  }
}

// Expects preparercolonnes to have run for the same topic. Sheets that cannot be read count as an
// empty list, so the computation still runs and the grid is still finished and shown.
void listeq2::rechdiv() {
  const Globales& g = G();
  figuresequipes::Resultat r;
  if (typeliste_ == figuresequipes::notationindividuelle) {
    const QVector<JoueursRec> joueurs = lecturesprivees::joueurs(numequipe_).value_or(QVector<JoueursRec>());
    const QVector<EquipRec> feuilles =
        lecturesprivees::feuilles(numequipe_, 1, g.derjournee).value_or(QVector<EquipRec>());
    r = figuresequipes::notesjoueurs(equipe_, joueurs, feuilles);
    curseurnormal();
  } else {
    QVector<figuresequipes::Journee> jours;
    if (const auto feuilles = lecturesprivees::feuilles(numequipe_, 1, g.derjournee))
      for (int d = 1; d <= feuilles->size(); ++d) {
        // The sheets start at day 1, so entry d - 1 is paired with the result of day d.
        const ResultatEquipe m = resultatequipe(equipe_, d);
        jours.push_back({d, (*feuilles)[d - 1], m.resadversaire, m.reslieu == QLatin1String("E")});
      }
    r = figuresequipes::rechdiv(typeliste_, equipe_, jours, chkdom_->isChecked());
  }
  remplir(r);
  inscr(r.somme, r.nombre);
  eti_->setText(r.titre);
  g1_->setRowHeight(-1, 330);
}

void listeq2::rechjournee() {
  QVector<figuresequipes::Equipe> equipes;
  const QVector<ClassemRec> fichier = lecturesprivees::equipes();
  // Team numbers start at 1 and stop at the smaller of the two counts: 20 teams declared with 18
  // records in the file gives 18 passes.
  for (int t = 1; t <= std::min<int>(G().nbequipes, int(fichier.size())); ++t) {
    const std::optional<EquipRec> f = lecturesprivees::feuille(t, jour_);
    if (!f) continue;  // a team without match sheets
    const QString nom = nomcompare(fichier[t - 1].nomequipe);
    const ResultatEquipe m = resultatequipe(nom, jour_);
    equipes.push_back({nom, *f, m.resadversaire, m.reslieu == QLatin1String("E")});
  }
  const figuresequipes::Resultat r = figuresequipes::rechjournee(typeliste_, equipes);
  remplir(r);
  // This topic has no totals line, so inscr is skipped and its other work is done here: cutting
  // the rows, showing the grid and writing the day.
  if (typeliste_ == figuresequipes::entraineurs) {
    g1_->setMaxRows(r.nombre);
    g1_->setVisibleRows(lignesvisibles);
    g1_->setVisible(true);
    nj_->setText(QString::number(jour_));
    eti_->setText(r.titre);
  } else {
    inscr(r.somme, r.nombre);
    eti_->setText(r.titre + QStringLiteral(" ( journée n° ") + QString::number(jour_) + QLatin1Char(')'));
  }
  g1_->setRowHeight(-1, 330);
}

// Finishing step after remplir: it drops what is left of the 100 prepared rows and makes the grid
// visible again. An empty totals text leaves lbmoy_ alone, which is why the callers clear it
// before computing; the previous topic's total would otherwise stay.
void listeq2::inscr(double total, int nombre) {
  const QString ligne = figuresequipes::lignetotaux(typeliste_, total, nombre);
  if (!ligne.isEmpty()) lbmoy_->setText(ligne);
  g1_->setMaxRows(nombre);
  g1_->setVisibleRows(lignesvisibles);
  g1_->setVisible(true);
  nj_->setText(QString::number(jour_));
}

void listeq2::l1_Click(int position) {
  // Covers the -1 a list gives when nothing is selected.
  if (position < 0 || position >= figuresequipes::nbsujets) return;
  lbmoy_->clear();
  // Set before the calls below, because preparercolonnes, legen and both searches read it.
  typeliste_ = position;
  const bool domicile = typeliste_ < 2 && !cho_->isChecked();
  chkdom_->setVisible(domicile);
  lbdom_->setVisible(domicile);
  preparercolonnes();
  bti_[5]->setVisible(figuresequipes::avecgraphique(typeliste_));
  legen(cho_->isChecked() && figuresequipes::avecgraphique(typeliste_) ? 1 : 0);
  // The ratings come first because cho_ may still be ticked from an earlier topic, and that tick
  // must not send them to rechjournee.
  if (typeliste_ == figuresequipes::notationindividuelle)
    rechdiv();
  else if (typeliste_ == figuresequipes::entraineurs || cho_->isChecked())
    rechjournee();
  else
    rechdiv();
}

void listeq2::cho_Click() {
  const bool tous = cho_->isChecked();
  const bool domicile = typeliste_ < 2 && !tous;
  chkdom_->setVisible(domicile);
  lbdom_->setVisible(domicile);
  if (sanscho(typeliste_)) return;
  legen(tous ? 1 : 0);
  slid_->setVisible(tous);
  nj_->setVisible(tous);
  // slid_Change ignores moves while the box is unticked, so jour_ is brought level with the slider
  // here, before rechjournee reads it.
  jour_ = int16_t(slid_->value());
  lbmoy_->clear();
  preparercolonnes();
  if (tous)
    rechjournee();
  else
    rechdiv();
}

// Goes straight to rechdiv: the box is shown only when the current team is displayed alone.
void listeq2::chkdom_Click() {
  lbmoy_->clear();
  preparercolonnes();
  rechdiv();
}

void listeq2::slid_Change(int valeur) {
  if (typeliste_ == figuresequipes::notationindividuelle || !cho_->isChecked()) return;
  // When the edits are not finished the move is undone. The label followed the thumb during the
  // drag, so it has to be rewritten from the restored value; jour_ and the grid are untouched.
  if (!editionsfinies()) {
    slid_->remettre();
    nj_->setText(QString::number(slid_->value()));
    return;
  }
  jour_ = int16_t(valeur);
  // Same emptying as in preparercolonnes, but the columns are kept because they depend on the
  // topic and the mode, not on the day. The finishing step shows the grid again.
  g1_->setVisible(false);
  g1_->setMaxRows(100);
  g1_->ClearRange(1, 1, g1_->MaxCols(), 100, true);
  lbmoy_->clear();
  nj_->setText(QString::number(jour_));
  rechjournee();
}

void listeq2::bti_Click(int i) {
  switch (i) {
    case 0: trigrille(*g1_, 2); break;
    case 1: basculergrille(*g1_); break;
    case 2:
      g1_->setFocus();
      configurergrille(g1_, true);
      break;
    case 3:
      imprimergrille(g1_, {.titre = eti_->text(), .soustitre = lbmoy_->text()});
      break;
    case 4: afficheraide(33); break;
    case 5: graphique(); break;
    default: break;
  }
}

// Charts the grid as it stands: column 1 gives the labels and column 2 the values, in the current
// row order, so a sort made beforehand shows in the chart. The data travels through the globals,
// which are sized and filled before the chart window is fetched and drawn.
void listeq2::graphique() {
  Globales& g = G();
  const int n = g1_->MaxRows();
  if (n == 0) return;
  dimensionnergraph(n);
  for (int i = 1; i <= n; ++i) {
    (cho_->isChecked() ? g.textesgraph : g.textesgraph2)[i] = g1_->GetText(1, i);
    // Value() reads the active cell, hence the column and row set first.
    g1_->setCol(2);
    g1_->setRow(i);
    g.valeursgraph[i][0] = g1_->Value().toDouble();
    g.valeursgraph[i][1] = -1;
  }
  g.paramgraph = {4, 0, int16_t(n), 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  f->graph1()->modele().fixerTitre(eti_->text());
  f->graph1()->dessiner();
  ui::executerModal(f);
}

void listeq2::g1_KeyDown(int& code, int etat) {
  // Compared for equality, so Ctrl and Shift must be the only modifiers held with P or S.
  if (etat == (clavier::ctrl | clavier::maj) && (code == 'P' || code == 'S')) sautdepage(*g1_, code);
}
