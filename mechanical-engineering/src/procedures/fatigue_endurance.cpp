// Endurance limit and the S-N line. Each procedure checks its inputs first, computes with
// runtime values one operation at a time in the order written, and ends with round_outputs.
#include "procedures/fatigue_endurance.h"

#include <utility>

#include "procedures/fatigue_common.h"
#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// Whether the container holds the key, as the in operator.
py::Result<bool> has_key(const Value& table, const Value& key) { return py::op_contains(table, key); }

// A correction factor lies in (0, 1.5] and is finite; a non-finite one is never compared.
py::Result<bool> factor_in_range(const Value& k) {
  MK_TRY(is_finite, math_fn("isfinite", k));
  if (!py::value_truth(is_finite)) return false;
  return and_then(lt(0, k), [&] { return le(k, 1.5); });
}

// 0 < f < 1 and f Sut > Se, the product formed only for a fraction in range.
py::Result<bool> fraction_fits(const Value& f, const Value& Sut, const Value& Se) {
  MK_TRY(in_range, and_then(lt(0, f), [&] { return lt(f, 1); }));
  if (!in_range) return false;
  MK_TRY(at_or_below_Se, le(f * Term(Sut), Se));
  return !at_or_below_Se;
}

// The S-N line's constants: a = (f Sut)^2 / Se in Pa, b = -log10(f Sut / Se) / 3.
Term sn_a(const Value& Sut, const Value& Se, const Value& f) { return pow(f * Term(Sut), 2) / Se; }
Term sn_b(const Value& Sut, const Value& Se, const Value& f) {
  return -math_fn("log10", f * Term(Sut) / Se) / 3;
}

}  // namespace

// ---- Marin endurance limit -------------------------------------------------------------

PyResult marin_endurance_limit(Value Sut, Value surface, Value load, Value d, Value R, Value kd, Value kf) {
  MK_CHECK(positive("Sut", {Sut}));
  MK_TRY(surfaces, marin_surface_table());
  MK_TRY(known_surface, has_key(surfaces, surface));
  if (!known_surface) return py::value_error("surface must be ground, machined, cold-drawn, hot-rolled or as-forged");
  MK_TRY(loads, marin_load_table());
  MK_TRY(known_load, has_key(loads, load));
  if (!known_load) return py::value_error("load must be bending, axial or torsion");
  MK_TRY(reliable, and_then(le(0.5, R), [&] { return lt(R, 1); }));
  if (!reliable) return py::value_error("the reliability must lie in [0.5, 1) (e.g. 0.99 or 99%)");
  MK_TRY(kd_fits, factor_in_range(kd));
  if (!kd_fits) return py::value_error("kd must lie in (0, 1.5]");
  MK_TRY(kf_fits, factor_in_range(kf));
  if (!kf_fits) return py::value_error("kf must lie in (0, 1.5]");

  MK_TRY(Sut_MPa, Sut / Term(kMega));
  Term coefficients = Term(surfaces)[surface];
  MK_TRY(a, coefficients[0]);
  MK_TRY(b, coefficients[1]);
  MK_TRY(ka, a * pow(Sut_MPa, b));

  Value kb = 1.0;
  if (!py::value_eq(load, py::new_str("axial"))) {
    if (d.is_none()) return py::value_error("the diameter d is needed for bending and torsion (size factor)");
    MK_TRY(d_mm, d * Term(1000.0));
    // The bounds are compared at 12 significant digits, so "51 mm" (0.051000000000000004 m
    // once converted) takes the same branch as "0.051 m".
    MK_TRY(d_mm_12, round_significant(d_mm));
    MK_TRY(covered, and_then(le(2.79, d_mm_12), [&] { return le(d_mm_12, 254); }));
    if (!covered) return py::value_error("the size factor covers 2.79 mm <= d <= 254 mm");
    MK_TRY(small, le(d_mm_12, 51));
    if (small)
      MK_TRY_SET(kb, 1.24 * pow(d_mm, -Term(0.107)));
    else
      MK_TRY_SET(kb, 1.51 * pow(d_mm, -Term(0.157)));
  }

  MK_TRY(kc, Term(loads)[load]);
  MK_TRY(z, py::normal_inv_cdf(R));
  MK_TRY(ke, 1 - (0.08 * Term(z)));

  Value Se_prime_MPa = 700.0;
  MK_TRY(steel_range, le(Sut_MPa, 1400));
  if (steel_range) MK_TRY_SET(Se_prime_MPa, 0.5 * Term(Sut_MPa));

  const Term product = Term(ka) * kb * kc * kd * ke * kf * Se_prime_MPa;
  MK_TRY(Se_MPa, product);
  MK_TRY(Se, Term(ka) * kb * kc * kd * ke * kf * Se_prime_MPa * kMega);

  Outputs out;
  MK_CHECK(out.add("ka", ka));
  MK_CHECK(out.add("kb", kb));
  MK_CHECK(out.add("kc", kc));
  MK_CHECK(out.add("ke", ke));
  MK_CHECK(out.add("Se_prime_MPa", Se_prime_MPa));
  MK_CHECK(out.add("Se_MPa", Se_MPa));
  MK_CHECK(out.add("Se", Se));
  return std::move(out).rounded();
}

// ---- The S-N line ----------------------------------------------------------------------

PyResult sn_fatigue_strength(Value Sut, Value Se, Value f, Value N) {
  MK_CHECK(positive("Sut and Se", {Sut, Se}));
  MK_TRY(fits, fraction_fits(f, Sut, Se));
  if (!fits) return py::value_error("need 0 < f < 1 and f*Sut > Se");
  MK_TRY(in_life_range, and_then(le(1000.0, N), [&] { return le(N, 1000000.0); }));
  if (!in_life_range) return py::value_error("N must lie between 10^3 and 10^6 cycles");

  MK_TRY(a, sn_a(Sut, Se, f));
  MK_TRY(b, sn_b(Sut, Se, f));
  MK_TRY(N_b, pow(N, b));

  Outputs out;
  MK_CHECK(out.add("Sf_MPa", a * Term(N_b) / kMega));
  return std::move(out).rounded();
}

PyResult sn_fatigue_life(Value Sut, Value Se, Value f, Value sa) {
  MK_CHECK(positive("Sut, Se and sa", {Sut, Se, sa}));
  MK_TRY(fits, fraction_fits(f, Sut, Se));
  if (!fits) return py::value_error("need 0 < f < 1 and f*Sut > Se");
  MK_TRY(finite_life, and_then(lt(Se, sa), [&] { return lt(sa, f * Term(Sut)); }));
  if (!finite_life)
    return py::value_error(
        "the amplitude must lie between Se (infinite life) and f*Sut (low-cycle range below 1000 cycles)");

  MK_TRY(a, sn_a(Sut, Se, f));
  MK_TRY(b, sn_b(Sut, Se, f));
  MK_TRY(ratio, sa / Term(a));
  MK_TRY(inverse_b, Term(1) / b);
  MK_TRY(N, pow(ratio, inverse_b));

  Outputs out;
  MK_CHECK(out.add("a_MPa", a / Term(kMega)));
  MK_CHECK(out.add("b", b));
  MK_CHECK(out.add("N", N));
  MK_CHECK(out.add("log10_N", math_fn("log10", N)));
  return std::move(out).rounded();
}

}  // namespace me
