// The layout of the grid and how the user edits it: frozen and visible rows
// and columns, sizes, the switches of page 4, the Enter key.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/boutonimage.h"
#include "core/globales.h"
#include "gridservices/config2.h"
#include "gridservices/config2_outils.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"

namespace {

QCheckBox* casedisposition(const QString& nom, const QString& texte, const QString& bulle = QString()) {
  auto* c = new QCheckBox(texte);
  c->setObjectName(nom);
  if (!bulle.isEmpty()) c->setToolTip(bulle);
  return c;
}

// A size as typed, with the user's decimal separator (or a point); none when it is not a number.
std::optional<double> tailledisposition(const QLocale& l, const QString& texte) {
  bool ok = false;
  // The locale goes first, then the plain form with a point: with a French locale "12,5" gives
  // 12.5 at once, while "12.5" fails here and is read by the next line. Blanks around the number
  // are dropped. Empty text fails both times and gives no value. A negative number passes, so the
  // callers raise it to 0.
  double v = l.toDouble(texte.trimmed(), &ok);
  if (!ok) v = texte.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

}  // namespace

// Builds page 4 and wires its controls, handing back a page without a parent, which the caller
// must place. The switches report through clicked, which Qt sends for a user's click but not for
// setChecked, so ticking a box from code to show the state of the grid does not write back to it.
// The colour widgets opcl_[4] and opc_[4] are only placed here and must exist before the call.
QWidget* config2::construirepage4() {
  auto* page = new QWidget;
  auto* plan = new QGridLayout(page);

  auto* entree = new QGroupBox(QStringLiteral("Touche \"Entrée\""));
  auto* ge = new QVBoxLayout(entree);
  const char* operations[] = {"Même cellule", "cellule inférieure", "Cellule suivante"};
  for (int i = 0; i < 3; ++i) {
    ope_[size_t(i)] = new QRadioButton(QString::fromUtf8(operations[i]));
    ope_[size_t(i)]->setObjectName(QStringLiteral("ope%1").arg(i));
    ge->addWidget(ope_[size_t(i)]);
    connect(ope_[size_t(i)], &QRadioButton::clicked, this,
            [this, i] { agir("\"ope_MouseUp\" de config2.", [this, i] { ope_MouseUp(i); }); });
  }
  plan->addWidget(entree, 0, 0);

  auto* divers = new QGroupBox(QStringLiteral("Divers"));
  auto* gd = new QVBoxLayout(divers);
  auto_ = casedisposition(QStringLiteral("auto"), QStringLiteral("Dimensions automatiques"), QStringLiteral("(voir aide)  "));
  depass_ = casedisposition(QStringLiteral("depass"), QStringLiteral("Texte sur plusieurs colonnes"));
  verrou_ = casedisposition(QStringLiteral("verrou"), QStringLiteral("Cellules verrouillées"));
  chkcol_[4] = casedisposition(QStringLiteral("chkcol4"), QStringLiteral("Autoriser le \"Glisser-déposer\""));
  chkcol_[5] = casedisposition(QStringLiteral("chkcol5"), QStringLiteral("Navigation avec la touche \"TAB\""));
  chkcol_[6] = casedisposition(QStringLiteral("chkcol6"), QStringLiteral("Autoriser le dimensionnement"),
                               QStringLiteral("Autoriser le redimensionnement des colonnes et des lignes"));
  chkcol_[3] = casedisposition(QStringLiteral("chkcol3"), QStringLiteral("Insérer une note (cellule active)"),
                               QStringLiteral("Insérer une note pour la cellule sélectionnée "));
  chkret_ = casedisposition(QStringLiteral("chkret"), QStringLiteral("Sélection toujours visible"));
  for (QCheckBox* c : {auto_, depass_, verrou_, chkcol_[4], chkcol_[5], chkcol_[6], chkcol_[3], chkret_}) gd->addWidget(c);
  // The position in this list is the number that divers_MouseUp receives: 0 automatic size, 1 text
  // overflow, 2 lock. The two orders must change together.
  const std::array<QCheckBox*, 3> cases{auto_, depass_, verrou_};
  for (int i = 0; i < 3; ++i)
    connect(cases[size_t(i)], &QCheckBox::clicked, this,
            [this, i] { agir("\"divers_MouseUp\" de config2.", [this, i] { divers_MouseUp(i); }); });
  for (int i : {4, 5, 6})
    connect(chkcol_[size_t(i)], &QCheckBox::clicked, this, [this, i] {
      // clicked carries no key state, so the modifiers are read from the keyboard when the click
      // is handled. The image buttons below get them from their own signal instead.
      agir("\"chkcol_MouseUp\" de config2.",
           [this, i] { chkcol_MouseUp(i, int16_t(clavier::etat(QGuiApplication::keyboardModifiers()))); });
    });
  plan->addWidget(divers, 0, 1, 2, 1);

  auto* dimensions = new QGroupBox(QStringLiteral("Dimensions des cellules"));
  auto* gdim = new QGridLayout(dimensions);
  txl_ = new QLineEdit;
  txl_->setObjectName(QStringLiteral("txl"));
  txh_ = new QLineEdit;
  txh_->setObjectName(QStringLiteral("txh"));
  for (QLineEdit* e : {txl_, txh_}) {
    e->setToolTip(QStringLiteral("Modifiez si besoin "));
    e->setMaximumWidth(70);
  }
  gdim->addWidget(new QLabel(QStringLiteral("L")), 0, 0);
  gdim->addWidget(txl_, 0, 1);
  gdim->addWidget(new QLabel(QStringLiteral("H")), 1, 0);
  gdim->addWidget(txh_, 1, 1);
  const char* bulles[] = {"Augmenter la hauteur du tableau ",   "Augmenter la largeur du tableau",
                          "Diminuer la hauteur du tableau",     "Diminuer la largeur du tableau",
                          "Augmenter la hauteur des cellules ", "Diminuer la hauteur des cellules ",
                          "Diminuer la largeur des cellules ",  "Augmenter la largeur des cellules "};
  // One arrow direction per button, in the order of the hover texts: buttons 0 to 3 act on the
  // whole grid, 4 to 7 on the cells. Button 6, "Diminuer la largeur", has direction 3 and so
  // points left; button 7 has 1 and points right. fl_MouseUp relies on the same numbering.
  const int directions[] = {0, 1, 2, 3, 0, 2, 3, 1};
  auto* tableau = new QHBoxLayout;
  auto* cellules = new QHBoxLayout;
  for (int i = 0; i < 8; ++i) {
    fl_[size_t(i)] = imagesconfig2::bouton(QStringLiteral("fl%1").arg(i), QString::fromUtf8(bulles[i]),
                                           imagesconfig2::fleche(directions[i]));
    (i < 4 ? tableau : cellules)->addWidget(fl_[size_t(i)]);
    connect(fl_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers m) {
      agir("\"fl_MouseUp\" de config2.", [this, i, m] { fl_MouseUp(i, int16_t(clavier::etat(m))); });
    });
  }
  gdim->addWidget(new QLabel(QStringLiteral("Tableau")), 2, 0);
  gdim->addLayout(tableau, 2, 1);
  gdim->addWidget(new QLabel(QStringLiteral("Cellules")), 3, 0);
  gdim->addLayout(cellules, 3, 1);
  auto* ajuster = new QHBoxLayout;
  // Only these two btgr_ buttons sit in the dimensions box. Their signals are connected further
  // down, with those of the command row.
  for (int i : {4, 5}) {
    btgr_[size_t(i)] = imagesconfig2::bouton(
        QStringLiteral("btgr%1").arg(i),
        i == 4 ? QStringLiteral("Ajuster la largeur des colonnes ") : QStringLiteral("Ajuster la hauteur des lignes "),
        imagesconfig2::commande(i));
    ajuster->addWidget(btgr_[size_t(i)]);
  }
  ajuster->addStretch();
  gdim->addLayout(ajuster, 4, 0, 1, 2);
  plan->addWidget(dimensions, 1, 0);

  // Row and column commands, the clipboard, the selection colour.
  auto* commandes = new QHBoxLayout;
  // Each button carries its own number because the row skips 4 and 5, already made above. The
  // number picks the slot in btgr_, the object name and the picture.
  const std::pair<int, const char*> boutons[] = {{3, "Masquer la colonne active "},  {6, "Insérer une ligne "},
                                                 {7, "Supprimer une ligne "},        {8, "Insérer une colonne "},
                                                 {9, "Supprimer une colonne "},      {10, "Copier la zone sélectionnée "},
                                                 {11, "Coller la zone copiée"}};
  for (const auto& [i, bulle] : boutons) {
    btgr_[size_t(i)] =
        imagesconfig2::bouton(QStringLiteral("btgr%1").arg(i), QString::fromUtf8(bulle), imagesconfig2::commande(i));
    commandes->addWidget(btgr_[size_t(i)]);
  }
  commandes->addStretch();
  commandes->addWidget(opcl_[4]);
  commandes->addWidget(opc_[4]);
  plan->addLayout(commandes, 2, 0, 1, 2);
  // Runs over 3 to 11 once both groups exist: 4 and 5 from the dimensions box, the others from the
  // command row. Moved higher, it would connect buttons not yet created.
  for (int i = 3; i < 12; ++i)
    connect(btgr_[size_t(i)], &BoutonImage::appuye, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers m) {
      agir("\"btgr_MouseDown\" de config2.", [this, i, m] { btgr_MouseDown(i, int16_t(clavier::etat(m))); });
    });
  // The note switch shares the error label of the other chkcol_ boxes but has its own handler,
  // since it opens an input box rather than setting a grid option.
  connect(chkcol_[3], &QCheckBox::clicked, this, [this] {
    agir("\"chkcol_MouseUp\" de config2.",
         [this] { note_MouseUp(int16_t(clavier::etat(QGuiApplication::keyboardModifiers()))); });
  });
  plan->setRowStretch(3, 1);
  return page;
}

// Carries a scroll bar's value to its label and to the grid: 0 frozen rows, 1 frozen columns, 2
// visible rows, 3 visible columns. Nothing happens while grillelue_ is false, so bars set during
// that time neither alter the grid nor mark it as modified.
void config2::figees_Change(int i) {
  if (!grillelue_) return;
  const std::array<QScrollBar*, 4> barres{lignf_, colf_, lvisi_, cvisi_};
  const std::array<QLabel*, 4> chiffres{nbl_, nbc_, lvis_, cvis_};
  chiffres[size_t(i)]->setText(QString::number(barres[size_t(i)]->value()));
  const int v = chiffres[size_t(i)]->text().toInt();
  Grille& g = *grille_;
  switch (i) {
    case 0:
      grilles::marquerModifiee();
      g.setRowsFrozen(v);
      break;
    case 1:
      grilles::marquerModifiee();
      g.setColsFrozen(v);
      g.SetActiveCell(g.Col(), g.Row());
      break;
    case 2:
      g.setVisibleRows(v);
      grilles::marquerModifiee();
      break;
    default:
      g.setVisibleCols(v);
      grilles::marquerModifiee();
      break;
  }
}

// Applies the typed width from the active column to the last column of the block, or to the active
// column alone. With column 3 active and a block ending at 5, columns 3, 4 and 5 change. Text that
// is not a number, or an active column below 1, changes nothing. When whole rows are chosen the
// last column reads -1, so the loop does not run.
void config2::txl_LostFocus() {
  Grille& g = *grille_;
  const auto l = tailledisposition(locale(), txl_->text());
  const int c = g.ActiveCol();
  if (!l || c < 1) return;
  const int fin = g.IsBlockSelected() ? g.SelBlockCol2() : c;
  for (int k = c; k <= fin; ++k) g.setColWidth(k, std::max(0.0, *l));
}

void config2::txh_LostFocus() {
  Grille& g = *grille_;
  const auto h = tailledisposition(locale(), txh_->text());
  const int r = g.ActiveRow();
  const bool bloc = g.IsBlockSelected();
  if (!h || (r < 1 && !bloc)) return;
  // A last row of -1 means that whole columns are chosen. Looping up to -1 would do nothing, so a
  // single call on row -1 sets the height instead.
  if (bloc && g.SelBlockRow2() == -1) {
    g.setRowHeight(-1, std::max(0.0, *h));
    return;
  }
  const int fin = bloc ? g.SelBlockRow2() : r;
  for (int k = r; k <= fin; ++k) g.setRowHeight(k, std::max(0.0, *h));
}

// Grows or shrinks the grid (0 to 3) or the chosen cells (4 to 7) by one step: 100 when shift is
// exactly 2, otherwise 20. Every size is held at 0 or more: a column 15 wide, reduced by 20, ends
// at 0 and not at -5.
void config2::fl_MouseUp(int i, int16_t shift) {
  G().dblclic = 0;
  grilles::marquerModifiee();
  Grille& g = *grille_;
  const double pas = shift == 2 ? 100 : 20;
  // With automatic size on, the outer dimensions cannot be changed by hand, so buttons 0 to 3 stop
  // at the message. The cell buttons 4 to 7 go on.
  if (i < 4 && g.AutoSize()) {
    ui::msgbox(QStringLiteral("Vous ne pouvez pas modifier les dimensions d'un tableau lorsque la case \"Dimensions "
                              "automatiques\" est cochée."),
               ui::style::Critique | ui::style::OK, QStringLiteral("Dimensions du tableau"));
    return;
  }
  // Buttons 0, 1, 4 and 7 enlarge, the others reduce. This lets each pair below share one line of
  // code.
  const double signe = (i == 0 || i == 1 || i == 4 || i == 7) ? 1 : -1;
  switch (i) {
    case 0:
    case 2: g.setHeight(std::max(0.0, g.Height() + signe * pas)); break;
    case 1:
    case 3: g.setWidth(std::max(0.0, g.Width() + signe * pas)); break;
    case 6:
    case 7: {
      const int c = g.ActiveCol();
      // Whole rows chosen (their last column reads -1): no width changes, as in the box.
      if (c < 1 || (g.IsBlockSelected() && g.SelBlockCol2() == -1)) return;
      // The maximum keeps the active column in the range even if the block ends before it: active
      // column 5 with a block ending at 3 changes column 5 alone. Each column moves from its own
      // width, so differences between columns remain unless the floor of 0 is reached.
      const int fin = g.IsBlockSelected() ? std::max(c, g.SelBlockCol2()) : c;
      for (int k = c; k <= fin; ++k) g.setColWidth(k, std::max(0.0, g.ColWidth(k) + signe * pas));
      // The box shows the new width of the last column changed, read back from the grid rather
      // than computed.
      txl_->setText(imagesconfig2::textetaille(locale(), g.ColWidth(fin)));
      break;
    }
    default: {
      const int r = g.ActiveRow();
      const bool bloc = g.IsBlockSelected();
      if (r < 1 && !bloc) return;
      // Whole columns chosen: the height held for row -1 is stepped once in place of a loop, and
      // the height box keeps its text.
      if (bloc && g.SelBlockRow2() == -1) {
        g.setRowHeight(-1, std::max(0.0, g.RowHeight(-1) + signe * pas));
        return;
      }
      const int fin = bloc ? std::max(r, g.SelBlockRow2()) : r;
      for (int k = r; k <= fin; ++k) g.setRowHeight(k, std::max(0.0, g.RowHeight(k) + signe * pas));
      txh_->setText(imagesconfig2::textetaille(locale(), g.RowHeight(fin)));
      break;
    }
  }
}

void config2::divers_MouseUp(int i) {
  Grille& g = *grille_;
  switch (i) {
    case 0: g.setAutoSize(auto_->isChecked()); break;
    case 1: g.setAllowCellOverflow(depass_->isChecked()); break;
    default:
      // The target zone is made the current block first, so that the lock goes to that zone.
      // Protection is switched on whether the box is ticked or not; unticking removes the lock of
      // the zone, not the protection of the grid.
      selectionbloc(zonecible_);
      g.setLock(verrou_->isChecked());
      g.setProtect(true);
      break;
  }
  grilles::marquerModifiee();
}

// Handles switches 1 and 2 of page 6 and 4 to 6 of page 4. Switches 0 and 3 have their own
// methods, fusion_MouseUp and note_MouseUp. When cible refuses, the grid is neither changed nor
// marked as modified.
void config2::chkcol_MouseUp(int i, int16_t shift) {
  if (!cible(shift)) return;
  Grille& g = *grille_;
  switch (i) {
    case 1: trigrille(g, 2); break;
    case 2: basculergrille(g); break;
    case 4: g.setAllowDragDrop(chkcol_[4]->isChecked()); break;
    case 5: g.setProcessTab(chkcol_[5]->isChecked()); break;
    default: {
      const bool oui = chkcol_[6]->isChecked();
      // The general setting and the column and row settings are changed together: ticked gives 3,
      // 1 and 1, unticked gives 0, 2 and 2.
      g.setUserResize(oui ? 3 : 0);
      g.setUserResizeCol(oui ? 1 : 2);
      g.setUserResizeRow(oui ? 1 : 2);
      break;
    }
  }
  grilles::marquerModifiee();
}

void config2::ope_MouseUp(int i) {
  // Button numbers are not the grid's action codes: button 1, "cellule inférieure", sends 2 and
  // button 2, "Cellule suivante", sends 5.
  const int actions[] = {0, 2, 5};
  grille_->setEditEnterAction(actions[i]);
}
