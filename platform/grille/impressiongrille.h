#pragma once
// The grid's print: how its sheet falls into pages and how a page is drawn,
// for the printer and for the preview alike.
//
// A page, from the top of the paper: the top margin, the header (code
// language of enteteimpression.h), the grid, the footer, the bottom margin.
// Margins count from the printable area, which lies bordpapier inside every
// edge of the sheet, as a printer's page does: a margin of 0 (or a negative
// one, which counts as 0) never puts ink on the paper's edge.
// The column-header rows are repeated at the top of every page and the
// row-header columns at the left of every page when they are printed.
// Pages run down the rows first, then across the columns. A row starts a new
// page when its page-break flag is set or when it does not fit. With the
// automatic layout, a sheet wider than the page is reduced to the page width;
// without it, the columns that do not fit go on further pages across.
// The page count is that of the whole sheet (or of the cell range when the
// range kind is 1); a page range only picks which of those pages print, and
// numbers the first printed page with the first page number.
// Sizes are twips; a page is drawn in the units of its device at its
// resolution (the program's printer works at 96 dpi: 15 twips a unit).
#include <QSizeF>
#include <memory>
#include <vector>

#include "platform/grille/enteteimpression.h"
#include "platform/grille/imprimante.h"
#include "platform/grille/reglagesimpression.h"

class Grille;
class PeintreCellules;
class QPainter;
class QPrinter;
class StockCellules;
class DessinImpression;

class MiseEnPage {
 public:
  // The unprintable border of the sheet, in twips (5 mm, that of most printers).
  static constexpr double bordpapier = 285;
  // papier: the sheet of paper as oriented, in twips.
  MiseEnPage(const StockCellules& s, const ReglagesImpression& r, QSizeF papier);
  ~MiseEnPage();

  int nombrePages() const { return int(pages_.size()); }
  // The pages that print (0-based), in order.
  std::vector<int> pagesImprimees() const;
  // The number printed on a page.
  int numero(int page) const;
  // Page rows and columns (internal store indices) of a page, headers first.
  std::vector<int> lignes(int page) const;
  std::vector<int> colonnes(int page) const;
  QSizeF papier() const { return papier_; }
  // Draws a page; the painter's origin is the paper's top-left corner, one
  // unit being 1/dpi of an inch. A printer's page is drawn grouped
  // (dessinimpression.h), other devices' as the cells come, unless groupe says.
  void peindre(QPainter& p, int page, double dpi) const;
  void peindre(QPainter& p, int page, double dpi, bool groupe) const;

 private:
  struct Page {
    int groupelignes = 0, groupecolonnes = 0;
  };
  const StockCellules& s_;
  ReglagesImpression r_;
  QSizeF papier_;
  double reduction_ = 1;
  double hauteurentete_ = 0, hauteurpied_ = 0;
  std::vector<enteteimpression::Ligne> entete_, pied_;
  std::vector<int> lignesentete_, colonnesentete_;
  std::vector<std::vector<int>> groupeslignes_, groupescolonnes_;
  std::vector<Page> pages_;
  std::unique_ptr<PeintreCellules> peintre_;
  std::unique_ptr<DessinImpression> dessin_;  // kept from page to page
};

namespace impression {

// Its sheet of paper in twips, upright for orientation 1 and lying for 2.
QSizeF papier(const QPrinter& p, int orientation);
// Page count of the grid with its present settings on that printer's paper.
int nombrepages(const Grille& g, const QPrinter& p);
// Prints the grid (or a copy of its store and settings) through the program's
// one way to print (imprimante.h), on `p` or the program's printer, with
// `fenetre` owning its boxes. The orientation of a print that goes ahead
// becomes the printer's; one cancelled in its file box leaves it as it was.
Issue imprimer(const Grille& g, QPrinter* p = nullptr, QWidget* fenetre = nullptr);
Issue imprimer(const StockCellules& s, const ReglagesImpression& r, QPrinter* p = nullptr, QWidget* fenetre = nullptr);
// Several sheets with the same settings in one print, each from a new page.
Issue imprimer(const std::vector<const StockCellules*>& feuilles, const ReglagesImpression& r, QPrinter* p = nullptr,
               QWidget* fenetre = nullptr);

}  // namespace impression
