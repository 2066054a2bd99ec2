// The statistics by points, driven through the window's controls on the
// five-day season: the table from the history, the followed team, the curves'
// axes, the hover texts and the closing from the chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "championshipstats/points.h"
#include "core/parametres.h"
#include "core/recherches.h"
#include "fenetres_stats.h"
#include "platform/graphique/graphique.h"
#include "standings/historique.h"

namespace {

class Points : public FenetreStats {
 protected:
  points* ouvrir(int derjournee) {
    cinqjours().ouvrir(d.racine());
    G().derjournee = int16_t(derjournee);
    G().journee = 2;
    viderhistorique();
    return qobject_cast<points*>(fenetres::afficher(QStringLiteral("points")));
  }
  static int ligne(const points* w, const QString& nom) {
    for (int r = 1; r <= w->g1()->MaxRows(); ++r)
      if (w->g1()->GetText(2, r) == nom) return r;
    return 0;
  }
  static void cocher(points* w, const QString& nom, bool oui) { w->g1()->SetText(1, ligne(w, nom), oui ? "1" : "0"); }
};

}  // namespace

TEST_F(Points, TableauDesPointsEtDesClassementsParJournee) {
  fixtures::Championnat c = cinqjours();
  c.equipe("LENS").equipesuivie = 1;
  c.ouvrir(d.racine());
  G().derjournee = 5;
  G().journee = 2;
  viderhistorique();
  const Contexte avant = contexte();
  auto* w = qobject_cast<points*>(fenetres::afficher(QStringLiteral("points")));
  ASSERT_TRUE(w);
  const Grille* g = w->g1();
  EXPECT_EQ(g->MaxCols(), 12);
  EXPECT_EQ(g->MaxRows(), 4);
  EXPECT_EQ(g->GetText(5, -1000), "2");
  EXPECT_EQ(g->GetText(5, -999), "Pts");
  EXPECT_EQ(g->GetText(6, -999), "Clas");
  int ac = 0, ar = 0, nc = 0, nr = 0;
  ASSERT_TRUE(g->GetCellSpan(6, -1000, ac, ar, nc, nr));
  EXPECT_EQ(ac, 5);
  EXPECT_EQ(nc, 2);
  // Sorted by name; NICE never takes NICE B's cells ("Nice b": no capital for a last letter).
  const int nice = ligne(w, "Nice"), niceb = ligne(w, "Nice b"), lens = ligne(w, "Lens");
  EXPECT_LT(nice, niceb);
  EXPECT_EQ(FenetreStats::ligne(g, nice, 3, 12),
            QStringList({"3", "1", "6", "1", "9", "1", "12", "1", "13", "1"}));
  EXPECT_EQ(FenetreStats::ligne(g, niceb, 11, 12), QStringList({"1", "4"}));
  // The followed team: ticked, in the created colours (red on yellow); the others not.
  EXPECT_EQ(g->GetText(1, lens), "1");
  EXPECT_NE(g->GetText(1, nice), "1");
  Grille* gm = w->g1();
  gm->setCol(2);
  gm->setRow(lens);
  EXPECT_EQ(gm->BackColor(), 0x0000FFFFu);
  EXPECT_EQ(gm->ForeColor(), 0x000000FFu);
  gm->setRow(nice);
  EXPECT_EQ(gm->BackColor(), 0x00FFFFFFu);
  // Rebuilding the history left the championship window's day as it was.
  EXPECT_EQ(contexte(), avant);
  apercu(w, "points_tableau.png");
}

TEST_F(Points, AxesDesCourbesEtRetourAuTableau) {
  struct Cas {
    int derjournee;
    double haut;
    int intervalles;
  } cas[] = {{5, 16, 4}, {4, 12, 3}};
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.derjournee);
    points* w = ouvrir(x.derjournee);
    ASSERT_TRUE(w);
    cocher(w, "Nice", true);
    cocher(w, "Metz", true);
    w->bouton(8)->trigger();
    ASSERT_TRUE(w->graphiqueaffiche());
    const ModeleGraphique& m = w->graph1()->modele();
    EXPECT_EQ(m.nombreEnsembles(), 2);
    EXPECT_EQ(m.titre(), "Statistiques sur les points acquis");
    EXPECT_EQ(m.maxY(), x.haut);
    EXPECT_EQ(m.intervallesY(), x.intervalles);
    EXPECT_EQ(m.legende(1), "Metz");
    EXPECT_FALSE(w->bouton(3)->isEnabled());
    EXPECT_TRUE(w->bouton(1)->isEnabled());
    // Ranks: 1 to nbequipes, the leader drawn highest.
    w->op(1)->click();
    EXPECT_EQ(m.titre(), "Statistiques sur les classements");
    EXPECT_EQ(m.minY(), 1);
    EXPECT_EQ(m.maxY(), 4);
    EXPECT_EQ(m.intervallesY(), 3);
    EXPECT_EQ(m.valeur(2, 1), 4.0);  // NICE first after day 1
    EXPECT_EQ(m.niveauY(4), "1");
    // The points drawn after the ranks keep an axis reaching nbequipes.
    cocher(w, "Nice", false);
    cocher(w, "Metz", false);
    cocher(w, "Nice b", true);
    w->op(0)->click();
    EXPECT_EQ(m.maxY(), 4);
    // Closing from the chart (Esc) comes back to the table; the window stays.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->graphiqueaffiche());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->g1()->isVisibleTo(w));
    EXPECT_TRUE(w->bouton(3)->isEnabled());
    EXPECT_EQ(w->valeurmaxi(), 0);
    fenetres::decharger(QStringLiteral("points"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Points, CourbesANulSansPointDonnentUnAxeDeZeroAZero) {
  points* w = ouvrir(1);
  ASSERT_TRUE(w);
  cocher(w, "Nice b", true);  // 0 points after day 1
  w->bouton(8)->trigger();
  const ModeleGraphique& m = w->graph1()->modele();
  EXPECT_EQ(m.minY(), 0);
  EXPECT_EQ(m.maxY(), 0);
  EXPECT_EQ(m.intervallesY(), 0);
  EXPECT_FALSE(w->graph1()->rendu(QSize(400, 300)).isNull());
}

TEST_F(Points, TextesDeSurvol) {
  points* w = ouvrir(5);
  ASSERT_TRUE(w);
  const int nice = ligne(w, "Nice"), lens = ligne(w, "Lens");
  EXPECT_EQ(w->textesurvol(1, nice),
            "Graphique : Cochez ici les équipes concernées puis cliquez sur l'icône \"Graphique\".");
  EXPECT_EQ(w->textesurvol(2, nice), "");
  EXPECT_EQ(w->textesurvol(7, nice).toStdString(),
            "3 ème  journée du Samedi 7 Septembre 2026   (3-0 contre Metz à l'exterieur)");
  EXPECT_EQ(w->textesurvol(12, lens).toStdString(),
            "5 ème  journée du Samedi 9 Septembre 2026   (2-2 contre Nice à domicile)");
  EXPECT_EQ(w->textesurvol(4, -999).toStdString(), "1ère  journée du Samedi 5 Septembre 2026");
  w->basc()->setChecked(false);
  EXPECT_EQ(w->textesurvol(4, nice).toStdString(), "1ère  journée du Samedi 5 Septembre 2026");
  EXPECT_EQ(G().journee, 2);
  fixtures::ecrireslotpara(1, 4, Valeur::booleen(false));
  for (int c : {1, 3, 4})
    EXPECT_EQ(w->textesurvol(c, nice), "") << c;
}
