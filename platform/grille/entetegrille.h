#pragma once
// The header of a grid: several header rows (above the columns) or header
// columns (beside the rows), each band with its own height or width, spans
// across sections, and the click that tells which header cell was hit.
#include <QHeaderView>

class Grille;
class StockCellules;
class PeintreCellules;

class EnteteGrille : public QHeaderView {
  Q_OBJECT
 public:
  EnteteGrille(Qt::Orientation o, Grille& grille, const StockCellules& stock, const PeintreCellules& peintre,
               QWidget* parent);

  // Total height (horizontal) or width (vertical) of the bands, in pixels.
  int epaisseur() const;
  // The band (header row or column, internal index) at a position across the header.
  int bandeA(int pos) const;
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  int epaisseurBande(int b) const;
  int nbBandes() const;

  Grille& grille_;
  const StockCellules& s_;
  const PeintreCellules& peintre_;
};
