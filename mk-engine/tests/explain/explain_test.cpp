/*
 * Checks how explanation templates are filled from a values object with inputs and outputs. A
 * placeholder such as {in:L} is recognised by its shape, looked up in its group, and written as a
 * value with its unit. One well-formed placeholder that cannot be filled makes the whole text come
 * back as nullopt, whereas malformed ones stay as plain text. Sentences that name given symbols
 * can be removed from a template, which is tested separately on unfilled text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "explain/explain.h"
#include "json/reader.h"
#include "support/json_of.h"

namespace mk::explain {
namespace {

using test_support::json_of;

// A small pack of templates over one values object: inputs L, P, x, s and outputs x, d, M.
const char* const kValues = R"({
  "inputs": {"L": {"value": 2, "unit": "m"}, "P": {"value": 5000, "unit": "N"}, "x": {"value": 1.5, "unit": "m"},
             "s": {"value": "steel", "unit": "1"}, "n": {"value": 3, "unit": null}, "k": {"value": 4},
             "w": {"value": 7, "unit": 12}, "bad": 3},
  "outputs": {"x": {"value": 0.25, "unit": "mm"}, "d": {"value": 8.333333, "unit": "1"},
              "M": {"value": 10000, "unit": "N*m"}, "none": {"value": null, "unit": "m"}, "nv": {"unit": "m"}}
})";

TEST(FillExplanation, Templates) {
  // The name x stands in both groups with different values, which shows the lookup order: {val:x}
  // takes the output, 0.25 mm, while {val:L} falls back to the input because there is no output L.
  // A unit of "1", null or a non-text unit such as 12 is left out after a value, and asking for
  // the unit "1" or null by itself fails.
  const json::Value values = json_of(kValues);
  const struct {
    const char* text;
    std::optional<std::string> filled;
  } cases[] = {
      {"", ""},
      {"No placeholders at all.", "No placeholders at all."},
      {"{in:L}", "2 m"},
      {"{in:n} and {in:k}", "3 and 4"},
      {"{in:w}", "7 12"},
      {"{unit:L}", "m"},
      {"{unit:d}", std::nullopt},
      {"{unit:n}", std::nullopt},
      {"{val:x}", "0.25 mm"},
      {"{in:x}", "1.5 m"},
      {"{val:L}", "2 m"},
      {"{out:L}", std::nullopt},
      {"{in:M}", std::nullopt},
      {"{in:bad}", std::nullopt},
      {"{out:none}", std::nullopt},
      {"{out:nv}", std::nullopt},
      {"{in:s}", "steel"},
      {"The tip moves {out:d} mm under {in:P}; M = {out:M}.", "The tip moves 8.33333 mm under 5000 N; M = 10000 N*m."},
      {"{IN:x} {in: x} {in:1x} {in:} {note} {in:x", "{IN:x} {in: x} {in:1x} {in:} {note} {in:x"},
      {"{IN:x} then {in:L}", "{IN:x} then 2 m"},
      {"{a} and {in:x}", "{a} and 1.5 m"},
      {"{{in:x}}", "{1.5 m}"},
      {"{in:_a9} {in:L}", std::nullopt},
      {"{out:x} {out:L} {in:M}", std::nullopt},
      {"{out:M} {out:L} {in:M}", std::nullopt},
      // a unit the template writes itself right after the value is not written twice
      {"{in:L} m long, {in:P} N.", "2 m long, 5000 N."},
      {"{in:L} m", "2 m"},
      {"{out:M} N*m and {in:P} N", "10000 N*m and 5000 N"},
      {"{in:L} mm, {in:L} m/s, {in:P} N/m, {in:L} m^2, {in:L} metres", "2 m mm, 2 m m/s, 5000 N N/m, 2 m m^2, 2 m metres"},
      {"{in:L}  m, {in:L}m", "2 m  m, 2 mm"},
      {"{unit:L} m", "m m"},
  };
  // A repeated unit is dropped after exactly one blank and as a whole word. So "{in:L} m" gives "2
  // m", but "{in:L}m" gives "2 mm" and "{in:L} m/s" gives "2 m m/s".
  for (const auto& c : cases) EXPECT_EQ(fill_explanation(c.text, values), c.filled) << c.text;
}

TEST(FillExplanation, MissingGroupsReadAsEmpty) {
  // An inputs group that is an array holds no names, so the lookup fails like that of an absent
  // name.
  EXPECT_EQ(fill_explanation("{in:L}", json_of(R"({"inputs": [1]})")), std::nullopt);
  EXPECT_EQ(fill_explanation("{val:L}", json_of(R"({"outputs": {"L": {"value": 1}}})")), "1");
  EXPECT_EQ(fill_explanation("plain", json_of("null")), "plain");
}

TEST(ExplainValueText, ByKind) {
  const struct {
    const char* json;
    std::optional<std::string> text;
  } cases[] = {
      {"null", std::nullopt},
      {"true", "yes"},
      {"false", "no"},
      {"2.50", "2.5"},
      {"1234567.0", "1.23457e+06"},
      {"0.00001", "1e-05"},
      {"1e3", "1000"},
      {"1234567", "1234567"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"-0", "0"},
      {"-0.0", "-0"},
      {"\"steel\"", "steel"},
      {"[]", "[]"},
      {"[1, 2.5, true]", "[1, 2.5, yes]"},
      {"[1, null]", std::nullopt},
      {"[[1, 2], [3]]", "[[1, 2], [3]]"},
      {R"({"re": 1, "im": -0.5})", "1 - 0.5i"},
      {R"({"im": 0, "re": 3})", "3 + 0i"},
      {R"({"re": 1, "im": -0.0})", "1 - 0i"},
      {R"({"re": 1, "im": "a"})", std::nullopt},
      {R"({"re": 1, "im": 2, "x": 3})", "{re: 1, im: 2, x: 3}"},
      {R"({"re": 1, "x": 3})", "{re: 1, x: 3}"},
      {R"({"a": null})", std::nullopt},
      {"{}", "{}"},
  };
  // Reals are written with six significant digits, so 1234567.0 becomes 1.23457e+06, while
  // integers keep all their digits. That is also why -0 reads as 0 but -0.0 keeps its sign. An
  // object with exactly re and im, both numbers, is written as a complex number; a null at any
  // tested depth makes the result nullopt.
  for (const auto& c : cases) EXPECT_EQ(explain_value_text(json_of(c.json)), c.text) << c.json;
  EXPECT_EQ(explain_value_text(json::Value::integer(-7)), "-7");
  EXPECT_EQ(explain_value_text(json::Value::real(2.0)), "2");
}

TEST(WithoutSentencesNaming, LeavesOutWholeSentencesOnly) {
  const std::string text = "The index is {out:C}. With a load {in:F} the stress is {out:tau}. It is {out:K}.";
  const struct {
    std::vector<std::string> names;
    std::string kept;
  } cases[] = {
      {{}, text},
      {{"F"}, "The index is {out:C}. It is {out:K}."},
      {{"tau", "F"}, "The index is {out:C}. It is {out:K}."},
      {{"C"}, "With a load {in:F} the stress is {out:tau}. It is {out:K}."},
      {{"K"}, "The index is {out:C}. With a load {in:F} the stress is {out:tau}."},
      {{"C", "F", "K"}, ""},
      {{"in", "out", "The", "Fx"}, text},  // only placeholder names count, and whole names
  };
  for (const auto& c : cases) EXPECT_EQ(without_sentences_naming(text, c.names), c.kept) << c.names.size();
  // Without a full stop the whole text counts as one sentence, so nothing is left.
  EXPECT_EQ(without_sentences_naming("{a} {in:F} x", {"F"}), "");
  EXPECT_EQ(without_sentences_naming("", {"F"}), "");
}

TEST(ReadPlaceholder, Shapes) {
  // The text starts just after the opening brace, as the reader expects it.
  const auto p = read_placeholder("out:tip_1} mm");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->prefix, "out");
  EXPECT_EQ(p->name, "tip_1");
  // Counts the closing brace too: "out:tip_1}" is 10 characters, so the caller can skip that many
  // to reach " mm".
  EXPECT_EQ(p->length, 10u);
  // Rejected are a missing colon or closing brace, an unknown or empty prefix, and a character
  // that a name cannot hold.
  for (const char* bad : {"in:x", "in x}", "inn:x}", ":x}", "in:x-y}", "a} and {in:x}"})
    EXPECT_FALSE(read_placeholder(bad)) << bad;
}

}  // namespace
}  // namespace mk::explain
