// Gears. Checks first, then one runtime operation per step, left to right as written,
// and round_outputs last.
#include "procedures/gears.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// 60 / (2 pi): rad/s to revolutions per minute.
constexpr double kRpmPerRadS = 9.549296585513721;

Term degrees_to_radians(int64_t x) { return to_radians(Value(x)); }

// The distance along the line of action from a base-circle tangency to where the
// addendum circle crosses the line.
Term approach(const Term& ra, const Term& rb) { return sqrt(pow(ra, 2) - pow(rb, 2)); }

// The part s - r sin(phi) of that distance beyond the pitch point, written as
// (2 r + 1) / (s + r sin(phi)) in modules (the addendum is one module): the same length
// without subtracting two nearly equal lengths, which on a gear of very many teeth would
// leave nothing but round-off.
Term beyond_pitch_point(const Term& s, const Term& r, const Term& sin_phi) {
  return (2 * r + 1) / (s + r * sin_phi);
}

// Tooth numbers up to 2^53, the integers a double carries exactly.
constexpr int64_t kMostTeeth = int64_t(1) << 53;

}  // namespace

// ---- Spur gear mesh --------------------------------------------------------------------

PyResult spur_gear_contact_ratio(Value N1, Value N2, Value m, Value phi) {
  MK_TRY(no_pinion, lt(N1, 1));
  if (no_pinion) return py::value_error("tooth numbers must be positive");
  MK_TRY(no_gear, lt(N2, 1));
  if (no_gear) return py::value_error("tooth numbers must be positive");
  MK_TRY(too_many, lt(kMostTeeth, N1));
  if (!too_many) MK_TRY_SET(too_many, lt(kMostTeeth, N2));
  if (too_many) return py::value_error("tooth numbers must be at most 9007199254740992 (2^53)");
  MK_CHECK(positive("the module", {m}));
  MK_TRY(in_range, and_then(le(degrees_to_radians(10), phi), [&] { return le(phi, degrees_to_radians(30)); }));
  if (!in_range) return py::value_error("the pressure angle must lie between 10 and 30 degrees");

  // The mesh is similar for every module: its lengths are worked out in modules, so the
  // contact ratio, a ratio of two of them, keeps every digit whatever the module, and each
  // length in mm is its length in modules times m. Standard full-depth teeth: the addendum
  // is one module.
  MK_TRY(r1, N1 / Term(2));
  MK_TRY(r2, N2 / Term(2));
  MK_TRY(ra1, r1 + Term(1));
  MK_TRY(ra2, r2 + Term(1));
  MK_TRY(cos_phi, math_fn("cos", phi));
  MK_TRY(rb1, r1 * Term(cos_phi));
  MK_TRY(rb2, r2 * Term(cos_phi));
  MK_TRY(C, r1 + Term(r2));
  MK_TRY(s1, approach(ra1, rb1));
  MK_TRY(s2, approach(ra2, rb2));
  MK_TRY(sin_phi, math_fn("sin", phi));
  MK_TRY(L, C * Term(sin_phi));
  MK_TRY(pinion_interferes, lt(L, s1));
  MK_TRY(gear_interferes, and_then(py::Result<bool>(!pinion_interferes), [&] { return lt(L, s2); }));
  if (pinion_interferes || gear_interferes)
    return py::value_error(
        "involute interference: an addendum passes the other gear's base-circle tangency (too few teeth)");

  MK_TRY(Z, beyond_pitch_point(s1, r1, sin_phi) + beyond_pitch_point(s2, r2, sin_phi));
  MK_TRY(pb, kPi * Term(cos_phi));

  Outputs out;
  MK_CHECK(out.add("d1_mm", 2 * Term(r1) * m * 1000.0));
  MK_CHECK(out.add("d2_mm", 2 * Term(r2) * m * 1000.0));
  MK_CHECK(out.add("C_mm", C * Term(m) * 1000.0));
  MK_CHECK(out.add("Z_mm", Z * Term(m) * 1000.0));
  MK_CHECK(out.add("pb_mm", pb * Term(m) * 1000.0));
  MK_CHECK(out.add("contact_ratio", Z / Term(pb)));
  return std::move(out).rounded();
}

// ---- Lewis bending stress --------------------------------------------------------------

PyResult lewis_gear_bending_stress(Value Wt, Value F, Value m, Value Y, Value Kv) {
  MK_CHECK(positive("Wt, F, m and Y", {Wt, F, m, Y}));
  // An infinite Kv is at least 1, but no factor.
  MK_TRY(finite, math_fn("isfinite", Kv));
  if (!py::value_truth(finite)) return py::value_error("the velocity factor Kv must be a finite number");
  MK_TRY(at_least_one, le(1, Kv));
  if (!at_least_one) return py::value_error("the velocity factor Kv must be at least 1");
  MK_TRY(too_large, lt(1, Y));
  if (too_large) return py::value_error("the Lewis form factor Y must be at most 1 (based on the module)");

  MK_TRY(sigma, Kv * Wt / (F * m * Y));
  Outputs out;
  MK_CHECK(out.add("sigma", sigma));
  MK_CHECK(out.add("sigma_MPa", sigma / Term(1000000.0)));
  return std::move(out).rounded();
}

// ---- Planetary train -------------------------------------------------------------------

PyResult planetary_gear_train(Value Ns, Value Nr, Value ws, Value wr, Value wc) {
  MK_TRY(buildable, and_then(and_then(lt(0, Ns), [&] { return lt(Ns, Nr); }), [&]() -> py::Result<bool> {
           MK_TRY(odd, mod(Nr - Term(Ns), 2));
           return py::value_eq(odd, Value(int64_t(0)));
         }));
  if (!buildable) return py::value_error("need Nr > Ns > 0 with Nr - Ns even (the planets have (Nr - Ns)/2 teeth)");
  const int given = !ws.is_none() + !wr.is_none() + !wc.is_none();
  if (given != 2) return py::value_error("give exactly two of the three speeds ws, wr, wc");
  for (const Value* w : {&ws, &wr, &wc})
    if (!w->is_none()) MK_CHECK(require_finite(py::new_str("every speed"), py::new_tuple({*w})));

  // Willis: (ws - wc) / (wr - wc) = -R, solved for the missing speed.
  MK_TRY(R, Term(Nr) / Ns);
  if (ws.is_none()) {
    MK_TRY_SET(ws, wc - R * (wr - Term(wc)));
  } else if (wr.is_none()) {
    MK_TRY_SET(wr, wc - (ws - Term(wc)) / R);
  } else {
    MK_TRY_SET(wc, (ws + R * wr) / (1 + Term(R)));
  }
  MK_TRY(Np, floordiv(Nr - Term(Ns), 2));
  MK_TRY(wp, wc - (ws - Term(wc)) * Ns / Np);
  // The member speeds set the scale below which a speed is a rounding remnant of zero.
  MK_TRY(abs_ws, abs(ws));
  MK_TRY(abs_wr, abs(wr));
  MK_TRY(abs_wc, abs(wc));
  const Value magnitudes[3] = {abs_ws, abs_wr, abs_wc};
  MK_TRY(scale, py::builtin_min_max(magnitudes, py::Extreme::Max));

  Outputs out;
  MK_CHECK(out.add("ws_rpm", snap(ws, scale) * kRpmPerRadS));
  MK_CHECK(out.add("wr_rpm", snap(wr, scale) * kRpmPerRadS));
  MK_CHECK(out.add("wc_rpm", snap(wc, scale) * kRpmPerRadS));
  MK_CHECK(out.add("wp_rpm", snap(wp, scale) * kRpmPerRadS));
  MK_CHECK(out.add("Np", Np));
  return std::move(out).rounded();
}

}  // namespace me
