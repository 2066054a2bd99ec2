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
#include <QTextFragment>
#include <QUrl>
#include <QVector>
#include <cctype>

#include "core/ansi.h"

namespace texteriche {
namespace {

// Properties of a picture's format: its stored bytes and their kind, or the
// whole source group of a picture we cannot draw.
constexpr int rtfoctetsimage = QTextFormat::UserProperty + 1;
constexpr int rtfgenreimage = QTextFormat::UserProperty + 2;
constexpr int rtfgroupebrut = QTextFormat::UserProperty + 3;
constexpr int rtftaillepardefaut = 24;  // half-points

struct RtfEtat {
  bool gras = false, italique = false, souligne = false, barre = false;
  int police = 0;
  int taille = rtftaillepardefaut;
  int couleur = 0;
  int uc = 1;
  bool ignorer = false;  // inside a destination that shows nothing
  enum Destination { Texte, Polices, Couleurs, Image } destination = Texte;
};

// Destinations whose content is never text.
bool rtfdestinationmuette(const QByteArray& mot) {
  static const char* const muettes[] = {
      "stylesheet", "info", "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr", "footerf",
      "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
      "latentstyles", "datastore", "pntext", "pntxta", "pntxtb", "fldinst", "object", "footnote", "annotation",
      "revtbl", "filetbl", "pgdsctbl", "author", "operator", "title", "subject", "keywords", "comment",
      "company", "doccomm", "nonshppict", "bkmkstart", "bkmkend", "field"};
  for (const char* m : muettes)
    if (mot == m) return true;
  return false;
}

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
  if (dib.size() < 40) return {};
  auto lire32 = [&](int i) {
    return quint32(uchar(dib[i])) | quint32(uchar(dib[i + 1])) << 8 | quint32(uchar(dib[i + 2])) << 16 |
           quint32(uchar(dib[i + 3])) << 24;
  };
  const quint32 entete = lire32(0);
  const int bits = uchar(dib[14]) | uchar(dib[15]) << 8;
  quint32 couleurs = entete >= 36 ? lire32(32) : 0;
  if (couleurs == 0 && bits <= 8) couleurs = 1u << bits;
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

class RtfLecteur {
 public:
  RtfLecteur(const QByteArray& s, QTextDocument* d) : src_(s), doc_(d), curseur_(d) {}

  void lire() {
    pile_.push_back(RtfEtat());
    while (i_ < src_.size()) {
      const char c = src_[i_];
      if (c == '{') {
        ouvrirgroupe();
      } else if (c == '}') {
        fermergroupe();
        ++i_;
      } else if (c == '\\') {
        controle();
      } else {
        ++i_;
        if (c != '\r' && c != '\n') caractere(QChar::fromLatin1(c), uchar(c));
      }
    }
    vider();
    curseur_.setBlockFormat(paragraphe_);
    // A last paragraph mark ends the last paragraph; it opens no empty one.
    if (dernierpar_ && curseur_.block().length() <= 1 && doc_->blockCount() > 1) {
      curseur_.deletePreviousChar();
    }
  }

 private:
  RtfEtat& etat() { return pile_.back(); }

  void ouvrirgroupe() {
    if (etat().destination == RtfEtat::Image) ++profondeurimage_;
    pile_.push_back(pile_.back());
    debutgroupe_ = i_;
    ++i_;
    if (src_.mid(i_, 2) == "\\*") {  // a destination we may not know
      i_ += 2;
      etoile_ = true;
    }
  }

  void fermergroupe() {
    if (pile_.size() <= 1) return;
    const RtfEtat fin = pile_.back();
    if (fin.destination == RtfEtat::Image && profondeurimage_ == 0) finirimage();
    if (fin.destination == RtfEtat::Image && profondeurimage_ > 0) --profondeurimage_;
    pile_.pop_back();
    if (fin.destination == RtfEtat::Polices && etat().destination != RtfEtat::Polices) nompolice_.clear();
  }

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
      valeur = src_.mid(chiffres, i_ - chiffres).toInt(&avec);
    }
    if (i_ < src_.size() && src_[i_] == ' ') ++i_;
    mot(nom, avec, valeur);
  }

  void mot(const QByteArray& nom, bool avec, int valeur) {
    RtfEtat& e = etat();
    const bool etoile = etoile_;
    etoile_ = false;
    if (e.destination == RtfEtat::Image) return motimage(nom, avec, valeur);
    if (nom == "pict") {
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
    if (etoile || rtfdestinationmuette(nom)) {
      e.ignorer = true;
      return;
    }
    if (e.destination == RtfEtat::Polices) {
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
    const bool actif = !avec || valeur != 0;
    auto changer = [&](auto& champ, auto v) {
      if (champ != v) vider();
      champ = v;
    };
    if (nom == "par") {
      vider();
      curseur_.setBlockFormat(paragraphe_);
      curseur_.insertBlock(paragraphe_);
      dernierpar_ = true;
      return;
    }
    if (nom == "line") return caractere(QChar::LineSeparator, -1);
    if (nom == "tab") return caractere(QLatin1Char('\t'), '\t');
    if (nom == "pard") {
      paragraphe_ = QTextBlockFormat();
      return;
    }
    if (nom == "ql") return paragraphe_.setAlignment(Qt::AlignLeft);
    if (nom == "qc") return paragraphe_.setAlignment(Qt::AlignHCenter);
    if (nom == "qr") return paragraphe_.setAlignment(Qt::AlignRight);
    if (nom == "qj") return paragraphe_.setAlignment(Qt::AlignJustify);
    if (nom == "plain") {
      vider();
      e.gras = e.italique = e.souligne = e.barre = false;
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
    if (nom == "f") return changer(e.police, valeur);
    if (nom == "fs") return changer(e.taille, valeur > 0 ? valeur : rtftaillepardefaut);
    if (nom == "cf") return changer(e.couleur, valeur);
    if (nom == "deff") {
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
      sauter(e.uc);
      return;
    }
  }

  // The replacement characters after \u.
  void sauter(int n) {
    while (n > 0 && i_ < src_.size()) {
      const char c = src_[i_];
      if (c == '{' || c == '}') return;
      if (c == '\\') {
        if (src_.mid(i_, 2) == "\\'") {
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

  void caractere(QChar c, int octet) {
    RtfEtat& e = etat();
    if (e.destination == RtfEtat::Image) {
      if (profondeurimage_ == 0 && octet >= 0 && std::isxdigit(octet)) image_.hexa.append(char(octet));
      return;
    }
    if (e.destination == RtfEtat::Polices) {
      if (c == QLatin1Char(';')) {
        polices_[policeencours_] = nompolice_.trimmed();
        nompolice_.clear();
      } else if (!e.ignorer) {
        nompolice_ += c;
      }
      return;
    }
    if (e.destination == RtfEtat::Couleurs) {
      if (c == QLatin1Char(';')) {
        couleurs_.push_back(couleurdefinie_ ? QColor(rouge_, vert_, bleu_) : QColor());
        rouge_ = vert_ = bleu_ = 0;
        couleurdefinie_ = false;
      }
      return;
    }
    if (e.ignorer) return;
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
    if (polices_.contains(e.police)) f.setFontFamilies({polices_.value(e.police)});
    if (e.couleur > 0 && e.couleur < couleurs_.size() && couleurs_[e.couleur].isValid())
      f.setForeground(couleurs_[e.couleur]);
    return f;
  }

  void vider() {
    if (tampon_.isEmpty()) return;
    curseur_.insertText(tampon_, formattampon_);
    tampon_.clear();
  }

  void motimage(const QByteArray& nom, bool, int valeur) {
    if (profondeurimage_ > 0 && nom != "bin") return;  // a group inside the picture: kept in its source only
    if (nom == "pngblip" || nom == "jpegblip") image_.genre = nom.left(nom.size() - 4);
    else if (nom == "dibitmap") image_.genre = "dib";
    else if (nom == "wmetafile" || nom == "emfblip" || nom == "macpict" || nom == "pmmetafile" || nom == "wbitmap")
      image_.genre = "brut";
    else if (nom == "picwgoal") image_.largeur = valeur;
    else if (nom == "pichgoal") image_.hauteur = valeur;
    else if (nom == "bin") {  // binary data: never parsed, kept as it stands
      image_.genre = "brut";
      i_ = std::min(src_.size(), i_ + std::max(0, valeur));
    }
  }

  void finirimage() {
    const QByteArray octets = QByteArray::fromHex(image_.hexa);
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
      f.setProperty(rtfgroupebrut, source);
      f.setWidth(96);
      f.setHeight(64);
    } else {
      doc_->addResource(QTextDocument::ImageResource, QUrl(nom), im);
      if (genre == "png" || genre == "jpeg") {
        f.setProperty(rtfoctetsimage, octets);
        f.setProperty(rtfgenreimage, genre);
      }
      f.setWidth(image_.largeur > 0 ? image_.largeur / 15.0 : im.width());
      f.setHeight(image_.hauteur > 0 ? image_.hauteur / 15.0 : im.height());
    }
    curseur_.insertImage(f);
    dernierpar_ = false;
  }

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
  struct {
    qsizetype debut = 0;
    QByteArray genre, hexa;
    int largeur = 0, hauteur = 0;
  } image_;
};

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
      b += "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
    } else if (u >= 0x20) {
      b += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
  }
  return b;
}

QByteArray rtfimage(const QTextDocument* doc, const QTextImageFormat& f) {
  if (f.hasProperty(rtfgroupebrut)) return f.property(rtfgroupebrut).toByteArray();
  QByteArray octets = f.property(rtfoctetsimage).toByteArray();
  QByteArray genre = f.property(rtfgenreimage).toByteArray();
  const QImage im = doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
  if (octets.isEmpty()) {
    if (im.isNull()) return {};
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    im.save(&tampon, "PNG");
    genre = "png";
  }
  const int largeur = f.width() > 0 ? int(f.width()) : im.width();
  const int hauteur = f.height() > 0 ? int(f.height()) : im.height();
  QByteArray b = "{\\pict\\" + genre + "blip\\picw" + QByteArray::number(im.width()) + "\\pich" +
                 QByteArray::number(im.height()) + "\\picwgoal" + QByteArray::number(largeur * 15) + "\\pichgoal" +
                 QByteArray::number(hauteur * 15) + "\n";
  const QByteArray hexa = octets.toHex();
  for (qsizetype i = 0; i < hexa.size(); i += 128) b += hexa.mid(i, 128) + '\n';
  return b + '}';
}

}  // namespace

bool lire(const QByteArray& rtf, QTextDocument* document) {
  document->clear();
  if (!rtf.trimmed().startsWith("{\\rtf")) return false;
  RtfLecteur(rtf, document).lire();
  return true;
}

QByteArray ecrire(const QTextDocument* document) {
  // The fonts and colours the text uses, numbered in their order of first use.
  QStringList polices{document->defaultFont().family()};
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
  b += "}\n{\\colortbl ;";
  for (const QColor& c : couleurs)
    b += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
         QByteArray::number(c.blue()) + ';';
  b += "}\n";
  for (QTextBlock bl = document->begin(); bl.isValid(); bl = bl.next()) {
    b += "\\pard";
    const Qt::Alignment a = bl.blockFormat().alignment();
    if (a & Qt::AlignHCenter) b += "\\qc";
    else if (a & Qt::AlignRight) b += "\\qr";
    else if (a & Qt::AlignJustify) b += "\\qj";
    else b += "\\ql";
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
      b += "\\plain\\f" + QByteArray::number(police) + "\\fs" + QByteArray::number(qRound(points * 2));
      if (f.fontWeight() >= QFont::Bold) b += "\\b";
      if (f.fontItalic()) b += "\\i";
      if (f.fontUnderline()) b += "\\ul";
      if (f.fontStrikeOut()) b += "\\strike";
      if (f.hasProperty(QTextFormat::ForegroundBrush))
        b += "\\cf" + QByteArray::number(couleurs.indexOf(f.foreground().color()) + 1);
      b += ' ' + rtftexte(fr.text());
    }
    b += "\\par\n";
  }
  return b + '}';
}

bool insererimage(QTextCursor& curseur, const QByteArray& octets) {
  QBuffer tampon;
  tampon.setData(octets);
  QImageReader lecteur(&tampon);
  const QByteArray format = lecteur.format().toLower();
  const QImage im = lecteur.read();
  if (im.isNull()) return false;
  QTextDocument* doc = curseur.document();
  static int compteur = 0;
  const QString nom = QStringLiteral("texteriche:insere%1").arg(++compteur);
  doc->addResource(QTextDocument::ImageResource, QUrl(nom), im);
  QTextImageFormat f;
  f.setName(nom);
  f.setWidth(im.width());
  f.setHeight(im.height());
  if (format == "png" || format == "jpeg" || format == "jpg") {
    f.setProperty(rtfoctetsimage, octets);
    f.setProperty(rtfgenreimage, QByteArray(format == "png" ? "png" : "jpeg"));
  }
  curseur.insertImage(f);
  return true;
}

}  // namespace texteriche
