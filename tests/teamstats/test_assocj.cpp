// The player associations window driven through its controls: names dropped
// from the picker, the refusal under two names, the matches and totals, the
// slot switch and the starters-only option, the context left as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>

#include "core/boutonimage.h"
#include "equipe_fixture.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "teamstats/assocj.h"

namespace {

class FenetreAssocj : public StatsEquipe {
 protected:
  void SetUp() override {
    StatsEquipe::SetUp();
    fixtures::Championnat c = championnat(6);
    c.match(3, 1).datematch = "20/09/2002";
    c.match(3, 1).statut = "Remis";
    // LEROY starts every day; ROUX starts on days 1 and 4, comes on on day 3; VIDAL comes on twice on day 5.
    for (int d = 1; d <= 6; ++d) c.feuille("LENS", d).titulaires[0] = d == 2 ? "LEROY A. (CAP.)" : "LEROY A.";
    c.feuille("LENS", 1).titulaires[1] = "ROUX B.";
    c.feuille("LENS", 4).titulaires[1] = "ROUX B.";
    c.feuille("LENS", 3).entrants[0] = "ROUX B.";
    c.feuille("LENS", 5).entrants[0] = "VIDAL C.";
    c.feuille("LENS", 5).entrants[1] = "VIDAL C.";
    ouvrir(c, 6);
  }
  // A picker item dropped on slot i.
  static void deposer(assocj* w, int i, const QString& nom) {
    std::unique_ptr<QMimeData> m(glisser::donnees(QStringLiteral("ljo"), nom));
    QDragEnterEvent entre(QPoint(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->lb(i), &entre);
    ASSERT_TRUE(entre.isAccepted());
    QDropEvent e(QPointF(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->lb(i), &e);
  }
  static QString lignes(const Grille* g) {
    QStringList t;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      QStringList c;
      for (int k = 1; k <= 7; ++k) c << g->GetText(k, r);
      t << c.join('|');
    }
    return t.join('/');
  }
  static QString bilan(const Grille* g) {
    QStringList t;
    for (int r = 2; r <= 5; ++r) t << g->GetText(2, r) + ' ' + g->GetText(3, r) + ' ' + g->GetText(4, r);
    return t.join('/');
  }
};

TEST_F(FenetreAssocj, DeuxNomsAuMoinsPuisLesMatchsCommunsEtLeurBilan) {
  const Contexte avant = contexte();
  assocj* w = charger<assocj>("assocj");
  ASSERT_NE(w, nullptr);
  deposer(w, 0, "LEROY A.");
  EXPECT_EQ(w->lb(0)->text(), "LEROY A.");
  {
    RepondeurScripte r;
    r.message("Vous devez afficher les noms d'au moins 2 joueurs.\r\n\r\nCliquez sur le bouton \"J\" puis faites glisser "
              "les noms voulus sur les emplacements à gauche.");
    QTest::mouseClick(w->bt(), Qt::LeftButton);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Association de joueurs");
  }
  EXPECT_EQ(w->g1()->MaxRows(), 6);
  deposer(w, 1, "ROUX B.");
  QTest::mouseClick(w->bt(), Qt::LeftButton);
  EXPECT_EQ(lignes(w->g1()),
            "1||01/09/2002|1 - 0|G|Nice|D/3|Remis|20/09/2002|1 - 0|G|Nice|D/4||04/09/2002|0 - 3|G|Metz|E");
  EXPECT_EQ(bilan(w->g2()), "2 1 3/0 0 0/0 0 0/2 1 3");
  // Starters only: day 3 (ROUX came on) goes.
  QTest::mouseClick(w->chk(), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->g1()->MaxRows(), 2);
  EXPECT_EQ(contexte(), avant);
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreAssocj, UnClicSurUnEmplacementLeRetireEtLeRemet) {
  assocj* w = charger<assocj>("assocj");
  ASSERT_NE(w, nullptr);
  deposer(w, 0, "LEROY A.");
  deposer(w, 1, "VIDAL C.");
  deposer(w, 2, "VIDAL C.");
  QTest::mouseClick(w->bt(), Qt::LeftButton);
  // VIDAL on two slots and on two change lines is one player: day 5 only.
  EXPECT_EQ(w->g1()->MaxRows(), 1);
  EXPECT_EQ(w->g1()->GetText(1, 1), "5");
  QTest::mouseClick(w->lb(1), Qt::LeftButton);
  QTest::mouseClick(w->lb(2), Qt::LeftButton);
  EXPECT_EQ(w->lb(1)->text(), "");
  EXPECT_EQ(w->nomsjoueurs()[1], "VIDAL C.");
  // LEROY alone: every day.
  EXPECT_EQ(w->g1()->MaxRows(), 6);
  QTest::mouseClick(w->lb(1), Qt::LeftButton);
  EXPECT_EQ(w->lb(1)->text(), "VIDAL C.");
  EXPECT_EQ(w->g1()->MaxRows(), 1);
  // A click on an empty slot does nothing.
  QTest::mouseClick(w->lb(4), Qt::LeftButton);
  EXPECT_EQ(w->g1()->MaxRows(), 1);
}

}  // namespace
