// The session grid's rules on a small grid of two tests: keys, the presence
// and base checks, totals, test numbers, names, pasted rows and the chooser.
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "training/reglesseance.h"

namespace rs = reglesseance;

namespace {

// Two tests: 1 "Sprint" (base 20, "-"), 2 "Saut" (base 10, "+"); three players.
struct Grilles {
  seance::Tableau g{8, 4};
  seance::Tableau liste{5, 3};
  Grilles() {
    const char* lignes[4][8] = {{"Noms   (3)", "", "Sprint", "1", "Saut", "2", "Total", "Moy."},
                                {"DUPONT", "P", "", "", "", "", "", ""},
                                {"MARTIN", "A", "", "", "", "", "", ""},
                                {"", "", "", "", "", "", "", ""}};
    for (int r = 0; r < 4; ++r)
      for (int c = 1; c <= 8; ++c) g.fixer(c, r, QString::fromUtf8(lignes[r][c - 1]));
    const char* tests[3][5] = {{"", "Sprint", "20", "10", "-"}, {"", "Saut", "10", "5", "+"}, {"", "Course", "15", "7", "+"}};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 5; ++c) liste.fixer(c, r, QString::fromUtf8(tests[r - 1][c - 1]));
  }
};

}  // namespace

TEST(ReglesSeance, ToucheParColonne) {
  Grilles x;
  x.g.fixer(6, 0, "");  // the second test has no number yet
  struct Cas {
    int colonne;
    int touche;
    int passe;
    const char* message;
  } cas[] = {{2, 'p', 'P', ""},
             {2, 'E', 'E', ""},
             {2, 13, 13, ""},
             {2, 'x', 0, "Vous ne pouvez taper que A (Absent),  P (Présent) ou E (Absent Excusé)"},
             {2, 8, 0, "Vous ne pouvez taper que A (Absent),  P (Présent) ou E (Absent Excusé)"},
             {3, '.', 0, "Caractère \".\" interdit dans cette colonne."},
             {3, ',', 0, "Caractère \",\" interdit dans cette colonne."},
             {3, 'm', 'm', ""},
             {4, '.', '.', ""},
             {6, '5', 0, "L'intitulé de cette colonne (l'en-tête) n'a pas été saisi.  (Voir aide)"},
             {1, '.', '.', ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.colonne << " " << c.touche);
    const rs::Touche t = rs::touche(x.g, c.colonne, c.touche);
    EXPECT_EQ(t.caractere, c.passe);
    EXPECT_EQ(t.message.texte, QString::fromUtf8(c.message));
  }
  EXPECT_EQ(rs::touche(x.g, 3, '.').message.contexte, 181);
}

TEST(ReglesSeance, NoteJusquALaBaseEtPresenceExigee) {
  Grilles x;
  x.g.fixer(4, 1, "20");
  const rs::Suite s = rs::apreschangement(x.g, x.liste, 4, 1);
  EXPECT_TRUE(s.modifiee);
  EXPECT_EQ(x.g.texte(7, 1), "20");

  const rs::Message trop = rs::refuscellule(x.g, x.liste, 4, 1, "21");
  EXPECT_EQ(trop.texte, "la note tapée excéde la base de la notation pour ce test.\r\n\r\nCliquez sur le bouton "
                        "\"T\" pour modifier ou vérifier");
  EXPECT_EQ(rs::boiterefus(trop.texte).titre, "Test");
  EXPECT_TRUE(rs::refuscellule(x.g, x.liste, 4, 1, "20").vide());

  // Not present: neither a performance nor a mark, in any test column.
  for (int c : {3, 6}) {
    SCOPED_TRACE(c);
    const rs::Message m = rs::refuscellule(x.g, x.liste, c, 2, "5");
    EXPECT_EQ(m.texte, "Ce joueur n'est pas inscrit comme présent (P) dans la 2ème colonne.");
    EXPECT_EQ(m.titre, "Entraînement'");
    EXPECT_EQ(rs::boiterefus(m.texte).titre, "Entraînement'");
    EXPECT_TRUE(rs::refuscellule(x.g, x.liste, c, 2, "").vide());
  }

  // A test number with no row in the list: any mark above 0 is refused.
  x.g.fixer(6, 0, "9");
  EXPECT_FALSE(rs::verinote(x.g, x.liste, 0.5, 6).vide());
  EXPECT_TRUE(rs::verinote(x.g, x.liste, 0, 6).vide());
}

TEST(ReglesSeance, TotauxEtMoyennes) {
  Grilles x;
  x.g.fixer(4, 1, "0");
  x.g.fixer(6, 1, "0");
  x.g.fixer(4, 2, "12");
  x.g.fixer(6, 2, "7.5");
  rs::calcul(x.g);
  EXPECT_EQ(x.g.texte(7, 1), "");
  EXPECT_EQ(x.g.texte(8, 1), "0");
  EXPECT_EQ(x.g.texte(7, 2), "19,5");
  EXPECT_EQ(x.g.texte(8, 2), "9,75");
  EXPECT_EQ(x.g.texte(7, 3), "");
  EXPECT_EQ(x.g.texte(8, 3), "");
  // Emptying the last mark empties both.
  x.g.fixer(4, 2, "");
  x.g.fixer(6, 2, "");
  const rs::Suite s = rs::apreschangement(x.g, x.liste, 6, 2);
  EXPECT_TRUE(s.calcul);
  EXPECT_EQ(x.g.texte(7, 2), "");
  EXPECT_EQ(x.g.texte(8, 2), "");
}

TEST(ReglesSeance, NumerosNomsEtCoches) {
  Grilles x;
  // A number put in a heading names its test; a number already used is refused.
  x.g.fixer(6, 0, "3");
  rs::apreschangement(x.g, x.liste, 6, 0);
  EXPECT_EQ(x.g.texte(5, 0), "Course");
  EXPECT_EQ(rs::verinum(x.g, 3, 6).texte, "Le test numéro 3 est déjà inscrit.");
  EXPECT_EQ(rs::verinum(x.g, 1, 6).texte, "Le test numéro 1 est déjà inscrit.");
  EXPECT_TRUE(rs::verinum(x.g, 2, 6).vide());
  EXPECT_TRUE(rs::verinum(x.g, 1, 5).vide());
  EXPECT_FALSE(rs::numerotape("32768").vide());
  EXPECT_TRUE(rs::numerotape("32767").vide());
  // A heading's number, typed or stored, is a test number or none before anything counts with it.
  const struct {
    const char* entete;
    int numero;
  } numeros[] = {{"3", 3}, {" 12abc", 12}, {"7,9", 7}, {"", 0}, {"0", 0}, {"-4", 0}, {"32767", 32767},
                 {"32768", 0}, {"99999999999999999999", 0}};
  for (const auto& n : numeros) EXPECT_EQ(rs::numerotest(n.entete), n.numero) << n.entete;

  EXPECT_EQ(rs::verinom(x.g, " dupont ", 3).texte, "dupont est déjà inscrit à la ligne n° 1");
  EXPECT_TRUE(rs::verinom(x.g, "DUPONT", 1).vide());

  // Ticks: in increasing order, the session's own left out; 16 or a session past 15 refused.
  rs::Message refus;
  EXPECT_EQ(rs::testsainserer(x.g, {5, 1, 4, 3}, refus), QVector<int>({4, 5}));
  EXPECT_TRUE(refus.vide());
  QVector<int> seize;
  for (int k = 1; k <= 16; ++k) seize << k;
  EXPECT_TRUE(rs::testsainserer(x.g, seize, refus).isEmpty());
  EXPECT_EQ(refus.texte, "Pas plus de 15 Tests par séance svp (voir aide)");
  QVector<int> quatorze;
  for (int k = 10; k <= 23; ++k) quatorze << k;
  EXPECT_TRUE(rs::testsainserer(x.g, quatorze, refus).isEmpty());  // 2 kept + 14 new
  EXPECT_FALSE(refus.vide());
}

TEST(ReglesSeance, UnCollageGardeLesJoueursApresUneLigneVide) {
  seance::Tableau g(4, 8);
  for (int r : {1, 2, 4, 5}) g.fixer(1, r, QStringLiteral("J%1").arg(r));
  EXPECT_EQ(rs::lignesaprescollage(g), 6);
  EXPECT_EQ(rs::nombrejoueurs(g), 4);
  EXPECT_EQ(rs::entetenoms(4), "Noms   (4)");
  // Performances without marks are counted for the warning.
  Grilles x;
  x.g.fixer(3, 1, "12s");
  EXPECT_EQ(rs::verinota(x.g), 1);
}

TEST(ReglesSeance, SensEtExtremesDesPerformances) {
  Grilles x;
  // Sprint "-", Saut "+"; a third pair whose mark head is empty keeps Saut's
  // direction, then keeps Sprint's when it follows Sprint.
  seance::Tableau g(10, 1);
  const char* entetes[] = {"Noms", "", "Sprint", "1", "Saut", "2", "?", "", "Total", "Moy."};
  for (int c = 1; c <= 10; ++c) g.fixer(c, 0, entetes[c - 1]);
  EXPECT_TRUE(rs::sensmoins(g, x.liste, 3));
  EXPECT_FALSE(rs::sensmoins(g, x.liste, 5));
  EXPECT_FALSE(rs::sensmoins(g, x.liste, 7));
  g.fixer(6, 0, "");
  EXPECT_TRUE(rs::sensmoins(g, x.liste, 7));
  g.fixer(4, 0, "");
  EXPECT_FALSE(rs::sensmoins(g, x.liste, 3));  // the first column: higher is better

  using V = QVector<std::optional<double>>;
  struct Cas {
    const char* quoi;
    V valeurs;
    bool moins;
    std::optional<std::pair<double, double>> attendu;  // best, worst
  };
  const Cas cas[] = {
      {"aucune valeur", {std::nullopt, std::nullopt}, false, std::nullopt},
      {"plus haut meilleur", {1250, std::nullopt, 13}, false, std::pair(1250.0, 13.0)},
      {"plus bas meilleur", {1250, 13}, true, std::pair(13.0, 1250.0)},
      {"une seule valeur", {7}, false, std::pair(7.0, 7.0)},
      {"au-dessus de 100000", {150000, 200000}, false, std::pair(200000.0, 100000.0)},
      {"au-dessus de 100000, moins", {150000, 200000}, true, std::pair(100000.0, 200000.0)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::optional<rs::Extremes> e = rs::extremes(c.valeurs, c.moins);
    ASSERT_EQ(e.has_value(), c.attendu.has_value());
    if (!e) continue;
    EXPECT_EQ(e->meilleur, c.attendu->first);
    EXPECT_EQ(e->pire, c.attendu->second);
  }
}
