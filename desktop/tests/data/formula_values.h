#pragma once
// A pack's formula tree read as arithmetic, so that a test can evaluate the formula the window
// shows and compare it with what the engine computes. The tree's top row holds formulas
// separated by commas ("τ_max = 16TD/(π(D^4 − d^4)), φ = TL/(GJ)"); each one whose left side
// is one symbol and whose right side is plain arithmetic (numbers, symbols, sums, products side
// by side, fractions, powers, roots, brackets, absolute values and the usual functions) gets
// a value. Anything else (a sum sign, a matrix, prose, ±) is reported as not evaluable.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "math/formula_tree.h"

namespace formula_values {

// One "name = expression" of a formula's top row.
struct TreeEquation {
  std::string name;                          // the symbol the formula gives; empty when no side is one
  std::vector<const math::MathNode*> right;  // the other side
  bool reciprocal = false;                   // the formula gives 1/name ("1/n = σa/Se + σm/Sut")
};

// The top row of a group tree split at its commas; a part without "=" is left out. Of
// "a = b" the side that is one symbol, or one over a symbol, is the name (the left side when
// both are); the other side is what the formula gives for it. A chain "a = b = c" gives one
// equation for each side other than the name.
std::vector<TreeEquation> tree_equations(const math::MathNode& tree);

// A symbol as the tree writes it: "T", "τ_max" (a subscript), "σ_x′" (a prime), "x̄"
// (an accent, written "x_bar"); empty for a node that is no symbol.
std::string symbol_name(const math::MathNode& node);

// The value of a symbol by its name, or none when it has none.
using Lookup = std::function<std::optional<double>(const std::string& name)>;

struct Evaluated {
  std::optional<double> value;
  std::string why;  // without a value: what could not be read ("unknown symbol β", "node L")
};

Evaluated evaluate(const std::vector<const math::MathNode*>& nodes, const Lookup& lookup);

}  // namespace formula_values
