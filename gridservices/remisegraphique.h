#pragma once
// Handing a series over to the generic chart window: the tables of G()
// (valeursgraph, paramgraph, textesgraph, textesgraph2) that a window fills
// before it reaches that window's chart, and what the window does with them.
#include <cstdint>

class ModeleGraphique;

// Dimensions the tables for points 0..n: valeursgraph with `colonnes` columns,
// the texts, and paramgraph 0..5, all empty or 0.
void dimensionnergraph(int n, int colonnes = 2);
// Draws the tables into the chart, each step skipped when it fails (a table
// not dimensioned, an index outside it, a value the chart refuses). Returns
// the window's current type: paramgraph(0), or typecourant when it is missing.
int chargertablesgraph(ModeleGraphique& m, int typecourant);
// The tables reduced to their element 0, as the window leaves them on closing.
void vidertablesgraph();

// Colour of a point from column 1: -1 draws one at random (0 to 14, never
// white), any other value is rounded to the nearest index, halves to even.
int couleurgraph(double v);
// The chart types that the type buttons step through, in order, and back.
int typegraphesuivant(int t);
int typegrapheprecedent(int t);
// The statistics-lines code one step further (pas 1) or back (pas -1), 0 to 15 round.
int lignesstatsvoisines(int code, int pas);
