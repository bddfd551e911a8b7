/*
 * Exercises the math functions as a script sees them, with dynamic values going in and either a
 * value or an error coming out. One-argument functions are looked up by name through math_call,
 * while hypot, copysign, atan2 and fsum are called directly. Most checks compare the repr of the
 * outcome, so one string covers the type, the sign of a zero and the error kind together. Where
 * the last digits are not fixed, the tests unwrap the float and compare it within a tolerance. The
 * tests share no state and can run in any order.
 */
#include "pymath/math_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "py/text.h"
#include "support/repr_of.h"
#include "support/special_doubles.h"

namespace pymath::math_module_cases {

using py::PyResult;
using py::Value;

using mk::test_support::kInf;
using mk::test_support::kNaN;

using mk::test_support::repr_of;

// Builds integers too large for a double, such as 10**400.
Value pow10(unsigned e, bool negative = false) {
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), 10, e);
  // The negation is wrapped in mpz_class because -n is a GMP expression type, and both branches of
  // the conditional need a common type.
  return py::bigint_to_value(negative ? mpz_class(-n) : n);
}

struct Row {
  const char* name;
  Value arg;
  const char* expected;  // repr of the value, or the debug text of the error
};

// Renders each outcome as text, so rows for values and rows for errors can stand in one table. The
// repr also separates the integer 1 from the float 1.0.
void check_rows(std::initializer_list<Row> rows) {
  for (const Row& row : rows)
    EXPECT_EQ(repr_of(math_call(row.name, row.arg)), row.expected)
        << "math." << row.name << "(" << py::value_repr(row.arg) << ")";
}

TEST(MathCall, RoundingToIntegers) {
  // The three functions differ on negative input: -7/2 gives -4 by floor but -3 by ceil and trunc.
  // Integers of any size come back unchanged, and NaN and infinity raise different errors.
  check_rows({
      {"floor", 2.5, "2"},
      {"ceil", -2.5, "-2"},
      {"trunc", -2.5, "-2"},
      {"floor", 1e20, "100000000000000000000"},
      {"floor", 7, "7"},
      {"floor", py::new_fraction(mpq_class(-7, 2)), "-4"},
      {"ceil", py::new_fraction(mpq_class(-7, 2)), "-3"},
      {"trunc", py::new_fraction(mpq_class(-7, 2)), "-3"},
      {"floor", kNaN, "Value(\"cannot convert float NaN to integer\")"},
      {"floor", kInf, "Overflow"},
      {"ceil", true, "1"},
      {"floor", pow10(30), "1000000000000000000000000000000"},
  });
  // The repr shows only digits, so the storage is checked here: 1e20 is beyond the 64-bit limit of
  // about 9.223e18, while 9.2e18 still fits.
  EXPECT_TRUE(math_call("floor", 1e20).value().is_bigint());
  EXPECT_TRUE(math_call("ceil", 9.2e18).value().is_int());
}

TEST(MathCall, DomainsAndSpecialValues) {
  // Unlike the bare kernels, poles and arguments outside the domain become errors. Overflow is an
  // error only for finite arguments: exp(710) fails, but exp(inf) is inf. NaN passes through sqrt,
  // log, log1p, atanh and acosh, while asin and acos answer it with a domain error. Integers are
  // accepted wherever a float is.
  check_rows({
      {"sqrt", -0.0, "-0.0"},
      {"sqrt", -1, "Value(\"math domain error\")"},
      {"sqrt", kNaN, "nan"},
      {"sqrt", 2, "1.4142135623730951"},
      {"log", 0, "Value(\"math domain error\")"},
      {"log", -1, "Value(\"math domain error\")"},
      {"log", kNaN, "nan"},
      {"log", pow10(400, true), "Value(\"math domain error\")"},
      {"exp", pow10(400), "Overflow"},
      {"asin", kNaN, "Value(\"math domain error\")"},
      {"acos", kNaN, "Value(\"math domain error\")"},
      {"atanh", kNaN, "nan"},
      {"acosh", kNaN, "nan"},
      {"log1p", kNaN, "nan"},
      {"asin", 1.0, "1.5707963267948966"},
      {"atanh", 1.0, "Value(\"math domain error\")"},
      {"log1p", -1.0, "Value(\"math domain error\")"},
      {"acosh", 0.5, "Value(\"math domain error\")"},
      {"exp", 710, "Overflow"},
      {"exp", -kInf, "0.0"},
      {"exp", kInf, "inf"},
      {"cosh", 1000, "Overflow"},
      {"sinh", -kInf, "-inf"},
      {"tanh", 1000, "1.0"},
      {"sin", kInf, "Value(\"math domain error\")"},
      {"isfinite", 1, "True"},
      {"isinf", -kInf, "True"},
      {"isnan", py::new_str("x"), "Type(\"a number is required\")"},
      {"fabs", -3, "3.0"},
      {"degrees", 1.0, "57.29577951308232"},
      {"radians", 180, "3.141592653589793"},
      {"cbrt", 8.0, "Unsupported(\"math.cbrt\")"},
      {"log2", 1024, "10.0"},
      {"log10", 1000, "3.0"},
  });
}

TEST(MathCall, HugeIntegerLogarithms) {
  // 10**400 is past the largest double, so the logarithm cannot be taken by converting the
  // argument first. The tolerance of 1.6e-13 is just under three spacings of doubles near 400.
  const double log10_big = math_call("log10", pow10(400)).value().as_float();
  EXPECT_NEAR(log10_big, 400.0, 400.0 * 4e-16);
  EXPECT_NEAR(math_call("log", pow10(400)).value().as_float(), 400 * std::log(10.0), 1e-12);
  mpz_class two_2000;
  mpz_ui_pow_ui(two_2000.get_mpz_t(), 2, 2000);
  EXPECT_EQ(repr_of(math_call("log2", py::bigint_to_value(two_2000))), "2000.0");
}

TEST(MathCall, Gamma) {
  // Zero and the negative integers are poles and give a domain error. Near zero gamma is about
  // 1/x, so 1e-310 overflows while 2**-1000 gives 2**1000, about 1.07e301.
  check_rows({
      {"gamma", 5, "24.0"},
      {"gamma", 0, "Value(\"math domain error\")"},
      {"gamma", -1, "Value(\"math domain error\")"},
      {"gamma", -kInf, "Value(\"math domain error\")"},
      {"gamma", kInf, "inf"},
      {"gamma", 171.7, "Overflow"},
      {"gamma", -200.5, "-0.0"},
      {"gamma", 1e-310, "Overflow"},
      {"gamma", 0x1p-1000, "1.0715086071862673e+301"},
      {"lgamma", 1, "0.0"},
      {"lgamma", 2, "0.0"},
      {"lgamma", 0, "Value(\"math domain error\")"},
      {"lgamma", -kInf, "inf"},
      {"lgamma", 1e-30, "69.07755278982137"},
  });
  // This is 22!, which a double holds exactly, so equality is required and no tolerance is given.
  EXPECT_EQ(math_call("gamma", 23).value().as_float(), 1124000727777607680000.0);
  EXPECT_NEAR(math_call("gamma", 0.5).value().as_float(), std::sqrt(M_PI), 4e-16 * std::sqrt(M_PI));
  EXPECT_NEAR(math_call("gamma", -0.5).value().as_float(), -2 * std::sqrt(M_PI), 1e-15 * 2 * std::sqrt(M_PI));
  EXPECT_NEAR(math_call("gamma", 150.5).value().as_float(), std::tgamma(150.5), 1e-13 * std::tgamma(150.5));
  EXPECT_NEAR(math_call("lgamma", 100.5).value().as_float(), std::lgamma(100.5), 1e-13);
  EXPECT_NEAR(math_call("lgamma", -2.5).value().as_float(), std::lgamma(-2.5), 1e-14);
  // Both results underflow to zero and keep only their sign, which alternates between neighbouring
  // negative integers.
  EXPECT_TRUE(std::signbit(math_call("gamma", -200.5).value().as_float()));
  EXPECT_FALSE(std::signbit(math_call("gamma", -201.5).value().as_float()));
}

TEST(MathTwoArguments, HypotAtan2CopysignFsum) {
  const auto list = [](std::vector<Value> v) { return py::new_list(std::move(v)); };
  EXPECT_EQ(repr_of(math_hypot(3, 4)), "5.0");
  EXPECT_EQ(repr_of(math_hypot(kInf, kNaN)), "inf");
  EXPECT_EQ(repr_of(math_hypot(kNaN, 1)), "nan");
  // The squares of 1e-320 underflow to zero, so a plain root of their sum would return 0. The
  // tolerance is one smallest subnormal.
  EXPECT_NEAR(math_hypot(1e-320, 1e-320).value().as_float(), 1e-320 * std::sqrt(2.0), 5e-324);
  EXPECT_GT(math_hypot(1e-320, 1e-320).value().as_float(), 0.0);
  EXPECT_EQ(repr_of(math_hypot(py::new_str("a"), 1)), "Type(\"a number is required\")");
  EXPECT_EQ(repr_of(math_copysign(1.0, -0.0)), "-1.0");
  // The sign bit of a NaN counts, although the NaN itself has no order.
  EXPECT_EQ(repr_of(math_copysign(1.0, -kNaN)), "-1.0");
  EXPECT_EQ(repr_of(math_atan2(1, 1)), "0.7853981633974483");
  EXPECT_EQ(repr_of(math_atan2(Value(), 1)), "Type(\"a number is required\")");
  // Adding 0.1 ten times with ordinary rounding gives 0.9999999999999999.
  EXPECT_EQ(repr_of(math_fsum(list(std::vector<Value>(10, Value(0.1))))), "1.0");
  // Left-to-right addition would lose the 1.0 against 1e100 and return 1e-100, so the sum has to
  // keep the parts that rounding drops.
  EXPECT_EQ(repr_of(math_fsum(list({1e100, 1.0, -1e100, 1e-100}))), "1.0");
  EXPECT_EQ(repr_of(math_fsum(list({}))), "0.0");
  EXPECT_EQ(repr_of(math_fsum(list({kInf, 1.0}))), "nan");
  EXPECT_EQ(repr_of(math_fsum(list({1, py::new_str("a")}))), "Type(\"a number is required\")");
  EXPECT_EQ(repr_of(math_fsum(Value(3))), "Type(\"object is not iterable\")");
}

}  // namespace pymath::math_module_cases
