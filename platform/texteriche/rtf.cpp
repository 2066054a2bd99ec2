/*
 * Converts between RTF bytes and a QTextDocument, and reads or changes the formatting of a
 * selection. Reading is one forward pass: RtfLecteur stacks one state per open group, buffers
 * characters and inserts text, pictures and paragraphs at its cursor. Writing walks the document
 * twice, first to number fonts and colours, then to emit paragraphs. What Qt's formats have no
 * place for, such as an offset in twips or a picture's source bytes, travels in user properties
 * that both directions share. Selections pass through scratch documents, and because a fragment
 * only names its pictures, their data is copied separately.
 */
#include "platform/texteriche/rtf.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextList>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <QUrl>
#include <QVector>
#include <cctype>

#include "socle/ansi.h"

namespace texteriche {
namespace {

// Properties of a picture's format: its stored bytes and their kind, or the
// whole source group of a picture we cannot draw.
constexpr int rtfoctetsimage = QTextFormat::UserProperty + 1;
constexpr int rtfgenreimage = QTextFormat::UserProperty + 2;
constexpr int rtfgroupebrut = QTextFormat::UserProperty + 3;
// Character offset in twips (positive raised), protection, and a bullet paragraph's indent in twips.
constexpr int proprietedecalage = QTextFormat::UserProperty + 4;
constexpr int proprieteprotection = QTextFormat::UserProperty + 5;
constexpr int proprieteretraitpuce = QTextFormat::UserProperty + 6;
constexpr int rtftaillepardefaut = 24;  // half-points
// What outside input may make us build: deeper groups are skipped, longer
// texts and pictures cut, picture sizes held within the bound.
constexpr int rtfprofondeurmax = 200;
constexpr qsizetype rtftextemax = 8 * 1024 * 1024;
constexpr qsizetype rtfimagemax = 32 * 1024 * 1024;  // hexadecimal digits
constexpr int rtfcotemax = 4000;                     // pixels
constexpr int rtfdecalagemax = 32767;                // half-points

// The state of one RTF group: opening a group copies its parent's state, closing it drops the
// copy, so a nested group starts with the formatting, destination and ignorer flag around it.
struct RtfEtat {
  bool gras = false, italique = false, souligne = false, barre = false, protege = false;
  int decalage = 0;  // half-points, raised above 0
  int police = 0;
  int taille = rtftaillepardefaut;
  int couleur = 0;
  int uc = 1;
  bool ignorer = false;  // inside a destination that shows nothing
  enum Destination { Texte, Polices, Couleurs, Image, Puce } destination = Texte;
};

// Destinations whose content is never text.
bool rtfdestinationmuette(const QByteArray& mot) {
  // The word alone decides here; mot() then sets ignorer on the current group, and groups opened
  // inside inherit it.
  static const char* const muettes[] = {
      "stylesheet", "info", "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr", "footerf",
      "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
      "latentstyles", "datastore", "pntext", "pntxta", "pntxtb", "fldinst", "object", "footnote", "annotation",
      "revtbl", "filetbl", "pgdsctbl", "author", "operator", "title", "subject", "keywords", "comment",
      "company", "doccomm", "nonshppict", "bkmkstart", "bkmkend", "listtext", "objdata", "result"};
  for (const char* m : muettes)
    if (mot == m) return true;
  return false;
}

// Stands in for a picture that cannot be drawn; finirimage() gives the format the same 96 by 64
// size.
QImage rtfplaceholder() {
  QImage im(96, 64, QImage::Format_ARGB32);
  im.fill(QColor(230, 230, 230));
  QPainter p(&im);
  p.setPen(Qt::darkGray);
  p.drawRect(0, 0, 95, 63);
  p.drawText(im.rect(), Qt::AlignCenter, QStringLiteral("Image"));
  return im;
}

// A device-independent bitmap as a BMP file: the file header Qt wants before it.
QByteArray rtfbmp(const QByteArray& dib) {
  // Below 40 bytes the fields read here may be absent; the empty result gives a null image, which
  // finirimage() replaces with the placeholder.
  if (dib.size() < 40) return {};
  auto lire32 = [&](int i) {
    return quint32(uchar(dib[i])) | quint32(uchar(dib[i + 1])) << 8 | quint32(uchar(dib[i + 2])) << 16 |
           quint32(uchar(dib[i + 3])) << 24;
  };
  const quint32 entete = lire32(0);
  const int bits = uchar(dib[14]) | uchar(dib[15]) << 8;
  // The count of palette entries sits at bytes 32 to 35, so it is read only when the header is
  // long enough to hold it. Zero means a full palette at 8 bits or fewer: 1u << 8 gives 256
  // entries.
  quint32 couleurs = entete >= 36 ? lire32(32) : 0;
  if (couleurs == 0 && bits <= 8) couleurs = 1u << bits;
  // Where the pixels start: 14 bytes of file header, the bitmap header, then 4 bytes per palette
  // entry. With a 40-byte header and 256 colours that is 14 + 40 + 1024 = 1078.
  const quint32 debut = 14 + entete + 4 * couleurs;
  QByteArray b("BM");
  auto ecrire32 = [&](quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
  };
  ecrire32(quint32(14 + dib.size()));
  ecrire32(0);
  ecrire32(debut);
  return b + dib;
}

// One-shot parser: build it on the bytes and a cleared document, then call lire() once. Control
// words change the state on top of the stack; characters go to whatever destination that state
// names.
class RtfLecteur {
 public:
  RtfLecteur(const QByteArray& s, QTextDocument* d) : src_(s), doc_(d), curseur_(d) {}

  // The base state pushed here is never popped, so etat() has an entry to return even when the
  // input has too many closing braces.
  void lire() {
    pile_.push_back(RtfEtat());
    while (i_ < src_.size()) {
      const char c = src_[i_];
      // Inside a group that is too deep only braces matter, to find where it ends. An escaped
      // character is stepped over as a pair, so that "\}" does not count as a closing brace.
      if (tropprofond_ > 0 && c != '{' && c != '}') {
        ++i_;
        if (c == '\\' && i_ < src_.size()) ++i_;  // an escaped brace stays inside
        continue;
      }
      if (c == '{') {
        ouvrirgroupe();
      } else if (c == '}') {
        // The index moves on only after the group is closed, because finirimage() needs i_ to
        // stand on the closing brace.
        fermergroupe();
        ++i_;
      } else if (c == '\\') {
        controle();
      } else {
        ++i_;
        // Bare line ends in the source are layout, not text; a paragraph comes from \par or from a
        // backslash before the line end.
        if (c != '\r' && c != '\n') caractere(QChar::fromLatin1(c), uchar(c));
      }
    }
    // The input may end without a \par: the buffered text is put in first, then the open paragraph
    // gets its format.
    vider();
    finirparagraphe();
    // A last paragraph mark ends the last paragraph; it opens no empty one.
    if (dernierpar_ && curseur_.block().length() <= 1 && doc_->blockCount() > 1) {
      curseur_.deletePreviousChar();
    }
  }

 private:
  RtfEtat& etat() { return pile_.back(); }

  void ouvrirgroupe() {
    if (pile_.size() >= rtfprofondeurmax) {  // too deep: counted, never read
      ++tropprofond_;
      ++i_;
      return;
    }
    // Counts the groups nested inside a picture, so that only the brace closing the picture's own
    // group finishes it.
    if (etat().destination == RtfEtat::Image) ++profondeurimage_;
    pile_.push_back(pile_.back());
    // Remembered so that \pict can keep its whole source group, opening brace included.
    debutgroupe_ = i_;
    ++i_;
    if (src_.mid(i_, 2) == "\\*") {  // a destination we may not know
      i_ += 2;
      etoile_ = true;
    }
  }

  void fermergroupe() {
    if (tropprofond_ > 0) {
      --tropprofond_;
      return;
    }
    // An unmatched closing brace is ignored and the base state stays.
    if (pile_.size() <= 1) return;
    const RtfEtat fin = pile_.back();
    // At depth 0 this brace ends the picture itself; deeper, it ends a nested group and only the
    // count goes down.
    if (fin.destination == RtfEtat::Image && profondeurimage_ == 0) finirimage();
    if (fin.destination == RtfEtat::Image && profondeurimage_ > 0) --profondeurimage_;
    pile_.pop_back();
    // A font name left without its semicolon must not run into the next font table.
    if (fin.destination == RtfEtat::Polices && etat().destination != RtfEtat::Polices) nompolice_.clear();
  }

  // Reads what follows a backslash: a symbol, or a word of letters with an optional signed number
  // and one space that belongs to it. "\fs24 Texte" gives the word fs with 24, and the text starts
  // at T. Symbols not listed are dropped.
  void controle() {
    ++i_;
    if (i_ >= src_.size()) return;
    const char c = src_[i_];
    if (!std::isalpha(uchar(c))) {
      ++i_;
      switch (c) {
        case '\\':
        case '{':
        case '}':
          caractere(QChar::fromLatin1(c), uchar(c));
          break;
        case '\'': {
          bool ok = false;
          // Two hexadecimal digits name one byte of the ANSI code page. If they are not valid the
          // two characters are still consumed and nothing is shown.
          const int code = src_.mid(i_, 2).toInt(&ok, 16);
          i_ += 2;
          if (ok) caractere(ansi::caractere(uchar(code)), code);
          break;
        }
        case '~':
          caractere(QChar(0xA0), 0xA0);
          break;
        case '_':
          caractere(QLatin1Char('-'), '-');
          break;
        case '\r':
        case '\n':
          // A backslash before a line end means \par. With "\r\n" the first character makes the
          // paragraph and the main loop drops the second, so one mark results.
          mot("par", false, 0);
          break;
        default:
          break;
      }
      return;
    }
    const qsizetype debut = i_;
    while (i_ < src_.size() && std::isalpha(uchar(src_[i_]))) ++i_;
    const QByteArray nom = src_.mid(debut, i_ - debut);
    bool avec = false;
    int valeur = 0;
    const qsizetype chiffres = i_;
    if (i_ < src_.size() && (src_[i_] == '-' || std::isdigit(uchar(src_[i_])))) {
      ++i_;
      while (i_ < src_.size() && std::isdigit(uchar(src_[i_]))) ++i_;
      // A number that does not fit an int, or a lone minus sign, leaves avec false and valeur 0:
      // the word then acts as if it had no parameter.
      valeur = src_.mid(chiffres, i_ - chiffres).toInt(&avec);
    }
    if (i_ < src_.size() && src_[i_] == ' ') ++i_;
    mot(nom, avec, valeur);
  }

  // Applies one control word. The order of the tests matters: the current destination takes its
  // words first, then come the words that open a destination, then the silent groups, and last the
  // words that format visible text.
  void mot(const QByteArray& nom, bool avec, int valeur) {
    RtfEtat& e = etat();
    // The star concerns only the first control word after it, so it is taken and cleared before
    // anything can return.
    const bool etoile = etoile_;
    etoile_ = false;
    if (e.destination == RtfEtat::Image) return motimage(nom, avec, valeur);
    if (e.destination == RtfEtat::Puce) {
      if (nom == "pnlvlblt") puce_ = true;
      // The bullet's indent is held in twips until finirparagraphe() stores it on the paragraph.
      if (nom == "pnindent" && avec) retraitpuce_ = valeur;
      return;
    }
    // Old-style bullet: {\*\pn\pnlvlblt ...}; Word's list numbers (\ls) read as bullets too.
    if (nom == "pn") {
      e.destination = RtfEtat::Puce;
      e.ignorer = true;
      return;
    }
    if (nom == "pict") {
      // Text before the picture must enter the document before it, so the buffer is emptied now.
      vider();
      e.destination = RtfEtat::Image;
      image_ = {};
      image_.debut = debutgroupe_;
      return;
    }
    if (nom == "fonttbl") {
      e.destination = RtfEtat::Polices;
      return;
    }
    if (nom == "colortbl") {
      e.destination = RtfEtat::Couleurs;
      couleurs_.clear();
      rouge_ = vert_ = bleu_ = 0;
      couleurdefinie_ = false;
      return;
    }
    // Word's picture wrapper is starred, yet holds the picture.
    if (etoile && nom == "shppict") return;
    // A starred word that the tests above did not take marks a destination to pass over. Testing
    // known words first is what lets {\*\pn ...} be read.
    if (etoile || rtfdestinationmuette(nom)) {
      e.ignorer = true;
      return;
    }
    if (e.destination == RtfEtat::Polices) {
      // The number under which the name that follows is stored when its semicolon arrives.
      if (nom == "f") policeencours_ = valeur;
      return;
    }
    if (e.destination == RtfEtat::Couleurs) {
      if (nom == "red") rouge_ = valeur, couleurdefinie_ = true;
      if (nom == "green") vert_ = valeur, couleurdefinie_ = true;
      if (nom == "blue") bleu_ = valeur, couleurdefinie_ = true;
      return;
    }
    if (e.ignorer) return;
    // A bare switch or a nonzero number turns the property on, zero turns it off: \b and \b1 start
    // bold, \b0 ends it.
    const bool actif = !avec || valeur != 0;
    // The buffered text carries the format taken at its first character, so it is put in the
    // document before a different value is set; setting the same value again splits nothing.
    auto changer = [&](auto& champ, auto v) {
      if (champ != v) vider();
      champ = v;
    };
    if (nom == "par") {
      // The text goes in first, then the finished paragraph gets its format, since \li or \qc may
      // come anywhere before the \par. The new block starts with the same format, which holds
      // until \pard resets it.
      vider();
      finirparagraphe();
      curseur_.insertBlock(paragraphe_);
      dernierpar_ = true;
      return;
    }
    // An octet of -1 says that the character has no source byte, so it can never pass for a
    // picture's hexadecimal digit.
    if (nom == "line") return caractere(QChar::LineSeparator, -1);
    if (nom == "tab") return caractere(QLatin1Char('\t'), '\t');
    if (nom == "pard") {
      paragraphe_ = QTextBlockFormat();
      puce_ = false;
      retraitpuce_ = 0;
      return;
    }
    if (nom == "ls" && avec && valeur > 0) {
      puce_ = true;
      return;
    }
    // Margins are in twips, 1440 to the inch, and Qt's in pixels, taken as 96 to the inch: 15
    // twips per pixel, so \li720 gives 48.
    if (nom == "li") return paragraphe_.setLeftMargin(valeur / 15.0);
    if (nom == "ri") return paragraphe_.setRightMargin(valeur / 15.0);
    if (nom == "fi") return paragraphe_.setTextIndent(valeur / 15.0);
    if (nom == "ql") return paragraphe_.setAlignment(Qt::AlignLeft);
    if (nom == "qc") return paragraphe_.setAlignment(Qt::AlignHCenter);
    if (nom == "qr") return paragraphe_.setAlignment(Qt::AlignRight);
    if (nom == "qj") return paragraphe_.setAlignment(Qt::AlignJustify);
    if (nom == "plain") {
      vider();
      e.gras = e.italique = e.souligne = e.barre = e.protege = false;
      e.decalage = 0;
      e.police = policedefaut_;
      e.taille = rtftaillepardefaut;
      e.couleur = 0;
      return;
    }
    if (nom == "b") return changer(e.gras, actif);
    if (nom == "i") return changer(e.italique, actif);
    if (nom == "ul") return changer(e.souligne, actif);
    if (nom == "ulnone") return changer(e.souligne, false);
    if (nom == "strike") return changer(e.barre, actif);
    if (nom == "protect") return changer(e.protege, actif);
    // RTF's parameters are 16-bit: a raise beyond is held at the bound, so
    // that its twips (ten times) and its negation stay in range.
    if (nom == "up") return changer(e.decalage, std::clamp(avec ? valeur : 6, -rtfdecalagemax, rtfdecalagemax));
    if (nom == "dn") return changer(e.decalage, -std::clamp(avec ? valeur : 6, -rtfdecalagemax, rtfdecalagemax));
    if (nom == "f") return changer(e.police, valeur);
    // Sizes stay in half-points and above zero, because format() divides by the size to express
    // the offset.
    if (nom == "fs") return changer(e.taille, valeur > 0 ? valeur : rtftaillepardefaut);
    if (nom == "cf") return changer(e.couleur, valeur);
    if (nom == "deff") {
      // Sets both the font that \plain goes back to and the one in use now, which groups opened
      // later inherit.
      policedefaut_ = valeur;
      e.police = valeur;
      return;
    }
    if (nom == "uc") {
      e.uc = std::max(0, valeur);
      return;
    }
    if (nom == "u") {
      caractere(QChar(char16_t(valeur < 0 ? valeur + 65536 : valeur)), -1);
      // The fallback characters for readers without Unicode would otherwise appear after the real
      // one.
      sauter(e.uc);
      return;
    }
  }

  // The replacement characters after \u.
  void sauter(int n) {
    while (n > 0 && i_ < src_.size()) {
      const char c = src_[i_];
      // A brace ends the run early, even when fewer than n replacements were found, so that the
      // group structure stays intact.
      if (c == '{' || c == '}') return;
      if (c == '\\') {
        if (src_.mid(i_, 2) == "\\'") {
          // A hexadecimal escape of four source characters counts as one replacement, and so does
          // a whole control word with its number and space.
          i_ += 4;
        } else {
          ++i_;
          while (i_ < src_.size() && std::isalpha(uchar(src_[i_]))) ++i_;
          while (i_ < src_.size() && (src_[i_] == '-' || std::isdigit(uchar(src_[i_])))) ++i_;
          if (i_ < src_.size() && src_[i_] == ' ') ++i_;
        }
      } else {
        ++i_;
      }
      --n;
    }
  }

  // Sends one character to the current destination. The octet is its source byte, or -1 when it
  // has none; only pictures look at it.
  void caractere(QChar c, int octet) {
    RtfEtat& e = etat();
    if (e.destination == RtfEtat::Image) {
      // Only hexadecimal digits directly in the picture's group are data; spaces, line ends and
      // nested groups add nothing. Digits past the bound are dropped, and the picture is decoded
      // from what was kept.
      if (profondeurimage_ == 0 && octet >= 0 && std::isxdigit(octet) && image_.hexa.size() < rtfimagemax)
        image_.hexa.append(char(octet));
      return;
    }
    if (e.destination == RtfEtat::Polices) {
      if (c == QLatin1Char(';')) {
        // The semicolon closes a font entry. Text of ignored groups inside the entry was not added
        // to the name.
        polices_[policeencours_] = nompolice_.trimmed();
        nompolice_.clear();
      } else if (!e.ignorer) {
        nompolice_ += c;
      }
      return;
    }
    if (e.destination == RtfEtat::Couleurs) {
      if (c == QLatin1Char(';')) {
        // An entry without any component is stored as an invalid colour, as the usual empty first
        // entry is. It still takes its place, so that \cf numbers match the table.
        couleurs_.push_back(couleurdefinie_ ? QColor(rouge_, vert_, bleu_) : QColor());
        rouge_ = vert_ = bleu_ = 0;
        couleurdefinie_ = false;
      }
      return;
    }
    if (e.ignorer) return;
    if (++caracteres_ > rtftextemax) return;
    // The format is computed once per run of text, when the first character enters the empty
    // buffer.
    if (tampon_.isEmpty()) formattampon_ = format();
    tampon_ += c;
    dernierpar_ = false;
  }

  QTextCharFormat format() const {
    const RtfEtat& e = pile_.back();
    QTextCharFormat f;
    f.setFontWeight(e.gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(e.italique);
    f.setFontUnderline(e.souligne);
    f.setFontStrikeOut(e.barre);
    f.setFontPointSize(e.taille / 2.0);
    if (e.protege) f.setProperty(proprieteprotection, true);
    if (e.decalage != 0) {
      f.setProperty(proprietedecalage, e.decalage * 10);  // twips
      // Qt wants a percentage of the font size. Both values are half-points: a raise of 6 at size
      // 24 gives 25.
      f.setBaselineOffset(100.0 * e.decalage / e.taille);
    }
    if (polices_.contains(e.police)) f.setFontFamilies({polices_.value(e.police)});
    // Colour 0, a number outside the table or an invalid entry sets no foreground, and the text
    // keeps the document's own colour.
    if (e.couleur > 0 && e.couleur < couleurs_.size() && couleurs_[e.couleur].isValid())
      f.setForeground(couleurs_[e.couleur]);
    return f;
  }

  // Inserts the buffered run with its own format. With an empty buffer nothing happens, so it can
  // be called before any change.
  void vider() {
    if (tampon_.isEmpty()) return;
    curseur_.insertText(tampon_, formattampon_);
    tampon_.clear();
  }

  void motimage(const QByteArray& nom, bool, int valeur) {
    if (profondeurimage_ > 0 && nom != "bin") return;  // a group inside the picture: kept in its source only
    // Cutting off "blip" leaves "png" or "jpeg", the names that finirimage() tests and rtfimage()
    // completes again.
    if (nom == "pngblip" || nom == "jpegblip") image_.genre = nom.left(nom.size() - 4);
    else if (nom == "dibitmap") image_.genre = "dib";
    else if (nom == "wmetafile" || nom == "emfblip" || nom == "macpict" || nom == "pmmetafile" || nom == "wbitmap")
      image_.genre = "brut";
    else if (nom == "picwgoal") image_.largeur = valeur;
    else if (nom == "pichgoal") image_.hauteur = valeur;
    else if (nom == "bin") {  // binary data: never parsed, kept as it stands
      image_.genre = "brut";
      // The index already stands after the word and its space, so the raw bytes are jumped over
      // whole; a brace among them would otherwise open or close a group. A length past the end
      // stops at the end.
      i_ = std::min(src_.size(), i_ + std::max(0, valeur));
    }
  }

  // Turns the collected digits into an image resource and inserts it. A kind that is missing,
  // unknown or undecodable leaves the image null.
  void finirimage() {
    const QByteArray octets = QByteArray::fromHex(image_.hexa);
    // From the picture's opening brace to the closing one, on which i_ still stands, hence the +
    // 1.
    const QByteArray source = src_.mid(image_.debut, i_ + 1 - image_.debut);
    QImage im;
    QByteArray genre = image_.genre;
    if (genre == "png" || genre == "jpeg")
      im = QImage::fromData(octets);
    else if (genre == "dib")
      im = QImage::fromData(rtfbmp(octets), "BMP");
    const QString nom = QStringLiteral("texteriche:%1").arg(++numeroimage_);
    QTextImageFormat f;
    f.setName(nom);
    if (im.isNull()) {
      doc_->addResource(QTextDocument::ImageResource, QUrl(nom), rtfplaceholder());
      // With the raw group attached, rtfimage() writes the picture back as it was read, although
      // only the placeholder is on screen.
      f.setProperty(rtfgroupebrut, source);
      f.setWidth(96);
      f.setHeight(64);
    } else {
      doc_->addResource(QTextDocument::ImageResource, QUrl(nom), im);
      if (genre == "png" || genre == "jpeg") {
        // The original bytes are kept so that saving does not encode them anew. A bitmap has none
        // kept, and rtfimage() writes it as PNG.
        f.setProperty(rtfoctetsimage, octets);
        f.setProperty(rtfgenreimage, genre);
      }
      // The wanted size is in twips: \picwgoal1500 gives 100 pixels. Without one the image's own
      // size serves, and both are held between 1 and rtfcotemax.
      f.setWidth(std::clamp(image_.largeur > 0 ? image_.largeur / 15.0 : double(im.width()), 1.0, double(rtfcotemax)));
      f.setHeight(std::clamp(image_.hauteur > 0 ? image_.hauteur / 15.0 : double(im.height()), 1.0, double(rtfcotemax)));
    }
    curseur_.insertImage(f);
    dernierpar_ = false;
  }

  // The paragraph's format, and its place in a bullet list.
  void finirparagraphe() {
    curseur_.setBlockFormat(paragraphe_);
    QTextBlock bloc = curseur_.block();
    if (!puce_) {
      // An ordinary paragraph breaks the list, so the next bullet starts a new one.
      liste_ = nullptr;
      return;
    }
    QTextBlockFormat f = paragraphe_;
    // Without \pnindent the left margin, turned back into twips, stands for the bullet's indent:
    // 24 pixels give 360.
    const int retrait = retraitpuce_ > 0 ? retraitpuce_ : int(std::lround(f.leftMargin() * 15));
    f.setProperty(proprieteretraitpuce, retrait);
    // The bullet's indent is where the list draws it; the first line starts there.
    f.setTextIndent(0);
    curseur_.setBlockFormat(f);
    if (liste_) {
      liste_->add(bloc);
    } else {
      QTextListFormat lf;
      lf.setStyle(QTextListFormat::ListDisc);
      lf.setIndent(0);
      liste_ = curseur_.createList(lf);
    }
  }

  // A reference, not a copy: the bytes must outlive the reader. The document is not owned either.
  const QByteArray& src_;
  QTextDocument* doc_;
  QTextCursor curseur_;
  qsizetype i_ = 0;
  qsizetype debutgroupe_ = 0;
  bool etoile_ = false;
  bool dernierpar_ = false;
  QVector<RtfEtat> pile_;
  QTextBlockFormat paragraphe_;
  QString tampon_;
  QTextCharFormat formattampon_;
  QMap<int, QString> polices_;
  int policeencours_ = 0, policedefaut_ = 0;
  QString nompolice_;
  QVector<QColor> couleurs_;
  int rouge_ = 0, vert_ = 0, bleu_ = 0;
  bool couleurdefinie_ = false;
  int profondeurimage_ = 0;
  int numeroimage_ = 0;
  int tropprofond_ = 0;
  qsizetype caracteres_ = 0;
  bool puce_ = false;
  int retraitpuce_ = 0;
  // The list that consecutive bullet paragraphs join; the document owns it, and null means that
  // the next bullet creates one.
  QTextList* liste_ = nullptr;
  struct {
    qsizetype debut = 0;
    QByteArray genre, hexa;
    int largeur = 0, hauteur = 0;
  } image_;
};

// Only the three bullet styles count. A paragraph of a numbered list is written by ecrire() as an
// ordinary one, without its number.
bool estpuce(const QTextBlock& bl) {
  const QTextList* l = bl.textList();
  return l && (l->format().style() == QTextListFormat::ListDisc || l->format().style() == QTextListFormat::ListCircle ||
               l->format().style() == QTextListFormat::ListSquare);
}

// Escapes text so that the result is plain ASCII. Control characters other than tab and line feed
// are left out.
QByteArray rtftexte(const QString& t) {
  QByteArray b;
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
      b += '\\';
      b += char(u);
    } else if (c == QLatin1Char('\t')) {
      b += "\\tab ";
    } else if (c == QChar::LineSeparator || c == QLatin1Char('\n')) {
      b += "\\line ";
    } else if (u >= 0x20 && u < 0x80) {
      b += char(u);
    } else if (const int code = ansi::code(c); code >= 0x80) {
      // A character of the code page is written as its byte in two hexadecimal digits, matching
      // the \ansicpg1252 that ecrire() declares.
      b += "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
    } else if (u >= 0x20) {
      b += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
  }
  return b;
}

QByteArray rtfimage(const QTextDocument* doc, const QTextImageFormat& f) {
  // A picture that could not be drawn goes back with its source group, braces included, and not as
  // its placeholder.
  if (f.hasProperty(rtfgroupebrut)) return f.property(rtfgroupebrut).toByteArray();
  QByteArray octets = f.property(rtfoctetsimage).toByteArray();
  QByteArray genre = f.property(rtfgenreimage).toByteArray();
  const QImage im = doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
  // No original bytes: the picture is encoded as PNG from the document's resource. If there is no
  // resource either, nothing is written for it.
  if (octets.isEmpty()) {
    if (im.isNull()) return {};
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    im.save(&tampon, "PNG");
    genre = "png";
  }
  // The displayed size in pixels becomes twips below, times 15, the reverse of finirimage().
  const int largeur = f.width() > 0 ? int(f.width()) : im.width();
  const int hauteur = f.height() > 0 ? int(f.height()) : im.height();
  QByteArray b = "{\\pict\\" + genre + "blip\\picw" + QByteArray::number(im.width()) + "\\pich" +
                 QByteArray::number(im.height()) + "\\picwgoal" + QByteArray::number(largeur * 15) + "\\pichgoal" +
                 QByteArray::number(hauteur * 15) + "\n";
  const QByteArray hexa = octets.toHex();
  // Lines of 128 digits, 64 bytes each; the reader passes over the line ends.
  for (qsizetype i = 0; i < hexa.size(); i += 128) b += hexa.mid(i, 128) + '\n';
  return b + '}';
}

}  // namespace

// The document is cleared before the test, so on false it is left empty and its former content is
// gone.
bool lire(const QByteArray& rtf, QTextDocument* document) {
  document->clear();
  if (!rtf.trimmed().startsWith("{\\rtf")) return false;
  RtfLecteur(rtf, document).lire();
  return true;
}

QByteArray ecrire(const QTextDocument* document) {
  // The fonts and colours the text uses, numbered in their order of first use.
  QStringList polices{document->defaultFont().family()};
  // Both tables must be complete before the header is written, hence this first pass. The default
  // font is number 0, for \deff0 and for text that names no family.
  QVector<QColor> couleurs;
  for (QTextBlock bl = document->begin(); bl.isValid(); bl = bl.next())
    for (auto it = bl.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      const QStringList familles = f.fontFamilies().toStringList();
      if (!familles.isEmpty() && !polices.contains(familles.first())) polices << familles.first();
      if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor c = f.foreground().color();
        if (!couleurs.contains(c)) couleurs << c;
      }
    }
  QByteArray b = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (int i = 0; i < polices.size(); ++i)
    b += "{\\f" + QByteArray::number(i) + "\\fnil " + rtftexte(polices[i]) + ";}";
  // The lone semicolon is entry 0, the automatic colour, so the colours collected above are
  // numbered from 1.
  b += "}\n{\\colortbl ;";
  for (const QColor& c : couleurs)
    b += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
         QByteArray::number(c.blue()) + ';';
  b += "}\n";
  for (QTextBlock bl = document->begin(); bl.isValid(); bl = bl.next()) {
    // Paragraph properties carry over from one paragraph to the next in RTF, so each starts from a
    // reset and states its own.
    b += "\\pard";
    const Qt::Alignment a = bl.blockFormat().alignment();
    if (a & Qt::AlignHCenter) b += "\\qc";
    else if (a & Qt::AlignRight) b += "\\qr";
    else if (a & Qt::AlignJustify) b += "\\qj";
    else b += "\\ql";
    const QTextBlockFormat pf = bl.blockFormat();
    const int li = int(std::lround(pf.leftMargin() * 15)), ri = int(std::lround(pf.rightMargin() * 15));
    if (estpuce(bl)) {
      // The bullet hangs: the left margin is at least the indent and the first line goes back by
      // it. An indent of 200 with no margin gives \fi-200\li200. The pntext group is for readers
      // that do not know \pn.
      const int retrait = pf.hasProperty(proprieteretraitpuce) ? pf.intProperty(proprieteretraitpuce) : 200;
      b += "{\\pntext\\f0 \\'95\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent" + QByteArray::number(retrait) +
           "{\\pntxtb\\'95}}\\fi-" + QByteArray::number(retrait) + "\\li" + QByteArray::number(std::max(li, retrait));
    } else if (li != 0) {
      b += "\\li" + QByteArray::number(li);
    }
    if (ri != 0) b += "\\ri" + QByteArray::number(ri);
    for (auto it = bl.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat f = fr.charFormat();
      if (f.isImageFormat()) {
        b += rtfimage(document, f.toImageFormat());
        continue;
      }
      const QStringList familles = f.fontFamilies().toStringList();
      const int police = familles.isEmpty() ? 0 : int(polices.indexOf(familles.first()));
      const double points = f.fontPointSize() > 0 ? f.fontPointSize() : document->defaultFont().pointSizeF();
      // With \plain before each run, only the properties that are on need writing; none can leak
      // from the run before.
      b += "\\plain\\f" + QByteArray::number(police) + "\\fs" + QByteArray::number(qRound(points * 2));
      if (f.fontWeight() >= QFont::Bold) b += "\\b";
      if (f.fontItalic()) b += "\\i";
      if (f.fontUnderline()) b += "\\ul";
      if (f.fontStrikeOut()) b += "\\strike";
      if (f.boolProperty(proprieteprotection)) b += "\\protect";
      if (const int d = f.intProperty(proprietedecalage); d != 0)
        b += (d > 0 ? "\\up" : "\\dn") + QByteArray::number(std::abs(d) / 10);
      if (f.hasProperty(QTextFormat::ForegroundBrush))
        b += "\\cf" + QByteArray::number(couleurs.indexOf(f.foreground().color()) + 1);
      b += ' ' + rtftexte(fr.text());
    }
    // The last paragraph gets its mark too; the reader removes the empty paragraph that this mark
    // would open.
    b += "\\par\n";
  }
  return b + '}';
}

// Inserts an encoded picture at its own pixel size. Bytes that Qt cannot decode return false
// before the document is touched.
bool insererimage(QTextCursor& curseur, const QByteArray& octets) {
  QBuffer tampon;
  tampon.setData(octets);
  QImageReader lecteur(&tampon);
  const QByteArray format = lecteur.format().toLower();
  const QImage im = lecteur.read();
  if (im.isNull()) return false;
  QTextDocument* doc = curseur.document();
  // Counts over the whole run, so that each insertion has a resource name of its own.
  static int compteur = 0;
  const QString nom = QStringLiteral("texteriche:insere%1").arg(++compteur);
  doc->addResource(QTextDocument::ImageResource, QUrl(nom), im);
  QTextImageFormat f;
  f.setName(nom);
  f.setWidth(im.width());
  f.setHeight(im.height());
  // PNG and JPEG bytes are kept for saving, with "jpg" stored as "jpeg" because the name becomes
  // part of \jpegblip. For other formats rtfimage() encodes the image as PNG.
  if (format == "png" || format == "jpeg" || format == "jpg") {
    f.setProperty(rtfoctetsimage, octets);
    f.setProperty(rtfgenreimage, QByteArray(format == "png" ? "png" : "jpeg"));
  }
  curseur.insertImage(f);
  return true;
}

namespace {

// Copies the pictures a fragment names from one document into another.
void rtfcopierimages(const QTextDocument* de, QTextDocument* vers) {
  for (QTextBlock bl = vers->begin(); bl.isValid(); bl = bl.next())
    for (auto it = bl.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      const QUrl nom(f.toImageFormat().name());
      const QVariant r = de->resource(QTextDocument::ImageResource, nom);
      // The name stays the same, because the copied fragment refers to the picture by it; a name
      // that the source cannot resolve is passed over.
      if (r.isValid()) vers->addResource(QTextDocument::ImageResource, nom, r);
    }
}

// The value that the whole selection shares, or nullopt as soon as two places differ. The callback
// gets the character format, paragraph format and block, so the same walk serves both kinds of
// attribute.
template <class T, class F>
std::optional<T> rtfcommun(const QTextCursor& c, F valeur) {
  // Each character of the selection, or the format at the caret.
  if (!c.hasSelection()) return valeur(c.charFormat(), c.blockFormat(), c.block());
  std::optional<T> r;
  const int debut = c.selectionStart(), fin = c.selectionEnd();
  for (QTextBlock bl = c.document()->findBlock(debut); bl.isValid() && bl.position() <= fin; bl = bl.next()) {
    for (auto it = bl.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      // The selection is half open. With 5 to 8 selected, a fragment at positions 2 to 4 ends at 5
      // and is skipped, and so is one that starts at 8.
      if (fr.position() + fr.length() <= debut || fr.position() >= fin) continue;
      const T v = valeur(fr.charFormat(), bl.blockFormat(), bl);
      if (r && !(*r == v)) return std::nullopt;
      r = v;
    }
    if (bl.length() <= 1 && bl.position() >= debut) {  // an empty paragraph of the selection
      const T v = valeur(bl.charFormat(), bl.blockFormat(), bl);
      if (r && !(*r == v)) return std::nullopt;
      r = v;
    }
  }
  return r;
}

}  // namespace

// Collects what a toolbar or dialog would show for the cursor. An attribute without a value means
// that the selection is mixed; distances and offsets are in twips, the font size in points.
Attributs attributs(const QTextCursor& c) {
  using CF = const QTextCharFormat&;
  using BF = const QTextBlockFormat&;
  using B = const QTextBlock&;
  Attributs a;
  const QString defaut = c.document() ? c.document()->defaultFont().family() : QString();
  a.police = rtfcommun<QString>(c, [&defaut](CF f, BF, B) -> QString {
    const QStringList l = f.fontFamilies().toStringList();
    return l.isEmpty() ? defaut : l.first();
  });
  // Text that sets no size of its own reports 0 here, not the default font's size.
  a.taille = rtfcommun<double>(c, [](CF f, BF, B) { return f.fontPointSize(); });
  a.gras = rtfcommun<bool>(c, [](CF f, BF, B) { return f.fontWeight() >= QFont::Bold; });
  a.italique = rtfcommun<bool>(c, [](CF f, BF, B) { return f.fontItalic(); });
  a.souligne = rtfcommun<bool>(c, [](CF f, BF, B) { return f.fontUnderline(); });
  a.couleur = rtfcommun<QColor>(c, [](CF f, BF, B) {
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
  });
  a.decalage = rtfcommun<int>(c, [](CF f, BF, B) { return f.intProperty(proprietedecalage); });
  a.protege = rtfcommun<bool>(c, [](CF f, BF, B) { return f.boolProperty(proprieteprotection); });
  a.retraitgauche = rtfcommun<int>(c, [](CF, BF p, B) { return int(std::lround(p.leftMargin() * 15)); });
  a.retraitdroit = rtfcommun<int>(c, [](CF, BF p, B) { return int(std::lround(p.rightMargin() * 15)); });
  a.alignement = rtfcommun<int>(c, [](CF, BF p, B) {
    // 0 is left, 1 right and 2 centred; justified text also reports 0.
    return (p.alignment() & Qt::AlignHCenter) ? 2 : (p.alignment() & Qt::AlignRight) ? 1 : 0;
  });
  a.puce = rtfcommun<bool>(c, [](CF, BF, B bl) { return estpuce(bl); });
  return a;
}

// Stores the exact twips for saving and the baseline shift for display. 60 twips are 3 points,
// which at 12 points is 25 percent. The cursor's own size, or 12 when it has none, is used for the
// whole selection.
void poserdecalage(QTextCursor& c, int twips) {
  QTextCharFormat f;
  f.setProperty(proprietedecalage, twips);
  const double taille = c.charFormat().fontPointSize() > 0 ? c.charFormat().fontPointSize() : 12.0;
  f.setBaselineOffset(100.0 * (twips / 20.0) / taille);
  c.mergeCharFormat(f);
}

void poserprotection(QTextCursor& c, bool protege) {
  QTextCharFormat f;
  // False is stored as a value, because a merge adds or replaces properties but does not remove
  // one.
  f.setProperty(proprieteprotection, protege);
  c.mergeCharFormat(f);
}

// Takes twips. A side passed as nullopt keeps its margin in each paragraph, since the merge
// touches only what is set.
void poserretraits(QTextCursor& c, std::optional<int> gauche, std::optional<int> droit) {
  QTextBlockFormat f;
  if (gauche) f.setLeftMargin(*gauche / 15.0);
  if (droit) f.setRightMargin(*droit / 15.0);
  c.mergeBlockFormat(f);
}

// Turns bullets on or off for every paragraph the selection touches, with retrait in twips. The
// edit block makes it a single undo step.
void poserpuce(QTextCursor& c, bool puce, int retrait) {
  const int debut = c.selectionStart(), fin = c.selectionEnd();
  QTextDocument* d = c.document();
  QTextList* liste = nullptr;
  c.beginEditBlock();
  for (QTextBlock bl = d->findBlock(debut); bl.isValid() && bl.position() <= fin; bl = bl.next()) {
    QTextCursor k(bl);
    QTextBlockFormat f = bl.blockFormat();
    if (puce) {
      f.setProperty(proprieteretraitpuce, retrait);
      // The margin grows to make room for the bullet but never shrinks: a paragraph already
      // further in stays where it is.
      f.setLeftMargin(std::max(f.leftMargin(), retrait / 15.0));
      k.setBlockFormat(f);
      if (estpuce(bl)) {
        // A bullet paragraph keeps its list, and the paragraphs after it join that one instead of
        // starting another.
        liste = bl.textList();
      } else if (liste) {
        liste->add(bl);
      } else {
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        lf.setIndent(0);
        liste = k.createList(lf);
      }
    } else if (QTextList* l = bl.textList()) {
      // Applies to a list of any style, numbered ones included. The format is read again
      // afterwards, as a copy taken earlier still holds the list and would put the paragraph back
      // in it.
      l->remove(bl);
      f = bl.blockFormat();  // without its list now
      f.clearProperty(proprieteretraitpuce);
      f.setIndent(0);
      k.setBlockFormat(f);
    }
  }
  c.endEditBlock();
}

// Writes only the selection, by way of a scratch document with the same default font. The pictures
// must be there before ecrire(), which takes their size and pixels from the document.
QByteArray ecrireselection(const QTextCursor& c) {
  QTextDocument d;
  d.setDefaultFont(c.document()->defaultFont());
  QTextCursor k(&d);
  k.insertFragment(c.selection());
  rtfcopierimages(c.document(), &d);
  return ecrire(&d);
}

bool insererrtf(QTextCursor& c, const QByteArray& rtf) {
  QTextDocument d;
  // Parsing into a scratch document first means that input which is not RTF leaves the cursor's
  // document as it was.
  if (!lire(rtf, &d)) return false;
  QTextDocumentFragment fr(&d);
  c.insertFragment(fr);
  rtfcopierimages(&d, c.document());
  return true;
}

// Tries RTF first. Since lire() clears the document before it refuses, an unreadable input leaves
// it empty; empty input counts as plain text.
Lecture liredocument(const QByteArray& octets, QTextDocument* document) {
  if (lire(octets, document)) return Lecture::rtf;
  // Plain text: UTF-8 when it is, Windows-1252 otherwise; no control characters but tabs and line ends.
  for (char ch : octets) {
    const uchar u = uchar(ch);
    // The 12 lets form feeds through; a zero byte, as in most binary files, ends the attempt.
    if (u < 32 && u != '\t' && u != '\r' && u != '\n' && u != 12) return Lecture::illisible;
  }
  auto utf8 = QStringDecoder(QStringDecoder::Utf8);
  QString t = utf8(octets);
  // The error flag can be asked only after the conversion above. A lone byte E9 between ASCII
  // letters is not valid UTF-8, so the text is decoded again and it becomes "é".
  if (utf8.hasError()) t = ansi::decoder(octets);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  document->setPlainText(t);
  return Lecture::texte;
}

// A null cursor answers both an empty search text and a text not found; a negative start counts as
// 0.
QTextCursor trouver(const QTextDocument* document, const QString& texte, int depuis) {
  if (texte.isEmpty()) return QTextCursor();
  return document->find(texte, std::max(0, depuis));  // letter case ignored, part of a word found
}

// Moves the end of the selection forward to the next character found in arrets, which stays
// outside. In "un mot." with "mo" selected and "." as the stop, the end goes from 5 to 6 and "mot"
// is selected.
void etendre(QTextCursor& c, const QString& arrets) {
  const QTextDocument* d = c.document();
  int fin = c.selectionEnd();
  // The count includes the final paragraph mark, so this is the last position that a cursor can
  // take.
  const int dernier = d->characterCount() - 1;
  while (fin < dernier && !arrets.contains(d->characterAt(fin))) ++fin;
  const int debut = c.selectionStart();
  // The anchor goes to the start and the caret to the end, whichever way the selection was made.
  c.setPosition(debut);
  c.setPosition(fin, QTextCursor::KeepAnchor);
}

// Returns an independent copy that the caller owns: the selection, or the whole document when
// nothing is selected. The caller's cursor is not moved, since only its copy is widened.
std::unique_ptr<QTextDocument> aimprimer(const QTextCursor& selection) {
  auto d = std::make_unique<QTextDocument>();
  d->setDefaultFont(selection.document()->defaultFont());
  QTextCursor tout = selection;
  if (!tout.hasSelection()) tout.select(QTextCursor::Document);
  QTextCursor(d.get()).insertFragment(tout.selection());
  rtfcopierimages(selection.document(), d.get());
  return d;
}

}  // namespace texteriche
