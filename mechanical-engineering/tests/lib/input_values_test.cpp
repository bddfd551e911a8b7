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
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.request);
    const Response r = solve(row.request);
    EXPECT_EQ(r.outcome, "INVALID_INPUT");
    EXPECT_EQ(r.message, row.message);
  }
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
  const std::string forces = R"({"key":"resultant_of_concurrent_forces","inputs":{"F":"3, 4","theta":)";
  const Pair rows[] = {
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
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.request);
    const Response r = solve(row.request);
    EXPECT_EQ(r.outcome, "INVALID_INPUT");
    EXPECT_EQ(r.message, row.message);
  }
}

}  // namespace input_values_test
}  // namespace me::test
