/*
 * Pins down how question text is cut to its core, how a unit is read after a number, and how a
 * written list becomes JSON and is compared with another. The first two work on the tokenizer's
 * output and answer in token positions and counts, so a change in how text is split shifts the
 * expected numbers here. The list reader takes raw text instead, and the comparison takes parsed
 * JSON values.
 */
#include <gtest/gtest.h>

#include "json/reader.h"
#include "json/writer.h"
#include "tokens/text_readers.h"

namespace mk::ask::text_readers_cases {

using Span = std::pair<std::size_t, std::size_t>;

// Spans are half-open token ranges. "Can you find the load?" has six tokens, and {4, 5} keeps only
// "load", dropping the four opening words and the "?". A lone "please" or "the" is kept, while
// "please ?" leaves the empty range {1, 1}.
TEST(TrimQuestion, Table) {
  const std::pair<const char*, Span> cases[] = {
      {"please", {0, 1}},
      {"please please load", {2, 3}},
      {"Can you find the load?", {4, 5}},
      {"load ? !", {0, 1}},
      {"?", {0, 0}},
      {"please ?", {1, 1}},
      {"the", {0, 1}},
      {"what's the load", {2, 3}},
      {"can, you load", {0, 4}},  // the comma parts the two words of the phrase
      {"Please, what is the stress?", {1, 6}},
      {"please what is the bending stress?", {4, 6}},
      {"tell me work out me the x.", {6, 7}},
  };
  for (const auto& [text, span] : cases) EXPECT_EQ(trim_question(tokenize(text)), span) << text;
}

struct UnitCase {
  const char* text;
  // Index of the number's token, not a character offset; the unit is looked for after it.
  std::size_t position;
  const char* unit;  // empty: none
  // Tokens taken after the number, operators and joining hyphens included: "kg/m^3" takes five and
  // "3-metre" takes two, but "kN-m" is a single word token and takes one.
  std::size_t tokens;
};

TEST(ReadUnitAfter, Table) {
  const UnitCase cases[] = {
      {"7850 kg/m^3", 0, "kg/m^3", 5}, {"20 m/s, 3", 0, "m/s", 3}, {"25 \u00b0C", 0, "\u00b0C", 2},
      {"3 N * m", 0, "N", 1},          {"100 mm", 0, "mm", 1},     {"100 and", 0, "", 0},
      {"5", 0, "", 0},                 {"5%", 0, "%", 1},          {"5 (m)", 0, "", 0},
      {"5 m^2", 0, "m^2", 3},          {"5 m^", 0, "m", 1},        {"5 kN m", 0, "kN*m", 2},
      {"5 kNm", 0, "kN*m", 1},          {"5 Nmm", 0, "N*mm", 1},    {"5 Ns/m", 0, "N*s/m", 3},
      {"5 m4", 0, "m^4", 1},            {"5 kg/m3", 0, "kg/m^3", 3}, {"5 N s/m", 0, "N*s/m", 4},
      {"5 kg m^2", 0, "kg*m^2", 4},     {"5 mm h = 2", 0, "mm", 1}, {"5 m long", 0, "m", 1},
      {"5 N2 = 3", 0, "", 0},           {"5 at", 0, "", 0},         {"5 RPM", 0, "rpm", 1},
      {"5 KN", 0, "kN", 1},             {"5 KNm", 0, "kN*m", 1},    {"5 kN-m", 0, "kN*m", 1},
      {"4 kN per metre", 0, "kN/m", 3}, {"20 N per mm", 0, "N/mm", 3}, {"5 kN per bolt", 0, "kN", 1},
      {"5 m-long", 0, "", 0},           {"5 mm\u2074", 0, "mm^4", 3},
      {"5 [1]", 0, "", 0},             {"5 6", 0, "", 0},          {"5 =m", 0, "", 0},
      // units written in words
      {"1.2 kilonewton metres", 0, "kN*m", 2},       {"500 newton-metres", 0, "N*m", 1},
      {"1.5 kN metres of torque", 0, "kN*m", 2},     {"20 newtons per millimetre", 0, "N/mm", 3},
      {"400 kilonewtons per metre", 0, "kN/m", 3},   {"1450 revolutions per minute", 0, "rev/min", 3},
      {"150 radians per second", 0, "rad/s", 3},     {"9.81 metres per second squared", 0, "m/s^2", 4},
      {"2 tonnes", 0, "t", 1},                       {"20 degrees Celsius", 0, "degC", 2},
      {"5 kilograms", 0, "kg", 1},                   {"0.5 kilograms per metre", 0, "kg/m", 3},
      {"600 square millimetres", 0, "mm^2", 2},      {"30 degrees from the vertical", 0, "deg", 1},
      {"2 metres h = 3 mm", 0, "m", 1},              {"3 degrees of freedom", 0, "", 0},
      {"2 second moments", 0, "", 0},                {"1 second", 0, "s", 1},
      // joined to the number by a hyphen
      {"3-metre cantilever", 0, "m", 2},             {"5-kN load", 0, "kN", 2},
      {"4-bar linkage", 0, "", 0},                   {"2-span beam", 0, "", 0},
      {"5-3", 0, "", 0},                             {"5 -kN", 0, "", 0},
  };
  for (const UnitCase& c : cases) {
    const auto u = read_unit_after(tokenize(c.text), c.position);
    // Rows without a unit end here, since the checks below dereference the result.
    if (*c.unit == '\0') {
      EXPECT_FALSE(u.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(u.has_value()) << c.text;
    EXPECT_EQ(u->text, c.unit) << c.text;
    EXPECT_EQ(u->tokens, c.tokens) << c.text;
  }
  const auto u = read_unit_after(tokenize("2000 mm"), 0);
  ASSERT_TRUE(u);
  // The scale belongs to the unit alone: it turns one millimetre into metres and leaves the 2000
  // out.
  EXPECT_EQ(u->unit.scale, 0.001);
}

TEST(ReadUnitAfter, SevenTokensAtMost) {
  // kg*m/s^2*s^2 is eleven tokens; the longest accepted prefix of at most seven is "kg*m/s^2".
  const auto u = read_unit_after(tokenize("1 kg*m/s^2*s^2"), 0);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->text, "kg*m/s^2");
  EXPECT_EQ(u->tokens, 7u);
}

// An empty expected text means the list is refused, which differs from "[]", an empty list that is
// read. Strict JSON keeps its numbers as written, also after parentheses become brackets, while a
// trailing comma gives doubles, so "[1, 2, ]" comes back as "[1.0,2.0]". Three levels of nesting
// are read and four are refused.
TEST(ReadListValue, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"[300, 500]", "[300,500]"},
      {"(300, 500)", "[300,500]"},
      {"[1, 2, ]", "[1.0,2.0]"},
      {"[[1, 2], [3, 4]]", "[[1,2],[3,4]]"},
      {"[0 0; 4 0]", ""},
      {"[1-2, 2-3]", ""},
      {"[\"a\"]", ""},
      {"[]", "[]"},
      {"[1, 2", ""},
      {"  [1, 2]  ", "[1,2]"},
      {"[[[1]]]", "[[[1]]]"},
      {"[[[[1]]]]", ""},
      {"[1, [2, 3]]", "[1,[2,3]]"},
      {"5", ""},
      {"[1e999]", "[1e999]"},  // strict JSON keeps its text; lists_agree refuses it
      {"[1e400, ]", ""},
      {"[.5, 2., ]", "[0.5,2.0]"},
      {"(", ""},
      {"()", "[]"},
  };
  for (const auto& [text, json] : cases) {
    const auto v = read_list_value(text);
    EXPECT_EQ(v ? json::to_text(*v) : "", json) << text;
  }
  // The text holds 2001 items, each followed by a comma. It is refused both with the trailing
  // comma and without it; cutting the last three characters removes one item and both commas
  // around it, and the 2000 left are accepted.
  std::string many = "[";
  for (int i = 0; i < 2001; ++i) many += "1,";
  EXPECT_FALSE(read_list_value(many + "]"));
  EXPECT_FALSE(read_list_value(many.substr(0, many.size() - 1) + "]"));
  EXPECT_TRUE(read_list_value(many.substr(0, many.size() - 3) + "]"));
}

// Dereferences the parse result unchecked, so the text must be valid JSON.
json::Value j(const char* text) { return *json::parse(text); }

TEST(ListsAgree, Table) {
  EXPECT_TRUE(lists_agree(j("[1, 2]"), j("[1.0000000001, 2]")));
  EXPECT_FALSE(lists_agree(j("[1, 2]"), j("[1, 2, 3]")));
  // A relative tolerance alone would part these two, since the difference is as large as the
  // bigger value.
  EXPECT_TRUE(lists_agree(j("0"), j("1e-310")));
  EXPECT_FALSE(lists_agree(j("[1]"), j("1")));
  EXPECT_FALSE(lists_agree(j("\"1\""), j("\"1\"")));
  // 1e999 overflows a double, so it does not agree even with itself.
  EXPECT_FALSE(lists_agree(j("1e999"), j("1e999")));
  EXPECT_TRUE(lists_agree(j("[[1, 2], []]"), j("[[1, 2.0], []]")));
}

}  // namespace mk::ask::text_readers_cases
