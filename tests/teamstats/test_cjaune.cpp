// The events window driven through its controls over 20 played days: the
// grid and its totals, the series colours, the red line, hidden empty
// columns and rows, the options stored at once and read back, the hover
// caption, and the shared context left as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/boutonimage.h"
#include "equipe_fixture.h"
#include "gridservices/imprit.h"
#include "platform/grille/grille.h"
#include "teamstats/cjaune.h"
#include "support/autreprogramme.h"
#include "support/menuboite.h"
#include "support/parametrespanne.h"

namespace {

constexpr uint32_t jaune = 0x80FFFF, cyan = 0xFFFF80, blanc = 0xFFFFFF;

class FenetreCjaune : public StatsEquipe {
 protected:
  void SetUp() override {
    StatsEquipe::SetUp();
    fixtures::Championnat c = championnat(20);
    c.effectif("LENS", {"LEROY/Alain", "/Sans nom", "BLANC/Remi"});
    // LEROY booked on days 1, 3, 4, 7 and 9; BLANC on the bench of days 1 to 9; no sheet after day 9.
    for (int d = 1; d <= 9; ++d) {
      EquipRec& f = c.feuille("LENS", d);
      f.titulaires[0] = "LEROY A. (CAP.)";
      f.remplacants[0] = "BLANC R.";
    }
    for (int d : {1, 3, 4, 7, 9}) c.feuille("LENS", d).avertis[0] = "LEROY A.";
    c.feuille("LENS", 4).avertis[1] = "LEROY A.";
    ouvrir(c, 20);
  }

  static uint32_t fond(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->BackColor();
  }
  // The colours of row r across days 1 to n: Y yellow, C cyan, . white.
  static QString couleurs(Grille* g, int r, int n) {
    QString t;
    for (int d = 1; d <= n; ++d) {
      const uint32_t f = fond(g, d + 2, r);
      t += f == jaune ? 'Y' : f == cyan ? 'C' : f == blanc ? '.' : '?';
    }
    return t;
  }
  static QString ligne(Grille* g, int r, int n) {
    QStringList t;
    for (int c = 1; c <= n; ++c) t << g->GetText(c, r);
    return t.join('|');
  }
  // A click on the box itself, as the user clicks it.
  static void cocher(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }
  static void choisir(cjaune* w, int genre) {
    w->cb()->setCurrentIndex(genre);
    Q_EMIT w->cb()->activated(genre);
  }
};

TEST_F(FenetreCjaune, GrilleSeriesEtLigneAvecLesOptionsDUnNouveauChampionnat) {
  cjaune* w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  EXPECT_EQ(w->windowTitle(), "Vue d'ensemble, par événement, pour l'équipe de Lens");
  // A new parameters file: line shown after 10 days, series of 2, from the last day, kind 0.
  EXPECT_TRUE(w->chkl()->isChecked());
  EXPECT_EQ(w->txl()->text(), "10");
  EXPECT_TRUE(w->chk()->isChecked());
  EXPECT_EQ(w->tx()->text(), "2");
  EXPECT_TRUE(w->chksens()->isChecked());
  EXPECT_EQ(w->cb()->currentIndex(), 0);
  ASSERT_EQ(g->MaxRows(), 4);
  ASSERT_EQ(g->MaxCols(), 22);
  EXPECT_EQ(ligne(g, 1, 5), "Joueurs|Tot.|1|2|3");
  EXPECT_EQ(ligne(g, 2, 5), "|5|1||1");
  EXPECT_EQ(ligne(g, 3, 11), "Leroy A.|5|X||X|X|||X||X");
  EXPECT_EQ(ligne(g, 4, 3), "Blanc R.||");
  EXPECT_EQ(w->stb(0)->text(), "Joueurs : 2");
  EXPECT_EQ(w->stb(1)->text(), "Journées : 20");
  EXPECT_EQ(couleurs(g, 3, 10), "..CC..YYY.");

  // Direction 0, stored at once.
  cocher(w->chksens());
  EXPECT_EQ(element2(46).versentier(), 0);
  EXPECT_EQ(couleurs(g, 3, 10), "YYYCCCC...");
  EXPECT_EQ(w->Label1(2)->text(), "(De la 1ère à la dernière journée)");

  // The red line: the left edge of day 10's column, from row 2 down.
  for (int r = 2; r <= 4; ++r) {
    g->setCol(12);
    g->setRow(r);
    EXPECT_EQ(g->CellBorderStyle(bordure::gauche), bordure::pleine) << r;
    EXPECT_EQ(g->CellBorderColor(bordure::gauche), 0x0000FFu) << r;
  }
  g->setCol(11);
  EXPECT_EQ(g->CellBorderType(), 0);
  cocher(w->chkl());
  EXPECT_EQ(element2(42).versentier(), 0);
  g->setCol(12);
  EXPECT_EQ(g->CellBorderType(), 0);
  EXPECT_TRUE(w->txl()->isHidden());

  // Series off: the block white again.
  cocher(w->chk());
  EXPECT_EQ(element2(44).versentier(), 0);
  EXPECT_EQ(couleurs(g, 3, 10), "..........");
}

// A full disk refuses each option: the control shows what it showed, record 1
// stays in the shared buffer.
TEST_F(FenetreCjaune, UnDisquePleinRefuseLesOptionsSansToucherAuRecord1) {
  cjaune* w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  const int genre = w->cb()->currentIndex();
  const QString seuil = w->tx()->text();
  const bool coche = w->chk()->isChecked();
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    std::function<bool()> commeavant;
  } cas[] = {
      {"chk", [&] { cocher(w->chk()); }, [&] { return w->chk()->isChecked() == coche; }},
      {"cb", [&] { choisir(w, 8); }, [&] { return w->cb()->currentIndex() == genre; }},
      {"img", [&] { QTest::mouseClick(w->img(1), Qt::LeftButton); }, [&] { return w->tx()->text() == seuil; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.commeavant());
    panneparametres::refuser(c.sauver);
    EXPECT_TRUE(c.commeavant());
  }
}

TEST_F(FenetreCjaune, LesOptionsRestentApresReouverture) {
  cjaune* w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->img(1), Qt::LeftButton);
  EXPECT_EQ(w->tx()->text(), "3");
  EXPECT_EQ(element2(45).versreel(), 3.0);
  QTest::mouseClick(w->img(2), Qt::LeftButton);
  EXPECT_EQ(w->txl()->text(), "9");
  EXPECT_EQ(element2(43).versreel(), 9.0);
  choisir(w, 8);
  EXPECT_EQ(element2(49).versentier(), 8);
  cocher(w->chksens());
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->tx()->text(), "3");
  EXPECT_EQ(w->txl()->text(), "9");
  EXPECT_FALSE(w->chksens()->isChecked());
  EXPECT_EQ(w->cb()->currentText(), "Remplaçants");
  EXPECT_EQ(ligne(w->g1(), 4, 2), "Blanc R.|9");
  // Three of BLANC's nine days in a series, from the first day.
  EXPECT_EQ(couleurs(w->g1(), 4, 10), "YYYCCCYYY.");
}

// The threshold typed and not left is stored before the arrows, the sort and
// the closing act, which take no focus; another program taking the keys, or the box's own
// menu, stores nothing; typed back to what it held, the box holds no typing to store.
TEST_F(FenetreCjaune, LeSeuilTapeEstPrisParLesBoutonsEtLaFermeture) {
  struct Cas {
    const char* quoi;
    std::function<void(cjaune*)> geste;
    double seuil;  // element 45 once done
  };
  const std::vector<Cas> cas = {
      {"la flèche", [](cjaune* w) { QTest::mouseClick(w->img(0), Qt::LeftButton); }, 4},
      {"le tri", [](cjaune* w) { QTest::mouseClick(w->bt(1), Qt::LeftButton); }, 5},
      {"la fermeture", [](cjaune* w) { w->close(); }, 5},
      {"un autre programme", [](cjaune*) { AutreProgramme autre; }, 2},
      {"le menu de la case", [](cjaune* w) { menudelaboite(w->tx(), [] { EXPECT_EQ(element2(45).versreel(), 2.0); }); }, 2},
      {"effacé puis la fermeture",
       [](cjaune* w) {
         QTest::keyClick(w->tx(), Qt::Key_Backspace);
         QTest::keyClicks(w->tx(), "2");
         w->close();
       },
       2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    cjaune* w = charger<cjaune>("cjaune");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(element2(45).versreel(), 2.0);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    if (!w->tx()->isVisible()) QTest::mouseClick(w->bt(4), Qt::LeftButton);
    w->tx()->setFocus(Qt::MouseFocusReason);
    w->tx()->selectAll();
    QTest::keyClicks(w->tx(), "5");
    {
      RepondeurScripte r;  // no box
      c.geste(w);
    }
    EXPECT_EQ(element2(45).versreel(), c.seuil);
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modifierparametres(2, [](ParaRec& r) { r[45] = Valeur::reel(2); });
  }
}

TEST_F(FenetreCjaune, ColonnesEtLignesVidesCacheesPuisToutReaffiche) {
  cjaune* w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  cocher(w->chkcol());
  EXPECT_EQ(w->stb(1)->text(), "Journées : 5");
  g->setRow(-1);
  g->setCol(4);
  EXPECT_TRUE(g->ColHidden());
  cocher(w->chknj());
  EXPECT_EQ(w->stb(0)->text(), "Joueurs : 1");

  // Another kind shows everything again.
  choisir(w, 11);
  EXPECT_FALSE(w->chkcol()->isChecked());
  EXPECT_FALSE(w->chknj()->isChecked());
  EXPECT_EQ(w->stb(1)->text(), "Journées : 20");
  EXPECT_EQ(w->stb(0)->text(), "Joueurs : 2");
  g->setCol(4);
  EXPECT_FALSE(g->ColHidden());
  // Absences: nobody listed on days 1 to 9, everybody on the days without a sheet.
  EXPECT_EQ(g->GetText(3, 2), "");
  EXPECT_EQ(g->GetText(12, 2), "2");
  EXPECT_EQ(g->GetText(2, 3), "11");

  // Escape does the same.
  cocher(w->chkcol());
  EXPECT_EQ(w->stb(1)->text(), "Journées : 11");
  QTest::keyClick(g, Qt::Key_Escape);
  EXPECT_EQ(w->stb(1)->text(), "Journées : 20");
  EXPECT_FALSE(w->chkcol()->isChecked());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(FenetreCjaune, LeSurvolNommeLaJourneeSansDeplacerLeContexte) {
  fixtures::Championnat c = championnat(20);
  c.match(3, 1).heure = 1530;
  c.match(3, 1).datematch = "14/09/2002";
  c.effectif("LENS", {"LEROY/Alain"});
  c.feuille("LENS", 3).avertis[0] = "LEROY A.";
  c.feuille("LENS", 5).avertis[0] = "LEROY A.";
  ouvrir(c, 20);
  const Contexte avant = contexte();
  cjaune* w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  // Sorted by the day totals: days 3 and 5 first, then the others in their order.
  g->SetActiveCell(3, 2);
  QTest::mouseClick(w->bt(2), Qt::LeftButton);
  EXPECT_EQ(ligne(g, 1, 6), "Joueurs|Tot.|3|5|1|2");
  EXPECT_EQ(ligne(g, 3, 6), "Leroy A.|2|X|X||");
  // The point over the first day column, which now holds day 3.
  double x = 0, y = 0;
  bool trouve = false;
  for (double px = 0; px < g->Width() && !trouve; px += 60)
    for (double py = 0; py < g->Height() && !trouve; py += 60) {
      int col = 0, row = 0;
      g->GetCellFromScreenCoord(col, row, px, py);
      if (col == 3 && row == 1) {
        x = px;
        y = py;
        trouve = true;
      }
    }
  ASSERT_TRUE(trouve);
  w->survol(x, y);
  EXPECT_EQ(w->leg()->text(), "3 ème  journée du Samedi 3 Septembre 2002   (Match joué le 14/09/2002 à 15h30)");
  EXPECT_EQ(contexte(), avant);
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreCjaune, ImprimeEnPaysage) {
  cjaune* w = charger<cjaune>("cjaune");
  ASSERT_NE(w, nullptr);
  const QString pdf = d.chemin("cjaune.pdf");
  bool paysage = false;
  {
    RepondeurScripte r;
    r.attendre(impressionpdf(pdf, [&](imprit* i) { paysage = i->findChild<QRadioButton*>(QStringLiteral("ori1"))->isChecked(); }));
    QTest::mouseClick(w->bt(0), Qt::LeftButton);
  }
  EXPECT_TRUE(paysage);
  EXPECT_EQ(G().champimpr, "Cartons jaunes");
  EXPECT_EQ(G().titreimpr, w->windowTitle());
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
