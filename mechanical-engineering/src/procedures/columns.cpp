// Columns: checks first, then the runtime operations in the order written, then
// round_outputs. As in the beams, runtime values combine through Term's operators.
#include "procedures/columns.h"

#include <string_view>
#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// The runtime's == between a value and a text: equal bytes, and never for another kind.
bool is_text(const Value& v, std::string_view text) { return v.is_str() && v.str() == text; }

}  // namespace

PyResult buckling_length_factor(Value ends) {
  if (is_text(ends, "pinned-pinned")) return Value(1.0);
  if (is_text(ends, "fixed-free")) return Value(2.0);
  if (is_text(ends, "fixed-fixed")) return Value(0.5);

  // Fixed-pinned: K = pi / x, x the root of tan x = x in (pi, 1.5 pi). The bisection runs
  // its full 200 steps; the bracket stops moving after about 51. Being the costliest loop
  // of the column procedures, its steps call the runtime operations on values directly.
  const Value pi = kPi;
  const Value two = int64_t(2);
  const Value zero = int64_t(0);
  MK_TRY(lo, py::op_add(pi, Value(1e-9)));
  MK_TRY(three_halves_pi, py::op_mul(Value(1.5), pi));
  MK_TRY(hi, py::op_sub(three_halves_pi, Value(1e-9)));
  for (int step = 0; step < 200; ++step) {
    MK_TRY(sum, py::op_add(lo, hi));
    MK_TRY(mid, py::op_truediv(sum, two));
    MK_TRY(tan_mid, pymath::math_call("tan", mid));
    MK_TRY(f, py::op_sub(tan_mid, mid));
    MK_TRY(above_root, py::op_lt(zero, f));
    if (above_root)
      hi = std::move(mid);
    else
      lo = std::move(mid);
  }
  return (pi / ((lo + hi) / 2)).result();
}

PyResult euler_buckling(Value E, Value I, Value L, Value ends, Value A) {
  MK_CHECK(positive("E, I and L", {E, I, L}));
  MK_TRY(K, buckling_length_factor(std::move(ends)));
  const Term pi = kPi;
  MK_TRY(Le, K * L);
  MK_TRY(P_cr, pow(pi, 2) * E * I / pow(Le, 2));

  Outputs out;
  MK_CHECK(out.add("P_cr", P_cr));
  MK_CHECK(out.add("P_cr_kN", P_cr / 1000.0));
  MK_CHECK(out.add("K", K));
  MK_CHECK(out.add("Le", Le));
  if (!A.is_none()) {  // without the area there is no stress and no slenderness
    MK_CHECK(positive("A", {A}));
    MK_CHECK(out.add("sigma_cr_MPa", P_cr / A / 1e6));
    MK_CHECK(out.add("slenderness", Le / sqrt(I / A)));  // sqrt(I / A) is the radius of gyration
  }
  return std::move(out).rounded();
}

PyResult johnson_column(Value Sy, Value E, Value L, Value r, Value ends, Value A) {
  MK_CHECK(positive("Sy, E, L and r", {Sy, E, L, r}));
  MK_TRY(K, buckling_length_factor(std::move(ends)));
  const Term pi = kPi;
  MK_TRY(s, K * L / r);
  MK_TRY(Cc, sqrt(2 * pow(pi, 2) * E / Sy));

  // Below the transition slenderness the Johnson parabola, from it on Euler; both give
  // Sy / 2 at s = Cc.
  MK_TRY(johnson, lt(s, Cc));
  MK_TRY(sigma_cr, johnson ? Sy - pow(Sy * s / (2 * pi), 2) / E : pow(pi, 2) * E / pow(s, 2));

  Outputs out;
  MK_CHECK(out.add("slenderness", s));
  MK_CHECK(out.add("transition_slenderness", Cc));
  MK_CHECK(out.add("regime", py::new_str(johnson ? "Johnson" : "Euler")));
  MK_CHECK(out.add("sigma_cr_MPa", sigma_cr / 1e6));
  if (!A.is_none()) {  // without the area there is no load
    MK_CHECK(positive("A", {A}));
    MK_CHECK(out.add("P_cr_kN", sigma_cr * A / 1000.0));
  }
  return std::move(out).rounded();
}

PyResult secant_column(Value P, Value e, Value L, Value A, Value I, Value c, Value E) {
  MK_CHECK(positive("P, L, A, I, c and E", {P, L, A, I, c, E}));
  MK_CHECK(non_negative("the eccentricity e", {e}));
  constexpr const char* kNoEquilibrium =
      "the load reaches the Euler load of the pinned column: no equilibrium";

  const Term pi = kPi;
  MK_TRY(P_E, pow(pi, 2) * E * I / pow(L, 2));  // Euler load of the pinned column
  MK_TRY(at_or_above_euler, le(P_E, P));
  if (at_or_above_euler) return py::value_error(kNoEquilibrium);

  MK_TRY(k, sqrt(P / (E * I)));
  MK_TRY(cosine, cos(k * L / 2));
  // Within a few units in the last place below P_E, rounding can carry k L / 2 past the
  // double nearest pi / 2; the cosine then turns negative and no bent equilibrium exists.
  MK_TRY(bends, lt(0, cosine));
  if (!bends) return py::value_error(kNoEquilibrium);
  MK_TRY(sec, 1 / cosine);
  // I / A is the square of the radius of gyration.
  MK_TRY(sigma_max, P / A * (1 + e * c / (I / A) * sec));

  Outputs out;
  MK_CHECK(out.add("sigma_max_MPa", sigma_max / 1e6));
  MK_CHECK(out.add("deflection_mm", e * (sec - 1) * 1000.0));
  MK_CHECK(out.add("M_max", P * e * sec));
  MK_CHECK(out.add("P_over_Pcr", P / P_E));
  return std::move(out).rounded();
}

}  // namespace me
