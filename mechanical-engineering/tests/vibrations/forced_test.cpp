// The forced-vibration procedures called directly on runtime values: worked examples, the
// phase on either side of resonance, resonance as an exact zero, and refusals in the order
// of the checks.
#include "cases.h"

namespace me::test {
namespace forced_test {

const Procedure kForced = MK_PROCEDURE(forced_vibration_amplitude);
const Procedure kUnbalance = MK_PROCEDURE(rotating_unbalance_response);

TEST(Forced, HarmonicForce) {
  expect_solved({
      // At resonance with damping: A is exactly zero, the phase exactly 90 degrees.
      {kForced, Fs({10, 40, 4000, 100, 20}),
       {{"X", 0.125}, {"X_mm", 125.0}, {"phase_deg", 90.0}, {"magnification", 5.0}, {"r", 1.0}}},
      {kForced, Fs({10, 40, 4000, 100, 15}),
       {{"X", 0.0540540540541}, {"X_mm", 54.0540540541}, {"phase_deg", 18.9246444161}, {"magnification", 2.16216216216},
        {"r", 0.75}}},
      // Undamped above and below resonance: the phase is 180 and 0, the amplitude positive.
      {kForced, Fs({10, 0, 4000, 100, 30}),
       {{"X", 0.02}, {"X_mm", 20.0}, {"phase_deg", 180.0}, {"magnification", 0.8}, {"r", 1.5}}},
      {kForced, Fs({10, 0, 4000, 100, 10}),
       {{"X", 0.0333333333333}, {"X_mm", 33.3333333333}, {"phase_deg", 0.0}, {"magnification", 1.33333333333},
        {"r", 0.5}}},
  });
}

TEST(Forced, RotatingUnbalance) {
  expect_solved({
      // Without damping the transmitted force is X k.
      {kUnbalance, Fs({100, 0.5, 0.05, 400000, 0, 100}),
       {{"X", 0.000416666666667}, {"X_mm", 0.416666666667}, {"F_transmitted", 166.666666667}, {"F_unbalance", 250.0}}},
      // Damped exactly at resonance: D is c omega alone.
      {kUnbalance, Fs({100, 0.5, 0.05, 1000000, 1000, 100}),
       {{"X", 0.0025}, {"X_mm", 2.5}, {"F_transmitted", 2512.46890528}, {"F_unbalance", 250.0}}},
  });
}

TEST(Forced, RefusalsInCheckOrder) {
  const char* kForcedPositive = "m, k, F0 and omega must be a positive number";
  const char* kC = "c must be zero or positive";
  const char* kUnbalancePositive = "M, mu, e, k and omega must be a positive number";
  const char* kPart = "the unbalanced mass must be part of the total mass M";
  expect_refused({
      {kForced, Fs({10, 0, 4000, 100, 20}), "undamped resonance: the amplitude grows without bound"},
      {kForced, Fs({0, -40, 4000, 100, 20}), kForcedPositive},
      {kForced, Fs({10, 40, 4000, 100, kNaN}), kForcedPositive},
      {kForced, Fs({10, -40, 4000, 100, 20}), kC},
      {kUnbalance, Fs({100, 200, 0.05, 400000, 0, 100}), kPart},
      {kUnbalance, Fs({100, 100, 0.05, 400000, 0, 100}), kPart},
      {kUnbalance, Fs({100, 0.5, 0.05, 1000000, 0, 100}), "undamped resonance"},
      // The mass test comes before resonance, the damping check before the mass test.
      {kUnbalance, Fs({100, 100, 0.05, 1000000, 0, 100}), kPart},
      {kUnbalance, Fs({100, 200, 0.05, 400000, -1, 100}), kC},
      {kUnbalance, Fs({100, 0.5, 0, 400000, 0, 100}), kUnbalancePositive},
      {kUnbalance, Fs({100, 0.5, 0.05, 400000, 0, -100}), kUnbalancePositive},
  });
}

TEST(Forced, ArithmeticErrorsPassOnUnchanged) {
  // omega squared overflows.
  EXPECT_EQ(err(forced_vibration_amplitude(F(1), F(0), F(1), F(1), F(1e160))).kind, py::ErrorKind::Overflow);
  EXPECT_EQ(err(rotating_unbalance_response(F(2), F(1), F(1), F(1), F(0), F(1e160))).kind, py::ErrorKind::Overflow);
  // k / m underflows: omega_n is zero and r divides by it.
  EXPECT_EQ(err(forced_vibration_amplitude(F(1e300), F(1), F(1e-300), F(1), F(1))).kind, py::ErrorKind::ZeroDivision);
}

}  // namespace forced_test
}  // namespace me::test
