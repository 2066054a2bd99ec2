// The other matches without widgets: the matches record's bytes, the type
// letter of a nature, free match numbers, a match's scorer lines replaced,
// the ranking and the list by kind, and the match summary.
#include <gtest/gtest.h>

#include "club/othermatches/horschampionnat.h"

namespace hc = horschampionnat;

namespace {

QByteArray blancs(int n) { return QByteArray(n, ' '); }
// The last argument cuts a text longer than the field, as the record does; without it the expected
// bytes would run over into the next field.
QByteArray champ(const char* t, int n) { return QByteArray(t).leftJustified(n, ' ', true); }

ButCoupesRec lignehc(const char* nom, const char* type, int16_t numero) {
  ButCoupesRec b;
  b.buteur = QString::fromLatin1(nom);
  b.type = QString::fromLatin1(type);
  b.numeromatch = numero;
  return b;
}

}  // namespace

// A record takes 72 bytes, so three make 216. The cells are turned into records, then bytes, and
// read back to the same cells, save for the opponent cut to 25.
TEST(HorsChampionnat, OctetsDesMatchsSelonLaTable) {
  const hc::Cellules premier{"12/09/2004", "Coupe de France", "C", "G", "3", "1",
                             "AS SAINT-JEAN-DE-LA-RUELLE-XX",  // 30 characters, kept as 25
                             "1"};
  const hc::Cellules blanc{};
  const hc::Cellules troisieme{"", "Amical", "A", "N", "2", "2", "Brest", "260"};
  const QByteArray b = hc::octets(QVector<CoupesRec>{hc::match(premier), hc::match(blanc), hc::match(troisieme)});
  ASSERT_EQ(b.size(), 216);
  // date 0 (10), nature 10 (25), type 35, result 36, BP 37 (3), BC 40 (3), opponent 43 (25), number 68, reserve 70.
  const QByteArray r1 = champ("12/09/2004", 10) + champ("Coupe de France", 25) + "CG" + champ("3", 3) +
                        champ("1", 3) + "AS SAINT-JEAN-DE-LA-RUELL" + QByteArray("\x01\x00\x00\x00", 4);
  EXPECT_EQ(b.mid(0, 72), r1);
  // A blank row is 68 blanks, then a zero number and a zero reserve. Read back, the zero number
  // gives an empty cell again, not "0".
  EXPECT_EQ(b.mid(72, 72), blancs(68) + QByteArray(4, '\0'));
  // 260 is 0x0104, stored low byte first as 04 01: a number above 255 shows that both bytes are
  // used.
  EXPECT_EQ(b.mid(144 + 68, 4), QByteArray("\x04\x01\x00\x00", 4));  // 260
  const QVector<CoupesRec> relus = hc::matchs(b + "xyz");  // a cut tail is no record
  ASSERT_EQ(relus.size(), 3);
  EXPECT_EQ(hc::cellules(relus[0])[6], "AS SAINT-JEAN-DE-LA-RUELL");
  EXPECT_EQ(hc::cellules(relus[1]), blanc);
  EXPECT_EQ(hc::cellules(relus[2]), troisieme);
}

TEST(HorsChampionnat, NumeroDeLaColonneCachee) {
  struct Cas {
    const char* texte;
    // Decimals are rounded (3.6 gives 4). Text that is no number, and a value too large for 16
    // bits such as 99999, both give 0; a negative number is kept.
    int16_t attendu;
  } cas[] = {{"", 0}, {"4", 4}, {" 3.6 ", 4}, {"abc", 0}, {"99999", 0}, {"-2", -2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(hc::numero(QString::fromLatin1(c.texte)), c.attendu);
  }
}

TEST(HorsChampionnat, LettreDeLaNature) {
  struct Cas {
    const char* nature;
    // The order of the checks shows where two words meet: "coupe des tournois" gives T, not C. The
    // singular "Tournoi" is not enough for T and falls to D, as an empty nature does. Case is
    // ignored.
    const char* lettre;
  } cas[] = {{"Coupe de France", "C"}, {"Tournoi amical", "A"}, {"Tournoi", "D"},
             {"Tournois Pupilles", "T"}, {"coupe des tournois", "T"}, {"", "D"}, {"Match AMICAL", "A"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nature);
    EXPECT_EQ(hc::typedenature(QString::fromUtf8(c.nature)), c.lettre);
  }
}

TEST(HorsChampionnat, NumeroLibreNiDansLaGrilleNiChezLesButeurs) {
  // The lowest number from 1 up that is not in use; zeros, repeats and disorder in the grid's list
  // do not matter.
  EXPECT_EQ(hc::numerolibre({1, 2, 4}, {}), 3);
  EXPECT_EQ(hc::numerolibre({0, 2, 4, 2}, {}), 1);
  // A scorer line of match 3 left behind: the new match does not inherit it.
  EXPECT_EQ(hc::numerolibre({1, 2, 4}, {lignehc("X", "A", 3)}), 5);
  EXPECT_EQ(hc::numerolibre({}, {}), 1);
}

TEST(HorsChampionnat, LesLignesDUnMatchRemplaceesALaFin) {
  const QVector<ButCoupesRec> l{lignehc("A", "D", 2), lignehc("B", "C", 4), lignehc("C", "A", 7),
                                lignehc("D", "C", 4)};
  const QVector<ButCoupesRec> r =
      hc::remplacermatch(l, 4, {lignehc("E", "C", 4), lignehc("F", "C", 4), lignehc("G", "C", 4)});
  QStringList noms;
  for (const ButCoupesRec& b : r) noms << b.buteur;
  EXPECT_EQ(noms, QStringList({"A", "C", "E", "F", "G"}));
  EXPECT_EQ(hc::remplacermatch(l, 4, {}).size(), 2);
  EXPECT_EQ(hc::sansmatch(l, 0).size(), 4);
  // A scorer line takes 28 bytes.
  EXPECT_EQ(hc::octets(r).size(), 5 * 28);
}

TEST(HorsChampionnat, ClassementParNomEtParGenre) {
  // Names are grouped without regard to case or trailing blanks, so "DUPONT", "Dupont   " and
  // "dupont" add up to 3 goals. A leading blank does count, though the name shown for it is
  // "Dupont" too.
  const QVector<ButCoupesRec> l{lignehc("Martin", "A", 1), lignehc("DUPONT", "C", 1), lignehc("Dupont   ", "D", 2),
                                lignehc("dupont", "C", 3), lignehc(" DUPONT", "C", 3)};
  const QVector<hc::Rang> tout = hc::classement(l, hc::lettre(0));
  ASSERT_EQ(tout.size(), 3);
  EXPECT_EQ(tout[0].nom, "Dupont");
  EXPECT_EQ(tout[0].buts, 3);
  EXPECT_EQ(tout[1].nom, "Martin");  // ties keep the order of first appearance
  EXPECT_EQ(tout[2].nom, "Dupont");  // the leading blank made another scorer
  EXPECT_EQ(tout[2].buts, 1);
  const QVector<hc::Rang> coupes = hc::classement(l, hc::lettre(1));
  // Among the C lines, "DUPONT" and "dupont" make 2 goals and " DUPONT" makes 1; Martin's A line
  // is left out.
  ASSERT_EQ(coupes.size(), 2);
  EXPECT_EQ(coupes[0].buts, 2);
  EXPECT_TRUE(hc::classement(l, hc::lettre(3)).isEmpty());
}

TEST(HorsChampionnat, ListeAvecLeMatchDeChaqueLigne) {
  CoupesRec m;
  m.date = "12/09/2004";
  m.nature = "Coupe de France          ";
  m.resultat = "G";
  m.butspour = "3  ";
  m.butscontre = "1  ";
  m.numeromatch = 4;
  // "Orphelin" refers to a match 9 that does not exist, and "Autre" has the right match but
  // another kind. The first stays in the list with empty cells; the second is filtered out.
  const QVector<ButCoupesRec> l{lignehc("Roux ", "C", 4), lignehc("Orphelin", "C", 9), lignehc("Autre", "A", 4)};
  const QVector<hc::Ligne> liste = hc::liste(l, {CoupesRec(), m}, hc::lettre(1));
  ASSERT_EQ(liste.size(), 2);
  EXPECT_EQ(liste[0].buteur, "Roux");
  EXPECT_EQ(liste[0].nature, "Coupe de France");
  EXPECT_EQ(liste[0].score, "3 - 1");
  EXPECT_EQ(liste[1].date, "");  // no match of that number: the match cells stay empty
  EXPECT_EQ(liste[1].score, "");
}

TEST(HorsChampionnat, ResumeDuMatch) {
  EXPECT_EQ(hc::resume("12/09/2004", "G", 3, "1"), QString::fromUtf8("  Match du 12/09/2004 - Gagné 3 à 1"));
  // A result letter that is not known leaves its word out, which is why two blanks remain before
  // the score.
  EXPECT_EQ(hc::resume("12/09/2004", "Q", 2, "0"), QString::fromUtf8("  Match du 12/09/2004 -  2 à 0"));
  // The grid's number is written as it is (3), while the two .BRL names pad it to two digits (03).
  EXPECT_EQ(hc::fichiergrille(3), "Amic3.V07");
  EXPECT_EQ(hc::fichiercoupes(3), "Coupes03.BRL");
  EXPECT_EQ(hc::fichierbuteurs(12), "ButCoupes12.BRL");
}
