// Shared helpers of the runtime value tests: values by their kind, and a result as one text.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "py/text.h"
#include "py/value.h"
#include "pympf/mpf.h"
#include "support/mpf_value.h"
#include "support/repr_of.h"
#include "support/special_doubles.h"

namespace py::testing {

using mk::test_support::kInf;
using mk::test_support::kNaN;
using mk::test_support::mpf;
using mk::test_support::repr_of;

inline Value str(const char* s) { return new_str(s); }
inline Value list(std::vector<Value> v) { return new_list(std::move(v)); }
inline Value big(const std::string& digits) { return bigint_to_value(mpz_class(digits)); }
inline Value frac(long n, long d) { return new_fraction(mpq_class(n, d)); }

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

// One operation's result against the outcome it should have.
struct OutcomeRow {
  const char* what;
  PyResult got;
  const char* want;
};

inline void check_outcomes(std::initializer_list<OutcomeRow> rows) {
  for (const OutcomeRow& r : rows) EXPECT_EQ(outcome(r.got), r.want) << r.what;
}

}  // namespace py::testing
