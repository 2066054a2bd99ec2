/*
 * Shows the calendar in one grid, two match days side by side, and saves edits to the reason for
 * an unplayed match or to a match number. classto rebuilds the whole grid from the files, at
 * opening and after an accepted change of day range, team or check box. Edits go the other way:
 * g1_Change hands the cell to motif or numeromatch, which write to the files. The flag
 * remplissage_ keeps the program's own filling from being handled as user input. Each match row
 * carries its day number in a hidden column, which the writing methods rely on.
 */
#include "championships/cal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "championships/fichiersjour.h"
#include "core/attente.h"
#include "core/dates.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/rencontres.h"
#include "core/saison.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

constexpr int zonecal = 23;
constexpr uint32_t fondtitrecal = couleurs::rgb(192, 255, 255);
constexpr uint32_t bleucal = couleurs::rgb(0, 0, 255);
constexpr uint32_t rougecal = couleurs::rgb(255, 0, 0);
constexpr uint32_t griscal = couleurs::rgb(128, 128, 128);
constexpr uint32_t jaunecal = couleurs::rgb(255, 255, 192);
const QString libellecal = QStringLiteral("\"g1_Change\" de cal");
const QString refusscore = QStringLiteral("Vous ne pouvez pas modifier ou saisir un texte si un score est déjà inscrit");

// The first number of an entry is the button number that commande switches on, so the two must
// change together.
const BoutonBarre boutonscal[] = {
    {1, QStyle::SP_DriveFDIcon, "Imprimer"},
    {3, QStyle::SP_FileDialogListView, "Configuration de la grille"},
    {5, QStyle::SP_MessageBoxQuestion, "Aide"},
};
// Widths in twips of two bands of six columns: home team, home goals, away goals, away team, match
// number, day. The second band starts at column 7, and other methods use these column numbers
// directly.
const int largeurscal[12] = {2050, 380, 375, 2055, 900, 600, 2055, 375, 375, 2055, 900, 600};

QString nomcal(const QString& nom) { return formatnompropre(enleverblancs(nettoyerchaine(nom))); }

}  // namespace

// The lists are filled with remplissage_ set, because adding items and choosing an index would
// otherwise run the combo handlers on half-filled lists. classto is then called once, explicitly.
// "Totalité" is inserted at index 0 after the team names, and index 0 is what the rest of the
// class takes as no team filter.
cal::cal(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("cal"), parent) {
  Globales& g = G();
  deveniractive();
  construire();
  // Shown and painted once before the lists are read and filled; the user's clicks wait.
  show();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  remplissage_ = true;
  for (const fichiersjour::Equipe& e : fichiersjour::lireequipes()) cbc_->addItem(formatnompropre(e.nom));
  cbc_->insertItem(0, QStringLiteral("Totalité"));
  cbc_->setCurrentIndex(0);
  for (int d = 1; d <= g.nbjournees; ++d)
    for (QComboBox* c : cb_) c->addItem(QString::number(d));
  cb_[0]->setCurrentIndex(0);
  // With no match day the index is -1; classto then gets 0 as its last day and leaves the grid
  // without rows.
  cb_[1]->setCurrentIndex(cb_[1]->count() - 1);
  remplissage_ = false;
  souspiege(QStringLiteral("\"Load\" de cal"), [this] { classto(); });
  curseurnormal();
}

void cal::construire() {
  setWindowTitle(QStringLiteral("Calendrier"));
  zonetexture(this, zonecal, 1);
  haut_ = new QWidget(this);
  auto* h = new QHBoxLayout(haut_);
  barre_ = new QToolBar(haut_);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonscal, bar_, [this](int b) { commande(b); });
  h->addWidget(barre_);
  const char* mots[2] = {"De la journée n°", "à"};
  for (int i = 0; i < 2; ++i) {
    label1_[size_t(i)] = new QLabel(QString::fromUtf8(mots[i]), haut_);
    cb_[size_t(i)] = new QComboBox(haut_);
    cb_[size_t(i)]->setObjectName(QStringLiteral("cb%1").arg(i));
    h->addWidget(label1_[size_t(i)]);
    h->addWidget(cb_[size_t(i)]);
    connect(cb_[size_t(i)], &QComboBox::currentIndexChanged, this, [this] {
      if (!remplissage_) souspiege(QStringLiteral("\"cb_Click\" de cal"), [this] { selection(); });
    });
  }
  cbc_ = new QComboBox(haut_);
  cbc_->setObjectName(QStringLiteral("cbc"));
  cbc_->setMinimumContentsLength(20);
  h->addWidget(cbc_);
  connect(cbc_, &QComboBox::currentIndexChanged, this, [this] {
    if (remplissage_) return;
    // Same form as the marque field built in classto, blanks handled and upper case, because
    // marquer compares the two for equality. An empty string means all teams.
    equipechoisie_ = cbc_->currentIndex() <= 0 ? QString() : enleverblancs(cbc_->currentText()).toUpper();
    souspiege(QStringLiteral("\"cbc_Click\" de cal"), [this] { classto(); });
  });
  chk_ = new QCheckBox(haut_);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setToolTip(QStringLiteral("Affiche ou masque la mention \"N° des matchs\" "));
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(QStringLiteral("\"chk_Click\" de cal"), [this] { classto(); }); });
  h->addWidget(chk_);
  cad_ = new QFrame(haut_);
  cad_->setObjectName(QStringLiteral("cad"));
  auto* hc = new QHBoxLayout(cad_);
  hc->setContentsMargins(0, 0, 0, 0);
  pgbar_ = new QProgressBar(cad_);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setTextVisible(false);
  pgbar_->hide();
  hc->addWidget(pgbar_);
  h->addWidget(cad_);
  h->addStretch();

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  // Its texts go into the match days' files; over a score, a paste or an import is refused as
  // the keys are.
  g1_->setControleSaisie([this](int c, int r, const QString& t) {
    // The general text check comes first and covers every column. In the goal columns a cell
    // holding a score then accepts only its own text again: over "2", entering "2" passes and "3"
    // is refused.
    const QString m = motiftexte(t);
    if (!m.isEmpty() || !(c == 2 || c == 3 || c == 8 || c == 9)) return m;
    const QString avant = g1_->GetText(c, r);
    return estscore(avant) && t != avant ? refusscore : QString();
  });
  g1_->setMaxCols(12);
  g1_->setMaxRows(1);  // a column is hidden through a row of it
  g1_->setRowHeadersShow(false);
  g1_->setColHeadersShow(false);
  g1_->setProtect(true);
  for (int c = 1; c <= 12; ++c) g1_->setColWidth(c, largeurscal[c - 1]);
  // Columns 6 and 12 hold the day number of the match row. They are hidden from the user but must
  // stay filled, since motif and numeromatch read the day there.
  for (int c : {6, 12}) {
    g1_->setCol(c);
    g1_->setRow(-1);
    g1_->setColHidden(true);
  }
  g1_->setMaxRows(0);
  g1_->setTextTip(1);
  activersautsdepage(*g1_);
  connect(g1_, &Grille::Change, this, [this](int c, int r) { souspiege(libellecal, [&] { g1_Change(c, r); }); });
  connect(g1_, &Grille::KeyPress, this, [this](int& k) { g1_KeyPress(k); });
  connect(g1_, &Grille::TextTipFetch, this, [this](int c, int r, QString& texte, bool& montrer) {
    montrer = false;
    if (c == 2 || c == 3 || c == 8 || c == 9) {
      texte = estscore(g1_->GetText(c, r)) ? QStringLiteral(" Match joué, score inscrit, zone non modifiable. ")
                                           : QStringLiteral(" Match non joué, inscrivez ou modifiez le motif. ");
      montrer = true;
    } else if (c == 5 || c == 11) {
      // Every match-number cell but one inside a title spread over five columns.
      int ac = 0, ar = 0, nc = 0, nr = 0;
      if (g1_->GetCellSpan(c, r, ac, ar, nc, nr)) return;
      texte = QStringLiteral(" N° du Match (modifiable ici) ");
      montrer = true;
    }
  });
  resize(int(enpixels(14400)), 640);
}

// A text counts as a score when it converts to a number: "2" does, while "Reporté" and an empty
// cell do not. This is what separates a protected result from an editable reason.
bool cal::estscore(const QString& texte) const {
  bool nombre = false;
  enleverblancs(texte).toDouble(&nombre);
  return nombre;
}

// A last day before the first is reported and the grid keeps its previous content. An empty
// last-day list, index -1, is let through.
void cal::selection() {
  if (cb_[1]->currentIndex() >= 0 && cb_[1]->currentIndex() < cb_[0]->currentIndex()) {
    erreurjournees(cb_[0]);
    return;
  }
  classto();
}

// Colours one team cell according to t, the team's name in upper case. A chosen team takes
// precedence: its cells turn yellow and the method returns, so neither the followed team's colours
// nor the active cell are set. Otherwise the current team's cell on the current day becomes active
// and its row is kept in lignecourante_, from which classto works out the scroll position.
void cal::marquer(int col, int row, int jour, const QString& suivie, const QString& t) {
  Globales& g = G();
  g1_->setCol(col);
  g1_->setRow(row);
  if (!equipechoisie_.isEmpty()) {
    if (t == equipechoisie_) g1_->setBackColor(jaunecal);
    return;
  }
  if (!t.isEmpty() && t == suivie) {
    g1_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
    g1_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
  }
  if (jour == g.journee && !t.isEmpty() && t == enleverblancs(g.nomequipe).toUpper()) {
    g1_->SetActiveCell(col, row);
    lignecourante_ = row;
  }
}

// Works in two passes: it reads the days and counts the rows needed, then writes the days
// alternately into the left and right bands. remplissage_ stays set and redrawing stays off until
// the end, so g1_Change ignores what is written here and the grid is not repainted cell by cell.
void cal::classto() {
  Globales& g = G();
  // One look at the folder for the days and the sheets of every match read below.
  const saison::Instant instant;
  const std::vector<fichiersjour::Equipe> equipes = fichiersjour::lireequipes();
  const QString suivie = fichiersjour::nomsuivie(equipes);
  // List index 0 is day 1. An empty list gives index -1, hence first day 1 and last day 0, and no
  // day is read.
  const int premier = std::max(1, cb_[0]->currentIndex() + 1);
  const int dernier = cb_[1]->currentIndex() + 1;
  const int nbmatchs = g.nbequipes / 2;
  pgbar_->setMaximum(std::max(1, dernier));
  pgbar_->show();
  remplissage_ = true;
  g1_->setReDraw(false);
  g1_->setMaxRows(0);
  // Each day read once; the rows of a band are its title and its longer block.
  std::vector<std::pair<int, std::vector<JournRec>>> jours;
  for (int d = premier; d <= dernier; ++d) jours.emplace_back(d, fichiersjour::lirejour(d, nbmatchs));
  // The same few names come back on every day: each is cleaned, cased and looked up once.
  struct Nom {
    QString affiche, marque, compare;
    int numero = 0;
  };
  QHash<QString, Nom> noms;
  // Returns a copy, not a reference into the hash: inserting the second team of a match may move
  // the entry of the first.
  auto nom = [&](const QString& brut) -> Nom {
    auto i = noms.constFind(brut);
    if (i == noms.cend()) {
      const QString affiche = nomcal(brut);
      i = noms.insert(brut, Nom{affiche, enleverblancs(affiche).toUpper(), nomcompare(brut),
                                fichiersjour::numeroequipe(equipes, brut)});
    }
    return *i;
  };
  auto listee = [&](const JournRec& m) {
    return equipechoisie_.isEmpty() || nom(m.equipedom).compare == equipechoisie_ ||
           nom(m.equipeext).compare == equipechoisie_;
  };
  // Each pair of days takes one title row plus the larger number of listed matches. Two days of 12
  // matches need 13 rows; with one team chosen and one match each, they need 2. An odd last day
  // counts alone.
  int lignes = 0;
  for (size_t i = 0; i < jours.size(); i += 2) {
    int plus = 0;
    for (size_t j = i; j < std::min(i + 2, jours.size()); ++j)
      plus = std::max<int>(plus, int(std::count_if(jours[j].second.begin(), jours[j].second.end(), listee)));
    lignes += 1 + plus;
  }
  g1_->setMaxRows(lignes);
  // Column and row -1 address the whole grid, so these plain defaults must be applied before the
  // titles and team colours that override them cell by cell.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setTypeVAlign(alignement::milieu);
  g1_->setTypeEditMultiLine(false);
  g1_->setFontBold(false);
  g1_->setBackColor(couleurs::rgb(255, 255, 255));
  g1_->setForeColor(couleurs::rgb(0, 0, 0));
  g1_->setRowHeight(-1, 300);
  lignecourante_ = 0;
  int b = 1, r = 1, paire = 0, bas = 0, basmax = 0;
  for (auto& [d, matchs] : jours) {
    pgbar_->setValue(d);
    // The date in the title is taken from the day's first match, before the team filter. A day
    // without matches uses a default record and still gets its title row.
    const JournRec premierrec = matchs.empty() ? JournRec() : matchs.front();
    g1_->setCol(-1);
    g1_->setRow(r);
    g1_->setBackColor(fondtitrecal);
    g1_->setRowHeight(r, 400);
    g1_->SetCellBorder(b, r, b + 4, r, bordure::contour, bleucal, bordure::pleine);
    g1_->setCol(b);
    g1_->setTypeHAlign(alignement::centre);
    g1_->setFontBold(true);
    g1_->SetText(b, r, texteordinal(d, 0, QStringLiteral("Journée du ")) +
                           formatnompropre(enleverblancs(nettoyerchaine(premierrec.datetexte))));
    // When the box is ticked the title covers all five visible columns. Otherwise it stops at four
    // and leaves the fifth for the heading of the match numbers.
    g1_->AddCellSpan(b, r, chk_->isChecked() ? 5 : 4, 1);
    if (!chk_->isChecked()) {
      g1_->setCol(b + 4);
      g1_->setTypeHAlign(alignement::centre);
      g1_->setForeColor(griscal);
      g1_->setTypeEditMultiLine(true);
      g1_->SetText(b + 4, r, QStringLiteral("N° des matchs"));
    }
    int k = 0;
    for (const JournRec& m : matchs) {
      if (!listee(m)) continue;
      // k counts the listed matches only, so under a team filter the row does not give the match's
      // position in the day file. motif therefore finds the match again by its two team names.
      const int row = r + ++k;
      const Nom dom = nom(m.equipedom);
      const Nom ext = nom(m.equipeext);
      // The number is read from the home team's sheet alone; numeromatch writes it to the sheets
      // of both teams.
      const std::optional<QString> numero = fichiersjour::lireinfomatch(dom.numero, d, 4);
      g1_->setCol(b);
      g1_->setRow(row);
      g1_->setTypeHAlign(alignement::gauche);
      g1_->SetText(b, row, dom.affiche);
      marquer(b, row, d, suivie, dom.marque);
      // The home goals alone decide whether the match counts as played. If they are blank, the two
      // goal cells are merged and show the match's statut in red instead.
      const bool joue = !enleverblancs(m.butsdom).isEmpty();
      if (!joue) {
        g1_->AddCellSpan(b + 1, row, 2, 1);
        g1_->setCol(b + 1);
        g1_->setRow(row);
        g1_->setForeColor(rougecal);
      }
      for (int c : {b + 1, b + 2}) {
        g1_->setCol(c);
        g1_->setRow(row);
        g1_->setTypeHAlign(alignement::centre);
      }
      g1_->SetText(b + 1, row, enleverblancs(nettoyerchaine(joue ? m.butsdom : m.statut)));
      if (!enleverblancs(m.butsext).isEmpty()) g1_->SetText(b + 2, row, enleverblancs(nettoyerchaine(m.butsext)));
      g1_->SetText(b + 3, row, ext.affiche);
      marquer(b + 3, row, d, suivie, ext.marque);
      g1_->SetText(b + 4, row, numero ? enleverblancs(nettoyerchaine(*numero)) : QString());
      // Goes into hidden column 6 or 12. Title rows get no day there, which is how motif and
      // numeromatch recognise and ignore them.
      g1_->SetText(b + 5, row, QString::number(d));
    }
    bas = std::max(bas, r + k);
    basmax = std::max(basmax, bas);
    // After the second day of a pair, the next pair starts below the longer block. If the left day
    // ends at row 13 and the right one at row 11, the next titles go on row 14.
    if (++paire == 2) {
      paire = 0;
      r = bas + 1;
      bas = 0;
    }
    b = b == 1 ? 7 : 1;
  }
  g1_->setMaxRows(basmax);
  if (basmax > 0) g1_->SetCellBorder(7, 1, 7, basmax, bordure::gauche, bleucal, bordure::pleine);
  ajusterlignes(*g1_, int(entwips(height())), 300, 0);
  const int v = g1_->VisibleRows(), n = g1_->MaxRows(), rc = lignecourante_;
  // Keeps the current match in view. With 100 rows, 20 visible and 12 matches a day, row 50 gives
  // top row 38, row 90 gives the last page from row 81, and row 5 gives the top. When no row was
  // marked, lignecourante_ is 0 and the grid starts at row 1.
  int haut = rc > n - v ? n - v + 1 : (rc < v ? 1 : rc - nbmatchs);
  g1_->setTopRow(std::max(1, haut));
  g1_->setReDraw(true);
  remplissage_ = false;
  pgbar_->hide();
}

// Refuses typing over a score by setting the key, passed by reference, to 0 before the message
// appears. Reasons and blank cells let the key through.
void cal::g1_KeyPress(int& caractere) {
  if (caractere == 0 || caractere == 13 || caractere == 27) return;  // Enter and Escape type nothing
  const int c = g1_->ActiveCol();
  if (!(c == 2 || c == 3 || c == 8 || c == 9)) return;
  if (!estscore(g1_->GetText(c, g1_->ActiveRow()))) return;
  caractere = 0;
  ui::msgbox(refusscore, ui::style::Critique, QStringLiteral("Calendrier"));
}

void cal::g1_Change(int col, int row) {
  if (remplissage_) return;
  if (col == 2 || col == 3 || col == 8 || col == 9) motif(col, row);
  else if (col == 5 || col == 11) numeromatch(col, row);
}

// Saves the reason typed for an unplayed match. From the edited column it derives the band's first
// column b, its first goal column s and its day column: column 9 gives 7, 8 and 12. The day's file
// is read again and the match found by both team names; if none fits, nothing is written.
void cal::motif(int col, int row) {
  const int b = col < 6 ? 1 : 7, s = col < 4 ? 2 : 8, colonnejour = col < 4 ? 6 : 12;
  const int jour = g1_->GetText(colonnejour, row).toInt();
  if (jour < 1) return;
  const QString dom = nomcompare(g1_->GetText(b, row)), ext = nomcompare(g1_->GetText(b + 3, row));
  std::vector<JournRec> matchs = fichiersjour::lirejour(jour, G().nbequipes / 2);
  for (size_t m = 0; m < matchs.size(); ++m) {
    JournRec& r = matchs[m];
    if (nomcompare(r.equipedom) != dom || nomcompare(r.equipeext) != ext) continue;
    // The SetText calls below would otherwise come back through g1_Change as new edits. Both ways
    // out of this block must clear the flag.
    remplissage_ = true;
    const QString texte = g1_->GetText(col, row);
    // A score typed over by other means stays: scores belong to the championship window.
    if (estscore(r.butsdom)) {
      g1_->SetText(s, row, enleverblancs(r.butsdom));
      g1_->SetText(s + 1, row, enleverblancs(r.butsext));
      remplissage_ = false;
      return;
    }
    // The text may have been typed in either goal cell. It is read first, the edited cell is
    // cleared, and the text then goes into s, the cell that heads the merged pair; so a reason
    // typed in column 3 ends up in column 2.
    g1_->SetText(col, row, QString());
    g1_->SetText(s, row, texte);
    g1_->RemoveCellSpan(s, row);
    g1_->AddCellSpan(s, row, 2, 1);
    g1_->setCol(s);
    g1_->setRow(row);
    g1_->setForeColor(rougecal);
    remplissage_ = false;
    // Only statut changes in the record just read, so its other fields go back as they were on
    // disk. The text is cut to the field's width, and match numbers start at 1 where the index
    // starts at 0.
    r.statut = texte.left(JournRec::largeurtexte);
    fichiersjour::ecrirematch(jour, int(m) + 1, r);
    return;
  }
}

// Stores a match number, cut to 25 characters, in the sheets of both teams for that day. Columns 5
// and 11 have their day one column to the right. A team whose sheet cannot be obtained is skipped
// and the other is still written.
void cal::numeromatch(int col, int row) {
  const int b = col == 5 ? 1 : 7;
  const int jour = g1_->GetText(col + 1, row).toInt();
  if (jour < 1) return;
  const QString texte = g1_->GetText(col, row).left(25);
  const std::vector<fichiersjour::Equipe> equipes = fichiersjour::lireequipes();
  for (int c : {b, b + 3}) {
    const int n = fichiersjour::numeroequipe(equipes, g1_->GetText(c, row));
    std::optional<EquipRec> f = fichiersjour::lirefeuille(n, jour);
    if (!f) continue;
    f->infosmatch[4] = texte;
    fichiersjour::ecrirefeuille(n, jour, *f);
  }
}

void cal::commande(int bouton) {
  souspiege(QStringLiteral("\"bar_ButtonClick\" de cal"), [&] {
    Globales& g = G();
    // The toolbar takes no focus: what the open editor holds goes in first.
    if (bouton != 5 && !g1_->validerEdition()) return;
    switch (bouton) {
      case 1: {
        const bool tout = cbc_->currentIndex() <= 0;
        const TextesImpression t{.titre = tout ? QStringLiteral("Calendrier du championnat")
                                               : QStringLiteral("Calendrier de ") + cbc_->currentText(),
                                 .champ = tout ? formatnompropre(g.nomchamp, 0) : QString()};
        // The callback presets fields of the print window by object name; a field that is not
        // found is left out without error.
        imprimergrille(g1_, t, [](QWidget* imprit) {
          if (auto* e = imprit->findChild<QLineEdit*>(QStringLiteral("EspT"))) e->setText(QStringLiteral("1"));
          if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) m->setText(QStringLiteral("400"));
          if (auto* p = imprit->findChild<QCheckBox*>(QStringLiteral("chkpage"))) p->setChecked(false);
        });
        break;
      }
      case 3:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 5: afficheraide(70); break;
      default: break;
    }
  });
}

// Order matters: the top strip gets its height before the grid's top is read from it, and the grid
// its width before it is centred.
void cal::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  haut_->setGeometry(0, 0, width(), haut_->sizeHint().height());
  const double l = width() * 15.0;
  // The grid is placed in twips, 15 to a pixel. A window 960 pixels wide gives 14400, so the grid
  // is 14200 wide and starts at 50. The lower bound of 1500 keeps the size positive in a very
  // small window.
  g1_->setWidth(std::max(1500.0, l - 200));
  g1_->setLeft(std::max(0.0, (l - g1_->Width()) / 2 - 50));
  g1_->setTop(entwips(haut_->height()));
  g1_->setHeight(std::max(1500.0, height() * 15.0 - g1_->Top() - 200));
  appliquertexture(this, zonecal);
}
