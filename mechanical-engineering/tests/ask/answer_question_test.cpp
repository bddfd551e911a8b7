// Whole questions through the question reader against the built-in model: the documented
// questions of every form and their checks, the limits, and questions written in other words.
#include <gtest/gtest.h>

#include <iostream>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ask/answer_question.h"
#include "engine/solve.h"
#include "json/writer.h"
#include "lib/model.h"
#include "lib/question_answer.h"
#include "model_support/question_inputs.h"
#include "support/response_field.h"

namespace answer_question_test {

using mk::json::Value;

Value ask(std::string_view q) { return me::answer_question(q); }

using mk::test_support::response_field;

// A member that is absent or not a string reads as empty text, so a malformed form shows up as a
// failed comparison and not as a null dereference.
std::string form_text(const Value& form, std::string_view key) {
  const Value* v = form.find(key);
  const std::string* s = v ? v->as_string() : nullptr;
  return s ? *s : std::string();
}

// The same members with the same values, in any order.
std::string sorted_members(const Value& object) {
  // Each member becomes key=JSON; so strings keep their quotes and numbers have none. Sorting is
  // by byte, which puts capitals first: d = 4 mm and D = 32 mm give D="32 mm";d="4 mm"; in that
  // order. A value that is not an object is returned as its plain JSON text.
  const mk::json::Object* o = object.as_object();
  if (!o) return mk::json::to_text(object);
  std::vector<std::string> members;
  for (const auto& m : *o) members.push_back(m.key + "=" + mk::json::to_text(m.value));
  std::sort(members.begin(), members.end());
  std::string out;
  for (const std::string& m : members) out += m + ";";
  return out;
}

// A response without inputs gives a marker, while an empty inputs object gives an empty string, so
// the two cases stay distinct in a comparison.
std::string inputs_of(const Value& v) {
  const Value* inputs = v.find("inputs");
  return inputs ? sorted_members(*inputs) : "<absent>";
}

// The outcome of solving the stated inputs directly.
std::string direct_outcome(const std::string& key, const Value& inputs) {
  // Skips the question reader and hands the values straight to the solver, which makes the result
  // an independent reference for what the reader should report. The inputs must be a JSON object,
  // since the pointer is used untested.
  mk::InputList list;
  for (const auto& m : *inputs.as_object()) list.emplace_back(m.key, mk::input_from_json(m.value));
  return std::string(mk::outcome_text(mk::solve(me::get_model(), key, list, std::nullopt).outcome));
}

TEST(DocumentedQuestions, EveryFormGivesItsDocumentedOutcome) {
  const auto& forms = me::get_model().forms;
  // An exact count, so adding or removing a documented form means changing this number as well.
  // Being an assertion, it ends the test before the loop when it fails.
  ASSERT_EQ(forms.size(), 216u);
  for (const Value& form : forms) {
    const std::string q = form_text(form, "q");
    SCOPED_TRACE(q);
    const Value r = me::answer_question(q);
    EXPECT_EQ(response_field(r, "reading"), "form");
    EXPECT_EQ(response_field(r, "outcome"), form_text(form, "outcome")) << mk::json::to_text(r);
    // Refused forms are compared by reading and outcome alone. Capability and inputs are held to
    // the documented values for solved forms.
    if (form_text(form, "outcome") != "SOLVED") continue;
    EXPECT_EQ(response_field(r, "capability"), form_text(form, "key"));
    EXPECT_EQ(inputs_of(r), inputs_of(form));
  }
}

TEST(DocumentedQuestions, ChecksReadTheirOwnValues) {
  std::size_t checks = 0, refused = 0, by_words = 0;
  for (const Value& form : me::get_model().forms) {
    const Value* list = form.find("checks");
    // Forms without an array of checks are passed over; the minimum count after the loop keeps
    // this from emptying the test unnoticed.
    if (!list || !list->as_array()) continue;
    const std::string key = form_text(form, "key");
    for (const Value& check : *list->as_array()) {
      const std::string q = form_text(check, "q");
      SCOPED_TRACE(q);
      const Value r = me::answer_question(q);
      ++checks;
      // A check whose changed value the form's checks did not confirm as a slot is read by words;
      // either way it reads the check's own values, whatever the outcome.
      by_words += response_field(r, "reading") != "form";
      // Tested before the two readings part ways, so a question read by words must still reach the
      // capability of its own form.
      EXPECT_EQ(response_field(r, "capability"), key) << mk::json::to_text(r);
      if (response_field(r, "reading") != "form") {
        const Value* read = r.find("inputs");
        // An empty difference means the inputs agree. The text used for absent inputs is not
        // empty, so a response without them fails here too.
        EXPECT_EQ(read ? me::test::input_difference(*read, *check.find("inputs")) : "no inputs", "")
            << mk::json::to_text(r);
        // For a reading by words the outcome is not compared, so the comparison with the direct
        // solution below covers form readings alone.
        continue;
      }
      EXPECT_EQ(inputs_of(r), inputs_of(check));
      // The expected outcome is worked out by solving the check's values, not read from the form,
      // since a changed value may be one the procedure refuses.
      const std::string expected = direct_outcome(key, *check.find("inputs"));
      // The comparison adds 0 or 1. Any outcome other than SOLVED counts as refused.
      refused += expected != "SOLVED";
      EXPECT_EQ(response_field(r, "outcome"), expected) << mk::json::to_text(r);
    }
  }
  std::cout << checks << " checks, " << by_words << " read by words, " << refused << " refused by their procedure\n";
  // Without a floor the test would pass with no checks at all, since every expectation sits inside
  // the loops. The next line likewise makes sure that at least one form reading met a refusal.
  EXPECT_GT(checks, 500u);
  EXPECT_GT(refused, 0u);
}


// A question, and what the reader must make of it: capability, inputs as read, target, outcome.
struct Asked {
  const char* question;
  const char* capability;
  // The JSON text of the inputs, compared character by character: member order and number spelling
  // count, so 300 and 300.0 are different here.
  const char* inputs;
  // The output the question asks for, or the text null when the reader settled on none.
  const char* target;
  const char* outcome;
};

// Every row is tried even after a failure, because these are expectations and not assertions, and
// the trace names the question at fault. The outcome line prints the response's own message, which
// usually tells why a question was turned away.
void expect_answers(const std::vector<Asked>& table) {
  for (const Asked& a : table) {
    SCOPED_TRACE(a.question);
    const Value r = ask(a.question);
    EXPECT_EQ(response_field(r, "capability"), a.capability) << mk::json::to_text(r);
    EXPECT_EQ(response_field(r, "inputs"), a.inputs);
    EXPECT_EQ(response_field(r, "target"), a.target);
    EXPECT_EQ(response_field(r, "outcome"), a.outcome) << response_field(r, "message");
  }
}

TEST(AnswerQuestion, QuestionsWrittenInOtherWords) {
  // Values with a unit stay strings in a normal spelling, so both m = 25 kg and m=25kg give "25
  // kg". Values without one become numbers, and 99% becomes 0.99. Inputs follow the order of the
  // question. A bracketed list keeps its integers, as in [300,500], while numbers listed in
  // running text come out as floats, as in [300.0,500.0,200.0]. The last row stops at NEEDS_INPUT
  // because lengths alone do not describe a stepped bar.
  expect_answers({
      {"A 25 kg mass on a spring of stiffness 8 kN/m: what is its natural circular frequency?", "sdof_natural_frequency",
       R"({"m":"25 kg","k":"8 kN/m"})", "omega_n", "SOLVED"},
      {"A 25 kg mass hangs on a spring of stiffness 8 kN/m. What is the period?", "sdof_natural_frequency",
       R"({"m":"25 kg","k":"8 kN/m"})", "period", "SOLVED"},
      {"For m = 25 kg and k = 8 kN/m, what is the natural circular frequency of the spring-mass system?",
       "sdof_natural_frequency", R"({"m":"25 kg","k":"8 kN/m"})", "omega_n", "SOLVED"},
      {"For m=25kg and k=8kN/m, what is the natural circular frequency of the spring-mass system?",
       "sdof_natural_frequency", R"({"m":"25 kg","k":"8 kN/m"})", "omega_n", "SOLVED"},
      {"What is the tip deflection of a cantilever with L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "tip_deflection_mm", "SOLVED"},
      {"What is the tip deflection of a cantilever with L=2m, P=5kN, E=200GPa and I = 8e-6 m^4?", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "tip_deflection_mm", "SOLVED"},
      {"Tip deflection of a cantilever: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "tip_deflection_mm", "SOLVED"},
      {"A shaft transmits P = 10 kW at n = 3000 rpm with tau_allow = 40 MPa. What is the minimum solid-shaft diameter in mm?",
       "shaft_power_transmission", R"({"P":"10 kW","n":"3000 rpm","tau_allow":"40 MPa"})", "d_min_mm", "SOLVED"},
      {"What is the elongation of a stepped bar with lengths = [300, 500], areas = [400, 200], loads = [-20, 30], E = 200 GPa?",
       "axial_bar_segments", R"({"lengths":[300,500],"areas":[400,200],"loads":[-20,30],"E":"200 GPa"})", "elongation_mm",
       "SOLVED"},
      // Percentages, lists written as runs of numbers, and choices read from their words.
      {"A ball bearing has C = 30 kN, F = 4 kN, n = 3000 rpm and R = 99%. What is the life at reliability R in hours?",
       "bearing_life_reliability", R"({"C":"30 kN","F":"4 kN","n":"3000 rpm","R":0.99,"kind":"ball"})", "L_hours",
       "SOLVED"},
      {"Rainflow counting of the history 0, 100, -50, 80, -20, 60, 0", "rainflow_counting",
       R"({"history":[0.0,100.0,-50.0,80.0,-20.0,60.0,0.0]})", "total_cycles", "SOLVED"},
      {"What is the stress in a stepped bar with lengths 300, 500 and 200 mm?", "axial_bar_segments",
       R"({"lengths":[300.0,500.0,200.0]})", "null", "NEEDS_INPUT"},
  });
}

// Every capability of the model with two inputs whose symbols differ only in case: each symbol,
// written in its own case and in either order, is read onto its own input.
TEST(AnswerQuestion, SymbolsThatDifferOnlyInCaseReachTheirOwnInputs) {
  // The second column is in the form inputs_of produces, sorted by byte with capitals first, so it
  // does not show the order of the question. The rows state the pair in both orders, small letter
  // first for the clutch and capital first for the spring, so a reader that relied on position
  // would fail one of them.
  const std::pair<const char*, const char*> table[] = {
      {"Disc clutch: d = 100 mm, D = 200 mm, f = 0.3, F = 5 kN, uniform wear, what torque?",
       "D=\"200 mm\";F=\"5 kN\";d=\"100 mm\";f=0.3;model=\"uniform wear\";"},
      {"Helical compression spring with D = 24 mm, d = 3 mm, Na = 10, G = 79 GPa, F = 100 N: spring rate?",
       "D=\"24 mm\";F=\"100 N\";G=\"79 GPa\";Na=10.0;d=\"3 mm\";"},
      {"hollow circle d = 50 mm D = 60 mm, area?", "D=\"60 mm\";d=\"50 mm\";"},
      {"Hollow shaft torsion with d = 40 mm, D = 60 mm, T = 2 kN*m, L = 1.5 m, G = 80 GPa",
       "D=\"60 mm\";G=\"80 GPa\";L=\"1.5 m\";T=\"2 kN*m\";d=\"40 mm\";"},
      {"Power screw with f = 0.15, F = 10 kN, dm = 30 mm, l = 6 mm: raising torque?",
       "F=\"10 kN\";dm=\"30 mm\";f=0.15;l=\"6 mm\";"},
      {"Secant column with E = 200 GPa, e = 10 mm, P = 100 kN, L = 2 m, A = 3000 mm^2, I = 5e6 mm^4, c = 60 mm",
       "A=\"3000 mm^2\";E=\"200 GPa\";I=\"5e6 mm^4\";L=\"2 m\";P=\"100 kN\";c=\"60 mm\";e=\"10 mm\";"},
      {"Wahl factor, D = 32 mm and d = 4 mm", "D=\"32 mm\";d=\"4 mm\";"},
      {"sx = 120 MPa, sy = 40 MPa, Sy = 250 MPa: von Mises safety factor?",
       "Sy=\"250 MPa\";sx=\"120 MPa\";sy=\"40 MPa\";"},
  };
  for (const auto& [q, inputs] : table) {
    SCOPED_TRACE(q);
    const Value r = ask(q);
    // The inputs are the point of this test; capability and outcome are left unchecked, and
    // several of the questions need not be solvable as they stand.
    EXPECT_EQ(inputs_of(r), inputs);
    // If the two letters were folded into one symbol, the second would look like a repeat of the
    // first, so the message must not complain of one.
    EXPECT_EQ(response_field(r, "message").find("given twice"), std::string::npos) << response_field(r, "message");
  }
  // The von Mises stress of a plane stress state is not answered with sy taken for the yield strength.
  const Value r = ask("sx = 120 MPa, sy = 40 MPa, txy = 60 MPa: what is the von Mises stress?");
  // The search is case-sensitive, which is what lets this pair of lines tell the stress sy from
  // the strength Sy. The first requires the stress to be read, the second forbids the strength.
  EXPECT_NE(inputs_of(r).find("sy=\"40 MPa\""), std::string::npos) << mk::json::to_text(r);
  EXPECT_EQ(inputs_of(r).find("Sy="), std::string::npos) << mk::json::to_text(r);
}

TEST(AnswerQuestion, QuestionsThatCannotBeAnsweredAlone) {
  // Three outcomes are kept apart. NEEDS_INPUT still names the capability and what was read, so
  // the asker can add the rest. OUT_OF_SCOPE comes with a null capability and empty inputs, even
  // where the question states values. UNRECOGNIZED_FORMAT covers both words that match nothing and
  // questions whose capability is found but not certain: the fatigue row names no criterion, and
  // the cantilever row says "without", so their inputs are listed but no answer is given.
  expect_answers({
      // Lacking inputs.
      {"What is the natural circular frequency of a spring-mass system?", "sdof_natural_frequency", "{}", "omega_n",
       "NEEDS_INPUT"},
      {"A spring-mass system has m = 25 kg. What is the natural circular frequency?", "sdof_natural_frequency",
       R"({"m":"25 kg"})", "omega_n", "NEEDS_INPUT"},
      // Words that tell two capabilities apart are missing.
      {"What is the fatigue safety factor for sa = 100 MPa, sm = 60 MPa, Se = 220 MPa, Sut = 450 MPa?",
       "gerber_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"60 MPa","Se":"220 MPa","Sut":"450 MPa"})", "n_fatigue",
       "UNRECOGNIZED_FORMAT"},
      // Outside the model.
      {"How do I bake bread?", "null", "{}", "null", "UNRECOGNIZED_FORMAT"},
      {"Flow of water in a pipe", "null", "{}", "null", "UNRECOGNIZED_FORMAT"},
      // what it asks no close capability gives: outside the model, not a value missing from one
      {"What is the Reynolds number of water in a pipe?", "null", "{}", "null", "OUT_OF_SCOPE"},
      {"Hertz contact stress between two steel cylinders 50 mm and 80 mm diameter, length 100 mm, load 10 kN, "
       "E = 210 GPa?",
       "null", "{}", "null", "OUT_OF_SCOPE"},
      {"What is the shear stress in the throat of a fillet weld with leg 8 mm, length 150 mm, load 50 kN?", "null",
       "{}", "null", "OUT_OF_SCOPE"},
      {"Heat flow through a wall 200 mm thick, conductivity 0.8 W/mK, temperature difference 30 K?", "null", "{}",
       "null", "OUT_OF_SCOPE"},
      // a lone letter after the asked result names an axis, not a thing outside the capability
      {"sx = 80 MPa, sy = -40 MPa, sz = 20 MPa, E = 70 GPa, nu = 0.33. Strain in x?", "generalized_hookes_law",
       R"({"sx":"80 MPa","sy":"-40 MPa","sz":"20 MPa","E":"70 GPa","nu":0.33})", "ex", "NEEDS_INPUT"},
      // A word that changes the meaning.
      {"What is the tip deflection of a cantilever without the load, L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "tip_deflection_mm",
       "UNRECOGNIZED_FORMAT"},
  });
  // The message quotes the word without its apostrophe, so the expected text has doesnt where the
  // question has doesn't.
  const Value r = ask("What is the tip deflection of a cantilever, which doesn't sway, L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4?");
  EXPECT_NE(response_field(r, "message").find("the word 'doesnt' changes the meaning"), std::string::npos)
      << response_field(r, "message");
  // a stated value is quoted with its unit as written, also the part no unit reading took
  for (const auto& [question, quoted] : std::vector<std::pair<std::string, std::string>>{
           {"Heat flow through a wall 200 mm thick, k = 0.7 W/(m K), temperature difference 20 K?", "k = 0.7 W/(m K)"},
           {"Heat transfer coefficient h = 25 W/m^2K, area 2 m^2, temperature difference 30 K. Heat flow?",
            "h = 25 W/m^2K"}}) {
    // The whole message is searched for the quoted value, so the wording around it may change
    // without breaking this test.
    const std::string message = response_field(ask(question), "message");
    EXPECT_NE(message.find(quoted), std::string::npos) << message;
  }
}

TEST(AnswerQuestion, DocumentedQuestionsAgreeingOrNot) {
  // A documented question answered: its values, and the asked output found in its words.
  Value r = ask("Cantilever with end load: L = 2.5 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4");
  // Marks the path taken: this wording matched a documented question and was not read word by
  // word.
  EXPECT_EQ(response_field(r, "reading"), "form");
  // The marker stands for a member the response does not have: with a form reading there are no
  // other candidates to offer.
  EXPECT_EQ(response_field(r, "alternatives"), "<absent>");
  // On this path the inputs come out in alphabetical order, E, I, L, P, although the question
  // states L first. The tables above, read by words, keep the order of the question.
  EXPECT_EQ(response_field(r, "inputs"), R"({"E":"200 GPa","I":"8e-6 m^4","L":"2.5 m","P":"5 kN"})");
  EXPECT_EQ(response_field(r, "outcome"), "SOLVED");
  // The refused form of a capability gives the procedure's own refusal.
  r = ask("Cantilever with point load: L = 3 m, P = 4 kN, a = 4 m, E = 70 GPa, I = 2e-5 m^4");
  // The load position a = 4 m lies beyond the length L = 3 m. The question is understood, so the
  // capability is named, and the refusal comes from the values.
  EXPECT_EQ(response_field(r, "capability"), "cantilever_point_load");
  EXPECT_EQ(response_field(r, "outcome"), "INVALID_INPUT");
  // The top-level message must repeat the one inside the answer. The answer member is dereferenced
  // untested, so it has to be present for a refused question as well.
  EXPECT_EQ(response_field(r, "message"), response_field(*r.find("answer"), "message"));
}

TEST(AnswerQuestion, Limits) {
  // One character over the limit, the shortest text that has to be refused for its length.
  const std::string long_text(2001, 'x');
  EXPECT_EQ(response_field(ask(long_text), "message"), "The question is longer than 2000 characters.");
  std::string words;
  // A thousand one-letter words and 999 spaces make 1999 characters. That stays under the length
  // limit, so the refusal below has to come from a different one.
  for (int i = 0; i < 1000; ++i) words += i ? " a" : "a";
  // Guards the premise: at more than 2000 characters the other message would appear and this case
  // would test nothing new.
  ASSERT_EQ(words.size(), 1999u);
  const Value many = ask(words);
  EXPECT_EQ(response_field(many, "outcome"), "INVALID_INPUT");
  EXPECT_EQ(response_field(many, "message"), "The question is too long to read.");
  // Exactly 2000 characters go on to be read.
  std::string edge = "What is the tip deflection of a cantilever?";
  // Trailing spaces count towards the length but leave the words unchanged, so a refusal here
  // could be due to the limit alone.
  edge.append(2000 - edge.size(), ' ');
  EXPECT_EQ(response_field(ask(edge), "capability"), "cantilever_point_load");
}

TEST(AnswerQuestion, PlainResponses) {
  const Value empty = ask("");
  // Compares the complete text, which fixes the member order and shows that a blank question still
  // carries inputs as an empty object, with capability and target as null.
  EXPECT_EQ(mk::json::to_text(empty),
            R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,)"
            R"("message":"Type a question, e.g. one of the documented examples."})");
  // Spaces alone are treated like an empty question and get the same prompt.
  EXPECT_EQ(response_field(ask("   "), "message"), "Type a question, e.g. one of the documented examples.");
  const char* no_match =
      "No capability of this model matches these words. Search the capabilities or use one of the documented examples.";
  // None of these is blank, so they get the no-match message instead of the prompt. They cover
  // punctuation alone, common words that name no subject, and words that are unknown.
  for (const char* q : {"?", "what is the", "Please, what is the?", "zzzz qqqq"}) {
    SCOPED_TRACE(q);
    EXPECT_EQ(response_field(ask(q), "outcome"), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(response_field(ask(q), "message"), no_match);
  }
}

}  // namespace answer_question_test
