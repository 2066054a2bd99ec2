// The workbooks of Excel 2.x to 4.0 (BIFF 2, 3 and 4): a bare stream of
// records, which the binary reader's library does not read. Only what a
// sheet's cells hold is taken: texts, numbers, booleans, the results of
// formulas, dates by their cells' formats.
#include <QHash>
#include <QStringDecoder>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iconv.h>
#include <vector>

#include "platform/grille/lectureclasseur.h"
#include "socle/ansi.h"

namespace lectureclasseur {

namespace {

quint16 mot(const char* p) { return quint16(quint8(p[0]) | quint8(p[1]) << 8); }
quint32 long32(const char* p) { return quint32(mot(p)) | quint32(mot(p + 2)) << 16; }
double reel(const char* p) {
  quint64 v = 0;
  for (int k = 7; k >= 0; --k) v = v << 8 | quint8(p[k]);
  double d;
  std::memcpy(&d, &v, sizeof d);
  return d;
}

// A text of the workbook's code page. Windows-1252 by the program's own table,
// which reads the five codes it leaves unassigned as Windows does (their C1
// controls); the others through the system's iconv.
class PageDeCode {
 public:
  PageDeCode() { choisir(1252); }
  ~PageDeCode() { fermer(); }
  PageDeCode(const PageDeCode&) = delete;
  PageDeCode& operator=(const PageDeCode&) = delete;
  bool choisir(quint16 page) {
    fermer();
    ansi_ = page == 1252 || page == 0x8001;
    if (ansi_) return true;
    // 10000 and 0x8000 are both the Macintosh's Roman, which iconv knows by that name only.
    QByteArray nom = page == 367 ? "ASCII" : page == 0x8000 || page == 10000 ? "MACINTOSH"
                                                                             : "CP" + QByteArray::number(page);
    c_ = iconv_open("UTF-8", nom.constData());
    return c_ != iconv_t(-1);
  }
  bool convertir(QByteArrayView octets, QString& texte) {
    if (ansi_) {
      texte = ansi::decoder(octets.data(), int(octets.size()));
      return true;
    }
    if (c_ == iconv_t(-1)) return false;
    QByteArray sortie(octets.size() * 4 + 4, Qt::Uninitialized);
    char* entree = const_cast<char*>(octets.data());
    size_t reste = size_t(octets.size()), place = size_t(sortie.size());
    char* vers = sortie.data();
    iconv(c_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(c_, &entree, &reste, &vers, &place) == size_t(-1)) return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    texte = utf8(QByteArrayView(sortie.constData(), vers - sortie.constData()));
    return !utf8.hasError();
  }

 private:
  void fermer() {
    if (c_ != iconv_t(-1)) iconv_close(c_);
    c_ = iconv_t(-1);
  }
  bool ansi_ = false;
  iconv_t c_ = iconv_t(-1);
};

// One record: its number and its bytes.
struct Enregistrement {
  quint16 id = 0;
  QByteArrayView donnees;
};

// What the records before a cell tell of it.
struct Lecture {
  PageDeCode page;
  std::vector<QString> formats;  // BIFF 2 and 3: in their order; BIFF 4: by their number
  QHash<int, QString> formatsnumerotes;
  std::vector<int> xf;           // BIFF 3 and 4: the format of each cell format
  bool mil904 = false;
  int version = 2;
  qint64 textes = 0;
};

// The kind of number a cell's format makes of it.
Genre genreCellule(const Lecture& l, const char* cellule) {
  QString code;
  if (l.version == 2) {
    const size_t f = quint8(cellule[5]) & 0x3F;
    if (f < l.formats.size()) code = l.formats[f];
  } else {
    const quint16 x = mot(cellule + 4);
    if (x < l.xf.size()) {
      const int f = l.xf[x];
      code = l.version == 4 ? l.formatsnumerotes.value(f) : size_t(f) < l.formats.size() ? l.formats[size_t(f)] : QString();
    }
  }
  return code.isEmpty() ? Genre::nombre : genreCode(code);
}

// A cell at its place (from 0 in the records); an empty one is left out.
Resultat ajouter(FeuilleLue& f, CelluleLue c, int ligne, int colonne) {
  if (!c.nombre && c.texte.isEmpty()) return Resultat::lue;
  c.ligne = ligne + 1;
  c.colonne = colonne + 1;
  return ajouterCellule(f, std::move(c));
}

// A number, or the date its format makes of it.
CelluleLue nombre(const Lecture& l, const char* cellule, double v) {
  CelluleLue c;
  c.nombre = true;
  c.valeur = v;
  const Genre g = genreCellule(l, cellule);
  if (g != Genre::nombre) {
    c.texte = texteDate(v, g, l.mil904);
    c.nombre = c.texte.isEmpty();
  }
  return c;
}

// A text of `n` bytes from `debut`, bounded as every reader bounds a cell's text.
Resultat texte(Lecture& l, const Enregistrement& e, qsizetype debut, qsizetype n, CelluleLue& c) {
  if (debut + n > e.donnees.size()) return Resultat::endommage;
  if (!l.page.convertir(e.donnees.sliced(debut, n), c.texte) || c.texte.size() > maxTexte) return Resultat::endommage;
  if ((l.textes += c.texte.size() * 3) > maxSortie) return Resultat::tropGrande;
  return Resultat::lue;
}

Resultat lire(const QByteArray& octets, int index, FeuilleLue& f) {
  f = FeuilleLue{};
  Lecture l;
  int feuille = -1;         // the worksheets met, from 0
  bool dedans = false;      // in the substream of the sheet asked
  int profondeur = 0;       // the substreams open: a chart's in a sheet's is the second
  bool chaineattendue = false;
  int ligneformule = 0, colonneformule = 0;
  qsizetype k = 0;
  while (k + 4 <= octets.size()) {
    Enregistrement e;
    e.id = mot(octets.constData() + k);
    const quint16 n = mot(octets.constData() + k + 2);
    if (k + 4 + n > octets.size()) return Resultat::endommage;
    e.donnees = QByteArrayView(octets.constData() + k + 4, n);
    const char* d = e.donnees.data();
    k += 4 + n;
    if (k == 4 + n) {
      if (e.id != 0x0009 && e.id != 0x0209 && e.id != 0x0409) return Resultat::pasUnClasseur;
      l.version = e.id == 0x0009 ? 2 : e.id == 0x0209 ? 3 : 4;
    }
    switch (e.id) {
      case 0x0009:
      case 0x0209:
      case 0x0409:
        if (n < 4) return Resultat::endommage;
        // A worksheet's own stream; a workbook's globals (« 4W ») hold none of its cells.
        if (++profondeur == 1 && mot(d + 2) == 0x0010) dedans = ++feuille == index;
        continue;
      case 0x000A:
        if (profondeur > 0) --profondeur;
        if (dedans && profondeur == 0) return Resultat::lue;
        continue;
      default: break;
    }
    // What a substream within a sheet's (a chart's) holds is none of the sheet's.
    if (profondeur > 1) continue;
    switch (e.id) {
      case 0x0042:
        if (n < 2 || !l.page.choisir(mot(d))) return Resultat::endommage;
        continue;
      case 0x0022:
        if (n >= 2) l.mil904 = mot(d) == 1;
        continue;
      case 0x001E:
        if (n < 1 || 1 + quint8(d[0]) > n) return Resultat::endommage;
        l.formats.push_back(QString::fromLatin1(d + 1, quint8(d[0])));
        continue;
      case 0x041E:
        if (n < 3 || 3 + quint8(d[2]) > n) return Resultat::endommage;
        l.formatsnumerotes.insert(mot(d), QString::fromLatin1(d + 3, quint8(d[2])));
        continue;
      case 0x0243:
      case 0x0443:
        if (n < 2 || l.xf.size() >= 65536) return Resultat::endommage;
        l.xf.push_back(quint8(d[1]));
        continue;
      default: break;
    }
    if (!dedans) continue;
    // A formula's text result comes in the record after it.
    if (chaineattendue && (e.id == 0x0007 || e.id == 0x0207)) {
      chaineattendue = false;
      const bool court = e.id == 0x0007;
      if (n < (court ? 1 : 2)) return Resultat::endommage;
      CelluleLue c;
      Resultat r = texte(l, e, court ? 1 : 2, court ? quint8(d[0]) : mot(d), c);
      if (r == Resultat::lue) r = ajouter(f, std::move(c), ligneformule, colonneformule);
      if (r != Resultat::lue) return r;
      continue;
    }
    chaineattendue = false;
    const bool biff2 = e.id < 0x0100;
    const qsizetype entete = biff2 ? 7 : 6;  // row, column, then 3 attribute bytes or a cell format
    CelluleLue c;
    bool cellule = true;
    switch (e.id) {
      case 0x0002:  // BIFF 2: a whole number
        if (n < 9) return Resultat::endommage;
        c = nombre(l, d, mot(d + 7));
        break;
      case 0x0003:
      case 0x0203:
        if (n < entete + 8) return Resultat::endommage;
        c = nombre(l, d, reel(d + entete));
        if (!std::isfinite(c.valeur)) return Resultat::endommage;
        break;
      case 0x027E: {
        if (n < 10) return Resultat::endommage;
        const quint32 rk = long32(d + 6);
        double v = 0;
        if (rk & 2) {
          v = double(qint32(rk) >> 2);
        } else {
          const quint64 haut = quint64(rk & 0xFFFFFFFCu) << 32;
          std::memcpy(&v, &haut, sizeof v);
        }
        c = nombre(l, d, rk & 1 ? v / 100 : v);
        break;
      }
      case 0x0004:
      case 0x0204: {
        if (n < entete + (biff2 ? 1 : 2)) return Resultat::endommage;
        const Resultat r = texte(l, e, entete + (biff2 ? 1 : 2), biff2 ? quint8(d[entete]) : mot(d + entete), c);
        if (r != Resultat::lue) return r;
        break;
      }
      case 0x0005:
      case 0x0205:
        if (n < entete + 2) return Resultat::endommage;
        // An error's code is no value of the sheet.
        if (d[entete + 1] == 0) c.texte = d[entete] ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
        break;
      case 0x0006:
      case 0x0206:
      case 0x0406: {
        if (n < entete + 8) return Resultat::endommage;
        const char* resultat = d + entete;
        if (mot(resultat + 6) != 0xFFFF) {
          c = nombre(l, d, reel(resultat));
          if (!std::isfinite(c.valeur)) return Resultat::endommage;
        } else if (resultat[0] == 0) {
          chaineattendue = true;
          ligneformule = mot(d);
          colonneformule = mot(d + 2);
          cellule = false;
        } else if (resultat[0] == 1) {
          c.texte = resultat[2] ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
        }
        break;
      }
      default:
        cellule = false;
    }
    if (!cellule) continue;
    const Resultat r = ajouter(f, std::move(c), mot(d), mot(d + 2));
    if (r != Resultat::lue) return r;
  }
  // The stream ended before the sheet's end, or holds no such sheet.
  return feuille < index ? Resultat::pasUnClasseur : Resultat::endommage;
}

}  // namespace

bool estFluxAncien(QByteArrayView debut) {
  return debut.size() >= 4 && debut[0] == '\x09' && (debut[1] == '\x00' || debut[1] == '\x02' || debut[1] == '\x04');
}

Resultat lireFeuilleAncienne(const QByteArray& octets, int index, FeuilleLue& f) {
  const Resultat r = lire(octets, index, f);
  if (r != Resultat::lue) f = FeuilleLue{};
  return r;
}

}  // namespace lectureclasseur
