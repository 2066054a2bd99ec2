#pragma once
// What a grid shows of its rows, as the user sees them.
#include <QAbstractItemModel>
#include <QTableView>

#include "platform/grille/grille.h"

// Data rows whose whole height lies inside the grid's viewport.
inline int lignesentieres(Grille* g) {
  QTableView* v = g->vue();
  int n = 0;
  for (int r = 0; r < g->MaxRows(); ++r) {
    const QRect q = v->visualRect(v->model()->index(r, 0));
    if (q.isValid() && q.top() >= 0 && q.bottom() < v->viewport()->height()) ++n;
  }
  return n;
}
