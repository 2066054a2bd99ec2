// From the championship window: the scorers pop-up of its team and the
// match-day page, which leaves the window on the day it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "core/sources.h"
#include "gridservices/impressions.h"
#include "jx_fixture.h"
#include "platform/grille/grille.h"

namespace {

TEST_F(FenetreJx, LesButeursDeLEquipeEtLaPageDeLaJournee) {
  fixtures::Championnat c = sixequipes();
  ButRec& b = c.feuillebuts("LENS", 1);
  b.lieu = "E";
  // LEROY fills two of the three slots, so the pop-up has to add up repeated names: its first row
  // reads Leroy in column 1 and 2 in column 3.
  b.buteurs[0] = "LEROY";
  b.buteurs[1] = "DURAND";
  b.buteurs[2] = "LEROY";
  ouvrir(c, [&] { param(1, 19, Valeur::texte("LENS")); });
  G().dossierimages = ressourcesdessources() + "/images/";
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  // The day here, and the team further down, are noted before the page opens and compared after it
  // is unloaded, since the page must leave both the window and the globals as they were.
  const int16_t jour = w->journeeaffichee();
  w->nbu_MouseUp(0, Qt::LeftButton);
  QWidget* p = fenetres::trouver("clbut");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->windowTitle(), "Lens");
  auto* grille = p->findChild<Grille*>("g1");
  ASSERT_NE(grille, nullptr);
  EXPECT_EQ(grille->GetText(1, 1), "Leroy");
  EXPECT_EQ(grille->GetText(3, 1), "2");
  photographier(p, "clbut_jx.png");
  fenetres::decharger("clbut");

  const QString nom = G().nomequipe;
  w->menuimprimer()->trigger();
  QWidget* page = fenetres::trouver("agenc");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  fenetres::decharger("agenc");
  EXPECT_EQ(w->journeeaffichee(), jour);
  EXPECT_EQ(G().journee, jour);
  EXPECT_EQ(G().nomequipe, nom);
}

TEST_F(FenetreJx, AltEtUnClicSurUneEquipeMontrentSesButeurs) {
  fixtures::Championnat c = sixequipes();
  ButRec& b = c.feuillebuts("LENS", 1);
  b.lieu = "E";
  b.buteurs[0] = "LEROY";
  ouvrir(c);
  G().dossierimages = ressourcesdessources() + "/images/";
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  // The clicks below pick teams by column alone, so the test stops here unless NICE is in column 1
  // and LENS in column 4 of the first row.
  ASSERT_EQ(g->GetText(1, 1).trimmed(), "NICE");
  ASSERT_EQ(g->GetText(4, 1).trimmed(), "LENS");
  // Grid columns count from 1 and model indexes from 0, so column 4 of the first row is index(0,
  // 3). visualRect answers in viewport coordinates, which is why the click goes to the viewport
  // rather than to the view.
  const auto clic = [g](int col, Qt::KeyboardModifiers touches) {
    const QPoint p = g->vue()->visualRect(g->vue()->model()->index(0, col - 1)).center();
    QTest::mouseClick(g->vue()->viewport(), Qt::LeftButton, touches, p);
  };
  // A plain click, or Alt with another key, only makes the team current.
  for (Qt::KeyboardModifiers touches : {Qt::KeyboardModifiers(), Qt::AltModifier | Qt::ShiftModifier}) {
    clic(4, touches);
    EXPECT_EQ(G().nomequipe, "LENS");
    EXPECT_EQ(fenetres::trouver("clbut"), nullptr) << touches;
  }
  // Alt on NICE first moves the current team off LENS, so the Lens title checked below has to come
  // from the second Alt click.
  clic(1, Qt::AltModifier);
  EXPECT_EQ(G().nomequipe, "NICE");
  clic(4, Qt::AltModifier);
  QWidget* p = fenetres::trouver("clbut");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->windowTitle(), "Lens");
  EXPECT_EQ(p->findChild<Grille*>("g1")->GetText(1, 1), "Leroy");
  photographier(p, "clbut_alt.png");
  fenetres::decharger("clbut");
}

}  // namespace
