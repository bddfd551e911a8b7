// Mean-stress criteria. Each procedure checks its inputs first, computes with runtime
// values one operation at a time in the order written, and ends with round_outputs.
#include "procedures/fatigue_mean_stress.h"

#include <utility>

#include "procedures/fatigue_common.h"
#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

constexpr double kMega = 1000000.0;  // Pa per MPa

// The straight line from Se to the closing strength S: 1/n = sa/Se + sm/S, and the
// amplitude that alone would use up the same life, sa / (1 - sm/S), in MPa.
Status add_linear_criterion(Outputs& out, const Value& sa, const Value& sm, const Value& Se, const Value& S) {
  MK_CHECK(out.add("n_fatigue", 1.0 / (sa / Term(Se) + sm / Term(S))));
  MK_CHECK(out.add("sigma_ar_MPa", sa / (1 - sm / Term(S)) / kMega));
  return {};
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

}  // namespace me
