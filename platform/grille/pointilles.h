#pragma once
// The grid lines of the cells and headers. Qt's line stroker costs thousands
// of instructions per line, and a grid draws two to four per cell at every
// repaint: on a plain raster (no scale, no antialiasing, an opaque colour) the
// same pixels are filled as a one-pixel rectangle (a solid line) or copied
// from a strip Qt drew once with the same pen (a dotted one). Anything else (a
// printer, a scaled preview) is drawn by Qt as before.
#include <QColor>
#include <QPoint>

class QPainter;

// A 1-pixel dotted line from a to b (horizontal or vertical, a first), in colour c.
void lignepointillee(QPainter& p, const QPoint& a, const QPoint& b, const QColor& c);
// The same, solid.
void lignepleine(QPainter& p, const QPoint& a, const QPoint& b, const QColor& c);
