/*
 * Fills a grid with an X where a player has the chosen event on a match day, with totals per
 * player and per day. Choosing a kind of event in cb_ stores it, clears the grid and calls
 * presence, which reads the sheets and writes the marks; Escape repeats the same path. Rows 1 and
 * 2 hold the headings and day totals, columns 1 and 2 the names and player totals, and day d
 * starts in column d + 2. Sorting moves rows or columns, so later code reads a day from row 1 and
 * not from its position.
 */
#include "teamstats/cjaune.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/grille/grille.h"
#include "teamstats/equipelue.h"
#include "teamstats/evenements.h"
#include "platform/ui/gardeliste.h"

namespace {

constexpr int hautbarrecjaune = 36;  // pixels

// Tells whether a cell carries the mark written by presence. The totals add up this result as 0 or
// 1.
bool croixcjaune(const Grille& g, int col, int row) { return g.GetText(col, row) == QLatin1String("X"); }

}  // namespace

// charger comes last because it puts the stored settings into widgets that must already be built.
cjaune::cjaune(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("cjaune"), parent) {
  setModal(false);
  setMouseTracking(true);
  resize(1100, 700);
  // Escape fills the grid anew; it does not close the window.
  echapferme(false);
  construire();
  construireoptions();
  zonetexture(this, 29, 1);
  souspiege(QStringLiteral("\"Form_Load\" de cjaune."), [this] { charger(); });
}

void cjaune::construire() {
  const std::array<const char*, 5> textes{"Imprimer", "Tri ↓", "Tri →", "Aide", "Options"};
  const std::array<const char*, 5> bulles{"Imprimer ", "Tri ascendant ", "Tri horizontal ", "Aide ", "Aide "};
  for (int i = 0; i < 5; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(textes[size_t(i)]), this);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(6 + i * 76, 6, 72, 24);
    connect(b, &BoutonImage::appuye, this, [b] { effetbouton(b, 1); });
    connect(b, &BoutonImage::relache, this, [b] {
      effetbouton(b, -1);
      // Any release of a button puts the shared dblclic back to 0, whichever button it was.
      G().dblclic = 0;
    });
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(QStringLiteral("\"bt_MouseUp\" de cjaune."), [this, i] { bt_Click(i); }); });
    bt_[size_t(i)] = b;
  }
  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->addItems(evenements::genres());
  cb_->setGeometry(6 + 5 * 76 + 12, 6, 220, 24);
  connect(new GardeListe(cb_), &GardeListe::choix, this, [this] { souspiege(QStringLiteral("\"cb_Click\" de cjaune."), [this] { cb_Click(); }); });

  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);
  leg_->setMouseTracking(true);
  leg_->installEventFilter(this);
  leg_->move(6, hautbarrecjaune);

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setColHeadersShow(false);
  g1_->setRowHeadersShow(false);
  // Grid positions are in units of 15 to the pixel: 36 + 26 = 62 pixels gives 930.
  g1_->setTop((hautbarrecjaune + 26) * 15.0);
  g1_->setMouseTracking(true);
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCol(1);
  g1_->setTypeHAlign(alignement::gauche);
  activersautsdepage(*g1_);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de cjaune."), [=, this] { survol(x, y); });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    // A grid holding the focus gets Escape first. Setting the code to 0 uses the key up here, and
    // only a plain Escape counts, as in keyPressEvent.
    if (code == 27 && etat == 0) {
      code = 0;
      souspiege(QStringLiteral("\"Form_KeyPress\" de cjaune."), [this] { echap(); });
    }
  });

  for (int i = 0; i < 2; ++i) {
    stb_[size_t(i)] = new QLabel(this);
    stb_[size_t(i)]->setObjectName(QStringLiteral("stb%1").arg(i));
    stb_[size_t(i)]->setFrameShape(QFrame::StyledPanel);
  }
}

// Restores the options from settings record 2, sizes the grid for the days played and makes the
// first fill. The option boxes are set before cb_Click, because the fill reads them.
void cjaune::charger() {
  Globales& g = G();
  deveniractive();
  journeedepart_ = g.journee;
  for (BoutonImage* b : bt_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  for (BoutonImage* b : img_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  const ParaRec r2 = enregistrementparametres(2);
  chkl_->setChecked(r2[42].versentier() == 1);
  txl_->setText(r2[43].verstexte());
  chk_->setChecked(r2[44].versentier() == 1);
  tx_->setText(r2[45].verstexte());
  chksens_->setChecked(r2[46].versentier() == 1);
  const int genre = r2[49].versentier();
  chkl_->setEnabled(g.derjournee > 4);
  textesens();
  visibilites();
  // A negative last day becomes 0, which leaves just the name and total columns.
  jours_ = std::max<int>(g.derjournee, 0);
  g1_->setMaxRows(65);
  g1_->setMaxCols(jours_ + 2);
  setWindowTitle(QStringLiteral("Vue d'ensemble, par événement, pour l'équipe ") + articlede(formatnompropre(g.nomequipe)));
  // A stored kind outside the list falls back to the first entry.
  cb_->setCurrentIndex(genre >= 0 && genre < cb_->count() ? genre : 0);
  cb_Click();
  if (chk_->isChecked()) couleur(chksens_->isChecked() ? 1 : 0);
}

// Fits rows and columns to the window, then centres the grid. A window of 16500 units with a grid
// of 15000 puts the left edge at 750; a wider grid starts at 0.
void cjaune::activation() {
  ajusterlignes(*g1_, int(height() * 15.0), 400, 0);
  ajustercolonnes(*g1_, int(width() * 15.0), 600);
  g1_->setLeft(std::max(0.0, (width() * 15.0 - g1_->Width()) / 2));
  defilement();
}

// Without chksens_ the view starts at column 1. With it the grid scrolls towards the last days: 40
// columns, 20 visible and none hidden give column 23, and 5 in masquees bring it back to 18.
void cjaune::defilement(int masquees) {
  if (!chksens_->isChecked()) {
    g1_->setLeftCol(1);
    return;
  }
  g1_->setLeftCol(std::max(1, g1_->MaxCols() - g1_->VisibleCols() + 3 - masquees));
}

// Headings are ordinary cells here, so clearing the grid wipes them and they have to be written
// again.
void cjaune::effac() {
  g1_->ClearRange(1, 1, g1_->MaxCols(), g1_->MaxRows(), true);
  g1_->SetText(1, 1, QStringLiteral("Joueurs"));
  g1_->SetText(2, 1, QStringLiteral("Tot."));
}

// Reads the team and its sheets, writes marks and totals, then trims the grid to the players
// listed. Expects the old content to be cleared already, since days without a mark are skipped and
// not blanked.
void cjaune::presence(int genre) {
  const Globales& g = G();
  attente* a = afficherattente();
  a->ecrire(QString(), 14);
  g1_->setReDraw(false);
  for (int c = 3; c <= g1_->MaxCols(); ++c) g1_->setColWidth(c, 280);
  const equipelue::Equipe e = equipelue::lire(g.numequipe, g.nomequipe, jours_);
  const QVector<equipelue::Joueur> joueurs = e.joueurs();
  QVector<EquipRec> feuilles;
  // Sheets are stored from index 0, so day d is entry d - 1, the same offset as in marques.
  for (int d = 1; d <= jours_; ++d) feuilles << e.feuille(d);
  const evenements::Presence p = evenements::presence(genre, joueurs, feuilles);
  // The rows a fill needs, beyond the 65 made at load when more players are listed.
  g1_->setMaxRows(std::max<int>(g1_->MaxRows(), 2 + int(joueurs.size())));
  for (int i = 0; i < joueurs.size(); ++i) {
    a->ecrire(joueurs[i].nom);
    // Players start under the heading and total rows: the first is on row 3, and a mark on day 5
    // goes in column 7.
    const int row = 3 + i;
    g1_->SetText(1, row, p.noms[i]);
    int n = 0;
    for (int d = 1; d <= jours_; ++d) {
      g1_->SetText(d + 2, 1, QString::number(d));
      if (!p.marques[i][d - 1]) continue;
      g1_->SetText(d + 2, row, QStringLiteral("X"));
      ++n;
    }
    g1_->SetText(2, row, nombreouvide(n));
  }
  g1_->SetText(2, 2, QString::number(p.total()));
  fermerattente();
  // Drops the spare rows, so that the count below and the player count in stb_ cover listed
  // players only.
  g1_->setMaxRows(2 + int(p.noms.size()));
  for (int c = 3; c <= g1_->MaxCols(); ++c) {
    int n = 0;
    for (int r = 3; r <= g1_->MaxRows(); ++r) n += croixcjaune(*g1_, c, r);
    g1_->SetText(c, 2, nombreouvide(n));
  }
  // The height for all rows goes first; the other way round it would overwrite those of rows 1 and
  // 2.
  g1_->setRowHeight(-1, 260);
  g1_->setRowHeight(1, 350);
  g1_->setRowHeight(2, 400);
  ligne(chkl_->isChecked() ? 1 : 0);
  stb_[0]->setText(QStringLiteral("Joueurs : ") + QString::number(g1_->MaxRows() - 2));
  stb_[1]->setText(QStringLiteral("Journées : ") + QString::number(g1_->MaxCols() - 2));
  g1_->SetActiveCell(2, 2);
  // Measured once the names are in, so that the longest one fits.
  g1_->setColWidth(1, g1_->MaxTextColWidth(1) + 100);
  g1_->setReDraw(true);
  defilement();
}

// Saves the chosen kind, then rebuilds the grid from nothing. Colouring comes last because it
// works on the finished marks.
void cjaune::cb_Click() {
  if (!stocker(49, Valeur::entier(int16_t(cb_->currentIndex())))) {
    // When the choice cannot be stored, the list goes back to the saved kind with its signals
    // blocked, and the grid stays as it was.
    const QSignalBlocker b(cb_);
    cb_->setCurrentIndex(enregistrementparametres(2)[49].versentier());
    return;
  }
  g1_->setReDraw(false);
  blanc();
  affich(0);
  affich(1);
  effac();
  g1_->setReDraw(true);
  presence(cb_->currentIndex());
  if (chk_->isChecked()) couleur(chksens_->isChecked() ? 1 : 0);
}

void cjaune::echap() {
  ligne(chkl_->isChecked() ? 1 : 0);
  cb_Click();
}

void cjaune::bt_Click(int i) {
  // The thresholds typed count for the print and the sorts; one refused changes nothing.
  if (i <= 2 && !editionsfinies()) return;
  switch (i) {
    case 0: imprimer(); break;
    case 1: {
      // Fewer than three rows means no player to sort.
      if (g1_->MaxRows() < 3) break;
      const int col = std::max(g1_->ActiveCol(), 1);
      // Starts at row 3, so headings and day totals stay in place. Names use sort order 1, the
      // other columns order 2.
      g1_->Sort(1, 3, g1_->MaxCols(), g1_->MaxRows(), 1, col, col == 1 ? 1 : 2);
      break;
    }
    case 2:
      trierjours();
      // trierjours moves texts and hidden states but no colours, so they are applied again to the
      // new order.
      if (chk_->isChecked()) couleur(chksens_->isChecked() ? 1 : 0);
      break;
    case 3: afficheraide(161); break;
    case 4: cad_->setVisible(cad_->isHidden()); break;
    default: break;
  }
}

// Reorders the day columns by the active row, copying them out, sorting the copies and writing
// them back. Columns 1 and 2 stay fixed, and with a single day there is nothing to do.
void cjaune::trierjours() {
  const int premiere = 3, derniere = g1_->MaxCols(), lignes = g1_->MaxRows();
  const int row = std::max(g1_->ActiveRow(), 1);
  if (derniere <= premiere) return;
  struct Colonne {
    QStringList textes;  // rows 0 to the last
    bool cachee = false;
  };
  QVector<Colonne> colonnes;
  for (int c = premiere; c <= derniere; ++c) {
    Colonne k;
    // Whole columns are copied, heading included, so each day number travels with its marks.
    for (int r = 0; r <= lignes; ++r) k.textes << g1_->GetText(c, r);
    g1_->setCol(c);
    g1_->setRow(-1);
    k.cachee = g1_->ColHidden();
    colonnes << k;
  }
  // Descending on the active row; numbers as numbers, an empty cell lowest.
  const auto cle = [row](const Colonne& k) {
    bool nombre = false;
    const double v = k.textes[row].toDouble(&nombre);
    // Texts rank 2, numbers 1 and empty cells 0, highest first: "X", empty, "3" becomes "X", "3",
    // empty. On row 1 the days run from last to first.
    return std::pair<int, double>(k.textes[row].isEmpty() ? 0 : (nombre ? 1 : 2), v);
  };
  // The stable sort keeps columns with equal keys in their present order, so an earlier sort still
  // shows among them.
  std::stable_sort(colonnes.begin(), colonnes.end(), [&](const Colonne& a, const Colonne& b) {
    const auto ka = cle(a), kb = cle(b);
    if (ka.first != kb.first) return ka.first > kb.first;
    if (ka.first == 2) return a.textes[row].compare(b.textes[row], Qt::CaseInsensitive) > 0;
    return ka.second > kb.second;
  });
  g1_->setReDraw(false);
  for (int k = 0; k < colonnes.size(); ++k) {
    const int c = premiere + k;
    for (int r = 0; r <= lignes; ++r) g1_->SetText(c, r, colonnes[k].textes[r]);
    g1_->setCol(c);
    g1_->setRow(-1);
    g1_->setColHidden(colonnes[k].cachee);
  }
  g1_->setReDraw(true);
}

void cjaune::imprimer() {
  // Adjusts the print window before use. findChild gives null when no child has that name, hence
  // the tests.
  imprimergrille(g1_, {.titre = windowTitle(), .champ = cb_->currentText()}, [](QWidget* imprit) {
    if (auto* paysage = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) paysage->setChecked(true);
    // The grid shows no heading letters or numbers: its own first rows and columns head it.
    for (const char* nom : {"teteH", "teteG"})
      if (auto* c = imprit->findChild<QCheckBox*>(QString::fromLatin1(nom))) c->setChecked(false);
  });
}

void cjaune::survol(double x, double y) {
  const Valeur& legendes = G().enrpara[4];
  if (!legendes.estvide() && !legendes.versbooleen()) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  QString texte;
  // The day comes from the heading cell, which stays right after trierjours has moved the columns.
  // Columns 1 and 2 have no day and give an empty caption.
  const QString jour = c > 2 ? g1_->GetText(c, 1) : QString();
  if (!jour.isEmpty()) {
    const int d = jour.toInt();
    const std::vector<JournRec> matchs = lecturesprivees::journee(d);
    const QVector<JournRec> j(matchs.begin(), matchs.end());
    texte = lignesrecherche::titrejournee(d, j);
    // Only the team's own match gives a date; a day it does not play has none.
    if (const JournRec* m = lignesrecherche::matchde(j, nomcompare(G().nomequipe))) {
      const QString date = textedatematch(*m, 3, 1);
      if (!date.isEmpty()) texte += QStringLiteral("   ") + date;
    }
  }
  infobulle(leg_, texte, x / 15.0, g1_);
}

// Catches a plain Escape that reaches the window itself; Escape with a modifier and other keys go
// to the base class.
void cjaune::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    souspiege(QStringLiteral("\"Form_KeyPress\" de cjaune."), [this] { echap(); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void cjaune::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  stb_[0]->setGeometry(4, height() - 24, 200, 22);
  stb_[1]->setGeometry(208, height() - 24, 200, 22);
  // At a window height of 700 the grid gets 700 - 36 - 26 - 30 = 608 pixels, or 9120 units. The
  // size is set before activation, which then fits the cells and centres the grid.
  g1_->setHeight(std::max(100, height() - hautbarrecjaune - 26 - 30) * 15.0);
  g1_->setWidth(std::max(200, width() - 12) * 15.0);
  activation();
}

// Over the bare window there is no day to name, so the caption is emptied. Tracking set in the
// constructor makes these moves arrive without a button held.
void cjaune::mouseMoveEvent(QMouseEvent* e) {
  leg_->clear();
  FenetreGrille::mouseMoveEvent(e);
}

bool cjaune::eventFilter(QObject* o, QEvent* e) {
  if (o == leg_ && e->type() == QEvent::MouseMove) leg_->clear();
  if (o == boug_ && e->type() == QEvent::MouseButtonPress) {
    // A press on boug_ drags the options panel; returning true ends the handling of that press
    // here.
    deplacerfenetre(cad_, boug_);
    return true;
  }
  if (o == tx_ || o == txl_) {
    entreeDansBoite(o, e);
    sortieDeBoite(o, e, [this, o] {
      souspiege(QStringLiteral("\"tx_LostFocus\" de cjaune."), [this, o] {
        if (o == tx_)
          tx_Valider();
        else
          txl_Valider();
      });
    });
  }
  if ((o == tx_ || o == txl_) && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter gives the focus to the grid, so the box loses it and its value is validated by the
      // same path as when the user clicks elsewhere. The key itself goes no further.
      g1_->setFocus();
      return true;
    }
  }
  return FenetreGrille::eventFilter(o, e);
}
