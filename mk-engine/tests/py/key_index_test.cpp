// Dict and set lookups past a handful of entries go through a hash index: the answers and
// every iteration order stay those of a scan in insertion order.
#include "py/key_index.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <vector>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/methods.h"
#include "py/operators.h"
#include "py/text.h"

namespace py::key_index_cases {

PyResult call(const Value& receiver, std::string_view name, std::vector<Value> args = {}) {
  return call_method(receiver, name, args);
}

Value I(int64_t n) { return Value(n); }

// A dict of n integer keys 0..n-1, each mapped to its square, built by assignment.
Value squares(int n) {
  Value d = new_dict({});
  for (int i = 0; i < n; ++i) EXPECT_TRUE(op_setitem(d, I(i), I(int64_t(i) * i)).ok());
  return d;
}

TEST(KeyIndex, EqualNumbersOfEveryKindFindTheSameKey) {
  const Value d = squares(50);
  mpz_class big = 1;
  big <<= 70;
  for (const Value& key : {I(7), Value(7.0), new_fraction(mpq_class(14, 2)), Value(-0.0), Value(true)}) {
    SCOPED_TRACE(value_repr(key));
    auto found = op_contains(d, key);
    ASSERT_TRUE(found.ok());
    EXPECT_TRUE(*found);
  }
  EXPECT_EQ(value_repr(op_getitem(d, Value(7.0)).value()), "49");
  EXPECT_FALSE(*op_contains(d, Value(7.5)));
  EXPECT_FALSE(*op_contains(d, new_str("7")));
  EXPECT_FALSE(*op_contains(d, bigint_to_value(big)));
  // A key equal to a stored one replaces its value in place; the order stays.
  ASSERT_TRUE(op_setitem(d, Value(3.0), new_str("three")).ok());
  EXPECT_EQ(value_repr(op_getitem(d, I(3)).value()), "'three'");
  EXPECT_EQ(value_repr(call(d, "keys").value()).substr(0, 20), "[0, 1, 2, 3, 4, 5, 6");
  EXPECT_EQ(value_repr(builtin_len(d).value()), "50");
}

TEST(KeyIndex, RemovalsAndReinsertionsKeepInsertionOrder) {
  const Value d = squares(20);
  ASSERT_TRUE(call(d, "pop", {I(5)}).ok());
  ASSERT_TRUE(call(d, "pop", {I(0)}).ok());
  ASSERT_TRUE(op_setitem(d, I(5), I(-5)).ok());
  ASSERT_TRUE(op_setitem(d, new_str("x"), I(1)).ok());
  EXPECT_FALSE(*op_contains(d, I(0)));
  EXPECT_EQ(value_repr(op_getitem(d, I(5)).value()), "-5");
  EXPECT_EQ(value_repr(call(d, "get", {I(19)}).value()), "361");
  EXPECT_EQ(value_repr(call(d, "keys").value()),
            "[1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 5, 'x']");
  EXPECT_EQ(call(d, "pop", {I(0)}).error().kind, ErrorKind::Key);
}

TEST(KeyIndex, TuplesAndTextsAsKeysAndAKeyWithoutAHash) {
  Value d = new_dict({});
  for (int i = 0; i < 30; ++i)
    ASSERT_TRUE(op_setitem(d, new_tuple({I(i), new_str("k")}), I(i)).ok());
  EXPECT_EQ(value_repr(op_getitem(d, new_tuple({Value(12.0), new_str("k")})).value()), "12");
  EXPECT_FALSE(*op_contains(d, new_tuple({I(12), new_str("j")})));
  // A list key has no hash here: the dict falls back to scanning and still finds it all.
  ASSERT_TRUE(op_setitem(d, new_list({I(1)}), I(-1)).ok());
  EXPECT_EQ(value_repr(op_getitem(d, new_list({I(1)})).value()), "-1");
  EXPECT_EQ(value_repr(op_getitem(d, new_tuple({I(29), new_str("k")})).value()), "29");
}

TEST(KeyIndex, SetsBuiltAndGrownKeepTheFirstOfEqualElements) {
  std::vector<Value> items;
  for (int i = 0; i < 40; ++i) items.push_back(i % 2 ? Value(double(i % 10)) : I(i % 10));
  const Value s = builtin_set(new_list(items)).value();
  EXPECT_EQ(value_repr(s), "{0, 1.0, 2, 3.0, 4, 5.0, 6, 7.0, 8, 9.0}");
  ASSERT_TRUE(call(s, "add", {I(3)}).ok());
  ASSERT_TRUE(call(s, "add", {I(10)}).ok());
  ASSERT_TRUE(call(s, "remove", {Value(4.0)}).ok());
  ASSERT_TRUE(call(s, "discard", {I(42)}).ok());
  EXPECT_EQ(value_repr(s), "{0, 1.0, 2, 3.0, 5.0, 6, 7.0, 8, 9.0, 10}");
  EXPECT_TRUE(*op_contains(s, Value(10.0)));
  EXPECT_FALSE(*op_contains(s, I(4)));
  EXPECT_EQ(call(s, "remove", {I(4)}).error().kind, ErrorKind::Key);
}

TEST(KeyIndex, HashAgreesWithEquality) {
  mpz_class big = 1;
  big <<= 63;
  big -= 1;  // 2^63 - 1: an Int, and the same value as a whole fraction
  const Value as_int = I(INT64_MAX);
  const Value as_fraction = new_fraction(mpq_class(big));
  ASSERT_TRUE(value_eq(as_int, as_fraction));
  EXPECT_EQ(key_hash(as_int), key_hash(as_fraction));
  EXPECT_EQ(key_hash(Value(0.0)), key_hash(Value(-0.0)));
  EXPECT_EQ(key_hash(Value(true)), key_hash(Value(1.0)));
  EXPECT_EQ(key_hash(new_tuple({I(1), Value(2.0)})), key_hash(new_tuple({Value(1.0), I(2)})));
  EXPECT_FALSE(key_hash(new_list({I(1)})).has_value());
}

}  // namespace py::key_index_cases
