/*
 * Pins down how raw inputs (text, integers, reals and JSON values) become numbers, lists, matrix
 * rows or items, and how they are quoted in messages. The number cases check the value on success
 * and the exact message on failure, while the splitting cases compare the pieces as text, before
 * they are read as numbers. Messages write values the way Python does, such as None, True and
 * {'a': 'b'}, so a change of formatting fails here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "coerce/input_texts.h"
#include "json/reader.h"

namespace mk {
namespace {

// Dereferences the parse result unchecked, so the text must be valid JSON.
json::Value parsed(std::string_view text) { return *json::parse(text); }

TEST(ReadNumber, ValuesAndMessages) {
  // The bytes E2 88 92 are the Unicode minus sign U+2212. The literal is split after them because
  // a hex escape takes in the hex digits that follow and would swallow the 2.
  EXPECT_EQ(*read_number(InputValue::text("\xE2\x88\x92" "2.5"), "x"), -2.5);
  EXPECT_EQ(*read_number(InputValue::text("1,234"), "x"), 1234.0);
  EXPECT_EQ(*read_number(InputValue::text("1,234.5"), "x"), 1234.5);
  // A comma is dropped as a grouping mark even without three digits after it; it does not act as a
  // decimal point.
  EXPECT_EQ(*read_number(InputValue::text("1,5"), "x"), 15.0);
  EXPECT_EQ(*read_number(InputValue::integer(-7), "x"), -7.0);
  EXPECT_EQ(*read_number(InputValue::real(0.25), "x"), 0.25);
  struct Case {
    InputValue input;
    const char* message;
  } cases[] = {
      {InputValue::text("abc"), "x: 'abc' is not a number"},
      {InputValue::text("inf"), "x: 'inf' is not a finite number"},
      {InputValue::text("1e999"), "x: '1e999' is not a finite number"},
      {InputValue::real(std::nan("")), "x: nan is not a finite number"},
      {InputValue::real(-HUGE_VAL), "x: -inf is not a finite number"},
      {InputValue::json(json::Value::boolean(true)), "x: expected a number, got True"},
      {InputValue::json(json::Value()), "x: None is not a number"},
      {InputValue::json(parsed("[1, 2]")), "x: [1, 2] is not a number"},
      {InputValue::json(parsed("{\"a\": \"b\"}")), "x: {'a': 'b'} is not a number"},
  };
  for (const Case& c : cases) {
    auto r = read_number(c.input, "x");
    ASSERT_FALSE(r.ok()) << c.message;
    EXPECT_EQ(r.error(), c.message);
  }
}

TEST(InputRepr, RawInputsInMessages) {
  // An apostrophe in the text switches the quotes to double ones instead of being escaped.
  EXPECT_EQ(input_repr(InputValue::text("it's")), "\"it's\"");
  EXPECT_EQ(input_repr(InputValue::integer(-4)), "-4");
  EXPECT_EQ(input_repr(InputValue::real(2.0)), "2.0");
  EXPECT_EQ(input_repr(InputValue::real(1e-5)), "1e-05");
  EXPECT_EQ(input_repr(InputValue::json(parsed("null"))), "None");
  EXPECT_EQ(input_text(InputValue::text("a b")), "a b");
  EXPECT_EQ(input_text(InputValue::json(parsed("false"))), "False");
  EXPECT_EQ(input_list_repr({InputValue::text("A"), InputValue::text("B"), InputValue::integer(4)}), "['A', 'B', 4]");
  EXPECT_EQ(input_list_repr({}), "[]");
}

std::vector<std::string> strings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }
using Texts = std::vector<std::string>;

TEST(ListItems, CutsAtCommasSemicolonsAndBlanks) {
  EXPECT_EQ(strings(list_items("300, 500")), (Texts{"300", "500"}));
  EXPECT_EQ(strings(list_items("[1 2 3]")), (Texts{"1", "2", "3"}));
  // One outer pair of brackets is removed before the cut, so the inner pair stays attached to its
  // items.
  EXPECT_EQ(strings(list_items("[[1, 2]]")), (Texts{"[1", "2]"}));
  EXPECT_EQ(strings(list_items("1;;2")), (Texts{"1", "2"}));
  EXPECT_EQ(strings(list_items("1\xE2\x80\x83" "2\t3\n4")), (Texts{"1", "2", "3", "4"}));  // em space
  EXPECT_TRUE(list_items("").empty());
  EXPECT_TRUE(list_items("[]").empty());
  EXPECT_TRUE(list_items(" , ; ").empty());
  EXPECT_EQ(strings(list_items("[")), (Texts{"["}));
}

TEST(MatrixRows, BracketAndSemicolonForms) {
  EXPECT_EQ(strings(matrix_rows("0 0; 0 100; 100 0")), (Texts{"0 0", " 0 100", " 100 0"}));
  EXPECT_EQ(strings(matrix_rows("[[1, 2], [3, 4]]")), (Texts{"1, 2", "3, 4"}));
  EXPECT_EQ(strings(matrix_rows("[[1, 2] [3, 4]]")), (Texts{"1, 2", "3, 4"}));
  // Without the two outermost brackets on either side the text is "1, 2]],[[3, 4"; the cut at
  // "],[" then leaves one stray bracket on each row.
  EXPECT_EQ(strings(matrix_rows("[[1, 2]],[[3, 4]]")), (Texts{"1, 2]", "[3, 4"}));
  EXPECT_EQ(strings(matrix_rows("1 2\n3 4")), (Texts{"1 2\n3 4"}));
  // The x between the brackets prevents a cut, so both halves stay in one row.
  EXPECT_EQ(strings(matrix_rows("[[1] x [2]]")), (Texts{"1] x [2"}));
  EXPECT_TRUE(matrix_rows("; ;").empty());
  EXPECT_TRUE(matrix_rows("[[]]").empty());
}

TEST(ItemsOf, TextsArraysAndObjects) {
  auto chars = items_of(InputValue::text("1\xC3\xA9"));
  ASSERT_TRUE(chars);
  // Text is taken apart by UTF-8 character, not by byte: C3 A9 stays together as one item.
  EXPECT_EQ(*chars, (std::vector<InputValue>{InputValue::text("1"), InputValue::text("\xC3\xA9")}));
  auto elements = items_of(InputValue::json(parsed(R"([1, 2.5, "a", null, 1e999])")));
  ASSERT_TRUE(elements);
  ASSERT_EQ(elements->size(), 5u);
  EXPECT_EQ((*elements)[0], InputValue::integer(1));
  EXPECT_EQ((*elements)[1], InputValue::real(2.5));
  EXPECT_EQ((*elements)[2], InputValue::text("a"));
  EXPECT_EQ((*elements)[3], InputValue::json(json::Value()));
  // 1e999 is too large for a double, and the element reads as NaN rather than infinity.
  EXPECT_TRUE(std::isnan(*(*elements)[4].as_float()));
  EXPECT_EQ(*items_of(InputValue::json(parsed(R"({"p": 1})"))), (std::vector<InputValue>{InputValue::text("p")}));
  EXPECT_FALSE(items_of(InputValue::integer(3)));
  EXPECT_FALSE(items_of(InputValue::real(3)));
  EXPECT_FALSE(items_of(InputValue::json(parsed("true"))));
  EXPECT_FALSE(items_of(InputValue::json(parsed("null"))));
}

TEST(IsGroupedInteger, Texts) {
  for (const char* yes : {"1,000", "-1_000", "\xE2\x88\x92" "5", "007", " +12 ", "1,,0"})
    EXPECT_TRUE(is_grouped_integer(yes)) << yes;
  // After an optional sign a digit must come first, which rules out ",1" and "_1" although "1,,0"
  // passes.
  for (const char* no : {"1.0", "1e3", "1 000", "+", "", ",1", "--1", "_1"}) EXPECT_FALSE(is_grouped_integer(no)) << no;
}

}  // namespace
}  // namespace mk
