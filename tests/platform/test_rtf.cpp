// Our RTF reader and writer: what we write reads back the same, what another
// word processor writes reads with its text and formats, a metafile survives.
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/texteriche/rtf.h"

namespace {

// Carries documents through RTF in both directions and compares what comes back. The tests fill a
// QTextDocument by hand or with lire, cut it into pieces of like-formatted text with morceauxrtf,
// then check the text, the formats and the images held as document resources. What ecrire produces
// is checked as bytes, and in the first test also by reading it into a second document and writing
// that one again.
struct Morceau {
  QString texte;
  QTextCharFormat format;
};

// A Qt fragment ends where the character format changes or the block ends, so the number and order
// of the pieces follow the formatting. Paragraph breaks give no piece; an image gives one whose
// format is an image format.
std::vector<Morceau> morceauxrtf(const QTextDocument& d) {
  std::vector<Morceau> m;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) m.push_back({it.fragment().text(), it.fragment().charFormat()});
  return m;
}

// A picture of one colour, as a file of that format.
QByteArray imagertf(QSize taille, Qt::GlobalColor couleur, const char* format) {
  QImage im(taille, QImage::Format_RGB32);
  im.fill(couleur);
  QByteArray o;
  // The buffer writes into o itself, so o holds the encoded file once save returns.
  QBuffer b(&o);
  b.open(QIODevice::WriteOnly);
  im.save(&b, format);
  return o;
}

TEST(Rtf, CeQueNousEcrivonsSeRelitPareil) {
  QTextDocument d;
  QTextCursor c(&d);
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  gras.setForeground(QColor(200, 10, 20));
  gras.setFontPointSize(14);
  c.insertText("Le match ", QTextCharFormat());
  c.insertText("était", gras);
  QTextCharFormat autre;
  autre.setFontItalic(true);
  autre.setFontUnderline(true);
  autre.setFontFamilies({"Serif"});
  // Braces and the backslash are RTF's own syntax: they come back as text only if the writer
  // escapes them.
  c.insertText(" {beau} \\ 5 €", autre);
  QTextBlockFormat centre;
  centre.setAlignment(Qt::AlignHCenter);
  c.insertBlock(centre);
  c.insertText("Deuxième\tligne", QTextCharFormat());
  ASSERT_TRUE(texteriche::insererimage(c, imagertf({8, 6}, Qt::red, "PNG")));

  const QByteArray rtf = texteriche::ecrire(&d);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  // Accented letters are written as their Windows-1252 byte in hexadecimal: é is E9.
  EXPECT_TRUE(rtf.contains("\\'e9tait")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\'80")) << "the euro sign is in Windows-1252";
  EXPECT_TRUE(rtf.contains("\\pngblip"));

  QTextDocument l;
  ASSERT_TRUE(texteriche::lire(rtf, &l));
  EXPECT_EQ(l.toPlainText(), d.toPlainText());
  ASSERT_EQ(l.blockCount(), 2);
  EXPECT_TRUE(l.lastBlock().blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(l.firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
  const auto m = morceauxrtf(l);
  // Three runs in the first paragraph, then the text of the second and its image, which is
  // therefore m[4].
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[1].texte, "était");
  EXPECT_EQ(m[1].format.fontWeight(), QFont::Bold);
  EXPECT_EQ(m[1].format.foreground().color(), QColor(200, 10, 20));
  EXPECT_EQ(m[1].format.fontPointSize(), 14);
  EXPECT_TRUE(m[2].format.fontItalic() && m[2].format.fontUnderline());
  EXPECT_EQ(m[2].format.fontFamilies().toStringList(), QStringList{"Serif"});
  // Bold must not spread back to the run before it.
  EXPECT_NE(m[0].format.fontWeight(), QFont::Bold);
  ASSERT_TRUE(m[4].format.isImageFormat());
  // The fragment carries just the image's name; the pixels are looked up in the document's
  // resources under that name.
  const QImage im = l.resource(QTextDocument::ImageResource, QUrl(m[4].format.toImageFormat().name())).value<QImage>();
  EXPECT_EQ(im.size(), QSize(8, 6));
  EXPECT_EQ(im.pixelColor(3, 3), QColor(Qt::red));
  // Written again, the same bytes.
  EXPECT_EQ(texteriche::ecrire(&l), rtf);
}

TEST(Rtf, UnTexteDUnAutreTraitementDeTexte) {
  const QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
      "{\\f1\\froman\\fprq2 Times New Roman;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "{\\info{\\title Notes}{\\author X}}{\\stylesheet{\\s0 Normal;}}\r\n"
      "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang12 Caf\\'e9 \\b gras\\b0  et \\u8364? \\cf1 rouge\\cf0\\par\r\n"
      "\\pard\\qc\\f1\\fs32\\i Centr\\'e9\\i0\\par\r\n"
      "}\r\n";
  QTextDocument d;
  ASSERT_TRUE(texteriche::lire(rtf, &d));
  EXPECT_EQ(d.toPlainText(), QString::fromUtf8("Café gras et € rouge\nCentré"));
  // The last \par closes the second paragraph without leaving an empty third one.
  ASSERT_EQ(d.blockCount(), 2);
  EXPECT_TRUE(d.lastBlock().blockFormat().alignment() & Qt::AlignHCenter);
  const auto m = morceauxrtf(d);
  // Gives the format of the first piece containing the text. When none does, the failure is
  // recorded and an empty format returned, so the checks that follow still run.
  auto trouver = [&](const QString& t) {
    for (const Morceau& x : m)
      if (x.texte.contains(t)) return x.format;
    ADD_FAILURE() << t.toStdString();
    return QTextCharFormat();
  };
  EXPECT_EQ(trouver("gras").fontWeight(), QFont::Bold);
  EXPECT_NE(trouver("Café").fontWeight(), QFont::Bold);
  // \fs counts half-points: \fs22 is 11 points, and \fs32 below is 16.
  EXPECT_EQ(trouver("Café").fontPointSize(), 11);
  EXPECT_EQ(trouver("Café").fontFamilies().toStringList(), QStringList{"Calibri"});
  // The colour table opens with an empty entry, number 0, the default colour; \cf1 is thus the red
  // one.
  EXPECT_EQ(trouver("rouge").foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(trouver("Centré").fontItalic());
  EXPECT_EQ(trouver("Centré").fontPointSize(), 16);
  EXPECT_EQ(trouver("Centré").fontFamilies().toStringList(), QStringList{"Times New Roman"});
  // The generator, info and stylesheet groups hold words that are not part of the body.
  for (const char* absent : {"Riched", "Notes", "Normal"}) EXPECT_FALSE(d.toPlainText().contains(absent)) << absent;
  QTextDocument pas;
  // lire refuses input that is not RTF instead of taking it as plain text.
  EXPECT_FALSE(texteriche::lire("Bonjour", &pas));
}

TEST(Rtf, UnMetafichierRevientOctetPourOctet) {
  // The line breaks and the nested \blipuid group amid the hexadecimal digits are there on
  // purpose: rebuilding the picture from its decoded bytes would lose them, and the comparison
  // below would fail.
  const QByteArray pict = "{\\pict\\wmetafile8\\picw2000\\pich1000\\picwgoal1134\\pichgoal567 \r\n"
                          "010009000003{\\*\\blipuid 0a0b}2200000000000500000009020000000005\r\n}";
  const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Avant " + pict +
                         " apr\\'e8s\\par}";
  QTextDocument d;
  ASSERT_TRUE(texteriche::lire(rtf, &d));
  // The picture takes one character, U+FFFC, between the two spaces around its group.
  EXPECT_EQ(d.toPlainText(), QString::fromUtf8("Avant \uFFFC après"));
  const QByteArray ecrit = texteriche::ecrire(&d);
  EXPECT_TRUE(ecrit.contains(pict)) << ecrit.constData();
  // A DIB picture is drawn.
  const QByteArray bmp = imagertf({2, 2}, Qt::blue, "BMP");
  QTextDocument dib;
  // A BMP file is a 14-byte file header followed by the DIB. RTF holds the DIB alone, so those 14
  // bytes are cut off.
  ASSERT_TRUE(texteriche::lire("{\\rtf1{\\pict\\dibitmap0 " + bmp.mid(14).toHex() + "}}", &dib));
  const auto m = morceauxrtf(dib);
  ASSERT_EQ(m.size(), 1u);
  const QImage lu = dib.resource(QTextDocument::ImageResource, QUrl(m[0].format.toImageFormat().name())).value<QImage>();
  EXPECT_EQ(lu.pixelColor(1, 1), QColor(Qt::blue));
}

}  // namespace
