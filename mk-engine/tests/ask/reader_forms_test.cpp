// The documented-question pass of the reader: one match, matches that agree, matches that
// disagree, and forms the model does not answer.
#include <gtest/gtest.h>

#include "ask/answer_question.h"
#include "json/writer.h"
#include "support/response_field.h"
#include "support/text_model.h"

namespace mk::ask::reader_forms_cases {

constexpr const char* kFormsModel = R"~({
 "kinds": {"length": {"unit": "m", "dim": ["0", "1"]}},
 "relations": [],
 "forms": [
  {"q": "Sum: a = 1 m, b = 2 m", "key": "sum", "outcome": "SOLVED", "inputs": {"a": "1 m", "b": "2 m"},
   "checks": [{"q": "Sum: a = 3 m, b = 2 m", "inputs": {"a": "3 m", "b": "2 m"}},
              {"q": "Sum: a = 1 m, b = 4 m", "inputs": {"a": "1 m", "b": "4 m"}}]},
  {"q": "Sum: a = 1 m, b = 2 m", "key": "sum", "outcome": "SOLVED", "inputs": {"a": "1 m", "b": "2 m"}},
  {"q": "Twice: a = 1 m", "key": "sum", "outcome": "SOLVED", "inputs": {"a": "1 m", "b": "1 m"}},
  {"q": "Twice: a = 1 m", "key": "sum", "outcome": "SOLVED", "inputs": {"a": "1 m", "b": "5 m"}},
  {"q": "Sum: a = 0 m, b = 2 m", "outcome": "INVALID_INPUT"},
  {"q": "Nothing here", "outcome": "NEEDS_INPUT"},
  {"q": "Nothing here", "outcome": "INVALID_INPUT"},
  {"q": "Blank outcome"}
 ],
 "procedures": [
  {"key": "sum", "name": "Sum of two lengths", "method": "c = a + b", "primary": "c", "native": false,
   "inputs": [{"symbol": "a", "kind": "length", "meaning": "first"}, {"symbol": "b", "kind": "length", "meaning": "second"}],
   "conditions": [{"text": "a > 0", "diff": {"s": "a"}, "op": ">"}],
   "equations": [{"lhs": {"s": "c"}, "rhs": {"+": [{"s": "a"}, {"s": "b"}]}}],
   "outputs": [{"symbol": "c", "kind": "length", "meaning": "total length", "expr": {"+": [{"s": "a"}, {"s": "b"}]}}]}
 ]
})~";

const Model& model() {
  static const Model m = mk::test_support::load_text_model("forms model", kFormsModel);
  return m;
}

std::string field(const json::Value& v, std::string_view key) { return mk::test_support::response_field(v, key); }

TEST(DocumentedPass, Table) {
  struct Case {
    const char* question;
    const char* outcome;
    const char* inputs;
    const char* alternatives;
  };
  const Case cases[] = {
      // Two forms, the same values: answered as one; the checks' slots carry the question's values.
      {"Sum: a = 1 m, b = 2 m", "SOLVED", R"({"a":"1 m","b":"2 m"})", "<absent>"},
      {"Please sum: a = 3 m, b = 4 m?", "SOLVED", R"({"a":"3 m","b":"4 m"})", "<absent>"},
      // The same capability read with different values.
      {"Twice: a = 1 m", "AMBIGUOUS", "{}", R"([{"capability":"sum","name":"Sum of two lengths"}])"},
      // A refused form is answered by its capability's form, with the procedure's refusal.
      {"Sum: a = 0 m, b = 2 m", "INVALID_INPUT", R"({"a":"0 m","b":"2 m"})", "<absent>"},
      // Forms the model does not answer.
      {"Nothing here", "AMBIGUOUS", "{}", "[]"},
      {"Blank outcome", "UNRECOGNIZED_FORMAT", "{}", "<absent>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    const json::Value r = answer_question(model(), c.question);
    EXPECT_EQ(field(r, "outcome"), c.outcome) << json::to_text(r);
    EXPECT_EQ(field(r, "inputs"), c.inputs);
    EXPECT_EQ(field(r, "alternatives"), c.alternatives);
    EXPECT_EQ(field(r, "reading"), "form");
  }
  const json::Value solved = answer_question(model(), "Sum: a = 1 m, b = 2 m");
  EXPECT_EQ(field(solved, "target"), "c");  // named by the capability's own head word
  EXPECT_EQ(field(*solved.find("answer"), "value"), "3.0");
  EXPECT_EQ(field(answer_question(model(), "Blank outcome"), "message"),
            "This documented question is not answered by the package: see the capability's guide for what it computes.");
  EXPECT_EQ(field(answer_question(model(), "Twice: a = 1 m"), "message"),
            "This question matches documented questions of different capabilities, or reads its values differently: "
            "choose one.");
}

}  // namespace mk::ask::reader_forms_cases
