// Every capability of the built-in data answers its own structured example and every
// documented question that expects SOLVED, through solve_json, with finite values.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entries/solve_json.h"
#include "json/reader.h"
#include "json/writer.h"
#include "lib/model.h"
#include "model_support/request_text.h"

namespace me::test {
namespace builtin_examples_test {

// The arguments of "solve('key', a='text', b=0.85)" as (name, text) pairs.
std::vector<std::pair<std::string, std::string>> example_arguments(std::string_view example) {
  std::vector<std::pair<std::string, std::string>> args;
  // The first "', " closes the quoted key, so scanning starts three characters on, at the a in the
  // example above. A call with only a key has no such mark and gives an empty list.
  std::size_t at = example.find("', ");
  if (at == std::string_view::npos) return args;
  at += 3;
  while (at < example.size() && example[at] != ')') {
    const std::size_t eq = example.find('=', at);
    std::string name(example.substr(at, eq - at));
    std::size_t end;
    std::string text;
    // A quoted value runs to its closing quote, so commas and parentheses inside it stay in the
    // text; end then steps just past that quote.
    if (example[eq + 1] == '\'') {
      end = example.find('\'', eq + 2);
      text = example.substr(eq + 2, end - eq - 2);
      ++end;
    } else {
      // A bare value stops at the delimiter itself: for b=0.85) the text is 0.85 and end rests on
      // the parenthesis, which ends the outer loop.
      end = example.find_first_of(",)", eq + 1);
      text = example.substr(eq + 1, end - eq - 1);
    }
    args.emplace_back(std::move(name), std::move(text));
    at = end;
    if (example.substr(at, 2) == ", ") at += 2;
  }
  return args;
}

// A number, a text, or a list of such: never null, which is how a non-finite double is
// written.
bool is_finite_output(const mk::json::Value& v) {
  if (v.is_number() || v.is_string()) return true;
  // Booleans and objects fail here as null does, while an empty list passes.
  if (!v.is_array()) return false;
  for (const mk::json::Value& e : *v.as_array())
    if (!is_finite_output(e)) return false;
  return true;
}

// The ASSERTs return from this helper alone, so after one bad request the calling test's loop
// still goes on to the next.
void expect_solved_finite(const std::string& request_text) {
  SCOPED_TRACE(request_text);
  const std::string answer = mk::solve_json(get_model(), request_text);
  auto parsed = mk::json::parse(answer);
  ASSERT_TRUE(parsed.ok()) << answer;
  ASSERT_EQ(*parsed->find("outcome")->as_string(), "SOLVED") << answer;
  for (const mk::json::Value& triple : *parsed->find("values")->as_array())
    EXPECT_TRUE(is_finite_output((*triple.as_array())[1])) << answer;
}

TEST(BuiltinData, EveryStructuredExampleSolves) {
  const mk::Model& model = get_model();
  ASSERT_EQ(model.procedures.size(), 90u);
  for (const mk::Procedure& procedure : model.procedures) {
    auto args = example_arguments(procedure.structured_example);
    ASSERT_FALSE(args.empty()) << procedure.structured_example;
    expect_solved_finite(request_text(procedure.key, args));
  }
}

TEST(BuiltinData, EveryDocumentedSolvedFormSolves) {
  const mk::Model& model = get_model();
  int solved_forms = 0;
  for (const mk::json::Value& form : model.forms) {
    if (*form.find("outcome")->as_string() != "SOLVED") continue;
    ++solved_forms;
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& member : *form.find("inputs")->as_object()) {
      const mk::json::Value& v = member.value;
      // Text is passed as its own characters because to_text would add JSON quotes; other values
      // go as their JSON text.
      inputs.emplace_back(member.key, v.is_string() ? *v.as_string() : mk::json::to_text(v));
    }
    expect_solved_finite(request_text(*form.find("key")->as_string(), inputs));
  }
  // The exact count fails the test if forms drop out or change outcome, which the skip above would
  // otherwise hide.
  EXPECT_EQ(solved_forms, 127);
}

}  // namespace builtin_examples_test
}  // namespace me::test
