// The correctly rounded sum of doubles, by exact partial sums: the error of every
// addition is kept as a further partial, so the total is rounded only once.
#pragma once

#include <span>

namespace pymath {

// Infinities and NaNs get no special treatment: they flow through the same arithmetic
// (inf + 1.0 leaves a NaN partial behind), and nothing is reported.
double exact_sum(std::span<const double> xs);

}  // namespace pymath
