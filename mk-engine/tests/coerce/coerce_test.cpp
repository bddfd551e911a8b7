/*
 * Checks how coerce_input turns a raw input, given as text, a number or JSON, into the typed value
 * its InputSpec asks for, or into an error. Each test builds a spec, sometimes tightens its limits
 * part way through, and passes raw values to one of two helpers: one returns the coerced value,
 * the other the error as a string. Since a spec is changed in place, later checks in a test run
 * under the limits set before them.
 */
#include <gtest/gtest.h>

#include "coerce/coerce.h"
#include "coerce/input_texts.h"
#include "json/reader.h"

namespace mk {
namespace {

// The parse result is dereferenced without a check, so the text passed here must be valid JSON.
InputValue json_input(std::string_view text) { return InputValue::json(*json::parse(text)); }

// Limits, bounds and choices keep their defaults, and a test sets the ones it needs on the
// returned copy.
InputSpec spec(std::string symbol, std::string type) {
  InputSpec s;
  s.symbol = std::move(symbol);
  s.type = std::move(type);
  return s;
}

// EXPECT_TRUE records a failure but does not stop the test, so a placeholder value is returned
// instead of reading the value of a failed result.
CoercedValue coerced(const InputSpec& s, const InputValue& raw) {
  CoerceResult r = coerce_input(s, raw);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
  return r.ok() ? r.value() : CoercedValue::boolean(false);
}

// A wrong shape is reported by its kind, not its message, so the tests fix only that the shape was
// refused. "(coerced)" makes an unexpected success show up as a plain mismatch.
std::string message(const InputSpec& s, const InputValue& raw) {
  CoerceResult r = coerce_input(s, raw);
  if (r.ok()) return "(coerced)";
  if (r.error().kind == CoerceError::Kind::WrongShape) return "(wrong shape)";
  return r.error().message;
}

// Type names are matched exactly, including case: "text" is a known type and "Text" is not.
TEST(Coerce, UnknownTypes) {
  EXPECT_EQ(message(spec("x", "number"), InputValue::text("1")), "x: unknown input type 'number'");
  EXPECT_EQ(message(spec("x", "Text"), InputValue::text("1")), "x: unknown input type 'Text'");
  EXPECT_EQ(message(spec("x", ""), InputValue::text("1")), "x: unknown input type ''");
}

TEST(Coerce, Text) {
  InputSpec t = spec("t", "text");
  EXPECT_EQ(coerced(t, InputValue::text(" as is ")), CoercedValue::text(" as is "));
  EXPECT_EQ(message(t, InputValue::integer(3)), "t: expected text, got 3");
  EXPECT_EQ(message(t, InputValue::real(3)), "t: expected text, got 3.0");
  EXPECT_EQ(message(t, json_input("[\"a\"]")), "t: expected text, got ['a']");
  t.min_length = 2;
  t.max_length = 3;
  // Lengths count characters, not bytes: this text is two bytes of UTF-8 but one character, so it
  // falls short of the minimum of 2. Three such characters, six bytes, still fit the maximum of 3
  // below.
  EXPECT_EQ(message(t, InputValue::text("\xC3\xA9")), "t: needs at least 2 entries, got 1");
  EXPECT_EQ(message(t, InputValue::text("abcd")), "t: allows at most 3 entries, got 4");
  EXPECT_EQ(coerced(t, InputValue::text("\xC3\xA9\xC3\xA9\xC3\xA9")), CoercedValue::text("\xC3\xA9\xC3\xA9\xC3\xA9"));
}

// Text is trimmed and compared without regard to case, while numbers pass only as the integers 0
// and 1. The real 1.0 is refused although it equals 1.
TEST(Coerce, Boolean) {
  const InputSpec b = spec("b", "boolean");
  struct Case {
    InputValue raw;
    bool value;
  } cases[] = {
      {InputValue::text(" YES "), true}, {InputValue::text("0"), false},   {InputValue::integer(1), true},
      {InputValue::text("False"), false}, {InputValue::text("TRUE"), true}, {json_input("false"), false},
      {InputValue::integer(0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(coerced(b, c.raw), CoercedValue::boolean(c.value)) << input_repr(c.raw);
  EXPECT_EQ(message(b, InputValue::real(1.0)), "b: expected true or false, got 1.0");
  EXPECT_EQ(message(b, InputValue::text("y")), "b: expected true or false, got 'y'");
  EXPECT_EQ(message(b, json_input("null")), "b: expected true or false, got None");
  EXPECT_EQ(message(b, InputValue::integer(2)), "b: expected true or false, got 2");
}

TEST(Coerce, Choice) {
  InputSpec c = spec("ends", "choice");
  // The literals are split after the escape because "b" and "e" are hexadecimal digits and would
  // otherwise be read as part of it.
  c.choices = {"simply-supported", "Cantilever", "\xC3\x9C" "ber"};
  // The result carries the spelling from the list of choices, not the one given, so later code can
  // compare it with the list directly.
  EXPECT_EQ(coerced(c, InputValue::text("cantilever ")), CoercedValue::text("Cantilever"));
  EXPECT_EQ(coerced(c, InputValue::text("SIMPLY-SUPPORTED")), CoercedValue::text("simply-supported"));
  EXPECT_EQ(coerced(c, InputValue::text("\xC3\xBC" "BER")), CoercedValue::text("\xC3\x9C" "ber"));  // full lower-casing
  EXPECT_EQ(message(c, InputValue::text("fixed")),
            "ends: one of simply-supported, Cantilever, \xC3\x9C" "ber; got 'fixed'");
  EXPECT_EQ(message(c, InputValue::integer(2)), "ends: one of simply-supported, Cantilever, \xC3\x9C" "ber; got 2");
  InputSpec none = spec("k", "choice");
  // With no choices every text is refused, and the list in the message is simply empty.
  EXPECT_EQ(message(none, InputValue::text("a")), "k: one of ; got 'a'");
}

TEST(Coerce, Integer) {
  InputSpec n = spec("n", "integer");
  // A comma or underscore between digits is grouping here, so "1,000" is 1000, unlike in a vector.
  // Plain digits reach INT64_MAX exactly, which a double could not hold, so they cannot have been
  // read through one.
  struct Case {
    InputValue raw;
    std::int64_t value;
  } cases[] = {
      {InputValue::text("20"), 20},         {InputValue::text("1,000"), 1000},
      {InputValue::text("\xE2\x88\x92" "5"), -5}, {InputValue::text("4.0"), 4},
      {InputValue::real(4.0), 4},           {InputValue::text("1e3"), 1000},
      {InputValue::integer(-3), -3},        {InputValue::text(" 1_000_000 "), 1000000},
      {InputValue::text("9223372036854775807"), INT64_MAX},
      {InputValue::real(9007199254740992.0), 9007199254740992},
      {InputValue::text("-0.0"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(coerced(n, c.raw), CoercedValue::integer(c.value)) << input_repr(c.raw);
  // Values that come as a real or with an exponent stop at 2^53, 9007199254740992. Above that,
  // doubles are at least 2 apart, so 9007199254740994.0 may stand for a rounded neighbour and is
  // refused, as is "1e16". Twenty nines are plain digits but overflow 64 bits.
  struct Bad {
    InputValue raw;
    const char* message;
  } bad[] = {
      {InputValue::text("4.5"), "n: expected a whole number written exactly, got '4.5'"},
      {InputValue::text("1e16"), "n: expected a whole number written exactly, got '1e16'"},
      {InputValue::text("99999999999999999999"), "n: expected a whole number written exactly, got '99999999999999999999'"},
      {InputValue::real(9007199254740994.0), "n: expected a whole number written exactly, got 9007199254740994.0"},
      {InputValue::real(0.5), "n: expected a whole number written exactly, got 0.5"},
      {json_input("true"), "n: expected a whole number, got True"},
      {InputValue::text("abc"), "n: 'abc' is not a number"},
      {InputValue::text("inf"), "n: 'inf' is not a finite number"},
      {json_input("null"), "n: None is not a number"},
  };
  for (const Bad& b : bad) EXPECT_EQ(message(n, b.raw), b.message);
  // Both bounds are inclusive: 1 and 40 pass, 0 and 41 do not.
  n.min = Bound{1, "1"};
  n.max = Bound{40, "40"};
  EXPECT_EQ(message(n, InputValue::integer(0)), "n: must be at least 1, got 0");
  EXPECT_EQ(coerced(n, InputValue::integer(1)), CoercedValue::integer(1));
  EXPECT_EQ(coerced(n, InputValue::integer(40)), CoercedValue::integer(40));
  EXPECT_EQ(message(n, InputValue::integer(41)), "n: must be at most 40, got 41");
  // The refused value is written with six significant digits, so 1234567 appears as 1.23457e+06.
  EXPECT_EQ(message(n, InputValue::text("1234567")), "n: must be at most 40, got 1.23457e+06");
}

TEST(Coerce, Vector) {
  InputSpec v = spec("lengths", "vector");
  EXPECT_EQ(coerced(v, InputValue::text("300, 500")), CoercedValue::vector({300, 500}));
  EXPECT_EQ(coerced(v, InputValue::text("[1 2 3]")), CoercedValue::vector({1, 2, 3}));
  // In a vector a comma separates entries, so "1,000" is the two entries "1" and "000", which read
  // as 1 and 0.
  EXPECT_EQ(coerced(v, InputValue::text("1,000")), CoercedValue::vector({1, 0}));
  EXPECT_EQ(coerced(v, json_input("[1, \"2\", 2.5]")), CoercedValue::vector({1, 2, 2.5}));
  EXPECT_EQ(coerced(v, InputValue::text("")), CoercedValue::vector({}));
  EXPECT_EQ(coerced(v, InputValue::text("\xE2\x88\x92" "1; 2")), CoercedValue::vector({-1, 2}));
  // A lone number is not taken as a vector of one entry; the shape is refused before any entry is
  // read.
  EXPECT_EQ(message(v, InputValue::integer(5)), "(wrong shape)");
  EXPECT_EQ(message(v, json_input("null")), "(wrong shape)");
  EXPECT_EQ(message(v, InputValue::text("300 mm")), "lengths: 'mm' is not a number");
  EXPECT_EQ(message(v, json_input("[1, true]")), "lengths: expected a number, got True");
  // The number is too large for a double; the refusal names it as nan, not as it was written.
  EXPECT_EQ(message(v, json_input("[1, 1e999]")), "lengths: nan is not a finite number");
  v.min_length = 1;
  v.max_length = 2;
  EXPECT_EQ(message(v, InputValue::text("")), "lengths: needs at least 1 entries, got 0");
  EXPECT_EQ(message(v, InputValue::text("1 2 3")), "lengths: allows at most 2 entries, got 3");
  // A text's characters are its items when it comes as a JSON object's keys.
  EXPECT_EQ(coerced(v, json_input("{\"1\": 0, \"2\": 0}")), CoercedValue::vector({1, 2}));
}

TEST(Coerce, Matrix) {
  const InputSpec m = spec("pts", "matrix");
  EXPECT_EQ(coerced(m, InputValue::text("0 0; 0 100; 100 0; 100 100")),
            CoercedValue::matrix({{0, 0}, {0, 100}, {100, 0}, {100, 100}}));
  EXPECT_EQ(coerced(m, InputValue::text("[[1, 2], [3, 4]]")), CoercedValue::matrix({{1, 2}, {3, 4}}));
  EXPECT_EQ(coerced(m, json_input("[[1, 2], [3, 4]]")), CoercedValue::matrix({{1, 2}, {3, 4}}));
  // Each string stands for a row and its characters for the entries, so "12" is the row 1, 2 and
  // not the number 12.
  EXPECT_EQ(coerced(m, json_input("[\"12\", \"34\"]")), CoercedValue::matrix({{1, 2}, {3, 4}}));
  const std::string rect = "pts: expected a rectangular matrix (rows of equal length)";
  EXPECT_EQ(message(m, InputValue::text("1 2; 3")), rect);
  // A matrix needs at least one row and one column, so empty input fails here, whereas an empty
  // vector is accepted when no minimum is set.
  EXPECT_EQ(message(m, InputValue::text("")), rect);
  EXPECT_EQ(message(m, json_input("[]")), rect);
  EXPECT_EQ(message(m, json_input("[[], []]")), rect);
  EXPECT_EQ(message(m, json_input("[1, 2]")), "(wrong shape)");
  EXPECT_EQ(message(m, json_input("[[\"x\"], 5]")), "(wrong shape)");  // shapes are checked before entries
  EXPECT_EQ(message(m, InputValue::real(2)), "(wrong shape)");
  EXPECT_EQ(message(m, InputValue::text("1 x; 3 4")), "pts: 'x' is not a number");
  EXPECT_EQ(message(m, json_input("[[1, null]]")), "pts: None is not a number");
}

TEST(Coerce, EdgesFromText) {
  const InputSpec e = spec("m", "edges");
  // Empty braces in the third place mean an edge without a weight, which is not the same as a
  // weight of 0.
  EXPECT_EQ(coerced(e, InputValue::text("1-2, 2-3, 3-1")),
            CoercedValue::edges({{"1", "2", {}}, {"2", "3", {}}, {"3", "1", {}}}));
  // An en dash joins two nodes like a hyphen, and both the dash form and the space form may appear
  // in one text.
  EXPECT_EQ(coerced(e, InputValue::text("A\xE2\x80\x93" "B 4; B C 2.5")),
            CoercedValue::edges({{"A", "B", 4.0}, {"B", "C", 2.5}}));
  EXPECT_EQ(coerced(e, InputValue::text("A-B \xE2\x88\x92" "4")), CoercedValue::edges({{"A", "B", -4.0}}));
  // Empty pieces, such as the one after this trailing comma or between two semicolons, are
  // skipped.
  EXPECT_EQ(coerced(e, InputValue::text(" A - B , ")), CoercedValue::edges({{"A", "B", {}}}));
  EXPECT_EQ(coerced(e, InputValue::text("A-B 1e3;; C D +.5 ")),
            CoercedValue::edges({{"A", "B", 1000.0}, {"C", "D", 0.5}}));
  EXPECT_EQ(coerced(e, InputValue::text("")), CoercedValue::edges({}));
  // Nothing stands before the dash, so this is no dash form; the space form takes "-A" as a node
  // name.
  EXPECT_EQ(coerced(e, InputValue::text("-A B")), CoercedValue::edges({{"-A", "B", {}}}));
  // A piece that is not in the dash form may still be in the space form.
  EXPECT_EQ(coerced(e, InputValue::text("A-B 4 5")), CoercedValue::edges({{"A-B", "4", 5.0}}));
  // Since "x" does not look like a number, the dash form fails and the space form reads "A-B" and
  // "x" as the two nodes. In "A-B 1.2.3" below, the last part looks like a number, so it is taken
  // as a weight and then refused.
  EXPECT_EQ(coerced(e, InputValue::text("A-B x")), CoercedValue::edges({{"A-B", "x", {}}}));
  EXPECT_EQ(coerced(e, InputValue::text("A\xE3\x80\x80" "B")), CoercedValue::edges({{"A", "B", {}}}));
  // Weights are all or none across the list, so one edge without a weight makes the whole input
  // fail.
  EXPECT_EQ(message(e, InputValue::text("A-B 4, B-C")), "m: give a weight for every edge or for none");
  struct Bad {
    const char* text;
    const char* message;
  } bad[] = {
      {"A-B-C", "m: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'"},
      {"A B C", "m: cannot read the edge 'A B C'; write 'A-B 4' or 'A B 4'"},
      {"A, B-C", "m: cannot read the edge 'A'; write 'A-B 4' or 'A B 4'"},
      {"A B 1e5e", "m: cannot read the edge 'A B 1e5e'; write 'A-B 4' or 'A B 4'"},
      {"A-B-", "m: cannot read the edge 'A-B-'; write 'A-B 4' or 'A B 4'"},
      {"A B -.", "m: '-.' is not a number"},
      {"A-B 1.2.3", "m: '1.2.3' is not a number"},
      {"A-B \xD9\xA3", "m: '\xD9\xA3' is not a number"},  // an Arabic-Indic digit is a digit, not a number
      {"A-B 1e999", "m: '1e999' is not a finite number"},
  };
  for (const Bad& b : bad) EXPECT_EQ(message(e, InputValue::text(b.text)), b.message) << b.text;
}

TEST(Coerce, EdgesFromJson) {
  InputSpec e = spec("m", "edges");
  EXPECT_EQ(coerced(e, json_input(R"([["A", "B", 4]])")), CoercedValue::edges({{"A", "B", 4.0}}));
  // A two-character string is an edge between its characters, and node names in a list are
  // trimmed. That is why the name " " below counts as missing.
  EXPECT_EQ(coerced(e, json_input(R"(["AB", [" C ", "D"]])")),
            CoercedValue::edges({{"A", "B", {}}, {"C", "D", {}}}));
  // Numbers given as node names become text, and a weight given as text is read as a number.
  EXPECT_EQ(coerced(e, json_input(R"([[1, 2, "3"]])")), CoercedValue::edges({{"1", "2", 3.0}}));
  EXPECT_EQ(message(e, json_input(R"([["A"]])")), "m: each edge is (u, v) or (u, v, weight); got ['A']");
  EXPECT_EQ(message(e, json_input(R"([[" ", "B"]])")), "m: an edge needs two node names; got [' ', 'B']");
  EXPECT_EQ(message(e, json_input(R"([["A", "B", "x"]])")), "m: 'x' is not a number");
  EXPECT_EQ(message(e, json_input(R"([["A", "B", 1], ["B", "C"]])")), "m: give a weight for every edge or for none");
  EXPECT_EQ(message(e, json_input(R"([["A", "B"], 3])")), "(wrong shape)");
  EXPECT_EQ(message(e, InputValue::integer(3)), "(wrong shape)");
  e.min_length = 2;
  EXPECT_EQ(message(e, json_input(R"([["A", "B"]])")), "m: needs at least 2 entries, got 1");
  // The minimum of 2 is cleared first, so that only the maximum of 1 is in force for the next
  // check.
  e.min_length.reset();
  e.max_length = 1;
  EXPECT_EQ(message(e, InputValue::text("A-B, B-C")), "m: allows at most 1 entries, got 2");
}

// Every entry is read before the entries are counted, so a list too long still names the
// entry that cannot be read: a unit after each entry doubles the count.
TEST(Coerce, EntriesAreReadBeforeTheyAreCounted) {
  // For example, "0 MPa, 1 MPa" splits into four pieces against a limit of 2, yet the error names
  // 'MPa' and not the count. Items of a JSON list are not split at blanks, so there the whole '0
  // MPa' is named.
  struct Case {
    const char* type;
    std::size_t most;
    InputValue raw;
    const char* message;
  } cases[] = {
      {"vector", 2, InputValue::text("0 MPa, 1 MPa"), "x: 'MPa' is not a number"},
      {"vector", 2, json_input(R"(["0 MPa", "1 MPa", "2 MPa"])"), "x: '0 MPa' is not a number"},
      {"vector", 3, InputValue::text("1 2 3 4"), "x: allows at most 3 entries, got 4"},
      {"matrix", 2, InputValue::text("0 mm 0 mm; 1 mm 1 mm"), "x: 'mm' is not a number"},
      {"matrix", 1, InputValue::text("0 0; 0 x"), "x: 'x' is not a number"},
      {"matrix", 1, json_input("[[0], [1]]"), "x: allows at most 1 rows, got 2"},
      {"matrix", 2, InputValue::text("1 2 3"), "x: allows at most 2 entries in a row, got 3"},
      {"edges", 1, json_input(R"([["A", "B", "4 kN"], ["B", "C", "2 kN"]])"), "x: '4 kN' is not a number"},
      {"edges", 1, InputValue::text("A-B, B-C 4"), "x: give a weight for every edge or for none"},
      {"edges", 1, InputValue::text("A-B 4, B-C 2"), "x: allows at most 1 entries, got 2"},
  };
  for (const Case& c : cases) {
    InputSpec s = spec("x", c.type);
    // For a matrix the one limit holds for the number of rows and also for the entries in a row:
    // "1 2 3" is a single row, but its three entries exceed 2.
    s.max_length = c.most;
    EXPECT_EQ(message(s, c.raw), c.message) << c.type << " " << input_repr(c.raw);
  }
}

}  // namespace
}  // namespace mk
