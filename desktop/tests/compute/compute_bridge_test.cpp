/*
 * Tests the path from a filled-in form to the rows, phrase and explanation a page shows. Some
 * tests start from build_form, whose default values are a worked example, and run compute_request
 * on the builtin model. Others check one stage alone: a hand-built form goes through
 * build_solve_request, or hand-written JSON goes through read_solve_answer, so odd answers can be
 * tried without solving. Tests share no mutable state, but several edit one form and compute
 * again, so the order of statements inside them matters. Expected names and sentences come from
 * the mechanical_engineering pack and change with it.
 */
#include "compute/compute_bridge.h"

#include <gtest/gtest.h>

#include "data/catalog.h"
#include "json/writer.h"

namespace compute_bridge_test {

using mk::json::Value;

// The first test compares this model's procedures with the mechanical_engineering catalog, so
// entry 0 has to be the model that belongs to that pack.
const BuiltinModel& builtin() { return BUILTIN_MODELS[0]; }

// The label is derived from the name, so a row "L" carries "label of L", which the meaning checks
// further down look for. The type defaults to "number"; a boolean row has to pass its own.
FormRow row(std::string name, std::string value, std::string unit, std::string hint, std::string type = "number") {
  FormRow r;
  r.name = std::move(name);
  // Reads r.name, not the parameter, which has just been moved from.
  r.label = "label of " + r.name;
  r.value = std::move(value);
  r.unit = std::move(unit);
  r.unit_hint = std::move(hint);
  r.input_type = std::move(type);
  return r;
}

// The forms are computed exactly as build_form returns them, so a default value that the engine
// refuses fails here under its capability's key.
TEST(ComputeBridge, EveryWorkedExampleSolves) {
  const IndexModel* model = catalog_model("mechanical_engineering");
  ASSERT_NE(model, nullptr);
  const std::vector<const CapabilityEntry*> listed = listed_capabilities(*model);
  for (const CapabilityEntry* entry : listed) {
    std::optional<CapabilityForm> form = build_form(entry->key);
    // Stops the test at a key without a form, because the next line dereferences the optional.
    ASSERT_TRUE(form) << entry->key;
    ComputeAnswer answer = compute_request(builtin(), *form);
    EXPECT_TRUE(answer.result.solved()) << entry->key << ": " << mk::outcome_text(answer.result.outcome) << " "
                                      << answer.result.message;
    // Ties solved() to this one outcome: if solved() also accepted another code, the check above
    // would pass and this one would fail.
    EXPECT_EQ(answer.result.outcome, mk::Outcome::Solved);
    EXPECT_FALSE(answer.result.rows.empty()) << entry->key;
    EXPECT_FALSE(answer.result.phrase.empty()) << entry->key;
    EXPECT_GE(answer.result.ms, 0.0);
    for (const ValueRow& r : answer.result.rows) EXPECT_FALSE(r.meaning.empty()) << entry->key << " " << r.name;
  }
  // Compares counts, not keys. The loop above sees only listed capabilities, so a procedure
  // without a listed entry would go unnoticed but for this difference in number.
  EXPECT_EQ(listed.size(), builtin().model().procedures.size());
}

// Which refusal code comes back is left open. What is fixed is that a refusal carries a message
// but no rows and no explanation, so no figures can be taken for an answer.
TEST(ComputeBridge, AnEngineRefusalIsCopiedThroughWithoutRows) {
  CapabilityForm form = *build_form("cantilever_point_load");
  form.rows[0].value = "-2";  // a negative length
  ComputeAnswer answer = compute_request(builtin(), form);
  EXPECT_FALSE(answer.result.solved());
  EXPECT_NE(answer.result.outcome, mk::Outcome::Solved);
  EXPECT_FALSE(answer.result.message.empty());
  EXPECT_TRUE(answer.result.rows.empty());
  EXPECT_FALSE(answer.result.explanation);
}

// The solver answers a blank required input in call syntax; the window names it in words. Blank optional rows and the target are not missing.
TEST(ComputeBridge, BlankRequiredInputsAreNamedInWords) {
  CapabilityForm form = *build_form("cantilever_point_load");
  // A space instead of an empty string, so that whitespace alone has to count as blank.
  form.rows[0].value = " ";
  ComputeResult one = compute_request(builtin(), form).result;
  EXPECT_EQ(one.outcome, mk::Outcome::NeedsInput);
  // The label is read from the form, so rewording it in the pack does not break the test; the name
  // L and the sentence around it are fixed.
  EXPECT_EQ(one.message, "This needs a value for L (" + form.rows[0].label + "). Fill it in, then press Compute.");
  // Row 0 is still blank from the step above, so clearing two more makes three missing inputs. The
  // message then turns plural, with a comma after the first and "and" before the last.
  form.rows[1].value.clear();
  form.rows[2].value.clear();
  ComputeResult three = compute_request(builtin(), form).result;
  EXPECT_EQ(three.outcome, mk::Outcome::NeedsInput);
  EXPECT_EQ(three.message, "This needs values for L (" + form.rows[0].label + "), " + form.rows[1].name + " (" +
                               form.rows[1].label + ") and " + form.rows[2].name + " (" + form.rows[2].label +
                               "). Fill them in, then press Compute.");
  EXPECT_EQ(three.message.find("solve("), std::string::npos);
}

TEST(SolveRequest, SendsEveryNonBlankRowButTheTargetAsText) {
  CapabilityForm form;
  form.key = "k";
  form.rows = {row("L", " 2 ", " mm ", "m"),       // value and unit trimmed
               row("P", "5000", "", "N"),         // empty unit box: the bare number
               row("n", "3", "1", "1"),           // dimensionless: the unit box is ignored
               row("c", "yes", "x", ""),          // a kind without a unit
               row("b", "TRUE", "", "1", "boolean"),
               row("blank", "  ", "m", "m"),
               row("T", "9", "s", "s")};
  // T is now the unknown, so its value 9 must stay out of both input objects even though the row
  // is filled in.
  form.target = "T";
  SolveRequest request = build_solve_request(form);
  // Each input goes out as a string, in row order, with value and unit joined by one space: " 2 "
  // and " mm " become "2 mm". The blank row is left out entirely.
  EXPECT_EQ(request.text,
            R"({"key":"k","inputs":{"L":"2 mm","P":"5000","n":"3","c":"yes","b":"TRUE"},"target":"T"})");
  // The same rows in typed form for the explanation, value and unit apart: "2" becomes the number
  // 2 with unit "mm". The boolean row turns into true here, while the request text above keeps
  // "TRUE".
  EXPECT_EQ(mk::json::to_text(request.explained_inputs),
            R"({"L":{"value":2,"unit":"mm"},"P":{"value":5000,"unit":""},"n":{"value":3,"unit":""},)"
            R"("c":{"value":"yes","unit":""},"b":{"value":true,"unit":""}})");
  // Without a target, T is an ordinary input again and is sent as "9 s". The target key is still
  // written, as null.
  form.target.reset();
  EXPECT_NE(build_solve_request(form).text.find(R"("T":"9 s"},"target":null})"), std::string::npos);
  // The output a question asked of a procedure is its request's target; a relation's own target
  // comes first.
  form.asked = "R";
  EXPECT_NE(build_solve_request(form).text.find(R"("T":"9 s"},"target":"R"})"), std::string::npos);
  // Both are set now, and the form's target T wins over the asked R.
  form.target = "T";
  EXPECT_NE(build_solve_request(form).text.find(R"(,"target":"T"})"), std::string::npos);
}

TEST(SolveRequest, ExplanationValuesReadBooleansIntegersAndNumbers) {
  // Whole numbers drop a plus sign and leading zeros ("+007" gives 7), but "-0" keeps its sign. A
  // point or an exponent makes a float, so "1e3" prints as 1000.0. Text that is no finite number
  // stays a string: "1e999" overflows a double, "1,5" has a comma and "1e" lacks exponent digits.
  // The twenty-digit integer exceeds 64 bits and must still keep its digits.
  const std::pair<const char*, const char*> cases[] = {
      {"007", "7"},        {"+007", "7"},       {"-0", "-0"},          {"-12", "-12"},
      {"000", "0"},        {"1e3", "1000.0"},   {"2.50", "2.5"},       {".5", "0.5"},
      {"-1.5e-3", "-0.0015"}, {"1e999", "\"1e999\""}, {"1,5", "\"1,5\""}, {"e5", "\"e5\""},
      {"1e", "\"1e\""},    {"+", "\"+\""},      {"yes", "\"yes\""},    {"TRUE", "\"TRUE\""},
      {"99999999999999999999", "99999999999999999999"},
  };
  for (const auto& [value, json] : cases) {
    EXPECT_EQ(mk::json::to_text(explanation_input_value(value, "number")), json) << value;
  }
  // In a boolean row, true and false are recognised despite capitals. Other text is read as in a
  // number row, so "1" gives the number 1, not true, and "yes" stays a string.
  EXPECT_EQ(mk::json::to_text(explanation_input_value("TRUE", "boolean")), "true");
  EXPECT_EQ(mk::json::to_text(explanation_input_value("False", "boolean")), "false");
  EXPECT_EQ(mk::json::to_text(explanation_input_value("yes", "boolean")), "\"yes\"");
  EXPECT_EQ(mk::json::to_text(explanation_input_value("1", "boolean")), "1");
}

// The form knows only the row L, so the meaning of any other output has to come from the pack. The
// explanation inputs are an empty object.
ComputeResult read(std::string_view answer, std::optional<std::string> target = std::nullopt) {
  CapabilityForm form;
  form.key = "cantilever_point_load";
  form.rows = {row("L", "2", "m", "m")};
  form.target = std::move(target);
  return read_solve_answer("mechanical_engineering", form, Value::object(), answer);
}

TEST(SolveAnswer, UnreadableAnswersAreInternalErrors) {
  // In order: empty text, text that is not JSON, JSON that is not an object, an outcome of the
  // wrong type, and a valid object followed by extra text. The last one says SOLVED and must still
  // be rejected as a whole.
  for (std::string_view answer : {"", "not json", "[]", R"({"outcome":3})", "{\"outcome\":\"SOLVED\"} x"}) {
    ComputeResult r = read(answer);
    EXPECT_EQ(r.outcome, mk::Outcome::InternalError) << answer;
    EXPECT_EQ(r.message, "");
    EXPECT_FALSE(r.solved());
  }
  // A code the engine never writes is an internal error too; its message is kept.
  for (std::string_view code : {"NO_SOLUTION", "MISSING_INPUT", "solved", ""}) {
    // The values array is filled on purpose: the empty rows below then show that the outcome
    // discards them. Lowercase "solved" shows that codes are matched with their case.
    ComputeResult r = read(R"({"outcome":")" + std::string(code) + R"(","message":"m","values":[["x",1,""]]})");
    EXPECT_EQ(r.outcome, mk::Outcome::InternalError) << code;
    EXPECT_EQ(r.message, "m");
    EXPECT_FALSE(r.solved());
    EXPECT_TRUE(r.rows.empty());
  }
  // A known refusal code keeps its own outcome and the engine's message, and its values are
  // dropped just the same.
  ComputeResult refused = read(R"({"outcome":"NEEDS_INPUT","message":"give P","values":[["x",1,""]]})");
  EXPECT_EQ(refused.outcome, mk::Outcome::NeedsInput);
  EXPECT_EQ(refused.message, "give P");
  EXPECT_TRUE(refused.rows.empty());
}

TEST(SolveAnswer, RowsTakeMeaningsFromTheFormThenThePack) {
  ComputeResult r = read(
      R"({"outcome":"SOLVED","name":"Beam","equation":"d = PL","assumptions":["small",3,"linear"],)"
      R"("values":[["L",2,"m"],["R",5000.5,"N"],["tip_slope_deg",null,"1"],["flag",true,""],["list",[1,2],""],)"
      R"(["s","text",""],[7],"odd"]})");
  ASSERT_TRUE(r.solved());
  EXPECT_EQ(r.phrase, "Beam: d = PL");
  // The 3 among the assumptions is not a string and is skipped, while the others keep their order.
  EXPECT_EQ(r.assumptions, (std::vector<std::string>{"small", "linear"}));
  // All eight elements become rows, including the malformed [7] and "odd", so each keeps its
  // position in the answer.
  ASSERT_EQ(r.rows.size(), 8u);
  // L is a row of the form and takes its label. R, next, is not in the form, so its meaning comes
  // from the pack.
  EXPECT_EQ(r.rows[0].meaning, "label of L");
  EXPECT_EQ(r.rows[1].meaning, "vertical reaction at the fixed end");
  EXPECT_EQ(r.rows[1].exact, "5000.5");
  EXPECT_EQ(r.rows[1].unit, "N");
  EXPECT_EQ(r.rows[2].text, "none");
  EXPECT_EQ(r.rows[2].exact, "null");
  EXPECT_EQ(r.rows[2].unit, "");  // "1" is no unit
  EXPECT_EQ(r.rows[3].text, "true");
  EXPECT_EQ(r.rows[4].exact, "[1,2]");
  // A string value is given bare, without the quotes of its JSON text.
  EXPECT_EQ(r.rows[5].exact, "text");
  EXPECT_EQ(r.rows[6].name, "");  // a name that is not a string
  EXPECT_EQ(r.rows[6].exact, "null");
  EXPECT_EQ(r.rows[7].name, "");  // an element that is not an array
  EXPECT_EQ(r.rows[7].meaning, "");
}

// An output that may be given as an input instead is named by its own meaning, not by the
// input's hint: the bolt's torque computed from its preload, and the preload from the torque.
TEST(SolveAnswer, AnOutputGivenOrComputedIsNamedAsAnOutput) {
  CapabilityForm form = *build_form("bolt_preload_torque");
  ComputeResult torque = compute_request(builtin(), form).result;
  ASSERT_TRUE(torque.solved()) << torque.message;
  const ValueRow* t = find_row(torque.rows, "T");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->meaning, "tightening torque");
  // Turns the worked example round: with F blank and T given, the preload becomes the computed
  // output.
  for (FormRow& r : form.rows) {
    if (r.name == "F") r.value.clear();
    // The unit is set with the value, so 48 does not depend on the unit the row held before.
    if (r.name == "T") r.value = "48", r.unit = "N*m";
  }
  ComputeResult preload = compute_request(builtin(), form).result;
  ASSERT_TRUE(preload.solved()) << preload.message;
  // "give F or T" is the wording of the input's hint; finding it would mean that an output had
  // borrowed the hint as its meaning.
  for (const ValueRow& r : preload.rows) EXPECT_EQ(r.meaning.find("give F or T"), std::string::npos) << r.name;
}

// The output a question asked for is shown first, the others in the capability's order; without
// one, or when the answer lacks it, the order is the capability's.
TEST(SolveAnswer, TheAskedOutputLeadsTheRows) {
  const std::string answer =
      R"({"outcome":"SOLVED","values":[["R",5000,"N"],["M_fixed",10000,"N*m"],["tip_deflection_mm",8.3,""]]})";
  // The asked output moves to the front and the rest keep their relative order: asking for M_fixed
  // turns R, M_fixed, tip_deflection_mm into M_fixed, R, tip_deflection_mm. The last case asks for
  // an output that the answer lacks, so nothing moves.
  const struct {
    std::optional<std::string> asked;
    std::vector<std::string> order;
  } rows[] = {
      {"tip_deflection_mm", {"tip_deflection_mm", "R", "M_fixed"}},
      {"M_fixed", {"M_fixed", "R", "tip_deflection_mm"}},
      {"R", {"R", "M_fixed", "tip_deflection_mm"}},
      {std::nullopt, {"R", "M_fixed", "tip_deflection_mm"}},
      {"tip_slope_deg", {"R", "M_fixed", "tip_deflection_mm"}},
  };
  for (const auto& row : rows) {
    CapabilityForm form;
    form.key = "cantilever_point_load";
    form.asked = row.asked;
    const ComputeResult r = read_solve_answer("mechanical_engineering", form, Value::object(), answer);
    std::vector<std::string> order;
    for (const ValueRow& v : r.rows) order.push_back(v.name);
    EXPECT_EQ(order, row.order) << row.asked.value_or("none");
  }
}

// One value of an asked list ("the lowest natural frequency") is the first row, named by its
// place, before the whole list; a place the list does not have adds no row.
TEST(SolveAnswer, TheAskedValueOfAListLeadsTheRows) {
  const std::string answer =
      R"({"outcome":"SOLVED","values":[["omega",[17.1,41.3],""],["f_Hz",[2.72,6.58],""],["mode1",[0.7,1],""]]})";
  // Places count from 1, so place 1 of [2.72,6.58] is 2.72. Place 3 is past the end and adds no
  // row, but the whole f_Hz list still leads because it was asked for.
  const struct {
    std::size_t place;
    std::vector<std::string> order;
    const char* first;
  } rows[] = {
      {1, {"f_Hz[1]", "f_Hz", "omega", "mode1"}, "2.72"},
      {2, {"f_Hz[2]", "f_Hz", "omega", "mode1"}, "6.58"},
      {3, {"f_Hz", "omega", "mode1"}, "[2.72,6.58]"},
  };
  for (const auto& row : rows) {
    CapabilityForm form;
    form.key = "mdof_spring_mass_chain";
    form.asked = "f_Hz";
    form.asked_place = row.place;
    const ComputeResult r = read_solve_answer("mechanical_engineering", form, Value::object(), answer);
    std::vector<std::string> order;
    for (const ValueRow& v : r.rows) order.push_back(v.name);
    EXPECT_EQ(order, row.order) << row.place;
    ASSERT_FALSE(r.rows.empty());
    EXPECT_EQ(r.rows.front().exact, row.first);
  }
}

// The name comes from the answer's own target first, then from the form's target, then from the
// fixed word "value".
TEST(SolveAnswer, ASingleValueIsNamedAfterTheTargetTheFormsTargetOrValue) {
  EXPECT_EQ(read(R"({"outcome":"SOLVED","value":3,"unit":"m","target":"h"})").rows.at(0).name, "h");
  EXPECT_EQ(read(R"({"outcome":"SOLVED","value":3,"unit":"m"})", "w").rows.at(0).name, "w");
  // An empty values array counts as none given, so the single value still makes a row.
  ComputeResult plain = read(R"({"outcome":"SOLVED","value":3,"unit":"m","values":[]})");
  ASSERT_EQ(plain.rows.size(), 1u);
  EXPECT_EQ(plain.rows[0].name, "value");
  EXPECT_EQ(plain.rows[0].unit, "m");
  // A null single value makes no row, unlike a null inside the values array, which is shown as
  // "none".
  EXPECT_TRUE(read(R"({"outcome":"SOLVED","value":null})").rows.empty());
}

// The phrase joins name and equation with a colon; an equation that is empty or repeats the name
// is left off.
TEST(SolveAnswer, PhraseIsTheNameAloneWhenTheEquationAddsNothing) {
  EXPECT_EQ(read(R"({"outcome":"SOLVED","name":"Beam","equation":"Beam"})").phrase, "Beam");
  EXPECT_EQ(read(R"({"outcome":"SOLVED","name":"Beam","equation":""})").phrase, "Beam");
  EXPECT_EQ(read(R"({"outcome":"SOLVED","equation":"x = 1"})").phrase, ": x = 1");
  EXPECT_EQ(read(R"({"outcome":"SOLVED"})").phrase, "");
}

TEST(SolveAnswer, WithoutItsPackAnswerHasNoExplanation) {
  CapabilityForm form;
  form.key = "cantilever_point_load";
  // The answer is still read and its row kept; only what the pack supplies, the meaning and the
  // explanation, is lost.
  ComputeResult r = read_solve_answer("other_model", form, Value::object(),
                                      R"({"outcome":"SOLVED","values":[["R",5000,"N"]]})");
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].meaning, "");  // no pack to name it
  EXPECT_FALSE(r.explanation);
}

TEST(ComputeBridge, ExplanationFallsBackToTheShortTemplate) {
  // Without the request's inputs the standard template of the thick cylinder, which names the
  // pressure and the radii, cannot be filled: the short one explains the answer, each value
  // with its display unit.
  CapabilityForm form = *build_form("thick_walled_cylinder");
  const ComputeResult r = read_solve_answer(
      "mechanical_engineering", form, Value::object(),
      R"({"outcome":"SOLVED","values":[["sr_MPa",-100.0,""],["st_inner_MPa",166.666666667,""]]})");
  // Values are shortened to six significant digits, 166.666666667 to 166.667, and a whole number
  // loses its decimals. The rows carry an empty unit, so MPa does not come from the answer's unit
  // field.
  EXPECT_EQ(r.explanation,
            "The hoop stress at the bore is 166.667 MPa, while the radial stress at the radius evaluated, the bore unless "
            "one is given, is -100 MPa.");
}

TEST(ComputeBridge, SentencesOnABlankOptionalInputAreLeftOut) {
  // The moment of a force about a pivot that is the origin unless given; the Wahl factor with
  // the shear stress only under a given load.
  CapabilityForm moment = *build_form("moment_of_a_force");
  std::optional<std::string> text = compute_request(builtin(), moment).result.explanation;
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("the moment about the pivot, 300 N*m,"), std::string::npos) << *text;
  EXPECT_EQ(text->find("pivot lies"), std::string::npos) << *text;
  // Filling in both pivot coordinates must bring in the sentence that was absent while they were
  // blank.
  for (FormRow& row : moment.rows) {
    if (row.name == "x0" || row.name == "y0") row.value = "1";
  }
  text = compute_request(builtin(), moment).result.explanation;
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("The pivot lies at the coordinates 1 m and 1 m."), std::string::npos) << *text;

  CapabilityForm spring = *build_form("wahl_factor");
  text = compute_request(builtin(), spring).result.explanation;
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("axial load"), std::string::npos) << *text;
  for (FormRow& row : spring.rows) {
    if (row.name == "F") row.value = "100";
  }
  text = compute_request(builtin(), spring).result.explanation;
  ASSERT_TRUE(text);
  // The match stops before the stress, so its size is not fixed here; the unit that ends the
  // sentence is checked separately below.
  EXPECT_NE(text->find("Under the axial load 100 N, the corrected maximum shear stress reaches "), std::string::npos)
      << *text;
  EXPECT_NE(text->find(" MPa."), std::string::npos) << *text;
}

}  // namespace compute_bridge_test
