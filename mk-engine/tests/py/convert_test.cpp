/*
 * Pins how runtime values turn into C++ numbers and back, and how they are iterated. Conversions
 * to a 64-bit integer or a double report an error when they fail, while those to complex, big
 * integer and fraction give an empty optional. Many cases sit right at a limit: 64 bits, the 53
 * bits of a double, or the subnormal range. The iteration tests show which containers are read
 * live and which through a snapshot.
 */
#include "py/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pysym/symbolic_values.h"

namespace py::convert_cases {

// The declared return type matters: GMP's shift yields a lazy expression that refers to its
// operand, and returning mpz_class evaluates it while that temporary still exists.
mpz_class pow2(unsigned long e) { return mpz_class(1) << e; }

TEST(Conversions, ToI64) {
  EXPECT_EQ(*value_to_i64(Value(true)), 1);
  EXPECT_EQ(*value_to_i64(Value(-42)), -42);
  // A Float is refused even when it holds a whole number; there is no silent truncation.
  EXPECT_EQ(value_to_i64(Value(3.0)).error(), type_error("an integer is required"));
  EXPECT_EQ(value_to_i64(bigint_to_value(pow2(64))).error(),
            unsupported_error("an integer beyond 64 bits"));
  EXPECT_EQ(value_to_i64(new_str("3")).error(), type_error("an integer is required"));
}

TEST(Conversions, ToFloat) {
  struct Row {
    const char* what;
    Value v;
    double expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Near 2**70 neighbouring doubles are 2**18 apart, so adding 2**17 is an exact tie and goes to
  // the even 2**70, while one more unit goes up to 2**70 + 2**18. A Fraction too large for a
  // double becomes infinity with its sign.
  const Row rows[] = {
      {"True", Value(true), 1.0},
      {"2**53 + 1 rounds to even", Value(int64_t(9007199254740993)), 9007199254740992.0},
      {"Fraction 2**1100 / 1", new_fraction(mpq_class(pow2(1100))), inf},
      {"Fraction -(2**1100) / 1", new_fraction(mpq_class(-pow2(1100))), -inf},
      {"Fraction 1/3", new_fraction(mpq_class(1, 3)), 1.0 / 3.0},
      {"Fraction 1 / 10", new_fraction(mpq_class(1, 10)), 0.1},
      {"BigInt 2**64 + 1", bigint_to_value(pow2(64) + 1), 18446744073709551616.0},
      {"BigInt 2**70 + 2**17 (tie, to even)", bigint_to_value(pow2(70) + pow2(17)), std::ldexp(1.0, 70)},
      {"BigInt 2**70 + 2**17 + 1 (above the tie)", bigint_to_value(pow2(70) + pow2(17) + 1),
       std::ldexp(1.0, 70) + std::ldexp(1.0, 18)},
      {"Float", Value(-2.5), -2.5},
  };
  for (const auto& r : rows) {
    auto d = value_to_float(r.v);
    ASSERT_TRUE(d.ok()) << r.what;
    EXPECT_EQ(*d, r.expected) << r.what;
  }
  // Unlike the Fraction rows above, a BigInt beyond the range is an error and not infinity.
  EXPECT_EQ(value_to_float(bigint_to_value(pow2(1024))).error(), overflow_error());
  EXPECT_EQ(value_to_float(Value::complex(1, 2)).error(), type_error("a number is required"));
  EXPECT_EQ(value_to_float(Value()).error(), type_error("a number is required"));
  EXPECT_EQ(value_to_float(new_str("1")).error(), type_error("a number is required"));
}

TEST(Conversions, RationalToDoubleRoundsOnceInTheSubnormalRange) {
  // This unit is 2**-1074, so a denominator of 2**1075 places a numerator of 1 at half a unit.
  // Rounding to 53 bits first and to the subnormal grid afterwards could turn a value just off a
  // tie into a tie.
  const double tiny = std::numeric_limits<double>::denorm_min();
  // 3/2 of the smallest subnormal is a tie: to even gives 2 units.
  EXPECT_EQ(rational_to_double(mpz_class(3), pow2(1075)), 2 * tiny);
  EXPECT_EQ(rational_to_double(mpz_class(1), pow2(1075)), 0.0);           // tie to even zero
  EXPECT_EQ(rational_to_double(mpz_class(1), pow2(1075) - 1), tiny);      // just above the tie
  // The value underflows to zero but keeps its sign. Comparing with 0.0 would not show that, since
  // -0.0 == 0.0.
  EXPECT_TRUE(std::signbit(rational_to_double(mpz_class(-1), pow2(2000))));
  EXPECT_EQ(rational_to_double(mpz_class(-7), mpz_class(2)), -3.5);
  EXPECT_EQ(rational_to_double(mpz_class("123456789012345678901234567890"), mpz_class(1)),
            123456789012345678901234567890.0);
}

TEST(Conversions, ComplexView) {
  EXPECT_EQ(*value_to_complex(Value(2)), std::complex<double>(2, 0));
  EXPECT_EQ(*value_to_complex(Value::complex(1, -1)), std::complex<double>(1, -1));
  EXPECT_FALSE(value_to_complex(bigint_to_value(pow2(1100))).has_value());
  EXPECT_FALSE(value_to_complex(new_str("1")).has_value());
}

TEST(Conversions, ExactNumbers) {
  EXPECT_EQ(*value_to_bigint(Value(true)), 1);
  EXPECT_FALSE(value_to_bigint(Value(1.0)).has_value());
  EXPECT_EQ(*value_to_fraction(Value(-3)), mpq_class(-3));
  // The mpq_class constructor does not reduce 2/4, and GMP's comparison expects reduced fractions,
  // so this holds only if the reduction happens on the way through the Value.
  EXPECT_EQ(*value_to_fraction(new_fraction(mpq_class(2, 4))), mpq_class(1, 2));
  EXPECT_FALSE(value_to_fraction(Value(0.5)).has_value());

  auto tenth = float_to_rational(0.1);
  ASSERT_TRUE(tenth.ok());
  // The exact value of the double nearest to 0.1, with denominator 2**55, not the fraction 1/10.
  EXPECT_EQ(tenth->get_str(), "3602879701896397/36028797018963968");
  EXPECT_EQ(float_to_rational(-0.0)->get_str(), "0");
  // Negative zero has no rational counterpart, so it becomes plain 0 over 1.
  EXPECT_EQ(float_to_rational(-0.0)->get_den(), 1);
  EXPECT_EQ(float_to_rational(-1.5e300)->get_den(), 1);
  EXPECT_EQ(float_to_rational(std::nan("")).error(), value_error("cannot convert NaN to integer ratio"));
  EXPECT_EQ(float_to_rational(-HUGE_VAL).error(), overflow_error());

  // The 64-bit range is not symmetric: 2**63 is the first value that needs a BigInt, while -2**63
  // still fits an Int.
  EXPECT_TRUE(bigint_to_value(pow2(63)).is_bigint());
  EXPECT_TRUE(bigint_to_value(mpz_class(-pow2(63))).is_int());
  EXPECT_EQ(*bigint_to_i64(mpz_class(-pow2(63))), std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(bigint_to_i64(pow2(63)).has_value());
}

TEST(Conversions, RationalExpressions) {
  auto q = value_to_rational(Value(0.5));
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(q->rational(), mpq_class(1, 2));
  EXPECT_FALSE(value_to_rational(Value(std::nan(""))).has_value());
  EXPECT_FALSE(value_to_rational(new_str("x")).has_value());
  Value s = expr_to_value(rational_expr(mpq_class(3, 4)));
  EXPECT_EQ(*value_to_float(s), 0.75);
}

std::vector<std::string> texts(const std::vector<Value>& vs) {
  std::vector<std::string> out;
  // Handles Str and Int items, the two kinds of key used below; anything that is not a Str is read
  // as an Int.
  for (auto& v : vs) out.push_back(v.is_str() ? std::string(v.str()) : std::to_string(v.as_int()));
  return out;
}

TEST(Iteration, DictKeysInInsertionOrder) {
  Value d = new_dict({{"b", 1}, {"a", 2}, {3, 4}});
  auto keys = value_to_vec(d);
  ASSERT_TRUE(keys.ok());
  EXPECT_EQ(texts(*keys), (std::vector<std::string>{"b", "a", "3"}));
}

TEST(Iteration, TextYieldsWholeCharacters) {
  auto it = iter_value(new_str("a\xC3\xA9z"));
  ASSERT_TRUE(it.ok());
  std::vector<std::string> seen;
  // The End value marks the end of the iteration, so it must be tested before ch.str() is used.
  // The check after the loop shows that a finished iterator keeps returning End.
  for (Value ch = iter_next(*it); !ch.is_end(); ch = iter_next(*it)) seen.emplace_back(ch.str());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "\xC3\xA9", "z"}));
  EXPECT_TRUE(iter_next(*it).is_end());
}

TEST(Iteration, AppendingDuringALoopIsVisited) {
  Value l = new_list({1, 2});
  auto it = iter_value(l);
  ASSERT_TRUE(it.ok());
  std::vector<int64_t> seen;
  for (const Value& x : *it) {
    seen.push_back(x.as_int());
    // Appends just once, at the item 1; appending on each pass would keep a loop over the live
    // list from ending.
    if (x.as_int() == 1) {
      // The borrow is confined to this block, so it is released before the loop reads the list
      // again.
      WriteBorrow w(l.list());
      w->push_back(Value(3));
    }
  }
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3}));
}

TEST(Iteration, SnapshotIgnoresLaterChanges) {
  Value s = new_set({1, 2});
  auto it = iter_value(s);
  ASSERT_TRUE(it.ok());
  { WriteBorrow(s.set())->push_back(Value(3)); }
  int n = 0;
  // Counts the items visited, as each is positive. The total stays at 2 although the set has three
  // by now: a set is read through a snapshot, unlike the list in the test above.
  for (const Value& x : *it) n += int(x.as_int() > 0);
  EXPECT_EQ(n, 2);
}

TEST(Iteration, NotIterable) {
  EXPECT_EQ(iter_value(Value(5)).error(), type_error("object is not iterable"));
  EXPECT_EQ(value_to_vec(Value(1.5)).error(), type_error("object is not iterable"));
}

TEST(Iteration, DictPopName) {
  std::vector<DictItem> pairs{{"x", 1}, {"name", "n1"}, {"name", "n2"}};
  // Takes out the first pair with the key "name" and returns its value. The second such pair stays
  // and moves up to index 1.
  auto v = dict_pop_name(pairs);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->str(), "n1");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].second.str(), "n2");
  // A key that is not a text is simply passed over, and the vector is left unchanged.
  std::vector<DictItem> none{{1, 2}};
  EXPECT_FALSE(dict_pop_name(none).has_value());
  EXPECT_EQ(none.size(), 1u);
}

}  // namespace py::convert_cases
