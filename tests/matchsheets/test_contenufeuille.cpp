// A sheet shown in the grids' content and stored back, checked in the bytes
// of the record against its layout table.
#include <gtest/gtest.h>

#include "matchsheets/contenufeuille.h"
#include "tests/matchsheets/disposition.h"

namespace {

using namespace contenufeuille;
namespace D = disposition;

// Both rules hand back what they receive, the stored number and the text unchanged, so the texts
// expected below come from afficher itself.
const Regles identite{[](QString&, int, int stocke) { return stocke; }, [](QString& t) { return t; }};

// ecrire gets a bare pointer and no size, so the buffer must already have the length of a whole
// record.
QByteArray octetsde(const EquipRec& f) {
  QByteArray b(D::longueur, '\0');
  f.ecrire(b.data());
  return b;
}

// A stored sheet with every field that no cell shows set apart.
EquipRec stocke() {
  EquipRec f;
  f.vider();
  f.titulaires[0] = "MARTIN P. (Cap.)";
  f.titulaires[1] = "DURAND";
  f.notestitulaires[1] = 6.5f;
  // The minutes are stored out of order, 70, 12, 55, so that showing them has to sort them: the
  // line of minute 70 goes from first to third and must take its "C" along.
  f.sortants[0] = "A";
  f.minutessortie[0] = 70;
  f.codessortie[0] = "C";
  f.sortants[1] = "B";
  f.minutessortie[1] = 12;
  f.codessortie[1] = "B";
  f.sortants[2] = "E";
  f.minutessortie[2] = 55;
  f.infosmatch[2] = "???";
  f.infosmatch[3] = " Bonnes";
  f.valeursmatch[4] = 42.5f;
  f.valeursmatch[5] = 1.25f;
  f.valeursmatch[6] = 2.5f;
  // The counters 4 to 9 get 104 to 109, all different, so a field written at the wrong place
  // changes the bytes compared.
  for (int i = 4; i < 10; ++i) f.compteursmatch[size_t(i)] = int16_t(100 + i);
  f.commentaire = "Un beau match";
  return f;
}

// The match's figures as a French program shows them: « Spectateurs » and « Recettes » from
// their Singles, the referee's mark and the overall rating with the decimal comma.
TEST(ContenuFeuille, LesChiffresDuMatchALaFrancaise) {
  EquipRec f = stocke();
  f.valeursmatch[0] = 7.5f;
  // 0.1 has no exact binary form: widened to a double it would print extra digits, so "0,1" also
  // checks that the text keeps to single precision.
  f.valeursmatch[1] = 0.1f;
  f.valeursmatch[2] = 1234;
  f.valeursmatch[3] = 2500.5f;
  const ContenuGrilles c = afficher(f, 90, identite);
  const struct {
    const char* quoi;
    int ligne, colonne;
    const char* montre;
  } cas[] = {
      {"Spectateurs", 4, 2, "1234"}, {"Recettes", 5, 2, "2500,5"}, {"note de l'arbitre", 3, 4, "7,5"},
      {"note du match", 1, 2, "0,1"}, {"notation globale", 1, 4, "42,5"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    EXPECT_EQ(c.cellule(donnees, k.ligne, k.colonne), k.montre);
  }
}

TEST(ContenuFeuille, AfficheLesConventionsDuStockage) {
  const ContenuGrilles c = afficher(stocke(), 90, identite);
  EXPECT_EQ(c.cellule(donnees, 9, 4), "90");  // playing time 0: the championship's duration
  EXPECT_EQ(c.cellule(donnees, 6, 3), "");    // "???": none given
  EXPECT_EQ(c.cellule(donnees, 7, 3), "Bonnes");
  EXPECT_EQ(c.cellule(donnees, 1, 4), "42,5");
  EXPECT_EQ(c.cellule(donnees, 7, 1), QString::fromUtf8("Conditions Atmosphériques"));
  EXPECT_EQ(c.cellule(changements, 1, 3), "12");
  EXPECT_EQ(c.cellule(changements, 2, 3), "55");
  EXPECT_EQ(c.cellule(changements, 3, 3), "70");
  EXPECT_EQ(c.cellule(changements, 3, 2), "C");  // the kind moves with its line
  EXPECT_EQ(c.cellule(changements, 4, 1), "");
  EXPECT_TRUE(c.capitaines[0]);
  EXPECT_FALSE(c.capitaines[1]);
  EXPECT_EQ(c.cellule(titulaires, 1, 1), "1");
  EXPECT_EQ(c.cellule(titulaires, 2, 3), "6,5");
  EXPECT_EQ(c.cellule(titulaires, 1, 3), "");
  EXPECT_EQ(c.cellule(remplacants, 1, 1), "16");
}

TEST(ContenuFeuille, EnregistreSelonLesReglesEtGardeLesChampsNonAffiches) {
  const EquipRec avant = stocke();
  const QByteArray octetsavant = octetsde(avant);
  ContenuGrilles c = afficher(avant, 90, identite);
  // The edits below each aim at one storing rule, and the record's bytes are read back further
  // down with numbers that count from 1, like the lines of the grids.
  c.cellule(changements, 5, 1) = "SORTANT";  // a player and no minute
  c.cellule(changements, 6, 5) = "";         // a line without players keeps 0
  c.cellule(changements, 5, 2) = "Carton Rouge";
  c.cellule(titulaires, 3, 2) = "UN NOM DE PLUS DE VINGT-CINQ LETTRES";
  c.cellule(titulaires, 3, 3) = "7";
  c.cellule(changements, 2, 5) = "1,5";
  c.cellule(donnees, 9, 4) = "";  // empty playing time: the duration
  c.cellule(donnees, 3, 2) = "M. ARBITRE";
  // The content is passed through verifeq before it is stored, as enregistrer then reads the cells
  // it leaves.
  verifeq(c);
  EquipRec f = avant;
  int erreurs = 0;
  // Bad cells are reported through this callback and not by an exception leaving the call, so the
  // count must stay 0 here.
  enregistrer(c, f, 90, [&](const std::exception&) { ++erreurs; });
  EXPECT_EQ(erreurs, 0);
  const QByteArray r = octetsde(f);
  ASSERT_EQ(r.size(), D::longueur);
  EXPECT_EQ(D::entier(r, D::minutessortie, 5), 1);
  EXPECT_EQ(D::entier(r, D::minutessortie, 6), 0);
  EXPECT_EQ(D::texte(r, D::codessortie, 5, 1), "C");
  // The name is cut to the 25 characters of its field, the last one kept being the C of
  // VINGT-CINQ.
  EXPECT_EQ(D::texte(r, D::titulaires, 3), "UN NOM DE PLUS DE VINGT-C");
  EXPECT_EQ(D::entier(r, D::compteursmatch, 1), 90);
  EXPECT_FLOAT_EQ(D::simple(r, D::valeursmatch, 3), 0);  // spectators
  EXPECT_FLOAT_EQ(D::simple(r, D::valeursmatch, 4), 0);  // receipts
  // The total is worked out again from the ratings in the cells, 6.5 and 7 for two starters and
  // 1.5 from the changes, so 15 replaces the stored 42.5.
  EXPECT_FLOAT_EQ(D::simple(r, D::valeursmatch, 5), 6.5f + 7.0f + 1.5f);
  EXPECT_EQ(D::texte(r, D::infosmatch, 1), D::rempli("M. ARBITRE"));
  EXPECT_EQ(D::texte(r, D::infosmatch, 3), D::rempli(""));  // "???" shown empty is stored blank
  // The fields no cell shows keep their bytes.
  EXPECT_EQ(r.mid(D::valeursmatch + 20, 8), octetsavant.mid(D::valeursmatch + 20, 8));
  // The counters take two bytes each: skipping 8 bytes passes the first four, and the next 12 hold
  // the six set to 104 to 109.
  EXPECT_EQ(r.mid(D::compteursmatch + 8, 12), octetsavant.mid(D::compteursmatch + 8, 12));
  EXPECT_EQ(r.mid(D::commentaire, 400), octetsavant.mid(D::commentaire, 400));
}

TEST(ContenuFeuille, SansNoteLeTotalStockeResteEtUneCelluleFausseEstSignaleeUneFois) {
  EquipRec f = stocke();
  ContenuGrilles c = afficher(f, 90, identite);
  // This was the only rating on the sheet. With none left there is nothing to add up, and the
  // stored total of 42.5 must stay instead of falling to 0.
  c.cellule(titulaires, 2, 3) = "";
  c.cellule(donnees, 4, 2) = "beaucoup";
  c.cellule(donnees, 5, 2) = "cher";
  // Set after the content was made, so 300 appears in no cell: finding it after the save proves
  // that the field was left alone.
  f.valeursmatch[2] = 300;
  QStringList erreurs;
  enregistrer(c, f, 90, [&](const std::exception& e) { erreurs << QString::fromUtf8(e.what()); });
  // Two cells hold text that is not a number, yet one save gives one report.
  EXPECT_EQ(erreurs.size(), 1);
  EXPECT_FLOAT_EQ(f.valeursmatch[4], 42.5f);
  EXPECT_FLOAT_EQ(f.valeursmatch[2], 300);  // the field keeps its value
}

TEST(ContenuFeuille, EffacerLaisseLesLibellesEtEnregistreDesZeros) {
  EquipRec f = stocke();
  const QByteArray avant = octetsde(f);
  ContenuGrilles c = afficher(f, 90, identite);
  effacer(c);
  EXPECT_EQ(c.cellule(donnees, 9, 3), "Temps de jeu");
  // The duration given here is 80, not the 90 used for showing, so the 80 found in the record
  // shows that the emptied playing time takes the duration passed to the save.
  enregistrer(c, f, 80, {});
  const QByteArray r = octetsde(f);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(D::entier(r, D::dossardstitulaires, i), 0);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(D::entier(r, D::dossardsremplacants, j), 0);
  EXPECT_EQ(D::texte(r, D::titulaires, 1), D::rempli(""));
  EXPECT_EQ(D::texte(r, D::infosmatch, 4), D::rempli(""));
  EXPECT_EQ(D::entier(r, D::compteursmatch, 1), 80);
  // These 12 bytes are the ratings total and the two figures after it, 42.5, 1.25 and 2.5: erasing
  // removes every rating, so the total is kept as well.
  EXPECT_EQ(r.mid(D::valeursmatch + 16, 12), avant.mid(D::valeursmatch + 16, 12));
  // The 412 bytes are the last six counters, 12 bytes, and the comment of 400 that follows them
  // directly.
  EXPECT_EQ(r.mid(D::compteursmatch + 8, 412), avant.mid(D::compteursmatch + 8, 412));
}

}  // namespace
