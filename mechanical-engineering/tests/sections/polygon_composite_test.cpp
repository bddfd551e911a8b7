// The polygon and composite sections, solved end to end: matrix rows in millimetres in,
// plain numbers in millimetre units out.
#include <cmath>
#include <cstdio>
#include <string>

#include "solve.h"

namespace me::test {
namespace polygon_composite_test {

std::string polygon(const std::string& rows) { return request("polygon_section_properties", {{"vertices", rows}}); }
std::string composite(const std::string& rows) { return request("composite_section_properties", {{"rects", rows}}); }

struct Solves {
  std::string request;
  Expected values;
};

TEST(PolygonSection, WorkedExampleAndDocumentedShapes) {
  const Expected rectangle = {{"A", 20000.0}, {"x_bar", 50.0}, {"y_bar", 100.0}, {"Ix", 66666666.6667},
                              {"Iy", 16666666.6667}, {"Ixy", 0.0}, {"I1", 66666666.6667}, {"I2", 16666666.6667}};
  const Solves rows[] = {
      {polygon("0 0; 100 0; 100 200; 0 200"), rectangle},
      // Clockwise: the same answer to the last digit.
      {polygon("0 0; 0 200; 100 200; 100 0"), rectangle},
      // The rectangle less a thin triangle at the origin.
      {polygon("1 0; 100 0; 100 200; 0 200"),
       {{"A", 19900.0}, {"x_bar", 50.2495812395}, {"y_bar", 100.167504188}, {"Ix", 66332774.986},
        {"Iy", 16418743.7465}, {"Ixy", -165831.937465}, {"I1", 66333325.9319}, {"I2", 16418192.8007}}},
      // A triangle has no pair of edges to test for crossing. 100^4/36, -100^4/72, 100^4/24, 100^4/72.
      {polygon("0 0; 100 0; 0 100"),
       {{"A", 5000.0}, {"x_bar", 33.3333333333}, {"y_bar", 33.3333333333}, {"Ix", 2777777.77778},
        {"Iy", 2777777.77778}, {"Ixy", -1388888.88889}, {"I1", 4166666.66667}, {"I2", 1388888.88889}}},
      // An L: x_bar = 345/13, y_bar = 215/13.
      {polygon("0 0; 80 0; 80 10; 10 10; 10 60; 0 60"),
       {{"A", 1300.0}, {"x_bar", 26.5384615385}, {"y_bar", 16.5384615385}, {"Ix", 387756.410256},
        {"Iy", 807756.410256}, {"Ixy", -323076.923077}, {"I1", 983085.747609}, {"I2", 212427.072903}}},
      // Collinear consecutive vertices are accepted; the equal-moment branch gives I1 = I2.
      {polygon("0 0; 50 0; 100 0; 100 100; 0 100"),
       {{"A", 10000.0}, {"x_bar", 50.0}, {"y_bar", 50.0}, {"Ix", 8333333.33333}, {"Iy", 8333333.33333},
        {"Ixy", 0.0}, {"I1", 8333333.33333}, {"I2", 8333333.33333}}},
      // Far from the origin the shift loses digits: Iy comes out just above 1/12.
      {polygon("1000 0; 1001 0; 1001 1; 1000 1"),
       {{"A", 1.0}, {"x_bar", 1000.5}, {"y_bar", 0.5}, {"Ix", 0.0833333333333}, {"Iy", 0.0833333333721},
        {"Ixy", 0.0}, {"I1", 0.0833333333721}, {"I2", 0.0833333333333}}},
      // A product of area of rounding noise (about 1e-10) is snapped to zero.
      {polygon("10.1 20.3; 40.7 20.3; 40.7 50.9; 10.1 50.9"),
       {{"A", 936.36}, {"x_bar", 25.4}, {"y_bar", 35.6}, {"Ix", 73064.1708}, {"Iy", 73064.1708}, {"Ixy", 0.0},
        {"I1", 73064.1708}, {"I2", 73064.1708}}},
  };
  for (const Solves& row : rows) expect_solves(row.request, row.values);
}

TEST(PolygonSection, DocumentedChecksSolve) {
  for (const char* rows : {"1 0; 100 0; 100 200; 0 200", "0 1; 100 0; 100 200; 0 200", "0 0; 101 0; 100 200; 0 200",
                           "0 0; 100 1; 100 200; 0 200", "0 0; 100 0; 101 200; 0 200", "0 0; 100 0; 100 201; 0 200",
                           "0 0; 100 0; 100 200; 1 200", "0 0; 100 0; 100 200; 0 201"})
    EXPECT_EQ(solve(polygon(rows)).outcome, "SOLVED") << rows;
}

// The vertices of a regular polygon of n corners on a circle of radius 1000 mm.
std::string regular_polygon(int n) {
  std::string rows;
  for (int k = 0; k < n; ++k) {
    char row[64];
    double phi = 2 * M_PI * k / n;
    std::snprintf(row, sizeof row, "%s%.3f %.3f", k ? "; " : "", 1000 * std::cos(phi), 1000 * std::sin(phi));
    rows += row;
  }
  return rows;
}

TEST(PolygonSection, RefusalsInTheirOrder) {
  const std::string name = "Section properties of a polygonal section: ";
  const std::string rows_message = name + "give 3 to 60 vertices as rows 'x y' (mm).";
  const std::string simple = name + "the polygon must be simple (its edges must not cross).";
  struct Refusal {
    std::string rows;
    std::string message;
  };
  const Refusal refusals[] = {
      {"0 0; 100 100; 100 0; 0 100", simple},  // the bow-tie
      // The fourth vertex lies on the first edge.
      {"0 0; 100 0; 100 100; 50 0; 0 100", simple},
      // Two edges that overlap along a line.
      {"0 0; 100 0; 100 10; 60 10; 60 0; 40 0; 40 10; 0 10", simple},
      {"0 0; 50 0; 100 0", name + "the polygon has no area."},
      // 1e-12 times the square of the largest coordinate (about 4) exceeds the area 1.
      {"2000000 0; 2000001 0; 2000001 1; 2000000 1", name + "the polygon has no area."},
      // Repeated before any edge is tested.
      {"0 0; 100 0; 100 0; 0 100", name + "vertices must be distinct."},
      {"0 0; 100 100; 100 0; 0 100; 0 0", name + "vertices must be distinct."},
      {"0 0; 1 0", rows_message},
      {"0 0 0; 1 0 0; 0 1 0", rows_message},
      {regular_polygon(61), rows_message},
  };
  for (const Refusal& r : refusals) expect_refused(polygon(r.rows), r.message);
  EXPECT_EQ(solve(polygon(regular_polygon(60))).outcome, "SOLVED");
}

TEST(CompositeSection, WorkedExampleAndDocumentedShapes) {
  const Solves rows[] = {
      // A flange on the x axis with a web standing on it; symmetric about y.
      {composite("200 20 0 10; 20 300 0 170"),
       {{"A", 10000.0}, {"x_bar", 0.0}, {"y_bar", 106.0}, {"Ix", 106573333.333}, {"Iy", 13533333.3333},
        {"Ixy", 0.0}, {"I1", 106573333.333}, {"I2", 13533333.3333}}},
      // Two squares that touch.
      {composite("10 10 0 0; 10 10 10 0"),
       {{"A", 200.0}, {"x_bar", 5.0}, {"y_bar", 0.0}, {"Ix", 1666.66666667}, {"Iy", 6666.66666667}, {"Ixy", 0.0},
        {"I1", 6666.66666667}, {"I2", 1666.66666667}}},
      // An unsymmetric L.
      {composite("100 10 50 5; 10 100 5 60"),
       {{"A", 2000.0}, {"x_bar", 27.5}, {"y_bar", 32.5}, {"Ix", 2354166.66667}, {"Iy", 1854166.66667},
        {"Ixy", -1237500.0}, {"I1", 3366666.66667}, {"I2", 841666.666667}}},
      {composite("100 10 0 0"),
       {{"A", 1000.0}, {"x_bar", 0.0}, {"y_bar", 0.0}, {"Ix", 8333.33333333}, {"Iy", 833333.333333}, {"Ixy", 0.0},
        {"I1", 833333.333333}, {"I2", 8333.33333333}}},
      // An overlap below 1e-9 of the width is accepted.
      {composite("10 10 0 0; 10 10 9.99999999995 0"),
       {{"A", 200.0}, {"x_bar", 4.99999999998}, {"y_bar", 0.0}, {"Ix", 1666.66666667}, {"Iy", 6666.66666662},
        {"Ixy", 0.0}, {"I1", 6666.66666662}, {"I2", 1666.66666667}}},
  };
  for (const Solves& row : rows) expect_solves(row.request, row.values);
}

TEST(CompositeSection, DocumentedChecksAndNegativeCentres) {
  for (const char* rows : {"201 20 0 10; 20 300 0 170", "200 20 1 10; 20 300 0 170", "200 20 0 10; 21 300 0 170",
                           "200 20 0 10; 20 300 1 170", "200 20 0 10; 20 300 0 171", "10 10 -50 -20"})
    EXPECT_EQ(solve(composite(rows)).outcome, "SOLVED") << rows;
  // A thicker or raised flange, or a taller web, reaches 0.5 to 1 mm into the other part.
  for (const char* rows : {"200 21 0 10; 20 300 0 170", "200 20 0 11; 20 300 0 170", "200 20 0 10; 20 301 0 170"})
    expect_refused(composite(rows), "Composite section of rectangles (parallel-axis theorem): rectangles 1 and 2 "
                                    "overlap: the parts of a composite section must not overlap.");
}

// n squares 10 mm wide in a row, 20 mm apart.
std::string squares(int n) {
  std::string rows;
  for (int k = 0; k < n; ++k) rows += (k ? "; " : "") + std::string("10 10 ") + std::to_string(20 * k) + " 0";
  return rows;
}

std::string rows_of_three(int n) {
  std::string rows;
  for (int k = 0; k < n; ++k) rows += (k ? "; " : "") + std::string("10 10 ") + std::to_string(20 * k);
  return rows;
}

TEST(CompositeSection, RefusalsInTheirOrder) {
  const std::string name = "Composite section of rectangles (parallel-axis theorem): ";
  const std::string shape = name + "each rectangle is a row 'b h xc yc' (width, height, centre x, centre y in mm).";
  const std::string count = name + "give 1 to 20 rectangles.";
  const std::string size = name + "each rectangle's b and h must be a positive number.";
  struct Refusal {
    std::string rows;
    std::string message;
  };
  const Refusal refusals[] = {
      {"200 20 0 10; 20 300 0 15", name + "rectangles 1 and 2 overlap: the parts of a composite section must not overlap."},
      {"10 10 0 0; 10 10 30 0; 10 10 25 0", name + "rectangles 2 and 3 overlap: the parts of a composite section must not overlap."},
      {"10 10 0 0; 10 10 9.9999999 0", name + "rectangles 1 and 2 overlap: the parts of a composite section must not overlap."},
      {squares(21), count},
      // The row shape is tested before the count, the count before the sizes.
      {rows_of_three(1), shape},
      {rows_of_three(25), shape},
      {"10 0 0 0", size},
      {"10 10 0 0; 10 -5 20 0", size},
      {squares(20) + "; 0 10 500 0", count},
      // Every product b h underflows: the rectangles have no area between them.
      {"1e-200 1e-200 0 0", name + "the section has no positive area."},
  };
  for (const Refusal& r : refusals) expect_refused(composite(r.rows), r.message);
  EXPECT_EQ(solve(composite(squares(20))).outcome, "SOLVED");
}

}  // namespace polygon_composite_test
}  // namespace me::test
