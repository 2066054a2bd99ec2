// The attendance window on a small club: per player with the totals row,
// the month filter, per session, and one player's sessions with the summary.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "seances_fixture.h"
#include "support/repondeur.h"
#include "training/assid2.h"
#include "training/seance.h"

namespace {


class FenetreAssid2 : public Appli {
 protected:
  fixtures::Championnat c{{"NICE", "LENS", "METZ", "BREST"}};
  void SetUp() override {
    Appli::SetUp();
    const QString dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    lireparametres();
    G().dossiercommun = d.chemin("commun");
    QDir().mkpath(d.chemin("commun/tests/FC&~/U15~"));
    d.ecrire("commun/tests/FC&~/U15~/12-01-2026.TST", seanceuntest(1, "", {"DUPONT:P::12", "MARTIN:A::"}));
    d.ecrire("commun/tests/FC&~/U15~/09-02-2026.TST", seanceuntest(1, "", {"dupont :E::", "MARTIN:P::8"}));
    d.ecrire("commun/tests/FC&~/U15~/Libre.TST", seanceuntest(1, "", {"ROUX:::"}));
    // The club, its first category, all years and months, the view per player.
    ParaRec r4 = enregistrementparametres(4);
    for (int e : {41, 47, 49, 48}) r4[e] = Valeur::entier(0);
    for (int e : {37, 38}) r4[e] = Valeur::entier(1);
    ecrireenregistrementparametres(4, r4);
  }
  void TearDown() override {
    {
      RepondeurScripte muet;
      if (graphi2* f = graphi2::existante()) f->close();
      toutdecharger();
    }
    Appli::TearDown();
  }
};

}  // namespace

TEST_F(FenetreAssid2, JoueursTotauxFiltreSeancesEtUnJoueur) {
  auto* w = qobject_cast<assid2*>(fenetres::afficher("assid2"));
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1(0);
  EXPECT_EQ(w->nbseances(), 3);
  ASSERT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(g->GetText(1, 1), "dupont");  // as first met, the folder's order: 09-02 first
  EXPECT_EQ(g->GetText(1, 2), "MARTIN");
  EXPECT_EQ(g->GetText(1, 3), "ROUX");
  EXPECT_EQ(g->GetText(3, 1), "1");
  EXPECT_EQ(g->GetText(7, 1), "1");
  EXPECT_EQ(g->GetText(2, 3), "0");
  EXPECT_EQ(g->GetText(1, -998), "Totaux   >>>");
  EXPECT_EQ(g->GetText(2, -998), "4");
  EXPECT_EQ(g->GetText(4, -998), "50,00");
  EXPECT_EQ(w->lbne()->text(), "Sur 3 séance(s) d'entraînement(s)");
  EXPECT_EQ(fenetres::trouver("attente"), nullptr);  // shown while reading, gone after
  // The rows shown are fitted to the window's height.
  EXPECT_EQ(g->VisibleRows(), g->ColHeaderRows() + 3);
  const QSize taille = w->size();
  w->resize(w->width(), 200);
  w->bar_ButtonClick(1);
  EXPECT_LT(g->VisibleRows(), 3);
  EXPECT_GE(g->VisibleRows(), 1);
  w->resize(taille);
  w->bar_ButtonClick(1);

  // January only: the sessions whose name has 01 at characters 4-5.
  w->chkt(1)->click();
  w->cbd(1)->setCurrentIndex(0);
  Q_EMIT w->cbd(1)->activated(0);
  EXPECT_EQ(w->nbseances(), 1);
  EXPECT_EQ(g->MaxRows(), 2);

  w->m_Click(2);
  EXPECT_EQ(w->g1(1)->MaxRows(), 1);
  EXPECT_EQ(w->g1(1)->GetText(1, 1), "12-01-2026");
  EXPECT_EQ(w->g1(1)->RowHeight(1), w->g1(1)->MaxTextRowHeight(1) + 150);

  w->chkt(1)->click();
  w->m_Click(4);
  EXPECT_EQ(w->g1(2)->MaxRows(), 3);  // no player chosen: three empty rows
  // The list blinks until it is opened or a player is chosen.
  ASSERT_TRUE(w->minu()->isActive());
  EXPECT_EQ(w->minu()->interval(), 500);
  QTRY_VERIFY(w->cbj()->styleSheet().contains("255,0,0"));
  QTRY_VERIFY(w->cbj()->styleSheet().contains("255,255,192"));
  w->cbj()->showPopup();
  w->cbj()->hidePopup();
  EXPECT_FALSE(w->minu()->isActive());
  EXPECT_TRUE(w->cbj()->styleSheet().contains("255,255,192"));
  w->cbj()->setCurrentIndex(w->cbj()->findText("dupont"));
  Q_EMIT w->cbj()->activated(w->cbj()->currentIndex());
  EXPECT_FALSE(w->minu()->isActive());
  EXPECT_TRUE(w->cbj()->styleSheet().contains("255,255,192"));
  Grille* j = w->g1(2);
  ASSERT_EQ(j->MaxRows(), 2);
  EXPECT_EQ(j->GetText(5, 1), "X");
  EXPECT_EQ(j->GetText(3, 2), "X");
  EXPECT_EQ(j->GetText(3, -999), "1");
  EXPECT_EQ(j->GetText(5, -999), "1");
  EXPECT_EQ(w->gr()->GetText(1, -1000), "% sur 3 séances");
  EXPECT_EQ(w->gr()->GetText(1, 4).toDouble(), 2);

  // Nothing was written in the tests tree.
  EXPECT_EQ(QDir(d.chemin("commun/tests/FC&~/U15~")).entryList(QDir::Files).size(), 3);
}

TEST_F(FenetreAssid2, CamembertsEtParcoursDesPresences) {
  auto* w = qobject_cast<assid2*>(fenetres::afficher("assid2"));
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1(0);
  // A player's pie: his sessions, the ending of a player's row.
  g->SetActiveCell(1, 1);
  w->bar_ButtonClick(13);
  graphi2* f = graphi2::existante();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->isModal());
  const ModeleGraphique& m = f->graph1()->modele();
  EXPECT_EQ(m.type(), graphique::type::camembertrelief);
  EXPECT_EQ(m.nombrePoints(), 3);
  EXPECT_DOUBLE_EQ(m.valeur(1, 1), 1);
  EXPECT_DOUBLE_EQ(m.valeur(1, 3), 1);
  EXPECT_EQ(m.legende(3), "Absences\nexcusées  (1)");
  EXPECT_EQ(m.titre(), "dupont");
  EXPECT_EQ(m.titreBas(), "Sur un total de 2 séance(s) d'entraînement(s)");
  // A block selected: the totals row, whatever row is active.
  g->SetActiveCell(1, 2);
  g->SetSelection(1, 1, 3, 2);
  w->bar_ButtonClick(13);
  EXPECT_EQ(m.titre(), "Sur 3 séance(s) d'entraînement(s)");
  EXPECT_EQ(m.titreBas(), "Sur un total de 4 (Présences + Absences + Absences excusées)");

  // One player's path: excused, then a mark; over what a training chart left in
  // the open window (its fixed scale, its small title), the path's own scale and title.
  ModeleGraphique& laisse = f->graph1()->modele();
  laisse.fixerBornesY(0, 20, 20);
  laisse.fixerTaille(graphique::Texte::titre, 120);
  laisse.fixerTaille(graphique::Texte::legende, 80);
  w->m_Click(4);
  w->cbj()->setCurrentIndex(w->cbj()->findText("dupont"));
  Q_EMIT w->cbj()->activated(w->cbj()->currentIndex());
  w->bar_ButtonClick(13);
  EXPECT_FALSE(m.bornesYFixees());
  EXPECT_EQ(m.taille(graphique::Texte::titre), 130);
  EXPECT_EQ(m.taille(graphique::Texte::legende), 90);
  EXPECT_EQ(m.type(), graphique::type::lignes);
  EXPECT_EQ(m.nombrePoints(), 2);
  EXPECT_EQ(m.etiquette(1), "E");
  EXPECT_DOUBLE_EQ(m.valeur(1, 2), 12);
  EXPECT_EQ(m.etiquette(2), "12,00");
  EXPECT_EQ(m.titre(), "Parcours de tests de dupont");
  EXPECT_EQ(m.titreBas(), "Notations sur 2 tests dont 1 réalisés.  (A = Absent, E = Absent excusé)");

  // Over 40 sessions: the warning, then every point; rows 10 to 20 chosen: 11 points, no warning.
  for (int k = 1; k <= 40; ++k)
    d.ecrire(QStringLiteral("commun/tests/FC&~/U15~/S%1.TST").arg(k, 2, 10, QChar('0')), seanceuntest(1, "", {"DUPONT:P::10"}));
  w->bar_ButtonClick(1);
  Grille* j = w->g1(2);
  ASSERT_EQ(j->MaxRows(), 42);
  {
    RepondeurScripte r;
    r.message("Vous avez beaucoup de données dans ce tableau.\r\n\r\nVous devriez plutot sélectionner");
    w->bar_ButtonClick(13);
    EXPECT_EQ(r.vues.at(0).titre, "Tests");
  }
  EXPECT_EQ(m.nombrePoints(), 42);
  EXPECT_EQ(m.titreBas(), "Notations sur 42 tests dont 41 réalisés.  (A = Absent, E = Absent excusé)");
  j->SetSelection(1, 10, 8, 20);
  w->bar_ButtonClick(13);
  EXPECT_EQ(m.nombrePoints(), 11);
  EXPECT_EQ(m.titreBas(), "Notations sur 11 tests  (A = Absent, E = Absent excusé)");
}

// A percentage column hidden through the grid's configuration comes back when
// « Rétablir » builds the view of the players again.
TEST_F(FenetreAssid2, RetablirMontreLesColonnesDePourcentage) {
  auto* w = qobject_cast<assid2*>(fenetres::afficher("assid2"));
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1(0);
  for (int c : {4, 6, 8, 10}) {
    g->setCol(c);
    g->setColHidden(true);
  }
  w->bar_ButtonClick(1);
  for (int c : {4, 6, 8, 10}) {
    g->setCol(c);
    EXPECT_FALSE(g->ColHidden()) << "column " << c;
  }
  EXPECT_EQ(g->GetText(4, -998), "50,00");
}
