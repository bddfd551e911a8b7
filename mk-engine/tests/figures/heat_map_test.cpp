/*
 * Checks the drawing of a matrix as a grid of shaded cells, and the choice of which computed
 * answer gets such a drawing. heat_map_svg is called directly with small tables, and the tests
 * read positions, opacities and label texts back out of the markup. matrix_heat_map_figure works
 * one level higher: it searches a context's answers for a suitable matrix and returns a titled
 * draft, or nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figures/heat_map.h"
#include "support/svg_checks.h"

namespace mk::figures::heat_map_cases {

using testing::attr;
using testing::count_of;
using testing::elements;
using testing::json_of;
using testing::texts;

NumberRows filled(std::size_t r, std::size_t c, double v = 1) { return NumberRows(r, std::vector<double>(c, v)); }

std::vector<std::string> numbered(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 1; i <= n; ++i) out.push_back(std::to_string(i));
  return out;
}

TEST(HeatMap, TwoByTwoExactly) {
  // Cells are 70 apart and 69 wide, leaving a gap of 1. The opacities fit 0.12 + 0.78 * |value| /
  // largest |value|: with a largest value of 4, the entry -2 gives 0.12 + 0.39 = 0.51. The sign
  // picks the class, mkp-hp or mkp-hn.
  const std::string body = heat_map_svg({{1, -2}, {0, 4}}, 2, {"r1", "r2"}, {"c1", "c2"}, "");
  const std::string first =
      "<rect class=\"mkp-hp\" x=\"237.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.32\"/>"
      "<text class=\"mkp-ht\" x=\"272.0\" y=\"91.9\" text-anchor=\"middle\" font-size=\"14\">1</text>"
      "<rect class=\"mkp-hn\" x=\"307.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.51\"/>";
  EXPECT_EQ(body.substr(0, first.size()), first);
  EXPECT_NE(body.find("<text class=\"mkp-lt\" x=\"232.0\" y=\"91.0\" text-anchor=\"end\" font-size=\"12\">r1</text>"),
            std::string::npos);
  EXPECT_NE(body.find("<text class=\"mkp-lt\" x=\"272.0\" y=\"207.0\" text-anchor=\"middle\" font-size=\"12\">c1</text>"),
            std::string::npos);
}

TEST(HeatMap, LargeTablesDropNumbersAndThinLabels) {
  const std::string big = heat_map_svg(filled(40, 40), 40, numbered(40), numbered(40), "");
  EXPECT_EQ(count_of(big, "mkp-ht"), 0u);
  std::size_t row_labels = 0, column_labels = 0;
  // With no cell numbers drawn, the only texts left are labels; row labels are anchored at their
  // end, column labels in the middle.
  for (const auto& e : elements(big, "text")) {
    EXPECT_EQ(attr(e, "font-size"), "8");
    (attr(e, "text-anchor") == "end" ? row_labels : column_labels)++;
  }
  EXPECT_EQ(row_labels, 14u);  // rows 0, 3, ..., 39
  EXPECT_EQ(column_labels, 14u);
  const std::string named = heat_map_svg(filled(40, 40), 40, {}, std::vector<std::string>(40, "stiffness"), "");
  EXPECT_EQ(texts(named)[0], "..");  // cut to two characters from the front
  EXPECT_EQ(count_of(heat_map_svg(filled(12, 12), 12, {}, {}, ""), "mkp-ht"), 144u);
  // 156 cells are too many for numbers while 144 are not. Thirteen columns alone do not drop them:
  // the single row of 13 in LabelCuts keeps its numbers.
  EXPECT_EQ(count_of(heat_map_svg(filled(12, 13), 12, {}, {}, ""), "mkp-ht"), 0u);
}

TEST(HeatMap, OpacityAndSign) {
  // A table of zeros has no largest magnitude to divide by; its cells still get the lowest
  // opacity, and zero counts as positive.
  const std::string zeros = heat_map_svg(filled(2, 2, 0), 2, {}, {}, "");
  EXPECT_EQ(count_of(zeros, "class=\"mkp-hp\""), 4u);
  EXPECT_EQ(count_of(zeros, "fill-opacity=\"0.12\""), 4u);
  const std::string signs = heat_map_svg({{-3, 3}}, 1, {}, {}, "");
  EXPECT_EQ(count_of(signs, "class=\"mkp-hn\""), 1u);
  EXPECT_EQ(count_of(signs, "fill-opacity=\"0.90\""), 2u);
  // An entry that is not a number gets a plain mkp-f cell of the full 70 units, without shade or
  // sign.
  const std::string gap = heat_map_svg({{1, std::nan("")}}, 1, {}, {}, "");
  EXPECT_NE(gap.find("<rect class=\"mkp-f\" x=\"307.0\" y=\"52.0\" width=\"70.0\" height=\"70.0\"/>"), std::string::npos);
}

TEST(HeatMap, LabelCuts) {
  // Row labels keep their start and column labels their end, with the dots counted in the limit:
  // 10 characters for the row, 8 for the column.
  const std::string body = heat_map_svg(filled(1, 1), 1, {"twelve chars"}, {"stiffness"}, "");
  const auto t = texts(body);
  EXPECT_NE(std::find(t.begin(), t.end(), "twelve ..."), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "..ffness"), t.end());
  // A cell of 30 units at a label step of 1 allows 4 characters (after the 13 cell numbers).
  NumberRows wide = filled(1, 13);
  const std::string narrow = heat_map_svg(wide, 1, {}, std::vector<std::string>(13, "stiffness"), "");
  EXPECT_EQ(texts(narrow)[13], "..ss");
}

TEST(MatrixHeatMap, FirstMatrixAnswerThatIsNoEdgeList) {
  FigureContext ctx;
  ctx.headline = "K = ...";
  ctx.answers = {{"edges", "1", "", json_of("[[1, 2], [3, 4]]")},
                 {"one", "1", "", json_of("[[1]]")},
                 {"K", "N/m", "the stiffness matrix", json_of("[[1, 2, 3], [4, 5, 6], [7, 8, 9]]")}};
  // The edge list and the 1 x 1 matrix are passed over, so K is taken although it comes last.
  const auto d = matrix_heat_map_figure(ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The stiffness matrix, as computed (3 x 3)");
  EXPECT_EQ(d->caption, "Each cell is one entry of K for your inputs (row by row; shade by size and sign).");
  EXPECT_EQ(count_of(d->body, "mkp-ht"), 9u);
  ctx.answers[2].meaning = "";
  EXPECT_EQ(matrix_heat_map_figure(ctx)->title, "The computed K (3 x 3)");
  // With K gone the two remaining answers are still refused, so neither serves as a fallback.
  ctx.answers.pop_back();
  EXPECT_FALSE(matrix_heat_map_figure(ctx));
}

}  // namespace mk::figures::heat_map_cases
