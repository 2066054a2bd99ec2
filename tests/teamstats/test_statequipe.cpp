// The team statistics window driven through its controls over a small
// championship: its refusals, its themes in their grids, the zero mask, and
// the shared context, which no theme, legend or closing moves.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "core/appli.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "support/repondeur.h"
#include "teamstats/statequipe.h"
#include "teamstats/themesequipe.h"

namespace {

class FenetreStatequipe : public Appli {
 protected:
  QString dossier;

  // NICE 1, LENS 2, METZ 3, BREST 4; LENS plays every day of eight, day 8 without score.
  fixtures::Championnat championnat() const {
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int d = 1; d <= 8; ++d) {
      const bool joue = d < 8;
      c.journee(d, {{d % 2 ? "LENS" : "NICE", d % 2 ? "NICE" : "LENS", joue ? (d <= 4 ? "2" : "0") : "",
                     joue ? "1" : ""},
                    {"METZ", "BREST", joue ? "1" : "", joue ? "1" : ""}});
      c.date(d, QStringLiteral("Samedi %1 Septembre 2002").arg(d));
    }
    c.effectif("LENS", {"MARTIN/Paul", "DURAND/Luc", "PETIT/Jean", "ROUX/Marc"});
    for (int d = 1; d <= 7; ++d) {
      EquipRec& f = const_cast<fixtures::Championnat&>(c).feuille("LENS", d);
      f.compteursmatch[0] = 90;
      f.titulaires[0] = d == 1 ? "MARTIN P.(CAP.)" : "MARTIN P.";
      f.dossardstitulaires[0] = 9;
      f.titulaires[1] = "DURAND L.";
      f.dossardstitulaires[1] = 5;
      f.remplacants[0] = "PETIT J.";
      f.dossardsremplacants[0] = 14;
      f.remplacants[1] = "ROUX M.";
      f.dossardsremplacants[1] = 15;
      // Petit comes on for Durand at 70 and goes off injured at 85.
      f.sortants[0] = "DURAND L.";
      f.entrants[0] = "PETIT J.";
      f.minutessortie[0] = 70;
      f.sortants[1] = "PETIT J.";
      f.codessortie[1] = "B";
      f.minutessortie[1] = 85;
    }
    return c;
  }

  statequipe* ouvrir() {
    fixtures::Championnat c = championnat();
    remplirtables();
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    G().nomequipe = "LENS";
    G().numequipe = 2;
    G().journee = 4;
    G().derjournee = 7;
    ouvrirjournee();
    auto* w = qobject_cast<statequipe*>(fenetres::afficher(QStringLiteral("statequipe")));
    EXPECT_NE(w, nullptr);
    QApplication::processEvents();
    return w;
  }

  static void choisir(statequipe* w, int theme) {
    w->cb2()->setCurrentRow(theme);
    w->cb2_choix();
  }
  static void appliquer(statequipe* w, int theme, int premier = 1, int dernier = 8) {
    w->chkl()->setChecked(true);
    w->chkl_Click();
    choisir(w, theme);
    w->lcb(1)->setValue(dernier);
    w->lcb(0)->setValue(premier);
    w->cmd_Click();
  }

  // What the window must leave as it found it.
  struct Contexte {
    QString nomequipe;
    int16_t numequipe = 0, journee = 0;
    QString jour;
    QByteArray tampons;
    bool operator==(const Contexte&) const = default;
  };
  static Contexte contexte() {
    Globales& g = G();
    QByteArray t(JournRec::longueur + EquipRec::longueur + ClassemRec::longueur, '\0');
    g.enrjourn.ecrire(t.data());
    g.enrequip.ecrire(t.data() + JournRec::longueur);
    g.enrclassem.ecrire(t.data() + JournRec::longueur + EquipRec::longueur);
    return {g.nomequipe, g.numequipe, g.journee, fichier(numero::journee).chemin(), t};
  }
};

TEST_F(FenetreStatequipe, AppliquerRefuseSansThemeEtJourneesInversees) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Statistiques diverses sur les joueurs de Lens");
  EXPECT_EQ(w->cb2()->count(), 11);
  EXPECT_EQ(w->cb2()->item(8)->text(), "Vue d 'ensemble par événement");
  EXPECT_EQ(w->cb()->count(), 4);
  EXPECT_EQ(w->lcb(1)->value(), 4);

  r.message("Cliquez sur un thème de statistiques svp.");
  w->cmd_Click();
  ASSERT_FALSE(r.vues.empty());
  EXPECT_EQ(r.vues.back().titre, "BRALO-II");
  EXPECT_TRUE(r.vues.back().style & ui::style::Critique);
  EXPECT_EQ(w->g1(0)->MaxRows(), 0);
  EXPECT_FALSE(w->themesajour(0));

  // Enter in the list chooses as the mouse does.
  w->cb2()->setCurrentRow(5);
  QTest::keyClick(w->cb2(), Qt::Key_Return);
  EXPECT_EQ(w->themecourant(), 5);
  EXPECT_FALSE(w->impri()->isVisible());
  w->chkl()->setChecked(true);
  w->chkl_Click();
  choisir(w, 0);
  EXPECT_FALSE(w->impri()->isVisible());
  w->lcb(1)->setValue(8);
  w->lcb(0)->setValue(5);
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  w->lcb(1)->setValue(3);
  EXPECT_EQ(r.vues.back().titre, "Statistiques");
  EXPECT_EQ(w->lcb(0)->value(), 1);
  EXPECT_EQ(w->lbl(0)->text(), "1");
  EXPECT_EQ(w->lbl(1)->text(), "3");
}

TEST_F(FenetreStatequipe, ThemesDansLeursGrillesEtMasqueDesZeros) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);

  appliquer(w, 0, 1, 7);
  Grille* g0 = w->g1(0);
  ASSERT_EQ(g0->MaxRows(), 4);
  EXPECT_EQ(g0->GetText(1, 1), "Martin P.");
  EXPECT_EQ(g0->GetText(2, 1), "630");
  EXPECT_EQ(g0->GetText(1, 2), "Durand L.");
  EXPECT_EQ(g0->GetText(2, 2), "490");
  EXPECT_EQ(g0->GetText(2, 3), "105");  // Petit: 15 minutes a day
  EXPECT_EQ(g0->GetText(2, 4), "0");    // Roux on the bench only
  EXPECT_TRUE(w->lbm()->text().startsWith("Ce championnat comporte 8 journées.  7 journées ont été jouées"));
  w->chkrien()->setChecked(false);
  w->cmd_Click();
  EXPECT_EQ(w->g1(0)->MaxRows(), 3);

  // The zero mask: "0" and "0,00" empty, column 1 untouched; back up, "0" again.
  w->bar(5)->setChecked(true);
  w->commande(5);
  EXPECT_EQ(g0->GetText(9, 1), "");
  EXPECT_EQ(g0->GetText(1, 1), "Martin P.");
  w->bar(5)->setChecked(false);
  w->commande(5);
  EXPECT_EQ(g0->GetText(9, 1), "0");

  // Theme 1: the team won 3 of its 7 matches, Martin played them all.
  appliquer(w, 1);
  Grille* g1 = w->g1(1);
  EXPECT_EQ(g1->GetText(1, 0), "Noms\r\n(3 joueurs)");
  EXPECT_EQ(g1->GetText(17, 3), "3");
  EXPECT_EQ(g1->GetText(4, 1), "3");
  EXPECT_EQ(g1->GetText(5, 1), "100,00");
  EXPECT_EQ(g1->GetText(15, 1), "Roux M.");
  EXPECT_EQ(G().tamponclassement.premier, 1);
  EXPECT_EQ(G().tamponclassement.dernier, 8);
  g1->SetSelection(2, 1, 4, 2);
  r.message("Vous ne pouvez pas trier une portion de la grille dans ce module car les 3 dernières colonnes sont "
            "figées.");
  w->commande(7);
  EXPECT_EQ(r.vues.back().titre, "Trier");

  // Theme 5: the totals row first, Petit on at 70 and off injured at 85.
  appliquer(w, 5);
  Grille* g5 = w->g1(5);
  EXPECT_EQ(g5->GetText(1, 1), "Totaux");
  EXPECT_EQ(g5->GetText(2, 1), "720");  // day 8, after the last played, counts its 90 minutes
  const int petit = g5->GetText(1, 3) == "Petit J." ? 3 : 4;
  EXPECT_EQ(g5->GetText(1, petit), "Petit J.");
  EXPECT_EQ(g5->GetText(2, petit), "105");
  EXPECT_EQ(g5->GetText(6, petit), "7");
  r.message("  7 ème journée  à la 85 ème Mn");
  w->g1_RightClick(5, 6, petit);
  EXPECT_EQ(r.vues.back().titre, "PETIT J.");
  r.message("Uniquement dans les colonnes 6 (Blessures) ou 7 (Cartons rouges)");
  w->g1_RightClick(5, 4, petit);

  // Theme 2: Martin wore 9 on every played day.
  appliquer(w, 2);
  Grille* g2 = w->g1(2);
  EXPECT_EQ(g2->GetText(1, 1), "9");
  EXPECT_EQ(g2->GetText(1, 17), "Tot.");
  EXPECT_EQ(g2->GetText(2, 17), "7");
  r.attendre({ui::Boite::Modale, "graphi2", {}, [](const ui::Boite&, QDialog* f) {
                const ModeleGraphique& m = qobject_cast<graphi2*>(f)->graph1()->modele();
                EXPECT_EQ(m.titre(), "Etude par n° de dossard - (Martin P.)");
                EXPECT_EQ(m.nombreEnsembles(), 3);
                EXPECT_EQ(m.nombrePoints(), 3);  // one number, three points all the same
                EXPECT_EQ(m.legende(3), "Défaites");
              }});
  w->graph2();

  // Theme 4: the detail of a cell and the summary of its row.
  appliquer(w, 4, 1, 2);
  Grille* g4 = w->g1(4);
  ASSERT_EQ(g4->MaxCols(), 3);
  EXPECT_EQ(g4->GetText(2, 3), "E");
  w->detailpresence(2, 3);
  EXPECT_EQ(w->l7(1)->text(), "Entré à la 70ème minute, porteur du dossard n° 14");
  EXPECT_EQ(w->l7(2)->text(), "Petit J. a été 2 fois présent et 0 fois absent.");
  g4->SetActiveCell(2, 1);
  r.attendre({ui::Boite::Modale, "graphi2", {}, [](const ui::Boite&, QDialog* f) {
                const ModeleGraphique& m = qobject_cast<graphi2*>(f)->graph1()->modele();
                EXPECT_EQ(m.titre(), "Présences aux matchs de Martin P.");
                EXPECT_TRUE(m.attribut(1, 1));  // the first slice set apart
                EXPECT_EQ(m.valeur(1, 1), 2);
              }});
  w->graph4();
}

TEST_F(FenetreStatequipe, NiLesThemesNiLesLegendesNiLaFermetureNeDeplacentLeContexte) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);
  const Contexte avant = contexte();
  for (int theme = 0; theme <= 5; ++theme) {
    SCOPED_TRACE(theme);
    appliquer(w, theme);
    Grille* g = w->g1(theme);
    for (int c = 1; c <= g->MaxCols(); ++c) w->g1_MouseMove(theme, 30 + 600.0 * c, 300);
    EXPECT_TRUE(contexte() == avant);
  }
  // Over the first day column of the attendance: that day's title, read privately.
  Grille* g4 = w->g1(4);
  int c = 0, l = 0;
  double x = 0;
  for (; x < 8000 && c != 2; x += 50) g4->GetCellFromScreenCoord(c, l, x, 300);
  w->g1_MouseMove(4, x, 300);
  EXPECT_EQ(w->leg(4)->text(), "1ère  journée du Samedi 1 Septembre 2002");
  EXPECT_TRUE(contexte() == avant);
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(contexte() == avant);
}

TEST_F(FenetreStatequipe, SansFichierDesJoueursLeChoixResteVide) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);
  w->close();
  QApplication::processEvents();
  QFile::remove(dossier + "/J02.BRL");
  w = qobject_cast<statequipe*>(fenetres::afficher(QStringLiteral("statequipe")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cb()->count(), 0);
  choisir(w, 0);
  r.message("Le fichier des joueurs de Lens n'a pas été saisi.");
  w->cmd_Click();
  EXPECT_EQ(w->g1(0)->MaxRows(), 0);
}

}  // namespace

namespace {

// The empty player chooser blinks until its list is opened, even when the
// user then chooses nothing.
TEST_F(FenetreStatequipe, OuvrirLaListeDesJoueursArreteLeClignotement) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);
  choisir(w, 3);
  ASSERT_EQ(w->etatchoix(), 4);
  w->minu_Timer();
  EXPECT_TRUE(w->cb()->styleSheet().contains("255,0,0"));
  w->cb()->showPopup();
  w->cb()->hidePopup();
  EXPECT_EQ(w->etatchoix(), 0);
  EXPECT_TRUE(w->cb()->styleSheet().contains("255,255,192"));
  w->minu_Timer();
  EXPECT_TRUE(w->cb()->styleSheet().contains("255,255,192"));
}

}  // namespace

namespace {

// A cell edited before printing: the sums and shares of its theme follow.
TEST_F(FenetreStatequipe, LesTotauxSuiventLesCellulesModifiees) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);

  appliquer(w, 1);
  Grille* g1 = w->g1(1);
  ASSERT_EQ(g1->GetText(17, 3), "3");
  g1->SetText(2, 1, QStringLiteral("7"));
  g1->SetText(3, 1, QStringLiteral("1"));
  EXPECT_EQ(g1->GetText(4, 1), "8");
  EXPECT_EQ(g1->GetText(5, 1), "266,67");
  EXPECT_EQ(g1->GetText(14, 1).toInt(), 8 + g1->GetText(8, 1).toInt() + g1->GetText(12, 1).toInt());
  g1->SetText(17, 1, QStringLiteral("3"));
  g1->SetText(17, 2, QStringLiteral("1"));
  EXPECT_EQ(g1->GetText(17, 3), "4");
  EXPECT_EQ(g1->GetText(5, 1), "200,00");

  appliquer(w, 2);
  Grille* g2 = w->g1(2);
  ASSERT_EQ(g2->GetText(2, 17), "7");
  g2->SetText(2, 2, QStringLiteral("4"));
  EXPECT_EQ(g2->GetText(2, 17), "11");

  appliquer(w, 5);
  Grille* g5 = w->g1(5);
  ASSERT_EQ(g5->GetText(2, 1), "720");
  g5->SetText(2, 2, QStringLiteral("360"));
  EXPECT_EQ(g5->GetText(3, 2), "50,00");
  g5->SetText(2, 1, QStringLiteral("180"));
  EXPECT_EQ(g5->GetText(3, 2), "200,00");
  const int entrees = g5->GetText(4, 1).toInt();
  g5->SetText(4, 2, QString::number(g5->GetText(4, 2).toInt() + 5));
  EXPECT_EQ(g5->GetText(4, 1).toInt(), entrees + 5);
}

}  // namespace

// The legend and the detail follow every move of the active cell, the first
// click after « Appliquer » too, though the grid just filled has no active cell.
TEST_F(FenetreStatequipe, LePremierClicApresAppliquerDonneLaLegendeEtLeDetail) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);
  const auto cliquer = [](Grille* g, int col, int row) {
    QTableView* v = g->vue();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row - 1, col - 1)).center());
  };
  appliquer(w, 3);
  Grille* g3 = w->g1(3);
  ASSERT_GE(g3->MaxRows(), 1);
  EXPECT_EQ(w->lbmj()->text(), themesequipe::consignetotal);
  cliquer(g3, 10, 1);
  const QString gagnes = w->lbmj()->text();
  EXPECT_NE(gagnes, themesequipe::consignetotal);
  // The same column reached by the keys says the same.
  QTest::keyClick(g3->vue(), Qt::Key_Right);
  EXPECT_NE(w->lbmj()->text(), gagnes);
  QTest::keyClick(g3->vue(), Qt::Key_Left);
  EXPECT_EQ(w->lbmj()->text(), gagnes);

  appliquer(w, 4, 1, 2);
  Grille* g4 = w->g1(4);
  ASSERT_EQ(g4->GetText(2, 3), "E");
  cliquer(g4, 2, 3);
  EXPECT_EQ(w->l7(1)->text(), "Entré à la 70ème minute, porteur du dossard n° 14");
}

// The option of the unscored matches stands at the right end of the toolbar,
// 100 twips in, and stays there as the window's width changes; each theme's
// panel reaches 200 twips past the window's inner height; theme 1 hides the option.
TEST_F(FenetreStatequipe, LOptionDesMatchsSansScoreAuBoutDeLaBarre) {
  RepondeurScripte r;
  statequipe* w = ouvrir();
  ASSERT_NE(w, nullptr);
  QWidget* barre = w->chknj()->parentWidget();
  for (const QSize taille : {QSize(1200, 760), QSize(900, 600)}) {
    SCOPED_TRACE(taille.width());
    w->resize(taille);
    EXPECT_EQ(barre->width() - w->chknj()->geometry().right() - 1, 7);  // 100 twips
    EXPECT_TRUE(barre->geometry().contains(w->chknj()->geometry().translated(barre->pos())));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->cad(i)->geometry().bottom() + 1, w->height() + 13);  // 200 twips
  }
  choisir(w, 1);
  EXPECT_TRUE(w->chknj()->isHidden());
  choisir(w, 0);
  EXPECT_FALSE(w->chknj()->isHidden());
  if (const QString dossier = qEnvironmentVariable("BRALO_APERCUS"); !dossier.isEmpty())
    w->grab().save(dossier + "/statequipe.png");
}
