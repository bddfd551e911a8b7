// Combined loading, plane stress and three-dimensional stress, through the engine's JSON entry.
#include <cmath>

#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace stress_analysis_test {

// Sends tables of stress states through the solver by procedure key and compares the answers with
// known numbers. The builders combined, mohr, turned and principal each fix one procedure's input
// symbols and output names, so a row holds little more than input texts and expected numbers.
// Inputs carry their units in the text, while expected stresses are in MPa and angles in degrees.
// Where only the outcome or a relation between outputs matters, the tests call solve directly.
constexpr const char* kCombined = "combined_axial_and_bending_stress";
constexpr const char* k2d = "principal_stresses_2d";
constexpr const char* kTransform = "plane_stress_transformation";
constexpr const char* k3d = "principal_stresses_3d";

// The corners run (+x,+y), (-x,+y), (-x,-y), (+x,-y), each being N/(b h) ± 6 Mx/(b h^2) ± 6 My/(h
// b^2). For 100 x 200 mm with -50 kN, 8 kN*m and 2 kN*m the parts are -2.5, 12 and 6 MPa, so the
// first corner is -2.5 + 12 + 6 = 15.5 and the third is -2.5 - 12 - 6 = -20.5. A change of this
// order breaks the rows even when the extremes stay right.
Solves combined(const char* b, const char* h, const char* N, const char* Mx, const char* My,
                std::initializer_list<double> corners, double max, double min, double axial) {
  return {kCombined,
          {{"b", b}, {"h", h}, {"N", N}, {"Mx", Mx}, {"My", My}},
          {{"sigma_corners_MPa", corners}, {"sigma_max_MPa", max}, {"sigma_min_MPa", min}, {"sigma_axial_MPa", axial}}};
}

TEST(CombinedAxialAndBending, CornersInOrderAndExtremes) {
  const Solves rows[] = {
      combined("100 mm", "200 mm", "-50 kN", "8 kN*m", "2 kN*m", {15.5, 3.5, -20.5, -8.5}, 15.5, -20.5, -2.5),
      combined("0.1 m", "0.2 m", "-50000 N", "8000 N*m", "0 N*m", {9.5, 9.5, -14.5, -14.5}, 9.5, -14.5, -2.5),
      combined("0.1 m", "0.2 m", "-50000 N", "9000 N*m", "2000 N*m", {17.0, 5.0, -22.0, -10.0}, 17.0, -22.0, -2.5),
      combined("0.1 m", "0.2 m", "-50000 N", "8000 N*m", "3000 N*m", {18.5, 0.5, -23.5, -5.5}, 18.5, -23.5, -2.5),
      // A positive Mx stretches the +y side, a positive My the +x side.
      combined("0.1 m", "0.2 m", "0 N", "1000 N*m", "0 N*m", {1.5, 1.5, -1.5, -1.5}, 1.5, -1.5, 0.0),
      combined("0.1 m", "0.2 m", "0 N", "0 N*m", "1000 N*m", {3.0, -3.0, -3.0, 3.0}, 3.0, -3.0, 0.0),
      combined("0.1 m", "0.2 m", "10000 N", "0 N*m", "0 N*m", {0.5, 0.5, 0.5, 0.5}, 0.5, 0.5, 0.5),
      // The bottom corners cancel to round-off, which is snapped to zero.
      combined("0.1 m", "0.3 m", "3000 N", "150 N*m", "0 N*m", {0.2, 0.2, 0.0, 0.0}, 0.2, 0.0, 0.1),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// The second row has both a zero width and no load, and expects the size message, which pins the
// size check ahead of the load check.
TEST(CombinedAxialAndBending, Refusals) {
  const std::string name = "Combined axial force and biaxial bending of a rectangular section: ";
  // The rows take c_str() pointers into these strings, so the strings have to stay alive and
  // unchanged until the loop is done.
  const std::string no_load = name + "no load is given.";
  const std::string size = name + "b and h must be a positive number.";
  const Refuses rows[] = {
      {kCombined, {{"b", "0.1 m"}, {"h", "0.2 m"}, {"N", "0 N"}, {"Mx", "0 N*m"}, {"My", "0 N*m"}}, no_load.c_str()},
      {kCombined, {{"b", "0 m"}, {"h", "0.2 m"}, {"N", "0 N"}, {"Mx", "0 N*m"}, {"My", "0 N*m"}}, size.c_str()},
      {kCombined, {{"b", "0.1 m"}, {"h", "-0.2 m"}, {"N", "1 N"}, {"Mx", "0 N*m"}, {"My", "0 N*m"}}, size.c_str()},
  };
  for (const Refuses& row : rows) expect_refuses(row);
  // My is left out here rather than given as zero: an absent moment is asked for, not taken as 0
  // and not refused.
  EXPECT_EQ(solve(kCombined, {{"b", "100 mm"}, {"h", "200 mm"}, {"N", "-50 kN"}, {"Mx", "8 kN*m"}}).outcome,
            "NEEDS_INPUT");
}

// s1 and s2 are the circle's centre plus and minus its radius. For 50, -10 and 40 MPa the centre
// is 20 and the radius sqrt(30^2 + 40^2) = 50, giving 70 and -30, with theta_p = atan2(40, 30) / 2
// = 26.565 degrees. tau_abs also counts the zero stress normal to the plane: 80 and 20 MPa give
// 80/2 = 40, though the in-plane value is only 30.
Solves mohr(const char* sx, const char* sy, const char* txy, double s1, double s2, double tau, double theta,
            double tau_abs, double vm) {
  return {k2d,
          {{"sx", sx}, {"sy", sy}, {"txy", txy}},
          {{"s1_MPa", s1}, {"s2_MPa", s2}, {"tau_max_inplane_MPa", tau}, {"theta_p_deg", theta},
           {"tau_abs_max_MPa", tau_abs}, {"von_mises_MPa", vm}}};
}

// Two rows bracket the point-circle bound at 100 MPa: a shear of 1e-5 Pa is 1e-13 of the stress
// and counts as none, with angle 0, while 1e-3 Pa is 1e-11 of it and already gives 45 degrees.
TEST(PrincipalStresses2d, MohrsCircle) {
  const Solves rows[] = {
      mohr("50 MPa", "-10 MPa", "40 MPa", 70.0, -30.0, 50.0, 26.5650511771, 50.0, 88.8819441732),
      mohr("51 MPa", "-10 MPa", "40 MPa", 70.8015904321, -29.8015904321, 50.3015904321, 26.3372397584,
           50.3015904321, 89.5041898461),
      // A point circle: every direction is principal.
      mohr("100 MPa", "100 MPa", "0 MPa", 100.0, 100.0, 0.0, 0.0, 50.0, 100.0),
      // The point-circle bound is relative to the largest stress.
      mohr("100 MPa", "100 MPa", "1e-5 Pa", 100.0, 100.0, 0.0, 0.0, 50.0, 100.0),
      mohr("100 MPa", "100 MPa", "1e-3 Pa", 100.000000001, 99.999999999, 1e-09, 45.0, 50.0000000005, 100.0),
      mohr("0 MPa", "0 MPa", "0 MPa", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
      mohr("0 MPa", "0 MPa", "30 MPa", 30.0, -30.0, 30.0, 45.0, 30.0, 51.9615242271),
      mohr("0 MPa", "0 MPa", "-30 MPa", 30.0, -30.0, 30.0, -45.0, 30.0, 51.9615242271),
      // sx < sy: the larger stress lies along y, and both tensile stresses widen the outer circle.
      mohr("20 MPa", "80 MPa", "0 MPa", 80.0, 20.0, 30.0, 90.0, 40.0, 72.1110255093),
      mohr("80 MPa", "20 MPa", "0 MPa", 80.0, 20.0, 30.0, 0.0, 40.0, 72.1110255093),
      // The direction -90 is reported as 90, also for a shear of negative zero.
      mohr("-50 MPa", "0 MPa", "0 MPa", 0.0, -50.0, 25.0, 90.0, 25.0, 50.0),
      mohr("-50 MPa", "0 MPa", "-0.0 MPa", 0.0, -50.0, 25.0, 90.0, 25.0, 50.0),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// The turned stresses follow the double angle. For 80, -40 and 25 MPa at 30 degrees, sx_t = 20 +
// 60 cos 60 + 25 sin 60 = 71.65 and txy_t = -60 sin 60 + 25 cos 60 = -39.46. The sum sx_t + sy_t
// stays 40 at every angle.
Solves turned(const char* sx, const char* sy, const char* txy, const char* theta, double sx_t, double sy_t,
              double txy_t) {
  return {kTransform,
          {{"sx", sx}, {"sy", sy}, {"txy", txy}, {"theta", theta}},
          {{"sx_t_MPa", sx_t}, {"sy_t_MPa", sy_t}, {"txy_t_MPa", txy_t}}};
}

TEST(PlaneStressTransformation, RotatedAxes) {
  const Solves rows[] = {
      turned("80 MPa", "-40 MPa", "25 MPa", "30 deg", 71.6506350946, -31.6506350946, -39.4615242271),
      turned("80 MPa", "-40 MPa", "25 MPa", "0 rad", 80.0, -40.0, 25.0),
      turned("80 MPa", "-40 MPa", "25 MPa", "90 deg", -40.0, 80.0, -25.0),
      // Half a turn more gives the same state.
      turned("80 MPa", "-40 MPa", "25 MPa", "210 deg", 71.6506350946, -31.6506350946, -39.4615242271),
      // Round-off is snapped to zero against the largest given stress.
      turned("0 MPa", "0 MPa", "10 MPa", "45 deg", 10.0, -10.0, 0.0),
      turned("50 MPa", "50 MPa", "0 MPa", "37 deg", 50.0, 50.0, 0.0),
      // Any finite angle is a rotation, also one whose double passes the largest number:
      // the stresses of that exact angle.
      turned("80 MPa", "-40 MPa", "25 MPa", "1e308 rad", 35.1259774731, 4.87402252691, 63.215542436),
      turned("80 MPa", "-40 MPa", "25 MPa", "-1.7e308 rad", 61.3959095517, -21.3959095517, -50.1136575435),
      turned("80 MPa", "-40 MPa", "25 MPa", "1.7976931348623157e308 rad", 79.7489507953, -39.7489507953,
             25.5941961948),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// `six` is read in the order of `symbols`: the three normal stresses, then txy, tyz, tzx. The loop
// advances a bare pointer with no length check, so a row must supply at least six texts.
Solves principal(std::initializer_list<const char*> six, double s1, double s2, double s3, double tau,
                 double vm, double hydro, double oct) {
  const char* symbols[] = {"sx", "sy", "sz", "txy", "tyz", "tzx"};
  Inputs inputs;
  const char* const* value = six.begin();
  for (const char* symbol : symbols) inputs.emplace_back(symbol, *value++);
  return {k3d, inputs,
          {{"s1_MPa", s1}, {"s2_MPa", s2}, {"s3_MPa", s3}, {"tau_max_MPa", tau}, {"von_mises_MPa", vm},
           {"hydrostatic_MPa", hydro}, {"tau_oct_MPa", oct}}};
}

// Principal stresses are listed largest first by sign, not by size, so uniaxial compression of -50
// MPa puts the -50 in s3 and tau_max is (0 + 50) / 2 = 25. Equal normal stresses without shear
// give zero von Mises and octahedral stress.
TEST(PrincipalStresses3d, PrincipalAndInvariantStresses) {
  const char* o = "0 MPa";
  const Solves rows[] = {
      principal({"100 MPa", o, o, o, o, o}, 100.0, 0.0, 0.0, 50.0, 100.0, 33.3333333333, 47.1404520791),
      principal({"-50 MPa", o, o, o, o, o}, 0.0, 0.0, -50.0, 25.0, 50.0, -16.6666666667, 23.5702260396),
      principal({o, o, o, "50 MPa", o, o}, 50.0, 0.0, -50.0, 50.0, 86.6025403784, 0.0, 40.8248290464),
      // Singular tensors: the zero eigenvalues come out exactly 0.
      principal({"100 MPa", "100 MPa", o, "100 MPa", o, o}, 200.0, 0.0, 0.0, 100.0, 200.0, 66.6666666667,
                94.2809041582),
      principal({"100 MPa", "100 MPa", "100 MPa", "100 MPa", "100 MPa", "100 MPa"}, 300.0, 0.0, 0.0, 150.0,
                300.0, 100.0, 141.421356237),
      principal({"100 MPa", "100 MPa", "100 MPa", o, o, o}, 100.0, 100.0, 100.0, 0.0, 0.0, 100.0, 0.0),
      principal({o, o, o, o, o, o}, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// The documented question: three distinct principal stresses that keep the trace, and the
// shear stresses that follow from them.
TEST(PrincipalStresses3d, GeneralStateKeepsItsInvariants) {
  Response r = solve(k3d, {{"sx", "60 MPa"}, {"sy", "20 MPa"}, {"sz", "-10 MPa"}, {"txy", "30 MPa"},
                           {"tyz", "0 MPa"}, {"tzx", "15 MPa"}});
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  // The checks below read outputs by position, in the order that principal lists them, so a wrong
  // count has to stop the test before any indexing.
  ASSERT_EQ(r.values.size(), 7u);
  double v[7];
  for (int i = 0; i < 7; ++i) v[i] = *r.values[i].second.as_number()->as_f64();
  EXPECT_GT(v[0], v[1]);
  EXPECT_GT(v[1], v[2]);
  // The sum of the normal stresses does not change with the axes: 60 + 20 - 10 = 70. A tolerance
  // is needed because the three terms carry their own rounding.
  EXPECT_NEAR(v[0] + v[1] + v[2], 70.0, 1e-9);
  // Exact equality with 70/3 cut to twelve significant digits also pins the rounding of the
  // output; the unrounded double would fail.
  EXPECT_EQ(v[5], 23.3333333333);
  EXPECT_NEAR(v[3], (v[0] - v[2]) / 2, 1e-9);
  EXPECT_NEAR(v[6], std::sqrt(2.0) / 3 * v[4], 1e-9);
}

// The second request omits all three shear stresses, so this also pins that a missing shear is not
// assumed to be zero.
TEST(StressStates, MissingInputsAreAskedFor) {
  EXPECT_EQ(solve(kTransform, {{"sx", "80 MPa"}, {"sy", "-40 MPa"}, {"txy", "25 MPa"}}).outcome, "NEEDS_INPUT");
  EXPECT_EQ(solve(k3d, {{"sx", "100 MPa"}, {"sy", "0 MPa"}, {"sz", "0 MPa"}}).outcome, "NEEDS_INPUT");
}

}  // namespace stress_analysis_test
}  // namespace me::test
