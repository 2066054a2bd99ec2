// The scorers of the selected match, panel cach(0): one row a goal, names
// typed or dropped from the player picker, saved into the scorers file in
// place of the match's old lines.
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTimer>

#include "club/othermatches/amical.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

namespace hc = horschampionnat;

namespace {

const QString libellebuteursamical = QStringLiteral("\"g2\" de AMICAL.");

QString messagebp() { return QStringLiteral("La colonne \"BP\" (But Pour) est vide sur la ligne sélectionnée."); }

void gras(QWidget* w, bool oui) {
  QFont f = w->font();
  f.setBold(oui);
  w->setFont(f);
}

}  // namespace

// Builds the scorers panel once and leaves it hidden; ouvrirbuteurs and suivre show it. Widgets
// are placed in pixels but the grid in twips, 15 to a pixel, hence the factors. The handlers are
// run through souspiege with this panel's label.
void amical::construirepanneau0() {
  auto* p = new QFrame(this);
  cach_[0] = p;
  p->setObjectName(QStringLiteral("cach0"));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->setGeometry(770, 90, 330, 420);
  p->installEventFilter(this);
  boug_[0] = new QLabel(QStringLiteral("Buteurs du match sélectionné"), p);
  boug_[0]->setObjectName(QStringLiteral("boug0"));
  boug_[0]->setGeometry(0, 0, 306, 22);
  boug_[0]->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  boug_[0]->installEventFilter(this);
  bts_[0] = new BoutonImage(QStringLiteral("X"), p);
  bts_[0]->setObjectName(QStringLiteral("bts0"));
  bts_[0]->setToolTip(QStringLiteral("Masquer les stats "));
  bts_[0]->setAlignment(Qt::AlignCenter);
  bts_[0]->setGeometry(308, 0, 22, 22);
  bts_[0]->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  connect(bts_[0], &BoutonImage::clic, this, [this] { souspiege(libellebuteursamical, [this] { fermerpanneau(0); }); });
  lbb_ = new QLabel(p);
  lbb_->setObjectName(QStringLiteral("lbb"));
  lbb_->setGeometry(6, 26, 318, 18);
  lbb_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
  g2_ = new Grille(p);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille& g = *g2_;
  g.setLeft(6 * 15.0);
  g.setTop(48 * 15.0);
  g.setMaxCols(3);
  g.setMaxRows(0);
  g.SetText(1, 0, QStringLiteral("Noms"));
  g.setColWidth(1, 3600);
  g.setCol(1);
  g.setRow(-1);
  g.setTypeMaxEditLen(ButCoupesRec::largeurbuteur);
  g.setControleSaisie([](int c, int, const QString& t) { return c == 1 ? refusnom(t) : QString(); });
  g.setCellulesNom([](int c, int) { return c == 1; });
  // Columns 2 and 3 stay hidden: they carry the match type and match number of each row, filled by
  // inscrbutam and read back by puterbam, so every typed name is stored with its match.
  g.setCol(2);
  g.setRow(-1);
  g.setColHidden(true);
  g.setCol(3);
  g.setColHidden(true);
  g.setVisibleRows(9);
  g.setWidth(4600);
  g.setHeight(9 * 304 + 400);
  activersautsdepage(g);
  // A grid edit by the user and a fill by the code both end up in g2_Change; parprogramme_ is what
  // tells them apart.
  connect(g2_, &Grille::Change, this, [this](int, int r) {
    souspiege(libellebuteursamical, [=, this] { g2_Change(r); });
  });
  // Only a drag labelled "ljo" is taken. For others accepter is left as it came, and the drop
  // handler tests the label again.
  connect(g2_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    if (glisser::lire(m).etiquette != QLatin1String("ljo")) return;
    curseurglisser(0, g2_);
    cellulesouris(*g2_, x, y, 1);
    accepter = true;
  });
  connect(g2_, &Grille::DragDrop, this, [this](double, double, const QMimeData* m) {
    const glisser::Contenu c = glisser::lire(m);
    if (c.etiquette != QLatin1String("ljo")) return;
    souspiege(libellebuteursamical, [&, this] {
      // The drop position is ignored here: the name goes to the active row, and nothing is written
      // when that row lies outside 1 to MaxRows, as in an empty grid.
      const int r = g2_->ActiveRow();
      if (r < 1 || r > g2_->MaxRows()) return;
      // With the flag up, g2_Change ignores any change this SetText raises; modifierbuteurs is
      // then called by hand so that the dropped name still counts as unsaved.
      parprogramme_ = true;
      g2_->SetText(1, r, c.texte);
      parprogramme_ = false;
      modifierbuteurs();
      g2_->setFocus();
    });
  });
  connect(g2_, &Grille::MouseDown, this, [this](int, int, double, double) {
    souspiege(libellebuteursamical, [this] { choisirgrille(2); });
  });
  connect(g2_, &Grille::GotFocus, this, [this] {
    souspiege(libellebuteursamical, [this] { choisirgrille(2); });
  });
  // k is a reference: setting it to 0 tells the grid that touche has dealt with the key.
  connect(g2_, &Grille::KeyDown, this, [this](int& k, int) {
    souspiege(libellebuteursamical, [&, this] {
      if (touche(k, Qt::KeyboardModifiers(), g2_)) k = 0;
    });
  });
  bte_ = new BoutonImage(QStringLiteral("Enregistrer"), p);
  bte_->setObjectName(QStringLiteral("bte"));
  bte_->setFrameShape(QFrame::Panel);
  bte_->setFrameShadow(QFrame::Raised);
  bte_->setAlignment(Qt::AlignCenter);
  // The grid is 9 * 304 + 400 = 3136 twips high, 209 pixels, so the button sits at 48 + 209 + 8 =
  // 265 and the label lbs_ 30 below. Changing the number of visible rows means changing the 9 here
  // too.
  bte_->setGeometry(6, 48 + (9 * 304 + 400) / 15 + 8, 120, 24);
  connect(bte_, &BoutonImage::relache, this, [this] { souspiege(libellebuteursamical, [this] { sauverbuteurs(); }); });
  lbs_ = new QLabel(p);
  lbs_->setObjectName(QStringLiteral("lbs"));
  lbs_->setGeometry(6, bte_->y() + 30, 318, 18);
  lbs_->setStyleSheet(QStringLiteral("color: #000080;"));
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("timer"));
  timer_->setInterval(5);
  connect(timer_, &QTimer::timeout, this, [this] {
    // One character more at each tick; the position survives from one run to the next.
    if (positionconsigne_ >= consigne_.size()) {
      // Back to 0 at the end of the text, so the next start of the timer types it from its first
      // character.
      positionconsigne_ = 0;
      timer_->stop();
      return;
    }
    lbs_->setText(lbs_->text() + consigne_.at(positionconsigne_++));
  });
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  // The save button blinks between bold and normal twice a second while changes wait;
  // finmodification stops it and puts the normal weight back.
  connect(minu_, &QTimer::timeout, this, [this] { gras(bte_, !bte_->font().bold()); });
  p->hide();
}

// Points the shared file number at this team's scorers file and counts its records again. It runs
// after each successful write as well, since the write replaces the file and the count may have
// changed.
void amical::ouvrba() {
  fichierbuteurs_ = cheminCourant(hc::fichierbuteurs(equipeinitiale_));
  FichierAleatoire& f = fichier(numero::butcoupes);
  f.fermer();
  f.ouvrir(fichierbuteurs_, ButCoupesRec::longueur);
  nbbuteurs_ = f.nombreEnregistrements();
}

// Reads the lines from disk at each call, so callers work on what is saved, not on what is typed
// in the grid. A read that yields no value comes back as an empty list.
QVector<ButCoupesRec> amical::lignes() const {
  return lecturesprivees::butscoupes(equipeinitiale_, QFileInfo(fichierbuteurs_).absolutePath())
      .value_or(QVector<ButCoupesRec>());
}

// Writes the whole list as the new content of the file. With commelus the bytes kept by inscrbutam
// go along for comparison, and a refusal returns false; without it the file is replaced outright.
// An execution error is shown to the user and also returns false, and in both failures ouvrba is
// not run.
bool amical::ecrirebuteurs(const QVector<ButCoupesRec>& l, bool commelus) {
  try {
    const QByteArray octets = hc::octets(l);
    if (!commelus)
      ecrituresure::remplacer(fichierbuteurs_, octets);
    else if (!modifieailleurs::remplacer(fichierbuteurs_, buteurslus_, octets))
      return false;
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les buteurs n'ont pas été enregistrés dans le fichier « ") +
                   QFileInfo(fichierbuteurs_).fileName() + QStringLiteral(" ».") + CRLF + CRLF +
                   erreurs::raison(e),
               ui::style::Critique | ui::style::OK, QStringLiteral("Buteurs"));
    return false;
  }
  ouvrba();
  return true;
}

// Removes the scorers of match n. True also means there was nothing to remove: number 0, or no
// line of that match. Comparing sizes is enough because sansmatch only takes lines out: 10 lines
// with 3 of match n leave 7, and the file is written.
bool amical::supbut(int16_t n) {
  if (n == 0) return true;
  const QVector<ButCoupesRec> avant = lignes();
  const QVector<ButCoupesRec> apres = hc::sansmatch(avant, n);
  return apres.size() == avant.size() || ecrirebuteurs(apres);
}

// Sets the current match from a row of the matches grid: goals from column 5, type from column 3,
// number from column 8. A row out of range or without goals typed gives 0 for both goals and
// number, which callers take as "no match to work on".
void amical::definir_index(int row, int drapeau) {
  rangchoisi_ = row;
  if (row < 1 || row > g1_->MaxRows() || g1_->GetText(5, row).isEmpty()) {
    nbbuts_ = 0;
    matchchoisi_ = 0;
    return;
  }
  nbbuts_ = int16_t(hc::nombrebuts(g1_->GetText(5, row)));
  matchchoisi_ = hc::numero(g1_->GetText(8, row));
  typechoisi_ = g1_->GetText(3, row);
  // A drapeau above 0 leaves the scorer grid alone. sauverbuteurs needs that: a grid showing 4
  // rows for a match of 3 goals would otherwise lose its last row before being saved.
  if (drapeau <= 0) g2_->setMaxRows(std::max<int>(0, nbbuts_));
}

// Fills the scorer grid from the file for matchchoisi_. There are as many rows as goals, or as
// stored lines if there are more: 3 goals and 1 stored scorer give one named row and two blank
// ones; 2 goals and 4 stored scorers give 4 rows.
void amical::inscrbutam() {
  const int row = rangchoisi_;
  typechoisi_ = row >= 1 && row <= g1_->MaxRows() ? g1_->GetText(3, row) : QString();
  QVector<ButCoupesRec> dumatch;
  // The raw bytes are kept before the lines are read, for the comparison made at the next save.
  // Taken after, they could already hold a change that the displayed rows do not show.
  buteurslus_ = modifieailleurs::lire(fichierbuteurs_);
  if (matchchoisi_ != 0)
    for (const ButCoupesRec& l : lignes())
      if (l.numeromatch == matchchoisi_) dumatch.push_back(l);
  const int prevues = std::max<int>(0, nbbuts_);
  const int n = std::max<int>(int(dumatch.size()), prevues);
  // Raised during the whole fill, so that g2_Change neither marks the panel as modified nor
  // changes matchchoisi_.
  parprogramme_ = true;
  g2_->setReDraw(false);
  g2_->setMaxRows(n);
  if (n > 0) g2_->ClearRange(1, 1, 3, n, true);
  // Blank rows get their type and number in advance; a name typed there later needs both when
  // puterbam builds its record. Stored lines then overwrite the first rows with their own values.
  for (int r = 1; r <= prevues; ++r) {
    g2_->SetText(2, r, typechoisi_);
    g2_->SetText(3, r, QString::number(matchchoisi_));
  }
  for (int k = 0; k < dumatch.size(); ++k) {
    g2_->SetText(1, k + 1, dumatch[k].buteur.trimmed());
    g2_->SetText(2, k + 1, dumatch[k].type.trimmed());
    g2_->SetText(3, k + 1, QString::number(dumatch[k].numeromatch));
  }
  if (n > 0) g2_->SetActiveCell(1, 1);
  for (int r = 1; r <= n; ++r) g2_->setRowHeight(r, 304);
  g2_->setReDraw(true);
  parprogramme_ = false;
}

// Opens the panel for the active row of the matches grid. A match without number or goals gets a
// message and the panel is not opened.
void amical::ouvrirbuteurs() {
  // The image takes no focus: a score still in its editor gives the goals, those
  // of the match it is typed on.
  if (!g1_->validerEdition()) return;
  const int row = g1_->ActiveRow();
  definir_index(row, 0);
  if (matchchoisi_ == 0 || nbbuts_ == 0) {
    ui::msgbox(messagebp(), ui::style::Critique, QStringLiteral("Buteurs"));
    return;
  }
  G().codeappel = 1;
  suivre(row);
  cach_[0]->show();
  cach_[0]->raise();
  afficherselecteur(g2_);
  activateWindow();
  g2_->setFocus();
  choisirgrille(2);
  // The label is emptied first because the timer only appends to the text already there.
  lbs_->clear();
  timer_->start();
}

// Brings the panel to another row of the matches grid: title, summary and scorer rows.
void amical::suivre(int row) {
  // puterbam replaces the lines of matchchoisi_, so the question about unsaved names comes before
  // definir_index sets that number from the new row.
  verifba();
  definir_index(row, 0);
  if (matchchoisi_ != 0 && nbbuts_ != 0) {
    cach_[0]->show();
    boug_[0]->setText(QStringLiteral("Buteurs du match sélectionné"));
    nombre();
    lbb_->setText(hc::resume(g1_->GetText(1, row), g1_->GetText(4, row).trimmed(), nbbuts_, g1_->GetText(6, row)));
  } else if (nbbuts_ <= 0) {
    // Moved to a match without goals for: the title says why no scorer rows are offered.
    boug_[0]->setText(QStringLiteral("Aucun buteur pour ce match"));
  }
  inscrbutam();
}

void amical::g2_Change(int r) {
  if (parprogramme_ || r < 1) return;
  // The hidden number of the edited row says which match the change belongs to.
  matchchoisi_ = hc::numero(g2_->GetText(3, r));
  modifierbuteurs();
}

// Marks the names as unsaved; -1 is the value verifba tests. The blink timer is started only when
// idle, since starting a running QTimer begins its interval again and steady typing would hold the
// blink back.
void amical::modifierbuteurs() {
  buteursmodifies_ = -1;
  if (!minu_->isActive()) minu_->start();
}

void amical::finmodification() {
  minu_->stop();
  gras(bte_, false);
  buteursmodifies_ = 0;
}

// Saves the grid. A value still in the editor is validated first, and a refusal stops the save.
// The match's old lines are all replaced, so a row whose name was emptied disappears from the
// file: names in rows 1 and 3 out of 3 give two records.
bool amical::puterbam() {
  if (!g2_->validerEdition()) return false;
  QVector<ButCoupesRec> nouvelles;
  for (int r = 1; r <= g2_->MaxRows(); ++r) {
    const QString nom = g2_->GetText(1, r);
    if (nom.isEmpty()) continue;
    ButCoupesRec b;
    b.buteur = nomstocke(nom);
    b.type = g2_->GetText(2, r);
    b.numeromatch = hc::numero(g2_->GetText(3, r));
    nouvelles.push_back(b);
  }
  if (!ecrirebuteurs(hc::remplacermatch(lignes(), matchchoisi_, nouvelles), true)) return false;
  finmodification();
  // Reloading also renews buteurslus_; without it the next save would be compared with the content
  // from before this one.
  inscrbutam();
  return true;
}

void amical::sauverbuteurs() {
  definir_index(g1_->ActiveRow(), 3);
  if (matchchoisi_ != 0 && nbbuts_ != 0) {
    puterbam();
    return;
  }
  ui::msgbox(messagebp(), ui::style::Critique, QStringLiteral("Buteurs"));
}

// Asks about unsaved names, if there are some; any answer other than Non saves them.
void amical::verifba() {
  if (buteursmodifies_ != -1) return;
  const int r = ui::msgbox(QStringLiteral("Le fichier des buteurs a été modifié.") + CRLF +
                               QStringLiteral("Voulez-vous enregistrer les changements ?"),
                           ui::style::OuiNon | ui::style::Exclamation, QStringLiteral("Quitter"));
  // A save that failed has said so; the lines typed stay in the grid.
  if (r != ui::reponse::Non) puterbam();
  finmodification();
}

// Closes panel 0 (scorers) or 1 (ranking). For the scorers, a refused cell edit keeps the panel
// open, and unsaved names are asked about before it is hidden.
void amical::fermerpanneau(int i) {
  if (i == 0) {
    if (!g2_->validerEdition()) return;
    verifba();
    fenetres::decharger(QStringLiteral("listj"));
    G().codeappel = 0;
    timer_->stop();
  } else {
    // The width is the mode of this panel, so it goes back to the narrow ranking.
    cach_[1]->resize(3675 / 15, cach_[1]->height());
  }
  QFrame* autre = cach_[size_t(1 - i)];
  if (autre->isVisible()) {
    autre->raise();
    // The panel left open takes over: closing 0 selects grid 3, closing 1 selects grid 2. With
    // both hidden, the matches grid, number 1, is selected further down.
    grillechoisie_ = int16_t(3 - i);
  }
  cach_[size_t(i)]->hide();
  if (!cach_[0]->isVisible() && !cach_[1]->isVisible()) grillechoisie_ = 1;
  voir();
}
