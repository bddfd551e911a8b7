// Every output of every capability asked for as the target, from the worked example with each
// optional input left out in turn: the answer is never SOLVED without the asked value. An
// output its inputs cannot give is NEEDS_INPUT naming an input that was left out, unless the
// procedure refuses what is left.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entries/solve_json.h"
#include "json/reader.h"
#include "json/writer.h"
#include "lib/model.h"
#include "model_support/worked_examples.h"

namespace me::test {
namespace asked_outputs_test {

using Inputs = std::vector<std::pair<std::string, mk::json::Value>>;

// The worked example's inputs as the request writes them.
Inputs example_inputs(const mk::Procedure& p) {
  auto parsed = mk::json::parse(worked_example_request(p.structured_example));
  Inputs out;
  if (!parsed.ok()) return out;
  for (const auto& member : *parsed->find("inputs")->as_object()) out.emplace_back(member.key, member.value);
  return out;
}

std::string request_for(const std::string& key, const Inputs& inputs, const std::string& target) {
  mk::json::Value request = mk::json::Value::object();
  request.set("key", mk::json::Value::string(key));
  mk::json::Value in = mk::json::Value::object();
  for (const auto& [name, value] : inputs) in.set(name, value);
  request.set("inputs", std::move(in));
  request.set("target", mk::json::Value::string(target));
  return mk::json::to_text(request);
}

// A number, a text, or a list of such; null is how a non-finite double is written.
bool is_value(const mk::json::Value& v) {
  if (v.is_number() || v.is_string() || v.is_bool()) return true;
  if (!v.is_array()) return false;
  for (const mk::json::Value& e : *v.as_array())
    if (!is_value(e)) return false;
  return true;
}

// The asked output's value among the answer's values, or none.
const mk::json::Value* asked_value(const mk::json::Value& answer, const std::string& target) {
  const mk::json::Value* values = answer.find("values");
  if (values == nullptr) return nullptr;
  for (const mk::json::Value& triple : *values->as_array())
    if (*(*triple.as_array())[0].as_string() == target) return &(*triple.as_array())[1];
  return nullptr;
}

// The sets of inputs tried: the worked example, and it without each optional input it gives.
std::vector<std::pair<std::string, Inputs>> input_sets(const mk::Procedure& p) {
  const Inputs example = example_inputs(p);
  std::vector<std::pair<std::string, Inputs>> sets{{"", example}};
  for (const mk::InputSpec& spec : p.inputs) {
    if (spec.required) continue;
    Inputs without;
    for (const auto& entry : example)
      if (entry.first != spec.symbol) without.push_back(entry);
    if (without.size() < example.size()) sets.emplace_back(spec.symbol, std::move(without));
  }
  return sets;
}

bool names_an_omitted_optional_input(const mk::Procedure& p, const Inputs& given, const std::string& message) {
  for (const mk::InputSpec& spec : p.inputs) {
    if (spec.required) continue;
    bool is_given = false;
    for (const auto& entry : given) is_given = is_given || entry.first == spec.symbol;
    if (!is_given && message.find(" needs " + spec.symbol) != std::string::npos) return true;
  }
  return false;
}

TEST(AskedOutputs, NoAskedOutputIsSolvedWithoutItsValue) {
  const mk::Model& model = get_model();
  ASSERT_EQ(model.procedures.size(), 90u);
  int asked = 0, needs_input = 0;
  for (const mk::Procedure& p : model.procedures) {
    for (const auto& [left_out, inputs] : input_sets(p)) {
      SCOPED_TRACE("left out: " + left_out);
      for (const mk::OutputSpec& output : p.outputs) {
        const std::string request = request_for(p.key, inputs, output.symbol);
        const std::string text = mk::solve_json(model, request);
        SCOPED_TRACE(request + "\n" + text);
        auto answer = mk::json::parse(text);
        ASSERT_TRUE(answer.ok());
        ++asked;
        const std::string& outcome = *answer->find("outcome")->as_string();
        if (outcome == "SOLVED") {
          EXPECT_EQ(*answer->find("solved_for")->as_string(), output.symbol);
          const mk::json::Value* v = asked_value(*answer, output.symbol);
          EXPECT_TRUE(v != nullptr && is_value(*v));
          if (v != nullptr && v->is_number()) {
            EXPECT_TRUE(answer->find("value")->is_number());
          }
        } else if (outcome == "NEEDS_INPUT") {
          EXPECT_TRUE(names_an_omitted_optional_input(p, inputs, *answer->find("message")->as_string()));
          ++needs_input;
        } else {
          // A procedure may refuse what is left without an input ("give exactly one of F and T").
          EXPECT_EQ(outcome, "INVALID_INPUT");
          EXPECT_FALSE(left_out.empty());
        }
      }
    }
  }
  EXPECT_GT(needs_input, 0);
  EXPECT_GT(asked, needs_input);
}

}  // namespace asked_outputs_test
}  // namespace me::test
