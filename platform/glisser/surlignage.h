#pragma once
// A list's drop highlight: the item under the pointer, whether the mouse only
// moves over the list or a drag passes over it, shows where a drop would land,
// in place of the style's hover look. None between items or off the list.
// A target that is not a list (a label, a field) is lit as a whole by its
// window, which alone knows whether the drag would land there.
#include <QModelIndex>

class QAbstractItemView;
class QWidget;

namespace glisser {

void surlignerdepot(QAbstractItemView* vue);
// The item that shows it now (invalid when none).
QModelIndex surligne(const QAbstractItemView* vue);

// Lit while a drag that the target takes is over it; off when it leaves or drops.
void allumercible(QWidget* cible, bool allumee);
bool cibleallumee(const QWidget* cible);

}  // namespace glisser
