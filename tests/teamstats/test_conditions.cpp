// The conditions of the weather and pitch window: which label a sheet's text
// falls under, the result kinds counted, and the percentage sentences.
#include <gtest/gtest.h>

#include <QLocale>

#include "teamstats/conditions.h"

namespace {

// The whole label must match, whatever its case and edge blanks, and each study has its own list:
// "Bon" is nothing in study 0 but label 1 in study 1. Anything unmatched falls under 0, the label
// of what is not given.
TEST(Conditions, LeTexteDeLaFeuilleDonneSonLibelle) {
  struct Cas {
    int etude;
    const char* texte;
    int indice;
  };
  const Cas cas[] = {{0, "Bonnes", 3},  {0, "  très BONNES ", 2}, {0, "???", 0},   {0, "", 0},
                     {0, "Pluie", 0},   {0, "Bon", 0},            {1, "Bon", 1},   {1, "gelé", 6},
                     {1, "Détrempé", 7}, {1, "Excellentes", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(conditions::indice(c.texte, c.etude), c.indice);
  }
  // Study 1 reads text 2 of the sheet and study 0 text 3; a text starting with the question marks
  // is shown as empty.
  EquipRec f;
  f.infosmatch[2] = "Gelé";
  f.infosmatch[3] = "??? choisir";
  EXPECT_EQ(conditions::texteaffiche(f, 1), "Gelé");
  EXPECT_EQ(conditions::texteaffiche(f, 0), "");
  EXPECT_EQ(conditions::libelles(0)[0], "Non indiquées");
  EXPECT_EQ(conditions::libelles(1)[0], "Non indiqué");
}

// The result letter picks the pair of kinds (G 0, N 2, P 4) and E adds 1, so a lost away match is
// 5. The score's figures play no part: "F - 2" counts, only the empty score does not.
TEST(Conditions, ChaqueMatchJoueCompteSousSonGenre) {
  struct Cas {
    const char* score;
    const char* issue;
    const char* lieu;
    int genre;  // -1: not counted
  };
  const Cas cas[] = {{"10 - 9", "G", "D", 0}, {"0 - 3", "G", "E", 1}, {"2 - 2", "N", "D", 2}, {"1 - 1", "N", "E", 3},
                     {"F - 2", "P", "D", 4},  {"3 - 0", "P", "E", 5}, {"", "N", "D", -1}};
  EquipRec f;
  // "Bonnes" is label 3 of study 0, hence the fixed column 3 in the check below.
  f.infosmatch[3] = "Bonnes";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.score);
    ResultatEquipe r;
    r.resscore = c.score;
    r.resissue = c.issue;
    r.reslieu = c.lieu;
    // A new table for each case, so one match gives a single 1 across the six kinds, or none for
    // -1.
    conditions::Tableau t;
    conditions::compter(t, r, f, 0);
    for (int g = 0; g < 6; ++g) EXPECT_EQ(t.comptes[size_t(g)][3], g == c.genre ? 1 : 0) << g;
  }
}

TEST(Conditions, PhrasesDesPourcentages) {
  // The expected decimal commas depend on this default, which is process-wide and stays set after
  // the test.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // The value 1 is divided by each base in turn: 1/3, 1/2 and 1/5.
  const conditions::Phrases v = conditions::pourcent(4, 8, "1", 3, 5, 2, 0);
  EXPECT_TRUE(v.gras);
  EXPECT_EQ(v.lbl[0], "1 victoires avec des conditions atmosphériques bonnes");
  EXPECT_EQ(v.lbl[4], "ce qui représente....");
  EXPECT_EQ(v.lbl[1], "33,33% du total des matchs joués dans ces conditions (3)");
  EXPECT_EQ(v.lbl[2], "50,00% du total des victoires  (2)");
  EXPECT_EQ(v.lbl[3], "20,00% du total des matchs joués (5)");
  const conditions::Phrases d = conditions::pourcent(10, 12, "2", 4, 8, 2, 1);
  EXPECT_EQ(d.lbl[0], "2 défaites avec l'etat du terrain glissant");
  EXPECT_EQ(d.lbl[2], "100,00% du total des défaites  (2)");
  // In column 12 the cell already holds the percentage, 2 of 5 being 40,00, so one sentence
  // repeats it.
  const conditions::Phrases p = conditions::pourcent(12, 8, "40,00", 2, 5, 0, 0);
  EXPECT_FALSE(p.gras);
  EXPECT_EQ(p.lbl[0], "Les matchs joués avec des conditions atmosphériques bonnes (2) représentent 40,00% du total des "
                      "matchs joués (5)");
  // No sentence for a home or away cell, an empty cell, the totals line, or a base of 0.
  struct Cas {
    int colonne, ligne;
    const char* valeur;
    double t;
  };
  const Cas aucun[] = {{2, 8, "1", 5}, {3, 8, "1", 5}, {4, 8, "", 5}, {4, 18, "2", 5}, {4, 7, "1", 5}, {12, 8, "0", 0}};
  for (const Cas& c : aucun) {
    SCOPED_TRACE(c.colonne * 100 + c.ligne);
    // Even the fixed linking words must be gone, so every label is compared with empty.
    for (const QString& l : conditions::pourcent(c.colonne, c.ligne, c.valeur, 0, c.t, 0, 0).lbl) EXPECT_EQ(l, "");
  }
}

}  // namespace
