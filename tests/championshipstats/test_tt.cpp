// The standings history window on the five-day season: the three views, the
// range and its refusal, the whole-name lookup and what it gives back.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "championshipstats/tt.h"
#include "fenetres_stats.h"
#include "standings/historique.h"
#include "support/dispositions.h"
#include "support/repondeur.h"

namespace {

class Tt : public FenetreStats {
 protected:
  tt* ouvrir(const QString& equipe = "NICE") {
    fixtures::Championnat c = cinqjours();
    c.equipe("METZ").equipesuivie = 1;
    c.ouvrir(d.racine());
    G().derjournee = 5;
    G().journee = 3;
    G().nomequipe = equipe;
    viderhistorique();
    historiqueclassement();
    G().journee = 3;
    return qobject_cast<tt*>(fenetres::charger(QStringLiteral("tt")));
  }
  static int rangee(const Grille* g, const QString& nom) {
    for (int r = 1; r <= g->MaxRows(); ++r)
      if (g->GetText(1, r) == nom) return r;
    return 0;
  }
};

}  // namespace

TEST_F(Tt, ParEquipesMeilleurEtMoinsBonClassementsSurLaSaison) {
  tt* w = ouvrir();
  ASSERT_TRUE(w);
  const Grille* g3 = w->g3();
  EXPECT_EQ(FenetreStats::ligne(g3, 1, 1, 1) + FenetreStats::ligne(g3, 4, 1, 1), QStringList({"Lens", "Nice b"}));
  // NICE first every day, NICE B last: neither takes the other's place.
  const int nice = rangee(g3, "Nice"), niceb = rangee(g3, "Nice b");
  EXPECT_EQ(g3->ActiveRow(), nice);
  EXPECT_EQ(FenetreStats::ligne(g3, nice, 2, 4), QStringList({"1", "1", "0"}));
  EXPECT_EQ(FenetreStats::ligne(g3, niceb, 2, 4), QStringList({"4", "4", "0"}));
  EXPECT_EQ(w->lb()->text(), "Nice");
  const Grille* g1 = w->g1();
  EXPECT_EQ(g1->MaxRows(), 5);
  EXPECT_EQ(FenetreStats::ligne(g1, 5, 1, 3), QStringList({"5", "1", "13"}));
  // The range narrows the detail, not the season's best and worst.
  w->cbb(0)->setCurrentIndex(3);
  EXPECT_EQ(g1->MaxRows(), 2);
  EXPECT_EQ(FenetreStats::ligne(g1, 1, 1, 3), QStringList({"4", "1", "12"}));
  EXPECT_EQ(FenetreStats::ligne(g3, niceb, 2, 4), QStringList({"4", "4", "0"}));
  // A click on another team.
  Q_EMIT w->g3()->Click(1, niceb);
  EXPECT_EQ(w->lb()->text(), "Nice b");
  EXPECT_EQ(FenetreStats::ligne(g1, 2, 1, 3), QStringList({"5", "4", "1"}));
  apercu(w, "tt_equipes.png");
}

TEST_F(Tt, UnePlageAlEnversEstRefuseeEtLaPremiereJourneeRevientAUn) {
  tt* w = ouvrir();
  ASSERT_TRUE(w);
  w->cbb(1)->setCurrentIndex(2);
  RepondeurScripte r;
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  w->cbb(0)->setCurrentIndex(4);
  EXPECT_EQ(r.vues.front().titre, "Statistiques");
  EXPECT_EQ(w->cbb(0)->currentIndex(), 0);
  EXPECT_EQ(w->g1()->MaxRows(), 3);
}

TEST_F(Tt, ParJourneesEtParListes) {
  tt* w = ouvrir();
  ASSERT_TRUE(w);
  w->op(1)->click();
  EXPECT_EQ(w->lb()->text(), "1er de chaque journée");
  EXPECT_TRUE(w->minu()->isActive());
  const Grille* g1 = w->g1();
  EXPECT_EQ(FenetreStats::ligne(g1, 3, 1, 1) + FenetreStats::ligne(g1, 3, 4, 4), QStringList({"3", "Nice"}));
  w->l_ItemClick(1);
  EXPECT_EQ(w->lb()->text(), "2 ème de chaque journée");
  // Day 5: LENS ahead of METZ (level on points, better goal difference).
  EXPECT_EQ(g1->GetText(4, 5), "Lens");

  // Five days: four blocks in the first band, the fifth day below them.
  w->op(2)->click();
  const Grille* g2 = w->g2();
  EXPECT_EQ(w->lb()->text(), "Liste des classements");
  EXPECT_EQ(g2->MaxRows(), 10);
  EXPECT_EQ(FenetreStats::ligne(g2, 1, 1, 8),
            QStringList({"1", "05/09/2026", "2", "06/09/2026", "3", "07/09/2026", "4", "08/09/2026"}));
  EXPECT_EQ(FenetreStats::ligne(g2, 2, 1, 2), QStringList({"1", "Nice"}));
  EXPECT_EQ(FenetreStats::ligne(g2, 6, 1, 4), QStringList({"5", "09/09/2026", "", ""}));
  EXPECT_EQ(FenetreStats::ligne(g2, 10, 1, 2), QStringList({"4", "Nice b"}));
  // Two days: only the first four columns.
  w->cbb(0)->setCurrentIndex(3);
  Grille* g = w->g2();
  g->setCol(5);
  g->setRow(-1);
  EXPECT_TRUE(g->ColHidden());
  g->setCol(4);
  EXPECT_FALSE(g->ColHidden());
  EXPECT_EQ(g->MaxRows(), 5);
  apercu(w, "tt_listes.png");
}

TEST_F(Tt, LaCourbeChangeLEquipeCouranteJusquALaFermeture) {
  tt* w = ouvrir("LENS");
  ASSERT_TRUE(w);
  const Contexte avant = contexte();
  Q_EMIT w->g3()->Click(1, rangee(w->g3(), "Nice b"));
  RepondeurScripte r;
  QString nomvu;
  r.attendre({ui::Boite::Modale, "graphi", {}, [&](const ui::Boite&, QDialog*) { nomvu = G().nomequipe; }});
  w->bouton(5)->trigger();
  EXPECT_EQ(nomvu, "NICE B");
  EXPECT_EQ(G().nomequipe, "NICE B");
  w->close();
  EXPECT_EQ(contexte(), avant);
  EXPECT_EQ(G().valeurstri.size(), 31);
}

// Each view as the user sees it: the title, the blinking request (bold and
// normal) and the other labels apart, each whole in its font.
TEST_F(Tt, LesEtiquettesDeChaqueVueSontEntieresEtSeparees) {
  tt* w = ouvrir();
  ASSERT_TRUE(w);
  w->resize(1000, 640);
  w->show();
  for (int v : {0, 1, 2}) {
    SCOPED_TRACE(v);
    w->op(v)->click();
    if (v == 1) w->l_ItemClick(1);
    for (bool gras : {false, true}) {
      QFont f = w->findChild<QLabel*>("lab")->font();
      f.setBold(gras);
      w->findChild<QLabel*>("lab")->setFont(f);
      const QStringList defauts = defautsdisposition(w);
      EXPECT_TRUE(defauts.isEmpty()) << defauts.join("\n").toStdString();
    }
  }
  apercu(w, "tt_journees.png");
}
