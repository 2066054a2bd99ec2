#pragma once
// Cell formulas, recomputed by the grid: numbers, + - * / ^, comparisons,
// parentheses, SUM MIN MAX AVERAGE ABS ROUND IF, references in A1 form ("B7",
// "$B$7", ranges "B1:B16") or R1C1 form, absolute ("R7C2") or relative to the
// cell holding the formula ("RC2", "R[-1]C"), so that one formula serves a
// whole column or row.
#include <QString>
#include <functional>
#include <optional>

namespace formules {

// The number value of a data cell (column, row from 1); an empty cell reads as 0.
// nullopt: the cell cannot be used (a formula in error, a loop).
using Lecteur = std::function<std::optional<double>(int col, int row)>;

// nullopt for a formula that cannot be computed (syntax, division by 0, a loop).
std::optional<double> evaluer(const QString& formule, int col, int row, const Lecteur& lire);

}  // namespace formules
