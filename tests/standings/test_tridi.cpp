// The various sorts, driven through the list, the day lists and the toolbar
// on a season written for the purpose.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolBar>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/recherches.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "standings/tridi.h"
#include "standings/fenetres_classement.h"
#include "support/repondeur.h"


namespace {

// Each test calls saison() and then ouvrir() with a day. The window is not shown, so visibility is
// checked with isVisibleTo(), which tells what would appear if it were.
class Tridi : public FenetreClassement {
 protected:
  // Ten days played and an eleventh not yet; METZ current, LENS followed.
  void saison() {
    fixtures::Championnat c = toujoursnice();
    c.journee(11, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.equipe("LENS").equipesuivie = 1;
    c.ouvrir(d.racine());
    Globales& g = G();
    g.derjournee = 10;
    // The trailing spaces are deliberate input: the print title is expected without them.
    g.nomchamp = "Ligue du Sud   ";
    g.nomequipe = "METZ";
    // The two colours are set in the buffer alone, and the grid checks look for these exact
    // numbers on the row of LENS.
    g.enrreglages.memoireseule().couleurfondsuivie() = 65535;
    g.enrreglages.memoireseule().couleurtextesuivie() = 255;
  }
  tridi* ouvrir(int jour) {
    // The day is set before loading because the window takes the end of its range from it when it
    // opens.
    G().journee = int16_t(jour);
    auto* w = qobject_cast<tridi*>(fenetres::charger(QStringLiteral("tridi")));
    fenetre_ = w;
    return w;
  }
  // Sorts are numbered from 1 and list rows from 0, so sort 24 is row 23.
  static void choisir(tridi* w, int item) { w->lm()->setCurrentRow(item - 1); }
  static void jour(tridi* w, int i, int jour) {
    w->cb(i)->setCurrentIndex(jour - 1);
    // Setting the index from code does not emit activated(), which Qt keeps for the user's choice,
    // so it is sent by hand. Selector 0 is the first day of the range, 1 the last.
    Q_EMIT w->cb(i)->activated(jour - 1);
  }
  // Moves the current column, and texte() the current cell, so a test sets its position again
  // before reading other properties.
  static bool cachee(Grille* g, int c) {
    g->setCol(c);
    return g->ColHidden();
  }
  static uint32_t texte(Grille* g, int c, int r) {
    g->setCol(c);
    g->setRow(r);
    return g->ForeColor();
  }
};

}  // namespace

TEST_F(Tridi, OuvertureButsMarquesDeLaJourneeUnALaDixieme) {
  saison();
  // The layout file must not exist yet, otherwise finding it later would not show that the opening
  // wrote it.
  ASSERT_FALSE(QFile::exists(d.chemin("TRIDIV.V07")));
  tridi* w = ouvrir(10);
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  EXPECT_EQ(w->lm()->count(), 24);
  EXPECT_EQ(w->lm()->currentItem()->text(), "Buts Marqués");
  EXPECT_EQ(w->lm()->item(7)->text(), "Victoires");
  EXPECT_EQ(w->lm()->item(17)->text(), "Défaites à domicile");
  EXPECT_EQ(w->cb(0)->currentText(), "1") << "the first day of the range shows";
  EXPECT_EQ(w->cb(1)->currentText(), "10");
  EXPECT_EQ(colonne(g, 1), QStringList({"Nice", "Lens", "Metz", "Brest"}));
  EXPECT_EQ(colonne(g, 2), QStringList({"35", "14", "9", "7"}));
  // Each share is the value over the total of 65: 35 / 65 = 53,85 %. Row -999 holds the totals.
  EXPECT_EQ(colonne(g, 3), QStringList({"53,85", "21,54", "13,85", "10,77"}));
  EXPECT_EQ(g->GetText(1, -999), "Total  >>>");
  EXPECT_EQ(g->GetText(2, -999), "65");
  EXPECT_EQ(g->ActiveRow(), 3);  // METZ
  // The followed team in its colours, the others white.
  g->setCol(1);
  g->setRow(2);
  EXPECT_EQ(g->BackColor(), 65535u);
  EXPECT_EQ(g->ForeColor(), 255u);
  g->setRow(1);
  EXPECT_EQ(g->BackColor(), 0xFFFFFFu);
  EXPECT_EQ(texte(g, 2, 1), 0xFF0000u);
  // The layout is saved at once, in the grid file format.
  Grille relue;
  EXPECT_EQ(fichiergrille::charger(relue, d.chemin("TRIDIV.V07")), fichiergrille::Lecture::lue);
  EXPECT_FALSE(G().grillemodifiee[11]);
  EXPECT_EQ(G().numecran, 11);
  apercu(w, "tridi_buts.png");
  w->close();
  EXPECT_EQ(G().journee, 10);
}

TEST_F(Tridi, DifferencePenalitesEtTotalNul) {
  saison();
  tridi* w = ouvrir(10);
  Grille* g = w->g1();
  choisir(w, 21);
  EXPECT_EQ(colonne(g, 1), QStringList({"Nice", "Lens", "Metz", "Brest"}));
  // The differences add up to 0 (15 + 0 - 3 - 12), so this sort has neither total nor share
  // column. The text colour follows the sign, with zero in a colour of its own and not bold.
  EXPECT_EQ(colonne(g, 2), QStringList({"15", "0", "-3", "-12"}));
  EXPECT_EQ(texte(g, 2, 1), 0xFF0000u);
  EXPECT_EQ(texte(g, 2, 2), 0xC0C0C0u);
  EXPECT_EQ(texte(g, 2, 3), 0xC0u);
  g->setCol(2);
  g->setRow(2);
  EXPECT_FALSE(g->FontBold());
  EXPECT_TRUE(cachee(g, 3));
  EXPECT_TRUE(g->GetText(1, -999).isEmpty());
  EXPECT_TRUE(g->GetText(2, -999).isEmpty());
  apercu(w, "tridi_difference.png");
  // No draw in the season: a total of 0 leaves no share of an earlier sort.
  choisir(w, 1);
  EXPECT_FALSE(cachee(g, 3));
  choisir(w, 12);
  EXPECT_EQ(g->GetText(2, -999), "0");
  EXPECT_EQ(colonne(g, 3), QStringList({"", "", "", ""}));
}

TEST_F(Tridi, TrisDeLaJourneeDansLHistorique) {
  saison();
  tridi* w = ouvrir(10);
  Grille* g = w->g1();
  // Sorts 23 and 24 look at a single day, so only the last-day selector remains. Sort 24 shows
  // points with their shares, 15 of 30 giving 50,00; sort 23 shows the ranking alone and hides
  // both columns.
  choisir(w, 24);
  EXPECT_FALSE(w->cb(0)->isVisibleTo(w));
  EXPECT_FALSE(w->Label1(0)->isVisibleTo(w));
  jour(w, 1, 5);
  // After day 5: NICE 15 points, LENS 9, METZ 6, BREST 0.
  EXPECT_EQ(colonne(g, 1), QStringList({"Nice", "Lens", "Metz", "Brest"}));
  EXPECT_EQ(colonne(g, 2), QStringList({"15", "9", "6", "0"}));
  EXPECT_EQ(g->GetText(2, -999), "30");
  EXPECT_EQ(colonne(g, 3), QStringList({"50,00", "30,00", "20,00", "0,00"}));
  choisir(w, 23);
  EXPECT_EQ(colonne(g, 1), QStringList({"Nice", "Lens", "Metz", "Brest"}));
  EXPECT_TRUE(cachee(g, 2));
  EXPECT_TRUE(cachee(g, 3));
  EXPECT_TRUE(g->GetText(1, -999).isEmpty());
  g->setCol(1);
  g->setRow(2);
  EXPECT_EQ(g->BackColor(), 65535u);
  apercu(w, "tridi_classements.png");
  // Day 11 is not played: the history holds nothing, the rows stay empty.
  jour(w, 1, 11);
  EXPECT_EQ(colonne(g, 1), QStringList({"", "", "", ""}));
  // A range sort shows the first-day selector again, with the counters of
  // the range now shown (days 1 to 5), not those computed at opening.
  jour(w, 1, 5);
  choisir(w, 2);
  EXPECT_TRUE(w->cb(0)->isVisibleTo(w));
  EXPECT_FALSE(cachee(g, 2));
  EXPECT_EQ(colonne(g, 1), QStringList({"Lens", "Metz", "Brest", "Nice"}));
  EXPECT_EQ(colonne(g, 2), QStringList({"7", "8", "9", "11"}));
}

TEST_F(Tridi, AnnulerRelitLaDispositionEtDefautLaSupprime) {
  saison();
  tridi* w = ouvrir(10);
  // This width is not saved, so button 2 must bring back the 3000 written when the window opened,
  // and fill the grid again with its values and total.
  w->g1()->setColWidth(1, 5000);
  w->bouton(2)->trigger();
  EXPECT_EQ(w->g1()->ColWidth(1), 3000);
  EXPECT_EQ(colonne(w->g1(), 2), QStringList({"35", "14", "9", "7"}));
  EXPECT_EQ(w->g1()->GetText(1, -999), "Total  >>>");
  RepondeurScripte r;
  r.message("revenir à la configuration par défaut", ui::reponse::OK);
  // Becomes null when the window is destroyed, which lets the test check the deletion without
  // touching a dead pointer.
  QPointer<tridi> garde(w);
  w->bouton(3)->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(QFile::exists(d.chemin("TRIDIV.V07")));
  EXPECT_FALSE(garde);
  EXPECT_EQ(G().journee, 10);
}

TEST_F(Tridi, ElementVideCacheLaGrilleEtJourneesInversees) {
  saison();
  tridi* w = ouvrir(10);
  // Item 7 is a blank entry of the list with nothing to sort, so the grid and the bar disappear
  // until a real sort is chosen.
  choisir(w, 7);
  EXPECT_FALSE(w->g1()->isVisibleTo(w));
  EXPECT_FALSE(w->bar()->isVisibleTo(w));
  choisir(w, 8);
  EXPECT_TRUE(w->g1()->isVisibleTo(w));
  EXPECT_TRUE(w->bar()->isVisibleTo(w));
  // Days 4 and 5: NICE two wins, METZ and LENS one each.
  jour(w, 0, 4);
  jour(w, 1, 5);
  EXPECT_EQ(colonne(w->g1(), 2), QStringList({"2", "1", "1", "0"}));
  RepondeurScripte r;
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  // The range would run from day 4 to day 3. After the message the first day goes back to day 1,
  // index 0, and the sort is computed again on days 1 to 3.
  jour(w, 1, 3);
  EXPECT_EQ(r.vues.at(0).titre, "Statistiques");
  EXPECT_EQ(w->cb(0)->currentIndex(), 0);
  // Days 1 to 3: NICE three wins, LENS two, METZ one.
  EXPECT_EQ(colonne(w->g1(), 2), QStringList({"3", "2", "1", "0"}));
}

TEST_F(Tridi, GraphiqueEtImpressionDuTri) {
  saison();
  tridi* w = ouvrir(10);
  RepondeurScripte r;
  // The trigger does not return until the modal box closes, so the checks run inside the box,
  // while the globals prepared for it are in place.
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const Globales& g = G();
                EXPECT_EQ(g.paramgraph, QVector<int16_t>({4, 0, 4, 1, 0, 0}));
                // The teams occupy entries 1 to 4, in the order of the grid; entry 0 is left out
                // of the comparison.
                EXPECT_EQ(g.textesgraph.mid(1, 4), QStringList({"Nice", "Lens", "Metz", "Brest"}));
                EXPECT_EQ(g.textesgraph2.mid(1, 4), QStringList({"35", "14", "9", "7"}));
                EXPECT_EQ(g.valeursgraph[2][0], 14);
                EXPECT_EQ(g.valeursgraph[2][1], -1);
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titre(), "Buts Marqués");
              }});
  w->bouton(12)->trigger();
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().titreimpr, "Ligue du Sud");
                EXPECT_EQ(G().champimpr, "Tris sur les buts marqués");
                EXPECT_EQ(G().soustitreimpr, "Journées 1 à 10");
                EXPECT_EQ(G().grilleactive, w->g1());
              }});
  w->bouton(10)->trigger();
}

TEST_F(Tridi, DispositionModifieeProposeeALaFermeture) {
  saison();
  tridi* w = ouvrir(10);
  w->g1()->setColWidth(1, 4200);
  // The flag is set by hand to stand for a layout the user has changed; it is what makes the
  // closing ask its question.
  G().grillemodifiee[11] = true;
  RepondeurScripte r;
  r.message("Voulez-vous les enregistrer ?", ui::reponse::Oui);
  w->reject();  // Escape
  // The file is loaded into a separate grid, so the width of 4200 comes from disk and not from the
  // window.
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, d.chemin("TRIDIV.V07")), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.ColWidth(1), 4200);
  EXPECT_FALSE(G().grillemodifiee[11]);
}
