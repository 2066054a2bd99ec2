// The grid's own file format: what a save and a load carry, and files that are not ours.
#include <QFile>
#include <QPainter>
#include <cstring>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/stockcellules.h"
#include "support/dossiertemp.h"
#include "support/impression.h"
#include "support/temps.h"

namespace {

// A grid touching every kind of thing a layout keeps.
void remplir(Grille& g) {
  g.setMaxCols(4);
  g.setMaxRows(6);
  g.setColHeaderRows(2);
  g.setColWidth(2, 2345);
  g.setColWidth(0, 700);
  g.setRowHeight(3, 555);
  g.SetText(1, 1, QStringLiteral("Éléonore « 1 »"));
  g.SetText(2, -1000 + 1, QStringLiteral("Buts"));
  g.setCol(3);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  g.setTypeNumberDecPlaces(1);
  g.SetText(3, 2, 12.5);
  g.setCol(2);
  g.setRow(2);
  g.setBackColor(couleurs::rgb(10, 20, 30));
  g.setForeColor(couleurs::systeme(8));
  g.setFontName(QStringLiteral("Times New Roman"));
  g.setFontSize(14);
  g.setFontBold(true);
  g.setFontItalic(true);
  g.setCellNote(QStringLiteral("une note"));
  g.setCol(4);
  g.setRow(5);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxList(QStringLiteral("Oui\tNon\t"));
  g.setCol(0);
  g.setRow(4);
  g.setCellTag(QStringLiteral("X"));
  g.setRow(6);
  g.setRowHidden(true);
  g.setRowPageBreak(true);
  g.AddCellSpan(1, 3, 2, 2);
  g.setColUserData(1, QStringLiteral("1200"));
  g.setColUserData(2, QStringLiteral("345"));
  g.setGridColor(couleurs::rgb(1, 2, 3));
  g.setRowsFrozen(1);
  g.SetOddEvenRowColor(couleurs::rgb(200, 200, 200), couleurs::noir, couleurs::blanc, couleurs::noir);
  QPixmap p(6, 4);
  p.fill(Qt::red);
  g.setCol(1);
  g.setRow(6);
  g.setCellType(typecellule::image);
  g.setTypePictPicture(p);
}

TEST(FichierGrille, UnEnregistrementRelitToutCeQueLaGrilleTient) {
  Grille a;
  remplir(a);
  DossierTemp d;
  ASSERT_TRUE(fichiergrille::enregistrer(a, d.chemin("Class.V07")));
  Grille b;
  ASSERT_EQ(fichiergrille::charger(b, d.chemin("Class.V07")), fichiergrille::Lecture::lue);

  EXPECT_EQ(b.MaxRows(), 6);
  EXPECT_EQ(b.MaxCols(), 4);
  EXPECT_EQ(b.ColHeaderRows(), 2);
  EXPECT_EQ(b.ColWidth(2), 2345);
  EXPECT_EQ(b.ColWidth(0), 700);
  EXPECT_EQ(b.RowHeight(3), 555);
  EXPECT_EQ(b.GetText(1, 1), QStringLiteral("Éléonore « 1 »"));
  EXPECT_EQ(b.GetText(2, -1000 + 1), QStringLiteral("Buts"));
  b.setCol(3);
  b.setRow(2);
  EXPECT_EQ(b.CellType(), typecellule::nombre);
  EXPECT_EQ(b.Value(), QStringLiteral("12.5"));
  b.setRow(4);  // a row written later takes the column's type
  EXPECT_EQ(b.CellType(), typecellule::nombre);
  b.setCol(2);
  b.setRow(2);
  EXPECT_EQ(b.BackColor(), couleurs::rgb(10, 20, 30));
  EXPECT_EQ(b.ForeColor(), couleurs::systeme(8));
  EXPECT_EQ(b.FontName(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(b.FontSize(), 14);
  EXPECT_TRUE(b.FontBold());
  EXPECT_TRUE(b.FontItalic());
  EXPECT_EQ(b.CellNote(), QStringLiteral("une note"));
  b.setCol(4);
  b.setRow(5);
  EXPECT_EQ(b.CellType(), typecellule::liste);
  EXPECT_EQ(b.TypeComboBoxCount(), 2);
  b.setCol(0);
  b.setRow(4);
  EXPECT_EQ(b.CellTag(), QStringLiteral("X"));
  b.setRow(6);
  EXPECT_TRUE(b.RowHidden());
  EXPECT_TRUE(b.RowPageBreak());
  int ac = 0, ar = 0, nc = 0, nr = 0;
  ASSERT_TRUE(b.GetCellSpan(2, 4, ac, ar, nc, nr));
  EXPECT_EQ(std::tuple(ac, ar, nc, nr), std::tuple(1, 3, 2, 2));
  EXPECT_EQ(b.ColUserData(1), QStringLiteral("1200"));
  EXPECT_EQ(b.ColUserData(2), QStringLiteral("345"));
  EXPECT_EQ(b.GridColor(), couleurs::rgb(1, 2, 3));
  EXPECT_EQ(b.RowsFrozen(), 1);
  EXPECT_EQ(b.OddEvenRowColor()[0], couleurs::rgb(200, 200, 200));
  b.setCol(1);
  b.setRow(6);
  EXPECT_EQ(b.TypePictPicture().size(), QSize(6, 4));
  EXPECT_EQ(b.TypePictPicture().toImage().pixelColor(2, 2), QColor(Qt::red));
  // Nothing the store holds is lost: the copy writes the same bytes.
  EXPECT_EQ(fichiergrille::ecrire(b.stock()), fichiergrille::ecrire(a.stock()));
}

TEST(FichierGrille, EnTeteEtVersionCommeDocumentes) {
  Grille g;
  const QByteArray b = fichiergrille::ecrire(g.stock());
  EXPECT_EQ(b.left(18), QByteArray("BRALO-II grille\n\x02\x00", 18));
}

// Files of version 1 end each format before the number bounds: read with none.
TEST(FichierGrille, UnFichierDeLaVersion1SeLitSansBornes) {
  Grille g;
  g.setMaxRows(2);
  g.setCol(1);
  g.setRow(1);
  g.setCellType(typecellule::nombre);
  g.SetText(1, 1, QStringLiteral("12"));
  const QByteArray v2 = fichiergrille::ecrire(g.stock());
  // No bounds: the two extremes of double, little-endian, end each format.
  const QByteArray sansbornes = hex("FF FF FF FF FF FF EF FF  FF FF FF FF FF FF EF 7F");
  QByteArray v1 = v2;
  v1.replace(sansbornes, QByteArray());
  // The format count follows the magic, the version and the four extents; formats 0 and 1 are not written.
  const quint32 formats = quint32(uint8_t(v2[34])) | quint32(uint8_t(v2[35])) << 8;
  ASSERT_GE(formats, 3u);  // one written at least
  ASSERT_EQ(v1.size(), v2.size() - qsizetype(formats - 2) * 16);
  v1[16] = 1;
  StockCellules s;
  ASSERT_EQ(fichiergrille::lire(v1, s), fichiergrille::Lecture::lue);
  EXPECT_EQ(fichiergrille::ecrire(s), v2);
}

TEST(FichierGrille, UnFichierQuiNestPasLeNotreNeChangeRien) {
  Grille g;
  g.setMaxRows(3);
  g.SetText(1, 1, QStringLiteral("garde"));
  const QByteArray avant = fichiergrille::ecrire(g.stock());
  QByteArray bon = avant;
  QByteArray recent = avant;
  recent[16] = 9;
  QByteArray version0 = avant, versionabimee = avant;
  version0[16] = 0;
  versionabimee[16] = char(0xFF);
  versionabimee[17] = char(0xFF);
  QByteArray deborde = avant;
  deborde[18 + 8] = char(0xFF);  // data rows claimed far beyond what may be
  deborde[18 + 9] = char(0xFF);
  deborde[18 + 10] = char(0xFF);
  const struct {
    QByteArray octets;
    fichiergrille::Lecture attendu;
  } cas[] = {
      {QByteArray("\xD0\xCF\x11\xE0 grille d'un autre programme", 30), fichiergrille::Lecture::etranger},
      {QByteArray(), fichiergrille::Lecture::etranger},
      {bon.left(bon.size() - 5), fichiergrille::Lecture::endommage},
      {bon + "reste", fichiergrille::Lecture::endommage},
      {deborde, fichiergrille::Lecture::endommage},
      {recent, fichiergrille::Lecture::recent},
      // Damaged version bytes are damage, not a newer format.
      {version0, fichiergrille::Lecture::endommage},
      {versionabimee, fichiergrille::Lecture::endommage},
  };
  for (const auto& c : cas) {
    StockCellules s = g.stock();
    EXPECT_EQ(fichiergrille::lire(c.octets, s), c.attendu);
    EXPECT_EQ(fichiergrille::ecrire(s), avant);
  }
  DossierTemp d;
  EXPECT_EQ(fichiergrille::charger(g, d.chemin("absent.V07")), fichiergrille::Lecture::absent);
  // A FIFO or a link to a device under a layout's name: refused at once, never read.
  ASSERT_EQ(::mkfifo(QFile::encodeName(d.chemin("Journees.V07")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", d.chemin("Class.V07")));
  EXPECT_EQ(fichiergrille::charger(g, d.chemin("Journees.V07")), fichiergrille::Lecture::endommage);
  EXPECT_EQ(fichiergrille::charger(g, d.chemin("Class.V07")), fichiergrille::Lecture::endommage);
}

// Hostile files are refused at once, before they cost memory: many rows of one
// cell under the widest column count, and counts that the bytes cannot hold.
TEST(FichierGrille, UnFichierHostileEstRefuseSansCouter) {
  Grille large;
  large.setMaxCols(2);
  large.setMaxRows(12000);
  for (int r = 1; r <= 12000; ++r) large.SetText(1, r, QStringLiteral("x"));
  QByteArray hostile = fichiergrille::ecrire(large.stock());
  ASSERT_GT(hostile.size(), 200 * 1024);
  const qint32 colonnes = 16383;  // data columns claimed: header, extent rows 18..33
  std::memcpy(hostile.data() + 18 + 12, &colonnes, 4);
  // A million rows of three columns claimed in a few hundred bytes.
  QByteArray peu = fichiergrille::ecrire(Grille().stock());
  const qint32 lignes = 1000000, trois = 3;
  std::memcpy(peu.data() + 18 + 8, &lignes, 4);
  std::memcpy(peu.data() + 18 + 12, &trois, 4);
  rusage avant{};
  getrusage(RUSAGE_SELF, &avant);
  const ChronoCpu t;
  for (const QByteArray& b : {hostile, peu}) {
    StockCellules s;
    EXPECT_EQ(fichiergrille::lire(b, s), fichiergrille::Lecture::endommage);
  }
  EXPECT_LT(t.ms(), 1000);
  rusage apres{};
  getrusage(RUSAGE_SELF, &apres);
  EXPECT_LT(apres.ru_maxrss - avant.ru_maxrss, 100 * 1024) << "kilobytes";
}

TEST(FichierGrille, DesTaillesQuAucuneGrilleNeTientSontUnFichierEndommage) {
  // Found by the fuzzing of the club sheet: a header height of -9.9e304 twips overflowed on its way to pixels.
  struct Cas {
    const char* quoi;
    std::function<void(StockCellules&)> abimer;
    fichiergrille::Lecture attendu;
  };
  const Cas cas[] = {
      {"hauteur d'en-tête immense et négative", [](StockCellules& s) { s.feuille().hauteurentete = -9.87502e304; },
       fichiergrille::Lecture::endommage},
      {"largeur de colonne par défaut infinie",
       [](StockCellules& s) { s.feuille().largeurcolonne = std::numeric_limits<double>::infinity(); },
       fichiergrille::Lecture::endommage},
      {"hauteur de ligne qui n'est pas un nombre",
       [](StockCellules& s) { s.ligne(1).hauteur = std::numeric_limits<double>::quiet_NaN(); },
       fichiergrille::Lecture::endommage},
      {"colonne de dix millions de twips", [](StockCellules& s) { s.colonne(1).largeur = 1.0e7; },
       fichiergrille::Lecture::endommage},
      {"ligne à la hauteur par défaut (-1)", [](StockCellules& s) { s.ligne(1).hauteur = -1; }, fichiergrille::Lecture::lue},
      {"colonne d'un million de twips", [](StockCellules& s) { s.colonne(1).largeur = 1.0e6; }, fichiergrille::Lecture::lue},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Grille g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    StockCellules s = g.stock();
    c.abimer(s);
    StockCellules lu;
    EXPECT_EQ(fichiergrille::lire(fichiergrille::ecrire(s), lu), c.attendu);
  }
}

TEST(FichierGrille, UnEnregistrementImpossibleLeDit) {
  DossierTemp d;
  Grille g;
  QString raison;
  EXPECT_FALSE(fichiergrille::enregistrer(g, d.chemin("manque/Abs01.EBR"), &raison));
  EXPECT_FALSE(raison.isEmpty());
}

}  // namespace

TEST(FichierGrille, UneGrilleAfficheeRechargeeSeDessineAvecSesPolices) {
  DossierTemp d;
  Grille g;
  g.setMaxCols(2);
  g.setMaxRows(2);
  g.resize(300, 120);
  for (int c = 1; c <= 2; ++c) {
    g.setCol(c);
    g.setRow(-1);
    g.setFontSize(14);
    g.setFontBold(true);
    g.SetText(c, 1, "Metz 3");
  }
  const QString chemin = d.chemin("G.V07");
  ASSERT_TRUE(fichiergrille::enregistrer(g, chemin));
  g.show();
  const QImage avant = g.grab().toImage();
  // Loaded again while shown and drawn: the fonts drawn are the file's, not defaults.
  ASSERT_EQ(fichiergrille::charger(g, chemin), fichiergrille::Lecture::lue);
  EXPECT_EQ(g.grab().toImage(), avant);
}
