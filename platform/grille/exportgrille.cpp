/*
 * Chooses which cells of a grid to export and writes them as HTML, XML or tab-separated text.
 * toutLeTableau or rectangle first builds a Zone, the ascending lists of internal row and column
 * indices to write, with hidden data already left out; html, xml and texte then walk it row by row
 * and return UTF-8 bytes, which ecrireFichier can put on disk. Two numberings run side by side:
 * positions within the zone and indices within the grid. Only html takes spans into account.
 */
#include "platform/grille/exportgrille.h"

#include <QHash>
#include <algorithm>
#include <charconv>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "platform/grille/stockcellules.h"

namespace exportgrille {

namespace {

// Internal index of a row (column) number, or -1 for "all", -2 outside.
int interne(int numero, int entetes, int total) {
  if (numero == -1) return -1;
  int i = -2;
  if (numero >= 1) i = entetes + numero - 1;
  else if (numero == 0) i = 0;
  else if (numero <= -1000) i = numero + 1000;
  // With 2 header rows out of 10 in total, number 1 is index 2 and number 8 is index 9; number 9
  // would be index 10 and comes back as -2.
  return i >= 0 && i < total ? i : -2;
}

// The internal indices first..last (all data when either is -1), hidden ones left out.
template <typename Cachee>
std::vector<int> etendue(int premier, int dernier, int entetes, int total, Cachee cachee) {
  int a = interne(premier, entetes, total), b = interne(dernier, entetes, total);
  // Checked before the "all" case, so one end outside the grid empties the range even if the other
  // end is -1.
  if (a == -2 || b == -2) return {};
  if (a == -1 || b == -1) {
    a = entetes;
    b = total - 1;
  } else if (a > b) {
    // The ends may come in either order: with one header, 4 and 2 give the same indices 2 to 4 as
    // 2 and 4.
    std::swap(a, b);
  }
  std::vector<int> v;
  v.reserve(size_t(b - a + 1));
  for (int i = a; i <= b; ++i)
    if (!cachee(i)) v.push_back(i);
  return v;
}

// Where each internal index sits in the zone, -1 when it is not written.
std::vector<int> positions(const std::vector<int>& indices, int total) {
  // For indices 0, 3 and 4 out of 5 the result is 0, -1, -1, 1, 2.
  std::vector<int> p(size_t(total), -1);
  for (size_t k = 0; k < indices.size(); ++k) p[size_t(indices[k])] = int(k);
  return p;
}

// A span as it falls in the zone: its first written row and column, how many written ones it covers.
struct Couverture {
  int ligne = -1, colonne = -1, nblignes = 0, nbcolonnes = 0;
  // Grid indices of the span's own first cell, unlike the zone positions above. Its text and
  // format are used even if that cell is hidden.
  int ancrei = 0, ancrej = 0;
};

class Fusions {
 public:
  Fusions(const StockCellules& s, const Zone& z) {
    const std::vector<int> pl = positions(z.lignes, s.nbLignes()), pc = positions(z.colonnes, s.nbColonnes());
    for (const Fusion& f : s.fusions()) {
      Couverture c;
      c.ancrei = f.lig;
      c.ancrej = f.col;
      // For a span over rows 2 to 4 with row 2 hidden and zone rows 1, 3 and 4, ligne becomes 1
      // and nblignes 2. The written rows are neighbours in the zone because its lists are
      // ascending, so a start and a count describe them.
      for (int i = f.lig; i < f.lig + f.nblig && i < s.nbLignes(); ++i)
        if (pl[size_t(i)] >= 0) {
          if (c.ligne < 0) c.ligne = pl[size_t(i)];
          ++c.nblignes;
        }
      for (int j = f.col; j < f.col + f.nbcol && j < s.nbColonnes(); ++j)
        if (pc[size_t(j)] >= 0) {
          if (c.colonne < 0) c.colonne = pc[size_t(j)];
          ++c.nbcolonnes;
        }
      // A span left with a single written cell is dropped, and that cell is then exported like an
      // ordinary one.
      if (c.nblignes > 0 && c.nbcolonnes > 0 && c.nblignes * c.nbcolonnes > 1) couvertures_.push_back(c);
    }
  }
  // The span covering zone cell (l, c), or nullptr.
  const Couverture* en(int l, int c) const {
    for (const Couverture& x : couvertures_)
      if (l >= x.ligne && l < x.ligne + x.nblignes && c >= x.colonne && c < x.colonne + x.nbcolonnes) return &x;
    return nullptr;
  }
  bool vide() const { return couvertures_.empty(); }

 private:
  std::vector<Couverture> couvertures_;
};

// Appends t in UTF-8, markup characters escaped. Written by hand: this runs for every cell.
void echapper(QByteArray& dehors, QStringView t, bool sautsdeligne) {
  for (qsizetype k = 0; k < t.size(); ++k) {
    const char16_t u = t[k].unicode();
    if (u >= 0x80) {
      // A whole run of non-ASCII characters is converted at once, which keeps the two halves of a
      // surrogate pair together; converted singly, they would be lost.
      qsizetype n = k + 1;
      while (n < t.size() && t[n].unicode() >= 0x80) ++n;
      dehors += t.mid(k, n - k).toUtf8();
      // Stops one short because the loop's own increment follows.
      k = n - 1;
      continue;
    }
    switch (u) {
      case '&': dehors += "&amp;"; break;
      case '<': dehors += "&lt;"; break;
      case '>': dehors += "&gt;"; break;
      case '"': dehors += "&quot;"; break;
      // Dropped so that a CR LF pair gives one line break, not two.
      case '\r': break;
      case '\n': dehors += sautsdeligne ? "<br>" : "&#10;"; break;
      default:
        // Control characters have no place in XML 1.0 nor in an HTML text.
        if (u >= 0x20 || u == '\t') dehors += char(u);
    }
  }
}

void entier(QByteArray& dehors, int n) {
  char b[16];
  // Sixteen bytes hold any 32-bit int with its sign. to_chars adds no terminator, so the length
  // comes from r.ptr.
  const auto r = std::to_chars(b, b + sizeof b, n);
  dehors.append(b, r.ptr - b);
}

void reel(QByteArray& dehors, double v) {
  char b[32];
  // Fifteen significant digits hide binary rounding noise, so 0.30000000000000004 comes out as
  // 0.3. The decimal mark is a point whatever the locale.
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 15);
  dehors.append(b, r.ptr - b);
}

// Red sits in the low byte, the reverse of the HTML order, so 0x0000FF gives #ff0000.
QString couleurHtml(uint32_t c) {
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// Other colours get no CSS of their own, which leaves the page's defaults in place.
bool couleurFixe(uint32_t c) { return c != couleurs::aucune && !couleurs::estSysteme(c); }

// Stays empty when nothing departs from the defaults, and html then writes no style attribute.
QString styleHtml(const FormatCellule& f) {
  QString s;
  if (f.alignh == alignement::droite) s += QLatin1String("text-align:right;");
  else if (f.alignh == alignement::centre) s += QLatin1String("text-align:center;");
  if (f.gras) s += QLatin1String("font-weight:bold;");
  if (f.italique) s += QLatin1String("font-style:italic;");
  if (f.souligne) s += QLatin1String("text-decoration:underline;");
  if (couleurFixe(f.texte)) s += QLatin1String("color:") + couleurHtml(f.texte) + QLatin1Char(';');
  if (couleurFixe(f.fond)) s += QLatin1String("background:") + couleurHtml(f.fond) + QLatin1Char(';');
  return s;
}

bool nomXmlValide(const QString& n) {
  if (n.isEmpty() || n.size() > 200) return false;
  for (qsizetype k = 0; k < n.size(); ++k) {
    const QChar c = n[k];
    const bool lettre = c.isLetter() || c == QLatin1Char('_');
    // Digits, hyphens and points are accepted from the second character on: ligne-2 passes, 2ligne
    // does not.
    if (k == 0 ? !lettre : !(lettre || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))) return false;
  }
  // XML reserves names that begin with these letters in either case.
  return !n.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

// The grid's number of an internal row or column.
int numero(int i, int entetes) { return i >= entetes ? i - entetes + 1 : (i == 0 ? 0 : -1000 + i); }

}  // namespace

// Header rows and columns are taken without looking at cachee; hidden data rows and columns are
// skipped.
Zone toutLeTableau(const StockCellules& s) {
  Zone z;
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  if (s.feuille().entetescolonnes)
    for (int i = 0; i < h; ++i) z.lignes.push_back(i);
  // Has to be counted before the data rows are added, since the exports treat the first
  // lignesentete entries as headers.
  z.lignesentete = int(z.lignes.size());
  for (int i = h; i < s.nbLignes(); ++i)
    if (!s.ligne(i).cachee) z.lignes.push_back(i);
  if (s.feuille().enteteslignes) {
    for (int j = 0; j < k; ++j) {
      // Relies on the row list being complete: a header column is kept only if some written row
      // has text in it.
      const bool texte = std::any_of(z.lignes.begin(), z.lignes.end(),
                                     [&](int i) { return !s.cellule(i, j).texte.isEmpty(); });
      if (texte) z.colonnes.push_back(j);
    }
  }
  for (int j = k; j < s.nbColonnes(); ++j)
    if (!s.colonne(j).cachee) z.colonnes.push_back(j);
  return z;
}

Zone rectangle(const StockCellules& s, int col, int row, int col2, int row2) {
  Zone z;
  z.lignes = etendue(row, row2, s.nbEntetesLignes(), s.nbLignes(), [&](int i) { return s.ligne(i).cachee; });
  z.colonnes =
      etendue(col, col2, s.nbEntetesColonnes(), s.nbColonnes(), [&](int j) { return s.colonne(j).cachee; });
  // A zone empty in one direction is emptied in both, so callers never get rows without columns.
  if (z.lignes.empty() || z.colonnes.empty()) z = Zone{};
  return z;
}

QByteArray html(const StockCellules& s, const Zone& z) {
  QByteArray t;
  t.reserve(qsizetype(z.lignes.size() * z.colonnes.size() * 24 + 512));
  t += "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>BRALO-II</title>\n"
       "<style>table{border-collapse:collapse;font-family:Arial,sans-serif;font-size:9pt}"
       "td,th{border:1px solid #c0c0c0;padding:1px 4px}th{background:#e0e0e0}</style>\n"
       "</head>\n<body>\n<table>\n";
  const Fusions fusions(s, z);
  QHash<uint32_t, QByteArray> styles;  // by format index
  const int k = s.nbEntetesColonnes();
  for (size_t l = 0; l < z.lignes.size(); ++l) {
    const int i = z.lignes[l];
    const bool ligneentete = int(l) < z.lignesentete;
    t += "<tr>";
    for (size_t c = 0; c < z.colonnes.size(); ++c) {
      const int j = z.colonnes[c];
      int ai = i, aj = j;
      // Judged from the cell's own position, not the span's anchor, and reused for the closing tag
      // so that the two match.
      const bool entete = ligneentete || j < k;
      t += entete ? "<th" : "<td";
      if (!fusions.vide()) {
        if (const Couverture* x = fusions.en(int(l), int(c))) {
          if (x->ligne != int(l) || x->colonne != int(c)) {  // covered by the span's first cell
            // Takes back the <th or <td just written, three bytes either way. Nothing else may be
            // appended to t before this point.
            t.chop(3);
            continue;
          }
          // From here the anchor supplies format and text, while the span sizes count written
          // cells only, so hidden rows do not stretch the table.
          ai = x->ancrei;
          aj = x->ancrej;
          if (x->nbcolonnes > 1) {
            t += " colspan=\"";
            entier(t, x->nbcolonnes);
            t += '"';
          }
          if (x->nblignes > 1) {
            t += " rowspan=\"";
            entier(t, x->nblignes);
            t += '"';
          }
        }
      }
      const uint32_t fi = s.formatDe(ai, aj);
      auto st = styles.find(fi);
      // Each format's attribute is built once; an empty one is cached too, so plain formats are
      // not worked out again.
      if (st == styles.end()) {
        const QString x = styleHtml(s.format(fi));
        st = styles.insert(fi, x.isEmpty() ? QByteArray() : " style=\"" + x.toUtf8() + '"');
      }
      t += *st;
      t += '>';
      echapper(t, s.cellule(ai, aj).texte, true);
      t += entete ? "</th>" : "</td>";
    }
    t += "</tr>\n";
  }
  t += "</table>\n</body>\n</html>\n";
  return t;
}

QByteArray xml(const StockCellules& s, const Zone& z, const QString& racine, const QString& collection) {
  // An invalid name is replaced rather than refused, which keeps the document well formed.
  const QByteArray r = (nomXmlValide(racine) ? racine : QStringLiteral("tableau")).toUtf8();
  const QByteArray e = (nomXmlValide(collection) ? collection : QStringLiteral("ligne")).toUtf8();
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  // Per column its number and its title (the header rows written, joined).
  std::vector<QByteArray> debuts(z.colonnes.size());
  for (size_t c = 0; c < z.colonnes.size(); ++c) {
    QStringList morceaux;
    for (int l = 0; l < z.lignesentete; ++l) {
      const QString x = s.cellule(z.lignes[size_t(l)], z.colonnes[c]).texte.simplified();
      if (!x.isEmpty()) morceaux << x;
    }
    // Everything in the opening tag that depends on the column alone is built once. The tag is
    // left open, because a valeur attribute may still follow. Header rows reading "Ventes" and
    // "Nord" give titre="Ventes Nord".
    QByteArray& d = debuts[c];
    d = "    <cellule colonne=\"";
    entier(d, numero(z.colonnes[c], k));
    d += '"';
    if (!morceaux.isEmpty()) {
      d += " titre=\"";
      echapper(d, morceaux.join(QLatin1Char(' ')), false);
      d += '"';
    }
  }
  QByteArray t;
  t.reserve(qsizetype(z.lignes.size() * z.colonnes.size() * 48 + 256));
  t += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + r + ">\n";
  // Header rows are skipped here, their text being already in titre.
  for (size_t l = size_t(z.lignesentete); l < z.lignes.size(); ++l) {
    const int i = z.lignes[l];
    t += "  <" + e + " ligne=\"";
    entier(t, numero(i, h));
    t += "\">\n";
    for (size_t c = 0; c < z.colonnes.size(); ++c) {
      const int j = z.colonnes[c];
      const Cellule& cel = s.cellule(i, j);
      // Empty cells are left out, so a reader has to go by the colonne attribute and not by rank.
      // The row element is written even when it has no cell.
      if (cel.texte.isEmpty()) continue;
      t += debuts[c];
      if (typecellule::numerique(s.formatCellule(i, j).type)) {
        t += " valeur=\"";
        // The raw value goes beside the displayed text, which may be rounded or carry a symbol.
        reel(t, cel.valeur);
        t += '"';
      }
      t += '>';
      echapper(t, cel.texte, false);
      t += "</cellule>\n";
    }
    t += "  </" + e + ">\n";
  }
  t += "</" + r + ">\n";
  return t;
}

QByteArray texte(const StockCellules& s, const Zone& z) {
  QString t;
  t.reserve(qsizetype(z.lignes.size() * z.colonnes.size() * 8));
  for (int i : z.lignes) {
    bool premiere = true;
    for (int j : z.colonnes) {
      if (!premiere) t += QLatin1Char('\t');
      premiere = false;
      const QString& x = s.cellule(i, j).texte;
      // Tabs and line breaks separate cells and rows here, so inside a cell they become blanks.
      // Texts without them skip the copy.
      if (x.contains(QLatin1Char('\t')) || x.contains(QLatin1Char('\n')) || x.contains(QLatin1Char('\r'))) {
        QString y = x;
        // Replaced first, so that a CR LF pair gives one blank instead of two.
        y.replace(QLatin1String("\r\n"), QLatin1String(" "));
        for (QChar& ch : y)
          if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) ch = QLatin1Char(' ');
        t += y;
      } else {
        t += x;
      }
    }
    t += QLatin1String("\r\n");
  }
  return t.toUtf8();
}

bool nombreSimple(const QString& t, double& v) {
  const qsizetype n = t.size();
  // Accepts an optional minus, digits, then possibly a comma or point with more digits. A plus
  // sign, blanks, grouping or an exponent make it fail, so such text stays text.
  if (n == 0 || n > 32) return false;
  qsizetype k = t[0] == QLatin1Char('-') ? 1 : 0;
  const qsizetype debut = k;
  while (k < n && t[k].isDigit() && t[k].unicode() < 128) ++k;
  const qsizetype chiffres = k - debut;
  // A lone minus has no digits and fails. A double keeps 15 significant digits, so longer digit
  // strings, such as long identifiers, would risk being altered as numbers.
  if (chiffres == 0 || chiffres > 15) return false;
  if (chiffres > 1 && t[debut] == QLatin1Char('0')) return false;  // "007" is a code, not a number
  if (k < n) {
    if (t[k] != QLatin1Char(',') && t[k] != QLatin1Char('.')) return false;
    const qsizetype virgule = k++;
    while (k < n && t[k].isDigit() && t[k].unicode() < 128) ++k;
    // At least one digit must follow the mark and nothing may come after: "12,5" passes, "12," and
    // "12,5 kg" fail.
    if (k != n || k == virgule + 1) return false;
  }
  bool ok = false;
  v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok;
}

bool ecrireFichier(const QString& chemin, const QByteArray& octets, QString* raison) {
  // Turns an ErreurExecution into false plus a reason, if the caller passed somewhere to put it;
  // other exceptions go through.
  try {
    ecrituresure::remplacer(chemin, octets);
    return true;
  } catch (const ErreurExecution& e) {
    if (raison) *raison = erreurs::raison(e);
    return false;
  }
}

}  // namespace exportgrille
