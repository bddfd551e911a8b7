// Shaft fatigue. Each procedure checks its inputs first, computes with runtime values one
// operation at a time in the order written, and ends with round_outputs.
#include "procedures/fatigue_shaft.h"

#include <utility>

#include "procedures/fatigue_common.h"
#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// The von Mises stress of a bending stress b and a shear stress t: sqrt(b^2 + 3 t^2).
Term von_mises(const Term& b, const Term& t) {
  MK_TRY(b2, pow(b, 2));
  MK_TRY(t2, pow(t, 2));
  return sqrt(b2 + 3 * Term(t2));
}

// The von Mises stress of a moment M and torque T at a section with c = 1 / (pi d^3).
Term section_von_mises(const Value& M, const Value& T, const Value& Kf, const Value& Kfs, const Value& c) {
  MK_TRY(b, 32 * Term(Kf) * M * c);
  MK_TRY(b2, pow(b, 2));
  MK_TRY(t, 16 * Term(Kfs) * T * c);
  MK_TRY(t2, pow(t, 2));
  return sqrt(b2 + 3 * Term(t2));
}

// sqrt(4 (Kf M)^2 + 3 (Kfs T)^2), the load term of the diameter formula.
Term load_term(const Value& M, const Value& T, const Value& Kf, const Value& Kfs) {
  MK_TRY(bending, 4 * pow(Kf * Term(M), 2));
  MK_TRY(torsion, 3 * pow(Kfs * Term(T), 2));
  return sqrt(bending + Term(torsion));
}

}  // namespace

PyResult shaft_fatigue_safety_factor(Value d, Value Ma, Value Mm, Value Ta, Value Tm, Value Kf, Value Kfs,
                                     Value Se, Value Sut, Value Sy) {
  MK_CHECK(positive("d", {d}));
  MK_CHECK(check_shaft_fatigue_inputs(Ma, Mm, Ta, Tm, Kf, Kfs, Se, Sut));

  MK_TRY(c, 1 / (kPi * pow(d, 3)));
  MK_TRY(sigma_a, section_von_mises(Ma, Ta, Kf, Kfs, c));
  MK_TRY(sigma_m, section_von_mises(Mm, Tm, Kf, Kfs, c));
  MK_TRY(mean_too_high, le(Sut, sigma_m));
  if (mean_too_high) return py::value_error("the mean von Mises stress reaches Sut");

  Outputs out;
  MK_CHECK(out.add("n_fatigue", 1 / (sigma_a / Term(Se) + sigma_m / Term(Sut))));
  MK_CHECK(out.add("sigma_a_vm_MPa", sigma_a / Term(kMega)));
  MK_CHECK(out.add("sigma_m_vm_MPa", sigma_m / Term(kMega)));
  if (!Sy.is_none()) {
    MK_CHECK(positive("Sy", {Sy}));
    // The largest stress, from the peak moment and torque (mean plus alternating).
    MK_TRY(b, 32 * Term(Kf) * (Mm + Term(Ma)) / (kPi * pow(d, 3)));
    MK_TRY(t, 16 * Term(Kfs) * (Tm + Term(Ta)) / (kPi * pow(d, 3)));
    MK_CHECK(out.add("n_yield", Sy / von_mises(b, t)));
  }
  return std::move(out).rounded();
}

PyResult shaft_diameter_de_goodman(Value n, Value Ma, Value Mm, Value Ta, Value Tm, Value Kf, Value Kfs,
                                   Value Se, Value Sut) {
  MK_CHECK(check_shaft_fatigue_inputs(Ma, Mm, Ta, Tm, Kf, Kfs, Se, Sut));
  MK_CHECK(finite("the design factor n", {n}));
  MK_TRY(at_least_one, le(1, n));
  if (!at_least_one) return py::value_error("the design factor n must be at least 1");

  MK_TRY(A, load_term(Ma, Ta, Kf, Kfs));
  MK_TRY(M, load_term(Mm, Tm, Kf, Kfs));
  MK_TRY(scale, 16 * Term(n) / kPi);
  MK_TRY(d, pow(scale * (A / Term(Se) + M / Term(Sut)), Term(1) / 3));

  Outputs out;
  MK_CHECK(out.add("d_mm", d * Term(1000.0)));
  return std::move(out).rounded();
}

}  // namespace me
