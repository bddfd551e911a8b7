// One capability's reading of a question: values by symbol, lists, numbers by their words,
// choices, the asked output and the checks of what is asked.
#include <gtest/gtest.h>

#include "asked/asked_output.h"
#include "index/question_index.h"
#include "support/reading_model.h"

namespace mk::ask::reader_fit_cases {

constexpr const char* kFitModel = R"~({
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1"]},
  "force": {"unit": "N", "dim": ["1", "1", "-2"]},
  "stress": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "elastic_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "second_moment_of_area": {"unit": "m^4", "dim": ["0", "4"]},
  "area": {"unit": "m^2", "dim": ["0", "2"]},
  "ratio": {"unit": "1", "dim": []}
 },
 "relations": [],
 "terms": {"words": {"same": [["max", "maximum"]], "neutral": ["steel", "bracket"]}},
 "procedures": [
  {"key": "cantilever_point_load", "name": "Cantilever with a point load", "primary": "tip_deflection_mm", "native": true,
   "inputs": [
    {"symbol": "L", "kind": "length", "meaning": "length of the cantilever", "type": "number"},
    {"symbol": "P", "kind": "force", "meaning": "point load", "type": "number"},
    {"symbol": "E", "kind": "elastic_modulus", "meaning": "Young's modulus", "type": "number"},
    {"symbol": "I", "kind": "second_moment_of_area", "meaning": "second moment of area", "type": "number"},
    {"symbol": "a", "kind": "length", "meaning": "distance of the load from the fixed end", "type": "number", "required": false}],
   "outputs": [
    {"symbol": "R", "kind": "force", "meaning": "vertical reaction at the fixed end", "expr": null},
    {"symbol": "tip_deflection_mm", "kind": "length", "meaning": "deflection of the free end in mm", "expr": null},
    {"symbol": "tip_slope_deg", "kind": "number", "meaning": "slope (rotation) at the free end in degrees", "expr": null}]},
  {"key": "shaft", "name": "Solid shaft in torsion", "primary": "tau", "native": true,
   "inputs": [
    {"symbol": "d", "kind": "length", "meaning": "diameter", "type": "number"},
    {"symbol": "L", "kind": "length", "meaning": "length", "type": "number"}],
   "outputs": [{"symbol": "tau", "kind": "stress", "meaning": "maximum shear stress", "expr": null}]},
  {"key": "plain", "name": "Plain spring", "primary": "k", "native": true,
   "inputs": [
    {"symbol": "n", "kind": "number", "meaning": "number of turns", "type": "integer", "required": false},
    {"symbol": "ratio", "kind": "ratio", "meaning": "index ratio", "type": "number", "required": false},
    {"symbol": "e", "kind": "number", "meaning": "efficiency", "type": "number", "required": false},
    {"symbol": "q", "kind": "number", "meaning": "load percent", "type": "number", "required": false},
    {"symbol": "ends", "kind": "number", "meaning": "end condition", "type": "choice",
     "choices": ["fixed-free", "fixed-fixed", "uniform wear"], "required": false},
    {"symbol": "name", "kind": "number", "meaning": "label", "type": "text", "required": false}],
   "outputs": [{"symbol": "k", "kind": "ratio", "meaning": "spring rate", "expr": null}]},
  {"key": "lists", "name": "Stepped bar", "primary": "u", "native": true,
   "inputs": [
    {"symbol": "masses", "kind": "number", "meaning": "masses", "type": "vector"},
    {"symbol": "x", "kind": "number", "meaning": "positions", "type": "vector", "required": false},
    {"symbol": "grid", "kind": "number", "meaning": "grid points", "type": "matrix", "required": false}],
   "outputs": [{"symbol": "u", "kind": "length", "meaning": "elongation", "expr": null}]},
  {"key": "clutch", "name": "Disc clutch", "primary": "T", "native": true,
   "inputs": [
    {"symbol": "F", "kind": "force", "meaning": "axial force", "type": "number"},
    {"symbol": "f", "kind": "ratio", "meaning": "coefficient of friction", "type": "number"},
    {"symbol": "D", "kind": "length", "meaning": "outer diameter", "type": "number"},
    {"symbol": "d", "kind": "length", "meaning": "inner diameter", "type": "number"},
    {"symbol": "Sy", "kind": "stress", "meaning": "yield strength", "type": "number", "required": false},
    {"symbol": "sy", "kind": "stress", "meaning": "sigma_y", "type": "number", "required": false}],
   "outputs": [{"symbol": "T", "kind": "force", "meaning": "torque capacity", "expr": null}]},
  {"key": "lone", "name": "Lone value", "primary": "y", "native": true,
   "inputs": [{"symbol": "v", "kind": "number", "meaning": "value", "type": "number"}],
   "outputs": [{"symbol": "y", "kind": "ratio", "meaning": "output", "expr": null}]},
  {"key": "angle", "name": "Angle section", "primary": "A", "native": true,
   "inputs": [{"symbol": "t", "kind": "length", "meaning": "thickness", "type": "number"}],
   "outputs": [
    {"symbol": "A", "kind": "area", "meaning": "area", "expr": null},
    {"symbol": "x_bar", "kind": "length", "meaning": "centroid distance from the back of the vertical leg", "expr": null},
    {"symbol": "y_bar", "kind": "length", "meaning": "centroid distance from the back of the horizontal leg", "expr": null},
    {"symbol": "r_min", "kind": "length", "meaning": "least radius of gyration", "expr": null},
    {"symbol": "I1", "kind": "second_moment_of_area", "meaning": "major principal second moment", "expr": null},
    {"symbol": "I2", "kind": "second_moment_of_area", "meaning": "minor principal second moment", "expr": null}]}
 ]
})~";

const test_support::ReadingModel& reading() {
  static const test_support::ReadingModel r("fit model", kFitModel);
  return r;
}

const Model& model() { return reading().model(); }
const QuestionIndex& index() { return reading().index(); }

CandidateReading fit(std::string_view key, std::string_view question) { return reading().fit(key, question); }

std::string inputs(const CandidateReading& r) { return test_support::placed_inputs(r, test_support::IntMark::Suffix); }

bool has_problem(const CandidateReading& r, std::string_view text) {
  return std::find(r.problems.begin(), r.problems.end(), text) != r.problems.end();
}

struct Case {
  const char* key;
  const char* question;
  const char* inputs;
  std::size_t unread;
  std::vector<std::string> problems;  // each must be among the reading's problems
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.question);
    const CandidateReading r = fit(c.key, c.question);
    EXPECT_EQ(inputs(r), c.inputs);
    EXPECT_EQ(r.unread, c.unread);
    for (const std::string& p : c.problems) EXPECT_TRUE(has_problem(r, p)) << p;
  }
}

TEST(StatedValues, BySymbol) {
  expect_cases({
      {"cantilever_point_load", "L = 2 m, L = 3 m", "L=\"3 m\"", 0, {"L is given twice"}},
      {"cantilever_point_load", "L = 2 m, l = 3 m", "L=\"3 m\"", 0, {"L is given twice"}},
      {"cantilever_point_load", "L = 2", "", 1, {"L needs a unit of its kind"}},
      {"cantilever_point_load", "L = 2 kN", "", 1, {"L needs a unit of its kind"}},
      {"cantilever_point_load", "L = two", "", 1, {}},
      {"cantilever_point_load", "L=2m, P=5kN, E=200GPa, I=8e-6 m^4",
       "L=\"2 m\" P=\"5 kN\" E=\"200 GPa\" I=\"8e-6 m^4\"", 0, {}},
      {"plain", "ratio = 3 mm", "", 1, {"ratio is a pure number, but a unit is written after it"}},
      {"plain", "n = 3", "n=3.0", 0, {}},
      {"plain", "e = 5 %", "e=0.05", 0, {}},
      {"shaft", "P = 5 kN", "", 1, {}},
      {"plain", "ends = cantilever.", "ends=\"cantilever\"", 0, {}},
      {"plain", "ends: fixed-free and n = 2", "n=2.0 ends=\"fixed-free\"", 0, {}},
      // The choice is still found among the words afterwards.
      {"plain", "ends = fixed free", "ends=\"fixed-free\"", 0, {"ends is written as an expression this reader does not read"}},
      {"lists", "x = [[1, 2], [3, 4]]", "x=[[1,2],[3,4]]", 0, {}},
  });
}

// A value stated against a symbol that does not read as a number is never dropped: the input
// stays empty, is needed even when it has a default, and the reading quotes what was written.
TEST(StatedValues, WrittenButNotANumber) {
  struct Row {
    const char* key;
    const char* question;
    const char* unplaced;  // "" when nothing is left unplaced
  };
  const std::vector<Row> rows = {
      {"cantilever_point_load", "L = 2 m, P = 3 kN, a = unknown, E = 200 GPa, I = 8e-6 m^4",
       "a = unknown, which is not a number"},
      {"cantilever_point_load", "L = 2 m, P = 3 kN, E = 200 GPa, I = ?.", "I = ?, which is not a number"},
      {"cantilever_point_load", "L = inf m, P = 3 kN", "L = inf m, which is not a number"},
      {"cantilever_point_load", "L = n/a, P = 3 kN", "L = n/a, which is not a number"},
      {"cantilever_point_load", "P = 3 kN, L = ?", "L = ?, which is not a number"},
      {"cantilever_point_load", "P = 3 kN, L = ... and I = 8e-6 m^4", "L = ..., which is not a number"},
      {"cantilever_point_load", "P = 3 kN, L = -.", "L = -, which is not a number"},
      // a label after ":" is no value
      {"cantilever_point_load", "a: point load, P = 3 kN", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    const CandidateReading r = fit(row.key, row.question);
    if (!*row.unplaced) {
      EXPECT_TRUE(r.unplaced.empty());
      continue;
    }
    ASSERT_EQ(r.unplaced.size(), 1u);
    EXPECT_EQ(r.unplaced[0].written, row.unplaced);
    const std::string symbol(row.unplaced, std::string_view(row.unplaced).find(' '));
    EXPECT_EQ(r.unplaced[0].could_be, std::vector<std::string>{symbol});
    EXPECT_NE(std::find(r.needs.begin(), r.needs.end(), symbol), r.needs.end());
    EXPECT_EQ(r.unread, 1u);
  }
}

// Two inputs whose symbols differ only in case are each read by their own case, in any order;
// another case of a symbol reaches an input only when no other input is spelt so.
TEST(StatedValues, SymbolsThatDifferOnlyInCase) {
  expect_cases({
      {"clutch", "D = 200 mm, d = 100 mm", "D=\"200 mm\" d=\"100 mm\"", 0, {}},
      {"clutch", "d = 100 mm, D = 200 mm", "D=\"200 mm\" d=\"100 mm\"", 0, {}},
      {"clutch", "f = 0.3, F = 5 kN", "F=\"5 kN\" f=0.3", 0, {}},
      {"clutch", "sy = 40 MPa, Sy = 250 MPa", "Sy=\"250 MPa\" sy=\"40 MPa\"", 0, {}},
      {"clutch", "sy = 40 MPa", "sy=\"40 MPa\"", 0, {}},
      {"clutch", "SY = 40 MPa", "", 0, {"'SY' could be Sy or sy: write the symbol in its own case"}},
  });
  for (const char* q : {"D = 200 mm, d = 100 mm", "sy = 40 MPa, Sy = 250 MPa", "F = 5 kN, f = 0.3"}) {
    SCOPED_TRACE(q);
    for (const std::string& p : fit("clutch", q).problems) EXPECT_EQ(p.find("given twice"), std::string::npos) << p;
  }
}

TEST(StatedValues, Lists) {
  expect_cases({
      // a unit written after a list places it only on a list whose entries take that unit
      {"lists", "masses 10, 20 and 30 kg", "", 1, {}},
      {"lists", "masses 10, 20, and 30", "masses=[10.0,20.0,30.0]", 0, {}},
      {"lists", "masses 1, 2, 3, 4", "masses=[1.0,2.0,3.0,4.0]", 0, {}},
      {"lists", "masses 1, 2, and 3, 4", "", 4, {}},
      // pairs one after another are one list of rows, which no list of numbers takes
      {"lists", "points (0, 0), (3, 0)", "", 1, {}},
      {"lists", "masses [1, 2] and the grid [[0, 0], [1, 1]]", "masses=[1,2] grid=[[0,0],[1,1]]", 0, {}},
      {"lists", "masses [a, b]", "", 0, {"a list that is not a list of numbers"}},
      {"cantilever_point_load", "[1, 2]", "", 1, {}},
  });
  const CandidateReading r = fit("lists", "(0, 0), (3, 0)");
  EXPECT_EQ(r.unread, 1u);
  EXPECT_FALSE(has_problem(r, "points written as pairs are read only by a documented form"));
}

TEST(NumbersByWords, Table) {
  expect_cases({
      {"shaft", "a shaft of diameter 40 mm and length 2 m", "d=\"40 mm\" L=\"2 m\"", 0, {}},
      {"shaft", "a shaft of diameter 40 and length 2", "", 2, {}},
      {"plain", "efficiency 5 %", "e=0.05", 0, {}},
      {"plain", "load percent 5 %", "q=5.0", 0, {}},
      {"plain", "3 turns", "n=3i", 0, {}},
      {"plain", "2.5 turns", "", 1, {}},
      {"plain", "3 % turns", "", 1, {}},
      {"cantilever_point_load", "a 2 m cantilever with a 5 kN point load, E = 200 GPa and I = 8e-6 m^4",
       "L=\"2 m\" P=\"5 kN\" E=\"200 GPa\" I=\"8e-6 m^4\"", 0, {}},
      {"lone", "what is y for 7?", "v=7.0", 0, {}},
      {"lone", "what is y for 7 m?", "", 1, {}},
      {"shaft", "diameter 40 mm, length 2 m, 7 mm", "d=\"40 mm\" L=\"2 m\"", 1, {}},
  });
  // A number whose words name something no word of its input names is no value of it.
  CandidateReading r = fit("cantilever_point_load", "a reaction at the fixed end load 5 kN");
  ASSERT_FALSE(r.unplaced.empty()) << inputs(r);
  EXPECT_NE(r.unplaced[0].written.find("'reaction' is no word of the point load P"), std::string::npos)
      << r.unplaced[0].written;
  // ... unless its unit shows it cannot be that output.
  r = fit("shaft", "the maximum shear stress for diameter 40 mm, length 2 m");
  EXPECT_EQ(inputs(r), "d=\"40 mm\" L=\"2 m\"");
  EXPECT_FALSE(has_problem(r, "the words before 40 describe a result, not d")) << ::testing::PrintToString(r.problems);
}

// A number whose unit fits exactly one empty input, and no other number's unit fits that input,
// is placed on it without a word of its own; a number written against a symbol stays the symbol's.
TEST(NumbersByWords, ClearPairByUnit) {
  expect_cases({
      {"cantilever_point_load", "L = 2 m with 5 kN at the tip, E = 200 GPa, I = 8e-6 m^4",
       "L=\"2 m\" P=\"5 kN\" E=\"200 GPa\" I=\"8e-6 m^4\"", 0, {}},
      {"cantilever_point_load", "200 GPa steel, 8e-6 m^4", "E=\"200 GPa\" I=\"8e-6 m^4\"", 0, {}},
      {"cantilever_point_load", "5 kN and 3 kN", "", 2, {}},
      {"cantilever_point_load", "2 m and 3 m", "", 2, {}},
      {"cantilever_point_load", "L = 2 kN", "", 1, {"L needs a unit of its kind"}},
  });
}

TEST(SecondStage, ChoicesNeedsAndTarget) {
  CandidateReading r = fit("plain", "what is the spring rate for fixed-free or fixed-fixed ends?");
  EXPECT_TRUE(has_problem(r, "several values of ends are written"));
  r = fit("plain", "what is the spring rate for fixed fixed ends?");
  EXPECT_EQ(inputs(r), "ends=\"fixed-fixed\"");
  r = fit("plain", "what is the spring rate with uniform wear?");
  EXPECT_EQ(inputs(r), "ends=\"uniform wear\"");
  r = fit("plain", "what is the spring rate with wear uniform?");
  EXPECT_EQ(inputs(r), "");

  r = fit("cantilever_point_load", "What is the deflection of the free end?");
  EXPECT_EQ(r.needs, (std::vector<std::string>{"L", "P", "E", "I"}));
  EXPECT_EQ(r.target, "tip_deflection_mm");
  EXPECT_EQ(r.fit, 4.5f);
  r = fit("cantilever_point_load", "What is the vertical reaction?");
  EXPECT_EQ(r.target, "R");
  EXPECT_EQ(r.fit, 2.0f);
  r = fit("shaft", "Check the shaft: d = 40 mm, L = 2 m");
  EXPECT_FALSE(r.target);
  EXPECT_TRUE(has_problem(r, "the question does not name a result this capability gives"));
  EXPECT_TRUE(has_problem(r, "the question does not say which quantity it asks for"));
  EXPECT_EQ(r.fit, 0.0f);
}

TEST(SecondStage, AskedChecks) {
  // A qualifier the question does not say matters where it tells the result from another one.
  CandidateReading r = fit("angle", "What is the minor principal second moment?");
  EXPECT_EQ(r.target, "I2");
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  r = fit("shaft", "What is the shear stress?");
  EXPECT_EQ(r.target, "tau");
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  r = fit("angle", "What is the principal second moment?");
  EXPECT_FALSE(r.target);
  r = fit("shaft", "What is the maximum shear stress / 2?");
  EXPECT_TRUE(has_problem(r, "the question asks about '/', which this capability does not mention"));
  r = fit("shaft", "What is the maximum shear stress ratio?");
  EXPECT_TRUE(has_problem(r, "the question asks about 'ratio', which this capability does not mention"));
  // A word in capitals is checked wherever it stands; in lower case only inside the asked span.
  r = fit("angle", "SHAFT angle: what is the area?");
  EXPECT_TRUE(has_problem(r, "the question asks about 'shaft', which this capability does not mention"));
  r = fit("angle", "shaft angle: what is the area?");
  EXPECT_FALSE(has_problem(r, "the question asks about 'shaft', which this capability does not mention"));
  r = fit("angle", "What is the F of t = 5 mm?");
  EXPECT_TRUE(has_problem(r, "the asked quantity is written as the symbol 'f'"));
  r = fit("cantilever_point_load", "What is the deflection of the Young's modulus?");
  EXPECT_TRUE(has_problem(r, "the asked quantity is the input E")) << ::testing::PrintToString(r.problems);
  // The asked word is named as the question writes it, and for what it is.
  r = fit("cantilever_point_load", "What is the deflection reaction?");
  EXPECT_EQ(r.target, "R");
  EXPECT_TRUE(has_problem(r, "the asked 'deflection' is a word of another result of this capability"))
      << ::testing::PrintToString(r.problems);
  r = fit("shaft", "What is the maximum shear stress of the deflection?");
  EXPECT_TRUE(has_problem(r, "the question asks about a result of 'deflection', which this capability does not name"));
  // A word that names no quantity says what the result is of, not which result: no reason to refuse.
  r = fit("shaft", "What is the maximum shear stress of the steel?");
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  r = fit("cantilever_point_load", "What is the deflection of the free end? a = 1 m");
  EXPECT_EQ(inputs(r), "a=\"1 m\"");
}

// The symbol, "=" and unit of a stated value, and the unit after any number, are never words of
// what is asked: "/" and "*" of a unit, or "d" of "d = 40 mm", raise no problem.
bool asks_about_something(const CandidateReading& r) {
  for (const std::string& p : r.problems)
    if (p.starts_with("the question asks about")) return true;
  return false;
}

TEST(SecondStage, StatedValuesAreNotAskedWords) {
  CandidateReading r = fit("cantilever_point_load",
                           "What is the deflection for P = 5 kg*m/s^2, L = 2 m, E = 200 GPa, I = 8e-6 m^4?");
  EXPECT_EQ(inputs(r), "L=\"2 m\" P=\"5 kg*m/s^2\" E=\"200 GPa\" I=\"8e-6 m^4\"");
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  r = fit("cantilever_point_load", "What is the deflection under a point load of 5 kg*m/s^2?");
  EXPECT_EQ(inputs(r), "P=\"5 kg*m/s^2\"");
  EXPECT_FALSE(asks_about_something(r)) << ::testing::PrintToString(r.problems);
  r = fit("shaft", "What is the maximum shear stress for d = 40 mm, L = 2 m?");
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  // An operator that belongs to no unit is still asked about.
  r = fit("shaft", "What is the maximum shear stress / 2 for d = 40 mm, L = 2 m?");
  EXPECT_TRUE(has_problem(r, "the question asks about '/', which this capability does not mention"));
}

// Questions as engineers type them: the asked clause after the values, a result asked by its
// symbol or with "max", and words about the object the model lists as saying nothing, when the result
// is named and every value read; a part the model has no word of is no object of the capability.
TEST(SecondStage, TypedQuestionsAreComplete) {
  const char* complete[][2] = {
      {"cantilever_point_load", "L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4: deflection of the free end?"},
      {"angle", "What is I2 for t = 5 mm?"},
      {"shaft", "What is the max shear stress for d = 40 mm, L = 2 m?"},
      {"shaft", "What is the maximum shear stress of a steel bracket with d = 40 mm, L = 2 m?"},
      // "load" is said of the point load given, not of the optional load position.
      {"cantilever_point_load", "Deflection of the free end under a point load P = 5 kN, L = 2 m, E = 200 GPa, I = 8e-6 m^4?"},
  };
  for (const auto& [key, q] : complete) {
    SCOPED_TRACE(q);
    const CandidateReading r = fit(key, q);
    EXPECT_TRUE(r.complete()) << ::testing::PrintToString(r.problems) << ::testing::PrintToString(r.needs);
  }
  EXPECT_FALSE(fit("shaft", "What is the maximum shear stress of the key with d = 40 mm, L = 2 m?").complete());
  EXPECT_EQ(fit("cantilever_point_load", "L = 2 m: deflection of the free end?").target, "tip_deflection_mm");
  // A remark in parentheses is no part of a result's name; a symbol's pieces are its words.
  CandidateReading r = fit("cantilever_point_load", "L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4: tip slope?");
  EXPECT_EQ(r.target, "tip_slope_deg");
  EXPECT_TRUE(r.complete()) << ::testing::PrintToString(r.problems);
  // A number glued to a word that is no unit names something: it is no stated value.
  EXPECT_EQ(fit("shaft", "a 3D shaft of diameter 40 mm and length 2 m").unread, 0u);
  // Words about the object are no reason to refuse while a value is missing either: the reading
  // says what is missing.
  r = fit("shaft", "What is the maximum shear stress of a steel bracket with d = 40 mm?");
  EXPECT_EQ(r.needs, std::vector<std::string>{"L"});
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  // Rows of a matrix written with ";" go to the solver as the text it reads.
  EXPECT_EQ(inputs(fit("lists", "masses = [1, 2], grid = [0 0; 1 1]")), "masses=[1,2] grid=\"0 0; 1 1\"");
}

TEST(AskedOutput, Table) {
  const Procedure& angle = *find_procedure(model().procedures, "angle");
  const std::pair<const char*, const char*> cases[] = {
      {"What is the least radius of gyration of the section?", "r_min"},
      {"What is the area?", "A"},
      {"find x", "x_bar"},
      {"What are the centroid distances?", "-"},
      {"Find the values", "-"},
      {"Find the values of the area", "A"},
      {"What is the section?", "A"},
  };
  for (const auto& [q, symbol] : cases) {
    SCOPED_TRACE(q);
    EXPECT_EQ(find_asked_output(index(), angle, tokenize(q)).value_or("-"), symbol);
  }
  const Procedure& shaft = *find_procedure(model().procedures, "shaft");
  EXPECT_EQ(find_asked_output(index(), shaft, tokenize("What is the shaft?")).value_or("-"), "tau");
  EXPECT_EQ(find_asked_output(index(), shaft, tokenize("Find the values")).value_or("-"), "-");
}

// A question may ask for several outputs at once: each is named, and the reading is complete,
// led by the first.
TEST(AskedOutput, SeveralAskedAtOnce) {
  const Procedure& angle = *find_procedure(model().procedures, "angle");
  using Symbols = std::vector<std::string>;
  EXPECT_EQ(find_asked_outputs(index(), angle, tokenize("What are the area and the least radius of gyration?")),
            (Symbols{"A", "r_min"}));
  EXPECT_EQ(find_asked_outputs(index(), angle, tokenize("Find the area, x_bar and the radius of gyration of t = 5 mm")),
            (Symbols{"A", "x_bar", "r_min"}));
  EXPECT_EQ(find_asked_outputs(index(), angle, tokenize("What are the centroid distances?")), (Symbols{"x_bar", "y_bar"}));
  EXPECT_EQ(find_asked_outputs(index(), angle, tokenize("What is the colour and the area?")), Symbols{});
  // What the capability's name says it gives is every output.
  const Procedure& shaft = *find_procedure(model().procedures, "shaft");
  EXPECT_EQ(find_asked_outputs(index(), shaft, tokenize("What is the solid of d = 40 mm?")), Symbols{"tau"});

  // The answer shows them all, led by the one asked first.
  const CandidateReading r = fit("angle", "t = 5 mm: what are the area and the least radius of gyration?");
  EXPECT_EQ(r.target, "A");
  EXPECT_TRUE(r.complete()) << ::testing::PrintToString(r.problems);
  EXPECT_TRUE(has_problem(fit("angle", "t = 5 mm: what is the colour?"),
                          "the question does not name a result this capability gives"));
}

}  // namespace mk::ask::reader_fit_cases
