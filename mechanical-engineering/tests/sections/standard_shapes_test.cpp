// Solid and hollow rectangles and circles, I, T, channel and angle sections, solved end to
// end from request texts with the built-in model.
#include <cmath>
#include <string>

#include "solve.h"

namespace me::test {
namespace standard_shapes_test {

const std::string kRect = "rectangular_section_properties";
const std::string kCircle = "circular_section_properties";
const std::string kBox = "hollow_rectangular_section_properties";
const std::string kTube = "hollow_circular_section_properties";
const std::string kI = "i_section_properties";
const std::string kT = "t_section_properties";
const std::string kChannel = "channel_section_properties";
const std::string kAngle = "angle_section_properties";

struct Solves {
  std::string request;
  Expected values;
};

TEST(StandardSections, WorkedExamplesAndDocumentedValues) {
  const Expected rectangle = {{"A", 0.02}, {"Ix", 6.66666666667e-05}, {"Iy", 1.66666666667e-05},
                              {"Zx", 0.000666666666667}, {"Zy", 0.000333333333333}, {"rx", 0.057735026919},
                              {"ry", 0.0288675134595}, {"J_polar", 8.33333333333e-05}};
  const Expected circle = {{"A", 0.00196349540849}, {"I", 3.06796157577e-07}, {"J", 6.13592315154e-07},
                           {"Z", 1.22718463031e-05}, {"Zp", 2.08333333333e-05}, {"r", 0.0125}};
  const Expected box = {{"A", 0.0056}, {"Ix", 2.77866666667e-05}, {"Iy", 8.98666666667e-06},
                        {"Zx", 0.000277866666667}, {"Zy", 0.000179733333333}, {"rx", 0.0704407890494},
                        {"ry", 0.0400594795868}, {"Zpx", 0.000352}};
  const Expected tube = {{"A", 0.00157079632679}, {"I", 5.10508806208e-07}, {"J", 1.02101761242e-06},
                         {"Z", 1.70169602069e-05}, {"Zp", 2.53333333333e-05}, {"r", 0.0180277563773}};
  const Expected i_section = {{"A", 0.005808}, {"Ix", 8.8709184e-05}, {"Iy", 6.761776e-06},
                              {"Zx", 0.00059139456}, {"Zy", 9.01570133333e-05}, {"rx", 0.123586487266},
                              {"ry", 0.034120633506}, {"Zpx", 0.000670752}, {"Zpy", 0.000139416},
                              {"shape_factor_x", 1.1341869631}};
  const Expected t_section = {{"A", 0.00435}, {"y_bar", 0.106379310345}, {"Ix", 8.87797413793e-06},
                              {"Iy", 2.9165625e-06}, {"Z_top", 0.000203526679842}, {"Z_bottom", 8.3455834684e-05},
                              {"rx", 0.0451764716963}, {"ry", 0.0258935153645}};
  const Expected channel = {{"A", 0.00286}, {"x_bar", 0.0239195804196}, {"Ix", 1.78553333333e-05},
                            {"Iy", 1.79757483683e-06}, {"Zx", 0.000178553333333}, {"Zy_min", 3.20535197539e-05},
                            {"rx", 0.0790134390033}, {"ry", 0.0250703544095}};
  const Expected equal_angle = {{"A", 0.0019}, {"x_bar", 0.0286842105263}, {"y_bar", 0.0286842105263},
                                {"Ix", 1.80004385965e-06}, {"Iy", 1.80004385965e-06}, {"Ixy", -1.06578947368e-06},
                                {"I1", 2.86583333333e-06}, {"I2", 7.34254385965e-07}, {"principal_angle_deg", 45.0},
                                {"r_min", 0.0196583233472}};
  const Expected unequal_angle = {{"A", 0.0024}, {"x_bar", 0.02375}, {"y_bar", 0.04875}, {"Ix", 5.57625e-06},
                                  {"Iy", 2.02625e-06}, {"Ixy", -1.96875e-06}, {"I1", 6.45202376675e-06},
                                  {"I2", 1.15047623325e-06}, {"principal_angle_deg", 23.9812904552},
                                  {"r_min", 0.0218944078976}};
  const Solves rows[] = {
      {request(kRect, {{"b", "0.1 m"}, {"h", "0.2 m"}}), rectangle},
      {request(kRect, {{"b", "100 mm"}, {"h", "200 mm"}}), rectangle},
      {request(kRect, {{"b", "2 m"}, {"h", "3 m"}}),
       {{"A", 6.0}, {"Ix", 4.5}, {"Iy", 2.0}, {"Zx", 3.0}, {"Zy", 2.0}, {"rx", 0.866025403784},
        {"ry", 0.57735026919}, {"J_polar", 6.5}}},
      {request(kCircle, {{"d", "0.05 m"}}), circle},
      {request(kCircle, {{"d", "50 mm"}}), circle},
      {request(kCircle, {{"d", "2 m"}}),
       {{"A", 3.14159265359}, {"I", 0.785398163397}, {"J", 1.57079632679}, {"Z", 0.785398163397},
        {"Zp", 1.33333333333}, {"r", 0.5}}},
      {request(kBox, {{"B", "0.1 m"}, {"H", "0.2 m"}, {"t", "0.01 m"}}), box},
      {request(kBox, {{"B", "100 mm"}, {"H", "200 mm"}, {"t", "10 mm"}}), box},
      // 184/3, 88/3, 184/9, 44/3, sqrt(23/6), sqrt(11/6) and 28.
      {request(kBox, {{"B", "4 m"}, {"H", "6 m"}, {"t", "1 m"}}),
       {{"A", 16.0}, {"Ix", 61.3333333333}, {"Iy", 29.3333333333}, {"Zx", 20.4444444444},
        {"Zy", 14.6666666667}, {"rx", 1.95789002075}, {"ry", 1.35400640077}, {"Zpx", 28.0}}},
      // A wall a hair thinner than half the smaller side is accepted.
      {request(kBox, {{"B", "0.1 m"}, {"H", "0.2 m"}, {"t", "0.0499 m"}}),
       {{"A", 0.01997996}, {"Ix", 6.66498997999e-05}, {"Iy", 1.66666665999e-05}, {"Zx", 0.000666498997999},
        {"Zy", 0.000333333331997}, {"rx", 0.0577567095597}, {"ry", 0.0288819869036}, {"Zpx", 0.000999497998}}},
      {request(kTube, {{"D", "0.06 m"}, {"d", "0.04 m"}}), tube},
      {request(kTube, {{"D", "60 mm"}, {"d", "40 mm"}}), tube},
      // 3 pi/4, 15 pi/64, 15 pi/32, 15 pi/64, 7/6 and sqrt(5)/4.
      {request(kTube, {{"D", "2 m"}, {"d", "1 m"}}),
       {{"A", 2.35619449019}, {"I", 0.736310778185}, {"J", 1.47262155637}, {"Z", 0.736310778185},
        {"Zp", 1.16666666667}, {"r", 0.559016994375}}},
      // No bore: the solid circle.
      {request(kTube, {{"D", "0.05 m"}, {"d", "0 m"}}), circle},
      {request(kI, {{"b", "0.15 m"}, {"h", "0.3 m"}, {"tf", "0.012 m"}, {"tw", "0.008 m"}}), i_section},
      {request(kI, {{"b", "150 mm"}, {"h", "300 mm"}, {"tf", "12 mm"}, {"tw", "8 mm"}}), i_section},
      {request(kT, {{"bf", "0.12 m"}, {"tf", "0.02 m"}, {"h", "0.15 m"}, {"tw", "0.015 m"}}), t_section},
      {request(kT, {{"bf", "120 mm"}, {"h", "150 mm"}, {"tf", "20 mm"}, {"tw", "15 mm"}}), t_section},
      // A stem as wide as the flange: the rectangle 0.1 m wide and 0.2 m deep.
      {request(kT, {{"bf", "0.1 m"}, {"tf", "0.05 m"}, {"h", "0.2 m"}, {"tw", "0.1 m"}}),
       {{"A", 0.02}, {"y_bar", 0.1}, {"Ix", 6.66666666667e-05}, {"Iy", 1.66666666667e-05},
        {"Z_top", 0.000666666666667}, {"Z_bottom", 0.000666666666667}, {"rx", 0.057735026919},
        {"ry", 0.0288675134595}}},
      {request(kChannel, {{"b", "0.08 m"}, {"h", "0.2 m"}, {"tf", "0.01 m"}, {"tw", "0.007 m"}}), channel},
      {request(kChannel, {{"b", "80 mm"}, {"h", "200 mm"}, {"tf", "10 mm"}, {"tw", "7 mm"}}), channel},
      {request(kAngle, {{"b", "0.1 m"}, {"h", "0.1 m"}, {"t", "0.01 m"}}), equal_angle},
      {request(kAngle, {{"b", "100 mm"}, {"h", "100 mm"}, {"t", "10 mm"}}), equal_angle},
      {request(kAngle, {{"b", "100 mm"}, {"h", "150 mm"}, {"t", "10 mm"}}), unequal_angle},
      // The legs swapped: x and y trade places, the principal axis turns to 90 minus the angle.
      {request(kAngle, {{"b", "0.15 m"}, {"h", "0.1 m"}, {"t", "0.01 m"}}),
       {{"A", 0.0024}, {"x_bar", 0.04875}, {"y_bar", 0.02375}, {"Ix", 2.02625e-06}, {"Iy", 5.57625e-06},
        {"Ixy", -1.96875e-06}, {"I1", 6.45202376675e-06}, {"I2", 1.15047623325e-06},
        {"principal_angle_deg", 66.0187095448}, {"r_min", 0.0218944078976}}},
  };
  for (const Solves& row : rows) expect_solves(row.request, row.values);
}

// The documented checks: each form moved by one millimetre in one dimension still solves.
TEST(StandardSections, DocumentedCheckFormsSolve) {
  const std::string requests[] = {
      request(kRect, {{"b", "101 mm"}, {"h", "200 mm"}}),
      request(kRect, {{"b", "100 mm"}, {"h", "201 mm"}}),
      request(kCircle, {{"d", "51 mm"}}),
      request(kBox, {{"B", "101 mm"}, {"H", "200 mm"}, {"t", "10 mm"}}),
      request(kBox, {{"B", "100 mm"}, {"H", "201 mm"}, {"t", "10 mm"}}),
      request(kBox, {{"B", "100 mm"}, {"H", "200 mm"}, {"t", "11 mm"}}),
      request(kTube, {{"D", "61 mm"}, {"d", "40 mm"}}),
      request(kTube, {{"D", "60 mm"}, {"d", "41 mm"}}),
      request(kI, {{"b", "151 mm"}, {"h", "300 mm"}, {"tf", "12 mm"}, {"tw", "8 mm"}}),
      request(kI, {{"b", "150 mm"}, {"h", "301 mm"}, {"tf", "12 mm"}, {"tw", "8 mm"}}),
      request(kI, {{"b", "150 mm"}, {"h", "300 mm"}, {"tf", "13 mm"}, {"tw", "8 mm"}}),
      request(kI, {{"b", "150 mm"}, {"h", "300 mm"}, {"tf", "12 mm"}, {"tw", "9 mm"}}),
      request(kT, {{"bf", "121 mm"}, {"tf", "20 mm"}, {"h", "150 mm"}, {"tw", "15 mm"}}),
      request(kT, {{"bf", "120 mm"}, {"tf", "21 mm"}, {"h", "150 mm"}, {"tw", "15 mm"}}),
      request(kT, {{"bf", "120 mm"}, {"tf", "20 mm"}, {"h", "151 mm"}, {"tw", "15 mm"}}),
      request(kT, {{"bf", "120 mm"}, {"tf", "20 mm"}, {"h", "150 mm"}, {"tw", "16 mm"}}),
      request(kChannel, {{"b", "81 mm"}, {"h", "200 mm"}, {"tf", "10 mm"}, {"tw", "7 mm"}}),
      request(kChannel, {{"b", "80 mm"}, {"h", "201 mm"}, {"tf", "10 mm"}, {"tw", "7 mm"}}),
      request(kChannel, {{"b", "80 mm"}, {"h", "200 mm"}, {"tf", "11 mm"}, {"tw", "7 mm"}}),
      request(kChannel, {{"b", "80 mm"}, {"h", "200 mm"}, {"tf", "10 mm"}, {"tw", "8 mm"}}),
      request(kAngle, {{"b", "101 mm"}, {"h", "150 mm"}, {"t", "10 mm"}}),
      request(kAngle, {{"b", "100 mm"}, {"h", "151 mm"}, {"t", "10 mm"}}),
      request(kAngle, {{"b", "100 mm"}, {"h", "150 mm"}, {"t", "11 mm"}}),
      request(kAngle, {{"b", "101 mm"}, {"h", "100 mm"}, {"t", "10 mm"}}),
      request(kAngle, {{"b", "100 mm"}, {"h", "101 mm"}, {"t", "10 mm"}}),
      request(kAngle, {{"b", "100 mm"}, {"h", "100 mm"}, {"t", "11 mm"}}),
  };
  for (const std::string& r : requests) EXPECT_EQ(solve(r).outcome, "SOLVED") << r;
}

double value_of(const Response& r, const std::string& name) {
  for (const auto& [n, v] : r.values)
    if (n == name) return *v.as_number()->as_f64();
  ADD_FAILURE() << "no output " << name;
  return NAN;
}

// Relations between the outputs that the shapes' geometry fixes.
TEST(StandardSections, OutputsKeepTheirGeometricRelations) {
  Response square = solve(request(kRect, {{"b", "0.07 m"}, {"h", "0.07 m"}}));
  EXPECT_EQ(value_of(square, "Ix"), value_of(square, "Iy"));
  EXPECT_EQ(value_of(square, "Zx"), value_of(square, "Zy"));
  EXPECT_EQ(value_of(square, "rx"), value_of(square, "ry"));

  Response box = solve(request(kBox, {{"B", "0.1 m"}, {"H", "0.1 m"}, {"t", "0.01 m"}}));
  EXPECT_EQ(value_of(box, "Ix"), value_of(box, "Iy"));
  EXPECT_EQ(value_of(box, "Zx"), value_of(box, "Zy"));
  EXPECT_EQ(value_of(box, "rx"), value_of(box, "ry"));

  Response i = solve(request(kI, {{"b", "0.15 m"}, {"h", "0.3 m"}, {"tf", "0.012 m"}, {"tw", "0.008 m"}}));
  EXPECT_GT(value_of(i, "shape_factor_x"), 1.13);
  EXPECT_LT(value_of(i, "shape_factor_x"), 1.14);

  // The flange on top lifts the centroid above mid-depth.
  Response t = solve(request(kT, {{"bf", "0.12 m"}, {"tf", "0.02 m"}, {"h", "0.15 m"}, {"tw", "0.015 m"}}));
  EXPECT_GT(value_of(t, "y_bar"), 0.075);
  EXPECT_GT(value_of(t, "Z_top"), value_of(t, "Z_bottom"));

  // The centroid lies nearer the web than the flange tips, so the tips govern.
  Response c = solve(request(kChannel, {{"b", "0.08 m"}, {"h", "0.2 m"}, {"tf", "0.01 m"}, {"tw", "0.007 m"}}));
  EXPECT_LT(value_of(c, "x_bar"), 0.04);
  EXPECT_LT(value_of(c, "Zy_min"), value_of(c, "Iy") / value_of(c, "x_bar"));

  // Equal legs: the Mohr radius is |Ixy| (to the rounding of the outputs).
  Response a = solve(request(kAngle, {{"b", "0.1 m"}, {"h", "0.1 m"}, {"t", "0.01 m"}}));
  EXPECT_NEAR(value_of(a, "I1"), value_of(a, "Ix") - value_of(a, "Ixy"), 1e-11 * value_of(a, "I1"));
  EXPECT_NEAR(value_of(a, "I2"), value_of(a, "Ix") + value_of(a, "Ixy"), 1e-11 * value_of(a, "I2"));
}

struct Refusal {
  std::string request;
  std::string message;
};

TEST(StandardSections, RefusalsNameTheCapabilityAndTheFirstFailingCheck) {
  const std::string rect = "Section properties of a solid rectangle: ";
  const std::string circle = "Section properties of a solid circle: ";
  const std::string box = "Section properties of a hollow rectangle (box): ";
  const std::string tube = "Section properties of a hollow circle (tube): ";
  const std::string i = "Section properties of a symmetric I-section: ";
  const std::string t = "Section properties of a T-section: ";
  const std::string channel = "Section properties of a channel (C) section: ";
  const std::string angle = "Section properties of an angle (L) section, with principal axes: ";
  const Refusal rows[] = {
      {request(kRect, {{"b", "100 mm"}, {"h", "0 mm"}}), rect + "b and h must be a positive number."},
      {request(kRect, {{"b", "-0.1 m"}, {"h", "0.2 m"}}), rect + "b and h must be a positive number."},
      {request(kCircle, {{"d", "0 m"}}), circle + "the diameter d must be a positive number."},
      {request(kCircle, {{"d", "-0.05 m"}}), circle + "the diameter d must be a positive number."},
      {request(kBox, {{"B", "100 mm"}, {"H", "200 mm"}, {"t", "60 mm"}}),
       box + "the wall thickness must be less than half the smaller outer dimension."},
      // A wall of exactly half the smaller side leaves no hole.
      {request(kBox, {{"B", "0.1 m"}, {"H", "0.2 m"}, {"t", "0.05 m"}}),
       box + "the wall thickness must be less than half the smaller outer dimension."},
      {request(kBox, {{"B", "0.1 m"}, {"H", "0.2 m"}, {"t", "0 m"}}), box + "B, H and t must be a positive number."},
      {request(kTube, {{"D", "40 mm"}, {"d", "60 mm"}}),
       tube + "the inner diameter must be smaller than the outer diameter."},
      {request(kTube, {{"D", "0.05 m"}, {"d", "0.05 m"}}),
       tube + "the inner diameter must be smaller than the outer diameter."},
      {request(kTube, {{"D", "0.05 m"}, {"d", "-0.01 m"}}), tube + "the inner diameter d must be zero or positive."},
      // D is checked before d.
      {request(kTube, {{"D", "0 m"}, {"d", "-1 m"}}), tube + "the outer diameter D must be a positive number."},
      {request(kI, {{"b", "150 mm"}, {"h", "300 mm"}, {"tf", "160 mm"}, {"tw", "8 mm"}}),
       i + "the flanges (2 tf) must be thinner than the overall depth h."},
      {request(kI, {{"b", "0.15 m"}, {"h", "0.3 m"}, {"tf", "0.15 m"}, {"tw", "0.008 m"}}),
       i + "the flanges (2 tf) must be thinner than the overall depth h."},
      {request(kI, {{"b", "0.15 m"}, {"h", "0.3 m"}, {"tf", "0.012 m"}, {"tw", "0.15 m"}}),
       i + "the web thickness must be smaller than the flange width."},
      // A dimension that is not positive is reported before a failing proportion.
      {request(kI, {{"b", "0.15 m"}, {"h", "0.3 m"}, {"tf", "0.2 m"}, {"tw", "0 m"}}),
       i + "b, h, tf and tw must be a positive number."},
      {request(kT, {{"bf", "120 mm"}, {"tf", "200 mm"}, {"h", "150 mm"}, {"tw", "15 mm"}}),
       t + "the flange thickness must be less than the overall depth."},
      {request(kT, {{"bf", "0.12 m"}, {"tf", "0.15 m"}, {"h", "0.15 m"}, {"tw", "0.015 m"}}),
       t + "the flange thickness must be less than the overall depth."},
      {request(kT, {{"bf", "0.12 m"}, {"tf", "0.02 m"}, {"h", "0.15 m"}, {"tw", "0.13 m"}}),
       t + "the stem must not be wider than the flange."},
      {request(kT, {{"bf", "-0.12 m"}, {"tf", "0.02 m"}, {"h", "0.15 m"}, {"tw", "0.015 m"}}),
       t + "bf, tf, h and tw must be a positive number."},
      {request(kChannel, {{"b", "0.08 m"}, {"h", "0.2 m"}, {"tf", "0.01 m"}, {"tw", "0.08 m"}}),
       channel + "need 2 tf < h and tw < b."},
      {request(kChannel, {{"b", "0.08 m"}, {"h", "0.2 m"}, {"tf", "0.1 m"}, {"tw", "0.007 m"}}),
       channel + "need 2 tf < h and tw < b."},
      {request(kChannel, {{"b", "0.08 m"}, {"h", "0 m"}, {"tf", "0.01 m"}, {"tw", "0.007 m"}}),
       channel + "b, h, tf and tw must be a positive number."},
      {request(kAngle, {{"b", "100 mm"}, {"h", "150 mm"}, {"t", "200 mm"}}),
       angle + "the thickness must be less than both leg lengths."},
      {request(kAngle, {{"b", "0.1 m"}, {"h", "0.15 m"}, {"t", "0.1 m"}}),
       angle + "the thickness must be less than both leg lengths."},
      {request(kAngle, {{"b", "0.1 m"}, {"h", "0.15 m"}, {"t", "0 m"}}), angle + "b, h and t must be a positive number."},
      {request(kAngle, {{"b", "0.1 m"}, {"h", "-0.15 m"}, {"t", "0.01 m"}}),
       angle + "b, h and t must be a positive number."},
  };
  for (const Refusal& row : rows) expect_refused(row.request, row.message);
}

// Dimensions far outside any physical range pass the checks and fail inside the formulas:
// an area that underflows to zero divides by zero, a power beyond the double range
// overflows. The user is told so; it is not a defect of the engine.
TEST(StandardSections, DimensionsBeyondTheDoubleRangeAreRefused) {
  const std::string requests[] = {
      request(kRect, {{"b", "1e-200 m"}, {"h", "1e-200 m"}}),
      request(kRect, {{"b", "1 m"}, {"h", "1e200 m"}}),
      request(kCircle, {{"d", "1e100 m"}}),
      request(kBox, {{"B", "0.1 m"}, {"H", "0.2 m"}, {"t", "1e-18 m"}}),
      request(kTube, {{"D", "1e100 m"}, {"d", "1 m"}}),
  };
  for (const std::string& r : requests) {
    Response answer = solve(r);
    EXPECT_EQ(answer.outcome, "INVALID_INPUT") << r;
    EXPECT_TRUE(answer.message.ends_with(": the inputs give a value beyond the range of numbers.")) << answer.message;
  }
}

}  // namespace standard_shapes_test
}  // namespace me::test
