/*
 * Saves a whole grid store as one binary block and rebuilds it from such a block. Sortie appends
 * values and Entree takes them back, and both go through the same champs... templates, so one
 * field list fixes the layout in both directions. The sections follow each other without markers:
 * magic, version, counts, formats, sheet, rows with their cells, columns, merged areas; reading
 * must keep exactly that order. lire builds a separate store and hands it over only when every
 * check has passed. enregistrer and charger join this to files and to the grid.
 */
#include "platform/grille/fichiergrille.h"

#include <QBuffer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "platform/grille/grille.h"
#include "platform/grille/stockcellules.h"

namespace fichiergrille {

namespace {

// The explicit length counts the line feed: the magic is 16 bytes, and the version starts right
// after it.
const QByteArray magie("BRALO-II grille\n", 16);
constexpr quint16 version = 2;  // 2 added the number bounds of each format
constexpr quint16 plusgrandeversion = 99;  // above it, version bytes are damage, not a future format

// Bounds on what a file may claim, checked before anything is allocated.
constexpr quint32 maxlignes = 1u << 20, maxcolonnes = 1u << 14, maxformats = 1u << 20, maxfusions = 1u << 20,
                  maxtexte = 1u << 24, maximage = 1u << 26;
// The limits on rows and on columns do not suffice together: 1,048,576 rows leave room for 4
// columns under this one. Headers count too.
constexpr qint64 maxsurface = qint64(1) << 22;  // rows × columns: what a grid of the program may span

// Appends each value in a form chosen by its C++ type: texts, lists and byte arrays behind a
// quint32 count, integers with the low byte first. Each call returns the object, so fields can be
// chained.
class Sortie {
 public:
  QByteArray b;

  template <class T>
  Sortie& operator()(const T& v) {
    if constexpr (std::is_same_v<T, QString>) {
      const QByteArray u = v.toUtf8();
      (*this)(quint32(u.size()));
      b.append(u);
    } else if constexpr (std::is_same_v<T, QStringList>) {
      (*this)(quint32(v.size()));
      for (const QString& t : v) (*this)(t);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
      (*this)(quint32(v.size()));
      b.append(v);
    } else if constexpr (std::is_same_v<T, bool>) {
      // bool has its own branch ahead of the integers: it counts as integral, but
      // std::make_unsigned does not accept it.
      b.append(char(v ? 1 : 0));
    } else if constexpr (std::is_same_v<T, float>) {
      (*this)(double(v));
    } else if constexpr (std::is_same_v<T, double>) {
      quint64 n;
      std::memcpy(&n, &v, 8);
      (*this)(n);
    } else if constexpr (std::is_same_v<T, char16_t>) {
      (*this)(quint16(v));
    } else {
      static_assert(std::is_integral_v<T>);
      using U = std::make_unsigned_t<T>;
      const U u = U(v);
      // The width in the file is that of the field's type, so changing a member from 16 to 32 bits
      // changes the layout. The version number 2 is written as the bytes 02 00.
      for (size_t k = 0; k < sizeof(T); ++k) b.append(char((u >> (8 * k)) & 0xFF));
    }
    return *this;
  }
};

// The mirror of Sortie. It keeps a reference to the bytes, which must outlive it. `ok` turns false
// at the first bad read and stays so; lire also clears it when a value it has read makes no sense.
class Entree {
 public:
  explicit Entree(const QByteArray& b, qsizetype debut) : b_(b), pos_(debut) {}
  bool ok = true;

  template <class T>
  Entree& operator()(T& v) {
    // After a failure later reads do nothing, so a whole chain of fields can be read and `ok`
    // tested once at its end.
    if (!ok) return *this;
    if constexpr (std::is_same_v<T, QString>) {
      quint32 n = 0;
      (*this)(n);
      if (!prendre(n, maxtexte)) return *this;
      // prendre has already moved pos_ past the text, so it starts n bytes back: from 100, a text
      // of 5 moves pos_ to 105 and is read from 100.
      v = QString::fromUtf8(b_.constData() + pos_ - n, n);
    } else if constexpr (std::is_same_v<T, QStringList>) {
      quint32 n = 0;
      (*this)(n);
      // Each text of the list takes at least the four bytes of its own length, so a count above
      // the bytes left is damage.
      if (n > maxtexte / 4 || n > quint64(reste())) {
        ok = false;
        return *this;
      }
      v.clear();
      for (quint32 k = 0; k < n && ok; ++k) {
        QString t;
        (*this)(t);
        v << t;
      }
    } else if constexpr (std::is_same_v<T, QByteArray>) {
      quint32 n = 0;
      (*this)(n);
      if (!prendre(n, maximage)) return *this;
      v = b_.mid(pos_ - n, n);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!prendre(1, 1)) return *this;
      v = b_[pos_ - 1] != 0;
    } else if constexpr (std::is_same_v<T, float>) {
      double d = 0;
      (*this)(d);
      v = float(d);
    } else if constexpr (std::is_same_v<T, double>) {
      quint64 n = 0;
      (*this)(n);
      std::memcpy(&v, &n, 8);
    } else if constexpr (std::is_same_v<T, char16_t>) {
      quint16 n = 0;
      (*this)(n);
      v = char16_t(n);
    } else {
      static_assert(std::is_integral_v<T>);
      using U = std::make_unsigned_t<T>;
      if (!prendre(sizeof(T), sizeof(T))) return *this;
      U u = 0;
      for (size_t k = 0; k < sizeof(T); ++k) u = U(u | (U(uint8_t(b_[pos_ - qsizetype(sizeof(T)) + qsizetype(k)])) << (8 * k)));
      v = T(u);
    }
    return *this;
  }
  qsizetype reste() const { return b_.size() - pos_; }

 private:
  // Checks a length before pos_ moves, so that pos_ cannot pass the end and the callers may read
  // the n bytes just before it.
  bool prendre(quint64 n, quint64 limite) {
    if (n > limite || n > quint64(reste())) {
      ok = false;
      return false;
    }
    pos_ += qsizetype(n);
    return true;
  }
  const QByteArray& b_;
  qsizetype pos_;
};

// One list of fields for both directions; `v` the file's version.
template <class Flux, class F>
void champsFormat(Flux& x, F& f, quint16 v) {
  // The order of these fields is the file format. A new one goes at the end, behind a test on `v`
  // like the one for version 2, together with a higher `version`; put elsewhere, it would shift
  // everything read after it in existing files.
  x(f.type)(f.alignh)(f.alignv)(f.orientation)(f.multiligne)(f.verrou)(f.fond)(f.texte)(f.police)(f.taille);
  x(f.gras)(f.italique)(f.souligne)(f.barre);
  for (auto& b : f.bordures) x(b.style)(b.couleur);
  x(f.decimales)(f.separateur)(f.symboledecimal)(f.carseparateur)(f.negatifsrouge)(f.symbolemonetaire)(f.affichersymbole);
  x(f.longueurmax)(f.casse);
  x(f.ordredate)(f.separateurdate)(f.millesime)(f.datemin)(f.datemax);
  x(f.secondes)(f.separateurheure)(f.heure24)(f.heuremin)(f.heuremax)(f.boutonsfleches);
  x(f.elements)(f.listeeditable)(f.largeurliste);
  x(f.textecase)(f.textecaseadroite)(f.textebouton);
  x(f.imagecentree)(f.imageetiree)(f.imageproportions);
  // A version 1 file has no such bytes, so the bounds keep the values a new FormatCellule starts
  // with.
  if (v >= 2) x(f.nombremin)(f.nombremax);
}

// No version is passed here, nor to the row and column lists, so these must stay the same for
// every version read. Adding a field means passing the version first.
template <class Flux, class F>
void champsFeuille(Flux& x, F& f) {
  x(f.format)(f.formatentete)(f.hauteurligne)(f.largeurcolonne)(f.hauteurentete)(f.largeurentete);
  x(f.entetescolonnes)(f.enteteslignes)(f.lignesfigees)(f.colonnesfigees)(f.lignesvisibles)(f.colonnesvisibles);
  x(f.grilleh)(f.grillev)(f.grillepleine)(f.couleurgrille)(f.ascenseurs)(f.ascenseurssibesoin);
  x(f.couleurselection)(f.fondentete)(f.texteentete)(f.ligneentete);
  for (auto& c : f.lignesalternees) x(c);
  x(f.fondhorsgrille)(f.superposition)(f.tailleauto)(f.debordement)(f.protection)(f.actionentree);
  x(f.tabulation)(f.glisserdeposer)(f.redimensionnement)(f.triclicentete)(f.modeinfobulle);
  x(f.referenceformules)(f.modeboutonliste)(f.selectionpermanente)(f.textescalendrier);
}

template <class Flux, class L>
void champsLigne(Flux& x, L& l) {
  x(l.hauteur)(l.format)(l.formule)(l.cachee)(l.sautdepage)(l.redim);
}

template <class Flux, class C>
void champsColonne(Flux& x, C& c) {
  x(c.largeur)(c.format)(c.formule)(c.donnee)(c.cachee)(c.fusion)(c.redim);
}

QByteArray png(const QPixmap& p) {
  QByteArray b;
  QBuffer tampon(&b);
  tampon.open(QIODevice::WriteOnly);
  p.save(&tampon, "PNG");
  return b;
}

// The fewest bytes a row (its fields and its cell count), a column and a cell
// take in a file: a count that the rest of the file cannot hold is damage.
qsizetype minimumLigne() {
  // Measured by writing a default-constructed row, so the figure follows champsLigne when its list
  // changes. The 4 is the quint32 cell count that ecrire puts after the fields.
  Sortie y;
  Ligne l;
  champsLigne(y, l);
  return y.b.size() + 4;
}
qsizetype minimumColonne() {
  Sortie y;
  Colonne c;
  champsColonne(y, c);
  return y.b.size();
}
constexpr qsizetype minimumCellule = 4 + 8 + 4 + 1;  // text length, value, format, extras flag

// What a cell must lack to be dropped from the end of its row. A format or an extra alone is
// enough to keep it.
bool celluleVide(const Cellule& c) { return c.texte.isEmpty() && c.valeur == 0 && c.format == 0 && c.extra < 0; }

// Sizes in twips a grid can hold: numbers up to a million twips (some 17
// metres); a negative row or column size stands for the sheet's default.
// Beyond, the conversion to pixels would overflow.
bool taillesvalides(const StockCellules& s) {
  const auto taille = [](double t) { return std::isfinite(t) && t <= 1.0e6; };
  const Feuille& f = s.feuille();
  // Rows and columns may be negative to fall back on the sheet's sizes, so these four must be zero
  // or more themselves.
  for (double d : {f.hauteurligne, f.largeurcolonne, f.hauteurentete, f.largeurentete})
    if (!taille(d) || d < 0) return false;
  for (int i = 0; i < s.nbLignes(); ++i)
    if (!taille(s.ligne(i).hauteur)) return false;
  for (int j = 0; j < s.nbColonnes(); ++j)
    if (!taille(s.colonne(j).largeur)) return false;
  return true;
}

}  // namespace

QByteArray ecrire(const StockCellules& s) {
  Sortie x;
  x.b = magie;
  x(version);
  x(qint32(s.nbEntetesLignes()))(qint32(s.nbEntetesColonnes()))(qint32(s.maxLignes()))(qint32(s.maxColonnes()));
  const TableFormats& t = s.formats();
  x(quint32(t.taille()));
  // The size written includes formats 0 and 1, but their fields are not: lire puts both in its
  // table itself. A table of 5 writes the number 5, then formats 2, 3 and 4.
  for (uint32_t f = 2; f < t.taille(); ++f) champsFormat(x, t[f], version);
  champsFeuille(x, s.feuille());
  for (int i = 0; i < s.nbLignes(); ++i) {
    const Ligne& l = s.ligne(i);
    champsLigne(x, l);
    // Only trailing empty cells are cut, since a cell's column is its place in the row: text,
    // empty, text, empty is written as 3 cells.
    int n = int(l.cellules.size());
    while (n > 0 && celluleVide(l.cellules[size_t(n - 1)])) --n;
    x(quint32(n));
    for (int j = 0; j < n; ++j) {
      const Cellule& c = l.cellules[size_t(j)];
      x(c.texte)(c.valeur)(c.format);
      const ExtraCellule* e = s.extra(i, j);
      x(bool(e));
      // A missing image is written with length 0, which lire takes as no image instead of decoding
      // it.
      if (e) x(e->tag)(e->note)(e->formule)(e->image.isNull() ? QByteArray() : png(e->image));
    }
  }
  for (int j = 0; j < s.nbColonnes(); ++j) champsColonne(x, s.colonne(j));
  x(quint32(s.fusions().size()));
  for (const Fusion& f : s.fusions()) x(qint32(f.col))(qint32(f.lig))(qint32(f.nbcol))(qint32(f.nblig));
  return x.b;
}

Lecture lire(const QByteArray& octets, StockCellules& sortie) {
  if (!octets.startsWith(magie)) return Lecture::etranger;
  Entree x(octets, magie.size());
  quint16 v = 0;
  x(v);
  if (!x.ok || v == 0) return Lecture::endommage;
  // Only a plausible later number is a newer format; anything else is damage.
  if (v > version) return v <= plusgrandeversion ? Lecture::recent : Lecture::endommage;
  qint32 h = 0, k = 0, nl = 0, nc = 0;
  x(h)(k)(nl)(nc);
  // The signs are tested first, as the casts to unsigned rely on it. The last test asks whether
  // the bytes left could hold that many rows and columns at their smallest, before the store is
  // given its size.
  if (!x.ok || h < 1 || k < 1 || nl < 0 || nc < 0 || quint32(h) + quint32(nl) > maxlignes ||
      quint32(k) + quint32(nc) > maxcolonnes || (qint64(h) + nl) * (qint64(k) + nc) > maxsurface ||
      (qint64(h) + nl) * minimumLigne() + (qint64(k) + nc) * minimumColonne() > x.reste())
    return Lecture::endommage;
  StockCellules s;
  s.setNbEntetesLignes(h);
  s.setNbEntetesColonnes(k);
  s.setMaxColonnes(nc);
  s.setMaxLignes(nl);
  quint32 nf = 0;
  x(nf);
  if (!x.ok || nf < 2 || nf > maxformats) return Lecture::endommage;
  // The file's format numbers onto this table's.
  std::vector<uint32_t> table{0, 1};
  table.reserve(nf);
  for (quint32 f = 2; f < nf && x.ok; ++f) {
    FormatCellule fc;
    champsFormat(x, fc, v);
    // interner chooses the number in this store, which may differ from the file's. Pushing in
    // order keeps the file's number as the index: if its format 5 becomes 3, table[5] is 3.
    table.push_back(s.formats().interner(fc));
  }
  // Every format number read has to pass through here once, right after its fields; one beyond the
  // table marks the file as damaged.
  auto format = [&](uint32_t& f) {
    if (f >= table.size()) x.ok = false;
    else f = table[f];
  };
  Feuille& fe = s.feuille();
  champsFeuille(x, fe);
  format(fe.format);
  format(fe.formatentete);
  for (int i = 0; i < s.nbLignes() && x.ok; ++i) {
    Ligne& l = s.ligne(i);
    champsLigne(x, l);
    format(l.format);
    quint32 n = 0;
    x(n);
    // Tested before the resize: at 17 bytes a cell at least, 1000 cells need 17,000 bytes still
    // unread.
    if (n > quint32(s.nbColonnes()) || qint64(n) * minimumCellule > x.reste()) x.ok = false;
    if (!x.ok) break;
    // Only the cells written: a row is as long as its last stored cell.
    l.cellules.resize(size_t(n));
    for (quint32 j = 0; j < n && x.ok; ++j) {
      Cellule& c = l.cellules[j];
      x(c.texte)(c.valeur)(c.format);
      format(c.format);
      bool extra = false;
      x(extra);
      if (!extra || !x.ok) continue;
      ExtraCellule e;
      QByteArray image;
      x(e.tag)(e.note)(e.formule)(image);
      if (!image.isEmpty() && !e.image.loadFromData(image, "PNG")) x.ok = false;
      // The cell's own `extra` number is not in the file; extraModifiable provides the entry for
      // this place in the new store.
      if (x.ok && !e.vide()) s.extraModifiable(i, int(j)) = e;
    }
  }
  for (int j = 0; j < s.nbColonnes() && x.ok; ++j) {
    Colonne& c = s.colonne(j);
    champsColonne(x, c);
    format(c.format);
  }
  if (x.ok && !taillesvalides(s)) return Lecture::endommage;
  quint32 nfu = 0;
  x(nfu);
  // A merged area is four qint32, 16 bytes, so once this holds the loop cannot run out of data.
  if (!x.ok || nfu > maxfusions || quint64(nfu) * 16 > quint64(x.reste())) return Lecture::endommage;
  for (quint32 f = 0; f < nfu; ++f) {
    Fusion u;
    qint32 a = 0, b = 0, c = 0, d = 0;
    x(a)(b)(c)(d);
    u.col = a;
    u.lig = b;
    u.nbcol = c;
    u.nblig = d;
    // An area covers at least one cell and stays within the grid, headers included. The sums are
    // made in 64 bits, as a + c could overflow an int.
    if (a < 0 || b < 0 || c < 1 || d < 1 || qint64(a) + c > s.nbColonnes() || qint64(b) + d > s.nbLignes())
      return Lecture::endommage;
    s.fusions().push_back(u);
  }
  // Bytes left over mean that the fields were not read where they were written, so they count as
  // damage too.
  if (!x.ok || x.reste() != 0) return Lecture::endommage;
  sortie = std::move(s);
  return Lecture::lue;
}

bool enregistrer(const Grille& g, const QString& chemin, QString* raison, const Releve* lu) {
  // A failed write arrives as an ErreurExecution and leaves as false, with its reason if the
  // caller gave a place for it.
  try {
    ecrituresure::remplacer(chemin, ecrire(g.stock()), lu);
    return true;
  } catch (const ErreurExecution& e) {
    if (raison) *raison = erreurs::raison(e);
    return false;
  }
}

Lecture lireFichier(const QString& chemin, StockCellules& s, int* numero) {
  // A regular file only: a FIFO would block, a device never end.
  const int fd = chemins::ouvrirordinaire(chemin, O_RDONLY);
  if (fd < 0) {
    // errno is copied at once, before another call can change it. `numero` is set only for
    // refusee.
    const int code = errno;
    if (code == ENOENT) return Lecture::absent;
    if (code == ELOOP || code == EINVAL) return Lecture::endommage;
    if (numero) *numero = erreurs::numerosysteme(code);
    return Lecture::refusee;
  }
  QFile f;
  // Once open succeeds, QFile owns the descriptor and closes it; when it fails, the descriptor is
  // still ours to close.
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Lecture::endommage;
  }
  return lire(f.readAll(), s);
}

Lecture charger(Grille& g, const QString& chemin, int* numero) {
  StockCellules s;
  const Lecture r = lireFichier(chemin, s, numero);
  // The grid changes only after a complete read; on any other result it keeps its present content.
  if (r == Lecture::lue) g.remplacerStock(s);
  return r;
}

}  // namespace fichiergrille
