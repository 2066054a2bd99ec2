// A team's files read for its statistics: the two rules of names, the counters
// over the copy of the sheets, and nothing of the shared context moved.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "fixtures/championnat.h"
#include "teamstats/equipelue.h"

namespace {

class EquipeLue : public fixtures::TestChampionnat {
 protected:
  QString dossier;
  fixtures::Championnat c{{"NICE", "LENS"}};
  void ouvrir() {
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    for (int j = 1; j <= 3; ++j) c.journee(j, {{"NICE", "LENS", "1", "0"}});
    c.ouvrir(dossier);
    G().nomequipe = "LENS";
    G().numequipe = 2;
    G().journee = 2;
    ouvrirjournee();
  }
};

TEST(EquipeLueNoms, LesDeuxReglesDeNoms) {
  struct Cas {
    const char* feuille;
    const char* cle;
    bool meme, prefixe;
  } cas[] = {
      {"Dupont J.", "DUPONT J.", true, true},
      {" DUPONT J. (CAP.) ", "DUPONT J.", true, true},
      {"DUPONT", "DUPONT J.", false, true},   // the surname alone: any initial
      {"DUP", "DUPONTEL A.", false, true},    // and any longer surname
      {"", "DUPONT J.", false, false},        // an empty line is nobody's
      {"DUPONT J.", "DUPONT", false, false},  // longer than the key
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.feuille);
    EXPECT_EQ(equipelue::memejoueur(k.feuille, k.cle), k.meme);
    EXPECT_EQ(equipelue::commencepar(k.feuille, k.cle), k.prefixe);
  }
}

TEST_F(EquipeLue, LitLesFichiersSansToucherAuContexteEtSansCreer) {
  c.effectif("LENS", {"MARTIN/Paul", "/Sans nom", "DURAND"});
  EquipRec& f = c.feuille("LENS", 2);
  f.remplacants[0] = "MARTIN P.";
  f.entrants[0] = "MARTIN P.";
  f.minutessortie[0] = 70;
  f.sortants[1] = "MARTIN P.";
  f.codessortie[1] = "B";
  f.minutessortie[1] = 85;
  ouvrir();
  G().joursnonjoues = QVector<int16_t>(4, 0);
  const QStringList fichiers = QDir(dossier).entryList(QDir::Files);

  const equipelue::Equipe e = equipelue::active();
  EXPECT_TRUE(e.avecjoueurs && e.avecfeuilles);
  EXPECT_FALSE(e.avecbuts);  // LENS keeps no goals file
  const auto joueurs = e.joueurs();
  ASSERT_EQ(joueurs.size(), 2);  // the record without surname is no player
  EXPECT_EQ(joueurs[0].cle, "MARTIN P.");
  EXPECT_EQ(joueurs[1].cle, "DURAND");
  EXPECT_EQ(joueurs[1].enregistrement, 3);

  // On at 70, off injured at 85 of a 90-minute match: 15 minutes.
  const CompteursJoueur k = equipelue::statsjoueur(e, 1, 3, "martin p.", false, true);
  EXPECT_EQ(k.minutesjouees, 15);
  EXPECT_EQ(k.nbentre, 1);
  EXPECT_EQ(k.nbsorti, 1);
  EXPECT_EQ(k.nbsortieblessure, 1);
  EXPECT_EQ(k.minutespossibles, 270);
  // A day marked unplayed adds nothing unless the days without score count.
  equipelue::Equipe e2 = e;
  e2.joursnonjoues[2] = 2;
  EXPECT_EQ(equipelue::statsjoueur(e2, 1, 3, "MARTIN P.", false, false).minutesjouees, 0);
  EXPECT_EQ(equipelue::statsjoueur(e2, 1, 3, "MARTIN P.", false, true).minutesjouees, 15);

  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(G().nomequipe, "LENS");
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files), fichiers);

  const equipelue::Equipe aucune = equipelue::lire(1, "NICE", 3);  // NICE keeps no files
  EXPECT_FALSE(aucune.avecjoueurs || aucune.avecfeuilles || aucune.avecbuts);
  EXPECT_TRUE(aucune.joueurs().isEmpty());
  EXPECT_EQ(aucune.feuille(2).compteursmatch[0], 0);  // a blank sheet
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files), fichiers);
}

TEST_F(EquipeLue, LesJoursNonJouesSontCeuxDuChampionnatOuvert) {
  c.effectif("LENS", {"MARTIN/Paul"});
  ouvrir();
  G().joursnonjoues = QVector<int16_t>{0, 0, 2, 0};
  EXPECT_EQ(equipelue::lire(2, "LENS", 3).joursnonjoues, G().joursnonjoues);
  // A team of another championship: the open one's days say nothing of it.
  const QString autre = d.chemin("Autre.~6K");
  QDir().mkpath(autre);
  const equipelue::Equipe e = equipelue::lire(2, "LENS", 3, autre);
  EXPECT_TRUE(e.joursnonjoues.isEmpty());
  EXPECT_FALSE(e.ignoree(2, false));
}

}  // namespace

namespace {

// Day 2 of an absences file: the name at 0 (30), the reason at 30 x n (20).
QByteArray absencesjour(int entrees, const QByteArray& nom, const QByteArray& motif) {
  QByteArray r(entrees * 52, ' ');
  for (int o = entrees * 50; o < r.size(); ++o) r[o] = 0;
  r.replace(0, nom.size(), nom);
  r.replace(entrees * 30, motif.size(), motif);
  return r;
}

TEST_F(EquipeLue, AbsencesDeLaJourneeDansLesDeuxDispositions) {
  ouvrir();
  for (int entrees : {60, 29}) {
    SCOPED_TRACE(entrees);
    QFile f(dossier + "/Absents02.BRL");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(absencesjour(entrees, "", "") + absencesjour(entrees, "MARTIN P.", "Malade"));
    f.close();
    const auto a = lecturesprivees::absents(2, 2);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->absents[0].trimmed(), "MARTIN P.");
    EXPECT_EQ(a->motifs[0].trimmed(), "Malade");
    EXPECT_EQ(a->absents[59].trimmed(), "");
  }
  EXPECT_FALSE(lecturesprivees::absents(1, 2).has_value());  // NICE keeps none
}

}  // namespace
