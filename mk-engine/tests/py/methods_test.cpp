/*
 * Checks call_method by receiver kind: which names each kind accepts, what comes back, and which
 * error a bad call yields. Most cases are table rows run through check_rows, which compares
 * results and errors alike as text. Methods that change their receiver are run step by step
 * instead, because each later expectation depends on the state left by the calls before it.
 */
#include "py/methods.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "arith_test_support.h"
#include "py/compare.h"
#include "py/text.h"
#include "support/method_rows.h"

namespace py::methods_cases {

// The braced arguments are copied into a vector that lives until call_method returns. Leaving them
// out makes a call with no arguments.
PyResult call(const Value& receiver, std::string_view name, std::initializer_list<Value> args = {}) {
  const std::vector<Value> a(args);
  return call_method(receiver, name, a);
}

using testing::list;
using testing::repr_of;
using testing::str;

using Row = mk::test_support::MethodRow;

// An error is rendered as its kind, with its message where the row expects one, so one string
// comparison covers success and failure. A failed row does not stop the rest. The failure text
// prints the receiver after the call, so a method that changes it shows the changed contents.
void check_rows(std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(repr_of(call_method(row.receiver, row.name, row.args)), row.want)
        << value_repr(row.receiver) << "." << row.name;
  }
}

// Updating `c`, which shows as `items`, with itself changes nothing; a copy taken before it is
// cleared keeps the items.
void check_self_update_copy_and_clear(const Value& c, const char* items, const char* cleared) {
  // The const reference protects only the handle; the container behind it can still change, which
  // is why update and clear work here.
  ASSERT_TRUE(call(c, "update", {c}).ok());
  EXPECT_EQ(value_repr(c), items);
  Value copy = call(c, "copy").value();
  ASSERT_TRUE(call(c, "clear").ok());
  EXPECT_EQ(value_repr(c), cleared);
  EXPECT_EQ(value_repr(copy), items);
}

// The two set rows with append show the order of checks: given 1, the call fails because the
// argument is not iterable, and only without an argument does it get as far as refusing the name.
TEST(MethodSelection, NamesAKindDoesNotHave) {
  check_rows({
      {str("abc"), "foo", {}, "Unsupported(\"str.foo\")"},
      {new_tuple({1}), "append", {1}, "Unsupported(\"method .append\")"},
      {Value(1), "index", {1}, "Unsupported(\"method .index\")"},
      {new_dict({}), "add", {1}, "Unsupported(\"method .add\")"},
      {new_set({}), "append", {1}, "Type(\"object is not iterable\")"},
      {new_set({}), "append", {}, "Unsupported(\"method set.append\")"},
      {Value(2.5), "upper", {}, "Unsupported(\"method .upper\")"},
  });
}

// Without a separator, split drops empty pieces; with one it keeps them, so ",a," gives three. An
// empty separator cuts around each character. In title a space starts a new word, but a tab,
// hyphen or apostrophe does not. The argument of strip is a set of characters, not a prefix, and
// it is matched by whole characters even when they take several bytes. Without an argument, strip
// removes U+3000 but leaves \x1f.
TEST(StrMethods, CaseAndSplitting) {
  check_rows({
      {str("abc"), "upper", {1}, "'ABC'"},
      {str("ß"), "upper", {}, "'SS'"},
      {str("hello  world"), "title", {}, "'Hello  World'"},
      {str("HELLO\tWORLD"), "title", {}, "'Hello\\tworld'"},
      {str("hello-world o'neil"), "title", {}, "\"Hello-world O'neil\""},
      {str("  a  b "), "split", {}, "['a', 'b']"},
      {str(" \t "), "split", {}, "[]"},
      {str(",a,"), "split", {str(",")}, "['', 'a', '']"},
      {str(",a,,b"), "split", {str(",")}, "['', 'a', '', 'b']"},
      {str("ab"), "split", {str("")}, "['', 'a', 'b', '']"},
      {str("ab"), "split", {Value()}, "Type(\"a str is required\")"},
      {str(" x "), "strip", {}, "'x'"},
      {str("xxaxx"), "strip", {str("x")}, "'a'"},
      {str("xxaxx"), "lstrip", {str("x")}, "'axx'"},
      {str("xxaxx"), "rstrip", {str("x")}, "'xxa'"},
      {str("\u00e9a\u20ac\u00e9"), "strip", {str("\u00e9\u20ac")}, "'a'"},
      {str("\u00e9a\u20ac\u00e9"), "rstrip", {str("\u20ac\u00e9")}, "'\u00e9a'"},
      {str("abc"), "strip", {str("")}, "'abc'"},
      {str("\x1f" "a\u3000"), "strip", {}, "'\\x1fa'"},
      {str("abc"), "strip", {Value()}, "Type(\"a str is required\")"},
      {str(","), "join", {list({str("a"), str("b")})}, "'a,b'"},
      {str(","), "join", {str("ab")}, "'a,b'"},
      {str(","), "join", {list({Value(1)})}, "Type(\"a str is required\")"},
      {str(","), "join", {}, "Type(\"join\")"},
      {str(","), "join", {Value(5)}, "Type(\"object is not iterable\")"},
  });
}

// Matches do not overlap, so "aa" occurs twice in "aaaa". Empty text matches at every gap: "abc"
// has four, one is left from start 3 and none from start 4. A negative start counts from the end
// and stops at 0, so -10 searches the whole text. Positions count characters, not bytes: the first
// l in "héllo" is at 2.
TEST(StrMethods, Searching) {
  check_rows({
      {str("aaaa"), "count", {str("aa")}, "2"},
      {str("abc"), "count", {str("")}, "4"},
      {str("abc"), "count", {str(""), 4}, "0"},
      {str("abc"), "count", {str(""), 3}, "1"},
      {str("abc"), "find", {str("c"), -1}, "2"},
      {str("abc"), "find", {str("a"), 10}, "-1"},
      {str("abc"), "find", {str(""), 3}, "3"},
      {str("abc"), "find", {str(""), Value()}, "0"},
      {str("abc"), "find", {str("b"), -10}, "1"},
      {str("abc"), "index", {str("z")}, "Value(\"substring not found\")"},
      {str("abc"), "index", {str("a"), 4}, "Value(\"substring not found\")"},
      {str("abc"), "find", {str("a"), 1.0}, "Type(\"an integer is required\")"},
      {str("abc"), "find", {}, "Type(\"missing argument\")"},
      {str("abc"), "find", {Value(1)}, "Type(\"a str is required\")"},
      {str("héllo"), "find", {str("l")}, "2"},
      {str("héllo"), "index", {str("o"), 2}, "4"},
  });
}

// Zeros from zfill go after a sign. When center has an odd number of spaces to share, the width
// decides the side of the extra one: "ab" in 5 gets two on the left and one on the right, "abc" in
// 6 gets one and two. Only the first character of a longer fill is used, and an empty fill means a
// space.
TEST(StrMethods, Padding) {
  check_rows({
      {str("7"), "zfill", {3}, "'007'"},
      {str("-7"), "zfill", {3}, "'-07'"},
      {str("-42"), "zfill", {5}, "'-0042'"},
      {str("+"), "zfill", {3}, "'+00'"},
      {str("abc"), "zfill", {2}, "'abc'"},
      {str("abc"), "zfill", {-5}, "'abc'"},
      {str("abc"), "zfill", {}, "Type(\"zfill\")"},
      {str("ab"), "ljust", {4, str("*")}, "'ab**'"},
      {str("ab"), "rjust", {4, str("")}, "'  ab'"},
      {str("ab"), "ljust", {-1}, "'ab'"},
      {str("ab"), "center", {4, str("xy")}, "'xabx'"},
      {str("ab"), "center", {5}, "'  ab '"},
      {str("abc"), "center", {6}, "' abc  '"},
      {str("é"), "rjust", {3, str("ü")}, "'üüé'"},
      {str("ab"), "ljust", {}, "Type(\"width\")"},
      {str("ab"), "ljust", {true}, "'ab'"},
      {str("ab"), "ljust", {4, Value(1)}, "Type(\"a str is required\")"},
  });
  // A width of 2^40 must come back as an error instead of a string of about 1.1 trillion
  // characters.
  const PyResult huge = call(str("ab"), "ljust", {Value(int64_t(1) << 40)});
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.error().kind, ErrorKind::Unsupported);
}

// An empty list reports Index even for a text argument, so emptiness is tested before the
// argument's type. With three items the valid positions are -3 to 2. Searches go by equality,
// under which True, 1 and 1.0 are the same, so looking for 1.0 finds True at 0.
TEST(ListMethods, PopInsertRemoveIndex) {
  check_rows({
      {list({}), "pop", {}, "Index"},
      {list({}), "pop", {str("x")}, "Index"},
      {list({1, 2, 3}), "pop", {-1}, "3"},
      {list({1, 2, 3}), "pop", {3}, "Index"},
      {list({1, 2, 3}), "pop", {-4}, "Index"},
      {list({1, 2, 3}), "pop", {1.0}, "Type(\"an integer is required\")"},
      {list({1, 2}), "insert", {1}, "Type(\"insert() missing an argument\")"},
      {list({1, 2}), "remove", {5}, "Value(\"list.remove(x): x not in list\")"},
      {list({1, 2}), "index", {str("z")}, "Value(\"'z' is not in list\")"},
      {list({true, 1}), "index", {1.0}, "0"},
      {list({true, 1}), "count", {1}, "2"},
      {new_tuple({1, 2, 1}), "count", {1}, "2"},
      {new_tuple({1, 2}), "index", {3}, "Value(\"3 is not in list\")"},
      {list({1}), "append", {}, "Type(\"append() missing an argument\")"},
      {list({1}), "extend", {5}, "Type(\"object is not iterable\")"},
  });

  // insert clamps positions out of range where pop rejects them: -10 lands at the front and 10 at
  // the end.
  Value l = list({1, 2});
  ASSERT_TRUE(call(l, "insert", {-10, 0}).ok());
  ASSERT_TRUE(call(l, "insert", {10, 9}).ok());
  EXPECT_EQ(value_repr(l), "[0, 1, 2, 9]");
  ASSERT_TRUE(call(l, "remove", {1.0}).ok());
  EXPECT_EQ(value_repr(l), "[0, 2, 9]");
}

TEST(ListMethods, ChangesAreSharedAndSelfSafe) {
  Value l = list({1, 2});
  Value alias = l;
  ASSERT_TRUE(call(l, "append", {3}).ok());
  EXPECT_EQ(value_repr(alias), "[1, 2, 3]");
  // Only the three items present at the start are appended; following the list as it grew would
  // never end.
  ASSERT_TRUE(call(l, "extend", {l}).ok());
  EXPECT_EQ(value_repr(l), "[1, 2, 3, 1, 2, 3]");

  // A list also takes the set names add and update, and then skips items it already holds,
  // including repeats within the argument.
  Value u = list({1, 2});
  ASSERT_TRUE(call(u, "add", {2}).ok());
  EXPECT_EQ(value_repr(u), "[1, 2]");
  ASSERT_TRUE(call(u, "update", {list({2, 3, 3})}).ok());
  EXPECT_EQ(value_repr(u), "[1, 2, 3]");
  check_self_update_copy_and_clear(u, "[1, 2, 3]", "[]");
}

TEST(DictMethods, LookupsAndViews) {
  Value d = new_dict({{str("a"), 1}, {str("b"), 2}});
  // The rows share d, so each must leave it as it was; both pop rows therefore use a key that is
  // absent.
  check_rows({
      {d, "get", {str("z")}, "None"},
      {d, "get", {str("z"), 0}, "0"},
      {d, "get", {str("a"), 0}, "1"},
      {d, "get", {}, "Type(\"get() missing an argument\")"},
      {d, "pop", {str("z"), 7}, "7"},
      {d, "pop", {str("z")}, "Key(\"'z'\")"},
      {d, "items", {}, "[('a', 1), ('b', 2)]"},
      {d, "keys", {}, "['a', 'b']"},
      {d, "values", {}, "[1, 2]"},
      {d, "update", {list({new_tuple({str("c"), 3})})},
       "Unsupported(\"dict.update with a non-dict\")"},
  });
  EXPECT_EQ(value_repr(d), "{'a': 1, 'b': 2}");

  // items returns a separate list, not a live view, so appending to it does not reach the dict.
  Value items = call(d, "items").value();
  ASSERT_TRUE(call(items, "append", {1}).ok());
  EXPECT_EQ(value_repr(d), "{'a': 1, 'b': 2}");

  EXPECT_EQ(repr_of(call(d, "pop", {str("a")})), "1");
  EXPECT_EQ(value_repr(d), "{'b': 2}");
}

TEST(DictMethods, UpdateKeepsPlaces) {
  Value d = new_dict({{str("a"), 1}});
  // 'a' takes its new value but stays first, although the argument lists it second; only 'b' is
  // appended.
  ASSERT_TRUE(call(d, "update", {new_dict({{str("b"), 2}, {str("a"), 3}})}).ok());
  EXPECT_EQ(value_repr(d), "{'a': 3, 'b': 2}");
  check_self_update_copy_and_clear(d, "{'a': 3, 'b': 2}", "{}");
}

// Arguments may be lists, and repeats in them count once: in symmetric_difference the 2 cancels
// out and the doubled 3 is added a single time.
TEST(SetMethods, AlgebraInInsertionOrder) {
  const Value s12 = new_set({1, 2});
  check_rows({
      {s12, "union", {list({2, 3}), list({4, 1})}, "{1, 2, 3, 4}"},
      {s12, "union", {}, "{1, 2}"},
      {s12, "intersection", {}, "{1, 2}"},
      {s12, "intersection", {list({2, 3}), list({2})}, "{2}"},
      {s12, "difference", {list({2}), list({7})}, "{1}"},
      {s12, "symmetric_difference", {list({2, 3, 3})}, "{1, 3}"},
      {s12, "issubset", {list({1, 2, 3})}, "True"},
      {new_set({}), "issubset", {list({})}, "True"},
      {s12, "issuperset", {list({1})}, "True"},
      {s12, "isdisjoint", {list({3})}, "True"},
      {s12, "issubset", {}, "Type(\"issubset() missing an argument\")"},
      {s12, "union", {5}, "Type(\"object is not iterable\")"},
      {s12, "remove", {9}, "Key(\"9\")"},
      {new_set({}), "pop", {}, "Key(\"'pop from an empty set'\")"},
  });
  EXPECT_EQ(value_repr(s12), "{1, 2}");
}

TEST(SetMethods, InPlaceForms) {
  Value s = new_set({3, 1, 2});
  // pop takes the oldest element, so the result is predictable.
  EXPECT_EQ(repr_of(call(s, "pop")), "3");
  EXPECT_EQ(value_repr(s), "{1, 2}");
  // 1.0 equals the stored 1, so nothing is added and the Int stays.
  ASSERT_TRUE(call(s, "add", {1.0}).ok());
  ASSERT_TRUE(call(s, "add", {5}).ok());
  EXPECT_EQ(value_repr(s), "{1, 2, 5}");
  ASSERT_TRUE(call(s, "discard", {7}).ok());
  ASSERT_TRUE(call(s, "remove", {2}).ok());
  EXPECT_EQ(value_repr(s), "{1, 5}");
  ASSERT_TRUE(call(s, "update", {list({6}), s}).ok());
  EXPECT_EQ(value_repr(s), "{1, 5, 6}");
  // The receiver's order decides the result, not the argument's: [6, 1] still leaves {1, 6}.
  ASSERT_TRUE(call(s, "intersection_update", {list({6, 1})}).ok());
  EXPECT_EQ(value_repr(s), "{1, 6}");
  ASSERT_TRUE(call(s, "difference_update", {list({6})}).ok());
  EXPECT_EQ(value_repr(s), "{1}");
  ASSERT_TRUE(call(s, "clear").ok());
  EXPECT_EQ(value_repr(s), "set()");
}

}  // namespace py::methods_cases
