/*
 * Feeds lists to computed_series_figure and reads the drawing back by counting SVG tags and
 * collecting its texts. The function has two forms: curves against a rising list, or every entry
 * of a list side by side, as bars or, for long lists, a line. Most tests fix where one form or
 * label gives way to another. number_rows and computed_phrase are checked first on their own.
 */
#include <gtest/gtest.h>

#include "answer_values.h"
#include "figures/computed_series.h"
#include "support/svg_checks.h"

namespace mk::figures::computed_series_cases {

using testing::attr;
using testing::context;
using testing::count_of;
using testing::elements;
using testing::json_of;

// The JSON need not be a list: single numbers and texts are passed through here too.
AnswerValue list(std::string name, std::string json, std::string unit = "m", std::string meaning = "") {
  return {std::move(name), std::move(unit), std::move(meaning), json_of(json)};
}

// The sum is a double, so std::to_string writes six decimals: sequence(2, 0.5) gives "[0.500000,
// 1.500000]".
std::string sequence(int n, double offset) {
  std::string out = "[";
  for (int i = 0; i < n; ++i) out += (i ? ", " : "") + std::to_string(i + offset);
  return out + "]";
}

TEST(NumberRows, OnlyWellFormedMatrices) {
  EXPECT_EQ(number_rows(json_of("[[1, 2], [3, 4]]")), (std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
  // In order: rows of unequal length, no rows, an empty row, a text entry, a flat list, and a
  // number too large for a double. Each rejects the whole matrix.
  for (const char* bad : {"[[1, 2], [3]]", "[]", "[[]]", "[[1, \"a\"]]", "[1, 2]", "[[1e999]]"})
    EXPECT_FALSE(number_rows(json_of(bad))) << bad;
  // Every row here is well formed; 41 of them are simply too many.
  std::string rows41 = "[";
  for (int i = 0; i < 41; ++i) rows41 += i ? ", [1]" : "[1]";
  EXPECT_FALSE(number_rows(json_of(rows41 + "]")));
}

TEST(ComputedPhrase, BothForms) {
  // Words that open with an article keep it and put "as computed" at the end, which avoids "The
  // computed the reaction". Capitals after the article are kept. "The" with nothing after it is
  // treated as an ordinary word.
  EXPECT_EQ(computed_phrase("the reaction at A"), "The reaction at A, as computed");
  EXPECT_EQ(computed_phrase("THE TOTAL"), "THE TOTAL, as computed");
  EXPECT_EQ(computed_phrase("The"), "The computed the");
  EXPECT_EQ(computed_phrase("Bending moment"), "The computed bending moment");
}

TEST(ComputedSeries, NoListNoFigure) {
  // None of these can be drawn: a single number, a list of one entry, a list with a text, one with
  // a null, and one of 401 entries. A list of 400 is still drawn in a later test.
  EXPECT_FALSE(computed_series_figure(context({list("a", "3"), list("b", "[1]"), list("c", "[1, \"x\"]"),
                                               list("d", "[1, null]"), list("e", sequence(401, 0))})));
}

TEST(ComputedSeries, PlottedAgainstARisingList) {
  // Both lists rise, and the first of them becomes the horizontal axis.
  const auto d = computed_series_figure(
      context({list("x", "[0, 1, 2, 3]", "m", "position"), list("y", "[0.5, 1.5, 2.5, 3.5]", "mm", "Deflection")}));
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "Deflection against position");
  EXPECT_EQ(d->caption, "The computed y plotted against x (4 points, from your inputs).");
  EXPECT_EQ(count_of(d->body, "<path"), 1u);
  EXPECT_EQ(count_of(d->body, "<circle class=\"mkp-d\""), 4u);
  // Stems and grid lines share a class and are told apart by where they start. Taking away the
  // lines that start at y 44 or x 96 leaves four, one stem for each point.
  EXPECT_EQ(count_of(d->body, "<line class=\"mkp-g\" x1=\""), 4u + count_of(d->body, "y1=\"44\"") +
                                                                  count_of(d->body, "x1=\"96\""));
  // A single curve needs no legend.
  EXPECT_EQ(count_of(d->body, "mkp-lt"), 0u);
}

TEST(ComputedSeries, ThreeCurvesAtMostWithALegend) {
  // Only x rises throughout, so it is the axis, and of the four other lists the last gets no
  // curve. Without meanings the title falls back to "Value" and the name of x.
  const auto d = computed_series_figure(context({list("x", "[0, 1, 2, 3]"), list("a", "[0.5, 1, 1, 1]"),
                                                 list("b", "[0.5, 2, 1, 1]"), list("c", "[0.5, 3, 1, 1]"),
                                                 list("e", "[0.5, 4, 1, 1]")}));
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(count_of(d->body, "<path"), 3u);
  EXPECT_EQ(count_of(d->body, "class=\"mkp-lt\""), 3u);
  EXPECT_EQ(d->title, "Value against X");
  EXPECT_EQ(d->caption, "The computed a and b and c plotted against x (4 points, from your inputs).");
}

TEST(ComputedSeries, LongCurvesLoseStemsAndLateDots) {
  const auto d = computed_series_figure(context({list("x", sequence(400, 0)), list("y", sequence(400, 0.5))}));
  ASSERT_TRUE(testing::drawn(d));
  // The curve has 400 points, but dots stop after 200 and no stems are left, as the difference
  // below comes to zero.
  EXPECT_EQ(count_of(d->body, "<circle"), 200u);
  EXPECT_EQ(count_of(d->body, "<line class=\"mkp-g\" x1=\"") - count_of(d->body, "y1=\"44\"") -
                count_of(d->body, "x1=\"96\""),
            0u);
}

TEST(ComputedSeries, EntryModeWhenNoListRisesLongEnough) {
  // Both lists rise, but three entries are too few for a curve, so the entries of x are shown
  // instead, numbered from 1. The last text drawn is therefore the "3" under the last one.
  const auto d = computed_series_figure(context({list("x", "[0, 1, 2]", "m", "station"), list("y", "[0.5, 1.5, 2.5]")}));
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The computed station");
  EXPECT_EQ(d->caption, "Every entry of x as computed for your inputs (3 entries: 0 m, 1 m, 2 m).");
  EXPECT_EQ(testing::texts(d->body).back(), "3");
  // The repeated 1 means x does not rise strictly, which is enough to lose the curve. The list y
  // does rise, yet it does not become the axis for x.
  const auto stalled = computed_series_figure(context({list("x", "[0, 1, 1, 2]"), list("y", "[0.5, 1.5, 2.5, 3]")}));
  EXPECT_EQ(stalled->caption.rfind("Every entry of x", 0), 0u);
}

TEST(ComputedSeries, EntryFamilies) {
  // Lists are joined when they share both the unit and the start of the name. The list named other
  // has the unit only, force_c is in kN, and a_force shares the word but at its end.
  const auto joined = computed_series_figure(context({list("force_a", "[1, 2, 3]", "N"), list("force_b", "[4, 5, 6]", "N"),
                                                      list("other", "[4, 5, 6]", "N"), list("force_c", "[4, 5, 6]", "kN"),
                                                      list("a_force", "[0.5, 5, 6]", "N")}));
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->title, "The computed force_a, force_b");
  EXPECT_EQ(joined->caption,
            "Every entry of force_a, force_b as computed for your inputs (3 entries, force_a first: 1 N, 2 N, 3 N).");
  // One-letter names have no common start to compare, and here they are joined on the same unit.
  // The axis then carries the neutral word "Value".
  const auto short_names = computed_series_figure(context({list("a", "[1, 2]"), list("b", "[3, 4]")}));
  EXPECT_EQ(short_names->title, "The computed a, b");
  EXPECT_NE(short_names->body.find(">Value (m)</text>"), std::string::npos);
}

TEST(ComputedSeries, BarsUpToFortyEntriesThenALine) {
  std::string json = "[";
  for (int i = 0; i < 12; ++i) json += (i ? ", " : "") + std::to_string(i * 2);
  const auto twelve = computed_series_figure(context({list("v", json + "]")}));
  // The caption writes out eight values and then dots, but still gives the full count of 12.
  EXPECT_EQ(twelve->caption, "Every entry of v as computed for your inputs (12 entries: 0 m, 2 m, 4 m, 6 m, 8 m, 10 m, 12 m, 14 m, ...).");
  const auto forty = computed_series_figure(context({list("v", sequence(40, 0.5))}));
  // Bars contain no path element, so counting paths tells the two forms apart: none at 40 entries,
  // one at 41.
  EXPECT_EQ(count_of(forty->body, "<path"), 0u);
  const auto forty_one = computed_series_figure(context({list("v", sequence(41, 0.5))}));
  EXPECT_EQ(count_of(forty_one->body, "<path"), 1u);
  EXPECT_NE(forty_one->body.find(">Entry</text>"), std::string::npos);
}

// A list whose words name its entries in parentheses, one each, shows the names under its bars;
// its title leaves them out with the rest of its asides.
TEST(ComputedSeries, EntriesNamedInTheWords) {
  // The words hold four pairs of parentheses for three entries. The last, "(tension positive)", is
  // a remark and must not count as a name, or the counts would not match.
  const auto corners = computed_series_figure(context(
      {list("s", "[15.5, 3.5, -20.5]", "MPa", "stresses at the corners (+x,+y), (-x,+y), (-x,-y) (tension positive)")}));
  ASSERT_TRUE(testing::drawn(corners));
  EXPECT_EQ(corners->title, "The computed stresses at the corners");
  const auto t = testing::texts(corners->body);
  for (const char* name : {"+x,+y", "-x,+y", "-x,-y"}) EXPECT_NE(std::find(t.begin(), t.end(), name), t.end()) << name;
  // Names of another count than the entries' are not theirs.
  const auto two = computed_series_figure(context({list("s", "[1.5, 2.5, 3.5]", "MPa", "forces on the links (a), (b)")}));
  // Two names for three entries, so the bars go back to numbers and the last one reads "3".
  const auto numbered = testing::texts(two->body);
  EXPECT_EQ(two->title, "The computed forces on the links");
  EXPECT_NE(std::find(numbered.begin(), numbered.end(), "3"), numbered.end());
}

// A text list names the entries; the bar chart fits each name to its slot, whole where it can.
TEST(ComputedSeries, TextListGivesCategories) {
  const auto d = computed_series_figure(
      context({list("f", "[1, 2]"), list("names", "[\"a very long member name\", \"b\"]")}));
  // The text list is not a series itself; it only lends its two strings to the two bars of f.
  const auto t = testing::texts(d->body);
  EXPECT_NE(std::find(t.begin(), t.end(), "a very long member name"), t.end());
}

// A list in the order of the members given (a truss's member forces) names its bars by the
// members, "1-2", not by their places; an edge list of another length names nothing.
TEST(ComputedSeries, EntriesInTheOrderOfTheMembersAreNamedByThem) {
  // The member names come from the request's text, but the input must also be declared with type
  // edges under the same name. Both are set here, and only the text varies between the calls.
  const auto figure_for = [](const char* members) {
    FigureContext ctx = context({list("forces_kN", "[5.5, -4.5, 3.5]", "1", "member forces in kN in the order given")});
    FigureInput f;
    f.name = "members";
    f.type = "edges";
    f.spec = InputSpec{"members", "number", "members as pairs of node numbers", true, "edges", {}, {}, {}, {}, {}};
    ctx.inputs = {f};
    ctx.request_inputs = {{"members", InputValue::text(members)}};
    return computed_series_figure(ctx);
  };
  const auto d = figure_for("1-2, 2-3, 3-1");
  ASSERT_TRUE(testing::drawn(d));
  const auto t = testing::texts(d->body);
  // Three edges match three forces. The axis title changes as well, from "Entry" to the
  // capitalised name of the input.
  for (const char* name : {"1-2", "2-3", "3-1", "Members"})
    EXPECT_NE(std::find(t.begin(), t.end(), name), t.end()) << name;
  EXPECT_EQ(std::find(t.begin(), t.end(), "Entry"), t.end());
  // Two edges cannot name three forces, so the axis is back to "Entry".
  const auto other = testing::texts(figure_for("1-2, 2-3")->body);
  EXPECT_NE(std::find(other.begin(), other.end(), "Entry"), other.end());
}

}  // namespace mk::figures::computed_series_cases
