// Slider-cranks and four-bar linkages: worked examples, dead centres and snapping,
// branches and the folded transmission angle, refusals in check order, and the
// capabilities through solve_json.
#include "cases.h"

namespace me::test {
namespace linkages_test {

// Checks two planar mechanisms: the position, velocity and acceleration of a slider-crank, and the
// coupler and rocker angles of a four-bar linkage. Small helpers name the expected outputs and
// build the four-bar inputs, and direct-call tables and then solver requests use the results.
// Direct calls take metres, radians and rad/s, while output angles are in degrees. Much of the
// table covers dead centres, extra turns and angles that need wrapping, where rounding would
// otherwise leave stray remnants or a second form of the same angle.
const Procedure kSlider = MK_PROCEDURE(slider_crank_kinematics);
const Procedure kFourBar = MK_PROCEDURE(four_bar_linkage_position);

constexpr double k60deg = 1.0471975511965976;

// Negative velocity means the slider is moving towards the crank centre; the rod angle is in
// degrees.
Expected slider_out(double x, double v, double a, double rod) {
  return {{"x", x}, {"v", v}, {"a", a}, {"rod_angle_deg", rod}};
}

// The last value is the angle between coupler and rocker folded to at most 90 degrees, so it can
// differ from the plain difference of the first two.
Expected four_bar_out(double theta3, double theta4, double mu) {
  return {{"theta3_deg", theta3}, {"theta4_deg", theta4}, {"transmission_angle_deg", mu}};
}

// Expects the four lengths a, b, c, d and then the crank angle in radians; the branch goes last as
// text because the numeric list cannot hold it.
std::vector<Value> linkage(std::initializer_list<double> lengths_and_angle, const char* branch) {
  std::vector<Value> v = Fs(lengths_and_angle);
  v.push_back(S(branch));
  return v;
}

// At top dead centre x = 0.05 + 0.2 = 0.25 m and a = -0.05 * 100^2 * (1 + 0.05 / 0.2) = -625
// m/s^2. At a quarter turn x = sqrt(0.2^2 - 0.05^2) = 0.1936 m, v = -0.05 * 100 = -5 m/s, and a =
// (0.05 * 100)^2 / 0.1936 = 129.1 m/s^2. Reversing the crank flips the sign of v but not of a,
// which depends on the square of the speed.
TEST(SliderCrank, WorkedExamplesAndEdgeCases) {
  expect_solved({
      // Top dead centre: the raw velocity is a negative zero.
      {kSlider, Fs({0.05, 0.2, 0, 100}), slider_out(0.25, 0.0, -625.0, 0.0)},
      {kSlider, Fs({0.05, 0.2, k60deg, 314.1592653589793}),
       slider_out(0.220256241898, -15.3452443174, -1851.10139089, 12.5039166173)},
      // The exact acceleration, not the two-term series (125 m/s^2).
      {kSlider, Fs({0.05, 0.2, kPi / 2, 100}), slider_out(0.19364916731, -5.0, 129.099444874, 14.4775121859)},
      {kSlider, Fs({0.05, 0.2, kPi / 2, -100}), slider_out(0.19364916731, 5.0, 129.099444874, 14.4775121859)},
      // Bottom dead centre: sin(pi) is not zero; only the snap makes v and the rod angle 0.
      {kSlider, Fs({0.05, 0.2, kPi, 100}), slider_out(0.15, 0.0, 375.0, 0.0)},
  });
  // A still crank: both scales are zero and only the zeros snap.
  PyResult still = slider_crank_kinematics(F(0.05), F(0.2), F(1.0), F(0));
  EXPECT_IDENTICAL(output(still, "v"), F(0.0));
  EXPECT_IDENTICAL(output(still, "a"), F(0.0));
  // One turn more gives the same answer.
  EXPECT_IDENTICAL(slider_crank_kinematics(F(0.05), F(0.2), F(k60deg + 2 * kPi), F(314.1592653589793)).value(),
                   slider_crank_kinematics(F(0.05), F(0.2), F(k60deg), F(314.1592653589793)).value());
}

// A zero crank with a NaN angle reports the lengths, and a short rod with an infinite angle
// reports the angle, so the rod comparison runs last. A rod equal to the crank is refused as well.
TEST(SliderCrank, RefusalsInCheckOrder) {
  const char* kLengths = "r and l must be a positive number";
  const char* kFinite = "theta and omega must be a finite number";
  const char* kRod = "the connecting rod must be longer than the crank";
  expect_refused({
      {kSlider, Fs({0, 0.2, kNaN, 100}), kLengths},
      {kSlider, Fs({0.05, -0.2, 0, 100}), kLengths},
      {kSlider, Fs({0.05, 0.04, kInf, 100}), kFinite},
      {kSlider, Fs({0.05, 0.2, 0, kNaN}), kFinite},
      {kSlider, Fs({0.05, 0.05, 0, 100}), kRod},
      {kSlider, Fs({0.05, 0.04, k60deg, 100}), kRod},
  });
}

// The first two rows are the two ways to close the same linkage; their rocker and coupler angles
// differ by 28.45 degrees in opposite directions, and folding removes the sign. In the 3, 5, 4, 6
// row the difference is 141.59 - 4.17 = 137.43 degrees, which is reported as 180 - 137.43 = 42.57.
TEST(FourBar, WorkedExamplesAndEdgeCases) {
  expect_solved({
      // The raw angles are about -271 and -243 degrees before wrapping.
      {kFourBar, linkage({2, 7, 9, 6, k30deg}, "open"), four_bar_out(88.8372413003, 117.28606786, 28.4488265601)},
      {kFourBar, linkage({2, 7, 9, 6, k30deg}, "crossed"),
       four_bar_out(-115.210812164, -143.659638724, 28.4488265601)},
      // Mirroring the crank angle swaps the branches.
      {kFourBar, linkage({2, 7, 9, 6, -k30deg}, "open"), four_bar_out(115.210812164, 143.659638724, 28.4488265601)},
      {kFourBar, linkage({0.04, 0.12, 0.08, 0.1, 0.6981317007977318}, "open"),
       four_bar_out(20.2978827882, 57.3248800704, 37.0269972822)},
      {kFourBar, linkage({0.04, 0.12, 0.08, 0.1, 0.6981317007977318}, "crossed"),
       four_bar_out(-60.9779667959, -98.004964078, 37.0269972822)},
      // A difference of about 137.43 degrees folds to its supplement.
      {kFourBar, linkage({3, 5, 4, 6, 2.356194490192345}, "open"),
       four_bar_out(4.16962618293, 141.594943184, 42.5746829989)},
      // One turn more.
      {kFourBar, linkage({2, 7, 9, 6, k30deg + 2 * kPi}, "open"),
       four_bar_out(88.8372413003, 117.28606786, 28.4488265601)},
  });
}

// In the last two rows the crank tip is at (0, 1) and the far pivot at (5, 0), a gap of sqrt(26) =
// 5.10, while coupler and rocker together span 2. No branch can close that, so both report the
// same message.
TEST(FourBar, RefusalsInCheckOrder) {
  const char* kLengths = "a, b, c and d must be a positive number";
  const char* kAngle = "theta2 must be a finite number";
  const char* kClose = "the linkage cannot be assembled at this input angle";
  expect_refused({
      {kFourBar, linkage({0, 7, 9, 6, kNaN}, "open"), kLengths},
      {kFourBar, linkage({2, 7, 9, kInf, k30deg}, "open"), kLengths},
      {kFourBar, linkage({2, 7, 9, 6, kInf}, "open"), kAngle},
      // The crank tip is beyond the reach of coupler and rocker.
      {kFourBar, linkage({1, 1, 1, 5, kPi / 2}, "open"), kClose},
      {kFourBar, linkage({1, 1, 1, 5, kPi / 2}, "crossed"), kClose},
  });
}

// The branch is passed as plain text in the request, beside inputs that carry units.
TEST(LinkagesSolve, WorkedExamplesFormsAndRefusals) {
  expect_solves({"slider_crank_kinematics", {{"r", "0.05 m"}, {"l", "0.2 m"}, {"theta", "0 rad"}, {"omega", "100 rad/s"}},
                 {{"x", 0.25}, {"v", 0.0}, {"a", -625.0}, {"rod_angle_deg", 0.0}}});
  expect_solves({"four_bar_linkage_position",
                 {{"a", "2 m"}, {"b", "7 m"}, {"c", "9 m"}, {"d", "6 m"}, {"theta2", "0.5235987755982988 rad"},
                  {"branch", "open"}},
                 {{"theta3_deg", 88.8372413003}, {"theta4_deg", 117.28606786}, {"transmission_angle_deg", 28.4488265601}}});

  // The parameters follow the order of the direct call, while the inputs are stored by name.
  const auto crank = [](const char* r, const char* l, const char* theta, const char* omega) {
    return Inputs{{"l", l}, {"omega", omega}, {"r", r}, {"theta", theta}};
  };
  // The same mechanism as the 60 degree row above, since 3000 rpm is 314.16 rad/s.
  expect_form({"slider_crank_kinematics", crank("50 mm", "200 mm", "60 deg", "3000 rpm"),
               {crank("51 mm", "200 mm", "60 deg", "3000 rpm"), crank("50 mm", "201 mm", "60 deg", "3000 rpm"),
                crank("50 mm", "200 mm", "61 deg", "3000 rpm"), crank("50 mm", "200 mm", "60 deg", "3001 rpm")}});
  // Starts at top dead centre, where v and the rod angle are zero. Changing the crank speed to 101
  // rad/s therefore shows in the acceleration alone, from -625 to about -637.6 m/s^2.
  expect_form({"slider_crank_kinematics", crank("50 mm", "200 mm", "0 deg", "100 rad/s"),
               {crank("51 mm", "200 mm", "0 deg", "100 rad/s"), crank("50 mm", "201 mm", "0 deg", "100 rad/s"),
                crank("50 mm", "200 mm", "1 deg", "100 rad/s"), crank("50 mm", "200 mm", "0 deg", "101 rad/s")}});
  // Keeps the branch open, so the forms vary the lengths and the angle but not the branch.
  const auto bars = [](const char* a, const char* b, const char* c, const char* d, const char* theta2) {
    return Inputs{{"a", a}, {"b", b}, {"branch", "open"}, {"c", c}, {"d", d}, {"theta2", theta2}};
  };
  // The angles depend on the ratios of the lengths, so this matches the 0.04, 0.12, 0.08, 0.1 row
  // given in metres.
  expect_form({"four_bar_linkage_position", bars("40 mm", "120 mm", "80 mm", "100 mm", "40 deg"),
               {bars("41 mm", "120 mm", "80 mm", "100 mm", "40 deg"), bars("40 mm", "121 mm", "80 mm", "100 mm", "40 deg"),
                bars("40 mm", "120 mm", "81 mm", "100 mm", "40 deg"), bars("40 mm", "120 mm", "80 mm", "101 mm", "40 deg"),
                bars("40 mm", "120 mm", "80 mm", "100 mm", "41 deg")}});
  expect_form({"four_bar_linkage_position", bars("2 m", "7 m", "9 m", "6 m", "30 deg"),
               {bars("3 m", "7 m", "9 m", "6 m", "30 deg"), bars("2 m", "8 m", "9 m", "6 m", "30 deg"),
                bars("2 m", "7 m", "10 m", "6 m", "30 deg"), bars("2 m", "7 m", "9 m", "7 m", "30 deg"),
                bars("2 m", "7 m", "9 m", "6 m", "31 deg")}});

  // Keeps the crank at 50 mm and shortens the rod to 40 mm, which could not pass a quarter turn.
  expect_refuses({"slider_crank_kinematics", crank("50 mm", "40 mm", "60 deg", "100 rad/s"),
                  "Slider-crank mechanism: slider position, velocity and acceleration: the connecting rod must be "
                  "longer than the crank."});
  // The linkage that cannot close in the direct table, here with units.
  expect_refuses({"four_bar_linkage_position", bars("1 m", "1 m", "1 m", "5 m", "90 deg"),
                  "Four-bar linkage position analysis: the linkage cannot be assembled at this input angle."});
}

}  // namespace linkages_test
}  // namespace me::test
