/*
 * Builds and drives the window for one team's matches outside the championship. The constructor
 * builds the widgets, then charger() fixes the team and file names, reads the layout and fills g1_
 * from the matches file. A typed cell goes through g1_Change, which marks the grid modified and
 * fills in dependent cells; the files are written later, on save or when closing is accepted.
 * parprogramme_ is raised while code writes cells, so that the typing rules do not run on them.
 * grillechoisie_ holds the active grid, 1 for the matches and 2 or 3 for the panels, and the
 * toolbar follows it.
 */
#include "club/othermatches/amical.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

#include "core/attente.h"
#include "core/butcoupesrec.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/listesoptions.h"
#include "core/messages.h"
#include "core/optld.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace hc = horschampionnat;

namespace {

const QString libelleamical = QStringLiteral("\"amical\" de AMICAL.");
// Pixels kept above the grid: the buttons end at 34 + 24 = 58, leg_ starts at 64 - 2 = 62 and g1_
// at 64 + 18 = 82.
constexpr int hautbandeauamical = 64;

// The eighth heading stays empty because column 8 holds the match number, which charger() hides.
// bullesamical follows the same column order.
const std::array<const char*, 8> entetesamical{"Dates", "Nature du Match", "T", "R", "BP", "BC", "Equipe adverse", ""};
const std::array<const char*, 8> bullesamical{
    "Dates des Matchs (Clic Droit = Calendrier)",
    "Exemple : Amical, Coupe de la ligue 2ème tour, Tournois Pupilles, Etc...",
    "Lettre Type : A = Amical, C = Coupe, T = Tournois, D = Divers",
    "Résultats : G = Gagné, N = Nul, P = Perdu, E = Eliminé, Q = Qualifié, F = Forfait",
    "Buts Pour",
    "Buts Contre",
    "Adversaires",
    ""};

}  // namespace

amical::amical() : FenetreGrille<FenetreDialogue>(QStringLiteral("amical")) {
  setModal(false);
  setMouseTracking(true);
  resize(1120, 620);
  construire();
  zonetexture(this, 5, 1);
  zonetexture(cach_[0], 6);
  zonetexture(cach_[1], 7);
  // The layout file holds the data too; the window writes it with the matches file.
  Disposition d{g1_, [this] { return fichiergrille_; }, 3, 4};
  d.parlafenetre = true;
  // The file name is passed as a lambda because fichiergrille_ is still empty here; charger() sets
  // it before the layouts are read.
  grille(d);
  retenircontexte(contexte::numequipe | contexte::nomequipe);
  souspiege(libelleamical, [this] { charger(); });
}

void amical::construire() {
  // This comes first because the counter box below is placed from barre_->width(), which
  // construirebarre() has settled with adjustSize().
  construirebarre();
  auto* cadre = new QFrame(this);
  cadre->setObjectName(QStringLiteral("Picture1"));
  cadre->setFrameShape(QFrame::Panel);
  cadre->setFrameShadow(QFrame::Sunken);
  cadre->setToolTip(QStringLiteral("Nombre d'occurences dans la grille active "));
  cadre->setGeometry(barre_->width() + 12, 4, 56, 24);
  nbl_ = new QLabel(cadre);
  nbl_->setObjectName(QStringLiteral("nbl"));
  nbl_->setAlignment(Qt::AlignCenter);
  nbl_->setGeometry(2, 2, 52, 20);
  const std::array<const char*, 3> textes{"Inscrire les Buteurs", "Ajouter un match", "Classement des Buteurs"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(textes[size_t(i)]), this);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(8 + 170 * i, 34, 160, 24);
    bt_[size_t(i)] = b;
  }
  connect(bt_[0], &BoutonImage::relache, this, [this] { souspiege(libelleamical, [this] { ouvrirbuteurs(); }); });
  connect(bt_[1], &BoutonImage::relache, this, [this] { souspiege(libelleamical, [this] { ajouter(); }); });
  connect(bt_[2], &BoutonImage::relache, this, [this] { souspiege(libelleamical, [this] { ouvrirclassement(); }); });
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("color: #000080;"));
  leg_->setGeometry(8, hautbandeauamical - 2, 600, 16);
  construiregrille();
  construirepanneau0();
  construirepanneau1();
}

void amical::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  Grille& g = *g1_;
  // The grid is placed in units of 15 to the pixel, unlike the Qt widgets around it: (64 + 18) *
  // 15 = 1230.
  g.setTop((hautbandeauamical + 18) * 15.0);
  g.setLeft(8 * 15.0);
  g.setScrollBars(2);
  g.setMouseTracking(true);
  g.setMaxCols(8);
  g.setMaxRows(1);
  const std::array<int, 8> largeurs{1300, 3000, 400, 400, 500, 500, 3000, 600};
  for (int c = 1; c <= 8; ++c) {
    g.SetText(c, 0, QString::fromUtf8(entetesamical[size_t(c - 1)]));
    g.setColWidth(c, largeurs[size_t(c - 1)]);
  }
  g.setWidth(10400);
  g.setHeight(6000);
  // Row -1 addresses the whole column, so the cell types and alignments below hold for the column
  // and not for a single cell.
  g.setRow(-1);
  g.setCol(1);
  g.setCellType(typecellule::date);
  g.setTypeDateCentury(true);
  g.setTypeHAlign(alignement::centre);
  g.setCol(2);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxEditable(true);
  for (int c : {3, 4, 5, 6}) {
    g.setCol(c);
    g.setTypeHAlign(alignement::centre);
  }
  activersautsdepage(g);
  traduirecalendrier(g);
  connect(g1_, &Grille::Change, this, [this](int c, int r) {
    souspiege(libelleamical, [=, this] { g1_Change(c, r); });
  });
  // An empty string accepts the entry and a message refuses it. Only the two name columns, nature
  // and opponent, are checked.
  g1_->setControleSaisie([](int c, int, const QString& t) { return c == 2 || c == 7 ? refusnom(t) : QString(); });
  g1_->setCellulesNom([](int c, int) { return c == 2 || c == 7; });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int nc, int nr, bool&) {
    souspiege(libelleamical, [=, this] { g1_LeaveCell(nc, nr); });
  });
  connect(g1_, &Grille::Advance, this, [this](bool suivant) {
    if (!suivant || cach_[0]->isVisible()) return;
    souspiege(libelleamical, [this] {
      // ajouterapresfin() already selects the new row. The queued call selects it again once
      // control is back in the event loop, after whatever the grid itself does when this handler
      // returns.
      if (ajouterapresfin())
        QMetaObject::invokeMethod(this, [this] { g1_->SetActiveCell(1, g1_->MaxRows()); }, Qt::QueuedConnection);
    });
  });
  // Column widths and row heights belong to the layout, which is saved with the matches, so
  // resizing counts as a change to save.
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) { marquergrille(true); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) { marquergrille(true); });
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(libelleamical, [=, this] {
      // A right click on a heading edits that heading; on a data row it selects the cell and, in
      // column 2 alone, opens the predefined list. listea() comes last so that the column takes
      // the choices as they stand afterwards.
      if (r <= 0) {
        modifierentete(*g1_, c, r);
        return;
      }
      if (c < 1) return;
      g1_->SetActiveCell(c, r);
      if (c != 2) return;
      afficheroptld(listesoptions::horschampionnat);
      listea();
    });
  });
  // While the scorer panel is open, a click in g1_ still makes grid 2 the active one, so the panel
  // stays in front and the toolbar keeps acting on the scorers.
  connect(g1_, &Grille::MouseDown, this, [this](int, int, double, double) {
    souspiege(libelleamical, [this] { choisirgrille(cach_[0]->isVisible() ? 2 : 1); });
  });
  activerdeplacement(*g1_, [this] { souspiege(libelleamical, [this] { ajuster(0); }); });
  connect(g1_, &Grille::GotFocus, this, [this] {
    souspiege(libelleamical, [this] { choisirgrille(cach_[0]->isVisible() ? 2 : 1); });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& k, int) {
    souspiege(libelleamical, [&, this] {
      if (touche(k, Qt::KeyboardModifiers(), g1_)) k = 0;
    });
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(libelleamical, [=, this] {
      // An empty enrpara[4] counts as true: the column help is left out only when the value is set
      // and false.
      const Valeur& v = G().enrpara[4];
      if (!v.estvide() && !v.versbooleen()) return;
      int c = 0, r = 0;
      g1_->GetCellFromScreenCoord(c, r, x, y);
      if (c >= 1 && c <= 8) infobulle(leg_, QString::fromUtf8(bullesamical[size_t(c - 1)]), x / 15.0, g1_);
    });
  });
}

void amical::charger() {
  Globales& g = G();
  deveniractive();
  g.codeappel = 0;
  equipeinitiale_ = g.numequipe;
  fichiercoupes_ = cheminCourant(hc::fichiercoupes(equipeinitiale_));
  setWindowTitle(QStringLiteral("Matchs hors championnat ") + articlede(formatnompropre(g.nomequipe)));
  chargericone(2, boug_[0], QStringLiteral("Main.ico"));
  chargericone(2, boug_[1], QStringLiteral("Main.ico"));
  for (QWidget* w : {static_cast<QWidget*>(chlt_), static_cast<QWidget*>(bte_), static_cast<QWidget*>(bt_[0]),
                     static_cast<QWidget*>(bt_[1]), static_cast<QWidget*>(bt_[2])})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  consigne_ = QStringLiteral("Cliquez dans le tableau des résultats pour modifier");
  fichiergrille_ = hc::fichiergrille(equipeinitiale_);
  // fichiergrille_ must be set before this call, since the layout's lambda reads it.
  chargergrilles();
  marquergrille(false);
  ouvrba();
  // The layout file carries cell texts as well, so the matches are written after it and replace
  // them. The hidden column, the choices of column 2 and the length limits are likewise applied
  // once the layout is in place.
  inscrma();
  g1_->setCol(8);
  g1_->setRow(-1);
  g1_->setColHidden(true);
  listea();
  limitesnoms();
  positiongrille(*g1_, *this, 1);
  trigrille(*g2_, 2);
  trigrille(*g3_, 2);
  voir();
}

void amical::activation() {
  g1_->setBlockMode(false);
  ajuster(0);
}

void amical::ajuster(int drapeau) { ajusterlignes(*g1_, height() * 15, 400, drapeau); }

void amical::listea() {
  const QString liste = listesoptions::listederoulante(listesoptions::horschampionnat);
  g1_->setCol(2);
  g1_->setRow(-1);
  g1_->setTypeComboBoxList(liste);
}

void amical::inscrma() {
  // Both files are noted before the matches are read. A change made elsewhere between the two
  // steps is then still seen as a difference at save time instead of passing for what g1_ shows.
  coupeslues_ = modifieailleurs::lire(fichiercoupes_);
  grillelue_ = modifieailleurs::lire(chemingrille(fichiergrille_));
  const QVector<CoupesRec> m = hc::lirematchs(fichiercoupes_);
  nbmatchs_ = int(m.size());
  parprogramme_ = true;
  // An empty file still gives one blank row to type in, while nbmatchs_ stays 0.
  g1_->setMaxRows(std::max(1, nbmatchs_));
  g1_->ClearRange(1, 1, 8, g1_->MaxRows(), true);
  for (int i = 0; i < nbmatchs_; ++i) {
    const hc::Cellules c = hc::cellules(m[i]);
    for (int k = 0; k < 8; ++k) g1_->SetText(k + 1, i + 1, c[size_t(k)]);
  }
  parprogramme_ = false;
}

void amical::limitesnoms() {
  for (int c : {2, 7}) {
    g1_->setCol(c);
    g1_->setRow(-1);
    g1_->setTypeMaxEditLen(CoupesRec::largeurnom);
  }
}

QString amical::refusnom(const QString& nom) {
  const QString motif = motifnom(nom, 0);
  if (!motif.isEmpty()) jouerson(1);
  return motif;
}

// Applies the typing rules to one cell. The parprogramme_ test also stops the SetText calls below
// from running the rules again on the cells they fill.
void amical::g1_Change(int c, int r) {
  if (parprogramme_ || r < 1) return;
  parprogramme_ = true;  // what the rules write is no typing of the user's
  marquergrille(true);
  const QString texte = g1_->GetText(c, r);
  // butsavant_ is the goal count when column 5 was entered. Going from 3 to 2 brings the reminder,
  // since the recorded scorers may no longer match; a count that was 0 brings none.
  if (c == 5 && butsavant_ > 0 && hc::nombrebuts(texte) != butsavant_) {
    const QString rappel = QStringLiteral("Vous avez modifié le nombre de buts marqués.") + CRLF +
                           QStringLiteral("N'oubliez pas, le cas échéant, de modifier le fichier des buteurs.");
    // An import says it once, in its own message.
    if (g1_->importEnCours()) g1_->avertirImport(rappel);
    else ui::msgbox(rappel, ui::style::Information, QStringLiteral("BRALO-II"));
  }
  // The nature gives the type letter in column 3, and the cursor moves there so that the user can
  // correct it at once.
  if (c == 2) {
    g1_->SetText(3, r, hc::typedenature(texte));
    g1_->SetActiveCell(3, r);
  }
  // A row gets its number at its first typed change and keeps it afterwards, because the number
  // links the match to its scorers. numerolibre() receives the numbers in the grid and the scorer
  // lines, so both can be taken into account.
  if (g1_->GetText(8, r).isEmpty()) {
    QVector<int16_t> pris;
    for (int k = 1; k <= g1_->MaxRows(); ++k) pris.push_back(hc::numero(g1_->GetText(8, k)));
    g1_->SetText(8, r, QString::number(hc::numerolibre(pris, lignes())));
  }
  // A draw has equal scores: with N already in column 4, typing 2 in column 5 also writes 2 in
  // column 6.
  if (c == 5 && g1_->GetText(4, r).trimmed() == QLatin1String("N")) g1_->SetText(6, r, texte);
  parprogramme_ = false;
}

// Works on the cell being entered, not the one being left. The goal count has to be noted here,
// before typing replaces it, for g1_Change to compare. suivre() runs only while codeappel is not
// 0, and both charger() and closing reset it.
void amical::g1_LeaveCell(int newcol, int newrow) {
  if (newcol < 1 || newrow < 1) return;
  lbb_->clear();
  if (newcol == 5) butsavant_ = int16_t(hc::nombrebuts(g1_->GetText(5, newrow)));
  if (G().codeappel != 0) suivre(newrow);
}

// Adds a row only if the last one has text in some column, hidden column 8 included, so that
// advancing repeatedly does not pile up blank rows. A grid without rows gets none here.
bool amical::ajouterapresfin() {
  const int n = g1_->MaxRows();
  bool remplie = false;
  for (int c = 1; c <= 8 && !remplie && n > 0; ++c) remplie = !g1_->GetText(c, n).isEmpty();
  if (!remplie) return false;
  g1_->setMaxRows(n + 1);
  g1_->SetActiveCell(1, n + 1);
  return true;
}

// Unlike ajouterapresfin(), adds a row even when the last one is blank.
void amical::ajouter() {
  g1_->setMaxRows(g1_->MaxRows() + 1);
  g1_->SetActiveCell(1, g1_->MaxRows());
  g1_->setFocus();
  ajuster(0);
  nombre();
}

// n must be 1, 2 or 3: grid 2 lies in cach_[0] and grid 3 in cach_[1], hence the index n - 2.
// voir() then sets the buttons for the new active grid.
void amical::choisirgrille(int n) {
  grillechoisie_ = int16_t(n);
  if (n == 1) g1_->raise();
  if (n >= 2) cach_[size_t(n - 2)]->raise();
  voir();
}

// Returns true when the key was used. g is null when the key comes from the window itself; Delete
// is then left to the base class, since it needs a grid to act on.
bool amical::touche(int key, Qt::KeyboardModifiers, Grille* g) {
  switch (key) {
    case Qt::Key_F1:
      afficheraide(cach_[0]->isVisible() ? 46 : 98);
      return true;
    case Qt::Key_F2:
      ajuster(1);
      return true;
    case Qt::Key_Escape:
      echap();
      return true;
    case Qt::Key_Delete:
      if (g == g1_) {
        commande(5);
        return true;
      }
      if (g == g2_) {
        g2_->ClipboardCut();
        modifierbuteurs();
        return true;
      }
      return false;
    default: return false;
  }
}

// Unsaved scorers, marked by -1, are dropped by filling g2 again. commande(2) then reloads the
// matches, provided g1_ is the active grid.
void amical::echap() {
  if (buteursmodifies_ == -1) {
    inscrbutam();
    finmodification();
  }
  if (grillemodifiee()) commande(2);
}

bool amical::fermetureacceptee() {
  G().codeappel = 0;
  // Scorers typed and not saved are not dropped in silence.
  verifba();
  if (grillemodifiee()) {
    if (grilletriee_ == 0) {
      const int r = ui::msgbox(QStringLiteral("Des changements n'ont pas été validés.") + CRLF +
                                   QStringLiteral("Voulez-vous les enregistrer ?"),
                               ui::style::OuiNon | ui::style::Exclamation, QStringLiteral("Quitter"));
      // A save that failed keeps the window, so that nothing typed is lost.
      if (r != ui::reponse::Non && !puterma()) return false;
    } else if (!enregistrer()) {
      // Declined: the rows typed are dropped as the user chose; a failed save keeps the window.
      if (grilletriee_ == 0) return false;
    }
  }
  grilletriee_ = 0;
  marquergrille(false);
  return true;
}

void amical::fermeture() {
  G().codeappel = 0;
  timer_->stop();
  minu_->stop();
  fenetres::decharger(QStringLiteral("listj"));
}

void amical::keyPressEvent(QKeyEvent* e) {
  bool traitee = false;
  // touche() must have run before the next line reads traitee, which the lambda sets by reference.
  souspiege(libelleamical, [&] { traitee = touche(e->key(), e->modifiers(), nullptr); });
  if (traitee) {
    e->accept();
    return;
  }
  FenetreGrille<FenetreDialogue>::keyPressEvent(e);
}

void amical::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  FenetreGrille<FenetreDialogue>::mouseMoveEvent(e);
}

// A press on a panel or its handle makes that panel's grid active, and the handle also starts
// moving the panel. That press is consumed, while a release goes on to the base class.
bool amical::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 2; ++i) {
      if (o != cach_[size_t(i)] && o != boug_[size_t(i)]) continue;
      souspiege(libelleamical, [=, this] {
        choisirgrille(i + 2);
        if (o == boug_[size_t(i)]) deplacerfenetre(cach_[size_t(i)], boug_[size_t(i)]);
      });
      return true;
    }
  }
  if (e->type() == QEvent::MouseButtonRelease && (o == cach_[0] || o == cach_[1])) {
    auto* m = static_cast<QMouseEvent*>(e);
    if ((m->modifiers() & Qt::ShiftModifier) && (m->modifiers() & Qt::ControlModifier))
      fenetres::decharger(QStringLiteral("listj"));  // the texture window follows, from the base
  }
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}
