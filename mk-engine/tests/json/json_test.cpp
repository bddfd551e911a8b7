/*
 * Pins down how JSON text becomes a Value, how a Value goes back to text, and how its numbers and
 * strings are shown or turned into an InputValue. Reading cases run a literal through parsed, then
 * look inside the Value or compare what to_text makes of it. Cases about refused text call parse
 * or parse_bounded directly, because they need the error with its line and column. The decimal
 * cases work on plain strings and need no Value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coerce/input_value.h"
#include "json/decimal.h"
#include "json/reader.h"
#include "json/repr.h"
#include "json/writer.h"
#include "support/json_of.h"

namespace mk::json {
namespace {

Value parsed(std::string_view text) { return test_support::json_of(text); }

TEST(JsonReader, KeepsKeyOrderAndNumberTexts) {
  const Value v = parsed(R"({"z": 1, "a": [1.50, -0, 1e999, 12345678901234567890], "m": {"k": null}})");
  const Object& o = *v.as_object();
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].key, "z");
  EXPECT_EQ(o[1].key, "a");
  EXPECT_EQ(o[2].key, "m");
  const Array& a = *v.find("a")->as_array();
  EXPECT_EQ(*a[0].as_number()->text(), "1.50");
  EXPECT_EQ(*a[1].as_number()->text(), "-0");
  EXPECT_EQ(*a[2].as_number()->text(), "1e999");
  // The double is worked out apart from the kept text: as_f64 overflows to infinity while text
  // still gives 1e999.
  EXPECT_EQ(a[2].as_number()->as_f64(), std::numeric_limits<double>::infinity());
  // 12345678901234567890 lies between 2^63 - 1 (9223372036854775807) and 2^64 - 1
  // (18446744073709551615), so only the unsigned reading can hold it.
  EXPECT_FALSE(a[3].as_number()->as_i64());
  EXPECT_EQ(a[3].as_number()->as_u64(), 12345678901234567890ull);
  // Numbers go out by their kept text, so 1.50 keeps its last zero and -0 its sign; only the
  // spaces between tokens are lost.
  EXPECT_EQ(to_text(v), R"({"z":1,"a":[1.50,-0,1e999,12345678901234567890],"m":{"k":null}})");
}

TEST(JsonReader, NumbersBeyondTheDoubleRangeKeepTheirText) {
  const std::string digits(400, '7');
  const Value v = parsed("{\"a\": [1e999, -2E+400, \"1e999\", 1e-99999, " + digits + "],\n \"b\": 0.5e309}");
  const Array& a = *v.find("a")->as_array();
  EXPECT_EQ(*a[0].as_number()->text(), "1e999");
  EXPECT_EQ(*a[1].as_number()->text(), "-2E+400");
  EXPECT_EQ(a[1].as_number()->as_f64(), -HUGE_VAL);
  EXPECT_EQ(*a[2].as_string(), "1e999");
  EXPECT_EQ(a[3].as_number()->as_f64(), 0.0);
  EXPECT_EQ(*a[4].as_number()->text(), digits);
  // 0.5e309 is 5e308, still above the largest double of about 1.8e308.
  EXPECT_EQ(*v.find("b")->as_number()->text(), "0.5e309");
  // A fault after such a number is still found where it is.
  auto r = parse("[1e999, 2,\n  x]");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "expected a value at line 2 column 3");
  auto bad = parse("[1e999, 1e]");
  ASSERT_FALSE(bad.ok());
  // The column is that of the ']' standing where an exponent digit was needed: 1e fills columns 9
  // and 10.
  EXPECT_EQ(bad.error(), "invalid number at line 1 column 11");
}

TEST(JsonReader, RepeatedKeyKeepsFirstPlaceAndLastValue) {
  EXPECT_EQ(to_text(parsed(R"({"a": 1, "b": 2, "a": 3})")), R"({"a":3,"b":2})");
  std::string many = "{";
  for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
  // The loop leaves a comma after its last entry, so k5 joins as a 41st member. 40 keys must
  // remain, with 99 at index 5.
  many += "\"k5\": 99}";
  const Value v = parsed(many);
  EXPECT_EQ(v.as_object()->size(), 40u);
  EXPECT_EQ((*v.as_object())[5].value, Value::integer(99));
}

// A reader that refuses repeated keys reads every member as written, and can merge them later
// as the default reading would.
TEST(JsonReader, EveryMemberKeepsRepeatedKeysInTheirPlaces) {
  const char* text = R"({"a": 1, "b": {"c": 2, "c": [{"d": 3, "d": 4}]}, "a": 5})";
  auto every = parse(text, RepeatedKeys::EveryMember);
  ASSERT_TRUE(every.ok()) << every.error();
  EXPECT_EQ(to_text(*every), R"({"a":1,"b":{"c":2,"c":[{"d":3,"d":4}]},"a":5})");
  Value merged = *every;
  // Merging works in place and goes down through objects and arrays: c first drops 2 for the
  // array, and the object inside that array drops d 3 for 4.
  merge_repeated_keys_within(merged);
  EXPECT_EQ(merged, parsed(text));
  EXPECT_EQ(to_text(merged), R"({"a":5,"b":{"c":[{"d":4}]}})");
}

TEST(JsonReader, FailuresSayWhereTheyWereFound) {
  // Columns count from 1 and name the place where reading could not go on. In "[01]" the 0 is a
  // whole number by itself, so the 1 at column 3 stands where a comma or bracket must be.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "expected a value, found the end of the text at line 1 column 1"},
      {"{} x", "trailing characters after the value at line 1 column 4"},
      {"{\n  \"a\": 1,\n  \"b\" 2}", "expected ':' after a key at line 3 column 7"},
      {"[1, 2", "expected ',' or ']' in an array at line 1 column 6"},
      {"{\"é\": tru}", "expected a value at line 1 column 10"},
      {"\"abc", "unterminated string at line 1 column 5"},
      {"[01]", "expected ',' or ']' in an array at line 1 column 3"},
      {"\"\xff\"", "invalid character in a string at line 1 column 2"},
  };
  for (const Case& c : cases) {
    auto r = parse(c.text);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error(), c.error) << c.text;
  }
  // A NUL byte after the value is not white space.
  auto r = parse(std::string_view("{}\0x", 4));
  // The explicit length of 4 carries the NUL into the reader; a plain C string would end before it
  // and read as a valid {}.
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "trailing characters after the value at line 1 column 3");
}

TEST(JsonReader, RefusesNestingDeeperThanItsLimit) {
  const std::string deep(kMaxDepth + 1, '[');
  auto r = parse(deep);
  ASSERT_FALSE(r.ok());
  // Just the start is compared, as the column depends on kMaxDepth. The brackets are never closed,
  // so the depth must be refused before the end of the text is met.
  EXPECT_TRUE(r.error().starts_with("nesting too deep at line 1")) << r.error();
  const std::string fine = std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']');
  EXPECT_TRUE(parse(fine).ok());
}

TEST(JsonReader, ABoundedReadingStopsAtTheFirstValueBeyondItsBound) {
  // Every number, text, literal, array and object counts one; keys do not.
  const std::string text = R"({"a": [1, "x", null], "b": {"c": true}})";
  // The seven are the outer object, the array, 1, "x", null, the inner object and true.
  BoundedRead fits = parse_bounded(text, 7);
  ASSERT_TRUE(fits.value.ok()) << fits.value.error();
  EXPECT_FALSE(fits.beyond_bound);
  EXPECT_EQ(*fits.value, parsed(text));
  BoundedRead beyond = parse_bounded(text, 6);
  ASSERT_FALSE(beyond.value.ok());
  EXPECT_TRUE(beyond.beyond_bound);
  // true is the seventh value and fills columns 34 to 37, so a literal is reported just past its
  // end.
  EXPECT_EQ(beyond.value.error(), "more than 6 values at line 1 column 38");
  // Containers count when they open, so nested empty arrays cost no more than numbers.
  BoundedRead nested = parse_bounded("[[], [], [], []]", 3);
  EXPECT_TRUE(nested.beyond_bound);
  // The outer array and two empty ones use up the bound of 3; column 10 is the opening bracket of
  // the third empty one.
  EXPECT_EQ(nested.value.error(), "more than 3 values at line 1 column 10");
  // Numbers beyond the double range are counted the same way.
  BoundedRead huge = parse_bounded("[1e999, 1e999, 1e999]", 3);
  EXPECT_TRUE(huge.beyond_bound);
  // The array and two numbers make 3. A number is reported at its first character, here column 16.
  EXPECT_EQ(huge.value.error(), "more than 3 values at line 1 column 16");
  EXPECT_TRUE(parse_bounded("[1e999, 1e999, 1e999]", 4).value.ok());
  // A fault of the text before the bound is met is a fault, not the bound.
  BoundedRead bad = parse_bounded("[1, x, 3, 4]", 2);
  EXPECT_FALSE(bad.beyond_bound);
  // The array and 1 meet the bound of 2 without passing it, and x is no value, so the syntax error
  // wins.
  EXPECT_EQ(bad.value.error(), "expected a value at line 1 column 5");
}

TEST(JsonWriter, WritesNumbersStringsAndNonFiniteDoubles) {
  Value v = Value::object();
  v.set("s", Value::string("a\"b\\c\n\x01\xc3\xa9"));
  v.set("d", Value::real(0.1));
  v.set("big", Value::real(1e16));
  v.set("small", Value::real(1e-5));
  // JSON has no spelling for NaN or the infinities, so both are written as null.
  v.set("nan", Value::real(std::nan("")));
  v.set("inf", Value::real(-HUGE_VAL));
  v.set("i", Value::integer(-42));
  v.set("d", Value::real(2.0));  // replaces in place
  // The second set of d changed 0.1 to 2.0 but left the member second. Whole doubles keep ".0",
  // which tells them from integers such as -42.
  EXPECT_EQ(to_text(v),
            "{\"s\":\"a\\\"b\\\\c\\n\\u0001\xc3\xa9\",\"d\":2.0,\"big\":1e+16,\"small\":1e-05,"
            "\"nan\":null,\"inf\":null,\"i\":-42}");
}

TEST(JsonRepr, ShowsValuesAsPythonWould) {
  // 2.50 shows as 2.5, so the repr goes by the double and not the kept text. 1e999 shows as nan,
  // not inf.
  EXPECT_EQ(input_value_repr(parsed(R"([null, true, false, 1, 2.50, -0.0, 1e999, "a'b", {"a": 1}, []])")),
            R"([None, True, False, 1, 2.5, -0.0, nan, "a'b", {'a': 1}, []])");
  // Twenty nines exceed even the unsigned 64-bit range, so the integer is shown through its
  // double.
  EXPECT_EQ(input_value_repr(parsed("99999999999999999999")), "1e+20");
  // With both kinds of quote in the text, single quotes go around it and the inner single one is
  // escaped.
  EXPECT_EQ(str_repr("it's \"x\""), R"('it\'s "x"')");
  EXPECT_EQ(str_repr("\t\x01\x7f\xc3\xa9\\"), "'\\t\\x01\\x7f\xc3\xa9\\\\'");
}

TEST(Decimal, ReadsWholeNumbersAndDecimals) {
  EXPECT_EQ(parse_i64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(parse_i64("9223372036854775808"));
  EXPECT_FALSE(parse_i64("1.0"));
  EXPECT_FALSE(parse_i64("-"));
  EXPECT_EQ(parse_u64("+18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_FALSE(parse_u64("-1"));
  EXPECT_EQ(decimal_to_double("5."), 5.0);
  EXPECT_EQ(decimal_to_double(".5"), 0.5);
  EXPECT_EQ(decimal_to_double("1E+05"), 1e5);
  // Overflow gives a signed infinity and underflow gives zero; an empty result is kept for text
  // that is not a decimal.
  EXPECT_EQ(decimal_to_double("1e400"), HUGE_VAL);
  EXPECT_EQ(decimal_to_double("-1e400"), -HUGE_VAL);
  EXPECT_EQ(decimal_to_double("0.000001e-400"), 0.0);
  EXPECT_EQ(decimal_to_double("4.9406564584124654e-324"), 4.9406564584124654e-324);
  EXPECT_EQ(decimal_to_double("0.1"), 0.1);
  for (const char* bad : {"", ".", "1e", "1.2.3", "1e5.0", "1+2", "e5", "inf", "nan", "0x10", "1 "})
    EXPECT_FALSE(decimal_to_double(bad)) << bad;
}

TEST(Decimal, NonFiniteWordsInAnyLetterCase) {
  const std::pair<const char*, double> infinities[] = {
      {"inf", HUGE_VAL}, {"+Inf", HUGE_VAL}, {"-INFINITY", -HUGE_VAL}, {"Infinity", HUGE_VAL}, {"-iNf", -HUGE_VAL}};
  for (const auto& [text, value] : infinities) EXPECT_EQ(non_finite_word(text), value) << text;
  // NaN equals nothing, itself included, so these go through isnan instead of the table above.
  for (const char* nan : {"nan", "-NaN", "+NAN"}) {
    const std::optional<double> x = non_finite_word(nan);
    ASSERT_TRUE(x) << nan;
    EXPECT_TRUE(std::isnan(*x)) << nan;
  }
  // The whole text must be the word, with at most one sign. 1e400 is refused too: it overflows,
  // but it is a number and not a word.
  for (const char* other : {"", "+", "in", "infinit", "infinityy", "--inf", " inf", "na", "1", "1e400"})
    EXPECT_FALSE(non_finite_word(other)) << other;
}

TEST(InputFromJson, TurnsRequestValuesIntoRawInputs) {
  EXPECT_EQ(input_from_json(parsed("3")), InputValue::integer(3));
  EXPECT_EQ(input_from_json(parsed("-9223372036854775808")), InputValue::integer(INT64_MIN));
  EXPECT_EQ(input_from_json(parsed("3.0")), InputValue::real(3.0));
  EXPECT_EQ(input_from_json(parsed("1e3")), InputValue::real(1000.0));
  // 2^63 is one past the largest signed 64-bit integer, so it becomes a real although it is
  // written whole.
  EXPECT_EQ(input_from_json(parsed("9223372036854775808")), InputValue::real(9223372036854775808.0));
  const InputValue huge = input_from_json(parsed("1e999"));
  ASSERT_EQ(huge.kind(), InputValue::Kind::Float);
  // Too large a number arrives as NaN of kind Float, not as infinity; NaN rules out a comparison
  // with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(*huge.as_float()));
  EXPECT_EQ(input_from_json(parsed("\"5 kN\"")), InputValue::text("5 kN"));
  for (const char* j : {"true", "null", "[1, \"a\"]", "{\"p\": 1}"})
    EXPECT_EQ(input_from_json(parsed(j)), InputValue::json(parsed(j))) << j;
}

}  // namespace
}  // namespace mk::json
