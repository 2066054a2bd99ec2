// The grids' legends, right clicks, head sorts, filters and horizontal sorts.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "core/boutons.h"
#include "core/dates.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/statequipe.h"

namespace {

// The order of the last head sort of grids 1 and 5, for the whole run: 1 ascending, 2 descending.
int16_t sensdutri = 0;

// A day's title read privately: "12 ème journée du Samedi 7 Décembre 2002".
QString titrejourneestatequipe(int jour) {
  // Reading privately leaves journee where it was, so a mouse move or right click can ask for any
  // day. A day without matches gives an empty list, and the title then keeps its ordinal but has
  // no date.
  const std::vector<JournRec> matchs = lecturesprivees::journee(jour, 1);
  const QString date = matchs.empty() ? QString() : matchs.front().datetexte;
  return texteordinal(jour, 0, QStringLiteral(" journée du ")) + formatnompropre(date);
}

bool legendesstatequipe() {
  // An empty setting counts as yes: legends are turned off by an explicit false value.
  const Valeur& v = G().enrpara[4];
  return v.estvide() || v.versbooleen();
}

}  // namespace

void statequipe::g1_MouseMove(int i, double x, double y) {
  if (!legendesstatequipe()) return;
  // Grids 1, 4 and 5 need values from their own cells for the text; the others are described by
  // the column number alone.
  Grille* g = g1_[size_t(i)];
  int c = 0, r = 0;
  g->GetCellFromScreenCoord(c, r, x, y);
  QString texte;
  switch (i) {
    case 1:
      // Column 17 holds the team's wins, draws and losses in rows 3, 7 and 11, where rechvict puts
      // them. Moving that block means changing these three reads too.
      texte = themesequipe::legendegrille(1, c, g->GetText(17, 3), g->GetText(17, 7), g->GetText(17, 11));
      break;
    case 4:
      // The day of the column, read without moving journee.
      if (c >= 2) {
        // presence leaves the head empty for a day left out; toInt then gives 0 and no legend
        // appears.
        const int jour = g->GetText(c, 0).toInt();
        if (jour > 0) texte = titrejourneestatequipe(jour);
      }
      break;
    case 5: texte = themesequipe::legendegrille(5, c, {}, {}, {}, g->GetText(2, 1)); break;
    default: texte = themesequipe::legendegrille(i, c); break;
  }
  // The mouse position is in twips while the label is placed in pixels, at 15 twips each: x = 1500
  // becomes 100.
  infobulle(leg_[size_t(i)], texte, x / 15.0, g);
  leg_[size_t(i)]->setVisible(!texte.isEmpty());
}

void statequipe::g1_RightClick(int i, int col, int row) {
  Grille* g = g1_[size_t(i)];
  if (i == 0) {
    modifierentete(*g, col, row);
  } else if (i == 3 && col == 2) {
    // Row 0 is the head and carries no day number.
    if (row < 1) return;
    g->SetActiveCell(col, row);
    if (g->GetText(col, row).isEmpty()) return;
    ui::msgbox(titrejourneestatequipe(g->GetText(1, row).toInt()), ui::style::OK, QStringLiteral("Date de la journée"));
  } else if (i == 5) {
    // Row 1 holds the totals, which belong to no single player, so the details begin at row 2.
    if (col < 6 || row < 2) {
      ui::msgbox(QStringLiteral("Uniquement dans les colonnes 6 (Blessures) ou 7 (Cartons rouges)"),
                 ui::style::Critique, QStringLiteral("BRALO-II"));
      return;
    }
    g->SetActiveCell(col, row);
    tpj3(col, row);
  }
}

void statequipe::g1_TeteClic(int i, int col, bool& annuler) {
  if (i != 1 && i != 5) return;
  // Set before the tests below, so the grid's own response to the head click is cancelled even
  // when nothing gets sorted here.
  annuler = true;
  // The direction flips at each click, whatever the column, and is shared by both grids: 0 gives
  // 1, then 2, then 1 again. Sorting grid 1 ascending therefore makes the next click on grid 5
  // descending.
  sensdutri = sensdutri == 2 ? 1 : 2;
  Grille* g = g1_[size_t(i)];
  if (g->MaxRows() < 1) return;
  if (i == 1) {
    // The team block and the players without a match stay where they are.
    if (col > 14) return;
    // Stopping at column 14 also keeps the team totals in column 17 where the share formulas look
    // for them.
    g->Sort(1, 1, 14, g->MaxRows(), 0, col, sensdutri);
  } else {
    // The totals row stays first.
    if (g->MaxRows() < 3) return;
    g->Sort(1, 2, g->MaxCols(), g->MaxRows(), 0, col, sensdutri);
  }
}

void statequipe::trig_Click(int k) {
  Grille* g = g1_[size_t(themecourant_)];
  // With fewer than three columns there is at most one beside the names, so there is nothing to
  // reorder.
  if (g->MaxRows() < 1 || g->MaxCols() < 3) return;
  int c1 = 2, c2 = g->MaxCols();
  if (g->IsBlockSelected()) {
    // Both ends are clamped so that the name column stays out of the sort, even when the selected
    // block covers it.
    c1 = std::max(2, g->SelBlockCol());
    c2 = std::min(g->MaxCols(), g->SelBlockCol2());
  }
  const int r = std::max(1, g->ActiveRow());
  g->setReDraw(false);
  // A selection sort by swaps of whole columns, their heads with them.
  const auto avant = [&](int a, int b) {
    // Cells compare as numbers when both can be read as such, with a decimal comma accepted, and
    // otherwise as text without regard to case. So "9" comes before "10" in ascending order, but
    // "9" against "x" is a text comparison.
    const QString x = g->GetText(a, r), y = g->GetText(b, r);
    bool nx = false, ny = false;
    const double vx = QString(x).replace(',', '.').toDouble(&nx), vy = QString(y).replace(',', '.').toDouble(&ny);
    const int cmp = nx && ny ? (vx < vy ? -1 : vx > vy ? 1 : 0) : x.compare(y, Qt::CaseInsensitive);
    return k == 0 ? cmp < 0 : cmp > 0;
  };
  for (int a = c1; a < c2; ++a) {
    int m = a;
    for (int b = a + 1; b <= c2; ++b)
      if (avant(b, m)) m = b;
    if (m == a) continue;
    // With 5, 2, 9 in the active row and k = 0, the first pass swaps 5 and 2 and the second finds
    // nothing to move. The swap starts at row 1, so the heads follow by hand; in the attendance
    // grid the day is read from the head, and a head left behind would attach the letters to
    // another day.
    g->SwapRange(a, 1, a, g->MaxRows(), m, 1);
    const QString ta = g->GetText(a, 0), tm = g->GetText(m, 0);
    g->SetText(a, 0, tm);
    g->SetText(m, 0, ta);
  }
  g->setReDraw(true);
}

void statequipe::chkabs_Click(int k) {
  Grille* g = g1_[4];
  g->setReDraw(false);
  effahide();
  if (chkabs_[size_t(k)]->isChecked()) {
    // The two filters exclude each other. The loop sets each row's state both ways, shown or
    // hidden, so nothing of the other filter remains.
    chkabs_[size_t(1 - k)]->setChecked(false);
    for (int r = 1; r <= g->MaxRows(); ++r) {
      bool actif = false;
      for (int c = 2; c <= g->MaxCols() && !actif; ++c) {
        const QString t = g->GetText(c, r);
        // One letter other than "x" makes the player active: "x", "", "T" is active, while "x",
        // "x" is not. Box 0 keeps the active players, box 1 the rest.
        actif = !t.isEmpty() && t != QLatin1String("x");
      }
      g->setRow(r);
      g->setRowHidden(k == 0 ? !actif : actif);
    }
  }
  g->setReDraw(true);
  ajusterlignes(*g, int(entwips(cad_[4]->height())), int(entwips(bas_[3]->height())) + 400, 0);
}

void statequipe::chkv_Click() {
  Grille* g = g1_[3];
  g->setReDraw(false);
  if (chkv_->isChecked()) {
    g->setAutoSize(false);
    int cachees = 0;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      g->setRow(r);
      // Column 8 is the shirt number written by total; a day without one is hidden.
      const bool cacher = themesequipe::valeur(g->GetText(8, r)) <= 0;
      g->setRowHidden(cacher);
      if (cacher) ++cachees;
    }
    lbb_->setText(QString::number(g->MaxRows() - cachees));
  } else {
    int jours = 0;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      g->setRow(r);
      g->setRowHidden(false);
      // Rows with no day number in column 1 are shown again but not counted.
      if (themesequipe::valeur(g->GetText(1, r)) > 0) ++jours;
    }
    lbb_->setText(QString::number(jours));
    g->setAutoSize(true);
  }
  g->setReDraw(true);
}

bool statequipe::eventFilter(QObject* o, QEvent* e) {
  // The cast is made only after the event type is checked, so souris stays null for other events
  // and doubles as the test for a mouse event.
  const auto* souris = e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress ||
                               e->type() == QEvent::MouseMove
                           ? static_cast<QMouseEvent*>(e)
                           : nullptr;
  const bool majctrl =
      souris && (souris->modifiers() & Qt::ShiftModifier) && (souris->modifiers() & Qt::ControlModifier);
  // cb2_ is tested first because the filter may receive events before the list exists.
  if (cb2_ && o == cb2_->viewport() && souris) {
    if (e->type() == QEvent::MouseButtonPress) chargericone(2, cb2_, QStringLiteral("H_Arrow2.cur"));
    if (e->type() == QEvent::MouseButtonRelease && !majctrl) {
      chargericone(2, cb2_, QStringLiteral("H_Arrow.cur"));
      QListWidgetItem* it = cb2_->itemAt(souris->position().toPoint());
      // A release below the last entry leaves the current item unchanged, and the choice still
      // runs on it.
      if (it) cb2_->setCurrentItem(it);
      souspiege(QStringLiteral("\"cb2_MouseUp\" de \"Statequipe\""), [this] { cb2_choix(); });
      return true;
    }
  }
  if (o == cb2_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      souspiege(QStringLiteral("\"cb2_KeyPress\" de \"Statequipe\""), [this] { cb2_choix(); });
      return true;
    }
  }
  if (o == impriml_ && e->type() == QEvent::MouseButtonPress) deplacerfenetre(impri_, impriml_);
  for (int i = 0; i < 6; ++i) {
    if (o != cad_[size_t(i)] || !souris) continue;
    if (e->type() == QEvent::MouseMove) {
      // A move reaching the panel itself has left the grid's cells, so the legend no longer
      // describes anything.
      leg_[size_t(i)]->clear();
      leg_[size_t(i)]->hide();
    }
    if (e->type() == QEvent::MouseButtonRelease && !majctrl && impri_->isVisible()) {
      // Qt's setChecked does not emit clicked, so the handler is called directly.
      chkl_->setChecked(false);
      chkl_Click();
    }
  }
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}
