// A picture file is read by what it holds, whatever its name says.
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "core/images.h"
#include "support/dossiertemp.h"
#include "support/erreur.h"

TEST(Images, LesPremiersOctetsNommentLeLecteur) {
  struct Cas {
    QByteArray debut;
    const char* format;
  };
  const Cas cas[] = {
      {QByteArray("\x89PNG\r\n\x1a\n", 8), "png"},
      {QByteArray("\xff\xd8\xff\xe0\x00\x10JF", 8), "jpeg"},
      {"GIF87a\x01\x00", "gif"},
      {"GIF89a\x01\x00", "gif"},
      {"BM6\x00\x00\x00\x00\x00", "bmp"},
      {QByteArray("\x00\x00\x01\x00\x01\x00\x10\x10", 8), "ico"},
      {QByteArray("\x00\x00\x02\x00\x01\x00\x20\x20", 8), "cur"},
      // Nothing they name: Qt guesses.
      {QByteArray("\x89PNG\r\n\x1a", 7), ""},
      {"GIF88a\x01\x00", ""},
      {QByteArray("\x00\x00\x03\x00\x01\x00\x10\x10", 8), ""},
      {QByteArray("\x00\x01\x00\x00\x00\x0c\x00\x80", 8), ""},  // a TrueType font
      {"P6\n4 4\n25", ""},
      {"<svg xml", ""},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(formatsignature(c.debut), QByteArray(c.format)) << c.debut.toHex().constData();
}

TEST(Images, LeContenuDecideQuelQueSoitLeNom) {
  DossierTemp d;
  const auto enregistre = [](const char* format, int cote) {
    QImage im(cote, cote + 1, QImage::Format_RGB32);
    im.fill(QColor(200, 60, 40));
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(im.save(&b, format)) << format;
    return octets;
  };
  struct Cas {
    const char* nom;
    QByteArray octets;
    QSize taille;
  };
  // Qt reads GIF but does not write it: a 1 x 1 picture by hand.
  const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       35);
  const Cas cas[] = {
      {"png.gif", enregistre("PNG", 5), QSize(5, 6)},  {"bmp.jpg", enregistre("BMP", 6), QSize(6, 7)},
      {"jpeg.png", enregistre("JPEG", 7), QSize(7, 8)}, {"gif.bmp", gif, QSize(1, 1)},
      {"ico.png", enregistre("ICO", 16), QSize(16, 17)}, {"ppm.png", enregistre("PPM", 3), QSize(3, 4)},
  };
  for (const Cas& c : cas) {
    d.ecrire(c.nom, c.octets);
    EXPECT_EQ(lireimage(d.chemin(c.nom)).size(), c.taille) << c.nom;
  }
  // Named by its first bytes and broken after them: no other reader makes a picture of it.
  d.ecrire("casse.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
  EXPECT_EQ(numeroErreur([&] { lireimage(d.chemin("casse.png")); }), erreurimageincorrecte);
}
