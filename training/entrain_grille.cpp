// The session grid g1: its keys and cell rules, players dropped from the
// picker, test headings, the "Edition" commands, totals, presence colours
// and the highlight of the best and lowest performances.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>

#include "core/boutons.h"
#include "core/entreetexture.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "training/cellulesgrille.h"
#include "training/entrain.h"
#include "training/reglesseance.h"

namespace rs = reglesseance;

namespace {

const QString etiquettejoueur = QStringLiteral("ljo");
constexpr uint32_t blancentrain = couleurs::rgb(255, 255, 255), noirentrain = couleurs::rgb(0, 0, 0);
constexpr uint32_t rougeentrain = couleurs::rgb(255, 0, 0);

// An empty message shows nothing, so callers can pass a rule's result without testing it first.
// The help file goes along only when the message carries a help context.
void montrer(const rs::Message& m) {
  if (m.vide()) return;
  ui::msgbox(m.texte, m.style, m.titre, m.contexte ? G().fichieraide : QString(), m.contexte);
}

// A rule's message as an input box's refusal.
std::optional<ui::Refus> refusentrain(const rs::Message& m) {
  // An empty message becomes no refusal at all, which is also what the heading prompt returns for
  // text it does not check.
  if (m.vide()) return std::nullopt;
  ui::Refus r;
  r.message = m.texte;
  r.style = m.style;
  r.titre = m.titre;
  if (m.contexte) r.fichierAide = G().fichieraide;
  r.contexte = m.contexte;
  return r;
}

// The match is exact: a lower-case "p", a blank or any other text gives white, the same colour as
// a grid without presence colours.
uint32_t couleurpresence(const QString& code) {
  if (code == QLatin1String("P")) return couleurs::rgb(255, 255, 192);
  if (code == QLatin1String("E")) return couleurs::rgb(192, 255, 255);
  if (code == QLatin1String("A")) return couleurs::rgb(192, 255, 192);
  return blancentrain;
}

}  // namespace

// Handlers that do real work run inside souspiege under their own name. Key handlers take their
// argument by reference, so what they write into it goes back to the grid.
void entrain::connectergrille() {
  Grille& g = *g1_;
  g.setAllowDragDrop(true);
  g.setMouseTracking(true);
  activersautsdepage(g);
  activerdeplacement(g);
  connect(g1_, &Grille::KeyPress, this, [this](int& c) {
    souspiege(QStringLiteral("\"g1_KeyPress\" de entrain"), [&] { g1_KeyPress(c); });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    souspiege(QStringLiteral("\"g1_KeyDown\" de entrain"), [&] { g1_KeyDown(code, etat); });
  });
  connect(g1_, &Grille::Change, this, [this](int c, int r) {
    souspiege(QStringLiteral("\"g1_Change\" de entrain"), [&] { g1_Change(c, r); });
  });
  connect(g1_, &Grille::Advance, this, [this](bool) {
    souspiege(QStringLiteral("\"g1_Advance\" de entrain"), [this] { g1_Advance(); });
  });
  // The current player is kept trimmed and in upper case; the statistics panel later looks it up
  // in its own list of names.
  connect(g1_, &Grille::Click, this,
          [this](int, int r) { joueurcourant_ = g1_->GetText(1, r).trimmed().toUpper(); });
  // A target of -1 names no cell to read, so the last player stays current.
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int nc, int nr, bool&) {
    if (nc != -1 && nr != -1) joueurcourant_ = g1_->GetText(1, nr).trimmed().toUpper();
  });
  // Column widths and row heights count as changes to the session, just as cell contents do.
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) { marquergrille(true); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) { marquergrille(true); });
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int x, int y) {
    souspiege(QStringLiteral("\"g1_RightClick\" de entrain"), [&] { g1_RightClick(col, row, x, y); });
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de entrain"), [&] { g1_MouseMove(x, y); });
  });
  // Only a drag carrying the player label is accepted; for anything else accepter keeps the value
  // it came with.
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    if (glisser::lire(m).etiquette != etiquettejoueur) return;
    accepter = true;
    cellulesouris(*g1_, x, y, 1);
  });
  connect(g1_, &Grille::DragDrop, this, [this](double x, double y, const QMimeData* m) {
    const glisser::Contenu c = glisser::lire(m);
    if (c.etiquette != etiquettejoueur) return;
    souspiege(QStringLiteral("\"g1_DragDrop\" de entrain"), [&] { g1_DragDrop(x, y, c.texte); });
  });
}

// The rule decides from the active column which character goes through, perhaps a changed one. It
// is written back before the message is shown; a character already at 0 is left alone.
void entrain::g1_KeyPress(int& caractere) {
  if (caractere == 0) return;
  const CellulesGrille cellules(*g1_);
  const rs::Touche t = rs::touche(cellules, g1_->ActiveCol(), caractere);
  caractere = t.caractere;
  montrer(t.message);
}

void entrain::g1_KeyDown(int& code, int) {
  if (code != 46) return;  // Delete: the selection cut
  // The key goes back as 0 because the cut below replaces it. The removed cells land on the
  // clipboard, over what it held.
  code = 0;
  g1_->ClipboardCut();
  calcul();
  surbil(0);
  marquergrille(true);
}

// Follow-up of one cell edit, also called by enteteclic with row 0 for a heading. Without a
// selected session and its file, nothing is coloured or marked.
void entrain::g1_Change(int c, int r) {
  if (l_[1]->currentRow() < 0 || fichierseance_.isEmpty()) return;
  CellulesGrille cellules(*g1_);
  const CellulesGrille liste(*g2_);
  const rs::Suite s = rs::apreschangement(cellules, liste, c, r);
  if (s.couleurspresence) couleurspresence();
  // Here 0 means no column to refresh, whereas surbil takes 0 as every performance column, hence
  // the test before the call.
  if (s.surbrillance > 0) surbil(s.surbrillance);
  if (s.modifiee) marquergrille(true);
}

void entrain::g1_Advance() { ligneviderfin(); }

// Keeps a blank row ready at the bottom: a row is added only when the last one has text in its
// first 11 columns, so repeated calls do not pile up blank rows.
void entrain::ligneviderfin() {
  Grille& g = *g1_;
  const int derniere = g.MaxRows();
  bool rempli = false;
  for (int c = 1; c <= std::min(11, g.MaxCols()) && !rempli; ++c) rempli = !g.GetText(c, derniere).trimmed().isEmpty();
  if (!rempli) return;
  g.setMaxRows(derniere + 1);
  g.setRowHeight(derniere + 1, 300);
  ajusterlignes(g, int(g.Height()), 800, 0);
  g.SetActiveCell(1, derniere + 1);
  // The new blank row is left out of the count: when row 12 has just been filled the grid grows to
  // 13 rows and the heading is built from 12.
  g.SetText(1, 0, rs::entetenoms(g.MaxRows() - 1));
  g.setFocus();
}

// The column under the pointer does not matter: the name goes to column 1 of the row. The heading
// row and an empty name are ignored, and a name refused by verinom leaves the row untouched.
void entrain::g1_DragDrop(double x, double y, const QString& nom) {
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  if (row < 1 || nom.trimmed().isEmpty()) return;
  const CellulesGrille cellules(*g1_);
  const rs::Message doublon = rs::verinom(cellules, nom, row);
  if (!doublon.vide()) return montrer(doublon);
  g1_->SetText(1, row, nom.trimmed());
  // A dropped player is marked present, and the colours are then repainted to show it.
  g1_->SetText(2, row, QStringLiteral("P"));
  couleurspresence();
  // The last row has just been filled, so a new blank one has to follow it.
  if (row == g1_->MaxRows()) ligneviderfin();
  marquergrille(true);
}

void entrain::enteteclic(int col) {
  const CellulesGrille cellules(*g1_);
  const int n = rs::nbtests(cellules);
  // Tests take columns 3 to 2n + 2, a performance then its note. With two tests, 3 and 5 are
  // performances, 4 and 6 notes, and 7 and 8 the total and the average, whose headings cannot be
  // edited.
  if (col < 3 || col > 2 * n + 2) return;
  const bool note = rs::colonnenote(col, n);
  const QString reponse =
      ui::inputbox(QStringLiteral("Tapez ") + (note ? QStringLiteral("le numéro du test") : QStringLiteral("la nature du test")) +
                       QStringLiteral(" svp."),
                   QStringLiteral("Tests"), g1_->GetText(col, 0), [&](const QString& t) -> std::optional<ui::Refus> {
                     // A test's nature is free text. A test number must first pass numerotape,
                     // then verinum on its whole part, so a value of 7.9 is checked as 7.
                     if (!note) return std::nullopt;
                     if (auto trop = refusentrain(rs::numerotape(t))) return trop;
                     return refusentrain(rs::verinum(cellules, int(std::trunc(valeurentete(t))), col));
                   });
  // An empty answer changes nothing, so a heading cannot be blanked from here.
  if (reponse.isEmpty()) return;
  g1_->SetText(col, 0, reponse);
  // A new heading may change the direction or the colours of its column, so it gets the same
  // follow-up as a cell edit.
  g1_Change(col, 0);
  entetesentieres();
}

// A heading opens the test prompt; a player row opens the menu numbered in tx_. Text that is not a
// number from 1 to 5 falls back to menu 1.
void entrain::g1_RightClick(int col, int row, int, int) {
  if (row == 0) return enteteclic(col);
  if (row < 0) return;
  bool ok = false;
  const int n = tx_->text().trimmed().toInt(&ok);
  QMenu* menu = a_[size_t(ok && n >= 1 && n <= 5 ? n : 1)];
  if (menu) menu->popup(QCursor::pos());
}

// Parameter 4 switches the hints on or off. While on, each move empties lbt_ and sets the tooltip
// again, so nothing lingers from the cell left behind.
void entrain::g1_MouseMove(double x, double y) {
  if (!G().enrpara[4].versbooleen()) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  const CellulesGrille cellules(*g1_);
  const CellulesGrille liste(*g2_);
  const int n = rs::nbtests(cellules);
  lbt_->clear();
  QString texte;
  const bool entete = !g1_->GetText(c, 0).trimmed().isEmpty();
  if (c == 2) {
    texte = QStringLiteral("P = Présent  -  A = Absent  -  E = Absent Excusé");
  } else if (rs::colonneperformance(c, n)) {
    texte = r == 0 ? QStringLiteral("Nature du test") : QStringLiteral("Performances réalisées");
  } else if (rs::colonnenote(c, n)) {
    if (entete) {
      // lbt_ gets field 2 of the test whose number stands in the heading, looked up in the list of
      // tests.
      lbt_->setText(rs::champtest(liste, rs::numerotest(g1_->GetText(c, 0)), 2) +
                    QStringLiteral("  "));
      texte = r == 0 ? QStringLiteral("Numéro du test") : QStringLiteral("Notes obtenues");
    } else {
      texte = QStringLiteral(" Inscrivez le numéro du test (Clic Droit) dans l'en-tête de cette colonne ");
    }
  } else if (c == 2 * n + 3) {
    // The totals follow the last test: with no test they are columns 3 and 4, with two tests
    // columns 7 and 8.
    texte = QStringLiteral("Total des notes obtenues");
  } else if (c == 2 * n + 4) {
    texte = QStringLiteral("Moyenne des notes obtenues");
  }
  // Over a column with no hint the text is empty, which takes the previous tooltip away.
  g1_->setToolTip(texte);
}

// --- Computations and colours

void entrain::calcul() {
  CellulesGrille cellules(*g1_);
  rs::calcul(cellules);
}

void entrain::verinota() {
  const CellulesGrille cellules(*g1_);
  if (rs::verinota(cellules) >= 1) montrer(rs::messageverinota());
}

// With the box unticked each row is still painted, in white, which is how earlier colours go away.
// The current cell is moved along, since setBackColor acts on it.
void entrain::couleurspresence() {
  Grille& g = *g1_;
  const bool couleurs = chko_[6]->isChecked();
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setCol(2);
    g.setRow(r);
    g.setBackColor(couleurs ? couleurpresence(g.GetText(2, r).trimmed()) : blancentrain);
  }
}

// Refreshes the performance columns: all of them for 0 or less, otherwise only the one given. With
// three tests these are 3, 5 and 7; the number of any other column has no effect.
void entrain::surbil(int colonne) {
  Grille& g = *g1_;
  const int n = rs::nbtests(CellulesGrille(g));
  g.setReDraw(false);
  for (int c = 3; c <= 2 * n + 1; c += 2)
    if (colonne <= 0 || c == colonne)
      surlignercolonne(g, c, rs::sensmoins(CellulesGrille(g), CellulesGrille(*g2_), c), noirentrain);
  g.setReDraw(true);
}

// Shared with the statistics panel, which passes its own grid, column and text colour. The column
// is first reset in full, then the best and lowest values are marked over it; moins says that a
// smaller value is the better one.
void entrain::surlignercolonne(Grille& g, int c, bool moins, uint32_t texte) {
  const bool meilleures = chko_[4]->isChecked(), basses = chko_[5]->isChecked();
  std::array<uint32_t, 4> teintes{blancentrain, noirentrain, blancentrain, noirentrain};
  // Fields 56 to 59 of parameter record 4 hold, in order, the background and text of the best
  // value, then the background and text of the worst. With the file closed the white and black
  // defaults stay.
  if ((meilleures || basses) && fichier(numero::para).estOuvert()) {
    const ParaRec r4 = enregistrementparametres(4);
    for (int i = 0; i < 4; ++i) teintes[size_t(i)] = uint32_t(r4[56 + i].versentier());
  }
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setCol(c);
    g.setRow(r);
    g.setBackColor(blancentrain);
    g.setForeColor(texte);
  }
  if (!meilleures && !basses) return;
  // Index 0 is left unused so that indexes match row numbers. Cells that give no number stay empty
  // and take no part in the comparison.
  QVector<std::optional<double>> valeurs(g.MaxRows() + 1);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    QString t = g.GetText(c, r);
    valeurs[r] = seance::transn(t);
  }
  const std::optional<rs::Extremes> x = rs::extremes(valeurs, moins);
  // Without any number there is nothing to mark, and the column keeps the plain colours set above.
  if (!x) return;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (!valeurs[r]) continue;
    g.setCol(c);
    g.setRow(r);
    // The worst last: a single value is both, and shows as the worst.
    if (meilleures && *valeurs[r] == x->meilleur) g.setBackColor(teintes[0]), g.setForeColor(teintes[1]);
    if (basses && *valeurs[r] == x->pire) g.setBackColor(teintes[2]), g.setForeColor(teintes[3]);
  }
}

// --- Tests and rows

void entrain::insertest() {
  // Adds a test just before the two totals columns. From 4 columns, the grid grows to 6, the
  // totals move from 3 and 4 to 5 and 6, and the new performance and note take 3 and 4.
  Grille& g = *g1_;
  g.setReDraw(false);
  const int c = g.MaxCols();
  double largeurperf = 1300, largeurnote = 600;
  // Beyond 4 columns a test already exists, and the new one copies the widths of the last: with 6
  // columns these are columns 3 and 4.
  if (c > 4) largeurperf = g.ColWidth(c - 3), largeurnote = g.ColWidth(c - 2);
  // The room must exist before the insertion, which pushes the totals two columns to the right.
  g.setMaxCols(c + 2);
  g.InsertCols(c - 1, 2);
  const int perf = c - 1, note = c;
  g.setCol(note);
  // Row -1 applies the settings to the whole column.
  g.setRow(-1);
  g.setCellType(typecellule::reel);
  g.setTypeNumberDecPlaces(2);
  g.setTypeHAlign(alignement::centre);
  g.setTypeVAlign(alignement::milieu);
  g.setLock(false);
  g.setColWidth(note, largeurnote);
  g.setCol(perf);
  g.setRow(-1);
  g.setCellType(typecellule::texte);
  g.setTypeHAlign(alignement::centre);
  g.setTypeVAlign(alignement::milieu);
  g.setLock(false);
  // The red line on the left of the performance column separates one test from the next.
  g.SetCellBorder(perf, -1, perf, -1, bordure::gauche, rougeentrain, bordure::pleine);
  g.setColWidth(perf, largeurperf);
  g.SetText(perf, 0, QString());
  g.SetText(note, 0, QString());
  g.setReDraw(true);
}

// Works from either column of a test: with two tests, an active column 6 steps back to 5, and 5
// and 6 go together. On names, presence or totals nothing happens.
void entrain::supprimertest() {
  Grille& g = *g1_;
  const CellulesGrille cellules(g);
  const int n = rs::nbtests(cellules);
  int c = g.ActiveCol();
  if (rs::colonnenote(c, n)) --c;
  if (!rs::colonneperformance(c, n)) return;
  g.setReDraw(false);
  g.DeleteCols(c, 2);
  // Deleting shifts the following columns left, so the two left over at the right edge are cut off
  // here.
  g.setMaxCols(g.MaxCols() - 2);
  g.setReDraw(true);
  calcul();
  centra();
  marquergrille(true);
}

void entrain::coller() {
  Grille& g = *g1_;
  g.setReDraw(false);
  const int lignescollees = int(QGuiApplication::clipboard()->text().count(QLatin1Char('\n'))) + 1;
  // Room is made for the pasted rows before pasting, then the excess goes. A grid of 20 rows
  // receiving text with 2 line breaks needs 23 and gets 1000; lignesaprescollage then gives the
  // final number.
  g.setMaxRows(std::max(1000, g.MaxRows() + lignescollees));
  g.ClipboardPaste();
  const CellulesGrille cellules(g);
  g.setMaxRows(rs::lignesaprescollage(cellules));
  for (int r = 1; r <= g.MaxRows(); ++r) g.setRowHeight(r, 300);
  g.SetText(1, 0, rs::entetenoms(rs::nombrejoueurs(cellules)));
  g.setReDraw(true);
  calcul();
  couleurspresence();
  marquergrille(true);
}

void entrain::m2_Click(int index) {
  Grille& g = *g1_;
  // A cell still being edited must be accepted first; otherwise no command runs, since each could
  // move or remove that cell.
  if (!g.validerEdition()) return;
  switch (index) {
    case 0: choisirtests(); break;
    case 1: supprimertest(); break;
    case 3: {
      // The new row goes in above the active one, after the grid has grown by one so that the last
      // row is not pushed out.
      const int r = std::max(1, g.ActiveRow());
      g.setMaxRows(g.MaxRows() + 1);
      g.InsertRows(r, 1);
      g.setRowHeight(r, 300);
      marquergrille(true);
      break;
    }
    case 4: {
      if (g.MaxRows() <= 1) break;
      const int debut = std::max(1, g.ActiveRow());
      int fin = g.IsBlockSelected() ? std::max(debut, g.SelBlockRow2()) : debut;
      fin = std::min(fin, g.MaxRows());
      // With 10 rows and rows 4 to 6 selected, 3 go. With all 10 selected the limit is 9, and the
      // last row stays.
      const int nombre = std::min(fin - debut + 1, g.MaxRows() - 1);  // one row always stays
      if (nombre < 1) break;
      g.DeleteRows(debut, nombre);
      g.setMaxRows(g.MaxRows() - nombre);
      g.ClearSelection();
      calcul();
      marquergrille(true);
      break;
    }
    case 6:
      g.ClipboardCut();
      calcul();
      surbil(0);
      marquergrille(true);
      break;
    case 8: g.ClipboardCopy(); break;
    case 9: coller(); break;
    case 11: trigrille(g, 2); break;
    case 12: basculergrille(g); break;
    default: break;
  }
}

// Each test's nature reads whole in its heading: its performance column is
// widened to it where the heading is the wider, never narrowed.
void entrain::entetesentieres() {
  const QHeaderView* h = g1_->vue()->horizontalHeader();
  const int n = rs::nbtests(CellulesGrille(*g1_));
  for (int k = 1; k <= n; ++k) {
    const int perf = 2 * k + 1;
    // Header sections are counted from 0, so column 3 is section 2. The hint in pixels times 15
    // gives the grid's width unit: 100 pixels ask for 1500.
    const double besoin = h->sectionSizeHint(perf - 1) * 15.0;
    if (g1_->ColWidth(perf) < besoin) g1_->setColWidth(perf, besoin);
  }
}

void entrain::appliquertableau(const seance::Tableau& t) {
  Grille& g = *g1_;
  g.setReDraw(false);
  if (g.MaxCols() > 4) {
    // Only the test columns go: of 8 columns, 3 to 6 are deleted and the two totals slide back to
    // 3 and 4.
    g.DeleteCols(3, g.MaxCols() - 4);
    g.setMaxCols(4);
  }
  // Four columns are fixed and each test takes two, so a table of 10 columns gives 3 tests. A
  // narrower table gives none.
  const int n = std::max(0, (t.colonnes() - 4) / 2);
  for (int k = 0; k < n; ++k) insertest();
  g.setMaxRows(t.lignes());
  g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
  // Headings in row 0 are copied along with the rows, but the copy stops before the two totals,
  // which calcul fills in afterwards.
  CellulesGrille cellules(g);
  for (int r = 0; r <= t.lignes(); ++r)
    for (int c = 1; c <= 2 * n + 2; ++c) cellules.fixer(c, r, t.texte(c, r));
  // A blank heading, not the column's letter.
  if (g.GetText(2, 0).trimmed().isEmpty()) g.SetText(2, 0, QStringLiteral(" "));
  for (int r = 1; r <= g.MaxRows(); ++r) g.setRowHeight(r, 300);
  calcul();
  for (int k = 0; k < 4; ++k) masquer(k);
  g.SetText(1, 0, rs::entetenoms(g.MaxRows() - 1));
  g.SetActiveCell(1, 1);
  couleurspresence();
  g.setReDraw(true);
  entetesentieres();
  centra();
  surbil(0);
  // Loading is not a change by the user. The mark is cleared last, after the sizing above, because
  // a width or height signal sets it.
  marquergrille(false);
  label3_->setVisible(vueseance_ && n == 0);
}
