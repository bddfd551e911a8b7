// The two-rotor torsional system called directly on runtime values: the worked example and
// its checks, the node only with a shaft length, and refusals in the order of the checks.
#include "cases.h"

namespace me::test {
namespace torsional_test {

const Procedure kTwoRotor = MK_PROCEDURE(two_rotor_torsional_vibration);

TEST(TwoRotor, FrequencyRatioAndNode) {
  const Value none;
  expect_solved({
      // The node quotient 0.8999999999999999 rounds to 0.9.
      {kTwoRotor, Fs({2, 6, 30000, 1.2}),
       {{"omega", 141.421356237}, {"f", 22.5079079039}, {"amplitude_ratio", -0.333333333333}, {"node_from_rotor1", 0.9}}},
      // Without the length there is no node entry at all.
      {kTwoRotor, {F(2), F(6), F(30000), none},
       {{"omega", 141.421356237}, {"f", 22.5079079039}, {"amplitude_ratio", -0.333333333333}}},
      {kTwoRotor, Fs({3, 6, 30000, 1.2}),
       {{"omega", 122.474487139}, {"f", 19.4924200308}, {"amplitude_ratio", -0.5}, {"node_from_rotor1", 0.8}}},
      {kTwoRotor, Fs({2, 7, 30000, 1.2}),
       {{"omega", 138.873014966}, {"f", 22.1023267939}, {"amplitude_ratio", -0.285714285714},
        {"node_from_rotor1", 0.933333333333}}},
      {kTwoRotor, Fs({2, 6, 31000, 1.2}),
       {{"omega", 143.759057686}, {"f", 22.8799646449}, {"amplitude_ratio", -0.333333333333}, {"node_from_rotor1", 0.9}}},
      {kTwoRotor, Fs({2, 6, 30000, 1.74}),
       {{"omega", 141.421356237}, {"f", 22.5079079039}, {"amplitude_ratio", -0.333333333333},
        {"node_from_rotor1", 1.305}}},
      // Equal rotors: the node at mid-span.
      {kTwoRotor, Fs({1, 1, 1, 2}),
       {{"omega", 1.41421356237}, {"f", 0.225079079039}, {"amplitude_ratio", -1.0}, {"node_from_rotor1", 1.0}}},
  });
}

TEST(TwoRotor, RefusalsInCheckOrder) {
  const char* kInertias = "J1, J2 and kt must be a positive number";
  const char* kLength = "L must be a positive number";
  expect_refused({
      {kTwoRotor, Fs({2, 6, 30000, 0}), kLength},
      {kTwoRotor, Fs({2, 6, 30000, -1.2}), kLength},
      {kTwoRotor, Fs({2, 6, 30000, kNaN}), kLength},
      {kTwoRotor, Fs({0, 6, 30000, 1.2}), kInertias},
      {kTwoRotor, Fs({2, 6, kInf, -1}), kInertias},
      // A length of zero is a length given, not one left out.
      {kTwoRotor, {F(2), F(6), F(30000), I(0)}, kLength},
  });
}

}  // namespace torsional_test
}  // namespace me::test
