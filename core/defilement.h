#pragma once
// A window larger than the free part of the screen keeps every control within
// reach: its controls, and the layout that holds them, go into a scroll area
// that fills the window and scrolls as far as the farthest shown control. The
// controls keep their names, their places in the window's own coordinates
// (the area unscrolled), their order, their visibility and the focus; the
// window keeps its size, its bars (menu bar, tool bars and status line, above
// or below the area) and the windows it owns. A focus the program gives a
// control of the area (a box given back after a refusal, Enter moving to the
// next box, Tab) scrolls it into view; a click does not move what it clicked.
class QScrollArea;
class QWidget;

// Once for a window; called again, nothing changes.
void defilerfenetre(QWidget* fenetre);
// The window's scroll area, or null while its controls are its own.
QScrollArea* zonededefilement(const QWidget* fenetre);
// From now on, the window made smaller than a control it showed whole scrolls
// its controls (defilerfenetre). Called again, nothing changes.
void defileraretrecissement(QWidget* fenetre);
