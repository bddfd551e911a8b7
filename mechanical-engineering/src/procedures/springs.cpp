// Helical springs. Checks first, then one runtime operation per step, left to right as
// written, and round_outputs last.
#include "procedures/springs.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// The spring index D/d, refused at 2 and below where the coil formulas lose meaning.
PyResult spring_index(const Value& d, const Value& D) {
  MK_TRY(C, Term(D) / d);
  MK_TRY(too_tight, le(C, 2));
  if (too_tight) return py::value_error("the spring index D/d must exceed 2");
  return C;
}

}  // namespace

PyResult wahl_factor(Value d, Value D, Value F) {
  MK_CHECK(positive("d and D", {d, D}));
  MK_TRY(C, spring_index(d, D));

  MK_TRY(K_W, (4 * Term(C) - 1) / (4 * Term(C) - 4) + 0.615 / Term(C));
  Outputs out;
  MK_CHECK(out.add("index", C));
  MK_CHECK(out.add("K_wahl", K_W));
  MK_CHECK(out.add("K_bergstrasser", (4 * Term(C) + 2) / (4 * Term(C) - 3)));
  MK_CHECK(out.add("K_s", 1 + 0.5 / Term(C)));
  if (F.is_none()) return std::move(out).rounded();

  MK_CHECK(positive("F", {F}));
  MK_TRY(tau, Term(K_W) * 8 * F * D / (kPi * pow(d, 3)));
  MK_CHECK(out.add("tau_MPa", tau / 1000000.0));
  return std::move(out).rounded();
}

PyResult helical_compression_spring(Value d, Value D, Value Na, Value G, Value F) {
  MK_CHECK(positive("d, D, Na, G and F", {d, D, Na, G, F}));
  MK_TRY(C, spring_index(d, D));

  MK_TRY(k, G * pow(d, 4) / (8 * pow(D, 3) * Na));
  // Torsion alone; the direct-shear factor is applied to the second stress only.
  MK_TRY(tau, 8 * Term(F) * D / (kPi * pow(d, 3)));

  Outputs out;
  MK_CHECK(out.add("index", C));
  MK_CHECK(out.add("k", k));
  MK_CHECK(out.add("deflection_mm", F / Term(k) * 1000.0));
  MK_CHECK(out.add("tau_torsion_MPa", tau / Term(1000000.0)));
  MK_CHECK(out.add("tau_Ks_MPa", tau * (1 + 0.5 / Term(C)) / 1000000.0));
  return std::move(out).rounded();
}

}  // namespace me
