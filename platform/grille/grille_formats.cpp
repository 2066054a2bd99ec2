// The grid's cell formats and sheet settings.
#include <QHash>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <bit>

#include "platform/grille/grille.h"
#include "platform/grille/modelegrille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/grille/vuegrille.h"

namespace {
// Settings that change what a cell shows for its value.
bool memePresentation(const FormatCellule& a, const FormatCellule& b) {
  return a.type == b.type && a.decimales == b.decimales && a.separateur == b.separateur &&
         a.symboledecimal == b.symboledecimal && a.carseparateur == b.carseparateur &&
         a.symbolemonetaire == b.symbolemonetaire && a.affichersymbole == b.affichersymbole &&
         a.ordredate == b.ordredate && a.separateurdate == b.separateurdate && a.millesime == b.millesime &&
         a.secondes == b.secondes && a.separateurheure == b.separateurheure && a.heure24 == b.heure24 &&
         a.elements == b.elements;
}
}  // namespace

// The format that the getters read, at the level that `row_` and `col_` name: -1 in both reads the
// sheet, -1 in one reads a whole column or row, otherwise one cell. Nothing is written here; an
// index outside the grid answers with the sheet's format instead of failing.
const FormatCellule& Grille::formatLu() const {
  const Feuille& fe = stock_->feuille();
  const bool tl = row_ == -1, tc = col_ == -1;
  if (tl && tc) return stock_->format(fe.format);
  if (tl) {
    const int j = colonneInterne(col_);
    if (j < 0) return stock_->format(fe.format);
    const Colonne& c = stock_->colonne(j);
    // Format 0 on a column means "none of its own", so what it inherits is read: the header format
    // for a header column, the sheet's for a data column. Rows below follow the same rule.
    return stock_->format(c.format ? c.format : (j < stock_->nbEntetesColonnes() ? fe.formatentete : fe.format));
  }
  if (tc) {
    const int i = ligneInterne(row_);
    if (i < 0) return stock_->format(fe.format);
    const Ligne& l = stock_->ligne(i);
    return stock_->format(l.format ? l.format : (i < stock_->nbEntetesLignes() ? fe.formatentete : fe.format));
  }
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return stock_->format(fe.format);
  return stock_->formatCellule(i, j);
}

// A write on a whole column or row goes to that level, and to the finer
// levels inside it, so that the last write wins wherever levels cross. On the
// whole sheet, colours go back to "not set" in the finer levels instead
// (`couleurs`), so that the alternating row colours show through.
void Grille::modifierFormats(const std::function<void(FormatCellule&)>& m, bool couleursSeules,
                             const TableFormats::Reglage& reglage) {
  // The setters state no range of their own: it comes from the grid's current position and block
  // fields. An invalid range leaves all the formats as they were.
  const Portee p = porteeCourante();
  if (!p.valide) return;
  StockCellules& s = *stock_;
  Feuille& fe = s.feuille();
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  // Old format number to new one, so that a range of many cells with few distinct formats computes
  // each change once. Two maps, because the same old number gives another result when the finer
  // levels of the sheet drop their colour.
  QHash<uint32_t, uint32_t> cache, cacheFin;
  auto appliquer = [&](uint32_t f) {
    auto it = cache.constFind(f);
    if (it != cache.constEnd()) return it.value();
    const uint32_t r = s.formats().changer(f, reglage, m);
    cache.insert(f, r);
    return r;
  };
  auto appliquerFin = [&](uint32_t f) {
    if (!couleursSeules) return appliquer(f);
    auto it = cacheFin.constFind(f);
    if (it != cacheFin.constEnd()) return it.value();
    FormatCellule n = s.format(f);
    // The change is tried on a copy to learn which colour it touches, since `m` can't be asked.
    // For a background write, `essai.fond` differs from `temoin.fond` and is reset in `n`, while
    // the cell's own text colour is equal on both sides and stays.
    const FormatCellule temoin = n;
    FormatCellule essai = n;
    m(essai);
    // The colour that the write changed goes back to "not set".
    if (essai.fond != temoin.fond) n.fond = couleurs::aucune;
    if (essai.texte != temoin.texte) n.texte = couleurs::aucune;
    const uint32_t r = s.formats().interner(n);
    cacheFin.insert(f, r);
    return r;
  };
  // A cell that holds text, with the format it resolved to before the write. The last loop needs
  // the old format to read the value and the new one to show it.
  struct Avant {
    int i, j;
    uint32_t f;
  };
  std::vector<Avant> avant;
  // Must run before any level that the cell inherits from is changed: `formatDe` looks through
  // those levels, and a late call would note the new format as the old one. Empty cells have
  // nothing to show again.
  auto noter = [&](int i, int j) {
    if (!s.cellule(i, j).texte.isEmpty()) avant.push_back({i, j, s.formatDe(i, j)});
  };

  if (p.toutesLignes && p.toutesColonnes) {
    for (int i = h; i < s.nbLignes(); ++i)
      for (int j = k; j < int(s.ligne(i).cellules.size()); ++j) noter(i, j);
    // The sheet itself takes the real change, colour included; only the levels below it go through
    // `appliquerFin`. Those with format 0 are left at 0 and go on inheriting.
    fe.format = appliquer(fe.format);
    for (int j = k; j < s.nbColonnes(); ++j)
      if (s.colonne(j).format) s.colonne(j).format = appliquerFin(s.colonne(j).format);
    for (int i = h; i < s.nbLignes(); ++i) {
      Ligne& l = s.ligne(i);
      if (l.format) l.format = appliquerFin(l.format);
      for (int j = k; j < int(l.cellules.size()); ++j)
        if (l.cellules[size_t(j)].format) l.cellules[size_t(j)].format = appliquerFin(l.cellules[size_t(j)].format);
    }
  } else if (p.toutesLignes) {
    // Row by row: a grid just sized has rows never written, which hold no text and no
    // format of a cell. What each cell showed is noted before its column changes.
    for (int i = h; i < s.nbLignes(); ++i) {
      // Only stored cells are visited. In a row that holds 3 cells, a write on columns 2 to 5
      // looks at index 2 and stops.
      const int n = std::min(int(s.ligne(i).cellules.size()), p.j1 + 1);
      for (int j = p.j0; j < n; ++j) noter(i, j);
    }
    for (int j = p.j0; j <= p.j1; ++j) {
      Colonne& c = s.colonne(j);
      // A column without a format starts from the one it inherited, so its first own format
      // differs from what it showed by this one setting alone.
      c.format = appliquer(c.format ? c.format : (j < k ? fe.formatentete : fe.format));
    }
    // Where a row or a cell has its own format, the column's new one would not show, so the change
    // is carried down to the crossing cell. A cell without a format in a formatted row gets one
    // made from the row's. Rows with neither cells nor format are skipped, so they stay
    // unallocated.
    for (int i = h; i < s.nbLignes(); ++i) {
      Ligne& l = s.ligne(i);
      if (l.cellules.empty() && !l.format) continue;
      for (int j = p.j0; j <= p.j1; ++j) {
        if (size_t(j) < l.cellules.size() && l.cellules[size_t(j)].format)
          l.cellules[size_t(j)].format = appliquer(l.cellules[size_t(j)].format);
        else if (j >= k && l.format)
          s.celluleModifiable(i, j).format = appliquer(l.format);
      }
    }
  } else if (p.toutesColonnes) {
    for (int i = p.i0; i <= p.i1; ++i) {
      const bool entete = i < h;
      for (int j = k; j < s.nbColonnes(); ++j) noter(i, j);
      Ligne& l = s.ligne(i);
      // Kept before the assignment below, after which each row of the range has a format. The loop
      // needs to know what the cells showed earlier: the row's format if it had one, else the
      // column's.
      const bool avaitFormat = l.format != 0;
      l.format = appliquer(avaitFormat ? l.format : (entete ? fe.formatentete : fe.format));
      for (int j = k; j < s.nbColonnes(); ++j) {
        // Example: the row has no format, one column is bold, and a background is set on the row.
        // The row's format is built from the sheet's, without bold, so the crossing cell gets its
        // own format from the column's: bold with the new background.
        const Cellule& x = s.cellule(i, j);
        if (x.format) s.celluleModifiable(i, j).format = appliquer(x.format);
        else if (!entete && !avaitFormat && s.colonne(j).format)
          s.celluleModifiable(i, j).format = appliquer(s.colonne(j).format);
      }
    }
  } else if (p.i0 == p.i1 && p.j0 == p.j1) {
    // One cell, as windows write their views cell by cell: no cache to build, and
    // a setting at the value the cell already has changes nothing.
    const int i = p.i0, j = p.j0;
    // The format resolved through all levels, which may be inherited, so the cell's stored number
    // is also compared before giving up. A cell that merely inherits `f` goes on and takes it as
    // its own. The early return also skips the refresh and the marking of formulas.
    const uint32_t f = s.formatDe(i, j);
    const uint32_t nf = s.formats().changer(f, reglage, m);
    if (nf == f && s.cellule(i, j).format == f) return;
    noter(i, j);
    s.celluleModifiable(i, j).format = nf;
  } else {
    // A block has no level of its own: each cell in it gets its own format, made from the one it
    // resolved to.
    pourCellules(p, [&](int i, int j) {
      noter(i, j);
      const uint32_t f = s.formatDe(i, j);
      s.celluleModifiable(i, j).format = appliquer(f);
    });
  }
  // Values shown again under their new format.
  for (const Avant& a : avant) {
    // All levels are written by now, so this is the final format. Text is rewritten only if a
    // setting in `memePresentation` changed: a bold or border write leaves it alone, a change of
    // decimals does not.
    const uint32_t nf = s.formatDe(a.i, a.j);
    if (nf == a.f || memePresentation(s.format(a.f), s.format(nf))) continue;
    const Cellule& c = s.cellule(a.i, a.j);
    s.ecrire(a.i, a.j, representer({c.texte, c.valeur}, s.format(a.f), s.format(nf)));
  }
  // The flag is put back to what it was, not cleared: formulas that already waited for a
  // calculation before a colour write still wait after it.
  const bool formulessales = formulesSales_;
  toutChange();
  // A colour changes no value that a formula reads: the results stand.
  if (couleursSeules) formulesSales_ = formulessales;
}

namespace {

// A setting's value as the key of its change: a number's bits, whatever its type.
quint64 valeurreglage(double v) { return std::bit_cast<quint64>(v); }
// Widened with its sign first, so -1 becomes 64 set bits and cannot meet the key of a positive
// int.
quint64 valeurreglage(int v) { return quint64(qint64(v)); }
quint64 valeurreglage(bool v) { return v ? 1 : 0; }

}  // namespace

// Makes a getter and a setter for one field. The getter reads a single format, the setter writes
// the whole current range. The address of `quoi` differs in each setter, so with the value it
// forms a key that names the change: 1 for decimals and 1 for alignment stay apart. The value is
// cast to the field's own type, which may be narrower than the argument.
#define FORMAT_LU_ECRIT(Type, Nom, champ)                                     \
  Type Grille::Nom() const { return Type(formatLu().champ); }                 \
  void Grille::set##Nom(Type v) {                                             \
    static const char quoi = 0;                                               \
    modifierFormats([v](FormatCellule& f) { f.champ = decltype(f.champ)(v); }, \
                    false, {&quoi, valeurreglage(v)});                        \
  }

int Grille::CellType() const { return formatLu().type; }

// A format already of this type is returned untouched, so setting the same type again keeps its
// other settings. Only a real change of type goes through `avecType`.
void Grille::setCellType(int t) {
  modifierFormats([t](FormatCellule& f) {
    if (f.type != t) f = avecType(f, t);
  });
}

FORMAT_LU_ECRIT(int, TypeHAlign, alignh)
FORMAT_LU_ECRIT(int, TypeVAlign, alignv)
FORMAT_LU_ECRIT(int, TypeTextOrient, orientation)
FORMAT_LU_ECRIT(bool, TypeEditMultiLine, multiligne)
FORMAT_LU_ECRIT(int, TypeMaxEditLen, longueurmax)
FORMAT_LU_ECRIT(int, TypeEditCharCase, casse)
FORMAT_LU_ECRIT(int, TypeNumberDecPlaces, decimales)
FORMAT_LU_ECRIT(bool, TypeNumberShowSep, separateur)
FORMAT_LU_ECRIT(double, TypeNumberMin, nombremin)
FORMAT_LU_ECRIT(double, TypeNumberMax, nombremax)
FORMAT_LU_ECRIT(bool, TypeNegRed, negatifsrouge)
FORMAT_LU_ECRIT(bool, TypeCurrencyShowSymbol, affichersymbole)
FORMAT_LU_ECRIT(bool, TypeDateCentury, millesime)
FORMAT_LU_ECRIT(int, TypeDateFormat, ordredate)
FORMAT_LU_ECRIT(int, TypeDateSeparator, separateurdate)
FORMAT_LU_ECRIT(bool, TypeTime24Hour, heure24)
FORMAT_LU_ECRIT(bool, TypeTimeSeconds, secondes)
FORMAT_LU_ECRIT(int, TypeTimeSeparator, separateurheure)
FORMAT_LU_ECRIT(bool, TypeSpin, boutonsfleches)
FORMAT_LU_ECRIT(bool, TypeComboBoxEditable, listeeditable)
FORMAT_LU_ECRIT(int, TypeComboBoxWidth, largeurliste)
FORMAT_LU_ECRIT(int, TypeCheckTextAlign, textecaseadroite)
FORMAT_LU_ECRIT(bool, TypePictCenter, imagecentree)
FORMAT_LU_ECRIT(bool, TypePictStretch, imageetiree)
FORMAT_LU_ECRIT(bool, TypePictMaintainScale, imageproportions)
FORMAT_LU_ECRIT(bool, FontBold, gras)
FORMAT_LU_ECRIT(bool, FontItalic, italique)
FORMAT_LU_ECRIT(bool, FontUnderline, souligne)
FORMAT_LU_ECRIT(bool, FontStrikethru, barre)
FORMAT_LU_ECRIT(bool, Lock, verrou)
FORMAT_LU_ECRIT(double, FontSize, taille)

#define FORMAT_TEXTE(Nom, champ)                                          \
  QString Grille::Nom() const { return formatLu().champ; }                \
  void Grille::set##Nom(const QString& v) {                               \
    modifierFormats([&v](FormatCellule& f) { f.champ = v; });             \
  }

FORMAT_TEXTE(TypeCurrencySymbol, symbolemonetaire)
FORMAT_TEXTE(TypeDateMin, datemin)
FORMAT_TEXTE(TypeDateMax, datemax)
FORMAT_TEXTE(TypeTimeMin, heuremin)
FORMAT_TEXTE(TypeTimeMax, heuremax)
FORMAT_TEXTE(TypeCheckText, textecase)
FORMAT_TEXTE(TypeButtonText, textebouton)
FORMAT_TEXTE(FontName, police)

QString Grille::TypeNumberDecimal() const { return QString(QChar(formatLu().symboledecimal)); }

// Only the first UTF-16 unit counts: ", " sets a comma. An empty string keeps the present
// character. `setTypeNumberSeparator` follows the same rule.
void Grille::setTypeNumberDecimal(const QString& s) {
  if (s.isEmpty()) return;
  const char16_t c = s[0].unicode();
  modifierFormats([c](FormatCellule& f) { f.symboledecimal = c; });
}

QString Grille::TypeNumberSeparator() const { return QString(QChar(formatLu().carseparateur)); }

void Grille::setTypeNumberSeparator(const QString& s) {
  if (s.isEmpty()) return;
  const char16_t c = s[0].unicode();
  modifierFormats([c](FormatCellule& f) { f.carseparateur = c; });
}

QString Grille::TypeComboBoxList() const { return formatLu().elements; }

// The list is one of the settings in `memePresentation`, so cells of the range that hold text are
// presented again against the new list.
void Grille::setTypeComboBoxList(const QString& elements) {
  modifierFormats([&elements](FormatCellule& f) { f.elements = elements; });
}

void Grille::TypeComboBoxClear() { setTypeComboBoxList(QString()); }

int Grille::TypeComboBoxCount() const { return int(elementsListe(formatLu()).size()); }

// The item at `indexliste_`, from 0; an index outside the list gives an empty string.
QString Grille::TypeComboBoxString() const {
  const QStringList l = elementsListe(formatLu());
  return indexliste_ >= 0 && indexliste_ < l.size() ? l[indexliste_] : QString();
}

// Found by comparing the cell's stored text with the items, so of two equal items the first is
// reported. A text that is not in the list gives -1, as does a position outside the grid.
int Grille::TypeComboBoxCurSel() const {
  const int i = ligneInterne(row_), j = colonneInterne(col_);
  if (i < 0 || j < 0) return -1;
  return elementsListe(stock_->formatCellule(i, j)).indexOf(stock_->cellule(i, j).texte);
}

// A negative index empties the cells. Otherwise the content is worked out per cell, under its own
// format, because the cells of a range may hold different lists.
void Grille::setTypeComboBoxCurSel(int n) {
  pourCellules(porteeCourante(), [&](int i, int j) {
    const FormatCellule& f = stock_->formatCellule(i, j);
    ecrireContenu(i, j, n < 0 ? Contenu{} : contenuDepuisNombre(n, f));
  });
}

// A colour "not set" is answered with the palette's base colour, so the caller gets a colour that
// can be painted and cannot tell from it whether one was set. `ForeColor` does the same with the
// palette's text colour.
uint32_t Grille::BackColor() const {
  const uint32_t c = formatLu().fond;
  return c != couleurs::aucune ? c : couleurs::depuisQColor(peintre_->palette().color(QPalette::Base));
}

// The `true` marks a write of colours alone: on the whole sheet the finer levels lose their own
// background, and formulas are not marked for a new calculation. `setForeColor` relies on both as
// well.
void Grille::setBackColor(uint32_t c) {
  static const char quoi = 0;
  modifierFormats([c](FormatCellule& f) { f.fond = c; }, true, {&quoi, c});
}

uint32_t Grille::ForeColor() const {
  const uint32_t c = formatLu().texte;
  return c != couleurs::aucune ? c : couleurs::depuisQColor(peintre_->palette().color(QPalette::Text));
}

void Grille::setForeColor(uint32_t c) {
  static const char quoi = 0;
  modifierFormats([c](FormatCellule& f) { f.texte = c; }, true, {&quoi, c});
}

// `modifierFormats` takes its range from the grid's position fields, so this method sets them to
// the given range, writes, and puts the caller's back at the end. Any return added after they are
// set must restore them too.
void Grille::SetCellBorder(int col, int row, int col2, int row2, int cotes, uint32_t couleur, int style) {
  if (cotes == 0 && style != bordure::aucune) return;
  const int sc = col_, sr = row_, sc2 = col2_, sr2 = row2_;
  const bool sb = blockmode_;
  col_ = col;
  row_ = row;
  col2_ = col2;
  row2_ = row2;
  blockmode_ = true;
  const Bordure b{uint8_t(style), couleur};
  // The change's key: the sides, then the border.
  auto reglage = [&b](const char& quoi, int cotesposes) {
    // Sides from bit 40, style in bits 32 to 39, colour in the low 32 bits: the three parts never
    // overlap, so two different borders have different keys.
    return TableFormats::Reglage{&quoi, quint64(cotesposes) << 40 | quint64(b.style) << 32 | b.couleur};
  };
  // One address per kind of write, because the numbers mean different things: 1 is a mask under
  // `cotesdonnes` (side 0) but an index under `contour` (side 1). With a shared address, the two
  // would be taken for the same change.
  static const char sanscotes = 0, cotesdonnes = 0, contour = 0;
  if (cotes == 0) {
    // Sides 0 with no style: every border of the range goes.
    modifierFormats([](FormatCellule& f) { f.bordures = {}; }, false, {&sanscotes, 0});
  } else {
    if (cotes & 15)
      modifierFormats(
          [&](FormatCellule& f) {
            // Bit k of `cotes` stands for `bordures[k]`: 5 sets sides 0 and 2 and leaves 1 and 3
            // as they were.
            for (int k = 0; k < 4; ++k)
              if (cotes & (1 << k)) f.bordures[size_t(k)] = b;
          },
          false, reglage(cotesdonnes, cotes & 15));
    if (cotes & bordure::contour) {
      // The outline: the outer sides of the range's edge cells.
      const Portee p = porteeDe(col, row, col2, row2);
      if (p.valide && p.i1 >= p.i0 && p.j1 >= p.j0) {
        // Narrows the grid's range to one strip of edge cells and writes one side there. The range
        // fields are overwritten by each call.
        auto bord = [&](int c1, int r1, int c2, int r2, int cote) {
          col_ = c1;
          row_ = r1;
          col2_ = c2;
          row2_ = r2;
          modifierFormats([&](FormatCellule& f) { f.bordures[size_t(cote)] = b; }, false, reglage(contour, cote));
        };
        // The edges come from the resolved range, not from the arguments, where -1 may stand for a
        // whole row or column and names no edge cell.
        const int c0 = numeroColonne(p.j0), c1 = numeroColonne(p.j1), r0 = numeroLigne(p.i0), r1 = numeroLigne(p.i1);
        // Side 0 goes to the first column, 1 to the last, 2 to the first row and 3 to the last. A
        // single cell is all four edges at once and gets all four sides; inner cells are not
        // touched.
        bord(c0, r0, c0, r1, 0);
        bord(c1, r0, c1, r1, 1);
        bord(c0, r0, c1, r0, 2);
        bord(c0, r1, c1, r1, 3);
      }
    }
  }
  col_ = sc;
  row_ = sr;
  col2_ = sc2;
  row2_ = sr2;
  blockmode_ = sb;
}

// Same bits as the sides given to `SetCellBorder`: borders on sides 0 and 2 give 1 + 4 = 5.
int Grille::CellBorderType() const {
  const FormatCellule& f = formatLu();
  int t = 0;
  for (int k = 0; k < 4; ++k)
    if (f.bordures[size_t(k)].style != bordure::aucune) t |= 1 << k;
  return t;
}

// One colour for several sides: the lowest bit set decides, so 6 reads side 1 and not side 2. With
// none of the four bits, black is returned. `CellBorderStyle` picks its side the same way.
uint32_t Grille::CellBorderColor(int cote) const {
  for (int k = 0; k < 4; ++k)
    if (cote & (1 << k)) return formatLu().bordures[size_t(k)].couleur;
  return couleurs::noir;
}

int Grille::CellBorderStyle(int cote) const {
  for (int k = 0; k < 4; ++k)
    if (cote & (1 << k)) return formatLu().bordures[size_t(k)].style;
  return bordure::aucune;
}

// --- Spans

void Grille::AddCellSpan(int col, int row, int nbcols, int nbrows) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0 || nbcols < 1 || nbrows < 1) return;
  // A span stops at the grid's last row and column.
  nbrows = std::min(nbrows, stock_->nbLignes() - i);
  nbcols = std::min(nbcols, stock_->nbColonnes() - j);
  auto& f = stock_->fusions();
  // Spans never overlap: any that shares a cell with the new one is removed first. Ends are
  // exclusive: a span at row 2 over 2 rows covers 2 and 3, and a new one starting at row 4 fails
  // `4 < 2 + 2`, so the old one stays.
  std::erase_if(f, [&](const Fusion& x) {
    return x.lig < i + nbrows && i < x.lig + x.nblig && x.col < j + nbcols && j < x.col + x.nbcol;
  });
  // A span of one cell is not stored, so asking for 1 by 1 simply undoes the span that covers this
  // cell.
  if (nbcols * nbrows > 1) f.push_back({j, i, nbcols, nbrows});
  taillesChangees();
  toutChange();
}

bool Grille::GetCellSpan(int col, int row, int& ancrecol, int& ancrerow, int& nbcols, int& nbrows) const {
  const int i = ligneInterne(row), j = colonneInterne(col);
  // The results are filled before any test, so a caller that ignores the return value still reads
  // the cell as its own span of 1 by 1.
  ancrecol = col;
  ancrerow = row;
  nbcols = nbrows = 1;
  if (i < 0 || j < 0) return false;
  const Fusion* f = stock_->fusionA(i, j);
  if (!f) return false;
  ancrecol = numeroColonne(f->col);
  ancrerow = numeroLigne(f->lig);
  nbcols = f->nbcol;
  nbrows = f->nblig;
  return true;
}

void Grille::RemoveCellSpan(int col, int row) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0) return;
  // Only the span's first cell removes it; a call on another cell that it covers finds no match.
  // To undo a span from any of its cells, `AddCellSpan` with 1 by 1 works.
  std::erase_if(stock_->fusions(), [&](const Fusion& f) { return f.lig == i && f.col == j; });
  taillesChangees();
  toutChange();
}

// --- Sheet

#define FEUILLE(Type, Nom, champ, effet)                  \
  Type Grille::Nom() const { return stock_->feuille().champ; } \
  void Grille::set##Nom(Type v) {                         \
    if (stock_->feuille().champ == v) return;             \
    stock_->feuille().champ = v;                          \
    effet;                                                \
  }

// The last argument is what runs after a change, from nothing at all, `(void)0`, to a repaint or a
// new layout. A value equal to the present one returns first, so windows may set these again at no
// cost.
FEUILLE(bool, ColHeadersShow, entetescolonnes, reglagesChanges())
FEUILLE(bool, RowHeadersShow, enteteslignes, reglagesChanges())
FEUILLE(bool, GridShowHoriz, grilleh, toutChange())
FEUILLE(bool, GridShowVert, grillev, toutChange())
FEUILLE(bool, GridSolid, grillepleine, toutChange())
FEUILLE(uint32_t, GridColor, couleurgrille, toutChange())
FEUILLE(int, ScrollBars, ascenseurs, reglagesChanges())
FEUILLE(bool, ScrollBarExtMode, ascenseurssibesoin, reglagesChanges())
FEUILLE(uint32_t, SelBackColor, couleurselection, toutChange())
FEUILLE(uint32_t, ShadowColor, fondentete, toutChange())
FEUILLE(uint32_t, ShadowText, texteentete, toutChange())
FEUILLE(uint32_t, ShadowDark, ligneentete, toutChange())
FEUILLE(uint32_t, GrayAreaBackColor, fondhorsgrille, reglagesChanges())
FEUILLE(int, BackColorStyle, superposition, toutChange())
FEUILLE(bool, AllowCellOverflow, debordement, toutChange())
FEUILLE(bool, Protect, protection, toutChange())
FEUILLE(int, EditEnterAction, actionentree, (void)0)
FEUILLE(bool, ProcessTab, tabulation, reglagesChanges())
FEUILLE(bool, AllowDragDrop, glisserdeposer, reglagesChanges())
FEUILLE(int, UserColAction, triclicentete, (void)0)
FEUILLE(int, TextTip, modeinfobulle, (void)0)
FEUILLE(int, FormulaRefStyle, referenceformules, (void)0)
FEUILLE(int, ButtonDrawMode, modeboutonliste, toutChange())
FEUILLE(bool, RetainSelBlock, selectionpermanente, toutChange())
FEUILLE(int, VisibleRows, lignesvisibles, ajusterTailleAuto())
FEUILLE(int, VisibleCols, colonnesvisibles, ajusterTailleAuto())
FEUILLE(bool, AutoSize, tailleauto, ajusterTailleAuto())

int Grille::RowsFrozen() const { return stock_->feuille().lignesfigees; }

void Grille::setRowsFrozen(int n) {
  // Limited before the comparison, so -1 on a grid with nothing frozen counts as 0 and triggers no
  // new layout. `setColsFrozen` does the same.
  n = std::max(0, n);
  if (stock_->feuille().lignesfigees == n) return;
  stock_->feuille().lignesfigees = n;
  reglagesChanges();
}

int Grille::ColsFrozen() const { return stock_->feuille().colonnesfigees; }

void Grille::setColsFrozen(int n) {
  n = std::max(0, n);
  if (stock_->feuille().colonnesfigees == n) return;
  stock_->feuille().colonnesfigees = n;
  reglagesChanges();
}

std::array<uint32_t, 4> Grille::OddEvenRowColor() const { return stock_->feuille().lignesalternees; }

// Stored in the order of the arguments, which is also the order `OddEvenRowColor` returns: even
// background, even text, odd background, odd text.
void Grille::SetOddEvenRowColor(uint32_t fondpaires, uint32_t textepaires, uint32_t fondimpaires, uint32_t texteimpaires) {
  stock_->feuille().lignesalternees = {fondpaires, textepaires, fondimpaires, texteimpaires};
  toutChange();
}

void Grille::setCursorIcon(const QString& fichier) {
  // A file that can't be read gives a null pixmap, hence the default pointer, which has no pixmap
  // either: the zone is then recorded as having no icon.
  const QPixmap image(fichier);
  setCursorIcon(image.isNull() ? QCursor() : QCursor(image));
}

void Grille::setCursorIcon(const QCursor& curseur) {
  // The zone is the one chosen beforehand in `zonecurseur_`; its entry is created on first use.
  CurseurZone& z = curseurs_[zonecurseur_];
  z.curseur = curseur;
  z.icone = !curseur.pixmap().isNull();
  appliquerCurseur();
}

void Grille::setCursorStyle(int style) {
  curseurs_[zonecurseur_].style = style;
  appliquerCurseur();
}

void Grille::appliquerCurseur() {
  // The cells' pointer follows the mouse (curseurCellule); the headers' is set here once.
  const CurseurZone entetes = curseurs_.value(6);
  for (VueGrille* v : {vue_, figees_[0], figees_[1], figees_[2]}) {
    if (!v) continue;
    QWidget* zone = v->horizontalHeader()->viewport();
    if (entetes.montre()) zone->setCursor(entetes.curseur);
    else zone->unsetCursor();
    // `curseurCellule` returns at once when zone 5 shows no pointer, so it would leave the last
    // one it set on the cells. It is taken off here, for a grid that was given that zone.
    if (curseurs_.contains(5) && !curseurs_.value(5).montre()) v->viewport()->unsetCursor();
  }
}

QStringList Grille::CalText() const { return stock_->feuille().textescalendrier; }

void Grille::setCalText(const QStringList& textes) { stock_->feuille().textescalendrier = textes; }

// Takes the other grid's look: sizes, lines, colours, fonts, alignments, borders and header texts.
// Data texts, cell types, locks and number settings stay this grid's own.
void Grille::prendreDisposition(const StockCellules& s) {
  StockCellules& m = *stock_;
  Feuille& fe = m.feuille();
  const Feuille& fs = s.feuille();
  fe.hauteurligne = fs.hauteurligne;
  fe.largeurcolonne = fs.largeurcolonne;
  fe.hauteurentete = fs.hauteurentete;
  fe.largeurentete = fs.largeurentete;
  fe.grilleh = fs.grilleh;
  fe.grillev = fs.grillev;
  fe.grillepleine = fs.grillepleine;
  fe.couleurgrille = fs.couleurgrille;
  fe.couleurselection = fs.couleurselection;
  fe.fondentete = fs.fondentete;
  fe.texteentete = fs.texteentete;
  fe.ligneentete = fs.ligneentete;
  fe.lignesalternees = fs.lignesalternees;
  fe.fondhorsgrille = fs.fondhorsgrille;
  // Both grids' cells by the same numbers: header rows and columns from the first, data from 1.
  const int h = m.nbEntetesLignes(), k = m.nbEntetesColonnes(), hs = s.nbEntetesLignes(), ks = s.nbEntetesColonnes();
  // Example with 1 header row here and 2 there: data row 1 here is the first data row, and 1 - 1 +
  // 2 = 2 is the first there. A row with no counterpart gives -1 and keeps its own look. Columns
  // are matched the same way.
  const auto ligneAutre = [&](int i) { return i < h ? (i < hs ? i : -1) : (i - h + hs < s.nbLignes() ? i - h + hs : -1); };
  const auto colonneAutre = [&](int j) { return j < k ? (j < ks ? j : -1) : (j - k + ks < s.nbColonnes() ? j - k + ks : -1); };
  for (int j = 0; j < m.nbColonnes(); ++j)
    if (const int js = colonneAutre(j); js >= 0) m.colonne(j).largeur = s.colonne(js).largeur;
  for (int i = 0; i < m.nbLignes(); ++i) {
    const int is = ligneAutre(i);
    if (is < 0) continue;
    m.ligne(i).hauteur = s.ligne(is).hauteur;
    for (int j = 0; j < m.nbColonnes(); ++j) {
      const int js = colonneAutre(j);
      if (js < 0) continue;
      // A header the other grid leaves blank keeps this grid's text.
      if (const Cellule& c = s.cellule(is, js); (i < h || j < k) && !c.texte.isEmpty()) m.ecrire(i, j, {c.texte, c.valeur});
      const FormatCellule& a = m.formatCellule(i, j);
      const FormatCellule& b = s.formatCellule(is, js);
      // The look is copied field by field, starting from this cell's format: a format number of
      // the other grid means nothing in this grid's table, and taking the whole format would bring
      // its type and lock along.
      FormatCellule n = a;
      n.alignh = b.alignh;
      n.alignv = b.alignv;
      n.orientation = b.orientation;
      n.fond = b.fond;
      n.texte = b.texte;
      n.police = b.police;
      n.taille = b.taille;
      n.gras = b.gras;
      n.italique = b.italique;
      n.souligne = b.souligne;
      n.barre = b.barre;
      n.bordures = b.bordures;
      // Only a look that differs makes the cell a format of its own.
      if (n != a) m.celluleModifiable(i, j).format = m.formats().interner(n);
    }
  }
  // Fonts may have changed, so those the painter keeps are dropped before the grid is laid out and
  // painted again.
  peintre_->oublierPolices();
  structureChangee();
  toutChange();
}
