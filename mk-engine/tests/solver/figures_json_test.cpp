/*
 * Checks the JSON entry that draws figures for a solve request: when it reuses the solve
 * remembered on the thread, what it answers when there is nothing to draw, the shape of each
 * figure and how request members are read. Reuse is made visible through a stubbed stress value
 * that changes between the solve and the drawing. The reuse test therefore depends on the order of
 * its calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "entries/figures_json.h"
#include "entries/solve_json.h"
#include "json/reader.h"
#include "solver/test_model.h"

namespace mk::figures_json_cases {

using testing::stub_answer;
using testing::test_model;

// The outer brace is left open so that each test can append more members before closing the
// request.
const std::string kBeam = R"~({"key":"beam","inputs":{"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})~";

// Returns the SVG texts after checking that each figure has exactly four members in this order. An
// answer that is not an array fails the test and gives an empty list.
std::vector<std::string> svgs(const std::string& answer) {
  auto parsed = json::parse(answer);
  EXPECT_TRUE(parsed.ok() && parsed->is_array()) << answer;
  std::vector<std::string> out;
  if (!parsed.ok() || !parsed->is_array()) return out;
  for (const json::Value& f : *parsed->as_array()) {
    const json::Object& o = *f.as_object();
    EXPECT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0].key, "slug");
    EXPECT_EQ(o[1].key, "title");
    EXPECT_EQ(o[2].key, "svg");
    EXPECT_EQ(o[3].key, "caption");
    out.push_back(*o[2].value.as_string());
  }
  return out;
}

// The stub's stress answer shows in the headline: 42 from the remembered solve, 99 from a new one.
bool remembered(const std::string& request) {
  // The stub gives 99 for this call only; a solve made afterwards must see 42 again.
  stub_answer.stress = 99;
  const auto figures = svgs(figures_json(test_model(), request));
  stub_answer.stress = 42;
  EXPECT_FALSE(figures.empty()) << request;
  return !figures.empty() && figures[0].find("stress_MPa = 42 Pa") != std::string::npos;
}

TEST(FiguresJson, ReusesTheSolveOfTheSameRequestOnThisThread) {
  // This solve fills the memory while the stub still answers 42.
  ASSERT_NE(solve_json(test_model(), kBeam + "}").find("SOLVED"), std::string::npos);
  EXPECT_TRUE(remembered(kBeam + R"~(,"budget":10})~"));
  EXPECT_TRUE(remembered(kBeam + R"~(,"target":null})~")) << "an absent target is null";
  // The same inputs in another order count as a different request.
  EXPECT_FALSE(remembered(R"~({"key":"beam","inputs":{"P":"5 kN","L":"2 m","E":"200 GPa","I":"8e-6 m^4"}})~"));
  EXPECT_FALSE(remembered(kBeam + R"~(,"target":"stress_MPa"})~"));
  EXPECT_TRUE(remembered(kBeam + "}")) << "a figure request leaves the remembered solve in place";
  solve_json(test_model(), R"~({"key":"plain","inputs":{"n":"13"}})~");
  EXPECT_FALSE(remembered(kBeam + "}")) << "a solve that is not solved forgets the last one";
}

TEST(FiguresJson, NothingToDraw) {
  // Text that does not parse, a wrong shape, an unknown key and a request that cannot be solved
  // all give an empty array rather than an error.
  for (const char* request : {"not json", "{\"key\":\"beam\"} x", "[]", "{}", R"~({"key":"plain","inputs":{"n":"13"}})~",
                              R"~({"key":"nope","inputs":{}})~", R"~({"key":"beam","inputs":{"L":"2 m"}})~"})
    EXPECT_EQ(figures_json(test_model(), request), "[]") << request;
}

TEST(FiguresJson, EveryFigureIsAWholeDocument) {
  const auto figures = svgs(figures_json(test_model(), R"~({"key":"formula","inputs":{"a":"1 m","b":"2 m"}})~"));
  ASSERT_FALSE(figures.empty());
  EXPECT_LE(figures.size(), 4u);
  for (const std::string& svg : figures) {
    // Searching backwards from position 0 can match only at the start of the text.
    EXPECT_EQ(svg.rfind("<svg class=\"mkp\" viewBox=\"0 0 520 340\"", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>");
  }
}

TEST(FiguresJson, RequestMembers) {
  const auto read = [](const std::string& text) { return read_figure_request(*json::parse(text)); };
  const struct {
    const char* member;
    // Only a non-negative integer written without point or exponent is taken, so 12.0 and 1e2 are
    // ignored. The last row is 2**64, one more than the type holds.
    std::optional<std::uint64_t> budget;
  } budgets[] = {{"", std::nullopt},   {R"~("budget":10)~", 10},      {R"~("budget":0)~", 0},
                 {R"~("budget":"10")~", std::nullopt}, {R"~("budget":10.5)~", std::nullopt},
                 {R"~("budget":12.0)~", std::nullopt}, {R"~("budget":1e2)~", std::nullopt},
                 {R"~("budget":-1)~", std::nullopt},   {R"~("budget":18446744073709551616)~", std::nullopt}};
  for (const auto& b : budgets)
    EXPECT_EQ(read(std::string("{") + b.member + "}").budget, b.budget) << b.member;
  const struct {
    const char* member;
    // The time must be a finite number above zero; 1e999 overflows a double and is ignored.
    std::optional<double> ms;
  } ms[] = {{R"~("ms":9)~", 9.0},
            {R"~("ms":0.5)~", 0.5},
            {R"~("ms":0)~", std::nullopt},
            {R"~("ms":-3)~", std::nullopt},
            {R"~("ms":"9")~", std::nullopt},
            {R"~("ms":1e999)~", std::nullopt}};
  for (const auto& m : ms) EXPECT_EQ(read(std::string("{") + m.member + "}").ms, m.ms) << m.member;

  // A key and a target of the wrong type read as empty and absent. Inputs may also come as an
  // array of pairs, of which the first 64 are kept: x0 to x63 out of 65.
  std::string many = R"~({"key":7,"target":["x"],"inputs":[)~";
  for (int i = 0; i < 65; ++i) many += (i ? "," : "") + std::string("[\"x") + std::to_string(i) + "\",\"1\"]";
  const figures::FigureRequest r = read(many + "]}");
  EXPECT_EQ(r.key, "");
  EXPECT_EQ(r.target, std::nullopt);
  ASSERT_EQ(r.inputs.size(), 64u);
  EXPECT_EQ(r.inputs.back().first, "x63");
  EXPECT_EQ(read(R"~({"inputs":{"a":"1","b":2}})~").inputs.size(), 2u);
}

}  // namespace mk::figures_json_cases
