// Disc clutches: both pressure assumptions, the number of pairs, refusals in check order,
// and the capability through solve_json.
#include "cases.h"

namespace me::test {
namespace clutches_test {

// Checks the torque capacity and peak pressure of a disc clutch under the uniform wear and uniform
// pressure models. Direct calls come first, built by a helper that fixes the axial force and the
// friction coefficient, and requests through the solver follow. The number of friction pairs
// multiplies the torque and leaves the pressure alone. It must be given in a direct call, but a
// solver request may omit it.
const Procedure kClutch = MK_PROCEDURE(disc_clutch_torque);

// Fixes the force at 4000 N and the friction at 0.3; a row that needs another value for either has
// to write out its whole input list, as the NaN row does.
std::vector<Value> clutch(double D, double d, const char* model, Value pairs) {
  return {F(4000), F(0.3), F(D), F(d), S(model), std::move(pairs)};
}

// Uniform wear uses the mean radius: T = 0.3 * 4000 * (0.2 + 0.1) / 4 = 90 N m per pair. Uniform
// pressure uses (D^3 - d^3) / (D^2 - d^2) = 0.007 / 0.03, which gives 0.3 * 4000 / 3 * 0.2333 =
// 93.3 N m per pair. Wear peaks at the inner edge, hence its higher pressure of 0.255 MPa against
// 0.170 MPa.
TEST(Clutches, WorkedExamplesAndEdgeCases) {
  expect_solved({
      {kClutch, clutch(0.2, 0.1, "uniform wear", I(1)), {{"T", 90.0}, {"p_max_MPa", 0.254647908947}}},
      {kClutch, clutch(0.2, 0.1, "uniform pressure", I(2)), {{"T", 186.666666667}, {"p_max_MPa", 0.169765272631}}},
      {kClutch, clutch(0.2, 0.1, "uniform pressure", I(1)), {{"T", 93.3333333333}, {"p_max_MPa", 0.169765272631}}},
      // More pairs carry more torque at the same pressure.
      {kClutch, clutch(0.2, 0.1, "uniform wear", I(3)), {{"T", 270.0}, {"p_max_MPa", 0.254647908947}}},
      // True counts as one pair.
      {kClutch, clutch(0.2, 0.1, "uniform wear", Value(true)), {{"T", 90.0}, {"p_max_MPa", 0.254647908947}}},
  });
}

// Several rows also carry zero pairs to show that the diameters are judged first. Equal diameters
// count as not smaller, since they leave no contact area.
TEST(Clutches, RefusalsInCheckOrder) {
  const char* kPositive = "F, f, D and d must be a positive number";
  const char* kInside = "the inner diameter must be smaller than the outer diameter";
  const char* kPairs = "the number of friction pairs must be a whole number >= 1";
  expect_refused({
      {kClutch, clutch(0.2, 0, "uniform wear", I(1)), kPositive},
      {kClutch, clutch(0.2, -0.1, "uniform wear", I(0)), kPositive},
      {kClutch, {F(4000), F(kNaN), F(0.2), F(0.1), S("uniform wear"), I(1)}, kPositive},
      {kClutch, clutch(0.1, 0.2, "uniform wear", I(1)), kInside},
      {kClutch, clutch(0.2, 0.2, "uniform pressure", I(0)), kInside},
      {kClutch, clutch(0.2, 0.1, "uniform wear", I(0)), kPairs},
      {kClutch, clutch(0.2, 0.1, "uniform wear", I(-2)), kPairs},
      // A whole Float is not a count, and False is zero pairs.
      {kClutch, clutch(0.2, 0.1, "uniform wear", F(2.0)), kPairs},
      {kClutch, clutch(0.2, 0.1, "uniform wear", Value(false)), kPairs},
      {kClutch, clutch(0.2, 0.1, "uniform wear", Value()), kPairs},
  });
}

TEST(ClutchesSolve, WorkedExampleFormsAndRefusals) {
  // With pairs left out the answer is the 90 N m of one pair, whereas an empty value in the direct
  // table above is refused.
  expect_solves({"disc_clutch_torque",
                 {{"F", "4000 N"}, {"f", "0.3"}, {"D", "0.2 m"}, {"d", "0.1 m"}, {"model", "uniform wear"}},
                 {{"T", 90.0}, {"p_max_MPa", 0.254647908947}}});
  expect_solves({"disc_clutch_torque",
                 {{"F", "4 kN"}, {"f", "0.3"}, {"D", "200 mm"}, {"d", "100 mm"}, {"model", "uniform pressure"},
                  {"pairs", "2"}},
                 {{"T", 186.666666667}, {"p_max_MPa", 0.169765272631}}});

  // Leaves pairs out, so this form depends on the default of one pair.
  const auto wear = [](const char* F, const char* f, const char* D, const char* d) {
    return Inputs{{"D", D}, {"F", F}, {"d", d}, {"f", f}, {"model", "uniform wear"}};
  };
  expect_form({"disc_clutch_torque", wear("4 kN", "0.3", "200 mm", "100 mm"),
               {wear("5 kN", "0.3", "200 mm", "100 mm"), wear("4 kN", "0.51", "200 mm", "100 mm"),
                wear("4 kN", "0.3", "201 mm", "100 mm"), wear("4 kN", "0.3", "200 mm", "101 mm")}});
  // Adds pairs as an input, and its form has a variation from 2 to 3 that changes the torque but
  // not the pressure.
  const auto pressure = [](const char* F, const char* f, const char* D, const char* d, const char* pairs) {
    return Inputs{{"D", D}, {"F", F}, {"d", d}, {"f", f}, {"model", "uniform pressure"}, {"pairs", pairs}};
  };
  expect_form({"disc_clutch_torque", pressure("4 kN", "0.3", "200 mm", "100 mm", "2"),
               {pressure("5 kN", "0.3", "200 mm", "100 mm", "2"), pressure("4 kN", "0.51", "200 mm", "100 mm", "2"),
                pressure("4 kN", "0.3", "201 mm", "100 mm", "2"), pressure("4 kN", "0.3", "200 mm", "101 mm", "2"),
                pressure("4 kN", "0.3", "200 mm", "100 mm", "3")}});

  // The two diameters are swapped, 100 mm outside and 200 mm inside.
  expect_refuses({"disc_clutch_torque", wear("4 kN", "0.3", "100 mm", "200 mm"),
                  "Torque capacity of a disc clutch or brake: the inner diameter must be smaller than the outer "
                  "diameter."});
}

}  // namespace clutches_test
}  // namespace me::test
