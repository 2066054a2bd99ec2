// The result curves: values read from the standings history, and the window.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "gridservices/courbes.h"
#include "gridservices/graphi.h"
#include "graphiques.h"
#include "platform/graphique/graphique.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"

namespace {

const QStringList noms{"NICE", "NICE B", "LYON", "BREST"};

// A history of 4 teams over 3 days: [day][rank] = rank on 3, points on 4, name.
void historique(const QVector<QStringList>& jours) {
  // The lists count from 0 and the history from 1, with the rank as first index and the day as
  // second.
  Tableau2D<QString>& h = G().histoclassement;
  h.redimensionner(4, int(jours.size()));
  for (int d = 1; d <= jours.size(); ++d)
    for (int r = 1; r <= 4; ++r) h(r, d) = jours[d - 1][r - 1];
}

void historiqueType() {
  // NICE stands second, first and first with 3, 6 and 10 points; the values expected further down
  // come from here. A minus sign takes one of the four point characters, so "-003" keeps the name
  // at the same place.
  historique({{"0010003NICE B", "0020003NICE", "0030001LYON", "0040000BREST"},
              {"0010006NICE", "0020004NICE B", "0030002LYON", "004-003BREST"},
              {"0010010NICE", "0020007LYON", "0030005NICE B", "004-002BREST"}});
}

LecteurHistorique table(const QVector<QStringList>& t) {
  // The table is captured by copy, so the reader stays valid after the list passed in is gone.
  // Outside the table it returns nothing, which is how a history that is too short shows itself.
  return [t](int r, int d) -> std::optional<QString> {
    if (d < 1 || d > t.size() || r < 1 || r > t[d - 1].size()) return std::nullopt;
    return t[d - 1][r - 1];
  };
}

// The fixture sets up four teams and three played days out of six, with NICE as current team, and
// then opens the curves window on them. The window turns the history into one set of values per
// team and keeps thickness and relief in record 3 of the parameters. The tests pick teams and
// views through the widgets and read the chart's model.
class Graphi : public Graphiques {
 protected:
  void SetUp() override {
    Graphiques::SetUp();
    G().dossierimages = ressourcesdessources() + "/images/";  // the tool strip's pointers
    equipes(noms);
    G().derjournee = 3;
    G().nbjournees = 6;
    G().nomequipe = "NICE";
    historiqueType();
  }
  void TearDown() override {
    delete f;
    Graphiques::TearDown();
  }
  graphi* ouvrir() {
    delete f;
    f = new graphi;
    return f;
  }
  // Reaches the chart through the open window, so ouvrir() has to come first.
  ModeleGraphique& m() { return f->graph1()->modele(); }
  ParaRec record3() { return record<ParaRec>(championnat, "PARA.BRL", 3); }
  graphi* f = nullptr;
};

}  // namespace

TEST(Courbes, ValeursParEgaliteDuNom) {
  const auto t = table({{"0010025NICE B", "0020017 nice ", "0030001LYON"},
                        {"0010026NICE", "002-003NICE B", "0030002LYON"},
                        {"0010027NICE B", "0020020LYON", "0030003BREST"}});
  // Ranks are turned over so that the best is highest: number of teams + 1 - rank. The name must
  // match as a whole, ignoring case and outer spaces: " nice " is Nice, "NICE B" is not.
  const auto rangs = valeurscourbe("Nice", false, 3, 3, t);
  ASSERT_TRUE(rangs);
  EXPECT_EQ((*rangs)[1], 2);  // second: 3 + 1 - 2
  EXPECT_EQ((*rangs)[2], 3);  // the leader gets nbequipes
  EXPECT_TRUE(std::isnan((*rangs)[3])) << "missing on day 3: a gap, later days not moved";
  const auto points = valeurscourbe("NICE B", true, 3, 3, t);
  ASSERT_TRUE(points);
  EXPECT_EQ((*points)[1], 25);
  EXPECT_EQ((*points)[2], -3);
  EXPECT_EQ((*points)[3], 27);
  const auto absente = valeurscourbe("Metz", true, 3, 3, t);
  // An unknown team still gives a result, with a gap on each day; only a history that is too short
  // gives none.
  ASSERT_TRUE(absente);
  EXPECT_TRUE(std::isnan((*absente)[1]) && std::isnan((*absente)[2]) && std::isnan((*absente)[3]));
  // A history that does not cover every rank and day draws nothing.
  EXPECT_FALSE(valeurscourbe("Nice", false, 4, 3, t));
  EXPECT_FALSE(valeurscourbe("Nice", false, 3, 4, t));
}

TEST(Courbes, HautDeLAxeDesPoints) {
  // The top of the points axis is the highest score rounded up to a multiple of 4: 10 gives 12, 12
  // stays, 13 gives 16.
  for (auto [m, y] : {std::pair{10, 12}, {12, 12}, {0, 0}, {1, 4}, {13, 16}}) EXPECT_EQ(hautaxepoints(m), y) << m;
}

TEST(Courbes, EpaisseurBornee) {
  for (auto [w, b] : {std::pair{0, 1}, {1, 1}, {30, 30}, {31, 30}, {-4, 1}, {12, 12}}) EXPECT_EQ(bornerepaisseur(w), b);
}

TEST_F(Graphi, OuvertureSurLaCourbeDeLEquipeCourante) {
  ouvrir();
  EXPECT_EQ(f->windowTitle(), "Courbes de résultats");
  ASSERT_EQ(f->cb()->count(), 4);
  EXPECT_EQ(f->cb()->itemText(1), "Nice b");  // a last letter alone stays small
  EXPECT_EQ(f->cb()->currentText(), "Nice");
  EXPECT_TRUE(f->op(0)->isChecked());
  EXPECT_EQ(m().tag(), "Courbes");
  EXPECT_EQ(m().type(), 6);
  EXPECT_EQ(m().nombreEnsembles(), 1);
  EXPECT_EQ(m().nombrePoints(), 3);
  EXPECT_EQ(f->c(), 1);
  // Rank 2 of 4 becomes 4 + 1 - 2 = 3, and first place becomes 4.
  EXPECT_EQ(m().valeur(1, 1), 3);  // second of 4 after day 1
  EXPECT_EQ(m().valeur(1, 2), 4);
  EXPECT_EQ(m().etiquette(3), "3");
  // Ranks on the axis, 1 at the top; the team's name where its curve starts.
  EXPECT_EQ(m().minY(), 1);
  EXPECT_EQ(m().maxY(), 4);
  EXPECT_EQ(m().intervallesY(), 3);
  EXPECT_EQ(m().niveauY(4), "1");
  EXPECT_EQ(m().niveauY(1), "4");
  // The curve starts at height 3, which is rank 2, so that axis label carries the team's name
  // beside the rank.
  EXPECT_EQ(m().niveauY(3), "Nice  2");
  EXPECT_EQ(m().epaisseur(), 3);
  EXPECT_EQ(m().fond(), 11) << "background of the result curves: slot 44, light cyan";
  EXPECT_EQ(G().titreimpr, "NICE");
}

TEST_F(Graphi, CourbesAjouteesPuisUneALaFois) {
  ouvrir();
  f->cb()->setCurrentIndex(2);
  f->cb()->setCurrentIndex(3);
  EXPECT_EQ(f->c(), 3);
  EXPECT_EQ(m().nombreEnsembles(), 3);
  // Sets are numbered in the order the teams were added: Nice 1, LYON 2, BREST 3. BREST is fourth
  // on day 2, so 4 + 1 - 4 = 1.
  EXPECT_EQ(m().valeur(3, 2), 1);   // BREST last
  EXPECT_EQ(m().valeur(2, 3), 3);   // LYON second after day 3
  for (int s = 1; s <= 3; ++s) EXPECT_LE(m().couleur(s), 14);
  // Showing one curve at a time keeps the team chosen last, BREST, and each later choice replaces
  // it instead of adding a set.
  f->chkb(0)->click();
  EXPECT_EQ(f->c(), 1);
  EXPECT_EQ(m().nombreEnsembles(), 1);
  EXPECT_EQ(m().valeur(1, 3), 1);
  f->cb()->setCurrentIndex(2);
  EXPECT_EQ(m().nombreEnsembles(), 1);
  EXPECT_EQ(m().valeur(1, 3), 3);

  // A click on a curve steps its colour, 15 to 0.
  m().fixerCouleur(1, 15);
  Q_EMIT f->graph1()->elementClique(1, 2);
  EXPECT_EQ(m().couleur(1), 0);
}

TEST_F(Graphi, VueDesPointsAvecSonAxe) {
  // The highest score is kept in the shared state from one view to the next, so it starts from 0
  // here.
  G().maxpointscourbes = 0;
  ouvrir();
  f->op(1)->click();
  EXPECT_EQ(f->c(), 1);
  EXPECT_EQ(m().valeur(1, 3), 10);
  EXPECT_EQ(G().maxpointscourbes, 10);
  EXPECT_EQ(m().minY(), 0);
  // The highest score, 10, gives an axis up to 12, drawn as three steps of 4.
  EXPECT_EQ(m().maxY(), 12);
  EXPECT_EQ(m().intervallesY(), 3);
  EXPECT_EQ(m().legende(1), "Nice");
  EXPECT_TRUE(m().niveauxY().isEmpty());
  f->cb()->setCurrentIndex(3);
  EXPECT_EQ(m().valeur(2, 2), -3);
  EXPECT_EQ(m().maxY(), 12) << "the highest points never go down";
  // Changing the view starts again with a single curve and brings back the rank axis, up to the
  // number of teams.
  f->op(0)->click();
  EXPECT_EQ(m().maxY(), 4);
  EXPECT_EQ(m().nombreEnsembles(), 1);
}

// A full disk refuses the thickness and the relief: the curves and the box as
// they were, record 1 in the shared buffer.
TEST_F(Graphi, UnDisquePleinRefuseEpaisseurEtReliefSansToucherAuRecord1) {
  ouvrir();
  const int epaisseur = f->epaisseur();
  const int type = m().type();
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
  } cas[] = {{"bt(4)", [&] { f->bt(4)->click(); }}, {"chkb(1)", [&] { f->chkb(1)->click(); }}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Runs each save with the parameter write refused, so the checks below compare the window with
    // its state before the click.
    panneparametres::refuser(c.sauver);
    EXPECT_EQ(f->epaisseur(), epaisseur);
    EXPECT_EQ(m().type(), type);
    EXPECT_FALSE(f->chkb(1)->isChecked());
    EXPECT_FALSE(f->bt(3)->isHidden());
  }
}

TEST_F(Graphi, EpaisseurEtReliefGardesDansLesParametres) {
  ParaRec r3 = enregistrementparametres(3);
  r3[40] = Valeur::entier(30);
  ecrireenregistrementparametres(3, r3);
  ouvrir();
  EXPECT_EQ(f->epaisseur(), 30);
  // bt(4) thickens and bt(3) thins. At 30 the first has no effect on the value, and the second
  // then gives 29.
  f->bt(4)->click();
  EXPECT_EQ(record3()[40], Valeur::entier(30));
  EXPECT_EQ(m().epaisseur(), 30);
  f->bt(3)->click();
  EXPECT_EQ(record3()[40], Valeur::entier(29));
  EXPECT_EQ(m().epaisseur(), 29);
  EXPECT_EQ(G().enrpara[60].versentier(), 90) << "record 1 back in the buffer";

  // Beyond the range, as another window may store it: kept within 1..30.
  r3 = enregistrementparametres(3);
  r3[40] = Valeur::entier(0);
  ecrireenregistrementparametres(3, r3);
  // The window is still open and last showed 29. The result of 1 shows that the click starts from
  // the stored record, not from that 29.
  f->bt(3)->click();
  EXPECT_EQ(record3()[40], Valeur::entier(1));

  EXPECT_FALSE(f->bt(3)->isHidden());
  // Relief switches the chart to type 13, where the thickness button and lstat(1) are hidden, and
  // stores 1 in field 39 so that the next window opens in relief.
  f->chkb(1)->click();
  EXPECT_EQ(m().type(), 13);
  EXPECT_EQ(record3()[39], Valeur::entier(1));
  EXPECT_TRUE(f->bt(3)->isHidden());
  EXPECT_TRUE(f->lstat(1)->isHidden());
  ouvrir();
  EXPECT_TRUE(f->chkb(1)->isChecked());
  EXPECT_EQ(m().type(), 13);
}

TEST_F(Graphi, LignesDeStatsGardeesPourLaSession) {
  G().lignesstatscourbes = 15;
  ouvrir();
  EXPECT_EQ(m().lignesStats(), 0) << "a new chart shows none";
  f->lstat(1)->click();
  EXPECT_EQ(m().lignesStats(), 0);
  f->lstat(0)->click();
  EXPECT_EQ(G().lignesstatscourbes, 15);
}

TEST_F(Graphi, HistoriqueVideRienNEstDessine) {
  ouvrir();
  G().histoclassement.redimensionner(0, 0);  // emptied by a saved match day
  f->cb()->setCurrentIndex(2);
  // The choice of a second team is dropped, and the curve already drawn keeps its values.
  EXPECT_EQ(m().nombreEnsembles(), 1);
  EXPECT_EQ(m().valeur(1, 1), 3);
}

TEST_F(Graphi, FondDeLaBandeZone189) { verifierfondbande(ouvrir(), 189); }

TEST_F(Graphi, ApercuDesCourbes) {
  // Twelve days of four teams whose ranks change, drawn as the window draws them.
  const QVector<QVector<int>> ordres{{0, 1, 2, 3}, {1, 0, 2, 3}, {1, 2, 0, 3}, {2, 1, 3, 0}, {2, 3, 1, 0}, {3, 2, 1, 0},
                                    {3, 1, 2, 0}, {1, 3, 0, 2}, {0, 1, 3, 2}, {0, 2, 1, 3}, {2, 0, 1, 3}, {2, 1, 0, 3}};
  QVector<int> points(4, 0);
  QVector<QStringList> jours;
  for (const QVector<int>& o : ordres) {
    QStringList j;
    for (int r = 0; r < 4; ++r) {
      // Each row lists team indexes from first to last, and the places earn 3, 2, 1 and 0 points,
      // added up from day to day.
      points[o[r]] += 3 - r;
      // Pads the rank to three characters and the points to four: the first entry of day 1 is
      // "0010003NICE".
      j << QString("%1%2%3").arg(r + 1, 3, 10, QChar('0')).arg(points[o[r]], 4, 10, QChar('0')).arg(noms[o[r]]);
    }
    jours.append(j);
  }
  historique(jours);
  // The last played day must match the twelve days just written, as the fixture had set it to 3.
  G().derjournee = 12;
  // Cyan behind: no curve may take that colour.
  for (quint32 graine = 1; graine < 40; ++graine) {
    // Curve colours are drawn at random, so the seed is set before each opening and 39 seeds are
    // tried against background 11.
    hasard::graine(graine);
    ouvrir();
    ASSERT_NE(m().couleur(1), 11) << graine;
  }
  f->resize(900, 560);
  f->show();
  f->cb()->setCurrentIndex(2);
  f->cb()->setCurrentIndex(3);
  const QImage rangs = f->grab().toImage();
  f->op(1)->click();
  // The points view starts again with one curve, so a second team has to be chosen anew.
  f->cb()->setCurrentIndex(2);
  f->chkb(1)->click();
  const QImage relief = f->grab().toImage();
  // The two pictures are written only when BRALO_APERCUS names a folder; an ordinary run leaves no
  // file.
  if (const QString dossier = qEnvironmentVariable("BRALO_APERCUS"); !dossier.isEmpty()) {
    rangs.save(dossier + "/graphi_rangs.png");
    relief.save(dossier + "/graphi_points.png");
  }
  EXPECT_FALSE(rangs.isNull());
}
