// The weather and pitch window driven through its controls: the day-by-day
// list and a day's line-up, the statistics per condition and their
// sentences, the other study, the close that first leaves the statistics,
// printing, and the match sheet's day and buffers left as they were.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include "core/enregistrements.h"
#include "equipe_fixture.h"
#include "platform/grille/grille.h"
#include "teamstats/atmo.h"

namespace {

class FenetreAtmo : public StatsEquipe {
 protected:
  void SetUp() override {
    StatsEquipe::SetUp();
    fixtures::Championnat c = championnat(6);
    // LENS: 1 home 1-0 won; 2 away 10-9 lost; 3 home "F"-2 lost, moved; 4 not played; 5 home 2-2; 6 away 0-3 won.
    c.match(2, 1).butsdom = "10";
    c.match(2, 1).butsext = "9";
    c.match(3, 1).butsdom = "F";
    c.match(3, 1).butsext = "2";
    c.match(3, 1).datematch = "20/09/2002";
    c.match(3, 1).statut = "Remis";
    c.match(4, 1).butsdom = "";
    c.match(4, 1).butsext = "";
    c.match(5, 1).butsext = "2";
    c.match(5, 1).butsdom = "2";
    const char* const meteo[] = {"Bonnes", "???", " bonnes ", "Excellentes", "Pluie", ""};
    for (int d = 1; d <= 6; ++d) c.feuille("LENS", d).infosmatch[3] = meteo[d - 1];
    c.feuille("LENS", 1).infosmatch[2] = "Gelé";
    EquipRec& f = c.feuille("LENS", 2);
    f.titulaires[0] = "LEROY A. (CAP.)";
    f.dossardstitulaires[0] = 7;
    f.titulaires[2] = "ROUX B.";
    f.dossardstitulaires[2] = 0;
    f.remplacants[1] = "VIDAL C.";
    ouvrir(c, 6);
    G().journee = 2;
    ouvrirjournee();
    lireenr(numero::equip, 2, G().enrequip);
  }
  atmo* ouvrirfenetre(int etude) {
    G().dblclic = int16_t(etude);
    atmo* w = charger<atmo>("atmo");
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  static QString ligne(const Grille* g, int r, int colonnes) {
    QStringList c;
    for (int k = 1; k <= colonnes; ++k) c << g->GetText(k, r);
    return c.join('|');
  }
  static void cliquer(Grille* g, int col, int row) {
    QTableView* v = g->vue();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row - 1, col - 1)).center());
  }
};

TEST_F(FenetreAtmo, ListeDesJourneesJoueesEtCompositionDuJour) {
  const Contexte avant = contexte();
  atmo* w = ouvrirfenetre(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Conditions atmosphériques");
  EXPECT_TRUE(w->op(0)->isChecked());
  Grille* g = w->g1(1);
  EXPECT_EQ(g->GetText(8, 0), "Conditions atmosphériques");
  ASSERT_EQ(g->MaxRows(), 5);
  EXPECT_EQ(ligne(g, 1, 8), "1||01/09/2002|1 - 0|G|Nice|D|Bonnes");
  EXPECT_EQ(ligne(g, 2, 8), "2||02/09/2002|10 - 9|P|Metz|E|");
  EXPECT_EQ(ligne(g, 3, 8), "3|Remis|20/09/2002|F - 2|P|Nice|D|bonnes");
  EXPECT_EQ(g->GetText(1, 4), "5");
  EXPECT_EQ(g->GetText(8, 4), "Pluie");
  // The line of the day open when the window loaded: day 2's line-up.
  EXPECT_EQ(w->lb()->text(), "Journée n° 2");
  EXPECT_EQ(ligne(w->l(), 1, 2) + '/' + ligne(w->l(), 2, 2) + '/' + ligne(w->l(), 3, 2) + '/' + ligne(w->l(), 4, 2),
            "7|Leroy A. (cap.)/|Roux B./|/17|Vidal C.");
  // A day without sheet shows an empty line-up.
  cliquer(g, 1, 4);
  EXPECT_EQ(w->lb()->text(), "Journée n° 5");
  EXPECT_EQ(w->l()->GetText(2, 1), "");
  // The mention of a moved match gives the title of its day.
  cliquer(g, 2, 3);
  EXPECT_TRUE(w->lbv()->text().startsWith("3 ème  journée du Samedi 3 Septembre 2002")) << w->lbv()->text().toStdString();
  EXPECT_EQ(contexte(), avant);
  w->close();
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreAtmo, StatistiquesParConditionEtPhrases) {
  const Contexte avant = contexte();
  atmo* w = ouvrirfenetre(0);
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->chk(), Qt::LeftButton, {}, QPoint(8, 8));
  ASSERT_TRUE(w->chk()->isChecked());
  EXPECT_TRUE(w->cad(0)->isVisible());
  EXPECT_FALSE(w->bouton(3)->isEnabled());
  EXPECT_TRUE(w->bouton(1)->isEnabled());
  Grille* g = w->g1(0);
  EXPECT_EQ(g->GetText(1, 0), "Conditions atmosphériques");
  // Label 0 gathers "???", blank and "Pluie"; " bonnes " counts under "Bonnes".
  EXPECT_EQ(ligne(g, 2, 12), "Non indiquées||1|1|1||1||1|1|3|60,00");
  EXPECT_EQ(ligne(g, 8, 12), "Bonnes|1||1||||1||1|2|40,00");
  EXPECT_EQ(ligne(g, 4, 12), "Excellentes|||||||||||");
  EXPECT_EQ(ligne(g, 18, 12), "Totaux|1|1|2|1||1|1|1|2|5|100,00");
  EXPECT_EQ(w->lbl(0)->text(), "1 victoires avec des conditions atmosphériques non indiquées");
  EXPECT_TRUE(w->lbl(0)->font().bold());
  EXPECT_EQ(w->lbl(1)->text(), "33,33% du total des matchs joués dans ces conditions (3)");
  cliquer(g, 12, 8);
  EXPECT_EQ(w->lbl(0)->text(),
            "Les matchs joués avec des conditions atmosphériques bonnes (2) représentent 40,00% du total des matchs joués (5)");
  EXPECT_EQ(w->lbl(1)->text(), "");
  cliquer(g, 2, 8);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w->lbl(i)->text(), "") << i;

  // The pitch: "Gelé" of day 1 under its label.
  QTest::mouseClick(w->op(1), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->windowTitle(), "Etat du terrain");
  EXPECT_EQ(g->GetText(1, 14), "Gelé");
  EXPECT_EQ(g->GetText(2, 14), "1");
  EXPECT_EQ(g->GetText(11, 2), "4");

  const QString pdf = d.chemin("atmo.pdf");
  {
    RepondeurScripte r;
    r.attendre(impressionpdf(pdf));
    w->commande(1);
  }
  EXPECT_EQ(G().titreimpr, "Etat du terrain");
  EXPECT_EQ(G().champimpr, "Lens");
  EXPECT_GT(QFileInfo(pdf).size(), 0);

  // The first close (Esc in the table) returns to the day-by-day view, the second closes.
  g->vue()->setFocus();
  QTest::keyClick(g->vue(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->chk()->isChecked());
  EXPECT_TRUE(w->cad(1)->isVisible());
  EXPECT_TRUE(w->bouton(3)->isEnabled());
  w->close();
  EXPECT_FALSE(fenetres::estchargee("atmo"));
  EXPECT_EQ(contexte(), avant);
}

}  // namespace
