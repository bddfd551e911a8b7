// The built-in pack against the engine's model and the family catalog: every capability
// the window shows must be one the engine can solve, with the same symbols, and every
// formula tree must pass the typesetter's check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/builtin_models.h"
#include "data/catalog.h"
#include "data/model_pack.h"
#include "entries/solve_json.h"
#include "json/reader.h"
#include "json/writer.h"
#include "math/formula_tree.h"
#include "support/matches.h"

namespace pack_against_model_test {

const ModelPack& pack() { return *model_pack("mechanical_engineering"); }
const mk::Model& model() { return BUILTIN_MODELS[0].model(); }

TEST(PackAgainstModel, EveryCapabilityIsAProcedureWithTheSameSymbols) {
  ASSERT_FALSE(pack().caps.empty());
  for (const auto& [key, cap] : pack().caps) {
    const mk::Procedure* proc = mk::find_procedure(model().procedures, key);
    ASSERT_NE(proc, nullptr) << key;
    EXPECT_EQ(cap.name, proc->name) << key;
    std::set<std::string> inputs;
    for (const mk::InputSpec& in : proc->inputs) inputs.insert(in.symbol);
    for (const auto& [symbol, value] : cap.example) {
      EXPECT_TRUE(inputs.count(symbol)) << key << ": example " << symbol;
      EXPECT_EQ(value.second, "") << key << ": example " << symbol << " is not in SI";
    }
    ASSERT_EQ(cap.outputs.size(), proc->outputs.size()) << key;
    for (std::size_t i = 0; i < cap.outputs.size(); ++i) {
      EXPECT_EQ(cap.outputs[i].symbol, proc->outputs[i].symbol) << key;
      EXPECT_EQ(cap.outputs[i].meaning, proc->outputs[i].meaning) << key;
    }
    ASSERT_EQ(cap.conditions.size(), proc->assumptions.size()) << key;
    for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
      ASSERT_TRUE(cap.conditions[i].is_string()) << key;
      EXPECT_EQ(*cap.conditions[i].as_string(), proc->assumptions[i]) << key;
    }
  }
}

TEST(PackAgainstModel, EveryPlaceholderNamesAnInputOrAnOutput) {
  const char* placeholder = R"(\{(in|out|val|unit):([A-Za-z_][A-Za-z0-9_]*)\})";
  for (const auto& [key, explain] : pack().explain) {
    const mk::Procedure* proc = mk::find_procedure(model().procedures, key);
    ASSERT_NE(proc, nullptr) << key;
    std::set<std::string> inputs, outputs;
    for (const mk::InputSpec& in : proc->inputs) inputs.insert(in.symbol);
    for (const mk::OutputSpec& out : proc->outputs) outputs.insert(out.symbol);
    for (const std::optional<std::string>& text : {explain.short_, explain.standard}) {
      ASSERT_TRUE(text.has_value()) << key;
      for (const auto& m : mk::test_support::regex_matches(*text, placeholder)) {
        const std::string prefix = m[1], name = m[2];
        const bool is_in = inputs.count(name) > 0, is_out = outputs.count(name) > 0;
        const bool found = prefix == "in" ? is_in : prefix == "out" ? is_out : is_in || is_out;
        EXPECT_TRUE(found) << key << ": " << m.str();
      }
    }
  }
}

// Solving the worked example fills the placeholders of both templates: each input one
// names is in the example, and each output one names has a value. The exceptions are
// sentences that speak of an optional input the worked example leaves out, or of an output
// given only with it (such a sentence is left out of the explanation).
TEST(PackAgainstModel, TheWorkedExampleFillsEveryPlaceholder) {
  const std::set<std::string> left_open = {
      "lewis_gear_bending_stress {in:Kv}",   "moment_of_a_force {val:x0}",
      "moment_of_a_force {val:y0}",          "rainflow_fatigue_damage {in:Nc}",
      "shaft_fatigue_safety_factor {in:Sy}", "shaft_fatigue_safety_factor {out:n_yield}",
      "wahl_factor {in:F}",                  "wahl_factor {out:tau_MPa}",
      "euler_buckling {in:A}",               "euler_buckling {out:sigma_cr_MPa}",
      "euler_buckling {out:slenderness}",    "johnson_column {in:A}",
      "johnson_column {out:P_cr_kN}",        "thick_walled_cylinder {in:r}",
      "belt_drive_power {in:beta}",          "belt_friction_capstan {in:beta}",
      "disc_clutch_torque {in:pairs}",       "marin_endurance_limit {in:kd}",
      "marin_endurance_limit {in:kf}",
  };
  std::set<std::string> unfilled;
  const char* placeholder = R"(\{(in|out|val):([A-Za-z_][A-Za-z0-9_]*)\})";
  for (const auto& [key, explain] : pack().explain) {
    const CapData* cap = find_capability(pack(), key);
    ASSERT_NE(cap, nullptr) << key;
    mk::json::Value inputs = mk::json::Value::object();
    for (const auto& [symbol, value] : cap->example) {
      inputs.set(symbol, mk::json::Value::string(value.second.empty() ? value.first : value.first + " " + value.second));
    }
    mk::json::Value request = mk::json::Value::object();
    request.set("key", mk::json::Value::string(key));
    request.set("inputs", std::move(inputs));
    auto response = mk::json::parse(mk::solve_json(model(), mk::json::to_text(request)));
    ASSERT_TRUE(response.ok()) << key;
    const mk::json::Value* outcome = response->find("outcome");
    ASSERT_TRUE(outcome && outcome->is_string()) << key;
    ASSERT_EQ(*outcome->as_string(), "SOLVED") << key << ": " << mk::json::to_text(*response);
    std::set<std::string> valued;
    if (const mk::json::Value* values = response->find("values"); values && values->is_array()) {
      for (const mk::json::Value& triple : *values->as_array()) {
        const mk::json::Array& t = *triple.as_array();
        if (!t[1].is_null()) valued.insert(*t[0].as_string());
      }
    }
    for (const std::optional<std::string>& text : {explain.short_, explain.standard}) {
      for (const auto& m : mk::test_support::regex_matches(*text, placeholder)) {
        const std::string prefix = m[1], name = m[2];
        const bool given = cap->example.count(name) > 0, computed = valued.count(name) > 0;
        const bool found = prefix == "in" ? given : prefix == "out" ? computed : given || computed;
        if (!found) unfilled.insert(key + " " + m.str());
      }
    }
  }
  EXPECT_EQ(unfilled, left_open);
}

TEST(PackAgainstModel, EveryFormulaTreePassesTheCheck) {
  for (const auto& [key, cap] : pack().caps) {
    ASSERT_TRUE(cap.math.has_value()) << key;
    const auto error = math::check_math_node(*cap.math);
    EXPECT_FALSE(error.has_value()) << key << ": " << *error;
    EXPECT_EQ(math::node_kind(*cap.math), "g") << key;
    if (cap.cond_math.empty()) continue;
    EXPECT_EQ(cap.cond_math.size(), cap.conditions.size()) << key;
    for (const std::optional<math::MathNode>& tree : cap.cond_math) {
      if (!tree) continue;
      const auto cond_error = math::check_math_node(*tree);
      EXPECT_FALSE(cond_error.has_value()) << key << ": " << *cond_error;
    }
  }
}

// The catalog names the same capabilities as the pack, under the same titles and kinds.
TEST(PackAgainstCatalog, TopicsKeysTitlesAndKindsAgree) {
  const IndexModel* entry = catalog_model("mechanical_engineering");
  ASSERT_NE(entry, nullptr);
  const std::vector<const CapabilityEntry*> listed = listed_capabilities(*entry);
  for (const CapabilityEntry* e : listed) {
    EXPECT_NE(mk::find_procedure(model().procedures, e->key), nullptr) << e->key;
    const CapData* cap = find_capability(pack(), e->key);
    if (!cap) continue;  // a capability whose fragment is not written yet
    EXPECT_EQ(e->title, cap->name) << e->key;
    EXPECT_EQ(e->kind, cap->kind) << e->key;
  }
  EXPECT_EQ(listed.size(), model().procedures.size());
  for (const auto& [key, cap] : pack().caps) EXPECT_TRUE(capability_topic(*entry, key).has_value()) << key;
}

}  // namespace pack_against_model_test
