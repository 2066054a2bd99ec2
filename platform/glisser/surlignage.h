#pragma once
// A list's drop highlight: the item under the pointer, whether the mouse only
// moves over the list or a drag passes over it, shows where a drop would land,
// in place of the style's hover look. None between items or off the list.
#include <QModelIndex>

class QAbstractItemView;

namespace glisser {

void surlignerdepot(QAbstractItemView* vue);
// The item that shows it now (invalid when none).
QModelIndex surligne(const QAbstractItemView* vue);

}  // namespace glisser
