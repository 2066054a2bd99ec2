#pragma once
// A window larger than the free part of the screen keeps every control within
// reach: its controls, and the layout that holds them, go into a scroll area
// that fills the window and scrolls as far as the farthest shown control. The
// controls keep their names, their places in the window's own coordinates
// (the area unscrolled), their order, their visibility and the focus; the
// window keeps its size, its menu bar and the windows it owns.
class QScrollArea;
class QWidget;

// Once for a window; called again, nothing changes.
void defilerfenetre(QWidget* fenetre);
// The window's scroll area, or null while its controls are its own.
QScrollArea* zonededefilement(const QWidget* fenetre);
