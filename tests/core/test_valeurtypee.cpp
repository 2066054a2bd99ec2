// Typed values: their bytes, tolerant readings, damaged and oversized records.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "core/pararec.h"
#include "core/valeurtypee.h"
#include "support/dossiertemp.h"
#include "support/erreur.h"

TEST(ValeurTypee, OctetsDeChaqueType) {
  // Slot 0 is left untouched to show an empty value: a tag of two zero bytes.
  ValeursTypees<8, 48> r;
  r[1] = Valeur::nul();
  r[2] = Valeur::entier(-2);
  r[3] = Valeur::entierlong(int32_t(0x80000005));
  r[4] = Valeur::simple(1.5f);
  r[5] = Valeur::reel(73.0);
  r[6] = Valeur::texte("é");
  r[7] = Valeur::booleen(true);
  // Each value is a two-byte tag followed by its content, low byte first; a text adds a two-byte
  // length and takes one byte per character (é is E9).
  const QByteArray attendu = hex(
      "00 00  01 00  02 00 FE FF  03 00 05 00 00 80  04 00 00 00 C0 3F"
      "05 00 00 00 00 00 00 40 52 40  08 00 01 00 E9  0B 00 FF FF  00 00 00 00 00 00 00 00 00");
  ASSERT_EQ(attendu.size(), 48);
  // Filled with AA so that the nine bytes after the last value are seen to be written as zeros.
  QByteArray b(48, '\xAA');
  r.ecrire(b.data());
  EXPECT_EQ(b, attendu);

  ValeursTypees<8, 48> relu;
  relu.lire(attendu.constData());
  EXPECT_EQ(relu.valeurs, r.valeurs);
  EXPECT_EQ(relu[4].type(), Valeur::Simple);
  EXPECT_EQ(relu[7].type(), Valeur::Booleen);
}

TEST(ValeurTypee, TexteDeSoixanteCaracteres) {
  ParaRec r;
  // 71 empty slots of 2 bytes each.
  EXPECT_EQ(r.tailletypee(), 142);
  const QString texte = QString("Stade municipal de la Vallée, terrain annexe numéro deux ").leftJustified(60, '.');
  r[5] = Valeur::texte(texte);
  EXPECT_EQ(r.tailletypee(), 142 + 64 - 2);  // 64 bytes in place of an empty value's 2
  QByteArray b(ParaRec::longueur, '\0');
  r.ecrire(b.data());
  // Five empty slots take bytes 0 to 9; then come the text's tag and its length, 3C being 60.
  EXPECT_EQ(b.mid(10, 4), hex("08 00 3C 00"));
  EXPECT_EQ(b.mid(14 + 60, 2), hex("00 00"));
  ParaRec relu;
  relu.lire(b.constData());
  EXPECT_EQ(relu[5].verstexte(), texte);
  EXPECT_EQ(relu[5].verstexte().size(), 60);
}

TEST(ValeurTypee, EnregistrementAbimeEstUneErreur) {
  // Whole records: nothing is read past their end.
  const QByteArray cas[] = {
      hex("07 00 00 00"),              // a tag the program does not know
      hex("08 00 FF FF 41 42"),        // a text longer than the record
      hex("02 00 01 00 05 00 00 00"),  // a Double cut by the end
      hex("02 00 01 00"),              // fewer values than slots
      QByteArray(ParaRec::longueur, '\xFF'),
  };
  for (const QByteArray& b : cas) {
    ParaRec r;
    // A value set beforehand shows whether a failed reading has altered the slots: a record is
    // taken whole or not at all.
    r[0] = Valeur::entier(7);
    const int n = numeroErreur([&] { valeurtypee::lire({b.constData(), size_t(b.size())}, r.valeurs); });
    EXPECT_EQ(n, 458) << b.left(8).toHex().toStdString();
    EXPECT_EQ(r[0], Valeur::entier(7)) << "the buffer keeps what it held";
  }
}

TEST(ValeurTypee, EnregistrementTropLongNestPasEcrit) {
  ParaRec r;
  for (int i = 0; i <= 70; ++i) r[i] = Valeur::texte(QString(12, 'a'));  // 71 x 16 = 1136 bytes: fits
  QByteArray b(ParaRec::longueur, '\xAA');
  r.ecrire(b.data());
  // One more character makes 1137 bytes, one too many. The untouched AA bytes below show that the
  // size is checked before anything is written.
  r[70] = Valeur::texte(QString(13, 'a'));
  QByteArray c(ParaRec::longueur, '\xAA');
  EXPECT_EQ(numeroErreur([&] { r.ecrire(c.data()); }), 59);
  EXPECT_EQ(c, QByteArray(ParaRec::longueur, '\xAA'));
  // The last slot is 70.
  EXPECT_EQ(numeroErreur([&] { r[71]; }), 9);
}

TEST(ValeurTypee, LecturesTolerantes) {
  struct Cas {
    Valeur v;
    double reel;
    int entier;
    bool booleen;
    bool nombre;  // ok of the number readings
  };
  // Halves round to the even integer, so 2.5 gives 2, while 9.75 gives 10. True reads as -1. Both
  // decimal marks are accepted, and an unreadable text gives 0 with ok at false.
  const Cas cas[] = {
      {Valeur(), 0, 0, false, true},
      {Valeur::nul(), 0, 0, false, false},
      {Valeur::texte(" 12 "), 12, 12, true, true},
      {Valeur::texte("9,75"), 9.75, 10, true, true},
      {Valeur::texte("9.75"), 9.75, 10, true, true},
      {Valeur::texte("abc"), 0, 0, false, false},
      {Valeur::texte(""), 0, 0, false, false},
      {Valeur::booleen(true), -1, -1, true, true},
      {Valeur::entier(3), 3, 3, true, true},
      {Valeur::simple(2.5f), 2.5, 2, true, true},
      {Valeur::reel(850.0), 850, 850, true, true},
      {Valeur::entierlong(0), 0, 0, false, true},
      // NaN and the infinities are unreadable; a finite value past 32 bits is no integer.
      {Valeur::reel(std::nan("")), 0, 0, false, false},
      {Valeur::simple(-std::numeric_limits<float>::infinity()), 0, 0, false, false},
      {Valeur::reel(1e300), 1e300, 0, true, true},
  };
  for (const Cas& c : cas) {
    // Starts at the opposite of the expected answer, so a reading that never sets ok fails.
    bool ok = !c.nombre;
    EXPECT_DOUBLE_EQ(c.v.versreel(&ok), c.reel) << c.v.verstexte().toStdString();
    EXPECT_EQ(ok, c.nombre) << c.v.verstexte().toStdString();
    EXPECT_EQ(c.v.versentier(), c.entier) << c.v.verstexte().toStdString();
    EXPECT_EQ(c.v.versbooleen(), c.booleen) << c.v.verstexte().toStdString();
  }
  bool entier = true;
  // The same value is readable as a double but not as an integer: each reading sets ok for its own
  // type.
  Valeur::reel(1e300).versentier(&entier);
  EXPECT_FALSE(entier);
  Valeur::reel(std::nan("")).versentier(&entier);
  EXPECT_FALSE(entier);
  EXPECT_TRUE(Valeur::texte("Vrai").versbooleen());
  EXPECT_EQ(Valeur().verstexte(), "");
  EXPECT_EQ(Valeur::entier(-4).verstexte(), "-4");
  // A point here, not the decimal comma of the displayed numbers.
  EXPECT_EQ(Valeur::simple(9.75f).verstexte(), "9.75");
}
