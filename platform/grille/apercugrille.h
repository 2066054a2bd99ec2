#pragma once
// The page preview of a grid: the pages that its print produces, drawn by the
// print itself, one under the other or several across. It works on a copy of
// the grid's store and settings taken when it is attached, so that it shows
// what was applied even if the grid changes meanwhile.
//
// Views: 0 one whole page; 2 a percentage of the real size; 3 the page width
// fills the view; 4 the page height fills the view; 5 several pages (across
// by down). The zoom switch goes between the chosen view and the real size.
// The current page is the one at the top of the view; PageUp/PageDown, Home,
// End and the scroll bar turn the pages.
#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <memory>

#include "platform/grille/reglagesimpression.h"
#include "platform/grille/stockcellules.h"

class Grille;
class MiseEnPage;

class ApercuGrille : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ApercuGrille(QWidget* parent = nullptr);
  ~ApercuGrille() override;

  // papier: the sheet in twips as oriented.
  void attacher(const StockCellules& s, const ReglagesImpression& r, QSizeF papier);
  void attacher(const Grille& g, QSizeF papier);
  const StockCellules* stock() const { return stock_.get(); }
  const ReglagesImpression& reglages() const { return reglages_; }
  ReglagesImpression& reglages() { return reglages_; }

  int typeVue() const { return type_; }
  void setTypeVue(int t);
  int pourcentage() const { return pourcentage_; }
  void setPourcentage(int p);
  int pagesTravers() const { return travers_; }
  int pagesBas() const { return bas_; }
  void setPages(int travers, int bas);
  bool zoome() const { return zoome_; }
  void basculerZoom();

  // Pages of the grid (its own count) and the pages shown (those that print).
  int nombrePages() const;
  int nombrePagesMontrees() const { return int(montrees_.size()); }
  // The page at the top of the view, numbered in the grid's pages (from 1).
  int pageCourante() const;
  void setPageCourante(int n);
  // Scale of the pages on screen: 1 = real size.
  double echelle() const;

 Q_SIGNALS:
  void pageChangee(int page);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  QSizeF pagePixels() const;  // real size at 96 dpi
  int colonnesPages() const;
  void miseAJour();
  const QImage& image(int rang, const QSize& taille);

  std::unique_ptr<StockCellules> stock_;
  ReglagesImpression reglages_;
  std::unique_ptr<MiseEnPage> mise_;
  QSizeF papier_{11906, 16838};
  std::vector<int> montrees_;
  int type_ = 0, pourcentage_ = 100, travers_ = 1, bas_ = 1;
  bool zoome_ = false;
  int derniere_ = -1;
  QHash<int, QImage> cache_;
  QSize taillecache_;
};
