// The balance and run of a team, driven through the window's controls on
// championships written for each case.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QApplication>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "standings/remis.h"
#include "standings/fenetres_classement.h"
#include "support/repondeur.h"

using fixtures::Championnat;

namespace {

class Remis : public FenetreClassement {
 protected:
  // The window as the championship window opens it: page 1 or 2, current team and day.
  remis* ouvrir(int page, const QString& equipe, int jour) {
    G().codeappel = int16_t(page);
    G().nomequipe = equipe;
    G().journee = int16_t(jour);
    auto* w = qobject_cast<remis*>(fenetres::charger(QStringLiteral("remis")));
    fenetre_ = w;
    return w;
  }
  static QStringList ligne(const Grille* g, int r) {
    QStringList l;
    for (int c = 1; c <= 7; ++c) l << g->GetText(c, r);
    return l;
  }
};

}  // namespace

TEST_F(Remis, BilanDeLaJourneeUnALaDixieme) {
  toujoursnice().ouvrir(d.racine());
  remis* w = ouvrir(1, "NICE", 10);
  ASSERT_TRUE(w);
  const Grille* g = w->g2();
  EXPECT_EQ(w->windowTitle(), "Bilan Général pour Nice");
  EXPECT_EQ(g->GetText(2, 13), "1ère Attaque    -   4 ème Défense");
  EXPECT_EQ(g->GetText(2, 14), "Classement de la journée n° 1 à la journée n° 10 :  1er ");
  EXPECT_EQ(colonne(g, 2, 2, 9), QStringList({"PTS", "J", "G", "N", "P", "BP", "BC", "Diff"}));
  EXPECT_EQ(colonne(g, 3, 2, 9), QStringList({"30", "10", "10", "0", "0", "35", "20", "15"}));
  EXPECT_EQ(colonne(g, 6, 2, 11), QStringList({"10", "25", "5", "15", "5", "5", "0", "0", "0", "0"}));
  // Goals over the goals scored (35) or conceded (20), results over the matches played.
  EXPECT_EQ(colonne(g, 7, 2, 11),
            QStringList({"28,57", "71,43", "25,00", "75,00", "50,00", "50,00", "0,00", "0,00", "0,00", "0,00"}));
  EXPECT_EQ(w->cb()->currentText(), "Nice");
  EXPECT_EQ(w->cb()->count(), 4);
  EXPECT_TRUE(w->pcmit()->text().isEmpty());
  EXPECT_FALSE(w->g1()->isVisibleTo(w));
  apercu(w, "remis_bilan.png");
  // Over days 1 to 2 for METZ, beaten by NICE on day 2: level with LENS on points, ahead on goal difference.
  w->cb()->setCurrentIndex(2);
  Q_EMIT w->cb()->activated(2);
  EXPECT_EQ(G().nomequipe, "METZ");
  EXPECT_EQ(G().numequipe, 3);
  w->lcj(1)->setValue(2);
  EXPECT_EQ(w->lbj(1)->text(), "2");
  EXPECT_EQ(g->GetText(2, 14), "Classement de la journée n° 1 à la journée n° 2 :  2 ème ");
  EXPECT_EQ(colonne(g, 3, 2, 9), QStringList({"3", "2", "1", "0", "1", "2", "2", "0"}));
}

TEST_F(Remis, BulleDesPartsEtDesCellulesAGraphique) {
  toujoursnice().ouvrir(d.racine());
  remis* w = ouvrir(1, "NICE", 10);
  w->show();  // cells have their places once shown
  Grille* g = w->g2();
  // The middle of a cell, in twips from the grid's top-left.
  auto survoler = [g](int col, int row) {
    double x = 0, y = 0;
    for (int c = 1; c < col; ++c) x += g->ColWidth(c);
    for (int r = 1; r < row; ++r) y += g->RowHeight(r);
    Q_EMIT g->MouseMove(0, 0, x + g->ColWidth(col) / 2, y + g->RowHeight(row) / 2);
  };
  struct Cas {
    int col, row;
    const char* bulle;
  } cas[] = {
      {7, 3, "Pourcentage par rapport au total des buts marqués : 35    Clic DROIT = Graphiques"},
      {7, 5, "Pourcentage par rapport au total des buts encaissés : 20    Clic DROIT = Graphiques"},
      {7, 11, "Pourcentage par rapport au total des matchs joués : 10    Clic DROIT = Graphiques"},
      {3, 4, "    Clic DROIT = Graphiques"},
      {2, 13, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bulle);
    survoler(c.col, c.row);
    EXPECT_EQ(w->leg()->text(), QString::fromUtf8(c.bulle));
  }
  // Hints switched off in the parameters: nothing more is shown.
  G().enrpara.memoireseule()[4] = Valeur::booleen(false);
  survoler(7, 3);
  EXPECT_TRUE(w->leg()->text().isEmpty());
}

TEST_F(Remis, LeBilanNePrendQueEchapDuClavier) {
  toujoursnice().ouvrir(d.racine());
  remis* w = ouvrir(1, "NICE", 10);
  w->show();
  w->g2()->SetActiveCell(3, 2);
  w->g2()->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(w->g2()->GetText(3, 2), "30");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(G().codeappel, 0);
}

TEST_F(Remis, MiTempsPartDesButsAvantLaPause) {
  Championnat c = toujoursnice();
  // Day 1 NICE-LENS 5-3, day 2 METZ-NICE 1-2. A goal adjustment stays out of the share.
  c.buts("NICE", 1, {10, 30, 45, 46, 80});
  c.buts("NICE", 2, {0, 50});
  c.buts("LENS", 1, {20, 60, 70});
  c.equipe("NICE").butspourplus = 4;
  c.ouvrir(d.racine());
  remis* w = ouvrir(1, "NICE", 2);
  w->chk()->click();
  EXPECT_EQ(G().classmitemps, -1);
  EXPECT_EQ(w->windowTitle(), "Bilan Général pour Nice  (à la mi-temps)");
  // 3 of 7 goals scored before half-time, 1 of 4 conceded (METZ keeps no goals file).
  apercu(w, "remis_mitemps.png");
  EXPECT_EQ(w->pcmit()->text(),
            " 42,86%  des buts marqués et 25,00%  des buts encaissés l'ont été avant la mi-temps");
  EXPECT_EQ(w->g2()->GetText(6, 3), "3");  // half-time goals at home
  // A team that scored nothing: no share is divided by zero.
  w->cb()->setCurrentIndex(3);
  Q_EMIT w->cb()->activated(3);
  EXPECT_EQ(w->pcmit()->text(), " %  des buts marqués et 0,00%  des buts encaissés l'ont été avant la mi-temps");
  w->chk()->click();
  EXPECT_EQ(G().classmitemps, 0);
  EXPECT_TRUE(w->pcmit()->text().isEmpty());
  EXPECT_EQ(w->windowTitle(), "Bilan Général pour Brest");
}

TEST_F(Remis, ParcoursUneLigneParMatchEtUneVideParJourExempt) {
  Championnat c({"NICE", "LENS", "METZ"});
  c.journee(1, {{"NICE", "LENS", "2", "1"}});
  c.journee(2, {{"METZ", "NICE", "", ""}});
  c.journee(3, {{"LENS", "METZ", "0", "0"}});
  c.journee(4, {{"NICE", "METZ", "F", "3"}});
  c.journee(5, {{"LENS", "NICE", "F", "3"}});
  c.date(1, "Samedi 7 Septembre 2002");
  c.buts("NICE", 1, {12, 70});
  c.ouvrir(d.racine());
  remis* w = ouvrir(2, "NICE", 5);
  const Grille* g = w->g1();
  EXPECT_EQ(w->windowTitle(), "Parcours de Nice");
  EXPECT_TRUE(w->bouton(12)->isChecked());
  EXPECT_FALSE(w->g2()->isVisibleTo(w));
  ASSERT_EQ(g->MaxRows(), 5);
  EXPECT_EQ(ligne(g, 1), QStringList({"1", "07/09/2002", "Nice", "1 - ?", "2 - 1", "Lens", "G"}));
  EXPECT_EQ(ligne(g, 2), QStringList({"2", "", "Metz", "? - 0", " - ", "Nice", "N"}));
  EXPECT_EQ(ligne(g, 3), QStringList({"4", "", "Nice", "0 - ?", "F - 3", "Metz", "P"}));
  EXPECT_EQ(ligne(g, 4), QStringList({"5", "", "Lens", "? - 0", "F - 3", "Nice", "G"}));
  EXPECT_EQ(ligne(g, 5), QStringList({"", "", "", "", "", "", ""}));
  // The current team's cell in light yellow, the other white.
  Grille* m = w->g1();
  m->setRow(1);
  m->setCol(3);
  EXPECT_EQ(m->BackColor(), 0xC0FFFFu);
  m->setCol(6);
  EXPECT_EQ(m->BackColor(), 0xFFFFFFu);
  m->setRow(2);
  EXPECT_EQ(m->BackColor(), 0xC0FFFFu);
  // The lookups of the half-time goals leave the current team's number.
  EXPECT_EQ(G().numequipe, 1);
  EXPECT_EQ(G().journee, 5);
  EXPECT_EQ(w->g1()->VisibleRows(), 6);  // the heading and the five rows, the empty one too
  apercu(w, "remis_parcours.png");
}

TEST_F(Remis, ParcoursDeSoixanteJournees) {
  Championnat c({"NICE", "LENS"});
  c.journee(1, {{"NICE", "LENS", "1", "0"}});
  c.journee(60, {{"LENS", "NICE", "2", "2"}});
  c.ouvrir(d.racine());
  remis* w = ouvrir(2, "NICE", 60);
  ASSERT_EQ(w->g1()->MaxRows(), 60);
  EXPECT_EQ(w->g1()->GetText(1, 2), "60");
  EXPECT_EQ(w->g1()->GetText(7, 2), "N");
  EXPECT_TRUE(w->g1()->GetText(1, 3).isEmpty());
  // The balance over 60 days moves the progress bar and hides it at the end.
  w->bouton(12)->trigger();
  EXPECT_EQ(G().codeappel, 1);
  EXPECT_EQ(w->g2()->GetText(3, 3), "2");
  EXPECT_EQ(w->pgbar()->maximum(), 60);
  EXPECT_FALSE(w->pgbar()->isVisibleTo(w));
}

TEST_F(Remis, JourneesInverseesRefuseesPuisPremiereRemiseAUn) {
  toujoursnice().ouvrir(d.racine());
  remis* w = ouvrir(1, "NICE", 10);
  w->lcj(0)->setValue(4);
  EXPECT_EQ(w->g2()->GetText(2, 14), "Classement de la journée n° 4 à la journée n° 10 :  1er ");
  RepondeurScripte r;
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  w->lcj(1)->setValue(3);
  EXPECT_EQ(r.vues.at(0).titre, "Statistiques");
  EXPECT_EQ(w->lcj(0)->value(), 1);
  EXPECT_EQ(w->g2()->GetText(2, 14), "Classement de la journée n° 1 à la journée n° 3 :  1er ");
}

TEST_F(Remis, ImpressionDuParcoursSousTitreDesJournees) {
  toujoursnice().ouvrir(d.racine());
  remis* w = ouvrir(2, "NICE", 10);
  struct Cas {
    int premier;
    const char* soustitre;
  } cas[] = {{3, "De la 3 ème  journée à la 10 ème  journée."}, {1, "à la 10 ème  journée."}};
  for (const Cas& c : cas) {
    w->lcj(0)->setValue(c.premier);
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                  EXPECT_EQ(G().soustitreimpr, QString::fromUtf8(c.soustitre));
                  EXPECT_EQ(G().titreimpr, "Parcours de Nice");
                  EXPECT_TRUE(G().champimpr.isEmpty());
                  EXPECT_EQ(G().grilleactive, w->g1());
                }});
    w->bouton(3)->trigger();
  }
  // Page 1: the balance grid, with its empty zones printed.
  w->bouton(12)->trigger();
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog* d) {
                EXPECT_EQ(G().grilleactive, w->g2());
                EXPECT_TRUE(G().soustitreimpr.isEmpty());
                EXPECT_TRUE(d->findChild<QCheckBox*>("lv")->isChecked());
              }});
  w->bouton(3)->trigger();
}

TEST_F(Remis, GraphiquesDuParcoursEtDuBilanPuisContexteRendu) {
  dixjours({"2-0", "0-1", "3-0", "1-2", "1-0", "1-1", "0-0", "2-2", "0-1", "2-1"}).ouvrir(d.racine());
  G().numequipe = 4;
  remis* w = ouvrir(2, "NICE", 10);
  // NICE: away on even days, so 0-1 on day 2 is a win and 0-1 on day 9 a defeat.
  EXPECT_EQ(colonne(w->g1(), 7, 1, 10), QStringList({"G", "G", "G", "G", "G", "N", "N", "N", "P", "P"}));
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const Globales& g = G();
                EXPECT_EQ(g.paramgraph, QVector<int16_t>({4, 0, 10, 1, 1, 0}));
                for (int l : {1, 6, 9}) {
                  SCOPED_TRACE(l);
                  const double v = l == 1 ? 15 : l == 6 ? 10 : 5, c = l == 1 ? 14 : l == 6 ? 11 : 10;
                  EXPECT_EQ(g.valeursgraph[l][0], v);
                  EXPECT_EQ(g.valeursgraph[l][1], c);
                  EXPECT_EQ(g.textesgraph2[l], QString::number(l));
                }
                const ModeleGraphique& m = graphi2::existante()->graph1()->modele();
                EXPECT_EQ(m.titreBas(), "Jaune = Victoire  (5)     Bleu = Matchs nuls (3)     Vert = Défaites (2)");
                EXPECT_EQ(m.titre(), "Nice");
                apercu(graphi2::existante(), "remis_graphique.png");
              }});
  w->bouton(5)->trigger();
  delete graphi2::existante();
  // Filtered on the wins, the hidden rows draw nothing; Escape shows them again.
  w->g1()->SetActiveCell(7, 1);
  w->bouton(10)->trigger();
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().valeursgraph[6][0], 0);
                EXPECT_TRUE(G().textesgraph2[6].isEmpty());
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titreBas(), "Jaune = Victoire  (5)");
              }});
  w->bouton(5)->trigger();
  delete graphi2::existante();
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &echap);
  w->g1()->setRow(6);
  EXPECT_FALSE(w->g1()->RowHidden());
  EXPECT_EQ(w->g1()->GetText(7, 6), "N");
  // The balance chart of columns 2 and 3: wins, draws, defeats.
  w->bouton(12)->trigger();
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const Globales& g = G();
                EXPECT_EQ(g.paramgraph.mid(0, 3), QVector<int16_t>({2, 4, 3}));
                EXPECT_EQ(g.textesgraph.mid(1, 3), QStringList({"Gagnés:  5", "Nuls:  3", "Perdus:  2"}));
                EXPECT_EQ(g.valeursgraph[2][0], 3);
                EXPECT_EQ(g.valeursgraph[2][1], -1);
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titre(), "Résultats de Nice");
              }});
  Q_EMIT w->g2()->RightClick(0, 3, 5, 0, 0);
  delete graphi2::existante();
  // Goals at home and away.
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().paramgraph[2], 4);
                EXPECT_EQ(G().textesgraph[1], "Buts marqués à l'extérieur");
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titre(), "Buts marqués et encaissés par Nice");
              }});
  Q_EMIT w->g2()->RightClick(0, 7, 3, 0, 0);
  delete graphi2::existante();
  // A cell that carries no figure opens no chart.
  Q_EMIT w->g2()->RightClick(0, 1, 13, 0, 0);
  w->chk()->click();
  // Escape ends the dialog without a close event: the context comes back all the same.
  w->reject();
  const Globales& g = G();
  EXPECT_EQ(g.codeappel, 0);
  EXPECT_EQ(g.classmitemps, 0);
  EXPECT_EQ(g.nomequipe, "NICE");
  EXPECT_EQ(g.numequipe, 4);
  EXPECT_EQ(g.journee, 10);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN10.BRL"));
}
