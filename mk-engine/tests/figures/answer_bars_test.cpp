/*
 * Tests three figures drawn as bars: answers of one unit side by side, the named numbers inside
 * one object answer, and the alphabet shift between a text input and a text answer. The tests
 * build a context from answers, ask for the figure and then search the SVG body, title and caption
 * for what should be there. An empty result means the figure does not suit the answers. The number
 * passed to the first two figures is the least count of values they need.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "answer_values.h"
#include "figures/answer_bars.h"
#include "figures/letter_shift.h"
#include "figures/text_metrics.h"
#include "support/svg_checks.h"

namespace mk::figures::answer_bars_cases {

using testing::answer;
using testing::attr;
using testing::context;
using testing::count_of;
using testing::elements;
using testing::json_of;
using testing::texts;

// The class is matched by its beginning, without a closing quote, so bars in the other series
// colours count too; the value labels do not, being text elements.
std::size_t bar_count(const std::string& body) { return count_of(body, "<rect class=\"mkp-b"); }

// Six long names (a thick-walled cylinder's stresses) in slots 68 px wide: each label wraps at its
// underscores onto lines of at most 7 characters, inside the picture and clear of its neighbours.
TEST(ValuesSideBySide, LongNamesFitTheirSlots) {
  const auto ctx = context({answer("sr_MPa", "1", "-20"), answer("st_MPa", "1", "46.7"), answer("st_inner_MPa", "1", "166.7"),
                            answer("st_outer_MPa", "1", "66.7"), answer("tau_max_inner_MPa", "1", "133.3"),
                            answer("sz_closed_MPa", "1", "33.3")});
  const auto d = values_side_by_side_figure(ctx, 2);
  ASSERT_TRUE(testing::drawn(d));
  // Both maps are keyed by the coordinate text as it stands in the SVG, which groups lines exactly
  // without comparing doubles.
  std::map<std::string, std::vector<std::pair<double, double>>> rows;  // y -> (left, right) of each label line
  std::map<std::string, std::string> names;                            // x -> the lines joined
  for (const std::string& e : elements(d->body, "text")) {
    // The numbers on the value axis share the class mkp-t; the limit on y keeps just the labels
    // below the plot.
    if (attr(e, "class") != "mkp-t" || std::stod(attr(e, "y")) < 290) continue;
    // Finds the text behind the tag by searching for the tag itself. This relies on the x and y in
    // it making the tag unique, since find returns the first match.
    const std::size_t at = d->body.find(e) + e.size();
    const std::string line = d->body.substr(at, d->body.find('<', at) - at);
    // The labels are centred on x, so half the measured width lies on either side.
    const double x = std::stod(attr(e, "x")), half = text_width(line, kTickStyle) / 2;
    rows[attr(e, "y")].emplace_back(x - half, x + half);
    names[attr(e, "x")] += line;
  }
  for (auto& [y, spans] : rows) {
    // Once sorted by left edge, the spans need comparing with their direct neighbours only, and
    // the first and last show whether the row stays within the 520 px picture.
    std::sort(spans.begin(), spans.end());
    EXPECT_GE(spans.front().first, 0) << y;
    EXPECT_LE(spans.back().second, 520) << y;
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LT(spans[i - 1].second, spans[i].first) << y;
  }
  std::vector<std::string> joined;
  for (auto& [x, name] : names) joined.push_back(name);
  // Joining the lines must give back the full names, so wrapping neither drops nor adds a
  // character. The map sorts x as text, which is left to right as long as the coordinates have
  // equally many digits.
  EXPECT_EQ(joined, (std::vector<std::string>{"sr_MPa", "st_MPa", "st_inner_MPa", "st_outer_MPa",
                                              "tau_max_inner_MPa", "sz_closed_MPa"}));
}

TEST(ValuesSideBySide, NoNumbersNoFigure) {
  // A list, a text and a boolean do not count as numbers, not even when one value would be enough.
  const auto ctx = context({answer("a", "m", "[1, 2]"), answer("b", "1", "\"text\""), answer("c", "1", "true")});
  EXPECT_FALSE(values_side_by_side_figure(ctx, 1));
  EXPECT_FALSE(values_side_by_side_figure(ctx, 2));
}

TEST(ValuesSideBySide, SingleAnswerFallback) {
  // Three different units make three groups of one, too small for a minimum of 2. With a minimum
  // of 1 the first answer is drawn, and its meaning supplies the title.
  const auto ctx = context({answer("F", "N", "12", "axial force"), answer("s", "Pa", "3"), answer("d", "m", "1")});
  EXPECT_FALSE(values_side_by_side_figure(ctx, 2));
  const auto d = values_side_by_side_figure(ctx, 1);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The computed axial force");
  EXPECT_EQ(d->caption, "The answer for your inputs: F (axial force) = 12 N.");
  EXPECT_EQ(bar_count(d->body), 1u);
}

TEST(ValuesSideBySide, FirstUnitWinsTies) {
  // MPa and mm have two answers each, and MPa comes first. Without a meaning the name is repeated
  // in its place, hence "s1 (s1)".
  const auto ctx = context({answer("s1", "MPa", "120"), answer("d1", "mm", "2"), answer("s2", "MPa", "-80"),
                            answer("d2", "mm", "3")});
  const auto d = values_side_by_side_figure(ctx, 2);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The computed values side by side");
  EXPECT_EQ(d->caption, "Every answer of one unit for your inputs: s1 (s1) = 120 MPa; s2 (s2) = -80 MPa.");
  EXPECT_NE(d->body.find(">Value (MPa)</text>"), std::string::npos);
}

TEST(ValuesSideBySide, LargestGroupAndTwelveBars) {
  std::vector<AnswerValue> answers;
  for (int i = 0; i < 12; ++i) answers.push_back(answer("k" + std::to_string(i), "kN", "1"));
  // The 13 answers of unit "1" outnumber the 12 in kN although they come later. Twelve are drawn,
  // so m12 is dropped, and twelve caption entries have eleven separators between them.
  for (int i = 0; i < 13; ++i) answers.push_back(answer("m" + std::to_string(i), "1", std::to_string(i + 1)));
  const auto d = values_side_by_side_figure(context(answers), 2);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(bar_count(d->body), 12u);
  EXPECT_EQ(count_of(d->caption, "; "), 11u);
  EXPECT_EQ(d->caption.find("m12"), std::string::npos);
  EXPECT_NE(d->body.find(">Value</text>"), std::string::npos);
}

TEST(NamedValues, QualifyingObjects) {
  const auto d = named_values_figure(context({answer("R", "N", R"({"A": 12.5, "B": -3.1})", "support reactions")}), 2);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The computed support reactions");
  EXPECT_EQ(d->caption, "Support reactions for your inputs: A 12.5 N, B -3.1 N.");
  EXPECT_EQ(bar_count(d->body), 2u);

  const auto one = context({answer("R", "N", R"({"A": 12.5})")});
  EXPECT_FALSE(named_values_figure(one, 2));
  EXPECT_TRUE(named_values_figure(one, 1));

  // The text entry B is skipped, and the two numbers left still meet the minimum of 2.
  const auto mixed = named_values_figure(context({answer("R", "1", R"({"A": 1, "B": "n/a", "C": 2})")}), 2);
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->caption, "R for your inputs: A 1, C 2.");

  // Each name stands whole under its bar where the chart can fit it.
  const auto long_names = named_values_figure(
      context({answer("R", "N", R"({"simply_supported": 1, "cantilever": 2, "fixed_fixed": 3})")}), 2);
  ASSERT_TRUE(testing::drawn(long_names));
  for (const std::string& t : testing::texts(long_names->body)) EXPECT_EQ(t.find("..."), std::string::npos) << t;
  EXPECT_NE(long_names->body.find(">cantilever</text>"), std::string::npos);

  // An object of just re and im is a complex number, not a set of named values; a different second
  // key makes it one again.
  EXPECT_FALSE(named_values_figure(context({answer("z", "1", R"({"re": 1, "im": 2})")}), 1));
  EXPECT_TRUE(named_values_figure(context({answer("z", "1", R"({"re": 1, "x": 2})")}), 1));
}

TEST(NamedValues, TooManyEntriesAndLongKeys) {
  std::string big = "{";
  // Builds 31 entries, k0 to k30, with a comma before all but the first; the closing brace is
  // added where the text is used. That is too many to draw, so the figure moves on to the next
  // answer.
  for (int i = 0; i < 31; ++i) big += (i ? ", " : "") + std::string("\"k") + std::to_string(i) + "\": 1";
  const auto d = named_values_figure(
      context({answer("big", "1", big + "}"), answer("next", "1", R"({"fourteen chars": 1, "b": 2})")}), 2);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->caption, "Next for your inputs: fourteen chars 1, b 2.");
  const auto t = texts(d->body);
  EXPECT_NE(std::find(t.begin(), t.end(), "fourteen chars"), t.end());  // a long key whole where its slot holds it
}

// Builds a context with one text input, "plain". The input is entered twice, as a declaration in
// inputs and as the supplied value in request_inputs, and the two must agree in name.
FigureContext cipher(std::string in, std::vector<AnswerValue> answers) {
  FigureContext c = context(std::move(answers));
  c.inputs.push_back(FigureInput{});
  c.inputs[0].name = "plain";
  c.inputs[0].type = "text";
  c.request_inputs.emplace_back("plain", InputValue::text(std::move(in)));
  return c;
}

// The value labels written above the bars, each with its text.
std::vector<std::string> bar_heights(const std::string& body) {
  std::vector<std::string> out;
  const std::string open = "<text class=\"mkp-bt\"";
  // Each piece runs one character past the label, taking in the "<" of the closing tag, so a
  // search for ">3<" matches the whole label and not the end of 13.
  for (std::size_t at = body.find(open); at != std::string::npos; at = body.find(open, at + 1))
    out.push_back(body.substr(at, body.find("</text>", at) - at + 1));
  return out;
}

TEST(LetterShift, Examples) {
  const struct {
    const char* in;
    const char* out;
    std::vector<std::string> labels;
    std::string shift;
  } cases[] = {
      {"abc", "def", {"ad", "be", "cf"}, "3"},
      {"xyz", "abc", {"xa", "yb", "zc"}, "3"},
      {"aB", "Ab", {"aA", "Bb"}, "0"},
  };
  // Shifts wrap round the alphabet: x is letter 23 and a is 0, so (0 - 23) mod 26 = 3. Case is
  // ignored, which makes a to A a shift of 0, and that is still drawn.
  for (const auto& c : cases) {
    const auto d = letter_shift_figure(cipher(c.in, {answer("coded", "1", std::string("\"") + c.out + "\"")}));
    ASSERT_TRUE(d) << c.in;
    const auto t = texts(d->body);
    for (const auto& l : c.labels) EXPECT_NE(std::find(t.begin(), t.end(), l), t.end()) << l;
    const auto heights = bar_heights(d->body);
    EXPECT_EQ(heights.size(), c.labels.size());
    for (const auto& h : heights) EXPECT_NE(h.find(">" + c.shift + "<"), std::string::npos) << c.in;
  }
  const auto hello = letter_shift_figure(cipher("Hello, World", {answer("rot", "1", "\"Uryyb, Jbeyq\"")}));
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->title, "How far each letter of plain moves");
  EXPECT_EQ(hello->caption,
            "For each letter of plain and the same position of rot: how many places along the alphabet (A to Z, "
            "wrapping round) it moved.");
  // "Hello, World" has ten letters; the comma and the blank get no bar.
  EXPECT_EQ(bar_count(hello->body), 10u);
}

TEST(LetterShift, LengthsThatDoNotPair) {
  // Ten letters against nine do not pair, and a single letter is too little for a figure.
  EXPECT_FALSE(letter_shift_figure(cipher("abcdefghij", {answer("o", "1", "\"abcdefghi\"")})));
  EXPECT_FALSE(letter_shift_figure(cipher("a", {answer("o", "1", "\"b\"")})));
  const std::string sixty(60, 'a'), far(60, 'c');
  const auto d = letter_shift_figure(cipher(sixty, {answer("o", "1", "\"" + far + "\"")}));
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(bar_count(d->body), 40u);
  // The expected ending is 28 characters long, which is where the offset comes from.
  EXPECT_EQ(d->caption.substr(d->caption.size() - 28), "it moved (first 40 letters).");
  const std::string long_text(401, 'a');
  // Refused for its length of 401, not for its shift of 0, since "aB" to "Ab" is drawn with that
  // shift.
  EXPECT_FALSE(letter_shift_figure(cipher(long_text, {answer("o", "1", "\"" + long_text + "\"")})));
}

TEST(LetterShift, TextInputWithoutTextStopsTheKind) {
  FigureContext c = cipher("abc", {answer("o", "1", "\"def\"")});
  // Puts an input declared as text but holding a JSON list ahead of "plain". The figure is then
  // given up, although "plain" and the answer would still pair.
  c.request_inputs.insert(c.request_inputs.begin(), {"first", InputValue::json(json_of("[1]"))});
  // Copying the first declaration carries over its type "text", so only the name needs changing.
  c.inputs.push_back(c.inputs[0]);
  c.inputs[1].name = "first";
  EXPECT_FALSE(letter_shift_figure(c));
}

}  // namespace mk::figures::answer_bars_cases
