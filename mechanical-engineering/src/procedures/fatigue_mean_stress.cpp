// Mean-stress criteria. Each procedure checks its inputs first, computes with runtime
// values one operation at a time in the order written, and ends with round_outputs.
#include "procedures/fatigue_mean_stress.h"

#include <utility>

#include "num/number_text.h"
#include "procedures/fatigue_common.h"
#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// The straight line from Se to the closing strength S: 1/n = sa/Se + sm/S, and the
// amplitude that alone would use up the same life, sa / (1 - sm/S), in MPa.
Status add_linear_criterion(Outputs& out, const Value& sa, const Value& sm, const Value& Se, const Value& S) {
  MK_CHECK(out.add("n_fatigue", 1.0 / (sa / Term(Se) + sm / Term(S))));
  MK_CHECK(out.add("sigma_ar_MPa", sa / (1 - sm / Term(S)) / kMega));
  return {};
}

// The exponent of the Walker correction: 0.5 for SWT, gamma in (0, 1] for Walker.
PyResult walker_exponent(const Value& method, const Value& gamma) {
  if (py::value_eq(method, py::new_str("swt"))) return Value(0.5);
  if (!gamma.is_none()) {
    MK_TRY(in_range, and_then(lt(0, gamma), [&] { return le(gamma, 1); }));
    if (in_range) return gamma;
  }
  return py::value_error("the Walker exponent gamma must lie in (0, 1]");
}

// The equivalent fully reversed amplitude in Pa by the chosen correction.
PyResult equivalent_amplitude(const Value& sa, const Value& sm, const Value& sf, const Value& method,
                              const Value& gamma) {
  MK_TRY(smax, sm + Term(sa));
  if (py::value_eq(method, py::new_str("morrow")) || py::value_eq(method, py::new_str("goodman"))) {
    MK_TRY(at_strength, le(sf, sm));
    if (at_strength) return py::value_error("the mean stress must be below the strength used by the correction");
    return (sa / (1 - sm / Term(sf))).result();
  }
  MK_TRY(no_tension, le(smax, 0));
  if (no_tension) return py::value_error("SWT and Walker are not defined for a maximum stress <= 0");
  MK_TRY(g, walker_exponent(method, gamma));
  MK_TRY(max_part, pow(smax, 1 - Term(g)));
  MK_TRY(amplitude_part, pow(sa, g));
  return (max_part * Term(amplitude_part)).result();
}

// The refusal of a life below the smallest normal double, which has no logarithm to show
// when it underflowed to zero: its size comes from the logarithms of its factors,
// log10(0.5 q^e) = log10 0.5 + e log10 q.
PyResult life_below_the_doubles(const Term& q, const Term& e) {
  MK_TRY(exponent, math_fn("log10", 0.5) + e * math_fn("log10", q));
  MK_TRY(finite, math_fn("isfinite", exponent));
  if (!py::value_truth(finite)) return py::overflow_error();
  return py::value_error(num::below_smallest_number("Nf", exponent.as_float()));
}

}  // namespace

PyResult soderberg_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sy) {
  MK_CHECK(check_mean_stress_inputs(sa, sm, Se, Sy));
  Outputs out;
  MK_CHECK(add_linear_criterion(out, sa, sm, Se, Sy));
  return std::move(out).rounded();
}

PyResult goodman_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sut, Value Sy) {
  MK_CHECK(check_mean_stress_inputs(sa, sm, Se, Sut));
  Outputs out;
  MK_CHECK(add_linear_criterion(out, sa, sm, Se, Sut));
  if (!Sy.is_none()) {
    MK_CHECK(positive("Sy", {Sy}));
    MK_CHECK(out.add("n_yield", Sy / (sa + Term(sm))));
  }
  return std::move(out).rounded();
}

PyResult gerber_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sut) {
  MK_CHECK(check_mean_stress_inputs(sa, sm, Se, Sut));
  Outputs out;
  if (py::value_eq(sm, Value(int64_t(0)))) {
    MK_CHECK(out.add("n_fatigue", Se / Term(sa)));
    MK_CHECK(out.add("sigma_ar_MPa", sa / Term(kMega)));
    return std::move(out).rounded();
  }
  // n = (1/2)(Sut/sm)^2 (sa/Se) [-1 + sqrt(1 + x^2)], x = 2 sm Se / (Sut sa). The bracket is
  // x^2 / (1 + sqrt(1 + x^2)), and (1/2)(Sut/sm)^2 (sa/Se) x^2 = 2 Se/sa, so
  //   n = 2 (Se/sa) / (1 + sqrt(1 + x^2)):
  // a small mean stress keeps its digits, and no square leaves the doubles on the way
  // (sqrt(1 + x^2) is hypot(1, x)).
  MK_TRY(r, sa / Term(sm));
  MK_TRY(x, within_doubles((2 * Term(Se)) / (Sut * Term(r))));
  MK_CHECK(out.add("n_fatigue", 2 * (Se / Term(sa)) / (1 + hypot(1, x))));
  MK_CHECK(out.add("sigma_ar_MPa", sa / (1 - pow(sm / Term(Sut), 2)) / kMega));
  return std::move(out).rounded();
}

PyResult asme_elliptic_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sy) {
  MK_CHECK(check_mean_stress_inputs(sa, sm, Se, Sy));
  Term hypot = apply(sa / Term(Se), sm / Term(Sy), pymath::math_hypot);
  Outputs out;
  MK_CHECK(out.add("n_fatigue", 1.0 / hypot));
  MK_CHECK(out.add("sigma_ar_MPa", sa / sqrt(1 - pow(sm / Term(Sy), 2)) / kMega));
  return std::move(out).rounded();
}

PyResult fatigue_life_mean_stress_correction(Value sa, Value sm, Value sf, Value b, Value method, Value gamma) {
  MK_CHECK(positive("sa and sf", {sa, sf}));
  MK_CHECK(finite("sm", {sm}));
  MK_TRY(b_negative, and_then(lt(-0.2, b), [&] { return lt(b, 0); }));
  if (!b_negative) return py::value_error("the fatigue strength exponent b must be negative (typically -0.05 to -0.15)");
  MK_TRY(sigma_ar, equivalent_amplitude(sa, sm, sf, method, gamma));

  // Basquin: sigma_ar = sf (2 Nf)^b, solved for Nf.
  MK_TRY(q, sigma_ar / Term(sf));
  MK_TRY(e, 1 / Term(b));
  MK_TRY(p, pow(q, e));
  MK_TRY(Nf, 0.5 * Term(p));
  MK_TRY(below_the_doubles, lt(Nf, kSmallestNormal));
  if (below_the_doubles) return life_below_the_doubles(q, e);

  Outputs out;
  MK_CHECK(out.add("sigma_ar_MPa", sigma_ar / Term(kMega)));
  MK_CHECK(out.add("Nf", Nf));
  MK_CHECK(out.add("log10_Nf", math_fn("log10", Nf)));
  return std::move(out).rounded();
}

}  // namespace me
