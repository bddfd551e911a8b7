/*
 * Covers the two choices made before a sweep is drawn: which answers to plot and which input
 * numbers to vary. main_series picks the answers, and sweep_candidates reads numbers out of the
 * request's texts according to each input's declared type. cut_candidates then drops node numbers,
 * zeros without a scale and whatever exceeds its limit. The helpers declared and texts build the
 * two halves, declarations and request values, which are matched by input name.
 */
#include <gtest/gtest.h>

#include "answer_values.h"
#include "figures/answers.h"
#include "figures/candidates.h"
#include "support/svg_checks.h"

namespace mk::figures::candidates_cases {

using testing::answer;
using testing::json_of;

// Writes an entry of a list as "xs[0]" and a plain output by its name, so one string comparison
// covers both.
std::vector<std::string> names(const std::vector<SeriesRef>& series) {
  std::vector<std::string> out;
  for (const SeriesRef& s : series) out.push_back(s.index ? s.name + "[" + std::to_string(*s.index) + "]" : s.name);
  return out;
}

using Names = std::vector<std::string>;

TEST(MainSeries, CompanionsOfOneUnitAndScale) {
  // Three different units, so nothing can share an axis with the main output.
  EXPECT_EQ(names(main_series({answer("max_deflection", "mm", "3.2"), answer("max_moment", "kN m", "10"),
                               answer("slope", "rad", "0.01")},
                              "max_deflection")),
            Names{"max_deflection"});
  // All four share a unit, but at most three are taken, in answer order, so tau_max is left out.
  // Size is judged without the sign: -80 is a fit companion for 120, and so is 5, a 24th of it.
  std::vector<AnswerValue> stresses{answer("sigma_1", "MPa", "120"), answer("sigma_2", "MPa", "5"),
                                    answer("sigma_3", "MPa", "-80"), answer("tau_max", "MPa", "100")};
  EXPECT_EQ(names(main_series(stresses, "sigma_1")), (Names{"sigma_1", "sigma_2", "sigma_3"}));
  // At 3, a 40th of the main value, sigma_2 is too small to be read on the same axis. It drops out
  // and tau_max moves up into the third place.
  stresses[1].value = json_of("3");
  EXPECT_EQ(names(main_series(stresses, "sigma_1")), (Names{"sigma_1", "sigma_3", "tau_max"}));
  // Sharing the unit 1 is no kinship, so two pure numbers are not drawn together.
  EXPECT_EQ(names(main_series({answer("n", "1", "2"), answer("m", "1", "3")}, "n")), Names{"n"});
  // A main value of 0 gives no scale to compare others with, so it stays alone.
  EXPECT_EQ(names(main_series({answer("a", "m", "0"), answer("b", "m", "3")}, "a")), Names{"a"});
  // A text cannot be plotted, so the first number takes its place although it is not the output
  // asked for.
  EXPECT_EQ(names(main_series({answer("t", "1", "\"x\""), answer("b", "m", "3")}, "t")), Names{"b"});
}

TEST(MainSeries, EntriesOfAShortList) {
  // The list is not the named output but the only one that can be plotted. Its first four entries
  // stand for it.
  EXPECT_EQ(names(main_series({answer("xs", "m", "[1, 2, 3, 4, 5]")}, "other")),
            (Names{"xs[0]", "xs[1]", "xs[2]", "xs[3]"}));
  // Seven entries are too many to stand for the list by a few, so it gives none at all.
  EXPECT_EQ(names(main_series({answer("xs", "m", "[1, 2, 3, 4, 5, 6, 7]")}, "xs")), Names{});
  // The named list is preferred to an earlier, longer one, even with a single entry.
  EXPECT_EQ(names(main_series({answer("a", "m", "[1, 2]"), answer("b", "m", "[7]")}, "b")), Names{"b[0]"});
  // One text among its entries rules out the whole list, and a boolean is no number.
  EXPECT_EQ(names(main_series({answer("a", "m", "[1, \"x\"]"), answer("b", "m", "true")}, "a")), Names{});
}

FigureInput declared(std::string name, std::string type, std::string meaning = "") {
  FigureInput f;
  f.name = name;
  f.type = type;
  f.meaning = std::move(meaning);
  // Only these three types get a unit; an integer or a text has none to fall back on. The
  // comparison must come before type is moved into the spec below.
  f.unit = type == "number" || type == "vector" || type == "matrix" ? "N" : "";
  InputSpec spec;
  spec.symbol = std::move(name);
  spec.kind = "number";
  spec.type = std::move(type);
  f.spec = spec;
  return f;
}

RequestInputs texts(std::vector<std::pair<std::string, std::string>> pairs) {
  RequestInputs out;
  for (auto& [n, v] : pairs) out.emplace_back(n, InputValue::text(v));
  return out;
}

std::vector<std::string> labels(const std::vector<SweepCandidate>& cs) {
  std::vector<std::string> out;
  for (const SweepCandidate& c : cs) out.push_back(c.label);
  return out;
}

TEST(SweepCandidates, ByType) {
  const std::vector<FigureInput> d{declared("E", "number", "Young's modulus"), declared("n", "integer"),
                                   declared("F", "vector"), declared("K", "matrix"), declared("s", "text"),
                                   declared("on", "boolean")};
  // Requests a single input against the full set of declarations, so each expectation below
  // concerns one type.
  const auto one = [&](std::string name, std::string value) {
    return sweep_candidates(texts({{name, value}}), d);
  };
  const auto e = one("E", "200 GPa");
  // Stops the test here if there is no candidate, as the lines below read e[0].
  ASSERT_EQ(e.size(), 1u);
  // The number stays as written, 200 and not 2e11, together with its own unit. Only a number
  // without a unit takes the declared one, N.
  EXPECT_EQ(e[0].value, 200);
  EXPECT_EQ(e[0].written_unit, "GPa");
  EXPECT_EQ(e[0].unit, "GPa");
  EXPECT_EQ(e[0].label, "Young's modulus");
  EXPECT_EQ(one("E", "3")[0].unit, "N");
  // A formula is not a number to vary, even though it begins with one.
  EXPECT_TRUE(one("E", "0.2*L").empty());
  EXPECT_TRUE(one("E", "").empty());
  EXPECT_TRUE(one("n", "12")[0].integer);
  // An integer input must be a bare whole number: a fraction or a unit rules it out.
  EXPECT_TRUE(one("n", "12.5").empty());
  EXPECT_TRUE(one("n", "12 mm").empty());
  // Ten entries are cut to six. Labels count from 1, unlike the indexes of a SeriesRef.
  EXPECT_EQ(labels(one("F", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10")),
            (Names{"F, entry 1", "F, entry 2", "F, entry 3", "F, entry 4", "F, entry 5", "F, entry 6"}));
  // Matrix entries are read row by row and stop after four, so the first row is complete and the
  // second is only begun.
  EXPECT_EQ(labels(one("K", "1 2 3; 4 5 6; 7 8 9")),
            (Names{"K, row 1 column 1", "K, row 1 column 2", "K, row 1 column 3", "K, row 2 column 1"}));
  EXPECT_TRUE(one("on", "true").empty());
  // Only values given as text are read; a JSON value for the same input offers nothing, and
  // neither does an undeclared name.
  EXPECT_TRUE(sweep_candidates({{"E", InputValue::json(json_of("[1]"))}}, d).empty());
  EXPECT_TRUE(sweep_candidates(texts({{"unknown", "3"}}), d).empty());
}

TEST(SweepCandidates, NumbersInsideTexts) {
  const std::vector<FigureInput> d{declared("part", "text")};
  // The 8.8 is passed over, which leaves 12 and 3 in the order they stand in the text.
  const auto c = sweep_candidates(texts({{"part", "M12 bolt, grade 8.8, 3 pieces"}}), d);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].value, 12);
  EXPECT_EQ(c[1].value, 3);
  EXPECT_EQ(c[0].label, "the number 12 in part (M12 bolt, grade 8.8, ...)");
  EXPECT_TRUE(c[0].integer);
  EXPECT_EQ(c[0].min, 0.0);
  // The candidate is whole, so 16.4 is written as 16. Only that number is replaced, and the rest
  // of the text, the 3 included, stays as it was.
  const RequestInputs changed = inputs_with_number(texts({{"part", "M12 bolt, grade 8.8, 3 pieces"}}), c[0], 16.4);
  EXPECT_EQ(*changed[0].second.as_text(), "M16 bolt, grade 8.8, 3 pieces");
  // A text offers at most two numbers.
  EXPECT_EQ(sweep_candidates(texts({{"part", "1 2 3"}}), d).size(), 2u);
  EXPECT_TRUE(sweep_candidates(texts({{"part", "a=1, b=0"}}), d).empty());
  // Digits that belong to a name, as in x1, are no quantity, though the 12 of M12 above is.
  EXPECT_TRUE(sweep_candidates(texts({{"part", "x1 and x2"}}), d).empty());
  EXPECT_TRUE(sweep_candidates(texts({{"part", "1234567 pieces"}}), d).empty());
  // The number is an ordinary one, but the text is 404 characters long and is not searched.
  EXPECT_TRUE(sweep_candidates(texts({{"part", std::string(395, ' ') + "12 pieces"}}), d).empty());
}

TEST(SweepCandidates, ListsAndLimits) {
  std::vector<FigureInput> d;
  RequestInputs numbers;
  for (int i = 0; i < 12; ++i) {
    d.push_back(declared("x" + std::to_string(i), "number"));
    numbers.emplace_back("x" + std::to_string(i), InputValue::text(std::to_string(i + 1)));
  }
  EXPECT_EQ(sweep_candidates(numbers, d).size(), 10u);

  // Nine numbers leave one of the ten places, and the first entry of the first vector takes it.
  RequestInputs nine(numbers.begin(), numbers.begin() + 9);
  for (const char* v : {"F", "G", "H"}) {
    d.push_back(declared(v, "vector"));
    nine.emplace_back(v, InputValue::text("1, 2"));
  }
  const auto mixed = sweep_candidates(nine, d);
  ASSERT_EQ(mixed.size(), 10u);
  EXPECT_EQ(mixed[9].label, "F, entry 1");

  d.push_back(declared("K", "matrix"));
  // Matrix entries are offered only when nothing else is: F alone is kept beside K, although K
  // comes first in the request, and K by itself gives its four.
  const auto with_matrix = sweep_candidates({{"K", InputValue::text("1 2; 3 4")}, {"F", InputValue::text("5")}}, d);
  ASSERT_EQ(with_matrix.size(), 1u);
  EXPECT_EQ(with_matrix[0].input, "F");
  EXPECT_EQ(sweep_candidates({{"K", InputValue::text("1 2; 3 4")}}, d).size(), 4u);
}

TEST(SweepCandidates, NodeNumbersAndTheCut) {
  const std::vector<FigureInput> d{declared("G", "edges"), declared("source", "number"), declared("k", "integer"),
                                   declared("w", "number")};
  // Edges 1-2 and 2-3 name the nodes 1, 2 and 3. So source = 3 and k = 2 may be node names and are
  // cut, while w = 3.5 cannot be one.
  const RequestInputs in = texts({{"G", "1-2, 2-3"}, {"source", "3"}, {"k", "2"}, {"w", "3.5"}});
  EXPECT_EQ(edge_node_names(in, d), (Names{"1", "2", "3"}));
  const auto kept = cut_candidates(sweep_candidates(in, d), in, d, 400);
  EXPECT_EQ(labels(kept), (Names{"w"}));
  EXPECT_EQ(cut_candidates(sweep_candidates(in, d), in, d, 5).size(), 1u);

  std::vector<FigureInput> many;
  RequestInputs numbers;
  for (int i = 0; i < 5; ++i) {
    many.push_back(declared("x" + std::to_string(i), "number"));
    numbers.emplace_back("x" + std::to_string(i), InputValue::text("1"));
  }
  // The last argument limits how many are kept: of five candidates 25 leaves two, and 5 still
  // leaves one.
  EXPECT_EQ(cut_candidates(sweep_candidates(numbers, many), numbers, many, 25).size(), 2u);
  EXPECT_EQ(cut_candidates(sweep_candidates(numbers, many), numbers, many, 5).size(), 1u);
}

// An input entered as 0 is swept as far as the inputs of its kind reach, in its own unit; with a
// unit and no such company it is not swept, one of its unit being no scale of its own. An entry
// of a list reaches as far as its list; a plain number keeps a reach of 1.
TEST(SweepCandidates, ZeroInputsReachAsFarAsTheirKind) {
  // Overrides the kind and unit that declared sets, since the kind decides which inputs lend a
  // zero their scale.
  const auto of_kind = [](std::string name, std::string kind, std::string unit) {
    FigureInput f = declared(std::move(name), "number");
    f.spec->kind = std::move(kind);
    f.unit = std::move(unit);
    return f;
  };
  const std::vector<FigureInput> d{of_kind("sx", "stress", "Pa"), of_kind("sy", "stress", "Pa"),
                                   of_kind("sz", "stress", "Pa"), of_kind("L", "length", "m"),
                                   of_kind("n", "number", ""),     declared("F", "vector")};
  const RequestInputs in =
      texts({{"sx", "100 MPa"}, {"sy", "0 MPa"}, {"sz", "0"}, {"L", "0 m"}, {"n", "0"}, {"F", "0, -40"}});
  const auto kept = cut_candidates(sweep_candidates(in, d), in, d, 400);
  EXPECT_EQ(labels(kept), (Names{"sx", "sy", "sz", "n", "F, entry 1", "F, entry 2"}));
  std::vector<double> reach;
  for (const SweepCandidate& c : kept) reach.push_back(c.reach);
  // In order: sx is not zero and keeps 1; sy borrows 100 from sx in MPa; sz was written without a
  // unit, so the same 100 MPa is 1e8 in its declared Pa; n keeps 1; the first entry of F takes 40
  // from the size of -40; the second is not zero. L is the only length and is gone.
  EXPECT_EQ(reach, (std::vector<double>{1, 100, 1e8, 1, 40, 1}));
  // Without sx there is no other stress to measure against, so sy is cut as well.
  const RequestInputs alone = texts({{"sy", "0 MPa"}, {"n", "0"}});
  EXPECT_EQ(labels(cut_candidates(sweep_candidates(alone, d), alone, d, 400)), Names{"n"});
}

// A whole number that names a node (a truss's pin support at node 1) is no quantity to sweep,
// whether the input is a number, a vector entry or an integer; a text is another matter.
TEST(Sweepable, OnlyWholeNodeNumbersOfNumberInputs) {
  const std::vector<FigureInput> d{declared("a", "number"), declared("v", "vector"), declared("k", "integer"),
                                   declared("t", "text")};
  // Only the input name and the value are set, as the verdict is meant to depend on these two, the
  // declared type and the node names.
  SweepCandidate c;
  c.input = "a";
  c.value = 3;
  EXPECT_FALSE(sweepable({"3"}, d, c));
  c.value = 3.5;
  EXPECT_TRUE(sweepable({"3"}, d, c));
  c.value = 3;
  c.input = "v";
  EXPECT_FALSE(sweepable({"3"}, d, c));
  c.input = "k";
  EXPECT_FALSE(sweepable({"3"}, d, c));
  c.input = "t";
  EXPECT_TRUE(sweepable({"3"}, d, c));
  // An input with no declaration is not known to hold node numbers, so it stays sweepable.
  c.input = "missing";
  EXPECT_TRUE(sweepable({"3"}, d, c));
  c.input = "a";
  EXPECT_TRUE(sweepable({"4"}, d, c));
}

}  // namespace mk::figures::candidates_cases
