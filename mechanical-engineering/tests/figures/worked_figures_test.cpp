// Every capability's worked example through the two JSON entries, as the window's worker calls
// them: a solve, then the figures of the same request on the same thread.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include <regex>

#include "engine/solve.h"
#include "entries/figures_json.h"
#include "entries/solve_json.h"
#include "figures/build_figures.h"
#include "json/reader.h"
#include "model_support/worked_examples.h"
#include "procedures/procedure_table.h"
#include "support/figure_layout.h"
#include "support/svg_checks.h"

namespace me::test {
namespace worked_figures_test {

struct Shown {
  std::string slug, title, svg, caption;
};

// A figures clock that stands still: the budget's quarter of a second cannot cut a sweep on a
// busy machine, so which figures come and how many points they hold is fixed.
std::chrono::steady_clock::time_point stopped_clock() { return {}; }

std::vector<Shown> figures_of(const std::string& request, const mk::figures::ClockFn& clock = {}) {
  const std::string answer = mk::figures_json(get_model(), request, clock);
  auto parsed = mk::json::parse(answer);
  EXPECT_TRUE(parsed.ok() && parsed->is_array()) << answer.substr(0, 200);
  std::vector<Shown> out;
  if (!parsed.ok() || !parsed->is_array()) return out;
  for (const mk::json::Value& f : *parsed->as_array()) {
    const mk::json::Object* o = f.as_object();
    EXPECT_TRUE(o != nullptr && o->size() == 4);
    if (o == nullptr || o->size() != 4) continue;
    out.push_back({*(*o)[0].value.as_string(), *(*o)[1].value.as_string(), *(*o)[2].value.as_string(),
                   *(*o)[3].value.as_string()});
  }
  return out;
}

std::string outcome_of(const std::string& request) {
  const std::string response = mk::solve_json(get_model(), request);
  auto parsed = mk::json::parse(response);
  EXPECT_TRUE(parsed.ok() && parsed->is_object()) << response;
  const mk::json::Value* outcome = parsed.ok() ? parsed->find("outcome") : nullptr;
  return outcome && outcome->is_string() ? *outcome->as_string() : std::string();
}

std::string request_of(std::string_view key) {
  for (const WorkedExample& w : worked_examples())
    if (w.key == key) return w.request;
  ADD_FAILURE() << key;
  return {};
}

TEST(WorkedFigures, EveryCapability) {
  const auto examples = worked_examples();
  EXPECT_EQ(examples.size(), procedure_table().size());
  for (const WorkedExample& w : examples) {
    SCOPED_TRACE(w.key);
    ASSERT_FALSE(w.request.empty());
    const bool solved = outcome_of(w.request) == "SOLVED";
    const std::vector<Shown> figures = figures_of(w.request);
    if (!solved) {
      EXPECT_TRUE(figures.empty());
      continue;
    }
    EXPECT_FALSE(figures.empty());
    EXPECT_LE(figures.size(), 4u);
    std::string slug = w.key;
    std::replace(slug.begin(), slug.end(), '_', '-');
    for (std::size_t i = 0; i < figures.size(); ++i) {
      EXPECT_EQ(figures[i].slug, slug + "-live-" + std::to_string(i + 1));
      EXPECT_TRUE(mk::figures::testing::well_formed(figures[i].svg)) << figures[i].svg;
      EXPECT_FALSE(figures[i].title.empty());
      EXPECT_FALSE(figures[i].caption.empty());
    }
  }
}

// Every re-solve of a figure request goes through its budget: at most 400 solves in all, the
// remembered first solve not counted.
TEST(WorkedFigures, WithinTheSolveCount) {
  for (const WorkedExample& w : worked_examples()) {
    auto parsed = mk::json::parse(w.request);
    ASSERT_TRUE(parsed.ok());
    std::size_t solves = 0;
    const mk::figures::SolveFn counting = [&](const mk::Model& m, std::string_view key, const mk::InputList& in,
                                              const std::optional<std::string>& target) {
      ++solves;
      return mk::solve(m, key, in, target);
    };
    mk::figures::build_figures(get_model(), mk::read_figure_request(*parsed), std::nullopt, counting);
    EXPECT_LE(solves, 400u) << w.key;
  }
}

// The number of solutions a sweep caption states, and the caption with it written as "N": the
// budget's quarter of a second can cut the points on a busy machine.
std::pair<int, std::string> solutions_of(const std::string& caption) {
  const auto found = mk::test_support::regex_matches(caption, R"(\((\d+) solutions\))");
  if (found.empty()) return {0, caption};
  const auto& m = found.front();
  return {std::stoi(m[1]), m.prefix() + "(N solutions)" + m.suffix()};
}

TEST(WorkedFigures, CantileverWithAPointLoad) {
  const std::string request = request_of("cantilever_point_load");
  ASSERT_EQ(outcome_of(request), "SOLVED");
  const auto figures = figures_of(request, stopped_clock);
  ASSERT_EQ(figures.size(), 2u);
  const std::string tail = " Your inputs: L = 2 m, P = 5000 N, E = 2e+11 Pa, I = 8e-06 m^4.";
  const struct {
    const char* title;
    std::string caption;
    int most;  // points of the sweep when the budget's time does not cut them
  } expected[] = {
      {"Deflection of the free end as length of the cantilever varies",
       "Deflection of the free end as L runs from 0.5 to 3.5 m, every other input as you entered it "
       "(N solutions). Marked: your L = 2 m gives tip_deflection_mm = 8.333 mm." + tail,
       41},
      {"Deflection of the free end as Young's modulus varies",
       "Deflection of the free end as E runs from 5e+10 to 3.5e+11 Pa, every other input as you entered it "
       "(N solutions). Marked: your E = 2e+11 Pa gives tip_deflection_mm = 8.333 mm." + tail,
       29},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1), id = "mkr-cantilever-point-load-" + n;
    EXPECT_EQ(figures[i].slug, "cantilever-point-load-live-" + n);
    EXPECT_EQ(figures[i].title, expected[i].title);
    const auto [count, caption] = solutions_of(figures[i].caption);
    EXPECT_EQ(caption, expected[i].caption);
    EXPECT_GE(count, 5);
    EXPECT_LE(count, expected[i].most);
    EXPECT_NE(figures[i].svg.find("aria-labelledby=\"" + id + "-t\" aria-describedby=\"" + id + "-d\""),
              std::string::npos);
    EXPECT_NE(figures[i].svg.find("<title id=\"" + id + "-t\">" + mk::figures::xml_escape(figures[i].title) + "</title>"),
              std::string::npos);
    EXPECT_NE(figures[i].svg.find(">tip_deflection_mm = 8.333 mm;  R = 5000 N</text>"), std::string::npos);
  }
}

// The kind of a figure, read from its title.
std::string kind_of(const Shown& f) {
  const auto has = [&](std::string_view part) { return f.title.find(part) != std::string::npos; };
  if (has(" for each choice of ")) return "choice bars";
  if (f.title.starts_with("The network of ")) return "network";
  if (f.title == "The vectors in the plane" || f.title.starts_with("The points of ")) return "plane points";
  if (f.title.starts_with("The computed values side by side")) return "values side by side";
  if (f.title.starts_with("The computed ")) return "computed series";
  if (f.title.ends_with(" varies")) return "sweep";
  return "other: " + f.title;
}

TEST(WorkedFigures, KindsInTheirOrder) {
  using Kinds = std::vector<std::string>;
  const struct {
    const char* key;
    Kinds kinds;
  } cases[] = {
      // A list answer: the sweep first, then the group of seven (its two-entry lists of segment
      // forces and stresses are no plane vectors), then a second sweep.
      {"axial_bar_segments", {"sweep", "computed series", "sweep"}},
      // A truss: drawn at its nodes, the member forces not written under the joints; its
      // supports' node numbers name nodes and are not swept.
      {"truss_member_forces", {"network", "computed series"}},
      // A choice input: its bars right after the first sweep, a second sweep after them.
      {"beam_natural_frequency", {"sweep", "choice bars", "sweep"}},
      {"circular_section_properties", {"sweep", "values side by side"}},
  };
  for (const auto& c : cases) {
    const std::string request = request_of(c.key);
    ASSERT_EQ(outcome_of(request), "SOLVED") << c.key;
    Kinds kinds;
    for (const Shown& f : figures_of(request, stopped_clock)) kinds.push_back(kind_of(f));
    EXPECT_EQ(kinds, c.kinds) << c.key;
  }
  const auto truss = figures_of(request_of("truss_member_forces"), stopped_clock);
  ASSERT_EQ(truss.size(), 2u);
  EXPECT_EQ(truss[0].caption.substr(0, truss[0].caption.find(" Your inputs")),
            "The 3 edges as given, drawn at the given coordinates. Ringed: nodes named in the inputs (1, 2).");
}

// Figures that show something: a planetary train given its sun and carrier speeds plots no
// speed against itself; the truss's member forces are named by their members.
TEST(WorkedFigures, NothingPlottedAgainstItselfAndMembersByName) {
  const std::string planetary =
      R"({"key":"planetary_gear_train","inputs":{"Ns":"20","Nr":"80","ws":"-100","wc":"40"}})";
  ASSERT_EQ(outcome_of(planetary), "SOLVED");
  const auto speeds = figures_of(planetary, stopped_clock);
  ASSERT_FALSE(speeds.empty());
  for (const Shown& f : speeds) {
    const std::size_t as = f.title.find(" as "), varies = f.title.rfind(" varies");
    if (as == std::string::npos || varies == std::string::npos) continue;
    std::string y = f.title.substr(0, as), x = f.title.substr(as + 4, varies - as - 4);
    y[0] = char(std::tolower(y[0]));
    EXPECT_EQ(x.find(y), std::string::npos) << f.title;
  }
  const auto truss = figures_of(request_of("truss_member_forces"), stopped_clock);
  ASSERT_EQ(truss.size(), 2u);
  for (const char* member : {">1-2<", ">2-3<", ">3-1<"}) EXPECT_NE(truss[1].svg.find(member), std::string::npos) << member;
  EXPECT_EQ(truss[1].svg.find(">Entry<"), std::string::npos);
}

// A region map varies two inputs that both move its boundary: the column's Johnson or Euler
// over its length and its radius of gyration (its area, with the radius given, moves nothing);
// the screw's verdict, which neither its lead nor its collar friction moves, gets no map.
TEST(WorkedFigures, RegionMapsOverInputsThatMoveTheBoundary) {
  std::vector<std::string> maps;
  for (const char* key : {"johnson_column", "power_screw_torque"})
    for (const Shown& f : figures_of(request_of(key), stopped_clock))
      if (f.title.find(" over ") != std::string::npos) maps.push_back(f.title);
  EXPECT_EQ(maps, std::vector<std::string>{"Johnson or Euler over L and r"});
}

// Inputs at the edge of the doubles (1e308) overflow the coordinates of a figure drawn from
// them (a force's arrow, a truss's nodes): such a figure is left out, and every figure that
// is drawn holds finite numbers only.
TEST(WorkedFigures, HugeInputsGiveFiniteFiguresOrNone) {
  const std::regex number("[0-9]+(\\.[0-9]+)?");
  for (const char* key : {"moment_of_a_force", "truss_member_forces"}) {
    auto parsed = mk::json::parse(request_of(key));
    ASSERT_TRUE(parsed.ok());
    const mk::json::Object& inputs = *parsed->find("inputs")->as_object();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      // One input's every number made huge, the others as in the worked example.
      std::string request = R"({"key":")" + std::string(key) + R"(","inputs":{)";
      for (std::size_t j = 0; j < inputs.size(); ++j) {
        const std::string v = *inputs[j].value.as_string();
        request += (j ? "," : "") + ("\"" + inputs[j].key + "\":\"") + (i == j ? std::regex_replace(v, number, "1e308") : v) + "\"";
      }
      request += "}}";
      for (const Shown& f : figures_of(request))
        EXPECT_EQ(mk::figures::testing::non_finite_coordinates(mk::figures::testing::svg_elements(f.svg)),
                  std::vector<std::string>{})
            << request << " " << f.title;
    }
  }
}

}  // namespace worked_figures_test
}  // namespace me::test
