// The double-precision value of an expression, strictly (finite or nothing) or leniently
// (floating-point arithmetic, with the reason when there is no real value).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "sym/expr.h"

namespace sym {

// A symbol's value, or none.
using SymbolValues = std::function<std::optional<double>(std::string_view)>;
// Knows no symbol (the empty lookup).
inline SymbolValues no_symbol_values() { return {}; }

// A finite value, or none (a symbol without a value, zoo or nan, a value that is not real
// or not finite at any step).
std::optional<double> expr_to_f64(const Expr& x, const SymbolValues& values = {});

enum class EvalFailure : uint8_t { NotReal, Undefined };
struct Evalf {
  double value = 0.0;
  std::optional<EvalFailure> failure;
  bool ok() const { return !failure; }
};
// Infinities and NaN pass through; NotReal where the value is only complex, Undefined where
// there is none.
Evalf evalf_expr(const Expr& x, const SymbolValues& values = {});

}  // namespace sym
