/*
 * Draws a grid header made of stacked bands and answers its mouse events; a band is a header row
 * above the columns or a header column beside the rows. The orientation picks rows or columns of
 * the shared StockCellules, and epaisseurBande gives the one pixel size that layout, hit testing
 * and painting have in common, so the three agree. paintSection walks the bands of one section,
 * while presses and double clicks are turned into a section and a band and handed to the Grille.
 */
#include "platform/grille/entetegrille.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>

#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/grille/stockcellules.h"

EnteteGrille::EnteteGrille(Qt::Orientation o, Grille& grille, const StockCellules& stock,
                           const PeintreCellules& peintre, QWidget* parent)
    : QHeaderView(o, parent), grille_(grille), s_(stock), peintre_(peintre) {
  setSectionsClickable(true);
  setHighlightSections(true);
  // Lets a section shrink to nothing; the style's own minimum would otherwise widen very narrow
  // columns.
  setMinimumSectionSize(0);
  setDefaultAlignment(Qt::AlignCenter);
}

int EnteteGrille::nbBandes() const {
  return orientation() == Qt::Horizontal ? s_.nbEntetesLignes() : s_.nbEntetesColonnes();
}

int EnteteGrille::epaisseurBande(int b) const {
  // Stored sizes are divided by 15 to get pixels, and each band is rounded on its own: 300 gives
  // 20, 310 gives 21.
  const double t = orientation() == Qt::Horizontal ? s_.hauteur(b) : s_.largeur(b);
  return qRound(t / 15.0);
}

int EnteteGrille::epaisseur() const {
  int e = 0;
  for (int b = 0; b < nbBandes(); ++b) {
    const bool cachee = orientation() == Qt::Horizontal ? s_.ligne(b).cachee : s_.colonne(b).cachee;
    if (!cachee) e += epaisseurBande(b);
  }
  return e;
}

int EnteteGrille::bandeA(int pos) const {
  int e = 0;
  for (int b = 0; b < nbBandes(); ++b) {
    const bool cachee = orientation() == Qt::Horizontal ? s_.ligne(b).cachee : s_.colonne(b).cachee;
    if (cachee) continue;
    e += epaisseurBande(b);
    // With bands of 20 and 30 pixels, position 19 is in band 0 and 20 in band 1. Hidden bands take
    // no room; a position past the end falls to the last index, which is -1 when there are no
    // bands.
    if (pos < e) return b;
  }
  return nbBandes() - 1;
}

// The bands decide the thickness; nothing is measured section by section.
QSize EnteteGrille::sizeHint() const {
  return orientation() == Qt::Horizontal ? QSize(length(), epaisseur()) : QSize(epaisseur(), length());
}

void EnteteGrille::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  const bool horiz = orientation() == Qt::Horizontal;
  const int h = s_.nbEntetesLignes(), k = s_.nbEntetesColonnes();
  // Headers beside the selection are drawn a little darker.
  bool surligne = false;
  if (const QItemSelectionModel* sm = selectionModel()) {
    surligne = horiz ? sm->columnIntersectsSelection(logicalIndex, rootIndex())
                     : sm->rowIntersectsSelection(logicalIndex, rootIndex());
  }
  int pos = horiz ? rect.top() : rect.left();
  for (int b = 0; b < nbBandes(); ++b) {
    const bool cachee = horiz ? s_.ligne(b).cachee : s_.colonne(b).cachee;
    if (cachee) continue;
    const int ep = epaisseurBande(b);
    // Sections count data columns or rows only, so the header ones are added to reach the store's
    // index: with k = 2, section 0 is column 2.
    const int i = horiz ? b : logicalIndex + h;
    const int j = horiz ? logicalIndex + k : b;
    QRect r = horiz ? QRect(rect.left(), pos, rect.width(), ep) : QRect(pos, rect.top(), ep, rect.height());
    pos += ep;
    // A span is drawn whole and clipped to this section, so that its text runs
    // across the sections and over the bands it joins; a band it covers after
    // its first one is drawn with that one.
    if (const Fusion* f = s_.fusionA(i, j); f && (f->nbcol > 1 || f->nblig > 1)) {
      const int premiere = horiz ? f->lig : f->col;
      const int fin = std::min(premiere + (horiz ? f->nblig : f->nbcol), nbBandes());
      // avant sums the visible bands before the span, travers those inside it, and vue is the
      // first visible one inside.
      int avant = 0, travers = 0, vue = -1;
      for (int x = 0; x < fin; ++x) {
        if (horiz ? s_.ligne(x).cachee : s_.colonne(x).cachee) continue;
        if (x < premiere) avant += epaisseurBande(x);
        else travers += epaisseurBande(x);
        if (x >= premiere && vue < 0) vue = x;
      }
      // When the anchor's band is hidden, the span is drawn with the next visible band it covers.
      // pos has already moved on, so skipping keeps later bands in place.
      if (b != vue) continue;
      const int debut = horiz ? rect.top() + avant : rect.left() + avant;
      // Along the header: the sections the span covers, from its anchor's.
      const int ancre = horiz ? f->col - k : f->lig - h;
      const int nb = horiz ? f->nbcol : f->nblig;
      int le = horiz ? rect.width() : rect.height(), depart = horiz ? rect.left() : rect.top();
      if (nb > 1) {
        // The area starts at the anchor's section, not at this one, so every section of the span
        // lays out the same text and shows its own slice.
        depart = sectionViewportPosition(ancre);
        le = 0;
        for (int x = ancre; x < ancre + nb && x < count(); ++x)
          if (!isSectionHidden(x)) le += sectionSize(x);
      }
      const QRect zone = horiz ? QRect(depart, debut, le, travers) : QRect(debut, depart, travers, le);
      p->save();
      p->setClipRect(horiz ? QRect(rect.left(), debut, rect.width(), travers)
                           : QRect(debut, rect.top(), travers, rect.height()));
      peintre_.peindreEntete(*p, zone, f->lig, f->col, EtatCellule{});
      p->restore();
      continue;
    }
    EtatCellule e;
    // Only the first band shows the selection; joined spans are painted with a default
    // EtatCellule.
    e.surlignee = surligne && b == 0;
    peintre_.peindreEntete(*p, r, i, j, e);
  }
}

void EnteteGrille::mousePressEvent(QMouseEvent* e) {
  const int pos = orientation() == Qt::Horizontal ? e->position().toPoint().x() : e->position().toPoint().y();
  const int travers = orientation() == Qt::Horizontal ? e->position().toPoint().y() : e->position().toPoint().x();
  const int section = logicalIndexAt(pos);
  // The grid sees the press first; the base class, which starts resizing and section selection,
  // gets it only when the grid declines.
  if (!grille_.clicEntete(orientation(), section, bandeA(travers), e)) QHeaderView::mousePressEvent(e);
}

void EnteteGrille::mouseReleaseEvent(QMouseEvent* e) {
  // The base class finishes its own press or resize before the grid hears of the release.
  QHeaderView::mouseReleaseEvent(e);
  grille_.relacheEntete(e);
}

void EnteteGrille::mouseDoubleClickEvent(QMouseEvent* e) {
  const int pos = orientation() == Qt::Horizontal ? e->position().toPoint().x() : e->position().toPoint().y();
  const int travers = orientation() == Qt::Horizontal ? e->position().toPoint().y() : e->position().toPoint().x();
  grille_.doubleClicEntete(orientation(), logicalIndexAt(pos), bandeA(travers));
  QHeaderView::mouseDoubleClickEvent(e);
}

void EnteteGrille::mouseMoveEvent(QMouseEvent* e) {
  QHeaderView::mouseMoveEvent(e);
  grille_.survolEntete(this, e);
}
