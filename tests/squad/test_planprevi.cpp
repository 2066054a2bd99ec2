// The plan of the coming line-ups on its grid: building it from the template,
// the kinds of line, numbering, inserts and the sort of a team's lines.
#include <gtest/gtest.h>

#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "squad/planprevi.h"
#include "support/dossiertemp.h"

namespace pp = planprevi;

namespace {

// Each test starts with an empty grid and its own temporary folder. The template is drawn and
// saved there first, because creation takes a file path and not a grid.
class Plan : public ::testing::Test {
 protected:
  DossierTemp d;
  Grille g;
  QString modele() const { return d.chemin("MODELEPREVI.SS6"); }
  void SetUp() override {
    Grille dessin;
    pp::dessinermodele(dessin);
    // A fatal failure in SetUp keeps the test body from running, so no test builds a plan without
    // its template.
    ASSERT_TRUE(fichiergrille::enregistrer(dessin, modele()));
  }
  // A title, 2 teams, 15 players, 3 officials.
  void deuxequipes() {
    // Resulting layout: column 1 holds the line numbers, columns 2 to 4 team 1 and columns 5 to 7
    // team 2. Rows 7 to 21 are players, row 22 the officials' heading, rows 23 to 25 the
    // officials.
    pp::Questions q;
    q.titre = "Moins de 15 ans\nSamedi";
    q.nbequipes = "2";
    q.nbjoueurs = 15;
    q.encadrants = true;
    q.nbdirigeants = 3;
    ASSERT_EQ(pp::creation(g, modele(), q), pp::Creation::faite);
  }
  // Both ends are included, so rows 7 to 21 give 15 texts.
  QStringList colonne(int col, int de, int a) {
    QStringList l;
    for (int r = de; r <= a; ++r) l << g.GetText(col, r);
    return l;
  }
  // True only when the cell is the top left of a merge exactly nbcols wide and one row high. A
  // cell further inside the merge fails, as its anchor differs. The four outputs are read only
  // once GetCellSpan has returned true.
  bool fusion(int col, int row, int nbcols) {
    int ac, ar, nc, nr;
    return g.GetCellSpan(col, row, ac, ar, nc, nr) && ac == col && ar == row && nc == nbcols && nr == 1;
  }
};

}  // namespace

TEST_F(Plan, LeModeleDessine) {
  Grille m;
  ASSERT_EQ(fichiergrille::charger(m, modele()), fichiergrille::Lecture::lue);
  // One number column plus three for each of five teams. Team 4 therefore starts at column 2 + 3 *
  // 3 = 11 and ends at 13.
  EXPECT_EQ(m.MaxCols(), 16);
  EXPECT_EQ(m.ColWidth(1), 345);
  EXPECT_EQ(m.ColWidth(5), 1520);
  EXPECT_EQ(m.ColWidth(6), 315);
  EXPECT_EQ(m.RowHeight(2), 705);
  EXPECT_EQ(m.RowHeight(5), 540);
  EXPECT_EQ(m.GetText(8, 4), "CONTRE");
  EXPECT_EQ(m.GetText(11, 6), "EQUIPE 4");
  EXPECT_EQ(m.GetText(13, 6), "E");
  // Colours and edit length are read from the current cell, so the column and row must be set
  // before each group of checks.
  m.setCol(6);
  m.setRow(7);
  EXPECT_EQ(m.TypeMaxEditLen(), 1);
  EXPECT_EQ(m.BackColor(), couleurs::rgb(255, 255, 255));
  m.setCol(5);
  m.setRow(6);
  EXPECT_EQ(m.BackColor(), couleurs::rgb(255, 255, 196));
  m.setCol(1);
  m.setRow(7);
  EXPECT_EQ(m.ForeColor(), couleurs::rgb(255, 0, 0));
}

TEST_F(Plan, DeuxEquipesQuinzeJoueursTroisEncadrants) {
  deuxequipes();
  // 1 + 2 * 3 columns, and 6 heading rows + 15 players + 1 officials' heading + 3 officials = 25
  // rows.
  EXPECT_EQ(g.MaxCols(), 7);
  EXPECT_EQ(g.MaxRows(), 25);
  EXPECT_EQ(g.ColWidth(1), 345);
  EXPECT_EQ(g.ColWidth(2), 2200);
  EXPECT_EQ(g.ColWidth(5), 2200);
  EXPECT_EQ(g.ColWidth(3), 315);
  EXPECT_EQ(g.ColWidth(7), 315);
  EXPECT_TRUE(fusion(1, 2, 7));
  EXPECT_EQ(g.GetText(1, 2), "Moins de 15 ans\nSamedi");
  g.setCol(1);
  g.setRow(2);
  EXPECT_EQ(g.FontSize(), 10);
  EXPECT_TRUE(fusion(5, 4, 3));
  QStringList numeros;
  for (int k = 1; k <= 15; ++k) numeros << QString::number(k);
  EXPECT_EQ(colonne(1, 7, 21), numeros);
  for (int r = 7; r <= 21; ++r) EXPECT_EQ(pp::genre(g, r), "J") << r;
  EXPECT_EQ(pp::genre(g, 22), "TD");
  EXPECT_EQ(g.GetText(1, 22), "Encadrants");
  EXPECT_EQ(g.RowHeight(22), 500);
  EXPECT_TRUE(fusion(1, 22, 7));
  EXPECT_EQ(colonne(1, 23, 25), QStringList({"1", "2", "3"}));
  for (int r = 23; r <= 25; ++r) {
    EXPECT_EQ(pp::genre(g, r), "D");
    // An official's name spans the team's three columns, so these lines have no separate mention
    // boxes.
    EXPECT_TRUE(fusion(2, r, 3) && fusion(5, r, 3)) << r;
  }
  EXPECT_EQ(pp::genre(g, 6), "");
}

TEST_F(Plan, LesReponsesQuiNeConstruisentRien) {
  // A small grid with known content shows, after all the calls below, that a refused creation
  // leaves the existing plan in place.
  g.setMaxCols(2);
  g.setMaxRows(2);
  g.SetText(1, 1, "avant");
  // The team count arrives as text: two values outside 1 to 5, an empty answer and a word that is
  // no number.
  for (const char* n : {"0", "6", "", "deux"}) {
    pp::Questions q;
    q.titre = "T";
    q.nbequipes = n;
    EXPECT_EQ(pp::creation(g, modele(), q), pp::Creation::nombrefaux) << n;
  }
  // With a valid count but no title the result is rien, distinct from a wrong number.
  pp::Questions vide;
  vide.nbequipes = "2";
  EXPECT_EQ(pp::creation(g, modele(), vide), pp::Creation::rien);
  EXPECT_EQ(g.MaxCols(), 2);
  EXPECT_EQ(g.GetText(1, 1), "avant");
}

TEST_F(Plan, UneEquipeSansJoueurs) {
  pp::Questions q;
  q.titre = "T";
  q.nbequipes = "1";
  q.nbjoueurs = 0;
  q.encadrants = true;
  q.nbdirigeants = 0;
  ASSERT_EQ(pp::creation(g, modele(), q), pp::Creation::faite);
  EXPECT_EQ(g.MaxCols(), 4);
  // With no players and no officials only the 6 heading rows and the officials' heading remain, so
  // that heading moves up to row 7.
  EXPECT_EQ(g.MaxRows(), 7);
  EXPECT_EQ(g.ColWidth(2), 3200);
  EXPECT_EQ(g.ColWidth(4), 500);
  EXPECT_EQ(pp::genre(g, 7), "TD");
  g.setCol(1);
  g.setRow(2);
  EXPECT_EQ(g.FontSize(), 7);
}

TEST_F(Plan, InsererRenumeroteChaqueGenre) {
  deuxequipes();
  // Heading rows accept no insert: row 5 lies above the players and row 22 is the officials'
  // heading.
  EXPECT_FALSE(pp::insererligne(g, 5));
  EXPECT_FALSE(pp::insererligne(g, 22));
  ASSERT_TRUE(pp::insererligne(g, 7));
  EXPECT_EQ(g.MaxRows(), 26);
  EXPECT_EQ(pp::genre(g, 7), "J");
  QStringList numeros;
  for (int k = 1; k <= 16; ++k) numeros << QString::number(k);
  // The 16 player lines now fill rows 7 to 22, pushing the officials down to 24. Their numbers
  // still start at 1, since each kind is counted apart.
  EXPECT_EQ(colonne(1, 7, 22), numeros);
  EXPECT_EQ(pp::genre(g, 23), "TD");
  EXPECT_EQ(colonne(1, 24, 26), QStringList({"1", "2", "3"}));
  ASSERT_TRUE(pp::insererligne(g, 25));
  EXPECT_EQ(colonne(1, 24, 27), QStringList({"1", "2", "3", "4"}));
  EXPECT_TRUE(fusion(5, 25, 3));
}

TEST_F(Plan, LeTriDesLignesDUneEquipe) {
  deuxequipes();
  const QStringList joueurs = {"Dupont", "Bernard", "Caron"};
  for (int k = 0; k < 3; ++k) {
    g.SetText(2, 7 + k, "E1 " + joueurs[k]);
    g.SetText(5, 7 + k, joueurs[k]);
    // Only Dupont carries a mark, which lets the second sort show that marks travel with names.
    g.SetText(6, 7 + k, k == 0 ? "X" : "");
  }
  g.SetText(5, 23, "Zidane");
  g.SetText(5, 24, "Anelka");
  g.SetText(5, 25, "Moreau");
  // Left out of alphabetical order on purpose: sorting team 1 by mistake would swap these two.
  g.SetText(2, 23, "Vieira");
  g.SetText(2, 24, "Barthez");
  // From one official line of team 2: only team 2's officials, their merges kept.
  pp::trier(g, 5, 24, 24, true);
  EXPECT_EQ(colonne(5, 23, 25), QStringList({"Anelka", "Moreau", "Zidane"}));
  EXPECT_EQ(colonne(2, 23, 24), QStringList({"Vieira", "Barthez"}));
  for (int r = 23; r <= 25; ++r) EXPECT_TRUE(fusion(5, r, 3)) << r;
  EXPECT_EQ(colonne(5, 7, 9), joueurs);
  // From one player line: every player line of team 2, the mark moving with its name.
  pp::trier(g, 5, 8, 8, true);
  // Empty names sort first, so the 12 blank lines take rows 7 to 18 and the three names end at
  // rows 19 to 21. Dupont goes from row 7 to row 21 with its X, while the numbers in column 1 stay
  // put.
  EXPECT_EQ(colonne(5, 7, 21).mid(12), QStringList({"Bernard", "Caron", "Dupont"}));
  EXPECT_EQ(g.GetText(6, 21), "X");
  EXPECT_EQ(colonne(2, 7, 9), QStringList({"E1 Dupont", "E1 Bernard", "E1 Caron"}));
  EXPECT_EQ(colonne(1, 7, 9), QStringList({"1", "2", "3"}));
}

TEST_F(Plan, LesCasesDeMentionEtLeursBulles) {
  deuxequipes();
  struct Cas {
    int col, row;
    QChar c;
    bool refuse;
  };
  // Filtering applies only to mention boxes on player lines, where x passes in either case and
  // even a backspace is refused. The last three entries, a heading row, a name column and an
  // official's line, let any of their keys through.
  const Cas cas[] = {{7, 8, 'b', true}, {7, 8, 'x', false}, {3, 8, 'X', false}, {3, 8, '\b', true},
                     {3, 6, 'a', false}, {2, 8, 'b', false}, {3, 24, 'b', false}};
  for (const Cas& c : cas) EXPECT_EQ(pp::refuse(g, c.col, c.row, c.c), c.refuse) << c.col << "," << c.row;
  EXPECT_TRUE(pp::bulle(g, 6, 7).startsWith("M = Mutation"));
  // The hint also shows on heading row 6, where refuse does not filter. Name cells and officials'
  // lines give an empty text.
  EXPECT_TRUE(pp::bulle(g, 4, 6).startsWith("E = Etranger"));
  EXPECT_EQ(pp::bulle(g, 2, 7), "");
  EXPECT_EQ(pp::bulle(g, 3, 23), "");
}

TEST_F(Plan, LesNomsDeFichiers) {
  // Case and folder are ignored, but the whole file name must match: a further extension after the
  // template's name makes it something else.
  EXPECT_TRUE(pp::estmodele("/ailleurs/modelePrevi.ss6"));
  EXPECT_FALSE(pp::estmodele("MODELEPREVI.SS6.P~R"));
  EXPECT_TRUE(pp::estplan("/a/semaine.p~r"));
  EXPECT_FALSE(pp::estplan("semaine.txt"));
}

TEST_F(Plan, LeFichierGardeTextesFusionsEtGenres) {
  deuxequipes();
  g.SetText(5, 9, "Durand");
  ASSERT_TRUE(fichiergrille::enregistrer(g, d.chemin("semaine.P~R")));
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, d.chemin("semaine.P~R")), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(5, 9), "Durand");
  EXPECT_EQ(pp::genre(relue, 22), "TD");
  EXPECT_EQ(pp::genre(relue, 24), "D");
  // Inserting in the reloaded grid relies on the line kinds read from the file. The 16th player
  // lands on row 22, where the officials' heading stood.
  ASSERT_TRUE(pp::insererligne(relue, 10));
  EXPECT_EQ(relue.GetText(1, 22), "16");
}
