#pragma once
// A capability's method text ("J = pi d^4/32, tau_max = T (d/2)/J = 16T/(pi d^3)") read as
// formula rows, so that its equations can be evaluated as the pack's formula trees are
// (formula_values). The text is cut into steps at the commas, semicolons and colons outside
// brackets, at comparisons and at the words that start a qualifier ("with", "for", "at", …).
// Within a step a word is a symbol when the capability knows it, or when a step gives it
// ("k = AE/L"), and otherwise the symbols it runs together ("Pab", "EI", "wL"); a Greek
// letter's name is written as the letter ("tau_max": "τ_max", "phi": "φ") and "pi" is π
// unless it names an input.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "math/formula_tree.h"

namespace method_text {

struct Step {
  std::string text;    // as written
  math::MathNode row;  // ["g", [nodes]]: the step as a formula row
};

// Whether the capability has a value for a symbol so spelled.
using IsSymbol = std::function<bool(const std::string& name)>;

std::vector<Step> steps(std::string_view method, const IsSymbol& is_symbol);

}  // namespace method_text
