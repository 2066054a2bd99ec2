#pragma once
// Rules of the chart settings window, apart from its controls.

// Line thickness one step thinner (pas -1) or thicker (pas 1): an unset 0
// counts as 3, the result stays within 0..31.
int epaisseurvoisine(int actuelle, int pas);
// Axis labels mode after a click: 0, 1, 2, 3, then 0 again.
int modeetiquettessuivant(int mode);
// Print style: 0 monochrome, 1 colours, 2 monochrome with a frame, 3 colours with a frame.
int stylimpression(bool couleurs, bool cadre);
// Type codes of the charts in relief, which the view sliders act on.
bool typeavecvue(int type);
