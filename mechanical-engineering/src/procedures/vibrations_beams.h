// Bending natural frequencies of a uniform Euler-Bernoulli beam under one of five end
// conditions: "simply-supported", "cantilever", "fixed-fixed", "fixed-pinned", "free-free".
//
// E in Pa, I in m^4, rho in kg/m^3, A in m^2, L in m; ends a Str, n the mode (an Int).
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult beam_natural_frequency(Value E, Value I, Value rho, Value A, Value L, Value ends, Value n);
// The eigenvalue beta L of mode n: n pi for simply supported ends, else 200 bisection steps
// in a bracket of width 1 around the asymptotic guess.
PyResult beam_frequency_root(Value ends, Value n);

}  // namespace me
