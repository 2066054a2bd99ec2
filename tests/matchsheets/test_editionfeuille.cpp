// The editing rules of the match sheet without the window: exit codes, the
// ratings total, the duplicate word, which drops a grid takes, the magnifier
// on the match data, and the long-absence warning.
#include <gtest/gtest.h>

#include "matchsheets/editionfeuille.h"

namespace {

namespace E = editionfeuille;

TEST(EditionFeuille, CodesDeSortie) {
  // Case does not matter and the first four letters are enough, but three are not, nor is the code
  // letter alone. The word must also start the text, which is why "xBlessure" gives no code.
  const struct {
    const char* tape;
    const char* code;
  } cas[] = {{"Carton Rouge", "C"}, {"carton rouge", "C"}, {"CART", "C"}, {"Blessure", "B"},
             {"bles", "B"},        {"C", ""},             {"B", ""},       {"Car", ""},       {"xBlessure", ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    EXPECT_EQ(E::codesortie(QString::fromUtf8(c.tape)), c.code);
  }
}

TEST(EditionFeuille, LeTotalLitLeSeparateurDeLUtilisateurEtEcarteLesTextes) {
  const QLocale fr(QLocale::French, QLocale::France);
  // The sum is 7.5 + 6 + 0.25 = 13.75: blanks around a number are dropped, an empty text is
  // neither added nor refused, and "bien" is left out of the sum and listed in refusees.
  const E::TotalNotes t = E::totalnotes({"7,5", "", " 6 ", "bien", "0,25"}, fr);
  EXPECT_FLOAT_EQ(t.somme, 13.75f);
  EXPECT_EQ(t.refusees, QStringList{"bien"});
  // Under an English locale the comma is no decimal separator.
  EXPECT_EQ(E::totalnotes({"7.5", "6"}, QLocale(QLocale::English)).somme, 13.5f);
}

TEST(EditionFeuille, LesRemplacantsGagnentEtLaMarqueDuCapitaineCompte) {
  const QStringList titulaires{"DUPONT A.", "LEROY B. (Cap.)"};
  const QStringList remplacants{"", "dupont a. "};
  // Blanks at the ends and case are ignored in the comparison.
  EXPECT_EQ(E::listedoublon(" Dupont A.", titulaires, {}), "titulaires.");
  // The name is in both lists here, and the substitutes' list is the one named.
  EXPECT_EQ(E::listedoublon("DUPONT A.", titulaires, remplacants), QString::fromUtf8("remplaçants."));
  // The captain's mark is part of the compared text, so "LEROY B." does not match "LEROY B.
  // (Cap.)".
  EXPECT_EQ(E::listedoublon("LEROY B.", titulaires, remplacants), "");
  // The blanks after the name are removed before it goes into the question.
  EXPECT_EQ(E::questiondoublon("DUPONT A.   ", "titulaires."),
            QString::fromUtf8("DUPONT A. est déjà inscrit dans la liste des titulaires.\r\n\r\n"
                              "Voulez vous l'inscrire quand même ?\r\n\r\n"));
}

TEST(EditionFeuille, DepotsAcceptesParGrille) {
  using S = E::Source;
  // Each answer depends on the grid, the source, the cell and whether that cell is empty. The same
  // cell can change its answer: the magnifier on grid 0 needs a filled cell, while on grid 4 it is
  // taken by an empty one. Row 0, the heading, refuses the picker even in a column that takes it
  // elsewhere.
  const struct {
    int grille;
    S source;
    int col, row;
    bool vide, accepte;
  } cas[] = {
      {0, S::picker, 2, 1, true, true},   {0, S::picker, 1, 1, true, false}, {0, S::picker, 2, 0, true, false},
      {0, S::loupe, 2, 3, true, false},   {0, S::loupe, 2, 3, false, true},  {3, S::grille, 2, 10, false, true},
      {3, S::grille, 1, 1, false, false}, {1, S::picker, 4, 1, true, true},  {1, S::picker, 2, 1, true, false},
      {2, S::picker, 1, 5, true, true},   {2, S::picker, 2, 5, true, false}, {4, S::picker, 2, 3, true, false},
      {4, S::loupe, 2, 3, true, true},    {4, S::loupe, 4, 9, false, false}, {4, S::loupe, 2, 11, false, false},
      {0, S::autre, 2, 1, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.grille << " " << int(c.source) << " " << c.col << "," << c.row);
    EXPECT_EQ(E::depotaccepte(c.grille, c.source, c.col, c.row, c.vide), c.accepte);
  }
  EXPECT_EQ(E::source("ljo"), S::picker);
  // The name of a grid does not give S::grille: "g1" falls under autre, a source the last case of
  // the table sees refused.
  EXPECT_EQ(E::source("g1"), S::autre);
}

TEST(EditionFeuille, LaLoupeSurLesDonneesDuMatch) {
  using A = E::ActionDonnees;
  // In liste, 0 is a real list as well as the filler for the other kinds: row 4 opens statistics
  // with list 0. Ctrl adds an action to cells that have none without it, such as 9,3 and 11,2.
  const struct {
    int row, col;
    bool ctrl;
    A::Genre genre;
    int liste;
  } cas[] = {{1, 2, false, A::statistiques, 4}, {1, 3, false, A::statistiques, 2}, {2, 1, false, A::statistiques, 6},
             {2, 4, false, A::statistiques, 7}, {3, 4, false, A::arbitre, 0},      {4, 3, false, A::statistiques, 0},
             {5, 1, false, A::statistiques, 1}, {6, 2, false, A::terrain, 0},      {7, 2, false, A::meteo, 0},
             {8, 4, false, A::statistiques, 5}, {9, 2, false, A::statistiques, 8}, {9, 3, false, A::rien, 0},
             {9, 3, true, A::statistiques, 8},  {10, 2, false, A::statistiques, 9}, {11, 2, false, A::rien, 0},
             {11, 2, true, A::dernierestatistiques, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col << (c.ctrl ? " ctrl" : ""));
    // The row comes before the column here, the reverse of depotaccepte.
    const A a = E::loupedonnees(c.row, c.col, c.ctrl);
    EXPECT_EQ(a.genre, c.genre);
    // typeliste is compared for statistics only, as the table gives the other kinds no list to
    // expect.
    if (a.genre == A::statistiques) { EXPECT_EQ(a.typeliste, c.liste); }
  }
}

TEST(EditionFeuille, LAideDeLaLigneDEtat) {
  // After the grid come the column and then the row. A reason for the red card replaces the
  // column's usual help, and a reason made of blanks counts as none, as the next check shows.
  EXPECT_EQ(E::aidecellule(1, 1, 3, "Insultes", "Lens"), QString::fromUtf8("Motif du carton rouge : Insultes"));
  EXPECT_EQ(E::aidecellule(1, 1, 3, " ", "Lens"), "Noms des joueurs sortis");
  EXPECT_EQ(E::aidecellule(4, 3, 2, "", "Lens"),
            QString::fromUtf8("Nombre de hors jeu sifflés contre Lens sifflés par l'arbitre"));
  EXPECT_EQ(E::aidecellule(4, 2, 6, "", "Lens"), "");
  EXPECT_EQ(E::aidecellule(4, 4, 10, "", "Lens"), "");
  EXPECT_EQ(E::aidecellule(0, 2, 0, "", "Lens"), "");
}

TEST(EditionFeuille, LAbsenceLongueNAvertitQueStrictementEntreSesJours) {
  // The two numbers are the days on either side of the absence, themselves not part of it: 5 and 9
  // mean absent from 6 to 8.
  const std::vector<E::LigneAbsence> lignes{
      {"", "", ""},                     // a blank row is passed over
      {"MARTIN P.", "5", "9"},          // the first matching row decides
      {"MARTIN", "1", "20"},
      {"DURAND", "x", "12"},
  };
  for (int jour = 1; jour <= 12; ++jour) {
    SCOPED_TRACE(jour);
    // Case, outer blanks and the captain's mark are ignored here, unlike in listedoublon. Days 5
    // and 9 give no warning although the next row spans 1 to 20, because the search ends at the
    // first match.
    const QString t = E::avertissementabsence(lignes, "  Martin P. (Cap.) ", jour);
    EXPECT_EQ(!t.isEmpty(), jour >= 6 && jour <= 8);
    // A bound that is not a number, the "x" of this row, gives no warning on any of the days
    // tried.
    EXPECT_TRUE(E::avertissementabsence(lignes, "DURAND", jour).isEmpty());
  }
  // The message turns the stored 5 and 9 into the first and last days missed, 5 + 1 = 6 and 9 - 1
  // = 8.
  EXPECT_EQ(E::avertissementabsence(lignes, "MARTIN P.", 6),
            QString::fromUtf8("Attention, MARTIN P. ne devrait pas participer à ce match.\r\n\r\n"
                              "(Absent de la 6 ème à la 8 ème  journée inclue)\r\n\r\nVoir fichier des absences."));
  // A row without a name concerns every player.
  EXPECT_FALSE(E::avertissementabsence({{"", "2", "4"}}, "LEROY", 3).isEmpty());
}

}  // namespace
