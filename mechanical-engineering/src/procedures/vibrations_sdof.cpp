// Single-degree-of-freedom spring-mass systems. Checks first, then one runtime operation
// per step in the order written, then round_outputs.
#include "procedures/vibrations_sdof.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/vibrations_common.h"

namespace me {
namespace {

Term exp(const Term& x) { return math_fn("exp", x); }
Term sin(const Term& x) { return math_fn("sin", x); }

struct Motion {
  Value x;
  Value v;
};

// x0 e^(-wn t) grown by the initial velocity: the double root of critical damping.
py::Result<Motion> critical_motion(const Term& omega_n, const Term& x0, const Term& v0, const Term& t) {
  MK_TRY(E, exp(-omega_n * t));
  MK_TRY(x, (x0 + (v0 + omega_n * x0) * t) * E);
  MK_TRY(v, (v0 - (omega_n * (v0 + omega_n * x0)) * t) * E);
  return Motion{std::move(x), std::move(v)};
}

// A decaying oscillation at the damped frequency.
py::Result<Motion> underdamped_motion(const Term& omega_n, const Term& zeta, const Term& x0, const Term& v0,
                                      const Term& t) {
  MK_TRY(omega_d, omega_n * sqrt(1 - zeta * zeta));
  MK_TRY(B, (v0 + (zeta * omega_n) * x0) / omega_d);
  MK_TRY(E, exp((-zeta * omega_n) * t));
  // A phase beyond the largest double has no cosine: the time is beyond the range of numbers.
  MK_TRY(C, cos(within_doubles(omega_d * t)));
  MK_TRY(S, sin(within_doubles(omega_d * t)));
  MK_TRY(x, E * (x0 * C + B * S));
  MK_TRY(v, E * ((-zeta * omega_n) * (x0 * C + B * S) + omega_d * (-x0 * S + B * C)));
  return Motion{std::move(x), std::move(v)};
}

// Two real decays: r1 the slower, r2 the faster.
py::Result<Motion> overdamped_motion(const Term& omega_n, const Term& zeta, const Term& x0, const Term& v0,
                                     const Term& t) {
  MK_TRY(s, omega_n * sqrt(zeta * zeta - 1));
  MK_TRY(r1, -zeta * omega_n + s);
  MK_TRY(r2, -zeta * omega_n - s);
  MK_TRY(A1, (v0 - r2 * x0) / (Term(r1) - r2));
  MK_TRY(A2, (r1 * x0 - v0) / (Term(r1) - r2));
  MK_TRY(e1, exp(r1 * t));
  MK_TRY(e2, exp(r2 * t));
  MK_TRY(x, A1 * e1 + A2 * e2);
  MK_TRY(e1_again, exp(r1 * t));
  MK_TRY(e2_again, exp(r2 * t));
  MK_TRY(v, (A1 * r1) * e1_again + (A2 * r2) * e2_again);
  return Motion{std::move(x), std::move(v)};
}

}  // namespace

PyResult sdof_natural_frequency(Value m, Value k) {
  MK_CHECK(positive("m and k", {m, k}));

  MK_TRY(omega_n, sqrt(Term(k) / m));
  MK_TRY(f_n, omega_n / two_pi());
  // The period from omega_n itself, not as 1 / f_n.
  MK_TRY(period, two_pi() / omega_n);

  Outputs out;
  MK_CHECK(out.add("omega_n", omega_n));
  MK_CHECK(out.add("f_n", f_n));
  MK_CHECK(out.add("period", period));
  MK_CHECK(out.add("static_deflection_mm", static_deflection_mm(m, k)));
  return std::move(out).rounded();
}

PyResult damped_sdof_parameters(Value m, Value c, Value k) {
  MK_CHECK(positive("m and k", {m, k}));
  MK_CHECK(non_negative("c", {c}));

  MK_TRY(omega_n, sqrt(Term(k) / m));
  MK_TRY(c_critical, 2 * sqrt(Term(k) * m));
  MK_TRY(zeta, Term(c) / c_critical);

  // Only a ratio of exactly 1 is critical damping; there is no band around it.
  Term omega_d = 0.0;
  Term log_decrement = 0.0;
  const char* regime = nullptr;
  MK_TRY(underdamped, lt(zeta, 1));
  if (underdamped) {
    MK_TRY_SET(omega_d, omega_n * sqrt(1 - zeta * zeta));
    MK_TRY(twice_pi_zeta, two_pi() * zeta);
    MK_TRY_SET(log_decrement, twice_pi_zeta / sqrt(1 - zeta * zeta));
    regime = "underdamped";
  } else {
    regime = py::value_eq(zeta, Value(int64_t(1))) ? "critically damped" : "overdamped";
  }
  MK_TRY(f_d, omega_d / two_pi());

  Outputs out;
  MK_CHECK(out.add("omega_n", omega_n));
  MK_CHECK(out.add("zeta", zeta));
  MK_CHECK(out.add("omega_d", omega_d));
  MK_CHECK(out.add("f_d", f_d));
  MK_CHECK(out.add("c_critical", c_critical));
  MK_CHECK(out.add("log_decrement", log_decrement));
  MK_CHECK(out.add("regime", py::new_str(regime)));
  return std::move(out).rounded();
}

PyResult sdof_free_response(Value m, Value c, Value k, Value x0, Value v0, Value t) {
  MK_CHECK(positive("m and k", {m, k}));
  MK_CHECK(non_negative("c and t", {c, t}));
  MK_CHECK(finite("x0 and v0", {x0, v0}));

  MK_TRY(omega_n, sqrt(Term(k) / m));
  MK_TRY(c_critical, 2 * sqrt(Term(k) * m));
  MK_TRY(zeta, Term(c) / c_critical);

  // A ratio within 1e-9 of 1 takes the critical formula, which keeps both square roots
  // below away from zero.
  const auto motion = [&]() -> py::Result<Motion> {
    MK_TRY(critical, lt(abs(zeta - 1), 1e-9));
    if (critical) return critical_motion(omega_n, x0, v0, t);
    MK_TRY(underdamped, lt(zeta, 1));
    if (underdamped) return underdamped_motion(omega_n, zeta, x0, v0, t);
    return overdamped_motion(omega_n, zeta, x0, v0, t);
  };
  MK_TRY(response, motion());

  Outputs out;
  MK_CHECK(out.add("x", response.x));
  MK_CHECK(out.add("x_mm", Term(response.x) * 1000.0));
  MK_CHECK(out.add("v", response.v));
  return std::move(out).rounded();
}

}  // namespace me
