// The statics procedures and the exact-degree angle functions called directly on runtime
// values: worked examples, the documented edge cases, and refusals in the order of the
// checks, including the paths the solver's input reading never lets through.
#include <cmath>
#include <utility>
#include <vector>

#include "expect.h"
#include "procedures/statics.h"

namespace me::test {
namespace statics_test {

constexpr double kDeg30 = 0.5235987755982988;
constexpr double kDeg45 = 0.7853981633974483;
constexpr double kDeg90 = 1.5707963267948966;

// ---- Exact-degree sine and cosine --------------------------------------------------------

TEST(ExactDegrees, QuarterTurnsAreExactWhateverTheTurn) {
  struct Row {
    Value angle;
    double sin, cos;
  };
  const Row rows[] = {
      {F(-90), -1.0, 0.0}, {F(270), -1.0, 0.0}, {F(630), -1.0, 0.0}, {F(450), 1.0, 0.0},
      {F(180), 0.0, -1.0}, {F(-180), 0.0, -1.0}, {F(0), 0.0, 1.0},   {F(-0.0), 0.0, 1.0},
      {F(720), 0.0, 1.0},  {I(-90), -1.0, 0.0},  {I(90), 1.0, 0.0},
      // Off the quarter turns: the sine and cosine of the angle in radians.
      {F(60), 0.8660254037844386, 0.5000000000000001},
      {F(30), 0.49999999999999994, 0.8660254037844387},
      // Whole turns are dropped exactly first: 420 is 60, and 1e308 is 296.
      {F(420), 0.8660254037844386, 0.5000000000000001},
      {F(-300), 0.8660254037844386, 0.5000000000000001},
      {F(1e308), -0.898794046299167, 0.4383711467890774},
      {F(1e17), -0.9848077530122081, 0.17364817766692997},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(show(row.angle));
    EXPECT_IDENTICAL(sin_deg_exact(row.angle).value(), F(row.sin));
    EXPECT_IDENTICAL(cos_deg_exact(row.angle).value(), F(row.cos));
  }
}

TEST(ExactDegrees, ErrorsOfTheStepsPassOut) {
  EXPECT_EQ(err(sin_deg_exact(S("90"))).kind, py::ErrorKind::Type);
  // The fallback is computed even for an angle that is not a table key.
  EXPECT_EQ(err(cos_deg_exact(F(kInf))), py::value_error("math domain error"));
}

// ---- Resultant of concurrent forces -------------------------------------------------------

const Expected kNoResultant = {{"R", 0.0}, {"Rx", 0.0}, {"Ry", 0.0}, {"direction_deg", 0.0}};

TEST(ResultantOfConcurrentForces, WorkedExamplesAndEdgeCases) {
  struct Row {
    Value F, theta;
    Expected outputs;
  };
  const Row rows[] = {
      {FL({3, 4}), FL({0, 90}), {{"R", 5.0}, {"Rx", 3.0}, {"Ry", 4.0}, {"direction_deg", 53.1301023542}}},
      {FL({300, 200, 150}), FL({0, 60, 135}),
       {{"R", 405.449790232}, {"Rx", 293.933982822}, {"Ry", 279.271097935}, {"direction_deg", 43.5346636457}}},
      // Unrounded 1.0000000000000002, 0.5000000000000002 and 59.99999999999999.
      {FL({1, 1}), FL({0, 120}), {{"R", 1.0}, {"Rx", 0.5}, {"Ry", 0.866025403784}, {"direction_deg", 60.0}}},
      // Along -x: the snapped component is +0.0, so 180 and never -180.
      {FL({2}), FL({180}), {{"R", 2.0}, {"Rx", -2.0}, {"Ry", 0.0}, {"direction_deg", 180.0}}},
      {FL({2}), FL({-180}), {{"R", 2.0}, {"Rx", -2.0}, {"Ry", 0.0}, {"direction_deg", 180.0}}},
      {FL({2}), FL({-90}), {{"R", 2.0}, {"Rx", 0.0}, {"Ry", -2.0}, {"direction_deg", -90.0}}},
      // Exact cancellation, and cancellation up to round-off (about 1.8e-15 against 2e-11).
      {FL({5, 5}), FL({0, 180}), kNoResultant},
      {FL({10, 10}), FL({30, 210}), kNoResultant},
      // A force of -0.0 is no negative force.
      {FL({-0.0, 3}), FL({0, 90}), {{"R", 3.0}, {"Rx", 0.0}, {"Ry", 3.0}, {"direction_deg", 90.0}}},
      // Tuples and Ints are read like the solver's lists of Floats.
      {T({I(3), I(4)}), T({I(0), I(90)}), {{"R", 5.0}, {"Rx", 3.0}, {"Ry", 4.0}, {"direction_deg", 53.1301023542}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(show(row.F) + " at " + show(row.theta));
    expect_outputs(resultant_of_concurrent_forces(row.F, row.theta), row.outputs);
  }
}

// Forces whose sum leaves the double range: the snap and the zero test against that sum
// would make any finite resultant zero, so the components are kept as computed.
TEST(ResultantOfConcurrentForces, TotalBeyondTheDoubleRange) {
  expect_outputs(resultant_of_concurrent_forces(FL({1e308, 1e308}), FL({0, 90})),
                 {{"R", 1.41421356237e308}, {"Rx", 1e308}, {"Ry", 1e308}, {"direction_deg", 45.0}});
  // Forces that cancel exactly still give all zeros.
  expect_outputs(resultant_of_concurrent_forces(FL({1e308, 1e308}), FL({0, 180})), kNoResultant);
}

TEST(ResultantOfConcurrentForces, RefusalsInCheckOrder) {
  const char* kLengths = "F and theta must have the same number of entries";
  const char* kFinite = "each force and angle must be a finite number";
  const char* kNegative = "force magnitudes must be zero or positive (give the direction by the angle)";
  const char* kNothing = "at least one force must be non-zero";
  const std::pair<std::pair<Value, Value>, const char*> rows[] = {
      {{FL({3, 4}), FL({0, 90, 45})}, kLengths},
      {{FL({kNaN}), FL({0, 90})}, kLengths},
      {{FL({3, kNaN}), FL({0, 90})}, kFinite},
      {{FL({3, 4}), FL({0, kInf})}, kFinite},
      // Every entry is checked for finiteness before any sign.
      {{FL({-3, 4}), FL({0, -kInf})}, kFinite},
      {{FL({3, -4}), FL({0, 90})}, kNegative},
      {{FL({0, 0}), FL({0, 90})}, kNothing},
      // Possible only in a direct call.
      {{FL({}), FL({})}, kNothing},
  };
  for (const auto& [inputs, message] : rows) {
    SCOPED_TRACE(show(inputs.first) + " at " + show(inputs.second));
    expect_refused(resultant_of_concurrent_forces(inputs.first, inputs.second), message);
  }
  EXPECT_EQ(err(resultant_of_concurrent_forces(F(3), FL({0}))).kind, py::ErrorKind::Type);
}

// ---- Two cables holding a weight ----------------------------------------------------------

TEST(TwoCableEquilibrium, WorkedExampleAndSymmetry) {
  expect_outputs(two_cable_equilibrium(F(500), F(kDeg30), F(kDeg45)), {{"T1", 366.025403784}, {"T2", 448.287736084}});
  // The left tension carries the right cable's cosine: swapping the angles swaps them.
  expect_outputs(two_cable_equilibrium(F(500), F(kDeg45), F(kDeg30)), {{"T1", 448.287736084}, {"T2", 366.025403784}});
  expect_outputs(two_cable_equilibrium(F(500), F(kDeg45), F(kDeg45)), {{"T1", 353.553390593}, {"T2", 353.553390593}});
  expect_outputs(two_cable_equilibrium(I(1000), F(kDeg30), F(kDeg30)), {{"T1", 1000.0}, {"T2", 1000.0}});
}

TEST(TwoCableEquilibrium, RefusalsInCheckOrder) {
  const char* kWeight = "the weight W must be a positive number";
  const char* kAlpha = "alpha must lie strictly between 0 and 90 degrees (measured from the horizontal)";
  const char* kBeta = "beta must lie strictly between 0 and 90 degrees (measured from the horizontal)";
  struct Row {
    double W, alpha, beta;
    const char* message;
  };
  const Row rows[] = {
      {0, kDeg30, kDeg45, kWeight},
      {-500, 0, 0, kWeight},
      {kInf, kDeg30, kDeg45, kWeight},
      {500, 0, kDeg45, kAlpha},
      {500, kDeg90, kDeg45, kAlpha},
      {500, kNaN, kDeg45, kAlpha},
      {500, -kDeg30, 0, kAlpha},
      // A bare 30 is read as radians.
      {500, 30, kDeg45, kAlpha},
      {500, kDeg30, 0, kBeta},
      {500, kDeg30, kDeg90, kBeta},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    expect_refused(two_cable_equilibrium(F(row.W), F(row.alpha), F(row.beta)), row.message);
  }
  // Just inside both ends.
  EXPECT_TRUE(two_cable_equilibrium(F(500), F(5e-324), F(std::nextafter(kDeg90, 0.0))).ok());
}

// ---- Moment of a force --------------------------------------------------------------------

TEST(MomentOfAForce, WorkedExamplesAndEdgeCases) {
  struct Row {
    std::vector<double> inputs;  // Fx, Fy, x, y, x0, y0
    double M, d;
  };
  const Row rows[] = {
      {{100, 200, 2, 1, 0, 0}, 300.0, 1.3416407865},
      {{0, -50, 3, 0, 1, 0}, -100.0, 2.0},
      {{100, 0, 0, 2, 0, 0}, -200.0, 2.0},
      {{-100, 0, 0, 2, 0, 0}, 200.0, 2.0},
      // The line of action through the centre up to round-off (-5.55e-17 against 1.0).
      {{0.1, 0.3, 1, 3, 0, 0}, 0.0, 0.0},
      // Applied at the centre itself: 0.0, never -0.0.
      {{-5, 5, 1, 1, 1, 1}, 0.0, 0.0},
      {{5, -5, 0, 0, 0, 0}, 0.0, 0.0},
  };
  for (const Row& row : rows) {
    std::vector<Value> v;
    for (double x : row.inputs) v.emplace_back(x);
    SCOPED_TRACE(show(py::new_list(v)));
    expect_outputs(moment_of_a_force(v[0], v[1], v[2], v[3], v[4], v[5]), {{"M", row.M}, {"d", row.d}});
  }
}

// A force times its lever beyond the double range: the moment is kept as computed rather
// than snapped to zero against an infinite scale.
TEST(MomentOfAForce, ScaleBeyondTheDoubleRange) {
  expect_outputs(moment_of_a_force(F(1e308), F(1e308), F(1), F(0.5), F(0), F(0)),
                 {{"M", 5e307}, {"d", 0.353553390593}});
  PyResult huge = moment_of_a_force(F(1e300), F(1e300), F(1e300), F(0), F(0), F(0));
  ASSERT_TRUE(huge.ok());
  EXPECT_IDENTICAL(py::op_getitem(huge.value(), S("M")).value(), F(kInf));
}

TEST(MomentOfAForce, Refusals) {
  const char* kFinite = "every component and coordinate must be a finite number";
  const char* kZero = "the force must not be zero";
  expect_refused(moment_of_a_force(F(0), F(0), F(3), F(0), F(0), F(0)), kZero);
  expect_refused(moment_of_a_force(F(-0.0), F(0), F(3), F(0), F(0), F(0)), kZero);
  // Finiteness of every input comes first.
  expect_refused(moment_of_a_force(F(0), F(0), F(3), F(0), F(0), F(kNaN)), kFinite);
  expect_refused(moment_of_a_force(F(kInf), F(1), F(3), F(0), F(0), F(0)), kFinite);
  expect_refused(moment_of_a_force(F(1), F(1), F(3), Value(), F(0), F(0)), kFinite);
}

}  // namespace statics_test
}  // namespace me::test
