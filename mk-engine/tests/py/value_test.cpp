/*
 * Covers the dynamic Value type and the machinery around it: truth, reference counting, shared
 * lists, borrowing, error text, error propagation and the work limit. Values that hold a payload
 * share it through a counted pointer, so copies see the same list, and ReadBorrow and WriteBorrow
 * guard access to its items. Failures of the interpreted program travel as PyError inside a
 * result, while misuse of borrows throws a C++ exception.
 */
#include "py/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pympf/mpf.h"
#include "support/special_doubles.h"

namespace py::value_cases {

using mk::test_support::kNaN;

TEST(ValueTruth, EveryKindAsTheTableSays) {
  struct Row {
    const char* what;
    Value v;
    bool truth;
  };
  // Zero of either sign is false and NaN is true, because truth asks whether a number differs from
  // zero. A complex value is true if either part is, so complex(0, NaN) is true. Containers go by
  // being empty, not by their contents: a list holding only None is true.
  const Row rows[] = {
      {"0.0", Value(0.0), false},
      {"-0.0", Value(-0.0), false},
      {"NaN", Value(kNaN), true},
      {"complex(0, NaN)", Value::complex(0.0, kNaN), true},
      {"complex(0, 0)", Value::complex(0.0, -0.0), false},
      {"Fraction 0/1", new_fraction(mpq_class(0)), false},
      {"Fraction 1/3", new_fraction(mpq_class(1, 3)), true},
      {"empty str", new_str(""), false},
      {"str", new_str("a"), true},
      {"empty dict", new_dict({}), false},
      {"dict", new_dict({{"k", 1}}), true},
      {"bigint", bigint_to_value(mpz_class("100000000000000000000")), true},
      {"function", new_function([](std::span<const Value>) -> PyResult { return Value(); }), true},
      {"None", Value(), false},
      {"False", Value(false), false},
      {"True", Value(true), true},
      {"0", Value(0), false},
      {"-3", Value(-3), true},
      {"empty list", new_list({}), false},
      {"list", new_list({Value()}), true},
      {"empty tuple", new_tuple({}), false},
      {"empty set", new_set({}), false},
  };
  for (const auto& r : rows) EXPECT_EQ(value_truth(r.v), r.truth) << r.what;
}

TEST(ValueTruth, MpfZeroIsFalseNanIsTrue) {
  MpfNum zero(64), nan(64);
  // The negative sign argument makes this -0, which must be as false as +0.
  mpfr_set_zero(zero.get(), -1);
  mpfr_set_nan(nan.get());
  EXPECT_FALSE(value_truth(new_mpf(std::move(zero))));
  EXPECT_TRUE(value_truth(new_mpf(std::move(nan))));
}

TEST(ValueSharing, ListChangesAreSeenThroughEveryCopy) {
  Value a = new_list({1, 2});
  // Cloning copies the handle and not the elements, so a and b keep pointing at one list.
  Value b = value_clone(a);
  {
    // The inner block ends the write borrow before the list is read below; overlapping borrows
    // conflict, as the Borrow test shows.
    WriteBorrow w(b.list());
    w->push_back(3);
  }
  ReadBorrow r(a.list());
  ASSERT_EQ(r->size(), 3u);
  EXPECT_EQ(r.items()[2].as_int(), 3);
  EXPECT_EQ(a.shared(), b.shared());
}

TEST(ValueSharing, CopiesCountReferencesAndLastOneFrees) {
  Value a = new_tuple({new_str("x"), 2.5});
  EXPECT_EQ(a.shared()->refs, 1u);
  {
    Value b = a;
    Value c = b;
    // One count each for a, b and c. Overwriting c gives one back, and leaving the block gives
    // back that of b.
    EXPECT_EQ(a.shared()->refs, 3u);
    c = Value(7);
    EXPECT_EQ(a.shared()->refs, 2u);
  }
  EXPECT_EQ(a.shared()->refs, 1u);
  Value moved = std::move(a);
  // Moving hands over the payload without touching the count and leaves None behind.
  EXPECT_TRUE(a.is_none());
  EXPECT_EQ(moved.shared()->refs, 1u);
  ASSERT_EQ(moved.tuple().size(), 2u);
  EXPECT_EQ(moved.tuple()[0].str(), "x");
}

TEST(ValueSharing, SelfAssignmentKeepsThePayload) {
  Value a = new_str("keep");
  Value& alias = a;
  // The count is 1 here, so an assignment that released the old payload before taking the new one
  // would free the very string it is about to keep.
  a = alias;
  EXPECT_EQ(a.str(), "keep");
  EXPECT_EQ(a.shared()->refs, 1u);
}

// Inserting a kind in the middle shifts the later numbers and fails here, as does any change in
// the size of Value.
TEST(ValueVariants, NumberingFollowsTheFixedOrder) {
  EXPECT_EQ(int(Kind::None), 0);
  EXPECT_EQ(int(Kind::Float), 4);
  EXPECT_EQ(int(Kind::Str), 7);
  EXPECT_EQ(int(Kind::Function), 12);
  EXPECT_EQ(int(Kind::Mpf), 17);
  EXPECT_EQ(sizeof(Value), 24u);
}

TEST(ValueVariants, FractionWithDenominatorOneStaysFraction) {
  Value f = new_fraction(mpq_class(6, 3));
  EXPECT_TRUE(f.is_fraction());
  // GMP does not reduce 6/3 in this constructor, and its comparison expects reduced operands, so
  // new_fraction has to do the reducing.
  EXPECT_EQ(f.fraction(), mpq_class(2));
  EXPECT_EQ(f.fraction().get_den(), 1);
}

TEST(ValueVariants, BigIntOnlyOutsideSixtyFourBits) {
  mpz_class two63 = mpz_class(1) << 63;
  EXPECT_TRUE(bigint_to_value(two63).is_bigint());
  // The lowest int64 is -2 ** 63, so the same magnitude is a BigInt when positive and an Int when
  // negative.
  Value most_negative = bigint_to_value(mpz_class(-two63));
  ASSERT_TRUE(most_negative.is_int());
  EXPECT_EQ(most_negative.as_int(), std::numeric_limits<int64_t>::min());
}

TEST(ValueVariants, TupleNeverChanges) {
  std::vector<Value> items{1, 2};
  Value t = new_tuple(items);
  // The tuple holds its own items, so growing the source vector must not reach it.
  items.push_back(3);
  EXPECT_EQ(t.tuple().size(), 2u);
}

TEST(ValueVariants, FloatListHoldsOneFloatPerDouble) {
  const double xs[] = {1.5, -0.0};
  Value l = new_float_list(xs);
  ReadBorrow r(l.list());
  ASSERT_EQ(r->size(), 2u);
  EXPECT_TRUE(r.items()[1].is_float());
  // The sign bit is tested because -0.0 == 0.0 would also accept a lost sign.
  EXPECT_TRUE(std::signbit(r.items()[1].as_float()));
}

TEST(ValueFunctions, CallOperationSeesCapturedValues) {
  Value captured = new_str("seen");
  // The lambda captures by value and so holds its own reference to the string.
  Value f = new_function([captured](std::span<const Value> args) -> PyResult {
    return new_tuple({captured, args.empty() ? Value() : args[0]});
  });
  const Value arg = 4;
  PyResult r = f.function().call(std::span(&arg, 1));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->tuple()[0].str(), "seen");
  EXPECT_EQ(r->tuple()[1].as_int(), 4);
}

TEST(Borrow, ConflictIsADefectNotAnError) {
  Value l = new_list({1});
  ReadBorrow r(l.list());
  // The reader above is still alive, so writing must throw. The failed attempt must also leave the
  // borrow state as it was, or the second reader would fail.
  EXPECT_THROW(WriteBorrow w(l.list()), RuntimeDefect);
  ReadBorrow second(l.list());  // readers share
}

TEST(PyErrorText, DebugTextQuotesAndEscapes) {
  struct Row {
    PyError e;
    const char* text;
  };
  const Row rows[] = {
      {type_error("a number is required"), "Type(\"a number is required\")"},
      {key_error("'say \"hi\"'"), "Key(\"'say \\\"hi\\\"'\")"},
      {value_error("a\\b\nc\td\x01"), "Value(\"a\\\\b\\nc\\td\\u{1}\")"},
      {zero_division_error(), "ZeroDivision"},
      {overflow_error(), "Overflow"},
      {index_error(), "Index"},
      {unsupported_error("work limit"), "Unsupported(\"work limit\")"},
      {other_error(""), "Other(\"\")"},
  };
  for (const auto& r : rows) EXPECT_EQ(r.e.debug_text(), r.text);
  EXPECT_EQ(type_error("x").debug_text_multiline(), "Type(\n    \"x\",\n)");
  EXPECT_EQ(index_error().debug_text_multiline(), "Index");
}

// Gives the macros below a call that can fail; dividing by 2.0 keeps halves, so 3 becomes 1.5.
Result<double> half_of_int(const Value& v) {
  if (!v.is_int()) return type_error("an integer is required");
  return v.as_int() / 2.0;
}

PyResult twice_half(const Value& v) {
  // MK_TRY declares h or returns the error from this function, while MK_GET does the same as an
  // expression. For 3 the sum is 1.5 + 1.5 = 3.0.
  MK_TRY(h, half_of_int(v));
  double again = MK_GET(half_of_int(v));
  return Value(h + again);
}

Status check_positive(const Value& v) {
  // MK_CHECK discards the value and passes on only a failure. It must come first, because as_int
  // below needs an integer.
  MK_CHECK(half_of_int(v));
  if (v.as_int() <= 0) return value_error("must be positive");
  return {};
}

TEST(PyResultPropagation, FirstErrorPassesOnUnchanged) {
  PyResult good = twice_half(Value(3));
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(good->as_float(), 3.0);
  PyResult bad = twice_half(Value(1.0));
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), type_error("an integer is required"));
  EXPECT_TRUE(check_positive(Value(2)).ok());
  EXPECT_EQ(check_positive(Value(-2)).error(), value_error("must be positive"));
  EXPECT_EQ(check_positive(new_str("x")).error().kind, ErrorKind::Type);
}

TEST(WorkBudget, LimitRefusesTheThirdOperation) {
  uint64_t start = work_counter();
  // The counter keeps running across tests, so the limit is set relative to its present value.
  set_work_limit(start + 2);
  // Clears a refusal left from earlier work, which would otherwise break the check of the flag
  // below.
  take_work_refused();
  EXPECT_TRUE(work_check().ok());
  EXPECT_TRUE(work_check().ok());
  EXPECT_FALSE(work_limit.refused);
  Status third = work_check();
  ASSERT_FALSE(third.ok());
  EXPECT_EQ(third.error(), unsupported_error("work limit"));
  // The refused operation is counted too, hence 3 and not 2.
  EXPECT_EQ(work_counter(), start + 3);
  EXPECT_TRUE(take_work_refused());
  // Taking the flag also resets it, so one refusal is reported once.
  EXPECT_FALSE(take_work_refused());
  // Lifts the limit again; it is global, and later tests would otherwise be refused.
  set_work_limit(UINT64_MAX);
  EXPECT_TRUE(work_check().ok());
}

TEST(ValueTypeNames, PythonNames) {
  EXPECT_STREQ(type_name(bigint_to_value(mpz_class(1) << 70)), "int");
  EXPECT_STREQ(type_name(Kind::None), "NoneType");
  EXPECT_STREQ(type_name(Kind::Pattern), "re.Pattern");
  EXPECT_STREQ(type_name(Kind::Sym), "Expr");
}

}  // namespace py::value_cases
