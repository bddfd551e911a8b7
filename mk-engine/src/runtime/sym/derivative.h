// Exact derivatives, built through the canonical constructors.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sym/expr.h"
#include "sym/limits.h"

namespace sym {

// d x / d variable; zoo and nan give nan.
Expr diff_expr(const Expr& x, std::string_view variable);

// The count-th derivative, one walk per repetition, stopping early once it is 0 or nan.
// Over kMaxDerivativeRepetitions walks that are still changing is refused (nan, thread
// marked); so is a derivative beyond the sizes and work of limits.h, as the walks build it.
// `each` runs before every walk and may stop the repetitions by answering false (the runtime
// counts its work budget there).
template <class Each>
Expr diff_repeated(Expr x, std::string_view variable, uint64_t count, Each&& each);

// ---- Implementation ------------------------------------------------------------------------
Expr refuse_repetitions();

template <class Each>
Expr diff_repeated(Expr x, std::string_view variable, uint64_t count, Each&& each) {
  for (uint64_t k = 0; k < count; ++k) {
    if (x.is_rational_zero() || x.is(ExprKind::Nan)) break;
    if (k == kMaxDerivativeRepetitions) return refuse_repetitions();
    if (!each()) return Expr::nan();
    x = diff_expr(x, variable);
  }
  return x;
}

}  // namespace sym
