// Page 6 and the merge and note switches: sorting on up to four columns,
// merging a range, merging equal data, the note of a cell.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>

#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "gridservices/config2.h"
#include "gridservices/config2_outils.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"

namespace {

// The clicked signal of a check box carries no modifiers, so they are taken from the keyboard at
// the time of the call.
int16_t etattris() { return int16_t(clavier::etat(QGuiApplication::keyboardModifiers())); }

}  // namespace

// Builds page 6. It creates chkcol_[1] but only connects chkcol_[0] and chkcol_[2], which must
// therefore exist before the call.
QWidget* config2::construirepage6() {
  auto* page = new QWidget;
  auto* plan = new QGridLayout(page);
  auto* cadre = new QGroupBox(QStringLiteral("Tri sur plusieurs colonnes "));
  auto* gt = new QGridLayout(cadre);
  const char* niveaux[] = {"1)  Trier par", "2)  Puis par", "3)  Puis par", "4)  Puis par"};
  const char* bulles[] = {"Tri de 1er niveau ", "Tri de second niveau ", "Tri de 3ème niveau ", ""};
  // These two hidden labels are never laid out: they keep the ascending and descending pictures
  // that the sort buttons borrow. They must be made before the loop below, which takes the first
  // picture.
  for (int i = 0; i < 2; ++i) {
    trid_[size_t(i)] = new QLabel(page);
    trid_[size_t(i)]->setObjectName(QStringLiteral("trid%1").arg(i));
    trid_[size_t(i)]->setPixmap(imagesconfig2::sens(i == 1));
    trid_[size_t(i)]->setProperty("tag", QString::number(i + 1));
    trid_[size_t(i)]->hide();
  }
  for (int k = 0; k < 4; ++k) {
    auto* l = new QLabel(QString::fromUtf8(niveaux[k]));
    l->setObjectName(QStringLiteral("lbn%1").arg(k));
    if (*bulles[k]) l->setToolTip(QString::fromUtf8(bulles[k]));
    cbt_[size_t(k)] = new QComboBox;
    cbt_[size_t(k)]->setObjectName(QStringLiteral("cbt%1").arg(k));
    cbt_[size_t(k)]->setMinimumWidth(220);
    chtt_[size_t(k)] = imagesconfig2::bouton(QStringLiteral("chtt%1").arg(k), QStringLiteral("Cliquez pour modifier le sens du tri "),
                                             trid_[0]->pixmap());
    // The tag holds the sort order, 1 ascending or 2 descending, and must change along with the
    // picture. tris reads the tag, not the picture.
    chtt_[size_t(k)]->setProperty("tag", QStringLiteral("1"));
    gt->addWidget(l, k, 0);
    gt->addWidget(cbt_[size_t(k)], k, 1);
    gt->addWidget(chtt_[size_t(k)], k, 2);
    connect(new GardeListe(cbt_[size_t(k)]), &GardeListe::choix, this, [this] { agir("\"cbt_Click\" de config2.", [this] { tris(); }); });
    connect(chtt_[size_t(k)], &BoutonImage::relache, this,
            [this, k] { agir("\"chtt_MouseUp\" de config2.", [this, k] { chtt_MouseUp(k); }); });
  }
  plan->addWidget(cadre, 0, 0, 1, 2);
  chkcol_[1] = new QCheckBox(QStringLiteral("Tris sur les en-têtes de colonnes"));
  chkcol_[1]->setObjectName(QStringLiteral("chkcol1"));
  plan->addWidget(chkcol_[1], 1, 0);
  bt_[5] = imagesconfig2::bouton(QStringLiteral("bt5"), QString(), imagesconfig2::outil(5));
  plan->addWidget(bt_[5], 1, 1, Qt::AlignRight);
  plan->setRowStretch(2, 1);
  for (int i : {1, 2})
    connect(chkcol_[size_t(i)], &QCheckBox::clicked, this,
            [this, i] { agir("\"chkcol_MouseUp\" de config2.", [this, i] { chkcol_MouseUp(i, etattris()); }); });
  connect(chkcol_[0], &QCheckBox::clicked, this,
          [this] { agir("\"chkcol_MouseUp\" de config2.", [this] { fusion_MouseUp(etattris()); }); });
  return page;
}

void config2::remplirtris() {
  Grille& g = *grille_;
  for (QComboBox* c : cbt_) c->clear();
  for (int c = 1; c <= g.MaxCols(); ++c) {
    // ColHidden answers for the current column, so that column has to be set first. The loop thus
    // moves the grid's current column.
    g.setCol(c);
    if (g.ColHidden()) continue;
    const QString t = QStringLiteral("Colonne %1  (%2)").arg(c).arg(g.GetText(c, -1000));
    // The column number travels as item data because hidden columns shift the positions: with
    // column 2 hidden, the second entry stands for column 3.
    for (QComboBox* l : cbt_) l->addItem(t, c);
  }
  // Adding the first item to an empty list selects it, so the choice is removed again; otherwise
  // every level would start with a sort column.
  for (QComboBox* c : cbt_) c->setCurrentIndex(-1);
}

// Sorts at once from the four lists. A level without a choice gives key 0 but still adds its
// order, which keeps both vectors at four entries. Column 3 ascending, then column 5 descending,
// gives keys 3, 5, 0, 0 and orders 1, 2, 1, 1 if the last two buttons were not touched.
void config2::tris() {
  QVector<int> cles, ordres;
  for (int k = 0; k < 4; ++k) {
    cles << (cbt_[size_t(k)]->currentIndex() >= 0 ? cbt_[size_t(k)]->currentData().toInt() : 0);
    ordres << chtt_[size_t(k)]->property("tag").toString().toInt();
  }
  grille_->Sort(-1, -1, -1, -1, 0, cles, ordres);
}

// Flips one level between the two orders, picture and tag together, then sorts again with all
// levels.
void config2::chtt_MouseUp(int k) {
  G().dblclic = 0;
  BoutonImage* b = chtt_[size_t(k)];
  const bool montant = b->property("tag").toString() == QLatin1String("1");
  b->setPixmap(trid_[montant ? 1 : 0]->pixmap());
  b->setProperty("tag", montant ? QStringLiteral("2") : QStringLiteral("1"));
  tris();
}

// Merges the current block, or undoes the merge if the current cell already belongs to one.
void config2::fusion_MouseUp(int16_t shift) {
  if (!cible(shift)) return;
  Grille& g = *grille_;
  int lignes = g.Row2() - g.Row() + 1, colonnes = g.Col2() - g.Col() + 1;
  if (!g.BlockMode()) lignes = colonnes = 1;
  // A last row that reads -1 makes the count fall below 1: from row 1 it is -1 - 1 + 1 = -1, which
  // becomes 999. Columns follow the same rule.
  if (lignes < 1) lignes += 1000;
  if (colonnes < 1) colonnes += 1000;
  int ac = 0, ar = 0, nc = 0, nr = 0;
  const bool fusionnee = g.GetCellSpan(g.Col(), g.Row(), ac, ar, nc, nr);
  // A single cell is refused only when it is not merged, so one cell is enough to undo a merge.
  if (!fusionnee && lignes == 1 && colonnes == 1) {
    ui::msgbox(QStringLiteral("Sélectionnez une plage de cellules svp"), ui::style::Critique | ui::style::OK,
               QStringLiteral("Fusionner des cellules"));
    return;
  }
  if (!fusionnee) {
    g.AddCellSpan(g.Col(), g.Row(), colonnes, lignes);
    g.setTypeHAlign(alignement::centre);
  } else {
    // Removal uses the position filled in by GetCellSpan, not the current cell, which may lie
    // elsewhere in the merged range. The centred alignment stays.
    g.RemoveCellSpan(ac, ar);
  }
  grilles::marquerModifiee();
}

void config2::note_MouseUp(int16_t shift) {
  if (!cible(shift)) return;
  premierplan(this, -2);
  const QString note = ui::inputbox(QStringLiteral("Note"), QStringLiteral("Attacher une note à une cellule"), grille_->CellNote());
  // The grid is tested again because it may have gone while the input box was open. The closing
  // premierplan call is made in either case.
  if (grille_) {
    grille_->setCellNote(note);
    grille_->setTextTip(2);
  }
  premierplan(this, -1);
  grilles::marquerModifiee();
}
