// The sums over rectangles and the principal axes, called directly with runtime values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model_support/runtime_values.h"
#include "procedures/section_core.h"
#include "procedures/sections.h"

namespace me::test {
namespace section_core_test {

Value part(double b, double h, double xc, double yc, int64_t weight = 1) {
  return T({I(weight), F(b), F(h), F(xc), F(yc)});
}

std::vector<double> floats(const PyResult& r) {
  EXPECT_TRUE(r.ok()) << err(r).debug_text();
  std::vector<double> xs;
  if (r.ok())
    for (const Value& v : items(r.value())) xs.push_back(v.as_float());
  return xs;
}

TEST(RectangleSet, OneRectangleIsItsOwnClosedForm) {
  auto s = floats(rectangle_set_properties(L({part(0.1, 0.2, 0.05, 0.1)})));
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0], 0.1 * 0.2);  // a hair above 0.02
  EXPECT_EQ(s[1], 0.05);
  EXPECT_EQ(s[2], 0.1);
  EXPECT_DOUBLE_EQ(s[3], 0.1 * std::pow(0.2, 3) / 12);
  EXPECT_DOUBLE_EQ(s[4], 0.2 * std::pow(0.1, 3) / 12);
  EXPECT_DOUBLE_EQ(s[3], 4 * s[4]);
  EXPECT_EQ(s[5], 0.0);

  auto p = floats(principal_axes(F(s[3]), F(s[4]), F(s[5])));
  EXPECT_DOUBLE_EQ(p[0], s[3]);
  EXPECT_DOUBLE_EQ(p[1], s[4]);
  EXPECT_EQ(p[2], 0.0);
  EXPECT_TRUE(std::signbit(p[2]));  // -0.0; the callers' rounding makes it 0

  // Lying flat: Ix and Iy swap and the major axis is y.
  auto flat = floats(rectangle_set_properties(L({part(0.2, 0.1, 0.1, 0.05)})));
  EXPECT_EQ(flat[3], s[4]);
  EXPECT_EQ(flat[4], s[3]);
  EXPECT_EQ(flat[5], 0.0);
  EXPECT_EQ(floats(principal_axes(F(flat[3]), F(flat[4]), F(flat[5])))[2], 90.0);
}

TEST(RectangleSet, AnLAndItsPrincipalAxes) {
  auto s = floats(rectangle_set_properties(L({part(4.0, 1.0, 2.0, 0.5), part(1.0, 5.0, 0.5, 3.5)})));
  EXPECT_EQ(s[0], 9.0);
  EXPECT_DOUBLE_EQ(s[1], 7.0 / 6);
  EXPECT_DOUBLE_EQ(s[2], 13.0 / 6);
  EXPECT_DOUBLE_EQ(s[3], 123.0 / 4);
  EXPECT_DOUBLE_EQ(s[4], 43.0 / 4);
  EXPECT_DOUBLE_EQ(s[5], -10.0);
  auto p = floats(principal_axes(F(s[3]), F(s[4]), F(s[5])));
  EXPECT_DOUBLE_EQ(p[0], 83.0 / 4 + 10 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(p[1], 83.0 / 4 - 10 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(p[2], 22.5);
}

TEST(RectangleSet, TheOrderOfThePartsChangesNoBit) {
  std::vector<Value> parts = {part(0.3, 0.01, 0.15, 0.005), part(0.01, 0.29, 0.005, 0.155),
                              part(0.17, 0.013, 0.085, 0.2935), part(0.7, 1e-3, -2.5, 1e-7)};
  const PyResult first = rectangle_set_properties(py::new_list(parts));
  ASSERT_TRUE(first.ok());
  std::sort(parts.begin(), parts.end(), [](const Value& a, const Value& b) {
    return items(a)[3].as_float() > items(b)[3].as_float();
  });
  do {
    EXPECT_IDENTICAL(rectangle_set_properties(py::new_list(parts)).value(), first.value());
  } while (std::next_permutation(parts.begin(), parts.end(), [](const Value& a, const Value& b) {
    return items(a)[3].as_float() > items(b)[3].as_float();
  }));
}

TEST(RectangleSet, NoPositiveAreaAndMalformedParts) {
  EXPECT_EQ(err(rectangle_set_properties(L({}))).message, "the section has no positive area");
  EXPECT_EQ(err(rectangle_set_properties(L({part(1, 1, 0, 0), part(1, 1, 0, 0, -1)}))).message,
            "the section has no positive area");
  EXPECT_EQ(err(rectangle_set_properties(L({T({I(1), F(1), F(1), F(0)})}))).message, "unpack");
  EXPECT_EQ(err(rectangle_set_properties(L({F(1)}))).kind, py::ErrorKind::Type);
  // The weight scales every contribution.
  auto doubled = floats(rectangle_set_properties(L({part(1, 1, 0.5, 0.5, 2)})));
  EXPECT_EQ(doubled[0], 2.0);
  EXPECT_DOUBLE_EQ(doubled[3], 2.0 / 12);
}

TEST(PrincipalAxes, BranchesAndTheAngleRange) {
  struct Case {
    double Ix, Iy, Ixy;
    double I1, I2, angle;
  };
  const double s = std::sqrt(0.5);
  const Case cases[] = {
      {1.0 / 12, 1.0 / 12, 0.0, 1.0 / 12, 1.0 / 12, 0.0},
      {1.0, 1.0, 1e-13, 1.0, 1.0, 0.0},  // within 1e-12 of the mean: every axis alike
      {1.0, 1.0, 1e-11, 1 + 1e-11, 1 - 1e-11, -45.0},
      {1.0, 1.0, -0.5, 1.5, 0.5, 45.0},
      {1.0, 1.0, 0.5, 1.5, 0.5, -45.0},
      {1.0, 2.0, 0.5, 1.5 + s, 1.5 - s, -67.5},
      {1.0, 2.0, 0.0, 2.0, 1.0, 90.0},  // atan2 gives -180 degrees, turned to +90
      {1.0, 2.0, -0.0, 2.0, 1.0, 90.0},
      {2.0, 1.0, 0.0, 2.0, 1.0, -0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Ix << " " << c.Iy << " " << c.Ixy);
    const PyResult r = principal_axes(F(c.Ix), F(c.Iy), F(c.Ixy));
    auto p = floats(r);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[0], c.I1);
    EXPECT_DOUBLE_EQ(p[1], c.I2);
    EXPECT_IDENTICAL(items(r.value())[2], F(c.angle));
  }
  // NaN passes through to the angle.
  EXPECT_TRUE(std::isnan(floats(principal_axes(F(1.0), F(2.0), F(kNaN)))[2]));
  EXPECT_EQ(err(principal_axes(S("1"), F(1.0), F(0.0))).kind, py::ErrorKind::Type);
}

}  // namespace section_core_test
}  // namespace me::test

namespace me::test {
namespace section_core_test {

// A spent work budget stops a procedure wherever it is with the "work limit" error; with
// enough budget the same call answers in full.
TEST(SectionWorkBudget, EveryStepStopsCleanlyWhenTheBudgetIsSpent) {
  const Value polygon = Rows({{0, 0}, {80, 0}, {80, 10}, {10, 10}, {10, 60}, {0, 60}});
  const Value rects = Rows({{100, 10, 50, 5}, {10, 100, 5, 60}});
  bool finished_polygon = false, finished_composite = false, finished_angle = false;
  for (uint64_t budget = 0; budget < 5000 && !(finished_polygon && finished_composite && finished_angle);
       ++budget) {
    const auto run = [&](auto call, bool& finished) {
      py::set_work_limit(py::work_counter() + budget);
      const PyResult r = call();
      py::set_work_limit(UINT64_MAX);
      if (r.ok()) {
        finished = true;
      } else {
        EXPECT_EQ(r.error().kind, py::ErrorKind::Unsupported) << budget;
        EXPECT_EQ(r.error().message, "work limit");
      }
    };
    run([&] { return polygon_section_properties(polygon); }, finished_polygon);
    run([&] { return composite_section_properties(rects); }, finished_composite);
    run([&] { return angle_section_properties(F(0.1), F(0.15), F(0.01)); }, finished_angle);
  }
  EXPECT_TRUE(finished_polygon);
  EXPECT_TRUE(finished_composite);
  EXPECT_TRUE(finished_angle);
}

}  // namespace section_core_test
}  // namespace me::test
