// The grid configuration window driven through its controls on a grid of a
// window in front: the zone chooser and the reading of the grid, the
// appearance, layout, cell-type, sort, merge, note and export pages.
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/images.h"
#include "core/reglages.h"
#include "gridservices/config2.h"
#include "gridservices/fenetregrille.h"
#include "gridservices/grilles.h"
#include "impressions.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "support/configurationreelle.h"
#include "support/repondeur.h"

namespace {

// Works the grid configuration window through its controls and reads the effect back from the
// grid. The fixture puts a focused grid of 5 columns by 10 rows in a host widget set as the active
// window, which is how the form finds its target on activation. A test selects cells, clicks, then
// moves the grid's current cell to read its properties, and the flag of screen 3 tells whether the
// change was recorded. Scripted answers must be queued before the click that opens their box. The
// last test uses hosts of its own.
class Config2 : public ChampionnatImpression {
 protected:
  // Parent and owner of the grid: resetting it deletes the grid too.
  std::unique_ptr<QWidget> fenetre = std::make_unique<QWidget>();
  // A guarded pointer, because one test deletes the grid itself and the host deletes it in the
  // others.
  QPointer<Grille> g;

  void SetUp() override {
    ChampionnatImpression::SetUp();
    ouvrirreglages();
    g = new Grille(fenetre.get());
    g->setMaxCols(5);
    g->setMaxRows(10);
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 5; ++c) g->SetText(c, r, QStringLiteral("%1-%2").arg(c).arg(r));
    // Row 0 is the header row; its T1 to T5 come back in the sort lists and in the exported text.
    for (int c = 1; c <= 5; ++c) g->SetText(c, 0, QStringLiteral("T%1").arg(c));
    G().feuilleactive = fenetre.get();
    g->setFocus();
    // Selects the entry of G().grillemodifiee that modifiee() reads, so both must keep the same
    // index 3.
    G().numecran = 3;
  }
  void TearDown() override {
    // The form goes before the grid's window, so it is never left working on a deleted grid during
    // tear-down.
    fenetres::decharger(QStringLiteral("config2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenetre.reset();
    ChampionnatImpression::TearDown();
  }
  config2* ouvrir() {
    auto* f = qobject_cast<config2*>(fenetres::charger(QStringLiteral("config2")));
    // Activation is what reads the grid into the controls. Tests call activer() again to stand for
    // a return from the grid's window.
    f->activer();
    return f;
  }
  // Buttons and boxes as a click on them does; the image buttons by the mouse.
  static void cliquer(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // click() toggles and emits as a user would, but carries no modifiers: m reaches only widgets
    // that are not QAbstractButton, such as the image buttons and labels.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    else QTest::mouseClick(w, Qt::LeftButton, m);
  }
  static void couleur(RepondeurScripte& r, QColor c) {
    RepondeurScripte::Attendu a;
    a.genre = ui::Boite::Couleur;
    a.reponse.couleur = c;
    r.attendre(a);
  }
  bool modifiee() const { return G().grillemodifiee[3]; }
  // The current cells as the dialog left them.
  std::array<int, 4> courantes() const { return {g->Col(), g->Row(), g->Col2(), g->Row2()}; }
};

TEST_F(Config2, LeChoixDeZoneVaDeLaSelectionAuxEntetesEtRevient) {
  g->SetSelection(1, 1, 3, 5);
  config2* f = ouvrir();
  EXPECT_EQ(f->grille(), g.data());
  EXPECT_EQ(static_cast<Grille*>(G().grilleactive), g.data());
  cliquer(f->choix());
  EXPECT_EQ(f->Lab(0)->text(), QStringLiteral("Ligne d'en tête\r\n(Voir aide)"));
  // The header zone keeps the selection's columns 1 to 3 and moves to row 0.
  EXPECT_EQ(courantes(), (std::array<int, 4>{1, 0, 3, 0}));
  cliquer(f->Lab(1));
  EXPECT_EQ(f->zonecible(), 2);
  EXPECT_EQ(f->Lab(0)->text(), QStringLiteral("Colonne de gauche\r\n(Voir aide)"));
  EXPECT_EQ(f->choix()->pixmap().toImage(),
            chargerimage(ressourcesdessources() + "/images/grille4.ico").toImage());
  // The left zone keeps the selection's rows 1 to 5 and moves to column 0.
  EXPECT_EQ(courantes(), (std::array<int, 4>{0, 1, 0, 5}));
  f->activer();  // back from the grid's window
  // The title gives the row before the column, the reverse of the grid calls, and the reactivation
  // has kept the left-column zone.
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Coordonnées :   R1C0   -   R5C0"));
  cliquer(f->Lab(0));
  EXPECT_EQ(f->Lab(0)->text(), QStringLiteral("La zone sélectionnée"));
  // The first selection was remembered through both header zones and comes back whole.
  EXPECT_EQ(courantes(), (std::array<int, 4>{1, 1, 3, 5}));
}

TEST_F(Config2, LesEntetesNeSontAtteintsQueDepuisLesLignesDEntete) {
  g->SetSelection(2, 4, 3, 6);
  config2* f = ouvrir();
  cliquer(f->choix());
  cliquer(f->bto(2));  // "Gras" from row 4 of a grid with one header row
  g->setCol(2);
  g->setRow(0);
  // The selection starts at row 4 and there is one header row, so no header cell answers to it:
  // nothing turns bold and no change is recorded.
  EXPECT_FALSE(g->FontBold());
  EXPECT_FALSE(modifiee());

  g->setColHeaderRows(2);
  g->SetSelection(2, 1, 3, 5);
  f->activer();
  int16_t shift = 0;
  selectionbloc(1);
  EXPECT_TRUE(f->entete(shift));
  // With two header rows, these are numbered -1000 and -999. The selection of rows 1 to 5 reaches
  // both of them and is cut there.
  EXPECT_EQ(g->Row(), -1000);
  EXPECT_EQ(g->Row2(), -999);
  cliquer(f->bto(2));
  g->setCol(3);
  g->setRow(-999);
  EXPECT_TRUE(g->FontBold());
  g->setRow(1);
  // Data row 1 is checked as well, since the bold must land on the header cells and not on the
  // rows selected to reach them.
  EXPECT_FALSE(g->FontBold());
  EXPECT_TRUE(modifiee());
}

TEST_F(Config2, LesListesDeTriTaisentLesColonnesMasqueesEtLeRetourRelitLaGrille) {
  g->setCol(2);
  g->setColHidden(true);
  g->SetActiveCell(1, 1);
  config2* f = ouvrir();
  QStringList l;
  for (int i = 0; i < f->cbt(0)->count(); ++i) l << f->cbt(0)->itemText(i);
  // With column 2 hidden, the list index no longer follows the column number: index 1 is column 3.
  EXPECT_EQ(l, (QStringList{"Colonne 1  (T1)", "Colonne 3  (T3)", "Colonne 4  (T4)", "Colonne 5  (T5)"}));
  EXPECT_EQ(f->cbt(3)->count(), 4);
  EXPECT_FALSE(f->verrou()->isChecked());
  // Other cells chosen in the grid's window show their own settings on return.
  g->setCol(4);
  g->setRow(6);
  g->setLock(true);
  g->setCellType(typecellule::monetaire);
  g->SetActiveCell(4, 6);
  f->activer();
  EXPECT_TRUE(f->verrou()->isChecked());
  EXPECT_TRUE(f->optyp(3)->isChecked());
  // isHidden() reads the label's own flag, so the answer does not depend on whether the window or
  // its page is showing.
  EXPECT_FALSE(f->lbsym()->isHidden());
  // Still four entries: a second reading refills the list instead of adding to it.
  EXPECT_EQ(f->cbt(0)->count(), 4);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Coordonnées :   R6C4   -   R6C4"));
}

TEST_F(Config2, NombreDEntetesEtTypeHorsDesHuit) {
  g->setCol(3);
  g->setRow(3);
  g->setCellType(typecellule::statique);
  g->SetActiveCell(3, 3);
  config2* f = ouvrir();
  // The static type matches none of the eight options, so reading such a cell must leave them all
  // off rather than keep a default.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(f->optyp(i)->isChecked()) << i;
  EXPECT_EQ(f->TxTour(0)->text(), QStringLiteral("1"));
  // "2" and Enter: the key goes no further, the other box takes the focus; the count when it is left.
  f->TxTour(0)->selectAll();
  // The words after the digit are typed on purpose: the count applied below is still 2.
  QTest::keyClicks(f->TxTour(0), QStringLiteral("2 lignes"));  // typed
  QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(f->TxTour(0), &entree);
  EXPECT_EQ(f->focusWidget(), f->TxTour(1));
  // Leaving the box is what applies the count, and the event is sent by hand so that the test does
  // not depend on real window focus.
  QFocusEvent sortie(QEvent::FocusOut);
  QCoreApplication::sendEvent(f->TxTour(0), &sortie);
  EXPECT_EQ(g->ColHeaderRows(), 2);
  // Changing the number of header rows is not recorded as a change to the grid.
  EXPECT_FALSE(modifiee());
}

TEST_F(Config2, LaPageEtLaPlaceSontGardeesDUneOuvertureALAutre) {
  config2* f = ouvrir();
  f->move(300, 150);
  f->tab1()->setCurrentIndex(4);
  QTest::mouseClick(f->tab1(), Qt::LeftButton, {}, f->tab1()->tabRect(4).center());
  QCoreApplication::processEvents();
  // The page is stored counting from 1, so tab index 4 is kept as 5.
  EXPECT_EQ(para(1)[13].versentier(), 5);
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(static_cast<Grille*>(G().grilleactive), nullptr);
  // The place is stored in twips at 15 a pixel, top in 66 and left in 67: 150 pixels give 2250 and
  // 300 give 4500.
  EXPECT_EQ(para(1)[66].versentier(), 150 * 15);
  EXPECT_EQ(para(1)[67].versentier(), 300 * 15);
  // The next opening looks for the focused grid again, since closing has cleared the active one.
  g->setFocus();
  config2* h = ouvrir();
  EXPECT_EQ(h->tab1()->currentIndex(), 4);
  // The tab bar and the stack of pages are separate widgets and must be restored together.
  EXPECT_EQ(h->cach()->currentIndex(), 4);
  // The window manager's frame may move it by a pixel or two.
  EXPECT_NEAR(h->pos().x(), 300, 3);
  EXPECT_NEAR(h->pos().y(), 150, 3);
}

TEST_F(Config2, SansLigneSansGrilleOuSansPlusDeGrilleLaFenetreSeFerme) {
  g->setMaxRows(0);
  // The window closes itself during this activation, but its deletion is put off, so the pointer
  // turns null only after the events below are run.
  QPointer<config2> f = ouvrir();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());

  // Its grid gone with its window: closed, and nothing handed over any more.
  g->setMaxRows(4);
  g->setFocus();
  f = ouvrir();
  delete g.data();
  // The shared pointer is cleared at once, before any event is processed; the window itself closes
  // only when the events run.
  EXPECT_EQ(static_cast<Grille*>(G().grilleactive), nullptr);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());

  // No grid in front: the message, and the dialog does not read.
  auto* autre = new QLineEdit(fenetre.get());
  // The focus is inside the active window but not on a grid, so there is nothing to take as a
  // target.
  autre->setFocus();
  RepondeurScripte r;
  r.message(QStringLiteral("Sélectionnez la grille à modifier svp"));
  f = qobject_cast<config2*>(fenetres::charger(QStringLiteral("config2")));
  f->activer();
  EXPECT_EQ(f->grille(), nullptr);
}

TEST_F(Config2, BorduresEtCouleurs) {
  g->SetSelection(2, 2, 3, 3);
  config2* f = ouvrir();
  cliquer(f->borde(0));
  cliquer(f->borde(3));
  RepondeurScripte r;
  couleur(r, Qt::red);
  cliquer(f->clbord());
  g->setCol(2);
  g->setRow(3);
  // Each side has a bit of its own and the two boxes ticked give 1 + 8 = 9. The two reads below
  // use the same values to name a side.
  EXPECT_EQ(g->CellBorderType(), 9);
  EXPECT_EQ(g->CellBorderColor(1), couleurs::rouge);
  EXPECT_EQ(g->CellBorderStyle(8), 1);
  EXPECT_TRUE(modifiee());

  // The outline: the side boxes off, the four sample lines 2 px black.
  selectionbloc(0);
  cliquer(f->borde(4));
  for (int k = 0; k < 4; ++k) {
    // The outline replaces the choice of single sides, so their boxes cannot be used while it is
    // on.
    EXPECT_FALSE(f->borde(k)->isEnabled());
    EXPECT_EQ(f->li(k)->property("epaisseur").toInt(), 2);
    EXPECT_EQ(f->li(k)->palette().color(QPalette::Window), QColor(0, 0, 0));
  }
  cliquer(f->suppbord());
  for (int c = 1; c <= 5; ++c) {
    g->setCol(c);
    g->setRow(3);
    EXPECT_EQ(g->CellBorderType(), 0);
  }
  // Removing the borders clears the cells only; the outline choice stays ticked for the next use.
  EXPECT_TRUE(f->borde(4)->isChecked());

  // Odd rows: every cell white on black, the alternating colours from the samples.
  g->setCol(1);
  g->setRow(1);
  // A colour of its own on cell (1, 1) makes the later reset to white visible.
  g->setBackColor(couleurs::rgb(0, 200, 0));
  const std::array<uint32_t, 4> avant = g->OddEvenRowColor();
  couleur(r, QColor(10, 20, 30));
  cliquer(f->opc(2));
  // Only the third of the four alternating colours may change, so the other three are compared
  // with the values read before.
  EXPECT_EQ(g->OddEvenRowColor(), (std::array<uint32_t, 4>{avant[0], avant[1], couleurs::rgb(10, 20, 30), avant[3]}));
  g->setCol(1);
  g->setRow(1);
  EXPECT_EQ(g->BackColor(), couleurs::blanc);
  EXPECT_EQ(g->ForeColor(), couleurs::noir);
}

TEST_F(Config2, DispositionEtTailles) {
  g->setColsFrozen(0);
  g->setRowsFrozen(3);
  config2* f = ouvrir();
  EXPECT_EQ(f->lignf()->value(), 3);
  EXPECT_EQ(f->nbl()->text(), QStringLiteral("3"));
  EXPECT_FALSE(modifiee());  // the first reading wrote nothing back

  g->SetSelection(2, 2, 4, 2);
  g->SetActiveCell(2, 2);
  g->SetSelection(2, 2, 4, 2);
  f->colf()->setValue(2);
  EXPECT_EQ(g->ColsFrozen(), 2);
  EXPECT_EQ(f->nbc()->text(), QStringLiteral("2"));
  EXPECT_TRUE(modifiee());

  // The flag was raised by the freeze above; clearing it lets the next check speak for the widths
  // alone.
  G().grillemodifiee[3] = false;
  // Equal widths to start with show that just columns 2 to 4 of the selection are resized and
  // column 5 is not.
  for (int c = 1; c <= 5; ++c) g->setColWidth(c, 900);
  g->SetSelection(2, 2, 4, 2);
  f->txl()->selectAll();
  QTest::keyClicks(f->txl(), QStringLiteral("1200"));  // typed
  QFocusEvent sortie(QEvent::FocusOut);
  QCoreApplication::sendEvent(f->txl(), &sortie);
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(g->ColWidth(c), 1200) << c;
  EXPECT_EQ(g->ColWidth(5), 900);
  // A new width is applied to the grid without being recorded as a change.
  EXPECT_FALSE(modifiee());

  g->SetActiveCell(5, 3);
  const double l = g->ColWidth(5);
  // With Ctrl held, one click widens the active column by 100, and the width box follows the grid.
  cliquer(f->fl(7), Qt::ControlModifier);
  EXPECT_EQ(g->ColWidth(5), l + 100);
  EXPECT_EQ(f->txl()->text(), QString::number(l + 100));

  g->setAutoSize(true);
  const double h = g->Height();
  RepondeurScripte r;
  r.message(QStringLiteral("Vous ne pouvez pas modifier les dimensions d'un tableau lorsque la case \"Dimensions automatiques\" est cochée."));
  cliquer(f->fl(2));
  EXPECT_EQ(r.vues.back().titre, QStringLiteral("Dimensions du tableau"));
  // The size is compared after the message to show that the click was refused, not merely
  // announced.
  EXPECT_EQ(g->Height(), h);

  // Locked cells protect the sheet, which stays protected when they are unlocked.
  g->SetSelection(1, 1, 2, 2);
  cliquer(f->verrou());
  g->setCol(2);
  g->setRow(2);
  EXPECT_TRUE(g->Lock());
  EXPECT_TRUE(g->Protect());
  cliquer(f->verrou());
  EXPECT_FALSE(g->Lock());
  EXPECT_TRUE(g->Protect());
  // setChecked turns the box on without a click, so the first click turns it off and the second
  // turns it on again.
  f->chkcol(6)->setChecked(true);
  cliquer(f->chkcol(6));
  EXPECT_EQ(g->UserResize(), 0);
  EXPECT_EQ(g->UserResizeCol(), 2);
  cliquer(f->chkcol(6));
  EXPECT_EQ(g->UserResize(), 3);
  // A row inserted at the active row, the grid one row longer.
  g->ClearSelection();
  g->SetActiveCell(1, 5);
  QTest::mousePress(f->btgr(6), Qt::LeftButton);
  QTest::mouseRelease(f->btgr(6), Qt::LeftButton);
  EXPECT_EQ(g->MaxRows(), 11);
  EXPECT_EQ(g->GetText(1, 5), QString());
  // The old row 5 has moved down to row 6, which shows an insertion rather than a cleared row.
  EXPECT_EQ(g->GetText(1, 6), QStringLiteral("1-5"));
  // Merge of equal data, on and off again.
  cliquer(f->chkcol(2));
  g->setCol(1);
  EXPECT_EQ(g->ColMerge(), 1);
  cliquer(f->chkcol(2));
  g->setCol(1);
  EXPECT_EQ(g->ColMerge(), 0);

  G().grillemodifiee[3] = false;
  cliquer(f->ope(2));
  // The Enter action is set on the grid but not recorded as a change, while the bold just after
  // is.
  EXPECT_EQ(g->EditEnterAction(), 5);
  EXPECT_FALSE(modifiee());
  cliquer(f->bto(2));
  EXPECT_TRUE(modifiee());
}

TEST_F(Config2, TypesDesCellules) {
  // With the warning flag at 0, the apply button changes cell types without asking, so no answer
  // has to be queued in this test.
  G().enrreglages.memoireseule().avertissementtypes() = 0;
  g->SetSelection(1, 1, 2, 2);
  config2* f = ouvrir();
  // Date.
  cliquer(f->optyp(0));
  cliquer(f->opd(1));
  f->mill()->setChecked(true);
  f->txlt(2)->setText(QStringLiteral("-"));
  cliquer(f->btstyl());
  // The far corner of the selection is read, which shows that the type went beyond the active
  // cell.
  g->setCol(2);
  g->setRow(2);
  EXPECT_EQ(g->CellType(), typecellule::date);
  EXPECT_EQ(g->TypeDateFormat(), 2);
  EXPECT_EQ(g->TypeDateSeparator(), int('-'));
  // The limits are written day, month, year: 1 January of year 1 here, 31 December 2500 below.
  EXPECT_EQ(g->TypeDateMin(), QStringLiteral("01010001"));
  EXPECT_EQ(g->TypeDateMax(), QStringLiteral("31122500"));
  // This choice is never applied, so the reading that follows must put back the option the grid
  // really holds.
  cliquer(f->opd(0));
  f->activer();
  EXPECT_TRUE(f->optyp(0)->isChecked());
  EXPECT_TRUE(f->opd(1)->isChecked());
  // Time, whatever the cell had.
  g->setTypeTime24Hour(false);
  cliquer(f->optyp(2));
  cliquer(f->btstyl());
  g->setCol(1);
  g->setRow(1);
  EXPECT_EQ(g->CellType(), typecellule::heure);
  EXPECT_TRUE(g->TypeTime24Hour());
  EXPECT_EQ(g->TypeTimeMin(), QStringLiteral("000000"));
  EXPECT_EQ(g->TypeTimeMax(), QStringLiteral("240000"));
  EXPECT_TRUE(g->TypeSpin());

  // Text with a case, cell by cell: a line break inside a cell stays.
  g->SetText(3, 4, QStringLiteral("abc"));
  g->SetText(4, 4, QStringLiteral("abc def"));
  g->SetText(3, 5, QStringLiteral("deux\r\nlignes"));
  g->SetText(4, 5, QStringLiteral("x"));
  g->SetSelection(3, 4, 4, 5);
  f->activer();
  cliquer(f->optyp(1));
  f->txlt(0)->setText(QStringLiteral("10"));
  cliquer(f->optp(2));
  cliquer(f->btstyl());
  EXPECT_EQ(g->GetText(3, 4), QStringLiteral("ABC"));
  EXPECT_EQ(g->GetText(4, 4), QStringLiteral("ABC DEF"));
  EXPECT_EQ(g->GetText(3, 5), QStringLiteral("DEUX\r\nLIGNES"));
  EXPECT_EQ(g->GetText(4, 5), QStringLiteral("X"));
  cliquer(f->optp(1));
  cliquer(f->btstyl());
  // The cell held "ABC DEF" from the step before, so the case change also has to lower the letters
  // after each initial.
  EXPECT_EQ(g->GetText(4, 4), QStringLiteral("Abc Def"));
  EXPECT_TRUE(g->GetText(3, 5).contains(QStringLiteral("\r\n")));
  EXPECT_EQ(g->GetText(4, 5), QStringLiteral("X"));

  // A list from the editor, its empty rows left out; another list cell keeps its items.
  g->setCol(5);
  g->setRow(9);
  g->setCellType(typecellule::liste);
  // This list cell lies outside the selection and must still hold "Z" after the list is applied to
  // column 1.
  g->setTypeComboBoxList(QStringLiteral("Z\t"));
  g->SetSelection(1, 7, 1, 8);
  f->activer();
  cliquer(f->optyp(6));
  f->gcb()->SetText(1, 1, QStringLiteral("B"));
  f->gcb()->SetText(1, 2, QString());
  f->gcb()->SetText(1, 3, QStringLiteral("A"));
  // The remaining editor rows are emptied, as they could hold items that would join the list.
  for (int r = 4; r <= f->gcb()->MaxRows(); ++r) f->gcb()->SetText(1, r, QString());
  cliquer(f->btstyl());
  g->setCol(1);
  g->setRow(8);
  // Each item is followed by a tab, the last one included, and the empty row between B and A adds
  // none.
  EXPECT_EQ(g->TypeComboBoxList(), QStringLiteral("B\tA\t"));
  g->setCol(5);
  g->setRow(9);
  EXPECT_EQ(g->TypeComboBoxList(), QStringLiteral("Z\t"));
  // Read back into the editor: exactly these items.
  g->SetSelection(1, 8, 1, 8);
  g->SetActiveCell(1, 8);
  f->activer();
  EXPECT_EQ(f->gcb()->GetText(1, 1), QStringLiteral("B"));
  EXPECT_EQ(f->gcb()->GetText(1, 2), QStringLiteral("A"));
  // Row 3 held "A" when the list was typed. It must be blank now, since the gap was closed and the
  // reading clears what is left below.
  EXPECT_EQ(f->gcb()->GetText(1, 3), QString());
}

TEST_F(Config2, ImagesDUnFichierDuPressePapierEtUnMetafichierRefuse) {
  G().enrreglages.memoireseule().avertissementtypes() = 0;
  g->SetActiveCell(2, 2);
  config2* f = ouvrir();
  QPixmap rouge(8, 8);
  rouge.fill(Qt::red);
  // The picture is written into the test's own folder, and the file box is then answered with its
  // path.
  ASSERT_TRUE(rouge.save(championnat.chemin("rouge.png")));
  championnat.ecrire("dessin.wmf", QByteArray("\xd7\xcd\xc6\x9a pas une image"));
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierOuvrir, championnat.chemin("rouge.png"));
  cliquer(f->Btpic(0));
  EXPECT_TRUE(r.vues.back().filtre.endsWith(QStringLiteral("ICO - Icônes (*.ico);;tous fichiers (*.*)")));
  g->setCol(2);
  g->setRow(2);
  // The colour of one pixel proves that the file's picture reached the cell, not just that some
  // picture is there.
  EXPECT_EQ(g->TypePictPicture().toImage().pixelColor(1, 1), QColor(Qt::red));
  // A metafile: the picture message, and the cell keeps its picture.
  r.fichier(ui::Boite::FichierOuvrir, championnat.chemin("dessin.wmf"));
  // A refused file must bring up this message; the red pixel checked below shows that the earlier
  // picture was not cleared first.
  r.message(QStringLiteral("n'a pas été trouvée ou n'est pas conforme."));
  cliquer(f->Btpic(0));
  EXPECT_EQ(g->TypePictPicture().toImage().pixelColor(1, 1), QColor(Qt::red));
  // Cancelled: nothing changes; then the clipboard's picture, then none.
  r.fichier(ui::Boite::FichierOuvrir, QString());
  cliquer(f->Btpic(0));
  EXPECT_FALSE(g->TypePictPicture().isNull());
  QPixmap bleu(8, 8);
  bleu.fill(Qt::blue);
  QGuiApplication::clipboard()->setPixmap(bleu);
  cliquer(f->Btpic(1));
  EXPECT_EQ(g->TypePictPicture().toImage().pixelColor(1, 1), QColor(Qt::blue));
  cliquer(f->Btpic(2));
  EXPECT_TRUE(g->TypePictPicture().isNull());
  // "Centrer l'image" and "Adapter l'image à la cellule" exclude each other.
  f->chkpic(1)->setChecked(true);
  cliquer(f->chkpic(0));
  EXPECT_FALSE(f->chkpic(1)->isChecked());
}

TEST_F(Config2, AnnulerLAvertissementNeChangeRienEtNeLeMontrePlus) {
  // The test means something only if the warning is still on at the start.
  ASSERT_NE(G().enrreglages.avertissementtypes(), 0);
  g->SetActiveCell(2, 2);
  config2* f = ouvrir();
  cliquer(f->optyp(4));
  RepondeurScripte r;
  r.message(QStringLiteral("Attention, modifier le type d'une cellule"), ui::reponse::Annuler);
  cliquer(f->btstyl());
  EXPECT_EQ(r.vues.back().titre, QStringLiteral("Type des cellules"));
  // The second button is the default, so pressing Enter at once does not accept the change of
  // type.
  EXPECT_EQ(r.vues.back().style, ui::style::OuiNonAnnuler | ui::style::Question | ui::style::DefautBouton2);
  g->setCol(2);
  g->setRow(2);
  EXPECT_EQ(g->CellType(), typecellule::texte);
  QFile reglages(dossiersysteme() + QStringLiteral("/MSsystjb.Drv"));
  ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
  // The flag takes the two bytes at offset 16. They are already zero on disk after the Cancel, so
  // the choice does not wait for the window to close.
  EXPECT_EQ(reglages.readAll().mid(16, 2), QByteArray(2, '\0'));
  cliquer(f->btstyl());  // no question now
  EXPECT_EQ(g->CellType(), typecellule::nombre);
}

TEST_F(Config2, TrisFusionsEtNotes) {
  // For rows 1 to 10 this gives 7, 4, 1, 8, 5, 2, 9, 6, 3, 0: each digit once and out of order, so
  // either sort has a single right result.
  for (int r = 1; r <= 10; ++r) g->SetText(2, r, double((r * 7) % 10));
  config2* f = ouvrir();
  // No column is hidden here, so index 1 is column 2, the one holding the numbers.
  f->cbt(0)->setCurrentIndex(1);
  auto colonne = [&] {
    QVector<int> v;
    for (int r = 1; r <= 10; ++r) v << g->GetText(2, r).toInt();
    return v;
  };
  cliquer(f->chtt(0));
  // The button keeps its sort direction in its tag: the first click sorts downwards, and the
  // second, on the same button, upwards.
  EXPECT_EQ(f->chtt(0)->property("tag").toString(), QStringLiteral("2"));
  EXPECT_EQ(colonne(), (QVector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  cliquer(f->chtt(0));
  EXPECT_EQ(colonne(), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // Merge and centre a block of 2 rows by 3 columns, then again to unmerge.
  g->SetSelection(2, 3, 4, 4);
  cliquer(f->chkcol(0));
  int ac, ar, nc, nr;
  // Asked from cell (3, 4), inside the block, the span still reports its first cell (2, 3), then 3
  // columns and 2 rows.
  ASSERT_TRUE(g->GetCellSpan(3, 4, ac, ar, nc, nr));
  EXPECT_EQ((std::array<int, 4>{ac, ar, nc, nr}), (std::array<int, 4>{2, 3, 3, 2}));
  g->setCol(2);
  g->setRow(3);
  EXPECT_EQ(g->TypeHAlign(), alignement::centre);
  cliquer(f->chkcol(0));
  EXPECT_FALSE(g->GetCellSpan(2, 3, ac, ar, nc, nr));
  // A single cell: the message, no layout change.
  g->ClearSelection();
  g->SetActiveCell(1, 1);
  // The merge above raised the flag, so it is cleared to show that a refused merge records
  // nothing.
  G().grillemodifiee[3] = false;
  RepondeurScripte r;
  r.message(QStringLiteral("Sélectionnez une plage de cellules svp"));
  cliquer(f->chkcol(0));
  EXPECT_EQ(r.vues.back().titre, QStringLiteral("Fusionner des cellules"));
  EXPECT_FALSE(modifiee());

  // A note, offered back as the default; an empty answer removes it.
  r.saisie(QStringLiteral("Note"), QStringLiteral("À revoir"));
  cliquer(f->chkcol(3));
  g->setCol(1);
  g->setRow(1);
  EXPECT_EQ(g->CellNote(), QStringLiteral("À revoir"));
  // Adding a note also switches on the grid's text tips.
  EXPECT_EQ(g->TextTip(), 2);
  r.saisie(QStringLiteral("Note"), QString());
  cliquer(f->chkcol(3));
  // The box for the second answer had been filled with the existing note, so a user edits it
  // rather than typing it again.
  EXPECT_EQ(r.vues.back().defaut, QStringLiteral("À revoir"));
  g->setCol(1);
  g->setRow(1);
  EXPECT_EQ(g->CellNote(), QString());
  f->activer();
  // The box follows the cell: with the note gone, a new reading leaves it unticked.
  EXPECT_FALSE(f->chkcol(3)->isChecked());
}

TEST_F(Config2, PageExport) {
  config2* f = ouvrir();
  for (int i = 0; i < 6; ++i) {
    f->tab1()->setCurrentIndex(i);
    // Taking a picture of each page also makes all six draw at least once.
    photographier(f, QStringLiteral("config2-%1.png").arg(i + 1));
  }
  f->tab1()->setCurrentIndex(4);
  EXPECT_TRUE(f->opexport(1)->isChecked());
  EXPECT_TRUE(f->opi(0)->isChecked());
  cliquer(f->opexport(4));
  EXPECT_EQ(f->btexport(0)->text(), QStringLiteral("Copier"));
  // The selection is there to be ignored: the copy checked below covers the whole grid.
  g->SetSelection(2, 2, 3, 3);
  cliquer(f->btexport(0));
  const QStringList lignes = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  EXPECT_EQ(lignes.value(0).split(u'\t').value(1), QStringLiteral("T1"));
  EXPECT_EQ(lignes.value(10).split(u'\t').value(5), QStringLiteral("5-10"));
  // The copy leaves no selection behind, not even the one made before it.
  EXPECT_FALSE(g->IsBlockSelected());
  cliquer(f->opexport(5));
  EXPECT_EQ(f->btexport(0)->text(), QStringLiteral("Créer le fichier"));

  // Every file dialog cancelled: nothing written, nothing changed, the dialog back on top.
  const QByteArray avant = fichiergrille::ecrire(g->stock());
  RepondeurScripte r;
  // Option 4 is left out because it copies to the clipboard and asks for no file.
  for (int i : {0, 1, 2, 3, 5}) {
    r.fichier(ui::Boite::FichierEnregistrer, QString());
    cliquer(f->opexport(i));
    cliquer(f->btexport(0));
  }
  for (int i : {0, 1}) {
    r.fichier(ui::Boite::FichierOuvrir, QString());
    cliquer(f->opi(i));
    cliquer(f->btexport(1));
  }
  EXPECT_EQ(fichiergrille::ecrire(g->stock()), avant);
  // The window must be back above the others after the last cancelled box.
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QDir(championnat.racine()).entryList(QDir::Files).size(), 1);  // PARA.BRL alone
}

}  // namespace

TEST_F(Config2, AnnulerApresAppliquerRendASaCelluleChaquePolice) {
  // Two cells of one selection with fonts of their own: Cancel gives each its own back.
  const std::array<std::pair<QString, double>, 2> propres{{{"DejaVu Sans Mono", 11}, {"DejaVu Sans", 14}}};
  // Makes (2, 2) or (3, 3) the single current cell. Block mode is turned off first, so that a
  // setting is read or written for that cell and not for the selection.
  const auto cellule = [this](int k) {
    g->setBlockMode(false);
    g->setCol(2 + k);
    g->setRow(2 + k);
  };
  for (int k = 0; k < 2; ++k) {
    cellule(k);
    g->setFontName(propres[size_t(k)].first);
    g->setFontSize(propres[size_t(k)].second);
  }
  g->SetSelection(2, 2, 3, 3);
  config2* f = ouvrir();
  ui::Police essai;
  essai.police = QFont("DejaVu Serif", 20);
  RepondeurScripte r;
  // The script applies the trial font, runs the check while the box is open, then cancels: the
  // empty last argument is the final answer.
  r.appliquerPolice(essai, [&] { EXPECT_EQ(g->FontName(), "DejaVu Serif"); }, std::nullopt);
  QTest::mousePress(f->btgr(0), Qt::LeftButton);
  QTest::mouseRelease(f->btgr(0), Qt::LeftButton);
  // Putting the fonts back cell by cell moves the current cell, so the selection has to be
  // restored afterwards.
  EXPECT_EQ(courantes(), (std::array<int, 4>{2, 2, 3, 3}));
  EXPECT_TRUE(g->ReDraw());
  // The two fonts differ, so restoring one font over the whole selection would fail here.
  for (int k = 0; k < 2; ++k) {
    cellule(k);
    EXPECT_EQ(g->FontName(), propres[size_t(k)].first) << k;
    EXPECT_EQ(g->FontSize(), propres[size_t(k)].second) << k;
  }
}

TEST_F(Config2, AppliquerMontreLaPoliceSurLesCellulesEtAnnulerRemetLAncienne) {
  g->SetSelection(2, 2, 3, 3);
  config2* f = ouvrir();
  const QString nom = g->FontName();
  const double taille = g->FontSize();
  const uint32_t couleur = g->ForeColor();
  ui::Police essai;
  essai.police = QFont("DejaVu Serif", 20);
  essai.police.setBold(true);
  essai.couleur = Qt::red;
  // Cancel comes first because it leaves the cells as they were; the accepted round then starts
  // from the same font and colour.
  for (const bool ok : {false, true}) {
    RepondeurScripte r;
    bool vu = false;
    r.appliquerPolice(essai, [&] {
      vu = true;
      EXPECT_EQ(g->FontName(), "DejaVu Serif");
      EXPECT_EQ(g->FontSize(), 20);
      EXPECT_TRUE(g->FontBold());
      EXPECT_EQ(g->ForeColor(), couleurs::rouge);
      EXPECT_TRUE(g->ReDraw()) << "the cells show the font while the dialog is open";
    }, ok ? std::optional(essai) : std::nullopt);
    QTest::mousePress(f->btgr(0), Qt::LeftButton);
    QTest::mouseRelease(f->btgr(0), Qt::LeftButton);
    // Without this, a check that never ran would pass unnoticed.
    EXPECT_TRUE(vu);
    EXPECT_EQ(r.vues.at(0).style, 769);
    EXPECT_EQ(courantes(), (std::array<int, 4>{2, 2, 3, 3}));
    // The same trial font is accepted or dropped: the first round must end on the old name, the
    // second on the new one.
    EXPECT_EQ(g->FontName(), ok ? QStringLiteral("DejaVu Serif") : nom) << ok;
    EXPECT_EQ(g->FontSize(), ok ? 20 : taille);
    EXPECT_EQ(g->FontBold(), ok);
    EXPECT_EQ(g->ForeColor(), ok ? couleurs::rouge : couleur);
  }
  EXPECT_TRUE(g->ReDraw()) << "the grid draws again once the dialog is closed";
}

// Opened as the grid windows open it, shown modally or not, over a window
// that is itself modal or not, through the real modal loops: it shows, takes
// a change, closes by each of its three ways, and the window under it answers.
TEST_F(Config2, ModaleOuNonElleSeMontreSeFermeEtRendLaMain) {
  using configurationreelle::Fermeture;
  struct Cas {
    bool hotemodal, modale;
  };
  // Three pairs of host and window, each closed in three ways, make nine runs. The pair left out
  // is a modeless window over a modal host.
  for (const Cas cas : {Cas{false, false}, Cas{false, true}, Cas{true, true}})
    for (const Fermeture f : {Fermeture::Quitter, Fermeture::Echap, Fermeture::Case}) {
      SCOPED_TRACE(QStringLiteral("hôte %1, %2, %3")
                       .arg(cas.hotemodal ? "modal" : "non modal", cas.modale ? "modale" : "non modale",
                            configurationreelle::nom(f))
                       .toStdString());
      QDialog hote;
      hote.setObjectName(QStringLiteral("hote"));
      hote.resize(400, 300);
      // The dialog owns the grid, and as it is local to the loop, each run starts with a new pair.
      auto* gh = new Grille(&hote);
      gh->resize(400, 300);
      gh->setMaxCols(3);
      gh->setMaxRows(4);
      RepondeurScripte r;
      const auto configurer = [&] {
        G().feuilleactive = &hote;
        gh->setFocus();
        // When modal, this call returns only once the window has been closed by the scripted
        // driver. When modeless, it returns with the window open, and the lines below drive it.
        cyclegrilles::configurer(gh, cas.modale);
        if (!cas.modale) {
          auto* c = qobject_cast<QDialog*>(fenetres::trouver(QStringLiteral("config2")));
          ASSERT_NE(c, nullptr);
          configurationreelle::piloter(*c, f);
        }
        // The closed window may still be waiting for its deletion; it has to be gone before it is
        // looked up by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(fenetres::trouver(QStringLiteral("config2")));
        // Checks that the grid underneath takes input again, which a modal state left behind would
        // prevent.
        configurationreelle::repond(gh->vue()->viewport());
      };
      if (cas.hotemodal) {
        // For a modal host, the whole scenario runs inside the host's own loop. Closing the host
        // at the end is what lets executerModal return.
        r.modalereelle(QStringLiteral("hote"), [&](QDialog& h) {
          configurer();
          h.close();
        });
      }
      // Queued after the host's entry because the boxes open in that order, and before either of
      // them is started.
      if (cas.modale) r.modalereelle(QStringLiteral("config2"), [f](QDialog& d) { configurationreelle::piloter(d, f); });
      if (cas.hotemodal) {
        ui::executerModal(&hote);
      } else {
        hote.show();
        configurer();
      }
      EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    }
}
