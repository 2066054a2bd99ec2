// The boards record against bytes written from its table, and the overall
// ranking of the roll of honour on small sets of boards.
#include <gtest/gtest.h>

#include "core/tablhorec.h"
#include "squad/tableauhonneur.h"
#include "support/impression.h"

namespace {

// Checks the 242-byte image of a board record, the merging of boards into an overall ranking, and
// the small helpers for file lengths, photo frame, file extensions and marks. This builder fills a
// record by place, index 0 being first, and leaves its other fields at their defaults. The ranking
// cases pass such boards through classement and compare names, points and place counts in the
// order returned.
TablhoRec tableauessai(std::array<const char*, 3> noms, std::array<const char*, 3> notes) {
  TablhoRec r;
  for (size_t i = 0; i < 3; ++i) {
    r.laureats[i] = QString::fromUtf8(noms[i]);
    r.notes[i] = QString::fromUtf8(notes[i]);
  }
  return r;
}

}  // namespace

TEST(TablhoRec, LeTableauParDefautOctetParOctet) {
  // Written from the table: places and notes blank, the legend, three font
  // groups Times New Roman 14 bold italic red, the reserved Integers.
  QByteArray attendu = QByteArray(96, ' ') + QByteArray("De la semaine").leftJustified(30, ' ');
  for (int k = 0; k < 3; ++k) attendu += QByteArray("Times New Roman").leftJustified(20, ' ');
  attendu += QByteArray::fromHex("000060410000604100006041");  // Singles 14
  attendu += QByteArray::fromHex("ffffffffffff" "ffffffffffff" "000000000000");
  attendu += QByteArray::fromHex("ff000000ff000000ff000000");  // &H0000FF
  attendu += QByteArray::fromHex("0100020003000400050006000700");
  // Guards the expected bytes themselves: 96 for names and notes, 30 legend, 60 font names, 12
  // sizes, 18 flags, 12 colours and 14 reserved make 242.
  ASSERT_EQ(attendu.size(), 242);

  TablhoRec r;
  r.reserve1 = {1, 2, 3};
  r.reserve2 = {4, 5, 6};
  r.reserve3 = 7;
  r.laureats[0] = "ROUX PAUL AVEC UN NOM BIEN TROP LONG";  // cut to 30
  // initpol has to blank the name set just above, since the expected image starts with 96 spaces,
  // yet keep the reserved values 1 to 7.
  tableauhonneur::initpol(r);
  QByteArray b(242, '\0');
  r.ecrire(b.data());
  EXPECT_EQ(b.toHex(' '), attendu.toHex(' '));

  r.laureats[0] = "ROUX PAUL AVEC UN NOM BIEN TROP LONG";
  r.notes[1] = " 9";
  r.ecrire(b.data());
  EXPECT_EQ(b.left(30), "ROUX PAUL AVEC UN NOM BIEN TRO");
  // The three 30-byte names end at 90 and a note takes 2 bytes, so notes[1] sits at 90 + 2 = 92.
  EXPECT_EQ(b.mid(92, 2), " 9");
  TablhoRec relu;
  relu.lire(b.constData());
  EXPECT_EQ(relu.reserve3, 7);
  EXPECT_EQ(relu.couleurs[2], 255);
}

TEST(Classement, PlacesPointsEtOrdre) {
  using tableauhonneur::Laureat;
  struct Cas {
    const char* quoi;
    QVector<TablhoRec> tableaux;
    QVector<Laureat> attendu;
  };
  // In the second case ROUX P. holds places 1 and 2 of the first board: the first counts with its
  // 15, the 14 is dropped, and 8 from the other board makes 23. Letter case is ignored, but a
  // doubled space makes another name. In the last case 2.5 gives 2, 3.5 gives 4 and "x" gives 0,
  // so B leads from second place.
  const Cas cas[] = {
      {"une place seule: le vide compte une deuxième place",
       {tableauessai({"ROUX P.", "", ""}, {"12", "", ""})},
       {{"ROUX P.", 12, {1, 0, 0}}, {"", 0, {0, 1, 0}}}},
      {"un nom deux fois sur un tableau: la meilleure place, sa note",
       {tableauessai({"ROUX P.", "roux p.", "BLANC J."}, {"15", "14", " 9"}),
        tableauessai({"BLANC J.", "ROUX P.", "ROUX  P."}, {"10", " 8", " 7"})},
       {{"ROUX P.", 23, {1, 1, 0}}, {"BLANC J.", 19, {1, 0, 1}}, {"ROUX  P.", 7, {0, 0, 1}}}},
      {"égalité de points: les premières places décident, puis l'ordre d'apparition",
       {tableauessai({"A", "B", "C"}, {"10", "10", "10"}), tableauessai({"C", "B", "A"}, {" 5", " 5", " 5"})},
       {{"A", 15, {1, 0, 1}}, {"C", 15, {1, 0, 1}}, {"B", 15, {0, 2, 0}}}},
      {"notes: leur nombre en tête, arrondi au pair",
       {tableauessai({"A", "B", "C"}, {"2.5", "3.5", "x"})},
       {{"B", 4, {0, 1, 0}}, {"A", 2, {1, 0, 0}}, {"C", 0, {0, 0, 1}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const QVector<Laureat> t = tableauhonneur::classement(c.tableaux);
    // Stops here on a wrong size, because the loop below indexes both lists with the same k.
    ASSERT_EQ(t.size(), c.attendu.size());
    for (int k = 0; k < t.size(); ++k) {
      EXPECT_EQ(t[k].nom, c.attendu[k].nom) << k;
      EXPECT_EQ(t[k].points, c.attendu[k].points) << k;
      for (int p = 0; p < 3; ++p) EXPECT_EQ(t[k].places[p], c.attendu[k].places[p]) << k << " " << p;
    }
  }
}

TEST(Classement, NombreDeTableauxEtCadre) {
  EXPECT_EQ(tableauhonneur::nbtableaux(0), 0);
  EXPECT_EQ(tableauhonneur::nbtableaux(968), 4);
  EXPECT_EQ(tableauhonneur::nbtableaux(363), 2);  // 1.5: halves to even
  // 605 / 242 = 2.5 goes down to 2, while 363 / 242 = 1.5 goes up to 2.
  EXPECT_EQ(tableauhonneur::nbtableaux(605), 2);  // 2.5
  PhotoRec r;
  tableauhonneur::Cadre c = tableauhonneur::cadre(r);
  EXPECT_EQ(c.largeur, 1815);
  EXPECT_EQ(c.hauteur, 2205);
  EXPECT_EQ(c.haut, 1230);
  EXPECT_EQ(c.gauche, 4020);
  // Straddles the limits: a width of 101 and a top of 1 are kept, while a height of 100 and a left
  // of 0 fall back to the defaults.
  r.largeur = 101, r.hauteur = 100, r.haut = 1, r.gauche = 0;
  c = tableauhonneur::cadre(r);
  EXPECT_EQ(c.largeur, 101);
  EXPECT_EQ(c.hauteur, 2205);
  EXPECT_EQ(c.haut, 1);
  EXPECT_EQ(c.gauche, 4020);
  EXPECT_TRUE(tableauhonneur::extensionvalide("/a/b.png "));
  EXPECT_FALSE(tableauhonneur::extensionvalide("/a/b.jpeg"));
  EXPECT_FALSE(tableauhonneur::extensionvalide("/a/image"));
  const QStringList n = tableauhonneur::notes();
  ASSERT_EQ(n.size(), 21);
  EXPECT_EQ(n.front(), "20");
  // One-digit marks are padded to two characters, the width of the note field in the record.
  EXPECT_EQ(n[11], " 9");
  EXPECT_EQ(n.back(), " 0");
}
