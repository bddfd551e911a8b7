// The isolation procedures called directly on runtime values: worked examples, the
// isolation on either side of TR = 1, resonance as an exact zero, and refusals in the order
// of the checks.
#include "cases.h"

namespace me::test {
namespace isolation_test {

const Procedure kTransmissibility = MK_PROCEDURE(vibration_transmissibility);
const Procedure kIsolator = MK_PROCEDURE(vibration_isolator_design);

TEST(Isolation, Transmissibility) {
  expect_solved({
      {kTransmissibility, Fs({0, 2}), {{"TR", 0.333333333333}, {"isolation_percent", 66.6666666667}}},
      {kTransmissibility, Fs({0.1, 2.5}), {{"TR", 0.211999576001}, {"isolation_percent", 78.8000423999}}},
      // Damped resonance is finite; below isolation the percentage is zero, never negative.
      {kTransmissibility, Fs({0.1, 1}), {{"TR", 5.09901951359}, {"isolation_percent", 0.0}}},
      {kTransmissibility, Fs({0, 0.5}), {{"TR", 1.33333333333}, {"isolation_percent", 0.0}}},
      // The double nearest sqrt 2: TR rounds to 1 but lies just below it unrounded.
      {kTransmissibility, Fs({0, 1.4142135623730951}), {{"TR", 1.0}, {"isolation_percent", 4.4408920985e-14}}},
  });
}

TEST(Isolation, IsolatorDesign) {
  expect_solved({
      {kIsolator, Fs({200, 157.07963267948966, 0.1}),
       {{"k", 448618.381868}, {"f_n", 7.53778361444}, {"r", 3.31662479036}, {"static_deflection_mm", 4.37193409649}}},
      {kIsolator, Fs({200, 157.08, 0.1}),
       {{"k", 448620.48}, {"f_n", 7.53780124106}, {"r", 3.31662479036}, {"static_deflection_mm", 4.3719136496}}},
      {kIsolator, Fs({10, 100, 0.5}),
       {{"k", 33333.3333333}, {"f_n", 9.1888149237}, {"r", 1.73205080757}, {"static_deflection_mm", 2.941995}}},
  });
}

TEST(Isolation, RefusalsInCheckOrder) {
  const char* kResonance = "undamped resonance: the transmissibility is unbounded";
  const char* kZeta = "zeta must be zero or positive";
  const char* kRatio = "the frequency ratio r must be a positive number";
  const char* kRange = "the target transmissibility must lie strictly between 0 and 1";
  expect_refused({
      {kTransmissibility, Fs({0, 1}), kResonance},
      // The damping term's square underflows.
      {kTransmissibility, Fs({1e-170, 1}), kResonance},
      {kTransmissibility, Fs({-0.1, 2}), kZeta},
      {kTransmissibility, Fs({-0.1, 0}), kZeta},
      {kTransmissibility, Fs({0.1, 0}), kRatio},
      {kTransmissibility, Fs({0.1, kInf}), kRatio},
      {kIsolator, Fs({200, 157.08, 1.5}), kRange},
      {kIsolator, Fs({200, 157.08, 1}), kRange},
      {kIsolator, Fs({200, 157.08, 0}), kRange},
      {kIsolator, Fs({200, 157.08, -0.1}), kRange},
      {kIsolator, Fs({200, 157.08, kNaN}), kRange},
      {kIsolator, Fs({0, 157.08, 1.5}), "m and omega must be a positive number"},
  });
}

}  // namespace isolation_test
}  // namespace me::test
