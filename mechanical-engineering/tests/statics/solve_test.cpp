// The statics and structural-analysis capabilities end to end: solve requests through
// solve_json with the built-in model, as the user writes them.
#include <optional>
#include <string>
#include <vector>

#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace solve_test {

// Feeds five capabilities inputs written as text, from lists such as 3, 4 to quantities such as 30
// deg, and checks what comes back: full output tables, a primary value with its unit, refusal
// sentences and the NEEDS_INPUT outcome. Most tests are tables walked by a loop, with the
// capability key as the first field of a request, so a new case is usually one more row. The tests
// share only these constant keys and one input builder, so they can run in any order. Expected
// numbers are written with at most 12 significant digits.
constexpr const char* kResultant = "resultant_of_concurrent_forces";
constexpr const char* kCables = "two_cable_equilibrium";
constexpr const char* kMoment = "moment_of_a_force";
constexpr const char* kBeam = "continuous_beam_three_moment";
constexpr const char* kTruss = "truss_member_forces";

// The rows can be checked by hand. Cables: T1 = W cos(beta) / sin(alpha + beta) = 500 x 0.70711 /
// 0.96593 = 366.025. Moment: M = (x - x0) Fy - (y - y0) Fx = 2 x 200 - 1 x 100 = 300, and d = 300
// / 223.607 = 1.3416. Beam of two 6 m spans under 10: the middle moment is -10 x 36 / 8 = -45, and
// an end reaction is 30 - 45 / 6 = 22.5. Rows that repeat an answer in other units, such as 30 deg
// and 0.5235987755982988, pin the unit reading.
TEST(StaticsSolve, WorkedExamples) {
  const Solves rows[] = {
      {kResultant, {{"F", "300, 200, 150"}, {"theta", "0, 60, 135"}},
       {{"R", 405.449790232}, {"Rx", 293.933982822}, {"Ry", 279.271097935}, {"direction_deg", 43.5346636457}}},
      {kResultant, {{"F", "3, 4"}, {"theta", "0, 90"}},
       {{"R", 5.0}, {"Rx", 3.0}, {"Ry", 4.0}, {"direction_deg", 53.1301023542}}},
      // Angles are plain degrees: -90 and 270 are the same direction.
      {kResultant, {{"F", "2, 2"}, {"theta", "-90, 270"}},
       {{"R", 4.0}, {"Rx", 0.0}, {"Ry", -4.0}, {"direction_deg", -90.0}}},
      {kCables, {{"W", "500 N"}, {"alpha", "30 deg"}, {"beta", "45 deg"}}, {{"T1", 366.025403784}, {"T2", 448.287736084}}},
      {kCables, {{"W", "500"}, {"alpha", "0.5235987755982988"}, {"beta", "0.7853981633974483"}},
       {{"T1", 366.025403784}, {"T2", 448.287736084}}},
      {kMoment, {{"Fx", "100 N"}, {"Fy", "200 N"}, {"x", "2 m"}, {"y", "1 m"}}, {{"M", 300.0}, {"d", 1.3416407865}}},
      {kMoment, {{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"x0", "1 m"}, {"y", "0 m"}, {"y0", "0 m"}},
       {{"M", -100.0}, {"d", 2.0}}},
      // Only x0 given: y0 stays at its default.
      {kMoment, {{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"y", "0 m"}, {"x0", "100 cm"}}, {{"M", -100.0}, {"d", 2.0}}},
      {kMoment, {{"Fx", "0.1 kN"}, {"Fy", "0 N"}, {"x", "0 m"}, {"y", "2000 mm"}}, {{"M", -200.0}, {"d", 2.0}}},
      {kBeam, {{"spans", "6, 6"}, {"w", "10, 10"}},
       {{"support_moments_kNm", {0.0, -45.0, 0.0}}, {"reactions_kN", {22.5, 75.0, 22.5}}}},
      {kBeam, {{"spans", "4, 6, 5, 3"}, {"w", "12, 0, 8, 20"}},
       {{"support_moments_kNm", {0.0, -8.43963782696, -3.86787391013, -22.8537894031, 0.0}},
        {"reactions_kN", {21.8900905433, 26.8718701095, 15.4408562486, 61.4151128996, 22.382070199}}}},
      {kTruss,
       {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 0 -10"}},
       {{"forces_kN", {3.33333333333, -6.00925212577, -6.00925212577}},
        {"pin_Rx_kN", 0.0},
        {"pin_Ry_kN", 5.0},
        {"roller_Ry_kN", 5.0},
        {"max_tension_kN", 3.33333333333},
        {"max_compression_kN", 6.00925212577}}},
      {kTruss,
       {{"nodes", "0 0; 4 0; 8 0; 2 3; 6 3"},
        {"members", "1-2, 2-3, 1-4, 2-4, 2-5, 3-5, 4-5"},
        {"pin", "1"},
        {"roller", "3"},
        {"loads", "4 0 -10; 5 0 -10"}},
       {{"forces_kN", {6.66666666667, 6.66666666667, -12.0185042515, 0.0, 0.0, -12.0185042515, -6.66666666667}},
        {"pin_Rx_kN", 0.0},
        {"pin_Ry_kN", 10.0},
        {"roller_Ry_kN", 10.0},
        {"max_tension_kN", 6.66666666667},
        {"max_compression_kN", 12.0185042515}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

// A reply carries one headline value beside its table of outputs, and this test pins which number
// that is: R for the forces, T1 for the cables, M for the moment.
TEST(StaticsSolve, PrimaryOutputsAndUnits) {
  struct Row {
    const char* key;
    Inputs inputs;
    double value;
    const char* unit;
  };
  // The truss value is a support reaction: the load of 10 stands midway between the supports, so
  // each takes 5. Its unit is empty text, while the truss output names themselves end in _kN.
  const Row rows[] = {
      {kResultant, {{"F", "3, 4"}, {"theta", "0, 90"}}, 5.0, "N"},
      {kCables, {{"W", "500 N"}, {"alpha", "30 deg"}, {"beta", "45 deg"}}, 366.025403784, "N"},
      {kMoment, {{"Fx", "100 N"}, {"Fy", "200 N"}, {"x", "2 m"}, {"y", "1 m"}}, 300.0, "N*m"},
      {kTruss,
       {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 0 -10"}},
       5.0, ""},
  };
  for (const Row& row : rows) {
    // The checks below are the same lines for every row, so the key is what tells a failing row
    // apart.
    SCOPED_TRACE(row.key);
    Response r = solve(row.key, row.inputs);
    // EXPECT_EQ allows no tolerance, so the expected literal has to be the rounded number itself,
    // 366.025403784 and not a longer expansion of it.
    EXPECT_EQ(r.value, row.value);
    EXPECT_EQ(r.unit, row.unit);
  }
}

// The documented forms' checks change one input each: every one solves, to other outputs
// except where the change moves a vertical force along its own line of action.
TEST(StaticsSolve, DocumentedChecksSolveDifferently) {
  // Each form is a base request followed by its one-input changes. The second -50 N moment form
  // has two groups: the first must change the outputs, the second must not. With Fx = 0 the term
  // (y - y0) Fx vanishes, so y = 1 or y0 = 1 still gives M = (3 - 1) x (-50) = -100 and d = 2. A
  // change to Fx, Fy, x or x0 does reach the result; x0 = 2, for instance, gives M = -50.
  const DocumentedForm<Inputs> forms[] = {
      {kResultant,
       {{"F", "300, 200, 150"}, {"theta", "0, 60, 135"}},
       {{{"F", "301, 200, 150"}, {"theta", "0, 60, 135"}},
        {{"F", "300, 201, 150"}, {"theta", "0, 60, 135"}},
        {{"F", "300, 200, 151"}, {"theta", "0, 60, 135"}},
        {{"F", "300, 200, 150"}, {"theta", "1, 60, 135"}},
        {{"F", "300, 200, 150"}, {"theta", "0, 61, 135"}},
        {{"F", "300, 200, 150"}, {"theta", "0, 60, 136"}}}},
      {kResultant,
       {{"F", "3, 4"}, {"theta", "0, 90"}},
       {{{"F", "4, 4"}, {"theta", "0, 90"}},
        {{"F", "3, 5"}, {"theta", "0, 90"}},
        {{"F", "3, 4"}, {"theta", "1, 90"}},
        {{"F", "3, 4"}, {"theta", "0, 91"}}}},
      {kCables,
       {{"W", "500 N"}, {"alpha", "30 deg"}, {"beta", "45 deg"}},
       {{{"W", "501 N"}, {"alpha", "30 deg"}, {"beta", "45 deg"}},
        {{"W", "500 N"}, {"alpha", "31 deg"}, {"beta", "45 deg"}},
        {{"W", "500 N"}, {"alpha", "30 deg"}, {"beta", "46 deg"}}}},
      {kMoment,
       {{"Fx", "100 N"}, {"Fy", "200 N"}, {"x", "2 m"}, {"y", "1 m"}},
       {{{"Fx", "101 N"}, {"Fy", "200 N"}, {"x", "2 m"}, {"y", "1 m"}},
        {{"Fx", "100 N"}, {"Fy", "201 N"}, {"x", "2 m"}, {"y", "1 m"}},
        {{"Fx", "100 N"}, {"Fy", "200 N"}, {"x", "3 m"}, {"y", "1 m"}},
        {{"Fx", "100 N"}, {"Fy", "200 N"}, {"x", "2 m"}, {"y", "2 m"}}}},
      {kMoment,
       {{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"x0", "1 m"}, {"y", "0 m"}, {"y0", "0 m"}},
       {{{"Fx", "1 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"x0", "1 m"}, {"y", "0 m"}, {"y0", "0 m"}},
        {{"Fx", "0 N"}, {"Fy", "-51 N"}, {"x", "3 m"}, {"x0", "1 m"}, {"y", "0 m"}, {"y0", "0 m"}},
        {{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "4 m"}, {"x0", "1 m"}, {"y", "0 m"}, {"y0", "0 m"}},
        {{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"x0", "2 m"}, {"y", "0 m"}, {"y0", "0 m"}}},
       {{{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"x0", "1 m"}, {"y", "1 m"}, {"y0", "0 m"}},
        {{"Fx", "0 N"}, {"Fy", "-50 N"}, {"x", "3 m"}, {"x0", "1 m"}, {"y", "0 m"}, {"y0", "1 m"}}}},
      {kBeam,
       {{"spans", "6, 6"}, {"w", "10, 10"}},
       {{{"spans", "7, 6"}, {"w", "10, 10"}},
        {{"spans", "6, 7"}, {"w", "10, 10"}},
        {{"spans", "6, 6"}, {"w", "11, 10"}},
        {{"spans", "6, 6"}, {"w", "10, 11"}}},
       {},
       nullptr,
       true},
  };
  for (const DocumentedForm<Inputs>& form : forms) expect_form(form);
}

// Pins the actual numbers for some changed inputs, where the test above only asks that they
// differ. Spans 7 and 6 under 10 give a middle moment of -(10 x 343 + 10 x 216) / (4 x 2 x 13) =
// -53.75. For the truss loaded by 5 and -10 at node 3, moments about the pin give a roller
// reaction of (10 x 2 + 5 x 3) / 4 = 8.75, which leaves 1.25 and -5 at the pin.
TEST(StaticsSolve, CheckedBeamAndTrussForms) {
  const Solves rows[] = {
      {kBeam, {{"spans", "7, 6"}, {"w", "10, 10"}},
       {{"support_moments_kNm", {0.0, -53.75, 0.0}}, {"reactions_kN", {27.3214285714, 81.6369047619, 21.0416666667}}}},
      {kBeam, {{"spans", "6, 6"}, {"w", "11, 10"}},
       {{"support_moments_kNm", {0.0, -47.25, 0.0}}, {"reactions_kN", {25.125, 78.75, 22.125}}}},
      {kTruss,
       {{"nodes", "0 0; 4 0; 3 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 0 -10"}},
       {{"forces_kN", {2.5, -7.90569415042, -3.53553390593}},
        {"pin_Rx_kN", 0.0},
        {"pin_Ry_kN", 2.5},
        {"roller_Ry_kN", 7.5},
        {"max_tension_kN", 2.5},
        {"max_compression_kN", 7.90569415042}}},
      {kTruss,
       {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 5 -10"}},
       {{"forces_kN", {5.83333333333, -10.5161912201, -1.50231303144}},
        {"pin_Rx_kN", -5.0},
        {"pin_Ry_kN", 1.25},
        {"roller_Ry_kN", 8.75},
        {"max_tension_kN", 5.83333333333},
        {"max_compression_kN", 10.5161912201}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

// Only the member list varies; the nodes, supports and load are those of the worked triangle, so a
// refusal can come only from the members. The text is passed on as written, malformed pairs
// included.
Inputs truss_with_members(const char* members) {
  return {{"nodes", "0 0; 4 0; 2 3"}, {"members", members}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 0 -10"}};
}

TEST(StaticsSolve, Refusals) {
  // A refusal raised by a procedure reaches the user as the capability's title, a colon, the
  // procedure's sentence and a full stop. These prefixes hold the titles, so rewording a title
  // means editing them here.
  const std::string resultant = "Resultant of concurrent coplanar forces: ";
  const std::string cables = "Tensions in two cables holding a weight: ";
  const std::string moment = "Moment of a force about a point (2D): ";
  const std::string beam = "Continuous beam under uniform loads (three-moment equation): ";
  const std::string truss = "Member forces of a plane truss (method of joints): ";
  // Both ends of the range are excluded, so 0 deg and 90 deg share this sentence. So does a bare
  // 30, which is read as 30 radians, far above the upper end of about 1.571.
  const std::string alpha = cables + "alpha must lie strictly between 0 and 90 degrees (measured from the horizontal).";
  const std::string not_joining = " does not join two different nodes.";
  const std::string no_node = ", but the nodes are numbered 1 to 3.";
  // A pair counts as the same member in either direction: 1-3 and 3-1 clash, and so do 2-3 and
  // 3-2.
  const std::string twice = truss + "a member is listed twice.";
  // Several rows hold two mistakes to pin which is told first: a weight of 0 before an alpha of 0,
  // and a zero span before a negative load. The single load for two spans is stopped while the
  // inputs are read, so its sentence starts with the input name and has no title. In the last row
  // all members are horizontal, so nothing can carry the vertical load although the count 3 + 3 =
  // 2 x 3 holds.
  const std::vector<std::pair<Refuses, std::string>> rows = {
      {{kResultant, {{"F", "3, 4"}, {"theta", "0, 90, 45"}}},
       resultant + "F and theta must have the same number of entries."},
      {{kResultant, {{"F", "3, -4"}, {"theta", "0, 90"}}},
       resultant + "force magnitudes must be zero or positive (give the direction by the angle)."},
      {{kResultant, {{"F", "0, 0"}, {"theta", "0, 90"}}}, resultant + "at least one force must be non-zero."},
      {{kCables, {{"W", "500 N"}, {"alpha", "0 deg"}, {"beta", "45 deg"}}}, alpha},
      {{kCables, {{"W", "500 N"}, {"alpha", "90 deg"}, {"beta", "45 deg"}}}, alpha},
      {{kCables, {{"W", "500 N"}, {"alpha", "30"}, {"beta", "45 deg"}}}, alpha},
      {{kCables, {{"W", "500 N"}, {"alpha", "30 deg"}, {"beta", "0 deg"}}},
       cables + "beta must lie strictly between 0 and 90 degrees (measured from the horizontal)."},
      {{kCables, {{"W", "0 N"}, {"alpha", "0 deg"}, {"beta", "45 deg"}}}, cables + "the weight W must be a positive number."},
      {{kMoment, {{"Fx", "0 N"}, {"Fy", "0 N"}, {"x", "3 m"}, {"y", "0 m"}}}, moment + "the force must not be zero."},
      {{kBeam, {{"spans", "6, 6"}, {"w", "10"}}}, "w: needs at least 2 entries, got 1."},
      {{kBeam, {{"spans", "6, 6"}, {"w", "10, 10, 10"}}}, beam + "give 2 to 6 spans and one uniform load per span."},
      {{kBeam, {{"spans", "6, 0"}, {"w", "10, -10"}}}, beam + "every span must be a positive number."},
      {{kBeam, {{"spans", "6, 6"}, {"w", "10, -10"}}}, beam + "every load must be zero or positive."},
      {{kBeam, {{"spans", "6, 6"}, {"w", "0, 0"}}}, beam + "no load."},
      {{kTruss, truss_with_members("1-2, 2-3")},
       truss + "not statically determinate: 2 members + 3 reactions must equal 2 x 3 joint equations."},
      {{kTruss, truss_with_members("2-2, 2-3, 3-1")}, truss + "member 2-2" + not_joining},
      {{kTruss, truss_with_members("1-2, 3-3, 3-1")}, truss + "member 3-3" + not_joining},
      {{kTruss, truss_with_members("1-2, 2-4, 3-1")}, truss + "member 2-4 names node 4" + no_node},
      {{kTruss, truss_with_members("1-2, 2-3, 4-1")}, truss + "member 4-1 names node 4" + no_node},
      {{kTruss,
        {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "5"}, {"loads", "3 0 -10"}}},
       truss + "the roller names node 5" + no_node},
      {{kTruss,
        {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}, {"loads", "4 0 -10"}}},
       truss + "a load names node 4" + no_node},
      {{kTruss, truss_with_members("1-3, 2-3, 3-1")}, twice},
      {{kTruss, truss_with_members("1-2, 2-3, 3-2")}, twice},
      {{kTruss,
        {{"nodes", "0 0; 4 0; 8 0"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}, {"loads", "3 0 -10"}}},
       truss + "the structure is unstable or not statically determinate (singular equilibrium equations)."},
  };
  for (const auto& [row, message] : rows) {
    Refuses with_message = row;
    // The message field is a plain pointer into the string held by rows. That string outlives the
    // call; a pointer into a temporary would dangle. The row is const, hence the copy to write to.
    with_message.message = message.c_str();
    expect_refuses(with_message);
  }
}

TEST(StaticsSolve, SeveralLoadRowsOnANodeAddUp) {
  // Four rows on three nodes, three of them on node 3: the same answer as their sums.
  auto truss = [](const char* loads) {
    return solve(kTruss, {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 1-3"}, {"pin", "1"}, {"roller", "2"},
                          {"loads", loads}});
  };
  // The rows on node 3 add to Fx = 0 + 0 + 1 = 1 and Fy = -10 - 10 + 1 = -19, which is the single
  // row of the second request. There are more rows than nodes on purpose: the number of load rows
  // is not bound by the number of nodes.
  Response rows = truss("3 0 -10; 3 0 -10; 3 1 1; 2 0 1");
  Response sums = truss("3 1 -19; 2 0 1");
  // Both outcomes are checked before the values, because two replies that failed alike could
  // otherwise compare equal and let the test pass.
  ASSERT_EQ(rows.outcome, "SOLVED") << rows.message;
  ASSERT_EQ(sums.outcome, "SOLVED") << sums.message;
  EXPECT_EQ(rows.values, sums.values);
}

// Each request leaves out one required input: theta, beta, y, w and loads in turn. The outcome is
// then NEEDS_INPUT and not a refusal. The centre x0, y0 is also absent from the moment request,
// but it has defaults and would not cause this by itself.
TEST(StaticsSolve, MissingInputsNeverReachTheProcedure) {
  EXPECT_EQ(solve(kResultant, {{"F", "3, 4"}}).outcome, "NEEDS_INPUT");
  EXPECT_EQ(solve(kCables, {{"W", "500 N"}, {"alpha", "30 deg"}}).outcome, "NEEDS_INPUT");
  EXPECT_EQ(solve(kMoment, {{"Fx", "100 N"}, {"Fy", "200 N"}, {"x", "2 m"}}).outcome, "NEEDS_INPUT");
  EXPECT_EQ(solve(kBeam, {{"spans", "6, 6"}}).outcome, "NEEDS_INPUT");
  // Leaving loads out differs from giving an empty list: the procedure called directly accepts no
  // load rows and returns zero forces, but a request must still state the input.
  EXPECT_EQ(solve(kTruss, {{"nodes", "0 0; 4 0; 2 3"}, {"members", "1-2, 2-3, 3-1"}, {"pin", "1"}, {"roller", "2"}})
                .outcome,
            "NEEDS_INPUT");
}

}  // namespace solve_test
}  // namespace me::test
