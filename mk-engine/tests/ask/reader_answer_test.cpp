// Answer building, the choice between readings, the meaning-changing words, the trace, and
// the relation reader, on a small model of formulas.
#include <gtest/gtest.h>

#include "ask/answer_question.h"
#include "candidates/relation_reader.h"
#include "index/index_cache.h"
#include "json/writer.h"
#include "response/choose_reading.h"
#include "response/reader_response.h"
#include "support/response_field.h"
#include "support/text_model.h"

namespace mk::ask::reader_answer_cases {

// The wording decides between these relations. The phrase "from rest" carries two tags and implies
// an initial speed of 0 m/s; one of the tags, from_rest, rules out cruise through its excludes,
// while moon_drop requires non_earth, which the word "moon" supplies. A stated speed brings the
// tag speed_stated, which is also listed under role_default_tags. moon_drop has no forms, so the
// tests check how it is read and not a result.
constexpr const char* kMotionModel = R"~({
 "kinds": {
  "speed": {"unit": "m/s", "dim": ["0", "1", "-1"]},
  "acceleration": {"unit": "m/s^2", "dim": ["0", "1", "-2"]},
  "time": {"unit": "s", "dim": ["0", "0", "1"]},
  "length": {"unit": "m", "dim": ["0", "1"]}
 },
 "labels": {"final speed": ["speed", "final"], "speed": ["speed", "plain"], "how far": ["length", "distance"],
            "distance": ["length", "distance"], "time": ["time", "plain"],
            "rate": ["speed", "plain"], "pace": ["time", "plain"]},
 "terms": {
  "context": [{"phrase": "from rest", "tag": "accelerated"}, {"phrase": "from rest", "tag": "from_rest"},
              {"phrase": "moon", "tag": "non_earth"}],
  "implied": [{"phrase": "from rest", "kind": "speed", "role": "initial", "unit": "m/s", "value": 0}],
  "kind_tags": {"speed": "speed_stated"},
  "sign": ["decelerat", "brakes at"],
  "refine": ["period", "climb"],
  "role_default_tags": ["speed_stated"]
 },
 "relations": [
  {"key": "motion", "name": "Speed after uniform acceleration", "equation": "v = u + a t", "lhs": "v",
   "dimensions_consistent": true, "order": ["v", "u", "a", "t"],
   "symbols": {"v": {"kind": "speed", "role": "final", "desc": "final speed"},
               "u": {"kind": "speed", "role": "initial", "desc": "initial speed"},
               "a": {"kind": "acceleration", "desc": "acceleration"},
               "t": {"kind": "time", "desc": "time"}},
   "forms": {"v": [{"form": {"+": [{"s": "u"}, {"*": [{"s": "a"}, {"s": "t"}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "v"}, {"*": [{"n": -1}, {"s": "u"}]}, {"*": [{"n": -1}, {"s": "a"}, {"s": "t"}]}],
   "residual_bounded": []},
  {"key": "cruise", "name": "Distance at constant speed", "equation": "d = w t", "lhs": "d",
   "dimensions_consistent": true, "order": ["d", "w", "t"], "excludes": ["from_rest"],
   "symbols": {"d": {"kind": "length", "role": "distance", "desc": "distance travelled"},
               "w": {"kind": "speed", "desc": "constant speed"},
               "t": {"kind": "time", "desc": "time"}},
   "forms": {"d": [{"form": {"*": [{"s": "w"}, {"s": "t"}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "d"}, {"*": [{"n": -1}, {"s": "w"}, {"s": "t"}]}],
   "residual_bounded": []},
  {"key": "moon_drop", "name": "Drop time on another world", "equation": "t = h / g", "lhs": "t",
   "dimensions_consistent": false, "order": ["t", "h", "g"], "requires": ["non_earth"],
   "symbols": {"t": {"kind": "time", "desc": "drop time"},
               "h": {"kind": "length", "desc": "drop height"},
               "g": {"kind": "acceleration", "desc": "gravity",
                     "default": {"value": 1.62, "unit": "m/s^2", "unless": ["from_rest"]}}},
   "forms": {}, "residual_terms": [], "residual_bounded": []}
 ],
 "procedures": []
})~";

const Model& model() {
  static const Model m = mk::test_support::load_text_model("motion model", kMotionModel);
  return m;
}

// A string comes back without its quotes, an object or list as compact JSON text, and a missing
// member as "<absent>"; the expectations below rely on all three.
std::string field(const json::Value& v, std::string_view key) { return mk::test_support::response_field(v, key); }

// The names keep the order of the members, so a comparison checks order as well as presence. The
// value must be an object.
std::string keys_of(const json::Value& v) {
  std::string out;
  for (const json::Member& m : *v.as_object()) out += (out.empty() ? "" : " ") + m.key;
  return out;
}

TEST(RelationReader, ReadsTheSituationAndImpliedValues) {
  const json::Value r = answer_question(model(), "What is the final speed of a car that starts from rest and accelerates at 2 m/s^2 for 5 s?");
  EXPECT_EQ(field(r, "capability"), "motion");
  EXPECT_EQ(field(r, "kind"), "formula");
  // The question never states u: it comes from the phrase "from rest" and is written "0.0 m/s",
  // while the stated values keep the text of the question. The answer below is then v = 0 + 2 * 5
  // = 10.
  EXPECT_EQ(field(r, "inputs"), R"({"u":"0.0 m/s","a":"2 m/s^2","t":"5 s"})");
  EXPECT_EQ(field(r, "target"), "v");
  EXPECT_EQ(field(r, "request"), R"({"key":"motion","inputs":{"u":"0.0 m/s","a":"2 m/s^2","t":"5 s"},"target":"v"})");
  EXPECT_EQ(field(r, "outcome"), "SOLVED") << json::to_text(r);
  EXPECT_EQ(field(*r.find("answer"), "value"), "10.0");

  const json::Value far = answer_question(model(), "How far does a car travel at a constant speed of 20 m/s for 5 s?");
  EXPECT_EQ(field(far, "capability"), "cruise");
  EXPECT_EQ(field(far, "inputs"), R"({"w":"20 m/s","t":"5 s"})");
  // A stated speed sets which state it belongs to, by the data's own terms.
  EXPECT_EQ(field(far, "outcome"), "UNRECOGNIZED_FORMAT");
  // The inputs are complete and d = w t would give 20 * 5 = 100 m, but one open doubt is enough to
  // keep the outcome from being SOLVED.
  EXPECT_NE(field(far, "message").find("the wording sets which state a stated quantity belongs to"), std::string::npos);
}

TEST(RelationReader, WhatGivesNoReading) {
  struct Case {
    const char* question;
    const char* message;
  };
  // The message gives the reasons in brackets, joined by a semicolon, and leaves the brackets out
  // when there are none, as in the first case. The third question has two reasons: a list and no
  // asked quantity.
  const Case cases[] = {
      // An excluded situation, then a speed that could be either state.
      {"How far does a car travel at constant speed from rest in 5 s?",
       "No capability of this model reads this question. Search the capabilities, or use a documented example."},
      {"What is the speed of a car that decelerates at 2 m/s^2 for 5 s?",
       "No capability of this model reads this question (the wording 'decelerat' is not read by this reader). Search the "
       "capabilities, or use a documented example."},
      {"Check the car speed: 2 m/s^2 for 5 s with a [1, 2] list",
       "No capability of this model reads this question (a list of values; the asked quantity is not named). Search the "
       "capabilities, or use a documented example."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    const json::Value r = answer_question(model(), c.question);
    EXPECT_EQ(field(r, "outcome"), "OUT_OF_SCOPE") << json::to_text(r);
    EXPECT_EQ(field(r, "message"), c.message);
    EXPECT_EQ(keys_of(r), "outcome capability inputs target message alternatives");
  }
}

TEST(RelationReader, RequiredSituationsAndDefaults) {
  json::Value r = answer_question(model(), "What is the drop time of a 2 m drop?");
  EXPECT_EQ(field(r, "capability"), "moon_drop");
  // No input is missing, since h is stated and g has a default of 1.62 m/s^2; what stands in the
  // way is the situation. The message writes the tag non_earth with a space.
  EXPECT_EQ(field(r, "needs"), "[]");
  EXPECT_NE(field(r, "message").find("the situation 'non earth' is not stated"), std::string::npos) << json::to_text(r);
  r = answer_question(model(), "What is the drop time of a 2 m drop on the moon?");
  EXPECT_EQ(field(r, "inputs"), R"({"h":"2 m"})");
  EXPECT_EQ(field(r, "message").find("not stated"), std::string::npos) << json::to_text(r);
}

// Calls read_situation directly and gives each document the same score of 1, so that ranking plays
// no part in the result. What comes back are the problems of the question as a whole, not those of
// a single reading.
std::vector<std::string> question_problems(std::string_view question) {
  const auto tokens = tokenize(question);
  const QuestionIndex& index = *question_index(model());
  std::vector<DocScore> scores;
  for (std::size_t i = 0; i < index.docs.size(); ++i) scores.push_back({i, 1.0f});
  return read_situation(model(), index, tokens, scores).question_problems;
}

TEST(RelationReader, QuestionProblems) {
  using Texts = std::vector<std::string>;
  const Texts unnamed{"the asked quantity is not named"};
  // A sign term matches the start of a word, so "decelerat" is found in both decelerates and
  // decelerating. A term of two words needs them side by side: "brakes hard at" does not count.
  // Among the refine terms, "periods" counts as "period" but "climbs" does not count as "climb".
  // Two lists give the same problem twice, as repeats are not merged. "rate" and "pace" are labels
  // of different kinds, and a question with both is treated as naming no asked quantity.
  const std::pair<const char*, Texts> cases[] = {
      {"What is the final speed? It decelerates.", {"the wording 'decelerat' is not read by this reader"}},
      {"What is the final speed when decelerating?", {"the wording 'decelerat' is not read by this reader"}},
      {"What is the final speed when it brakes at the wall?", {"the wording 'brakes at' is not read by this reader"}},
      {"What is the final speed when it brakes hard at the wall?", {}},
      {"What is the final speed over two periods?", {"the wording 'period' is not read by this reader"}},
      {"What is the final speed when it climbs?", {}},
      {"What is the final speed when it climb?", {"the wording 'climb' is not read by this reader"}},
      {"What is the final speed for [1, 2] and (3, 4)?", {"a list of values", "a list of values"}},
      {"What is the rate pace?", unnamed},
      {"Check it", unnamed},
  };
  for (const auto& [question, problems] : cases) {
    SCOPED_TRACE(question);
    EXPECT_EQ(question_problems(question), problems);
  }
}

TEST(RelationReader, PhrasesInAnyCase) {
  const json::Value r = answer_question(model(), "What is the final speed of a car starting From Rest at 2 m/s^2 for 5 s?");
  EXPECT_EQ(field(r, "inputs"), R"({"u":"0.0 m/s","a":"2 m/s^2","t":"5 s"})");
}

// The pieces of a target's kind and role are read in lower case, as those of a symbol are: the
// asked "final" beside the label "speed" is a word of the role "Final".
TEST(RelationReader, TargetRoleInAnyCase) {
  // This model has no terms, so nothing implies an initial speed and the question must state it.
  // Its one label is "speed", which leaves "final" to be matched through the role. The values give
  // v = 3 + 2 * 5 = 13 m/s.
  static const Model m = mk::test_support::load_text_model("role model", R"~({
 "kinds": {"speed": {"unit": "m/s", "dim": ["0", "1", "-1"]}, "acceleration": {"unit": "m/s^2", "dim": ["0", "1", "-2"]},
           "time": {"unit": "s", "dim": ["0", "0", "1"]}},
 "labels": {"speed": ["speed", "Final"]},
 "relations": [
  {"key": "motion", "name": "Speed after uniform acceleration", "equation": "v = u + a t", "lhs": "v",
   "dimensions_consistent": true, "order": ["v", "u", "a", "t"],
   "symbols": {"v": {"kind": "speed", "role": "Final", "desc": "speed at the end"},
               "u": {"kind": "speed", "role": "initial", "desc": "initial speed"},
               "a": {"kind": "acceleration", "desc": "acceleration"}, "t": {"kind": "time", "desc": "time"}},
   "forms": {"v": [{"form": {"+": [{"s": "u"}, {"*": [{"s": "a"}, {"s": "t"}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "v"}, {"*": [{"n": -1}, {"s": "u"}]}, {"*": [{"n": -1}, {"s": "a"}, {"s": "t"}]}],
   "residual_bounded": []}],
 "procedures": []
})~");
  const json::Value r = answer_question(m, "What is the final speed from an initial speed of 3 m/s at 2 m/s^2 for 5 s?");
  EXPECT_EQ(field(r, "target"), "v");
  EXPECT_EQ(field(r, "message").find("is not part of"), std::string::npos) << json::to_text(r);
  EXPECT_EQ(field(r, "outcome"), "SOLVED") << json::to_text(r);
}

// Completeness is not set directly: a reading counts as incomplete here because needs holds "t".
// The readings carry no inputs, so the tests of the choice look at which reading is taken and not
// at a solved value.
CandidateReading reading(std::string key, float score, bool complete, std::optional<std::string> target = {}) {
  CandidateReading r;
  r.key = std::move(key);
  r.score = score;
  r.target = std::move(target);
  if (!complete) r.needs = {"t"};
  return r;
}

// Nothing is sorted here: the callers list the readings from the highest score down.
json::Value choose(std::vector<CandidateReading> readings) {
  return choose_reading(model(), *question_index(model()), readings, {}, {});
}

TEST(ChooseReading, RivalsAndFarAheadIncompleteReadings) {
  // A score of 8.4 against 10 is close enough for a rival. The pairs after it show that the target
  // counts too: 6 against 10 is no rival when the readings ask for v and d, but is one when both
  // ask for t.
  json::Value r = choose({reading("motion", 10.0f, true), reading("cruise", 8.4f, true)});
  EXPECT_EQ(field(r, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(field(r, "message"), "This question can be read by several capabilities (motion, cruise): choose one.");
  EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"cruise","name":"Distance at constant speed"}])");
  EXPECT_EQ(field(r, "answer"), "<absent>");
  EXPECT_EQ(field(r, "capability"), "motion");

  r = choose({reading("motion", 10.0f, true, "v"), reading("cruise", 6.0f, true, "d")});
  EXPECT_NE(field(r, "outcome"), "AMBIGUOUS");
  r = choose({reading("motion", 10.0f, true, "t"), reading("cruise", 6.0f, true, "t")});
  EXPECT_EQ(field(r, "outcome"), "AMBIGUOUS");

  // A complete reading is answered even behind an incomplete one far ahead, which it names.
  r = choose({reading("cruise", 15.0f, false), reading("motion", 10.0f, true)});
  EXPECT_NE(field(r, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(field(r, "capability"), "motion");
  EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"cruise","name":"Distance at constant speed"}])");
  // The limit for being far ahead lies between these two cases: 15 is 1.5 times 10 and gets the
  // incomplete reading named, while 14.9 is 1.49 times 10 and does not, so alternatives is absent.
  r = choose({reading("cruise", 14.9f, false), reading("motion", 10.0f, true)});
  EXPECT_EQ(field(r, "capability"), "motion");
  EXPECT_EQ(field(r, "alternatives"), "<absent>");

  // With no complete reading to prefer, the higher score leads, and the other reading becomes the
  // alternative.
  r = choose({reading("cruise", 14.9f, false), reading("motion", 10.0f, false)});
  EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"motion","name":"Speed after uniform acceleration"}])");
}

TEST(BuildAnswer, WhatAnIncompleteReadingLacks) {
  CandidateReading r = reading("motion", 0.0f, true);
  r.needs = {"a", "t"};
  json::Value a = build_answer(model(), r, "reader", {});
  // An incomplete reading has needs before message and no answer member. For the complete reading
  // at the end of this test, needs is gone and answer closes the list.
  EXPECT_EQ(keys_of(a), "capability name kind inputs target request reading outcome needs message");
  EXPECT_EQ(field(a, "message"),
            "This looks like Speed after uniform acceleration, but the question could not be read completely (it needs: a, "
            "t). Check the inputs and solve it from the form.");
  r.unread = 2;
  r.problems = {"a doubt"};
  a = build_answer(model(), r, "reader", {});
  EXPECT_EQ(field(a, "message"),
            "This looks like Speed after uniform acceleration, but the question could not be read completely (it needs: a, "
            "t; 2 stated value(s) could not be placed; a doubt). Check the inputs and solve it from the form.");
  // Empty needs do not make the reading complete: two unplaced values and a doubt remain, so needs
  // is still written, as an empty list.
  r.needs.clear();
  a = build_answer(model(), r, "form", alternatives_list(model(), {"cruise", "nowhere"}));
  EXPECT_EQ(field(a, "needs"), "[]");
  EXPECT_EQ(field(a, "alternatives"),
            R"([{"capability":"cruise","name":"Distance at constant speed"},{"capability":"nowhere","name":""}])");
  const json::Value unknown = build_answer(model(), reading("nowhere", 0.0f, true), "reader", {});
  EXPECT_EQ(field(unknown, "name"), "");
  EXPECT_EQ(field(unknown, "kind"), "");
  EXPECT_EQ(keys_of(unknown), "capability name kind inputs target request reading outcome message answer");
}

TEST(AnswerQuestion, MeaningChangingWords) {
  // The first match in the order of the words is returned, so "without" wins over "never". Whole
  // words are compared: "know" and "note" do not match through the "no" and "not" inside them.
  EXPECT_EQ(meaning_changing_word({"what", "without", "never"}), "without");
  EXPECT_EQ(meaning_changing_word({"dont", "not"}), "dont");
  EXPECT_EQ(meaning_changing_word({"know", "note"}), "");
  const json::Value r =
      answer_question(model(), "What is the final speed of a car that starts from rest without slipping, at 2 m/s^2 for 5 s?");
  EXPECT_EQ(field(r, "outcome"), "UNRECOGNIZED_FORMAT");
  EXPECT_NE(field(r, "message").find("the word 'without' changes the meaning in a way this reader does not read"),
            std::string::npos);
}

TEST(AnswerQuestion, SortAndTrace) {
  std::vector<CandidateReading> rs = {reading("b", 1.0f, true), reading("ab", 2.0f, true), reading("a", 2.0f, false)};
  sort_readings(rs);
  // Higher scores come first and equal scores go by key, so the order is a, ab, b and the joined
  // text is "aabb". That a is incomplete does not move it behind ab.
  EXPECT_EQ(rs[0].key + rs[1].key + rs[2].key, "aabb");
  CandidateReading r = reading("motion", 12.3456f, false, "v");
  r.problems = {"say \"x\"\\"};
  // The key is padded to 40 characters and the score to 7 with three decimals, so 12.3456 is
  // written as 12.346 after one space of padding. Quotes and backslashes in a problem are escaped.
  EXPECT_EQ(debug_line(r), "motion                                   score  12.346 complete false needs [\"t\"] unread 0 "
                           "doubt [\"say \\\"x\\\"\\\\\"] target Some(\"v\")");
  EXPECT_EQ(debug_line(reading("k", 0.0f, true)).substr(40), " score   0.000 complete true needs [] unread 0 doubt [] target None");

  const char* q = "What is the final speed of a car that starts from rest and accelerates at 2 m/s^2 for 5 s?";
  // Of these values only the exact "1" turns the trace on. The variable changes between calls, so
  // answer_question must read it each time and not keep the first value it saw.
  for (const char* flag : {"1 ", "true", "1"}) {
    setenv("MK_ASK_DEBUG", flag, 1);
    ::testing::internal::CaptureStderr();
    answer_question(model(), q);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.empty(), std::string_view(flag) != "1") << flag;
    if (std::string_view(flag) == "1") {
      EXPECT_EQ(err.substr(0, 7), "motion ");
    }
  }
  // The environment belongs to the whole process: left set, the variable would make later tests
  // write the trace too.
  unsetenv("MK_ASK_DEBUG");
}

TEST(AnswerQuestion, ExactWordTerms) {
  const auto tokens = tokenize("the beams beam Beam's what shaft");
  // "the" and "what" drop out as stop words, and beams, beam and Beam's all reduce to "beam",
  // which is kept once, so six words leave two terms.
  const Query q = exact_word_terms(tokens, 0, tokens.size());
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0], (std::vector<TermMatch>{{"beam", 1.0f}}));
  EXPECT_EQ(q[1], (std::vector<TermMatch>{{"shaft", 1.0f}}));
}

}  // namespace mk::ask::reader_answer_cases
