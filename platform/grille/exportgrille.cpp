#include "platform/grille/exportgrille.h"

#include <QSaveFile>
#include <algorithm>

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
  return i >= 0 && i < total ? i : -2;
}

// The internal indices first..last (all data when either is -1), hidden ones left out.
template <typename Cachee>
std::vector<int> etendue(int premier, int dernier, int entetes, int total, Cachee cachee) {
  int a = interne(premier, entetes, total), b = interne(dernier, entetes, total);
  if (a == -2 || b == -2) return {};
  if (a == -1 || b == -1) {
    a = entetes;
    b = total - 1;
  } else if (a > b) {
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
  std::vector<int> p(size_t(total), -1);
  for (size_t k = 0; k < indices.size(); ++k) p[size_t(indices[k])] = int(k);
  return p;
}

// A span as it falls in the zone: its first written row and column, how many written ones it covers.
struct Couverture {
  int ligne = -1, colonne = -1, nblignes = 0, nbcolonnes = 0;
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

void echapper(QString& dehors, const QString& t, bool sautsdeligne) {
  for (QChar ch : t) {
    switch (ch.unicode()) {
      case '&': dehors += QLatin1String("&amp;"); break;
      case '<': dehors += QLatin1String("&lt;"); break;
      case '>': dehors += QLatin1String("&gt;"); break;
      case '"': dehors += QLatin1String("&quot;"); break;
      case '\r': break;
      case '\n': dehors += sautsdeligne ? QLatin1String("<br>") : QLatin1String("&#10;"); break;
      default:
        // Control characters have no place in XML 1.0 nor in an HTML text.
        if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t')) dehors += ch;
    }
  }
}

QString couleurHtml(uint32_t c) {
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

bool couleurFixe(uint32_t c) { return c != couleurs::aucune && !couleurs::estSysteme(c); }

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
    if (k == 0 ? !lettre : !(lettre || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))) return false;
  }
  return !n.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

// The grid's number of an internal row or column.
int numero(int i, int entetes) { return i >= entetes ? i - entetes + 1 : (i == 0 ? 0 : -1000 + i); }

}  // namespace

Zone toutLeTableau(const StockCellules& s) {
  Zone z;
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  if (s.feuille().entetescolonnes)
    for (int i = 0; i < h; ++i) z.lignes.push_back(i);
  z.lignesentete = int(z.lignes.size());
  for (int i = h; i < s.nbLignes(); ++i)
    if (!s.ligne(i).cachee) z.lignes.push_back(i);
  if (s.feuille().enteteslignes) {
    for (int j = 0; j < k; ++j) {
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
  if (z.lignes.empty() || z.colonnes.empty()) z = Zone{};
  return z;
}

QByteArray html(const StockCellules& s, const Zone& z) {
  QString t;
  t.reserve(qsizetype(z.lignes.size() * z.colonnes.size() * 16 + 512));
  t += QLatin1String(
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>BRALO-II</title>\n"
      "<style>table{border-collapse:collapse;font-family:Arial,sans-serif;font-size:9pt}"
      "td,th{border:1px solid #c0c0c0;padding:1px 4px}th{background:#e0e0e0}</style>\n"
      "</head>\n<body>\n<table>\n");
  const Fusions fusions(s, z);
  const int k = s.nbEntetesColonnes();
  for (size_t l = 0; l < z.lignes.size(); ++l) {
    const int i = z.lignes[l];
    const bool ligneentete = int(l) < z.lignesentete;
    t += QLatin1String("<tr>");
    for (size_t c = 0; c < z.colonnes.size(); ++c) {
      const int j = z.colonnes[c];
      int ai = i, aj = j;
      QString portee;
      if (!fusions.vide()) {
        if (const Couverture* x = fusions.en(int(l), int(c))) {
          if (x->ligne != int(l) || x->colonne != int(c)) continue;  // covered by the span's first cell
          ai = x->ancrei;
          aj = x->ancrej;
          if (x->nbcolonnes > 1) portee += QStringLiteral(" colspan=\"%1\"").arg(x->nbcolonnes);
          if (x->nblignes > 1) portee += QStringLiteral(" rowspan=\"%1\"").arg(x->nblignes);
        }
      }
      const bool entete = ligneentete || j < k;
      t += entete ? QLatin1String("<th") : QLatin1String("<td");
      t += portee;
      const QString st = styleHtml(s.formatCellule(ai, aj));
      if (!st.isEmpty()) t += QLatin1String(" style=\"") + st + QLatin1Char('"');
      t += QLatin1Char('>');
      echapper(t, s.cellule(ai, aj).texte, true);
      t += entete ? QLatin1String("</th>") : QLatin1String("</td>");
    }
    t += QLatin1String("</tr>\n");
  }
  t += QLatin1String("</table>\n</body>\n</html>\n");
  return t.toUtf8();
}

QByteArray xml(const StockCellules& s, const Zone& z, const QString& racine, const QString& collection) {
  const QString r = nomXmlValide(racine) ? racine : QStringLiteral("tableau");
  const QString e = nomXmlValide(collection) ? collection : QStringLiteral("ligne");
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  // Column titles from the header rows written, joined.
  std::vector<QString> titres(z.colonnes.size());
  for (size_t c = 0; c < z.colonnes.size(); ++c) {
    QStringList morceaux;
    for (int l = 0; l < z.lignesentete; ++l) {
      const QString x = s.cellule(z.lignes[size_t(l)], z.colonnes[c]).texte.simplified();
      if (!x.isEmpty()) morceaux << x;
    }
    echapper(titres[c], morceaux.join(QLatin1Char(' ')), false);
  }
  QString t;
  t.reserve(qsizetype(z.lignes.size() * z.colonnes.size() * 32 + 256));
  t += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + r + QLatin1String(">\n");
  for (size_t l = size_t(z.lignesentete); l < z.lignes.size(); ++l) {
    const int i = z.lignes[l];
    t += QLatin1String("  <") + e + QLatin1String(" ligne=\"") + QString::number(numero(i, h)) +
         QLatin1String("\">\n");
    for (size_t c = 0; c < z.colonnes.size(); ++c) {
      const int j = z.colonnes[c];
      const Cellule& cel = s.cellule(i, j);
      if (cel.texte.isEmpty()) continue;
      t += QLatin1String("    <cellule colonne=\"") + QString::number(numero(j, k)) + QLatin1Char('"');
      if (!titres[c].isEmpty()) t += QLatin1String(" titre=\"") + titres[c] + QLatin1Char('"');
      if (typecellule::numerique(s.formatCellule(i, j).type))
        t += QLatin1String(" valeur=\"") + QString::number(cel.valeur, 'g', 15) + QLatin1Char('"');
      t += QLatin1Char('>');
      echapper(t, cel.texte, false);
      t += QLatin1String("</cellule>\n");
    }
    t += QLatin1String("  </") + e + QLatin1String(">\n");
  }
  t += QLatin1String("</") + r + QLatin1String(">\n");
  return t.toUtf8();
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
      if (x.contains(QLatin1Char('\t')) || x.contains(QLatin1Char('\n')) || x.contains(QLatin1Char('\r'))) {
        QString y = x;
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
  if (n == 0 || n > 32) return false;
  qsizetype k = t[0] == QLatin1Char('-') ? 1 : 0;
  const qsizetype debut = k;
  while (k < n && t[k].isDigit() && t[k].unicode() < 128) ++k;
  const qsizetype chiffres = k - debut;
  if (chiffres == 0 || chiffres > 15) return false;
  if (chiffres > 1 && t[debut] == QLatin1Char('0')) return false;  // "007" is a code, not a number
  if (k < n) {
    if (t[k] != QLatin1Char(',') && t[k] != QLatin1Char('.')) return false;
    const qsizetype virgule = k++;
    while (k < n && t[k].isDigit() && t[k].unicode() < 128) ++k;
    if (k != n || k == virgule + 1) return false;
  }
  bool ok = false;
  v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok;
}

bool ecrireFichier(const QString& chemin, const QByteArray& octets) {
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(octets) != octets.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace exportgrille
