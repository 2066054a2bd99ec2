/*
 * Checks the helpers that turn names and numbers into displayed text, and those that refuse a name
 * the files or the system cannot hold. Most are plain calls from input to text, compared with a
 * table of cases. nomaffiche also depends on a flag in the shared Globales, so its test resets
 * them before and after. verifnomfichier answers a refusal with a message box, so each refused
 * name runs while a RepondeurScripte holding the expected message is alive.
 */
#include <gtest/gtest.h>

#include "socle/chemins.h"
#include "core/globales.h"
#include "core/textes.h"
#include "socle/nombres.h"
#include "support/repondeur.h"

TEST(Textes, FormatNomPropre) {
  struct Cas { const char* entree; int garder; const char* attendu; };
  // A word starts after a blank, a tab or a line break, but not after a hyphen. A lone last letter
  // stays small ("c"), while one followed by a point is raised ("C."). With garder at 0 the outer
  // blanks go; with 1 they stay.
  const Cas cas[] = {
      {"SAINT-ETIENNE NORD", 0, "Saint-etienne Nord"},
      {"sporting c", 0, "Sporting c"},
      {"sporting c.", 0, "Sporting C."},
      {"  ab cd", 1, "  Ab Cd"},
      {"  ab cd  ", 0, "Ab Cd"},
      {"", 0, ""},
      {"un\r\ndeux", 0, "Un\r\nDeux"},
      {"a\tbc", 0, "A\tBc"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(formatnompropre(QString::fromUtf8(c.entree), c.garder), QString::fromUtf8(c.attendu)) << c.entree;
}

TEST(Textes, ArticleEtCapitaine) {
  // Only "Le" followed by a blank, in either case, merges into "du", so LENS keeps its "de". Y
  // takes the elided form, and a blank name gives no article.
  EXPECT_EQ(articlede("LE HAVRE"), "du HAVRE");
  EXPECT_EQ(articlede("Le Mans"), "du Mans");
  EXPECT_EQ(articlede("LENS"), "de LENS");
  EXPECT_EQ(articlede("Ystelle"), "d' Ystelle");
  EXPECT_EQ(articlede("   "), "");
  // The mark is found in either case; the second argument chooses between capitals (0) and the
  // name as typed (1).
  EXPECT_EQ(sanscapitaine("Morel (CAP.)", 0), "MOREL");
  EXPECT_EQ(sanscapitaine("Morel (cap.)", 1), "Morel");
  EXPECT_TRUE(estcapitaine(" dupont (Cap.) "));
  EXPECT_FALSE(estcapitaine("dupont"));
}

// A stored number shown as a French program writes it: the decimal comma, no thousands'
// blank, a Single's seven digits (no binary tail), a Double's fifteen.
TEST(Textes, UnNombreStockeSEcritALaFrancaise) {
  struct Cas {
    const char* quoi;
    QVariant valeur;
    const char* montre;
  };
  const Cas cas[] = {
      {"recettes, un Single", QVariant(2500.5f), "2500,5"},
      {"spectateurs, un Single entier", QVariant(1234.0f), "1234"},
      {"un dixième en Single", QVariant(0.1f), "0,1"},
      {"un million en Single, sans blanc", QVariant(1234567.0f), "1234567"},
      {"un Double", QVariant(12345678.25), "12345678,25"},
      {"un entier", QVariant(7), "7"},
      {"un Single négatif", QVariant(-2.5f), ""},
      {"zéro", QVariant(0.0f), ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(videsizero(c.valeur), c.montre);
  }
  // Same value as the blanked negative above: dropping it is the work of videsizero, not of the
  // number formatting.
  EXPECT_EQ(textesimple(-2.5f), "-2,5");
  EXPECT_EQ(textenombre(2.5, 15, QLocale(QLocale::English)), "2.5");
}

TEST(Textes, PetitsUtilitaires) {
  EXPECT_EQ(nettoyerchaine(QString(QChar(0)) + "abc"), "");
  EXPECT_EQ(nettoyerchaine(" ab  "), " ab");
  EXPECT_EQ(videsizero(3), "3");
  EXPECT_EQ(videsizero(0), "");
  EXPECT_EQ(videsizero(-2), "");
  EXPECT_EQ(nombreouvide(0), "");
  EXPECT_EQ(nombreouvide(-4), "-4");
  int l = 10;
  // The blanks number l - length + 1, counted on the trimmed text: 10 - 3 + 1 = 8. A text longer
  // than l first raises the caller's l to its own length, hence 4 and a single blank for "abcd".
  EXPECT_EQ(alignertexte(l, "abc", 1), QString(8, ' ') + "abc");
  EXPECT_EQ(alignertexte(l, " abc ", 0), "abc" + QString(8, ' '));
  l = 2;
  EXPECT_EQ(alignertexte(l, "abcd", 0), "abcd ");
  EXPECT_EQ(l, 4);
  reinitialiserGlobales();
  G().nompropre = true;
  EXPECT_EQ(nomaffiche("PARIS SG"), "Paris Sg");
  reinitialiserGlobales();
}

// A character that shows nothing, or a space the files cannot hold, is named by its code, so
// that the quotes never stand empty; one that prints is named as it is, an emoji whole.
TEST(Textes, UnCaractereInvisibleEstNommeParSonCode) {
  // U+D800 alone is half a surrogate pair, while the emoji is a whole pair of two QChars: a check
  // going unit by unit would split it.
  const struct {
    QString caractere, nomme;
  } caracteres[] = {{QStringLiteral("\u200B"), "U+200B"},
                    {QStringLiteral("\uFEFF"), "U+FEFF"},
                    {QStringLiteral("\uE000"), "U+E000"},
                    {QString(QChar(0xD800)), "U+D800"},
                    {QStringLiteral("\u3000"), "U+3000"},  // a space would show as a blank
                    {QStringLiteral("\u2009"), "U+2009"},
                    {QStringLiteral("\u03A9"), QStringLiteral("\u03A9")},
                    {QString::fromUtf8("😀"), QString::fromUtf8("😀")}};
  for (const auto& c : caracteres) {
    SCOPED_TRACE(c.nomme.toStdString());
    // Letters stand on both sides so that trimming cannot remove the character when it is a space.
    const QString t = "Ch" + c.caractere + "xz";
    EXPECT_EQ(caractereintenable(t), c.nomme);
    EXPECT_TRUE(motifnom(t, 25).contains("contient le caractère « " + c.nomme + " »"));
    EXPECT_TRUE(motifnomequipe(t).startsWith("Le nom d'équipe « " + t + " » contient le caractère « " + c.nomme +
                                             " », que les fichiers du championnat ne savent pas enregistrer."));
    EXPECT_TRUE(motiftexte(t).contains(" » contient le caractère « " + c.nomme + " »"));
    EXPECT_EQ(motifcaractere(t, "le fichier des joueurs"),
              "Le caractère \"" + c.nomme + "\" ne peut pas être enregistré dans le fichier des joueurs.");
  }
}

TEST(Textes, VerifNomFichier) {
  {
    RepondeurScripte r;
    r.message("le signe \"/\", que vous avez inclu dans le nom, est interdit par le système.\r\n\r\nVeuillez modifier svp.");
    // The expected message names the slash although the question mark comes earlier. The trailing
    // blanks are removed from the caller's string even though the name is refused.
    QString n = "a?b/c  ";
    EXPECT_FALSE(verifnomfichier(n));
    EXPECT_EQ(n, "a?b/c");
    EXPECT_EQ(r.vues.at(0).titre, "BRALO-II");
  }
  // Device names are refused with or without an extension, as are control characters, a final
  // point and names made only of points.
  for (const char* mauvais : {"a|b", "..", "CON", "com1.txt", "x\ty", ".", "abc."}) {
    RepondeurScripte r;
    r.message("est interdit par le système");
    QString n = mauvais;
    EXPECT_FALSE(verifnomfichier(n)) << mauvais;
  }
  {
    RepondeurScripte r;
    r.message("Le nom « Équipe α » contient le caractère « α », que les fichiers ne savent pas enregistrer.");
    QString n = "Équipe α";
    EXPECT_FALSE(verifnomfichier(n));
  }
  {
    RepondeurScripte r;
    r.message("Ce nom compte 101 caractères ; il ne peut pas en compter plus de 100.");
    QString n(101, QLatin1Char('a'));
    EXPECT_FALSE(verifnomfichier(n));
  }
  QString cent(100, QLatin1Char('e'));
  // Exactly 100 characters pass. No scripted answer is set here, as an accepted name calls for no
  // message.
  EXPECT_TRUE(verifnomfichier(cent));
  QString bon = "Equipe A ";
  EXPECT_TRUE(verifnomfichier(bon));
  EXPECT_EQ(bon, "Equipe A");
}

TEST(Chemins, UnNomResteDansSonDossier) {
  // An empty path is the refusal. An empty name is refused too, as it would otherwise designate
  // the folder itself.
  EXPECT_EQ(chemins::dansDossier("/tmp/x", "a.txt"), "/tmp/x/a.txt");
  for (const char* mauvais : {"../a", "a/b", "..", "", "NUL", "a\\b"})
    EXPECT_TRUE(chemins::dansDossier("/tmp/x", mauvais).isEmpty()) << mauvais;
}
