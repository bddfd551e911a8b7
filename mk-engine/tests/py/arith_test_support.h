// Shared helpers of the operator tests: values by their kind, and a result as one text.
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

#include <string>

#include "py/text.h"
#include "py/value.h"
#include "pympf/mpf.h"

namespace py::testing {

inline Value big(const std::string& digits) { return bigint_to_value(mpz_class(digits)); }
inline Value frac(long n, long d) { return new_fraction(mpq_class(n, d)); }
inline Value mpf(double x) {
  MpfNum n(64);
  mpfr_set_d(n.get(), x, MPFR_RNDN);
  return new_mpf(std::move(n));
}

inline const char* kind_name(Kind k) {
  static const char* const names[] = {"None",  "Bool",     "Int",     "BigInt", "Float", "Complex",
                                      "Fraction", "Str",   "List",    "Tuple",  "Dict",  "Set",
                                      "Function", "Pattern", "Match", "Sym",    "Poly",  "Mpf",
                                      "End"};
  return names[static_cast<int>(k)];
}

// "Int 2", "Float -0.0", "Fraction Fraction(3, 2)", or the error's debug text.
inline std::string outcome(const PyResult& r) {
  if (!r.ok()) return r.error().debug_text();
  return std::string(kind_name(r->kind())) + " " + value_repr(*r);
}

}  // namespace py::testing
