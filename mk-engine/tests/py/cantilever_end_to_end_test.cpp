// A procedure's formulas computed with runtime values and operations only, its outputs
// formatted as a message would write them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/methods.h"
#include "py/operators.h"
#include "py/power.h"
#include "py/text.h"
#include "pyfmt/format_value.h"
#include "pymath/math_module.h"

namespace py::cantilever_end_to_end_cases {

// Cantilever with a point load P at a from the fixed end: the outputs in a Dict.
PyResult cantilever_point_load(const Value& L, const Value& P, const Value& E, const Value& I,
                               Value a) {
  // With a equal to L the run past the load is zero, so the deflection at the tip equals the one
  // at the load. The parameter is a copy, so the caller's value is untouched.
  if (a.is_none()) a = L;
  MK_TRY(positive, op_lt(Value(0), a));
  // The second comparison runs only if the first holds. Testing for "inside" and refusing the rest
  // also catches NaN, for which 0 < a is already false; infinity passes the first test and fails a
  // <= L.
  bool within = positive;
  if (within) MK_TRY_SET(within, op_le(a, L));
  if (!within) return value_error("the load position a (from the fixed end) must satisfy 0 < a <= L");

  MK_TRY(EI, op_mul(E, I));
  MK_TRY(a3, op_pow(a, Value(3)));
  MK_TRY(Pa3, op_mul(P, a3));
  MK_TRY(EI3, op_mul(Value(3), EI));
  // P * a**3 / (3 * E * I). In the first test case this is 32000 / 4.2e6 = 0.007619, or 7.619
  // after the factor of 1000.
  MK_TRY(delta_load, op_truediv(Pa3, EI3));
  MK_TRY(Pa, op_mul(P, a));
  MK_TRY(Paa, op_mul(Pa, a));
  MK_TRY(EI2, op_mul(Value(2), EI));
  // P * a**2 / (2 * E * I), the slope at the load in radians: 16000 / 2.8e6 = 0.005714 in the
  // first case, which is 0.3274 degrees.
  MK_TRY(theta, op_truediv(Paa, EI2));
  MK_TRY(run, op_sub(L, a));
  MK_TRY(rise, op_mul(theta, run));
  // Past the load the beam carries no moment and stays straight, so the tip adds slope times
  // remaining length: 0.007619 + 0.005714 * 1 = 0.013333.
  MK_TRY(delta_tip, op_add(delta_load, rise));

  MK_TRY(M_fixed, op_mul(P, a));
  MK_TRY(load_mm, op_mul(delta_load, Value(1000.0)));
  MK_TRY(tip_mm, op_mul(delta_tip, Value(1000.0)));
  MK_TRY(slope_deg, pymath::math_call("degrees", theta));
  // The order of these pairs is the order of the lines that formatted() returns, and the expected
  // lists rely on it.
  return builtin_dict(Value::end(), {{new_str("R"), P},
                                     {new_str("M_fixed"), M_fixed},
                                     {new_str("deflection_at_load_mm"), load_mm},
                                     {new_str("tip_deflection_mm"), tip_mm},
                                     {new_str("tip_slope_deg"), slope_deg}});
}

// "name = value" lines, each value written with the ".12g" spec.
std::vector<std::string> formatted(const Value& outputs) {
  std::vector<std::string> lines;
  PyResult items = call_method(outputs, "items", {});
  EXPECT_TRUE(items.ok());
  for (const Value& pair : items.value().list().items) {
    // The "g" form drops trailing zeros, so 4000.0 reads "4000", and it switches to an exponent
    // for small values such as 4e-06.
    PyResult text = pyfmt::format_value(pair.tuple()[1], ".12g");
    EXPECT_TRUE(text.ok());
    lines.push_back(value_str(pair.tuple()[0]) + " = " + value_str(text.value()));
  }
  return lines;
}

TEST(CantileverEndToEnd, FormattedOutputs) {
  const struct {
    const char* where;
    double L, P, E, I;
    Value a;  // None: at the free end
    std::vector<std::string> lines;
  } cases[] = {
      {"inside the span", 3.0, 4000.0, 7e10, 2e-5, Value(2.0),
       {"R = 4000", "M_fixed = 8000", "deflection_at_load_mm = 7.61904761905", "tip_deflection_mm = 13.3333333333",
        "tip_slope_deg = 0.32740445436"}},
      {"at the free end by default", 2.0, 5000.0, 2e11, 8e-6, Value(),
       {"R = 5000", "M_fixed = 10000", "deflection_at_load_mm = 8.33333333333", "tip_deflection_mm = 8.33333333333",
        "tip_slope_deg = 0.358098621957"}},
      {"near the fixed end", 3.0, 4000.0, 7e10, 2e-5, Value(1e-9),
       {"R = 4000", "M_fixed = 4e-06", "deflection_at_load_mm = 9.52380952381e-28",
        "tip_deflection_mm = 4.28571428524e-18", "tip_slope_deg = 8.18511135901e-20"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    PyResult r = cantilever_point_load(c.L, c.P, c.E, c.I, c.a);
    // Stops here on an error, because formatted() below needs the Dict.
    ASSERT_TRUE(r.ok()) << r.error().debug_text();
    EXPECT_EQ(formatted(r.value()), c.lines);
  }
}

TEST(CantileverEndToEnd, PositionOutsideTheSpan) {
  // One value beyond L = 3, the excluded lower end, a negative one, and the two special doubles,
  // which fail at different comparisons. The same message is expected for each.
  for (double a : {4.0, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    PyResult r = cantilever_point_load(3.0, 4000.0, 7e10, 2e-5, a);
    ASSERT_FALSE(r.ok()) << a;
    EXPECT_EQ(r.error().message, "the load position a (from the fixed end) must satisfy 0 < a <= L");
  }
}

}  // namespace py::cantilever_end_to_end_cases
