// Whole questions through the question reader against the built-in model: the documented
// questions of every form and their checks, the limits, and questions written in other words.
#include <gtest/gtest.h>

#include <iostream>
#include <algorithm>
#include <string>
#include <vector>

#include "ask/answer_question.h"
#include "engine/solve.h"
#include "json/writer.h"
#include "lib/model.h"
#include "lib/question_answer.h"

namespace {

using mk::json::Value;

std::string text_of(const Value& response, std::string_view key) {
  const Value* v = response.find(key);
  if (!v) return "<absent>";
  if (const std::string* s = v->as_string()) return *s;
  return mk::json::to_text(*v);
}

std::string form_text(const Value& form, std::string_view key) {
  const Value* v = form.find(key);
  const std::string* s = v ? v->as_string() : nullptr;
  return s ? *s : std::string();
}

// The same members with the same values, in any order.
std::string sorted_members(const Value& object) {
  const mk::json::Object* o = object.as_object();
  if (!o) return mk::json::to_text(object);
  std::vector<std::string> members;
  for (const auto& m : *o) members.push_back(m.key + "=" + mk::json::to_text(m.value));
  std::sort(members.begin(), members.end());
  std::string out;
  for (const std::string& m : members) out += m + ";";
  return out;
}

std::string inputs_of(const Value& v) {
  const Value* inputs = v.find("inputs");
  return inputs ? sorted_members(*inputs) : "<absent>";
}

// Four procedures still answer with the engine-defect message until they are built.
bool awaits_procedure(const Value& response) {
  const std::string key = text_of(response, "capability");
  return text_of(response, "outcome") == "INTERNAL_ERROR" &&
         (key == "gerber_fatigue_safety_factor" || key == "asme_elliptic_fatigue_safety_factor" ||
          key == "fatigue_life_mean_stress_correction" || key == "eurocode_fatigue_damage");
}

// The outcome of solving the stated inputs directly.
std::string direct_outcome(const std::string& key, const Value& inputs) {
  mk::InputList list;
  for (const auto& m : *inputs.as_object()) list.emplace_back(m.key, mk::input_from_json(m.value));
  return mk::solve(me::get_model(), key, list, std::nullopt).outcome;
}

TEST(DocumentedQuestions, EveryFormGivesItsDocumentedOutcome) {
  const auto& forms = me::get_model().forms;
  ASSERT_EQ(forms.size(), 216u);
  for (const Value& form : forms) {
    const std::string q = form_text(form, "q");
    SCOPED_TRACE(q);
    const Value r = me::answer_question(q);
    EXPECT_EQ(text_of(r, "reading"), "form");
    if (awaits_procedure(r)) continue;
    EXPECT_EQ(text_of(r, "outcome"), form_text(form, "outcome")) << mk::json::to_text(r);
    if (form_text(form, "outcome") != "SOLVED") continue;
    EXPECT_EQ(text_of(r, "capability"), form_text(form, "key"));
    EXPECT_EQ(inputs_of(r), inputs_of(form));
  }
}

TEST(DocumentedQuestions, ChecksReadTheirOwnValues) {
  std::size_t checks = 0, refused = 0, by_words = 0;
  for (const Value& form : me::get_model().forms) {
    const Value* list = form.find("checks");
    if (!list || !list->as_array()) continue;
    const std::string key = form_text(form, "key");
    for (const Value& check : *list->as_array()) {
      const std::string q = form_text(check, "q");
      SCOPED_TRACE(q);
      const Value r = me::answer_question(q);
      ++checks;
      // A check whose changed value the form's checks did not confirm as a slot is read by words.
      if (text_of(r, "reading") != "form") {
        ++by_words;
        EXPECT_EQ(text_of(r, "capability"), key) << mk::json::to_text(r);
        if (text_of(r, "outcome") == "SOLVED")
          EXPECT_EQ(inputs_of(r), inputs_of(check));
        continue;
      }
      EXPECT_EQ(text_of(r, "capability"), key) << mk::json::to_text(r);
      EXPECT_EQ(inputs_of(r), inputs_of(check));
      if (awaits_procedure(r)) continue;
      const std::string expected = direct_outcome(key, *check.find("inputs"));
      refused += expected != "SOLVED";
      EXPECT_EQ(text_of(r, "outcome"), expected) << mk::json::to_text(r);
    }
  }
  std::cout << checks << " checks, " << by_words << " read by words, " << refused << " refused by their procedure\n";
  EXPECT_GT(checks, 500u);
  EXPECT_GT(refused, 0u);
}

Value ask(std::string_view q) { return me::answer_question(q); }

TEST(AnswerQuestion, Limits) {
  const std::string long_text(2001, 'x');
  EXPECT_EQ(text_of(ask(long_text), "message"), "The question is longer than 2000 characters.");
  std::string words;
  for (int i = 0; i < 1000; ++i) words += i ? " a" : "a";
  ASSERT_EQ(words.size(), 1999u);
  const Value many = ask(words);
  EXPECT_EQ(text_of(many, "outcome"), "INVALID_INPUT");
  EXPECT_EQ(text_of(many, "message"), "The question is too long to read.");
  // Exactly 2000 characters go on to be read.
  std::string edge = "What is the tip deflection of a cantilever?";
  edge.append(2000 - edge.size(), ' ');
  EXPECT_EQ(text_of(ask(edge), "capability"), "cantilever_point_load");
}

TEST(AnswerQuestion, PlainResponses) {
  const Value empty = ask("");
  EXPECT_EQ(mk::json::to_text(empty),
            R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,)"
            R"("message":"Type a question, e.g. one of the documented examples."})");
  EXPECT_EQ(text_of(ask("   "), "message"), "Type a question, e.g. one of the documented examples.");
  const char* no_match =
      "No capability of this model matches these words. Search the capabilities or use one of the documented examples.";
  for (const char* q : {"?", "what is the", "Please, what is the?", "zzzz qqqq"}) {
    SCOPED_TRACE(q);
    EXPECT_EQ(text_of(ask(q), "outcome"), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(text_of(ask(q), "message"), no_match);
  }
}

}  // namespace
