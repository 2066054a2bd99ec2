#pragma once
// A two-dimensional table indexed from 0 to its two upper bounds, as the
// program-wide tables of the standings are sized; a cell outside the bounds is
// error 9 (subscript out of range).
#include <vector>

#include "socle/erreur.h"

template <typename T>
class Tableau2D {
 public:
  Tableau2D() { redimensionner(0, 0); }
  Tableau2D(int borne1, int borne2) { redimensionner(borne1, borne2); }

  // Indices 0..borne1 and 0..borne2, every cell reset; a negative bound leaves no cell.
  void redimensionner(int borne1, int borne2) {
    borne1_ = borne1;
    borne2_ = borne2;
    cellules_.assign(borne1 < 0 || borne2 < 0 ? 0 : size_t(borne1 + 1) * size_t(borne2 + 1), T{});
  }
  int borne1() const { return borne1_; }
  int borne2() const { return borne2_; }
  bool existe(int i, int j) const { return i >= 0 && j >= 0 && i <= borne1_ && j <= borne2_; }

  T& operator()(int i, int j) { return cellules_[indice(i, j)]; }
  const T& operator()(int i, int j) const { return cellules_[indice(i, j)]; }

 private:
  size_t indice(int i, int j) const {
    if (!existe(i, j)) throw ErreurExecution(erreurs::indiceHorsLimites);
    return size_t(j) * size_t(borne1_ + 1) + size_t(i);
  }
  int borne1_ = 0;
  int borne2_ = 0;
  std::vector<T> cellules_;
};
