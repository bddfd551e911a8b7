// The methods that method calls reach on Sym and Poly receivers; the work is the
// symbolic algebra's, reached through the runtime's symbolic values (pysym/symbolic_values.h).
#pragma once

#include <span>
#include <string_view>

#include "py/value.h"

namespace py {

// has, subs, diff, evalf, expand; Unsupported "expression method .{}" otherwise.
PyResult call_sym_method(const Value& sym, std::string_view name, std::span<const Value> args);

// degree, monic, diff, eval; Unsupported "polynomial method .{}" otherwise, and only
// degree on a polynomial with irrational coefficients.
PyResult call_poly_method(const Value& poly, std::string_view name, std::span<const Value> args);

}  // namespace py
