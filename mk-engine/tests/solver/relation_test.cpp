/*
 * Checks how a relation is solved for the quantity left out, from the JSON request down to the
 * choice among candidate values. The relations come from a model written as text, in which each
 * one is built to provoke a certain outcome: solved, ambiguous, missing input, invalid input, out
 * of scope or internal error. Most tests send a request and compare the answer text, often whole,
 * so member order and wording count as well. The last two tests call the symbol matching and the
 * candidate check directly, and pick relations by their position in the model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/relation_candidates.h"
#include "engine/solve.h"
#include "entries/solve_json.h"
#include "support/text_model.h"
#include "test_model.h"

namespace mk::relation_cases {

using testing::bare;

// A model of formulas only: each relation is solved for whichever quantity is left out.
constexpr const char* kRelations = R"~({
 "kinds": {
  "force": {"unit": "N", "dim": ["1", "1", "-2"]},
  "area": {"unit": "m^2", "dim": ["0", "2"]},
  "stress": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "length": {"unit": "m", "dim": ["0", "1"]},
  "mass": {"unit": "kg", "dim": ["1"]},
  "acceleration": {"unit": "m/s^2", "dim": ["0", "1", "-2"]},
  "ratio": {"unit": "1", "dim": []}
 },
 "labels": {"gap": ["length", "gap"], "applied load": ["force", "plain"]},
 "relations": [
  {"key": "pressure", "name": "Pressure on an area", "equation": "p = F / A", "lhs": "p", "dimensions_consistent": true,
   "order": ["p", "F", "A"],
   "symbols": {"p": {"kind": "stress", "sign": "positive", "desc": "pressure"},
               "F": {"kind": "force"},
               "A": {"kind": "area", "sign": "positive"}},
   "forms": {"p": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "A"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}],
             "F": [{"form": {"*": [{"s": "p"}, {"s": "A"}]}, "terms": [], "bounded_terms": []}],
             "A": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "p"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "p"}, {"*": [{"n": -1}, {"s": "F"}, {"^": [{"s": "A"}, {"n": -1}]}]}],
   "residual_bounded": []},
  {"key": "square", "name": "Square", "equation": "y = x^2", "lhs": "y", "dimensions_consistent": true,
   "order": ["x", "y"],
   "symbols": {"x": {"kind": "length", "desc": "side"}, "y": {"kind": "area", "sign": "positive"}},
   "forms": {"x": [{"form": {"^": [{"s": "y"}, {"n": 0.5}]}, "terms": [], "bounded_terms": []},
                   {"form": {"*": [{"n": -1}, {"^": [{"s": "y"}, {"n": 0.5}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"^": [{"s": "x"}, {"n": 2}]}]}],
   "residual_bounded": []},
  {"key": "side", "name": "Side of a square", "equation": "y = x^2", "lhs": "y", "dimensions_consistent": true,
   "order": ["x", "y"],
   "symbols": {"x": {"kind": "length", "sign": "positive", "desc": "side"}, "y": {"kind": "area"}},
   "forms": {"x": [{"form": {"*": [{"n": -1}, {"^": [{"s": "y"}, {"n": 0.5}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"^": [{"s": "x"}, {"n": 2}]}]}],
   "residual_bounded": []},
  {"key": "gap", "name": "Gap between two lengths", "equation": "d = a - b", "lhs": "d", "dimensions_consistent": true,
   "order": ["d", "a", "b"],
   "symbols": {"d": {"kind": "length", "role": "gap", "desc": "gap"},
               "a": {"kind": "length", "desc": "First length"},
               "b": {"kind": "length", "desc": "second length"}},
   "forms": {"d": [{"form": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "d"}, {"*": [{"n": -1}, {"s": "a"}]}, {"s": "b"}],
   "residual_bounded": []},
  {"key": "clearance", "name": "Clearance", "equation": "d = a - b", "lhs": "d", "dimensions_consistent": true,
   "order": ["d", "a", "b"],
   "symbols": {"d": {"kind": "length", "sign": "positive", "desc": "gap"}, "a": {"kind": "length"}, "b": {"kind": "length"}},
   "forms": {"d": [{"form": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "d"}, {"*": [{"n": -1}, {"s": "a"}]}, {"s": "b"}],
   "residual_bounded": []},
  {"key": "growth", "name": "Growth", "equation": "y = exp(k)", "lhs": "y", "dimensions_consistent": true,
   "order": ["y", "k"],
   "symbols": {"y": {"kind": "ratio", "sign": "positive", "desc": "growth factor"}, "k": {"kind": "ratio"}},
   "forms": {"y": [{"form": {"f": "exp", "a": [{"s": "k"}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"f": "exp", "a": [{"s": "k"}]}]}],
   "residual_bounded": []},
  {"key": "weight", "name": "Weight", "equation": "W = m g", "lhs": "W", "dimensions_consistent": true,
   "assumptions": ["no buoyancy"], "requires": ["at_rest"],
   "order": ["W", "m", "g"],
   "symbols": {"W": {"kind": "force", "desc": "weight"}, "m": {"kind": "mass"},
               "g": {"kind": "acceleration",
                     "default": {"value": 9.81, "unit": "m/s^2", "assumption": "standard gravity"}}},
   "forms": {"W": [{"form": {"*": [{"s": "m"}, {"s": "g"}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "W"}, {"*": [{"n": -1}, {"s": "m"}, {"s": "g"}]}],
   "residual_bounded": []},
  {"key": "lift", "name": "Lift", "equation": "W = m g", "lhs": "W", "dimensions_consistent": false,
   "order": ["W", "m", "g"],
   "symbols": {"W": {"kind": "force", "desc": "weight"}, "m": {"kind": "mass"},
               "g": {"kind": "acceleration", "default": {"value": "9.81", "unit": "furlong"}}},
   "forms": {"W": [{"form": {"*": [{"s": "m"}, {"s": "g"}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "W"}, {"*": [{"n": -1}, {"s": "m"}, {"s": "g"}]}],
   "residual_bounded": []}
 ]
})~";

// The model is loaded at first use and then shared by the tests, which only read it.
const Model& model() {
  static const Model m = mk::test_support::load_text_model("relation model", kRelations);
  return m;
}

std::string ask(const std::string& request) { return solve_json(model(), request); }

TEST(RelationRoad, SolvesForTheQuantityLeftOut) {
  // The inputs are converted to SI before the formula runs: 20000 cm^2 is 2 m^2, so p = 10/2 = 5
  // Pa. The si list shows the converted numbers.
  EXPECT_EQ(ask(R"~({"key":"pressure","inputs":{"F":"10 N","A":"20000 cm^2"}})~"),
            R"~({"outcome":"SOLVED","message":"","value":5.0,"unit":"Pa","solved_for":"p","si":[["F",10.0],["A",2.0]],)~"
            R"~("target":"p","phrase":"pressure","name":"Pressure on an area","equation":"p = F / A"})~");
  // Names are matched by kind and by kind/role as well; a target picks the unknown.
  std::string by_kind = ask(R"~({"key":"pressure","inputs":{"Force":"10 N","stress/":"5 Pa"},"target":"A"})~");
  // "stress/" names a kind with an empty role, which p meets because it has none. With F = 10 and
  // p = 5 the target A is 2.
  EXPECT_NE(by_kind.find(R"~("outcome":"SOLVED","message":"","value":2.0,"unit":"m^2","solved_for":"A")~"),
            std::string::npos)
      << by_kind;
}

TEST(RelationRoad, DefaultsAndTheSituationJoinTheAssumptions) {
  // Only m is given, so g comes from its default and W is left to solve: 2*9.81 = 19.62.
  SolveResult r = solve(model(), "weight", {{"m", InputValue::text("2 kg")}}, std::nullopt);
  ASSERT_EQ(r.outcome, Outcome::Solved) << r.message;
  EXPECT_NEAR(*r.value, 19.62, 1e-12);
  ASSERT_EQ(r.si.size(), 2u);
  EXPECT_EQ(r.si[1].first, "g");
  EXPECT_EQ(r.si[1].second, 9.81);
  // The order is fixed: the relation's own assumptions, then that of the default used, then the
  // required situation with its underscore shown as a space.
  EXPECT_EQ(r.assumptions, (std::vector<std::string>{"no buoyancy", "standard gravity", "the situation is: at rest"}));
  ASSERT_EQ(r.input_records.size(), 2u);
  EXPECT_EQ(r.input_records[0].text, "2 kg");
  EXPECT_EQ(r.input_records[0].unit, "kg");
  // A default leaves a record like a given input does, with its assumption in place of the user's
  // text.
  EXPECT_EQ(r.input_records[1].text, "default: standard gravity");
  EXPECT_TRUE(r.values.empty());
}

TEST(RelationRoad, SeveralAdmissibleValuesAreAmbiguous) {
  // x has no sign rule in this relation, so both forms, the root of 4 and its negative, are
  // admissible. The answer then carries no value, but it still names the unknown and the inputs
  // read.
  EXPECT_EQ(ask(R"~({"key":"square","inputs":{"y":"4 m^2"}})~"),
            R"~({"outcome":"AMBIGUOUS","message":"Square: these inputs allow 2 values of side (x): 2 m, -2 m. )~"
            R"~(The formula alone cannot choose between them; use a capability or a condition that tells them apart.",)~"
            R"~("value":null,"unit":null,"solved_for":"x","si":[["y",4.0]]})~");
}

// With F alone, both p and A are unknown. The left-hand side p is taken as the quantity to
// compute, so only A is asked for, under its kind because it has no description.
TEST(RelationRoad, MissingQuantitiesNeedInput) {
  EXPECT_EQ(ask(R"~({"key":"pressure","inputs":{"F":"10 N"}})~"),
            bare("NEEDS_INPUT", "pressure needs area. Example: solve('pressure', F='... N', A='... m^2')."));
  // Where descriptions exist they name the missing quantities, in the relation's own order.
  EXPECT_EQ(ask(R"~({"key":"gap","inputs":{}})~"),
            bare("NEEDS_INPUT", "gap needs First length, second length. Example: solve('gap', a='... m', b='... m')."));
  // A default whose unit does not read leaves its quantity missing.
  EXPECT_EQ(ask(R"~({"key":"lift","inputs":{"m":"2 kg"}})~"),
            bare("NEEDS_INPUT", "lift needs acceleration. Example: solve('lift', m='... kg', g='... m/s^2')."));
}

TEST(RelationRoad, InputAndTargetChecks) {
  // Each row breaks one rule: an unknown input name, an unknown target, a target that is also
  // given, nothing left to compute, a unit of the wrong dimension, a text without a number. In the
  // third row the target is matched by its description, so the message speaks of p.
  const std::pair<std::string, std::string> cases[] = {
      {R"~({"key":"pressure","inputs":{"z":"1"}})~",
       "'z' is not an input of pressure. It takes: p (stress, Pa), F (force, N), A (area, m^2)."},
      {R"~({"key":"pressure","inputs":{"F":"10 N"},"target":"q"})~",
       "target 'q' is not a quantity of pressure. It has: p (stress, Pa), F (force, N), A (area, m^2)."},
      {R"~({"key":"pressure","inputs":{"F":"10 N","A":"2 m^2","p":"5 Pa"},"target":"pressure"})~",
       "p is given as an input and asked for as the target."},
      {R"~({"key":"pressure","inputs":{"F":"10 N","A":"2 m^2","p":"5 Pa"}})~",
       "every quantity of pressure is given; leave out the one to compute (or pass target=)."},
      {R"~({"key":"pressure","inputs":{"F":"10 kg"}})~", "F is a force: its unit must be like N, not 'kg'."},
      {R"~({"key":"pressure","inputs":{"F":"ten"}})~",
       "cannot read F='ten': give a number and a unit of force (e.g. '3 N')."},
      {R"~({"key":"gap","inputs":{"a":"1 m"},"target":"height"})~",
       "target 'height' is not a quantity of gap. It has: d (length/gap, m), a (length, m), b (length, m)."},
  };
  for (const auto& [request, message] : cases) EXPECT_EQ(ask(request), bare("INVALID_INPUT", message)) << request;
}

TEST(RelationRoad, InadmissibleValuesAreExplained) {
  // The pressure would come out as -10, which breaks its sign rule as well, but the message blames
  // the input that was given with the wrong sign.
  EXPECT_EQ(ask(R"~({"key":"pressure","inputs":{"F":"10 N","A":"-1 m^2"}})~"),
            R"~({"outcome":"INVALID_INPUT","message":"Pressure on an area: area (A) must be greater than zero, but it )~"
            R"~(was given as -1 m^2. Check this input.","value":null,"unit":null,"solved_for":"p","si":[["F",10.0],["A",-1.0]]})~");
  // The only form for x is the negative root, so y = 4 gives -2. Since x must be positive, the
  // single candidate is rejected, and the message explains the computed value instead of blaming
  // an input.
  std::string rejected = ask(R"~({"key":"side","inputs":{"y":"4 m^2"}})~");
  EXPECT_NE(rejected.find("Side of a square: with these inputs, side (x) would come out as -2 m, which is impossible: "
                          "it must be greater than zero. These inputs cannot all hold at once: check each value and "
                          "its unit."),
            std::string::npos)
      << rejected;
  // This relation has forms for x only. Giving x leaves y as the unknown with no candidate at all,
  // which ends in a message of its own.
  std::string no_form = ask(R"~({"key":"side","inputs":{"x":"2 m"}})~");
  EXPECT_NE(no_form.find(R"~("outcome":"INVALID_INPUT","message":"Side of a square: with these inputs, no real value of )~"
                         R"~(area (y) satisfies the formula)~"),
            std::string::npos)
      << no_form;
}

TEST(RelationRoad, AValueLostInItsOwnErrorIsZero) {
  // The difference is about 2.2e-16, above zero but no larger than the rounding error of the
  // subtraction. It therefore counts as 0 and fails the rule that d is positive, while si keeps
  // the inputs as given.
  EXPECT_EQ(ask(R"~({"key":"clearance","inputs":{"a":"1.0000000000000002 m","b":"1 m"}})~"),
            R"~({"outcome":"INVALID_INPUT","message":"Clearance: with these inputs, gap (d) would come out as 0 m, which )~"
            R"~(is impossible: it must be greater than zero. These inputs cannot all hold at once: check each value and )~"
            R"~(its unit.","value":null,"unit":null,"solved_for":"d","si":[["a",1.0000000000000002],["b",1.0]]})~");
}

TEST(RelationRoad, ValuesBeyondDoublePrecisionAreOutOfScope) {
  // exp(1000) is about 10**434.29, far beyond a double, so the exponent in the message cannot be
  // read off the computed value. It is rounded down to 434.
  EXPECT_EQ(ask(R"~({"key":"growth","inputs":{"k":1000}})~"),
            R"~({"outcome":"OUT_OF_SCOPE","message":"Growth: with these inputs, growth factor (y) comes out at about )~"
            R"~(1e434, larger than the largest number this program can represent (about 1e308).","value":null,"unit":null,)~"
            R"~("solved_for":"y","si":[["k",1000.0]]})~");
  // Rounding down also explains the different figure here: exp(-1000) is about 10**-434.29, which
  // becomes 1e-435.
  std::string tiny = ask(R"~({"key":"growth","inputs":{"k":-1000}})~");
  EXPECT_NE(tiny.find("comes out at about 1e-435, smaller than the smallest number this program can represent "
                      "(about 1e-308): it is effectively zero."),
            std::string::npos)
      << tiny;
  EXPECT_NE(tiny.find(R"~("outcome":"OUT_OF_SCOPE")~"), std::string::npos);
}

TEST(RelationRoad, CancellationGivesThePrecisionWarning) {
  // The inputs differ only in the twelfth decimal. Subtracting them leaves 1e-12, close enough to
  // the rounding error of numbers near 1 that about two digits remain, so the value appears only
  // in the message, as an approximation.
  std::string few = ask(R"~({"key":"gap","inputs":{"a":"1.000000000001 m","b":"1 m"}})~");
  EXPECT_NE(few.find(R"~({"outcome":"OUT_OF_SCOPE","message":"Gap between two lengths: with these inputs only about 2 )~"
                     R"~(significant digits of gap (d) are certain (nearly equal quantities cancel in the formula): )~"
                     "gap \u2248 1e-12 m. Give the inputs with more significant digits, or check that they are not "
                     R"~(almost equal by mistake.","value":null,"unit":null,"solved_for":"d")~"),
            std::string::npos)
      << few;
  // A difference of 1e-14 is a hundred times smaller still. No digit is certain any more, and the
  // message gives no number.
  std::string none = ask(R"~({"key":"gap","inputs":{"a":"1.00000000000001 m","b":"1 m"}})~");
  EXPECT_NE(none.find("Gap between two lengths: with these inputs gap (d) cannot be computed reliably: nearly equal "
                      "quantities cancel in the formula. Give the inputs with more significant digits, or check that "
                      "they are not almost equal by mistake."),
            std::string::npos)
      << none;
  // The same formula without cancellation is solved as usual, so the warning depends on the inputs
  // and not on the relation.
  std::string plenty = ask(R"~({"key":"gap","inputs":{"a":"3 m","b":"1 m"}})~");
  EXPECT_NE(plenty.find(R"~({"outcome":"SOLVED","message":"","value":2.0,"unit":"m","solved_for":"d")~"), std::string::npos)
      << plenty;
}

TEST(RelationRoad, AnInconsistentRelationNeverAnswersSolved) {
  // The inputs are complete and would give 2*10 = 20 N, but the relation is marked as
  // dimensionally inconsistent, so the value is withheld. Giving g here avoids its default, whose
  // unit does not read and would end in a request for input instead.
  EXPECT_EQ(ask(R"~({"key":"lift","inputs":{"m":"2 kg","g":"10 m/s^2"}})~"),
            R"~({"outcome":"INTERNAL_ERROR","message":"","value":null,"unit":"N","solved_for":"W",)~"
            R"~("si":[["m",2.0],["g",10.0]],"target":"W","phrase":"weight","name":"Lift","equation":"W = m g"})~");
}

TEST(RelationSymbols, NamesKindsRolesLabelsAndDescriptions) {
  // The index is the position in the model text, so inserting or moving a relation there changes
  // what this test reads.
  const auto& symbols = model().relations[3].symbols;  // gap: d (length/gap), a, b (length)
  // A dash stands for no match, which includes a name that fits several symbols.
  auto match = [&](const char* given) { return match_relation_symbol(symbols, model(), given).value_or("-"); };
  EXPECT_EQ(match("a"), "a");
  EXPECT_EQ(match("length/gap"), "d");
  // The empty role rules out d, but a and b both remain, so nothing is chosen.
  EXPECT_EQ(match("length/"), "-");
  // A bare kind fits all three lengths and is refused for the same reason.
  EXPECT_EQ(match("length"), "-");
  // Surrounding spaces and letter case do not matter.
  EXPECT_EQ(match(" GAP "), "d");
  EXPECT_EQ(match("second length"), "b");
  // An underscore in the given name stands for a space in the description "First length".
  EXPECT_EQ(match("first_length"), "a");
  // The label leads to the kind force, which this relation lacks. For the pressure relation below,
  // the same label finds F.
  EXPECT_EQ(match("applied load"), "-");
  const auto& pressure = model().relations[0].symbols;
  EXPECT_EQ(match_relation_symbol(pressure, model(), "Force").value_or("-"), "F");
  EXPECT_EQ(match_relation_symbol(pressure, model(), "applied load").value_or("-"), "F");
}

TEST(CheckCandidate, FormsAndSignsDecideTheOutcome) {
  const Relation& square = model().relations[1];
  ValueMap values;
  values.set("y", 4.0);
  // The values come in the order of the forms: the positive root first, then the negative one.
  CandidateOutcome two = check_candidate(square, "x", values);
  ASSERT_EQ(two.kind, CandidateOutcome::Kind::Several);
  EXPECT_EQ(two.values, (std::vector<double>{2.0, -2.0}));
  // There is no form for y, so the outcome is no value even though y is already in the map.
  EXPECT_EQ(check_candidate(square, "y", values).kind, CandidateOutcome::Kind::NoValue);
  // A negative y breaks its own sign rule. That is reported as an input fault naming y, not as a
  // root without a real value.
  values.set("y", -1.0);
  CandidateOutcome sign = check_candidate(square, "x", values);
  EXPECT_EQ(sign.kind, CandidateOutcome::Kind::InputSign);
  EXPECT_EQ(sign.name, "y");

  const Relation& pressure = model().relations[0];
  ValueMap given;
  given.set("F", 10.0);
  given.set("A", 4.0);
  // 10/4 = 2.5 is exact in binary, so the value can be compared exactly; the error is an estimate
  // and is only bounded.
  CandidateOutcome found = check_candidate(pressure, "p", given);
  ASSERT_EQ(found.kind, CandidateOutcome::Kind::Found);
  EXPECT_EQ(found.value, 2.5);
  EXPECT_LT(found.error, 1e-14);
  // With p added, each quantity has a value, and the residual p - F/A = 2.5 - 2.5 is exactly 0.
  given.set("p", 2.5);
  auto residual = relation_residual(pressure, given);
  ASSERT_TRUE(residual.has_value());
  EXPECT_EQ(residual->first, 0.0);
}

}  // namespace mk::relation_cases
