/*
 * Lays a sheet of cells out on paper pages and paints those pages through a QPainter. Building a
 * MiseEnPage does all the pagination: it picks the rows and columns to print, settles the
 * reduction, then cuts both lists into groups whose pairs form the pages. The const methods
 * afterwards only read that result, and peindre combines the repeated headings with one pair of
 * groups. Distances stay in twips until peindre converts them to device units. The functions in
 * the impression namespace supply the paper size and run a print job over one or several sheets.
 */
#include "platform/grille/impressiongrille.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <set>

#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/grille/stockcellules.h"
#include "platform/grille/dessinimpression.h"

namespace {

// Header and footer heights are measured at 96 dpi, whatever the device.
const QImage& reference() {
  // 3780 dots per metre × 0.0254 is about 96 dots per inch. A fixed reference keeps the heights,
  // and so the pagination, the same for every output device.
  static const QImage i = [] {
    QImage r(1, 1, QImage::Format_RGB32);
    r.setDotsPerMeterX(3780);
    r.setDotsPerMeterY(3780);
    return r;
  }();
  return i;
}

// An inch is 1440 twips, so 1440 / 96 = 15.
constexpr double twipsParPixel = 15;  // at 96 dpi
// Room between the header, the grid and the footer.
constexpr double ecart = 60;

// Only text counts: a cell that has nothing but formatting does not make its row filled, nor does
// text in the heading columns.
bool ligneRemplie(const StockCellules& s, int i) {
  const auto& c = s.ligne(i).cellules;
  for (size_t j = size_t(s.nbEntetesColonnes()); j < c.size(); ++j)
    if (!c[j].texte.isEmpty()) return true;
  return false;
}

bool colonneRemplie(const StockCellules& s, int j) {
  for (int i = s.nbEntetesLignes(); i < s.nbLignes(); ++i)
    if (!s.cellule(i, j).texte.isEmpty()) return true;
  return false;
}

// Greedy groups of sizes that fit in place; a group holds at least one.
template <class Taille, class Coupe>
std::vector<std::vector<int>> grouper(const std::vector<int>& elements, double place, Taille taille, Coupe coupe) {
  // With place 100 and sizes 60, 30, 20 the groups are {60, 30} and {20}. An element larger than
  // place gets a group to itself instead of being dropped, which also holds when place is
  // negative.
  std::vector<std::vector<int>> groupes;
  double rempli = 0;
  for (int e : elements) {
    const double t = taille(e);
    if (groupes.empty() || (!groupes.back().empty() && (rempli + t > place || coupe(e)))) {
      groupes.emplace_back();
      rempli = 0;
    }
    groupes.back().push_back(e);
    rempli += t;
  }
  // An empty list still yields one empty group, so a sheet with nothing to print keeps one page,
  // which can carry the header and footer.
  if (groupes.empty()) groupes.emplace_back();
  return groupes;
}

}  // namespace

// The order of the steps matters: header and footer heights and the repeated headings reduce the
// room for cells, and the reduction must be known before grouping because it changes how much fits
// on a page.
MiseEnPage::MiseEnPage(const StockCellules& s, const ReglagesImpression& r, QSizeF papier)
    : s_(s),
      r_(r),
      papier_(papier),
      peintre_(std::make_unique<PeintreCellules>(s)),
      dessin_(std::make_unique<DessinImpression>()) {
  // The painter gets a bare pointer while dessin_ keeps ownership, so the drawing object must stay
  // alive as long as peintre_ is used.
  peintre_->setDessin(dessin_.get());
  peintre_->setSansCouleurs(!r.couleurs);
  peintre_->setPalette(QApplication::palette());
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  if (!r.entete.isEmpty()) {
    entete_ = enteteimpression::analyser(r.entete);
    // A header 20 pixels high takes 20 × 15 + 60 = 360 twips, the gap below it included. Without a
    // header the height adds nothing.
    hauteurentete_ = enteteimpression::hauteur(entete_, &reference()) * twipsParPixel + ecart;
  }
  if (!r.pied.isEmpty()) {
    pied_ = enteteimpression::analyser(r.pied);
    hauteurpied_ = enteteimpression::hauteur(pied_, &reference()) * twipsParPixel + ecart;
  }
  // Rows and columns of the sheet that print.
  int i0 = h, i1 = s.nbLignes() - 1, j0 = k, j1 = s.nbColonnes() - 1;
  // The range counts from 1 and leaves out the headings, and its ends may come in either order.
  // With h = 2, rows 5 and 3 give i0 = 4 and i1 = 6. The result is clamped to the sheet.
  if (r.genreplage == 1) {
    i0 = std::max(h, h - 1 + std::min(r.row, r.row2));
    i1 = std::min(i1, h - 1 + std::max(r.row, r.row2));
    j0 = std::max(k, k - 1 + std::min(r.col, r.col2));
    j1 = std::min(j1, k - 1 + std::max(r.col, r.col2));
  }
  // Only trailing blank rows and columns are trimmed; blanks before or between filled ones still
  // print. If nothing is filled, i1 ends below i0 and the list stays empty.
  if (r.zoneutilisee) {
    while (i1 >= i0 && !ligneRemplie(s, i1)) --i1;
    while (j1 >= j0 && !colonneRemplie(s, j1)) --j1;
  }
  std::vector<int> lignes, colonnes;
  for (int i = i0; i <= i1; ++i)
    if (!s.ligne(i).cachee) lignes.push_back(i);
  for (int j = j0; j <= j1; ++j)
    if (!s.colonne(j).cachee) colonnes.push_back(j);
  // These headings are repeated on each page, so their size is taken off the room of every group
  // below.
  if (r.entetescolonnes)
    for (int i = 0; i < h; ++i)
      if (!s.ligne(i).cachee && s.hauteur(i) > 0) lignesentete_.push_back(i);
  if (r.enteteslignes)
    for (int j = 0; j < k; ++j)
      if (!s.colonne(j).cachee && s.largeur(j) > 0) colonnesentete_.push_back(j);

  double largeurentetes = 0, hauteurentetes = 0, largeurtotale = 0;
  for (int j : colonnesentete_) largeurentetes += s.largeur(j);
  for (int i : lignesentete_) hauteurentetes += s.hauteur(i);
  for (int j : colonnes) largeurtotale += s.largeur(j);
  // Centring ignores the side margins here, as peindre does when it places the table; the two must
  // agree or the columns would not fit where they are painted.
  const double largeur = papier.width() - 2 * bordpapier -
                         (r.centre ? 0.0 : std::max(0.0, r.margegauche) + std::max(0.0, r.margedroite));
  const double hauteur = papier.height() - 2 * bordpapier - std::max(0.0, r.margehaut) - std::max(0.0, r.margebas) -
                         hauteurentete_ - hauteurpied_;
  // With 12000 twips available, headings of 600 and columns of 14400, the factor is 12000 / 15000
  // = 0.8. The floor of 0.05 means a very wide sheet can still spread over several pages.
  if (r.automatique && largeurentetes + largeurtotale > largeur && largeur > 0)
    reduction_ = std::max(0.05, largeur / (largeurentetes + largeurtotale));
  const double f = reduction_;
  // Sizes are summed unreduced, so the room is enlarged instead: 12000 / 0.8 - 600 = 14400 twips
  // for the columns. The rows are treated the same way.
  groupescolonnes_ = grouper(
      colonnes, largeur / f - largeurentetes, [&](int j) { return s.largeur(j); }, [](int) { return false; });
  bool premiere = true;
  groupeslignes_ = grouper(
      lignes, hauteur / f - hauteurentetes, [&](int i) { return s.hauteur(i); },
      [&](int i) {
        const bool coupe = !premiere && s.ligne(i).sautdepage;
        premiere = false;
        return coupe;
      });
  // Pages run down first, then across: with three row groups and two column groups, pages 0 to 2
  // show the first columns and 3 to 5 the next ones.
  for (int c = 0; c < int(groupescolonnes_.size()); ++c)
    for (int l = 0; l < int(groupeslignes_.size()); ++l) pages_.push_back({l, c});
}

// Defined here because unique_ptr needs the complete types of the painter and the drawing object
// to delete them.
MiseEnPage::~MiseEnPage() = default;

// Returns indices from 0, while the settings count from 1: pages 2 to 4 give 1, 2, 3. A range
// beyond the last page gives an empty list.
std::vector<int> MiseEnPage::pagesImprimees() const {
  int premiere = 0, derniere = nombrePages() - 1;
  if (r_.genreplage == 3) {
    premiere = std::max(premiere, r_.premierepage - 1);
    derniere = std::min(derniere, r_.dernierepage - 1);
  }
  std::vector<int> p;
  for (int n = premiere; n <= derniere; ++n) p.push_back(n);
  return p;
}

// With a page range, numeropremiere goes to the first page of that range: if it is 10 and
// premierepage is 3, index 2 is numbered 10 and index 3 is 11.
int MiseEnPage::numero(int page) const {
  if (r_.genreplage == 3) return r_.numeropremiere + page - std::max(0, r_.premierepage - 1);
  return page + 1;
}

// The page index is not checked here; peindre rejects one out of range before calling this.
std::vector<int> MiseEnPage::lignes(int page) const {
  std::vector<int> l = lignesentete_;
  const auto& g = groupeslignes_[size_t(pages_[size_t(page)].groupelignes)];
  l.insert(l.end(), g.begin(), g.end());
  return l;
}

std::vector<int> MiseEnPage::colonnes(int page) const {
  std::vector<int> c = colonnesentete_;
  const auto& g = groupescolonnes_[size_t(pages_[size_t(page)].groupecolonnes)];
  c.insert(c.end(), g.begin(), g.end());
  return c;
}

void MiseEnPage::peindre(QPainter& p, int page, double dpi) const {
  peindre(p, page, dpi, p.device()->devType() == QInternal::Printer);
}

void MiseEnPage::peindre(QPainter& p, int page, double dpi, bool groupe) const {
  if (page < 0 || page >= nombrePages()) return;
  const double u = dpi / 1440.0;  // device units per twip
  const std::vector<int> ls = lignes(page), cs = colonnes(page);
  double gauche = bordpapier + std::max(0.0, r_.margegauche), droite = bordpapier + std::max(0.0, r_.margedroite);
  if (r_.centre) {
    // Centred: the page's table, as reduced, as far from either edge; the header and footer keep its margins.
    double largeurtable = 0;
    for (int j : cs) largeurtable += s_.largeur(j);
    // On paper 12000 wide, a table of 10000 reduced by 0.8 leaves (12000 - 8000) / 2 = 2000 on
    // each side.
    gauche = droite = std::max(double(bordpapier), (papier_.width() - largeurtable * reduction_) / 2);
  }
  const double haut = bordpapier + std::max(0.0, r_.margehaut), bas = bordpapier + std::max(0.0, r_.margebas);
  const QRectF largeurutile(gauche * u, 0, (papier_.width() - gauche - droite) * u, 0);
  const int n = numero(page);
  p.save();
  if (!entete_.empty())
    enteteimpression::peindre(p, entete_, QRectF(largeurutile.left(), haut * u, largeurutile.width(), 0), n);
  if (!pied_.empty())
    enteteimpression::peindre(
        p, pied_, QRectF(largeurutile.left(), (papier_.height() - bas - hauteurpied_ + ecart) * u, largeurutile.width(), 0),
        n);

  // Running edges in device units, before reduction. Cells share these sums, so rounding one cell
  // does not shift the next.
  std::vector<double> ys(ls.size() + 1, 0), xs(cs.size() + 1, 0);
  for (size_t a = 0; a < ls.size(); ++a) ys[a + 1] = ys[a] + s_.hauteur(ls[a]) * u;
  for (size_t b = 0; b < cs.size(); ++b) xs[b + 1] = xs[b] + s_.largeur(cs[b]) * u;
  // Set only after the header and footer are drawn, so that they are not reduced with the table.
  p.translate(gauche * u, (haut + hauteurentete_) * u);
  p.scale(reduction_, reduction_);
  const Feuille& fe = s_.feuille();
  const QColor trait = r_.couleurs ? peintre_->couleur(fe.couleurgrille) : QColor(Qt::gray);
  EtatCellule etat;
  etat.boutonliste = false;
  etat.ligneadroite = false;
  etat.ligneenbas = false;
  const int h = s_.nbEntetesLignes(), k = s_.nbEntetesColonnes();
  std::vector<const Fusion*> faites;
  const bool lignesparcellule = !s_.fusions().empty() || fe.debordement;
  auto rect = [&](size_t a0, size_t a1, size_t b0, size_t b1) {
    // Rounds outwards: edges at 0, 41.67 and 83.33 give cells 0 to 42 and 41 to 84, which overlap
    // by one unit rather than leave a gap.
    return QRectF(QPointF(xs[b0], ys[a0]), QPointF(xs[b1], ys[a1])).toAlignedRect();
  };
  // Drawn once every cell is filled, so that no neighbour's background covers them.
  struct Trace {
    QRect r;
    bool haut, gauche;
    int i, j;
  };
  std::set<std::pair<int, int>> sousletexte;  // cells whose right line a running text crosses
  std::vector<Trace> traits;
  struct Debord {
    QRect zone;
    int i, j;
  };
  std::vector<Debord> debords;
  dessin_->setGroupe(groupe);
  for (size_t a = 0; a < ls.size(); ++a) {
    for (size_t b = 0; b < cs.size(); ++b) {
      const int i = ls[a], j = cs[b];
      size_t a1 = a + 1, b1 = b + 1;
      int ci = i, cj = j;
      if (const Fusion* f = s_.fusions().empty() ? nullptr : s_.fusionA(i, j)) {
        // The first cell met on this page paints the whole merged area and the others are skipped.
        // The area extends only over rows and columns of this page, but its content comes from
        // f->lig and f->col, even if that cell is on another page.
        if (std::find(faites.begin(), faites.end(), f) != faites.end()) continue;
        faites.push_back(f);
        while (a1 < ls.size() && f->contient(ls[a1], j)) ++a1;
        while (b1 < cs.size() && f->contient(i, cs[b1])) ++b1;
        ci = f->lig;
        cj = f->col;
      }
      const QRect r = rect(a, a1, b, b1);
      if (r.isEmpty()) continue;
      // A left-aligned text wider than its cell runs over the empty cells on its right, as on screen:
      // drawn once every cell is filled, and not in its own cell.
      EtatCellule e = etat;
      if (fe.debordement && ci == i && cj == j && i >= h && j >= k && !s_.cellule(i, j).texte.isEmpty()) {
        const FormatCellule& f = s_.formatCellule(i, j);
        if (PeintreCellules::debordable(f) && f.alignh == alignement::gauche) {
          const QFontMetricsF m(peintre_->police(s_.formatDe(i, j)), p.device());
          const double besoin = m.horizontalAdvance(s_.cellule(i, j).texte) + 2 * PeintreCellules::marge;
          size_t fin = b1;
          // For a cell 100 wide, a need of 250 and empty neighbours of 80, the width grows to 180,
          // then 260, and stops. A filled or merged cell, or the edge of the page, stops it
          // sooner.
          while (fin < cs.size() && xs[fin] - xs[b] < besoin && s_.cellule(i, cs[fin]).texte.isEmpty() &&
                 !(!s_.fusions().empty() && s_.fusionA(i, cs[fin])))
            ++fin;
          if (fin > b1) {
            debords.push_back({rect(a, a1, b, fin), i, j});
            // The last cell covered is left out, so the line that closes the run on the right is
            // still drawn.
            for (size_t x = b; x + 1 < fin; ++x) sousletexte.insert({i, cs[x]});
            e.textemasque = true;
          }
        }
      }
      if (ci < h || cj < k) peintre_->peindreEntete(p, r, ci, cj, e);
      else peintre_->peindreCellule(p, r, ci, cj, e);
      if (r_.quadrillage && lignesparcellule) traits.push_back({r, a == 0, b == 0, i, j});
    }
    // Before the next row, whose cells may draw over the foot of this one's.
    dessin_->finirLigne(p);
  }
  // Grouping ends after the last row is finished, before the running texts are drawn one by one.
  dessin_->setGroupe(false);
  for (const Debord& d : debords) {
    const FormatCellule& f = s_.formatCellule(d.i, d.j);
    p.save();
    p.setFont(peintre_->police(s_.formatDe(d.i, d.j)));
    p.setPen(r_.couleurs ? peintre_->couleurTexte(d.i, d.j) : QColor(Qt::black));
    dessin_->texte(p, d.zone.adjusted(PeintreCellules::marge, 1, -PeintreCellules::marge, -1),
                   drapeauxAlignement(f), s_.cellule(d.i, d.j).texte, s_.formatDe(d.i, d.j), false);
    p.restore();
  }
  if (!traits.empty()) {
    // Width 0 is a cosmetic pen: one device pixel, whatever the reduction set on the painter.
    p.setPen(QPen(trait, 0));
    for (const Trace& t : traits) {
      // Each cell draws its right and bottom lines; top and left are added only at the edges of
      // the page, so neighbours do not stroke a shared line twice.
      if (!sousletexte.count({t.i, t.j})) p.drawLine(t.r.topRight(), t.r.bottomRight());
      p.drawLine(t.r.bottomLeft(), t.r.bottomRight());
      if (t.haut) p.drawLine(t.r.topLeft(), t.r.topRight());
      if (t.gauche) p.drawLine(t.r.topLeft(), t.r.bottomLeft());
    }
  }
  // Without merged cells the grid lines run across the whole page: far fewer strokes.
  if (r_.quadrillage && !lignesparcellule && !ls.empty() && !cs.empty()) {
    p.setPen(QPen(trait, 0));
    const QRect tout = rect(0, ls.size(), 0, cs.size());
    for (size_t a = 0; a <= ls.size(); ++a) {
      const int y = rect(a, a, 0, 0).top();
      p.drawLine(QPoint(tout.left(), y), QPoint(tout.right(), y));
    }
    for (size_t b = 0; b <= cs.size(); ++b) {
      const int x = rect(0, 0, b, b).left();
      p.drawLine(QPoint(x, tout.top()), QPoint(x, tout.bottom()));
    }
  }
  // Drawn last so that the black frame lies over the grid lines; it encloses the repeated headings
  // too.
  if (r_.bordure && !ls.empty() && !cs.empty()) {
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect(0, ls.size(), 0, cs.size()));
  }
  p.restore();
}

namespace impression {

QSizeF papier(const QPrinter& p, int orientation) {
  // From millimetres: the point sizes of the standard papers are rounded (A4 would be 11900 twips wide).
  const QSizeF mm = p.pageLayout().pageSize().size(QPageSize::Millimeter);
  QSizeF t(mm.width() * 1440 / 25.4, mm.height() * 1440 / 25.4);
  const bool couche = orientation == 2;
  // Swaps the sides only when the shape disagrees with the orientation asked for, so a paper
  // already defined wider than tall also comes out right.
  if (couche != (t.width() > t.height())) t.transpose();
  return t;
}

// Runs the full pagination just to count, so the result depends on the printer's current paper as
// well as on the settings.
int nombrepages(const Grille& g, const QPrinter& p) {
  const ReglagesImpression& r = g.reglagesImpression();
  return MiseEnPage(g.stock(), r, papier(p, r.orientation)).nombrePages();
}

Issue imprimer(const Grille& g, QPrinter* imp, QWidget* fenetre) {
  return imprimer(g.stock(), g.reglagesImpression(), imp, fenetre);
}

Issue imprimer(const StockCellules& s, const ReglagesImpression& r, QPrinter* imp, QWidget* fenetre) {
  return imprimer({&s}, r, imp, fenetre);
}

Issue imprimer(const std::vector<const StockCellules*>& feuilles, const ReglagesImpression& r, QPrinter* imp,
               QWidget* fenetre) {
  QPrinter& sur = imp ? *imp : imprimante();
  const QSizeF feuille = papier(sur, r.orientation);
  Travail t;
  // The layout measures from the edge of the paper and adds the margins itself, so the painter
  // must cover the full page.
  t.pleinepage = true;
  t.orientation = r.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  t.fenetre = fenetre;
  const Issue issue = impression::imprimer(
      [&](QPainter& p, QPagedPaintDevice& page, int dpi) {
        // Shared by all the sheets: a new page is requested before every page but the very first
        // of the job. A failed newPage stops the painting at once.
        bool premiere = true;
        for (const StockCellules* s : feuilles) {
          // Each sheet has its own layout, so a page range and the page numbers start afresh with
          // each one.
          MiseEnPage m(*s, r, feuille);
          for (int n : m.pagesImprimees()) {
            if (!premiere && !page.newPage()) return false;
            premiere = false;
            m.peindre(p, n, dpi, true);
          }
        }
        return true;
      },
      t, &sur);
  if (issue != Issue::annulee) sur.setPageOrientation(*t.orientation);
  return issue;
}

}  // namespace impression
