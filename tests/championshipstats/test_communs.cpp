// What the championship statistics share: history cells and the whole-name
// lookup, goal values and played tests, code order, number patterns, and the
// first-half goals read without moving the shared context.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>

#include "championshipstats/communs.h"
#include "core/globales.h"
#include "fixtures/championnat.h"

using namespace statscommuns;

namespace {

using CommunsChampionnat = fixtures::TestChampionnat;

}  // namespace

// A history cell is cut by position: three characters of rank, four of points with the sign among
// them, then the name, trimmed. "012-007LENS" gives 12, -7 and LENS. A cell that is too short
// yields 0 or an empty name for the parts it lacks.
TEST(Communs, ChampsDUneCellule) {
  struct Cas {
    const char* cellule;
    int rang, points;
    const char* nom;
  } cas[] = {
      {"0030012NICE B", 3, 12, "NICE B"},
      {"012-007LENS", 12, -7, "LENS"},
      {"0010000  METZ  ", 1, 0, "METZ"},
      {"001", 1, 0, ""},
      {"", 0, 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cellule);
    const CelluleHistorique h = champscellule(QString::fromUtf8(c.cellule));
    EXPECT_EQ(h.rang, c.rang);
    EXPECT_EQ(h.points, c.points);
    EXPECT_EQ(h.nom, QString::fromUtf8(c.nom));
  }
}

// The lookup walks the ranks of one day through a reader passed in, so a small table can stand for
// the history. Names are compared whole, ignoring case and outer spaces: " nice " must pass over
// NICE B at rank 1 and stop at rank 2. An empty name, or a day for which the reader returns
// nothing, finds no club.
TEST(Communs, UnClubEstTrouveParSonNomEntier) {
  // Day 1: NICE B ahead of NICE; day 2: NICE missing.
  const LecteurCellule lire = [](int rang, int jour) -> std::optional<QString> {
    const char* j1[] = {"0010009NICE B", "0020006Nice", "0030003LENS"};
    const char* j2[] = {"0010009NICE B", "0020006LENS", "0030001METZ"};
    if (rang < 1 || rang > 3 || jour < 1 || jour > 2) return std::nullopt;
    return QString::fromUtf8(jour == 1 ? j1[rang - 1] : j2[rang - 1]);
  };
  const auto nice = trouverdanshistorique(QStringLiteral(" nice "), 1, 3, lire);
  ASSERT_TRUE(nice);
  EXPECT_EQ(nice->rang, 2);
  EXPECT_EQ(nice->points, 6);
  EXPECT_FALSE(trouverdanshistorique(QStringLiteral("NICE"), 2, 3, lire));
  EXPECT_EQ(trouverdanshistorique(QStringLiteral("Nice B"), 2, 3, lire)->rang, 1);
  EXPECT_FALSE(trouverdanshistorique(QString(), 1, 3, lire));
  EXPECT_FALSE(trouverdanshistorique(QStringLiteral("LENS"), 3, 3, lire));  // outside the table
}

// valeurbut reads the leading number, gives 0 for letters or blanks, and caps at 32767, the
// largest 16-bit value.
TEST(Communs, ValeursEtMatchsJoues) {
  struct Cas {
    const char* texte;
    int valeur;
  } valeurs[] = {{"3", 3}, {" 12", 12}, {"2 ", 2}, {"-012", -12}, {"F", 0}, {"P", 0},
                 {"FG", 0}, {"", 0}, {"4x", 4}, {"99999999", 32767}};
  for (const Cas& c : valeurs) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(valeurbut(QString::fromUtf8(c.texte)), c.valeur);
  }
  // The three tests are not opposites: "2" against a blank is neither without score nor with two
  // scores, and FG-FG has two scores yet is not played. A single "F" or "P" facing a number does
  // count as played.
  struct Match {
    const char *dom, *ext;
    bool vide, deux, joue;
  } matchs[] = {
      {"2", "1", false, true, true},     {"   ", "", true, false, false}, {"2", " ", false, false, false},
      {"F", "3", false, true, true},     {"FG", "", false, false, false}, {"FG", "FG", false, true, false},
      {"0", "P", false, true, true},
  };
  for (const Match& m : matchs) {
    SCOPED_TRACE(std::string(m.dom) + "-" + m.ext);
    const QString d = QString::fromUtf8(m.dom), e = QString::fromUtf8(m.ext);
    EXPECT_EQ(sansscore(d, e), m.vide);
    EXPECT_EQ(deuxscores(d, e), m.deux);
    EXPECT_EQ(matchjoue(d, e), m.joue);
  }
}

// Sorting follows code page values, not the alphabet: "arbois" comes after "Zurich" because 'a' is
// 97 and 'Z' 90. Unicode order would also fail here, since it puts 'É' (201) before 'Œ' (338). A
// name that is the start of another comes first.
TEST(Communs, OrdreDesCodesWindows1252) {
  QStringList noms = {QStringLiteral("Zurich"), QStringLiteral("Étoile"), QStringLiteral("Arles"),
                      QStringLiteral("arbois"), QStringLiteral("Ajaccio"), QStringLiteral("Ajac"),
                      QStringLiteral("Œuvre")};
  trierparcodes(noms);
  // 'Œ' is 140 and 'É' 201 in the code page: both after 'z' (122) and the capitals.
  EXPECT_EQ(noms, (QStringList{"Ajac", "Ajaccio", "Arles", "Zurich", "arbois", "Œuvre", "Étoile"}));
  EXPECT_EQ(comparercodes(QStringLiteral("NICE"), QStringLiteral("NICE")), 0);
  EXPECT_LT(comparercodes(QStringLiteral("NICE"), QStringLiteral("NICE B")), 0);
}

// Halves round away from zero, so 2.5 gives 3 where rounding to even would give 2, and a negative
// value that rounds to zero loses its sign.
TEST(Communs, FormatsDesNombres) {
  const QLocale fr(QLocale::French, QLocale::France);
  struct Cas {
    double v;
    int decimales;
    const char* attendu;
  } cas[] = {{0, 0, "0"}, {999, 0, "999"}, {1234, 0, "1 234"}, {1234567890, 0, "1 234 567 890"},
             {1234.5, 2, "1 234,50"}, {-1234.567, 2, "-1 234,57"}, {-0.001, 2, "0,00"}, {0.5, 0, "1"}, {2.5, 0, "3"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(formatmilliers(c.v, c.decimales, fr), QString::fromUtf8(c.attendu));
  }
  // This pattern pads the whole part to three digits and always shows two decimals; a longer
  // number is neither cut nor grouped, and the locale decides the decimal sign.
  EXPECT_EQ(format00000(6, fr), "006,00");
  EXPECT_EQ(format00000(12.345, fr), "012,35");
  EXPECT_EQ(format00000(1234.5, fr), "1234,50");
  EXPECT_EQ(format00000(6, QLocale::c()), "006.00");
}

TEST_F(CommunsChampionnat, ButsDeLaMiTempsSansDeplacerLeContexte) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "3", "1"}, {"METZ", "BREST", "0", "0"}});
  c.journee(2, {{"LENS", "NICE", "1", "0"}, {"BREST", "METZ", "2", "2"}});
  // The goal in minute 45 belongs to the first half and the one in minute 46 does not, hence 2
  // below.
  c.buts("NICE", 1, {12, 45, 46});
  c.ouvrir(d.racine());
  // Listed once the championship is written, so that a file created merely by asking for LENS or
  // INCONNU would show up in the last comparison.
  const QStringList avant = QDir(d.racine()).entryList(QDir::Files);
  // The context names another team and day than the first query, so a function that switched to
  // NICE without restoring it would be caught.
  G().nomequipe = QStringLiteral("METZ");
  G().numequipe = 3;
  G().journee = 2;
  EXPECT_EQ(butsmitemps(QStringLiteral(" nice "), 1, 45), QVariant(2));
  EXPECT_EQ(butsmitemps(QStringLiteral("NICE"), 2, 45), QVariant(0));  // beyond the file: blank
  // Without a goals file the answer is the text "?", distinct from the number 0 given when the
  // file exists but holds nothing for that day.
  EXPECT_EQ(butsmitemps(QStringLiteral("LENS"), 1, 45), QVariant(QStringLiteral("?")));
  EXPECT_EQ(butsmitemps(QStringLiteral("INCONNU"), 1, 45), QVariant(QStringLiteral("?")));
  EXPECT_EQ(G().nomequipe, "METZ");
  EXPECT_EQ(G().numequipe, 3);
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files), avant);
}
