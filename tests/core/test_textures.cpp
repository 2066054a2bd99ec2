// Zone backgrounds: the table file, the entry forms, and what a zone shows.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "appli.h"
#include "core/entreetexture.h"
#include "core/enregistrements.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/textures.h"
#include "support/repondeur.h"

namespace {

// Expectations on table() and zone() read the bytes on disk, so they show that a change reached
// the file and not only the record in memory.
class Textures : public Appli {
 protected:
  QByteArray table() const { return d.lire("bralo/textures/textures.BRL"); }
  // Entries are 12 bytes wide and zones count from 0: zone 16 starts at byte 192.
  QByteArray zone(int z) const { return table().mid(12 * z, 12); }
  void entree(int z, const QString& e) { inscrireentreetexture(z, e); }
  // grab() draws the widget into a pixmap, so it need not be shown on a screen.
  static QColor pixel(QWidget& w, int x, int y) { return w.grab().toImage().pixelColor(x, y); }
};

QByteArray champ12(const char* t) { return QByteArray(t).leftJustified(12, ' '); }

}  // namespace

TEST_F(Textures, PremierDemarrageCreeLaTableParDefaut) {
  const QByteArray b = table();
  // 251 zones of 12 bytes make 3012, then 11 colours of 4 bytes make 44: 3056 in all.
  ASSERT_EQ(b.size(), 3056);
  EXPECT_EQ(b.mid(0, 12), champ12("55.JPG"));
  EXPECT_EQ(b.mid(60, 12), champ12("1~25500001"));
  EXPECT_EQ(b.mid(192, 12), champ12("0~25525400"));  // the wait window's zone 16
  EXPECT_EQ(b.mid(828, 24), QByteArray(24, ' '));     // zones 69 and 70 are empty
  QByteArray rangee;
  for (const char* z : {"43.JPG", "58.JPG", "61.JPG", "45.JPG", "61.JPG", "65.JPG", "24.JPG", "62.JPG", "57.JPG", "32768"})
    rangee += champ12(z);
  EXPECT_EQ(b.mid(1560, 120), rangee);  // zones 130 to 139
  EXPECT_EQ(b.mid(1680, 12), champ12("16777166"));
  EXPECT_EQ(b.mid(2424, 12), champ12("61.JPG"));      // zone 202, the last one set
  EXPECT_EQ(b.mid(2436, 48 * 12), QByteArray(48 * 12, ' '));
  // The colours are 32-bit integers, low byte first: 49 02 00 00 is 585.
  EXPECT_EQ(b.mid(3012), hex("FF FF CC 00 00 00 00 00 00 00 00 00 49 02 00 00 D5 1B 00 00"
                             "01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(G().enrtextures->zones[16].trimmed(), "0~25525400");
  EXPECT_TRUE(fichier(numero::textures).estOuvert());
}

TEST_F(Textures, LesDefautsGardentLesCouleursReservees) {
  // The values are set in memory and then written as record 1, so that memory and file agree
  // before the defaults are put back.
  G().enrtextures.memoireseule().couleurs[8] = 11;
  G().enrtextures.memoireseule().couleurs[10] = -3;
  G().enrtextures.memoireseule().couleurs[2] = 99;
  G().enrtextures.memoireseule().zones[250] = "ZZ";
  ecrireenr(numero::textures, 1, G().enrtextures.lu());
  texturesdefaut();
  const QByteArray b = table();
  // Colours 8 and 10 survive the return to defaults (11 is 0B, -3 is FD FF FF FF), while colour 2
  // drops from 99 to 0 and zone 250 is blank again.
  EXPECT_EQ(b.mid(3012 + 8 * 4), hex("0B 00 00 00 00 00 00 00 FD FF FF FF"));
  EXPECT_EQ(b.mid(3012 + 2 * 4, 4), hex("00 00 00 00"));
  EXPECT_EQ(zone(250), QByteArray(12, ' '));
}

TEST_F(Textures, UneTableDisparueEstRecreeAuDemarrageSuivant) {
  // A value other than the default, so that finding 43.JPG afterwards proves the table was made
  // anew.
  entree(3, "32768");
  // Closed before the removal: on Unix an open handle would still reach the deleted file, and
  // Windows would normally refuse to delete it.
  fichier(numero::textures).fermer();
  QFile::remove(G().dossiertextures + "textures.BRL");
  ouvrirtextures();
  EXPECT_EQ(zone(3), champ12("43.JPG"));
}

TEST(EntreeTexture, FormesDansLOrdre) {
  struct Cas { const char* entree; EntreeTexture::Forme forme; int mode, a, b, direction, sens; int64_t couleur; };
  // A gradient reads as mode, tilde, three digits for a, three for b, then one each for direction
  // and sens: 2~25310701 gives 2, 253, 107, 0, 1. Missing last digits count as 0, and a text of no
  // known form becomes colour 0.
  const Cas cas[] = {
      {"  ", EntreeTexture::Vide, 0, 0, 0, 0, 0, 0},
      {"33.JPG", EntreeTexture::Image, 0, 0, 0, 0, 0, 0},
      {"07.jpg", EntreeTexture::Image, 0, 0, 0, 0, 0, 0},
      {"1~25500001", EntreeTexture::Degrade, 1, 255, 0, 0, 1, 0},
      {"2~25310701", EntreeTexture::Degrade, 2, 253, 107, 0, 1, 0},
      {"4~000000", EntreeTexture::Degrade, 4, 0, 0, 0, 0, 0},
      {"32768", EntreeTexture::Couleur, 0, 0, 0, 0, 0, 32768},
      {" 16777166 ", EntreeTexture::Couleur, 0, 0, 0, 0, 0, 16777166},
      {"abc", EntreeTexture::Couleur, 0, 0, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    const EntreeTexture e = analyserentree(c.entree);
    SCOPED_TRACE(c.entree);
    EXPECT_EQ(e.forme, c.forme);
    if (c.forme == EntreeTexture::Degrade) {
      EXPECT_EQ(e.mode, c.mode);
      EXPECT_EQ(e.a, c.a);
      EXPECT_EQ(e.b, c.b);
      EXPECT_EQ(e.direction, c.direction);
      EXPECT_EQ(e.sens, c.sens);
    }
    if (c.forme == EntreeTexture::Couleur) {
      EXPECT_EQ(e.couleur, c.couleur);
    }
  }
  // Written codes have all eight digits after the tilde, padded with zeros, even though the reader
  // accepts fewer.
  EXPECT_EQ(codedegrade(4, 0, 0, 0, 0), "4~00000000");
  EXPECT_EQ(codedegrade(2, 255, 7, 1, 0), "2~25500710");
}

TEST_F(Textures, CouleurUnie) {
  QWidget w;
  w.resize(40, 30);
  entree(139, "32768");
  entree(140, "16777166");
  appliquertexture(&w, 139);
  // The low byte is red: 32768 is hex 008000, so green 128, and 16777166 is hex FFFFCE, so red 206
  // with green and blue at 255.
  EXPECT_EQ(pixel(w, 20, 15), QColor(0, 128, 0));
  QLabel etiquette("x");
  etiquette.resize(40, 30);
  appliquertexture(&etiquette, 140);
  EXPECT_EQ(pixel(etiquette, 1, 1), QColor(206, 255, 255)) << "a label takes a colour";
}

TEST_F(Textures, DegradeDuRougeEnBasAuJauneEnHaut) {
  QWidget w;
  w.resize(60, 256);
  // Gradients are painted on the active window, so it has to be set before the call.
  G().feuilleactive = &w;
  // The height of 256 gives one row per step. With sens 1 the steps run upwards: row 128 shows
  // step 255 - 128 = 127, which is the green value expected.
  entree(5, "1~25500001");
  appliquertexture(&w, 5);
  EXPECT_EQ(pixel(w, 30, 255), QColor(255, 0, 0));
  EXPECT_EQ(pixel(w, 30, 0), QColor(255, 255, 0));
  EXPECT_EQ(pixel(w, 30, 128), QColor(255, 127, 0));
  // The wait window's default: yellow at the top, almost white at the bottom.
  entree(16, "0~25525400");
  appliquertexture(&w, 16);
  EXPECT_EQ(pixel(w, 30, 0), QColor(255, 254, 0));
  EXPECT_EQ(pixel(w, 30, 255), QColor(255, 254, 255));
  // Vertical bands, step 0 at the right; they follow a resize.
  entree(9, "2~00000011");
  appliquertexture(&w, 9);
  // Resized after the gradient was applied: at 512 wide each step covers two columns, and the band
  // layout must be worked out again.
  w.resize(512, 20);
  EXPECT_EQ(pixel(w, 511, 10), QColor(0, 0, 0));
  EXPECT_EQ(pixel(w, 0, 10), QColor(255, 0, 0));
}

// Every pixel, for both directions and senses, on sizes the 256 bands do not
// divide; the same gradient applied again (a window's activation) is not made again.
TEST_F(Textures, DegradeAuPixelPresEtPasRefait) {
  struct Cas {
    const char* entree;
    bool horizontal, inverse;
  };
  for (const Cas& c : {Cas{"0~12034501", false, true}, Cas{"3~20000000", false, false},
                       Cas{"2~00700011", true, true}, Cas{"5~09900010", true, false}}) {
    QWidget w;
    w.resize(37, 301);
    G().feuilleactive = &w;
    entree(7, c.entree);
    appliquertexture(&w, 7);
    QImage attendue(w.size(), QImage::Format_RGB32);
    {
      const Globales& g = G();
      QPainter p(&attendue);
      const int longueur = c.horizontal ? w.width() : w.height();
      for (int px = 0; px < longueur; ++px) {
        // Worked out in whole numbers: over 37 columns the last one gives 36 * 256 / 37 = 249, so
        // some steps are skipped; over 301 rows some steps fill two rows. The colours come from
        // the tables the call above has just filled.
        const int u = px * 256 / longueur, i = c.inverse ? 255 - u : u;
        const QColor k(g.degraderouge[size_t(i)], g.degradevert[size_t(i)], g.degradebleu[size_t(i)]);
        p.fillRect(c.horizontal ? QRect(px, 0, 1, w.height()) : QRect(0, px, w.width(), 1), k);
      }
    }
    EXPECT_EQ(w.grab().toImage().convertToFormat(QImage::Format_RGB32), attendue) << c.entree;
    // A pixmap made again gets another cache key, so an unchanged key shows that the second call
    // kept the first picture.
    const qint64 faite = w.palette().brush(QPalette::Window).texture().cacheKey();
    appliquertexture(&w, 7);
    EXPECT_EQ(w.palette().brush(QPalette::Window).texture().cacheKey(), faite) << c.entree;
    w.resize(40, 301);
    w.grab();  // a hidden widget gets its resize when drawn
    EXPECT_NE(w.palette().brush(QPalette::Window).texture().cacheKey(), faite) << c.entree;
    EXPECT_EQ(w.palette().brush(QPalette::Window).texture().width(), 40) << c.entree;
  }
}

TEST_F(Textures, UneFenetreSePeintSurLaFeuilleActive) {
  QWidget active, autre;
  active.resize(20, 256);
  autre.resize(20, 256);
  G().feuilleactive = &active;
  entree(5, "1~25500001");
  // The widget passed is autre, yet the gradient lands on the active window.
  appliquertexture(&autre, 5);
  EXPECT_TRUE(fond::degrade(&active));
  EXPECT_FALSE(fond::degrade(&autre));
}

TEST_F(Textures, ValeursHorsLimitesPeignentAvecLesTablesPrecedentes) {
  QWidget w;
  w.resize(10, 256);
  G().feuilleactive = &w;
  // Fills the tables with red 10, green 20 and a rising blue. The entry below is refused at its
  // red of 300, so the zone is painted from these values, without an exception reaching the
  // caller.
  degradecouleurs(0, 10, 20);
  entree(5, "0~30000000");  // 300 cannot be a colour component
  appliquertexture(&w, 5);
  EXPECT_EQ(G().degraderouge[0], 10);
  EXPECT_EQ(pixel(w, 5, 0), QColor(10, 20, 0));
  // The tables are filled up to the first bad value.
  degradecouleurs(1, 0, 0);
  // At step 0 red receives 5, then green refuses 400 and the filling stops: green keeps the 0 and
  // 1 that mode 1 left in its first two steps.
  EXPECT_THROW(degradecouleurs(0, 5, 400), ErreurExecution);
  EXPECT_EQ(G().degraderouge[0], 5);
  EXPECT_EQ(G().degradevert[0], 0);
  EXPECT_EQ(G().degradevert[1], 1) << "from the earlier mode 1 fill";
}

TEST_F(Textures, ImagesTuileesEtCasParticuliers) {
  tuile("33.JPG");
  QWidget w;
  w.resize(300, 200);
  // The picture was made as 33.JPG, so on a file system that tells cases apart the lookup must not
  // depend on the case of the entry.
  entree(17, "33.jpg");  // lower case is still a picture
  appliquertexture(&w, 17);
  const QPixmap t = fond::image(&w);
  // Asserted because a null pixmap has size 0, and the tiling check below would then compare a
  // pixel with itself.
  ASSERT_FALSE(t.isNull());
  const QImage g = w.grab().toImage();
  EXPECT_EQ(g.pixelColor(5, 5), g.pixelColor(5 + t.width(), 5 + t.height())) << "tiled";

  QLabel etiquette("x");
  // A label takes a plain colour but neither a picture nor a gradient: its own colour has to come
  // through both calls unchanged.
  const QColor avant = fond::couleur(&etiquette);
  appliquertexture(&etiquette, 17);
  entree(5, "1~25500001");
  appliquertexture(&etiquette, 5);
  EXPECT_TRUE(fond::image(&etiquette).isNull());
  EXPECT_FALSE(fond::degrade(&etiquette));
  EXPECT_EQ(fond::couleur(&etiquette), avant);

  QListWidget liste;
  // The list is made the active window, where a gradient would go, so that only its being a list
  // can spare it.
  G().feuilleactive = &liste;
  appliquertexture(&liste, 5);
  EXPECT_FALSE(fond::degrade(&liste)) << "a list is never painted";

  QWidget vide;
  entree(60, "   ");
  appliquertexture(&vide, 60);
  EXPECT_FALSE(vide.autoFillBackground()) << "an empty entry leaves the zone as designed";
  entree(61, "99.JPG");  // missing picture
  appliquertexture(&vide, 61);
  EXPECT_TRUE(fond::image(&vide).isNull());
}

TEST_F(Textures, FondsDesactives) {
  G().enrreglages.memoireseule().textures() = 0;
  QWidget w;
  entree(139, "32768");
  appliquertexture(&w, 139);
  EXPECT_FALSE(w.autoFillBackground());
  RepondeurScripte r;
  r.message("La fonction d'affichage des fonds d'écran est désactivée.\r\n(Ecran des résultats puis Menu options/paramètres)");
  changertexture(139, 2, &w);
  ASSERT_EQ(r.vues.size(), 1u) << "the textures window does not open";
  EXPECT_EQ(r.vues[0].titre, "Fonds d'écran");
  EXPECT_EQ(r.vues[0].style, ui::style::OK | ui::style::Critique);
  // The zone number is still 0: with backgrounds switched off, the call ends at the message
  // without handing a zone over.
  EXPECT_EQ(G().numzone, 0);
}

TEST_F(Textures, ChangerTextureConfieLaZoneALaFenetre) {
  QWidget w;
  RepondeurScripte r;
  ui::Boite::Genre modale = ui::Boite::Modale;
  // The zone, its kind and its widget reach the window through G(), so they are checked inside the
  // scripted answer: they must be set by the time the window asks for it.
  r.attendre({modale, "texture", {}, [&](const ui::Boite& b, QDialog*) {
                EXPECT_EQ(b.titre, "Textures et couleurs");
                EXPECT_EQ(G().numzone, 42);
                EXPECT_EQ(G().typezone, 2);
                EXPECT_EQ(G().controleactif, &w);
              }});
  changertexture(42, 2, &w);
}

// A picture the zone lays itself draws what Qt's own tiling of the brush would:
// from each zone's corner, on the window and on a framed child, for a whole
// paint and for a paint of two separate rectangles. One with transparency is
// left to Qt.
TEST_F(Textures, ImagePaveeCommeQtLaTuilerait) {
  // Each pixel has its own colour, and 7 by 5 divides neither the window nor the frame, so a shift
  // of one pixel shows.
  QImage motif(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < motif.height(); ++y)
    for (int x = 0; x < motif.width(); ++x) motif.setPixel(x, y, qRgb(30 * x, 40 * y, 255 - 9 * x * y));
  const QPixmap tuile = QPixmap::fromImage(motif);
  const auto tuilee = [&](QSize taille) {
    QImage im(taille, QImage::Format_RGB32);
    QPainter p(&im);
    p.fillRect(im.rect(), QBrush(tuile));
    return im;
  };

  QWidget w;
  w.resize(61, 43);
  QFrame cadre(&w);
  // 10 and 9 are not multiples of 7 and 5: a frame tiled from the window's corner instead of its
  // own would differ.
  cadre.setGeometry(10, 9, 23, 17);
  fond::image(&w, tuile);
  fond::image(&cadre, tuile);
  // With this attribute Qt does not erase the background first, so the zone has to cover every
  // pixel it is asked to paint.
  EXPECT_TRUE(w.testAttribute(Qt::WA_OpaquePaintEvent));
  QImage attendue = tuilee(w.size());
  {
    QPainter p(&attendue);
    p.drawImage(cadre.pos(), tuilee(cadre.size()));
  }
  EXPECT_EQ(w.grab().toImage().convertToFormat(QImage::Format_RGB32), attendue);

  QImage partielle(w.size(), QImage::Format_RGB32);
  partielle.fill(Qt::black);
  // The two rectangles do not touch: painting their bounding box instead of the region would
  // colour pixels that must stay black.
  const QRegion morceaux = QRegion(40, 2, 15, 11) + QRegion(3, 30, 50, 9);
  w.render(&partielle, morceaux.boundingRect().topLeft(), morceaux);  // the region's corner drawn at its place
  for (int y = 0; y < w.height(); ++y)
    for (int x = 0; x < w.width(); ++x)
      ASSERT_EQ(partielle.pixel(x, y), morceaux.contains(QPoint(x, y)) ? attendue.pixel(x, y) : qRgb(0, 0, 0))
          << x << "," << y;

  QImage translucide(6, 6, QImage::Format_ARGB32);
  // Half transparent, so what lies beneath shows through and the zone can no longer claim to be
  // opaque.
  translucide.fill(qRgba(255, 0, 0, 128));
  fond::image(&w, QPixmap::fromImage(translucide));
  EXPECT_FALSE(w.testAttribute(Qt::WA_OpaquePaintEvent));
  fond::image(&w, QPixmap());
  EXPECT_FALSE(w.testAttribute(Qt::WA_OpaquePaintEvent)) << "without a picture the zone paints as Qt does";
}
