// Spur gear meshes, Lewis tooth stress and planetary trains: worked examples, the range
// and interference limits, refusals in check order, and the capabilities through
// solve_json.
#include "cases.h"

namespace me::test {
namespace gears_test {

// Checks three gear calculations: the geometry and contact ratio of a spur mesh, the Lewis bending
// stress of a tooth, and the speeds of a planetary train. The mesh and the stress share tables of
// direct calls, while the trains have their own row type because their tooth count is an integer
// among floating-point speeds. Direct calls use metres and radians, and lengths come back in
// millimetres and train speeds in rpm. The last test sends the same examples through the solver
// with units, including optional inputs that are left out.
const Procedure kMesh = MK_PROCEDURE(spur_gear_contact_ratio);
const Procedure kLewis = MK_PROCEDURE(lewis_gear_bending_stress);
const Procedure kPlanetary = MK_PROCEDURE(planetary_gear_train);

constexpr double k20deg = 0.3490658503988659;
constexpr double k10deg = 0.17453292519943295;
// 1200 * 2 pi / 60, because the direct call takes speeds in rad/s and reports them in rpm.
constexpr double k1200rpm = 125.66370614359171;

TEST(SpurGears, WorkedExamplesAndEdgeCases) {
  expect_solved({
      {kMesh, {I(20), I(50), F(0.004), F(k20deg)},
       {{"d1_mm", 80.0}, {"d2_mm", 200.0}, {"C_mm", 140.0}, {"Z_mm", 19.552034907}, {"pb_mm", 11.8085257364},
        {"contact_ratio", 1.65575579404}}},
      // The centre distance is 142.00000000000003 before rounding.
      {kMesh, {I(21), I(50), F(0.004), F(k20deg)},
       {{"d1_mm", 84.0}, {"d2_mm", 200.0}, {"C_mm", 142.0}, {"Z_mm", 19.6246117351}, {"pb_mm", 11.8085257364},
        {"contact_ratio", 1.66190193198}}},
      // 30 degrees exactly is inside the range.
      {kMesh, {I(20), I(50), F(0.004), F(k30deg)},
       {{"d1_mm", 80.0}, {"d2_mm", 200.0}, {"C_mm", 140.0}, {"Z_mm", 14.7140401281}, {"pb_mm", 10.8827961854},
        {"contact_ratio", 1.35204591517}}},
      {kLewis, {F(2500), F(0.04), F(0.004), F(0.322), F(1.0)}, {{"sigma", 48524844.7205}, {"sigma_MPa", 48.5248447205}}},
      {kLewis, Fs({2500, 0.04, 0.004, 0.322, 1.3}), {{"sigma", 63082298.1366}, {"sigma_MPa", 63.0822981366}}},
      // 15624999.999999998 before rounding.
      {kLewis, Fs({2500, 0.04, 0.004, 1, 1}), {{"sigma", 15625000.0}, {"sigma_MPa", 15.625}}},
  });
}

// The first row breaks the tooth, module and angle rules together and must report the teeth. The
// negative load with Kv = 0.5 must report the load. Negative infinity is below 1 as well, yet it
// gets the finite message, so finiteness is tested before the lower bound of Kv.
TEST(SpurGears, RefusalsInCheckOrder) {
  const char* kTeeth = "tooth numbers must be positive";
  const char* kModule = "the module must be a positive number";
  const char* kAngle = "the pressure angle must lie between 10 and 30 degrees";
  const char* kInterference =
      "involute interference: an addendum passes the other gear's base-circle tangency (too few teeth)";
  const char* kLoads = "Wt, F, m and Y must be a positive number";
  const char* kKv = "the velocity factor Kv must be at least 1";
  // An infinite Kv is at least 1: what it lacks is to be finite.
  const char* kKvFinite = "the velocity factor Kv must be a finite number";
  const char* kY = "the Lewis form factor Y must be at most 1 (based on the module)";
  // The two angles next to the limits are one step outside 10 and 30 degrees. With 8 teeth the
  // gear's addendum needs about 44.6 mm along the line of action, but the centre distance of 116
  // mm offers 116 * sin(20 deg) = 39.7 mm. With 20 teeth 47.9 mm is available and the mesh passes.
  expect_refused({
      // The tooth numbers before everything else.
      {kMesh, {I(0), I(50), F(-0.004), F(1.0)}, kTeeth},
      {kMesh, {I(20), I(-1), F(0.004), F(k20deg)}, kTeeth},
      {kMesh, {I(20), I(50), F(0), F(k20deg)}, kModule},
      {kMesh, {I(20), I(50), F(kInf), F(k20deg)}, kModule},
      {kMesh, {I(20), I(50), F(0.004), F(0.1745329251994329)}, kAngle},
      {kMesh, {I(20), I(50), F(0.004), F(0.5235987755982989)}, kAngle},
      {kMesh, {I(20), I(50), F(0.004), F(kNaN)}, kAngle},
      // The gear's addendum passes the pinion's tangency point.
      {kMesh, {I(8), I(50), F(0.004), F(k20deg)}, kInterference},
      // 10 degrees passes the range check, then interferes.
      {kMesh, {I(20), I(50), F(0.004), F(k10deg)}, kInterference},
      {kLewis, Fs({2500, 0.04, 0.004, 0, 1}), kLoads},
      {kLewis, Fs({-2500, 0.04, 0.004, 0.322, 0.5}), kLoads},
      {kLewis, Fs({2500, 0.04, 0.004, 0.322, 0.5}), kKv},
      {kLewis, Fs({2500, 0.04, 0.004, 0.322, kNaN}), kKvFinite},
      {kLewis, Fs({2500, 0.04, 0.004, 0.322, kInf}), kKvFinite},
      {kLewis, Fs({2500, 0.04, 0.004, 0.322, -kInf}), kKvFinite},
      {kLewis, Fs({2500, 0.04, 0.004, 1.0000001, 1}), kY},
  });
}

// One planetary case: the tooth numbers and three speeds as passed, of which exactly one speed is
// empty and has to be solved for.
struct Train {
  std::vector<Value> inputs;
  std::vector<double> rpm;  // ws, wr, wc and the planets
  // Teeth of a planet, (Nr - Ns) / 2, so 30 for both 20 with 80 and 30 with 90.
  int64_t Np;
};

// The carrier speed is the average of sun and ring weighted by teeth: (20 * 1200 + 80 * 0) / 100 =
// 240 rpm. A planet then turns at 240 - (1200 - 240) * 20 / 30 = -400 rpm, against the sun. The
// second and third rows hold the carrier still and solve the same relation for the ring and for
// the sun.
TEST(PlanetaryTrains, WorkedExamplesAndEdgeCases) {
  const Train rows[] = {
      // 239.99999999999997 rpm of the carrier before rounding.
      {{I(20), I(80), F(k1200rpm), F(0), Value()}, {1200, 0, 240, -400}, 30},
      {{I(20), I(80), F(k1200rpm), Value(), F(0)}, {1200, -300, 0, -800}, 30},
      {{I(20), I(80), Value(), F(k1200rpm), F(0)}, {-4800, 1200, 0, 3200}, 30},
      // Sun and ring together: the whole train turns as one.
      {{I(20), I(80), F(k1200rpm), F(k1200rpm), Value()}, {1200, 1200, 1200, 1200}, 30},
      // The ring's 4.4e-16 rad/s is a remnant of zero at this scale.
      {{I(30), I(90), F(15.707963267948966), Value(), F(3.9269908169872414)}, {150, 0, 37.5, -75}, 30},
  };
  for (const Train& row : rows) {
    SCOPED_TRACE(show(py::new_list(row.inputs)));
    PyResult r = run(kPlanetary, row.inputs);
    // Fatal inside the test body, so the first failing row also stops the rows after it.
    ASSERT_TRUE(r.ok()) << r.error().debug_text();
    // Np stays an Int; the speeds before it are Floats.
    EXPECT_IDENTICAL(output(r, "Np"), I(row.Np));
    // A local copy of the outputs, so dropping the last one leaves the result itself as it was.
    auto items = r.value().dict().items;
    // Np is the last output and has just been checked as an integer; the table below holds just
    // the four speeds.
    items.pop_back();
    expect_outputs(py::new_dict(std::move(items)),
                   {{"ws_rpm", row.rpm[0]}, {"wr_rpm", row.rpm[1]}, {"wc_rpm", row.rpm[2]}, {"wp_rpm", row.rpm[3]}});
  }
  // The smallest train.
  EXPECT_IDENTICAL(output(planetary_gear_train(I(1), I(3), F(1), F(0), Value()), "Np"), I(1));
}

// The tooth rule comes first, even when no speed is given. A speed of 0 counts as given and
// differs from an empty one. NaN and infinity count as given too, so those rows pass the count of
// two and fail on being finite.
TEST(PlanetaryTrains, RefusalsInCheckOrder) {
  const char* kTeeth = "need Nr > Ns > 0 with Nr - Ns even (the planets have (Nr - Ns)/2 teeth)";
  const char* kTwo = "give exactly two of the three speeds ws, wr, wc";
  const char* kFinite = "every speed must be a finite number";
  expect_refused({
      {kPlanetary, {I(20), I(81), F(k1200rpm), F(0), Value()}, kTeeth},
      {kPlanetary, {I(20), I(20), F(k1200rpm), F(0), Value()}, kTeeth},
      {kPlanetary, {I(80), I(20), F(k1200rpm), F(0), Value()}, kTeeth},
      {kPlanetary, {I(0), I(80), Value(), Value(), Value()}, kTeeth},
      {kPlanetary, {I(20), I(80), F(k1200rpm), F(0), F(1.0471975511965976)}, kTwo},
      {kPlanetary, {I(20), I(80), F(k1200rpm), Value(), Value()}, kTwo},
      {kPlanetary, {I(20), I(80), Value(), Value(), Value()}, kTwo},
      {kPlanetary, {I(20), I(80), F(k1200rpm), F(kNaN), Value()}, kFinite},
      {kPlanetary, {I(20), I(80), Value(), F(0), F(-kInf)}, kFinite},
  });
}

// Kv is missing from the Lewis request and the stress equals the Kv = 1 row above. The train
// request omits wc, which marks it as the unknown.
TEST(GearsSolve, WorkedExamplesFormsAndRefusals) {
  expect_solves({"spur_gear_contact_ratio", {{"N1", "20"}, {"N2", "50"}, {"m", "0.004 m"}, {"phi", "0.3490658503988659 rad"}},
                 {{"d1_mm", 80.0}, {"d2_mm", 200.0}, {"C_mm", 140.0}, {"Z_mm", 19.552034907}, {"pb_mm", 11.8085257364},
                  {"contact_ratio", 1.65575579404}}});
  expect_solves({"lewis_gear_bending_stress", {{"Wt", "2500 N"}, {"F", "0.04 m"}, {"m", "0.004 m"}, {"Y", "0.322"}},
                 {{"sigma", 48524844.7205}, {"sigma_MPa", 48.5248447205}}});
  expect_solves({"planetary_gear_train", {{"Ns", "20"}, {"Nr", "80"}, {"ws", "1200 rpm"}, {"wr", "0 rpm"}},
                 {{"ws_rpm", 1200.0}, {"wr_rpm", 0.0}, {"wc_rpm", 240.0}, {"wp_rpm", -400.0}, {"Np", 30.0}}});

  const auto mesh = [](const char* N1, const char* N2, const char* m, const char* phi) {
    return Inputs{{"N1", N1}, {"N2", N2}, {"m", m}, {"phi", phi}};
  };
  expect_form({"spur_gear_contact_ratio", mesh("20", "50", "4 mm", "20 deg"),
               {mesh("21", "50", "4 mm", "20 deg"), mesh("20", "51", "4 mm", "20 deg"), mesh("20", "50", "5 mm", "20 deg"),
                mesh("20", "50", "4 mm", "21 deg")}});
  // A null Kv leaves the input out altogether, so one helper serves both the form with the default
  // and the form with an explicit factor.
  const auto lewis = [](const char* Wt, const char* F, const char* m, const char* Y, const char* Kv) {
    Inputs in{{"F", F}, {"Wt", Wt}, {"Y", Y}, {"m", m}};
    if (Kv) in.emplace_back("Kv", Kv);
    return in;
  };
  expect_form({"lewis_gear_bending_stress", lewis("2.5 kN", "40 mm", "4 mm", "0.322", nullptr),
               {lewis("3.53 kN", "40 mm", "4 mm", "0.322", nullptr), lewis("2.5 kN", "41 mm", "4 mm", "0.322", nullptr),
                lewis("2.5 kN", "40 mm", "5 mm", "0.322", nullptr), lewis("2.5 kN", "40 mm", "4 mm", "0.5411", nullptr)}});
  // The same form with Kv stated, plus a fifth variation that changes it.
  expect_form({"lewis_gear_bending_stress", lewis("2.5 kN", "40 mm", "4 mm", "0.322", "1.3"),
               {lewis("3.53 kN", "40 mm", "4 mm", "0.322", "1.3"), lewis("2.5 kN", "41 mm", "4 mm", "0.322", "1.3"),
                lewis("2.5 kN", "40 mm", "5 mm", "0.322", "1.3"), lewis("2.5 kN", "40 mm", "4 mm", "0.5411", "1.3"),
                lewis("2.5 kN", "40 mm", "4 mm", "0.322", "1.88")}});
  // Covers just the case with sun and ring given; the request with three speeds is written out
  // below.
  const auto train = [](const char* Ns, const char* Nr, const char* ws, const char* wr) {
    return Inputs{{"Nr", Nr}, {"Ns", Ns}, {"wr", wr}, {"ws", ws}};
  };
  // The checks that change a tooth number to an odd difference are refusals, shown below.
  expect_form({"planetary_gear_train", train("20", "80", "1200 rpm", "0 rpm"),
               {train("20", "80", "1201 rpm", "0 rpm"), train("20", "80", "1200 rpm", "1 rpm")}});

  expect_refuses({"spur_gear_contact_ratio", mesh("8", "50", "4 mm", "20 deg"),
                  "Spur gear mesh geometry and contact ratio: involute interference: an addendum passes the other "
                  "gear's base-circle tangency (too few teeth)."});
  expect_refuses({"lewis_gear_bending_stress", lewis("2.5 kN", "40 mm", "4 mm", "0.322", "0.5"),
                  "Lewis bending stress of a gear tooth: the velocity factor Kv must be at least 1."});
  // Y is required, so leaving it out asks for input instead of refusing, unlike a missing Kv.
  EXPECT_EQ(solve("lewis_gear_bending_stress", {{"F", "40 mm"}, {"Wt", "2.5 kN"}, {"m", "4 mm"}}).outcome, "NEEDS_INPUT");
  const char* kTeeth =
      "Speeds of a simple planetary (epicyclic) gear train: need Nr > Ns > 0 with Nr - Ns even (the planets have "
      "(Nr - Ns)/2 teeth).";
  // Odd differences, 81 - 20 = 61 here and 80 - 21 = 59 in the next request, would give the
  // planets half a tooth.
  expect_refuses({"planetary_gear_train", train("20", "81", "1200 rpm", "0 rpm"), kTeeth});
  expect_refuses({"planetary_gear_train", train("21", "80", "1200 rpm", "0 rpm"), kTeeth});
  // The ring speed of 0 rpm still counts, which makes three speeds.
  expect_refuses({"planetary_gear_train", {{"Ns", "20"}, {"Nr", "80"}, {"ws", "1200 rpm"}, {"wr", "0 rpm"}, {"wc", "10 rpm"}},
                  "Speeds of a simple planetary (epicyclic) gear train: give exactly two of the three speeds ws, wr, wc."});
}

}  // namespace gears_test
}  // namespace me::test
