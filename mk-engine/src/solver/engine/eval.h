#pragma once
// Numeric evaluation of the model's formula trees, in SI and in double precision: the value
// over complex numbers, the value with a running bound on its rounding error, and the tests
// a relation's candidate values are judged by.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/complex_math.h"
#include "engine/value_map.h"
#include "expr/expr_node.h"
#include "util/or_error.h"

namespace mk {

struct BoundedValue {
  Complex value;
  double bound = 0.0;  // on the absolute error; may be +infinity
};

OrError<Complex> eval_complex(const ExprNode& node, const ValueMap& values);
OrError<BoundedValue> eval_bounded(const ExprNode& node, const ValueMap& values);

// The error bound is finite and at most half the value's modulus.
bool well_determined(const ExprNode& node, const ValueMap& values);
// log10 of the value's modulus, when the value is finite and not zero.
std::optional<double> log10_of_value(const ExprNode& node, const ValueMap& values);
// The decimal exponent of the value, found without forming the value where it would overflow.
std::optional<double> log10_magnitude(const ExprNode& node, const ValueMap& values);
// Whether the decimal exponent is known to within half a decade.
bool magnitude_known(const ExprNode& node, const ValueMap& values);
// +1 or -1, also for values that overflow.
std::optional<double> sign_of(const ExprNode& node, const ValueMap& values);
bool contains_log1p(const ExprNode& node);
// With `name` set to x: the sum of the terms' real values and the sum of their error bounds.
std::optional<std::pair<double, double>> bounded_residual(const std::vector<ExprNode>& terms, const ValueMap& values,
                                                          std::string_view name, double x);

// A value counts as real when its imaginary part is negligible beside it.
inline bool is_practically_real(Complex z) {
  double scale = z.re < 0 ? -z.re : z.re;
  if (!(scale >= 1.0)) scale = 1.0;
  double im = z.im < 0 ? -z.im : z.im;
  return im <= 1e-12 * scale;
}

}  // namespace mk
