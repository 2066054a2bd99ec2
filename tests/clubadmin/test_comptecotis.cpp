// One player's account (carry-over, marks, totals, licence) and the lists over
// all players, from lines and records given as tables.
#include <gtest/gtest.h>

#include "clubadmin/fees/comptecotis.h"
#include "support/impression.h"


namespace {

// Lines of other fees from the first row: object, due, paid.
comptecotis::Lignes autres(std::initializer_list<std::tuple<const char*, double, double>> l) {
  // Rows past the table keep the defaults of Lignes, which the tests rely on as empty lines.
  // Nothing checks the table's length against the number of rows.
  comptecotis::Lignes lignes;
  size_t i = 0;
  for (const auto& [objet, du, verse] : l) {
    lignes[i].objet = objet;
    lignes[i].du = du;
    lignes[i].verse = verse;
    ++i;
  }
  return lignes;
}

// The int of each pair is the zero-based payment row, so a table can leave gaps between payments.
// Only row 0 of the fee and of the credit is filled.
CotisationsRec fiche(float cotisation, float avoir, std::initializer_list<std::pair<int, float>> versements) {
  CotisationsRec c;
  c.cotisation[0] = cotisation;
  c.avoir[0] = avoir;
  for (const auto& [ligne, v] : versements) c.versementslicence[size_t(ligne)] = v;
  return c;
}

}  // namespace

TEST(CompteCotis, LeRestePasseALaLigneSuivanteDuMemeObjet) {
  struct Cas {
    const char* quoi;
    comptecotis::Lignes lignes;
    double du2;                       // amount due of line 2 after the follow-up
    std::optional<double> reste1, reste2;
    bool derniere1, derniere2;
    // The total due sums the amounts as entered, before any carry: 100 and not 100 + 60 in the
    // first case. The total rest takes the last line of each object: 60 + 30 = 90 for two
    // different objects.
    double totaldu, totalverse, totalreste;
  };
  const Cas cas[] = {
      {"deux versements", autres({{"Stage", 100, 40}, {"Stage", 0, 30}}), 60, 60, 30, false, true, 100, 70, 30},
      // One comparison rule: case and blanks do not make another object.
      {"casse et blancs", autres({{"Stage", 100, 40}, {" STAGE ", 0, 30}}), 60, 60, 30, false, true, 100, 70, 30},
      {"ligne soldée", autres({{"Stage", 100, 100}, {"Stage", 50, 10}}), 50, 0, 40, false, true, 100, 110, 40},
      {"versé sans dû", autres({{"Sac", 0, 20}, {"Stage", 80, 0}}), 80, std::nullopt, 80, true, true, 80, 20, 80},
      {"trop versé", autres({{"Stage", 50, 70}, {"Stage", 0, 10}}), 0, -20, std::nullopt, false, true, 50, 80, 0},
      {"objets différents", autres({{"Stage", 100, 40}, {"Sac", 30, 0}}), 30, 60, 30, true, true, 130, 40, 90},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // suivi writes the carried amounts into the lines it is given, so each case works on a copy of
    // its const table.
    comptecotis::Lignes l = k.lignes;
    const comptecotis::Suivi s = comptecotis::suivi(l);
    EXPECT_EQ(l[1].du, k.du2);
    EXPECT_EQ(s.reste[0], k.reste1);
    EXPECT_EQ(s.reste[1], k.reste2);
    EXPECT_EQ(s.derniere[0], k.derniere1);
    EXPECT_EQ(s.derniere[1], k.derniere2);
    EXPECT_FALSE(s.derniere[2]);  // empty lines follow
    EXPECT_TRUE(s.derniere[29]);
    EXPECT_EQ(s.totaldu, k.totaldu);
    EXPECT_EQ(s.totalverse, k.totalverse);
    EXPECT_EQ(s.totalreste, k.totalreste);
  }
}

TEST(CompteCotis, UneChaineDeVersementsEtLaLicence) {
  // The chain skips the line of another object between its own: 60 goes from the first line to the
  // third, then 30 to the fourth, which ends at 20. With the 25 of "Sac" the total rest is 45.
  comptecotis::Lignes l = autres({{"Stage", 100, 40}, {"Sac", 25, 0}, {"Stage", 0, 30}, {"Stage", 0, 10}});
  l[0].versement = 50;
  // A licence payment counts even on a line that has no object: 50 + 30 = 80.
  l[5].versement = 30;
  const comptecotis::Suivi s = comptecotis::suivi(l);
  EXPECT_EQ(l[2].du, 60);
  EXPECT_EQ(l[3].du, 30);
  EXPECT_EQ(s.reste[3], 20);
  EXPECT_EQ(s.totalreste, 45);
  EXPECT_EQ(s.totallicence, 80);
  // The credit is taken off the fee first: 120 - 20 = 100 due, then 100 - 80 = 20 left.
  const comptecotis::Licence c = comptecotis::licence(120, 20, s.totallicence);
  EXPECT_EQ(c.sommedue, 100);
  EXPECT_EQ(c.reste, 20);
}

TEST(CompteCotis, LeReportGardeCeQueLaFenetreNeMontrePas) {
  CotisationsRec c;
  c.reserve = "réservé";
  c.cotisation[1] = 7;
  comptecotis::Lignes l = autres({{"Un objet de plus de cinquante caractères, bien plus long que le champ", 0, 20}});
  l[0].date = "14/02/2024";
  comptecotis::reporter(l, c);
  EXPECT_EQ(c.objets[0].size(), 50);
  // The 20 paid with nothing due is what sets this mark.
  EXPECT_EQ(c.versementsansdu, 1);
  EXPECT_EQ(c.reserve, "réservé");
  EXPECT_EQ(c.cotisation[1], 7);
  EXPECT_EQ(comptecotis::lignesde(c)[0].date, "14/02/2024");
  // Emptied later, the mark stays.
  comptecotis::reporter(comptecotis::Lignes{}, c);
  EXPECT_EQ(c.versementsansdu, 1);
}

TEST(ListesCotis, LaListeDesLicences) {
  // Each listed player has an opening row with nothing paid, then one row per payment, hence 1 + 3
  // rows. "Rien Du" is left out because the credit covers the whole fee, 50 - 50 = 0, even though
  // 10 was paid.
  QVector<comptecotis::Joueur> j = {{"Zidane", fiche(80, 0, {{3, 30}, {7, 20}})},
                                    {"Abidal", fiche(80, 0, {})},
                                    {"Rien Du", fiche(50, 50, {{0, 10}})}};
  j[0].rec.restes[0] = 999;  // a snapshot the files were never saved with: not read
  const comptecotis::Detail d = comptecotis::licences(j);
  ASSERT_EQ(d.lignes.size(), 4);
  EXPECT_EQ(d.lignes[0].nom, "Abidal");  // sorted by name
  EXPECT_EQ(d.lignes[0].total, 0);
  EXPECT_EQ(d.lignes[0].reste, 80);
  const double versements[] = {0, 30, 20};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.lignes[i].nom, "Zidane");
    EXPECT_EQ(d.lignes[i].du, 80);
    EXPECT_EQ(d.lignes[i].verse, versements[i - 1]);
    EXPECT_EQ(d.lignes[i].total, 50);
    EXPECT_EQ(d.lignes[i].reste, 30);
  }
  // A player's fee is repeated on each of his rows but counted once here: 80 + 80. The 10 paid by
  // the player left out is in no total.
  EXPECT_EQ(d.totaldu, 160);
  EXPECT_EQ(d.totalverse, 50);
  EXPECT_EQ(d.totalreste, 110);
}

TEST(ListesCotis, ParObjetEtDetail) {
  auto avec = [](std::initializer_list<std::tuple<const char*, float, float>> lignes) {
    CotisationsRec c;
    size_t i = 0;
    for (const auto& [o, du, v] : lignes) {
      c.objets[i] = o;
      c.sommesdues[i] = du;
      c.sommesversees[i] = v;
      ++i;
    }
    return c;
  };
  const QVector<comptecotis::Joueur> j = {{"Martin", avec({{"Stage", 100, 40}, {"Stage", 60, 60}, {"", 0, 5}})},
                                          {"Durand", avec({{"stage", 50, 70}, {"Sac", 20, 0}})},
                                          {"Blanc", avec({{"Sac", 10, 10}})}};
  // Players without the object are dropped and the others keep the order of the input. "stage"
  // matches "Stage", so Durand is found.
  const QVector<comptecotis::LigneGenerale> o = comptecotis::parobjet(j, "Stage");
  ASSERT_EQ(o.size(), 2);
  EXPECT_EQ(o[0].nom, "Martin");
  EXPECT_EQ(o[0].autreverse, 100);
  EXPECT_EQ(o[0].autrereste, 0);  // the last line decides
  EXPECT_EQ(o[1].autrereste, -20);  // an overpayment is no debt
  // "Totalité" selects all objects instead of naming one.
  const comptecotis::Detail d = comptecotis::detaillee(j, "Totalité");
  ASSERT_EQ(d.lignes.size(), 5);  // the line without object is left out
  // Rows are ordered by player, then by object.
  const char* ordre[][2] = {{"Blanc", "Sac"}, {"Durand", "Sac"}, {"Durand", "stage"}, {"Martin", "Stage"}, {"Martin", "Stage"}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(d.lignes[i].nom, ordre[i][0]);
    EXPECT_EQ(d.lignes[i].objet, ordre[i][1]);
  }
  EXPECT_EQ(d.lignes[1].total, 70);  // the player's paid lines, all objects
  EXPECT_FALSE(d.lignes[3].derniere);
  EXPECT_TRUE(d.lignes[4].derniere);
  // One rest per player and object, from its last line, in row order. The overpayment of 20 is
  // deducted here.
  EXPECT_EQ(d.totalreste, 0 + 20 - 20 + 0);
  const QVector<comptecotis::LigneGenerale> g = comptecotis::generale(j);
  // 40 + 60 + 5: the payment without an object counts here, although the detailed list omits its
  // line.
  EXPECT_EQ(g[0].autreverse, 105);
  EXPECT_EQ(g[0].autrereste, 0);
  // Durand's overpayment on one object offsets his debt on the other.
  EXPECT_EQ(g[1].autrereste, -20 + 20);
}

TEST(ListesCotis, UneLigneSansDateResteALaPlaceDeSonVersement) {
  CotisationsRec c;
  c.objets[0] = c.objets[1] = "Stage";
  c.datesversements[0] = 46279;  // the first instalment dated, the second not
  c.sommesdues[0] = 100;
  c.sommesversees[0] = 40;
  // This is the rest of the first line already carried, 100 - 40, and not a further debt, so the
  // final rest is 60 - 30 = 30. Moving the undated line to the front would make the wrong line the
  // last one.
  c.sommesdues[1] = 60;
  c.sommesversees[1] = 30;
  const comptecotis::Detail d = comptecotis::detaillee({{"Dupont", c}}, "Stage");
  ASSERT_EQ(d.lignes.size(), 2);
  EXPECT_EQ(d.lignes[0].du, 100);
  EXPECT_TRUE(d.lignes[1].derniere);
  EXPECT_EQ(d.lignes[1].reste, 30);
  EXPECT_EQ(d.totalreste, 30);
}

TEST(ListesCotis, LaListeGeneraleCompteCeQuiResteSansLeDernierEnregistrement) {
  CotisationsRec c = fiche(85, 5, {{0, 30}});
  c.objets[0] = c.objets[1] = "Stage";
  c.sommesdues[0] = 100;
  c.sommesversees[0] = 40;
  // No due amount is stored for this second line, so the list has to do the carry itself: 100 - 40
  // - 30 = 30. The licence side gives 85 - 5 - 30 = 50.
  c.sommesversees[1] = 30;
  const comptecotis::LigneGenerale l = comptecotis::generale({{"Neuf", c}})[0];
  EXPECT_EQ(l.licenceverse, 30);
  EXPECT_EQ(l.licencereste, 50);
  EXPECT_EQ(l.autreverse, 70);
  EXPECT_EQ(l.autrereste, 30);
}
