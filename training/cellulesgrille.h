#pragma once
// The texts of a window's grid as seance::Cellules: the rules of the session
// grid and of the tests list read and change the grid through it. A number
// written into a number cell is given as a number.
#include "platform/grille/grille.h"
#include "training/seance.h"

// The width of the grid's shown columns, header column included, each with
// its 10-twip line: what centring a grid measures.
double largeurvisible(Grille& g);

class CellulesGrille : public seance::Cellules {
 public:
  explicit CellulesGrille(Grille& g) : g_(g) {}
  int colonnes() const override { return g_.MaxCols(); }
  int lignes() const override { return g_.MaxRows(); }
  QString texte(int c, int r) const override { return g_.GetText(c, r); }
  void fixer(int c, int r, const QString& t) override;

 private:
  Grille& g_;
};
