// One player across championships, from sheets built in memory and from two
// championship folders side by side: the counting rules, which names reach a
// championship, the checks of a dropped pair and the hover texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <map>

#include "core/globales.h"
#include "fixtures/championnat.h"
#include "teamstats/joueurchampionnats.h"

namespace {

using joueurchampionnats::Compteurs;

// Three days of MARTIN P.: day 1 a starter (captain) going off injured at 70,
// booked twice, two goals (one with a remark) and an assist; day 2 on the
// substitutes' list under his surname alone, on at 60, off on a red card at 80;
// day 3 not on the sheet, an assist on a line without scorer, a scorer "MARTIN".
equipelue::Equipe equipe() {
  equipelue::Equipe e;
  e.avecfeuilles = e.avecbuts = true;
  e.feuilles.resize(3);
  e.buts.resize(3);
  for (EquipRec& f : e.feuilles) f.vider();
  EquipRec& f1 = e.feuilles[0];
  f1.titulaires[3] = "MARTIN P. (CAP.)";
  f1.sortants[0] = "MARTIN P.";
  f1.codessortie[0] = "B";
  f1.minutessortie[0] = 70;
  f1.entrants[0] = "DURAND L.";
  f1.avertis[0] = "MARTIN P.";
  f1.avertis[4] = "MARTIN P.";
  EquipRec& f2 = e.feuilles[1];
  f2.compteursmatch[0] = 80;
  f2.remplacants[2] = "MARTIN";
  f2.entrants[0] = "MARTIN P.";
  f2.minutessortie[0] = 60;
  f2.sortants[1] = "MARTIN P.";
  f2.codessortie[1] = "C";
  f2.minutessortie[1] = 75;
  e.buts[0].buteurs[0] = "MARTIN P.";
  e.buts[0].buteurs[1] = "martin p. (penalty)";
  e.buts[0].buteurs[2] = "DURAND L.";
  e.buts[0].passeurs[2] = "MARTIN P.";
  e.buts[2].passeurs[0] = "MARTIN P.";
  e.buts[2].buteurs[1] = "MARTIN";
  return e;
}

TEST(JoueurChampionnats, ReglesDeComptage) {
  const Compteurs c = joueurchampionnats::compter(equipe(), 3, QStringLiteral("MARTIN P."));
  EXPECT_EQ(c.tm, 3);
  EXPECT_EQ(c.t, 1);   // the captain's mark does not hinder
  EXPECT_EQ(c.r, 1);   // the surname alone on the list
  EXPECT_EQ(c.j(), 2);
  EXPECT_EQ(c.e, 1);
  EXPECT_EQ(c.s, 2);
  EXPECT_EQ(c.bl, 1);
  EXPECT_EQ(c.cr, 1);
  EXPECT_EQ(c.cj, 1);  // two bookings on one sheet
  EXPECT_EQ(c.bu, 2);  // "MARTIN" alone is not his goal
  EXPECT_EQ(c.pd, 1);  // the assist of a line without scorer is not counted
  EXPECT_EQ(c.mn, 70 + (80 - 60) - (80 - 75));
  // Days past those counted add nothing; no day counted gives zeros.
  const Compteurs un = joueurchampionnats::compter(equipe(), 1, QStringLiteral("MARTIN P."));
  EXPECT_EQ(un.bu, 2);
  EXPECT_EQ(un.e, 0);
  const Compteurs aucun = joueurchampionnats::compter(equipe(), 0, QStringLiteral("MARTIN P."));
  EXPECT_EQ(aucun.tm + aucun.t + aucun.bu + aucun.mn, 0);
}

class DeuxChampionnats : public fixtures::TestChampionnat {
 protected:
  QString parent, a, b;
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    parent = d.chemin("saisons");
    a = parent + "/Essai.~6K";
    b = parent + "/Coupe.~6K";
    QDir().mkpath(a);
    QDir().mkpath(b);
    fixtures::Championnat ca({"LENS", "NICE"});
    ca.journee(1, {{"LENS", "NICE", "1", "0"}}).journee(2, {{"NICE", "LENS", "2", "2"}}).journee(3, {{"LENS", "NICE", "", ""}});
    ca.effectif("LENS", {"MARTIN/Paul", "DURAND/Luc"});
    for (int j = 1; j <= 3; ++j) ca.feuille("LENS", j).titulaires[0] = "MARTIN P.";
    ca.feuille("NICE", 1);
    ca.ecrire(a);
    fixtures::Championnat cb({"METZ", "LENS"});
    cb.journee(1, {{"METZ", "LENS", "", ""}});
    cb.effectif("LENS", {"MARTIN/Paul"});
    cb.feuille("LENS", 1).titulaires[0] = "MARTIN P.";
    cb.ecrire(b);
    G().repertoirecourant = a;
  }
};

TEST_F(DeuxChampionnats, SeulsLesDossiersListesSontAtteints) {
  QDir().mkpath(d.chemin("Dehors.~6K"));
  fixtures::Championnat({"LENS"}).ecrire(d.chemin("Dehors.~6K"));
  const auto liste = joueurchampionnats::championnats();
  ASSERT_EQ(liste.size(), 2);
  struct Cas {
    const char* nom;
    const char* dossier;  // empty: refused
  };
  const Cas cas[] = {{" essai ", "Essai.~6K"}, {"COUPE", "Coupe.~6K"}, {"../Dehors", ""}, {"Dehors", ""},
                     {"saisons/Essai", ""},    {"..\\Essai", ""},      {"Es\x01sai", ""},   {"", ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto t = joueurchampionnats::basculerchampionnat(QString::fromLatin1(c.nom), liste);
    ASSERT_EQ(t.has_value(), *c.dossier != 0);
    if (t) {
      EXPECT_EQ(QFileInfo(t->dossier).fileName(), c.dossier);
    }
  }
}

// A pair reads the folder it was listed from; one known by its name alone
// reads the folder of that name, edge blanks and all, and never a link.
namespace {
class JumeauxPaires : public fixtures::TestChampionnat {};
}  // namespace

TEST_F(JumeauxPaires, UnePaireLitSonDossier) {
  fixtures::championnatsjumeaux(d.racine());
  G().repertoirecourant = d.chemin("X.~6K");
  const auto liste = joueurchampionnats::championnats();
  ASSERT_EQ(liste.size(), 3);
  struct Cas {
    const char* nom;
    QString dossier;
    const char* lu;  // empty: refused
  };
  const Cas cas[] = {{"BORDS", {}, " Bords .~6K"},
                     {"X", liste[2].dossier, "X.~6k"},
                     {"X", liste[1].dossier, "X.~6K"},
                     {"X", d.chemin("Lien.~6K"), "X.~6K"},
                     {"LIEN", {}, ""},
                     {"SANS", {}, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.dossier.toStdString());
    const auto t = joueurchampionnats::basculerchampionnat(c.nom, liste, c.dossier);
    EXPECT_EQ(t ? QFileInfo(t->dossier).fileName() : QString(), QString::fromLatin1(c.lu));
  }
}

TEST_F(DeuxChampionnats, UneLigneParPaire) {
  const auto liste = joueurchampionnats::championnats();
  const auto essai = joueurchampionnats::basculerchampionnat("ESSAI", liste);
  const auto coupe = joueurchampionnats::basculerchampionnat("COUPE", liste);
  ASSERT_TRUE(essai && coupe);
  const auto l = joueurchampionnats::ligne(*essai, "Lens", "MARTIN P.");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->libelle, "Lens  (Essai)");
  EXPECT_EQ(l->c.tm, 2);  // the last played day; day 3 has no score
  EXPECT_EQ(l->c.t, 2);
  EXPECT_EQ(l->c.mn, 180);
  // No scored day: 0 days counted, not the days of another championship.
  const auto c = joueurchampionnats::ligne(*coupe, "LENS", "MARTIN P.");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->c.tm, 0);
  EXPECT_EQ(c->c.t, 0);
  EXPECT_FALSE(joueurchampionnats::ligne(*coupe, "METZ", "MARTIN P."));  // no sheets
  EXPECT_FALSE(joueurchampionnats::ligne(*essai, "BREST", "MARTIN P."));  // not in the teams file
}

TEST_F(DeuxChampionnats, ControlesDuDepot) {
  using joueurchampionnats::Depot;
  const auto liste = joueurchampionnats::championnats();
  const QVector<joueurchampionnats::Paire> inscrites{{"Lens", "COUPE"}, {"", ""}};
  struct Cas {
    const char* quoi;
    joueurchampionnats::Paire p;
    const char* joueur;
    Depot attendu;
  };
  const Cas cas[] = {
      {"accepted", {"Lens", "ESSAI"}, " martin p. ", Depot::accepte},
      {"another player of the team", {"Lens", "ESSAI"}, "DURAND L.", Depot::accepte},
      {"the same pair again", {"Lens", "COUPE"}, "MARTIN P.", Depot::dejainscrite},
      {"another initial", {"Lens", "ESSAI"}, "MARTIN L.", Depot::joueurabsent},
      {"the surname alone", {"Lens", "ESSAI"}, "MARTIN", Depot::joueurabsent},
      {"no players file", {"Nice", "ESSAI"}, "MARTIN P.", Depot::sansjoueurs},
      {"no such team", {"Brest", "ESSAI"}, "MARTIN P.", Depot::equipeabsente},
      {"a path", {"Lens", "../ESSAI"}, "MARTIN P.", Depot::championnatrefuse},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(joueurchampionnats::verifierdepot(inscrites, c.p, c.joueur, liste), c.attendu);
  }
  EXPECT_EQ(joueurchampionnats::messagejoueurabsent(" MARTIN L. ", "Lens"),
            "MARTIN L. n'a pas été trouvé dans l'équipe de Lens.\r\nVeuillez vérifier svp.");
}

TEST(JoueurChampionnats, Legendes) {
  // Row 1 has no share of matches (column 3 empty); row 17 holds the totals.
  std::map<std::pair<int, int>, QString> cellules{
      {{1, 1}, "Lens  (Essai)"}, {{2, 1}, "12"},   {{4, 1}, "9"},     {{5, 1}, "50,00"},  {{6, 1}, "700"},
      {{7, 1}, "46,67"},         {{15, 1}, "3"},   {{1, 17}, "Totaux"}, {{2, 17}, "24"}, {{3, 17}, "75,00"},
      {{4, 17}, "18"},           {{6, 17}, "1500"}};
  const auto texte = [&](int c, int r) { return cellules.count({c, r}) ? cellules.at({c, r}) : QString(); };
  struct Cas {
    int col, row;
    const char* attendu;
  };
  const Cas cas[] = {
      {1, 1, ""},
      {1, 2, "Aucune donnée sous le curseur, passez la souris sur des chiffres svp."},
      {2, 0, ""},
      {2, 1, "Nombre total de matchs joués par Lens"},
      {3, 1, "Aucune donnée sous le curseur, passez la souris sur des chiffres svp."},
      {3, 17, "% de matchs joués par Martin P. (18)  par rapport au total des matchs joués par l'ensemble des équipes  (24)"},
      {4, 1, "Nombre de matchs joués par Martin P. avec Lens"},
      {5, 1, "% de matchs joués par Martin P. (9) avec Lens par rapport au total des matchs qu'il a joué  (18)"},
      {6, 1, "Temps passé sur le terrain (en minutes) avec Lens"},
      {7, 1, "% des minutes jouées avec Lens (700)  par rapport au temps total (1500) joué par Martin P."},
      {15, 1, "Buts marqués"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.col * 100 + c.row);
    EXPECT_EQ(joueurchampionnats::legende(c.col, c.row, "MARTIN P.", texte), QString::fromUtf8(c.attendu));
  }
}

}  // namespace
