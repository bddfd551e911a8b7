/*
 * Pins the arithmetic operators over the interpreter's number kinds, texts and containers. Most
 * tests are tables of label, result and expected text, where the text names the result's kind as
 * well as its value, so an Int that comes back as a BigInt fails. The remaining tests look at what
 * such a table cannot show: size ceilings, which object an in-place add returns, and the work
 * counter. That counter is shared by all operators, so its test measures from the current count
 * and lifts the limit again.
 */
#include "py/operators.h"
#include "py/power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arith_test_support.h"
#include "pysym/symbolic_values.h"

namespace py::operators_cases {

using testing::big;
using testing::frac;
using testing::mpf;
using testing::check_outcomes;
using testing::outcome;

// These are the edges of the Int kind: one step past either must give a BigInt.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
using testing::kInf;
using testing::kNaN;

// The kind follows the size of the result, not of the operands. 2**63 is a BigInt, but subtracting
// 1 gives 9223372036854775807, which fits 64 bits and comes back as an Int. The range is lopsided:
// -(2**63) is an Int while 2**63 is not.
TEST(Operators, IntegersOverflowIntoBigIntsAndBack) {
  const Value two63 = big("9223372036854775808");
  check_outcomes({
      {"max + 1", op_add(kMax, 1), "BigInt 9223372036854775808"},
      {"that - 1", op_sub(two63, 1), "Int 9223372036854775807"},
      {"min - 1", op_sub(kMin, 1), "BigInt -9223372036854775809"},
      {"max * 2", op_mul(kMax, 2), "BigInt 18446744073709551614"},
      {"min * -1", op_mul(kMin, -1), "BigInt 9223372036854775808"},
      {"-(2**63) + 0", op_add(op_neg(two63).value(), 0), "Int -9223372036854775808"},
      {"2**63 * 2**63", op_mul(two63, two63), "BigInt 85070591730234615865843651857942052864"},
      {"2**63 * 0", op_mul(two63, 0), "Int 0"},
      {"2**63 * True", op_mul(two63, true), "BigInt 9223372036854775808"},
      {"True + True", op_add(true, true), "Int 2"},
      {"True * False", op_mul(true, false), "Int 0"},
      {"7 - 10", op_sub(7, 10), "Int -3"},
  });
}

// The operand higher in the tower sets the result's kind: Bool and integers give way to Fraction,
// Fraction to Float, and Float to Complex. A whole Fraction does not drop back to Int, so 1/2 +
// 1/2 is Fraction(1, 1). An integer too large for a double, such as 10^309, is an Overflow error
// and not infinity. An Mpf combined with an Int gives a Float.
TEST(Operators, MixedKindsTakeTheTowerInOrder) {
  check_outcomes({
      {"1 + 0.5", op_add(1, 0.5), "Float 1.5"},
      {"Fraction 1/2 + 0.25", op_add(frac(1, 2), 0.25), "Float 0.75"},
      {"Fraction 1/2 + 1", op_add(frac(1, 2), 1), "Fraction Fraction(3, 2)"},
      {"Fraction 1/2 + 1/2 stays a Fraction", op_add(frac(1, 2), frac(1, 2)), "Fraction Fraction(1, 1)"},
      {"True - Fraction 1/3", op_sub(true, frac(1, 3)), "Fraction Fraction(2, 3)"},
      {"2**64 * Fraction 1/2", op_mul(big("18446744073709551616"), frac(1, 2)),
       "Fraction Fraction(9223372036854775808, 1)"},
      {"2**64 + 0.5", op_add(big("18446744073709551616"), 0.5), "Float 1.8446744073709552e+19"},
      {"2**1024 + 0.5", op_add(big("1" + std::string(309, '0')), 0.5), "Overflow"},
      {"complex(1, 2) * complex(3, 4)", op_mul(Value::complex(1, 2), Value::complex(3, 4)),
       "Complex (-5+10j)"},
      {"Fraction 1/2 + complex(0, 1)", op_add(frac(1, 2), Value::complex(0, 1)), "Complex (0.5+1j)"},
      {"2**64 - complex(0, 1)", op_sub(big("18446744073709551616"), Value::complex(0, 1)),
       "Complex (1.8446744073709552e+19-1j)"},
      {"Mpf 1.5 + complex(1, 1)", op_add(mpf(1.5), Value::complex(1, 1)), "Complex (2.5+1j)"},
      {"Mpf 1.5 + 1", op_add(mpf(1.5), 1), "Float 2.5"},
      {"0.1 + 0.2", op_add(0.1, 0.2), "Float 0.30000000000000004"},
  });
}

// Subtracting lists gives a Set, so repeats collapse: [1, 2, 2, 3] - [3] is {1, 2}. Repetition
// accepts an Int on either side, but neither a Bool nor a BigInt, and it refuses tuples. A
// negative count gives an empty result. Counts of 10**12 end in Overflow instead of a huge
// allocation.
TEST(Operators, TextsListsAndSets) {
  const Value list = new_list({1, 2});
  check_outcomes({
      {"'ab' + 'cd'", op_add(new_str("ab"), new_str("cd")), "Str 'abcd'"},
      {"[1, 2] + [3]", op_add(list, new_list({3})), "List [1, 2, 3]"},
      {"(1,) + (2,)", op_add(new_tuple({1}), new_tuple({2})), "Tuple (1, 2)"},
      {"[1] + (2,)", op_add(new_list({1}), new_tuple({2})), "Type(\"unsupported operand for +\")"},
      {"'a' + 1", op_add(new_str("a"), 1), "Type(\"unsupported operand for +\")"},
      {"None + 1", op_add(Value(), 1), "Type(\"unsupported operand for +\")"},
      {"[1, 2, 2, 3] - [3]", op_sub(new_list({1, 2, 2, 3}), new_list({3})), "Set {1, 2}"},
      {"{1, 2} - [2.0]", op_sub(new_set({1, 2}), new_list({2.0})), "Set {1}"},
      {"[1] - [1]", op_sub(new_list({1}), new_list({1})), "Set set()"},
      {"'ab' - 'a'", op_sub(new_str("ab"), new_str("a")), "Type(\"unsupported operand for -\")"},
      {"2 * 'ab'", op_mul(2, new_str("ab")), "Str 'abab'"},
      {"'ab' * 3", op_mul(new_str("ab"), 3), "Str 'ababab'"},
      {"'ab' * -2", op_mul(new_str("ab"), -2), "Str ''"},
      {"True * 'ab'", op_mul(true, new_str("ab")), "Type(\"unsupported operand for *\")"},
      {"2**64 * 'ab'", op_mul(big("18446744073709551616"), new_str("ab")),
       "Type(\"unsupported operand for *\")"},
      {"-1 * [1]", op_mul(-1, new_list({1})), "List []"},
      {"[1, 2] * 2", op_mul(list, 2), "List [1, 2, 1, 2]"},
      {"(1, 2) * 2", op_mul(new_tuple({1, 2}), 2), "Type(\"unsupported operand for *\")"},
      {"'ab' * 10**12", op_mul(new_str("ab"), int64_t{1000000000000}), "Overflow"},
      {"[1] * 10**12", op_mul(new_list({1}), int64_t{1000000000000}), "Overflow"},
  });
  EXPECT_EQ(outcome(Value(list)), "List [1, 2]");  // the operands are unchanged
}

TEST(Operators, ExactProductSizeCeiling) {
  mpz_class p = 1;
  p <<= 2097152;  // 2**2097152 has 2097153 bits
  const Value a = bigint_to_value(p);
  // 2**2097152 * 2**2097151 has 4194304 bits: allowed; one more doubling is refused.
  const PyResult ok = op_mul(a, bigint_to_value(mpz_class(p >> 1)));
  ASSERT_TRUE(ok.ok());
  // In base 2, mpz_sizeinbase is exact, so this is the true bit count and shows the ceiling itself
  // is allowed.
  EXPECT_EQ(mpz_sizeinbase(ok->bigint().get_mpz_t(), 2), 4194304u);
  // a * a is 2**4194304, which needs 4194305 bits, one over the ceiling.
  EXPECT_EQ(outcome(op_mul(a, a)), "Unsupported(\"an integer beyond 64 bits\")");
  EXPECT_EQ(outcome(op_mul(ok.value(), 2)), "Unsupported(\"an integer beyond 64 bits\")");
  // This sum equals the product refused just above, so the limit belongs to multiplication and not
  // to the value.
  EXPECT_TRUE(op_add(ok.value(), ok.value()).ok());  // sums have no ceiling

  // A fraction meets the same ceiling and says so, in a product and in a quotient.
  const Value f = new_fraction(mpq_class(p, 3));
  // The numerator alone is enough to break the limit: f * f has 2**4194304 on top. Dividing by 3/p
  // multiplies by p/3 and so reaches the same fraction, and the cube's numerator is larger still,
  // at 6291457 bits.
  const char* fraction_too_large = "Unsupported(\"an exact fraction beyond 4194304 bits\")";
  EXPECT_EQ(outcome(op_mul(f, f)), fraction_too_large);
  EXPECT_EQ(outcome(op_truediv(f, new_fraction(mpq_class(3, p)))), fraction_too_large);
  EXPECT_EQ(outcome(op_pow(f, 3)), fraction_too_large);
}

// Two Ints are converted to doubles before dividing, so 2**53 + 1 already loses its last bit. With
// BigInts the exact quotient is rounded once, and one too large for a double is Overflow, while
// one too small becomes 0.0. Negative zero counts as a zero divisor. Operand kinds are checked
// before the divisor's value, so 'a' / 0 is a Type error and not ZeroDivision.
TEST(Operators, TrueDivision) {
  check_outcomes({
      {"1 / 3", op_truediv(1, 3), "Float 0.3333333333333333"},
      {"10**30 / 3", op_truediv(big("1000000000000000000000000000000"), 3),
       "Float 3.333333333333333e+29"},
      {"(2**53 + 1) / 1 rounds the dividend first", op_truediv(int64_t{9007199254740993}, 1),
       "Float 9007199254740992.0"},
      {"(2**64 + 1) / 2**64 rounds once", op_truediv(big("18446744073709551617"), big("18446744073709551616")),
       "Float 1.0"},
      {"10**400 / 3", op_truediv(big("1" + std::string(400, '0')), 3), "Overflow"},
      {"1 / 10**400", op_truediv(1, big("1" + std::string(400, '0'))), "Float 0.0"},
      {"Fraction 1/2 / 2", op_truediv(frac(1, 2), 2), "Fraction Fraction(1, 4)"},
      {"3 / Fraction 3/2", op_truediv(3, frac(3, 2)), "Fraction Fraction(2, 1)"},
      {"Fraction 1/2 / 0.25", op_truediv(frac(1, 2), 0.25), "Float 2.0"},
      {"1 / complex(0, 1)", op_truediv(1, Value::complex(0, 1)), "Complex -1j"},
      {"complex(1, 1) / complex(1, -1)", op_truediv(Value::complex(1, 1), Value::complex(1, -1)),
       "Complex 1j"},
      {"complex(1, 1) / complex(nan, 0)", op_truediv(Value::complex(1, 1), Value::complex(kNaN, 0)),
       "Complex (nan+nanj)"},
      {"1 / 0", op_truediv(1, 0), "ZeroDivision"},
      {"1.0 / -0.0", op_truediv(1.0, -0.0), "ZeroDivision"},
      {"2**64 / 0", op_truediv(big("18446744073709551616"), 0), "ZeroDivision"},
      {"Fraction 1/2 / 0", op_truediv(frac(1, 2), 0), "ZeroDivision"},
      {"1 / complex(0, 0)", op_truediv(1, Value::complex(0, 0)), "ZeroDivision"},
      {"Mpf 1 / 0", op_truediv(mpf(1), 0), "ZeroDivision"},
      {"'a' / 0", op_truediv(new_str("a"), 0), "Type(\"unsupported operand for /\")"},
      {"1 / None", op_truediv(1, Value()), "Type(\"unsupported operand for /\")"},
  });
}

// The quotient rounds down and the remainder makes up the difference: 7 // -2 is -4, since -4 * -2
// is 8 and leaves -1. A zero Float remainder takes the divisor's sign too, hence -0.0 for 6.0 %
// -3. The smallest Int over -1 needs its own handling, because the quotient 2**63 does not fit and
// the plain C++ division is undefined. Fractions give an Int quotient but a Fraction remainder: 3
// over -2/3 is -4.5, rounded down to -5, leaving -1/3.
TEST(Operators, FloorDivisionAndModuloTakeTheDivisorsSign) {
  const Value big_a = big("100000000000000000000");
  check_outcomes({
      {"7 // -2", op_floordiv(7, -2), "Int -4"},
      {"7 % -2", op_mod(7, -2), "Int -1"},
      {"-7 // 2", op_floordiv(-7, 2), "Int -4"},
      {"-7 % 2", op_mod(-7, 2), "Int 1"},
      {"-6 % 3", op_mod(-6, 3), "Int 0"},
      {"min // -1", op_floordiv(kMin, -1), "BigInt 9223372036854775808"},
      {"min % -1", op_mod(kMin, -1), "Int 0"},
      {"True // True", op_floordiv(true, true), "Int 1"},
      {"-7.5 // 2", op_floordiv(-7.5, 2), "Float -4.0"},
      {"-7.5 % 2", op_mod(-7.5, 2), "Float 0.5"},
      {"7.5 % -2", op_mod(7.5, -2), "Float -0.5"},
      {"6.0 % -3", op_mod(6.0, -3), "Float -0.0"},
      {"-0.0 // 5", op_floordiv(-0.0, 5), "Float -0.0"},
      {"1 // inf", op_floordiv(1, kInf), "Float 0.0"},
      {"-1 // inf", op_floordiv(-1, kInf), "Float -1.0"},
      {"10**20 // -3", op_floordiv(big_a, -3), "BigInt -33333333333333333334"},
      {"10**20 % -3", op_mod(big_a, -3), "Int -2"},
      {"-10**20 % 7", op_mod(op_neg(big_a).value(), 7), "Int 5"},
      {"Fraction 7/2 // 1", op_floordiv(frac(7, 2), 1), "Int 3"},
      {"Fraction -7/2 // 1", op_floordiv(frac(-7, 2), 1), "Int -4"},
      {"Fraction 7/2 % 1", op_mod(frac(7, 2), 1), "Fraction Fraction(1, 2)"},
      {"3 % Fraction -2/3", op_mod(3, frac(-2, 3)), "Fraction Fraction(-1, 3)"},
      {"Fraction 7/2 // 0.5", op_floordiv(frac(7, 2), 0.5), "Float 7.0"},
      {"Mpf 7 // 2", op_floordiv(mpf(7), 2), "Float 3.0"},
      {"5 % 0", op_mod(5, 0), "ZeroDivision"},
      {"5.0 // 0.0", op_floordiv(5.0, 0.0), "ZeroDivision"},
      {"10**20 // 0", op_floordiv(big_a, 0), "ZeroDivision"},
      {"Fraction 1/2 % 0", op_mod(frac(1, 2), 0), "ZeroDivision"},
      {"'%d' % 1 does no formatting", op_mod(new_str("%d"), 1), "Type(\"unsupported operand for %\")"},
      {"complex // 1", op_floordiv(Value::complex(1, 0), 1), "Type(\"unsupported operand for //\")"},
  });
}

TEST(Operators, FloatDivmodSnapsTheQuotient) {
  // The double nearest 0.1 lies slightly above a tenth, so it fits into 1.0 only nine times and
  // almost a whole divisor is left over. The quotient must come out as exactly 9.0, to agree with
  // that remainder.
  const auto qr = float_divmod(1.0, 0.1);  // fmod gives 0.09999999999999995
  ASSERT_TRUE(qr.ok());
  EXPECT_EQ(qr->first, 9.0);
  EXPECT_EQ(qr->second, 0.09999999999999995);
  // A negative zero divisor must give an error, not an infinite quotient.
  EXPECT_FALSE(float_divmod(1.0, -0.0).ok());
}

// Negating a Bool gives an Int. At the edge of 64 bits the kind changes both ways: the smallest
// Int becomes a BigInt, and 2**63 becomes an Int. Both parts of a complex number flip sign, so an
// imaginary -0.0 turns into 0.
TEST(Operators, Negation) {
  mpz_class two63 = mpz_class(1) << 63;
  check_outcomes({
      {"-True", op_neg(true), "Int -1"},
      {"-False", op_neg(false), "Int 0"},
      {"-min", op_neg(kMin), "BigInt 9223372036854775808"},
      {"-(2**63)", op_neg(bigint_to_value(two63)), "Int -9223372036854775808"},
      {"-(0.0)", op_neg(0.0), "Float -0.0"},
      {"-complex(1, -0.0)", op_neg(Value::complex(1, -0.0)), "Complex (-1+0j)"},
      {"-Fraction 1/2", op_neg(frac(1, 2)), "Fraction Fraction(-1, 2)"},
      {"-Mpf 2.5", op_neg(mpf(2.5)), "Float -2.5"},
      {"-'a'", op_neg(new_str("a")), "Type(\"unsupported operand for unary -\")"},
      {"-[1]", op_neg(new_list({1})), "Type(\"unsupported operand for unary -\")"},
  });
  // A symbolic constant must stay symbolic when negated, not collapse into a Fraction.
  const PyResult s = op_neg(expr_to_value(rational_expr(mpq_class(3, 4))));
  ASSERT_TRUE(s.ok());
  EXPECT_TRUE(s->is_sym());
}

TEST(Operators, InPlaceAddExtendsTheSameList) {
  const Value a = new_list({1, 2});
  const Value alias = a;
  // The list is read and extended at once, so only its original two items may be copied. The
  // shared pointer check below proves that the same list comes back, and alias sees the change.
  const PyResult r = op_iadd(a, a);  // a += a doubles a
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->shared(), a.shared());
  EXPECT_EQ(outcome(alias), "List [1, 2, 1, 2]");
  // In-place add takes a tuple, although plain + refuses a list and a tuple together.
  ASSERT_TRUE(op_iadd(a, new_tuple({3})).ok());
  EXPECT_EQ(outcome(alias), "List [1, 2, 1, 2, 3]");
  // Text is refused here, and the check after it shows that the failed call left the list
  // untouched.
  EXPECT_EQ(outcome(op_iadd(a, new_str("x"))), "Type(\"unsupported operand for +\")");
  EXPECT_EQ(outcome(alias), "List [1, 2, 1, 2, 3]");
  const Value t = new_tuple({1});
  const PyResult t2 = op_iadd(t, new_tuple({2}));  // a new Tuple; the old one is unchanged
  EXPECT_EQ(outcome(t2), "Tuple (1, 2)");
  EXPECT_EQ(outcome(t), "Tuple (1,)");
  // Numbers have nothing to extend, so += gives the same result as plain addition.
  EXPECT_EQ(outcome(op_iadd(1, 2)), "Int 3");
}

TEST(Operators, WorkBudget) {
  // The counter runs on across tests, so the limit is set relative to its current value: room for
  // two counted operations, which the add and the multiply use up.
  const uint64_t start = work_counter();
  set_work_limit(start + 2);
  EXPECT_TRUE(op_add(1, 2).ok());
  EXPECT_TRUE(op_mul(1.5, 2).ok());
  EXPECT_TRUE(op_floordiv(7, 2).ok());  // // and % count nothing
  EXPECT_TRUE(op_mod(7, 2).ok());
  EXPECT_TRUE(op_neg(7).ok());
  const PyResult refused = op_truediv(1, 2);
  EXPECT_EQ(outcome(refused), "Unsupported(\"work limit\")");
  EXPECT_TRUE(take_work_refused());
  EXPECT_EQ(outcome(op_sub(1, 2)), "Unsupported(\"work limit\")");
  // Refused operations count as well: two were allowed, then the division and the subtraction were
  // turned away, which makes four.
  EXPECT_EQ(work_counter(), start + 4);
  // The limit is global, so leaving it in place would make later arithmetic in the same process
  // fail.
  set_work_limit(UINT64_MAX);
  // The refused subtraction is still reported after the limit has been lifted.
  EXPECT_TRUE(take_work_refused());
  // A Fraction-Float pair starts over with two Floats and passes the check twice.
  const uint64_t before = work_counter();
  EXPECT_EQ(outcome(op_add(frac(1, 2), 0.25)), "Float 0.75");
  EXPECT_EQ(work_counter(), before + 2);
  // += of Lists counts nothing.
  const uint64_t before_iadd = work_counter();
  ASSERT_TRUE(op_iadd(new_list({}), new_list({1})).ok());
  EXPECT_EQ(work_counter(), before_iadd);
}

}  // namespace py::operators_cases
