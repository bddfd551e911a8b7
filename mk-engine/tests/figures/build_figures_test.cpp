/*
 * Checks the words that go with figures (headline, caption tail, the text answer picked) and the
 * number of points a sweep gets, then runs build_figures end to end. The end-to-end tests share
 * one pattern: a fake Capability declares its outputs, a lambda in cap.answer computes their
 * values from the inputs, and solver_of turns the fake into the solver that build_figures calls.
 * Inputs and the primary output are set on cap.model.procedures[0] before the call where a test
 * needs them. Results are mostly compared by title, and titles() also checks the SVG on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "answer_values.h"
#include "fake_capability.h"
#include "figures/build_figures.h"
#include "support/svg_checks.h"

namespace mk::figures::build_figures_cases {

using testing::answer;
using testing::Capability;
using testing::json_of;
using testing::number_of;

// The main answer and one companion are joined by a semicolon and two spaces. A unit of 1 is not
// printed, so n of 3 reads "n = 3".
TEST(FigureHeadline, Pairs) {
  // Here d is both the main output and the first series, and it is still listed once, with M as
  // its companion.
  EXPECT_EQ(figure_headline({answer("d", "mm", "3.2"), answer("M", "kN m", "10")}, "d", {SeriesRef::output("d")}),
            "d = 3.2 mm;  M = 10 kN m");
  // A list subject is paired with the first single number, the longer pair the other way round.
  EXPECT_EQ(figure_headline({answer("xs", "m", "[1, 2]"), answer("ok", "1", "true"), answer("n", "1", "3")}, "xs", {}),
            "xs = [1, 2] m;  n = 3");
  // The list is the subject, but its pair is the longer one, so it goes second, where cutting it
  // costs least. The expected line is 64 characters with its three dots, and the short reaction
  // stays whole.
  EXPECT_EQ(figure_headline({answer("forces_with_a_long_name", "kN", "[3.333, -6.009, -6.009]"),
                             answer("reaction_at_the_pin", "kN", "5")},
                            "forces_with_a_long_name", {}),
            "reaction_at_the_pin = 5 kN;  forces_with_a_long_name = [3.333...");
  // A long main summary stands alone; one pair too long for 55 characters too.
  const std::string long_name(30, 'q');
  // Thirty letters and " = 3.2 mm" make 39 characters, which is already long enough for M to be
  // left out although "M = 1 N" is short.
  EXPECT_EQ(figure_headline({answer(long_name, "mm", "3.2"), answer("M", "N", "1")}, long_name, {}),
            long_name + " = 3.2 mm");
  // The companion's name alone has 60 characters, so it is dropped whole and not cut.
  EXPECT_EQ(figure_headline({answer("d", "mm", "3.2"), answer(long_name + long_name, "N", "1")}, "d", {}), "d = 3.2 mm");
  // Without a main output of that name, the first series' answer, else the first answer.
  EXPECT_EQ(figure_headline({answer("a", "1", "[1]"), answer("b", "m", "2")}, "zz", {SeriesRef::output("b")}),
            "b = 2 m;  a = [1]");
  // With no answers the headline is empty, even though a main output is named.
  EXPECT_EQ(figure_headline({}, "d", {}), "");
}

TEST(CaptionTail, InputsListed) {
  // The tail starts with a space because it is appended to a caption that already ends in a
  // sentence.
  EXPECT_EQ(caption_tail({{"L", InputValue::text("2 m")}, {"P", InputValue::text("5 kN")}}),
            " Your inputs: L = 2 m, P = 5 kN.");
  EXPECT_EQ(caption_tail({}), "");
  // Nine inputs against a list of eight: x9 is left out, and nothing in the sentence marks the
  // omission.
  RequestInputs nine;
  for (int i = 1; i <= 9; ++i) nine.emplace_back("x" + std::to_string(i), InputValue::integer(i));
  EXPECT_EQ(caption_tail(nine), " Your inputs: x1 = 1, x2 = 2, x3 = 3, x4 = 4, x5 = 5, x6 = 6, x7 = 7, x8 = 8.");
  // A JSON value is shown as a placeholder, not written out. The 40 letters are cut to 25 and
  // three dots; the fourth dot is the full stop of the sentence.
  EXPECT_EQ(caption_tail({{"v", InputValue::json(json_of("[1, 2]"))}, {"s", InputValue::text(std::string(40, 'a'))}}),
            " Your inputs: v = (list), s = " + std::string(25, 'a') + "....");
}

// The result is the name of an answer, not its value. Three text answers stand before ok and all
// are passed over, as is the number n, so a boolean counts as a text answer here.
TEST(TextAnswer, NeitherExactFormsNorFormulas) {
  EXPECT_EQ(text_answer_of({answer("formula", "1", "\"x+1\""), answer("transform_exact", "1", "\"s\""),
                            answer("x_exact", "1", "\"1/3\""), answer("n", "1", "2"), answer("ok", "1", "true")}),
            "ok");
  EXPECT_EQ(text_answer_of({answer("n", "1", "2")}), std::nullopt);
}

// Each pair holds the solves left and the points expected from them. The first sweep gets 41
// points at 400 left, and 40 and 12 at 100 and 30, two fifths of each. With 5 left it takes all 5.
TEST(SweepPoints, ShrinkWithTheSolvesLeft) {
  const std::pair<std::uint64_t, std::uint64_t> first[] = {{400, 41}, {100, 40}, {30, 12}, {5, 5}, {0, 0}};
  for (auto [n, points] : first) EXPECT_EQ(first_sweep_points(n), points) << n;
  // Further sweeps are coarser, 29 points at 400 left. At 6 and 5 the whole remainder is used, and
  // at 4 the answer is 0, meaning no sweep rather than a very rough one.
  const std::pair<std::uint64_t, std::uint64_t> further[] = {{400, 29}, {20, 12}, {6, 6}, {5, 5}, {4, 0}};
  for (auto [n, points] : further) EXPECT_EQ(further_sweep_points(n), points) << n;
}

// The first field, "k", is the stem of the slugs checked below, as in "k-live-1". The other fields
// after the inputs stay empty.
FigureRequest request(RequestInputs inputs) { return FigureRequest{"k", std::move(inputs), {}, {}, {}}; }

// Checks that each SVG is well formed while collecting titles, so a test that compares titles
// through this helper covers the markup as well.
std::vector<std::string> titles(const std::vector<Figure>& figures) {
  std::vector<std::string> out;
  for (const Figure& f : figures) {
    EXPECT_TRUE(testing::well_formed(f.svg)) << f.svg;
    out.push_back(f.title);
  }
  return out;
}

// The fake is captured by reference: it must outlive the returned function, and a later change to
// cap.answer takes effect. The model, the string and the optional argument are ignored, so the
// answer depends on the inputs alone.
SolveFn solver_of(Capability& cap) {
  return [&cap](const Model&, std::string_view, const RequestInputs& in, const std::optional<std::string>&) {
    return cap.solve(in);
  };
}

TEST(BuildFigures, NothingWithoutASolvedAnswer) {
  Capability cap({OutputSpec{"d", "length", "deflection", std::nullopt}});
  // The solver gives no result at all, and build_figures has to ask it because no first solve is
  // passed.
  cap.answer = [](const RequestInputs&) { return std::nullopt; };
  EXPECT_TRUE(build_figures(cap.model, request({}), std::nullopt, solver_of(cap), testing::stopped_clock()).empty());
  // Now the failed solve is handed over by the caller. The outcome must be the same empty list as
  // when build_figures solves for itself.
  FirstSolve refused{cap.solve({}), 10};
  EXPECT_TRUE(build_figures(cap.model, request({}), refused, solver_of(cap), testing::stopped_clock()).empty());
  // A solve that succeeds with no outputs is a separate case from one that fails, and it also
  // gives no figures.
  cap.answer = [](const RequestInputs&) { return std::vector<OutputValue>{}; };
  EXPECT_TRUE(build_figures(cap.model, request({}), std::nullopt, solver_of(cap), testing::stopped_clock()).empty());
}

TEST(BuildFigures, AtMostTwoOfTheGroupOfSeven) {
  // Edges, two plane vectors and a list: network, plane points and computed series all apply.
  Capability cap({OutputSpec{"edges", "number", "", std::nullopt}, OutputSpec{"F1", "force", "force vector", std::nullopt},
                  OutputSpec{"F2", "force", "force vector", std::nullopt}, OutputSpec{"xs", "length", "positions", std::nullopt}});
  // The answer ignores its inputs, and the request has none, so sweeps play no part and only
  // figures drawn from the answer itself compete. The list has seven entries, one or more beyond
  // what main_series splits into single series.
  cap.answer = [](const RequestInputs&) -> std::optional<std::vector<OutputValue>> {
    return std::vector<OutputValue>{{"edges", json_of(R"([["A", "B"], ["B", "C"]])"), "1"},
                                    {"F1", json_of("[3, 4]"), "N"},
                                    {"F2", json_of("[-1, 2]"), "N"},
                                    {"xs", json_of("[1, 2, 4, 8, 16, 32, 64]"), "m"}};
  };
  // Three kinds apply and two are kept, the graph and then the plane vectors; the series figure
  // for xs is the one given up.
  const auto figures = build_figures(cap.model, request({}), std::nullopt, solver_of(cap), testing::stopped_clock());
  EXPECT_EQ(titles(figures), (std::vector<std::string>{"The computed edges as a graph", "The vectors in the plane"}));
  // Slugs are the request's "k" with a count that starts at 1 and follows the order of the
  // figures.
  EXPECT_EQ(figures[0].slug, "k-live-1");
  EXPECT_EQ(figures[1].slug, "k-live-2");
}

TEST(BuildFigures, ListAndMatrixAnswers) {
  // Builds a new fake for each JSON value and returns only the titles, as the fake and its solver
  // end with the call. The inner lambda keeps its own copy of the JSON text.
  const auto figures_for = [](std::string json) {
    Capability cap({OutputSpec{"K", "stiffness", "stiffness matrix", std::nullopt}});
    cap.answer = [json](const RequestInputs&) -> std::optional<std::vector<OutputValue>> {
      return std::vector<OutputValue>{{"K", json_of(json), "N/m"}};
    };
    return titles(build_figures(cap.model, request({}), std::nullopt, solver_of(cap), testing::stopped_clock()));
  };
  // The same output, declared as a stiffness matrix, is titled by its meaning in both cases. Only
  // a value that really is a matrix gets its size added, here 3 x 3.
  EXPECT_EQ(figures_for("[1, 2, 4, 8, 16, 32, 64]"), (std::vector<std::string>{"The computed stiffness matrix"}));
  EXPECT_EQ(figures_for("[[4, -2, 0], [-2, 4, -2], [0, -2, 2]]"),
            (std::vector<std::string>{"The computed stiffness matrix (3 x 3)"}));
}

TEST(BuildFigures, TextAnswersOnlyGetNoSeriesFigures) {
  Capability cap({OutputSpec{"verdict", "number", "verdict", std::nullopt}});
  // The limit of 3 lies between the two choices declared below, so 1 gives "holds" and 5 gives
  // "fails".
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    return std::vector<OutputValue>{{"verdict", json::Value::string(number_of(in, "x") > 3 ? "fails" : "holds"), "1"}};
  };
  InputSpec x{"x", "length", "load", true, "choice", {"1", "5"}, {}, {}, {}, {}};
  cap.model.procedures[0].inputs = {x};
  // The choice would change the verdict, but without a number to plot there are no choice bars
  // and no fallbacks: a text of 5 characters is nothing to draw side by side either.
  EXPECT_TRUE(build_figures(cap.model, request({{"x", InputValue::text("1")}}), std::nullopt, solver_of(cap), testing::stopped_clock()).empty());
}

TEST(BuildFigures, SweepsThenChoiceBarsWithinFourFigures) {
  Capability cap({OutputSpec{"d", "length", "deflection", std::nullopt}});
  // With the inputs below, pinned ends give 1 * 5 * 2^3 / 200 = 0.2 m and fixed ends a quarter of
  // that, 0.05 m. Every input therefore moves d, which makes each one worth a figure.
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double ends = testing::text_of(in, "ends") == "fixed" ? 0.25 : 1;
    const double d = ends * number_of(in, "P") * std::pow(number_of(in, "L"), 3) / number_of(in, "E");
    return std::vector<OutputValue>{testing::number_output("d", d, "m")};
  };
  // The meaning is built from spec.symbol because s has been moved from by then. It becomes "the
  // L", which is why the titles below read "as the L varies".
  const auto number = [](std::string s) {
    InputSpec spec;
    spec.symbol = std::move(s);
    spec.kind = "length";
    spec.meaning = "the " + spec.symbol;
    return spec;
  };
  InputSpec ends{"ends", "number", "end conditions", true, "choice", {"pinned", "fixed"}, {}, {}, {}, {}};
  cap.model.procedures[0].inputs = {number("L"), number("P"), number("E"), ends};
  cap.model.procedures[0].primary = "d";
  const RequestInputs in{{"L", InputValue::text("2")}, {"P", InputValue::text("5")}, {"E", InputValue::text("200")},
                         {"ends", InputValue::text("pinned")}};
  // The choice bars come between the two sweeps, not after both. E also changes d but gets no
  // sweep of its own in the result.
  const auto figures = build_figures(cap.model, request(in), std::nullopt, solver_of(cap), testing::stopped_clock());
  EXPECT_EQ(titles(figures), (std::vector<std::string>{"Deflection as the L varies",
                                                       "Deflection for each choice of end conditions",
                                                       "Deflection as the P varies"}));
  // Compares the end of the caption only. The 50 is the exact length of the expected sentence, so
  // it has to change along with the inputs.
  EXPECT_EQ(figures[0].caption.substr(figures[0].caption.size() - 50),
            "Your inputs: L = 2, P = 5, E = 200, ends = pinned.");
}

// Sets symbol, kind and meaning and leaves the rest of the spec at its defaults. The meaning
// matters in the tests below, since titles are made from it.
InputSpec number_input(std::string symbol, std::string meaning) {
  InputSpec spec;
  spec.symbol = std::move(symbol);
  spec.kind = "number";
  spec.meaning = std::move(meaning);
  return spec;
}

// "Y as X varies": Y and X, lower-cased; nothing for another title.
std::optional<std::pair<std::string, std::string>> swept_words(const std::string& title) {
  // Takes the first " as " and the last " varies". In "Deflection as the L varies" these are at 10
  // and 19, so Y is the first 10 characters and X the 19 - 10 - 4 = 5 characters from 14, "the L";
  // the 4 is the length of " as ".
  const std::size_t as = title.find(" as "), varies = title.rfind(" varies");
  if (as == std::string::npos || varies == std::string::npos || varies < as) return std::nullopt;
  std::string y = title.substr(0, as), x = title.substr(as + 4, varies - as - 4);
  for (std::string* t : {&y, &x}) std::transform(t->begin(), t->end(), t->begin(), ::tolower);
  return std::pair{y, x};
}

// A planetary train given its sun and carrier speeds answers every speed in rpm, the two given
// among them: no figure plots a speed against itself, whether its name (wc_rpm of wc) or its
// words ("carrier speed") say so; the ring speed, which moves, is plotted instead.
TEST(BuildFigures, NoQuantityIsPlottedAgainstItself) {
  Capability cap({OutputSpec{"ws_rpm", "number", "sun speed, rpm", std::nullopt},
                  OutputSpec{"wr_rpm", "number", "ring speed, rpm", std::nullopt},
                  OutputSpec{"carrier", "number", "carrier speed, rpm", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    // With the inputs below the ring speed is 3 * 100 - 2 * 1000 = -1700, while the other two
    // outputs hand back ws and wc unchanged.
    const double ws = number_of(in, "ws"), wc = number_of(in, "wc");
    return std::vector<OutputValue>{testing::number_output("ws_rpm", ws, "1"),
                                    testing::number_output("wr_rpm", 3 * wc - 2 * ws, "1"),
                                    testing::number_output("carrier", wc, "1")};
  };
  // The words differ from those of the outputs by their asides: "carrier (arm) speed (signed)" has
  // to be recognised as the "carrier speed, rpm" of the output.
  cap.model.procedures[0].inputs = {number_input("ws", "sun speed (signed; rpm or rad/s)"),
                                    number_input("wc", "carrier (arm) speed (signed)")};
  // The primary output is itself one of the given speeds, so the usual choice of what to plot
  // would be the wrong one here.
  cap.model.procedures[0].primary = "ws_rpm";
  const RequestInputs in{{"ws", InputValue::text("1000")}, {"wc", InputValue::text("100")}};
  const auto figures = build_figures(cap.model, request(in), std::nullopt, solver_of(cap), testing::stopped_clock());
  std::size_t sweeps = 0;
  for (const Figure& f : figures) {
    const auto words = swept_words(f.title);
    // Figures that are not sweeps have no such title and are skipped, so they are not counted
    // either.
    if (!words) continue;
    ++sweeps;
    EXPECT_NE(words->first, words->second) << f.title;
    EXPECT_EQ(words->first, "ring speed") << f.title;
  }
  // Joins the titles of all figures for the failure message, and through titles() checks their SVG
  // too.
  std::string all;
  for (const std::string& t : titles(figures)) all += t + "; ";
  // The count keeps the loop above from passing simply because no sweep was drawn.
  EXPECT_EQ(sweeps, 2u) << all;
}

// A verdict that follows one input alone is no region map over two: the second input, and the
// one after it, leave every row of the grid one category, and no map is drawn.
TEST(BuildFigures, NoRegionMapOverAnInputThatMovesNoBoundary) {
  Capability cap({OutputSpec{"P", "number", "critical load", std::nullopt},
                  OutputSpec{"mode", "number", "Johnson or Euler", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    // At the entered L = 2, A = 3 and E = 5 the load is 15 / 4 = 3.75 and the mode is "Johnson".
    // The change to "Euler" lies close by at L = 2.1, while A and E move the load but not the
    // mode.
    const double L = number_of(in, "L"), A = number_of(in, "A"), E = number_of(in, "E");
    return std::vector<OutputValue>{testing::number_output("P", E * A / (L * L), "1"),
                                    {"mode", json::Value::string(L > 2.1 ? "Euler" : "Johnson"), "1"}};
  };
  cap.model.procedures[0].inputs = {number_input("L", "length"), number_input("A", "area"),
                                    number_input("E", "modulus")};
  cap.model.procedures[0].primary = "P";
  const RequestInputs in{{"L", InputValue::text("2")}, {"A", InputValue::text("3")}, {"E", InputValue::text("5")}};
  const auto figures = build_figures(cap.model, request(in), std::nullopt, solver_of(cap), testing::stopped_clock());
  // Without this the loop below would pass on an empty list and prove nothing about maps.
  ASSERT_FALSE(figures.empty());
  for (const Figure& f : figures) EXPECT_EQ(f.title.find(" over "), std::string::npos) << f.title;
}

}  // namespace mk::figures::build_figures_cases
