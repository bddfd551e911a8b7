/*
 * Pins how runtime values are compared, ordered, identified, searched, indexed and sliced. Most
 * tests are tables whose rows hold the operands and the expected answer; a loop runs the operation
 * and prints the row's text when it fails. Equality gives a plain bool, while ordering and element
 * access give a result that may be an error, so those tests compare the error too. The test that
 * counts work changes a counter limit that lives outside it, and has to lift it again before it
 * ends.
 */
#include "py/compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arith_test_support.h"
#include "py/text.h"
#include "pympf/mpf.h"
#include "pyre/regex_values.h"

namespace py::compare_cases {

using testing::big;
using testing::frac;
using testing::kInf;
using testing::kNaN;
using testing::mpf;

TEST(Equality, Table) {
  struct Row {
    const char* what;
    Value a, b;
    bool eq;
  };
  // An Int meets a Float as a double: 9007199254740993 is 2**53 + 1, which rounds to
  // 9007199254740992.0 and so equals it, while two Ints are compared exactly. A Fraction is not
  // rounded, so 1/3 differs from its nearest float. Containers need the same kind and equal items;
  // order matters for lists but not for dicts or sets.
  const Row rows[] = {
      {"1 == 1.0", 1, 1.0, true},
      {"True == 1", true, 1, true},
      {"0.1 + 0.2 == 0.3", 0.1 + 0.2, 0.3, false},
      {"NaN == NaN", kNaN, kNaN, false},
      {"[1, 2] == (1, 2)", new_list({1, 2}), new_tuple({1, 2}), false},
      {"dicts in another order", new_dict({{"a", 1}, {"b", 2}}), new_dict({{"b", 2}, {"a", 1}}), true},
      {"dicts with another value", new_dict({{"a", 1}}), new_dict({{"a", 2}}), false},
      {"2**63 == 9223372036854775808.0", big("9223372036854775808"), 9223372036854775808.0, true},
      {"Fraction 1/3 vs its nearest float", frac(1, 3), 1.0 / 3.0, false},
      {"Fraction 1/2 == 0.5", frac(1, 2), 0.5, true},
      {"Fraction 2/1 == 2", frac(2, 1), 2, true},
      {"9007199254740993 == 9007199254740992.0", int64_t(9007199254740993), 9007199254740992.0, true},
      {"9007199254740993 == 9007199254740992", int64_t(9007199254740993), int64_t(9007199254740992), false},
      {"BigInt == inf", big("100000000000000000000000"), kInf, false},
      {"None == None", Value(), Value(), true},
      {"None == 0", Value(), 0, false},
      {"'a' == 'a'", new_str("a"), new_str("a"), true},
      {"'a' == 'b'", new_str("a"), new_str("b"), false},
      {"sets in another order", new_set({1, 2}), new_set({2, 1}), true},
      {"sets of other sizes", new_set({1}), new_set({1, 2}), false},
      {"complex(1, 0) == 1", Value::complex(1, 0), 1, true},
      {"complex(1, nan) == itself", Value::complex(1, kNaN), Value::complex(1, kNaN), false},
      {"nested lists", new_list({new_list({1}), 2.0}), new_list({new_list({1.0}), 2}), true},
      {"Mpf 0.5 == 0.5", mpf(0.5), 0.5, true},
      {"0.5 == Mpf 0.5", 0.5, mpf(0.5), true},
      {"Mpf 1 == complex(1, 0)", mpf(1), Value::complex(1, 0), true},
      {"'1' == 1", new_str("1"), 1, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(value_eq(r.a, r.b), r.eq) << r.what;
    // The operands may be of different kinds, so the swapped call can take another path; equality
    // has to be symmetric.
    EXPECT_EQ(value_eq(r.b, r.a), r.eq) << r.what << " (swapped)";
  }
  Value f = new_function([](std::span<const Value>) -> PyResult { return Value(); });
  // A function value does not equal even itself, so equality cannot be used to find one again.
  EXPECT_FALSE(value_eq(f, f));
}

struct OrderRow {
  const char* what;
  Value a, b;
  std::optional<bool> lt;  // nullopt: an error
  // Must be set in each row whose lt is nullopt, because the loop reads it there without checking.
  // Rows that expect an answer can leave it out.
  std::optional<PyError> error = std::nullopt;
};

TEST(Ordering, LessThanTable) {
  const PyError not_supported = type_error("'<' not supported");
  // Sequences are decided at the first unequal item, and a prefix is the smaller one. For sets, <
  // means a proper subset, so equal sets give false. The double 0.3333333333333333 lies slightly
  // below 1/3, hence false for the Fraction. NaN gives false against a Float or Int operand, but a
  // BigInt against NaN is an error.
  const OrderRow rows[] = {
      {"NaN < 1.0", kNaN, 1.0, false},
      {"'b' < 'ab'", new_str("b"), new_str("ab"), false},
      {"'ab' < 'b'", new_str("ab"), new_str("b"), true},
      {"[1, 2] < [1, 2, 0]", new_list({1, 2}), new_list({1, 2, 0}), true},
      {"(1, 'a') < (1, 'b')", new_tuple({1, new_str("a")}), new_tuple({1, new_str("b")}), true},
      {"[1] < (1,)", new_list({1}), new_tuple({1}), std::nullopt, not_supported},
      {"{1, 2} < {1, 2, 3}", new_set({1, 2}), new_set({1, 2, 3}), true},
      {"{1, 2} < {1, 2}", new_set({1, 2}), new_set({1, 2}), false},
      {"{1} < [1]", new_set({1}), new_list({1}), std::nullopt, type_error("unsupported operand for <")},
      {"1 < 'a'", 1, new_str("a"), std::nullopt, not_supported},
      {"complex < 1", Value::complex(1, 0), 1, std::nullopt, not_supported},
      {"2**64 < 1e30", big("18446744073709551616"), 1e30, true},
      {"Fraction 1/3 < 0.3333333333333333", frac(1, 3), 0.3333333333333333, false},
      {"Fraction 1/3 < inf", frac(1, 3), kInf, true},
      {"2**64 < NaN", big("18446744073709551616"), kNaN, std::nullopt, unsupported_error("nan")},
      {"Fraction < 'a'", frac(1, 2), new_str("a"), std::nullopt, type_error("unsupported operand for <")},
      {"Mpf 1 < 2", mpf(1), 2, true},
      {"Mpf NaN < 2", mpf(kNaN), 2, false},
      {"True < 2", true, 2, true},
      {"[1, 'a'] < [1, 2]", new_list({1, new_str("a")}), new_list({1, 2}), std::nullopt, not_supported},
  };
  for (const auto& r : rows) {
    auto got = op_lt(r.a, r.b);
    if (r.lt) {
      // Has to stop the test, since the next line reads the answer out of the result.
      ASSERT_TRUE(got.ok()) << r.what << ": " << got.error().debug_text();
      EXPECT_EQ(*got, *r.lt) << r.what;
    } else {
      ASSERT_FALSE(got.ok()) << r.what;
      EXPECT_EQ(got.error(), *r.error) << r.what;
    }
  }
}

TEST(Ordering, LessOrEqual) {
  // Unlike <, the <= of sets holds for equal ones.
  EXPECT_TRUE(*op_le(new_set({1, 2}), new_set({1, 2})));
  EXPECT_FALSE(*op_le(kNaN, 1.0));
  EXPECT_TRUE(*op_le(mpf(2), 2.0));
  EXPECT_TRUE(*op_le(new_str("a"), new_str("a")));
  // The message names the operator that was used, so it differs from the one for <.
  EXPECT_EQ(op_le(new_set({}), 1).error(), type_error("unsupported operand for <="));
  EXPECT_TRUE(*op_ge(3, 2.5));
  EXPECT_FALSE(*op_gt(2, 2));
}

TEST(Ordering, SortOrderRefusesNan) {
  // The order used for sorting needs a definite answer, so NaN is an error on either side, where
  // op_lt would just say false.
  EXPECT_EQ(value_cmp(kNaN, 1.0).error(), unsupported_error("nan"));
  EXPECT_EQ(value_cmp(1, kNaN).error(), unsupported_error("nan"));
  EXPECT_EQ(value_cmp(mpf(kNaN), 1).error(), unsupported_error("nan or not a number"));
  EXPECT_EQ(value_cmp(Value::complex(0, 1), 1).error(), type_error("'<' not supported"));
  EXPECT_EQ(*value_cmp(2, 1.5), Ordering::Greater);
  EXPECT_EQ(*value_cmp(new_tuple({1, 2}), new_tuple({1, 2})), Ordering::Equal);
  // -2**64 is beyond 64 bits but finite, so it is still greater than negative infinity.
  EXPECT_EQ(*value_cmp(big("-18446744073709551616"), -kInf), Ordering::Greater);
}

TEST(Ordering, ComparisonsCountWork) {
  // The counter keeps running across tests, so only the difference from this starting point means
  // anything.
  uint64_t before = work_counter();
  (void)op_lt(1, 2);
  (void)op_le(1, 2);
  (void)op_gt(1, 2);
  (void)value_cmp(1, 2);
  (void)value_eq(1, 2);
  // Five calls add three in total, so not each way of comparing is charged. A change in what
  // counts as work shows up here.
  EXPECT_EQ(work_counter(), before + 3);
  // Setting the limit to the current count leaves no room, so the very next op_lt is refused.
  set_work_limit(work_counter());
  EXPECT_EQ(op_lt(1, 2).error(), unsupported_error("work limit"));
  // The limit outlives this test; left in place, it would make comparisons in later tests fail as
  // well.
  set_work_limit(UINT64_MAX);
  take_work_refused();
}

TEST(Identity, Table) {
  struct Row {
    const char* what;
    Value a, b;
    bool is;
  };
  Value l = new_list({});
  Value s = new_str("x");
  // Ints from -5 to 256 count as one object and those just outside do not, so both edges have a
  // row. Kind matters too: True is not 1. A copy of a list or text shares the object and is
  // identical to it, while two lists built apart are not, even when both are empty.
  const Row rows[] = {
      {"256 is 256", 256, 256, true},
      {"257 is 257", 257, 257, false},
      {"-5 is -5", -5, -5, true},
      {"-6 is -6", -6, -6, false},
      {"1.0 is 1.0", 1.0, 1.0, false},
      {"None is None", Value(), Value(), true},
      {"True is True", true, true, true},
      {"True is 1", true, 1, false},
      {"a list and its copy", l, value_clone(l), true},
      {"two equal empty lists", new_list({}), new_list({}), false},
      {"a text and its copy", s, value_clone(s), true},
      {"a BigInt and its copy", big("99999999999999999999"), big("99999999999999999999"), false},
  };
  for (const auto& r : rows) EXPECT_EQ(op_is(r.a, r.b), r.is) << r.what;
  Value b = big("99999999999999999999");
  // A BigInt differs from lists and texts here: even a direct copy of the same value is not
  // identical to it.
  EXPECT_FALSE(op_is(b, value_clone(b)));
}

TEST(Containment, Table) {
  // The empty text is found in any text, including the empty one.
  EXPECT_TRUE(*op_contains(new_str("abc"), new_str("")));
  EXPECT_TRUE(*op_contains(new_str(""), new_str("")));
  EXPECT_TRUE(*op_contains(new_str("abc"), new_str("bc")));
  EXPECT_EQ(op_contains(new_str("abc"), 1).error(), type_error("a str is required"));
  // A dict is searched by key, not by value: 2 is found, while the stored text "x" in the next
  // line is not.
  EXPECT_TRUE(*op_contains(new_dict({{1, new_str("x")}, {2, new_str("y")}}), 2));
  EXPECT_FALSE(*op_contains(new_dict({{1, new_str("x")}}), new_str("x")));
  EXPECT_TRUE(*op_contains(new_list({1, 2.5}), 2.5));
  // Items are matched by equality, so 1.0 finds the Int 1.
  EXPECT_TRUE(*op_contains(new_tuple({1}), 1.0));
  EXPECT_EQ(op_contains(Value(5), 1).error(), type_error("object is not iterable"));
}

TEST(Subscripts, Table) {
  struct Row {
    const char* what;
    Value container, index;
    std::string repr;  // of the element, or the error's debug text
  };
  Value list = new_list({1, 2, 3});
  // Texts are indexed by character, so index 1 gives the whole two-byte letter. Negative indexes
  // count from the end: with three items -1 is the last and -4 is out of range. True works as 1. A
  // Float is refused as a list index, yet 1.0 finds the dict key 1, because dict keys are looked
  // up by equality.
  const Row rows[] = {
      {"accented letter", new_str("a\xC3\xA9z"), 1, "'\xC3\xA9'"},
      {"[1, 2, 3][-1]", list, -1, "3"},
      {"[1, 2, 3][3]", list, 3, "Index"},
      {"[1, 2, 3][-4]", list, -4, "Index"},
      {"True as index", list, true, "2"},
      {"float index", list, 1.0, "Type(\"an integer is required\")"},
      {"BigInt index", list, big("18446744073709551616"), "Unsupported(\"an integer beyond 64 bits\")"},
      {"tuple", new_tuple({1, new_str("t")}), 1, "'t'"},
      {"missing dict key", new_dict({{new_str("b"), 1}}), new_str("a"), "Key(\"'a'\")"},
      {"dict key by equality", new_dict({{1, new_str("one")}}), 1.0, "'one'"},
      {"int", 5, 0, "Type(\"object is not subscriptable\")"},
      {"set", new_set({1}), 0, "Type(\"object is not subscriptable\")"},
  };
  for (const auto& r : rows) {
    auto got = op_getitem(r.container, r.index);
    EXPECT_EQ(got.ok() ? value_repr(*got) : got.error().debug_text(), r.repr) << r.what;
  }
}

TEST(Subscripts, MatchGroups) {
  // "ab" matched by (a)(?P<second>b)?(c)?
  using Span = MatchData::Span;
  // Built by hand, without running a pattern. The spans are start and end offsets into "ab": the
  // whole match, then groups 1 to 3, the last without a span. The name "second" maps to group 2.
  Value m = Value::adopt(
      Kind::Match, new MatchData({Span({0, 2}), Span({0, 1}), Span({1, 2}), std::nullopt},
                                 {{"second", 2}}, new_str("ab")));
  EXPECT_EQ(op_getitem(m, 0)->str(), "ab");
  EXPECT_EQ(op_getitem(m, new_str("second"))->str(), "b");
  // A group that exists but took no part gives None; group 4 does not exist and is an Index error.
  EXPECT_TRUE(op_getitem(m, 3)->is_none());
  EXPECT_EQ(op_getitem(m, 4).error(), index_error());
  // Unlike for a list, True is not accepted as the number 1 here.
  EXPECT_EQ(op_getitem(m, true).error(), index_error());
  EXPECT_EQ(op_getitem(m, new_str("third")).error(), index_error());
}

TEST(ItemAssignment, ListsAndDicts) {
  Value l = new_list({1, 2});
  // Shares the list with l, so the assignment through l must show up here as well.
  Value alias = l;
  ASSERT_TRUE(op_setitem(l, -1, new_str("x")).ok());
  EXPECT_EQ(value_repr(alias), "[1, 'x']");
  // An index equal to the length does not append; it fails, and the list stays as it was.
  EXPECT_EQ(op_setitem(l, 2, 0).error(), index_error());
  EXPECT_EQ(value_repr(l), "[1, 'x']");

  Value d = new_dict({{1, new_str("one")}});
  ASSERT_TRUE(op_setitem(d, 1.0, new_str("uno")).ok());   // the stored key stays
  ASSERT_TRUE(op_setitem(d, new_str("k"), 2).ok());
  EXPECT_EQ(value_repr(d), "{1: 'uno', 'k': 2}");

  EXPECT_EQ(op_setitem(new_tuple({1}), 0, 2).error(),
            type_error("object does not support item assignment"));
  EXPECT_EQ(op_setitem(new_str("a"), 0, 2).error(),
            type_error("object does not support item assignment"));
}

TEST(ItemAssignment, ListStoredInItself) {
  Value l = new_list({0});
  ASSERT_TRUE(op_setitem(l, 0, l).ok());
  // One reference is the variable l, the other the list's own item.
  EXPECT_EQ(l.shared()->refs, 2u);
  // Without this the list would keep itself alive: its count could not fall to zero once l is
  // gone.
  ASSERT_TRUE(op_setitem(l, 0, 1).ok());  // breaks the cycle again
  EXPECT_EQ(l.shared()->refs, 1u);
}

TEST(Slices, Table) {
  struct Row {
    const char* what;
    Value container;
    std::optional<int64_t> start, stop;
    const char* repr;
  };
  // Bounds outside the range are clamped instead of failing: start 5 of three items gives an empty
  // list, and -10 becomes 0. Texts and tuples keep their kind, while a set or a dict gives a list,
  // for the dict one of its keys. Text bounds count characters, so stop 2 includes the two-byte
  // letter.
  const Row rows[] = {
      {"'abcd'[1:-1]", new_str("abcd"), 1, -1, "'bc'"},
      {"(1, 2, 3, 4)[1:-1]", new_tuple({1, 2, 3, 4}), 1, -1, "(2, 3)"},
      {"set slice is a list", new_set({1, 2, 3}), 1, std::nullopt, "[2, 3]"},
      {"start past the end", new_list({1, 2, 3}), 5, std::nullopt, "[]"},
      {"whole", new_list({1, 2}), std::nullopt, std::nullopt, "[1, 2]"},
      {"start after stop", new_list({1, 2, 3}), 2, 1, "[]"},
      {"negative start clamps", new_str("a\xC3\xA9z"), -10, 2, "'a\xC3\xA9'"},
      {"dict keys", new_dict({{new_str("a"), 1}, {new_str("b"), 2}}), -1, std::nullopt, "['b']"},
  };
  for (const auto& r : rows) {
    auto got = get_slice(r.container, r.start, r.stop);
    ASSERT_TRUE(got.ok()) << r.what;
    EXPECT_EQ(value_repr(*got), r.repr) << r.what;
  }
  EXPECT_EQ(get_slice(Value(3), 0, 1).error(), type_error("object is not iterable"));
}

TEST(Sets, SubsetAndUnique) {
  EXPECT_TRUE(is_subset(new_set({}), new_set({1})));
  // Members are matched by equality, so 1.0 counts as present in {2, 1}.
  EXPECT_TRUE(is_subset(new_set({1.0}), new_set({2, 1})));
  EXPECT_FALSE(is_subset(new_set({3}), new_set({2, 1})));
  // 1.0 and True equal the 1 seen before them and are dropped; the first of each group stays, in
  // order of appearance.
  auto u = unique_values({1, 1.0, new_str("a"), true, new_str("a"), 2});
  EXPECT_EQ(value_repr(new_list(u)), "[1, 'a', 2]");
}

}  // namespace py::compare_cases
