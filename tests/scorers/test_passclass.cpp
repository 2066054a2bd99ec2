// The assist standings window on a goals file written from its layout table:
// both views, own goals by the label, the column tips, the layout file, and
// the shared context left as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "core/boutonimage.h"
#include "platform/grille/grille.h"
#include "scorers/classementpasseurs.h"
#include "scorers/passclass.h"
#include "scorers/statsloupes.h"
#include "statistiques_fixture.h"

namespace {

class Passclass : public StatsButeurs {
 protected:
  // Day 1 at home, days 2 and 3 away; GIRARD's line is an own goal.
  void SetUp() override {
    StatsButeurs::SetUp();
    ouvrir(quatreequipes());
    ecrirefichier("BUT02.BRL", recordbuts("D", {{"LEBLANC", 2, "ROUX"}, {"MOREL", 4, "roux"}, {"GIRARD", 9, "ROUX"}}) +
                                   recordbuts("E", {{"LEBLANC", 3, "FAURE"}, {"MOREL", 2, " Roux"}, {"BLANC", 2, "FAURE"}}) +
                                   recordbuts("E", {{"LEBLANC", 2, "FAURE"}, {"MOREL", 5, ""}}));
  }
  static QStringList lignes(const Grille& g, int colonnes) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      QStringList c;
      for (int k = 1; k <= colonnes; ++k) c << g.GetText(k, r);
      l << c.join('|');
    }
    return l;
  }
  static QString totaux(const Grille& g, int colonnes) {
    QStringList c;
    for (int k = 1; k <= colonnes; ++k) c << g.GetText(k, -999);
    return c.join('|');
  }
  static QString entetes(const Grille& g) {
    QStringList c;
    for (int k = 1; k <= 5; ++k) c << g.GetText(k, 0);
    return c.join('|');
  }
  // The tip that the grid shows with the mouse over the middle of column c.
  static QString bulle(passclass* w, int c) {
    Grille* g = w->g1();
    double x = 0;
    for (int k = 1; k < c; ++k) {
      g->setCol(k);
      if (!g->ColHidden()) x += g->ColWidth(k);
    }
    x += (g->RowHeadersShow() ? g->ColWidth(0) : 0) + g->ColWidth(c) / 2;
    Q_EMIT g->MouseMove(0, 0, x, g->RowHeight(0) + g->RowHeight(-999) + 150);
    return w->leg()->text();
  }
};

TEST_F(Passclass, PasseursPuisButeursAvecEtSansCsc) {
  const QByteArray avant = lirefichier("BUT02.BRL");
  auto* w = charger<passclass>("passclass");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Classement des passeurs ");
  Grille* g = w->g1();
  const QStringList passeurs{"Faure|3||3", "Roux|3|2|1", "Roux ( Csc)|1|1|"};
  EXPECT_EQ(lignes(*g, 4), passeurs);
  EXPECT_EQ(totaux(*g, 4), "Totaux >>|7|3|4");
  EXPECT_EQ(entetes(*g).left(13), "Passeurs|Nb|D");
  EXPECT_EQ(g->GetText(4, 0), "E");
  EXPECT_EQ(g->VisibleCols(), 4);
  g->setCol(4);
  EXPECT_FALSE(g->ColHidden());
  EXPECT_TRUE(w->chk()->isHidden());
  EXPECT_TRUE(w->lb()->isHidden());

  // Scorers: equal counts Z before A, the share with a decimal comma.
  w->bouton(10)->trigger();
  EXPECT_EQ(lignes(*g, 5), QStringList({"Morel|3|2||66,67", "Leblanc|3|3||100,00", "Blanc|1|1||100,00"}));
  EXPECT_EQ(totaux(*g, 5), "Totaux >>|7|6||85,71");
  EXPECT_EQ(g->GetText(1, 0), "Buteurs");
  EXPECT_EQ(g->GetText(3, 0), "P");
  EXPECT_EQ(g->VisibleCols(), 5);
  g->setCol(4);
  EXPECT_TRUE(g->ColHidden());
  EXPECT_FALSE(w->chk()->isHidden());
  EXPECT_FALSE(w->chk()->isChecked());

  // A click on the label ticks the box and counts the own goal.
  QTest::mouseClick(w->lb(), Qt::LeftButton);
  EXPECT_TRUE(w->chk()->isChecked());
  EXPECT_EQ(lignes(*g, 5), QStringList({"Morel|3|2||66,67", "Leblanc|3|3||100,00", "Girard ( Csc)|1|1||100,00",
                                        "Blanc|1|1||100,00"}));
  EXPECT_EQ(totaux(*g, 5), "Totaux >>|8|7||87,50");
  // A double click toggles twice and leaves neither the label nor the box pressed.
  const QPoint lb = w->lb()->pos(), chk = w->chk()->pos();
  QTest::mouseDClick(w->lb(), Qt::LeftButton);
  EXPECT_TRUE(w->chk()->isChecked());
  EXPECT_EQ(w->lb()->pos(), lb);
  EXPECT_EQ(w->chk()->pos(), chk);

  w->bouton(10)->trigger();
  EXPECT_EQ(lignes(*g, 4), passeurs);
  EXPECT_TRUE(w->chk()->isHidden());
  EXPECT_EQ(lirefichier("BUT02.BRL"), avant);
}

TEST_F(Passclass, BullesDesColonnesSelonLaVueEtLeReglage) {
  auto* w = charger<passclass>("passclass");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(bulle(w, 3), "Passes décisives à domicile ");
  EXPECT_EQ(bulle(w, 4), "Passes décisives à l'extérieur ");
  EXPECT_EQ(bulle(w, 1), "");
  w->bouton(10)->trigger();
  EXPECT_EQ(bulle(w, 3), "Nombre de passes décisives reçues ");
  G().enrpara.memoireseule()[4] = Valeur::booleen(false);
  EXPECT_EQ(bulle(w, 2), "");
}

TEST_F(Passclass, SansCscLaCaseResteCacheeEtSansFichierRienNeChange) {
  ecrirefichier("BUT02.BRL", recordbuts("D", {{"LEBLANC", 2, "ROUX"}}));
  auto* w = charger<passclass>("passclass");
  ASSERT_NE(w, nullptr);
  w->bouton(10)->trigger();
  EXPECT_TRUE(w->chk()->isHidden());
  EXPECT_TRUE(w->lb()->isHidden());
  EXPECT_EQ(lignes(*w->g1(), 3), QStringList({"Leblanc|1|1"}));
  w->close();

  // A team without goals file: the design grid, no message.
  G().nomequipe = "METZ";
  w = charger<passclass>("passclass");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->g1()->MaxRows(), 1);
  EXPECT_EQ(w->g1()->GetText(1, 1), "");
}

TEST_F(Passclass, LaDispositionEnregistreeRevientAvecLesLignesRelues) {
  const Contexte avant = contexte();
  auto* w = charger<passclass>("passclass");
  ASSERT_NE(w, nullptr);
  {
    RepondeurScripte r;
    r.saisie("Tapez le nouvel intitulé", "Passes");
    Q_EMIT w->g1()->RightClick(1, 2, 0, 0, 0);
  }
  w->bouton(1)->trigger();
  EXPECT_TRUE(QFileInfo::exists(dossier + "/classpass.V07"));
  w->g1()->setColWidth(1, 3300);
  Q_EMIT w->g1()->ColWidthChange(1, 1);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    w->close();
  }
  EXPECT_EQ(contexte(), avant);

  // A new goal since: the rows are read afresh under the saved layout.
  ecrirefichier("BUT02.BRL", recordbuts("D", {{"LEBLANC", 2, "ROUX"}, {"MOREL", 2, "PETIT"}}));
  w = charger<passclass>("passclass");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->g1()->GetText(2, 0), "Passes");
  EXPECT_EQ(w->g1()->ColWidth(1), 3300);
  EXPECT_EQ(lignes(*w->g1(), 3), QStringList({"Roux|1|1", "Petit|1|1"}));
  EXPECT_EQ(contexte(), avant);
}

}  // namespace

namespace {

// No table of 80 names (passers) or 100 (missed chances), nor 1000 detail rows: all that is read is counted.
TEST(StatistiquesSansPlafond, PlusDeNomsEtDeLignesQueLesTablesDOrigine) {
  QVector<ButRec> buts(4);
  for (int d = 0; d < 4; ++d)
    for (int i = 0; i < ButRec::nblignes; ++i) {
      buts[d].buteurs[size_t(i)] = "B";
      buts[d].passeurs[size_t(i)] = QStringLiteral("P%1").arg(d * 30 + i);
    }
  EXPECT_EQ(classementpasseurs::compter(buts, classementpasseurs::passeurs, false).entrees.size(), 120);

  QVector<LoupesRec> loupes(13);
  for (int d = 0; d < 13; ++d)
    for (int i = 0; i < LoupesRec::nblignes; ++i) {
      loupes[d].joueurs[size_t(i)] = d < 2 ? QStringLiteral("J%1").arg(d * 100 + i) : QStringLiteral("SEUL");
      loupes[d].actions[size_t(i)] = 2;
    }
  const statsloupes::Classement cl = statsloupes::classer(loupes);
  EXPECT_EQ(cl.joueurs.size(), 201);
  EXPECT_EQ(cl.joueurs.front().nom, "SEUL");  // 1100 misses, then the others in order of first appearance
  EXPECT_EQ(cl.joueurs[1].nom, "J0");
  EXPECT_EQ(statsloupes::parjourn(loupes, "SEUL").size(), 1100);
}

}  // namespace
