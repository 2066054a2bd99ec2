// The records window and its detail panel, driven through the kinds list,
// the goal prompt, the toolbar and the panel's buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "championshipstats/stats.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "standings/fenetres_classement.h"
#include "support/impression.h"
#include "support/repondeur.h"

namespace {

class Records : public FenetreClassement {
 protected:
  // Six days played: NICE W W L W W W (runs of 2 then 3), LENS L W W L W W,
  // METZ and BREST one win each; no draw. LENS followed.
  void saison() {
    fixtures::Championnat c = dixjours({"2-0", "0-1", "0-1", "1-2", "3-1", "0-2", "1-1", "1-1", "1-1", "1-1"});
    c.date(1, "SAMEDI 7 SEPTEMBRE 2002");
    c.equipe("LENS").equipesuivie = 1;
    c.ouvrir(d.racine());
    Globales& g = G();
    g.derjournee = 6;
    g.nomchamp = "LIGUE DU SUD";
    g.enrreglages.memoireseule().couleurfondsuivie() = 65535;
    g.enrreglages.memoireseule().couleurtextesuivie() = 255;
  }
  stats* ouvrir() {
    auto* w = qobject_cast<stats*>(fenetres::charger(QStringLiteral("stats")));
    fenetre_ = w;
    return w;
  }
  static void choisir(stats* w, int i) { w->l1()->setCurrentRow(i - 1); }
  static void cellule(Grille* g, int c, int r) {
    g->setCol(c);
    g->setRow(r);
  }
};

}  // namespace

TEST_F(Records, VictoiresConsecutivesEtSerieEnCoursSurlignee) {
  saison();
  stats* w = ouvrir();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->l1()->count(), 35);
  EXPECT_FALSE(w->valid()->isVisibleTo(w));
  EXPECT_FALSE(w->bouton(1)->isEnabled());
  choisir(w, 1);
  Grille* g = w->g1();
  EXPECT_EQ(colonne(g, 1), QStringList({"Nice", "Lens", "Metz", "Brest"}));
  EXPECT_EQ(colonne(g, 2), QStringList({"3", "2", "1", "1"}));
  EXPECT_EQ(colonne(g, 3), QStringList({"En cours...", "En cours...", "Terminée", "Terminée"}));
  EXPECT_TRUE(w->valid()->isVisibleTo(w));
  EXPECT_TRUE(w->bouton(1)->isEnabled());
  // A running record in bold blue on yellow, column 3 only; the followed club in its colours.
  cellule(g, 3, 1);
  EXPECT_TRUE(g->FontBold());
  EXPECT_EQ(g->ForeColor(), 0xFF0000u);
  EXPECT_EQ(g->BackColor(), 0x00FFFFu);
  cellule(g, 3, 3);
  EXPECT_FALSE(g->FontBold());
  EXPECT_EQ(g->BackColor(), 0xFFFFFFu);
  cellule(g, 1, 2);
  EXPECT_EQ(g->BackColor(), 65535u);
  EXPECT_EQ(g->ForeColor(), 255u);
  cellule(g, 1, 1);
  EXPECT_EQ(g->BackColor(), 0xFFFFFFu);
  apercu(w, "stats_victoires.png");
  // No draw in six days: nobody listed, and the highlight of before is gone.
  choisir(w, 5);
  EXPECT_EQ(colonne(g, 1), QStringList({"", "", "", ""}));
  cellule(g, 3, 1);
  EXPECT_FALSE(g->FontBold());
  // A separator hides the grid; the entry computed last leaves it hidden.
  choisir(w, 4);
  EXPECT_FALSE(g->isVisibleTo(w));
  choisir(w, 5);
  EXPECT_FALSE(g->isVisibleTo(w));
  choisir(w, 9);  // defeats
  EXPECT_TRUE(g->isVisibleTo(w));
  EXPECT_EQ(colonne(g, 1, 1, 1), QStringList({"Brest"}));
  EXPECT_EQ(colonne(g, 2, 1, 1), QStringList({"3"}));
}

TEST_F(Records, InviteDuNombreDeButsTitresEtGraphique) {
  saison();
  stats* w = ouvrir();
  {
    RepondeurScripte r;
    r.saisie("Tapez le nombre de buts désirés", "1");
    choisir(w, 29);  // scored, all matches
    EXPECT_EQ(r.vues.at(0).titre, "Série...");
    EXPECT_EQ(r.vues.at(0).defaut, " ");
  }
  // LENS scored exactly 1 from day 2 to day 6.
  EXPECT_EQ(colonne(w->g1(), 1, 1, 1), QStringList({"Lens"}));
  EXPECT_EQ(colonne(w->g1(), 2, 1, 1), QStringList({"5"}));
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().titreimpr, "Ligue Du Sud");
                EXPECT_EQ(G().champimpr, "Records (Séries) des équipes");
                EXPECT_EQ(G().soustitreimpr, "Matchs consécutifs avec 1 but marqués");
                EXPECT_EQ(G().grilleactive, w->g1());
              }});
  w->bouton(1)->trigger();
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const Globales& g = G();
                EXPECT_EQ(g.paramgraph, QVector<int16_t>({4, 0, 4, 1, 0, 0}));
                EXPECT_EQ(g.valeursgraph[1][1], -1);
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titre(), "Matchs consécutifs avec \"x\" buts marqués");
              }});
  Q_EMIT w->imgraph()->relache(Qt::LeftButton, {});
  // Cancel computes nothing: the grid and the condition stay those shown.
  const QStringList avant = colonne(w->g1(), 1);
  r.saisie("Tapez le nombre de buts", "");
  choisir(w, 33);
  EXPECT_EQ(colonne(w->g1(), 1), avant);
  EXPECT_EQ(w->l1()->currentRow(), 28);
  EXPECT_EQ(w->tr(w->l1()->item(28)->text()), "Matchs consécutifs avec 1 but marqués");
  // A number out of range is refused in French.
  r.saisie("Tapez le nombre de buts", "99999");
  r.message("Le nombre de buts doit être compris entre -32768 et 32767.");
  r.saisie("Tapez le nombre de buts", "", "99999");  // the box back, holding it; Cancel
  choisir(w, 33);
  EXPECT_EQ(colonne(w->g1(), 1), avant);
  // The default blank confirmed: exactly 0 goals conceded.
  r.saisie("Tapez le nombre de buts", " ");
  choisir(w, 33);
  EXPECT_EQ(w->tr(w->l1()->item(32)->text()), "Matchs consécutifs avec 0 but encaissés");
  EXPECT_EQ(colonne(w->g1(), 2), QStringList({"2", "2", "1", "1"}));
}

TEST_F(Records, PanneauDeDetailNumerosMarqueursEtFermeture) {
  saison();
  stats* w = ouvrir();
  choisir(w, 1);
  w->g1()->SetActiveCell(1, 1);
  Q_EMIT w->valid()->relache(Qt::LeftButton, {});
  ASSERT_TRUE(w->mh()->isVisibleTo(w));
  Grille* g2 = w->g2();
  EXPECT_EQ(w->lb()->text(), "Détail des séries de victoires consécutives\nNice");
  EXPECT_EQ(w->l2()->currentItem()->text(), "Nice");
  EXPECT_EQ(colonne(g2, 1), QStringList({"1", "2", "", "3", "4", "5"}));
  EXPECT_EQ(colonne(g2, 2), QStringList({"1", "2", "", "1", "2", "3"}));
  EXPECT_EQ(g2->GetText(3, 3), "Fin de la série");
  EXPECT_TRUE(g2->GetText(3, 1).startsWith("Journée n° 1 du Samedi 7 Septembre 2002\r\nNice 2   0   Lens"));
  cellule(g2, 1, 3);
  EXPECT_EQ(g2->BackColor(), 0x00FFFFu);
  cellule(g2, 3, 3);
  EXPECT_TRUE(g2->FontBold());
  EXPECT_EQ(g2->ForeColor(), 0xFF0000u);
  cellule(g2, 3, 2);
  EXPECT_FALSE(g2->FontBold());
  EXPECT_EQ(g2->BackColor(), 0xFFFFFFu);
  apercu(w, "stats_detail.png");
  // METZ: wins on days 1 and 4, each run ended; the trailing marker is not shown.
  w->l2()->setCurrentRow(2);
  Q_EMIT w->l2()->itemClicked(w->l2()->item(2));
  EXPECT_EQ(colonne(g2, 1), QStringList({"1", "", "2"}));
  EXPECT_EQ(w->clubchoisi(), "METZ");
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().champimpr, "Records (Séries) de Metz");
                EXPECT_EQ(G().grilleactive, g2);
              }});
  Q_EMIT w->bt(1)->relache(Qt::LeftButton, {});
  // The first close only hides the panel.
  w->close();
  EXPECT_FALSE(w->mh()->isVisibleTo(w));
  EXPECT_TRUE(w->clubchoisi().isEmpty());
  EXPECT_FALSE(w->fermee());
}

TEST_F(Records, DetailDUneLigneSansClubNeFaitRien) {
  saison();
  stats* w = ouvrir();
  choisir(w, 5);  // no draw: no club listed
  w->g1()->SetActiveCell(1, 1);
  Q_EMIT w->valid()->relache(Qt::LeftButton, {});
  EXPECT_FALSE(w->mh()->isVisibleTo(w));
  EXPECT_TRUE(w->clubchoisi().isEmpty());
}
