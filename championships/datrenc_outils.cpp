// The match dates window's toolbar: the original list, copy and paste, copy
// down, hiding a column, the filter, printing, the grid configuration, help.
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>

#include "championships/datrenc.h"
#include "core/attente.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "platform/grille/grille.h"

void datrenc::commande(int bouton) {
  // Only the refill makes sense on an empty grid; the other commands need an active row.
  if (bouton != 1 && g1_->MaxRows() < 1) return;
  // The toolbar takes no focus: what the open editor holds goes in before the grid is read.
  if (bouton != 13 && !g1_->validerEdition()) return;
  g1_->setCol(g1_->ActiveCol());
  g1_->setRow(g1_->ActiveRow());
  souspiege(QStringLiteral("\"bar_ButtonClick\" de datrenc"), [&] {
    switch (bouton) {
      case 1:
        g1_->hide();
        // Row -1 addresses whole columns. Block mode shows columns 1 to 10 in one go, then column
        // 11 is hidden again because it holds the row keys.
        inscr(0);  // first: columns are shown and hidden through the rows
        g1_->setRow(-1);
        g1_->setCol(1);
        g1_->setCol2(10);
        g1_->setBlockMode(true);
        g1_->setColHidden(false);
        g1_->setBlockMode(false);
        g1_->setCol(11);
        g1_->setColHidden(true);
        g1_->show();
        break;
      case 3: g1_->ClipboardCopy(); break;
      case 4: g1_->ClipboardPaste(); break;
      case 5: recopier(); break;
      case 7:
        g1_->setCol(g1_->ActiveCol());
        g1_->setRow(-1);
        g1_->setColHidden(true);
        centrer();
        break;
      case 9: imprimer(); break;
      case 11:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 13: afficheraide(125); break;
      case 16: filtre(g1_->GetText(g1_->ActiveCol(), g1_->ActiveRow()), g1_->ActiveCol()); break;
      default: break;
    }
  });
}

// Copies the active cell down to the end of the selected block, in the editable columns only. With
// row 4 active and a block ending at row 9, rows 5 to 9 take the text, except those with an empty
// column 2 or locked.
void datrenc::recopier() {
  const int col = g1_->ActiveCol(), row = g1_->ActiveRow();
  if (!(col == 1 || (col >= 7 && col <= 10)) || !g1_->IsBlockSelected()) return;
  const QString texte = g1_->GetText(col, row);
  const int fin = std::min(g1_->SelBlockRow2(), g1_->MaxRows());
  g1_->setReDraw(false);
  for (int r = row + 1; r <= fin; ++r) {
    if (g1_->GetText(2, r).isEmpty() || !estligne(r)) continue;
    g1_->SetText(col, r, texte);
    // Setting the text from code is followed by the same handler as a typed change, so each row
    // goes through the same treatment.
    g1_Change(col, r);
  }
  g1_->setReDraw(true);
}

// Works in three passes: rows that do not match go along with the blank separators, then titles
// left without matches, then separators are put back around the remaining titles. An empty text
// keeps the rows whose cell holds something, and no count is shown.
void datrenc::filtre(QString texte, int col) {
  // 0 means no second column; the check box only pairs columns 3 and 6.
  const int autre = chk_->isChecked() ? (col == 3 ? 6 : col == 6 ? 3 : 0) : 0;
  texte = enleverblancs(texte).toUpper();
  auto cellule = [this](int c, int r) { return enleverblancs(g1_->GetText(c, r)).toUpper(); };
  auto supprimer = [this](int r) {
    g1_->DeleteRows(r, 1);
    g1_->setMaxRows(g1_->MaxRows() - 1);
  };
  auto verrouillee = [this](int r) {
    g1_->setCol(1);
    g1_->setRow(r);
    return g1_->Lock();
  };
  g1_->setReDraw(false);
  int trouves = 0;
  for (int r = 1; r <= g1_->MaxRows();) {
    bool garder;
    if (verrouillee(r)) {
      // A locked row with text in column 1 is a day's title; a locked row without it is a
      // separator.
      garder = !g1_->GetText(1, r).isEmpty();
    } else if (!texte.isEmpty()) {
      garder = cellule(col, r) == texte || (autre && cellule(autre, r) == texte);
      if (garder) ++trouves;
    } else {
      garder = !cellule(col, r).isEmpty();
    }
    // After a deletion the next row has moved up into r, so r advances only when the row is kept.
    if (garder) ++r;
    else supprimer(r);
  }
  g1_->setCol(col);
  // Days left without a match lose their title.
  for (int r = 1; r <= g1_->MaxRows();) {
    const bool titre = verrouillee(r);
    // With the separators gone, a title directly followed by another locked row, or standing last,
    // has no match under it.
    if (titre && (r == g1_->MaxRows() || verrouillee(r + 1))) supprimer(r);
    else ++r;
  }
  auto inserer = [this](int r) {
    // The grid grows before the insertion, so that the last row has somewhere to move.
    g1_->setMaxRows(g1_->MaxRows() + 1);
    g1_->InsertRows(r, 1);
    separateur(r);
  };
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    if (!verrouillee(r)) continue;
    // Inserting above pushes the title down one row, hence r++. A title at row 4 moves to 5, its
    // separators stand at 4 and 6, and the scan resumes at 7 without looking at the inserted rows.
    if (r > 1) inserer(r++);
    inserer(r + 1);
    ++r;
  }
  if (g1_->MaxRows() > 0) inserer(g1_->MaxRows() + 1);
  if (!texte.isEmpty() && trouves > 0) lb_->setText(QString::number(trouves) + QStringLiteral(" Occurrences trouvées"));
  g1_->setReDraw(true);
  centrer();
}

// Only cells tagged "L" carry a title span; the old span is removed before the new width is set.
void datrenc::retitrer(int colonnes) {
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    g1_->setCol(1);
    g1_->setRow(r);
    if (g1_->CellTag() != QLatin1String("L")) continue;
    g1_->RemoveCellSpan(1, r);
    g1_->AddCellSpan(1, r, colonnes, 1);
  }
}

void datrenc::imprimer() {
  Globales& g = G();
  // Titles span all ten columns during printing and return to the window's own span afterwards.
  retitrer(10);
  const TextesImpression t{.titre = QStringLiteral("Dates des rencontres"), .champ = formatnompropre(g.nomchamp, 0)};
  imprimergrille(g1_, t, [](QWidget* imprit) {
    if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) m->setText(QStringLiteral("300"));
    if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margB"))) m->setText(QStringLiteral("100"));
    if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) o->setChecked(true);
  });
  retitrer(spantitre());
}
