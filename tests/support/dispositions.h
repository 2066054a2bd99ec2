#pragma once
// What a user would see wrong in a window as laid out now: two visible labels
// drawn over each other, a label whose text does not fit it in its font, a
// visible label or button that reaches past the edge of the panel that holds
// it. Each fault is one line naming the controls; none when all is well.
#include <QStringList>

class QWidget;

QStringList defautsdisposition(QWidget* fenetre);
