// The per-team figures window driven offscreen: opened from the match sheet
// on its topic, the topics and modes, the totals line, the chart hand-over,
// and a context left as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "championshipstats/listeq2.h"
#include "core/boutonimage.h"
#include "core/images.h"
#include "gridservices/graphi2.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "tests/championshipstats/feuilles_fixture.h"

namespace {

// Runs the per-team figures window on a six-day season and compares its grid, labels and globals
// with figures worked out by hand. The fixture fills the match sheets, ouvrirsur puts the topic
// and team in the globals and loads the window, and colonne reads a grid column back. All tests
// work through the globals behind G(), so the championship is opened and derjournee set before the
// window is loaded. Where a modal window is due, its scripted answer is registered before the
// click that opens it.
class Listeq2 : public FeuillesStats {
 protected:
  fixtures::Championnat saison() const {
    fixtures::Championnat c = equipes();
    for (int j = 1; j <= 6; ++j) {
      EquipRec& l = c.feuille("LENS", j);
      l.valeursmatch[2] = float(100 * j);  // spectators
      l.valeursmatch[4] = 66;              // ratings total
      for (int i = 0; i < 11; ++i) l.notestitulaires[size_t(i)] = 6;
      l.compteursmatch[0] = 90;
      // Day 2 alone runs past 90, so the stoppage-time topic has a single row to list: 93 - 90 =
      // 3.
      l.compteursmatch[3] = j == 2 ? 93 : 90;
    }
    c.feuille("NICE", 6).infosmatch[1] = QStringLiteral("COACH NICE");
    return c;
  }
  // The topic and team travel through the globals, so both are set before charger. The window is
  // not shown here, which is why the tests ask isVisibleTo(w).
  listeq2* ouvrirsur(int typeliste, const QString& equipe = QStringLiteral("LENS")) {
    G().typeliste = int16_t(typeliste);
    G().nomequipe = equipe;
    return charger<listeq2>("listeq2");
  }
  // Grid rows count from 1; a grid without rows gives an empty list.
  static QStringList colonne(Grille* g, int col) {
    QStringList l;
    for (int r = 1; r <= g->MaxRows(); ++r) l << g->GetText(col, r);
    return l;
  }
};

}  // namespace

TEST_F(Listeq2, LaFeuilleDeMatchOuvreLaNotationGlobaleDeSonEquipe) {
  ouvrir(saison(), QStringLiteral("LENS"), 4);
  G().derjournee = 6;
  auto* e = qobject_cast<equi*>(fenetres::charger("equi"));
  ASSERT_NE(e, nullptr);
  e->activer();
  e->show();
  // Taken once the sheet is open and shown, so the later comparison covers only what opening and
  // closing the figures window does.
  const Contexte avant = contexte();
  const auto fichiersavant = fichiers();
  bool vue = false;
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "listeq2", {}, [&](const ui::Boite&, QDialog* f) {
                  auto* w = qobject_cast<listeq2*>(f);
                  ASSERT_NE(w, nullptr);
                  // A failed ASSERT leaves only this lambda, not the test. The flag, still false
                  // then, makes the check after the click fail too.
                  vue = true;
                  EXPECT_EQ(w->l1()->currentItem()->text(), "Notation Globale");
                  EXPECT_EQ(w->windowTitle(), "Statistiques pour Lens");
                  EXPECT_EQ(w->g1()->MaxRows(), 6);
                  EXPECT_EQ(w->eti()->text(), "Notation globale des joueurs par match");
                  EXPECT_EQ(w->lbmoy()->text(), "Soit une moyenne de 66 Points par match");
                  // The slider moved in the one-team mode computes nothing and moves no day.
                  w->slid()->setValue(2);
                  EXPECT_EQ(w->g1()->MaxRows(), 6);
                }});
    e->m3_Click(7);
  }
  EXPECT_TRUE(vue);
  EXPECT_EQ(contexte(), avant);
  EXPECT_EQ(fichiers(), fichiersavant);
}

TEST_F(Listeq2, SujetsModesEtLigneDesTotaux) {
  ouvrir(saison(), QStringLiteral("LENS"), 6);
  G().derjournee = 6;
  listeq2* w = ouvrirsur(0);
  // The topic list takes its pressed pointer while a button is down on it.
  const auto image = [](const QCursor& c) { return c.pixmap().toImage(); };
  QTest::mousePress(w->l1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  // The two cursors are loaded separately, so their pixels are compared rather than the objects.
  EXPECT_EQ(image(w->l1()->cursor()), image(chargercurseur(G().dossierimages + "h_arrow2.cur")));
  QTest::mouseRelease(w->l1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(image(w->l1()->cursor()), image(chargercurseur(G().dossierimages + "h_arrow.cur")));
  Grille* g = w->g1();
  // Column 3 is a running total: 100, 100 + 200 = 300, up to 2 100 on day 6. The average below is
  // 2 100 / 6 = 350.
  EXPECT_EQ(colonne(g, 3), (QStringList{"100", "300", "600", "1 000", "1 500", "2 100"}));
  EXPECT_EQ(w->lbmoy()->text(), "Soit une moyenne de 350 Spectateurs par match");
  EXPECT_TRUE(w->chkdom()->isVisibleTo(w));
  w->chkdom()->click();  // Lens plays at home on day 4 only
  EXPECT_EQ(colonne(g, 1), (QStringList{"4"}));

  // The home box was ticked just before, yet the row of day 2, an away day, is listed: the home
  // filter does not act on a topic that hides the box. The average is over listed matches, 3 / 1,
  // not over six days.
  w->l1_Click(figuresequipes::arretsjeu);
  EXPECT_FALSE(w->chkdom()->isVisibleTo(w));
  EXPECT_EQ(colonne(g, 2), (QStringList{"3"}));
  EXPECT_EQ(w->lbmoy()->text(), "Total : 3 Mn soit une moyenne de 3,00 par match");

  // Every team with match sheets on the slider's day.
  w->cho()->click();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Statistiques pour l'ensemble des équipes"));
  EXPECT_TRUE(w->slid()->isVisibleTo(w));
  w->l1_Click(figuresequipes::notationglobale);
  EXPECT_EQ(colonne(g, 1), (QStringList{"Lens"}));  // Nice has no ratings
  EXPECT_EQ(w->eti()->text(), QString::fromUtf8("Notation globale des Joueurs  ( journée n° 6)"));
  // Unlike in the one-team mode, moving the slider here recomputes the list and its heading for
  // the new day.
  w->slid()->setValue(2);
  EXPECT_EQ(w->nj()->text(), "2");
  EXPECT_EQ(w->eti()->text(), QString::fromUtf8("Notation globale des Joueurs  ( journée n° 2)"));

  w->l1_Click(figuresequipes::entraineurs);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Liste des entraîneurs du championnat"));
  EXPECT_FALSE(w->cho()->isVisibleTo(w));
  EXPECT_FALSE(w->bti(5)->isVisibleTo(w));
  EXPECT_EQ(colonne(g, 1), (QStringList{"Coach Lens"}));  // day 2: Nice named no coach
  EXPECT_EQ(w->lbmoy()->text(), "");
}

// Brest has no match sheet. Three topics of different kinds must each give no rows and a blank
// totals line, with no average over zero matches.
TEST_F(Listeq2, UneEquipeSansFeuilleDonneUneGrilleVideSansMessage) {
  ouvrir(saison(), QStringLiteral("BREST"), 4);
  G().derjournee = 6;
  RepondeurScripte aucun;
  for (int t : {figuresequipes::spectateurs, figuresequipes::notationindividuelle, figuresequipes::stades}) {
    SCOPED_TRACE(t);
    listeq2* w = ouvrirsur(t, QStringLiteral("BREST"));
    EXPECT_EQ(w->g1()->MaxRows(), 0);
    EXPECT_EQ(w->lbmoy()->text(), "");
    w->bti_Click(5);  // no chart for no rows
    // Unloading ends each pass, so the next topic is read by a newly loaded window.
    fenetres::decharger("listeq2");
  }
}

TEST_F(Listeq2, LeGraphiqueEtiquetteLesJourneesOuLesEquipes) {
  ouvrir(saison(), QStringLiteral("LENS"), 6);
  G().derjournee = 3;
  listeq2* w = ouvrirsur(0);
  for (bool tous : {false, true}) {
    SCOPED_TRACE(tous);
    if (tous) {
      w->cho()->click();
      w->slid()->setValue(4);  // Lens at home, Nice's away copy not counted
    }
    RepondeurScripte r;
    // The chart's globals are read while its window is up. Index 1 is the first grid row: day 1
    // with 100 spectators for one team, or the day 4 match with 100 * 4 = 400 for all teams. The
    // labels also change list, textesgraph2 for days and textesgraph for matches.
    r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                  const Globales& g = G();
                  ASSERT_EQ(g.paramgraph.value(2), w->g1()->MaxRows());
                  EXPECT_EQ(g.paramgraph.value(0), 4);
                  EXPECT_EQ((tous ? g.textesgraph : g.textesgraph2).value(1), tous ? "Lens - Nice" : "1");
                  EXPECT_EQ(g.valeursgraph[1][0], tous ? 400 : 100);
                  EXPECT_EQ(g.valeursgraph[1][1], -1);
                }});
    w->bti_Click(5);
  }
}
