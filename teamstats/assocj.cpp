/*
 * Searches the active team's sheets for the matches that the players shown on six slots all took
 * part in, and lists and counts them. A drop sets both the slot's caption and its entry in
 * nomsjoueurs_; the caption decides whether the name is searched, the entry remembers it while
 * switched off. rech reads the captions, fills g1_ and ends in bilan, which counts from the cells
 * of g1_ into g2_. Printing and the day titles also read g1_, so its column order is shared by all
 * of them. rech turns redrawing off and bilan turns it on again, so the two belong together.
 */
#include "teamstats/assocj.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMouseEvent>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/associations.h"
#include "teamstats/equipelue.h"

namespace {

// Slot 2 starts at 98 + 2 * 28 = 154. The grids are measured in fifteenths of a pixel, hence the
// factors of 15 further down.
constexpr int gaucheemplacementsassocj = 14, hautemplacementsassocj = 98, pasemplacementsassocj = 28;  // pixels

// One tip per column of g1_, read at column - 1, so the order must follow the headings in
// construiregrilles.
const std::array<const char*, 7> bullesassocj{"N° des journées",
                                               "Matchs (R)emis,  (A)vancé, etc..., Cliquez sur une mention ",
                                               "Dates des journées",
                                               "Score des rencontres",
                                               "Résultats (G =Gagné, N = Nul, P = Perdu)",
                                               "Equipe adverse",
                                               "Terrain (D = Domicile, E = Extérieur, N = Neutre)"};

}  // namespace

assocj::assocj(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("assocj"), parent) {
  setWindowTitle(QStringLiteral("Association de Joueurs"));
  setModal(false);
  setMouseTracking(true);
  // Qt holds back the resize event of a hidden widget until it is shown. resizeEvent uses the
  // children without testing them, so the window must not be shown before construire has run.
  resize(900, 620);
  construire();
  zonetexture(this, 11, 1);
  // Runs after construire because it uses the buttons and g1_, whose pointers are null until then.
  souspiege(QStringLiteral("\"Form_Load\" de assocj."), [this] {
    deveniractive();
    for (BoutonImage* b : lb_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
    for (BoutonImage* b : cmd_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
    chargericone(2, bt_, QStringLiteral("H_Arrow.Cur"));
    // One row per day up to the last one, before the first search; std::max keeps a negative day
    // number from becoming a row count.
    g1_->setMaxRows(std::max<int>(G().derjournee, 0));
    g1_->setRowHeight(-1, 285);
  });
}

void assocj::construire() {
  const std::array<const char*, 6> textes{"J", "Cfg", "Tri", "Fus", "Imp", "?"};
  const std::array<const char*, 6> bulles{"Liste des joueurs ", "Configuration de la grille (Voir aide) ",
                                          "Tri sur les en-têtes de colonne ", "Fusion des données identiques ",
                                          "Imprimer ", "Aide "};
  // Common part of the toolbar buttons, the slots and the search button: look, press effect and
  // release effect. The click is connected by each caller, and the window as parent owns the
  // button.
  auto bouton = [this](const QString& texte, const QString& nom) {
    auto* b = new BoutonImage(texte, this);
    b->setObjectName(nom);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    connect(b, &BoutonImage::appuye, this, [b] { effetbouton(b, 1); });
    connect(b, &BoutonImage::relache, this, [b] {
      effetbouton(b, -1);
      G().dblclic = 0;
    });
    return b;
  };
  for (int i = 0; i < 6; ++i) {
    BoutonImage* b = bouton(QString::fromUtf8(textes[size_t(i)]), QStringLiteral("cmd%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    b->setGeometry(6 + i * 40, 6, 36, 24);
    // i is captured by value in both lambdas, since the loop variable is gone by the time the
    // button is clicked.
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(QStringLiteral("\"cmd_MouseUp\" de assocj."), [this, i] { cmd_Click(i); }); });
    cmd_[size_t(i)] = b;
  }
  Label1_ = new QLabel(QStringLiteral("Joueurs "), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setAutoFillBackground(true);
  Label1_->setGeometry(gaucheemplacementsassocj, hautemplacementsassocj - 24, 175, 20);
  for (int i = 0; i < 6; ++i) {
    BoutonImage* b = bouton(QString(), QStringLiteral("lb%1").arg(i));
    b->setFrameShadow(QFrame::Sunken);
    b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b->setGeometry(gaucheemplacementsassocj, hautemplacementsassocj + i * pasemplacementsassocj, 175, 19);
    b->setAcceptDrops(true);
    // Without mouse tracking Qt sends moves only while a button is held, and the slot would not
    // react to hovering. The filter below brings moves and drops to eventFilter.
    b->setMouseTracking(true);
    b->installEventFilter(this);
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(QStringLiteral("\"lb_MouseUp\" de assocj."), [this, i] { lb_Click(i); }); });
    lb_[size_t(i)] = b;
  }
  bt_ = bouton(QStringLiteral("Rechercher"), QStringLiteral("bt"));
  bt_->setGeometry(gaucheemplacementsassocj, hautemplacementsassocj + 6 * pasemplacementsassocj + 10, 175, 26);
  connect(bt_, &BoutonImage::clic, this, [this] { souspiege(QStringLiteral("\"bt_MouseUp\" de assocj."), [this] { bt_Click(); }); });
  chk_ = new QCheckBox(this);
  chk_->setObjectName(QStringLiteral("chk"));
  // Any change of the option searches again at once, whether it came from the box or from its
  // caption excl_.
  connect(chk_, &QCheckBox::toggled, this, [this] { souspiege(QStringLiteral("\"chk_Click\" de assocj."), [this] { rech(); }); });
  excl_ = new BoutonImage(QStringLiteral(" Exclure les joueurs entrés en cours de match"), this);
  excl_->setObjectName(QStringLiteral("excl"));
  excl_->setToolTip(QStringLiteral("si coché, Recherches uniquement sur les 11 titulaires "));
  excl_->setAutoFillBackground(true);
  excl_->effet(false);
  // The caption toggles the box instead of searching itself, so chk_ alone holds the option and
  // one click gives one search.
  connect(excl_, &BoutonImage::clic, chk_, &QCheckBox::toggle);
  lbv_ = new QLabel(this);
  lbv_->setObjectName(QStringLiteral("lbv"));
  lbv_->setAutoFillBackground(true);
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);
  construiregrilles();
}

void assocj::construiregrilles() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(7);
  g1_->setMaxRows(0);
  // Column 2 has no heading: a blank, since an empty head shows its letter.
  const std::array<const char*, 7> entetes{"J", " ", "Dates", "Scores", "R", "Adversaires", "T"};
  const std::array<int, 7> largeurs{400, 800, 1200, 900, 400, 2600, 400};
  for (int c = 1; c <= 7; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[size_t(c - 1)]));
    g1_->setColWidth(c, largeurs[size_t(c - 1)]);
  }
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setTypeHAlign(alignement::centre);
  // The row chosen above is still -1, so this left alignment applies to the opponents' column
  // after the centring of the whole grid.
  g1_->setCol(6);
  g1_->setTypeHAlign(alignement::gauche);
  g1_->setTop(40 * 15.0);
  g1_->setHeight(420 * 15.0);
  // 7200 is 480 pixels; the seven columns take 6700 of it.
  g1_->setWidth(7200);
  g1_->setMouseTracking(true);
  activersautsdepage(*g1_);
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de assocj."), [=, this] { survolgrille(x, y); });
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int nc, int nr, bool&) {
    souspiege(QStringLiteral("\"g1_LeaveCell\" de assocj."), [=, this] { celluleactive(nc, nr); });
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de assocj."), [=, this] {
      // Only a line with a mention, that is a match moved from its day's date, opens the message.
      if (col != 2 || row < 1 || g1_->GetText(2, row).isEmpty()) return;
      // Rows are numbered by match, not by day, so the day has to be read from column 1.
      const int d = g1_->GetText(1, row).toInt();
      const std::vector<JournRec> m = lecturesprivees::journee(d);
      ui::msgbox(lignesrecherche::titrejournee(d, QVector<JournRec>(m.begin(), m.end())), ui::style::OK,
                 QStringLiteral("Date de la journée"));
    });
  });

  g2_ = new Grille(this);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(4);
  g2_->setMaxRows(5);
  // With both header bands hidden, row 1 and column 1 of the grid itself carry the headings, and
  // the counts start at cell (2, 2).
  g2_->setColHeadersShow(false);
  g2_->setRowHeadersShow(false);
  g2_->setCol(-1);
  g2_->setRow(-1);
  g2_->setLock(true);
  g2_->setTypeHAlign(alignement::centre);
  const std::array<const char*, 3> colonnes{"Dom.", "Ext.", "Total"};
  const std::array<const char*, 4> lignes{"Gagnés", "Nuls", "Perdus", "Total"};
  for (int c = 0; c < 3; ++c) g2_->SetText(c + 2, 1, QString::fromUtf8(colonnes[size_t(c)]));
  for (int r = 0; r < 4; ++r) g2_->SetText(1, r + 2, QString::fromUtf8(lignes[size_t(r)]));
  g2_->setColWidth(1, 900);
  for (int c = 2; c <= 4; ++c) g2_->setColWidth(c, 700);
  g2_->setScrollBars(0);
  g2_->setWidth(3100);
  // Five rows of 285 plus 60 make 1485, or 99 pixels; resizeEvent uses this height to place the
  // grid.
  g2_->setHeight(5 * 285 + 60);
  g2_->setLeft(gaucheemplacementsassocj * 15.0);
}

QStringList assocj::legendes() const {
  QStringList l;
  for (BoutonImage* b : lb_) l << b->text();
  return l;
}

void assocj::deposer(int i, const QString& nom) {
  // A slot number outside 0 to 5 is ignored. The drop starts no search: that waits for the button,
  // a click on a slot or the option.
  if (i < 0 || i > 5) return;
  lb_[size_t(i)]->setText(nom);
  nomsjoueurs_[i] = nom;
}

void assocj::lb_Click(int i) {
  if (nomsjoueurs_[i].isEmpty()) return;
  BoutonImage* b = lb_[size_t(i)];
  // Only the caption changes. nomsjoueurs_ keeps the name, so a second click can bring it back.
  b->setText(b->text().isEmpty() ? nomsjoueurs_[i] : QString());
  rech();
}

void assocj::bt_Click() {
  int n = 0;
  for (const QString& l : legendes()) n += !enleverblancs(l).isEmpty();
  // The minimum of two names holds for this button only; a click on a slot or the option goes
  // straight to rech, which also accepts one name.
  if (n < 2) {
    ui::msgbox(associations::messagedeuxjoueurs(), ui::style::Critique, QStringLiteral("Association de joueurs"));
    return;
  }
  fenetres::decharger(QStringLiteral("listj"));
  rech();
  g1_->setFocus();
}

void assocj::rech() {
  const Globales& g = G();
  const QStringList noms = associations::nomschoisis(legendes());
  // This return and the one below leave the previous lines in place. They must stay ahead of
  // setReDraw(false), which only bilan undoes.
  if (noms.isEmpty()) return;
  const equipelue::Equipe e = equipelue::lire(g.numequipe, g.nomequipe, g.derjournee);
  if (!e.avecfeuilles) return;
  g1_->setReDraw(false);
  // Starts with room for all the days, so rows are added in the loop only if the matches found
  // exceed nbjournees.
  g1_->setMaxRows(std::max<int>(g.nbjournees, 0));
  g1_->ClearRange(1, 1, 7, g1_->MaxRows(), true);
  int j = 0;
  for (int d = 1; d <= g.derjournee; ++d) {
    // d runs over days and j over rows: if only days 2 and 5 qualify, they fill rows 1 and 2.
    if (!associations::touspresents(e.feuille(d), noms, chk_->isChecked())) continue;
    const associations::Ligne l = associations::ligne(d, resultatequipe(g.nomequipe, d));
    ++j;
    if (j > g1_->MaxRows()) g1_->setMaxRows(j);
    // The order of this list is the column order of g1_; bilan and imprimer rely on the result in
    // column 5 and the ground in column 7.
    const QStringList cellules{QString::number(l.jour), l.mention, l.date, l.score, l.issue, l.adversaire, l.lieu};
    for (int c = 1; c <= 7; ++c) g1_->SetText(c, j, cellules[c - 1]);
  }
  // Cuts the unused rows before bilan, which reads as far as MaxRows.
  g1_->setMaxRows(j);
  bilan();
}

void assocj::bilan() {
  // Only the result and the ground are read back, since associations::bilan looks at nothing else.
  QVector<associations::Ligne> lignes;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    associations::Ligne l;
    l.issue = g1_->GetText(5, r);
    l.lieu = g1_->GetText(7, r);
    lignes << l;
  }
  const associations::Bilan b = associations::bilan(lignes);
  // The grid is placed while redrawing is still off, so it appears once, filled and in position.
  placergrille();
  g1_->setReDraw(true);
  for (int lieu = 0; lieu < 2; ++lieu)
    for (int k = 0; k < 3; ++k) g2_->SetText(lieu + 2, k + 2, QString::number(b.comptes[size_t(lieu)][size_t(k)]));
  for (int k = 0; k < 3; ++k) g2_->SetText(4, k + 2, QString::number(b.comptes[0][size_t(k)] + b.comptes[1][size_t(k)]));
  g2_->SetText(2, 5, QString::number(b.total(0)));
  g2_->SetText(3, 5, QString::number(b.total(1)));
  g2_->SetText(4, 5, QString::number(b.total(0) + b.total(1)));
}

void assocj::placergrille() {
  ajusterlignes(*g1_, int(height() * 15.0), 800, 0);
  const double emplacements = (lb_[0]->width() + lb_[0]->x()) * 15.0;
  // Centred in the window and pushed right by half the slots' width, but never over the slots. At
  // 900 pixels wide with a grid of 7200: slots end at 2835, so 3150 + 1417.5 + 100 = 4667.5, about
  // 311 pixels.
  g1_->setLeft(std::max(emplacements, (width() * 15.0 - g1_->Width()) / 2 + emplacements / 2 + 100));
}

void assocj::cmd_Click(int i) {
  switch (i) {
    case 0:
      // The picker opens 14 pixels to the right of the slots, leaving them free as drop targets,
      // and at height 33 on the screen wherever this window stands. A null window is not placed.
      if (QWidget* l = fenetres::afficher(QStringLiteral("listj")))
        placerfenetre(l, QPoint(mapToGlobal(QPoint(lb_[0]->width() + lb_[0]->x() + 14, 0)).x(), 33));
      break;
    case 1:
      g1_->setFocus();
      configurergrille(g1_, true);
      break;
    case 2: trigrille(*g1_, 2); break;
    case 3: basculergrille(*g1_); break;
    case 4: imprimer(); break;
    case 5: afficheraide(102); break;
    default: break;
  }
}

void assocj::imprimer() {
  QVector<associations::Ligne> lignes;
  // Counts again from the grid, so the printed totals agree with the lines printed.
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    associations::Ligne l;
    l.issue = g1_->GetText(5, r);
    l.lieu = g1_->GetText(7, r);
    lignes << l;
  }
  imprimergrille(g1_, {.titre = QStringLiteral("Association de joueurs"),
                       .champ = associations::titrejoueurs(legendes()),
                       .soustitre = associations::soustitre(associations::bilan(lignes))});
  g1_->setFocus();
}

void assocj::celluleactive(int col, int row) {
  // Cleared first, so moving to a cell without a mention removes the title of the previous day.
  // col and row are the cell being entered.
  lbv_->clear();
  if (col != 2 || row < 1 || g1_->GetText(2, row).isEmpty()) return;
  const int d = g1_->GetText(1, row).toInt();
  const std::vector<JournRec> m = lecturesprivees::journee(d);
  lbv_->setText(lignesrecherche::titrejournee(d, QVector<JournRec>(m.begin(), m.end())));
  lbv_->adjustSize();
}

void assocj::survolgrille(double x, double y) {
  const Valeur& legendes = G().enrpara[4];
  // An empty setting counts as on: only a value that is present and false turns the column tips
  // off.
  if (!legendes.estvide() && !legendes.versbooleen()) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  // Outside columns 1 to 7 the tip text is empty, which also keeps the index within the table.
  infobulle(leg_, c >= 1 && c <= 7 ? QString::fromUtf8(bullesassocj[size_t(c - 1)]) : QString(), x / 15.0, g1_);
}

void assocj::survolemplacement(int i) {
  // True for a remembered player even when switched off, so such a slot still reacts and offers to
  // bring the name back.
  const bool nom = !nomsjoueurs_[i].isEmpty();
  for (int k = 0; k < 6; ++k) {
    // Goes through all six slots so that the highlight of the one hovered before is removed.
    lb_[size_t(k)]->setAutoFillBackground(k == i && nom);
    if (!nom) lb_[size_t(k)]->setCursor(Qt::ArrowCursor);
  }
  if (nom) for (BoutonImage* b : lb_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  // Remembered so that mouseMoveEvent knows which highlight to remove.
  emplacementsurvole_ = int16_t(i);
  BoutonImage* b = lb_[size_t(i)];
  if (!nom)
    b->setToolTip(QStringLiteral("Cliquez sur le bouton \"J\" puis faites \"glisser\" un joueur ici "));
  else if (!b->text().isEmpty())
    b->setToolTip(QStringLiteral("Cliquez pour un calcul sans ") + b->text());
  else
    b->setToolTip(QStringLiteral("Cliquez pour un calcul avec ") + nomsjoueurs_[i]);
}

void assocj::activation() {
  optionsfeuille(*g1_);
}

void assocj::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  placergrille();
  chk_->setGeometry(gaucheemplacementsassocj, height() - 20 - 13, 20, 20);
  excl_->setGeometry(gaucheemplacementsassocj + 22, height() - 20 - 13, 320, 20);
  lbv_->move(gaucheemplacementsassocj + 360, height() - 20 - 5);
  // Keeps the bottom of the totals 30 pixels above the window's: at a height of 620 with a grid of
  // 99 pixels the top is 491.
  g2_->setTop((height() - g2_->Height() / 15.0 - 30) * 15.0);
}

void assocj::mouseMoveEvent(QMouseEvent* e) {
  // The index starts at 0 and is set only from slot numbers, so it is valid even before a slot was
  // hovered.
  lb_[size_t(emplacementsurvole_)]->setAutoFillBackground(false);
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}

bool assocj::eventFilter(QObject* o, QEvent* e) {
  const auto it = std::find(lb_.begin(), lb_.end(), o);
  if (it != lb_.end()) {
    const int i = int(it - lb_.begin());
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // In Qt the enter and move events both derive from QDropEvent, so one cast serves the two
        // cases.
        auto* d = static_cast<QDropEvent*>(e);
        // Only content labelled "ljo" is taken; anything else is left unaccepted and goes on to
        // the slot itself.
        if (glisser::lire(d->mimeData()).etiquette != QLatin1String("ljo")) return false;
        curseurglisser(0, lb_[size_t(i)]);
        d->acceptProposedAction();
        return true;
      }
      case QEvent::DragLeave: curseurglisser(1, lb_[size_t(i)]); return false;
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        const glisser::Contenu c = glisser::lire(d->mimeData());
        // The label is tested again at the drop, before the text is used as a name.
        if (c.etiquette != QLatin1String("ljo")) return false;
        d->acceptProposedAction();
        souspiege(QStringLiteral("\"lb_DragDrop\" de assocj."), [&, this] { deposer(i, c.texte); });
        return true;
      }
      // Returning false lets the button handle the move as well.
      case QEvent::MouseMove: survolemplacement(i); return false;
      default: break;
    }
  }
  return FenetreGrille::eventFilter(o, e);
}
