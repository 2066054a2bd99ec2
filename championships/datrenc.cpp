/*
 * Shows the matches of a range of days in one grid and lets their status, date, time, place and
 * referees be typed over. The two scroll bars give the first and last day; inscr reads those days,
 * sizes the grid and writes a title row, a thin separator, the match rows and a closing separator
 * for each day that has matches. A match row carries its day and match number as a key in hidden
 * column 11. On a change, g1_Change decodes that key, rereads the day, alters one record and
 * writes it back, then etatligne refreshes the row's state. remplissage_ keeps g1_Change idle
 * while inscr fills the grid.
 */
#include "championships/datrenc.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "championships/datrenc_lignes.h"
#include "championships/fichiersjour.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/journrec.h"
#include "core/piege.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

const QString libelledatrenc = QStringLiteral("\"g1_Change\" de datrenc");
constexpr int zonedatrenc = 42;
constexpr uint32_t fondtitredatrenc = couleurs::rgb(255, 255, 223);
constexpr uint32_t textetitredatrenc = couleurs::rgb(0, 0, 128);
constexpr uint32_t fondseparateurdatrenc = couleurs::rgb(0, 255, 255);
constexpr uint32_t blancdatrenc = couleurs::rgb(255, 255, 255);
constexpr uint32_t noirdatrenc = couleurs::rgb(0, 0, 0);

const BoutonBarre boutonsdatrenc[] = {
    {1, QStyle::SP_BrowserReload, "Affiche la liste d'origine"},
    {3, QStyle::SP_FileDialogDetailedView, "Copier"},
    {4, QStyle::SP_DialogApplyButton, "Coller"},
    {5, QStyle::SP_ArrowDown, "Recopier vers le bas"},
    {7, QStyle::SP_DialogDiscardButton, "Masquer la colonne sélectionnée "},
    {9, QStyle::SP_DriveFDIcon, "Imprimer"},
    {11, QStyle::SP_FileDialogListView, "Configuration du tableau"},
    {13, QStyle::SP_MessageBoxQuestion, "Aide"},
    {16, QStyle::SP_FileDialogContentsView, "Filtre (Voir aide importante)"},
};

struct EnteteDatrenc {
  const char* texte;
  int largeur;
};
// Entry c - 1 describes grid column c, and the methods below use these column numbers as plain
// figures (3 home, 6 away, 7 date, 8 time), so changing the order here means changing them there
// too. The eleventh entry is the key column, hidden by construiregrille.
const EnteteDatrenc colonnesdatrenc[11] = {{"Match...", 900}, {"Joué", 555},      {"Domicile", 2000},
                                           {"Score", 400},    {"", 405},          {"Extérieur", 1995},
                                           {"Date", 1095},    {"Heure", 720},     {"Lieu", 2850},
                                           {"Arbitres", 1965}, {"", 780}};

}  // namespace

// construire must come first, since the bars and labels set below are made there. Moving the
// second bar to the last day is what fills the grid the first time, through its changement signal.
datrenc::datrenc(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("datrenc"), parent) {
  Globales& g = G();
  garderafermeture();
  construire();
  zonetexture(this, zonedatrenc, 1);
  deveniractive();
  chargericone(2, cmda_, QStringLiteral("H_Arrow.cur"));
  // With no day in the season the bars still get the valid range 1 to 1.
  const int n = std::max<int>(1, g.nbjournees);
  for (QScrollBar* b : lcb_) b->setRange(1, n);
  lbj_[0]->setText(QStringLiteral("1"));
  lcb_[1]->setValue(n);
  if (n == 1) souspiege(QStringLiteral("\"Load\" de datrenc"), [this] { inscr(0); });  // no change of value to fill it
}

// controleactif is global and outlives this window, so it is cleared here whatever it pointed to.
datrenc::~datrenc() { G().controleactif = nullptr; }

void datrenc::construire() {
  setWindowTitle(QStringLiteral("Dates des rencontres"));
  haut_ = new QWidget(this);
  auto* lignes = new QVBoxLayout(haut_);
  barre_ = new QToolBar(haut_);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsdatrenc, bar_, [this](int b) { commande(b); });
  lignes->addWidget(barre_);
  auto* h = new QHBoxLayout;
  const char* mots[2] = {"Journée n°", "à"};
  for (int i = 0; i < 2; ++i) {
    label1_[size_t(i)] = new QLabel(QString::fromUtf8(mots[i]), haut_);
    lbj_[size_t(i)] = new QLabel(haut_);
    lbj_[size_t(i)]->setObjectName(QStringLiteral("lbj%1").arg(i));
    lbj_[size_t(i)]->setMinimumWidth(24);
    lcb_[size_t(i)] = new BarreNavigation(Qt::Horizontal, haut_);
    lcb_[size_t(i)]->setObjectName(QStringLiteral("lcb%1").arg(i));
    lcb_[size_t(i)]->setMinimumWidth(140);
    h->addWidget(label1_[size_t(i)]);
    h->addWidget(lbj_[size_t(i)]);
    h->addWidget(lcb_[size_t(i)]);
    BarreNavigation* b = lcb_[size_t(i)];
    QLabel* l = lbj_[size_t(i)];
    // While the slider is dragged the label alone follows it; the days are read again on
    // changement.
    connect(b, &QScrollBar::sliderMoved, l, [l](int v) { l->setText(QString::number(v)); });
    connect(b, &BarreNavigation::changement, this, [this, b, l] {
      souspiege(QStringLiteral("\"lcb_Change\" de datrenc"), [this, b, l] {
        // Each cell is written as it changes: the typing goes in before the days are read again.
        const bool prise = editionsfinies();
        // When a pending edit could not be finished, the bar returns to its former place and the
        // grid is left as it is. The label is rewritten from the bar's value in both cases,
        // because dragging had already changed it.
        if (!prise) b->remettre();
        l->setText(QString::number(b->value()));
        if (prise) inscr(0);
      });
    });
  }
  chk_ = new QCheckBox(QStringLiteral("Domicile ET extérieur "), haut_);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setToolTip(QStringLiteral("Matchs d'une équipe  (Voir aide)  "));
  chk_->hide();
  h->addWidget(chk_);
  cmda_ = new BoutonImage(QStringLiteral("Arbitres"), haut_);
  cmda_->setObjectName(QStringLiteral("cmda"));
  cmda_->setFrameShape(QFrame::Panel);
  cmda_->setFrameShadow(QFrame::Raised);
  cmda_->setToolTip(QStringLiteral("Initialise la colonne \"Arbitre\"  (Voir aide) "));
  // Mode 1 refills the same range of days, and also looks up and stores a referee for the matches
  // that have none.
  connect(cmda_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"cmda_MouseUp\" de datrenc"), [this] { inscr(1); });
  });
  h->addWidget(cmda_);
  lb_ = new QLabel(haut_);
  lb_->setObjectName(QStringLiteral("lb"));
  h->addWidget(lb_);
  h->addStretch();
  lignes->addLayout(h);
  construiregrille();
  resize(int(enpixels(15300)), 600);
}

void datrenc::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  // Its texts go into the match days' files. A time the keys typed wrong is put back with a beep
  // (the Change); one pasted or imported is refused with the paste's other refusals.
  g1_->setControleSaisie([this](int c, int, const QString& t) {
    const QString m = motiftexte(t);
    return m.isEmpty() && c == 8 && !g1_->EditMode() ? datrenclignes::refusheure(t) : m;
  });
  g1_->setMaxCols(11);
  g1_->setMaxRows(1);  // a column is hidden through a row of it
  for (int c = 1; c <= 11; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(colonnesdatrenc[c - 1].texte));
    g1_->setColWidth(c, colonnesdatrenc[c - 1].largeur);
  }
  g1_->SetText(5, 0, QStringLiteral(" "));  // no letter over the away score
  // The "Score" heading spans columns 4 and 5, which hold the home and away goals.
  g1_->AddCellSpan(4, 0, 2, 1);
  g1_->setCol(11);
  g1_->setRow(-1);
  g1_->setColHidden(true);
  g1_->setMaxRows(0);
  g1_->setProtect(true);
  g1_->setAutoSize(true);
  g1_->setVisibleCols(10);
  g1_->setRowHeadersShow(false);
  activersautsdepage(*g1_);
  connect(g1_, &Grille::Change, this, [this](int c, int r) { souspiege(libelledatrenc, [&] { g1_Change(c, r); }); });
  connect(g1_, &Grille::KeyPress, this, [this](int& k) { g1_KeyPress(k); });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    if (code == 46 && etat == 0) {  // Delete: the selection cut, and written back as typed
      code = 0;
      souspiege(libelledatrenc, [this] { couper(); });
    }
  });
  // nc and nr are the cell being entered. The check box shows up when that cell is a team name of
  // a match row.
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int nc, int nr, bool&) {
    if (nc < 1 || nr < 1) return;
    chk_->setVisible((nc == 3 || nc == 6) && estligne(nr));
  });
  activerdeplacement(*g1_);
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    if (row == 0 && col > 0) souspiege(QStringLiteral("\"g1_RightClick\" de datrenc"), [&] { modifierentete(*g1_, col, row); });
  });
}

int datrenc::spantitre() const { return G().petitecran == 1 ? 8 : 9; }

// Title and separator rows are locked over their whole width, while a match row leaves column 1
// open: the lock of column 1 therefore tells them apart. Locking column 1 of a match row would
// make this answer false. The call also moves the grid's current Col and Row, so set them again
// afterwards before changing a cell's attributes.
bool datrenc::estligne(int row) const {
  if (row < 1 || row > g1_->MaxRows()) return false;
  g1_->setCol(1);
  g1_->setRow(row);
  return !g1_->Lock();
}

// Column -1 addresses the whole row, so the colour and lock cover all its cells; the bold, colour
// and centring that follow apply to column 1, which is then spread over the title's span.
void datrenc::lignetitre(int row, const QString& texte) {
  g1_->setCol(-1);
  g1_->setRow(row);
  g1_->setBackColor(fondtitredatrenc);
  g1_->setLock(true);
  g1_->setRowHeight(row, 400);
  g1_->setCol(1);
  g1_->setFontBold(true);
  g1_->setForeColor(textetitredatrenc);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCellTag(QStringLiteral("L"));
  g1_->SetText(1, row, texte);
  g1_->AddCellSpan(1, row, spantitre(), 1);
}

void datrenc::separateur(int row) {
  g1_->setCol(-1);
  g1_->setRow(row);
  g1_->setBackColor(fondseparateurdatrenc);
  g1_->setLock(true);
  g1_->setRowHeight(row, 100);
  g1_->AddCellSpan(1, row, 10, 1);
}

void datrenc::lignematch(int row, int jour, int m, const JournRec& r, const QString& suivie) {
  Globales& g = G();
  g1_->setCol(-1);
  g1_->setRow(row);
  g1_->setForeColor(noirdatrenc);
  g1_->setCol(1);
  g1_->setCellTag(QString());
  g1_->setTypeHAlign(alignement::gauche);
  g1_->setCellType(typecellule::liste);
  g1_->setTypeComboBoxList(QStringLiteral("Avancé\tDécalé\tRemis\tRetardé"));
  g1_->setTypeComboBoxEditable(true);
  // Columns 2 to 6 are shown, never typed.
  g1_->setCol(2);
  // Block mode makes the lock apply to columns 2 to 6 together. It is switched off at once, so
  // that the settings after it reach a single cell again.
  g1_->setCol2(6);
  g1_->setRow2(row);
  g1_->setBlockMode(true);
  g1_->setLock(true);
  g1_->setBlockMode(false);
  for (int c : {9, 10}) {
    g1_->setCol(c);
    g1_->setTypeMaxEditLen(JournRec::largeurtexte);
  }
  const QString noms[2] = {r.equipedom, r.equipeext};
  for (int k = 0; k < 2; ++k) {
    const int c = k == 0 ? 3 : 6;
    g1_->SetText(c, row, formatnompropre(enleverblancs(nettoyerchaine(noms[k]))));
    // Without the test for an empty suivie, a match with a blank team name would be coloured as
    // the followed team's when no team is followed.
    if (!suivie.isEmpty() && enleverblancs(noms[k]).toUpper() == suivie) {
      g1_->setCol(c);
      g1_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
      g1_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
    }
  }
  g1_->SetText(1, row, enleverblancs(nettoyerchaine(r.statut)));
  g1_->SetText(7, row, datrenclignes::datepropre(r));
  // A stored time of zero or less leaves the cell empty.
  if (r.heure > 0) g1_->SetText(8, row, formaterheure(r.heure));
  g1_->SetText(9, row, enleverblancs(nettoyerchaine(r.lieu)));
  g1_->SetText(10, row, enleverblancs(nettoyerchaine(r.arbitres)));
  g1_->SetText(4, row, enleverblancsdroite(nettoyerchaine(r.butsdom)));
  g1_->SetText(5, row, enleverblancsdroite(nettoyerchaine(r.butsext)));
  // Written for match rows alone; g1_Change and majrow find the record to handle through this key.
  g1_->SetText(11, row, datrenclignes::cle(jour, m));
}

// Mode 0 just shows the range; mode 1 also completes missing referees and saves them. A first day
// beyond the last reads nothing and leaves the grid empty.
void datrenc::inscr(int mode) {
  Globales& g = G();
  remplissage_ = true;
  lb_->clear();
  const int premier = lcb_[0]->value(), dernier = lcb_[1]->value();
  const int nbmatchs = g.nbequipes / 2;
  const std::vector<fichiersjour::Equipe> equipes = fichiersjour::lireequipes();
  const QString suivie = fichiersjour::nomsuivie(equipes);
  const QString courante = enleverblancs(g.nomequipe).toUpper();
  // Every day read once, so that the grid is sized to the rows it needs.
  std::vector<std::pair<int, std::vector<JournRec>>> jours;
  int lignes = 0;
  for (int d = premier; d <= dernier; ++d) {
    jours.emplace_back(d, fichiersjour::lirejour(d, nbmatchs));
    // Three extra rows a day: title, separator and closing separator. Two days of 5 matches give 2
    // x (3 + 5) = 16 rows. Days without matches are skipped here and in the fill alike, which
    // keeps the count right.
    if (!jours.back().second.empty()) lignes += 3 + int(jours.back().second.size());
  }
  g1_->setReDraw(false);
  g1_->setMaxRows(0);
  g1_->setMaxRows(lignes);
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setBackColor(blancdatrenc);
  // Unlocks all the rows before titles and separators lock theirs again; estligne relies on it.
  g1_->setLock(false);
  g1_->setFontBold(false);
  g1_->setRowHeight(-1, 300);
  int r = 0, active = 0, colactive = 0;
  for (auto& [d, matchs] : jours) {
    if (matchs.empty()) continue;
    for (size_t k = 0; k < matchs.size(); ++k) {
      JournRec& m = matchs[k];
      if (k == 0) {
        lignetitre(++r, datrenclignes::titre(m, d));
        separateur(++r);
      }
      ++r;
      // A referee already stored is never replaced.
      if (mode == 1 && nettoyerchaine(m.arbitres).trimmed().isEmpty()) {
        // The away team's sheet, else the home team's when the away team keeps none.
        std::optional<EquipRec> f = fichiersjour::lirefeuille(fichiersjour::numeroequipe(equipes, m.equipeext), d);
        if (!f) f = fichiersjour::lirefeuille(fichiersjour::numeroequipe(equipes, m.equipedom), d);
        const QString arbitre = f ? enleverblancs(nettoyerchaine(f->infosmatch[0])) : QString();
        if (!arbitre.isEmpty()) {
          // Put into the record before etatligne runs, since that call may write the same record
          // again and must not lose the referee. The name is cut to the width of the record's
          // text.
          m.arbitres = formatnompropre(arbitre).left(JournRec::largeurtexte);
          fichiersjour::ecrirematch(d, int(k) + 1, m);
        }
      }
      lignematch(r, d, int(k) + 1, m, suivie);
      // The cursor goes to the first match of the current day that the current team plays, on its
      // own name: column 3 at home, 6 away.
      if (d == g.journee && active == 0) {
        if (nomcompare(m.equipedom) == courante) colactive = 3;
        else if (nomcompare(m.equipeext) == courante) colactive = 6;
        if (colactive) active = r;
      }
      // Comes after lignematch because it reads the status and date back from the row's cells.
      etatligne(r, d, int(k) + 1, m);
    }
    separateur(++r);
  }
  g1_->setMaxRows(r);
  if (active) g1_->SetActiveCell(colactive, active);
  g1_->setReDraw(true);
  remplissage_ = false;
  centrer();
  // Goes back far enough to keep the day's title in view. With 20 teams and 10 matches a day, a
  // day takes 13 rows: the last match of the second day is on row 25, and 25 - 10 - 2 = 13 is the
  // separator just above the title on row 14. With no active match the result is negative and row
  // 1 is used.
  g1_->setTopRow(std::max(1, active - g.nbequipes / 2 - 2));
  // The cursor on an away team scrolled the grid while it was still narrow.
  g1_->setLeftCol(1);
}

// Recomputes the state of one row from the stored record. The day is read with m as the match
// count, so match m is at index m - 1; a shorter result leaves the row untouched.
void datrenc::majrow(int row) {
  if (!estligne(row)) return;
  int jour = 0, m = 0;
  if (!datrenclignes::lirecle(g1_->GetText(11, row), jour, m)) return;
  std::vector<JournRec> matchs = fichiersjour::lirejour(jour, m);
  if (int(matchs.size()) >= m) etatligne(row, jour, m, matchs[size_t(m - 1)]);
}

// Works from the status and date shown in the grid together with today's date. When the outcome is
// a postponement, "Remis" goes into the cell, the caller's record and the file, so r must already
// hold its other final values: it is written whole.
void datrenc::etatligne(int row, int jour, int m, JournRec& r) {
  const datrenclignes::Etat e =
      datrenclignes::etat(r, g1_->GetText(1, row), g1_->GetText(7, row), horloge::aujourdhui());
  if (e.remis) {
    g1_->SetText(1, row, QStringLiteral("Remis"));
    r.statut = QStringLiteral("Remis");
    fichiersjour::ecrirematch(jour, m, r);
  }
  g1_->SetText(2, row, e.joue);
  g1_->setCol(2);
  g1_->setRow(row);
  if (!e.joue.isEmpty()) g1_->setForeColor(e.couleur);
}

void datrenc::g1_Change(int col, int row) {
  if (remplissage_ || !(col == 1 || (col >= 7 && col <= 10))) return;
  int jour = 0, m = 0;
  // A row without a readable key has no record behind it, so the text is wiped.
  if (!datrenclignes::lirecle(g1_->GetText(11, row), jour, m)) {
    g1_->SetText(col, row, QString());
    return;
  }
  QString texte = g1_->GetText(col, row);
  // A date that does not have 10 characters goes through datesaisie, and the cell then shows the
  // converted text, which is also what gets stored.
  if (col == 7 && texte.size() != 10) {
    texte = datrenclignes::datesaisie(texte);
    g1_->SetText(col, row, texte);
  }
  std::vector<JournRec> matchs = fichiersjour::lirejour(jour, m);
  if (int(matchs.size()) < m) return;
  JournRec& r = matchs[size_t(m - 1)];
  // Tested before appliquer, so a refused time never reaches the file.
  if (col == 8 && !datrenclignes::heurevalide(texte)) {
    // A time cell takes 00h00 to 23h59 only: the stored time comes back.
    ui::bip();
    g1_->SetText(col, row, r.heure > 0 ? formaterheure(r.heure) : QString());
    return;
  }
  datrenclignes::appliquer(r, col, texte);
  fichiersjour::ecrirematch(jour, m, r);
  etatligne(row, jour, m, r);
}

void datrenc::g1_KeyPress(int& caractere) {
  // Enter (13) and Escape (27) pass everywhere.
  if (caractere == 0 || caractere == 13 || caractere == 27) return;
  const int col = g1_->ActiveCol(), row = g1_->ActiveRow();
  // Columns 2 to 6 are display only, and an empty home team marks a title or separator row.
  // Setting the character to 0 drops the key.
  if ((col >= 2 && col <= 6) || g1_->GetText(3, row).isEmpty()) {
    ui::bip();
    caractere = 0;
  }
}

// Takes the selected block, or the active cell when there is none, and has g1_Change store the
// emptied cells.
void datrenc::couper() {
  int c1 = g1_->ActiveCol(), r1 = g1_->ActiveRow(), c2 = c1, r2 = r1;
  if (g1_->IsBlockSelected()) {
    c1 = g1_->SelBlockCol();
    r1 = g1_->SelBlockRow();
    c2 = g1_->SelBlockCol2();
    r2 = g1_->SelBlockRow2();
  }
  g1_->ClipboardCut();
  // A cut is a change of each cell a match row lets the user type.
  for (int r = std::max(1, r1); r <= std::min(r2, g1_->MaxRows()); ++r)
    if (estligne(r))
      for (int c = std::max(1, c1); c <= std::min(c2, 10); ++c)
        if (c == 1 || c >= 7) g1_Change(c, r);
}

void datrenc::centrer() {
  // Reckoned in twips, 15 to a pixel: a window of 1020 pixels is 15300 wide, and a grid of 13000
  // starts at 2300 / 2 - 100 = 1050. A grid wider than the window starts at 0.
  g1_->setLeft(std::max(0.0, (width() * 15.0 - g1_->Width()) / 2 - 100));
  g1_->setTop(entwips(haut_->height()));
  ajusterlignes(*g1_, int(entwips(height()) - entwips(haut_->height()) + 300), 300, 0);
}

void datrenc::activation() { centrer(); }

void datrenc::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  // The top band is sized before centrer, which places the grid under it from its height.
  haut_->setGeometry(0, 0, width(), haut_->sizeHint().height());
  g1_->setVisibleCols(G().petitecran == 1 ? 9 : 10);
  centrer();
}
