// The procedures and their shared steps called directly on runtime values: the paths the
// solver's input reading never lets through (non-finite numbers, empty lists) and the
// shared stress scale and microstrain conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model_support/direct_cases.h"
#include "pack/native.h"
#include "procedures/dispatch.h"
#include "procedures/failure.h"
#include "procedures/strain.h"
#include "procedures/stress.h"
#include "procedures/stress_common.h"

namespace me::test {
namespace direct_test {

std::string value_error_of(const PyResult& r) {
  if (r.ok()) return "<no error>";
  if (r.error().kind != py::ErrorKind::Value) return "<not a Value error>";
  return r.error().message;
}

double as_double(const PyResult& r) {
  EXPECT_TRUE(r.ok());
  return r.ok() && r.value().is_float() ? r.value().as_float() : kNaN;
}

// One output of a result, by name, as a double.
double output_number(const PyResult& r, const char* key) { return as_double(output(r, key)); }

TEST(StressScale, LargestMagnitudeWithAFloor) {
  EXPECT_EQ(as_double(stress_scale(tuple_of({0.0, 0.0, 0.0}))), 1e-300);
  EXPECT_EQ(as_double(stress_scale(tuple_of({-200e6, 50e6, 0.0}))), 200e6);
  EXPECT_EQ(as_double(stress_scale(FL({-200e6, 50e6, 0.0}))), 200e6);
  EXPECT_EQ(as_double(stress_scale(tuple_of({1e-300, 0.0}))), 1e-300);
  EXPECT_EQ(as_double(stress_scale(tuple_of({1.0, -kInf}))), kInf);
  EXPECT_TRUE(std::isnan(as_double(stress_scale(tuple_of({kNaN, 5.0})))));
  EXPECT_EQ(as_double(stress_scale(tuple_of({5.0, kNaN}))), 5.0);
  EXPECT_FALSE(stress_scale(Value(3.0)).ok());                       // not iterable
  EXPECT_FALSE(stress_scale(tuple_of({py::new_str("x")})).ok());     // not a number
}

TEST(ToMicrostrain, ConvertsAndSnapsAgainstItsScale) {
  const Value to_microstrain = make_to_microstrain(Value(1000.0));
  auto call = [&](std::vector<Value> args) { return py::call_value(to_microstrain, args); };
  EXPECT_EQ(as_double(call({Value(1.5e-3)})), 1500.0);
  EXPECT_EQ(as_double(call({Value(1e-15)})), 0.0);  // exactly at 1e-12 of the scale
  EXPECT_EQ(as_double(call({Value(0.0)})), 0.0);
  EXPECT_EQ(as_double(call({Value(-2e-3), Value(7.0)})), -2000.0);  // later arguments ignored
  PyResult none = call({});
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().kind, py::ErrorKind::Type);
}

TEST(StressProcedures, NonFiniteInputsAreRefusedFirst) {
  const Value inf = kInf, nan = kNaN, ok = 1e6;
  EXPECT_EQ(value_error_of(principal_stresses_2d(inf, ok, ok)), "every stress must be a finite number");
  EXPECT_EQ(value_error_of(plane_stress_transformation(ok, ok, ok, nan)),
            "every stress and the angle must be a finite number");
  EXPECT_EQ(value_error_of(principal_stresses_3d(ok, ok, -kInf, ok, ok, ok)),
            "every stress component must be a finite number");
  EXPECT_EQ(value_error_of(yield_criteria_safety_factor(350e6, ok, ok, ok, ok, ok, nan)),
            "every stress component must be a finite number");
  // A bad Sy is reported even when the stresses are bad too.
  EXPECT_EQ(value_error_of(yield_criteria_safety_factor(0.0, inf, ok, ok, ok, ok, ok)),
            "the yield strength Sy must be a positive number");
  EXPECT_EQ(value_error_of(brittle_failure_mohr(nan, ok, 210e6, 750e6)), "sA and sB must be a finite number");
  EXPECT_EQ(value_error_of(brittle_failure_mohr(nan, ok, inf, 750e6)), "Sut and Suc must be a positive number");
  EXPECT_EQ(value_error_of(combined_axial_and_bending_stress(0.1, 0.2, ok, inf, ok)),
            "N, Mx and My must be a finite number");
  EXPECT_EQ(value_error_of(generalized_hookes_law(ok, ok, ok, ok, ok, nan, 200e9, 0.3)),
            "every stress must be a finite number");
  EXPECT_EQ(value_error_of(generalized_hookes_law(ok, ok, ok, ok, ok, ok, 200e9, nan)),
            "Poisson's ratio must lie between -1 and 0.5");
  EXPECT_EQ(value_error_of(strain_rosette(400.0, inf, 0.0, 200e9, 0.3, py::new_str("delta"))),
            "the three gauge strains must be a finite number");
  EXPECT_EQ(value_error_of(strain_rosette(400.0, 0.0, 0.0, inf, 0.3, py::new_str("delta"))),
            "E must be a positive number");
  EXPECT_EQ(value_error_of(strain_rosette(400.0, 0.0, 0.0, 200e9, nan, py::new_str("delta"))),
            "Poisson's ratio must lie in [0, 0.5)");
}

TEST(AxialBarSegments, ChecksInOrderOnListsTheSolverNeverSends) {
  // A zero length is reported before an infinite load.
  EXPECT_EQ(value_error_of(axial_bar_segments(FL({0.0}), FL({100.0}), FL({kInf}), 200e9)),
            "every length and area must be a positive number");
  EXPECT_EQ(value_error_of(axial_bar_segments(FL({100.0}), FL({100.0}), FL({kNaN}), 200e9)),
            "every load must be a finite number");
  // Three empty lists pass every check and meet max() of nothing.
  EXPECT_EQ(value_error_of(axial_bar_segments(FL({}), FL({}), FL({}), 200e9)),
            "min() arg is an empty sequence");
  // The arguments are left as they were.
  const Value loads = FL({-20.0, 30.0});
  ASSERT_TRUE(axial_bar_segments(FL({300.0, 500.0}), FL({400.0, 200.0}), loads, 200e9).ok());
  EXPECT_EQ(loads.list().items.size(), 2u);
  EXPECT_EQ(loads.list().items[0].as_float(), -20.0);
}

// Within round-off of hydrostatic: the von Mises stress survives the snapping while the
// rounded principal stresses are all equal, so the Tresca stress is zero.
TEST(YieldCriteria, NearlyHydrostaticStateHasNoTrescaStress) {
  PyResult principal = principal_stresses_3d(1e8, 1e8, 1e8 + 3e-4, 0.0, 0.0, 0.0);
  EXPECT_GT(output_number(principal, "von_mises_MPa"), 0.0);
  EXPECT_EQ(output_number(principal, "s1_MPa"), output_number(principal, "s3_MPa"));
  EXPECT_EQ(value_error_of(yield_criteria_safety_factor(350e6, 1e8, 1e8, 1e8 + 3e-4, 0.0, 0.0, 0.0)),
            "the stress state is purely hydrostatic: neither criterion predicts yielding");
}

// Inputs beyond the double range end in the runtime's own error, which the solver answers as
// an internal failure; nothing crashes.
TEST(StressProcedures, ExtremeInputsEndInRuntimeErrors) {
  PyResult huge = principal_stresses_3d(1e200, 0.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.error().kind, py::ErrorKind::Overflow);
  PyResult yield = yield_criteria_safety_factor(350e6, 1e200, 0.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_FALSE(yield.ok());
  EXPECT_EQ(yield.error().kind, py::ErrorKind::Overflow);
  // A section whose area underflows to zero.
  PyResult tiny = combined_axial_and_bending_stress(1e-200, 1e-200, 1.0, 0.0, 0.0);
  ASSERT_FALSE(tiny.ok());
  EXPECT_EQ(tiny.error().kind, py::ErrorKind::ZeroDivision);
}

// Each procedure, solved through the native entry point, passes its own self-check.
TEST(NativeEntry, EveryProcedureReproducesItsResult) {
  struct Call {
    const char* key;
    std::vector<std::pair<const char*, mk::CoercedValue>> args;
  };
  auto n = [](double x) { return mk::CoercedValue::number(x); };
  auto v = [](std::vector<double> xs) { return mk::CoercedValue::vector(std::move(xs)); };
  const Call calls[] = {
      {"combined_axial_and_bending_stress", {{"b", n(0.1)}, {"h", n(0.2)}, {"N", n(-5e4)}, {"Mx", n(8e3)}, {"My", n(2e3)}}},
      {"plane_stress_transformation", {{"sx", n(8e7)}, {"sy", n(-4e7)}, {"txy", n(2.5e7)}, {"theta", n(0.5235987755982988)}}},
      {"principal_stresses_2d", {{"sx", n(5e7)}, {"sy", n(-1e7)}, {"txy", n(4e7)}}},
      {"principal_stresses_3d", {{"sx", n(6e7)}, {"sy", n(2e7)}, {"sz", n(-1e7)}, {"txy", n(3e7)}, {"tyz", n(0.0)}, {"tzx", n(1.5e7)}}},
      {"yield_criteria_safety_factor", {{"Sy", n(3.5e8)}, {"sx", n(1.2e8)}, {"sy", n(-4e7)}, {"txy", n(6e7)}}},
      {"brittle_failure_mohr", {{"sA", n(9e7)}, {"sB", n(-5e7)}, {"Sut", n(2.1e8)}, {"Suc", n(7.5e8)}}},
      {"generalized_hookes_law", {{"sx", n(1e8)}, {"sy", n(5e7)}, {"sz", n(0.0)}, {"txy", n(3e7)}, {"tyz", n(0.0)},
                                  {"tzx", n(0.0)}, {"E", n(2e11)}, {"nu", n(0.3)}}},
      {"strain_rosette", {{"ea", n(400)}, {"eb", n(300)}, {"ec", n(-100)}, {"E", n(2e11)}, {"nu", n(0.3)},
                          {"layout", mk::CoercedValue::text("rectangular")}}},
      {"bar_fixed_at_both_ends", {{"P", n(6e4)}, {"L1", n(0.4)}, {"A1", n(5e-4)}, {"E1", n(2e11)}, {"L2", n(0.4)},
                                  {"A2", n(5e-4)}, {"E2", n(2e11)}}},
      {"axial_bar_segments", {{"lengths", v({300, 500})}, {"areas", v({400, 200})}, {"loads", v({-20, 30})}, {"E", n(2e11)}}},
  };
  for (const Call& call : calls) {
    mk::NativeArgs args;
    for (const auto& [symbol, value] : call.args) args.set(symbol, value);
    mk::NativeOutcome outcome = dispatch_native(call.key, args);
    ASSERT_EQ(outcome.kind, mk::NativeOutcome::Kind::Solved) << call.key;
    EXPECT_EQ(outcome.residual, 0.0) << call.key;
  }
}

}  // namespace direct_test
}  // namespace me::test
