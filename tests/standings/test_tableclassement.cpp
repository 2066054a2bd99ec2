// What the general standings show of the counters: the columns of a row,
// the supplementary statistics, a team's percentages and chart series, the
// separation lines, and the texts around the table.
#include <gtest/gtest.h>

#include "core/globales.h"
#include "fixtures/championnat.h"
#include "standings/statsclassement.h"
#include "standings/tableclassement.h"
#include "standings/traitsseparation.h"
#include "support/impression.h"

namespace {

// The decimal sign is what differs here, a comma or a point, so cases that compare percentages
// name their locale and do not depend on the machine's settings.
const QLocale francais(QLocale::French, QLocale::France);
const QLocale anglais(QLocale::English, QLocale::UnitedStates);

// Home wins are derived, so away and home wins add up to the wins: 6 wins with 3 away leave 3 at
// home. The name is padded with trailing spaces and in capitals, while the tests expect "Olympique
// Lyon".
ClassemRec equipe(int joues, int gagnes, int gagnesext, int nuls, int perdus) {
  ClassemRec e;
  e.nomequipe = QStringLiteral("OLYMPIQUE LYON           ");
  e.joues = int16_t(joues);
  e.gagnes = int16_t(gagnes);
  e.gagnesext = int16_t(gagnesext);
  e.gagnesdom = int16_t(gagnes - gagnesext);
  e.nuls = int16_t(nuls);
  e.perdus = int16_t(perdus);
  return e;
}

// Blank lines stay in the list as empty entries, so an index in the tests counts them too.
QStringList lignes(const QString& t) { return t.split(QStringLiteral("\r\n")); }

}  // namespace

TEST(LigneClassement, LesCodesDuRecord4ChoisissentLesCompteursDesColonnes2a9) {
  ClassemRec e = equipe(10, 6, 3, 2, 2);
  e.points = 20;
  e.butspour = 15;
  e.butscontre = 9;
  e.difference = 6;
  e.penalites = 3;
  ColonnesPrincipales c;
  // Entry i serves column i + 2, and the resulting row is indexed by column - 1. Code 7 in front
  // thus moves the difference to column 2 and shifts the points (code 0) to column 3.
  c.codes = {7, 0, 1, 2, 3, 4, 5, 6};
  const auto l = ligneclassement(e, c);
  EXPECT_EQ(l[0], "Olympique Lyon");
  EXPECT_EQ(l[1], "6");   // column 2: the difference
  EXPECT_EQ(l[2], "20");  // column 3: the points
  EXPECT_EQ(l[3], "10");
  EXPECT_EQ(l[9], "3");   // column 10: penalties
  EXPECT_EQ(l[10], "3");  // column 11: wins away
  EXPECT_EQ(l[11], "3");  // column 12: wins at home
  c.codes[0] = 9;         // a code the rules window never writes: an empty cell
  EXPECT_EQ(ligneclassement(e, c)[1], "");
  EXPECT_EQ(lignesimultanee(e)[9], "3");
  e.penalites = 0;
  EXPECT_EQ(lignesimultanee(e)[9], "");
}

TEST(StatistiquesSupplementaires, DixEquipesDeuxJournees) {
  TotauxStats t;
  // Draws are counted once for each side, so 8 make 4 drawn matches and, with 6 won, 10 matches.
  // The shares are taken over the 20 team results: 6 / 20 = 30%, doubled to 60% because each win
  // is also a defeat.
  t.victoires = 6, t.nuls = 8, t.victoiresext = 2, t.victoiresdom = 4, t.butspour = 20, t.butsdom = 12,
  t.butsext = 8;
  const QStringList l = lignes(textestatistiques(t, anglais));
  ASSERT_EQ(l.size(), 10);
  EXPECT_EQ(l[0], "VICTOIRES et DEFAITES...0006 x 2   >>  030.00% x 2 = 060.00%");
  EXPECT_EQ(l[1], "NULS....................0004 x 2   >>  020.00% x 2 = 040.00%");
  EXPECT_EQ(l[2], "TOTAL RENCONTRES........0010");
  EXPECT_EQ(l[3], "");
  // This share is taken over the wins, not the matches: 2 of 6 is 33.33%, and the half shown
  // before the doubling is 16.67%.
  EXPECT_EQ(l[4], "VE et DD................0002 x 2   >>  016.67% x 2 = 033.33%");
  EXPECT_EQ(l[7], "BMD et BEE..............0012       >>  060.00%");
  EXPECT_EQ(l[8], "BME et BED..............0008       >>  040.00%");
  EXPECT_EQ(l[9], "TOTAL BUTS MARQUES......0020");
  EXPECT_EQ(lignes(textestatistiques(t, francais))[0], "VICTOIRES et DEFAITES...0006 x 2   >>  030,00% x 2 = 060,00%");
}

TEST(StatistiquesSupplementaires, SansMatchEtNulsImpairs) {
  // Totals of zero would be divisors here; the text must keep its layout with zero shares.
  const QStringList vide = lignes(textestatistiques(TotauxStats{}, francais));
  EXPECT_EQ(vide[0], "VICTOIRES et DEFAITES...0000 x 2   >>  000,00% x 2 = 000,00%");
  EXPECT_EQ(vide[8], "BME et BED..............0000       >>  000,00%");
  // A draw of a home-only table counts for one side: halved, a half to the even number.
  for (auto [n, d] : {std::pair{5, "0002"}, {7, "0004"}}) {
    TotauxStats t;
    t.nuls = n;
    // The count is the four digits after the 24-character label. 5 draws give 2.5, hence 2, where
    // rounding halves up would give 3; 7 give 3.5, hence 4.
    EXPECT_EQ(lignes(textestatistiques(t, francais))[1].mid(24, 4), d) << n;
  }
}

TEST(Pourcentages, VictoiresALExterieurEtResultats) {
  const ClassemRec e = equipe(10, 6, 3, 2, 2);
  QStringList libelles(15);
  libelles[6] = QStringLiteral("Victoires à l'extérieur");
  // The argument 3 is the points for a win. Column 11 takes its name from label 6, and its two
  // shares have different bases: 3 of 10 matches, then 3 of 6 wins.
  const auto p = pourcentagecolonne(e, 11, 3, libelles, anglais);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nom, "Victoires à l'extérieur");
  EXPECT_EQ(p->texte, "Pour Olympique Lyon:\r\n\r\n\r\n30.00 % des matchs joués se sont soldés par des Victoires à "
                      "l'extérieur\r\n\r\net 50.00 % des matchs gagnés l'ont été à l'extérieur.\r\n");
  const auto r = pourcentagecolonne(e, 5, 3, libelles, francais);
  EXPECT_TRUE(r->texte.endsWith("Matchs gagnés : 60,00%\r\n\r\nMatchs nuls : 20,00%\r\n\r\nMatchs perdus : 20,00%"));
  EXPECT_EQ(pourcentagecolonne(e, 4, 3, libelles, francais)->texte, r->texte);
  // The maximum counts home wins only, whatever the away value.
  EXPECT_TRUE(pourcentagecolonne(e, 2, 3, libelles)->texte.contains(" sur un maximum de 30 possibles"));
  // Without a match every percentage is zero.
  EXPECT_TRUE(pourcentagecolonne(equipe(0, 0, 0, 0, 0), 17, 3, libelles, francais)->texte.endsWith(
      "00,00 % des buts marqués l'ont été à l'extérieur."));
  // These columns have no percentage text and give an empty optional, so a caller must test the
  // result before reading it.
  for (int c : {1, 3, 9, 10, 0, 21}) EXPECT_FALSE(pourcentagecolonne(e, c, 3, libelles)) << c;
}

TEST(SerieColonne, ValeursLibellesEtPointMarque) {
  ClassemRec e = equipe(10, 4, 1, 3, 2);
  e.points = 17;
  // marque is the 1-based position of the clicked column's own value in the series, 0 when none is
  // marked.
  struct Cas {
    int colonne;
    QVector<int> valeurs;
    int nblibelles, marque;
  };
  ClassemRec g = e;
  g.butspour = 12, g.butscontre = 7;
  // Column 2 pairs the points missed with those won: 10 matches at 3 points make 30, less 17
  // leaves 13. Column 5 marks the draws, second of the three results. Columns 11 and 16 share one
  // series of six and differ only in the mark, 1 and 6.
  const Cas cas[] = {{2, {13, 17}, 0, 0}, {5, {4, 3, 2}, 3, 2}, {11, {1, 3, 0, 0, 0, 0}, 6, 1},
                     {16, {1, 3, 0, 0, 0, 0}, 6, 6}, {17, {0, 0, 0, 0}, 4, 1}};
  for (const Cas& c : cas) {
    const auto s = seriecolonne(e, c.colonne, 3);
    ASSERT_TRUE(s) << c.colonne;
    EXPECT_EQ(s->valeurs, c.valeurs) << c.colonne;
    EXPECT_EQ(s->libelles.size(), c.nblibelles) << c.colonne;
    EXPECT_EQ(s->marque, c.marque) << c.colonne;
  }
  EXPECT_EQ(seriecolonne(e, 5, 3)->libelles, QStringList({"Gagnés", "Nuls", "Perdus"}));
  const auto buts = seriecolonne(g, 8, 3);
  EXPECT_EQ(buts->valeurs, QVector<int>({12, 7}));
  EXPECT_TRUE(buts->libelles.isEmpty());
  EXPECT_FALSE(seriecolonne(e, 9, 3));
}

TEST(TraitsSeparation, LignesValiditeEtCycleDesStyles) {
  // The upper line lies under row 3; the lower one is counted from the bottom, 18 - 4 = 14, so
  // that the last four rows fall below it.
  EXPECT_EQ(lignestraits(3, 4, 18).montee, 3);
  EXPECT_EQ(lignestraits(3, 4, 18).descente, 14);
  EXPECT_EQ(lignestraits(0, 2, 18).montee, 0);  // under the column heads
  EXPECT_EQ(lignestraits(2, 0, 18).descente, 18);
  EXPECT_FALSE(traitsdefinis(0, 0));
  EXPECT_TRUE(traitsdefinis(0, 2));
  // Each count may run from 0 to the number of teams, both included.
  EXPECT_FALSE(traitsvalides(21, 0, 20));
  EXPECT_FALSE(traitsvalides(2, -1, 20));
  EXPECT_TRUE(traitsvalides(20, 0, 20));
  // Styles run 1 to 5, then 11 to 15, and wrap round at both ends; stepping from 5 skips straight
  // to 11. Style 0 is outside the cycle and enters it at 1.
  const int cas[][3] = {{5, 1, 11}, {11, -1, 5}, {15, 1, 1}, {1, -1, 15}, {0, 1, 1}, {3, 1, 4}, {12, -1, 11}};
  for (const auto& c : cas) EXPECT_EQ(stylevoisin(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(TextesDuClassement, SousTitreLegendesEtTotaux) {
  EXPECT_EQ(soustitreclassement(1, 10), "à la 10 ème  journée.");
  EXPECT_EQ(soustitreclassement(3, 10), "De la 3 ème  journée à la 10 ème  journée.");
  EXPECT_EQ(titreclassmult(1, 10, false), " Classements de la 1ère à la 10 ème journée  (sur la totalité de la durée des matchs)");
  EXPECT_TRUE(titreclassmult(2, 5, true).endsWith("  (sur les scores acquis à la mi-temps)"));
  const std::pair<const char*, const char*> entetes[] = {{"Gagnés", "Matchs gagnés "}, {"GA", "Différence de buts "},
                                                         {"Pts", "Points acquis "},  {"Joués", "Matchs joués "},
                                                         {"BC", "Buts encaissés "},  {"Xyz", ""}};
  // With column 3 the heading's text decides, and an unknown heading gives an empty text. With
  // column 14 the column number takes over, whatever the heading says.
  for (auto [h, e] : entetes) EXPECT_EQ(explicationcolonne(QString::fromUtf8(h), 3), QString::fromUtf8(e)) << h;
  EXPECT_EQ(explicationcolonne(QStringLiteral("Pts"), 14), "Matchs nuls à domicile ");
  EXPECT_EQ(totalcolonne({"9", "7", "4", "1"}), 21);
  // Only the leading number of a cell counts and empty cells are skipped: -3 + 12 = 9. When no
  // cell holds a number there is no total, which differs from a total of 0.
  EXPECT_EQ(totalcolonne({"-3", "", "12 pts"}), 9);
  EXPECT_FALSE(totalcolonne({"", ""}));
}

TEST(TextesDuClassement, Penalites) {
  // The whole text must be an integer that fits 16 bits, apart from surrounding spaces. 32768 is
  // refused rather than wrapped to -32768, and an empty text is no value, not 0.
  const std::pair<const char*, std::optional<int16_t>> cas[] = {
      {"2", 2}, {" -32768 ", -32768}, {"32767", 32767}, {"32768", std::nullopt}, {"", std::nullopt},
      {"2,5", std::nullopt}, {"abc", std::nullopt}};
  for (auto [t, v] : cas) EXPECT_EQ(lirepenalite(QString::fromUtf8(t)), v) << t;
}
