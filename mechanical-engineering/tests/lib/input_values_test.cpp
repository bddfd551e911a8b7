// Values at the edges of what a double holds, against the built-in model: a value that does not
// read as a finite number is refused wherever it is written, naming the input; a direction of
// many turns gives what the same direction within one turn gives; and the messages about an input's
// kind or type put the right article before it.
#include <gtest/gtest.h>

#include <string>

#include "json/writer.h"
#include "model_support/solve_client.h"

namespace me::test {
namespace input_values_test {

struct Refusal {
  std::string request;
  std::string message;
};

template <std::size_t N>
void expect_refused(const Refusal (&rows)[N]) {
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.request);
    const Response r = solve(row.request);
    EXPECT_EQ(r.outcome, "INVALID_INPUT");
    EXPECT_EQ(r.message, row.message);
  }
}

TEST(InputValues, AValueThatIsNoFiniteNumberIsRefusedNamingTheInput) {
  const std::string bearing =
      R"({"key":"bearing_catalog_rating","inputs":{"FD":"1800 N","LD":"1.08e+08 s","n":"52.3599 rad/s","R":0.99,"kind":"ball",)";
  const std::string life = R"({"key":"bearing_life_reliability","inputs":{"C":"30000 N","F":"4000 N","n":"157.08 rad/s","R":0.9,"kind":"ball",)";
  const std::string mean = R"({"key":"fatigue_life_mean_stress_correction","inputs":{"sa":"3e+08 Pa","sm":"1e+08 Pa","sf":"1.2e+09 Pa","b":-0.09,"method":"walker",)";
  const std::string shaft = R"({"key":"solid_shaft_torsion","inputs":{"T":"1200 N*m","d":"0.05 m","L":"1.5 m",)";
  const Refusal rows[] = {
      {bearing + R"("theta":"1e400"}})", "theta: '1e400' is not a finite number."},
      {bearing + R"("b":"1e400"}})", "b: '1e400' is not a finite number."},
      {bearing + R"("b":"-1e400"}})", "b: '-1e400' is not a finite number."},
      {bearing + R"("b":"inf/2"}})", "b: 'inf/2' is not a finite number."},
      {bearing + R"("b":1e400}})", "b: nan is not a finite number."},  // a JSON number beyond a double
      {life + R"("b":"1e400"}})", "b: '1e400' is not a finite number."},
      {mean + R"("gamma":"1e400"}})", "gamma: '1e400' is not a finite number."},
      {shaft + R"("G":"1e400 GPa"}})", "G: '1e400 GPa' is not a finite number."},
      {shaft + R"("G":"1e400"}})", "G: '1e400' is not a finite number."},
      {shaft + R"("G":1e400}})", "G: nan is not a finite number."},
      {shaft + R"("G":"1e308 GPa"}})",
       "G: '1e308 GPa' is about 1e317 Pa, larger than the largest number this program can represent (about 1e308)."},
      // In a list, as the lists' own reader says it.
      {R"({"key":"resultant_of_concurrent_forces","inputs":{"F":"3, 4","theta":"0, 1e400"}})",
       "theta: '1e400' is not a finite number."},
  };
  expect_refused(rows);
}

std::string values_text(const Response& r) {
  std::string out;
  for (const auto& [name, value] : r.values) out += name + "=" + mk::json::to_text(value) + " ";
  return out;
}

// Each pair: directions of many turns, and the same directions within one turn.
TEST(InputValues, ADirectionOfManyTurnsIsTheSameDirectionWithinOneTurn) {
  struct Pair {
    std::string many_turns;
    std::string within_one;
  };
  const std::string stress = R"({"key":"plane_stress_transformation","inputs":{"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":)";
  const std::string crank = R"({"key":"slider_crank_kinematics","inputs":{"r":"0.05 m","l":"0.2 m","omega":"100 rad/s","theta":)";
  const std::string four_bar = R"({"key":"four_bar_linkage_position","inputs":{"a":"2 m","b":"7 m","c":"9 m","d":"6 m","branch":"open","theta2":)";
  const std::string forces = R"({"key":"resultant_of_concurrent_forces","inputs":{"F":"3, 4","theta":)";
  const Pair rows[] = {
      {stress + R"("1e308 deg"}})", stress + R"("296 deg"}})"},
      {stress + R"("-1e308 deg"}})", stress + R"("-296 deg"}})"},
      {stress + R"("1e308 °"}})", stress + R"("296 deg"}})"},
      {stress + R"("1e17 deg"}})", stress + R"("280 deg"}})"},
      {stress + R"("1e20 rev"}})", stress + R"("0 rev"}})"},
      {stress + R"("1e15 rev"}})", stress + R"("0 deg"}})"},
      {stress + R"("390 deg"}})", stress + R"("30 deg"}})"},
      {crank + R"("1e17 deg"}})", crank + R"("280 deg"}})"},
      {crank + R"("1e200 deg"}})", crank + R"("128 deg"}})"},
      {four_bar + R"("1e308 deg"}})", four_bar + R"("296 deg"}})"},
      {forces + R"("0, 1e308"}})", forces + R"("0, 296"}})"},
      {forces + R"("0, -1e308"}})", forces + R"("0, -296"}})"},
      {forces + R"("1e17, 0"}})", forces + R"("280, 0"}})"},
      {forces + R"("1e200, 30"}})", forces + R"("128, 30"}})"},
      {forces + R"("390, 30"}})", forces + R"("30, 30"}})"},
  };
  for (const Pair& row : rows) {
    SCOPED_TRACE(row.many_turns);
    const Response many = solve(row.many_turns);
    const Response one = solve(row.within_one);
    EXPECT_EQ(many.outcome, "SOLVED") << many.message;
    EXPECT_EQ(one.outcome, "SOLVED") << one.message;
    EXPECT_EQ(values_text(many), values_text(one));
  }
  // The figure of the report: 1e308 degrees is 296 degrees past whole turns.
  const Response r = solve(stress + R"("1e308 deg"}})");
  ASSERT_FALSE(r.values.empty());
  EXPECT_EQ(r.values[0].first, "sx_t_MPa");
  EXPECT_NEAR(*r.values[0].second.as_number()->as_f64(), -36.64, 0.005);
  // An amount of turning keeps its turns: a rope wrapped 540 degrees holds more than at 180.
  const std::string capstan = R"({"key":"belt_friction_capstan","inputs":{"T2":"200 N","mu":0.3,"theta":)";
  EXPECT_NE(values_text(solve(capstan + R"("540 deg"}})")), values_text(solve(capstan + R"("180 deg"}})")));
  EXPECT_EQ(solve(capstan + R"("1e17 deg"}})").outcome, "INVALID_INPUT");
}

TEST(InputValues, MessagesPutTheRightArticleBeforeAKindOrAType) {
  const Refusal rows[] = {
      {R"({"key":"euler_buckling","inputs":{"E":"200 kg","I":"8e-06 m^4","L":"4 m","ends":"pinned-pinned"}})",
       "E is an elastic modulus: its unit must be like Pa, not 'kg'."},
      {R"({"key":"solid_shaft_torsion","inputs":{"T":"1200 N*m","d":"0.05 kg","L":"1.5 m","G":"80 GPa"}})",
       "d is a length: its unit must be like m, not 'kg'."},
      {R"({"key":"plane_stress_transformation","inputs":{"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"3 m"}})",
       "theta is an angle: its unit must be like rad, not 'm'."},
      {R"({"key":"truss_member_forces","inputs":{"nodes":"0 0; 4 0; 2 3","members":5,"pin":1,"roller":2,"loads":"3 0 -10"}})",
       "members: expected a list of edges, got 5."},
  };
  expect_refused(rows);
}

}  // namespace input_values_test
}  // namespace me::test
