// The event counting of one match sheet from a table of cases, the per-team,
// per-day and goal rows over a championship written for the purpose, and the
// event statistics window through its option labels, day lists and toolbar.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>

#include "championshipstats/comptageevenements.h"
#include "championshipstats/stats.h"
#include "championshipstats/zizi.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "gridservices/graphi2.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "standings/fenetres_classement.h"
#include "support/impression.h"
#include "support/repondeur.h"

// Inside the namespace: the files of a folder are compiled together.
namespace comptageevenements {

namespace {

// Bookings at 10, 45, none and 80; change lines: a red card without an entry
// (30), a red card with an entry (60), an injury with both names blank (no
// minute), an injury with an exit and an entry (46), a red card without a
// player going off but with an entry (70); three substitutes.
EquipRec feuilleevenements() {
  EquipRec f;
  const QStringList avertis{"A", "B", "C", "D"};
  const int minutes[] = {10, 45, 0, 80};
  for (int i = 0; i < 4; ++i) {
    f.avertis[size_t(i)] = avertis[i];
    f.minutesavertissement[size_t(i)] = int16_t(minutes[i]);
  }
  struct Ligne {
    const char* sortant;
    const char* code;
    int minute;
    const char* entrant;
  };
  const Ligne lignes[] = {{"X", "C", 30, ""}, {"Y", "C", 60, "Z"}, {"", "B", 0, ""}, {"W", "B", 46, "V"}, {"", "C", 70, "Q"}};
  for (int i = 0; i < 5; ++i) {
    f.sortants[size_t(i)] = lignes[i].sortant;
    f.codessortie[size_t(i)] = lignes[i].code;
    f.minutessortie[size_t(i)] = int16_t(lignes[i].minute);
    f.entrants[size_t(i)] = lignes[i].entrant;
  }
  f.remplacants[0] = "R1";
  f.remplacants[3] = "R2";
  f.remplacants[9] = "R3";
  return f;
}

}  // namespace

TEST(ComptageEvenements, UneFeuilleSelonGenrePeriodeEtCartonsRouges) {
  struct Cas {
    const char* quoi;
    int typestat, periode;
    bool rouges, parjour;
    int attendu;
  };
  const Cas cas[] = {
      {"yellow cards", jaunes, totalite, false, false, 4},
      {"yellow cards before half-time: 45 and no minute count", jaunes, avantmitemps, false, false, 3},
      {"yellow cards after half-time", jaunes, apresmitemps, false, false, 1},
      {"red cards never depend on the box", rouges, totalite, false, false, 3},
      {"red cards before half-time", rouges, avantmitemps, false, false, 1},
      {"injuries: the blank line is ignored per team", blesses, totalite, false, false, 1},
      {"injuries: the blank line counts per day", blesses, totalite, false, true, 2},
      {"the blank line counts per day whatever the period", blesses, avantmitemps, false, true, 1},
      {"", blesses, apresmitemps, false, true, 2},
      {"exits without red cards", sorties, totalite, false, false, 1},
      {"exits with red cards", sorties, totalite, true, false, 3},
      {"entries: a red-card line with an exit is dropped", entrees, totalite, false, false, 2},
      {"entries with red cards", entrees, totalite, true, false, 3},
      {"entries after half-time", entrees, apresmitemps, true, false, 3},
      {"substitutes, whole match", remplacants, totalite, false, false, 3},
      {"substitutes whatever the period", remplacants, avantmitemps, false, false, 3},
      {"", remplacants, apresmitemps, false, true, 3},
  };
  const EquipRec f = feuilleevenements();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const Options o{c.typestat, c.periode, c.rouges, 45};
    EXPECT_EQ(compterfeuille(f, o, c.parjour)[size_t(c.typestat - 1)], c.attendu);
  }
}

namespace {

class Evenements : public FenetreClassement {
 protected:
  // Four teams over 4 days; sheets for NICE and LENS only. NICE at home on
  // days 1 and 3, away on 2 and 4; LENS away on 1 and 3, home on 2; BREST
  // idle on day 4 (METZ plays NICE, LENS and BREST do not meet).
  // quatre: METZ and BREST keep sheets too, one booking each at home.
  void saison(bool quatre = false) {
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
    c.journee(2, {{"LENS", "NICE", "1", "1"}, {"BREST", "METZ", "3", "F"}});
    c.journee(3, {{"NICE", "LENS", "0", "0"}, {"BREST", "METZ", "", ""}});
    c.journee(4, {{"METZ", "NICE", "1", "2"}});
    c.journee(5, {{"NICE", "BREST", "", ""}, {"LENS", "METZ", "", ""}});
    c.feuille("NICE", 1) = feuilleevenements();
    c.feuille("NICE", 2).avertis[0] = "E";
    c.feuille("NICE", 2).minutesavertissement[0] = 50;
    c.feuille("LENS", 1).avertis[0] = "F";
    c.feuille("LENS", 2).avertis[0] = "G";
    c.feuille("LENS", 2).avertis[1] = "H";
    c.feuille("LENS", 4).avertis[0] = "I";  // exempt that day: counted at home
    c.equipe("LENS").equipesuivie = 1;
    c.buts("NICE", 1, {10, 45, 80, 0});
    c.buts("LENS", 1, {30});
    c.buts("NICE", 2, {70});
    if (quatre) {
      c.feuille("METZ", 1).avertis[0] = "J";
      c.feuille("BREST", 2).avertis[0] = "K";
    }
    c.ouvrir(d.racine());
    Globales& g = G();
    g.derjournee = 4;
    g.enrreglages.memoireseule().couleurfondsuivie() = 65535;
    g.enrreglages.memoireseule().couleurtextesuivie() = 255;
  }
  static std::vector<std::array<int, 2>> comptes(const std::vector<Ligne>& l) {
    std::vector<std::array<int, 2>> r;
    for (const Ligne& x : l) r.push_back({x.dom, x.ext});
    return r;
  }
  zizi* ouvrir() {
    auto* w = qobject_cast<zizi*>(fenetres::charger(QStringLiteral("zizi")));
    fenetre_ = w;
    return w;
  }
  // A click: pressed, then released.
  static void relacher(BoutonImage* b) {
    Q_EMIT b->appuye(Qt::LeftButton, {});
    Q_EMIT b->relache(Qt::LeftButton, {});
  }
  static void jour(zizi* w, int i, int j) {
    w->cb(i)->setCurrentIndex(j - 1);
    Q_EMIT w->cb(i)->activated(j - 1);
  }
  using Comptes = std::vector<std::array<int, 2>>;
};

}  // namespace

TEST_F(Evenements, ParEquipeParJourneeEtButs) {
  saison();
  const Options jaune{jaunes, totalite, false, 45};
  const std::vector<Ligne> e = parequipe(1, 4, jaune);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].libelle, "Nice");
  EXPECT_EQ(e[1].libelle, "Lens");
  EXPECT_TRUE(e[1].suivie);
  EXPECT_EQ(comptes(e), (Comptes{{4, 1}, {3, 1}}));
  const std::vector<Ligne> j = parjourn(1, 4, jaune);
  ASSERT_EQ(j.size(), 4u);
  EXPECT_EQ(j[2].libelle, "3");
  EXPECT_EQ(comptes(j), (Comptes{{4, 1}, {2, 1}, {0, 0}, {1, 0}}));
  // Per day the blank injury line of NICE's day 1 counts, per team it does not.
  const Options blesse{blesses, totalite, false, 45};
  EXPECT_EQ(comptes(parjourn(1, 1, blesse)), (Comptes{{2, 0}}));
  EXPECT_EQ(comptes(parequipe(1, 1, blesse)), (Comptes{{1, 0}, {0, 0}}));
  // Goals: the day files over the whole match, a forfeit adding 0; the goals files by half.
  EXPECT_EQ(comptes(but(1, 4, {buts, totalite, false, 45})), (Comptes{{2, 1}, {4, 1}, {0, 0}, {1, 2}}));
  EXPECT_EQ(comptes(but(1, 2, {buts, avantmitemps, false, 45})), (Comptes{{2, 1}, {0, 0}}));
  EXPECT_EQ(comptes(but(1, 2, {buts, apresmitemps, false, 45})), (Comptes{{1, 0}, {0, 1}}));
  // Halves of 35 minutes: the two halves still add up to the goals with a minute.
  EXPECT_EQ(comptes(but(1, 2, {buts, avantmitemps, false, 35})), (Comptes{{1, 1}, {0, 0}}));
  EXPECT_EQ(comptes(but(1, 2, {buts, apresmitemps, false, 35})), (Comptes{{2, 0}, {0, 1}}));
}

TEST_F(Evenements, FenetreTotauxPourcentagesTriEtCouleurs) {
  saison();
  G().journee = 9;  // beyond the last day played
  zizi* w = ouvrir();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->cb(0)->count(), 4);
  EXPECT_EQ(w->cb(0)->currentText(), "1");
  EXPECT_EQ(w->cb(1)->currentText(), "4");
  EXPECT_FALSE(w->bouton(1)->isEnabled());
  relacher(w->cmd());
  Grille* g = w->g1();
  EXPECT_FALSE(w->cmd()->isVisibleTo(w));
  EXPECT_TRUE(w->bouton(1)->isEnabled());
  EXPECT_EQ(g->GetText(1, 0), "Clubs");
  EXPECT_EQ(colonne(g, 1), QStringList({"Nice", "Lens"}));
  EXPECT_EQ(colonne(g, 6), QStringList({"5", "4"}));
  EXPECT_EQ(colonne(g, 3), QStringList({"80,00", "75,00"}));
  EXPECT_EQ(colonne(g, 7), QStringList({"55,56", "44,44"}));
  EXPECT_EQ(g->GetText(1, -999), "Totaux >>");
  EXPECT_EQ(g->GetText(2, -999), "7");
  EXPECT_EQ(g->GetText(5, -999), "22,22");
  EXPECT_EQ(g->GetText(7, -999), "100,00");
  EXPECT_EQ(w->totalgeneral(), 9);
  g->setCol(1);
  g->setRow(2);
  EXPECT_EQ(g->BackColor(), 65535u);
  // The colours: the larger count of each row on pale yellow while button 8 is down.
  w->bouton(8)->trigger();
  g->setCol(2);
  g->setRow(1);
  EXPECT_EQ(g->BackColor(), 0xC0FFFFu);
  g->setCol(4);
  EXPECT_EQ(g->BackColor(), 0xFFFFFFu);
  w->bouton(8)->trigger();
  g->setCol(2);
  EXPECT_EQ(g->BackColor(), 0xFFFFFFu);
  apercu(w, "zizi_jaunes.png");

  // Per day, sorted by total; a day with nothing has a zero row and empty shares.
  relacher(w->lbop(1));
  EXPECT_TRUE(w->cmd()->isVisibleTo(w));
  relacher(w->cmd());
  EXPECT_EQ(g->GetText(1, 0), "Journées");
  EXPECT_EQ(colonne(g, 1), QStringList({"1", "2", "4", "3"}));
  EXPECT_EQ(colonne(g, 6), QStringList({"5", "3", "1", "0"}));
  EXPECT_EQ(colonne(g, 3, 4, 4), QStringList({""}));
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const Globales& gl = G();
                EXPECT_EQ(gl.paramgraph, QVector<int16_t>({6, 0, 4, 1, 0, 1}));
                EXPECT_EQ(gl.textesgraph2.mid(1, 4), QStringList({"1", "2", "3", "4"}));
                EXPECT_EQ(gl.valeursgraph[3][0], 0);
                EXPECT_EQ(gl.valeursgraph[1][1], 14);
                EXPECT_EQ(graphi2::existante()->graph1()->modele().titre(), "Carton Jaunes  (Journées 1 à 4)");
              }});
  w->bouton(6)->trigger();
  EXPECT_EQ(colonne(g, 1), QStringList({"1", "2", "4", "3"}));
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().titreimpr, "Tris divers");
                EXPECT_EQ(G().champimpr, "Carton Jaunes");
                EXPECT_TRUE(G().soustitreimpr.isEmpty());
              }});
  w->bouton(1)->trigger();
}

TEST_F(Evenements, OptionsVisiblesCamembertEtRienACompter) {
  saison();
  G().journee = 2;
  zizi* w = ouvrir();
  EXPECT_EQ(w->cb(1)->currentText(), "2");
  EXPECT_FALSE(w->chkr()->isVisibleTo(w));
  relacher(w->lbopl(3));  // exits: the red-card option shows
  EXPECT_TRUE(w->chkr()->isVisibleTo(w));
  EXPECT_TRUE(w->lbcr()->isVisibleTo(w));
  relacher(w->lbcr());
  EXPECT_TRUE(w->chkr()->isChecked());
  auto* cadre = w->findChild<QFrame*>("Shape12");
  ASSERT_TRUE(cadre);
  EXPECT_TRUE(cadre->isVisibleTo(w));
  relacher(w->lbopl(6));  // goals: no grouping (nor its frame), no red-card option
  EXPECT_FALSE(w->lbop(0)->isVisibleTo(w));
  EXPECT_FALSE(cadre->isVisibleTo(w));
  EXPECT_FALSE(w->chkr()->isVisibleTo(w));
  relacher(w->lbopl(1));
  EXPECT_TRUE(w->lbop(0)->isVisibleTo(w));
  EXPECT_TRUE(cadre->isVisibleTo(w));
  relacher(w->cmd());
  // Two rows: the chart button does nothing (no window is shown).
  RepondeurScripte r;
  w->bouton(6)->trigger();
  // A range whose last day comes before the first.
  jour(w, 0, 2);
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  jour(w, 1, 1);
  EXPECT_EQ(w->cb(0)->currentIndex(), 0);
  // Days 1 to 4 per team: the two-slice chart of the active row.
  jour(w, 1, 4);
  relacher(w->lbopl(0));
  relacher(w->cmd());
  w->g1()->SetActiveCell(1, 2);
  // Only two teams keep sheets: fewer than 4 rows, no chart either.
  w->bouton(6)->trigger();
  EXPECT_FALSE(graphi2::existante());
  // Red cards with nothing after half-time of day 2 only: a zero grid, no message.
  jour(w, 0, 2);
  jour(w, 1, 2);
  relacher(w->lbopl(1));
  relacher(w->lbopc(2));
  relacher(w->cmd());
  EXPECT_EQ(colonne(w->g1(), 6), QStringList({"0", "0"}));
  EXPECT_EQ(w->g1()->GetText(3, -999), "");
  EXPECT_EQ(w->g1()->GetText(7, -999), "");
}

TEST_F(Evenements, CamembertDeLEquipeActive) {
  saison(true);
  G().journee = 4;
  zizi* w = ouvrir();
  relacher(w->cmd());
  EXPECT_EQ(colonne(w->g1(), 1), QStringList({"Nice", "Lens", "Metz", "Brest"}));
  w->g1()->SetActiveCell(1, 2);
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "graphi2", {}, [&](const ui::Boite&, QDialog*) {
                const Globales& g = G();
                EXPECT_EQ(g.paramgraph, QVector<int16_t>({2, 4, 2, 1, 0, 1}));
                EXPECT_EQ(g.textesgraph.mid(1, 2), QStringList({"4 Carton Jaunes\npour Lens", "7 pour le reste\ndes équipes"}));
                EXPECT_EQ(g.textesgraph2.mid(1, 2), QStringList({"4", "7"}));
                EXPECT_EQ(g.valeursgraph[1][1], 14);
                EXPECT_EQ(g.valeursgraph[2][1], 11);
                const ModeleGraphique& m = graphi2::existante()->graph1()->modele();
                EXPECT_EQ(m.titre(), "Carton Jaunes  (Lens)");
                EXPECT_EQ(m.titreBas(), "11 Carton Jaunes au total\n\n(Journées 1 à 4)");
                EXPECT_TRUE(m.attribut(1, 1));
              }});
  w->bouton(6)->trigger();
}

TEST_F(Evenements, FenetreSansJourneeJouee) {
  saison();
  G().derjournee = 0;
  zizi* w = ouvrir();
  EXPECT_EQ(w->cb(0)->count(), 0);
  EXPECT_FALSE(w->cmd()->isEnabled());
  relacher(w->cmd());
  EXPECT_EQ(w->g1()->MaxRows(), 0);
}

TEST_F(Evenements, ContexteEtFichiersInchanges) {
  saison();
  Globales& g = G();
  g.journee = 5;
  ouvrirjournee();
  const QString avant = fichier(numero::journee).chemin();
  const QStringList fichiers = QDir(d.racine()).entryList(QDir::Files | QDir::Hidden);
  {
    auto* s = qobject_cast<stats*>(fenetres::charger(QStringLiteral("stats")));
    RepondeurScripte r;
    for (int i = 1; i <= 35; ++i) {
      if (i % 4 == 0) continue;
      if (i > 28) r.saisie("Tapez le nombre de buts", ">0");
      s->l1()->setCurrentRow(i - 1);
    }
    s->g1()->SetActiveCell(1, 1);
    Q_EMIT s->valid()->relache(Qt::LeftButton, {});
    QPointer<stats> garde(s);
    s->close();  // the panel first
    if (garde && !garde->fermee()) garde->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  zizi* w = ouvrir();
  jour(w, 1, 4);
  for (int k = 0; k < 7; ++k) {
    relacher(w->lbopl(k));
    for (int p = 0; p < 3; ++p) {
      relacher(w->lbopc(p));
      for (int o = 0; o < 2; ++o) {
        relacher(w->lbop(o));
        relacher(w->cmd());
      }
    }
  }
  w->close();
  EXPECT_EQ(g.journee, 5);
  EXPECT_EQ(fichier(numero::journee).chemin(), avant);
  EXPECT_TRUE(avant.endsWith("JOURN05.BRL"));
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files | QDir::Hidden), fichiers);
}

}  // namespace comptageevenements
