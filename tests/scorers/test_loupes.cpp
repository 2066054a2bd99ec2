// The missed-chance statistics window on a missed-chance file written from
// its layout table: the ranking, the synthesis and its chart, one player's
// days and actions, team changes, and the shared context left as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/boutonimage.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "scorers/loupes.h"
#include "scorers/statsloupes.h"
#include "statistiques_fixture.h"

namespace {

// Gives LENS five days of missed-chance records, with the last played day set to 3, and offers
// helpers that turn grid rows, columns and the chart into values that are easy to compare.
class FenetreLoupes : public StatsButeurs {
 protected:
  // Surname at 0 (25), first name at 25 (25), Integers from 1119 and 1146.
  static QByteArray recordjoueur(const char* nom, const char* prenom) {
    // Text fields are padded with spaces, but the Integers must be zeroed: two spaces left in one
    // would read as 8224.
    QByteArray r(1156, ' ');
    r.replace(0, 25, texte(nom, 25));
    r.replace(25, 25, texte(prenom, 25));
    for (int o : {1119, 1120}) r[o] = 0;
    for (int o = 1146; o < 1156; ++o) r[o] = 0;
    return r;
  }
  void SetUp() override {
    StatsButeurs::SetUp();
    fixtures::Championnat c = quatreequipes();
    // Day 2 gets a date and a status of its own, for the day grid to show.
    c.match(2, 1).datematch = "20/09/2002";  // METZ - LENS moved
    c.match(2, 1).statut = "Remis";
    ouvrir(c);
    G().derjournee = 3;
    // One recordloupes per day, with entries of name, minute and kind. As the grids show them,
    // kind 1 is a missed penalty, 2 a lost pass, 3 a missed shoot-out kick and 7 a duel won. Day 1
    // gives Robin five passes and Vidal three, one of them under a lower-case name. Day 2 has two
    // entries without a name. Days 3 and 4 are empty, and day 5 lies past the last played day.
    ecrirefichier("LOUPES02.BRL",
                  recordloupes({{"ROBIN A.", 10, 2}, {"ROBIN A.", 20, 2}, {"VIDAL M.", 12, 2}, {"ROBIN A.", 30, 2},
                                {"vidal m.", 0, 2}, {"ROBIN A.", 40, 2}, {"VIDAL M.", 0, 2}, {"ROBIN A.", 0, 2}}) +
                      recordloupes({{"", 5, 3}, {"ROBIN A.", 55, 7}, {"", 0, 3}}) + recordloupes({}) + recordloupes({}) +
                      recordloupes({{"NOEL P.", 3, 1}}));
    // The blank record between Vidal and Noel must not become a player.
    ecrirefichier("J02.BRL", recordjoueur("ROBIN", "Alain") + recordjoueur("VIDAL", "Marc") +
                                 recordjoueur("", "") + recordjoueur("NOEL", "Paul"));
    ecrirefichier("J03.BRL", recordjoueur("", ""));
  }
  // Joins the chosen cells with bars, so an empty cell still shows as a gap between two of them.
  static QString ligne(const Grille& g, int r, std::initializer_list<int> colonnes) {
    QStringList c;
    for (int k : colonnes) c << g.GetText(k, r);
    return c.join('|');
  }
  // Reads rows de to a, both included.
  static QString colonne(const Grille& g, int col, int de, int a) {
    QStringList c;
    for (int r = de; r <= a; ++r) c << g.GetText(col, r);
    return c.join('|');
  }
  // Acts as a user's choice: setCurrentIndex alone would not emit activated. A missing text fails
  // the test and leaves the helper before a wrong entry is picked.
  static void choisir(QComboBox* cb, const QString& texte) {
    const int i = cb->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    cb->setCurrentIndex(i);
    Q_EMIT cb->activated(i);
  }
  // The chart window shown modally: its model as the caller left it.
  struct Graphe {
    // Holds copies, because the checks run after the chart window has been closed.
    QString titre;
    int points = 0, ensembles = 0;
    QStringList etiquettes, legendes;
    QList<int> couleurs;
    double equipe2 = 0, joueur2 = 0;  // the values of point 2
  };
  // Queues the reply to the modal chart before triggering button 13, and reads the model while the
  // window is up. Two legends are read even for a single series, where they are expected to be
  // empty.
  static Graphe graphe(Loupes* w) {
    Graphe gr;
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                  const ModeleGraphique& m = graphi2::existante()->graph1()->modele();
                  gr.titre = m.titre();
                  gr.points = m.nombrePoints();
                  gr.ensembles = m.nombreEnsembles();
                  for (int p = 1; p <= m.nombrePoints(); ++p) {
                    gr.etiquettes << m.etiquette(p);
                    gr.couleurs << m.couleur(p);
                  }
                  for (int e = 1; e <= 2; ++e) gr.legendes << m.legende(e);
                  gr.equipe2 = m.valeur(1, 2);
                  gr.joueur2 = m.nombreEnsembles() > 1 ? m.valeur(2, 2) : 0;
                }});
    w->bouton(13)->trigger();
    // Closes a chart window that is still there, so the next call does not read an old model.
    if (graphi2::existante()) graphi2::existante()->close();
    return gr;
  }
};

TEST(StatsLoupes, PartsArrondiesAuPairEtVidesSansTotal) {
  struct Cas {
    int n, total;
    const char* texte;
  };
  // Halves go to the even number: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38, 5/8 is 62.5
  // and gives 62. A share that rounds to zero, such as 1/200, is left blank, like a zero count or
  // a zero total.
  for (const Cas& c : {Cas{1, 8, "12"}, Cas{3, 8, "38"}, Cas{5, 8, "62"}, Cas{1, 200, ""}, Cas{0, 4, ""}, Cas{0, 0, ""},
                       Cas{3, 3, "100"}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(statsloupes::textepart(c.n, c.total), c.texte);
  }
  EXPECT_FALSE(statsloupes::part(2, 0).has_value());
}

TEST_F(FenetreLoupes, ClassementSyntheseEtGraphique) {
  const Contexte avant = contexte();
  auto* w = charger<Loupes>("Loupes");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Loupés");
  EXPECT_EQ(w->lcl()->currentText(), "Lens");
  EXPECT_EQ(w->lcl()->count(), 2);  // AMIENS has no players file
  Grille* c = w->g1(0);
  ASSERT_EQ(c->MaxRows(), 3);
  const auto tout = {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17};
  // 5 of 8 passes is 62.5, shown as 62. The five misses and the duel won make the final 6.
  EXPECT_EQ(ligne(*c, 1, tout), "Robin A.|||5|62|||5|1|100|6");
  EXPECT_EQ(ligne(*c, 2, tout), "Vidal M.|||3|38|||3|||3");
  EXPECT_EQ(ligne(*c, 3, tout), "Noel P.|1|100|||||1|||1");
  // The ranking covers the entire file: Noel's day 5 penalty is in it, while the two entries
  // without a name are not. Misses are 1+8 = 9, and the duel brings the sum to 10.
  EXPECT_EQ(ligne(*c, -999, tout), "Totaux >>|1|100,00|8|100,00|0|100,00|9|1|100,00|10");
  EXPECT_EQ(c->GetText(2, 0), "PR");
  EXPECT_EQ(c->GetText(15, 0), "DG");

  // The team's synthesis stops at the last played day: NOEL's day 5 is not in it.
  Grille* s = w->g1(2);
  EXPECT_EQ(colonne(*s, 2, 2, 10),
            "Pénalties ratés|Passes loupées|Tirs au but ratés|Coups Francs|Hors jeu|Duels perdus|Total|Duels gagnés|Total");
  // Unlike the ranking, the synthesis counts the two entries without a name: 8+2 = 10 misses, 11
  // with the duel.
  EXPECT_EQ(colonne(*s, 3, 2, 10), "0|8|2|0|0|0|10|1|11");
  EXPECT_EQ(s->GetText(1, 2), "Loupés");
  EXPECT_EQ(ligne(*s, 1, {3, 4, 5}), "Equipe|Joueur|%");
  EXPECT_FALSE(w->bouton(13)->isEnabled());

  w->chk(0)->click();
  EXPECT_EQ(w->vue(), 1);
  EXPECT_FALSE(w->cb()->isHidden());
  EXPECT_TRUE(w->g1(0)->isHidden());
  choisir(w->cb(), "Robin A.");
  EXPECT_TRUE(w->bouton(13)->isEnabled());
  EXPECT_EQ(colonne(*s, 4, 2, 10), "0|5|0|0|0|0|5|1|6");
  // Shares against the team column, here with two decimals: 5/8, 0/2, 5/10, 1/1 and 6/11. Where
  // the team has 0 the share is blank, whereas 0 of 2 gives 0,00.
  EXPECT_EQ(colonne(*s, 5, 2, 10), "|62,50|0,00||||50,00|100,00|54,55");
  EXPECT_EQ(s->GetText(1, 1), "Robin A.");
  EXPECT_EQ(w->boug()->text(), "  Equipe de Lens");

  // Six points, one for each kind of miss. Labels and legends carry the counts, the team's first.
  Graphe g = graphe(w);
  EXPECT_EQ(g.titre, "Loupés de Robin A.");
  EXPECT_EQ(g.points, 6);
  EXPECT_EQ(g.ensembles, 2);
  EXPECT_EQ(g.etiquettes.value(1), "Passes loupées  (8 et 5)");
  EXPECT_EQ(g.etiquettes.value(2), "Tirs au but ratés  (2 et 0)");
  EXPECT_EQ(g.couleurs, QList<int>({12, 11, 14, 9, 7, 10}));
  EXPECT_EQ(g.legendes, QStringList({"L'équipe  (10)", "Le joueur  (5)"}));
  EXPECT_EQ(g.equipe2, 8);
  EXPECT_EQ(g.joueur2, 5);
  // chki adds duels won as a seventh point, so the legend totals rise from 10 and 5 to 11 and 6.
  w->chki()->setChecked(true);
  g = graphe(w);
  EXPECT_EQ(g.points, 7);
  EXPECT_EQ(g.couleurs.value(6), 13);
  EXPECT_EQ(g.etiquettes.value(6), "Duels gagnés  (1 et 1)");
  EXPECT_EQ(g.legendes, QStringList({"L'équipe  (11)", "Le joueur  (6)"}));

  // Back to the ranking: one series named after the team, no legend.
  w->chk(0)->click();
  EXPECT_EQ(w->vue(), 0);
  g = graphe(w);
  EXPECT_EQ(g.titre, "Loupés de Lens");
  EXPECT_EQ(g.ensembles, 1);
  EXPECT_EQ(g.etiquettes.value(1), "Passes loupées  (8)");
  EXPECT_EQ(g.legendes, QStringList({"", ""}));
  EXPECT_EQ(contexte(), avant);
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreLoupes, JourneesEtDetailDUnJoueur) {
  const Contexte avant = contexte();
  auto* w = charger<Loupes>("Loupes");
  ASSERT_NE(w, nullptr);
  w->chk(0)->click();
  choisir(w->cb(), "Robin A.");
  Grille* j = w->g1(1);
  // Two days with an action, then a blank row.
  ASSERT_EQ(j->MaxRows(), 3);
  const auto cols = {1, 2, 3, 4, 5, 6, 8, 13, 14, 15};
  EXPECT_EQ(ligne(*j, 1, cols), "1||07/09/2002|D|G|2 - 1|5|5||5");
  // Day 2 was moved: its own date and its status.
  EXPECT_EQ(ligne(*j, 2, cols), "2|Remis|20/09/2002|E|N|1 - 1|||1|1");
  EXPECT_EQ(ligne(*j, 3, cols), "|||||||||");
  EXPECT_EQ(ligne(*j, -999, {1, 8, 13, 14, 15}), "Totaux >>|5|5|1|6");
  EXPECT_EQ(contexte(), avant);

  // Moving into the status cell: the day's own date in the top label.
  bool annuler = false;
  // The status cell of day 2 brings up the scheduled date, the 14th, while the row itself shows
  // the 20th. Day 1 has no status, so entering its cell clears the label.
  Q_EMIT j->LeaveCell(1, 1, 2, 2, annuler);
  EXPECT_EQ(w->lb()->text(), "Journée du Samedi 14 Septembre 2002");
  Q_EMIT j->LeaveCell(2, 2, 2, 1, annuler);
  EXPECT_EQ(w->lb()->text(), "");

  w->chk(1)->click();
  EXPECT_EQ(w->vue(), 3);
  Grille* t = w->g1(3);
  ASSERT_EQ(t->MaxRows(), 6);
  // The detail grid has one row per action: the five passes in file order, then the duel of day 2.
  EXPECT_EQ(ligne(*t, 1, {1, 3, 4, 5, 6, 7}), "1|07/09/2002|D|G|Passe loupée|10");
  EXPECT_EQ(colonne(*t, 7, 1, 6), "10|20|30|40|0|55");
  EXPECT_EQ(ligne(*t, 6, {1, 2, 3, 6}), "2|Remis|20/09/2002|Duel gagné");
  // Column 1 merges equal neighbours, so the day number is not repeated for its five passes.
  t->setCol(1);
  EXPECT_EQ(t->ColMerge(), 1);

  // Another player: nothing of Robin stays, in either grid.
  choisir(w->cb(), "Vidal M.");
  EXPECT_EQ(t->MaxRows(), 3);
  EXPECT_EQ(colonne(*t, 6, 1, 3), "Passe loupée|Passe loupée|Passe loupée");
  // The same box leads back from the actions to the days.
  w->chk(1)->click();
  choisir(w->cb(), "Vidal M.");
  // Vidal has entries on day 1 alone, so one day and the blank row remain.
  ASSERT_EQ(j->MaxRows(), 2);
  EXPECT_EQ(ligne(*j, 1, cols), "1||07/09/2002|D|G|2 - 1|3|3||3");
  EXPECT_EQ(ligne(*j, -999, {8, 13, 14, 15}), "3|3|0|3");
  EXPECT_EQ(contexte(), avant);
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreLoupes, AutreEquipeSansFichiersNiMessage) {
  const Contexte avant = contexte();
  auto* w = charger<Loupes>("Loupes");
  ASSERT_NE(w, nullptr);
  w->chk(0)->click();
  choisir(w->cb(), "Robin A.");
  // METZ: an empty players file and no missed-chance file.
  choisir(w->lcl(), "Metz");
  EXPECT_EQ(w->equipe(), "METZ");
  EXPECT_EQ(w->cb()->count(), 0);
  EXPECT_TRUE(w->minu()->isActive());
  EXPECT_FALSE(w->bouton(13)->isEnabled());
  EXPECT_FALSE(w->chki()->isEnabled());
  EXPECT_TRUE(w->synt()->isHidden());
  // With no data a grid keeps a single blank row.
  EXPECT_EQ(w->g1(1)->MaxRows(), 1);
  EXPECT_EQ(w->g1(1)->GetText(1, 1), "");
  // Blank cells rather than zeros: no file is not the same as a count of 0.
  EXPECT_EQ(colonne(*w->g1(2), 3, 2, 10), "||||||||");
  EXPECT_EQ(colonne(*w->g1(2), 4, 2, 10), "||||||||");
  w->chk(0)->click();
  EXPECT_EQ(w->g1(0)->MaxRows(), 1);
  EXPECT_EQ(w->g1(0)->GetText(1, 1), "");
  // Back on LENS in the ranking view: the ranking again.
  choisir(w->lcl(), "Lens");
  EXPECT_EQ(w->g1(0)->MaxRows(), 3);
  EXPECT_EQ(contexte(), avant);
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreLoupes, FiltreAnnulerEtBulles) {
  auto* w = charger<Loupes>("Loupes");
  ASSERT_NE(w, nullptr);
  Grille* c = w->g1(0);
  // The filter works from the active cell: rows whose column 15 differs from Robin's 1 are hidden.
  c->SetActiveCell(15, 1);  // Robin's duel won
  w->bouton(7)->trigger();
  auto cachees = [c] {
    QStringList l;
    for (int r = 1; r <= c->MaxRows(); ++r) {
      // RowHidden answers for the row set just before, so the row has to be selected first.
      c->setRow(r);
      if (c->RowHidden()) l << c->GetText(1, r);
    }
    return l.join('|');
  };
  EXPECT_EQ(cachees(), "Vidal M.|Noel P.");
  w->bouton(1)->trigger();
  EXPECT_EQ(cachees(), "");
  EXPECT_EQ(colonne(*c, 1, 1, 3), "Robin A.|Vidal M.|Noel P.");

  // Hover texts: the column's kind, a share against the totals row, none on the synthesis.
  auto bulle = [w](int k, int col) {
    Grille* g = w->g1(k);
    double x = g->RowHeadersShow() ? g->ColWidth(0) : 0;
    for (int j = 1; j < col; ++j) x += g->ColWidth(j);
    Q_EMIT g->MouseMove(0, 0, x + g->ColWidth(col) / 2, g->RowHeight(0) + g->RowHeight(-999) + 100);
    return w->leg()->text();
  };
  EXPECT_EQ(bulle(0, 2), "Pénaltiés ratés");
  EXPECT_EQ(bulle(0, 5), "Pourcentages par rapport au total  (8)");
  EXPECT_EQ(bulle(0, 14), "");
  // A marker text: an empty label could not tell "left alone" from "cleared".
  w->leg()->setText("x");
  bulle(2, 3);
  EXPECT_EQ(w->leg()->text(), "x");
}

TEST_F(FenetreLoupes, ImprimeLaSyntheseQuandLePanneauEstOuvert) {
  auto* w = charger<Loupes>("Loupes");
  ASSERT_NE(w, nullptr);
  w->chk(0)->click();
  choisir(w->cb(), "Robin A.");
  // Opening the synthesis panel stops Timer1; closing it through bt starts the timer again.
  w->synt_Click();
  EXPECT_TRUE(w->cad()->isVisible());
  EXPECT_FALSE(w->Timer1()->isActive());
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                // Checked while the print box is up: the grid to print is the synthesis, and the
                // title names the team although a player is chosen.
                EXPECT_EQ(G().grilleactive, w->g1(2));
                EXPECT_EQ(G().titreimpr, "Loupés de Lens");
              }});
  w->bouton(3)->trigger();
  QTest::mouseClick(w->bt(), Qt::LeftButton);
  EXPECT_FALSE(w->cad()->isVisible());
  EXPECT_TRUE(w->Timer1()->isActive());
}

}  // namespace

TEST_F(FenetreLoupes, LesTotauxDisentZeroLaOuLesAutresComptesRestentVides) {
  // A player with duels won only, and a line without a kind.
  ecrirefichier("LOUPES02.BRL", recordloupes({{"PETIT J.", 50, 7}, {"LEROY B.", 10, 0}}));
  ecrirefichier("J02.BRL", recordjoueur("PETIT", "Jean") + recordjoueur("LEROY", "Bruno"));
  auto* w = charger<Loupes>("Loupes");
  ASSERT_NE(w, nullptr);
  Grille* c = w->g1(0);
  QStringList lignes;
  for (int r = 1; r <= c->MaxRows(); ++r) lignes << ligne(*c, r, {1, 2, 14, 15, 17});
  // Sorted because the order of the two lines is not what is tested.
  lignes.sort();
  // An entry of kind 0 gives its player a line but adds to no count. The penalty and duel cells
  // stay blank when empty, while the two totals show 0; Petit's duel gives 0 misses and a sum of
  // 1.
  EXPECT_EQ(lignes, QStringList({"Leroy B.||0||0", "Petit J.||0|1|1"}));
  w->close();
}
