/*
 * Pins how values cross between the interpreter and the engine, in both directions. Outgoing
 * values go through value_to_json and are compared as serialized text; incoming CoercedValue
 * inputs go through value_from_input and are compared by repr, which also tells 2.0 from 2. No
 * test shares state with another.
 */
#include "bridge/engine_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "arith_test_support.h"
#include "json/writer.h"
#include "py/text.h"
#include "pysym/symbolic_values.h"

namespace py::engine_data_cases {

using testing::kInf;
using testing::kNaN;

std::string json_text(const Value& v) { return mk::json::to_text(value_to_json(v)); }

// GMP raises the power exactly, so the long expected digits owe nothing to floating-point
// rounding.
Value pow_of(unsigned base, unsigned e) {
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), base, e);
  return bigint_to_value(n);
}

// JSON has no infinity or NaN, so these become null, and in a complex number only the affected
// part does. Large integers keep their digits up to a limit: 2^100 is written out, while 10^4300,
// with 4301 digits, gives null.
TEST(ValueToJson, Numbers) {
  EXPECT_EQ(json_text(Value(-0.0)), "0.0");
  EXPECT_EQ(json_text(Value(kInf)), "null");
  EXPECT_EQ(json_text(Value(-kInf)), "null");
  EXPECT_EQ(json_text(Value(kNaN)), "null");
  EXPECT_EQ(json_text(Value(2.5)), "2.5");
  EXPECT_EQ(json_text(Value(int64_t(-7))), "-7");
  EXPECT_EQ(json_text(Value(true)), "true");
  EXPECT_EQ(json_text(pow_of(2, 100)), "1267650600228229401496703205376");
  EXPECT_EQ(json_text(pow_of(10, 4300)), "null");
  EXPECT_EQ(json_text(Value::complex(1, kNaN)), "{\"re\":1.0,\"im\":null}");
  EXPECT_EQ(json_text(new_fraction(mpq_class(1, 3))), "0.3333333333333333");
}

TEST(ValueToJson, ContainersAndOtherKinds) {
  // Keys become text, so 1 and "1" collide and the later entry's value wins.
  EXPECT_EQ(json_text(new_dict({{Value(1), new_str("a")}, {new_str("1"), new_str("b")}})), "{\"1\":\"b\"}");
  EXPECT_EQ(json_text(new_set({3, 1})), "[3,1]");
  EXPECT_EQ(json_text(new_list({kNaN, new_tuple({1, new_str("x")})})), "[null,[1,\"x\"]]");
  EXPECT_EQ(json_text(new_dict({{new_tuple({1, 2}), Value()}})), "{\"(1, 2)\":null}");
  EXPECT_EQ(json_text(new_function([](std::span<const Value>) -> PyResult { return Value(); })), "null");
  EXPECT_EQ(json_text(expr_to_value(rational_expr(mpq_class(1, 4)))), "0.25");
  EXPECT_EQ(json_text(expr_to_value(sym::Expr::symbol("x"))), "\"x\"");
}

TEST(ValueFromInput, EveryKind) {
  using mk::CoercedValue;
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::number(2.0))), "2.0");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::integer(3))), "3");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::text("a b"))), "'a b'");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::boolean(true))), "True");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::vector({}))), "[]");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::vector({1.0, 2.5}))), "[1.0, 2.5]");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::matrix({{1, 2}, {3, 4}}))), "[[1.0, 2.0], [3.0, 4.0]]");
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::edges({{"A", "B", 4.0}, {"B", "C", 2.0}}))),
            "[('A', 'B', 4.0), ('B', 'C', 2.0)]");
  // A missing weight shortens the tuple to a pair; no None is filled in.
  EXPECT_EQ(value_repr(value_from_input(CoercedValue::edges({{"A", "B", std::nullopt}}))), "[('A', 'B')]");
}

}  // namespace py::engine_data_cases
