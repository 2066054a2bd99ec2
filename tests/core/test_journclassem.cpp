// Byte layouts of the match-day and teams records, against fixtures written
// from their offset tables.
#include <gtest/gtest.h>

#include <array>

#include "core/classemrec.h"
#include "core/journrec.h"
#include "support/dossiertemp.h"

namespace {

// Checks that two fixed-length records, 175 bytes for a match and 85 for a team, are decoded from
// and encoded to exact byte positions. The fixtures are laid out byte by byte with poser instead
// of the records' own ecrire, so an offset wrong in both lire and ecrire still shows. The two
// layout tests write the record back and compare whole buffers in hex, and both records are given
// a name longer than its field. poser replaces as many bytes as it is given, so a piece that stays
// inside the buffer leaves its size unchanged.
void poser(QByteArray& b, int offset, const QByteArray& octets) { b.replace(offset, octets.size(), octets); }

// A match record as the table lays it out.
QByteArray matchFixture() {
  QByteArray b(175, ' ');
  poser(b, 0, "Samedi 7 Septembre 2002");
  poser(b, 26, "14/09/2002");
  poser(b, 36, "NICE");
  poser(b, 61, "LENS");
  poser(b, 86, "2");
  poser(b, 89, "F");
  poser(b, 92, hex("FA 05"));  // 1530
  poser(b, 94, hex("34 12"));  // reserved, kept as read
  // E9 is é in a single-byte Western code page. A UTF-8 literal would take two bytes for each
  // accent and shift the rest of the text.
  poser(b, 96, hex("53 74 61 64 65 20 E9 74 E9"));  // "Stade été"
  poser(b, 121, "M. Dupont");
  poser(b, 146, hex("44 E9 63 61 6C E9"));  // "Décalé"
  poser(b, 171, hex("01 00"));
  poser(b, 173, hex("FF FF"));
  return b;
}

}  // namespace

TEST(JournRec, ChampsAuxOffsetsDeLaTable) {
  const QByteArray b = matchFixture();
  ASSERT_EQ(b.size(), JournRec::longueur);
  JournRec r;
  r.lire(b.constData());
  EXPECT_EQ(r.datetexte.trimmed(), "Samedi 7 Septembre 2002");
  EXPECT_EQ(r.datematch, "14/09/2002");
  EXPECT_EQ(r.equipedom.trimmed(), "NICE");
  EXPECT_EQ(r.equipeext.trimmed(), "LENS");
  EXPECT_EQ(r.butsdom, "2  ");
  EXPECT_EQ(r.butsext, "F  ");
  EXPECT_EQ(r.heure, 1530);
  EXPECT_EQ(r.reserve1, 0x1234);
  EXPECT_EQ(r.lieu.trimmed(), QStringLiteral("Stade été"));
  EXPECT_EQ(r.statut.trimmed(), QStringLiteral("Décalé"));
  EXPECT_EQ(r.tirsaubut, 1);
  EXPECT_EQ(r.reserve2, -1);

  // Read, change the scores only, write: every other byte survives.
  r.butsdom = "3";
  r.butsext = "1";
  // Starts as zeros, so a blank that ecrire failed to write would show in the comparison.
  QByteArray sortie(175, '\0');
  r.ecrire(sortie.data());
  QByteArray attendu = b;
  poser(attendu, 86, "3  1  ");
  EXPECT_EQ(sortie.toHex(' '), attendu.toHex(' '));
}

TEST(JournRec, NomTropLongCoupeA25) {
  JournRec r;
  r.equipedom = QString(30, QLatin1Char('A'));
  r.butsdom = "P123";
  QByteArray b(175, '\0');
  r.ecrire(b.data());
  EXPECT_EQ(b.mid(36, 25), QByteArray(25, 'A'));
  // equipeext was never set: it comes out as blanks, and none of the 30 letters spilled over from
  // the field before it.
  EXPECT_EQ(b.mid(61, 25), QByteArray(25, ' '));
  EXPECT_EQ(b.mid(86, 3), "P12");
}

TEST(ClassemRec, ChampsAuxOffsetsDeLaTable) {
  QByteArray b(85, '\0');
  poser(b, 0, "OLYMPIQUE LYONNAIS       ");
  poser(b, 25, hex("2A 00"));  // points 42
  poser(b, 39, hex("FE FF"));  // difference -2
  poser(b, 61, hex("01 00"));  // equipeclub
  poser(b, 63, hex("E9 03"));  // choixliste 1001
  poser(b, 65, hex("03 00"));  // penalites
  poser(b, 67, hex("01 00"));  // bonus
  poser(b, 75, hex("05 00"));  // butscontremoins
  poser(b, 79, hex("02 00"));  // cartonsrouges
  poser(b, 81, hex("AA 55"));  // reserved
  poser(b, 83, hex("01 00"));  // equipesuivie
  ClassemRec r;
  r.lire(b.constData());
  EXPECT_EQ(r.nomequipe.trimmed(), "OLYMPIQUE LYONNAIS");
  EXPECT_EQ(r.points, 42);
  EXPECT_EQ(r.difference, -2);
  EXPECT_EQ(r.equipeclub, 1);
  EXPECT_EQ(r.choixliste, 1001);
  EXPECT_EQ(r.penalites, 3);
  EXPECT_EQ(r.bonus, 1);
  EXPECT_EQ(r.butscontremoins, 5);
  EXPECT_EQ(r.cartonsrouges, 2);
  EXPECT_EQ(r.reserve, 0x55AA);
  EXPECT_EQ(r.equipesuivie, 1);

  QByteArray sortie(85, '\0');
  r.ecrire(sortie.data());
  EXPECT_EQ(sortie.toHex(' '), b.toHex(' '));

  r.nomequipe = QString(30, QLatin1Char('Z'));
  r.ecrire(sortie.data());
  EXPECT_EQ(sortie.left(25), QByteArray(25, 'Z'));
  // Points follow the name directly, so an overlong name must stop at byte 25 and leave 42 in
  // place.
  EXPECT_EQ(sortie.mid(25, 2), hex("2A 00"));
}
