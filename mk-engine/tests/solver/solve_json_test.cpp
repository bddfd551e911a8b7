/*
 * Sends JSON requests through the solver to a shared test model and checks the answer text, mostly
 * in full, so field order, number format and wording are all pinned. Requests go through ask(),
 * and an answer holding just outcome, message, value and unit is built with bare(). The small
 * capabilities of the model each exercise one route: beam takes its result from stub_answer, while
 * plain, formula, rooted and turning cover options, conditions, range limits and angles.
 * stub_answer is global state shared by the tests, so a test that changes it has to put it back
 * before it ends. A few tests go round ask() to call solve(), a freshly loaded model or the
 * request canonicalizer directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/solve.h"
#include "entries/solve_json.h"
#include "json/reader.h"
#include "solver/test_model.h"

namespace mk::solve_json_cases {

using testing::bare;
using testing::stub_answer;
using testing::test_model;

// Uses the one model from test_model(), the model for which stub_answer supplies the result of
// beam.
std::string ask(const std::string& request) { return solve_json(test_model(), request); }

// A fragment without the closing brace of the request, so a test can put key and target in front
// of it and must add "}" itself.
const std::string kBeamInputs = R"~("inputs":{"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})~";
// The same four inputs after conversion, in the order they were given: 5 kN becomes 5000.0 and 200
// GPa becomes 200000000000.0. The number format counts too, as whole values keep ".0" and the
// small one is written 8e-06.
const std::string kBeamSi = R"~("si":[["L",2.0],["P",5000.0],["E",200000000000.0],["I",8e-06]])~";
// The end of a beam answer that leads with the primary output, including the brace that closes the
// object. Solved and withheld answers share it, so a change to these fields shows in both.
const std::string kBeamTail =
    R"~("target":"stress_MPa","phrase":"tip deflection","assumptions":["linear elastic"],)~"
    R"~("name":"Cantilever stub","equation":"w = P L^3 / (3 E I)"})~";
// The list of inputs that follows the complaint about an unknown input name of beam.
const std::string kTakes =
    "It takes: L (length), P (end load), E (Young's modulus), I (second moment of area).";

TEST(SolveJson, UnknownCapabilityIsABareAnswer) {
  // Written out in full once, so that the form bare() stands for is also checked against a literal
  // text. Keys match exactly, with no folding of case and no trimming; a request that is no
  // object, or whose key is no text, is treated as having the empty key.
  EXPECT_EQ(ask(R"~({"key":"x"})~"), R"~({"outcome":"INVALID_INPUT","message":"unknown capability 'x'","value":null,"unit":null})~");
  EXPECT_EQ(ask(R"~({"key":"Beam"})~"), bare("INVALID_INPUT", "unknown capability 'Beam'"));
  EXPECT_EQ(ask(R"~({"key":" beam"})~"), bare("INVALID_INPUT", "unknown capability ' beam'"));
  EXPECT_EQ(ask(R"~([1, 2])~"), bare("INVALID_INPUT", "unknown capability ''"));
  EXPECT_EQ(ask(R"~({"key": 5})~"), bare("INVALID_INPUT", "unknown capability ''"));
  EXPECT_EQ(ask(R"~("beam")~"), bare("INVALID_INPUT", "unknown capability ''"));
  // A lone surrogate is written back as the escape it came in as, so the answer stays valid JSON.
  EXPECT_EQ(ask(R"~({"key":"\udeecx"})~"), bare("INVALID_INPUT", R"~(unknown capability '\udeecx')~"));
}

// The tolerance of 1e-9 is inclusive. A withheld answer still reports the unit, the output symbol
// and the SI inputs, but its value is null and the "values" list is absent, so the rejected number
// does not leak out by another field.
TEST(SolveJson, ResidualAtTheToleranceIsSolvedAndAboveItIsWithheld) {
  // The first number is the residual and the second the value of stress_MPa; deflection_mm stays
  // at 1.5.
  stub_answer = {1e-9, 42.0};
  EXPECT_EQ(ask(R"~({"key":"beam",)~" + kBeamInputs + "}"),
            R"~({"outcome":"SOLVED","message":"","value":42.0,"unit":"Pa","solved_for":"stress_MPa",)~" + kBeamSi +
                R"~(,"values":[["deflection_mm",1.5,"m"],["stress_MPa",42.0,"Pa"]],)~" + kBeamTail);
  const std::string withheld =
      R"~({"outcome":"INTERNAL_ERROR","message":"I computed a value but it did not pass the checks, so I am not showing it.",)~"
      R"~("value":null,"unit":"Pa","solved_for":"stress_MPa",)~" + kBeamSi + "," + kBeamTail;
  // nextafter gives the smallest double above 1e-9, which pins the limit to the last bit. NaN
  // compares false with everything, so a check written as "residual > tolerance means reject"
  // would let it through; this row guards against that.
  for (double residual : {std::nextafter(1e-9, 1.0), std::nan(""), double(INFINITY)}) {
    stub_answer = {residual, 42.0};
    EXPECT_EQ(ask(R"~({"key":"beam",)~" + kBeamInputs + "}"), withheld) << residual;
  }
  // Later tests rely on the default answer, for instance the 42.0 expected when a target leads.
  // The checks above are EXPECTs, which do not leave the test early, so this reset is reached even
  // after a failure.
  stub_answer = {};
}

// The residual of 0.0 passes the check, so the outcome stays SOLVED. JSON has no way to write an
// infinity, hence the null.
TEST(SolveJson, APrimaryThatIsNotAFiniteNumberLeavesTheValueNull) {
  stub_answer = {0.0, INFINITY};
  std::string r = ask(R"~({"key":"beam",)~" + kBeamInputs + "}");
  // The expected prefix is exactly 57 characters long, so the two numbers must change together if
  // the prefix is edited.
  EXPECT_EQ(r.substr(0, 57), R"~({"outcome":"SOLVED","message":"","value":null,"unit":"Pa")~");
  stub_answer = {};
}

// A target that names an output of the procedure is what the answer leads with: its value,
// unit, "solved_for" and "target"; the outputs keep their own order. No target, or the empty
// one, leads with the primary output.
TEST(SolveJson, ATargetThatIsAnOutputLeadsTheAnswer) {
  struct Row {
    // Raw JSON with its own quotes, so that a row can also pass the bare word null.
    const char* target;
    const char* lead;
    const char* value_and_unit;
  };
  // The units are SI whatever the output name ends in: deflection_mm is reported in m and
  // stress_MPa in Pa.
  const Row rows[] = {
      {R"~("deflection_mm")~", "deflection_mm", R"~("value":1.5,"unit":"m")~"},
      {R"~("stress_MPa")~", "stress_MPa", R"~("value":42.0,"unit":"Pa")~"},
      {"null", "stress_MPa", R"~("value":42.0,"unit":"Pa")~"},
      {R"~("")~", "stress_MPa", R"~("value":42.0,"unit":"Pa")~"},
  };
  for (const Row& row : rows) {
    const std::string r = ask(R"~({"key":"beam","target":)~" + std::string(row.target) + "," + kBeamInputs + "}");
    const std::string lead(row.lead);
    // Finding the text at position 0 means the answer starts with it, so a match further along
    // does not count.
    EXPECT_EQ(r.substr(0, 200).find(R"~({"outcome":"SOLVED","message":"",)~" + std::string(row.value_and_unit) +
                                    R"~(,"solved_for":")~" + lead + '"'),
              0u)
        << r;
    // The list is the same for all rows: choosing a lead must not reorder or drop outputs.
    EXPECT_NE(r.find(R"~("values":[["deflection_mm",1.5,"m"],["stress_MPa",42.0,"Pa"]])~"), std::string::npos) << r;
    // With target null or empty the answer still fills in "target", with the primary output's
    // symbol.
    EXPECT_NE(r.find(R"~("target":")~" + lead + '"'), std::string::npos) << r;
  }
}

// One request and the bare answer it must get. The members are strings because many rows are
// joined together from shared fragments.
struct Case {
  std::string request;
  std::string outcome;
  std::string message;
};

// A target that names no output is refused with the outputs there are, once the inputs are read
// and before a missing input is asked for.
TEST(SolveJson, ATargetThatNamesNoOutputIsRefused) {
  const std::string outputs = "It gives: deflection_mm (tip deflection), stress_MPa (bending stress).";
  const Case cases[] = {
      {R"~({"key":"beam","target":"L",)~" + kBeamInputs + "}", "INVALID_INPUT",
       "target 'L' is not an output of beam. " + outputs},  // an input is not an output
      {R"~({"key":"beam","target":"bogus",)~" + kBeamInputs + "}", "INVALID_INPUT",
       "target 'bogus' is not an output of beam. " + outputs},
      {R"~({"key":"beam","target":"Deflection_mm",)~" + kBeamInputs + "}", "INVALID_INPUT",
       "target 'Deflection_mm' is not an output of beam. " + outputs},  // matched byte for byte
      {R"~({"key":"beam","target":"bogus","inputs":{"L":"2 m"}})~", "INVALID_INPUT",
       "target 'bogus' is not an output of beam. " + outputs},
      {R"~({"key":"beam","target":"bogus","inputs":{"L":"2 kg"}})~", "INVALID_INPUT",
       "L is a length: its unit must be like m, not 'kg'."},
  };
  for (const Case& c : cases) EXPECT_EQ(ask(c.request), bare(c.outcome, c.message)) << c.request;
}

// An asked output that an optional input left out keeps from its value is NEEDS_INPUT naming
// that input: the one the output's meaning names, else every optional input left out.
TEST(SolveJson, AnAskedOutputWithoutItsInputNeedsIt) {
  const std::string example = " Example: solve('plain', n=3).";
  // The first row leaves out several optional inputs, yet only ratio is named, because scaled is
  // tied to it. For sum the list depends on what was given: the second row lacks just mode, the
  // third lacks ratio and loads. In the fourth nothing is left to ask for and sum still has no
  // value, so the answer becomes an internal error.
  const Case cases[] = {
      {R"~({"key":"plain","target":"scaled","inputs":{"n":"3"}})~", "NEEDS_INPUT",
       "plain needs ratio (a ratio) for scaled." + example},
      {R"~({"key":"plain","target":"sum","inputs":{"n":"3","ratio":"2","e":"1","T":"300 K","dT":"1 K","loads":"1 2"}})~",
       "NEEDS_INPUT", "plain needs mode (support) for sum." + example},
      {R"~({"key":"plain","target":"sum","inputs":{"n":"3","e":"1","mode":"Free","T":"300 K","dT":"1 K"}})~",
       "NEEDS_INPUT", "plain needs ratio, loads (a ratio; loads in N) for sum." + example},
      {R"~({"key":"plain","target":"sum","inputs":{"n":"3","ratio":"2","e":"1","mode":"Free","T":"300 K","dT":"1 K","loads":"1 2"}})~",
       "INTERNAL_ERROR", "Internal error: this is a defect in the engine, not a property of your question. "
                         "Please report it with the question."},
  };
  for (const Case& c : cases) EXPECT_EQ(ask(c.request), bare(c.outcome, c.message)) << c.request;
  // The counterpart of the first row: once ratio is given, the same target is solved, with 6.0 for
  // n=3 and ratio=2.
  const std::string solved = ask(R"~({"key":"plain","target":"scaled","inputs":{"n":"3","ratio":"2"}})~");
  EXPECT_EQ(solved.find(R"~({"outcome":"SOLVED","message":"","value":6.0,)~"), 0u) << solved;
}

// A refusal of the inputs is said of the output asked for, or of the primary one.
TEST(SolveJson, ARefusalNamesTheOutputAskedFor) {
  // r is the primary output of rooted and t another one. Both requests fail on the same input, a =
  // -1 m, so only the name reported may differ.
  const std::pair<const char*, const char*> rows[] = {{R"~("t")~", "t"}, {"null", "r"}};
  for (const auto& [target, solved_for] : rows) {
    const std::string r = ask(R"~({"key":"rooted","target":)~" + std::string(target) + R"~(,"inputs":{"a":"-1 m","b":"2 m"}})~");
    EXPECT_NE(r.find(R"~("outcome":"INVALID_INPUT")~"), std::string::npos) << r;
    EXPECT_NE(r.find(R"~("solved_for":")~" + std::string(solved_for) + '"'), std::string::npos) << r;
  }
}

// Faults answered with a bare result: only outcome, message, value and unit.
TEST(SolveJson, InputFaultsAreBareAnswers) {
  // Overflow is told apart by where it happens. '1e400' is already beyond a double, so it is not
  // finite; '1e300 GPa' is a fine number until the factor 1e9 makes it 1e309 Pa, above the limit
  // of about 1.8e308, and gets the longer message. Likewise 'inf' is not accepted as a number,
  // while 'inf/2' is read and then refused as not finite.
  const Case cases[] = {
      {R"~({"key":"beam","inputs":{"e":"1"}})~", "INVALID_INPUT", "'e' is not an input of beam. " + kTakes},
      {R"~({"key":"beam","inputs":{"":"1"}})~", "INVALID_INPUT", "'' is not an input of beam. " + kTakes},
      {R"~({"key":"beam","inputs":{"L":"2 kg"}})~", "INVALID_INPUT", "L is a length: its unit must be like m, not 'kg'."},
      {R"~({"key":"beam","inputs":{"I":"2 kg"}})~", "INVALID_INPUT",
       "I is a second moment of area: its unit must be like m^4, not 'kg'."},
      {R"~({"key":"beam","inputs":{"E":"2 kg"}})~", "INVALID_INPUT",
       "E is an elastic modulus: its unit must be like Pa, not 'kg'."},
      // A value that is no finite number, or whose SI value is none, is refused naming the input.
      {R"~({"key":"beam","inputs":{"L":"1e400"}})~", "INVALID_INPUT", "L: '1e400' is not a finite number."},
      {R"~({"key":"beam","inputs":{"L":"-1e400 mm"}})~", "INVALID_INPUT", "L: '-1e400 mm' is not a finite number."},
      {R"~({"key":"beam","inputs":{"L":1e400}})~", "INVALID_INPUT", "L: nan is not a finite number."},
      {R"~({"key":"beam","inputs":{"E":"1e300 GPa"}})~", "INVALID_INPUT",
       "E: '1e300 GPa' is about 1e309 Pa, larger than the largest number this program can represent (about 1e308)."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"1e400"}})~", "INVALID_INPUT", "ratio: '1e400' is not a finite number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"inf/2"}})~", "INVALID_INPUT", "ratio: 'inf/2' is not a finite number."},
      {R"~({"key":"plain","inputs":{"n":"1e999"}})~", "INVALID_INPUT", "n: '1e999' is not a finite number."},
      {R"~({"key":"plain","inputs":{"n":3,"T":"1e400 K"}})~", "INVALID_INPUT", "T: '1e400 K' is not a finite number."},
      {R"~({"key":"beam","inputs":{"L":"abc"}})~", "INVALID_INPUT",
       "cannot read L='abc': give a number and a unit of length (e.g. '3 m')."},
      {R"~({"key":"beam","inputs":{"L":""}})~", "INVALID_INPUT",
       "cannot read L='': give a number and a unit of length (e.g. '3 m')."},
      {R"~({"key":"beam","inputs":{"L":"2 furlong"}})~", "INVALID_INPUT",
       "cannot read L='2 furlong': give a number and a unit of length (e.g. '3 m')."},
      {R"~({"key":"beam","inputs":{"L":null}})~", "INVALID_INPUT",
       "cannot read L=None: give a number and a unit of length (e.g. '3 m')."},
      {R"~({"key":"beam","inputs":{"L":[1,2]}})~", "INVALID_INPUT",
       "cannot read L=[1, 2]: give a number and a unit of length (e.g. '3 m')."},
      {R"~({"key":"beam","inputs":{"L":{"a":1}}})~", "INVALID_INPUT",
       "cannot read L={'a': 1}: give a number and a unit of length (e.g. '3 m')."},
      {R"~({"key":"beam","inputs":{"L":"2 m","E":"200 GPa"}})~", "NEEDS_INPUT",
       "beam needs P, I (end load; second moment of area). Example: solve('beam', L='2 m', P='5 kN', E='200 GPa', "
       "I='8e-6 m^4')."},
      {R"~({"key":"beam","inputs":7})~", "NEEDS_INPUT",
       "beam needs L, P, E, I (length; end load; Young's modulus; second moment of area). Example: solve('beam', "
       "L='2 m', P='5 kN', E='200 GPa', I='8e-6 m^4')."},
      // The first faulty input in the order given is reported, before anything missing.
      {R"~({"key":"beam","inputs":{"L":"2 m","P":"x","Q":"1"}})~", "INVALID_INPUT",
       "cannot read P='x': give a number and a unit of force (e.g. '3 N')."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"1/0"}})~", "INVALID_INPUT", "ratio='1/0' is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"1/2/3"}})~", "INVALID_INPUT", "ratio='1/2/3' is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"inf"}})~", "INVALID_INPUT", "ratio='inf' is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"nan"}})~", "INVALID_INPUT", "ratio='nan' is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":""}})~", "INVALID_INPUT", "ratio='' is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":"2 m"}})~", "INVALID_INPUT", "ratio='2 m' is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":null}})~", "INVALID_INPUT", "ratio=None is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"ratio":[1]}})~", "INVALID_INPUT", "ratio=[1] is not a number."},
      {R"~({"key":"plain","inputs":{"n":3,"loads":3}})~", "INVALID_INPUT", "loads: expected a vector, got 3."},
      {R"~({"key":"plain","inputs":{"n":3,"loads":3.0}})~", "INVALID_INPUT", "loads: expected a vector, got 3.0."},
      {R"~({"key":"plain","inputs":{"n":3,"loads":true}})~", "INVALID_INPUT", "loads: expected a vector, got True."},
      {R"~({"key":"plain","inputs":{"n":3,"mode":"x"}})~", "INVALID_INPUT", "mode: one of Fixed, Free; got 'x'."},
      {R"~({"key":"formula","inputs":{"a":1,"b":2,"v":"1, 2"}})~", "INVALID_INPUT",
       "v: a vector input is not supported by this build."},
      {R"~({"key":"no_expr"})~", "INTERNAL_ERROR",
       "Internal error: this is a defect in the engine, not a property of your question. Please report it with the "
       "question."},
      // The array form of inputs: a pair, a lone name, a pair without a text name, a bare string.
      {R"~({"key":"beam","inputs":[["L","2 m"],["P"]]})~", "INVALID_INPUT",
       "cannot read P=None: give a number and a unit of force (e.g. '3 N')."},
      {R"~({"key":"beam","inputs":[[3,"x"]]})~", "INVALID_INPUT", "'' is not an input of beam. " + kTakes},
      {R"~({"key":"beam","inputs":["s"]})~", "INVALID_INPUT", "'' is not an input of beam. " + kTakes},
  };
  // The whole text is compared, so a refusal that began to carry "si" or "solved_for" would fail
  // here even with the right message.
  for (const auto& c : cases) EXPECT_EQ(ask(c.request), bare(c.outcome, c.message)) << c.request;
}

// Refusals after the inputs were read carry the SI inputs and the primary output's symbol.
TEST(SolveJson, RefusalsAfterReadingCarryTheInputs) {
  struct Refusal {
    // The message and si are JSON text as they appear in the answer, so the message brings its own
    // quotes.
    std::string request, message, si;
  };
  // Conditions are judged on the SI values: 1 m and 1000 mm both become 1.0, so a != b fails.
  // Likewise "3/4" is first read as 0.75 and then refused as not whole. The last row fails on t,
  // yet "solved_for" remains r, since no target was asked for.
  const Refusal cases[] = {
      {R"~({"key":"plain","inputs":{"n":"3/4"}})~", R"~("Plain inputs: n must be a whole number.")~", R"~([["n",0.75]])~"},
      {R"~({"key":"plain","inputs":{"n":13}})~", R"~("Plain inputs: the count must not be 13.")~", R"~([["n",13.0]])~"},
      {R"~({"key":"formula","inputs":{"a":"-1 m","b":"2 m"}})~",
       R"~("Sum of lengths: the condition a > 0 does not hold for these inputs.")~", R"~([["a",-1.0],["b",2.0]])~"},
      {R"~({"key":"formula","inputs":{"a":"1 m","b":"1000 mm"}})~",
       R"~("Sum of lengths: the condition a != b does not hold for these inputs.")~", R"~([["a",1.0],["b",1.0]])~"},
      {R"~({"key":"rooted","inputs":{"a":-1,"b":2}})~",
       R"~("Root of a difference: the condition a is real does not hold for these inputs.")~", R"~([["a",-1.0],["b",2.0]])~"},
      {R"~({"key":"rooted","inputs":{"a":1,"b":2}})~", R"~("Root of a difference: r has no real value for these inputs.")~",
       R"~([["a",1.0],["b",2.0]])~"},
      {R"~({"key":"rooted","inputs":{"a":2,"b":1}})~",
       R"~("Root of a difference: with these inputs, t comes out at about 1e-869, smaller than the smallest number this )~"
       R"~(program can represent (about 1e-308): it is effectively zero.")~",
       R"~([["a",2.0],["b",1.0]])~"},
  };
  for (const auto& c : cases) {
    // The expected symbol is picked by searching the request for the capability name. Any other
    // name falls through to r, so a row for a further capability needs its own branch here.
    std::string solved_for = c.request.find("plain") != std::string::npos     ? "count"
                             : c.request.find("formula") != std::string::npos ? "c"
                                                                              : "r";
    EXPECT_EQ(ask(c.request), R"~({"outcome":"INVALID_INPUT","message":)~" + c.message +
                                  R"~(,"value":null,"unit":null,"solved_for":")~" + solved_for + R"~(","si":)~" + c.si + "}")
        << c.request;
  }
}

// A direction loses its whole turns in the unit it is written in, exactly, before it is turned
// into radians; an amount of turning (a wrap) is kept whole, and a direction within one turn, or
// in radians, is read as written.
TEST(SolveJson, ADirectionIsReadWithinOneTurnOfItsUnit) {
  // One degree in radians, pi/180. The expected values multiply by it at run time because they are
  // compared exactly, not within a tolerance.
  const double degree = 0.017453292519943295;
  // theta is the direction and wrap the amount of turning; both are given as written in the
  // request, next to the radians expected.
  struct Row {
    const char* theta;
    const char* wrap;
    double theta_si, wrap_si;
  };
  // The remainder is taken of the stored double. 1e17 is held exactly and leaves 280 after whole
  // turns of 360; 1e308 is not, and its nearest double leaves 296. Exactly 360 deg is kept, not
  // turned into 0, while 390 deg becomes 30. The same 390 deg as a wrap stays 390. A compound unit
  // such as deg/s*s is not reduced even though it amounts to degrees.
  const Row rows[] = {
      {"1e308 deg", "540 deg", 296 * degree, 540 * degree},
      {"-1e308 deg", "1e17 deg", -296 * degree, 1e17 * degree},
      {"1e17 \u00b0", "1 rev", 280 * degree, 2 * M_PI},
      {"1e20 rev", "3 rev", 0.0, 3 * 2 * M_PI},
      {"390 deg", "390 deg", 30 * degree, 390 * degree},
      {"360 deg", "0 deg", 360 * degree, 0.0},
      {"-45 deg", "0 rad", -45 * degree, 0.0},
      {"1e20 rad", "0 rad", 1e20, 0.0},
      {"1e17 deg/s*s", "0 rad", 1e17 * degree, 0.0},
  };
  for (const Row& row : rows) {
    const std::string r =
        ask(std::string(R"~({"key":"turning","inputs":{"theta":")~") + row.theta + R"~(","wrap":")~" + row.wrap + R"~("}})~");
    auto parsed = json::parse(r);
    // ASSERT leaves the test here, so the lines below do not dereference a failed parse.
    ASSERT_TRUE(parsed.ok()) << r;
    const json::Array& si = *parsed->find("si")->as_array();
    // Each entry of "si" is a pair of name and number, so index 1 is the value; theta comes first
    // because the request gives it first.
    EXPECT_EQ(*(*si[0].as_array())[1].as_number()->as_f64(), row.theta_si) << r;
    EXPECT_EQ(*(*si[1].as_array())[1].as_number()->as_f64(), row.wrap_si) << r;
  }
}

// Texts that read as an infinity ("1e999", "inf/2") are refused among the input faults.
TEST(SolveJson, PlainNumbersAndTheirTexts) {
  // Fractions, a space between groups of digits, and booleans are all accepted where a plain
  // number is expected, and each comes out as a floating-point value.
  const std::pair<const char*, const char*> cases[] = {
      {R"~("3/4")~", "0.75"}, {R"~("1 000")~", "1000.0"}, {"true", "1.0"}, {"false", "0.0"},
      {R"~("-2.5e-3")~", "-0.0025"}, {"7", "7.0"},
  };
  for (auto [raw, si] : cases) {
    std::string r = ask(std::string(R"~({"key":"plain","inputs":{"n":3,"ratio":)~") + raw + "}}");
    // The closing brackets are part of the search, so the number must end where expected: 7.0
    // would not match a longer 7.05.
    EXPECT_NE(r.find(std::string(R"~("si":[["n",3.0],["ratio",)~") + si + "]]"), std::string::npos) << raw << " " << r;
  }
}

// An empty unit text means a value without a unit, whereas a bare answer has null there. With no
// target given, "target" is filled in with the primary symbol, count.
TEST(SolveJson, APlainNumberPrimaryHasAnEmptyUnitText) {
  EXPECT_EQ(ask(R"~({"key":"plain","inputs":{"n":3}})~"),
            R"~({"outcome":"SOLVED","message":"","value":3.0,"unit":"","solved_for":"count","si":[["n",3.0]],)~"
            R"~("values":[["count",3.0,""]],"target":"count","phrase":"the count","name":"Plain inputs","equation":"count"})~");
}

// Only the array form is used here to repeat a name. ratio keeps its place ahead of n but ends up
// as 2.0, not 1.0.
TEST(SolveJson, NamesGivenTwiceKeepTheirFirstPlaceAndLastValue) {
  std::string r = ask(R"~({"key":"plain","inputs":[["ratio","1"],["n",3],["ratio","2"]]})~");
  EXPECT_NE(r.find(R"~("si":[["ratio",2.0],["n",3.0]])~"), std::string::npos) << r;
}

// 20 °C becomes 20 + 273.15 = 293.15 K, while a difference of 20 degrees stays 20.0. The two
// spellings of the unit are both accepted.
TEST(SolveJson, TemperaturesTakeTheirOffsetDifferencesDoNot) {
  std::string r = ask(R"~({"key":"plain","inputs":{"n":3,"T":"20 °C","dT":"20 degC"}})~");
  EXPECT_NE(r.find(R"~("si":[["n",3.0],["T",293.15],["dT",20.0]])~"), std::string::npos) << r;
}

// Here 1 m + 2 m gives 3.0 m. The choice given for mode is accepted but does not appear in "si",
// which lists the numeric inputs.
TEST(SolveJson, FormulaRoadComputesAndChecksItsOutputs) {
  EXPECT_EQ(ask(R"~({"key":"formula","inputs":{"a":"1 m","b":"2 m","mode":"free"}})~"),
            R"~({"outcome":"SOLVED","message":"","value":3.0,"unit":"m","solved_for":"c","si":[["a",1.0],["b",2.0]],)~"
            R"~("values":[["c",3.0,"m"]],"target":"c","phrase":"total","name":"Sum of lengths","equation":"c = a + b"})~");
}

// Calls solve() with typed values, without JSON in between. The choice " FREE " is trimmed and
// matched regardless of case, then recorded in its listed spelling, "Free". The vector loads is
// accepted but leaves no record, hence two records for three inputs.
TEST(SolveJson, TypedInputsReachTheProcedureAndTextsTheRecords) {
  SolveResult r = solve(test_model(), "plain",
                        {{"n", InputValue::integer(3)}, {"mode", InputValue::text(" FREE ")},
                         {"loads", InputValue::text("1, 2")}},
                        std::nullopt);
  ASSERT_EQ(r.outcome, Outcome::Solved) << r.message;
  // Fatal on purpose, because the lines below index both records.
  ASSERT_EQ(r.input_records.size(), 2u);
  EXPECT_EQ(r.input_records[0].name, "n");
  EXPECT_EQ(r.input_records[0].number, 3.0);
  EXPECT_EQ(r.input_records[1].name, "mode");
  EXPECT_EQ(r.input_records[1].text, "Free");
  // A text record holds NaN as its number. NaN is unequal even to itself, so it has to be tested
  // with isnan.
  EXPECT_TRUE(std::isnan(r.input_records[1].number));
}

// The same request is solved with count 3.0 through test_model(), so what differs is the model:
// this one comes straight from load_model, with no native entry points attached.
TEST(SolveJson, WithoutANativeEntryPointTheAnswerIsAnInternalError) {
  Model copy = load_model(testing::kTestDistribution).value();
  EXPECT_EQ(solve_json(copy, R"~({"key":"plain","inputs":{"n":3}})~"),
            bare("INTERNAL_ERROR",
                 "Internal error: this is a defect in the engine, not a property of your question. Please report it "
                 "with the question."));
}

TEST(SolveJson, TextsThatAreNotJsonHaveTheirOwnOutcome) {
  // Covers extra text after a complete object, empty text, a cut-off object and a misspelled
  // literal.
  for (const char* text : {R"~({"key":"beam"} x)~", "", "{", "nul"}) {
    std::string r = ask(text);
    auto parsed = json::parse(r);
    ASSERT_TRUE(parsed.ok()) << r;
    const json::Object& o = *parsed->as_object();
    // There are just two members, without the value and unit that a bare answer has, so callers
    // must look at the outcome before expecting them.
    ASSERT_EQ(o.size(), 2u) << r;
    EXPECT_EQ(o[0].key, "outcome");
    EXPECT_EQ(*o[0].value.as_string(), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(o[1].key, "message");
    // rfind with position 0 tests only the start of the message; the parser's own wording after
    // the prefix is left free.
    EXPECT_EQ(o[1].value.as_string()->rfind("not a JSON request: ", 0), 0u) << r;
  }
  // Whitespace around the request is not extra text: the request is read and fails later, on its
  // unknown key.
  EXPECT_EQ(ask(" {\"key\":\"x\"} \t\r\n"), bare("INVALID_INPUT", "unknown capability 'x'"));
}

// The canonical form has exactly key, inputs and target, in that order; other members such as
// budget are dropped and absent ones become null. Input order must survive because it affects the
// answer: "si" follows it, and the first faulty input is the one reported.
TEST(SolveJson, CanonicalRequestsIgnoreFormattingButNotInputOrder) {
  // The parse result is dereferenced without a check, so the texts passed in must be valid JSON.
  auto canonical = [](const char* text) { return solve_request_json(*json::parse(text)); };
  EXPECT_EQ(canonical(R"~({"key":"beam","inputs":{"L":"2 m"}})~"), R"~({"key":"beam","inputs":{"L":"2 m"},"target":null})~");
  EXPECT_EQ(canonical(R"~({ "budget": 3, "inputs" : {"L":"2 m"}, "key":"beam" })~"),
            canonical(R"~({"key":"beam","inputs":{"L":"2 m"}})~"));
  EXPECT_NE(canonical(R"~({"key":"k","inputs":{"a":1,"b":2}})~"), canonical(R"~({"key":"k","inputs":{"b":2,"a":1}})~"));
  // A request that is no object still has a canonical form, with all three members null.
  EXPECT_EQ(canonical("[1]"), R"~({"key":null,"inputs":null,"target":null})~");
}

}  // namespace mk::solve_json_cases
