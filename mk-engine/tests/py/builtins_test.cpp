/*
 * Calls the runtime's builtin functions on values of many kinds and compares each outcome as text.
 * Most tests hand check_rows a table of results, which repr_of turns into the value's repr or the
 * error's debug text, so successes and failures are checked the same way. Where that text cannot
 * tell two kinds apart, such as Int and BigInt, a separate check on the value's kind follows the
 * table. The tests build their own values and do not depend on each other's order.
 */
#include "py/builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "arith_test_support.h"
#include "py/text.h"
#include "pympf/mpf.h"
#include "pysym/symbolic_values.h"

namespace py::builtins_cases {

using testing::frac;
using testing::kInf;
using testing::kNaN;
using testing::list;
using testing::mpf;
using testing::repr_of;
using testing::str;

// Goes through bigint_to_value, so the kind follows the size: a power that fits 64 bits comes back
// as an Int. The exponents used here, 70 and 1024, both give a BigInt.
Value pow2(unsigned e) {
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), 2, e);
  return bigint_to_value(n);
}

// Holds a result that is already computed: the calls of a table run while it is being built,
// before the first row is compared.
struct Row {
  PyResult result;
  const char* expected;  // repr of the value, or the debug text of the error
};

// A mismatch does not stop the loop, so one run reports each wrong row. The row number counts from
// 0 in the order of the table.
void check_rows(const std::vector<Row>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(repr_of(rows[i].result), rows[i].expected) << "row " << i;
}

TEST(CallValue, FunctionsWithCapturedValues) {
  Value scale = 3;
  // The lambda captures scale by value, so the function value holds its own copy and does not
  // depend on the local variable.
  Value times = new_function([scale](std::span<const Value> args) -> PyResult {
    return Value(args[0].as_int() * scale.as_int());
  });
  // The span below points at this variable, so it has to outlive the call; 7 times the captured 3
  // gives 21.
  const Value arg = 7;
  EXPECT_EQ(repr_of(call_value(times, std::span<const Value>(&arg, 1))), "21");
  EXPECT_EQ(repr_of(call_value(Value(1), {})), "Type(\"object is not callable\")");
}

TEST(Abs, ByKind) {
  // The magnitude of INT64_MIN is 2**63, one more than an Int can hold, so the result has to
  // widen. For complex values an infinite part wins over NaN. Parts of 1e308 must not be squared
  // directly, because the magnitude, about 1.41e308, still fits a double; parts of 1.5e308 give
  // about 2.12e308, which does not.
  check_rows({
      {builtin_abs(Value(INT64_MIN)), "9223372036854775808"},
      {builtin_abs(Value(true)), "1"},
      {builtin_abs(Value(-0.0)), "0.0"},
      {builtin_abs(frac(-3, 4)), "Fraction(3, 4)"},
      {builtin_abs(mpf(-2.5)), "2.5"},
      {builtin_abs(Value::complex(3, -4)), "5.0"},
      {builtin_abs(Value::complex(kInf, kNaN)), "inf"},
      {builtin_abs(Value::complex(kNaN, 1.0)), "nan"},
      {builtin_abs(Value::complex(1e308, 1e308)), "1.4142135623730951e+308"},  // fits a double
      {builtin_abs(Value::complex(1.5e308, -1.5e308)), "Overflow"},
      {builtin_abs(str("x")), "Type(\"unsupported operand for abs\")"},
  });
  // The repr "2.5" does not show the kind, so this pins that an Mpf argument gives a Float.
  EXPECT_TRUE(builtin_abs(mpf(-2.5)).value().is_float());
}

TEST(Int, NumbersAndTexts) {
  // Text may have Unicode spaces around it and single underscores between digits, but the sign
  // must touch the digits and only ASCII digits count. Numbers are cut toward zero, not floored:
  // -7/2 gives -3 and -2.5 gives -2.
  check_rows({
      {builtin_int(str(" -1_000 ")), "-1000"},
      {builtin_int(str("\u3000+7\u00a0")), "7"},
      {builtin_int(str("1__0")), "Value(\"invalid literal for int() with base 10: '1__0'\")"},
      {builtin_int(str("_1")), "Value(\"invalid literal for int() with base 10: '_1'\")"},
      {builtin_int(str("1_")), "Value(\"invalid literal for int() with base 10: '1_'\")"},
      {builtin_int(str("+")), "Value(\"invalid literal for int() with base 10: '+'\")"},
      {builtin_int(str("- 1")), "Value(\"invalid literal for int() with base 10: '- 1'\")"},
      {builtin_int(str("0x10")), "Value(\"invalid literal for int() with base 10: '0x10'\")"},
      {builtin_int(str("\u0661")), "Value(\"invalid literal for int() with base 10: '\u0661'\")"},
      {builtin_int(Value(2.9e19)), "29000000000000000000"},
      {builtin_int(Value(-2.5)), "-2"},
      {builtin_int(Value(kInf)), "Overflow"},
      {builtin_int(Value(kNaN)), "Value(\"cannot convert float NaN to integer\")"},
      {builtin_int(frac(-7, 2)), "-3"},
      {builtin_int(mpf(9.75)), "9"},
      {builtin_int(Value(true)), "1"},
      {builtin_int(Value()), "Type(\"unsupported operand for int\")"},
      {builtin_int(expr_to_value(rational_expr(mpq_class(-7, 2)))), "-3"},
  });
  // The two floats lie on either side of 2**63, about 9.22e18: 2.9e19 needs a BigInt, while 9.2e18
  // must still come back as an Int.
  EXPECT_TRUE(builtin_int(Value(2.9e19)).value().is_bigint());
  EXPECT_TRUE(builtin_int(Value(9.2e18)).value().is_int());

  // 4300 digits is the longest text accepted; one digit more is refused, and the message gives the
  // actual count.
  const std::string digits4300(4300, '7');
  PyResult ok = builtin_int(new_str(digits4300));
  ASSERT_TRUE(ok.ok());
  EXPECT_TRUE(ok.value().is_bigint());
  EXPECT_EQ(repr_of(builtin_int(new_str(std::string(4301, '1')))),
            "Value(\"Exceeds the limit (4300 digits) for integer string conversion: value has 4301 "
            "digits; use sys.set_int_max_str_digits() to increase the limit\")");
}

TEST(FloatAndLen, Basics) {
  // Length counts characters, not bytes: the accented letter takes two bytes in UTF-8, yet the
  // text has length 5. 2**1024 is just past the range of a double, so it is an error and not
  // infinity.
  check_rows({
      {builtin_float(str(" 1e3 ")), "1000.0"},
      {builtin_float(str("abc")), "Value(\"could not convert string to float: 'abc'\")"},
      {builtin_float(frac(1, 3)), "0.3333333333333333"},
      {builtin_float(Value()), "Type(\"a number is required\")"},
      {builtin_float(pow2(1024)), "Overflow"},
      {builtin_len(str("héllo")), "5"},
      {builtin_len(list({1, 2})), "2"},
      {builtin_len(new_dict({{1, 2}})), "1"},
      {builtin_len(new_tuple({1, 2, 3})), "3"},
      {builtin_len(Value(3)), "Type(\"object has no len()\")"},
  });
}

TEST(Sum, Phases) {
  // Ten times 0.1 must give exactly 1.0, where plain left-to-right addition ends at
  // 0.9999999999999999, so the float phase has to carry the rounding error along. An overflow on
  // the way is not undone: 1e308 + 1e308 is already inf before -1e308 arrives. Ints and Fractions
  // stay exact.
  check_rows({
      {builtin_sum(list({1, pow2(70), 3})), "1180591620717411303428"},
      {builtin_sum(list(std::vector<Value>(10, Value(0.1)))), "1.0"},
      {builtin_sum(list({1e308, 1e308, -1e308})), "inf"},
      {builtin_sum(list({frac(1, 3), frac(1, 3), frac(1, 3)})), "Fraction(1, 1)"},
      {builtin_sum(list({list({1}), list({2})}), list({})), "[1, 2]"},
      {builtin_sum(list({1, 2}), Value(true)), "4.0"},
      {builtin_sum(list({mpf(0.5), 1})), "1.5"},
      {builtin_sum(list({})), "0"},
      {builtin_sum(list({1, str("a")})), "Type(\"unsupported operand for +\")"},
      {builtin_sum(Value(5)), "Type(\"object is not iterable\")"},
  });
}

TEST(ZipEnumerateSetDict, Shapes) {
  // Zip stops at the shortest input. Among equal items a set keeps the first, so 1, 1.0 and True
  // leave 1. A later dict value replaces the earlier one but the key keeps its place, as 1 does in
  // {1: 4, 'x': 3}. A two-character text serves as a key and value pair, and Value::end() stands
  // for no first argument.
  check_rows({
      {builtin_zip(std::vector<Value>{list({1, 2, 3}), str("ab")}), "[(1, 'a'), (2, 'b')]"},
      {builtin_zip({}), "[]"},
      {builtin_zip(std::vector<Value>{list({1}), Value(2)}), "Type(\"object is not iterable\")"},
      {builtin_enumerate(str("ab")), "[(0, 'a'), (1, 'b')]"},
      {builtin_set(list({1, 1.0, true})), "{1}"},
      {builtin_set(list({3, 1, 3})), "{3, 1}"},
      {builtin_dict(list({new_tuple({str("a"), 1}), new_tuple({str("a"), 2})})), "{'a': 2}"},
      {builtin_dict(list({str("ab")})), "{'a': 'b'}"},
      {builtin_dict(list({new_tuple({1, 2, 3})})),
       "Value(\"dictionary update sequence element has the wrong length\")"},
      {builtin_dict(new_dict({{1, 2}}), {{str("x"), 3}, {1, 4}}), "{1: 4, 'x': 3}"},
      {builtin_dict(Value::end(), {{str("x"), 3}}), "{'x': 3}"},
  });
}

TEST(Sorted, OrderAndErrors) {
  // Without a key, reversing also turns equal items around: 1 and 1.0 come back as 1.0, 1. A NaN
  // is refused, because it has no place in an order.
  check_rows({
      {builtin_sorted(list({3, 1, 2}), true), "[3, 2, 1]"},
      {builtin_sorted(list({1, 1.0})), "[1, 1.0]"},
      {builtin_sorted(list({1, 1.0}), true), "[1.0, 1]"},
      {builtin_sorted(str("cab")), "['a', 'b', 'c']"},
      {builtin_sorted(list({1.0, kNaN, 2.0})), "Unsupported(\"nan\")"},
      {builtin_sorted(list({1, str("a")})), "Type(\"'<' not supported\")"},
  });
  std::vector<Value> many;
  // 37 and 50 share no factor, so i * 37 % 50 takes each value from 0 to 49 once. After sorting,
  // the item at index i must therefore be i.
  for (int i = 0; i < 50; ++i) many.push_back(Value((i * 37) % 50));
  PyResult sorted = builtin_sorted(list(many));
  ASSERT_TRUE(sorted.ok());
  const std::vector<Value>& items = sorted.value().list().items;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(items[i].as_int(), i);
  many.push_back(Value(kNaN));
  EXPECT_EQ(repr_of(builtin_sorted(list(many))), "Unsupported(\"nan\")");
}

TEST(Sorted, WithKeyIsStableBothWays) {
  const Value first = new_function([](std::span<const Value> args) -> PyResult {
    return args[0].tuple()[0];
  });
  // The first and third pairs share the key 1, so their order in the output shows whether equal
  // keys keep their input order, also when reversed.
  const Value pairs = list({new_tuple({1, str("a")}), new_tuple({0, str("b")}), new_tuple({1, str("c")})});
  EXPECT_EQ(repr_of(builtin_sorted_key(pairs, first)), "[(0, 'b'), (1, 'a'), (1, 'c')]");
  EXPECT_EQ(repr_of(builtin_sorted_key(pairs, first, true)), "[(1, 'a'), (1, 'c'), (0, 'b')]");
  // With no items the key is not called, so even a value that is not callable passes; a single
  // item is enough to bring out the error.
  EXPECT_EQ(repr_of(builtin_sorted_key(list({}), Value(5))), "[]");
  EXPECT_EQ(repr_of(builtin_sorted_key(list({1}), Value(5))), "Type(\"object is not callable\")");
}

TEST(MinMax, FirstOfEquals) {
  const std::vector<Value> two{Value(2), Value(2.0)};
  // A single argument is taken as the sequence to search, while several are compared with each
  // other. On a tie, as with 2 and 2.0, the first one wins for both extremes.
  check_rows({
      {builtin_min_max(std::vector<Value>{list({})}, Extreme::Min), "Value(\"min() arg is an empty sequence\")"},
      {builtin_min_max(std::vector<Value>{list({})}, Extreme::Max), "Value(\"min() arg is an empty sequence\")"},
      {builtin_min_max(two, Extreme::Max), "2"},
      {builtin_min_max(two, Extreme::Min), "2"},
      {builtin_min_max(std::vector<Value>{list({3, 1, 2})}, Extreme::Min), "1"},
      {builtin_min_max(std::vector<Value>{str("bca")}, Extreme::Max), "'c'"},
      {builtin_min_max(std::vector<Value>{Value(1), str("a")}, Extreme::Max), "Type(\"'<' not supported\")"},
  });
  const Value neg = new_function([](std::span<const Value> args) -> PyResult { return Value(-args[0].as_int()); });
  // The keys are -3, -1, -2 and -1, so the largest key belongs to 1. The item itself is returned,
  // not its key.
  EXPECT_EQ(repr_of(builtin_max_key(list({3, 1, 2, 1}), neg)), "1");
  EXPECT_EQ(repr_of(builtin_max_key(list({}), neg)), "Value(\"min() arg is an empty sequence\")");
  EXPECT_EQ(repr_of(builtin_max_key(list({1}), Value())), "Type(\"object is not callable\")");
}

TEST(NormalInvCdf, QuantilesAndRange) {
  EXPECT_NEAR(normal_inv_cdf(Value(0.975)).value().as_float(), 1.959963984540054, 1e-15);
  EXPECT_EQ(normal_inv_cdf(Value(0.5)).value().as_float(), 0.0);
  // Every region of the approximation reads back through the distribution function.
  for (double p : {1e-300, 1e-20, 1e-10, 0.001, 0.02, 0.07, 0.3, 0.6, 0.93, 0.999, 1 - 1e-12}) {
    const double x = normal_inv_cdf(Value(p)).value().as_float();
    // Each half uses the tail on its own side. For p = 1e-300 the lower tail keeps its relative
    // precision, where subtracting from 1 would leave nothing of it.
    const double back = p < 0.5 ? 0.5 * std::erfc(-x / std::sqrt(2.0)) : 1 - 0.5 * std::erfc(x / std::sqrt(2.0));
    // The ratio checks the relative error, since an absolute bound would say nothing about p =
    // 1e-300. Only 1 - 1e-12 gets the wider tolerance, as 0.999 is not greater than itself.
    EXPECT_NEAR(back / p, 1.0, p > 0.999 ? 1e-12 : 1e-13) << p;
  }
  // Mean and sigma shift and scale the standard quantile: 10 + 2 * 1.2815515655446 =
  // 12.5631031310892.
  EXPECT_NEAR(normal_inv_cdf(Value(0.9), 10.0, 2.0).value().as_float(), 12.563103131089201, 1e-13);
  EXPECT_TRUE(std::isnan(normal_inv_cdf(Value(kNaN)).value().as_float()));
  // Both ends of the range are excluded, and whole numbers reach the range check like floats. A
  // NaN, tested above, passes through instead of failing it.
  check_rows({
      {normal_inv_cdf(Value(0)), "Value(\"p must be in the range 0.0 < p < 1.0\")"},
      {normal_inv_cdf(Value(1)), "Value(\"p must be in the range 0.0 < p < 1.0\")"},
      {normal_inv_cdf(Value(0.5), 0.0, -1.0), "Value(\"sigma must be non-negative\")"},
      {normal_inv_cdf(str("x")), "Type(\"a number is required\")"},
  });
}

}  // namespace py::builtins_cases
