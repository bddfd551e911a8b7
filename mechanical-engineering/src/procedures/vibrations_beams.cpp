// Uniform beam frequencies. Checks first, then one runtime operation per step in the order
// written, then round_outputs.
#include "procedures/vibrations_beams.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/vibrations_common.h"

namespace me {
namespace {

using CharacteristicFn = Term (*)(const Term&);

// The characteristic equations, divided through by cosh x or multiplied by cos x so that
// nothing grows without bound inside the bracket.
Term clamped_free(const Term& x) {  // cos x cosh x = -1
  Term c = math_fn("cos", x);
  return c + Term(1) / math_fn("cosh", x);
}
Term both_ends_alike(const Term& x) {  // cos x cosh x = 1
  Term c = math_fn("cos", x);
  return c - Term(1) / math_fn("cosh", x);
}
Term clamped_pinned(const Term& x) {  // tan x = tanh x
  Term s = math_fn("sin", x);
  Term c = math_fn("cos", x);
  Term t = math_fn("tanh", x);
  return s - c * t;
}

bool is_int_like(const Value& n) { return n.is_bool() || n.is_int() || n.is_bigint(); }

// 200 halvings of [x0 - 0.5, x0 + 0.5], no tolerance test.
PyResult bisect(CharacteristicFn g, const Term& x0) {
  MK_TRY(lo, x0 - 0.5);
  MK_TRY(hi, x0 + 0.5);
  MK_TRY(same_sign, lt(0, g(lo) * g(hi)));
  if (same_sign) return py::value_error("no root bracketed");
  for (int step = 0; step < 200; ++step) {
    MK_TRY(mid, (Term(lo) + hi) / 2);
    MK_TRY(g_lo, g(lo));
    MK_TRY(g_mid, g(mid));
    MK_TRY(crosses, le(Term(g_lo) * g_mid, 0));
    if (crosses)
      hi = std::move(mid);
    else
      lo = std::move(mid);
  }
  return ((Term(lo) + hi) / 2).result();
}

}  // namespace

PyResult beam_frequency_root(Value ends, Value n) {
  const Term pi = kPi;
  if (py::value_eq(ends, py::new_str("simply-supported"))) return (Term(n) * pi).result();
  if (py::value_eq(ends, py::new_str("cantilever"))) return bisect(clamped_free, (2 * Term(n) - 1) * pi / 2);
  if (py::value_eq(ends, py::new_str("fixed-fixed")) || py::value_eq(ends, py::new_str("free-free")))
    return bisect(both_ends_alike, (2 * Term(n) + 1) * pi / 2);
  return bisect(clamped_pinned, (4 * Term(n) + 1) * pi / 4);
}

PyResult beam_natural_frequency(Value E, Value I, Value rho, Value A, Value L, Value ends, Value n) {
  MK_CHECK(positive("E, I, rho, A and L", {E, I, rho, A, L}));
  bool mode_ok = is_int_like(n);
  if (mode_ok) {
    MK_TRY(in_range, and_then(le(1, n), [&] { return le(n, 6); }));
    mode_ok = in_range;
  }
  if (!mode_ok) return py::value_error("the mode number must be 1 to 6");

  MK_TRY(beta_L, beam_frequency_root(ends, n));
  MK_TRY(EI, Term(E) * I);
  MK_TRY(mass_per_length, Term(rho) * A);
  MK_TRY(denominator, mass_per_length * pow(L, 4));
  MK_TRY(root, sqrt(Term(EI) / denominator));
  MK_TRY(omega, (Term(beta_L) * beta_L) * root);

  Outputs out;
  MK_CHECK(out.add("beta_L", beta_L));
  MK_CHECK(out.add("omega", omega));
  MK_CHECK(out.add("f", omega / two_pi()));
  return std::move(out).rounded();
}

}  // namespace me
