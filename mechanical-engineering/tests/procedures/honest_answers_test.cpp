// Extreme but legal inputs through solve_json with the built-in model: an answer is SOLVED
// only with finite values, arithmetic beyond the double range is the user's sentence and
// not the engine-defect message, and no snap or unit conversion bends a result.
#include "model_support/direct_cases.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"
#include "procedures/fatigue_shaft.h"

namespace me::test {
namespace honest_answers_test {

constexpr const char* kBeyond = "the inputs give a value beyond the range of numbers.";

const Inputs kShaftDiameter = {{"n", "1.5"},    {"Ma", "150 N*m"},  {"Mm", "0 N*m"},
                               {"Ta", "0 N*m"},  {"Tm", "200 N*m"},  {"Kf", "1.6"},
                               {"Kfs", "1.4"},   {"Se", "2e+08 Pa"}, {"Sut", "7e+08 Pa"}};

TEST(HonestAnswers, AnOutputOutsideTheNumbersIsRefusedByName) {
  const std::pair<Refuses, const char*> rows[] = {
      {{"bolt_preload_torque", {{"K", "0.5"}, {"d", "1e10 m"}, {"F", "1e300 N"}}}, "T"},
      {{"two_cable_equilibrium", {{"W", "1e308 N"}, {"alpha", "1 deg"}, {"beta", "1 deg"}}}, "T1"},
      {{"shrink_fit_pressure", {{"delta", "1e300 m"}, {"R", "0.05 m"}, {"ro", "0.1 m"}, {"E", "2e11 Pa"}}}, "p_MPa"},
      {{"euler_buckling", {{"E", "2e11 Pa"}, {"I", "1e300 m^4"}, {"L", "2 m"}, {"ends", "pinned-pinned"}}}, "P_cr"},
      {{"bar_fixed_at_both_ends",
        {{"P", "1e308 N"}, {"L1", "1 m"}, {"A1", "1e-300 m^2"}, {"E1", "1 Pa"}, {"L2", "1 m"}, {"A2", "1e-300 m^2"},
         {"E2", "1 Pa"}}},
       "stress1_MPa"},
      // A list output: the ranges of the history.
      {{"rainflow_counting", {{"history", "-1e308, 1e308, -1e308, 1e308"}}}, "ranges"},
      // Against an infinite scale nothing is snapped: the corners stay infinite and are refused.
      {{"combined_axial_and_bending_stress",
        {{"b", "1e-5 m"}, {"h", "1e-5 m"}, {"N", "1e300 N"}, {"Mx", "0 N*m"}, {"My", "0 N*m"}}},
       "sigma_corners_MPa"},
      {{"generalized_hookes_law",
        {{"sx", "100 MPa"}, {"sy", "0 Pa"}, {"sz", "0 Pa"}, {"txy", "10 MPa"}, {"tyz", "0 Pa"}, {"tzx", "0 Pa"},
         {"E", "1e-300 Pa"}, {"nu", "0.3"}}},
       "ex"},
      {{"planetary_gear_train", {{"Ns", "20"}, {"Nr", "80"}, {"ws", "1e308 rad/s"}, {"wr", "-1e308 rad/s"}}}, "ws_rpm"},
  };
  for (const auto& [row, output] : rows) {
    SCOPED_TRACE(row.key);
    Response r = solve(row.key, row.inputs);
    EXPECT_EQ(r.outcome, "INVALID_INPUT") << r.message;
    EXPECT_TRUE(r.message.ends_with(": the inputs give a value of " + std::string(output) +
                                    " beyond the range of numbers."))
        << r.message;
  }
}

TEST(HonestAnswers, ArithmeticBeyondTheDoublesIsTheUsersSentence) {
  const Refuses rows[] = {
      {"rectangular_section_properties", {{"b", "1e200 m"}, {"h", "1 m"}}, "Section properties of a solid rectangle: "},
      {"circular_section_properties", {{"d", "1e80 m"}}, "Section properties of a solid circle: "},
      {"solid_shaft_torsion", {{"T", "100 N*m"}, {"d", "1e-90 m"}, {"L", "1 m"}, {"G", "8e10 Pa"}},
       "Torsion of a solid circular shaft: "},
      {"principal_stresses_3d",
       {{"sx", "1e200 Pa"}, {"sy", "0 Pa"}, {"sz", "0 Pa"}, {"txy", "0 Pa"}, {"tyz", "0 Pa"}, {"tzx", "0 Pa"}},
       "Principal stresses of a three-dimensional stress state: "},
      // Basquin's power beyond the largest double, and a cycle number that underflows to zero.
      {"fatigue_life_mean_stress_correction",
       {{"sa", "300 MPa"}, {"sm", "0 MPa"}, {"sf", "1000 MPa"}, {"b", "-0.0001"}, {"method", "morrow"}},
       "Fatigue life with a mean-stress correction (Morrow, Goodman, SWT, Walker) and Basquin's law: "},
      {"eurocode_fatigue_damage", {{"ranges", "1e300"}, {"counts", "1"}, {"dsc", "1e-300"}},
       "Fatigue damage on the trilinear (Eurocode 3) S-N curve: "},
      // Squares of the distances that overflow: the polar sum, and then the largest force,
      // are not numbers.
      {"eccentric_bolt_group", {{"bolts", "0 0; 0 1e154; 1e154 0; 1e154 1e154"}, {"P", "20 kN"}, {"e", "250 mm"}},
       "Eccentrically loaded bolt group (elastic method): "},
  };
  for (const Refuses& row : rows) expect_refuses({row.key, row.inputs, (std::string(row.message) + kBeyond).c_str()});
}

// An infinite input is refused as it is read, naming it; the procedures check it too, for the
// values only a direct call gives them.
TEST(HonestAnswers, ComparedInputsAreCheckedFinite) {
  expect_refuses({"shaft_diameter_de_goodman", replaced(kShaftDiameter, {{"Kf", "1e400"}}),
                  "Kf: '1e400' is not a finite number."});
  expect_refuses({"shaft_diameter_de_goodman", replaced(kShaftDiameter, {{"Kfs", "1e400"}}),
                  "Kfs: '1e400' is not a finite number."});
  expect_refuses({"shaft_diameter_de_goodman", replaced(kShaftDiameter, {{"n", "1e400"}}),
                  "n: '1e400' is not a finite number."});
  Inputs shaft = replaced(kShaftDiameter, {{"Kf", "1e400"}});
  shaft[0] = {"d", "0.04 m"};
  expect_refuses({"shaft_fatigue_safety_factor", shaft, "Kf: '1e400' is not a finite number."});

  const Value inf = kInf;
  const auto design = [&](Value n, Value Kf, Value Kfs) {
    return shaft_diameter_de_goodman(n, 150.0, 0.0, 0.0, 200.0, Kf, Kfs, 2e8, 7e8);
  };
  EXPECT_EQ(err(design(1.5, inf, 1.4)), py::value_error("Kf and Kfs must be a finite number"));
  EXPECT_EQ(err(design(1.5, 1.6, inf)), py::value_error("Kf and Kfs must be a finite number"));
  EXPECT_EQ(err(design(inf, 1.6, 1.4)), py::value_error("the design factor n must be a finite number"));
  EXPECT_EQ(err(shaft_fatigue_safety_factor(0.04, 150.0, 0.0, 0.0, 200.0, inf, 1.4, 2e8, 7e8, Value())),
            py::value_error("Kf and Kfs must be a finite number"));
}

TEST(HonestAnswers, SizeFactorBranchIgnoresTheLastBitOfAConversion) {
  // 51 mm is 0.051000000000000004 m once converted; both take the "51 mm or less" branch.
  const ExpectedOutput kb{"kb", 0.814163589651};
  for (const char* d : {"51 mm", "0.051 m", "5.1 cm"}) {
    SCOPED_TRACE(d);
    Response r = solve("marin_endurance_limit",
                       {{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "bending"}, {"d", d}, {"R", "0.99"}});
    ASSERT_EQ(r.outcome, "SOLVED") << r.message;
    expect_number(r.values[1].second, kb.number, "kb");
  }
  // 254 mm, the largest diameter covered, the same way.
  EXPECT_EQ(solve("marin_endurance_limit",
                  {{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "bending"}, {"d", "254 mm"}, {"R", "0.99"}})
                .outcome,
            "SOLVED");
}

TEST(HonestAnswers, GearsOfVeryManyTeeth) {
  auto gear = [](const char* N) {
    return Inputs{{"N1", N}, {"N2", N}, {"m", "0.004 m"}, {"phi", "0.349066 rad"}};
  };
  Response r = solve("spur_gear_contact_ratio", gear("1000000000000000"));
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  expect_number(r.values[5].second, 1.98080839074, "contact_ratio");
  expect_refuses({"spur_gear_contact_ratio", gear("9223372036854775807"),
                  "Spur gear mesh geometry and contact ratio: tooth numbers must be at most 9007199254740992 (2^53)."});
  EXPECT_EQ(solve("spur_gear_contact_ratio", gear("9007199254740992")).outcome, "SOLVED");
}

std::string repeated(const char* piece, int times, const char* separator) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    if (i) text += separator;
    text += piece;
  }
  return text;
}

TEST(HonestAnswers, ListsMatricesAndEdgesBeyondTheirBoundsAreRefused) {
  const std::string rows = repeated("0 0 1 1", 20000, "; ");
  const std::string vertices = repeated("0 0", 1001, "; ");
  const std::string too_long = repeated("1", 2001, ", ");
  const std::string history = too_long + ", x";
  const std::string stresses = repeated("0 MPa", 1001, ", ");
  const std::string members = repeated("1-2", 58, ", ");
  const std::string wide_row = repeated("1", 1001, " ");
  const std::string load_rows = repeated("3 0 -10", 1001, "; ");
  const std::pair<Refuses, const char*> cases[] = {
      {{"composite_section_properties", {{"rects", rows.c_str()}}}, "rects: allows at most 1000 rows, got 20000."},
      {{"polygon_section_properties", {{"vertices", vertices.c_str()}}}, "vertices: allows at most 1000 rows, got 1001."},
      {{"eccentric_bolt_group", {{"bolts", wide_row.c_str()}, {"P", "1 kN"}, {"e", "0.1 m"}}},
       "bolts: allows at most 1000 entries in a row, got 1001."},
      // An entry that is not a number is named at any length: units are not counted as entries.
      {{"rainflow_counting", {{"history", history.c_str()}}}, "history: 'x' is not a number."},
      {{"rainflow_counting", {{"history", stresses.c_str()}}}, "history: 'MPa' is not a number."},
      {{"rainflow_counting", {{"history", too_long.c_str()}}}, "history: allows at most 2000 entries, got 2001."},
      {{"truss_member_forces",
        {{"nodes", "0 0; 4 0; 2 3"}, {"members", members.c_str()}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 0 -10"}}},
       "members: allows at most 57 entries, got 58."},
      // Load rows: as many as a matrix takes, whatever the number of nodes.
      {{"truss_member_forces",
        {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 1-3"}, {"pin", "1"}, {"roller", "2"},
         {"loads", load_rows.c_str()}}},
       "loads: allows at most 1000 rows, got 1001."},
  };
  for (const auto& [row, message] : cases) expect_refuses({row.key, row.inputs, message});
}

TEST(HonestAnswers, AMessageQuotesAtMostTwoHundredCharacters) {
  const std::string text = std::string(5000, 'x');
  Response r = solve("circular_section_properties", {{"d", text.c_str()}});
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, "cannot read d='" + std::string(200, 'x') +
                           "'... (the first 200 of 5000 characters): give a number and a unit of length (e.g. '3 m').");
  // A text of 200 characters is quoted whole; characters are counted, not bytes.
  const std::string accents = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "\xC3\xA9";
    return s;
  }();
  r = solve("circular_section_properties", {{"d", accents.c_str()}});
  EXPECT_NE(r.message.find("='" + accents + "':"), std::string::npos) << r.message;
  r = solve("rainflow_counting", {{"history", ("1, 2, " + text).c_str()}});
  EXPECT_NE(r.message.find("(the first 200 of 5000 characters)"), std::string::npos) << r.message;
  EXPECT_LT(r.message.size(), 400u);
}

TEST(HonestAnswers, RainflowComparesTheDirectionsOfStepsNotTheirProduct) {
  // Steps of 1e-170 multiply below the smallest double; the peak between them is still a peak.
  expect_solves({"rainflow_counting",
                 {{"history", "0, 1e-170, 0"}},
                 {{"ranges", {1e-170}}, {"counts", {1.0}}, {"total_cycles", 1.0}, {"max_range", 1e-170}}});
  // No reversal inside: the two end points make half a cycle.
  expect_solves({"rainflow_counting",
                 {{"history", "0, 1e-170, 2e-170"}},
                 {{"ranges", {2e-170}}, {"counts", {0.5}}, {"total_cycles", 0.5}, {"max_range", 2e-170}}});
  // Its damage lies below the doubles: refused, not divided by zero unseen.
  expect_refuses({"rainflow_fatigue_damage",
                  {{"history", "0, 1e-170, 0"}, {"Sc", "100"}, {"m", "3"}, {"Nc", "2e6"}},
                  "Fatigue damage of a stress history (rainflow counting + Miner's rule): the inputs give a value "
                  "beyond the range of numbers."});
}

TEST(HonestAnswers, ScaleFreeResultsKeepEveryDigitAtAnyScale) {
  // The contact ratio does not depend on the module, nor the mode shape on the scale of
  // the masses; the lengths and frequencies scale with them.
  for (const auto& [m, scale] : {std::pair{"4e-170 mm", 1e-170}, {"4e-150 mm", 1e-150}, {"4e150 mm", 1e150}}) {
    SCOPED_TRACE(m);
    Response r = solve("spur_gear_contact_ratio", {{"N1", "20"}, {"N2", "50"}, {"m", m}, {"phi", "20 deg"}});
    ASSERT_EQ(r.outcome, "SOLVED") << r.message;
    expect_number(r.values[0].second, 80.0 * scale, "d1_mm");
    expect_number(r.values[5].second, 1.65575579404, "contact_ratio");
  }
  for (const char* masses : {"2e170, 1e170", "2e-150, 1e-150", "2e150, 1e150"}) {
    SCOPED_TRACE(masses);
    Response r = solve("mdof_spring_mass_chain", {{"masses", masses}, {"springs", "2000, 1000"}, {"ends", "fixed-free"}});
    ASSERT_EQ(r.outcome, "SOLVED") << r.message;
    EXPECT_EQ(r.values[2].second, mk::json::Value::array({mk::json::Value::real(0.5), mk::json::Value::real(1.0)}));
  }
  expect_solves({"mdof_spring_mass_chain",
                 {{"masses", "2e170, 1e170"}, {"springs", "2000, 1000"}, {"ends", "fixed-free"}},
                 {{"omega", {2.2360679775e-84, 4.472135955e-84}},
                  {"f_Hz", {3.55881271709e-85, 7.11762543417e-85}},
                  {"mode1", {0.5, 1.0}}}});
  // A crank of 4e-169 mm: the coupler and rocker close the triangle of b, c and d.
  expect_solves({"four_bar_linkage_position",
                 {{"a", "4e-169 mm"}, {"b", "7 m"}, {"c", "9 m"}, {"d", "6 m"}, {"theta2", "30 deg"}, {"branch", "open"}},
                 {{"theta3_deg", 87.2705973632}, {"theta4_deg", 129.022802565}, {"transmission_angle_deg", 41.752205202}}});
  // An endurance limit far above the strength: the factor tends to Sut/sm.
  expect_solves({"gerber_fatigue_safety_factor",
                 {{"sa", "120 MPa"}, {"sm", "80 MPa"}, {"Se", "2.5e172 MPa"}, {"Sut", "700 MPa"}},
                 {{"n_fatigue", 8.75}, {"sigma_ar_MPa", 121.58808933}}});
}

TEST(HonestAnswers, IntermediatesBeyondTheDoublesAreRefusedNotShownAsZero) {
  const std::string whirling = "All critical (whirling) speeds of a shaft with several disks: ";
  for (const char* I : {"1e308 m^4", "1e-320 m^4"})
    expect_refuses({"shaft_whirling_speeds",
                    {{"masses", "40, 25"}, {"positions", "0.4, 0.9"}, {"L", "1.2 m"}, {"E", "200 GPa"}, {"I", I}},
                    (whirling + "the inputs give a value beyond the range of numbers.").c_str()});
  expect_refuses({"four_bar_linkage_position",
                  {{"a", "1e-320 m"}, {"b", "7 m"}, {"c", "9 m"}, {"d", "6 m"}, {"theta2", "30 deg"}, {"branch", "open"}},
                  "Four-bar linkage position analysis: the inputs give a value beyond the range of numbers."});
  expect_refuses({"mdof_spring_mass_chain",
                  {{"masses", "2e300, 1e300"}, {"springs", "2e-300, 1e-300"}, {"ends", "fixed-free"}},
                  "Natural frequencies and first mode of a spring-mass chain: the inputs give a value beyond the range "
                  "of numbers."});
}

TEST(HonestAnswers, AnOutputBelowTheNormalDoublesIsNotShownAsPrecise) {
  // -5e-324 MPa has one significant bit, not twelve digits.
  expect_refuses({"combined_axial_and_bending_stress",
                  {{"b", "1 m"}, {"h", "1 m"}, {"N", "-5e-318 N"}, {"Mx", "0 N*m"}, {"My", "0 N*m"}},
                  "Combined axial force and biaxial bending of a rectangular section: with these inputs, sigma_corners_MPa "
                  "comes out at about 1e-324, smaller than the smallest number this program can represent (about "
                  "1e-308): it is effectively zero."});
  expect_refuses({"spur_gear_contact_ratio",
                  {{"N1", "20"}, {"N2", "50"}, {"m", "1e-320 m"}, {"phi", "20 deg"}},
                  "Spur gear mesh geometry and contact ratio: with these inputs, d1_mm comes out at about 1e-316, "
                  "smaller than the smallest number this program can represent (about 1e-308): it is effectively "
                  "zero."});
}

}  // namespace honest_answers_test
}  // namespace me::test
