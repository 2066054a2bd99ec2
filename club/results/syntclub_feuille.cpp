// The results sheet g1: the pass that lays out titles, matches, ranks and
// scorers, its styles and frames, the request for the ranks, and the results
// toolbar.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "club/results/syntclub.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/piege.h"
#include "gridservices/grilles.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "standings/outilsfenetres.h"

namespace sc = syntheseclub;

namespace {

// Fewest rows the sheet has while a pass writes to it; affich cuts it down to the rows used once
// the pass is complete.
constexpr int lignesdepart = 200;
// Widths in twips for columns 1 to 11: home team in 3, goals in 4 and 5, away team in 6, rank in
// 8, scorers in 10. Columns 7 and 9 are the narrow gaps that masquerblocs hides with the block on
// their right.
constexpr std::array<int, 11> largeursfeuille{240, 195, 2600, 450, 450, 2595, 135, 1000, 135, 3400, 285};
constexpr uint32_t jaunepale = 0x80FFFF;  // RGB(255, 255, 128)
constexpr uint32_t cyan = 0xFFFF00;       // RGB(0, 255, 255)

// The low byte is red and the third one blue, the reverse of CSS hexadecimal: 0xFFFF00 gives
// rgb(0, 255, 255).
QString rgbcss(uint32_t c) {
  return QStringLiteral("background: rgb(%1, %2, %3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

}  // namespace

// Sets what outlives the passes: widths, locks, alignments and the headings of row 2. The matches
// start at row 3, and affich clears from there down.
void Syntclub::construirefeuille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  Grille& g = *g1_;
  g.setMaxCols(11);
  g.setMaxRows(3);
  g.setColHeadersShow(false);
  g.setRowHeadersShow(false);
  g.setGridShowHoriz(false);
  g.setGridShowVert(false);
  g.setScrollBars(3);
  g.setAllowCellOverflow(true);
  for (int c = 1; c <= 11; ++c) g.setColWidth(c, largeursfeuille[size_t(c - 1)]);
  g.SetText(2, 2, QStringLiteral("Résultats"));
  g.SetText(8, 2, QStringLiteral("Rang"));
  g.SetText(10, 2, QStringLiteral("Buteurs"));
  g.setRow(-1);
  g.setCol(-1);
  g.setLock(true);
  g.setTypeEditMultiLine(true);
  for (int c : {4, 5, 8}) {
    // The row is still -1 from above, so each alignment applies to a whole column.
    g.setCol(c);
    g.setTypeHAlign(alignement::centre);
  }
  g.setCol(6);
  g.setTypeHAlign(alignement::droite);
  // Centring the headings comes after the column alignments, or the right alignment of column 6
  // would take row 2 as well.
  g.setRow(2);
  g.setCol(2);
  g.setCol2(6);
  g.setRow2(2);
  g.setBlockMode(true);
  g.setTypeHAlign(alignement::centre);
  g.setBlockMode(false);
  g.AddCellSpan(2, 2, 5, 1);
  activersautsdepage(g);
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int etat) {
    if (code == 46 && etat == 0) {
      g1_->ClipboardCut();
      code = 0;
    }
  });
}

// Moves the grid's current cell to the one styled and leaves it there. It sets the font and text
// colour alone, the backgrounds being laid by entete; a column of -1 styles the whole row.
void Syntclub::couleur(int genre, int col, int row) {
  const sc::Style& s = reglages_.styles[size_t(genre)];
  Grille& g = *g1_;
  g.setCol(col);
  g.setRow(row);
  g.setForeColor(s.couleur);
  g.setFontName(s.police);
  g.setFontSize(s.taille);
  g.setFontBold(s.gras);
  g.setFontItalic(s.italique);
  g.setFontUnderline(s.souligne);
}

// Modes 0 and 1 empty the sheet and write it again, while mode 2 writes over what is there. All
// three read the list and compose the sheet anew, then draw frames and backgrounds, which depend
// on the number of rows.
void Syntclub::affich(int mode) {
  Grille& g = *g1_;
  g.setReDraw(false);
  // After a size change the pass works on the sheet as built, then is resized again.
  if (compteurtaille_ > 0 && QFile::exists(fichiertaille())) importergrillefichier(g, fichiertaille());
  // A merged cell is undone from its first cell only, as GetCellSpan also answers for the others
  // it covers. One starting in row 3 is left, and the title loop below tests for it before
  // merging. All borders go too, since a shorter sheet would keep the old frame below its end.
  if (mode < 2) {
    for (int r = 3; r <= g.MaxRows(); ++r) {
      g.setRowHeight(r, 350);
      for (int c = 1; c <= g.MaxCols(); ++c) {
        int ac = 0, ar = 0, nc = 0, nr = 0;
        if (g.GetCellSpan(c, r, ac, ar, nc, nr) && ac == c && ar == r && r >= 4) g.RemoveCellSpan(c, r);
      }
    }
    g.ClearRange(1, 3, g.MaxCols(), std::max(3, g.MaxRows()), true);
    g.SetCellBorder(-1, -1, -1, -1, bordure::gauche + bordure::droite + bordure::haut + bordure::bas, couleurs::noir,
                    bordure::aucune);
  }
  setWindowTitle(QStringLiteral("Résultats des équipes du club"));
  QVector<sc::Demande> lignes = demandes();
  // Both are needed: a pass in mode 1 with "Classements" unticked computes no ranks.
  const bool rangs = mode == 1 && chk_[0]->isChecked();
  reglages_.options = {chk_[0]->isChecked(), chk_[1]->isChecked(), chk_[2]->isChecked(), chk_[3]->isChecked()};
  // The caption names the standings under way, painted before each one however
  // fast it is; a toolbar shows its widgets through their actions: the bar's
  // action follows the computation.
  const auto surbarre = suivisurbarre(pgbar_);
  feuille_ = sc::composer(
      lignes, equipes_, reglages_.options, rangs,
      [this](const sc::Demande& d) {
        setWindowTitle(QStringLiteral("Classement de ") + d.equipe.toUpper() + QStringLiteral(" avec ") + d.championnat);
        // User input is held back so that a click cannot start another pass while this one is
        // under way.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      [this, &surbarre](const EtapeCalcul& e) {
        if (e.phase == EtapeCalcul::debut) pgbaraction_->setVisible(true);
        surbarre(e);
        if (e.phase == EtapeCalcul::fin) pgbaraction_->setVisible(false);
      });
  titres_.clear();
  // The rows must exist before they are written: 50 rows to fill still give 200 here, and
  // setMaxRows below brings them back to 50.
  g.setMaxRows(std::max(lignesdepart, feuille_.lignes));
  for (const sc::Titre& t : feuille_.titres) {
    couleur(0, 3, t.ligne);
    g.SetText(3, t.ligne, t.texte);
    int ac = 0, ar = 0, nc = 0, nr = 0;
    // In mode 2 the titles are still merged from the pass before, so only those not yet merged
    // are.
    if (!g.GetCellSpan(3, t.ligne, ac, ar, nc, nr)) titrefusionne(g, 3, t.ligne, 4);
    titres_.push_back(t.ligne);
    g.setRowHeight(t.ligne, g.MaxTextRowHeight(t.ligne) + 20);
  }
  // Each side is styled by its own flag, so a match between two club teams shows both in style 3.
  // The height is measured last, once texts and fonts are set, and many scorers make the row
  // taller than 350.
  for (const sc::Rencontre& m : feuille_.rencontres) {
    couleur(m.domclub ? 3 : 2, 3, m.ligne);
    g.SetText(3, m.ligne, m.dom);
    couleur(11, 4, m.ligne);
    g.SetText(4, m.ligne, m.butsdom);
    couleur(11, 5, m.ligne);
    g.SetText(5, m.ligne, m.butsext);
    couleur(m.extclub ? 3 : 2, 6, m.ligne);
    g.SetText(6, m.ligne, m.ext);
    couleur(4, 8, m.ligne);
    if (mode < 2) g.SetText(8, m.ligne, m.rang);  // mode 2 keeps the ranks shown
    couleur(5, 10, m.ligne);
    g.SetText(10, m.ligne, m.buteurs);
    g.setRowHeight(m.ligne, std::max(350.0, g.MaxTextRowHeight(m.ligne)));
  }
  // An interrupted pass keeps the spare rows and the columns as they were shown.
  if (!feuille_.interrompue) {
    g.setMaxRows(feuille_.lignes);
    masquerblocs();
  }
  bordureR();
  entete();
  g.setReDraw(true);
  setWindowTitle(QStringLiteral("Résultats des équipes du club"));
  rafraichirsauvegarde();
}

void Syntclub::masquerblocs() {
  Grille& g = *g1_;
  for (int c : {7, 8}) {
    g.setCol(c);
    g.setColHidden(!chk_[0]->isChecked());
  }
  for (int c : {9, 10}) {
    g.setCol(c);
    g.setColHidden(!chk_[1]->isChecked());
  }
}

// Each entry of blocs holds a first column, a last column and a background style. With no row
// under the headings fin is below 3 and the body is skipped, as its range would run backwards.
// Block mode ends before couleur, which works on the current cell.
void Syntclub::entete() {
  Grille& g = *g1_;
  const int fin = feuille_.lignes - 1;
  const std::array<std::array<int, 3>, 3> blocs{{{2, 6, 8}, {8, 8, 9}, {10, 10, 10}}};
  g.setBlockMode(true);
  for (const auto& b : blocs) {
    g.setCol(b[0]);
    g.setCol2(b[1]);
    if (fin >= 3) {
      g.setRow(3);
      g.setRow2(fin);
      g.setBackColor(reglages_.styles[size_t(b[2])].couleur);
    }
    g.setRow(2);
    g.setRow2(2);
    g.setBackColor(reglages_.styles[7].couleur);
  }
  g.setBlockMode(false);
  couleur(1, -1, 2);
}

void Syntclub::bordureR() {
  Grille& g = *g1_;
  const uint32_t c = reglages_.styles[6].couleur;
  // The frame stops one row before feuille_.lignes, and never above row 2, so an empty sheet still
  // has its headings framed.
  const int fin = std::max(2, feuille_.lignes - 1);
  for (const auto& b : std::array<std::array<int, 2>, 3>{{{2, 6}, {8, 8}, {10, 10}}}) {
    g.SetCellBorder(b[0], 2, b[1], fin, bordure::contour, c, bordure::pleine);
    g.SetCellBorder(b[0], 2, b[1], 2, bordure::bas, c, bordure::pleine);
  }
  // Draws the right side of the block of columns 2 to 6 a second time, from the neighbouring
  // column.
  g.SetCellBorder(7, 2, 7, fin, bordure::gauche, c, bordure::pleine);
  // A merged title draws the sides of its first cell: the block's right side goes on it too.
  for (int ligne : titres_) g.SetCellBorder(3, ligne, 3, ligne, bordure::droite, c, bordure::pleine);
}

// The timer runs just while the button is shown, so nothing blinks unseen.
void Syntclub::demanderclassement(bool montrer) {
  actualiser_->setVisible(montrer);  // a toolbar shows its widgets through their actions
  if (montrer) {
    minu_->start();
  } else {
    minu_->stop();
  }
}

// The colour shown is kept in the property "fond". Unset, it reads as 0, so the first tick gives
// yellow and the following ones alternate with cyan.
void Syntclub::clignoter() {
  const uint32_t actuel = plm_[0]->property("fond").toUInt();
  const uint32_t suivant = actuel == jaunepale ? cyan : jaunepale;
  plm_[0]->setProperty("fond", suivant);
  plm_[0]->setStyleSheet(rgbcss(suivant));
}

// The backup of the size changes follows the sheet rebuilt, so the zoom never brings back a stale one.
void Syntclub::rafraichirsauvegarde() {
  if (compteurtaille_ <= 0) return;
  // The sheet must be saved before pol resizes it: affich reloads this file as the sheet at its
  // built size, and a resized copy would be resized twice. With the slider at 50, pol then
  // receives 20.
  if (!exportergrillefichierdire(*g1_, fichiertaille(), QStringLiteral("BRALO-II"))) {
    // The sheet stays as built, at its own size.
    QFile::remove(fichiertaille());
    compteurtaille_ = 0;
    const QSignalBlocker bloque(fr_);
    fr_->setValue(30);
    return;
  }
  pol(fr_->value() - 30);
}

void Syntclub::bar_ButtonClick(int bouton) {
  switch (bouton) {
    case 1:
      // Rebuilding clears the ranks, so the request for them is offered again if "Classements" is
      // ticked.
      affich(0);
      demanderclassement(chk_[0]->isChecked());
      break;
    case 3: {
      const TextesImpression t{.titre = lab_->text(), .champ = QStringLiteral("Résultats de la dernière journée")};
      // The boxes of the print window are found by object name, and a name not found is skipped.
      imprimergrille(g1_, t, [](QWidget* imprit) {
        // The sheet shows neither heads nor grid lines: the print neither.
        for (const char* nom : {"bord", "grille", "teteH", "teteG"})
          if (auto* c = imprit->findChild<QCheckBox*>(QString::fromLatin1(nom))) c->setChecked(false);
        if (auto* c = imprit->findChild<QCheckBox*>(QStringLiteral("lv"))) c->setChecked(true);
      });
      break;
    }
    case 5:
      g1_->setFocus();
      configurergrille(g1_, false);
      break;
    case 7: afficheraide(185); break;
    default: break;
  }
}
