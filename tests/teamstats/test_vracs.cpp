// The per-player counters window driven through its controls: the time on
// the pitch and its sentence, a counter with its decimals, the team list
// that changes the active team until closing, the options and the day range.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QListWidget>
#include <QSet>
#include <QTableView>

#include "core/boutonimage.h"
#include "equipe_fixture.h"
#include "platform/grille/grille.h"
#include "support/dispositions.h"
#include "teamstats/vracs.h"

namespace {

class FenetreVracs : public StatsEquipe {
 protected:
  void SetUp() override {
    StatsEquipe::SetUp();
    fixtures::Championnat c = championnat(4);
    c.effectif("LENS", {"LEROY/Alain", "BLANC/Remi", "PETIT/Jean"});
    c.effectif("NICE", {"ROUX/Bruno"});
    for (int d = 1; d <= 4; ++d) {
      EquipRec& f = c.feuille("LENS", d);
      f.compteursmatch[0] = 90;
      f.titulaires[0] = "LEROY A.";
      f.remplacants[0] = "BLANC R.";
      f.titulaires[1] = "PETIT J.";
      c.feuille("NICE", d).titulaires[0] = "ROUX B.";
    }
    c.feuille("LENS", 1).notestitulaires[0] = 6;
    c.feuille("LENS", 2).notestitulaires[0] = 7;
    c.feuille("LENS", 3).sortants[0] = "PETIT J.";
    c.feuille("LENS", 3).minutessortie[0] = 30;
    ouvrir(c, 4);
  }

  static void appliquer(vracs* w, int compteur) {
    w->l()->setCurrentRow(compteur);
    QTest::mouseClick(w->l()->viewport(), Qt::LeftButton, {}, w->l()->visualItemRect(w->l()->currentItem()).center());
    QTest::mouseClick(w->cmd(), Qt::LeftButton);
  }
  static QString ligne(const Grille* g, int r) {
    return g->GetText(1, r) + '|' + g->GetText(2, r) + '|' + g->GetText(3, r);
  }
};

TEST_F(FenetreVracs, TempsSurLeTerrainPuisNotesSansToucherAuContexte) {
  const Contexte avant = contexte();
  vracs* w = charger<vracs>("vracs");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cb(0)->currentText(), "1");
  EXPECT_EQ(w->cb(1)->currentText(), "4");
  appliquer(w, 0);
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(ligne(g, 1), "Leroy A.|360|100,00");
  EXPECT_EQ(ligne(g, 2), "Petit J.|300|83,33");
  EXPECT_EQ(ligne(g, 3), "Blanc R.|0|0,00");
  EXPECT_EQ(w->lb()->text(), "Soit 6 h 00 mn sur les 6 h 00 mn (360 mn) jouées par l'équipe");
  EXPECT_EQ(w->nbj()->text(), "3 Joueur(s) trouvé(s)");
  EXPECT_TRUE(w->lbm()->text().startsWith("Ce championnat comporte 4 journées."));
  EXPECT_EQ(contexte(), avant);

  appliquer(w, 7);
  ASSERT_EQ(g->MaxRows(), 1);
  EXPECT_EQ(ligne(g, 1), "Leroy A.|2|6,50");
  EXPECT_TRUE(w->lb()->isHidden());
  EXPECT_TRUE(w->imgraph()->isHidden());
  EXPECT_EQ(contexte(), avant);
}

// The sentence follows every move of the active cell, the first click after
// « Appliquer » too, though the grid just filled has no active cell yet.
TEST_F(FenetreVracs, LePremierClicApresAppliquerDonneLaPhraseDuJoueurClique) {
  vracs* w = charger<vracs>("vracs");
  ASSERT_NE(w, nullptr);
  w->show();
  Grille* g = w->g1();
  QTableView* v = g->vue();
  const auto cliquer = [v](int row) {
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row - 1, 1)).center());
  };
  appliquer(w, 0);
  ASSERT_EQ(ligne(g, 2), "Petit J.|300|83,33");
  cliquer(2);
  EXPECT_EQ(w->lb()->text(), "Soit 5 h 00 mn sur les 6 h 00 mn (360 mn) jouées par l'équipe");
  cliquer(1);
  EXPECT_EQ(w->lb()->text(), "Soit 6 h 00 mn sur les 6 h 00 mn (360 mn) jouées par l'équipe");
  appliquer(w, 0);
  cliquer(2);
  EXPECT_EQ(w->lb()->text(), "Soit 5 h 00 mn sur les 6 h 00 mn (360 mn) jouées par l'équipe");
}

TEST_F(FenetreVracs, UneAutreEquipeJusquALaFermeture) {
  vracs* w = charger<vracs>("vracs");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->cbb()->currentText(), "Lens");
  w->cbb()->setCurrentIndex(1);
  Q_EMIT w->cbb()->activated(1);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().numequipe, 2);
  appliquer(w, 0);
  ASSERT_EQ(w->g1()->MaxRows(), 1);
  EXPECT_EQ(w->g1()->GetText(1, 1), "Roux B.");
  // Something else moved the team's files meanwhile: closing puts LENS's back.
  ouvrirequip(3, 0);
  ouvrirjoueurs(3);
  w->close();
  EXPECT_EQ(G().nomequipe, "LENS");
  EXPECT_EQ(G().numequipe, 1);
  EXPECT_TRUE(fichier(numero::equip).chemin().endsWith("/EQUIP01.BRL"));
  EXPECT_TRUE(fichier(numero::joueurs).chemin().endsWith("/J01.BRL"));
}

TEST_F(FenetreVracs, AvecCRJournéesEtGrilleVide) {
  vracs* w = charger<vracs>("vracs");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->chkcr()->isHidden());
  appliquer(w, 4);
  EXPECT_TRUE(w->chkcr()->isVisible());
  appliquer(w, 5);
  EXPECT_TRUE(w->chkcr()->isHidden());
  // No booking: an empty grid, whose toolbar does nothing.
  EXPECT_EQ(w->g1()->MaxRows(), 0);
  w->commande(6);
  // A first day after the last: the message, the first list back on day 1, nothing computed.
  appliquer(w, 1);
  const QString avant = ligne(w->g1(), 1);
  w->cb(0)->setCurrentIndex(3);
  w->cb(1)->setCurrentIndex(1);
  {
    RepondeurScripte r;
    r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
    Q_EMIT w->cb(0)->activated(3);
  }
  EXPECT_EQ(w->cb(0)->currentIndex(), 0);
  EXPECT_EQ(ligne(w->g1(), 1), avant);
}

}  // namespace

// The minutes sentence reads in its bar at the bottom of the window, in the
// window's colours, and nothing is drawn over it.
TEST_F(FenetreVracs, LaPhraseDesMinutesEstLisibleEntiere) {
  vracs* w = charger<vracs>("vracs");
  ASSERT_NE(w, nullptr);
  w->show();
  appliquer(w, 0);
  ASSERT_TRUE(w->lb()->isVisible());
  const QStringList defauts = defautsdisposition(w);
  EXPECT_TRUE(defauts.isEmpty()) << defauts.join("\n").toStdString();
  // Its text stands out from its own background.
  const QImage image = w->lb()->grab().toImage();
  QSet<QRgb> couleurs;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) couleurs.insert(image.pixel(x, y));
  EXPECT_GT(couleurs.size(), 2);
  const QColor fond = w->lb()->palette().color(w->lb()->backgroundRole());
  const QColor texte = w->lb()->palette().color(w->lb()->foregroundRole());
  EXPECT_GT(std::abs(fond.lightness() - texte.lightness()), 100);
}
