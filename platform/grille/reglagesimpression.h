#pragma once
// The print settings that a grid keeps between prints; the print set-up
// writes them and the grid's print and preview read them.
#include <QString>

struct ReglagesImpression {
  bool bordure = true;
  bool entetescolonnes = true;  // the column-header rows
  bool enteteslignes = true;    // the row-header columns
  bool couleurs = true;
  bool quadrillage = true;
  bool zoneutilisee = false;    // only up to the last row and column holding data
  bool automatique = true;      // columns wider than the page are reduced to its width
  // Header and footer in the code language of enteteimpression.h.
  QString entete, pied;
  // Twips; a negative margin counts as 0.
  double margehaut = 0, margebas = 0, margegauche = 0, margedroite = 0;
  // Centred across the paper: the left and right margins are then left aside, each page's table
  // standing as far from either edge, its header and footer within the same margins.
  bool centre = false;
  int orientation = 1;          // 1 portrait, 2 landscape
  // 0 whole sheet, 1 the cells col..col2 by row..row2, 3 the pages premiere..derniere.
  int genreplage = 0;
  int col = 1, row = 1, col2 = 1, row2 = 1;
  int premierepage = 1, dernierepage = 1;
  int numeropremiere = 1;       // the number printed on the first page printed
};
