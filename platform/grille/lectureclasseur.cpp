/*
 * Reads one sheet of a zipped XML workbook into a list of cells. The archive is read through a
 * single open descriptor, and each part needed is inflated whole in memory, then walked as a
 * stream of XML elements. The root relations lead to the workbook part, whose own relations give
 * the sheets, the shared strings and the styles. Strings and styles have to be loaded before the
 * sheet, because its cells refer to them by index. A step that fails ends the read with its
 * Resultat, and the caller then gets an empty sheet.
 */
#include "platform/grille/lectureclasseur.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <unzip.h>

#include "socle/chemins.h"

namespace lectureclasseur {

namespace {

// The zip's own file functions on a stream of the descriptor that
// ouvrirordinaire gave (the path is never opened again).
voidpf ouvrirdescripteur(voidpf opaque, const void*, int) {
  // The stream gets a duplicate of its own, which goes when the zip library closes the stream; Zip
  // goes on owning the original.
  const int fd = ::fcntl(*static_cast<int*>(opaque), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, "rb");
  // A failed fdopen does not take the descriptor over, so it is closed here.
  if (!f) ::close(fd);
  return f;
}

// The zip container, closed when it goes; only a regular file is opened.
class Zip {
 public:
  // A file that cannot be opened leaves z_ null, which ouvert() reports. lire does not test it:
  // callers check ouvert() first.
  explicit Zip(const QString& fichier) : fd_(chemins::ouvrirordinaire(fichier, O_RDONLY)) {
    if (fd_ < 0) return;
    zlib_filefunc64_def fonctions{};
    fill_fopen64_filefunc(&fonctions);
    // Only the opening is replaced; reading, seeking and closing stay the library's stdio
    // functions, which work on the FILE that ouvrirdescripteur returns.
    fonctions.zopen64_file = ouvrirdescripteur;
    // The library keeps the address of this member, one reason why a Zip must not be copied.
    fonctions.opaque = &fd_;
    z_ = unzOpen2_64("", &fonctions);
  }
  ~Zip() {
    if (z_) unzClose(z_);
    if (fd_ >= 0) ::close(fd_);
  }
  Zip(const Zip&) = delete;
  Zip& operator=(const Zip&) = delete;
  bool ouvert() const { return z_ != nullptr; }

  // One entry, whole; a missing entry answers pasUnClasseur.
  Resultat lire(const QString& nom, QByteArray& octets) {
    octets.clear();
    // The 2 asks the library for a name comparison that ignores case.
    if (unzLocateFile(z_, nom.toUtf8().constData(), 2) != UNZ_OK) return Resultat::pasUnClasseur;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(z_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return Resultat::endommage;
    // Tested before the reserve below, so that a huge declared size does not become a huge
    // allocation.
    if (info.uncompressed_size > quint64(maxEntree)) return Resultat::tropGrande;
    if (unzOpenCurrentFile(z_) != UNZ_OK) return Resultat::endommage;
    octets.reserve(qsizetype(info.uncompressed_size));
    char tampon[65536];
    Resultat r = Resultat::lue;
    for (;;) {
      const int n = unzReadCurrentFile(z_, tampon, sizeof tampon);
      if (n < 0) {
        r = Resultat::endommage;
        break;
      }
      if (n == 0) break;
      // The declared size is not trusted: the inflated data itself is bounded.
      if (octets.size() + n > maxEntree) {
        r = Resultat::tropGrande;
        break;
      }
      octets.append(tampon, n);
    }
    // A wrong checksum shows on closing.
    if (unzCloseCurrentFile(z_) != UNZ_OK && r == Resultat::lue) r = Resultat::endommage;
    // Bytes from a read that failed part-way are not handed out.
    if (r != Resultat::lue) octets.clear();
    return r;
  }

 private:
  int fd_;
  unzFile z_ = nullptr;
};

// Walks a document and calls `f` on every element start; `f` may read the
// element further. A DTD (and so any entity declaration) fails the read.
template <typename F>
Resultat parcourir(const QByteArray& octets, F&& f) {
  // What f consumes is not visited again, while the children of an element it leaves unread come
  // up as starts in their turn. lireDonnees relies on this: it returns at once on a row and then
  // receives the row's cells.
  QXmlStreamReader x(octets);
  while (!x.atEnd()) {
    const auto jeton = x.readNext();
    if (jeton == QXmlStreamReader::DTD || jeton == QXmlStreamReader::EntityReference) return Resultat::endommage;
    if (jeton == QXmlStreamReader::StartElement) {
      const Resultat r = f(x);
      if (r != Resultat::lue) return r;
    }
  }
  // The loop also stops on malformed or cut-off XML, which only this test tells from a normal end.
  return x.hasError() ? Resultat::endommage : Resultat::lue;
}

// The relations of a part: identifier -> target, and the target of a type.
struct Relations {
  QHash<QString, QString> cibles;
  QHash<QString, QString> parType;  // last segment of the type ("officeDocument", "sharedStrings")
};

Resultat lireRelations(const QByteArray& octets, Relations& r) {
  return parcourir(octets, [&](QXmlStreamReader& x) {
    if (x.name() == QLatin1String("Relationship")) {
      const auto a = x.attributes();
      const QString cible = a.value(QLatin1String("Target")).toString();
      // A repeated identifier, like a repeated type below, keeps the last target met.
      r.cibles.insert(a.value(QLatin1String("Id")).toString(), cible);
      const QString type = a.value(QLatin1String("Type")).toString();
      // Only what follows the last slash is kept, so a type ending in "/relationships/styles" is
      // found under "styles".
      r.parType.insert(type.section(QLatin1Char('/'), -1), cible);
    }
    return Resultat::lue;
  });
}

// A target relative to the folder of the part that names it, as a zip entry name.
QString resoudre(const QString& dossier, const QString& cible) {
  // Entry names carry no leading slash, so "/xl/styles.xml" becomes "xl/styles.xml". From the
  // folder "xl", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and "../a.xml" gives
  // "a.xml".
  if (cible.startsWith(QLatin1Char('/'))) return QDir::cleanPath(cible.mid(1));
  return QDir::cleanPath(dossier.isEmpty() ? cible : dossier + QLatin1Char('/') + cible);
}

QString dossierDe(const QString& entree) {
  const qsizetype k = entree.lastIndexOf(QLatin1Char('/'));
  return k < 0 ? QString() : entree.left(k);
}

// The relations of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has its own in
// "xl/_rels/workbook.xml.rels".
QString relationsDe(const QString& entree) {
  const QString d = dossierDe(entree);
  const QString nom = entree.mid(d.isEmpty() ? 0 : d.size() + 1);
  return (d.isEmpty() ? QString() : d + QLatin1Char('/')) + QLatin1String("_rels/") + nom + QLatin1String(".rels");
}

// Control characters are stored as _xHHHH_.
QString decoder(QString t) {
  if (!t.contains(QLatin1String("_x"))) return t;
  QString r;
  r.reserve(t.size());
  for (qsizetype k = 0; k < t.size(); ++k) {
    // In "a_x000D_b" the test holds at index 1: the four digits give code 13, k moves to the
    // closing underscore and the loop resumes at "b". Decoded characters are not scanned again, so
    // "_x005F_x000D_" yields the literal text "_x000D_". Four characters that are no hexadecimal
    // number leave the text as it stands.
    if (t[k] == QLatin1Char('_') && k + 6 < t.size() && t[k + 1] == QLatin1Char('x') && t[k + 6] == QLatin1Char('_')) {
      bool ok = false;
      const uint code = t.mid(k + 2, 4).toUInt(&ok, 16);
      if (ok) {
        r += QChar(char16_t(code));
        k += 6;
        continue;
      }
    }
    r += t[k];
  }
  return r;
}

// The text of a string item (<si> or <is>): its <t> runs, phonetic runs left out.
Resultat lireChaine(QXmlStreamReader& x, QString& texte) {
  texte.clear();
  // Counts the open elements, starting with the item itself, on which the reader already stands. A
  // <t> or a skipped element is consumed up to its end and so does not count; a wrapper such as
  // <r> goes one deeper. The loop ends on the item's own closing tag.
  int profondeur = 1;
  while (profondeur > 0 && !x.atEnd()) {
    const auto jeton = x.readNext();
    if (jeton == QXmlStreamReader::StartElement) {
      if (x.name() == QLatin1String("t")) {
        texte += x.readElementText();
        // Checked after each run, on the text gathered so far and before decoding.
        if (texte.size() > maxTexte) return Resultat::endommage;
      } else if (x.name() == QLatin1String("rPh") || x.name() == QLatin1String("phoneticPr")) {
        x.skipCurrentElement();
      } else {
        ++profondeur;
      }
    } else if (jeton == QXmlStreamReader::EndElement) {
      --profondeur;
    }
  }
  if (x.hasError()) return Resultat::endommage;
  texte = decoder(texte);
  return Resultat::lue;
}

Resultat lireChaines(const QByteArray& octets, QStringList& chaines) {
  return parcourir(octets, [&](QXmlStreamReader& x) {
    if (x.name() != QLatin1String("si")) return Resultat::lue;
    if (chaines.size() >= maxCellules) return Resultat::tropGrande;
    QString t;
    const Resultat r = lireChaine(x, t);
    // Empty strings are added too: cells point to a string by its position, and leaving one out
    // would shift all those after it.
    chaines << t;
    return r;
  });
}

// "AB12" -> column 28, row 12; false when it is no cell reference.
bool reference(QStringView r, int& colonne, int& ligne) {
  // Letters count in base 26 with A as 1 and no zero, so "AB" is 1 * 26 + 2 = 28. The two limits
  // stop a long reference before the sums can overflow. Letters alone, digits alone, row 0 or a
  // trailing character are refused, and the outputs are written only on success.
  qsizetype k = 0;
  qint64 c = 0, l = 0;
  while (k < r.size() && r[k].isLetter() && r[k].unicode() < 128) {
    c = c * 26 + (r[k].toUpper().unicode() - 'A' + 1);
    if (c > 1 << 20) return false;
    ++k;
  }
  if (k == 0 || k == r.size()) return false;
  const qsizetype debutchiffres = k;
  while (k < r.size() && r[k].isDigit() && r[k].unicode() < 128) {
    l = l * 10 + (r[k].unicode() - '0');
    if (l > 1 << 24) return false;
    ++k;
  }
  if (k != r.size() || k == debutchiffres || l == 0) return false;
  colonne = int(c);
  ligne = int(l);
  return true;
}

// The built-in formats of dates and times by their number: 14 to 22, then « mm:ss »
// (45) and « mm:ss.0 » (47); 46, « [h]:mm:ss », is an elapsed time, a number.
Genre genreIntegre(int id) {
  if (id >= 14 && id <= 17) return Genre::date;
  if ((id >= 18 && id <= 21) || id == 45 || id == 47) return Genre::heure;
  return id == 22 ? Genre::dateheure : Genre::nombre;
}

// The cell formats of the workbook (cellXfs, by index) as kinds of number.
struct Styles {
  std::vector<Genre> genres;
  bool mil904 = false;  // dates counted from 1 January 1904
};

constexpr int maxStyles = 65536;

Resultat lireStyles(const QByteArray& octets, Styles& st) {
  QHash<int, QString> codes;
  std::vector<int> formats;
  const Resultat r = parcourir(octets, [&](QXmlStreamReader& x) {
    if (x.name() == QLatin1String("numFmt")) {
      const auto a = x.attributes();
      codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
    } else if (x.name() == QLatin1String("cellXfs")) {
      // Only the <xf> children of cellXfs are gathered, since a cell's style number is an index
      // into that list. Each child is skipped to its end so that the loop stays at this level.
      while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("xf")) {
          if (formats.size() >= size_t(maxStyles)) return Resultat::endommage;
          // A missing numFmtId reads as 0, but still takes its place so that the later indexes
          // stay right.
          formats.push_back(x.attributes().value(QLatin1String("numFmtId")).toInt());
        }
        x.skipCurrentElement();
      }
    }
    return Resultat::lue;
  });
  if (r != Resultat::lue) return r;
  // Resolved after the whole walk, so the order of the format codes and the cell formats in the
  // part does not matter. A code defined by the workbook wins over the built-in meaning of the
  // same number.
  for (const int id : formats) st.genres.push_back(codes.contains(id) ? genreCode(codes.value(id)) : genreIntegre(id));
  return Resultat::lue;
}

// Reads the cell on whose start the reader stands, up to its closing tag. valeur tells the caller
// whether there is something to store; the position in c is left untouched.
Resultat lireCellule(QXmlStreamReader& x, const QStringList& chaines, const Styles& styles, CelluleLue& c,
                     bool& valeur) {
  const QString type = x.attributes().value(QLatin1String("t")).toString();
  bool avecstyle = false;
  const int style = x.attributes().value(QLatin1String("s")).toInt(&avecstyle);
  QString v;
  bool aV = false;
  valeur = false;
  while (!x.atEnd()) {
    const auto jeton = x.readNext();
    // Each child is consumed whole by the branches below, so the first end met here is that of the
    // cell itself.
    if (jeton == QXmlStreamReader::EndElement) break;
    if (jeton != QXmlStreamReader::StartElement) continue;
    if (x.name() == QLatin1String("v")) {
      v = x.readElementText();
      aV = true;
      if (v.size() > maxTexte) return Resultat::endommage;
    } else if (x.name() == QLatin1String("is")) {
      const Resultat r = lireChaine(x, c.texte);
      if (r != Resultat::lue) return r;
      valeur = !c.texte.isEmpty();
    } else {
      x.skipCurrentElement();  // formula, extensions
    }
  }
  if (x.hasError()) return Resultat::endommage;
  // The text of an inline string was already taken from its <is> element.
  if (type == QLatin1String("inlineStr")) return Resultat::lue;
  // A cell that carries only a style ends here without being an error.
  if (!aV || v.isEmpty()) return Resultat::lue;
  if (type.isEmpty() || type == QLatin1String("n")) {
    bool ok = false;
    c.valeur = v.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(c.valeur)) return Resultat::endommage;
    c.nombre = true;
    // A missing style, or one beyond the list, makes the cell a plain number.
    const Genre g = avecstyle && style >= 0 && size_t(style) < styles.genres.size() ? styles.genres[size_t(style)]
                                                                                     : Genre::nombre;
    if (g != Genre::nombre) {
      c.texte = texteDate(c.valeur, g, styles.mil904);
      // When texteDate gives no text the cell stays a number, so its value is not lost.
      c.nombre = c.texte.isEmpty();
    }
  } else if (type == QLatin1String("s")) {
    bool ok = false;
    const int i = v.trimmed().toInt(&ok);
    // Indexes start at 0: with three shared strings, 0 to 2 are valid and 3 marks the file as
    // damaged.
    if (!ok || i < 0 || i >= chaines.size()) return Resultat::endommage;
    c.texte = chaines[i];
  } else if (type == QLatin1String("b")) {
    // Anything other than "1" reads as FAUX.
    c.texte = v.trimmed() == QLatin1String("1") ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
  } else {
    c.texte = decoder(v);  // "str" (a formula's text), "e" (an error), "d" (an ISO date)
  }
  valeur = c.nombre || !c.texte.isEmpty();
  return Resultat::lue;
}

Resultat lireDonnees(const QByteArray& octets, const QStringList& chaines, const Styles& styles, FeuilleLue& f) {
  // The current position, kept from one element to the next for rows and cells that carry no
  // reference. After row 5 starts, two bare cells are A5 and B5; if D5 follows with its reference,
  // the next bare cell is E5.
  int ligne = 0, colonne = 0;
  return parcourir(octets, [&](QXmlStreamReader& x) {
    const auto a = x.attributes();
    if (x.name() == QLatin1String("row")) {
      const QStringView r = a.value(QLatin1String("r"));
      if (r.isEmpty()) {
        ++ligne;
      } else {
        bool ok = false;
        ligne = r.toInt(&ok);
        if (!ok || ligne < 1) return Resultat::endommage;
      }
      colonne = 0;
      return Resultat::lue;
    }
    if (x.name() != QLatin1String("c")) return Resultat::lue;
    CelluleLue c;
    const QStringView r = a.value(QLatin1String("r"));
    if (r.isEmpty()) {
      c.ligne = ligne;
      c.colonne = colonne + 1;
    } else if (!reference(r, c.colonne, c.ligne)) {
      return Resultat::endommage;
    }
    // Catches a cell without a reference that comes before any row, when the row is still 0.
    if (c.ligne < 1) return Resultat::endommage;
    // The cell's own reference wins over the number of its row, and the position moves on even
    // when the cell turns out to be empty.
    ligne = c.ligne;
    colonne = c.colonne;
    bool valeur = false;
    const Resultat res = lireCellule(x, chaines, styles, c, valeur);
    if (res != Resultat::lue || !valeur) return res;
    return ajouterCellule(f, std::move(c));
  });
}

// The parts of a workbook that a sheet's reading takes.
struct Parties {
  QStringList feuilles;   // the sheets' zip entries, in the workbook's order
  QString chaines, styles;  // empty when the workbook has none
  bool mil904 = false;
};

// The workbook's part and the parts it names.
Resultat lireParties(Zip& zip, Parties& p) {
  QByteArray b;
  Relations racine;
  QString classeur = QStringLiteral("xl/workbook.xml");
  // This part may be missing, in which case the usual workbook path above is tried; a part that is
  // present but unreadable ends the read.
  Resultat r = zip.lire(QStringLiteral("_rels/.rels"), b);
  if (r == Resultat::lue) {
    r = lireRelations(b, racine);
    if (r != Resultat::lue) return r;
    if (racine.parType.contains(QStringLiteral("officeDocument")))
      classeur = resoudre(QString(), racine.parType.value(QStringLiteral("officeDocument")));
  } else if (r != Resultat::pasUnClasseur) {
    return r;
  }
  r = zip.lire(classeur, b);
  if (r != Resultat::lue) return r;
  QStringList ids;
  r = parcourir(b, [&](QXmlStreamReader& x) {
    if (x.name() == QLatin1String("workbookPr")) {
      const QStringView v = x.attributes().value(QLatin1String("date1904"));
      p.mil904 = v == QLatin1String("1") || v == QLatin1String("true");
    }
    if (x.name() != QLatin1String("sheet")) return Resultat::lue;
    // The relation's id is the namespaced "id" attribute (r:id).
    for (const QXmlStreamAttribute& at : x.attributes())
      if (at.name() == QLatin1String("id") && !at.namespaceUri().isEmpty()) ids << at.value().toString();
    return Resultat::lue;
  });
  if (r != Resultat::lue) return r;
  Relations rel;
  r = zip.lire(relationsDe(classeur), b);
  if (r == Resultat::lue) r = lireRelations(b, rel);
  // Once the workbook part has been found, missing relations mean a damaged file and no longer one
  // of another kind.
  if (r != Resultat::lue) return r == Resultat::pasUnClasseur ? Resultat::endommage : r;
  const QString dossier = dossierDe(classeur);
  for (const QString& id : ids)
    if (rel.cibles.contains(id)) p.feuilles << resoudre(dossier, rel.cibles.value(id));
  // Looks a part up by its relation type, so its file name inside the archive does not matter.
  const auto partie = [&](const QString& type) {
    return rel.parType.contains(type) ? resoudre(dossier, rel.parType.value(type)) : QString();
  };
  p.chaines = partie(QStringLiteral("sharedStrings"));
  p.styles = partie(QStringLiteral("styles"));
  return p.feuilles.isEmpty() ? Resultat::pasUnClasseur : Resultat::lue;
}

}  // namespace

// Reads the relations and the workbook part but no sheet, so a true answer does not promise that
// lireFeuille will succeed.
bool estClasseur(const QString& fichier) {
  Zip zip(fichier);
  if (!zip.ouvert()) return false;
  Parties p;
  return lireParties(zip, p) == Resultat::lue;
}

Resultat lireFeuille(const QString& fichier, int index, FeuilleLue& f) {
  f = FeuilleLue{};
  Zip zip(fichier);
  if (!zip.ouvert()) return Resultat::pasUnClasseur;
  Parties p;
  Resultat r = lireParties(zip, p);
  if (r != Resultat::lue) return r;
  // The index counts from 0 over the sheets that lireParties kept.
  if (index < 0 || index >= p.feuilles.size()) return Resultat::pasUnClasseur;
  QStringList chaines;
  Styles styles;
  // The date origin is written in the workbook part, not in the styles, and has to be in place
  // before the cells are converted.
  styles.mil904 = p.mil904;
  QByteArray b;
  if (!p.chaines.isEmpty()) {
    r = zip.lire(p.chaines, b);
    if (r == Resultat::lue) r = lireChaines(b, chaines);
    // The workbook named this part, so its absence is damage; the styles and the sheet are judged
    // in the same way.
    if (r != Resultat::lue) return r == Resultat::pasUnClasseur ? Resultat::endommage : r;
  }
  if (!p.styles.isEmpty()) {
    r = zip.lire(p.styles, b);
    if (r == Resultat::lue) r = lireStyles(b, styles);
    if (r != Resultat::lue) return r == Resultat::pasUnClasseur ? Resultat::endommage : r;
  }
  r = zip.lire(p.feuilles[index], b);
  if (r == Resultat::lue) r = lireDonnees(b, chaines, styles, f);
  if (r != Resultat::lue) {
    // Drops the cells gathered before the failure, so the caller does not take half a sheet for a
    // whole one.
    f = FeuilleLue{};
    return r == Resultat::pasUnClasseur ? Resultat::endommage : r;
  }
  return Resultat::lue;
}

}  // namespace lectureclasseur
