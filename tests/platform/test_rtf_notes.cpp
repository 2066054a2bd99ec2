// The rich-text layer as the notes use it: offsets, indents, bullets and
// protection written and read back, attributes with their mixed state, the
// selection as RTF, find and span, and hostile documents read safely.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include "platform/texteriche/rtf.h"
#include "support/temps.h"

namespace {

// Drives the rich-text functions on ranges of character positions, selected here with the anchor
// at debut and the cursor at fin. Formatting is set on a selection, written, read into another
// document and queried there with attributs; searching and partial copies work on the same
// positions. The last test feeds damaged or excessive input to liredocument, bounds the time and
// the picture sizes, and writes the result out again. A paragraph break counts as one position.
QTextCursor selectionnotes(QTextDocument& d, int debut, int fin) {
  QTextCursor c(&d);
  c.setPosition(debut);
  c.setPosition(fin, QTextCursor::KeepAnchor);
  return c;
}

}  // namespace

TEST(RtfNotes, DecalagesRetraitsPucesEtProtectionAllerRetour) {
  QTextDocument d;
  QTextCursor c(&d);
  c.insertText("Haut bas normal");
  c.insertBlock();
  c.insertText("Puce une");
  c.insertBlock();
  c.insertText("Puce deux");
  QTextCursor s = selectionnotes(d, 0, 4);
  texteriche::poserdecalage(s, 20);
  s = selectionnotes(d, 5, 8);
  texteriche::poserdecalage(s, -50);
  texteriche::poserprotection(s, true);
  // Indents belong to the paragraph, so selecting one character is enough to set them for all of
  // it.
  s = selectionnotes(d, 0, 1);
  texteriche::poserretraits(s, 300, 200);
  // The first paragraph has 15 characters and its break is at 15, so the second begins at 16.
  // characterCount includes the final paragraph mark, hence the minus one.
  s = selectionnotes(d, 16, d.characterCount() - 1);
  texteriche::poserpuce(s, true, 200);

  const QByteArray rtf = texteriche::ecrire(&d);
  EXPECT_TRUE(rtf.contains("\\up2 Haut")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\protect\\dn5 bas")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\li300\\ri200")) << rtf.constData();
  // The \pntext group is a ready-made bullet for readers that do not know \pn.
  EXPECT_TRUE(rtf.contains("{\\pntext\\f0 \\'95\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent200{\\pntxtb\\'95}}"));

  QTextDocument r;
  ASSERT_TRUE(texteriche::lire(rtf, &r));
  // Equal text also shows that the bullet and tab of \pntext were not read in as characters.
  EXPECT_EQ(r.toPlainText(), d.toPlainText());
  const texteriche::Attributs haut = texteriche::attributs(selectionnotes(r, 0, 4));
  EXPECT_EQ(haut.decalage, 20);
  EXPECT_EQ(haut.retraitgauche, 300);
  EXPECT_EQ(haut.retraitdroit, 200);
  EXPECT_EQ(haut.puce, false);
  const texteriche::Attributs bas = texteriche::attributs(selectionnotes(r, 5, 8));
  EXPECT_EQ(bas.decalage, -50);
  EXPECT_EQ(bas.protege, true);
  // Position 30 falls inside "Puce deux", so both bulleted paragraphs are touched.
  EXPECT_EQ(texteriche::attributs(selectionnotes(r, 16, 30)).puce, true);
  // Mixed over the selection: no value.
  const texteriche::Attributs tout = texteriche::attributs(selectionnotes(r, 0, 30));
  // From 0 to 30 the offset is 20, 0 or -50, and bullets and protection cover just a part. The
  // checks want an empty field, which differs from the held false compared with EXPECT_EQ above.
  EXPECT_FALSE(tout.decalage);
  EXPECT_FALSE(tout.puce);
  EXPECT_FALSE(tout.protege);

  // Bullets off again.
  s = selectionnotes(r, 16, 30);
  texteriche::poserpuce(s, false, 0);
  EXPECT_EQ(texteriche::attributs(s).puce, false);
}

TEST(RtfNotes, SelectionEnRtfRechercheEtEtendue) {
  QTextDocument d;
  QTextCursor c(&d);
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  c.insertText("Tir, tirs, retirer et ");
  c.insertText("TIR", gras);
  c.insertText(". Fin: oui");
  // The first insertion is 22 characters long, so "TIR" lies from 22 to 25.
  const QByteArray rtf = texteriche::ecrireselection(selectionnotes(d, 22, 25));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  QTextDocument cible;
  QTextCursor k(&cible);
  k.insertText("x");
  ASSERT_TRUE(texteriche::insererrtf(k, rtf));
  // The fragment joins the paragraph at the cursor, with no break added.
  EXPECT_EQ(cible.toPlainText(), "xTIR");
  EXPECT_EQ(texteriche::attributs(selectionnotes(cible, 1, 4)).gras, true);
  EXPECT_FALSE(texteriche::insererrtf(k, "texte simple"));

  std::vector<int> trouves;
  // Searching again from one past the last start makes each step advance. Case is ignored and
  // matches inside words count: "retirer" starts at 11 and gives 13.
  for (QTextCursor t = texteriche::trouver(&d, "tir", 0); !t.isNull();
       t = texteriche::trouver(&d, "tir", t.selectionStart() + 1))
    trouves.push_back(t.selectionStart());
  EXPECT_EQ(trouves, (std::vector<int>{0, 5, 13, 22}));

  QTextCursor e = selectionnotes(d, 22, 22);
  // The empty selection at 22 grows up to the full stop at 25, which is left out, and takes in
  // nothing before 22.
  texteriche::etendre(e, ".?!:");
  EXPECT_EQ(e.selectedText(), "TIR");
}

TEST(RtfNotes, DocumentsHostilesLusSansRienOuvrir) {
  const QByteArray debut = "{\\rtf1\\ansi ";
  // A reader calling itself for each brace could exhaust the stack here. The expected text drops
  // the x at the bottom yet keeps "fin", so the closing braces must still be matched.
  QByteArray imbrique = debut + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "fin}";
  QByteArray gigantesque = debut + "{\\pict\\pngblip\\picwgoal2000000000\\pichgoal2000000000 89504e47}fin}";
  // A field shows its result and not its instruction; the object is dropped whole, its result
  // included.
  QByteArray champ = debut +
                     "{\\field{\\*\\fldinst INCLUDEPICTURE \"/etc/passwd\" \\\\d}{\\fldrslt lien}}"
                     "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/hostname\"}{\\fldrslt site}}"
                     "{\\object\\objemb{\\*\\objdata 0102}{\\result objet}} fin}";
  // Groups still open at the end of input are accepted, and the text read so far is kept.
  QByteArray coupe = debut + "{\\b gras {\\i coup";
  QByteArray aleatoire;
  // The fixed seed gives the same bytes on each run, with unsigned arithmetic wrapping at 32 bits.
  // The top byte is taken because the low bits of such a generator repeat quickly.
  quint32 x = 12345;
  for (int k = 0; k < 5000; ++k) {
    x = x * 1103515245u + 12345u;
    aleatoire.append(char(x >> 24));
  }
  const struct {
    const char* quoi;
    QByteArray octets;
    texteriche::Lecture attendu;
    // A null pointer means the text is not compared.
    const char* texte;
  } cas[] = {
      {"imbrication", imbrique, texteriche::Lecture::rtf, "fin"},
      {"image géante", gigantesque, texteriche::Lecture::rtf, nullptr},
      {"champs et objet", champ, texteriche::Lecture::rtf, "liensite fin"},
      {"coupé", coupe, texteriche::Lecture::rtf, "gras coup"},
      {"aléatoire", aleatoire, texteriche::Lecture::illisible, ""},
      {"texte", "Bonjour\r\nà tous", texteriche::Lecture::texte, "Bonjour\nà tous"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    QTextDocument d;
    const ChronoCpu t;
    // Unlike lire, liredocument tells three outcomes apart, and plain text is loaded with \r\n as
    // one line break.
    EXPECT_EQ(texteriche::liredocument(k.octets, &d), k.attendu);
    EXPECT_LT(t.ms(), 1000);
    if (k.texte) { EXPECT_EQ(d.toPlainText().trimmed(), QString::fromUtf8(k.texte)); }
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
          // The document asks for 2000000000 twips, or 100 million points; a picture that is kept
          // must have been cut down.
          EXPECT_LE(it.fragment().charFormat().toImageFormat().width(), 4000);
          EXPECT_LE(it.fragment().charFormat().toImageFormat().height(), 4000);
        }
    (void)texteriche::ecrire(&d);
  }
  // A raise or a lowering beyond RTF's 16-bit parameters is held at the bound
  // (it overflowed when turned into twips).
  QTextDocument d;
  // Lowering by a negative amount raises, and -2147483648 has no positive counterpart in 32 bits,
  // so it must be bounded before its sign is turned. Both extremes end at 32767 half-points, or
  // 327670 twips.
  ASSERT_TRUE(texteriche::lire(debut + "\\up999999999 haut\\up0 bas\\dn-2147483648 x}", &d));
  EXPECT_EQ(d.toPlainText(), "hautbasx");
  EXPECT_EQ(texteriche::attributs(selectionnotes(d, 0, 4)).decalage, 327670);
  EXPECT_EQ(texteriche::attributs(selectionnotes(d, 4, 7)).decalage, 0);
  EXPECT_EQ(texteriche::attributs(selectionnotes(d, 7, 8)).decalage, 327670);
  EXPECT_TRUE(texteriche::ecrire(&d).contains("\\up32767"));
}
