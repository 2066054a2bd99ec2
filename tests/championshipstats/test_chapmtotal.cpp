// The whole-championship fixture list through its controls: the selections
// and the caption, the highlight, the filter and hide tools, the layout file.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <array>

#include "championshipstats/chapmtotal.h"
#include "championshipstats/totalite.h"
#include "fenetres_stats.h"
#include "support/repondeur.h"

namespace {

// Fixture for the fixture-list window: ouvrir writes the championship to the folder, sets the
// shared context and only then loads the window, whose caption takes the championship name from
// it. METZ is the followed team, and only the first match of day 2 has a kick-off time and a
// ground, padded with spaces so that the displayed text also proves trimming. charger loads the
// window alone, for tests that prepare the folder themselves or reopen the window.
class Chapmtotal : public FenetreStats {
 protected:
  chapmtotal* ouvrir() {
    fixtures::Championnat c = cinqjours();
    c.equipe("METZ").equipesuivie = 1;
    c.match(2, 1).heure = 1530;
    c.match(2, 1).lieu = "  Stade du Ray  ";
    c.ouvrir(d.racine());
    G().nomchamp = "ESSAI";
    G().journee = 2;
    return charger();
  }
  static chapmtotal* charger() { return qobject_cast<chapmtotal*>(fenetres::afficher(QStringLiteral("chapmtotal"))); }
  // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the signal
  // is sent by hand to run the window's handler.
  static void choisir(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
  }
  // The grid reads a cell's colour through its current column and row, so each call leaves that
  // position moved.
  static uint32_t fond(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->BackColor();
  }
};

}  // namespace

TEST_F(Chapmtotal, ToutesLesRencontresEtLesSelections) {
  chapmtotal* w = ouvrir();
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  EXPECT_EQ(w->windowTitle(), "Championnat  Essai   -   12");
  EXPECT_EQ(g->MaxRows(), 12);
  // Row 3 is the first match of day 2, as each day gives two rows.
  EXPECT_EQ(FenetreStats::ligne(g, 3, 1, 11),
            QStringList({"2", "06/09/2026", "Nice", "1  ", "0  ", "Lens", "          ", "15h30", "", "Stade du Ray",
                         ""}));
  // The followed team highlighted, in columns 3 and 6 only.
  EXPECT_EQ(fond(g, 6, 2), 0x0000FFFFu);  // METZ away, day 1
  EXPECT_EQ(fond(g, 3, 2), 0xEAFFFFu);
  EXPECT_FALSE(w->chk()->isEnabled());
  // The cases run in order on one window, with the checkbox state carried over. Draws are four
  // level scores plus the two unplayed fixtures of day 6, so keeping or excluding them both give 6
  // of 12. Home wins are 3, and excluding the 3 away wins leaves 9. The caption's text is the same
  // with or without exclusion; only its count follows.
  struct Cas {
    int position;
    bool exclure;
    int lignes;
    const char* titre;
  } cas[] = {{3, false, 6, "Championnat  Essai   -   Matchs Nuls   -   6"},  // two fixtures without score
             {3, true, 6, "Championnat  Essai   -   Matchs Nuls   -   6"},
             {1, false, 3, "Championnat  Essai   -   Victoires à domicile (ou défaites à l'éxtérieur)    -   3"},
             {2, true, 9, "Championnat  Essai   -   Victoires à l'extérieur (ou défaites à domicile)    -   9"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    choisir(w->cbc(), c.position);
    // click() toggles, hence the test of the state first; it does nothing on a disabled box, so
    // the selection that enables it must come before.
    if (w->chk()->isChecked() != c.exclure) w->chk()->click();
    EXPECT_TRUE(w->chk()->isEnabled());
    EXPECT_EQ(g->MaxRows(), c.lignes);
    EXPECT_EQ(w->windowTitle().toStdString(), c.titre);
  }
  // One team: its six matches, its name highlighted on either side.
  choisir(w->cbc(), 0);
  // The exclusion box is still checked from the last case, but has no effect at position 0. Six
  // rows also show that NICE B is not taken for NICE.
  choisir(w->cbe(), w->cbe()->findText("Nice"));
  EXPECT_EQ(g->MaxRows(), 6);
  EXPECT_EQ(w->windowTitle(), "Nice   -   6");
  EXPECT_EQ(fond(g, 3, 1), 0x0000FFFFu);
  EXPECT_EQ(fond(g, 6, 3), 0x0000FFFFu);  // METZ - NICE, day 3
  // METZ, though followed, loses its highlight once another team is selected.
  EXPECT_EQ(fond(g, 3, 3), 0xEAFFFFu);
  apercu(w, "chapmtotal.png");
}

TEST_F(Chapmtotal, FiltreEtMasquage) {
  chapmtotal* w = ouvrir();
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  // The filter takes the active cell's text and column: day 2 appears once in the result, so NICE
  // B - METZ on that day is hidden, as are NICE's away matches.
  g->SetActiveCell(3, 3);  // "Nice" at home
  w->commande(10);
  EXPECT_EQ(w->windowTitle(), "Filtre sur : NICE");
  QStringList vues;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setRow(r);
    if (!g->RowHidden()) vues << g->GetText(1, r);
  }
  EXPECT_EQ(vues, QStringList({"1", "2", "6"}));  // its home matches only
  // Button 13 hides the rows empty in the active column (the kick-off time: set once).
  choisir(w->cbe(), 0);
  // Only the column counts here: row 1 has no kick-off time and is itself hidden, leaving the
  // 15h30 match alone.
  g->SetActiveCell(8, 1);
  w->commande(13);
  int visibles = 0;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    g->setRow(r);
    visibles += g->RowHidden() ? 0 : 1;
  }
  EXPECT_EQ(visibles, 1);
  // Button 12 hides the active column.
  w->commande(12);
  g->setCol(8);
  g->setRow(-1);
  EXPECT_TRUE(g->ColHidden());
  EXPECT_EQ(w->bouton(12)->toolTip(), "Masque la colonne sélectionnée");
  EXPECT_EQ(w->bouton(13)->toolTip(), "Masquer les lignes vierges ");
}

// Button 1 saves the grid's layout to Chtotal.V07, which the next load takes up; button 3 asks for
// confirmation, then deletes the file and closes the window.
TEST_F(Chapmtotal, DispositionEnregistreeReprisePuisSupprimee) {
  chapmtotal* w = ouvrir();
  ASSERT_TRUE(w);
  w->g1()->setColWidth(10, 3333);
  w->commande(1);
  ASSERT_TRUE(QFileInfo::exists(d.chemin("Chtotal.V07")));
  w->close();
  // Deletion after close is deferred; without this flush the old window would still exist when
  // charger runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = charger();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->g1()->ColWidth(10), 3333);
  EXPECT_EQ(w->g1()->MaxRows(), 12);
  // After button 3 the raw pointer w dangles, so the guarded pointer taken beforehand is what
  // shows that the window was destroyed.
  QPointer<chapmtotal> p(w);
  {
    RepondeurScripte r;
    r.message("revenir à la configuration par défaut", ui::reponse::OK);
    w->commande(3);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(p.isNull());
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Chtotal.V07")));
  w = charger();
  ASSERT_TRUE(w);
  EXPECT_NE(w->g1()->ColWidth(10), 3333);
  // With no layout file left, the same question is followed by a second message, so both are
  // scripted in that order.
  RepondeurScripte r;
  r.message("revenir à la configuration par défaut", ui::reponse::OK);
  r.message("C'est déjà la grille par défaut qui est affichée.");
  w->commande(3);
}

TEST_F(Chapmtotal, UneDispositionEndommageeEstDiteEtLaGrillePrevueAffichee) {
  fixtures::Championnat c = cinqjours();
  c.ouvrir(d.racine());
  // The file must be there before the window loads, which is why this test does not go through
  // ouvrir.
  d.ecrire("Chtotal.V07", QByteArray("pas une grille"));
  RepondeurScripte r;
  r.message("n'est pas une grille de BRALO-II");
  chapmtotal* w = charger();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->g1()->GetText(3, 0), "Equipes à domicile");
  EXPECT_EQ(w->g1()->MaxRows(), 12);
}

// Modes 1 to 3 keep home wins, away wins and draws; modes 4 to 6 keep the exact complement of
// each. A match without scores counts as a draw, and so does "FG" against a blank, while "F"
// counts as 0, making F-3 an away win.
TEST(Totalite, SelectionDesResultats) {
  struct Cas {
    const char *dom, *ext;
    std::array<bool, 6> garde;  // modes 1 to 6
  } cas[] = {{"2", "1", {true, false, false, false, true, true}},
             {"0", "3", {false, true, false, true, false, true}},
             {"", "", {false, false, true, true, true, false}},
             {"F", "3", {false, true, false, true, false, true}},
             {"FG", "", {false, false, true, true, true, false}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.dom) + "-" + c.ext);
    JournRec m;
    m.butsdom = QString::fromUtf8(c.dom);
    m.butsext = QString::fromUtf8(c.ext);
    for (int mode = 1; mode <= 6; ++mode) EXPECT_EQ(totalite::garder(m, mode), c.garde[size_t(mode - 1)]) << mode;
  }
  // Excluding adds 3 to the position, so 2 becomes 5, except at 0, where nothing is selected and
  // there is nothing to exclude.
  EXPECT_EQ(totalite::modeselection(0, true), 0);
  EXPECT_EQ(totalite::modeselection(2, true), 5);
}
